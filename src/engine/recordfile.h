#pragma once
// Record files (".qlr"): a 792-byte header, one 8-byte entry per keystroke and, in
// Problem-symbols records, a 232-byte trailer. Paths are in platform form.

#include "base/storeddate.h"
#include "engine/lineendmode.h"
#include "engine/printedsym.h"
#include "engine/problemsettings.h"
#include "engine/recordheader.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

class QIODevice;

namespace quindle {

struct Mode_2;

struct RecordFile {
    RecordHeader header;
    std::vector<Printed_sym> entries;
    std::optional<ProblemTrailer> trailer;
};

// Fills the header fields that come from the session and the account, then writes
// the header and the keystroke log. The caller writes the trailer, if any.
// lineEndSetting: the account's line-end setting.
// False when the device took less than all of it.
bool writeRecord(const Mode_2 &session, RecordHeader &header, QIODevice &out, int accountLayout,
                 const QByteArray &accountName, LineEndMode lineEndSetting, const StoredDate &savedAt);

// Checks and decodes the bytes of a whole record; nothing (and the reason in *why) when
// they are too short or hold fewer entries than they claim. Bytes after the entries
// (and the Problem-symbols trailer) are ignored.
std::optional<RecordFile> decodeRecord(QByteArrayView bytes, QString *why = nullptr);

// Reads and checks a whole record; nothing (and a one-line reason in *error) when the
// file is missing, not a regular file, too short or holds fewer entries than it claims.
std::optional<RecordFile> readRecordFile(const QString &path, QString *error = nullptr);

// Loads a record's keystrokes for a replay; false leaves the session unchanged.
bool loadRecord(Mode_2 &session, const QString &path);

// The correctly typed text of a record, each line ended by CR LF.
QByteArray rebuiltText(const RecordFile &record);
// Writes rebuiltText of the record to textPath; false when either file fails.
bool rebuildText(const QString &recordPath, const QString &textPath);

} // namespace quindle
