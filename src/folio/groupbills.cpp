/*
 * Moves the open balances of a group's rooms onto its master room, and builds the two group bills
 * as report requests. The distribution reads and writes inside one transaction that may be run
 * again, so its result counts only after the last attempt. Both bills work on this workstation's
 * tblRcard rows: groupBillReport refreshes that list itself, while summaryBillReport relies on its
 * caller having done so. The itemised bill is put together from a heading step and a figures step
 * that write into the same request. The summary first gathers its sums in a plain struct and then
 * formats them.
 */
#include "groupbills.h"

#include "billwords.h"
#include "foliobalance.h"
#include "foliolines.h"
#include "core/businessdate.h"
#include "core/helpers.h"
#include "core/rows.h"

#include <algorithm>

namespace hotel::folio {

namespace {

// What a transfer line copies from a stay's Master row, so that both lines of a pair can be built
// without another query.
struct GroupStay {
    QString rcard, name, passport, nat, nameco, gtype;
    Money checko;
    int roomc = 0;
};

// The transfer line of a pair on the folio of `stay` in `room`.
FolioLine transferLine(const GroupStay& stay, int room, const QDate& date, bool in, Money amount, int otherRoom)
{
    // One side of a pair fills ammount and the other fills credit, with the same positive figure.
    // Say room 202 owes 500 and the master is 201: the master's line gets ammount 500, "n" and
    // "Service From: 202", and the line on 202 gets credit 500, "SPT05" and "Payment From: 201".
    // Room 202 then stands at zero and 201 owes 500 more.
    FolioLine l;
    l.date = date;
    l.billno = stay.rcard;
    l.room = room;
    l.name = stay.name;
    l.passno = stay.passport;
    l.sname = (in ? QStringLiteral("Service From: ") : QStringLiteral("Payment From: ")) + QString::number(otherRoom);
    if (in)
        l.ammount = amount;
    else
        l.credit = amount;
    l.checkoRate = stay.checko;
    l.nat = stay.nat;
    // Group transfers carry their mark in the address slot, so that they are
    // told apart from the posting form's room transfers ("RT" as pay word).
    l.add = QStringLiteral("RT");
    l.cto = stay.roomc;
    l.scode = in ? QStringLiteral("n") : QStringLiteral("SPT05");
    // This is the line's own room; the room at the other end appears in sname alone.
    l.trbillno = QString::number(room);
    l.nameco = stay.nameco;
    l.gtype = stay.gtype;
    return l;
}

DistributionResult distributeOnce(Database& db, const ClerkContext& clerk, int masterRoom)
{
    // The early returns below leave without reaching t.commit(), and no folio line has been
    // written by then.
    Transaction t(db);
    const QDate day = businessDateForSave(db, clerk.businessDate);
    DistributionResult r;
    const QVariant group =
        db.scalar(QStringLiteral("SELECT DD FROM Master WHERE gust = 1 AND DD > 0 AND roomno = ?"), {masterRoom});
    // No in-house stay with a group number above 0 was found for the master room. The result goes
    // back with its default kind, NoMasterStay.
    if (group.isNull())
        return r;
    const qint64 groupNo = qint64(variantNumber(group));
    QVector<int> rooms;
    // This list is read before the rooms are held, so it only names candidates. The stays are
    // checked again further down.
    const RecordSet groupRooms =
        db.query(QStringLiteral("SELECT roomno FROM Master WHERE gust = 1 AND DD = ? ORDER BY roomno"), {groupNo});
    for (int i = 0; i < groupRooms.rowCount(); ++i)
        rooms << int(variantNumber(groupRooms.at(i, "roomno")));
    // Every room of the pairs is held first, in one statement, then every stay
    // is read again under the locks.
    Params roomParams;
    for (int room : rooms)
        roomParams << room;
    // Setting gust to itself changes no data; the statement is there for the row locks, which last
    // until the transaction ends. Moving the reads of the stays or balances above it would let the
    // pairs be built from figures that have changed meanwhile.
    db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE Room_No IN (%1)").arg(placeholders(rooms.size())), roomParams);
    QHash<int, GroupStay> stays;
    static const Columns kStay(QStringLiteral("Master"), {"roomno", "rcard", "gname2", "fname", "lname", "Passport_No",
                                                          "Checko", "nat", "roomc", "nameco", "gtype"});
    // The group number is bound first because its placeholder stands before the room list.
    // Repeating gust and DD here is what drops a room that checked out or left the group after the
    // first read.
    RecordSet rs = db.query(
        kStay.select(QStringLiteral("FROM Master WHERE gust = 1 AND DD = ? AND roomno IN (%1)").arg(placeholders(rooms.size()))),
        Params{groupNo} + roomParams);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const int room = int(rs.number("roomno"));
        // QHash::insert would replace an earlier entry, so this test keeps the first row when a
        // room comes back more than once.
        if (stays.contains(room))
            continue;
        GroupStay s;
        s.rcard = rs.text("rcard").trimmed();
        s.name = rs.text("gname2") + QLatin1Char(' ') + rs.text("fname") + QLatin1Char(' ') + rs.text("lname");
        s.passport = rs.text("Passport_No");
        s.checko = rs.money("Checko");
        s.nat = rs.text("nat");
        s.roomc = int(rs.number("roomc"));
        s.nameco = rs.text("nameco");
        s.gtype = rs.text("gtype");
        stays.insert(room, s);
    }
    // The master stay can also have gone between the two reads, which ends the same way as having
    // no group at all.
    if (!stays.contains(masterRoom))
        return r;
    // The order of the first query carries over, so the pairs and their line numbers run in
    // ascending room order.
    QVector<int> others;
    for (int room : rooms)
        if (room != masterRoom && stays.contains(room))
            others << room;
    // Set before the balances are known, so it includes rooms that turn out to need no transfer.
    // Its size can therefore be larger than pairs.
    r.rooms = others;
    if (others.isEmpty()) {
        r.kind = DistributionResult::NoOtherRooms;
        return r;
    }
    const QHash<int, FolioBalance> balances = roomBalances(db, others);
    if (afterDistributionReadHook())
        afterDistributionReadHook()();

