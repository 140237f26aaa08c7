#include "pastguest.h"

#include "handover.h"
#include "core/typedprefix.h"
#include "core/helpers.h"
#include "core/rows.h"

#include <QLocale>

namespace hotel::frontoffice {

namespace ho = handover;

namespace {

struct Field {
    const char* choice;
    const char* column;
    bool date;
};

const Field kFields[] = {
    {"Registration No.", "rcard", false}, {"Last Name", "lname", false},     {"First Name", "fname", false},
    // The registration keeps the guest's mobile number in `mobile`.
    {"Mobile No.", "mobile", false},      {"Passport No.", "Passport_No", false}, {"Company Name", "nameco", false},
    {"Nationality", "nat", false},        {"Arrival Date", "doar", true},    {"Departure Date", "dod", true},
    {"Occupation", "occuption", false},
};

// A past guest's line of a search: "SELECT ... FROM MasterSub WHERE " and the condition.
QString listSelect()
{
    static const Columns kListed(QStringLiteral("MasterSub"), {"lname", "fname", "roomno", "doar", "NewRegNo"});
    return kListed.select(QStringLiteral("FROM MasterSub WHERE "));
}

QStringList lines(const RecordSet& rs)
{
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r)
        out << pastGuestLine(variantText(rs.at(r, "NewRegNo")), variantText(rs.at(r, "fname")),
                             variantText(rs.at(r, "lname")),
                             rs.at(r, "roomno").isNull() ? QString()
                                                         : QString::number(qRound64(variantNumber(rs.at(r, "roomno")))),
                             variantDate(rs.at(r, "doar")));
    return out;
}

QString prefixCondition(const QString& column) { return typedPrefixSql(column); }

RecordSet guestRow(Database& db, const QString& newRegNo)
{
    // What the registration, the reservation and the profile take over from a past guest.
    static const Columns kGuest(QStringLiteral("MasterSub"),
                                {"gname1", "gname2", "fname", "lname", "Passport_No", "place", "dpi", "nat", "birth",
                                 "occuption", "haddr", "nameco", "local", "purpose", "fromc", "VisaNo", "VisaIssuePlace",
                                 "Designation", "DropTime", "PickupDrop", "discount", "dis", "Total", "remarks", "room",
                                 "mobile", "MFC"});
    return db.query(kGuest.select("FROM MasterSub WHERE NewRegNo = ?"), {newRegNo});
}

QString dateText(const QDate& d) { return d.isValid() ? ShortDate(d) : QString(); }

// Taka over Taka per US$, to the cent; no rate gives nothing to show.
QString inDollars(const QVariant& taka, Money rate)
{
    if (rate <= Money())
        return QString();
    const Money usd = Money::fromSql(taka).dividedBy(rate, 2, kRoundRule);
    return FormatMoney(usd);
}

}  // namespace

const QStringList& pastGuestFields()
{
    static const QStringList choices = [] {
        QStringList c;
        for (const Field& f : kFields)
            c << QString::fromLatin1(f.choice);
        return c;
    }();
    return choices;
}

PastGuestSearch searchPastGuests(Database& db, const QString& field, const QString& keyword)
{
    PastGuestSearch r;
    const int i = int(pastGuestFields().indexOf(field));
    if (i < 0) {
        r.kind = PastGuestSearch::NoField;
        return r;
    }
    const Field& f = kFields[i];
    const QString column = QString::fromLatin1(f.column);
    RecordSet rs;
    if (f.date) {
        const QDate d = QDate::fromString(keyword.trimmed(), QStringLiteral("M/d/yyyy"));
        if (!d.isValid()) {
            r.kind = PastGuestSearch::BadDate;
            return r;
        }
        rs = db.query(listSelect() + column + QStringLiteral(" = ? ORDER BY NewRegNo"), {d});
    } else {
        rs = db.query(listSelect() + prefixCondition(column) + QStringLiteral(" ORDER BY NewRegNo"),
                      {int(keyword.size()), keyword});
    }
    r.lines = lines(rs);
    return r;
}

QStringList searchPastGuestsByCompany(Database& db, const QString& company)
{
    const QString t = company.trimmed();
    return lines(db.query(listSelect() + prefixCondition(QStringLiteral("nameco"))
                              + QStringLiteral(" ORDER BY NewRegNo"),
                          {int(t.size()), t}));
}

