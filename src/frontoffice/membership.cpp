#include "membership.h"

#include "core/helpers.h"


namespace hotel::frontoffice {

namespace {

const QString kSeries = QStringLiteral("tblMembershipInfo.MemID");
// The number part of the codes; every code is "MM" and digits.
const QString kLargest = QStringLiteral("SELECT MAX(CAST(SUBSTR(MemID, 3) AS INTEGER)) FROM tblMembershipInfo");

QString codeOf(qint64 n) { return QStringLiteral("MM%1").arg(n, 4, 10, QLatin1Char('0')); }

// The discounts as numbers, or the first one refused.
bool readDiscounts(const MembershipEntry& e, Params& out, int& bad)
{
    for (int i = 0; i < 6; ++i) {
        const std::optional<Money> v = parseDiscount(e.discounts[i]);
        if (!v) {
            bad = i;
            return false;
        }
        out << v->toSql();
    }
    return true;
}

}  // namespace

const QStringList& membershipTypes()
{
    static const QStringList t = {"Gold", "Silver", "Platinum", "Tavrel Fitness Center"};
    return t;
}

const std::array<DiscountColumn, 6>& discountColumns()
{
    static const std::array<DiscountColumn, 6> c = {{
        {QStringLiteral("Dis1"), QStringLiteral("Kallum Tesp Disc. % ")},  // the main restaurant
        {QStringLiteral("Dis2"), QStringLiteral("Sedra Disc. % ")},        // the bakery
        {QStringLiteral("Dis3"), QStringLiteral("Coffee Shop Disc. % ")},  // the bar
        {QStringLiteral("Dis4"), QStringLiteral("Room Service Disc. % ")}, // fine dining
        {QStringLiteral("Dis5"), QStringLiteral("Qird Disc. % ")},         // the pool bar
        {QStringLiteral("Dis6"), QStringLiteral("SPA Disc. % ")},          // the SPA
    }};
    return c;
}

QString proposedMembershipCode(Database& db)
{
    const qint64 last = qRound64(variantNumber(db.scalar(kLargest)));
    const qint64 drawn =
        qRound64(variantNumber(db.scalar(QStringLiteral("SELECT fldLast FROM tblNumber WHERE fldKey = ?"), {kSeries})));
    return codeOf(qMax(last, drawn) + 1);
}

std::optional<Money> parseDiscount(const QString& text)
{
    // A percentage to four places, as the column keeps it.
    return Money::parseTyped(text, NumberRange::from(Money(), Money::fromTaka(100), 4));
}

MembershipResult saveMembershipType(Database& db, const MembershipEntry& e)
{
    MembershipResult r;
    const QString type = e.type.trimmed();
    if (type.isEmpty()) {
        r.kind = MembershipResult::NoType;
        return r;
    }
    Params discounts;
    if (!readDiscounts(e, discounts, r.discount)) {
        r.kind = MembershipResult::BadDiscount;
        return r;
    }
    db.retrying([&] {
        r = MembershipResult{};
        Transaction t(db);
        // The series row is the lock every membership save takes first: a
        // second workstation saving the same type waits here, then finds it.
        const QString code = codeOf(db.nextNumber(kSeries, kLargest));
        if (db.exists(QStringLiteral("SELECT 1 FROM tblMembershipInfo WHERE MemType = ?"), {type})) {
            r.kind = MembershipResult::Duplicate;
            return;
        }
        db.exec(QStringLiteral("INSERT INTO tblMembershipInfo(MemID, MemType, Dis1, Dis2, Dis3, Dis4, Dis5, Dis6) "
                               "VALUES(?, ?, ?, ?, ?, ?, ?, ?)"),
                Params{code, type} + discounts);
        t.commit();
        r.code = code;
    });
    return r;
}

MembershipResult updateMembershipType(Database& db, const MembershipEntry& e)
{
    MembershipResult r;
    r.kind = MembershipResult::Updated;
    const QString type = e.type.trimmed();
    if (type.isEmpty()) {
        r.kind = MembershipResult::NoType;
        return r;
    }
    Params discounts;
    if (!readDiscounts(e, discounts, r.discount)) {
        r.kind = MembershipResult::BadDiscount;
        return r;
    }
    db.retrying([&] {
        r = MembershipResult{};
        r.kind = MembershipResult::Updated;
        Transaction t(db);
        db.exec(QStringLiteral("INSERT INTO tblNumber(fldKey, fldLast) VALUES(?, 0) ON CONFLICT (fldKey) DO NOTHING"),
                {kSeries});
        db.exec(QStringLiteral("UPDATE tblNumber SET fldLast = fldLast WHERE fldKey = ?"), {kSeries});
        if (db.exists(QStringLiteral("SELECT 1 FROM tblMembershipInfo WHERE MemType = ? AND MemID <> ?"),
                      {type, e.code})) {
            r.kind = MembershipResult::Duplicate;
            return;
        }
        const int n = db.exec(QStringLiteral("UPDATE tblMembershipInfo SET MemType = ?, Dis1 = ?, Dis2 = ?, Dis3 = ?, "
                                             "Dis4 = ?, Dis5 = ?, Dis6 = ? WHERE MemID = ?"),
                              Params{type} + discounts + Params{e.code});
        if (n == 0) {
            r.kind = MembershipResult::Vanished;
            return;
        }
        t.commit();
        r.code = e.code;
    });
    return r;
}

std::optional<MembershipEntry> findMembershipType(Database& db, const QString& code)
{
    RecordSet rs = db.query(QStringLiteral("SELECT MemID, MemType, Dis1, Dis2, Dis3, Dis4, Dis5, Dis6 "
                                           "FROM tblMembershipInfo WHERE MemID = ?"),
                            {code});
    if (rs.isEmpty())
        return std::nullopt;
    MembershipEntry e;
    e.code = rs.text("MemID");
    e.type = rs.text("MemType");
    for (int i = 0; i < 6; ++i)
        e.discounts[i] = rs.money(QStringLiteral("Dis%1").arg(i + 1)).toString();
    return e;
}

}  // namespace hotel::frontoffice
