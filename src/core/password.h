#pragma once
// Passwords are kept as salted one-way hashes (Argon2id through libsodium, salt
// and parameters inside the stored text); the password itself is never stored.

#include <QString>

namespace hotel {

// One rule for blanks, the same wherever a password is hashed and wherever it
// is checked: a password is taken exactly as typed, except that blanks at its
// end are ignored (the user database the program grew up with compared texts
// that way). A leading blank is part of the password. A user's password is
// set without the blanks around it (the user editor, the password change).
QString passwordText(const QString& typed);

// A user id as typed, as every reader of `tblUser` looks it up: blanks at its
// end are ignored, by the same rule; a leading blank is part of the id, and
// the column's comparison leaves letter case aside.
QString userIdText(const QString& typed);

// The stored form of a password (passwordText() of it, hashed).
QString hashPassword(const QString& password);
// True when passwordText() of the typed password matches the stored hash.
bool verifyPassword(const QString& typed, const QString& stored);
// Hash checks made by verifyPassword in this process. Each costs a noticeable
// fraction of a second by design; tests use the count to show that a login
// checks once.
qint64 passwordChecks();
// Hashes made by hashPassword in this process, for the same reason: tests use
// the count to show that a start hashes nothing.
qint64 passwordHashes();

}  // namespace hotel
