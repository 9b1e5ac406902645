#pragma once
// Every file the program writes goes through a FileWriter, which checks each step:
// every write, the flush of what the device still holds in its buffer, the close
// and, where a file is replaced, the rename of the temporary over the old file. A
// file is only as good as its last step, so nothing counts as saved before commit()
// says so; until then the old file stays exactly as it was.

#include <QByteArray>
#include <QString>
#include <memory>

class QIODevice;

namespace quindle {

class FileWriter {
public:
    // Replaces `path` through a temporary file beside it, renamed over the old file
    // only once every byte is written and flushed.
    explicit FileWriter(const QString &path);
    // Drives a device made elsewhere (unopened). A device other than a file counts as
    // closed only when it is no longer open after close().
    explicit FileWriter(std::unique_ptr<QIODevice> device);
    // An uncommitted write is cancelled.
    ~FileWriter();
    FileWriter(const FileWriter &) = delete;
    FileWriter &operator=(const FileWriter &) = delete;

    bool open();
    // False, and the whole write fails, when the device takes fewer bytes.
    bool write(const QByteArray &bytes);
    // For code that writes to a device itself; it reports its own short writes
    // through fail(). Valid between open() and commit().
    QIODevice &device() { return *m_device; }
    void fail() { m_failed = true; }

    // Flushes, closes and (for a replaced file) renames; false when any step of the
    // whole write failed, in which case the old file is kept.
    bool commit();

    // open(), write() and commit() in one.
    static bool writeFile(const QString &path, const QByteArray &bytes);

private:
    bool flushAndClose();
    void cancel();

    std::unique_ptr<QIODevice> m_device;
    bool m_failed = false;
    bool m_finished = false;
};

// The message shown when a file cannot be written.
inline QString cannotWriteMessage(const QString &path)
{
    return QStringLiteral("ERROR: cannot open the file %1").arg(path);
}

} // namespace quindle
