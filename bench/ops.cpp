#include "ops.h"
#include "desks.h"

#include "core/audit.h"
#include "core/context.h"

#include "desktop/forms.h"
#include "core/globals.h"
#include "core/joinedwrites.h"
#include "core/helpers.h"
#include "core/schema.h"
#include "core/money.h"
#include "reservationcharts/availability.h"
#include "banquets/funbill.h"
#include "reportengine/report.h"
#include "desktop/reportlaunch.h"
#include "desktop/reportpreview.h"
#include "accounts/desk/frontcash.h"
#include "accounts/desk/guestledger.h"
#include "folio/checkout.h"
#include "folio/foliobalance.h"
#include "folio/guestbill.h"
#include "folio/posting.h"
#include "frontoffice/checkin.h"
#include "frontoffice/frontofficeschema.h"
#include "frontoffice/windows/frmhotel2.h"
#include "frontoffice/windows/frmrlist.h"
#include "accounts/cityreports.h"
#include "nightaudit/dayclose.h"
#include "outlets/billtab.h"
#include "outlets/outlet.h"
#include "outlets/orderentry.h"
#include "outlets/settlement.h"
#include "reportlauncher/launcher.h"
#include "statements/revenueheads.h"
#include "statements/revenuestatement.h"
#include "statements/inhousebill.h"
#include "statements/ledgercontrol.h"
#include "statements/fnbrevenue.h"
#include "statements/daysums.h"
#include "roomchart/chartgrids.h"
#include "roomchart/windows/frmroomcntl.h"
#include "reservationcharts/windows/frmnewroomcontrol.h"
#include "reportlauncher/windows/frmparameter.h"
#include "shell/windows/guestlists.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <QDateEdit>
#include <QMap>

namespace hotel::bench {

namespace {

const QString kUser = QStringLiteral("FRONT");

}  // namespace

ClerkContext clerkOf(Database& db)
{
    ClerkContext c;
    c.businessDate = G().BusinessDate;
    c.userId = kUser;
    c.shiftId = 1;
    c.workstation = db.workstation();
    return c;
}

namespace {

// Windows unloaded and their deletion done, so that the next load is a
// first load.
void closeWindows()
{
    forms::unloadAll();
    report::closePreviews();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A print as its window launches it: the preview shown with its first page
// (a counted report's count taken once that page has painted), and left
// open, as a clerk leaves it, to show the next print's pages. A failure
// throws, where the window shows it in a box.
void launchPreview(report::ReportRequest r)
{
    r.throwOnError = true;
    report::ReportLaunch(r);
}

// What a clerk waits for after a report's launch: the events delivered, as
// the event loop delivers them, until every preview open shows its first
// page painted with the whole count ("Page 1 of N"): the page paints, its
// paint asks for the count, the count is taken and the page painted again.
void untilCounted()
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QApplication::processEvents();
        bool counted = true;
        for (const report::frmReportPreview* p : report::openPreviews())
            counted = counted && !p->countToCome();
        if (counted)
            break;
        if (waited.elapsed() > 120000)
            throw DbError(QStringLiteral("a preview's count was not taken in two minutes"));
    }
    // The page drawn again with its count.
    QApplication::processEvents();
}

// What a print lays out: every page of every report open, the last page's
// number its count, as the printer takes them one after the other.
void everyPageLaidOut()
{
    for (report::frmReportPreview* p : report::openPreviews())
        p->report().pageCount();
}

// What the event loop does before a window shows, and between a clerk's
// clicks: the events the windows posted (each new widget's polish, the
// layouts to redo) delivered. The benchmark runs no event loop; without
// this they pile up from run to run.
void deliverPostedEvents() { QApplication::sendPostedEvents(); }

}  // namespace

QString inHouseCard(Database& db, int room)
{
    return variantText(db.scalar(QStringLiteral("SELECT rcard FROM Master WHERE gust = 1 AND roomno = ?"), {room}));
}

void writeAuditRow(Database& db, const QString& details, int rows)
{
    QStringList values;
    Params p;
    for (int i = 1; i <= rows; ++i) {
        values << QStringLiteral("((SELECT COALESCE(MAX(fldId), 0) + %1 FROM tblAudit), ?, 'Save', ?, '11:00:00 AM', ?, "
                                 "'Bench')").arg(i);
        p << details << G().BusinessDate << kUser;
    }
    db.exec(QStringLiteral("INSERT INTO tblAudit(fldId, fldDetails, fldAction, fldDate, fldTime, fldUser, fldWhat) VALUES ")
                + values.join(QStringLiteral(", ")),
            p);
}