    std::vector<FolioLine> lines;
    const GroupStay& master = stays[masterRoom];
    for (int room : others) {
        const Money b = balances.value(room).balance();
        // A settled room gets no pair, which also makes a second distribution write nothing for
        // rooms that the first one brought to zero.
        if (b.isZero())
            continue;
        // The sign decides the direction and abs() keeps the amounts positive. If room 203 stands
        // at -300, owes is false: the master gets credit 300 as "SPT05", and room 203 gets ammount
        // 300 as "n", which uses up its surplus.
        const bool owes = b > Money();
        const Money amount = b.abs();
        lines.push_back(transferLine(master, masterRoom, day, owes, amount, room));
        lines.push_back(transferLine(stays[room], room, day, !owes, amount, masterRoom));
    }
    // The kind is Distributed even when every other room is settled. In that case pairs is 0, and
    // no line number is drawn.
    r.kind = DistributionResult::Distributed;
    r.pairs = int(lines.size() / 2);
    if (!lines.empty()) {
        // The block is as long as the list of lines, and the numbers are handed out from its first
        // one. Two pairs starting at 900 take 900 to 903, master line before room line in each
        // pair.
        qint64 next = drawLineNumbers(db, int(lines.size()));
        for (FolioLine& l : lines)
            l.id = next++;
        insertFolioLines(db, clerk, lines);
    }
    t.commit();
    return r;
}

Money sumOf(const RecordSet& rs, int row, const QString& name) { return Money::fromSql(rs.at(row, name)); }

// "dd-MMM-yyyy: credit(pay word)" of each line, joined by ", ".
QString entryList(const RecordSet& rs, const QString& kind)
{
    // The same record set serves the payment list and the advance list; kind picks the rows, and
    // their order is that of the query.
    QStringList out;
    for (int i = 0; i < rs.rowCount(); ++i) {
        if (variantText(rs.at(i, "kind")) != kind)
            continue;
        out << rs.at(i, "date").toDate().toString(QStringLiteral("dd-MMM-yyyy")) + QStringLiteral(": ")
                + Money::fromSql(rs.at(i, "credit")).toString() + QLatin1Char('(') + variantText(rs.at(i, "payment"))
                + QLatin1Char(')');
    }
    return out.join(QStringLiteral(", "));
}

// These texts go straight into the SQL, quotes included, so they have to stay constants. The same
// codes are kept as lists in groupcheckout.cpp for groupNetDue; a code changed in one place alone
// makes the summary and the net due disagree.
const char* const kAdvanceCodes = "'CA001','CC001','CC002','CC003','CC004','CR001'";
const char* const kPaymentCodes = "'SP004','SP006','SP007','SP008'";

}  // namespace

