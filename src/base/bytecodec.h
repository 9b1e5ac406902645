#pragma once
// Little-endian field access on fixed-size byte blocks. Every stored format of the
// program (users.dat, record files, protocol blocks) is read and written through
// these two helpers at explicit offsets, never by copying structs.

#include <QByteArray>
#include <QtEndian>
#include <cstring>

namespace quindle {

class ByteWriter {
public:
    explicit ByteWriter(qsizetype size) : m_bytes(size, '\0') {}
    explicit ByteWriter(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    void u8(qsizetype at, quint8 v) { m_bytes[at] = char(v); }
    void i16(qsizetype at, qint16 v) { qToLittleEndian(v, ptr(at)); }
    void i32(qsizetype at, qint32 v) { qToLittleEndian(v, ptr(at)); }
    void u32(qsizetype at, quint32 v) { qToLittleEndian(v, ptr(at)); }
    void f64(qsizetype at, double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        qToLittleEndian(bits, ptr(at));
    }
    // Writes text NUL-terminated inside a field of `width` bytes; longer text is cut
    // so that the terminator always fits.
    void text(qsizetype at, qsizetype width, const QByteArray &value)
    {
        std::memset(ptr(at), 0, size_t(width));
        const qsizetype n = std::min(value.size(), width - 1);
        std::memcpy(ptr(at), value.constData(), size_t(n));
    }
    void raw(qsizetype at, const QByteArray &value) { std::memcpy(ptr(at), value.constData(), size_t(value.size())); }

    const QByteArray &bytes() const { return m_bytes; }

private:
    uchar *ptr(qsizetype at)
    {
        Q_ASSERT(at >= 0 && at < m_bytes.size());
        return reinterpret_cast<uchar *>(m_bytes.data()) + at;
    }
    QByteArray m_bytes;
};

class ByteReader {
public:
    explicit ByteReader(QByteArrayView bytes) : m_bytes(bytes) {}

    quint8 u8(qsizetype at) const { return quint8(m_bytes[at]); }
    qint16 i16(qsizetype at) const { return qFromLittleEndian<qint16>(ptr(at)); }
    qint32 i32(qsizetype at) const { return qFromLittleEndian<qint32>(ptr(at)); }
    quint32 u32(qsizetype at) const { return qFromLittleEndian<quint32>(ptr(at)); }
    double f64(qsizetype at) const
    {
        const quint64 bits = qFromLittleEndian<quint64>(ptr(at));
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    // Reads a NUL-terminated text of at most `width` bytes.
    QByteArray text(qsizetype at, qsizetype width) const
    {
        const char *p = reinterpret_cast<const char *>(ptr(at));
        qsizetype n = 0;
        while (n < width && p[n] != '\0')
            ++n;
        return QByteArray(p, n);
    }
    QByteArray raw(qsizetype at, qsizetype width) const { return m_bytes.sliced(at, width).toByteArray(); }
    qsizetype size() const { return m_bytes.size(); }

private:
    const uchar *ptr(qsizetype at) const
    {
        Q_ASSERT(at >= 0 && at < m_bytes.size());
        return reinterpret_cast<const uchar *>(m_bytes.data()) + at;
    }
    QByteArrayView m_bytes;
};

} // namespace quindle
