/*
 * Books a finished session into its account and writes its record to a device, reporting whether
 * all of it went out.
 */
#include "accounts/saverecord.h"

#include "accounts/accountpreferences.h"
#include "accounts/sessionaccounting.h"
#include "accounts/userrecord.h"
#include "base/logging.h"
#include "engine/mode2.h"
#include "engine/recordfile.h"
#include "engine/recordheader.h"

#include <QFileDevice>

namespace quindle {

bool saveRecord(const Mode_2 &session, RecordHeader &header, QIODevice &out, UserRecord &account, int planDay,
                const StoredDate &savedAt)
{
    // The account is updated before writing and keeps the session even when the write then fails.
    finishSession(account, planDay, session, savedAt);
    const bool complete = writeRecord(session, header, out, account.layout, account.name,
                                      lineEndModeFromStored(account.lineEndMode), savedAt);
    qCDebug(log::records) << "record of" << session.keystrokeLog.size() << "keystrokes written";
    // A file also reports errors met while writing; other devices have only writeRecord()'s
    // result.
    if (auto *file = qobject_cast<QFileDevice *>(&out))
        return complete && file->error() == QFileDevice::NoError;
    return complete;
}

} // namespace quindle
