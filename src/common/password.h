#pragma once
// Passwords are kept as salted one-way hashes (Argon2id through libsodium, salt
// and parameters inside the stored text); the password itself is never stored.

#include <QString>

namespace hotel {

// The stored form of a password (blanks at both ends removed first).
QString hashPassword(const QString& password);
// True when the typed password, exactly as given, matches the stored hash.
bool verifyPassword(const QString& typed, const QString& stored);

}  // namespace hotel
