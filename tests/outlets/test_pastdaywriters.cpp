// The writers let write a day already closed, found in the sources: each
// holds the business date first, so a workstation still showing a day that
// another one closed is refused with the closed day's words and writes
// nothing; on the day held each writes its own row on its own earlier day
// (the bill's, the line's, the advance's, the picked exchange day) and its
// audit row on the business date. The back-date right is held to the
// business date the save read, not to the day the workstation shows.

#include "accounts/accountmaster.h"
#include "accounts/desk/cashierentry.h"
#include "core/businessdate.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/rows.h"
#include "core/schema.h"
#include "exchange/slip.h"
#include "folio/frontrebill.h"
#include "folio/linecorrection.h"
#include "frontoffice/checkin.h"
#include "giftshop/giftshop.h"
#include "laundry/laundrydesk.h"
#include "outlets/orderentry.h"
#include "outlets/outlet.h"
#include "outlets/tablebooking.h"
#include "pos/orderbook.h"
#include "pos/paymodes.h"
#include "pos/rebill.h"
#include "pos/settlement.h"
#include "spa/spadesk.h"
#include "support/builders.h"
#include "support/deskbills.h"
#include "support/testdb.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <type_traits>

using namespace hotel;

namespace {

const QDate kToday{2024, 3, 30};
const QDate kClosed{2024, 3, 29};
const QDate kAdvanceDay{2024, 3, 20};

// Every right's key the program's sources make, or name a step to take
// one (PastDayKey<PastDayRight::...>), and every naming of the tests' own
// opener: the file (from src/) and the right.
// The compiler already lets only the writers a right names make its key;
// this is the second line, against a key made by a way the friends of its
// class do not see.
QSet<QString> permitsInTheSources()
{
    QSet<QString> found;
    const QString root = QStringLiteral(HOTEL_SOURCE_DIR "/src");
    static const QRegularExpression key(
        QStringLiteral("PastDayKey\\s*<\\s*PastDayRight::(\\w+)\\s*>|\\b(PastDayWriteForTests)\\b"));
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString file = QDir(root).relativeFilePath(path);
        // The keys' own declarations.
        if (file == QLatin1String("core/businessdate.h"))
            continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        // The tests' opener named in the program is found as a right of its own.
        for (auto m = key.globalMatch(text); m.hasNext();) {
            const QRegularExpressionMatch k = m.next();
            found << file + QLatin1Char(' ') + (k.hasCaptured(1) ? k.captured(1) : k.captured(2));
        }
    }
    return found;
}

QString rightWord(PastDayRight r)
{
    switch (r) {
    case PastDayRight::AdvancesMoved: return QStringLiteral("AdvancesMoved");
    case PastDayRight::Rebill: return QStringLiteral("Rebill");
    case PastDayRight::ServiceModify: return QStringLiteral("ServiceModify");
    case PastDayRight::OlderServiceUpdate: return QStringLiteral("OlderServiceUpdate");
    case PastDayRight::FrontOfficeRebill: return QStringLiteral("FrontOfficeRebill");
    case PastDayRight::EarlierBillToRoom: return QStringLiteral("EarlierBillToRoom");
    case PastDayRight::OlderExchangeEntry: return QStringLiteral("OlderExchangeEntry");
    case PastDayRight::CashierEntry: return QStringLiteral("CashierEntry");
    case PastDayRight::OpeningRow: return QStringLiteral("OpeningRow");
    case PastDayRight::TableAdvanceDay: return QStringLiteral("TableAdvanceDay");
    case PastDayRight::EarlierBillToLedger: return QStringLiteral("EarlierBillToLedger");
    }
    return {};
}

