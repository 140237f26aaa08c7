/*
 * Works out the offer boxes of a company's discounted room rate and stores, changes and lists the
 * offers in MKTDiscount. The box functions rewrite an OfferBoxes in place: the box just left is
 * read through boxNumber and the others are derived from it and the rack rate. The saves work on
 * the typed texts instead; they check the numbers first, then test for a second offer of the same
 * room type inside a transaction. Expected refusals come back as an OfferResult kind, which
 * offerMessage turns into text, while other database errors are thrown on.
 */
#include "offers.h"

#include "core/businessdate.h"

#include "companies.h"
#include "salesaudit.h"
#include "core/helpers.h"
#include "core/password.h"
#include "core/rows.h"


namespace hotel::sales {

namespace {

// Below a lakh crore, as the column of an amount takes it.
const Money kLargestAmount = Money::fromTaka(999'999'999'999);

// Puts a computed figure into a box at two places.
QString two(Money m) { return m.round(2, Rounding::HalfEven).toString(); }
Money tk(Money rate, Money dollar) { return rate.times(dollar); }
// Round(rate x dollar rate, 0), once from the exact product.
QString wholeTaka(Money rate, Money dollar) { return rate.times(dollar, 0, kRoundRule).toString(); }
// a x 100 / b, rounded once to the poisa, a half to even.
Money percentOf(Money a, Money b) { return a.times(100, 1).dividedBy(b, 2, Rounding::HalfEven); }

}  // namespace

Money boxNumber(const QString& text)
{
    // The range runs below zero, so a negative text is read as such. Unreadable text and an empty
    // box both give 0, which is why the saves call numbersOk before they use this.
    return Money::parseTyped(text, NumberRange::from(-kLargestAmount, kLargestAmount, Money::kDecimals)).value_or(Money());
}

Money largestOfferAmount() { return kLargestAmount; }

QString rackInTaka(Money rack, Money dollar) { return wholeTaka(rack, dollar); }

void fromPercent(OfferBoxes& b, std::optional<Money> rack, Money rackShown, Money dollar)
{
    // The shown rack is used here, so clearing the box works even when the type has no row.
    if (b.percent.isEmpty()) {
        b.percent = QStringLiteral("0");
        b.amount = QStringLiteral("0");
        b.newRate = two(rackShown);
        return;
    }
    if (!rack)
        return;
    // amount = rack x percent / 100 and new rate = rack - amount, each rounded
    // once from its exact value.
    const Money pct = boxNumber(b.percent);
    // The rate is taken from the remaining percentage, not from the rounded amount. Rack 150 at
    // 12.5 % gives 87.5 % of 150, which is 131.25, and an amount of 18.75.
    b.newRate = percent(*rack, Money::fromTaka(100) - pct, 2, kRoundRule).toString();
    b.amount = percent(*rack, pct, 2, kRoundRule).toString();
    // Reads the offer rate back from its box, so the Taka figure follows the rounded rate the user
    // sees; newRate must be set first. 131.25 at 80 Taka gives 10500.
    b.taka = wholeTaka(boxNumber(b.newRate), dollar);
}

bool fromAmount(OfferBoxes& b, Money rackShown, Money dollar)
{
    const Money amount = boxNumber(b.amount);
    // Leaving the box without a change must not recompute the percent: with rack 120, amount 15
    // and offer rate 105 the boxes agree and stay as they are.
    if (rackShown == boxNumber(b.newRate) + amount)
        return true;
    // A zero rack cannot be divided by, so the discount is put back to 0; the offer rate and Taka
    // boxes are left alone.
    if (rackShown.isZero()) {
        b.percent = QStringLiteral("0");
        b.amount = QStringLiteral("0");
        return false;
    }
    // An amount of 15 on a rack of 120 gives 12.5 % and an offer rate of 105.
    b.percent = two(percentOf(amount, rackShown));
    b.newRate = two(rackShown - amount);
    b.taka = wholeTaka(boxNumber(b.newRate), dollar);
    return false;
}

void fromNewRate(OfferBoxes& b, std::optional<Money> rack, Money dollar)
{
    if (!rack)
        return;
    const Money rate = boxNumber(b.newRate);
    // At the full rack rate there is no discount; the Taka box is not touched.
    if (rate == *rack) {
        b.amount = QStringLiteral("0");
        b.percent = QStringLiteral("0");
        return;
    }
    // The typed rate differs from 0 here, since equality was handled above. No percentage of a
    // zero rack exists, so the rate goes back to 0 as well.
    if (rack->isZero()) {
        b.percent = QStringLiteral("0");
        b.amount = QStringLiteral("0");
        b.newRate = QStringLiteral("0");
        return;
    }
    // A rate above the rack gives a negative discount: 130 against 120 shows -10 and -8.33 %. The
    // saves refuse such an offer, because numbersOk starts both ranges at 0.
    const Money discount = *rack - rate;
    b.percent = two(percentOf(discount, *rack));
    b.amount = two(discount);
    b.taka = wholeTaka(rate, dollar);
}

void fromTaka(OfferBoxes& b, std::optional<Money> rack, Money dollar)
{
    if (!rack)
        return;
    const Money taka = boxNumber(b.taka);
    const Money full = tk(*rack, dollar);
    // Tested before the zero checks, so a Taka rate of 0 with no dollar rate also lands here and
    // restores the rack rate without discount.
    if (taka == full) {
        b.newRate = rack->toString();
        b.amount = QStringLiteral("0");
        b.percent = QStringLiteral("0");
        return;
    }
    if (rack->isZero()) {
        b.amount = QStringLiteral("0");
        b.percent = QStringLiteral("0");
        return;
    }
    // Without a dollar rate a Taka rate says nothing about the offer.
    if (dollar.isZero())
        return;
    // Rack and dollar rate are both non-zero by now. Rack 100 at 80 Taka is 8000 in full; 7200
    // typed leaves 800, hence 10 %, an amount of 10 and an offer rate of 90.
    const Money discount = full - taka;
    b.percent = two(percentOf(discount, full));
    b.amount = two(discount.dividedBy(dollar, 2, Rounding::HalfEven));
    // Subtracts the amount as rounded in its box, so that amount and offer rate add up to a rack
    // rate of two places, the sum fromAmount checks.
    b.newRate = two(*rack - boxNumber(b.amount));
}

void forEdit(OfferBoxes& b, Money rack, Money dollar)
{
    // Starts from the stored amount and leaves the percent as loaded, so a percentage that was
    // rounded does not shift the rate. Rack 120 less 15 is 105, or 8400 at 80 Taka.
    const Money rate = rack - boxNumber(b.amount);
    b.newRate = rate.toString();
    b.taka = wholeTaka(rate, dollar);
}

std::optional<Money> rackRate(Database& db, const QString& roomType)
{
    const RecordSet rs = db.query(QStringLiteral("SELECT rate FROM type WHERE Roomno_type = ?"), {roomType.trimmed()});
    // Kept apart from a rate of 0: without a row the box functions that take an optional rack
    // mostly compute nothing, while a zero rate resets boxes.
    if (rs.isEmpty())
        return std::nullopt;
    return rs.money("rate");
}

// ---------------------------------------------------------------- saves

QString offerMessage(const OfferResult& r)
{
    // An empty text does not mean success, since a wrong password gives one too; callers have to
    // look at the kind.
    switch (r.kind) {
    case OfferResult::Saved:
    case OfferResult::Updated: return {};
    case OfferResult::NoCompany: return QStringLiteral("Invalid data");
    case OfferResult::DuplicateType: return QStringLiteral("Please select another room type...!!!");
    case OfferResult::WrongPassword: return QString();  // refused with no message
    case OfferResult::NotEntitled: return QStringLiteral("You can't update this company information...!!!");
    case OfferResult::Vanished: return QStringLiteral("This offer is no longer in the list ...!!!");
    case OfferResult::BadNumber:
        // The saves fill in a refusal that names the box and its range; the general sentence
        // serves a result without one.
        if (!r.refusal.isEmpty())
            return r.refusal;
        return QStringLiteral("The discount must be from 0 to 100 % and its amount not below 0 ...!!!");
    }
    return {};
}

namespace {

// The discount and its amount read whole; an empty box is 0. The first
// that is no number of its range is named in `refusal`.
bool numbersOk(const OfferFields& f, QString& refusal)
{
    const std::pair<QString, NumberRange> boxes[] = {
        {QStringLiteral("Discount"), NumberRange::from(Money(), Money::fromTaka(100), Money::kDecimals)},
        {QStringLiteral("Discount Amount"), NumberRange::from(Money(), kLargestAmount, Money::kDecimals)}};
    const QString texts[] = {f.percent, f.amount};
    for (int b = 0; b < 2; ++b) {
        // An empty box passes and is later stored as 0 through boxNumber. The discount is checked
        // first, so it is the one named when both are wrong.
        if (!texts[b].trimmed().isEmpty() && !Money::parseTyped(texts[b], boxes[b].second)) {
            refusal = numberRefusal(boxes[b].first, boxes[b].second);
            return false;
        }
    }
    return true;
}

bool typeTaken(Database& db, qint64 vid, const QString& type, qint64 exceptId)
{
    // The last parameter leaves out the offer being changed, so that keeping its room type is not
    // reported as a duplicate of itself. A new offer passes 0.
    return db.exists(QStringLiteral("SELECT 1 FROM MKTDiscount WHERE VID = ? AND SType = ? AND DisID <> ?"),
                     {vid, type, exceptId});
}

}  // namespace

OfferResult saveOffer(Database& db, const QString& shortName, const OfferFields& f)
{
    OfferResult r;
    const QString type = f.roomType.trimmed();
    // The short name as the statement takes it, without blanks around it.
    const qint64 vid = companyIdByShortName(db, shortName.trimmed());
    if (vid <= 0) {
        r.kind = OfferResult::NoCompany;
        return r;
    }
    if (!numbersOk(f, r.refusal)) {
        r.kind = OfferResult::BadNumber;
        return r;
    }
    try {
        db.retrying([&] {
            // A retried attempt must not inherit the kind or id of the one before.
            r = OfferResult{};
            Transaction t(db);
            businessDateForSave(db, clerkContext().businessDate);  // the audit row's day, before any other lock
            if (typeTaken(db, vid, type, 0)) {
                r.kind = OfferResult::DuplicateType;
                return;
            }
            db.exec(QStringLiteral("INSERT INTO MKTDiscount(SType, DisPct, DisAmount, FromDate, ToDate, VID, Desription) "
                                   "VALUES(?, ?, ?, ?, ?, ?, ?)"),
                    // The description goes in without blanks around it, as
                    // every text of the insert does; Update writes it as typed.
                    {type, boxNumber(f.percent).toSql(), boxNumber(f.amount).toSql(), f.from, f.to, vid,
                     f.description.trimmed()});
            // Company and room type identify the new row, as there is at most one offer for the
            // pair; it is read before the commit, in the same transaction.
            r.id = qRound64(variantNumber(
                db.scalar(QStringLiteral("SELECT DisID FROM MKTDiscount WHERE VID = ? AND SType = ?"), {vid, type})));
            t.commit();
            r.kind = OfferResult::Saved;
        });
    } catch (const DbError& e) {
        // Another workstation saved the same company and room type meanwhile.
        if (e.kind() != DbErrorKind::Other || !typeTaken(db, vid, type, 0))
            throw;
        // Two workstations can both pass the check before the insert. The loser's error counts as
        // a duplicate once the pair is found in the table; otherwise it is thrown on.
        r = OfferResult{};
        r.kind = OfferResult::DuplicateType;
    }
    return r;
}

OfferResult updateOffer(Database& db, qint64 disId, const OfferFields& f, const OfferBoxes& shown,
                        const QString& userId, const QString& password, const QString& loginPassword)
{
    OfferResult r;
    r.id = disId;
    // An empty password is refused even when the login password is empty too.
    if (password.isEmpty() || password != loginPassword) {
        r.kind = OfferResult::WrongPassword;
        return r;
    }
    if (!numbersOk(f, r.refusal)) {
        r.kind = OfferResult::BadNumber;
        return r;
    }
    const QString type = f.roomType.trimmed();
    // Declared outside the transaction because the error handler needs it. While it is still 0 the
    // company is not known, and an error is thrown on rather than taken for a duplicate.
    qint64 vid = 0;
    try {
        db.retrying([&] {
            r = OfferResult{};
            r.id = disId;
            Transaction t(db);
            businessDateForSave(db, clerkContext().businessDate);  // the audit row's day, before any other lock
            // Writes the row unchanged: a count of 0 shows that the offer is gone, and otherwise
            // the row is held against other writers until the transaction ends.
            if (db.exec(QStringLiteral("UPDATE MKTDiscount SET VID = VID WHERE DisID = ?"), {disId}) == 0) {
                r.kind = OfferResult::Vanished;
                return;
            }
            vid = qRound64(variantNumber(db.scalar(QStringLiteral("SELECT VID FROM MKTDiscount WHERE DisID = ?"), {disId})));
            // The right is judged against the company stored with the offer, not one supplied by
            // the caller, and before the duplicate test.
            if (!mayUpdateOffers(db, vid, userId)) {
                r.kind = OfferResult::NotEntitled;
                return;
            }
            if (typeTaken(db, vid, type, disId)) {
                r.kind = OfferResult::DuplicateType;
                return;
            }
            // VID is not among the columns set, so an offer stays with its company.
            db.exec(QStringLiteral("UPDATE MKTDiscount SET SType = ?, DisPct = ?, DisAmount = ?, FromDate = ?, "
                                   "ToDate = ?, Desription = ? WHERE DisID = ?"),
                    {type, boxNumber(f.percent).toSql(), boxNumber(f.amount).toSql(), f.from, f.to, f.description,
                     disId});
            // Passes each box through boxNumber, so the audit text holds plain numbers and an
            // empty box reads 0.
            auto plain = [](const QString& box) { return boxNumber(box).toString(); };
            // Written before the commit, so that the change and its audit row belong to one
            // transaction.
            writeMarketingAudit(db, QStringLiteral("Update a Company Offer, Service Name : ") + f.roomType,
                                QStringLiteral("Dis%: ") + plain(shown.percent) + QStringLiteral(", Dis Amt: ")
                                    + plain(shown.amount) + QStringLiteral(", New Rate: ") + plain(shown.newRate)
                                    + QStringLiteral(", BDT: ") + plain(shown.taka));
            t.commit();
            r.kind = OfferResult::Updated;
        });
    } catch (const DbError& e) {
        if (e.kind() != DbErrorKind::Other || vid <= 0 || !typeTaken(db, vid, type, disId))
            throw;
        r = OfferResult{};
        r.id = disId;
        r.kind = OfferResult::DuplicateType;
    }
    return r;
}

OfferList listOffers(Database& db, const QString& text)
{
    OfferList l;
    // Only the first match is used. An empty search text becomes "%" and finds the first company
    // that has offers.
    const RecordSet company = db.query(
        QStringLiteral("SELECT v.VID, v.FullName FROM MKTVendors v WHERE v.FullName LIKE ? AND EXISTS "
                       "(SELECT 1 FROM MKTDiscount d WHERE d.VID = v.VID) ORDER BY v.FullName, v.VID"),
        {text.trimmed() + QLatin1Char('%')});
    if (!company.isEmpty()) {
        l.found = true;
        l.vid = company.integer("VID");
        l.shortName = company.text("FullName");
    }
    static const Columns kOffer(QStringLiteral("MKTDiscount"),
                                {"SType", "FromDate", "ToDate", "DisPct", "DisAmount", "DisID", "Desription"});
    // Runs without a match too, with vid still 0, so that rows comes from a real query in either
    // case.
    l.rows = db.query(kOffer.select("FROM MKTDiscount WHERE VID = ? ORDER BY DisID"), {l.vid});
    return l;
}

bool mayUpdateOffers(Database& db, qint64 vid, const QString& userId)
{
    // The company's reference user is looked up only when the user lacks the marketing right.
    return marketingRight(db, userId) == 1 || isCompanyOwner(db, vid, userId);
}

}  // namespace hotel::sales
