// Number series built from the business date and a four-digit serial (the
// registration cards, the money receipts of every desk): the day's 9999th
// number is the last; past it a save is refused and writes nothing, never
// taking a number of another day ("202403309999" is followed by nothing, not
// by "202403310000"). One mechanism holds every such series
// (core/dayseries.h), and a scan keeps a new one from building its own.

#include "fofixture.h"

#include "accounts/desk/cashierentry.h"
#include "banquets/advances.h"
#include "core/businessdate.h"
#include "core/dayseries.h"
#include "folio/moneyreceipt.h"
#include "folio/posting.h"
#include "frontoffice/checkin.h"
#include "frontoffice/registration.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <functional>

using namespace hotel;
using namespace hotel::frontoffice;

namespace {

class DaySeries : public FrontOfficeTest {
protected:
    const QDate day{2024, 3, 30};

    static CheckInData walkIn(int room)
    {
        CheckInData d;
        d.stay.set("date", QDate(2024, 3, 30));
        d.stay.set("lname", QStringLiteral("GUEST%1").arg(room));
        d.guestType = "WALK-IN";
        d.roomNo = room;
        d.reservationNo = "0";
        d.roomType = "DELUXE";
        d.checkIn = QDate(2024, 3, 30);
        d.checkOut = QDate(2024, 4, 1);
        d.nights = 2;
        d.guestName = "MR. A GUEST";
        d.takaText = "5000";
        return d;
    }
    void receipt(const QString& number)
    {
        folio::MoneyReceipt r;
        r.date = day;
        r.number = number;
        r.taka = Money::fromTaka(1);
        folio::insertMoneyReceipt(database(), r);
    }
};

QString serial(int n) { return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')); }

}  // namespace

// Each series with the day's 9998th number in use: the next is the 9999th,
// then the save is refused and writes nothing; the next day starts again.
TEST_F(DaySeries, EverySeriesEndsAtTheDaysLastSerialAndRefusesTheNext)
{
    for (int r : {101, 102, 103, 104})
        addRoom(r);
    struct Case {
        const char* series;
        std::function<void(int)> inUse;              // the day's largest serial in use
        std::function<std::optional<QString>()> draw;  // a save that needs one number
        QString rows;                                // what such a save writes
        QString key;                                 // the numbers' day part
    };
    int room = 100;
    const std::vector<Case> cases = {
        {"registration card (check-in)",
         [this](int s) { database().exec("INSERT INTO Master(rcard, roomno, gust) VALUES(?, 1, 0)", {"20240330" + serial(s)}); },
         [&]() -> std::optional<QString> {
             const CheckInResult r = saveSingleCheckIn(database(), clerk(), walkIn(++room));
             if (r.kind == CheckInResult::CardsUsedUp)
                 return std::nullopt;
             EXPECT_EQ(r.kind, CheckInResult::Saved);
             return r.rcard;
         },
         "SELECT COUNT(*) FROM Master", "20240330"},
        // The front office's payment, numbered as it is written after its
        // folio line: a refused save takes the line back with it.
        {"money receipt (front office payment)",
         [this](int s) {
             receipt("F20240330" + serial(s));
             database().exec("INSERT INTO Master(rcard, roomno, gust, lname, fname) VALUES('202403290104', 104, 1, "
                             "'GUEST', 'A')");
         },
         [this]() -> std::optional<QString> {
             folio::PostingData d;
             d.roomNo = 104;
             d.roomText = "104";
             d.date = day;
             d.amountText = "1";
             d.amount = Money::fromTaka(1);
             d.code = "SP004";
             d.payment = true;
             d.payWord = "Cash";
             d.settleSide = "Debit";
             d.narration = "Payment (Final) ";
             const folio::PostingResult r = folio::postToFolio(database(), clerk(), d);
             if (r.kind == folio::PostingResult::ReceiptsUsedUp)
                 return std::nullopt;
             EXPECT_EQ(r.kind, folio::PostingResult::Saved);
             return r.receiptNo;
         },
         "SELECT (SELECT COUNT(*) FROM tblMoneyReceipt) + (SELECT COUNT(*) FROM s1) + (SELECT COUNT(*) FROM tblAudit)",
         "F20240330"},
        // The banquets' advance, numbered as it is written after the advance.
        {"money receipt (banquet advance)",
         [this](int s) {
             receipt("B20240330" + serial(s));
             database().exec("INSERT INTO tblfunmaster(bookingno, bookingdate, fundate) VALUES(77, ?, ?)",
                             {day.addDays(-3), day.addDays(10)});
         },
         [this]() -> std::optional<QString> {
             banquets::BanquetAdvance a;
             a.numberText = "77";
             a.amountText = "600";
             const banquets::BanquetAdvanceResult r =
                 banquets::saveBanquetAdvance(database(), banquets::reservationAdvance(), a, clerk());
             if (r.kind == banquets::BanquetAdvanceResult::ReceiptsUsedUp)
                 return std::nullopt;
             EXPECT_EQ(r.kind, banquets::BanquetAdvanceResult::Saved);
             return r.receiptNo;
         },
         "SELECT (SELECT COUNT(*) FROM tblMoneyReceipt) + (SELECT COUNT(*) FROM tblfunadvance)", "B20240330"},
        // The cashier's entry, numbered as it is written before its ledger row.
        {"money receipt (cashier entry)",
         [this](int s) {
             receipt("C20240330" + serial(s));
             database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_ADDRESS, CA_LEDGER, CA_ADJUST) "
                             "VALUES('HA0500', 'ACME TRADING', 'Dhaka', 'COMPANY', 0)");
         },
         [this]() -> std::optional<QString> {
             accounts::CashierEntry e;
             e.ledgerName = "ACME TRADING";
             e.entryType = "DEBIT";
             e.date = day;
             e.amountText = "750";
             e.remarks = "Nill";
             const accounts::CashierEntryResult r = accounts::saveCashierEntry(database(), e, day);
             if (r.kind == accounts::CashierEntryResult::ReceiptsUsedUp)
                 return std::nullopt;
             EXPECT_EQ(r.kind, accounts::CashierEntryResult::Saved);
             return r.receiptNo;
         },
         "SELECT (SELECT COUNT(*) FROM tblMoneyReceipt) + (SELECT COUNT(*) FROM city)", "C20240330"},
        // A desk's receipt, its number drawn in the statement that writes it:
        // the serial made and refused in SQL as the draw above makes them.
        {"money receipt (a desk's, numbered as it is written)",
         [this](int s) { receipt("R20240330" + serial(s)); },
         [this]() -> std::optional<QString> {
             Transaction t(database());
             folio::MoneyReceipt r;
             r.taka = Money::fromTaka(1);
             const std::optional<QString> no =
                 folio::insertNumberedReceipt(database(), "R", businessDateForSave(database(), day), r);
             if (no) {
                 EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt WHERE fldReceiptNo = ?", {*no}), 1);
                 t.commit();
             }
             return no;
         },
         "SELECT COUNT(*) FROM tblMoneyReceipt", "R20240330"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.series);
        {
            const test::FixtureRows rows(database());
            c.inUse(kLastDaySerial - 1);
        }
        EXPECT_EQ(c.draw().value_or("(none)"), c.key + "9999");
        const int rows = count(c.rows);
        EXPECT_EQ(c.draw().value_or("(none)"), "(none)");
        EXPECT_EQ(count(c.rows), rows);
        EXPECT_EQ(c.draw().value_or("(none)"), "(none)");  // and stays spent
    }
    // The first card of the next day.
    EXPECT_EQ(nextRcard(database(), day.addDays(1)).value_or("(none)"), "202403310001");
    EXPECT_EQ(previewRcard(database(), day), QString());
    EXPECT_EQ(previewRcard(database(), day.addDays(1)), "202403310001");
}