// Outside a right's writers, here as in any new writer, neither its key
// nor a permit from the right's value alone can be made, nor one emplaced
// in an optional: such a writer does not compile.
template <PastDayRight... R>
struct KeysOf {
    static constexpr bool madeOnlyByTheirWriters = ((!std::is_default_constructible_v<PastDayKey<R>>) && ...);
    static QList<PastDayRight> rights() { return {R...}; }
};
using EveryKey = KeysOf<PastDayRight::AdvancesMoved, PastDayRight::Rebill, PastDayRight::ServiceModify,
                        PastDayRight::OlderServiceUpdate, PastDayRight::FrontOfficeRebill,
                        PastDayRight::EarlierBillToRoom, PastDayRight::OlderExchangeEntry,
                        PastDayRight::CashierEntry, PastDayRight::OpeningRow, PastDayRight::TableAdvanceDay,
                        PastDayRight::EarlierBillToLedger>;
static_assert(EveryKey::madeOnlyByTheirWriters);
static_assert(!std::is_constructible_v<PastDayWrite, Database&, const HeldBusinessDate&, PastDayRight, const QDate&>);
static_assert(!std::is_constructible_v<PastDayWrite, Database&, const HeldBusinessDate&, PastDayRight, const QDate&,
                                       const QDate&>);
static_assert(std::is_constructible_v<PastDayWrite, Database&, const HeldBusinessDate&,
                                      PastDayKey<PastDayRight::Rebill>, const QDate&>);

