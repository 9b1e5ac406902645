#pragma once
// A device that fails at a chosen step. Written bytes wait in a buffer until they
// are flushed (waitForBytesWritten), as a disk file's do, and only flushed bytes
// land; a close that fails leaves the device open. Reads give `readable` up to
// `readLimit` bytes and then fail.

#include <QByteArray>
#include <QIODevice>
#include <memory>

namespace quindle::test {

class FailingDevice final : public QIODevice {
public:
    enum class Fail { Nothing, Open, Write, Flush, Close };

    explicit FailingDevice(Fail fail = Fail::Nothing, std::shared_ptr<QByteArray> landed = {})
        : m_fail(fail), m_landed(landed ? std::move(landed) : std::make_shared<QByteArray>())
    {
    }
    FailingDevice(QByteArray readable, qint64 readLimit) : m_readable(std::move(readable)), m_readLimit(readLimit) {}

    bool open(OpenMode mode) override { return m_fail != Fail::Open && QIODevice::open(mode); }
    void close() override
    {
        if (m_fail == Fail::Close)
            return;
        m_pending.clear(); // unflushed bytes are lost
        QIODevice::close();
    }
    qint64 bytesToWrite() const override { return m_pending.size(); }
    bool waitForBytesWritten(int) override
    {
        if (m_fail == Fail::Flush)
            return false;
        *m_landed += m_pending;
        m_pending.clear();
        return true;
    }
    const QByteArray &landed() const { return *m_landed; }

protected:
    qint64 writeData(const char *data, qint64 size) override
    {
        if (m_fail == Fail::Write)
            return -1;
        m_pending.append(data, size);
        return size;
    }
    qint64 readData(char *data, qint64 size) override
    {
        const qint64 left = qMin(qint64(m_readable.size()), m_readLimit) - m_readPos;
        if (left <= 0)
            return -1;
        const qint64 n = qMin(size, left);
        memcpy(data, m_readable.constData() + m_readPos, size_t(n));
        m_readPos += n;
        return n;
    }

private:
    Fail m_fail = Fail::Nothing;
    std::shared_ptr<QByteArray> m_landed = std::make_shared<QByteArray>();
    QByteArray m_pending;
    QByteArray m_readable;
    qint64 m_readLimit = 0;
    qint64 m_readPos = 0;
};

} // namespace quindle::test