// A number stored with blanks after it (a padded column of older data) is
// the day's number all the same: the draw, the draw that writes its row and
// the preview all go on after it, never giving its number a second time.
TEST_F(DaySeries, ANumberStoredWithBlanksAfterItCountsInItsSeries)
{
    receipt("R202403300007   ");
    Transaction t(database());
    EXPECT_EQ(previewDayNumber(database(), "tblMoneyReceipt", "fldReceiptNo", "R", day).value_or("(none)"),
              "R202403300008");
    EXPECT_EQ(folio::nextReceiptNo(database(), "R", businessDateForSave(database(), day)).value_or("(none)"),
              "R202403300008");
    folio::MoneyReceipt r;
    r.taka = Money::fromTaka(1);
    EXPECT_EQ(folio::insertNumberedReceipt(database(), "R", businessDateForSave(database(), day), r).value_or("(none)"),
              "R202403300009");
    t.commit();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt WHERE RTRIM(fldReceiptNo) = 'R202403300007'"), 1);
}

// A group takes all its cards or none: with one card left of the day, a
// group of two rooms is refused whole, and a single check-in still takes the
// last card.
TEST_F(DaySeries, AGroupNeedingMoreCardsThanTheDayHasLeftIsRefusedWhole)
{
    for (int r : {201, 202, 203})
        addRoom(r);
    database().exec("INSERT INTO Master(rcard, roomno, gust) VALUES('202403309998', 1, 0)");
    CheckInData g = walkIn(201);
    g.guestType = "GROUP ROOM";
    g.groupEntries << "202    62.5       DELUXE";
    EXPECT_EQ(saveGroupCheckIn(database(), clerk(), g).kind, CheckInResult::CardsUsedUp);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM rlist WHERE gust = 1"), 0);
    const CheckInResult single = saveSingleCheckIn(database(), clerk(), walkIn(203));
    ASSERT_EQ(single.kind, CheckInResult::Saved);
    EXPECT_EQ(single.rcard, "202403309999");
}

// Every number built from the date goes through the one mechanism: no other
// file of the program formats a date as yyyyMMdd (the day part of every such
// number).
TEST(DaySeriesScan, NoOtherPlaceBuildsANumberFromTheDate)
{
    QStringList found;
    QDirIterator it(QStringLiteral(HOTEL_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String("/core/dayseries.cpp")))
            continue;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString text = QString::fromUtf8(f.readAll());
        if (text.contains(QLatin1String("\"yyyyMMdd\"")) || text.contains(QLatin1String("\"yyMMdd\"")))
            found << QDir(QStringLiteral(HOTEL_SOURCE_DIR)).relativeFilePath(path);
    }
    // The police export names its file after the day; it numbers nothing.
    found.removeAll(QStringLiteral("src/admin/policeexport.cpp"));
    EXPECT_TRUE(found.isEmpty()) << found.join(QStringLiteral(", ")).toStdString();
}