namespace {

// The floors' room-chart cells of a room's nights: one statement a month
// they touch, as few as the table allows. With `mark` the cells are set
// (the row made if missing); with `clear` the cells holding it emptied.
void markChart(Database& db, int room, const QDate& from, int nights, const QString& mark, const QString& clear = {})
{
    QMap<QPair<int, int>, QList<int>> months;
    for (int i = 0; i < nights; ++i) {
        const QDate d = from.addDays(i);
        months[{d.year(), d.month()}] << d.day();
    }
    for (auto it = months.cbegin(); it != months.cend(); ++it) {
        QStringList cols, sets;
        Params p;
        if (!mark.isEmpty()) {
            QStringList marks;
            p << it.key().second << it.key().first;
            for (int day : it.value()) {
                cols << QStringLiteral("fld%1").arg(day);
                sets << QStringLiteral("fld%1 = excluded.fld%1").arg(day);
                marks << QStringLiteral("?");
                p << mark;
            }
            p << room;
            db.exec(QStringLiteral("INSERT INTO tblRaseControl(fldMonth, fldYear, fldRoomType, fldRoom, %1) "
                                   "SELECT ?, ?, Room_Type, Room_No, %2 FROM rlist WHERE Room_No = ? "
                                   "ON CONFLICT (fldRoom, fldMonth, fldYear) DO UPDATE SET %3")
                        .arg(cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")),
                             sets.join(QStringLiteral(", "))),
                    p);
        } else {
            for (int day : it.value()) {
                sets << QStringLiteral("fld%1 = CASE WHEN fld%1 = ? THEN '' ELSE fld%1 END").arg(day);
                p << clear;
            }
            p << room << it.key().second << it.key().first;
            db.exec(QStringLiteral("UPDATE tblRaseControl SET %1 WHERE fldRoom = ? AND fldMonth = ? AND fldYear = ?")
                        .arg(sets.join(QStringLiteral(", "))),
                    p);
        }
    }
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

// A dinner ordered from the room, priced and settled to the room's folio, as
// the restaurant's order and bill tabs do it. Whatever open bill the room has
// is the one settled (a workstation killed before may have left one).
bool dineInRoom(Database& db, const ClerkContext& clerk, int room, const Money& price)
{
    return outletBill(db, clerk, outlets::mainRestaurant(), QStringLiteral("R%1").arg(room), room, price);
}

namespace {

// The tables a generation writes and those the operations write.
const char* const kHotelTables[] = {
    "Master", "MasterSub", "s1", "city", "tblCityDelta", "tblCityBalance", "tblMoneyReceipt", "sales", "rlist", "Cto1", "ca_list", "type",
    "tblRoomControlTARN", "tblRoomControlTARN_Back", "PreviusMaster", "PreviousGuest", "tblGuestLedger",
    "tblCityLedger", "tblstatus", "tblAcc_Report", "tbldayclose", "tblRoomDetail", "tblAudit", "user2",
    "tblGuestBill", "tblRcard", "tblGuestListPesk", "tblNumber", "bill1", "tbldiscount", "reseSub",
    "tblRaseControl", "tblfunmaster", "tblfundetail", "tblfun_mst_mst", "tblfun_dtl_dtl", "tblfunbill",
    "tblfunreceive", "tblfun_foodbill", "tblfunmenu", "tblfunadvance", "tblDaySums", "tblDaySumMark", "tblDaySumDay", "tblDaySumCheck"};

// The work tables the reports empty and refill at each print, for this
// workstation.
const char* const kWorkTables[] = {"tblBillHead", "tblBillSub", "tblGuestName", "tblGuestListPesk", "cityDemo",
                                   "front_cash", "tblAdminRev", "tblSerVatPesk", "tblGuestLedgerControl"};

// A maintenance command run on each table a generation or a run writes.
void onEveryTable(Database& db, const QString& command)
{
    for (const char* table : kHotelTables)
        db.exec(command + QLatin1Char(' ') + QLatin1String(table));
    for (const char* table : kWorkTables)
        db.exec(command + QLatin1Char(' ') + QLatin1String(table));
}

}  // namespace

void clearHotel(Database& db)
{
    // The folio lines change only through their writer; the bench empties
    // them whole, as a fixture does, through the permits held in this
    // transaction alone: a throw takes them back with the rollback, and
    // none is committed into the file for other connections to see.
    Transaction t(db);
    const Database::FixturePermits permits(db);
    for (const char* table : kHotelTables)
        db.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    t.commit();
}

void settleGeneratedHotel(Database& db)
{
    // The statements' sums of every closed day, as the first statement to
    // meet those days leaves them (the generator writes the days' rows, not
    // their closes).
    QElapsedTimer kept;
    kept.start();
    // From the start of the year before the business date's (the year's
    // statements of its last closed day reach back that far), or the first
    // line if earlier.
    const QDate business = variantDate(db.scalar(QStringLiteral("SELECT SDATE FROM tblDate")));
    const QDate firstLine = variantDate(db.scalar(QStringLiteral("SELECT MIN(date) FROM s1")));
    if (business.isValid()) {
        QDate first(business.year() - 1, 1, 1);
        if (firstLine.isValid() && firstLine < first)
            first = firstLine;
        reports::keepDaySums(db, first, business.addDays(-1));
    }
    std::printf("  kept the closed days' sums in %lld ms\n", (long long)kept.elapsed());
    if (db.backend() != Backend::PostgreSQL)
        return;
    onEveryTable(db, QStringLiteral("VACUUM (ANALYZE, INDEX_CLEANUP ON)"));
}

void analyzeGeneratedHotel(Database& db)
{
    if (db.backend() != Backend::PostgreSQL)
        return;
    onEveryTable(db, QStringLiteral("ANALYZE"));
}

void vacuumAfterRun(Database& db, bool writes)
{
    if (db.backend() != Backend::PostgreSQL)
        return;
    QStringList tables;
    for (const char* table : kWorkTables)
        tables << QLatin1String(table);
    if (writes)
        tables << QStringLiteral("s1");
    db.exec(QStringLiteral("VACUUM (INDEX_CLEANUP ON) %1").arg(tables.join(QStringLiteral(", "))));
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

int Operations::diningRoom() const
{
    for (int room : m_hotel.inHouseRooms)
        if (room != m_hotel.longStayRoom && room != leavingRoom())
            return room;
    return m_hotel.inHouseRooms.value(0);
}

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

void Operations::closeAllWindows()
{
    closeWindows();
    deliverPostedEvents();
}

void Operations::roomChartRefresh()
{
    form<frmroomcntl>();
    deliverPostedEvents();
}

void Operations::openRoomChart()
{
    form<frmroomcntl>();
    deliverPostedEvents();
}

void Operations::roomChartRefreshOpen()
{
    form<frmroomcntl>().lblRefresh_Click();
    deliverPostedEvents();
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
    // Its two booked nights, its chart cells (one row a month it touches)
    // and the audit row, as the save writes them.
    const QDate day = G().BusinessDate;
    m_db.exec(QStringLiteral("INSERT INTO tblRoomControlTARN(roomtype, date, roomno, CardNo) VALUES "
                             "((SELECT Room_Type FROM rlist WHERE Room_No = ?), ?, 1, 'BENCH0000001'), "
                             "((SELECT Room_Type FROM rlist WHERE Room_No = ?), ?, 1, 'BENCH0000001')"),
              {room, day, room, day.addDays(1)});
    markChart(m_db, room, day, 2, QStringLiteral("G1"));
    writeAuditRow(m_db, QStringLiteral("Registration Form"), 1);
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
    writeAuditRow(m_db, QStringLiteral("Posting"), 1);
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
    const RecordSet stay =
        m_db.query(QStringLiteral("SELECT rcard, doar, dod FROM Master WHERE gust = 1 AND roomno = ?"), {room});
    const QString rcard = stay.text(QStringLiteral("rcard"));
    const QDate day = G().BusinessDate;
    const Params closed{day, QStringLiteral("11:00:00 AM"), kUser};
    m_db.query(QStringLiteral("SELECT * FROM s1 WHERE billno = ? AND close = 0 ORDER BY date, itemid"), {rcard});
    folio::changeLines(m_db, folio::holdOpenLinesOfRooms(m_db, {room}), QStringLiteral("close = 1, TRno = ?, billno = ?"),
                       {rcard, rcard});
    // The stay, its guests, the room, the check-out log and its booked
    // nights, in one statement where the server takes them so.
    sendWrites(m_db, {{QStringLiteral("UPDATE Master SET gust = 0, dod = ?, tod = ?, CheckOutBy = ? "
                                      "WHERE gust = 1 AND roomno = ?"),
                       Params(closed) << room},
                      {QStringLiteral("UPDATE MasterSub SET gust = 0, dod = ?, tod = ?, CheckOutBy = ? "
                                      "WHERE gust = 1 AND rcard = ?"),
                       Params(closed) << rcard},
                      {QStringLiteral("UPDATE rlist SET gust = 0, status = 'Vacant Dust' WHERE Room_No = ?"), {room}},
                      {QStringLiteral("INSERT INTO user2(UserId, reg) VALUES(?, ?)"), {kUser, rcard}},
                      {QStringLiteral("DELETE FROM tblRoomControlTARN WHERE CardNo = ?"), {rcard}}});
    // Its chart cells released, its group rows and folio number released,
    // the audit row.
    const QDate from = stay.date(QStringLiteral("doar")), to = stay.date(QStringLiteral("dod"));
    if (from.isValid() && to.isValid() && from < to)
        markChart(m_db, room, from, int(from.daysTo(to)), {},
                  QStringLiteral("G%1").arg(qint64(LeadingNumber(rcard))));
    // 100: the group number a room leaving its group is given.
    m_db.exec(QStringLiteral("UPDATE GroupDetails SET MasterNo = CASE WHEN DRoomNo = ? THEN 100 ELSE MasterNo END, "
                             "DGuest = 0, DCDate = ? WHERE DGuest = 1 AND (DRoomNo = ? OR MasterNo IN "
                             "(SELECT MasterNo FROM GroupMaster WHERE RoomNo = ? AND Guest = 1))"),
              {room, day, room, room});
    m_db.exec(QStringLiteral("UPDATE GroupMaster SET Guest = 0, CDate = ? WHERE RoomNo = ? AND Guest = 1"), {day, room});
    m_db.exec(QStringLiteral("UPDATE tblFolio SET Regno = '0', Rcard = '0', Booked = 0 WHERE Roomno = ? AND Rcard = ?"),
              {room, rcard});
    writeAuditRow(m_db, QStringLiteral("Check Out"), 1);
    t.commit();
}

void Operations::dayClose()
{
    const nightaudit::DayCloseResult r =
        nightaudit::closeDay(m_db, clerkContext(), G().BusinessDate, nightaudit::CloseRunner::ServiceEntry, Money());
    if (r.refusal)
        throw DbError(QStringLiteral("the day close was refused: %1").arg(r.refusal.message));
}

void Operations::dayCloseFloor()
{
    // The reads the close must make before it writes, then the rows the
    // close writes, each set in one INSERT ... SELECT: the
    // rooms' status, the groups' work rows, the rent of every room in house
    // (every column the line writer fills), the day's snapshot of the stays
    // and guests in house, the guests' names, the guest-ledger snapshot, the
    // city ledger's balances and snapshot, the booked-night snapshot, the
    // ledger's running balance, the rent's and the close's audit rows, the
    // number series, the statements' sums of the day and the next date.
    const QDate day = G().BusinessDate;
    const Params at{day};
    // On an embedded database the file's quick check, which the close makes
    // once before it writes so that a damaged file is never closed on: work
    // the close must do, so the floor does it too (the benchmark prints the
    // row again without it).
    if (m_db.backend() == Backend::SQLite)
        m_db.query(QStringLiteral("PRAGMA quick_check"));
    Transaction t(m_db);
    // Then the reads the close makes before it writes: the business date
    // locked and read, the cash-entry room's balance of the day, each
    // outlet's bills of the day not settled (in one read) and the guests
    // due to leave that have not.
    m_db.exec(QStringLiteral("UPDATE tblDate SET SDATE = SDATE"));
    m_db.query(QStringLiteral("SELECT SDATE FROM tblDate"));
    m_db.query(QStringLiteral("SELECT COALESCE(SUM(COALESCE(ammount, 0) + COALESCE(service, 0) + COALESCE(tax, 0)), 0), "
                              "COALESCE(SUM(COALESCE(credit, 0)), 0) FROM s1 WHERE date = ? AND roomno = 4000"),
               at);
    QStringList pending;
    Params pendingAt;
    QStringList tables;
    for (const outlets::Outlet& o : outlets::outletDescriptions())
        if (!tables.contains(o.orders.linesTable, Qt::CaseInsensitive))
            tables << o.orders.linesTable;
    for (const char* other : {"salesK", "salesHK", "salesGF", "salesSPA"})
        if (!tables.contains(QLatin1String(other), Qt::CaseInsensitive) && !schema::declaredColumns(QLatin1String(other)).empty())
            tables << QLatin1String(other);
    for (const QString& table : tables) {
        pending << QStringLiteral("EXISTS (SELECT 1 FROM %1 WHERE date = ? AND paid = 'N' AND closer = 'N' "
                                  "AND cancel = 'N')").arg(table);
        pendingAt << day;
    }
    pending << QStringLiteral("EXISTS (SELECT 1 FROM tblfun_dtl_dtl WHERE date = ? AND paid = 0 AND close = 0)");
    pendingAt << day;
    m_db.query(QStringLiteral("SELECT ") + pending.join(QStringLiteral(", ")), pendingAt);
    m_db.query(QStringLiteral("SELECT 1 FROM Master WHERE gust = 1 AND roomno < 4000 AND dod = ?"), at);
    m_db.exec(QStringLiteral("DELETE FROM tblstatus WHERE sdate = ?"), at);
    m_db.exec(QStringLiteral("INSERT INTO tblstatus(sdate, room_no, room_type, durfrom, durto, status, rmarks) "
                             "SELECT ?, Room_No, Room_Type, durfrom, durto, status, rmarks FROM rlist WHERE gust = 0 "
                             "AND status IN ('Ok', 'Vacant Dust') OR status IN ('Out Of Order', 'House Use', "
                             "'COMPLIMENTARY')"),
              at);
    // This workstation's rows of the groups whose rent moves, kept until its
    // next close.
    m_db.exec(QStringLiteral("DELETE FROM tblRoomDetail WHERE fldWorkstation = ?"), {m_db.workstation()});
    m_db.exec(QStringLiteral("INSERT INTO tblRoomDetail(MasterNo, RoomNo, Amount, fName, lName, Rcard, Passport, Nat, "
                             "Nameco, fldWorkstation) SELECT CAST(gd.MasterNo AS VARCHAR(20)), "
                             "CAST(gd.DRoomNo AS VARCHAR(20)), CAST(gd.DAmount AS VARCHAR(30)), mm.fname, mm.lname, "
                             "gd.RegNo, mm.Passport_No, mm.nat, mm.nameco, ? FROM GroupDetails gd JOIN GroupMaster gm "
                             "ON gm.MasterNo = gd.MasterNo JOIN Master mm ON mm.roomno = gm.RoomNo AND mm.gust = 1 "
                             "AND mm.gtype = 'GROUP' WHERE gd.DGuest = 1 AND gm.Guest = 1"),
              {m_db.workstation()});
    // The rent of every room in house not charged for the day yet (the first
    // of its stays by card), where the house has its rates, numbered after
    // the line series, with its service charge and VAT rounded as the close
    // rounds them: to the millionth, half to the even, then to the poisa,
    // half to the even. The generated hotel's rents and rates are not
    // negative and its rents far below 90,000 Taka, so the product of two
    // amounts in millionths stays in 64 bits without the close's two limbs
    // (which keep every rent exact), and a share takes two steps, not six.
    const auto millionths = [&](const QString& e) { return m_db.dialect().millionthsSql(e); };
    const auto halfEven = [](const QString& a, const QString& d) {
        return QStringLiteral("(%1 / %2 + CASE WHEN %1 % %2 * 2 > %2 OR (%1 % %2 * 2 = %2 AND (%1 / %2) % 2 = 1) "
                              "THEN 1 ELSE 0 END)").arg(a, d);
    };
    const auto share = [&](const QString& product) {
        return QStringLiteral("(%1 * 10000)").arg(halfEven(halfEven(product, QStringLiteral("100000000")),
                                                           QStringLiteral("10000")));
    };
    const auto money = [](const QString& m) { return QStringLiteral("(%1 / 1000000 + (%1 % 1000000) / 1000000.0)").arg(m); };
    const QString series = QStringLiteral("(SELECT MAX(n) FROM (SELECT MAX(itemid) AS n FROM s1 UNION ALL "
                                          "SELECT fldLast FROM tblNumber WHERE fldKey = 's1.itemid') x)");
    m_db.exec(QStringLiteral(
                  "INSERT INTO s1(itemid, date, billno, roomno, name, passno, Sname, ammount, credit, DollarRate, TRno, "
                  "CheckoRate, Bfast, nat, fldAdd, cto, payment, close, sel, st, nameco, Balance, print, service, tax, "
                  "scode, trbillno, paid_out, gtype, userid, time, regno, fldShiftId, MgRemarks, GstRemarks) "
                  "SELECT COALESCE(%1, 0) + ROW_NUMBER() OVER (ORDER BY k.roomno), ?, k.rcard, k.roomno, "
                  "COALESCE(k.fname, '') || ' ' || COALESCE(k.lname, ''), k.room, 'Room Rent', COALESCE(k.taka, 0), 0, "
                  "0, 'N', COALESCE(k.Checko, 0), 'N', k.nat, 'N', COALESCE(k.cto, 0), 'N', 0, 0, 0, k.nameco, 0, 0, "
                  "%2, %3, 'SR001', CAST(k.roomno AS TEXT), 0, k.gtype, ?, ?, '0', 1, 'N/A', 'N/A' "
                  "FROM (WITH c AS MATERIALIZED (SELECT m.rcard, m.roomno, m.fname, m.lname, m.room, m.taka, m.Checko, "
                  "m.nat, m.nameco, m.gtype, t.cto, %4 AS rent, %5 AS ps, %6 AS pv, "
                  "ROW_NUMBER() OVER (PARTITION BY m.roomno ORDER BY m.rcard) AS firstOf "
                  "FROM Master m LEFT JOIN Cto1 t ON t.ROOMNO = m.roomno AND t.SERNAME = 'ROOM' "
                  "CROSS JOIN (SELECT 1 AS one FROM srt2 LIMIT 1) r WHERE m.gust = 1 AND NOT EXISTS (SELECT 1 FROM s1 x "
                  "WHERE x.scode = 'SR001' AND x.date = ? AND x.close = 0 AND COALESCE(x.Bfast, 'N') <> 'Y' "
                  "AND x.roomno = m.roomno)), "
                  "v AS MATERIALIZED (SELECT c.*, %7 AS svc FROM c WHERE c.firstOf = 1) "
                  "SELECT v.*, %8 AS vat FROM v) k")
                  .arg(series, money(QStringLiteral("k.svc")), money(QStringLiteral("k.vat")),
                       millionths(QStringLiteral("m.taka")), millionths(QStringLiteral("m.service")),
                       millionths(QStringLiteral("m.tax")), share(QStringLiteral("c.rent * c.ps")),
                       share(QStringLiteral("(v.rent + v.svc) * v.pv"))),
              {day, kUser, timeOfDay(), day});
    const QString stays = hotel::masterColumns().join(QStringLiteral(", "));
    const QString guests = hotel::masterSubColumns().join(QStringLiteral(", "));
    m_db.exec(QStringLiteral("INSERT INTO PreviusMaster(SDATE, %1) SELECT ?, %1 FROM Master WHERE gust = 1").arg(stays), at);
    // The guests of the stays the history keeps: those in house and those
    // that arrived and left on the day (each stay's guests by the card's
    // index, as the close looks them up).
    QStringList guestsOfStay;
    for (const QString& c : hotel::masterSubColumns())
        guestsOfStay << QStringLiteral("g.") + c;
    m_db.exec(QStringLiteral("INSERT INTO PreviousGuest(SDATE, %1) SELECT ?, %2 FROM Master m JOIN MasterSub g "
                             "ON g.rcard >= m.rcard AND g.rcard <= m.rcard "
                             "WHERE m.gust = 1 OR (m.dod = ? AND m.doar = m.dod)")
                  .arg(guests, guestsOfStay.join(QStringLiteral(", "))),
              {day, day});
    // Each room's guests in house by their titles and names, in the order
    // they were registered (SQLite joins them in the order of the subquery).
    m_db.exec(QStringLiteral("DELETE FROM tblGuestName WHERE fldWorkstation = ?"), {m_db.workstation()});
    m_db.exec(QStringLiteral("INSERT INTO tblGuestName(roomno, GuestNames, fldWorkstation) SELECT m.roomno, g.names, ? "
                             "FROM Master m JOIN (SELECT roomno, %1 AS names FROM (SELECT roomno, NewRegNo, "
                             "COALESCE(gname2, '') || '  ' || COALESCE(fname, '') || '  ' || COALESCE(lname, '') AS guest "
                             "FROM MasterSub WHERE gust = 1 ORDER BY roomno, NewRegNo) s GROUP BY roomno) g "
                             "ON g.roomno = m.roomno WHERE m.gust = 1")
                  .arg(m_db.dialect().stringAgg(QStringLiteral("guest"), QStringLiteral("', '"), QStringLiteral("NewRegNo"))),
              {m_db.workstation()});
    const QString g = QStringLiteral("roomno, rcard, fname, lname, nameco, gtype, doar, dod, taka, charges, credits, balance");
    m_db.exec(QStringLiteral("INSERT INTO tblGuestLedger(sDate, %1) SELECT ?, %1 FROM vwGuestLedger").arg(g), at);
    // The city ledger's balances moved on by the deltas logged since the
    // last close, then its snapshot.
    m_db.exec(QStringLiteral("INSERT INTO tblCityBalance(AC_NO, DR, CR) SELECT AC_NO, SUM(DR), SUM(CR) FROM tblCityDelta "
                             "GROUP BY AC_NO ON CONFLICT (AC_NO) DO UPDATE SET DR = tblCityBalance.DR + excluded.DR, "
                             "CR = tblCityBalance.CR + excluded.CR"));
    m_db.exec(QStringLiteral("DELETE FROM tblCityDelta"));
    const QString c = QStringLiteral("CA_NO, CA_NAME, CA_LEDGER, DR, CR, Total");
    m_db.exec(QStringLiteral("INSERT INTO tblCityLedger(sDate, %1) SELECT ?, %1 FROM vwCityLedger").arg(c), at);
    m_db.exec(QStringLiteral("INSERT INTO tblRoomControlTARN_Back(roomtype, date, roomno, CardNo) "
                             "SELECT roomtype, date, roomno, CardNo FROM tblRoomControlTARN WHERE date = ?"),
              at);
    // The ledger's balances: the day before's closing balance as the
    // opening, and as the closing the open balance of every in-house stay's
    // room (its charges but the breakfast lines and the adjustments, less
    // the adjustments' and the payments' credits), to the poisa, half to the
    // even (a balance may be below nothing: the halves of a negative one as
    // of its opposite).
    m_db.exec(QStringLiteral(
                  "INSERT INTO tblAcc_Report(Opening, TDate, fld3, fld4, fld5, fld6, fld7, fld8, fld9, fld10, fld11, "
                  "TDate_Balance) SELECT b.opening, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, %1 FROM (SELECT o.opening, "
                  "%2 AS total FROM (SELECT COALESCE((SELECT MAX(TDate_Balance) FROM tblAcc_Report WHERE TDate = ?), 0) "
                  "AS opening) o CROSS JOIN (SELECT COALESCE(SUM(CASE WHEN l.scode IS NULL THEN 0 "
                  "WHEN SUBSTR(l.scode, 1, 1) = 'D' "
                  "THEN -(COALESCE(l.credit, 0) + COALESCE(l.service, 0) + COALESCE(l.tax, 0)) "
                  "WHEN l.scode IN ('SP004', 'SPT05', 'SP006', 'SP007', 'SP008', 'n', 'CA001', 'CC001', 'CC002', "
                  "'CR001') THEN COALESCE(l.ammount, 0) + COALESCE(l.service, 0) + COALESCE(l.tax, 0) "
                  "- COALESCE(l.credit, 0) ELSE COALESCE(l.ammount, 0) + COALESCE(l.service, 0) + COALESCE(l.tax, 0) "
                  "END), 0) AS open FROM Master m JOIN s1 l ON l.roomno = m.roomno AND l.close = 0 "
                  "AND COALESCE(l.Bfast, 'N') <> 'Y' WHERE m.gust = 1) s) b")
                  .arg(money(QStringLiteral("(b.total / 10000 + CASE WHEN ABS(b.total % 10000) * 2 > 10000 OR "
                                            "(ABS(b.total % 10000) * 2 = 10000 AND (b.total / 10000) % 2 <> 0) THEN "
                                            "CASE WHEN b.total < 0 THEN -1 ELSE 1 END ELSE 0 END) * 10000")),
                       millionths(QStringLiteral("s.open"))),
              {day, day.addDays(-1)});
    // The audit rows of the rent and of the close, numbered after the audit
    // series, and the number series the lines and audit rows were numbered
    // from moved to them.
    m_db.exec(QStringLiteral("INSERT INTO tblAudit(fldId, fldDetails, fldAction, fldDate, fldTime, fldUser, fldWhat) "
                             "SELECT m.n + r.k, 'Service Entry Form', r.action, ?, ?, 'FRONT', r.what "
                             "FROM (SELECT COALESCE(MAX(n), 0) AS n FROM (SELECT MAX(fldId) AS n FROM tblAudit UNION ALL "
                             "SELECT fldLast FROM tblNumber WHERE fldKey = 'tblAudit.fldId') x) m CROSS JOIN "
                             "(SELECT 1 AS k, 'Room Rent' AS action, ? AS what UNION ALL "
                             "SELECT 2, ?, ?) r"),
              {day, timeOfDay(), QStringLiteral("Room Rent : ") + day.toString(QStringLiteral("MM/dd/yyyy")),
               QStringLiteral("Dayclose : ") + timeOfDay(),
               QStringLiteral("Dayclosed : ") + day.toString(QStringLiteral("MM/dd/yyyy"))});
    m_db.exec(QStringLiteral("INSERT INTO tblNumber(fldKey, fldLast) SELECT k, v FROM ("
                             "SELECT 's1.itemid' AS k, (SELECT MAX(itemid) FROM s1) AS v UNION ALL "
                             "SELECT 'tblAudit.fldId', (SELECT MAX(fldId) FROM tblAudit)) n WHERE 1 = 1 "
                             "ON CONFLICT (fldKey) DO UPDATE SET fldLast = excluded.fldLast"));
    // The statements' sums of the day, every grouping's in one INSERT ...
    // SELECT over the day's rows and their marks in another, as the close
    // writes them (the same statements: there is no fewer way to write them).
    reports::keepDaySums(m_db, day, day);
    m_db.exec(QStringLiteral("UPDATE tblDate SET SDATE = ? WHERE SDATE = ?"), {day.addDays(1), day});
    t.commit();
}

// ---------------------------------------------------------------- reports

// Each guest list is a menu item of its own, and a clerk waits for one at a
// time: each is a row. Its preview stays open, as a clerk leaves it: the
// next print shows its pages in it.
void Operations::annexGuestList() { guestlists::mnuDailyGuestListFerrow_Click(); }
void Operations::guestListWithoutRate() { guestlists::mnuDGLWR_Click(); }

// What the annex list prints and writes: the late-day stays of the day,
// written as the workstation's rows of the late-day list (which stay until
// its next print) and read back as its sub-report reads them; the list's
// counts of the stays in house (the complimentary ones among them), the
// day's and yesterday's late-day lines (of any code) and yesterday's room
// lines, and yesterday's guests; and its guests in house with the columns
// it prints.
void Operations::annexGuestListFloor()
{
    const QDate today = G().BusinessDate, yesterday = today.addDays(-1);
    {
        Transaction t(m_db);
        m_db.exec(QStringLiteral("DELETE FROM tblGuestListPesk WHERE fldWorkstation = ?"), {m_db.workstation()});
        m_db.exec(QStringLiteral("INSERT INTO tblGuestListPesk (roomno, gName, person, nat, nameco, doar, dod, flug, "
                                 "fldWorkstation) SELECT m.roomno, m.gname2 || ' ' || m.fname || ' ' || m.lname, "
                                 "m.person, m.nat, m.nameco, m.doar, m.dod, 1, ? FROM s1 JOIN Master m "
                                 "ON m.Rcard = s1.billno WHERE s1.date = ? AND s1.Sname = 'Day Late' "
                                 "AND m.roomno <> 2000"),
                  {m_db.workstation(), today});
        t.commit();
    }
    m_db.query(QStringLiteral("SELECT roomno, gName, person, nat, nameco, doar, dod FROM tblGuestListPesk "
                              "WHERE fldWorkstation = ? ORDER BY roomno"),
               {m_db.workstation()});
    m_db.query(QStringLiteral("SELECT COUNT(person), COALESCE(SUM(person), 0), "
                              "SUM(CASE WHEN gtype = 'COMPLIMENTARY' THEN 1 ELSE 0 END), "
                              "COALESCE(SUM(CASE WHEN gtype = 'COMPLIMENTARY' THEN person END), 0) "
                              "FROM Master WHERE gust = 1 AND roomno <> 2000"));
    m_db.query(QStringLiteral("SELECT date, Sname = 'Day Late', COUNT(print), COALESCE(SUM(print), 0) FROM s1 "
                              "WHERE ((date IN (?, ?) AND Sname = 'Day Late') OR (date = ? AND scode = 'SR001')) "
                              "AND roomno <> 2000 GROUP BY date, Sname = 'Day Late'"),
               {today, yesterday, yesterday});
    m_db.query(QStringLiteral("SELECT COALESCE(SUM(person), 0) FROM PreviousGuest WHERE SDATE = ? AND roomno <> 2000"),
               {yesterday});
    m_db.query(QStringLiteral("SELECT roomno, gname2, fname, lname, person, nat, nameco, room, doar, dod FROM MasterSub "
                              "WHERE gust = 1 AND roomno <> 2000 ORDER BY roomno"));
}

// The list without rates: its own count of its rooms, guests, rates and
// discounts, with the hotel's rooms its occupancy is taken over (each list
// counts for itself), and its guests in house with the columns it prints.
void Operations::guestListWithoutRateFloor()
{
    const QString bedrooms = QStringLiteral("roomno NOT IN (2000, 4000, 6000, 7000, 8000, 300, 400, 500) "
                                            "AND roomno NOT IN (SELECT Roomno FROM tblFolio)");
    m_db.query(QStringLiteral("SELECT COUNT(roomno), COALESCE(SUM(person), 0), COALESCE(SUM(taka), 0), "
                              "COALESCE(SUM(dis), 0), (SELECT COUNT(*) FROM rlist WHERE Room_Type NOT IN ('FOLIO', "
                              "'PREMIUM ROOM-E') AND Room_No NOT IN (2000, 4000, 6000, 7000, 8000, 300, 400, 500)) "
                              "FROM Master WHERE gust = 1 AND ")
                   + bedrooms);
    m_db.query(QStringLiteral("SELECT roomno, gname2, fname, lname, person, nat, nameco, doar, dod FROM MasterSub "
                              "WHERE gtype <> 'FOLIO' AND gust = 1 AND ")
                   + bedrooms + QStringLiteral(" ORDER BY roomno"));
}

// The police report (the foreign guests) and the local one, each a menu
// item and a row of its own; each left open as the guest lists are.
void Operations::policeReport() { guestlists::mnuSbReport_Click(); }
void Operations::localPoliceReport() { guestlists::mnuLocalPoliceReport_Click(); }

namespace {
// A police report's count of stays, persons and guests, and its guests in
// house with the columns it prints; `foreign` narrows both to the foreign
// guests.
void policeReportReads(Database& db, const char* foreign)
{
    const QString where =
        QStringLiteral("gust = 1 AND roomno NOT IN (2000, 4000, 6000, 7000, 8000)%1").arg(QLatin1String(foreign));
    db.query(QStringLiteral("SELECT COUNT(roomno), COALESCE(SUM(person), 0), "
                            "(SELECT COUNT(*) FROM MasterSub WHERE %1) FROM Master WHERE %1")
                 .arg(where));
    db.query(QStringLiteral("SELECT roomno, gname2, fname, lname, nat, Passport_No, VisaNo, doar, dod, occuption, "
                            "purpose, haddr FROM MasterSub WHERE %1 ORDER BY doar")
                 .arg(where));
}
}  // namespace

void Operations::policeReportFloor() { policeReportReads(m_db, " AND nat <> 'BANGLADESH'"); }
void Operations::localPoliceReportFloor() { policeReportReads(m_db, ""); }

void Operations::guestLedger()
{
    accounts::GuestLedgerChoice c;
    c.day = accounts::LedgerDay::Current;
    c.list = accounts::LedgerList::All;
    c.businessDate = G().BusinessDate;
    launchPreview(accounts::guestLedgerReport(m_db, c));
}

void Operations::guestLedgerFloor()
{
    // The heading's count of the rooms in house (the house account's left
    // out), which the ledger prints; each stay in house with what its open
    // lines come to, and its guests. The open lines summed by room first
    // (through their index), then joined to the stays in house: the quicker
    // of the two forms.
    m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM Master WHERE gust = 1 AND roomno <> ?"), {2000});
    m_db.query(QStringLiteral("SELECT m.roomno, m.rcard, m.fname, m.lname, m.nameco, COALESCE(l.charges, 0), "
                              "COALESCE(l.credits, 0) FROM Master m LEFT JOIN (SELECT roomno, "
                              "SUM(COALESCE(ammount, 0) + COALESCE(service, 0) + COALESCE(tax, 0)) AS charges, "
                              "SUM(COALESCE(credit, 0)) AS credits FROM s1 WHERE close = 0 "
                              "AND COALESCE(Bfast, 'N') <> 'Y' GROUP BY roomno) l ON l.roomno = m.roomno "
                              "WHERE m.gust = 1 ORDER BY m.roomno"));
    m_db.query(QStringLiteral("SELECT roomno, fname, lname FROM MasterSub WHERE gust = 1 ORDER BY roomno"));
}

void Operations::frontCash()
{
    accounts::FrontCashFilter f;
    f.administrator = true;
    f.from = f.to = f.businessDate = G().BusinessDate.addDays(-1);
    accounts::buildFrontCash(m_db, f);
    launchPreview(accounts::frontCashReport(m_db, f.from, f.to));
}

// What the collection writes and prints: the workstation's rows of the
// collection cleared and written again in one transaction (the day's folio
// payments and refunds, then the day's advances and the advances refunded
// that day, each set in one INSERT ... SELECT in the order the rows are
// numbered; the desk's window lists the same rows), the day's adjustments
// and paid-outs summed, and the rows read back as the print reads them.
void Operations::frontCashFloor()
{
    const QDate day = G().BusinessDate.addDays(-1);
    const QString ws = m_db.workstation();
    {
        Transaction t(m_db);
        m_db.exec(QStringLiteral("DELETE FROM front_cash WHERE fldWorkstation = ?"), {ws});
        // Cheques and M-banking payments are company payments (SP007) in
        // columns of their own, listed after the others; the time is the
        // time of day at the end of the column.
        const QString cheque = QStringLiteral("(COALESCE(payment, '') = 'Cheque' AND scode = 'SP007')");
        const QString mbank = QStringLiteral("(COALESCE(payment, '') = 'M-Banking' AND scode = 'SP007')");
        m_db.exec(QStringLiteral("INSERT INTO front_cash(roomno, billno, Description, transiant, city_account, others, "
                                 "amount, agent, trbillno, gName, FC, date, time, MBanking, fldWorkstation) "
                                 "SELECT roomno, billno, Sname, CASE WHEN scode = 'SP004' THEN credit ELSE 0 END, "
                                 "CASE WHEN scode = 'SP006' THEN credit ELSE 0 END, "
                                 "CASE WHEN scode = 'SP007' AND NOT %1 AND NOT %2 THEN credit ELSE 0 END, "
                                 "CASE WHEN scode = 'SR003' THEN ammount ELSE 0 END, CASE WHEN %1 THEN credit ELSE 0 END, "
                                 "trbillno, name, CASE WHEN scode = 'SP008' THEN credit ELSE 0 END, date, "
                                 "CASE WHEN LENGTH(time) > 11 THEN SUBSTR(time, LENGTH(time) - 10) ELSE time END, "
                                 "CASE WHEN %2 THEN credit ELSE 0 END, ? FROM s1 "
                                 "WHERE date = ? AND scode IN ('SP004', 'SP006', 'SP007', 'SP008', 'SR003') "
                                 "AND roomno <> 2000 AND COALESCE(Bfast, 'N') <> 'Y' "
                                 "AND (%1 OR %2 OR COALESCE(payment, '') NOT IN ('Cheque', 'M-Banking') OR scode = 'SR003') "
                                 "ORDER BY CASE WHEN %1 THEN 2 WHEN %2 THEN 3 ELSE 1 END, date, itemid")
                      .arg(cheque, mbank),
                  {ws, day});
        m_db.exec(QStringLiteral("INSERT INTO front_cash(roomno, billno, Description, transiant, city_account, others, "
                                 "amount, agent, trbillno, gName, FC, date, time, MBanking, fldWorkstation) "
                                 "SELECT roomno, billno, Description, transiant, city_account, others, amount, agent, "
                                 "trbillno, gName, FC, date, time, MBanking, fldWorkstation FROM ("
                                 "SELECT roomno, billno, remarks AS Description, "
                                 "CASE WHEN scode = 'CA001' THEN amount ELSE 0 END AS transiant, "
                                 "CASE WHEN scode = 'CC001' THEN amount ELSE 0 END AS city_account, "
                                 "CASE WHEN scode = 'CC002' THEN amount ELSE 0 END AS others, 0 AS amount, "
                                 "CASE WHEN scode = 'CC003' THEN amount ELSE 0 END AS agent, '0' AS trbillno, gName, "
                                 "0 AS FC, date, time, CASE WHEN scode = 'CC004' THEN amount ELSE 0 END AS MBanking, "
                                 "? AS fldWorkstation, CASE scode WHEN 'CA001' THEN 1 WHEN 'CC004' THEN 2 WHEN 'CC001' "
                                 "THEN 3 WHEN 'CC002' THEN 4 ELSE 5 END AS part, itemid FROM vwReseR1 "
                                 "WHERE scode IN ('CA001', 'CC004', 'CC001', 'CC002', 'CC003') AND date = ? "
                                 "UNION ALL SELECT roomno, billno, paytype, 0, 0, 0, amount, 0, '0', gName, 0, refDate, "
                                 "time, 0, ?, 6, itemid FROM vwReseR1 WHERE refund = 1 AND refDate = ?) a "
                                 "ORDER BY part, date, itemid"),
                  {ws, day, ws, day});
        t.commit();
    }
    m_db.query(QStringLiteral("SELECT COALESCE(SUM(CASE WHEN SUBSTR(scode, 1, 1) = 'D' THEN COALESCE(credit, 0) "
                              "+ COALESCE(service, 0) + COALESCE(tax, 0) ELSE 0 END), 0), "
                              "COALESCE(SUM(CASE WHEN scode = 'SP005' THEN COALESCE(ammount, 0) ELSE 0 END), 0) "
                              "FROM s1 WHERE date = ? AND ((scode >= 'D' AND scode < 'E') OR scode = 'SP005') "
                              "AND COALESCE(Bfast, 'N') <> 'Y'"),
               {day});
    m_db.query(QStringLiteral("SELECT roomno, billno, gName, Description, transiant, city_account, others, agent, "
                              "MBanking, FC, amount, trbillno FROM front_cash WHERE fldWorkstation = ? ORDER BY fldLine"),
               {ws});
}

// ---- The statements' floors: their own least SQL.
//
// A statement's figures are sums of its sources (a relation, its codes and
// conditions, the columns summed) over nested periods ending on one day:
// the day, the month and the year to date (or one span). Its floor reads
// each relation in one SELECT of its groups by period: a relation whose
// groups are kept per closed day from the kept sums through their index
// (fldKey, fldDay) for its closed days and from its lines for the days not
// closed yet; any other from its lines. Which grouped column, flag bit and
// summed column of a kept row is which is the kept grouping's layout
// (reports::GroupSpec); the tests of the groups each source takes, its
// sums and the rows written are the floor's own. The groups are few (a few
// a day and code) and come back read exact; the rows are written from the
// figures, each work table in one multi-row INSERT: an INSERT ... SELECT
// would read the relations again for each table.

namespace {

// One source of a statement's figures; `persons`: its covers are the bills'
// persons, not its rows.
struct FloorSource {
    const reports::Source* source;
    bool persons = false;
};

// What one source gives over one period.
struct PeriodSums {
    Money figure, service, tax, tips;
    double cover = 0;
};

QString marks(qsizetype n)
{
    QStringList q;
    for (qsizetype i = 0; i < n; ++i)
        q << QStringLiteral("?");
    return q.join(QLatin1Char(','));
}

// The bit of the kept grouping's flags that is `key`, one of a source's
// conditions.
qint64 flagOf(const reports::GroupSpec& spec, const QString& key)
{
    const qsizetype i = spec.flagKeys.indexOf(key);
    if (i < 0)
        throw DbError(QStringLiteral("the floor found no flag of %1 for one of its conditions").arg(spec.relation));
    return qint64(4) << i;
}

// One relation's SELECT of a floor: its groups (the grouped columns, k the
// flags, b the period, n the rows, then the summed columns), and how each
// source it feeds takes a group: the values its grouped columns must hold
// (or not), the flags it needs, the columns it sums.
struct FloorRead {
    QString sql;
    Params params;
    struct Test {
        int column;
        QStringList values;  // folded
        bool in = true;
    };
    struct Taker {
        size_t source;
        std::vector<Test> tests;
        qint64 mask = 0;
        qint64 positive = 0;  // the flag the narrowest period also needs
        int sums[5] = {-1, -1, -1, -1, -1};  // figure, service, VAT, tips (-1: none), covers (the rows or persons)
    };
    std::vector<Taker> takers;
    int groups = 0;  // the grouped columns, first in each group
};

// The SELECTs of every relation the sources read, over the periods.
std::vector<FloorRead> floorReads(const std::vector<FloorSource>& sources, const std::vector<reports::GroupSpec>& specs,
                                  const std::vector<QDate>& firstDays, const QDate& last, const QDate& business)
{
    std::vector<FloorRead> reads;
    const size_t periods = firstDays.size();
    const QDate from = firstDays.back();
    QStringList relations;
    for (const FloorSource& f : sources)
        if (!relations.contains(f.source->relation, Qt::CaseInsensitive))
            relations << f.source->relation;
    for (const QString& relation : relations) {
        const auto found = std::find_if(specs.begin(), specs.end(), [&](const reports::GroupSpec& s) {
            return s.relation.compare(relation, Qt::CaseInsensitive) == 0;
        });
        if (found == specs.end())
            throw DbError(QStringLiteral("the floor has no grouping of %1").arg(relation));
        const reports::GroupSpec& spec = *found;
        // The period a day falls in: 0 the narrowest.
        Params bucketParams;
        QString bucket = QStringLiteral("0");
        if (periods > 1) {
            bucket = QStringLiteral("CASE");
            for (size_t i = 0; i + 1 < periods; ++i) {
                bucket += QStringLiteral(" WHEN <day> >= ? THEN ") + QString::number(i);
                bucketParams << firstDays[i];
            }
            bucket += QStringLiteral(" ELSE ") + QString::number(periods - 1) + QStringLiteral(" END");
        }
        const auto bucketOf = [&](const char* column) {
            return QString(bucket).replace(QStringLiteral("<day>"), QLatin1String(column)) + QStringLiteral(" AS b");
        };
        const int groups = int(spec.groupColumns.size());
        QStringList positions;
        for (int i = 1; i <= groups + 2; ++i)
            positions << QString::number(i);
        FloorRead read;
        read.groups = groups;
        QStringList parts;
        // The closed days from their kept sums ...
        QDate linesFrom = from;
        if (reports::keptPerDay(spec) && from < business) {
            QStringList cols;
            for (int i = 0; i < groups; ++i)
                cols << QStringLiteral("g%1").arg(i);
            cols << QStringLiteral("k") << bucketOf("fldDay") << QStringLiteral("SUM(n)");
            for (int i = 0; i < spec.sumColumns.size(); ++i)
                cols << QStringLiteral("SUM(s%1)").arg(i);
            parts << QStringLiteral("SELECT %1 FROM tblDaySums WHERE fldKey = ? AND fldDay >= ? AND fldDay <= ? GROUP BY %2")
                         .arg(cols.join(QStringLiteral(", ")), positions.join(QStringLiteral(", ")));
            read.params += bucketParams;
            read.params << spec.key() << from << std::min(last, business.addDays(-1));
            linesFrom = business;
        }
        // ... and the other days from their lines.
        if (linesFrom <= last) {
            QStringList cols;
            for (const QString& c : spec.groupColumns)
                cols << QStringLiteral("LOWER(%1)").arg(c);
            cols << (spec.flagExprs.isEmpty() ? QStringLiteral("0") : spec.flagExprs.join(QStringLiteral(" + ")))
                 << bucketOf("date") << QStringLiteral("COUNT(*)");
            for (const QString& c : spec.sumColumns)
                cols << QStringLiteral("SUM(COALESCE(%1, 0))").arg(c);
            parts << QStringLiteral("SELECT %1 FROM %2 WHERE date >= ? AND date <= ? GROUP BY %3")
                         .arg(cols.join(QStringLiteral(", ")), relation, positions.join(QStringLiteral(", ")));
            read.params += spec.flagParams;
            read.params += bucketParams;
            read.params << linesFrom << last;
        }
        read.sql = parts.join(QStringLiteral(" UNION ALL "));
        for (size_t s = 0; s < sources.size(); ++s) {
            const reports::Source& src = *sources[s].source;
            if (src.relation.compare(relation, Qt::CaseInsensitive) != 0)
                continue;
            FloorRead::Taker taker;
            taker.source = s;
            const auto grouped = [&](const QString& column, const QStringList& values, bool in) {
                const qsizetype c = spec.groupColumns.indexOf(column);
                if (c < 0)
                    throw DbError(QStringLiteral("the floor's grouping of %1 has no column %2").arg(relation, column));
                QStringList folded;
                for (const QString& v : values)
                    folded << v.toLower();
                taker.tests.push_back({int(c), folded, in});
            };
            if (!src.codes.isEmpty())
                grouped(QStringLiteral("scode"), src.codes, true);
            if (!src.itemTypes.isEmpty())
                grouped(QStringLiteral("itemtype"), src.itemTypes, true);
            if (!src.itemTypesLeftOut.isEmpty())
                grouped(QStringLiteral("itemtype"), src.itemTypesLeftOut, false);
            if (!src.hall.isEmpty())
                grouped(QStringLiteral("BanCon"), {src.hall}, true);
            if (!src.foodType.isEmpty())
                grouped(QStringLiteral("FoodType"), {src.foodType}, true);
            // The source's conditions row by row are the flags of its own
            // grouping; the day's "above 0" is the one a head adds.
            reports::Source plain = src;
            plain.positiveToday = false;
            const reports::GroupSpec own = reports::groupSpecsOf(std::vector<const reports::Source*>{&plain}).front();
            for (const QString& key : own.flagKeys)
                taker.mask |= flagOf(spec, key);
            if (src.positiveToday) {
                const reports::HeadTable one{reports::Head{0, 0, {}, reports::Sign::AsSummed, reports::Cover::Lines, {src}}};
                const reports::GroupSpec withDay = reports::groupSpecsOf(one).front();
                for (const QString& key : withDay.flagKeys)
                    if (!own.flagKeys.contains(key))
                        taker.positive |= flagOf(spec, key);
            }
            const auto summed = [&](const QString& column) {
                if (column.isEmpty())
                    return -1;
                const qsizetype i = spec.sumColumns.indexOf(column);
                if (i < 0)
                    throw DbError(QStringLiteral("the floor's grouping of %1 sums no %2").arg(relation, column));
                return groups + 3 + int(i);
            };
            const QString* columns[] = {&src.figure, &src.serviceColumn, &src.taxColumn, &src.tipsColumn};
            for (int i = 0; i < 4; ++i)
                taker.sums[i] = summed(*columns[i]);
            taker.sums[4] = sources[s].persons ? summed(QStringLiteral("person")) : groups + 2;
            read.takers.push_back(std::move(taker));
        }
        reads.push_back(std::move(read));
    }
    return reads;
}

// Every source's sums over each period (`firstDays`: each period's first
// day, the narrowest first; every period ends on `last`), as
// [source][period]. The statements' texts are made once for each floor and
// its days, as a statement keeps its own: the floor is its SQL. The groups
// come back few (a few a day and code), and each source's figures are
// added from those it takes.
std::vector<std::vector<PeriodSums>> floorSums(Database& db, const QString& floor, const std::vector<FloorSource>& sources,
                                               const std::function<std::vector<reports::GroupSpec>()>& specs,
                                               const std::vector<QDate>& firstDays, const QDate& last)
{
    const QDate business = G().BusinessDate;
    QStringList key{floor, last.toString(Qt::ISODate), business.toString(Qt::ISODate)};
    for (const QDate& d : firstDays)
        key << d.toString(Qt::ISODate);
    thread_local std::map<QString, std::vector<FloorRead>> made;
    auto it = made.find(key.join(QLatin1Char(' ')));
    if (it == made.end())
        it = made.emplace(key.join(QLatin1Char(' ')), floorReads(sources, specs(), firstDays, last, business)).first;
    const size_t periods = firstDays.size();
    std::vector<std::vector<PeriodSums>> out(sources.size(), std::vector<PeriodSums>(periods));
    for (const FloorRead& read : it->second) {
        const RecordSet rs = db.query(read.sql, read.params);
        const int k = read.groups, b = read.groups + 1;
        for (int r = 0; r < rs.rowCount(); ++r) {
            const qint64 flags = qint64(std::llround(variantNumber(rs.row(r).field(k))));
            const int bucket = int(std::llround(variantNumber(rs.row(r).field(b))));
            for (const FloorRead::Taker& t : read.takers) {
                if ((flags & t.mask) != t.mask)
                    continue;
                // A group without the value takes no test, in or out, as SQL's.
                const bool takes = std::all_of(t.tests.begin(), t.tests.end(), [&](const FloorRead::Test& test) {
                    const QVariant v = rs.row(r).field(test.column);
                    return !v.isNull() && test.values.contains(variantText(v)) == test.in;
                });
                if (!takes)
                    continue;
                const auto money = [&](int c) { return c < 0 ? Money() : rs.row(r).moneyField(c); };
                const Money figure = money(t.sums[0]), service = money(t.sums[1]), tax = money(t.sums[2]),
                            tips = money(t.sums[3]);
                const double cover = variantNumber(rs.row(r).field(t.sums[4]));
                for (size_t p = size_t(bucket); p < periods; ++p) {
                    if (p == 0 && t.positive != 0 && (flags & t.positive) == 0)
                        continue;
                    PeriodSums& x = out[t.source][p];
                    x.figure += figure;
                    x.service += service;
                    x.tax += tax;
                    x.tips += tips;
                    x.cover += cover;
                }
            }
        }
    }
    return out;
}

// A head table's sources, in its order (each head's after the one before).
std::vector<FloorSource> sourcesOf(const reports::HeadTable& heads)
{
    std::vector<FloorSource> out;
    for (const reports::Head& h : heads)
        for (const reports::Source& s : h.sources)
            out.push_back({&s, h.cover == reports::Cover::Persons});
    return out;
}

// Each head's figures over the periods: its sources' added, signed as the
// head says, the covers as the head counts them.
std::vector<std::vector<reports::Figures>> headFigures(const reports::HeadTable& heads,
                                                       const std::vector<std::vector<PeriodSums>>& sums)
{
    std::vector<std::vector<reports::Figures>> out;
    size_t next = 0;
    for (const reports::Head& h : heads) {
        std::vector<reports::Figures> f(sums.empty() ? 0 : sums.front().size());
        for (size_t s = 0; s < h.sources.size(); ++s, ++next)
            for (size_t p = 0; p < f.size(); ++p) {
                const PeriodSums& x = sums[next][p];
                f[p].amount += x.figure;
                f[p].service += x.service;
                f[p].tax += x.tax;
                f[p].total += x.figure + x.service + x.tax;
                f[p].cover += x.cover;
            }
        for (reports::Figures& x : f) {
            if (h.sign == reports::Sign::Negated) {
                x.amount = -x.amount;
                x.service = -x.service;
                x.tax = -x.tax;
                x.total = -x.total;
            }
            x.cover = h.cover == reports::Cover::None ? 0 : reports::significant15(x.cover);
        }
        out.push_back(std::move(f));
    }
    return out;
}

// The rows of a work table in one statement.
void insertValues(Database& db, const QString& table, const QStringList& columns, const std::vector<Params>& rows)
{
    QStringList tuples;
    Params all;
    const QString tuple = QStringLiteral("(%1)").arg(marks(columns.size()));
    for (const Params& r : rows) {
        tuples << tuple;
        all += r;
    }
    db.exec(QStringLiteral("INSERT INTO %1(%2) VALUES %3").arg(table, columns.join(QStringLiteral(", ")),
                                                               tuples.join(QStringLiteral(", "))),
            all);
}

}  // namespace

void Operations::revenueStatement()
{
    const QDate day = G().BusinessDate.addDays(-1);
    const reports::RevenueStatement s = reports::runRevenueStatement(m_db, day, int(m_hotel.rooms.size()));
    launchPreview(reports::revenueStatementRequest(m_db, s, Money()));
}

// The statement's heads and the rooms sold (the live room-rent and no-show
// lines of paying stays) over the day, the month and the year of the last
// closed day; the workstation's rows of its two work tables replaced in one
// transaction; the guest-nights of the day-close snapshots summed; the rows
// read back as the print reads them.
void Operations::revenueStatementFloor()
{
    const reports::Periods p = reports::Periods::of(G().BusinessDate.addDays(-1));
    const reports::HeadTable& heads = reports::revenueStatementHeads();
    reports::Source sold;
    sold.relation = QStringLiteral("s1");
    sold.figure = QStringLiteral("ammount");
    sold.codes = {QStringLiteral("SR001"), QStringLiteral("SN001")};
    sold.notVoided = true;
    sold.roomsLeftOut = {QStringLiteral("2000"), QStringLiteral("4000"), QStringLiteral("6000"), QStringLiteral("7000"),
                         QStringLiteral("8000")};
    sold.guestTypesLeftOut = {QStringLiteral("Folio"), QStringLiteral("House Use"), QStringLiteral("COMPLIMENTARY")};
    std::vector<FloorSource> sources = sourcesOf(heads);
    sources.push_back({&sold});
    const auto sums = floorSums(m_db, QStringLiteral("revenue statement"), sources, reports::revenueStatementGroupSpecs, {p.day, p.monthStart, p.yearStart}, p.day);
    const auto figures = headFigures(heads, sums);
    const QString ws = m_db.workstation();
    std::vector<Params> admin, serVat;
    for (size_t h = 0; h < heads.size(); ++h) {
        const auto& f = figures[h];
        Params a{heads[h].id, heads[h].group, heads[h].name}, v;
        for (size_t i = 0; i < 3; ++i) {
            a << qint64(std::llround(f[i].cover)) << f[i].amount.toSql() << f[i].total.toSql();
            v << f[i].service.toSql() << f[i].tax.toSql();
        }
        a << int(h) << ws;
        v << int(h) << ws;
        admin.push_back(a);
        serVat.push_back(v);
    }
    {
        Transaction t(m_db);
        m_db.exec(QStringLiteral("DELETE FROM tblAdminRev WHERE fldWorkstation = ?"), {ws});
        m_db.exec(QStringLiteral("DELETE FROM tblSerVatPesk WHERE fldWorkstation = ?"), {ws});
        insertValues(m_db, QStringLiteral("tblAdminRev"),
                     {QStringLiteral("fldId"), QStringLiteral("fldGrpId"), QStringLiteral("fldHead"), QStringLiteral("fldCoverT"),
                      QStringLiteral("fldRevTod"), QStringLiteral("fldTotalTod"), QStringLiteral("fldCoverM"),
                      QStringLiteral("fldRevMtd"), QStringLiteral("fldTotalMtd"), QStringLiteral("fldCoverY"),
                      QStringLiteral("fldRevYtd"), QStringLiteral("fldTotalYtd"), QStringLiteral("fldOrder"),
                      QStringLiteral("fldWorkstation")},
                     admin);
        insertValues(m_db, QStringLiteral("tblSerVatPesk"),
                     {QStringLiteral("serT"), QStringLiteral("vatT"), QStringLiteral("serM"), QStringLiteral("vatM"),
                      QStringLiteral("serY"), QStringLiteral("vatY"), QStringLiteral("fldOrder"), QStringLiteral("fldWorkstation")},
                     serVat);
        t.commit();
    }
    m_db.query(QStringLiteral("SELECT COALESCE(SUM(CASE WHEN SDATE >= ? THEN COALESCE(Person, 0) ELSE 0 END), 0), "
                              "COALESCE(SUM(CASE WHEN SDATE >= ? THEN COALESCE(Person, 0) ELSE 0 END), 0), "
                              "COALESCE(SUM(COALESCE(Person, 0)), 0) FROM PreviusMaster WHERE (Roomno IS NULL OR "
                              "Roomno NOT IN (2000, 4000, 6000, 7000, 8000)) AND SDATE >= ? AND SDATE <= ?"),
               {p.day, p.monthStart, p.yearStart, p.day});
    m_db.query(QStringLiteral("SELECT * FROM tblAdminRev WHERE fldWorkstation = ? ORDER BY fldId, fldOrder"), {ws});
}

void Operations::ledgerControlSheet()
{
    const QDate day = G().BusinessDate;
    launchPreview(reports::ledgerControlRequest(m_db, reports::runLedgerControl(m_db, day)));
}

// The sheet's heads and the control figures the same relations give (the
// paid outs, the refunds, the day's collections by cash, company and cheque,
// and card) over the business date and its month; the workstation's rows
// replaced; the opening balances; the rows read back as the print reads them.
void Operations::ledgerControlFloor()
{
    const QDate day = G().BusinessDate, monthFirst(day.year(), day.month(), 1);
    const reports::HeadTable& heads = reports::ledgerControlHeads();
    const auto folio = [](const char* code) {
        reports::Source s;
        s.relation = QStringLiteral("s1");
        s.figure = QStringLiteral("ammount");
        s.codes = {QLatin1String(code)};
        s.notVoided = true;
        return s;
    };
    const auto collected = [](const char* figure) {
        reports::Source s;
        s.relation = QStringLiteral("vwDailyCollection");
        s.figure = QLatin1String(figure);
        s.serviceColumn = s.taxColumn = QStringLiteral("0");
        return s;
    };
    const reports::Source figures[] = {folio("SP005"), folio("SR003"), collected("cash"), collected("Com + Cheque"),
                                       collected("Card")};
    std::vector<FloorSource> sources = sourcesOf(heads);
    for (const reports::Source& s : figures)
        sources.push_back({&s});
    const auto sums = floorSums(m_db, QStringLiteral("control sheet"), sources, reports::controlSheetGroupSpecs, {day, monthFirst}, day);
    const auto byHead = headFigures(heads, sums);
    const QString ws = m_db.workstation();
    std::vector<Params> rows;
    for (size_t h = 0; h < heads.size(); ++h) {
        const reports::Figures &d = byHead[h][0], &m = byHead[h][1];
        rows.push_back({heads[h].name, d.amount.toSql(), m.amount.toSql(), int(heads[h].id), d.service.toSql(),
                        d.tax.toSql(), m.service.toSql(), m.tax.toSql(), ws});
    }
    {
        Transaction t(m_db);
        m_db.exec(QStringLiteral("DELETE FROM tblGuestLedgerControl WHERE fldWorkstation = ?"), {ws});
        insertValues(m_db, QStringLiteral("tblGuestLedgerControl"),
                     {QStringLiteral("Head"), QStringLiteral("TodayAmt"), QStringLiteral("MtdAmt"), QStringLiteral("Flug"),
                      QStringLiteral("TodaySer"), QStringLiteral("TodayVat"), QStringLiteral("MtdSer"),
                      QStringLiteral("MtdVat"), QStringLiteral("fldWorkstation")},
                     rows);
        t.commit();
    }
    m_db.query(QStringLiteral("SELECT MAX(CASE WHEN TDate = ? THEN TDate_Balance END), "
                              "MAX(CASE WHEN TDate = ? THEN TDate_Balance END) FROM tblAcc_Report WHERE TDate IN (?, ?)"),
               {day.addDays(-1), monthFirst.addDays(-1), day.addDays(-1), monthFirst.addDays(-1)});
    m_db.query(QStringLiteral("SELECT * FROM tblGuestLedgerControl WHERE fldWorkstation = ? ORDER BY Flug"), {ws});
}

void Operations::fnbRevenueYear()
{
    const QDate day = G().BusinessDate;
    reports::runFnbRevenue(m_db, {day.addYears(-1).addDays(1), day});
}

// Every head's sales, adjustment, food and beverage sources over the year
// ending on the business date, and the workstation's rows replaced.
void Operations::fnbRevenueYearFloor()
{
    const QDate day = G().BusinessDate;
    const reports::FnbHeadTable& heads = reports::fnbRevenueHeads();
    std::vector<FloorSource> sources;
    for (const reports::FnbHead& h : heads)
        for (const auto* list : {&h.sales, &h.adjustments, &h.food, &h.beverage})
            for (const reports::Source& s : *list)
                sources.push_back({&s});
    const auto sums = floorSums(m_db, QStringLiteral("F & B revenue"), sources, reports::fnbRevenueGroupSpecs, {day.addYears(-1).addDays(1)}, day);
    const QString ws = m_db.workstation();
    std::vector<Params> rows;
    size_t next = 0;
    const auto take = [&](const std::vector<reports::Source>& list) {
        PeriodSums total;
        for (size_t i = 0; i < list.size(); ++i, ++next) {
            const PeriodSums& x = sums[next][0];
            total.figure += x.figure;
            total.service += x.service;
            total.tax += x.tax;
            total.tips += x.tips;
            total.cover += x.cover;
        }
        return total;
    };
    for (const reports::FnbHead& h : heads) {
        const PeriodSums sales = take(h.sales), adjustment = take(h.adjustments), food = take(h.food),
                         beverage = take(h.beverage);
        Money f, b, gross = sales.figure;
        if (h.gross == reports::Gross::FoodAndBeverage) {
            f = food.figure;
            b = beverage.figure;
            gross = f + b;
        } else if (h.gross == reports::Gross::SalesAsBeverage) {
            b = sales.figure;
        }
        const Money net = sales.figure - adjustment.figure, service = sales.service - adjustment.service,
                    vat = sales.tax - adjustment.tax;
        rows.push_back({h.id, h.group, h.name, h.covers ? qint64(std::llround(sales.cover)) : qint64(0), f.toSql(),
                        b.toSql(), gross.toSql(), adjustment.figure.toSql(), net.toSql(), sales.tips.toSql(),
                        service.toSql(), vat.toSql(), (net + service + vat).toSql(), ws});
    }
    Transaction t(m_db);
    m_db.exec(QStringLiteral("DELETE FROM tblFNBRev WHERE fldWorkstation = ?"), {ws});
    insertValues(m_db, QStringLiteral("tblFNBRev"),
                 {QStringLiteral("fldId"), QStringLiteral("fldGroup"), QStringLiteral("fldHead"), QStringLiteral("fldCover"),
                  QStringLiteral("fldFood"), QStringLiteral("fldBeverage"), QStringLiteral("fldGross"),
                  QStringLiteral("fldAdjustment"), QStringLiteral("fldNet"), QStringLiteral("fldTips"),
                  QStringLiteral("fldService"), QStringLiteral("fldVat"), QStringLiteral("fldTotal"),
                  QStringLiteral("fldWorkstation")},
                 rows);
    t.commit();
}

void Operations::roomControlFill()
{
    form<frmNewRoomControl>().cmdRefresh_Click();
    deliverPostedEvents();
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

void Operations::inHouseBill()
{
    reports::runRoomWiseGuestBill(m_db, Money::fromTaka(85));
    launchPreview(reports::roomWiseBillRequest(m_db, G().BusinessDate));
}

// The bill's work rows written and read back as its print reads them: this
// workstation's rows cleared; a head row per stay in house with every column
// the bill's has, its lines' texts from the stay's open lines summed in SQL
// (each charge line by its codes, the service, VAT, gross, allowances,
// advances, refund and balance: the sums the bill works out, as plain
// numbers); its lines from the head rows (a line per text, numbered in the
// bill's order), each set in one INSERT ... SELECT; then the columns the
// print reads of the view, in its order.
void Operations::inHouseBillFloor()
{
    const QString ws = m_db.workstation();
    const QString restaurant =
        QStringLiteral("'SBA01', 'SLA01', 'SDA01', 'SSA01', 'SBA02', 'SLA02', 'SDA02', 'SSA02', 'SBA04', 'SLA04', "
                       "'SDA04', 'SSA04', 'SBF01'");
    const QString tips = QStringLiteral("g.tipsy = 1");
    // The charge lines in the bill's order: their codes, and whether the
    // line takes the tips or leaves them out.
    const struct {
        QString codes;
        int tipsRule;  // 0 any, 1 only the tips, 2 none of them
        const char* label;
        int flug;
    } charges[] = {{QStringLiteral("'SR001', 'SN001'"), 0, "Room Rent/No Show", 1},
                   {QStringLiteral("'SM003'"), 0, "Extra Bed", 2},
                   {QStringLiteral("'SM001'"), 0, "Mini Bar", 3},
                   {QStringLiteral("'SL002'"), 0, "Laundry", 4},
                   {restaurant, 2, "Restaurant", 5},
                   {QStringLiteral("'SBA05', 'SLA05', 'SDA05', 'SSA05', 'SC001'"), 0, "Banquet", 6},
                   {QStringLiteral("'SBA06', 'SLA06', 'SDA06', 'SSA06'"), 0, "Conference", 7},
                   {QStringLiteral("'SP001', 'SP002', 'SP003'"), 0, "Telephone", 8},
                   {QStringLiteral("'BC001'"), 0, "Buseness Center", 8},
                   {QStringLiteral("'SR002'"), 0, "Transport", 9},
                   {QStringLiteral("'JSS03'"), 0, "Gift Shop", 10},
                   {QStringLiteral("'SBA03', 'SLA03', 'SDA03', 'SSA03'"), 0, "Bakery", 11},
                   {QStringLiteral("'JSS13'"), 0, "Fitness Center", 12},
                   {QStringLiteral("'JSS02', 'JSS04'"), 0, "SPA", 13},
                   {restaurant, 1, "Tips", 14},
                   {QStringLiteral("'SP005'"), 0, "Paid Out", 15},
                   {QStringLiteral("'SM002'"), 2, "MISC", 16}};
    QStringList sums, texts, all;
    int n = 0;
    for (const auto& c : charges) {
        ++n;
        const QString rule = c.tipsRule == 1 ? QStringLiteral(" AND %1").arg(tips)
                             : c.tipsRule == 2 ? QStringLiteral(" AND NOT %1").arg(tips)
                                               : QString();
        sums << QStringLiteral("SUM(CASE WHEN g.scode IN (%1)%2 THEN g.a ELSE 0 END) AS c%3")
                    .arg(c.codes, rule)
                    .arg(n);
        texts << QStringLiteral("CASE WHEN s.c%1 > 0 THEN CAST(s.c%1 AS TEXT) END").arg(n);
        all << QStringLiteral("s.c%1").arg(n);
    }
    const QString rule = QStringLiteral("'-------------------------------'");
    texts << rule << QStringLiteral("'Sub Total  ' || CAST(%1 AS TEXT)").arg(all.join(QStringLiteral(" + ")))
          << QStringLiteral("CAST(s.service AS TEXT)") << QStringLiteral("CAST(s.vat AS TEXT)") << rule
          << QStringLiteral("'Sub Total  ' || CAST(s.gross AS TEXT)") << QStringLiteral("CAST(s.allowed AS TEXT)") << rule
          << QStringLiteral("'Sub Total  ' || CAST(s.gross - s.allowed AS TEXT)") << QStringLiteral("CAST(s.advance AS TEXT)")
          << QStringLiteral("CASE WHEN s.refund > 0 THEN CAST(s.refund AS TEXT) END") << rule
          << QStringLiteral("'Total Balance  ' || CAST(s.balance AS TEXT)");
    QStringList lineColumns;
    for (int i = 1; i <= texts.size(); ++i)
        lineColumns << QStringLiteral("fldLine%1").arg(i);
    const QString adjusts = folio::adjustmentSql(QStringLiteral("l"));
    const QString inHouse = QStringLiteral("m.gust = 1 AND m.roomno NOT IN (4000, 6000, 7000, 8000, 300, 400, 500)");
    {
        Transaction t(m_db);
        m_db.exec(QStringLiteral("DELETE FROM tblBillSub WHERE fldWorkstation = ?"), {ws});
        m_db.exec(QStringLiteral("DELETE FROM tblBillHead WHERE fldWorkstation = ?"), {ws});
        m_db.exec(
            QStringLiteral(
                "INSERT INTO tblBillHead(RoomNo, Rcard, gName, RoomRent, ArrivalDate, ArrivalTime, DeptDate, DeptTime, "
                "%1, fldWorkstation) SELECT m.roomno, m.rcard, m.gname2 || '  ' || m.fname || '  ' || m.lname, "
                "'USD ' || CAST(m.taka AS TEXT) || ' ++', CAST(m.doar AS TEXT) || ' ' || m.toar, m.toar, "
                "CAST(m.dod AS TEXT) || ' ' || m.tod, m.tod, %2, ? FROM Master m LEFT JOIN (SELECT g.card, %3, "
                "SUM(CASE WHEN g.adj = 1 THEN -g.sv ELSE g.sv END) AS service, "
                "SUM(CASE WHEN g.adj = 1 THEN -g.tx ELSE g.tx END) AS vat, "
                "SUM(CASE WHEN g.adj = 1 THEN -(g.sv + g.tx) ELSE g.a + g.sv + g.tx END) AS gross, "
                "SUM(CASE WHEN g.adj = 1 THEN g.cr ELSE 0 END) AS allowed, "
                "SUM(CASE WHEN g.scode IN ('SP004', 'SP005', 'SP006', 'SP007') THEN g.cr ELSE 0 END) AS advance, "
                "SUM(CASE WHEN g.scode = 'SR003' THEN g.a ELSE 0 END) AS refund, SUM(g.bal) AS balance "
                // The stays' open lines summed by card and code first, as
                // the bill reads them.
                "FROM (SELECT mm.rcard AS card, l.scode, "
                "CASE WHEN LOWER(COALESCE(l.Sname, '')) LIKE '%tips%' THEN 1 ELSE 0 END AS tipsy, "
                "CASE WHEN %4 THEN 1 ELSE 0 END AS adj, SUM(COALESCE(l.ammount, 0)) AS a, "
                "SUM(COALESCE(l.service, 0)) AS sv, SUM(COALESCE(l.tax, 0)) AS tx, SUM(COALESCE(l.credit, 0)) AS cr, "
                "SUM(%5) AS bal FROM Master mm JOIN s1 l ON l.billno = TRIM(mm.rcard) AND l.close = 0 "
                "AND (l.Bfast IS NULL OR l.Bfast <> 'Y') WHERE mm.gust = 1 GROUP BY mm.rcard, l.scode, "
                "CASE WHEN LOWER(COALESCE(l.Sname, '')) LIKE '%tips%' THEN 1 ELSE 0 END, CASE WHEN %4 THEN 1 ELSE 0 END) g "
                "GROUP BY g.card) s ON s.card = m.rcard "
                "WHERE %6")
                .arg(lineColumns.join(QStringLiteral(", ")), texts.join(QStringLiteral(", ")),
                     sums.join(QStringLiteral(", ")), adjusts, folio::lineBalanceSql(QStringLiteral("l")), inHouse),
            {ws});
        // The bill's lines from its head rows: a line per text, with its
        // label, numbered in the bill's order.
        QStringList kinds, picks;
        Params labels;
        const char* const totals[] = {nullptr, nullptr, "Service     10%", "Govt. VAT 15%", nullptr, nullptr,
                                      "Discount/Adjustment", nullptr, nullptr, "Advance Payment", "Refund", nullptr,
                                      nullptr};
        for (int i = 0; i < int(lineColumns.size()); ++i) {
            const bool charge = i < int(std::size(charges));
            const char* label = charge ? charges[i].label : totals[i - int(std::size(charges))];
            kinds << QStringLiteral("SELECT %1 AS n, %2 AS flug, CAST(? AS TEXT) AS label")
                         .arg(i + 1)
                         .arg(charge ? charges[i].flug : 17 + i - int(std::size(charges)));
            labels << (label ? QVariant(QString::fromLatin1(label)) : QVariant(QMetaType::fromType<QString>()));
            picks << QStringLiteral("WHEN %1 THEN h.%2").arg(i + 1).arg(lineColumns[i]);
        }
        m_db.exec(QStringLiteral("INSERT INTO tblBillSub(Rcard, sName, Amount, Flug, fldOrder, fldWorkstation) "
                                 "SELECT Rcard, label, amount, flug, n, ws FROM (SELECT h.Rcard, k.n, k.flug, k.label, "
                                 "CASE k.n %1 END AS amount, h.fldWorkstation AS ws FROM tblBillHead h "
                                 "CROSS JOIN (%2) k WHERE h.fldWorkstation = ?) x WHERE amount IS NOT NULL")
                      .arg(picks.join(QLatin1Char(' ')), kinds.join(QStringLiteral(" UNION ALL "))),
                  labels + Params{ws});
        t.commit();
    }
    m_db.query(QStringLiteral("SELECT roomno, Rcard, gName, RoomRent, ArrivalDate, DeptDate, sName, Amount "
                              "FROM vwRoomWiseGuestBill WHERE fldWorkstation = ? ORDER BY roomno, Rcard, Flug, fldOrder"),
               {ws});
}

// ---------------------------------------------------------------- the table

void Operations::outletSettlement()
{
    if (!dineInRoom(m_db, clerkOf(m_db), diningRoom(), Money::fromTaka(1200)))
        throw DbError(QStringLiteral("the dinner of room %1 was not settled").arg(diningRoom()));
}

void Operations::outletSettlementFloor()
{
    // The order line, the bill's header and settled row, the line paid and
    // the charge on the room's folio.
    const int room = diningRoom();
    const QDate day = G().BusinessDate;
    Transaction t(m_db);
    const QString rcard = inHouseCard(m_db, room);
    const qint64 bill = qint64(variantNumber(m_db.scalar(QStringLiteral("SELECT COALESCE(MAX(kotno), 0) + 1 FROM sales"))));
    m_db.exec(QStringLiteral("INSERT INTO sales(itemcode, kotno, itemname, quentity, unitprice, totalprice, date, "
                             "tableno, roomno, time, closer, paid, cancel, Service, VAT) "
                             "VALUES('F0001', ?, 'Dinner', 1, 1200, 1200, ?, ?, ?, 'RESTAURANT(DINNER)', 'N', 'N', "
                             "'N', 120, 198)"),
              {bill, day, QStringLiteral("R%1").arg(room), room});
    // The bill's discounts, its printable lines copied from the order and
    // its header.
    m_db.exec(QStringLiteral("INSERT INTO AllResDiscount(kotno, Food, Beverage, Tips, Promotion) VALUES(?, 0, 0, 0, 0)"),
              {bill});
    m_db.exec(QStringLiteral("INSERT INTO SalesSub(itemcode, kotno, itemname, quentity, unitprice, totalprice, date, "
                             "tableno, roomno, time) SELECT itemcode, kotno, itemname, quentity, unitprice, totalprice, "
                             "date, tableno, roomno, time FROM sales WHERE kotno = ?"),
              {bill});
    m_db.exec(QStringLiteral("INSERT INTO tbldiscount(date, tableno, kotno, totalcost, gtotal, service, tax, ttotal, "
                             "roomno) VALUES(?, ?, ?, 1200, 1200, 120, 198, 1518, ?)"),
              {day, QStringLiteral("R%1").arg(room), bill, room});
    m_db.exec(QStringLiteral("INSERT INTO bill1(tableno, Roomno, date, kotno, totalprice, amount, paymode, paid, "
                             "time, scode) VALUES('0', ?, ?, ?, 1200, 1518, 'Room Transfer', '1', "
                             "'RESTAURANT(DINNER)', 'SDA01')"),
              {room, day, bill});
    m_db.exec(QStringLiteral("UPDATE sales SET paid = 'Y', closer = 'Y' WHERE kotno = ?"), {bill});
    m_db.exec(QStringLiteral("INSERT INTO s1(itemid, date, billno, roomno, Sname, ammount, service, tax, scode, close) "
                             "SELECT COALESCE(MAX(itemid), 0) + 1, ?, ?, ?, 'Restaurant', 1200, 120, 198, 'SDA01', 0 "
                             "FROM s1"),
              {day, rcard, room});
    writeAuditRow(m_db, QStringLiteral("Restaurant"), 2);  // the print's and the settlement's
    t.commit();
}

void Operations::cityStatement()
{
    const QDate day = G().BusinessDate;
    launchPreview(accounts::statementReport(m_db, m_hotel.busiestCompany, m_hotel.size.firstDay, day, day));
}

void Operations::cityStatementFloor()
{
    // The account's rows of the range with their running balance, written
    // as the workstation's statement rows (which the ledger's export reads
    // too, so the print must write them) and read back, and its balance to
    // the business date. The period's balance is the last row's.
    const QDate day = G().BusinessDate;
    const QString no = variantText(
        m_db.scalar(QStringLiteral("SELECT CA_NO FROM ca_list WHERE CA_NAME = ?"), {m_hotel.busiestCompany}));
    {
        Transaction t(m_db);
        m_db.exec(QStringLiteral("DELETE FROM cityDemo WHERE fldWorkstation = ?"), {m_db.workstation()});
        m_db.exec(QStringLiteral("INSERT INTO cityDemo(AC_NO, AC_NAME, PERTICULAR, REF, BILL_NO, BY, DR, CR, BL, CR_TYPE, "
                                 "DATE, ItemId, fldWorkstation) SELECT AC_NO, AC_NAME, PERTICULAR, REF, BILL_NO, BY, "
                                 "COALESCE(DR, 0), COALESCE(CR, 0), SUM(COALESCE(DR, 0) - COALESCE(CR, 0)) "
                                 "OVER (ORDER BY DATE, ItemId ROWS UNBOUNDED PRECEDING), CR_Type, DATE, ItemId, ? "
                                 "FROM city WHERE AC_NO = ? AND DATE BETWEEN ? AND ?"),
                  {m_db.workstation(), no, m_hotel.size.firstDay, day});
        t.commit();
    }
    m_db.query(QStringLiteral("SELECT * FROM cityDemo WHERE fldWorkstation = ? AND AC_NO = ? ORDER BY DATE, ItemId"),
               {m_db.workstation(), no});
    m_db.query(QStringLiteral("SELECT COALESCE(SUM(DR), 0) - COALESCE(SUM(CR), 0) FROM city WHERE AC_NO = ? "
                              "AND DATE BETWEEN ? AND ?"),
               {no, QDate(2000, 1, 1), day});
}

void Operations::openLauncher()
{
    G().ParamReportNo = 16;
    G().ParamCaller = reportdesk::kAnyDatesCaller;
    frmparameter& f = form<frmparameter>();
    f.date2->setDate(G().BusinessDate.addDays(-1));
    f.date1->setDate(f.date2->date().addDays(-29));
    deliverPostedEvents();
}

void Operations::launcherMonth()
{
    // The clerk's Preview: the report's rows read and its first page shown,
    // the pages counted once it has painted. A preview of the report still
    // open shows the new pages.
    form<frmparameter>().cmdpreview_Click();
    // A report that fails is a box, and leaves no preview behind.
    if (report::openPreviews().isEmpty())
        throw DbError(QStringLiteral("the launcher's room revenue showed no preview"));
}

void Operations::launcherMonthFloor()
{
    // What the report reads: the period's half-day charges counted, its
    // adjustments summed, and the seven columns it prints of the view's rows.
    const QDate last = G().BusinessDate.addDays(-1), first = last.addDays(-29);
    m_db.query(QStringLiteral("SELECT COUNT(ammount) FROM vwPeskRoom WHERE date BETWEEN ? AND ? "
                              "AND Sname = 'Half Day Charge' AND roomno <> 2000"),
               {first, last});
    m_db.query(QStringLiteral("SELECT COALESCE(SUM(credit), 0), COALESCE(SUM(service), 0), COALESCE(SUM(tax), 0), "
                              "COALESCE(SUM(credit + service + tax), 0) FROM s1 WHERE date BETWEEN ? AND ? "
                              "AND Bfast <> 'Y' AND scode IN ('DR001', 'DM003', 'DN001') AND roomno <> 2000"),
               {first, last});
    m_db.query(QStringLiteral("SELECT date, roomno, billno, Sname, ammount, service, tax FROM vwPeskRoom "
                              "WHERE ammount > 0 AND date >= ? AND date <= ? ORDER BY date, roomno"),
               {first, last});
}

void Operations::availabilityYear()
{
    availability::purgeRoomNights(m_db, G().BusinessDate);
    availability::ChartInput in;
    in.first = G().BusinessDate;
    in.last = in.first.addDays(364);
    in.firstDay = in.first;
    in.type = availability::kAllTypes;
    availability::buildChart(m_db, in);
}

void Operations::availabilityYearFloor()
{
    const QDate first = G().BusinessDate;
    m_db.query(QStringLiteral("SELECT date, roomtype, SUM(roomno) FROM tblRoomControlTARN WHERE date BETWEEN ? AND ? "
                              "GROUP BY date, roomtype ORDER BY date, roomtype"),
               {first, first.addDays(364)});
    m_db.query(QStringLiteral("SELECT Room_Type, COUNT(*) FROM rlist WHERE status = 'Out Of Order' GROUP BY Room_Type"));
}

void Operations::functionBill()
{
    banquets::FunctionBillPrint p;
    p.functionNo = m_hotel.openFunction;
    p.date = G().BusinessDate;
    p.discountRate = Money::fromTaka(5);
    p.discount = Money();
    p.serviceRate = Money::fromTaka(10);
    p.vatRate = Money::fromTaka(15);
    p.serviceText = QStringLiteral("10%");
    p.vatText = QStringLiteral("15%");
    const banquets::FunctionBillResult r = banquets::printFunctionBill(m_db, p, clerkOf(m_db));
    if (r.kind != banquets::FunctionBillResult::Printed)
        throw DbError(QStringLiteral("the bill of function %1 was not printed (%2)").arg(p.functionNo).arg(int(r.kind)));
    report::render(r.request);
}

void Operations::functionBillFloor()
{
    // The rows the print writes, each set in one statement from the items:
    // every item's share (5 % discount, 10 % service, 15 % VAT, four
    // decimals), the bill row from their sums, this workstation's sheet;
    // and the function's guest line the bill shows.
    const qint64 fn = m_hotel.openFunction;
    Transaction t(m_db);
    m_db.exec(QStringLiteral("UPDATE tblfun_dtl_dtl SET DisAmt = ROUND(totalamount * 0.05, 4), "
                             "Amount = ROUND(totalamount * 0.95, 4), service = ROUND(totalamount * 0.095, 4), "
                             "tax = ROUND(totalamount * 0.15675, 4), discount = 5 "
                             "WHERE functionno = ? AND itemtype <> 'PAYMENT'"),
              {fn});
    m_db.exec(QStringLiteral("INSERT INTO tblfunbill(functionno, date, totalprice, discountrate, discountamount, "
                             "afterdiscount, scrate, scharge, taxrate, taxamt, grandtotal, time, userid, paid, close, "
                             "PayMode, chargeTo) "
                             "SELECT ?, ?, SUM(totalamount) * 0.95, 5, ROUND(SUM(totalamount) * 0.05, 0), "
                             "SUM(totalamount) * 0.95, 10, ROUND(SUM(totalamount) * 0.095, 4), 15, "
                             "ROUND(SUM(totalamount) * 0.15675, 4), ROUND(SUM(totalamount) * 1.20175, 0), "
                             "'6:00:00 PM', 'FRONT', 1, 0, '', '' "
                             "FROM tblfun_dtl_dtl WHERE functionno = ? AND close = 0 AND paid = 0"),
              {fn, G().BusinessDate, fn});
    m_db.exec(QStringLiteral("DELETE FROM tblfun_foodbill WHERE fldWorkstation = ?"), {m_db.workstation()});
    m_db.exec(QStringLiteral("INSERT INTO tblfun_foodbill(itemid, functionno, itemtype, itemcode, itemname, unitprice, "
                             "person, shiftcount, totalamount, tax, service, discount, dtime, Amount, DisAmt, "
                             "foodsl, fldWorkstation) "
                             "SELECT itemid, functionno, itemtype, itemcode, itemname, unitprice, person, shiftcount, "
                             "totalamount, tax, service, discount, dtime, Amount, DisAmt, itemtype, ? "
                             "FROM tblfun_dtl_dtl WHERE functionno = ? AND itemtype <> 'PAYMENT'"),
              {m_db.workstation(), fn});
    m_db.query(QStringLiteral("SELECT * FROM vw_guestinfo WHERE functionno = ?"), {fn});
    t.commit();
}

const std::vector<Operation>& operationTable()
{
    using O = Operations;
    const QString screen = QStringLiteral("under 100 ms");
    const QString lan = QStringLiteral("LAN: under 100 ms");  // a desk save: its goal is over the LAN
    const QString print = kReportGoal;  // every report printed
    static const std::vector<Operation> table = [&] {
    std::vector<Operation> rows = {
        {"registration form open", screen, false, {}, &O::registrationFormOpen, &O::registrationFormFloor},
        {"vacant-room list", screen, false, {}, &O::vacantRoomList, &O::vacantRoomFloor},
        {"in-house list", screen, false, {}, &O::inHouseList, &O::inHouseFloor},
        {"room chart refresh", screen, false, &O::closeAllWindows, &O::roomChartRefresh, &O::roomChartFloor},
        {"room chart refresh, open", screen, false, &O::openRoomChart, &O::roomChartRefreshOpen, &O::roomChartFloor},
        {"check-in save", lan, true, {}, &O::checkIn, &O::checkInFloor, true, "frmhotel2"},
        {"folio of the longest stay", screen, false, {}, &O::folioLoad, &O::folioFloor},
        {"posting a charge", lan, true, {}, &O::postCharge, &O::postChargeFloor, true, "frmservice"},
        {"check-out with final bill", lan, true, &O::settleForCheckOut, &O::checkOut, &O::checkOutFloor, true,
         "frmservice", 0, QStringLiteral("under 80 ms")},
        {"day close", QStringLiteral("within 1.2x floor"), true, {}, &O::dayClose, &O::dayCloseFloor},
        {"daily guest list (annex)", print, false, {}, &O::annexGuestList, &O::annexGuestListFloor},
        {"daily guest list without rate", print, false, {}, &O::guestListWithoutRate, &O::guestListWithoutRateFloor},
        {"police report", print, false, {}, &O::policeReport, &O::policeReportFloor},
        {"local police report", print, false, {}, &O::localPoliceReport, &O::localPoliceReportFloor},
        {"guest ledger", print, false, {}, &O::guestLedger, &O::guestLedgerFloor},
        {"front-office collection", print, false, {}, &O::frontCash, &O::frontCashFloor},
        {"revenue statement, day to year", print, false, {}, &O::revenueStatement,
         &O::revenueStatementFloor},
        {"room control chart fill", screen, false, &O::closeAllWindows, &O::roomControlFill, &O::roomControlFloor},
        // Their work-table rows are the workstation's, replaced by each run,
        // and the print reads them committed.
        {"guest ledger control sheet", print, false, {}, &O::ledgerControlSheet,
         &O::ledgerControlFloor},
        {"in-house summary bill", print, false, {}, &O::inHouseBill, &O::inHouseBillFloor},
        {"availability chart, 31 days", screen, true, {}, &O::availabilityChart, &O::availabilityChartFloor},
        {"F & B revenue of a year", QStringLiteral("within 2x floor"), true, {}, &O::fnbRevenueYear,
         &O::fnbRevenueYearFloor},
        {"outlet order and settlement", lan, true, {}, &O::outletSettlement, &O::outletSettlementFloor, true,
         "frmRestOrder"},
        {"city ledger, busiest company", print, false, {}, &O::cityStatement, &O::cityStatementFloor},
        {"launcher room revenue, month", print, false, &O::openLauncher, &O::launcherMonth, &O::launcherMonthFloor},
        {"availability chart, a year", screen, true, {}, &O::availabilityYear, &O::availabilityYearFloor},
        {"banquet function bill", lan, true, {}, &O::functionBill, &O::functionBillFloor, true, "frmFunBillPrint"},
    };
    // Each report twice: as the clerk waits for it (from the launch until
    // its first page shows with the whole count, the events delivered
    // meanwhile) and as a print, every page laid out. Both against the floor,
    // which reads every row the report prints.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].goal != print)
            continue;
        const std::function<void(Operations&)> run = rows[i].run;
        rows[i].run = [run](Operations& o) {
            run(o);
            untilCounted();
        };
        Operation printed = rows[i];
        printed.name += QStringLiteral(", print");
        printed.run = [run](Operations& o) {
            run(o);
            everyPageLaidOut();
        };
        rows.insert(rows.begin() + std::ptrdiff_t(++i), std::move(printed));
    }
    // Every desk that sells, each of its usual pay modes.
    for (Operation& desk : deskOperations())
        rows.push_back(std::move(desk));
    return rows;
    }();
    return table;
}

}  // namespace hotel::bench
