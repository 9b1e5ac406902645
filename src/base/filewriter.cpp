#include "base/filewriter.h"

#include <QSaveFile>

namespace quindle {

FileWriter::FileWriter(const QString &path) : m_device(std::make_unique<QSaveFile>(path)) {}

FileWriter::FileWriter(std::unique_ptr<QIODevice> device) : m_device(std::move(device)) {}

FileWriter::~FileWriter()
{
    if (!m_finished)
        cancel();
}

bool FileWriter::open()
{
    if (!m_device || !m_device->open(QIODevice::WriteOnly | QIODevice::Truncate))
        m_failed = true;
    return !m_failed;
}

bool FileWriter::write(const QByteArray &bytes)
{
    if (m_failed || !m_device || !m_device->isOpen() || m_device->write(bytes) != bytes.size())
        m_failed = true;
    return !m_failed;
}

bool FileWriter::commit()
{
    if (m_finished)
        return !m_failed;
    if (m_failed || !m_device || !m_device->isOpen() || !flushAndClose()) {
        m_failed = true;
        cancel();
    }
    m_finished = true;
    return !m_failed;
}

bool FileWriter::flushAndClose()
{
    auto *file = qobject_cast<QFileDevice *>(m_device.get());
    if (!file) {
        // A buffering device is flushed by waiting for what it still holds.
        if (m_device->bytesToWrite() > 0 && !m_device->waitForBytesWritten(-1))
            return false;
        m_device->close();
        return !m_device->isOpen();
    }
    // QSaveFile::commit() in Qt 6.4 renames the temporary even when its own final
    // flush fails (a full disk), so the flush is done and checked here first.
    if (!file->flush() || file->error() != QFileDevice::NoError)
        return false;
    if (auto *save = qobject_cast<QSaveFile *>(file))
        return save->commit();
    file->close();
    return file->error() == QFileDevice::NoError;
}

void FileWriter::cancel()
{
    if (!m_device)
        return;
    if (auto *save = qobject_cast<QSaveFile *>(m_device.get())) {
        if (save->isOpen()) {
            save->cancelWriting();
            save->commit(); // removes the temporary; the old file is untouched
        }
    } else {
        m_device->close();
    }
    m_finished = true;
}

bool FileWriter::writeFile(const QString &path, const QByteArray &bytes)
{
    FileWriter writer(path);
    writer.open();
    writer.write(bytes);
    return writer.commit();
}

} // namespace quindle
