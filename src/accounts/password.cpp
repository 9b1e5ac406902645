/*
 * Turns an account name and password into a digest and checks entries against the stored one;
 * changing how the bytes are laid out would make stored digests stop matching.
 */
#include "accounts/password.h"

#include <QCryptographicHash>

#include <algorithm>

namespace quindle {

bool credentialsFit(const QByteArray &name, const QByteArray &password)
{
    return name.size() + password.size() <= kCredentialsMax;
}

std::optional<UserRecord::Digest> passwordDigest(const QByteArray &name, const QByteArray &password)
{
    if (!credentialsFit(name, password))
        return std::nullopt;
    QByteArray buffer = name + password;
    // A 5-byte name and an 8-byte password make 13 bytes, so 37 zeros follow; the check above
    // keeps this count at 1 or more.
    buffer.append(kDigestBufferSize - buffer.size(), '\0');
    const QByteArray sha = QCryptographicHash::hash(buffer, QCryptographicHash::Sha1);
    UserRecord::Digest digest{};
    std::copy_n(reinterpret_cast<const quint8 *>(sha.constData()), digest.size(), digest.begin());
    return digest;
}

bool checkPassword(const UserRecord &record, const QByteArray &entered)
{
    const std::optional<UserRecord::Digest> digest = passwordDigest(record.name, entered);
    // Credentials that do not fit count as a wrong password.
    return digest && *digest == record.passwordDigest;
}

} // namespace quindle