class PastDayWriters : public test::DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        G().UserId = QStringLiteral("CASHIER");
        setBusinessDate(kToday);
        Database& db = database();
        db.exec("UPDATE srt2 SET service = 10, tax = 15, rate = 80");
        for (int room : {101, 102}) {
            test::addRoom(db, {.no = room});
            test::addStay(db, {.room = room});
        }
        // Three lines of today on room 101, for the corrections.
        for (int i = 0; i < 3; ++i)
            m_lines << test::addFolioLine(db, {.room = 101, .ammount = 1000, .service = 100, .tax = 165,
                                               .billno = rcard(101), .sname = QStringLiteral("Laundry"), .date = kToday});
        // A line of the closed day on room 101.
        m_closedLine = test::addFolioLine(db, {.room = 101, .ammount = 1000, .billno = rcard(101),
                                               .sname = QStringLiteral("Laundry"), .date = kClosed});
        // A cash payment of the closed day on room 101, for the front-office rebill.
        m_payment = test::addFolioLine(db, {.room = 101, .scode = QStringLiteral("SP004"), .credit = 500,
                                            .billno = rcard(101), .sname = QStringLiteral("Cash Payment"), .date = kClosed});
        db.exec("UPDATE s1 SET payment = 'Cash', name = 'JOHN SMITH' WHERE itemid = ?", {m_payment});
        // A reservation arriving today with an advance of the 20th.
        test::addRoom(db, {.no = 103});
        test::addReservation(db, {.regno = 15, .counter = 1, .room = 103, .arrival = kToday, .departure = kToday.addDays(2)});
        insertRow(db, QStringLiteral("r1"),
                  Row{{QStringLiteral("itemid"), 1},
                      {QStringLiteral("date"), kAdvanceDay},
                      {QStringLiteral("billno"), QStringLiteral("00000015")},
                      {QStringLiteral("amount"), Money::fromTaka(2000).toSql()},
                      {QStringLiteral("paytype"), QStringLiteral("Cash")},
                      {QStringLiteral("userid"), QStringLiteral("CASHIER")},
                      {QStringLiteral("time"), QStringLiteral("10:00:00 AM")},
                      {QStringLiteral("transfer"), 0},
                      {QStringLiteral("close"), 0},
                      {QStringLiteral("scode"), QStringLiteral("CA001")},
                      {QStringLiteral("remarks"), QString()},
                      {QStringLiteral("refund"), 0},
                      {QStringLiteral("fldShiftId"), 1},
                      {QStringLiteral("RegProof"), QStringLiteral("00000015-01")},
                      {QStringLiteral("refDate"), QDate(1990, 1, 1)},
                      {QStringLiteral("refUserId"), QString()}});
        // The restaurant's bill 57 of the closed day, settled in cash, and
        // its bill 58 of the closed day, still open (kept past the close).
        db.exec("INSERT INTO bill1(tableno, Roomno, chargeto, date, kotno, waiterno, totalprice, amount, paymode, "
                "paid, time, scode, userid, kotmain, fldCash) VALUES('5', 0, '0', ?, 57, 'RAHIM', 1234, 1234, "
                "'Cash', '1', 'RESTAURANT(DINNER)', 'SBD01', 'CASHIER', '12', 1234)",
                {kClosed});
        db.exec("INSERT INTO tbldiscount(kotno, totalcost, service, tax, damount, ttotal) VALUES(57, 1100, 60, 74, 0, 1234)");
        openBill(restaurant(), 58, Money::fromTaka(500), kClosed);
        openBill(restaurant(), 59, Money::fromTaka(600), kClosed);
        const std::vector<const pos::Desk*> desks = roomPostingDesks();
        for (int i = 0; i < int(desks.size()); ++i)
            openBill(*desks[i], earlierBillOf(i), Money::fromTaka(300), kClosed);
        // A company of the city ledger, for the cashier's entry and a table booking's advance.
        db.exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER) VALUES('HA0301', 'ACME TRADERS', 'COMPANY')");
    }

    static const pos::Desk& restaurant() { return outlets::mainRestaurant(); }
    // Every desk that sells and posts a bill to a room's folio: the
    // outlets' descriptions and the counter desks, once each.
    static std::vector<const pos::Desk*> roomPostingDesks()
    {
        std::vector<const pos::Desk*> all;
        for (const outlets::Outlet& o : outlets::outletDescriptions())
            all.push_back(&o);
        for (const pos::Desk* d : {&spa::spaDesk(), &giftshop::giftShopDesk(), &laundry::laundryDesk()})
            all.push_back(d);
        std::vector<const pos::Desk*> out;
        QSet<QString> keys;
        for (const pos::Desk* d : all)
            if (d->postings.postsToFolio && pos::roomRule(*d) && !keys.contains(d->id.key)) {
                keys << d->id.key;
                out.push_back(d);
            }
        return out;
    }
    // The bill of the closed day each such desk keeps open past the close.
    static qint64 earlierBillOf(int desk) { return 700 + desk; }
    static QString rcard(int room) { return QStringLiteral("2024033%1").arg(room, 5, 10, QLatin1Char('0')); }
    static ClerkContext on(const QDate& day)
    {
        return test::cashierOn(day);
    }

    // An open bill of one line of the desk's first priced group.
    void openBill(const pos::Desk& d, qint64 bill, Money price, const QDate& day)
    {
        Row line;
        line.set("itemcode", "T0001")
            .set("kotno", bill)
            .set("itemname", "Test item")
            .set("quentity", Money::fromTaka(1))
            .set("unitprice", price)
            .set("totalprice", price)
            .set("date", day)
            .set("tableno", "5")
            .set("roomno", 0)
            .set("waiterno", d.orders.linesWaiter.isEmpty() ? QStringLiteral("W1") : d.orders.linesWaiter)
            .set("time", "TEST")
            .set("closer", "N")
            .set("paid", "N")
            .set("cancel", "N")
            .set("staffno", d.orders.staffNo)
            .set("foodtype", d.bills.pricedTypes.value(0))
            .set("LineId", bill);
        insertRow(database(), d.orders.linesTable, line);
    }
    // The bill tab's values for that bill, received in full, to room 102.
    static pos::Settlement toRoom(const pos::Desk& d, qint64 bill, Money price, const QDate& day)
    {
        pos::Settlement s = test::deskBillReceivedInFull(bill, price, pos::roomRule(d)->mode, day);
        s.chargeTo = QStringLiteral("102");
        s.folioTitle = QStringLiteral("Bill");
        return s;
    }

    folio::LineCorrection correction(qint64 item, const QDate& to, bool openOnly) const
    {
        folio::LineCorrection c;
        c.itemid = item;
        c.searchedRoom = QStringLiteral("101");
        c.room = 101;
        c.rcard = rcard(101);
        c.date = to;
        c.sname = QStringLiteral("Laundry");
        c.amount = QStringLiteral("1200");
        c.service = QStringLiteral("100");
        c.tax = QStringLiteral("165");
        c.credit = QStringLiteral("0");
        c.trbillno = QStringLiteral("N");
        c.meal = QStringLiteral("DINNER");
        c.openOnly = openOnly;
        return c;
    }

    // Every table's rows and every folio line whole: what a refused save
    // must leave as it was.
    QStringList everything()
    {
        QStringList out;
        QSet<QString> seen;
        for (const schema::Module& m : schema::modules())
            for (const schema::Version& v : m.versions)
                for (const schema::Step& s : v.steps)
                    if (s.isTable && !seen.contains(s.table.name.toLower())) {
                        seen << s.table.name.toLower();
                        try {
                            out << s.table.name + QLatin1Char(' ')
                                    + QString::number(test::rowCount(database(), s.table.name));
                        } catch (const DbError&) {
                            // a table a later version dropped
                        }
                    }
        const RecordSet lines = database().query("SELECT * FROM s1 ORDER BY itemid");
        for (int r = 0; r < lines.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < lines.columnCount(); ++c)
                cells << variantText(lines.at(r, c));
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    int count(const QString& sql, const Params& p = {}) { return int(variantNumber(database().scalar(sql, p))); }

    QVector<qint64> m_lines;
    qint64 m_closedLine = 0;
    qint64 m_payment = 0;
};

