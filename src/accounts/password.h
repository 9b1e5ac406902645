#pragma once
// Password digests: SHA-1 over a 50-byte buffer holding the account name, the
// password right after it and zeros up to the end. The name acts as the salt.

#include "accounts/userrecord.h"

#include <QByteArray>
#include <optional>

namespace quindle {

// Name and password share the buffer with at least one terminating zero.
constexpr int kDigestBufferSize = 50;
constexpr int kCredentialsMax = kDigestBufferSize - 1;

// True when name and password (bytes in the layout's code page) fit the buffer
// together; longer credentials are refused both when stored and when checked.
bool credentialsFit(const QByteArray &name, const QByteArray &password);

// Nothing when the credentials do not fit.
std::optional<UserRecord::Digest> passwordDigest(const QByteArray &name, const QByteArray &password);

// Compares the digest of the record's name and `entered` with the stored one.
bool checkPassword(const UserRecord &record, const QByteArray &entered);

} // namespace quindle
