/*
 * Hashes and checks passwords with libsodium's password functions, starting the library on first
 * use.
 */
#include "password.h"

#include <sodium.h>
#include <stdexcept>

namespace hotel {

static void ensureSodium()
{
    // The static runs sodium_init once; 0 and 1 (already started) both count as success, -1 does
    // not.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("The password library could not start");
}

QString hashPassword(const QString& password)
{
    ensureSodium();
    const QByteArray pw = password.trimmed().toUtf8();
    char out[crypto_pwhash_STRBYTES];
    // Interactive limits: a login takes a fraction of a second.
    if (crypto_pwhash_str(out, pw.constData(), static_cast<unsigned long long>(pw.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("Not enough memory to hash the password");
    return QString::fromLatin1(out);
}

bool verifyPassword(const QString& typed, const QString& stored)
{
    ensureSodium();
    // An empty stored hash matches no password, not even an empty one.
    if (stored.isEmpty())
        return false;
    const QByteArray h = stored.toLatin1();
    const QByteArray pw = typed.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), pw.constData(), static_cast<unsigned long long>(pw.size())) == 0;
}

}  // namespace hotel