// A writer of the table below: where it opens its permit, its right, its
// save on the clerk's day (true: saved), and what it wrote on its earlier
// day once saved on the day held.
struct Writer {
    const char* what;
    const char* file;
    PastDayRight right;
    std::function<bool(Database&, const ClerkContext&)> save;
    std::function<void()> wrote;
};

}  // namespace

TEST_F(PastDayWriters, EveryPermitsWriterHoldsTheDateRefusesAStaleWorkstationAndWritesOnlyItsOwnDay)
{
    using folio::CorrectionResult;
    const std::vector<Writer> writers = {
        {"the service modify's update", "folio/linecorrection.cpp", PastDayRight::ServiceModify,
         [&](Database& db, const ClerkContext& c) {
             return folio::updateLine(db, c, correction(m_lines[0], kClosed, true)).kind == CorrectionResult::Saved;
         },
         [&] {
             const RecordSet l = database().query("SELECT date, ammount FROM s1 WHERE itemid = ?", {m_lines[0]});
             EXPECT_EQ(l.date("date"), kClosed);
             EXPECT_EQ(l.money("ammount"), Money::fromTaka(1200));
             EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Service Update Form' AND fldDate = ?",
                             {kToday}),
                       1);
         }},
        {"the service modify's meal re-coding", "folio/linecorrection.cpp", PastDayRight::ServiceModify,
         [&](Database& db, const ClerkContext& c) {
             return folio::recodeAsMeal(db, c, correction(m_lines[1], kClosed, true)).kind == CorrectionResult::Saved;
         },
         [&] {
             EXPECT_EQ(database().query("SELECT date FROM s1 WHERE itemid = ? AND scode = 'SD001'", {m_lines[1]}).date(0),
                       kClosed);
             EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Restaurant Update Form' AND fldDate = ?",
                             {kToday}),
                       1);
         }},
        {"the older service update", "folio/linecorrection.cpp", PastDayRight::OlderServiceUpdate,
         [&](Database& db, const ClerkContext& c) {
             return folio::updateLine(db, c, correction(m_lines[2], kClosed, false)).kind == CorrectionResult::Saved;
         },
         [&] { EXPECT_EQ(database().query("SELECT date FROM s1 WHERE itemid = ?", {m_lines[2]}).date(0), kClosed); }},
        {"the older front-office rebill to a room", "folio/frontrebill.cpp", PastDayRight::FrontOfficeRebill,
         [&](Database& db, const ClerkContext& c) {
             return folio::saveRebill(db, c, {m_payment, QStringLiteral("RT"), QStringLiteral("102")},
                                      folio::olderRebillStyle())
                        .kind
                 == folio::RebillResult::Saved;
         },
         [&] {
             EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 102 AND scode = 'n' AND date = ?", {kClosed}), 1);
             EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Front Office Rebill' AND fldDate = ?",
                             {kToday}),
                       1);
         }},
        {"the check-in that moves a reservation's advances", "frontoffice/registration.cpp", PastDayRight::AdvancesMoved,
         [&](Database& db, const ClerkContext& c) {
             frontoffice::CheckInData d;
             d.stay.set("date", c.businessDate);
             d.stay.set("lname", QStringLiteral("GUEST"));
             d.guestType = QStringLiteral("RESERVATION");
             d.roomNo = 103;
             d.reservationNo = QStringLiteral("15");
             d.regProof = QStringLiteral("00000015-01");
             d.roomType = QStringLiteral("DELUXE");
             d.checkIn = c.businessDate;
             d.checkOut = c.businessDate.addDays(2);
             d.nights = 2;
             d.guestName = QStringLiteral("MR. A GUEST");
             d.takaText = QStringLiteral("5000");
             return frontoffice::saveSingleCheckIn(db, c, d).kind == frontoffice::CheckInResult::Saved;
         },
         [&] {
             EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 103 AND Sname = 'Advance Payment' AND date = ?",
                             {kAdvanceDay}),
                       1);
         }},
        {"the restaurant's back-date rebill to a room", "pos/rebill.cpp", PastDayRight::Rebill,
         [&](Database& db, const ClerkContext& c) {
             pos::Rebill r;
             r.bill = 57;
             r.billDate = kClosed;
             r.table = QStringLiteral("5");
             r.orderType = QStringLiteral("RESTAURANT(DINNER)");
             r.waiter = QStringLiteral("RAHIM");
             r.totalPrice = Money::fromTaka(1234);
             r.amount = Money::fromTaka(1234);
             r.payMode = QStringLiteral("Room Transfer");
             r.chargeTo = QStringLiteral("102");
             r.folioTitle = QStringLiteral("Restaurant Bill");
             r.backDateRight = true;
             return pos::rebillBill(db, restaurant(), r, c).kind == pos::RebillResult::Rebilled;
         },
         [&] {
             EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 102 AND sel = 57 AND date = ?", {kClosed}), 1);
             EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDate = ?", {kClosed}), 0);
         }},
        {"a bill of the closed day settled to a room", "pos/settlement.cpp", PastDayRight::EarlierBillToRoom,
         [&](Database& db, const ClerkContext& c) {
             return pos::settleBill(db, restaurant(), toRoom(restaurant(), 58, Money::fromTaka(500), kClosed), c).kind
                 == pos::SettlementResult::Settled;
         },
         [&] { EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 102 AND sel = 58 AND date = ?", {kClosed}), 1); }},
        {"a bill of the closed day settled to a company", "pos/settlement.cpp", PastDayRight::EarlierBillToLedger,
         [&](Database& db, const ClerkContext& c) {
             pos::Settlement s = test::deskBillReceivedInFull(59, Money::fromTaka(600), QStringLiteral("Credit"), kClosed);
             s.chargeTo = QStringLiteral("ACME TRADERS");
             return pos::settleBill(db, restaurant(), s, c).kind == pos::SettlementResult::Settled;
         },
         [&] {
             EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE AC_NO = 'HA0301' AND BILL_NO = '59' AND DR = 600 AND DATE = ?",
                             {kClosed}),
                       1);
         }},
        {"the older exchange entry on an earlier day", "exchange/slip.cpp", PastDayRight::OlderExchangeEntry,
         [&](Database& db, const ClerkContext& c) {
             exchange::OlderEntryData d;
             d.date = kClosed;
             d.time = QStringLiteral("10:00:00 AM");
             d.currencyCode = QStringLiteral("USD");
             d.rate = QStringLiteral("84.25");
             d.amount = QStringLiteral("100");
             d.taka = QStringLiteral("8425");
             d.roomNo = QStringLiteral("0");
             d.remarks = QStringLiteral("NILL");
             d.entryBy = c.userId;
             return exchange::saveOlderEntry(db, d, c).kind == exchange::OlderEntryResult::Saved;
         },
         [&] {
             EXPECT_EQ(count("SELECT COUNT(*) FROM CurrencyEntry WHERE Date = ?", {kClosed}), 1);
             EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Foreign Currency Form' AND fldDate = ?",
                             {kToday}),
                       1);
         }},
        {"the cashier's debit entry on the day its picker gives", "accounts/desk/cashierentry.cpp",
         PastDayRight::CashierEntry,
         [&](Database& db, const ClerkContext& c) {
             accounts::CashierEntry e;
             e.ledgerName = QStringLiteral("ACME TRADERS");
             e.entryType = QStringLiteral("DEBIT");
             e.date = kClosed;
             e.refBillNo = QStringLiteral("0");
             e.amountText = QStringLiteral("1340");
             e.remarks = QStringLiteral("Nill");
             return accounts::saveCashierEntry(db, e, c.businessDate).kind == accounts::CashierEntryResult::Saved;
         },
         [&] {
             EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE AC_NO = 'HA0301' AND SourceKind = 'CASHIER' AND DR = 1340 "
                             "AND DATE = ?",
                             {kClosed}),
                       1);
             EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt WHERE fldCompany = 'ACME TRADERS' AND date = ?",
                             {kToday}),
                       1);
         }},
        {"a new account's opening row on the day before", "accounts/accountmaster.cpp", PastDayRight::OpeningRow,
         [&](Database& db, const ClerkContext& c) {
             G().BusinessDate = c.businessDate;
             accounts::AccountDetails d;
             d.name = QStringLiteral("NEW HORIZON LTD");
             d.ledger = QStringLiteral("COMPANY");
             const bool saved = accounts::createAccount(db, d).kind == accounts::AccountSaveResult::Saved;
             G().BusinessDate = kToday;
             return saved;
         },
         [&] {
             EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE AC_NAME = 'NEW HORIZON LTD' AND "
                             "PERTICULAR = 'OPENING BALANCE' AND DATE = ?",
                             {kClosed}),
                       1);
         }},
        {"a table booking's advance on the day its Today picker gives", "outlets/tablebooking.cpp",
         PastDayRight::TableAdvanceDay,
         [&](Database& db, const ClerkContext& c) {
             outlets::Booking b;
             b.bookingDate = kToday;
             b.today = kClosed;
             b.table = QStringLiteral("T-4");
             b.time = QStringLiteral("7 PM - 10 PM");
             b.guestName = QStringLiteral("MR. A GUEST");
             b.advanceText = QStringLiteral("1000");
             b.status = QStringLiteral("Tentative");
             b.remarks = QStringLiteral("Birthday");
             b.payMode = QStringLiteral("Credit");
             b.chargeTo = QStringLiteral("ACME TRADERS");
             return outlets::saveBooking(db, outlets::mainRestaurant(), b, c).kind == outlets::BookingResult::Saved;
         },
         [&] {
             EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE AC_NO = 'HA0301' AND SourceKind = 'TABLE ADVANCE' "
                             "AND DR = 1000 AND DATE = ?",
                             {kClosed}),
                       1);
         }},
    };

    // The table holds every permit the sources open, and every right is opened somewhere.
    QSet<QString> listed;
    for (const Writer& w : writers)
        listed << QString::fromLatin1(w.file) + QLatin1Char(' ') + rightWord(w.right);
    const QSet<QString> found = permitsInTheSources();
    EXPECT_EQ(found, listed);
    // Every right has its key, which only the writers it names make.
    EXPECT_EQ(EveryKey::rights().size(), everyPastDayRight().size());
    for (const PastDayRight r : everyPastDayRight()) {
        EXPECT_TRUE(EveryKey::rights().contains(r)) << rightWord(r).toStdString();
        bool opened = false;
        for (const QString& l : found)
            opened = opened || l.endsWith(QLatin1Char(' ') + rightWord(r));
        EXPECT_TRUE(opened) << rightWord(r).toStdString();
    }

    for (const Writer& w : writers) {
        SCOPED_TRACE(w.what);
        // Another workstation closed the 29th: this one still shows it.
        const QStringList before = everything();
        try {
            w.save(database(), on(kClosed));
            ADD_FAILURE() << "saved on a stale workstation";
        } catch (const DayClosedError& e) {
            EXPECT_EQ(e.message(), "The day 29-Mar-2024 is closed; the business date is 30-Mar-2024.");
            EXPECT_EQ(e.businessDate(), kToday);
        }
        EXPECT_EQ(everything(), before);
        // On the day held it saves, its row on its own earlier day.
        EXPECT_TRUE(w.save(database(), on(kToday)));
        w.wrote();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDate <> ?", {kToday}), 0);
}

