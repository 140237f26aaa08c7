#pragma once
// The front-office rebill: a payment line of the business date given a new
// pay mode. One transaction rewrites the line's pay word, code and text,
// replaces the city rows its settlement wrote (through the posting service)
// and, for a transfer to a room, replaces the transfer-in line that an
// earlier rebill of the same line posted; leaving "RT" removes that line.
// With no line nothing is written; with no pay mode of the list only the
// audit row.
//
// Logic only.

#include "core/context.h"
#include "core/db.h"
#include "core/money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace hotel::folio {

struct RebillLine {
    qint64 itemid = 0;
    QDate date;
    QString billno;
    int room = 0;
    QString sname;
    Money credit;
    QString payment;
};

// The payment lines of the day (the rebill's payment codes), by item; with a
// room only that room's.
QVector<RebillLine> rebillLines(Database& db, const QDate& day, int room = 0);

struct Rebill {
    qint64 itemid = 0;
    QString payMode;   // "Cash", "Card", "Com", "RT", "FC", "M-Banking"
    QString chargeTo;  // account name, or the receiving room for "RT"
};

// How a rebill window books: the newer one's by default. The older back-date
// rebill (olderRebillStyle) differs only in what is listed here.
struct RebillStyle {
    QStringList modes = {"Cash", "Card", "Com", "RT", "FC", "M-Banking"};
    QString routingCaller;        // the card routing's caller; empty: the newer rebill's
    // The account lists "Card" and "Com" must choose from (CityAccountSettings
    // sets: the card accounts offered, the accounts withheld from "Com");
    // empty: any account of ca_list.
    QString cardSet, companyWithheldSet;
    bool otherRoomOnly = false;   // "RT" to another room than the line's own
    bool roomReadWhole = false;   // the typed room whole, not its first four characters
    // The transfer's text names the room as typed or picked, blanks and all
    // (the older form); false: the room trimmed.
    bool transferTextAsTyped = false;
    // A line of any day is rebilled, whatever the user's rights (the older
    // form); false: the business date's lines only.
    bool anyDay = false;
    // The card rows name the scheme's card (its delivered name) as card and in
    // the commission text, the chosen account's row carries the account's name
    // as its particular, and every row is a "Charge".
    bool schemeCardNames = false;
    bool olderAudit = false;      // the bare "Action: "/"Details: " texts
};
RebillStyle olderRebillStyle();

struct RebillResult {
    enum Kind { Saved, NothingChosen, NoLine, NoAccount, NoReceivingStay, NoRouting, NotOffered, OwnRoom, BackDate } kind =
        NothingChosen;
    int cityRows = 0;
};

RebillResult saveRebill(Database& db, const ClerkContext& clerk, const Rebill& r, const RebillStyle& style = {});

// The account lists of "Card", "M-Banking" and "Com".
QStringList rebillCardAccounts(Database& db);
QStringList rebillMobileAccounts(Database& db);
QStringList rebillCompanyAccounts(Database& db);
// The older rebill's lists: the card accounts offered, and every account but
// those withheld from "Com", by name.
QStringList rebillBackCardAccounts(Database& db);
QStringList rebillBackCompanyAccounts(Database& db);
// The older rebill's rooms of "RT": every room in house, ascending, the house
// account's too (the newer rebill leaves that one out).
QStringList rebillBackRooms(Database& db);


}  // namespace hotel::folio
