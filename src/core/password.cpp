#include "core/password.h"

#include <atomic>
#include <sodium.h>
#include <stdexcept>

namespace hotel {

static void ensureSodium()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("The password library could not start");
}

QString passwordText(const QString& typed)
{
    QString s = typed;
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

QString userIdText(const QString& typed) { return passwordText(typed); }

static std::atomic<qint64> g_hashes{0};

qint64 passwordHashes() { return g_hashes.load(); }

QString hashPassword(const QString& password)
{
    ensureSodium();
    ++g_hashes;
    const QByteArray pw = passwordText(password).toUtf8();
    char out[crypto_pwhash_STRBYTES];
    // Interactive limits: a login takes a fraction of a second.
    if (crypto_pwhash_str(out, pw.constData(), static_cast<unsigned long long>(pw.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("Not enough memory to hash the password");
    return QString::fromLatin1(out);
}

static std::atomic<qint64> g_checks{0};

qint64 passwordChecks() { return g_checks.load(); }

bool verifyPassword(const QString& typed, const QString& stored)
{
    ensureSodium();
    if (stored.isEmpty())
        return false;
    ++g_checks;
    const QByteArray h = stored.toLatin1();
    const QByteArray pw = passwordText(typed).toUtf8();
    return crypto_pwhash_str_verify(h.constData(), pw.constData(), static_cast<unsigned long long>(pw.size())) == 0;
}

}  // namespace hotel