// The service modify takes a line of the closed day whatever the user's
// rights and corrects it in place, on its day. The front-office rebill of
// the day refuses a payment of an earlier day; a desk that rebills only the
// business date's bills refuses a bill of an earlier day with the closed
// day's words, and so does the "Back Date" rebill without the right.
TEST_F(PastDayWriters, TheBackDateRightIsHeldToTheDateTheSaveRead)
{
    using folio::CorrectionResult;
    const qint64 ofTheClosedDay = m_closedLine;
    const folio::LineCorrection same = correction(ofTheClosedDay, kClosed, true);
    EXPECT_EQ(folio::updateLine(database(), on(kToday), same).kind, CorrectionResult::Saved);
    const RecordSet corrected = database().query("SELECT date, ammount FROM s1 WHERE itemid = ?", {ofTheClosedDay});
    EXPECT_EQ(corrected.date("date"), kClosed);
    EXPECT_EQ(corrected.money("ammount"), Money::fromTaka(1200));

    EXPECT_EQ(folio::saveRebill(database(), on(kToday), {m_payment, QStringLiteral("Cash"), QString()}).kind,
              folio::RebillResult::BackDate);

    pos::Rebill r;
    r.bill = 57;
    r.billDate = kClosed;
    r.table = QStringLiteral("5");
    r.orderType = QStringLiteral("RESTAURANT(DINNER)");
    r.waiter = QStringLiteral("RAHIM");
    r.totalPrice = Money::fromTaka(1234);
    r.amount = Money::fromTaka(1234);
    r.payMode = QStringLiteral("Cash");
    const QStringList before = everything();
    for (const bool right : {false, true}) {
        // The restaurant without the right; a desk of the business date's bills alone with it.
        outlets::Outlet desk = outlets::mainRestaurant();
        if (right)
            required(desk.rebill).backDate = false;
        r.backDateRight = right;
        try {
            pos::rebillBill(database(), desk, r, on(kToday));
            ADD_FAILURE() << "a bill of the closed day rebilled";
        } catch (const DayClosedError& e) {
            EXPECT_EQ(e.message(), "The day 29-Mar-2024 is closed; the business date is 30-Mar-2024.");
        }
    }
    EXPECT_EQ(everything(), before);
    // The main restaurant's rebill alone has the "Back Date" search; every
    // other desk's rebill or bill update lists the business date's bills.
    QStringList backDated;
    std::vector<const pos::Desk*> desks;
    for (const outlets::Outlet& o : outlets::outletDescriptions())
        desks.push_back(&o);
    for (const pos::Desk* d : {&spa::spaDesk(), &giftshop::giftShopDesk(), &laundry::laundryDesk()})
        desks.push_back(d);
    for (const pos::Desk* d : desks)
        if (d->rebill && d->rebill->backDate)
            backDated << d->id.key;
    EXPECT_EQ(backDated, QStringList{QStringLiteral("restaurant")});
}

