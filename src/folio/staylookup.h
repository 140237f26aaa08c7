#pragma once
// The stay fields a folio line copies (name, passport, nationality, address,
// company, guest type), read from Master by a condition of the caller's.
// Logic only.

#include "core/db.h"

#include <QString>
#include <QVariant>

namespace hotel::folio {

struct StayLine {
    bool found = false;
    QString rcard, name, passport, nat, address, nameco, gtype;
    int room = 0;
    QVariant noPost;
};

// The first Master row `where` (a condition from code, one bound `key`) picks.
StayLine readStay(Database& db, const QString& where, const QVariant& key);

}  // namespace hotel::folio