std::function<void()>& afterDistributionReadHook()
{
    // One hook is shared by the whole process, and the returned reference lets a caller assign or
    // clear it. It starts empty, which is why distributeOnce tests it before the call.
    static std::function<void()> hook;
    return hook;
}

DistributionResult distributeGroupPayment(Database& db, const ClerkContext& clerk, int masterRoom)
{
    DistributionResult r;
    // The lambda may run more than once. Assigning the whole result each time keeps the pairs of a
    // failed attempt out of the final answer, and a hook that is set runs again on each attempt
    // that gets that far.
    db.retrying([&] { r = distributeOnce(db, clerk, masterRoom); });
    return r;
}

int listGroupRegistrations(Database& db, const QString& groupRcard, qint64 groupNo)
{
    int listed = 0;
    db.retrying([&] {
        Transaction t(db);
        // Clearing comes before the group check, so a registration that has no group leaves an
        // empty list and not the one from an earlier bill.
        WorkTable(db, QStringLiteral("tblRcard")).clear();
        // A retry must not report the count of the attempt that failed.
        listed = 0;
        // groupRcard only decides whether anything is listed; the rows themselves are chosen by
        // groupNo. There is no test on gust, so departed stays come along.
        if (db.exists(QStringLiteral("SELECT 1 FROM Master WHERE DD > 0 AND rcard = ?"), {groupRcard.trimmed()})) {
            db.exec(QStringLiteral("INSERT INTO tblRcard(Rcard, roomno, fldWorkstation) "
                                   "SELECT rcard, roomno, ? FROM Master WHERE DD = ?"),
                    {db.workstation(), groupNo});
            listed = int(variantNumber(
                db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblRcard WHERE fldWorkstation = ?"), {db.workstation()})));
        }
        t.commit();
    });
    return listed;
}

QString cashierText(Database& db, const QString& userId)
{
    const RecordSet user =
        db.query(QStringLiteral("SELECT user_name, Designation FROM tblUser WHERE user_id = ?"), {userId});
    if (user.isEmpty())
        return QString();
    return user.text("user_name") + QStringLiteral(" (") + user.text("Designation") + QLatin1Char(')');
}

SpecialBillStay specialBillHeader(Database& db, report::ReportRequest& r, const QString& where, const QVariant& key,
                                  int guestGust)
{
    static const Columns kStay(QStringLiteral("Master"),
                               {"nameco", "haddr", "rcard", "doar", "toar", "dod", "tod", "rate", "discount", "taka",
                                "service", "tax", "person", "room", "TravelAgency", "roomno"});
    // The text of `where` becomes part of the SQL, so it must come from the code itself and hold
    // exactly one placeholder, for key. Sorting by rcard settles which stay heads the bill when
    // several match.
    const RecordSet stay = db.query(kStay.select(QStringLiteral("FROM Master WHERE %1 ORDER BY rcard").arg(where)), {key});
    SpecialBillStay found;
    r.templateName = QStringLiteral("rptGuestBillSpecial.rpt");
    r.selection = guestBillSelection();
    r.params = {db.workstation()};
    // The formulas set before the test are filled even when no stay is found; those inside the
    // block are then not set at all.
    r.formula(QStringLiteral("forPassportNo"), QString());
    r.formula(QStringLiteral("forDiscount"), QStringLiteral("Discount :"));
    if (!stay.isEmpty()) {
        found.found = true;
        found.rcard = stay.text("rcard").trimmed();
        found.room = int(stay.number("roomno"));
        const Money service = Money::fromSql(stay.value("service")), tax = Money::fromSql(stay.value("tax"));
        QString mark;
        // The mark after the discounted rate shows how many of the two extras apply. Service 10
        // with tax 15 gives " ++", service 10 with tax 0 gives " +", and both at zero give no
        // mark.
        if (service > Money() && tax > Money())
            mark = QStringLiteral(" ++");
        else if (!(service.isZero() && tax.isZero()))
            mark = QStringLiteral(" +");
        r.formula(QStringLiteral("forOrganization"), stay.text("nameco"));
        r.formula(QStringLiteral("forAddress"), stay.text("haddr"));
        r.formula(QStringLiteral("forRegistrationNo"), found.rcard);
        r.formula(QStringLiteral("forArrival"), billDateTime(stay.value("doar"), stay.value("toar")));
        r.formula(QStringLiteral("forDeperture"), billDateTime(stay.value("dod"), stay.value("tod")));
        // Unlike the discounted rate below, this one has " ++" whatever the service and tax are.
        r.formula(QStringLiteral("forRakRate"),
                  Money::fromSql(stay.value("rate")).roundToTaka().toString(0) + QStringLiteral(" ++"));
        r.formula(QStringLiteral("forDisPercent"), stay.text("discount").trimmed() + QStringLiteral(" %"));
        r.formula(QStringLiteral("forAfterDisRate"), FormatMoney(Money::fromSql(stay.value("taka"))) + mark);
        r.formula(QStringLiteral("forNumberOfPerson"), stay.text("person").trimmed());
        r.formula(QStringLiteral("forRoomType"), stay.text("room").trimmed());
        r.formula(QStringLiteral("forTravelAgency"), stay.text("TravelAgency").trimmed());
    }
    const QStringList names = billGuestNames(db, found.rcard, guestGust);
    // QStringList::value returns an empty string past the end, so fewer than three guests need no
    // test of their own. Names after the third are not put on the bill.
    r.formula(QStringLiteral("forGname"), names.value(0));
    r.formula(QStringLiteral("forGname2"), names.value(1));
    r.formula(QStringLiteral("forGname3"), names.value(2));
    QStringList nats;
    // guestGust is bound twice: a negative value makes the first comparison true for all rows of
    // the card, while 0 or 1 falls through to the match on gust. NewRegNo fixes the order in which
    // the nationalities are printed.
    const RecordSet natRows = db.query(
        QStringLiteral("SELECT nat FROM MasterSub WHERE rcard = ? AND (? < 0 OR gust = ?) ORDER BY NewRegNo"),
        {found.rcard, guestGust, guestGust});
    for (int i = 0; i < natRows.rowCount(); ++i) {
        // Each value once as it is stored: only the whole list is trimmed.
        const QString nat = variantText(natRows.at(i, "nat"));
        // The comparison is exact, so "BD" and "BD " with a trailing blank count as two entries.
        if (!nats.contains(nat))
            nats << nat;
    }
    r.formula(QStringLiteral("forNationality"), nats.join(QStringLiteral(", ")).trimmed());
    return found;
}

void specialBillFigures(Database& db, report::ReportRequest& r, const ItemisedBill& b, Money exchangeRate,
                        const QString& userId)
{
    // A bill without lines shows blanks for its money totals and not zeros. The words, exchange
    // rate, nights and cashier are set in either case.
    const bool none = b.lines == 0;
    r.formula(QStringLiteral("forTotalAmount"), none ? QString() : FormatMoney(b.charges));
    r.formula(QStringLiteral("forTakaInWord"), b.words);
    r.formula(QStringLiteral("forCredit"), none ? QString() : b.creditText);
    r.formula(QStringLiteral("forTotalBill"), none ? QString() : FormatMoney(b.billTotal));
    r.formula(QStringLiteral("forAdjDis"), none ? QString() : FormatMoney(b.adjustments));
    r.formula(QStringLiteral("forGuestRefund"), none ? QString() : FormatMoney(b.refunds).trimmed());
    r.formula(QStringLiteral("forExchRate"), QStringLiteral("TK.  ") + exchangeRate.toString());
    r.formula(QStringLiteral("forNoOfNight"), QString::number(b.roomNights));
    r.formula(QStringLiteral("forCashier"), cashierText(db, userId));
}

QString groupBalanceText(const ItemisedBill& b)
{
    // Without a company credit the text stops at the whole number, and the caller has to add
    // ".00". With one, the ".00" is already inside: 750 and a credit of 200 give "750.00, Company
    // Credit: 200 /=" when the credit prints as 200.
    QString text = FormatWhole(b.finalBalance);
    if (!b.companyCredit.isZero())
        text += QStringLiteral(".00, Company Credit: ") + b.companyCredit.toString() + QStringLiteral(" /=");
    return text;
}

report::ReportRequest groupBillReport(Database& db, const GroupBillHeader& h)
{
    // The list has to be in place before fillGuestBill runs for the group. The returned count is
    // not used; whether the bill is empty is judged by b.lines.
    listGroupRegistrations(db, h.groupRcard, h.groupNo);
    BillLineSet set;
    set.groupList = true;
    set.transfers = false;
    set.zeroLines = true;
    set.nightsOpenOnly = true;
    set.totalsAsShown = true;
    const ItemisedBill b = fillGuestBill(db, set);

    report::ReportRequest r;
    r.windowTitle = QStringLiteral("Guest Billl");
    // The names and nationalities are those of the room's guests in house.
    specialBillHeader(db, r, QStringLiteral("gust = 1 AND roomno = ?"), int(LeadingNumber(h.roomText)), 1);
    r.formula(QStringLiteral("forRoomNo"), h.roomText.trimmed());
    r.formula(QStringLiteral("forAfterDis"), QStringLiteral("Room Rent (BDT) :"));
    r.formula(QStringLiteral("forCheckout"), QString());
    const bool none = b.lines == 0;
    QString balance = none ? QString() : groupBalanceText(b);
    // Completes the decimals that groupBalanceText leaves off. A balance of 750 without company
    // credit becomes "750.00", a bill without lines shows just ".00", and a text with a company
    // credit is left alone because it has its decimals.
    if (none || b.companyCredit.isZero())
        balance += QStringLiteral(".00");
    r.formula(QStringLiteral("forBalanceAmount"), balance);
    specialBillFigures(db, r, b, h.dollarRate, h.userId);
    return r;
}

SummaryBill groupSummary(Database& db, const QString& roomSeparator, std::optional<int> roomsMost)
{
    SummaryBill s;
    const QString ws = db.workstation();
    // This fragment contains one placeholder, so each statement that includes it must bind the
    // workstation once.
    const QString inList = QStringLiteral("billno IN (SELECT Rcard FROM tblRcard WHERE fldWorkstation = ?)");
    // The NULL test is needed because a comparison with NULL is not true in SQL; without it, lines
    // with no Bfast value would drop out of the sums.
    const QString valid = QStringLiteral("(Bfast IS NULL OR Bfast <> 'Y')");
    // The charges of the three lists, in one statement.
    const RecordSet charges = db.query(
        QStringLiteral("SELECT COALESCE(SUM(ammount * quantity), 0) AS amount, "
                       "COALESCE(SUM(service * quantity), 0) AS service, "
                       "COALESCE(SUM(tax * quantity), 0) AS vat FROM vwPeskRoomBill WHERE fldWorkstation = ? "
                       "UNION ALL SELECT COALESCE(SUM(ammount), 0), COALESCE(SUM(service), 0), COALESCE(SUM(tax), 0) "
                       "FROM vwPeskOthersBill WHERE fldWorkstation = ? "
                       "UNION ALL SELECT COALESCE(SUM(ammount), 0), COALESCE(SUM(service), 0), COALESCE(SUM(tax), 0) "
                       "FROM vwPeskOthersBill2 WHERE fldWorkstation = ?"),
        {ws, ws, ws});
    // Each list yields one row, with zeros when it is empty. UNION ALL matters here: a plain UNION
    // would merge two lists that happen to have equal sums, and one of them would be lost from the
    // total.
    for (int i = 0; i < charges.rowCount(); ++i) {
        s.amount += sumOf(charges, i, "amount");
        s.service += sumOf(charges, i, "service");
        s.vat += sumOf(charges, i, "vat");
    }
    // The five markers are filled by one call of arg(), which does not look for markers inside the
    // inserted texts. An aggregate without GROUP BY returns exactly one row, so row 0 can be read
    // below without a test.
    const RecordSet sums = db.query(
        QStringLiteral("SELECT COALESCE(SUM(CASE WHEN %5 THEN COALESCE(credit, 0) + COALESCE(service, 0) "
                       "+ COALESCE(tax, 0) ELSE 0 END), 0) AS adjustments, "
                       "COALESCE(SUM(CASE WHEN scode = 'SR003' THEN COALESCE(ammount, 0) ELSE 0 END), 0) AS refunds, "
                       "COALESCE(SUM(CASE WHEN scode IN (%1) THEN COALESCE(credit, 0) ELSE 0 END), 0) AS advances, "
                       "COALESCE(SUM(CASE WHEN scode IN (%2) THEN COALESCE(credit, 0) ELSE 0 END), 0) AS payments "
                       "FROM s1 WHERE %3 AND %4")
            .arg(QLatin1String(kAdvanceCodes), QLatin1String(kPaymentCodes), valid, inList, adjustmentSql()),
        {ws});
    s.adjustments = sumOf(sums, 0, "adjustments");
    s.refunds = sumOf(sums, 0, "refunds");
    s.advances = sumOf(sums, 0, "advances");
    s.payments = sumOf(sums, 0, "payments");
    // Refunds are reported but take no part in the balance. Amount 1000, service 100 and vat 150,
    // less advances 500, payments 200 and adjustments 50, leave 500.
    s.balance = s.amount + s.service + s.vat - s.advances - s.payments - s.adjustments;

    // The WHERE clause admits just the two code lists, so ELSE 'P' can only mean a payment. Lines
    // with a credit of zero or below are left out here although the sums above include them, so a
    // printed list need not add up to its total.
    const RecordSet entries = db.query(
        QStringLiteral("SELECT CASE WHEN scode IN (%1) THEN 'A' ELSE 'P' END AS kind, date, credit, payment FROM s1 "
                       "WHERE %3 AND (scode IN (%1) OR scode IN (%2)) AND credit > 0 AND %4 ORDER BY itemid")
            .arg(QLatin1String(kAdvanceCodes), QLatin1String(kPaymentCodes), valid, inList),
        {ws});
    s.paymentList = entryList(entries, QStringLiteral("P"));
    s.advanceList = entryList(entries, QStringLiteral("A"));

    // The LEFT JOIN keeps a listed registration that has no Master row: its room is still printed
    // and its person count is null.
    const RecordSet rooms = db.query(
        QStringLiteral("SELECT r.roomno, m.person FROM tblRcard r LEFT JOIN Master m ON m.rcard = r.Rcard "
                       "WHERE r.fldWorkstation = ? ORDER BY r.roomno, r.Rcard"),
        {ws});
    QStringList list;
    qint64 persons = 0;
    bool anyPerson = false;
    for (int i = 0; i < rooms.rowCount(); ++i) {
        list << QString::number(qint64(variantNumber(rooms.at(i, "roomno"))));
        if (!rooms.at(i, "person").isNull()) {
            anyPerson = true;
            persons += qint64(variantNumber(rooms.at(i, "person")));
        }
    }
    // Null counts are skipped, so 2, null and 1 give 3. When all of them are null the bill shows 1
    // person.
    s.persons = anyPerson ? int(persons) : 1;
    if (!list.isEmpty()) {
        s.rooms = QStringLiteral("Group Rooms: ") + list.join(roomSeparator);
        // The cut is by characters and may fall inside a room number. With the default of 200, the
        // 13 characters of the prefix leave 187, which is exactly 47 three-digit rooms joined by
        // single commas.
        if (roomsMost)
            s.rooms = s.rooms.left(*roomsMost);
    }
    s.words = summaryAmountWords(s.balance);
    return s;
}

report::ReportRequest summaryBillReport(Database& db, const SummaryHeader& h)
{
    // The caller must have run listGroupRegistrations for this workstation beforehand, because
    // nothing here refreshes tblRcard. The request carries the three lists as SELECT texts with
    // their bound value, not as rows.
    const SummaryBill s = groupSummary(db, h.roomSeparator, h.roomsMost);
    const QString ws = db.workstation();
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptPeskRoomBill.rpt");
    r.windowTitle = QStringLiteral("Guest Billl");
    r.selection = QStringLiteral("SELECT * FROM vwPeskRoomBill WHERE fldWorkstation = ? ORDER BY date");
    r.params = {ws};
    r.subReport(QStringLiteral("rptPeskRoomBill1st.rpt"),
                QStringLiteral("SELECT * FROM vwPeskRoomBill WHERE fldWorkstation = ? ORDER BY date"), {ws});
    r.subReport(QStringLiteral("rptPeskOthersBill.rpt"),
                QStringLiteral("SELECT * FROM vwPeskOthersBill WHERE fldWorkstation = ? ORDER BY date, itemid"), {ws});
    r.subReport(QStringLiteral("rptPeskRoomBill3.rpt"),
                QStringLiteral("SELECT * FROM vwPeskOthersBill2 WHERE fldWorkstation = ? ORDER BY date, itemid"), {ws});

    static const Columns kStay(QStringLiteral("Master"), {"fname", "lname", "nameco", "doar", "toar", "dod", "tod"});
    const RecordSet stay = db.query(kStay.select("FROM Master WHERE rcard = ?"), {h.rcard.trimmed()});
    QString guest, company, arrival, departure;
    if (!stay.isEmpty()) {
        // The name is printed only when both parts are present; one null part leaves it blank.
        if (!stay.isNull("fname") && !stay.isNull("lname"))
            guest = stay.text("fname") + QStringLiteral("  ") + stay.text("lname");
        company = stay.text("nameco");
        arrival = billDateTime(stay.value("doar"), stay.value("toar"));
        if (h.storedDeparture)
            departure = billDateTime(stay.value("dod"), stay.value("tod"));
    }
    // This stands outside the stay block so that a group in house gets its departure time even if
    // the heading stay was not found. A stored departure stays blank in that case.
    if (!h.storedDeparture)
        departure = billDateTime(h.businessDate, h.now.toString(QStringLiteral("h:mm:ss AP")));

    // Several formula names do not tell what they carry: forTitle holds the amount in words,
    // forInvoiceNo the number of persons, forBillNo the payment list and forBillNoRes the advance
    // list.
    r.formula(QStringLiteral("forTitle"), s.words);
    r.formula(QStringLiteral("forTotAmount"), FormatWholeGrouped(s.amount));
    r.formula(QStringLiteral("forService"), FormatWholeGrouped(s.service));
    // The totals build up step by step: amount 1000, service 100 and vat 165 print 1100 here and
    // 1265 as forVatTotal. forGrandTotal is what remains after advances, payments and adjustments.
    r.formula(QStringLiteral("forSerTotal"), FormatWholeGrouped(s.amount + s.service));
    r.formula(QStringLiteral("forVAT"), FormatWholeGrouped(s.vat));
    r.formula(QStringLiteral("forVatTotal"), FormatWholeGrouped(s.amount + s.service + s.vat));
    r.formula(QStringLiteral("forCredit"), FormatWholeGrouped(s.payments));
    r.formula(QStringLiteral("forGrandTotal"), FormatWholeGrouped(s.balance));
    r.formula(QStringLiteral("forGname"), guest);
    r.formula(QStringLiteral("forOrganization"), company);
    r.formula(QStringLiteral("forArrival"), arrival);
    r.formula(QStringLiteral("forDeparture"), departure);
    r.formula(QStringLiteral("forRegistrationNo"), h.registrationNo);
    r.formula(QStringLiteral("forRoomNo"), h.roomText);
    r.formula(QStringLiteral("forCashier"), h.userId);
    r.formula(QStringLiteral("forAdjDis"), s.adjustments.toString());
    r.formula(QStringLiteral("forInvoiceNo"), QString::number(s.persons));
    r.formula(QStringLiteral("forBillNo"), s.paymentList);
    r.formula(QStringLiteral("forUser"), cashierText(db, h.userId));
    r.formula(QStringLiteral("forSubRoom"), s.rooms);
    r.formula(QStringLiteral("forBillNoRes"), s.advanceList);
    r.formula(QStringLiteral("forCreditRes"), FormatWholeGrouped(s.advances));
    r.formula(QStringLiteral("forRefund"), FormatWholeGrouped(s.refunds));
    return r;
}

}  // namespace hotel::folio