QString pastGuestLine(const QString& newRegNo, const QString& firstName, const QString& lastName,
                      const QString& room, const QDate& arrival)
{
    return newRegNo + QStringLiteral("  ") + firstName + QLatin1Char(' ') + lastName + QLatin1Char(' ') + room
        + QLatin1Char(' ') + dateText(arrival);
}

// taka + 15 %, and that + 15 %: taka x 1.3225, rounded once to the Taka.
Money grossRent(Money taka) { return taka.times(13225, 10000, 0, kRoundRule); }

std::optional<PastGuestDetail> readPastGuest(Database& db, const QString& newRegNo)
{
    static const Columns kGuest(QStringLiteral("MasterSub"),
                                {"fname", "lname", "Passport_No", "nat", "nameco", "haddr", "occuption", "doar", "dod",
                                 "roomno", "taka", "remarks", "gname1", "rcard", "mobile"});
    RecordSet rs = db.query(kGuest.select("FROM MasterSub WHERE NewRegNo = ?"), {newRegNo});
    if (rs.isEmpty())
        return std::nullopt;
    PastGuestDetail d;
    d.rcard = rs.text("rcard");
    d.guestName = rs.text("fname") + QLatin1Char(' ') + rs.text("lname");
    d.passport = rs.text("Passport_No");
    d.nationality = rs.text("nat");
    d.company = rs.text("nameco");
    d.address = rs.text("haddr");
    d.occupation = rs.text("occuption");
    d.arrival = DateShown(rs.date("doar"));
    d.departure = DateShown(rs.date("dod"));
    d.room = rs.isNull("roomno") ? QString() : QString::number(rs.integer("roomno"));
    const Money taka = Money::fromSql(rs.value("taka"));
    d.rent = rs.isNull("taka") ? QString() : taka.toString();
    d.grossRent = FormatWhole(grossRent(taka));
    d.remarks = rs.text("remarks");
    d.email = rs.text("gname1");
    d.mobile = rs.text("mobile");
    return d;
}

QVariantMap registrationFromPastGuest(Database& db, const QString& newRegNo)
{
    RecordSet rs = guestRow(db, newRegNo);
    if (rs.isEmpty())
        return {};
    auto s = [&rs](const char* c) { return rs.text(QString::fromLatin1(c)); };
    const QDate issued = rs.date(QStringLiteral("dpi"));
    const QDate birth = rs.date(QStringLiteral("birth"));
    return {
        {ho::txt1(0), s("lname")},
        {ho::txt1(1), s("fname")},
        {ho::txt1(2), s("Passport_No")},
        {ho::txt1(3), s("place")},
        {ho::txt1(4), dateText(issued)},
        {QStringLiteral("Combo1"), s("nat")},
        {ho::txt1(5), dateText(birth)},
        {QStringLiteral("Combo4"), s("occuption")},
        {ho::txt1(7), s("haddr")},
        {QStringLiteral("cboCompany"), s("nameco")},
        {ho::txt1(9), s("local")},
        {QStringLiteral("cboRefrenceBy"), s("local")},
        {QStringLiteral("Combo3"), s("purpose")},
        {ho::txt1(11), s("fromc")},
        {QStringLiteral("cboTitle"), s("gname2")},
        {QStringLiteral("txtVisaNo"), s("VisaNo")},
        {QStringLiteral("txtVisaIssuePlace"), s("VisaIssuePlace")},
        {QStringLiteral("txtDesignation"), s("Designation")},
        {QStringLiteral("dtpPpIssueDate"), issued},
        {QStringLiteral("dtpBirthDate"), birth},
        {ho::kUnlock, true},
        {ho::kFocus, ho::txt1(14)},
    };
}

QString nextReservationNumber(Database& db)
{
    const qint64 largest = qRound64(variantNumber(db.scalar(QStringLiteral("SELECT MAX(Regno) FROM reseSub"))));
    return QStringLiteral("%1").arg(largest + 1, 8, 10, QLatin1Char('0'));
}

