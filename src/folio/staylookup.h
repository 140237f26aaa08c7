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

// The room a clerk typed or picked to transfer a charge to, read whole (blanks
// around it allowed): 0, which no stay has, for a text that is no room number
// from 1 to 32767 ("204abc", "204.9", "204-1", a company account "204 CLUB"),
// never the room its leading digits name.
int transferRoom(const QString& text);

}  // namespace hotel::folio
