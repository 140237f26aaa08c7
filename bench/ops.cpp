#include "ops.h"

#include "common/context.h"

#include "common/forms.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/money.h"
#include "availability/availability.h"
#include "common/report.h"
#include "accounts/desk/frontcash.h"
#include "accounts/desk/guestledger.h"
#include "folio/checkout.h"
#include "folio/foliobalance.h"
#include "folio/guestbill.h"
#include "folio/posting.h"
#include "frontoffice/checkin.h"
#include "frontoffice/windows/frmhotel2.h"
#include "frontoffice/windows/frmrlist.h"
#include "nightaudit/dayclose.h"
#include "reports/revenuestatement.h"
#include "reports/inhousebill.h"
#include "reports/ledgercontrol.h"
#include "reports/fnbrevenue.h"
#include "roomchart/chartgrids.h"
#include "roomchart/windows/frmroomcntl.h"
#include "roomcontrol/windows/frmnewroomcontrol.h"
#include "shell/windows/guestlists.h"

#include <QApplication>

namespace hotel::bench {

namespace {

const QString kUser = QStringLiteral("FRONT");

ClerkContext clerkOf(Database& db)
{
    ClerkContext c;
    c.businessDate = G().BusinessDate;
    c.userId = kUser;
    c.shiftId = 1;
    c.workstation = db.workstation();
    return c;
}

// Windows unloaded and their deletion done, so that the next load is a
// first load.
void closeWindows()
{
    forms::unloadAll();
    report::closePreviews();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString inHouseCard(Database& db, int room)
{
    return variantText(db.scalar(QStringLiteral("SELECT rcard FROM Master WHERE gust = 1 AND roomno = ?"), {room}));
}

}  // namespace

ConnectionSettings benchConnection(bool postgres, const QString& file, const QString& database)
{
    ConnectionSettings c;
    if (!postgres) {
        c.backend = Backend::SQLite;
        c.sqlitePath = file;
        return c;
    }
    c.backend = Backend::PostgreSQL;
    c.host = qEnvironmentVariable("HOTEL_TEST_PG_HOST", "127.0.0.1");
    c.port = qEnvironmentVariable("HOTEL_TEST_PG_PORT", "5432").toInt();
    c.database = database.isEmpty() ? qEnvironmentVariable("HOTEL_TEST_PG_DATABASE", "hotel_test") : database;
    c.user = qEnvironmentVariable("HOTEL_TEST_PG_USER", "postgres");
    c.statementTimeoutSeconds = 0;
    return c;
}

folio::PostingData laundryCharge(int room, const QDate& day, Money amount, Money service, Money vat)
{
    folio::PostingData d;
    d.roomNo = room;
    d.roomText = QString::number(room);
    d.guestNames = QStringLiteral("MR.  GUEST\n");
    d.passports = QStringLiteral("P1\n");
    d.company = QStringLiteral("N/A");
    d.narration = QStringLiteral("Laundry");
    d.date = day;
    d.amount = amount;
    d.amountText = amount.toSql().toString();
    d.service = service;
    d.tax = vat;
    d.billNo = QStringLiteral("L1");
    d.code = QStringLiteral("SL002");
    d.group = QStringLiteral("LAUN");
    d.receiptGuestName = QStringLiteral("MR.  GUEST");
    return d;
}

folio::PostingData cashPayment(int room, const QDate& day, Money amount)
{
    folio::PostingData d = laundryCharge(room, day, amount);
    d.payment = true;
    d.payWord = QStringLiteral("Cash");
    d.code = QStringLiteral("SP004");
    d.settleSide = QStringLiteral("Debit");
    d.narration = QStringLiteral("Payment (Final) ");
    d.billNo = QStringLiteral("Nil");
    d.chequeDate = QDate(1900, 1, 1);
    return d;
}

frontoffice::CheckInData walkIn(int room, const QString& roomType, const QDate& day, int nights, const QString& lastName,
                                Money rent)
{
    frontoffice::CheckInData d;
    d.stay.set(QStringLiteral("date"), day)
        .set(QStringLiteral("lname"), lastName)
        .set(QStringLiteral("fname"), QStringLiteral("GUEST"))
        .set(QStringLiteral("gname2"), QStringLiteral("MR."))
        .set(QStringLiteral("nat"), QStringLiteral("BRITISH"))
        .set(QStringLiteral("taka"), rent)
        .set(QStringLiteral("person"), 1);
    d.guestType = QStringLiteral("WALK-IN");
    d.roomNo = room;
    d.reservationNo = QStringLiteral("0");
    d.roomType = roomType;
    d.checkIn = day;
    d.checkOut = day.addDays(nights);
    d.nights = nights;
    d.guestName = QStringLiteral("MR. GUEST ") + lastName;
    d.takaText = rent.toSql().toString();
    return d;
}

void clearHotel(Database& db)
{
    static const char* const tables[] = {
        "Master", "MasterSub", "s1", "city", "tblMoneyReceipt", "sales", "rlist", "Cto1", "ca_list", "type",
        "tblRoomControlTARN", "tblRoomControlTARN_Back", "PreviusMaster", "PreviousGuest", "tblGuestLedger",
        "tblCityLedger", "tblstatus", "tblAcc_Report", "tbldayclose", "tblRoomDetail", "tblAudit", "user2",
        "tblGuestBill", "tblRcard", "tblGuestListPesk", "tblNumber"};
    Transaction t(db);
    for (const char* table : tables)
        db.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    t.commit();
}

void prepareProgramValues(Database& db, const GeneratedHotel& hotel)
{
    G().DbConnection = &db;
    G().BusinessDate = hotel.size.businessDate();
    G().UserId = kUser;
    G().ShiftId = 1;
}

int Operations::leavingRoom() const
{
    // Not the long stay, whose folio the others read.
    for (int i = int(m_hotel.inHouseRooms.size()) - 1; i >= 0; --i)
        if (m_hotel.inHouseRooms[i] != m_hotel.longStayRoom)
            return m_hotel.inHouseRooms[i];
    return m_hotel.inHouseRooms.value(0);
}

int Operations::arrivingRoom() const { return m_hotel.vacantRooms.value(0); }

// ---------------------------------------------------------------- screens

void Operations::registrationFormOpen()
{
    closeWindows();
    form<frmhotel2>();
}

void Operations::registrationFormFloor()
{
    m_db.query(QStringLiteral("SELECT SDATE FROM tblDate"));
    m_db.query(QStringLiteral("SELECT Occuption FROM tblProfession ORDER BY Occuption"));
    m_db.query(QStringLiteral("SELECT Nat FROM tblCountry ORDER BY Nat"));
    m_db.query(QStringLiteral("SELECT FullName FROM MKTVendors ORDER BY FullName"));
    m_db.query(QStringLiteral("SELECT DISTINCT Local FROM re_list ORDER BY Local"));
    const QString day = G().BusinessDate.toString(QStringLiteral("yyyyMMdd"));
    m_db.query(QStringLiteral("SELECT MAX(rcard) FROM Master WHERE rcard BETWEEN ? AND ?"),
               {day + QStringLiteral("0000"), day + QStringLiteral("9999")});
}

void Operations::vacantRoomList()
{
    closeWindows();
    form<frmrlist>();
}

void Operations::vacantRoomFloor()
{
    m_db.query(QStringLiteral("SELECT Room_No, drate, room_type FROM rlist WHERE gust = 0 AND status NOT IN "
                              "('Vacant Dust', 'Out Of Order', 'House Use', 'Out Of Service') ORDER BY Room_No"));
}

void Operations::inHouseList() { roomchart::inHouseGuests(m_db); }

void Operations::inHouseFloor()
{
    m_db.query(QStringLiteral("SELECT roomno, gname2, fname, lname, nat, nameco, doar, dod, rcard FROM Master "
                              "WHERE gust = 1 ORDER BY roomno"));
}

void Operations::roomChartRefresh()
{
    closeWindows();
    form<frmroomcntl>();
}

void Operations::roomChartFloor()
{
    m_db.query(QStringLiteral("SELECT r.Room_No, r.Room_Type, r.status, r.gust, m.rcard, m.fname, m.lname, m.dod "
                              "FROM rlist r LEFT JOIN Master m ON m.roomno = r.Room_No AND m.gust = 1 "
                              "ORDER BY r.Room_No"));
    m_db.query(QStringLiteral("SELECT roomno FROM reseSub WHERE ar = 0 AND fldCondition = 'Y' AND Arrival_Date = ?"),
               {G().BusinessDate});
}

void Operations::availabilityChart()
{
    availability::purgeRoomNights(m_db, G().BusinessDate);
    availability::ChartInput in;
    in.first = G().BusinessDate;
    in.last = in.first.addDays(30);
    in.firstDay = in.first;
    in.type = availability::kAllTypes;
    availability::buildChart(m_db, in);
}

void Operations::availabilityChartFloor()
{
    const QDate first = G().BusinessDate;
    m_db.query(QStringLiteral("SELECT date, roomtype, SUM(roomno) FROM tblRoomControlTARN WHERE date BETWEEN ? AND ? "
                              "GROUP BY date, roomtype ORDER BY date, roomtype"),
               {first, first.addDays(30)});
    m_db.query(QStringLiteral("SELECT Room_Type, COUNT(*) FROM rlist WHERE status = 'Out Of Order' GROUP BY Room_Type"));
}

// ---------------------------------------------------------------- saves

void Operations::checkIn()
{
    const int room = arrivingRoom();
    const QString type = variantText(m_db.scalar(QStringLiteral("SELECT Room_Type FROM rlist WHERE Room_No = ?"), {room}));
    const frontoffice::CheckInData d = walkIn(room, type, G().BusinessDate, 2, QStringLiteral("ARRIVING"), Money::fromTaka(5000));
    const frontoffice::CheckInResult r = frontoffice::saveSingleCheckIn(m_db, clerkOf(m_db), d);
    if (r.kind != frontoffice::CheckInResult::Saved)
        throw DbError(QStringLiteral("the check-in into %1 was refused (%2)").arg(room).arg(int(r.kind)));
}

void Operations::checkInFloor()
{
    const int room = arrivingRoom();
    Transaction t(m_db);
    m_db.exec(QStringLiteral("UPDATE rlist SET gust = 1, status = 'WALK-IN' WHERE Room_No = ? AND gust = 0"), {room});
    const Params v{G().BusinessDate, QStringLiteral("ARRIVING"), QStringLiteral("GUEST"), room,
                   QStringLiteral("BENCH0000001"), G().BusinessDate, G().BusinessDate.addDays(2), 5000};
    const QString cols = QStringLiteral("date, lname, fname, roomno, rcard, doar, dod, taka, gust");
    m_db.exec(QStringLiteral("INSERT INTO Master(%1) VALUES(?, ?, ?, ?, ?, ?, ?, ?, 1)").arg(cols), v);
    m_db.exec(QStringLiteral("INSERT INTO MasterSub(%1, NewRegNo) VALUES(?, ?, ?, ?, ?, ?, ?, ?, 1, 'BENCH0000001')")
                  .arg(cols),
              v);
    t.commit();
}

void Operations::folioLoad()
{
    folio::BillLineSet set;
    set.rcard = inHouseCard(m_db, m_hotel.longStayRoom);
    set.openOnly = true;
    folio::fillGuestBill(m_db, set);
    folio::roomBalance(m_db, m_hotel.longStayRoom);
}

void Operations::folioFloor()
{
    const QString rcard = inHouseCard(m_db, m_hotel.longStayRoom);
    m_db.query(QStringLiteral("SELECT * FROM s1 WHERE billno = ? AND close = 0 ORDER BY date, itemid"), {rcard});
}

void Operations::postCharge()
{
    const folio::PostingResult r = folio::postToFolio(
        m_db, clerkContext(), laundryCharge(m_hotel.longStayRoom, G().BusinessDate, Money::fromTaka(350), Money::fromTaka(35),
                            Money::fromDouble(52.5)));
    if (r.kind != folio::PostingResult::Saved)
        throw DbError(QStringLiteral("the posting was refused (%1)").arg(int(r.kind)));
}

void Operations::postChargeFloor()
{
    const int room = m_hotel.longStayRoom;
    Transaction t(m_db);
    const QString rcard = inHouseCard(m_db, room);
    m_db.exec(QStringLiteral("INSERT INTO s1(itemid, date, billno, roomno, Sname, ammount, service, tax, scode, close) "
                             "SELECT COALESCE(MAX(itemid), 0) + 1, ?, ?, ?, 'Laundry', 350, 35, 52.5, 'SL002', 0 FROM s1"),
              {G().BusinessDate, rcard, room});
    t.commit();
}

void Operations::settleForCheckOut()
{
    const int room = leavingRoom();
    const Money due = folio::roomBalance(m_db, room).balance();
    const folio::PostingResult r = folio::postToFolio(m_db, clerkContext(), cashPayment(room, G().BusinessDate, due));
    if (r.kind != folio::PostingResult::Saved)
        throw DbError(QStringLiteral("the payment was refused (%1)").arg(int(r.kind)));
}

void Operations::checkOut()
{
    const int room = leavingRoom();
    folio::BillLineSet set;
    set.rcard = inHouseCard(m_db, room);
    set.openOnly = true;
    folio::fillGuestBill(m_db, set);
    const folio::CheckOutResult r = folio::checkOutRoom(m_db, clerkContext(), room);
    if (r.kind != folio::CheckOutResult::CheckedOut)
        throw DbError(QStringLiteral("the check-out of %1 was refused (%2)").arg(room).arg(int(r.kind)));
}

void Operations::checkOutFloor()
{
    const int room = leavingRoom();
    Transaction t(m_db);
    const QString rcard = inHouseCard(m_db, room);
    m_db.query(QStringLiteral("SELECT * FROM s1 WHERE billno = ? AND close = 0 ORDER BY date, itemid"), {rcard});
    m_db.exec(QStringLiteral("UPDATE s1 SET close = 1 WHERE close = 0 AND roomno = ?"), {room});
    m_db.exec(QStringLiteral("UPDATE Master SET gust = 0, dod = ? WHERE gust = 1 AND roomno = ?"), {G().BusinessDate, room});
    m_db.exec(QStringLiteral("UPDATE MasterSub SET gust = 0, dod = ? WHERE gust = 1 AND rcard = ?"), {G().BusinessDate, rcard});
    m_db.exec(QStringLiteral("UPDATE rlist SET gust = 0, status = 'Vacant Dust' WHERE Room_No = ?"), {room});
    t.commit();
}

void Operations::dayClose()
{
    const nightaudit::DayCloseResult r =
        nightaudit::closeDay(m_db, clerkContext(), G().BusinessDate, nightaudit::CloseRunner::ServiceEntry, 0);
    if (r.refusal)
        throw DbError(QStringLiteral("the day close was refused: %1").arg(r.refusal.message));
}

void Operations::dayCloseFloor()
{
    // The rent of every room in house, the day's snapshot of the stays and
    // guests in house, the ledger snapshot and the next date.
    const QDate day = G().BusinessDate;
    Transaction t(m_db);
    m_db.exec(QStringLiteral("INSERT INTO s1(itemid, date, billno, roomno, Sname, ammount, service, tax, scode, close) "
                             "SELECT (SELECT COALESCE(MAX(itemid), 0) FROM s1) + ROW_NUMBER() OVER (ORDER BY roomno), "
                             "?, rcard, roomno, 'Room Rent', taka, taka * service / 100, "
                             "(taka + taka * service / 100) * tax / 100, 'SR001', 0 FROM Master WHERE gust = 1"),
              {day});
    m_db.exec(QStringLiteral("INSERT INTO PreviusMaster(SDATE, rcard, roomno, taka) "
                             "SELECT ?, rcard, roomno, taka FROM Master WHERE gust = 1"),
              {day});
    m_db.exec(QStringLiteral("INSERT INTO PreviousGuest(SDATE, rcard, roomno) "
                             "SELECT ?, rcard, roomno FROM MasterSub WHERE gust = 1"),
              {day});
    m_db.exec(QStringLiteral("UPDATE tblDate SET SDATE = ? WHERE SDATE = ?"), {day.addDays(1), day});
    t.commit();
}

// ---------------------------------------------------------------- reports

void Operations::dailyGuestList()
{
    guestlists::mnuDailyGuestListFerrow_Click();
    guestlists::mnuDGLWR_Click();
    report::closePreviews();
}

void Operations::dailyGuestListFloor()
{
    m_db.query(QStringLiteral("SELECT COUNT(person), COALESCE(SUM(person), 0) FROM Master WHERE gust = 1"));
    m_db.query(QStringLiteral("SELECT roomno, gname2, fname, lname, person, nat, nameco, doar, dod, taka FROM Master "
                              "WHERE gust = 1 ORDER BY roomno"));
}

void Operations::policeReport()
{
    guestlists::mnuSbReport_Click();
    guestlists::mnuLocalPoliceReport_Click();
    report::closePreviews();
}

void Operations::policeReportFloor()
{
    m_db.query(QStringLiteral("SELECT roomno, gname2, fname, lname, nat, Passport_No, doar, dod FROM MasterSub "
                              "WHERE gust = 1 ORDER BY roomno"));
}

void Operations::guestLedger()
{
    accounts::GuestLedgerChoice c;
    c.day = accounts::LedgerDay::Current;
    c.list = accounts::LedgerList::All;
    c.businessDate = G().BusinessDate;
    report::render(accounts::guestLedgerReport(m_db, c));
}

void Operations::guestLedgerFloor()
{
    // Each stay in house with what its open lines come to, and its guests.
    m_db.query(QStringLiteral("SELECT m.roomno, m.rcard, m.fname, m.lname, m.nameco, "
                              "SUM(COALESCE(s.ammount, 0) + COALESCE(s.service, 0) + COALESCE(s.tax, 0)), "
                              "SUM(COALESCE(s.credit, 0)) FROM Master m LEFT JOIN s1 s ON s.billno = m.rcard "
                              "AND s.close = 0 WHERE m.gust = 1 GROUP BY m.roomno, m.rcard, m.fname, m.lname, m.nameco "
                              "ORDER BY m.roomno"));
    m_db.query(QStringLiteral("SELECT roomno, fname, lname FROM MasterSub WHERE gust = 1 ORDER BY roomno"));
}

void Operations::frontCash()
{
    accounts::FrontCashFilter f;
    f.administrator = true;
    f.from = f.to = f.businessDate = G().BusinessDate.addDays(-1);
    accounts::buildFrontCash(m_db, f);
    report::render(accounts::frontCashReport(m_db, f.from, f.to));
}

void Operations::frontCashFloor()
{
    // The day's payments on the folios and the day's receipts.
    const QDate day = G().BusinessDate.addDays(-1);
    m_db.query(QStringLiteral("SELECT roomno, billno, Sname, credit, payment, scode FROM s1 WHERE date = ? "
                              "AND credit <> 0 ORDER BY itemid"),
               {day});
    m_db.query(QStringLiteral("SELECT * FROM tblMoneyReceipt WHERE date = ?"), {day});
}

void Operations::revenueStatement()
{
    const QDate day = G().BusinessDate.addDays(-1);
    const reports::RevenueStatement s = reports::runRevenueStatement(m_db, day, int(m_hotel.rooms.size()));
    report::render(reports::revenueStatementRequest(m_db, s, 0));
}

void Operations::revenueStatementFloor()
{
    // Every folio code's charges for the day, the month and the year to
    // date, in one pass over the year's lines.
    const reports::Periods p = reports::Periods::of(G().BusinessDate.addDays(-1));
    m_db.query(QStringLiteral("SELECT scode, SUM(CASE WHEN date = ? THEN ammount ELSE 0 END), "
                              "SUM(CASE WHEN date >= ? THEN ammount ELSE 0 END), SUM(ammount) "
                              "FROM s1 WHERE date >= ? AND date <= ? GROUP BY scode"),
               {p.day, p.monthStart, p.yearStart, p.day});
}

void Operations::roomControlFill()
{
    closeWindows();
    form<frmNewRoomControl>().cmdRefresh_Click();
}

void Operations::roomControlFloor()
{
    QStringList nights;
    for (int day = 1; day <= 31; ++day)
        nights << QStringLiteral("c.fld%1").arg(day);
    m_db.query(QStringLiteral("SELECT r.Room_No, r.Room_Type, %1 FROM rlist r LEFT JOIN tblRaseControl c "
                              "ON c.fldRoom = r.Room_No AND c.fldMonth = ? AND c.fldYear = ? ORDER BY r.Room_No")
                   .arg(nights.join(QStringLiteral(", "))),
               {G().BusinessDate.month(), G().BusinessDate.year()});
}

void Operations::ledgerControlSheet()
{
    const QDate day = G().BusinessDate;
    report::render(reports::ledgerControlRequest(m_db, reports::runLedgerControl(m_db, day)));
}

// The month's folio lines summed by code: what the sheet's folio heads read.
void Operations::ledgerControlFloor()
{
    const QDate day = G().BusinessDate;
    m_db.query(QStringLiteral("SELECT scode, SUM(CASE WHEN date = ? THEN ammount ELSE 0 END), SUM(ammount), "
                              "SUM(service), SUM(tax), SUM(credit) FROM s1 WHERE date >= ? AND date <= ? GROUP BY scode"),
               {day, QDate(day.year(), day.month(), 1), day});
}

void Operations::inHouseBill()
{
    reports::runRoomWiseGuestBill(m_db, 85);
    report::render(reports::roomWiseBillRequest(m_db, G().BusinessDate));
}

// The in-house stays' open lines summed by card and code.
void Operations::inHouseBillFloor()
{
    m_db.query(QStringLiteral("SELECT m.rcard, l.scode, SUM(l.ammount), SUM(l.service), SUM(l.tax), SUM(l.credit) "
                              "FROM Master m JOIN s1 l ON l.billno = m.rcard AND l.close = 0 WHERE m.gust = 1 "
                              "GROUP BY m.rcard, l.scode"));
}

// ---------------------------------------------------------------- the table

void Operations::fnbRevenueYear()
{
    const QDate day = G().BusinessDate;
    reports::runFnbRevenue(m_db, {day.addYears(-1).addDays(1), day});
}

void Operations::fnbRevenueYearFloor()
{
    // The bare sums over the same lines: the folio ledger and the
    // restaurant's bills by code, its sales by code and food type.
    const QDate day = G().BusinessDate;
    const Params period = {day.addYears(-1).addDays(1), day};
    m_db.query(QStringLiteral("SELECT scode, SUM(ammount), SUM(credit), SUM(service), SUM(tax), COUNT(*) FROM s1 "
                              "WHERE date >= ? AND date <= ? GROUP BY scode"),
               period);
    m_db.query(QStringLiteral("SELECT scode, SUM(ammount), SUM(service), SUM(tax), SUM(Tips), COUNT(*) "
                              "FROM vwAllSalesTips WHERE date >= ? AND date <= ? GROUP BY scode"),
               period);
    m_db.query(QStringLiteral("SELECT scode, FoodType, SUM(ammount) FROM vwSalesAmt WHERE date >= ? AND date <= ? "
                              "GROUP BY scode, FoodType"),
               period);
}

const std::vector<Operation>& operationTable()
{
    using O = Operations;
    const QString screen = QStringLiteral("under 100 ms");
    static const std::vector<Operation> table = {
        {"registration form open", screen, false, {}, &O::registrationFormOpen, &O::registrationFormFloor},
        {"vacant-room list", screen, false, {}, &O::vacantRoomList, &O::vacantRoomFloor},
        {"in-house list", screen, false, {}, &O::inHouseList, &O::inHouseFloor},
        {"room chart refresh", screen, false, {}, &O::roomChartRefresh, &O::roomChartFloor},
        {"check-in save", {}, true, {}, &O::checkIn, &O::checkInFloor},
        {"folio of the longest stay", screen, false, {}, &O::folioLoad, &O::folioFloor},
        {"posting a charge", {}, true, {}, &O::postCharge, &O::postChargeFloor},
        {"check-out with final bill", {}, true, &O::settleForCheckOut, &O::checkOut, &O::checkOutFloor},
        {"day close", QStringLiteral("within 1.5x floor"), true, {}, &O::dayClose, &O::dayCloseFloor},
        {"daily guest lists", {}, false, {}, &O::dailyGuestList, &O::dailyGuestListFloor},
        {"police reports", {}, false, {}, &O::policeReport, &O::policeReportFloor},
        {"guest ledger", {}, false, {}, &O::guestLedger, &O::guestLedgerFloor},
        {"front-office collection", {}, false, {}, &O::frontCash, &O::frontCashFloor},
        {"revenue statement, day to year", {}, false, {}, &O::revenueStatement, &O::revenueStatementFloor},
        {"room control chart fill", screen, false, {}, &O::roomControlFill, &O::roomControlFloor},
        // Their work-table rows are the workstation's, replaced by each run,
        // and the print reads them committed.
        {"guest ledger control sheet", QStringLiteral("within 2x floor"), false, {}, &O::ledgerControlSheet,
         &O::ledgerControlFloor},
        {"in-house summary bill", QStringLiteral("within 2x floor"), false, {}, &O::inHouseBill, &O::inHouseBillFloor},
        {"availability chart, 31 days", screen, true, {}, &O::availabilityChart, &O::availabilityChartFloor},
        {"F & B revenue of a year", QStringLiteral("within 2x floor"), true, {}, &O::fnbRevenueYear,
         &O::fnbRevenueYearFloor},
    };
    return table;
}

}  // namespace hotel::bench
