/*
 * Builds the text blocks a panel shows for one room: the stay in it, the state of a room without
 * one, or the booking due to arrive. Each reader queries the database, writes nothing, and returns
 * its panel with found unset when there is no matching row. The blocks are plain text whose
 * meaning depends on line order, so lines are written even when their value is empty. Amounts are
 * kept as Money and become text only at the end, apart from the arrival's US$ rate, which is
 * rounded through its text form.
 */
#include "roompanel.h"

#include "core/helpers.h"
#include "core/money.h"
#include "core/rows.h"
#include "folio/servicecharge.h"

#include <QLocale>
#include <QTime>

namespace hotel::roomchart {

static QString dateText(const QDate& d) { return DateShown(d); }

// A stored time of day ("3:04:05 PM", "15:04:05") as "HH:mm:ss"; a text that
// is no time shows as stored.
static QString timeText(const QString& stored)
{
    // The first pattern that fits wins: "3:04:05 PM" becomes "15:04:05", and "15:04" falls through
    // to the last pattern and becomes "15:04:00". The C locale keeps AM and PM readable whatever
    // language the workstation uses.
    const QString s = stored.trimmed();
    for (const char* f : {"h:mm:ss AP", "hh:mm:ss AP", "H:mm:ss", "HH:mm:ss", "h:mm AP", "H:mm"}) {
        const QTime t = QLocale::c().toTime(s, QString::fromLatin1(f));
        if (t.isValid())
            return t.toString(QStringLiteral("HH:mm:ss"));
    }
    return s;
}

// Strips leading blanks only; trimmed() would also take the blanks at the end of the joined lists.
static QString trimLeft(const QString& s)
{
    int i = 0;
    while (i < s.size() && s.at(i) == QLatin1Char(' '))
        ++i;
    return s.mid(i);
}

// Both totals are rounded to the poisa before the subtraction, so the balance is the difference of
// the rounded totals. Charges of 900 with 400 paid give "Pay : 400 / Bal : 500"; an overpaid folio
// gives a negative balance.
QString balanceText(const folio::FolioBalance& b)
{
    const Money charges = b.charges.roundHalfUpToPoisa();
    const Money paid = b.paid().roundHalfUpToPoisa();
    return QStringLiteral("Pay : ") + FormatWholeGrouped(paid) + QStringLiteral(" / Bal : ")
        + FormatWholeGrouped(charges - paid);
}

StayPanel readStayPanel(Database& db, int room, Money dollarRate, const QString& othersSeparator)
{
    StayPanel p;
    static const Columns kStay(QStringLiteral("Master"), {"room", "rcard", "gtype", "doar", "toar", "dod", "tod",
                                                          "no_of_night", "rate", "taka", "service", "tax", "remarks",
                                                          "haddr"});
    // Only the first row is used, the lowest card number if the room has several in-house stays.
    RecordSet stay = db.query(kStay.select("FROM Master WHERE gust = 1 AND roomno = ? ORDER BY rcard"), {room});
    if (stay.isEmpty())
        return p;
    p.found = true;
    static const Columns kGuest(QStringLiteral("MasterSub"), {"gname2", "fname", "lname", "nameco", "nat", "birth", "mobile"});
    RecordSet guests = db.query(kGuest.select("FROM MasterSub WHERE gust = 1 AND roomno = ? ORDER BY NewRegNo"), {room});
    const QVariant cto = db.scalar(QStringLiteral("SELECT cto FROM Cto1 WHERE SERNAME = 'ROOM' AND ROOMNO = ?"), {room});
    // Only a cto of 1 reads as company payment; every other number is shown as guest payment.
    const QString payment = variantNumber(cto) == 1 ? QStringLiteral("Company Payment") : QStringLiteral("Guest Payment");

    QString guestLines = stay.text(QStringLiteral("room")) + QStringLiteral("  (") + stay.text(QStringLiteral("rcard"))
        + QStringLiteral(")\n\n");
    QString companies, nations, mobiles, births;
    for (guests.moveFirst(); !guests.eof(); guests.moveNext()) {
        // A guest with a NULL in any of the three name parts gets no name line, but still adds to
        // the company and nationality lists below.
        if (!guests.isNull("gname2") && !guests.isNull("fname") && !guests.isNull("lname"))
            guestLines += guests.text("gname2") + QStringLiteral("  ") + guests.text("fname") + QStringLiteral("  ")
                + guests.text("lname") + QLatin1Char('\n');
        // The separator is added even for an empty company, so two guests without one give " / /",
        // shown as "/ /" once trimLeft has run.
        companies += guests.text("nameco") + QStringLiteral(" /");
        nations += guests.text("nat") + QStringLiteral(" / ");
        if (!guests.isNull("mobile"))
            mobiles += guests.text("mobile") + othersSeparator;
        if (!guests.isNull("birth") && !isNoDate(guests.date("birth")))  // no date of birth: nothing, not 01-Jan-1900
            births += dateText(guests.date("birth")) + othersSeparator;
    }
    p.guestInfo = guestLines;
    // Four lines in fixed order: guest type, arrival, departure, nights.
    p.stayInfo = stay.text(QStringLiteral("gtype")).trimmed() + QLatin1Char('\n') + dateText(stay.date(QStringLiteral("doar")))
        + QStringLiteral("  ") + timeText(stay.text(QStringLiteral("toar"))) + QLatin1Char('\n')
        + dateText(stay.date(QStringLiteral("dod"))) + QStringLiteral("  ") + timeText(stay.text(QStringLiteral("tod")))
        + QLatin1Char('\n') + stay.text(QStringLiteral("no_of_night")).trimmed();

    // The first amount is the US$ rate at the dollar rate: 50 at 110 gives 5500. The second starts
    // from taka: 1000 with 10 % service is 1100, and 15 % tax on that makes 1265. The tax is thus
    // charged on the service too.
    const Money rate = Money::fromSql(stay.value(QStringLiteral("rate")));
    const Money taka = Money::fromSql(stay.value(QStringLiteral("taka")));
    const Money service = Money::fromSql(stay.value(QStringLiteral("service")));
    const Money tax = Money::fromSql(stay.value(QStringLiteral("tax")));
    // net = taka + S %, charge = net + T %, rounded once where FormatWhole shows it.
    const Money charge = folio::withServiceAndVat(taka, service, tax, 0, kPatternRule);
    p.payInfo = QStringLiteral("TK.: ") + FormatWhole(rate.times(dollarRate, 0, kPatternRule))
        + QStringLiteral(" ++\nTK.: ") + FormatWhole(charge) + QLatin1Char('\n') + payment;
    p.remarks = stay.text(QStringLiteral("remarks")).trimmed();
    p.reference = trimLeft(companies) + QLatin1Char('\n') + trimLeft(nations);
    p.others = mobiles + QLatin1Char('\n') + births + QLatin1Char('\n') + stay.text(QStringLiteral("haddr"));
    p.balance = balanceText(folio::roomBalance(db, room));
    return p;
}

// The caller's class decides the status text and the fourth line; the status stored in rlist is
// not read, so the two are not compared here.
RoomPanel readRoomPanel(Database& db, int room, RoomClass cls)
{
    RoomPanel p;
    RecordSet rs = db.query(QStringLiteral("SELECT Rent_taka, Room_Type, roomdesc, rmarks FROM rlist WHERE Room_No = ?"),
                            {room});
    QString status, fourthLabel, fourth;
    switch (cls) {
    case RoomClass::Vacant:
        status = QStringLiteral("Vacant Room");
        fourthLabel = QStringLiteral("Description:");
        fourth = QStringLiteral("roomdesc");
        break;
    case RoomClass::VacantDirty:
        status = QStringLiteral("Vacant RM");
        fourthLabel = QStringLiteral("Remarks:");
        fourth = QStringLiteral("rmarks");
        break;
    case RoomClass::OutOfOrder:
        status = QStringLiteral("Out Of Order");
        fourthLabel = QStringLiteral("Remarks:");
        fourth = QStringLiteral("rmarks");
        break;
    case RoomClass::OutOfService:
        status = QStringLiteral("Out Of Service");
        fourthLabel = QStringLiteral("Description:");
        fourth = QStringLiteral("rmarks");
        break;
    // Any other class has no panel here: labels and values stay empty, even if the room exists.
    default:
        return p;
    }
    p.labels = QStringLiteral("Status:\nRate (BDT):\nRoom Type:\n") + fourthLabel + QLatin1Char('\n');
    // For an unknown room the labels are already set, but the values hold the status line alone
    // and found stays false.
    if (rs.isEmpty()) {
        p.values = status + QLatin1Char('\n');
        return p;
    }
    p.found = true;
    // Line for line the counterpart of the labels: status, rate, room type, then the column chosen
    // above. A line added to one must be added to the other.
    p.values = status + QLatin1Char('\n') + rs.text("Rent_taka").trimmed() + QLatin1Char('\n') + rs.text("Room_Type").trimmed()
        + QLatin1Char('\n') + rs.text(fourth).trimmed() + QLatin1Char('\n');
    return p;
}

ArrivalPanel readArrivalPanel(Database& db, int room, const QDate& businessDate, Money dollarRate)
{
    ArrivalPanel p;
    static const Columns kBooking(QStringLiteral("reseSub"),
                                  {"RoomType", "RegProof", "GuestTitle || ' ' || First_name || ' ' || Last_name AS guest",
                                   "Arrival_Date", "Departure_Date", "No_Ngihts", "room", "rate", "roomc", "remark",
                                   "Compay_Name", "Nationality", "phone"});
    // Only a booking arriving exactly on the business date counts; of several for the room, the
    // one with the lowest RegProof is shown.
    RecordSet rs = db.query(kBooking.select("FROM reseSub WHERE ar = 0 AND fldCondition = 'Y' AND Arrival_Date = ? "
                                            "AND roomno = ? ORDER BY RegProof"),
                            {businessDate, room});
    if (rs.isEmpty())
        return p;
    p.found = true;
    const QString payment = rs.integer("roomc") == 1 ? QStringLiteral("Company Payment") : QStringLiteral("Guest Payment");
    p.guestInfo = rs.text("RoomType") + QStringLiteral("  (") + rs.text("RegProof") + QStringLiteral(")\n\n")
        + rs.text("guest") + QLatin1Char('\n');
    // The leading empty line stands where readStayPanel puts the guest type, so the dates fall on
    // the same lines in both panels. The times are fixed text, not read from the booking.
    p.stayInfo = QStringLiteral("\n") + dateText(rs.date("Arrival_Date")) + QStringLiteral("  12:12:12\n")
        + dateText(rs.date("Departure_Date")) + QStringLiteral("  12:12:12\n") + rs.text("No_Ngihts").trimmed();
    // The rack rate: the booking's discount and rate in US$ as a whole number, at the dollar rate.
    const Money rate = Money::fromSql(rs.value("rate"));
    // The rounding comes before the conversion and changes the result: a discount of 20.40 and a
    // rate of 100.20 make 120.60, taken as 121, which at 110 gives 13310 instead of 13266.
    const Money usd = LeadingMoney(FormatWhole(LeadingMoney(rs.text("room")) + rate));
    p.payInfo = QStringLiteral("TK.: ") + FormatMoney(usd.times(dollarRate)) + QStringLiteral("\nTK.: ")
        + FormatMoney(rate) + QLatin1Char('\n') + payment;
    p.remarks = rs.text("remark").trimmed();
    p.reference = rs.text("Compay_Name").trimmed() + QLatin1Char('\n') + rs.text("Nationality").trimmed();
    p.others = rs.text("phone").trimmed();
    return p;
}

}  // namespace hotel::roomchart