// A bill ordered on a day since closed and kept open past the close, settled
// to a room at each desk whose bills post to a folio: the folio line is
// posted on the bill's own day and the bill settled on it; the save's other
// dated rows (its audit row) are the business date's.
TEST_F(PastDayWriters, ABillOfAnEarlierDayIsSettledToARoomOnItsOwnDayAtEveryDesk)
{
    const std::vector<const pos::Desk*> desks = roomPostingDesks();
    ASSERT_GE(desks.size(), 6u);
    for (int i = 0; i < int(desks.size()); ++i) {
        const pos::Desk& d = *desks[i];
        SCOPED_TRACE(d.id.key.toStdString());
        const qint64 bill = earlierBillOf(i);
        const pos::SettlementResult r = pos::settleBill(database(), d, toRoom(d, bill, Money::fromTaka(300), kClosed),
                                                        on(kToday));
        ASSERT_EQ(r.kind, pos::SettlementResult::Settled);
        EXPECT_EQ(r.postedRoom, 102);
        const RecordSet line = database().query(
            "SELECT date, ammount, service, tax FROM s1 WHERE roomno = 102 AND sel = ? AND COALESCE(paid_out, 0) = ?",
            {bill, d.postings.paidOut});
        ASSERT_EQ(line.rowCount(), 1);
        EXPECT_EQ(line.date("date"), kClosed);
        EXPECT_EQ(line.money("ammount") + line.money("service") + line.money("tax"), Money::fromTaka(300));
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND date = ?").arg(d.bills.settledTable),
                        {bill, kClosed}),
                  1);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDate <> ?", {kToday}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt WHERE date <> ?", {kToday}), 0);
}

