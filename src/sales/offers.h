#pragma once
// The companies' negotiated room rates (MKTDiscount): at most one offer per
// company and room type, a discount on the type's US$ rack rate kept as a
// percentage and as an amount. The "Offer" tab of the company window shows,
// while an offer is typed, the offer rate in US$ and in Taka; whichever of
// percent, amount, offer rate or Taka rate is typed, the others follow by the
// arithmetic below (amount = rack x percent / 100, offer rate = rack - amount,
// Taka = offer rate x Taka per US$ to the whole Taka; computed figures to two
// places; halves to even throughout).
//
//   sales::OfferBoxes b{"10", "", "", ""};
//   sales::fromPercent(b, Money::fromTaka(100), Money::fromTaka(100), Money::fromTaka(80));
//   // b.amount == "10", b.newRate == "90", b.taka == "7200"

#include "core/db.h"
#include "core/money.h"

#include <QDate>
#include <QString>
#include <optional>

namespace hotel::sales {

// ---- the arithmetic

// The four boxes as the tab holds them.
struct OfferBoxes {
    QString percent;  // txtOfferDiscount: DisPct
    QString amount;   // txtOfferDisPercent: DisAmount, US$
    QString newRate;  // txtAfterDiscount: rack less the amount, US$
    QString taka;     // txtOfferRateTk: the offer rate in Taka
};

// A box's number as the tab's arithmetic takes it: the whole text read as a
// number (Money::parseTyped), 0 when it is none or too large for an amount.
// The window works nothing out from a box left holding no number (it refuses
// it on leaving) and the saves refuse such a box, so the 0 is only ever that
// of an empty box.
Money boxNumber(const QString& text);
// The most an amount box of the tab takes (the discount amount, the offer
// rates): below a lakh crore, as the amount column keeps it.
Money largestOfferAmount();

// `rack` is the type's rate read from `type` (nullopt: the type has no row);
// `rackShown` the rate the rack label shows; `dollar` the Taka per US$.

// A room type chosen: the Taka rate of the rack rate.
QString rackInTaka(Money rack, Money dollar);
// Leaving the percent box. An empty percent becomes 0 with amount 0 and the
// shown rack as offer rate (the Taka rate stays); a percent with no type
// computes nothing.
void fromPercent(OfferBoxes& b, std::optional<Money> rack, Money rackShown, Money dollar);
// Leaving the amount box. True when the boxes already agree (rack = offer
// rate + amount): nothing is computed and the focus moves on.
bool fromAmount(OfferBoxes& b, Money rackShown, Money dollar);
// Leaving the offer rate box.
void fromNewRate(OfferBoxes& b, std::optional<Money> rack, Money dollar);
// Leaving the Taka rate box. Without a dollar rate nothing is divided.
void fromTaka(OfferBoxes& b, std::optional<Money> rack, Money dollar);
// An offer loaded for change: offer rate = rack - amount, its Taka rate.
void forEdit(OfferBoxes& b, Money rack, Money dollar);

// The type's US$ rack rate; nullopt when the type has no row.
std::optional<Money> rackRate(Database& db, const QString& roomType);

// ---- saving and updating

struct OfferFields {
    QString roomType;     // cboServiceName: SType
    QString percent;      // txtOfferDiscount
    QString amount;       // txtOfferDisPercent
    QDate from;           // DTPOfferStartDate
    QDate to;             // DTPOfferEndDate
    QString description;  // txtOfferDescription: Desription
};

struct OfferResult {
    enum Kind {
        Saved,
        Updated,
        NoCompany,      // "Invalid data": the search box is not a company's short name
        DuplicateType,  // the company has an offer for the room type
        WrongPassword,  // the password typed is not the user's
        NotEntitled,    // neither the marketing right nor the company's reference user
        Vanished,       // the offer row is gone
        BadNumber,      // percent not from 0 to 100, or an amount that is not a number of at least 0
    };
    Kind kind = Saved;
    qint64 id = 0;
    QString refusal = {};    // BadNumber: the message naming the box
};

QString offerMessage(const OfferResult& r);

// A new offer of the company whose short name is exactly `shortName`; the
// room type is stored trimmed. No audit row.
OfferResult saveOffer(Database& db, const QString& shortName, const OfferFields& f);

// Offer `disId` changed by `userId`, who typed `password` (it must be, exactly
// and not empty, `loginPassword`, the one typed at login) and who must have the
// marketing right or be the offer's company's reference user. The audit text
// carries the four boxes as shown (`shown`).
OfferResult updateOffer(Database& db, qint64 disId, const OfferFields& f, const OfferBoxes& shown,
                        const QString& userId, const QString& password, const QString& loginPassword);

// The search of the tab: the first company (by short name) with offers whose
// short name begins with `text`, and its offers as the list shows them:
// SType, FromDate, ToDate, DisPct, DisAmount, DisID, Desription.
struct OfferList {
    bool found = false;
    qint64 vid = 0;
    QString shortName;
    RecordSet rows;
};
OfferList listOffers(Database& db, const QString& text);

// Update is offered to a user with the marketing right or to the stored
// reference user of the company listed.
bool mayUpdateOffers(Database& db, qint64 vid, const QString& userId);

}  // namespace hotel::sales
