// users.dat bytes: one record through the codec, and the whole table through the store.
#include "accounts/accountstore.h"
#include "accounts/userrecord.h"
#include "base/messagesink.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

using namespace quindle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    QByteArray one = bytes.left(UserRecord::kSize);
    one.append(UserRecord::kSize - one.size(), '\0');
    const QByteArray encoded = UserRecord::decode(one).encode();
    if (encoded.size() != UserRecord::kSize || UserRecord::decode(encoded).encode() != encoded)
        __builtin_trap();

    // The store takes the table's length from the file, so the bytes go to a real one.
    static const QTemporaryDir folder;
    RecordingMessageSink messages;
    AccountStore store(folder.path() + QLatin1Char('/'), messages);
    QFile users(store.usersFilePath());
    if (!users.open(QIODevice::WriteOnly | QIODevice::Truncate) || users.write(bytes) != bytes.size())
        __builtin_trap();
    users.close();
    const int count = store.loadAccounts();
    if (count != int(size / UserRecord::kSize))
        __builtin_trap();
    for (int i = 0; i < count; ++i)
        store.selectAccount(i);
    return 0;
}