// The first line of a new bill, on a workstation still showing the closed
// day, at the outlets' order window and at the order book of each counter
// desk: refused with the closed day's words, and no bill is started; on the
// day held the same line starts its bill.
TEST_F(PastDayWriters, AnOrderLineThatStartsABillOnAStaleWorkstationIsRefused)
{
    const auto outletLine = [&](Database& db, const ClerkContext& c) {
        outlets::OrderLine l;
        l.table = outlets::parseTableRef(QStringLiteral("9"));
        l.waiter = QStringLiteral("RAHIM");
        l.pax = QStringLiteral("2");
        l.orderType = QStringLiteral("RESTAURANT(LUNCH)");
        l.itemCode = QStringLiteral("F0001");
        l.itemName = QStringLiteral("Chicken Curry");
        l.quantity = QStringLiteral("1");
        l.unitPrice = QStringLiteral("600");
        l.total = QStringLiteral("600");
        l.kotNo = QStringLiteral("12");
        l.entryTime = QStringLiteral("12:00:00");
        return outlets::saveOrderLine(db, outlets::mainRestaurant(), l, c).kind == outlets::OrderLineResult::Saved;
    };
    const auto bookLine = [](const pos::Desk& d) {
        return [&d](Database& db, const ClerkContext& c) {
            pos::LineToSave l;
            l.table = QStringLiteral("9");
            l.itemCode = QStringLiteral("T0009");
            l.values.set("itemcode", "T0009")
                .set("itemname", "Test item")
                .set("quentity", Money::fromTaka(1))
                .set("unitprice", Money::fromTaka(100))
                .set("totalprice", Money::fromTaka(100))
                .set("date", c.businessDate)
                .set("tableno", "9")
                .set("roomno", 0)
                .set("waiterno", d.orders.linesWaiter.isEmpty() ? QStringLiteral("W1") : d.orders.linesWaiter)
                .set("time", "TEST")
                .set("closer", "N")
                .set("paid", "N")
                .set("cancel", "N")
                .set("staffno", d.orders.staffNo)
                .set("foodtype", d.bills.pricedTypes.value(0));
            return pos::saveLine(db, d, l, c).kind == pos::LineSaved::Added;
        };
    };
    const std::pair<const pos::Desk*, std::function<bool(Database&, const ClerkContext&)>> desks[] = {
        {&restaurant(), std::function<bool(Database&, const ClerkContext&)>(outletLine)},
        {&spa::spaDesk(), bookLine(spa::spaDesk())},
        {&giftshop::giftShopDesk(), bookLine(giftshop::giftShopDesk())},
        {&laundry::laundryDesk(), bookLine(laundry::laundryDesk())},
    };
    for (const auto& [desk, save] : desks) {
        SCOPED_TRACE(desk->id.key.toStdString());
        const QString lines = desk->orders.linesTable;
        const int before = count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(lines));
        try {
            save(database(), on(kClosed));
            ADD_FAILURE() << "a bill started on the closed day";
        } catch (const DayClosedError& e) {
            EXPECT_EQ(e.message(), "The day 29-Mar-2024 is closed; the business date is 30-Mar-2024.");
        }
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(lines)), before);
        EXPECT_TRUE(save(database(), on(kToday)));
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE date = ?").arg(lines), {kToday}), 1);
    }
}