QVariantMap reservationFromPastGuest(Database& db, const QString& newRegNo, Money dollarRate,
                                     const QDate& today)
{
    RecordSet rs = guestRow(db, newRegNo);
    if (rs.isEmpty())
        return {};
    auto s = [&rs](const char* c) { return rs.text(QString::fromLatin1(c)); };
    const QString regNo = nextReservationNumber(db);
    const QVariantMap enabled{{QStringLiteral("cmdUpdate"), false}, {QStringLiteral("Cmddelete"), false},
                              {QStringLiteral("cmdEdit"), false},   {QStringLiteral("cmdSearch"), false},
                              {QStringLiteral("cmdSave"), true},    {QStringLiteral("cmdNew"), true}};
    return {
        {ho::kEnable, true},
        {ho::kClear, true},
        {QStringLiteral("txtregno"), regNo},
        {QStringLiteral("txtregno.tag"), regNo + QStringLiteral("-01")},
        {QStringLiteral("txtLName"), s("lname")},
        {QStringLiteral("txtFName"), s("fname")},
        {QStringLiteral("txtFlt"), s("DropTime")},
        {QStringLiteral("cboPickup"), s("PickupDrop")},
        // One night from the workstation's date: the departure the day after.
        {QStringLiteral("txtNo_Night"), QStringLiteral("1")},
        {QStringLiteral("txtDep_date"), today.addDays(1)},
        {QStringLiteral("txtEtd"), variantText(rs.value(QStringLiteral("discount")))},
        {QStringLiteral("txtPassport"), s("Passport_No")},
        {QStringLiteral("txtCaller"), s("local")},
        {QStringLiteral("txtCompany"), s("nameco")},
        {QStringLiteral("txtAddress"), s("haddr")},
        {QStringLiteral("txtPhone"), QStringLiteral("N/A")},
        {QStringLiteral("txtRemarks"), s("remarks")},
        // The booking's rent is in US dollars; the stay's is in Taka.
        {QStringLiteral("txtRate"), inDollars(rs.value(QStringLiteral("Total")), dollarRate)},
        {QStringLiteral("txtRoomNo"), QStringLiteral("0")},
        {QStringLiteral("DTPicker1"), today},
        {QStringLiteral("cboNational"), s("nat")},
        {QStringLiteral("txtDiscountTk"), inDollars(rs.value(QStringLiteral("dis")), dollarRate)},
        {QStringLiteral("cboRType"), s("room")},
        {QStringLiteral("txtNoOfRoom"), QStringLiteral("1")},
        {QStringLiteral("txtAdvance"), QStringLiteral("0")},
        {QStringLiteral("cboTitle"), s("gname2")},
        {QStringLiteral("txtfltETD"), s("DropTime")},
        {QStringLiteral("cboDrop"), s("PickupDrop")},
        {QStringLiteral("cboBilling"), QStringLiteral("GUEST")},
        {ho::kCardReg, newRegNo},
        {ho::kEnabled, enabled},
        {ho::kFocus, QStringLiteral("cboBilling")},
    };
}

QVariantMap profileFromPastGuest(Database& db, const QString& newRegNo)
{
    RecordSet rs = guestRow(db, newRegNo);
    if (rs.isEmpty())
        return {};
    auto s = [&rs](const char* c) { return rs.text(QString::fromLatin1(c)); };
    const QString mfc = s("MFC").trimmed();
    return {
        {ho::kNew, true},
        {QStringLiteral("cboTitle"), s("gname2")},
        {QStringLiteral("txtLastName"), s("lname")},
        {QStringLiteral("txtFirstName"), s("fname")},
        {QStringLiteral("cboOccupation"), s("occuption")},
        {QStringLiteral("txtPassport"), s("Passport_No")},
        {QStringLiteral("txtPIP"), s("place")},
        {QStringLiteral("txtAddress1"), s("haddr")},
        {QStringLiteral("cboCountry1"), s("nat")},
        {QStringLiteral("txtMobile1"), s("mobile")},
        {QStringLiteral("txtEmail1"), s("gname1")},
        {QStringLiteral("cboDesignation"), s("Designation")},
        {QStringLiteral("cboCompany"), s("nameco")},
        {QStringLiteral("txtRemarks"), s("remarks")},
        {QStringLiteral("cboSex"), mfc == QLatin1String("F") ? QStringLiteral("Female") : QStringLiteral("Male")},
        {ho::kFocus, QStringLiteral("cboSex")},
    };
}

}  // namespace hotel::frontoffice
