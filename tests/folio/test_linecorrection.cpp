// The correction of a posted line: Update with its before-and-after log,
// Delete with its city rows, the meal re-coding, and what each refuses.

#include "foliofixture.h"
#include "accounts/cityposting.h"
#include "core/sitesettings.h"
#include "folio/linecorrection.h"
#include "support/builders.h"

#include <QRegularExpression>

using namespace hotel;
using namespace hotel::folio;

namespace {

// The two builders agree with each other: line() stores a laundry line and edit() fills a
// correction with the same values. A test then changes only the box it is about, so a difference
// found in s1 or S1Edit comes from that box.
class LineCorrectionTest : public FolioTest {
protected:
    qint64 line(const QDate& date = QDate(2026, 12, 17))
    {
        test::FolioLineSpec l;
        l.room = 124;
        l.billno = QStringLiteral("202612150124");
        l.ammount = 1000;
        l.service = 100;
        l.tax = 165;
        l.sname = QStringLiteral("Laundry");
        l.date = date;
        return test::addFolioLine(database(), l);
    }
    // The amounts are text, as typed, so a test can hand over one that is no number. The date
    // stays at the 17th whatever day line() was given; a test on another day's line has to set it
    // as well.
    LineCorrection edit(qint64 id)
    {
        LineCorrection c;
        c.itemid = id;
        c.searchedRoom = QStringLiteral("124");
        c.room = 124;
        c.rcard = QStringLiteral("202612150124");
        c.date = QDate(2026, 12, 17);
        c.sname = QStringLiteral("Laundry");
        c.amount = QStringLiteral("1000");
        c.service = QStringLiteral("100");
        c.tax = QStringLiteral("165");
        c.credit = QStringLiteral("0");
        c.trbillno = QStringLiteral("N");
        return c;
    }
};

}  // namespace

TEST_F(LineCorrectionTest, UpdateWritesTheBoxesAndLogsEachFieldAsStoredToNew)
{
    addGuestRoom(102);  // the room the line moves to, with its stay in house
    const qint64 id = line();
    LineCorrection c = edit(id);
    // The service of 100 is 10% of 1000 and the tax of 165 is 15% of 1100. On 1200 the same rates
    // would give 120 and 198, so finding 100 and 165 below shows that the boxes are stored as they
    // stand.
    c.amount = QStringLiteral("1200");
    c.room = 102;
    c.rcard = QStringLiteral("202612150102");
    // The apostrophe must reach both the line and the audit text unbroken. The doubled quote in
    // the audit query below is only SQL's way of writing a single one.
    c.sname = QStringLiteral("Laundry O'Hara");
    ASSERT_EQ(updateLine(database(), clerk(), c).kind, CorrectionResult::Saved);

    RecordSet s = row("s1", "itemid = ?", {id});
    EXPECT_EQ(s.money("ammount"), M("1200"));
    EXPECT_EQ(s.money("service"), M("100"));  // not recomputed
    EXPECT_EQ(s.money("tax"), M("165"));
    EXPECT_EQ(s.integer("roomno"), 102);
    EXPECT_EQ(s.text("billno"), "202612150102");
    EXPECT_EQ(s.text("Sname"), "Laundry O'Hara");
    EXPECT_EQ(s.text("TRno"), "CLERK");

    RecordSet log = row("S1Edit", "itemid = ?", {id});
    ASSERT_EQ(log.rowCount(), 1);
    EXPECT_EQ(log.text("ammount"), "1000 -To- 1200");
    EXPECT_EQ(log.text("service"), "100 -To- 100");
    EXPECT_EQ(log.text("tax"), "165 -To- 165");
    EXPECT_EQ(log.text("roomno"), "124 -To- 102");
    // Unlike the room, the bill number is logged as the old value alone, though the line itself
    // now carries the new one.
    EXPECT_EQ(log.text("billno"), "202612150124");
    EXPECT_EQ(log.text("SerDate"), "17-Dec-2026 -To- 17-Dec-2026");
    EXPECT_EQ(log.text("Action"), "Service Update");
    // The line was posted with no user: its poster is logged as the empty text, never NULL.
    EXPECT_FALSE(log.value("UserPrv").isNull());
    EXPECT_EQ(log.text("UserPrv"), "");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Service Update Form' AND fldAction = "
                    "'Room Was-124New Room-102, Service Name= Laundry O''Hara'"),
              1);
}

TEST_F(LineCorrectionTest, RefusalsWriteNothing)
{
    const qint64 id = line();
    const qint64 old = line(QDate(2026, 12, 16));
    // The amount "12OO" ends in two letters O, not zeros. 1200.555 has a third decimal, finer than
    // a poisa, and the item 999999 is an id that no line here has.
    struct Case {
        const char* what;
        qint64 item;
        const char* amount;
        CorrectionResult::Kind kind;
    } cases[] = {
        {"an amount that is no number", id, "12OO", CorrectionResult::NotANumber},
        {"an amount past the poisa", id, "1200.555", CorrectionResult::NotPoisa},
        {"a negative amount past the poisa", id, "-0.001", CorrectionResult::NotPoisa},
        {"a line gone meanwhile", 999999, "1200", CorrectionResult::NoLine},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        LineCorrection c = edit(k.item);
        c.amount = QString::fromLatin1(k.amount);
        EXPECT_EQ(updateLine(database(), clerk(), c).kind, k.kind);
        // Delete is tried only for the missing line. The amount cases name a real line, which the
        // checks after the loop still need to find with its 1000.
        if (k.kind != CorrectionResult::NotANumber && k.kind != CorrectionResult::NotPoisa) {
            EXPECT_EQ(deleteLine(database(), clerk(), c).kind, k.kind);
        }
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM S1Edit"), 0);
    EXPECT_EQ(row("s1", "itemid = ?", {id}).money("ammount"), M("1000"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE itemid = ?", {old}), 1);

    // A line of an earlier day is corrected, then deleted, with no right asked.
    LineCorrection c = edit(old);
    // edit() filled in the 17th. Setting the 16th keeps the line on its own day, which the check
    // after the Update confirms.
    c.date = QDate(2026, 12, 16);
    EXPECT_EQ(updateLine(database(), clerk(), c).kind, CorrectionResult::Saved);
    EXPECT_EQ(row("s1", "itemid = ?", {old}).date("date"), QDate(2026, 12, 16));
    EXPECT_EQ(deleteLine(database(), clerk(), c).kind, CorrectionResult::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE itemid = ?", {old}), 0);
}

TEST_F(LineCorrectionTest, DeleteLogsTheLineAndTakesItsCityRows)
{
    const qint64 id = line();
    accounts::CityEntry e;
    e.acNo = QStringLiteral("HA0131");
    e.acName = QStringLiteral("VISA");
    e.by = QStringLiteral("CHARGE");
    e.dr = M("1000");
    e.date = QDate(2026, 12, 17);
    // This id ties the city row to the line, and the count by S1Id below relies on it to show that
    // the row went with the line.
    e.s1Id = id;
    e.sourceKind = accounts::source::folio();
    accounts::post(database(), {e});

    // What the line lacks is logged as the empty text, never NULL.
    seed("UPDATE s1 SET trbillno = NULL, scode = NULL, credit = NULL WHERE itemid = ?", {id});
    ASSERT_EQ(deleteLine(database(), clerk(), edit(id)).kind, CorrectionResult::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE itemid = ?", {id}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE S1Id = ?", {id}), 0);
    RecordSet log = row("S1Edit", "itemid = ?", {id});
    EXPECT_EQ(log.text("ammount"), "1000");
    // A Delete logs bare values with no "-To-", and writes the day as month/day/year where an
    // Update writes 17-Dec-2026.
    EXPECT_EQ(log.text("SerDate"), "12/17/2026");
    EXPECT_EQ(log.text("Action"), "Service Delete");
    // UserPrv is not among the columns set to NULL above; it is empty because line() posts with no
    // user.
    for (const char* column : {"trbillno", "scode", "credit", "UserPrv"}) {
        EXPECT_FALSE(log.value(QString::fromLatin1(column)).isNull()) << column;
        EXPECT_EQ(log.text(QString::fromLatin1(column)), "") << column;
    }
}

TEST_F(LineCorrectionTest, MealRecodingWritesTheLegacyCodeAndNoLog)
{
    const qint64 id = line();
    LineCorrection c = edit(id);
    // edit() leaves the meal unset, so the first call is refused before a meal is chosen.
    EXPECT_EQ(recodeAsMeal(database(), clerk(), c).kind, CorrectionResult::NoMeal);
    c.meal = QStringLiteral("DINNER");
    ASSERT_EQ(recodeAsMeal(database(), clerk(), c).kind, CorrectionResult::Saved);
    RecordSet s = row("s1", "itemid = ?", {id});
    EXPECT_EQ(s.text("scode"), "SD001");
    EXPECT_EQ(s.text("Sname"), "DINNER");
    EXPECT_EQ(count("SELECT COUNT(*) FROM S1Edit"), 0);
    // Two calls were made and one audit row is found, so the refused call left none.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Restaurant Update Form'"), 1);
}

TEST_F(LineCorrectionTest, TheAccessWordsAreKeptHashedAndComparedInCapitals)
{
    EXPECT_NE(siteSetting(database(), QString::fromLatin1(kServiceDateWord)), "TIMBRE");
    // The caller does the capitalising: the typed word is raised before it is compared with the
    // stored hash.
    EXPECT_TRUE(siteCodeMatches(database(), QString::fromLatin1(kServiceDateWord), QStringLiteral("timbre").toUpper()));
    EXPECT_TRUE(siteCodeMatches(database(), QString::fromLatin1(kServiceNameWord), QStringLiteral("PASTEL")));
    // Each word opens only its own setting; the date word is refused where the name word is asked
    // for.
    EXPECT_FALSE(siteCodeMatches(database(), QString::fromLatin1(kServiceNameWord), QStringLiteral("TIMBRE")));
}

// A changed amount is charged in whole poisa; the service charge and VAT keep
// the millionths the folio works them out to, and an amount the line already
// holds to the millionth (a group transfer's balance) may stay as it is.
TEST_F(LineCorrectionTest, AnAmountChangesInWholePoisaAndOneTheLineHoldsMayStay)
{
    const qint64 id = line();
    LineCorrection c = edit(id);
    // The three figures belong together: 10% of 1200.55 is 120.055, and 15% of their sum,
    // 1320.605, is 198.09075. Only the amount is held to two decimals.
    c.amount = QStringLiteral("1200.55");
    c.service = QStringLiteral("120.055");
    c.tax = QStringLiteral("198.09075");
    ASSERT_EQ(updateLine(database(), clerk(), c).kind, CorrectionResult::Saved);
    RecordSet s = row("s1", "itemid = ?", {id});
    EXPECT_EQ(s.money("ammount"), M("1200.55"));
    EXPECT_EQ(s.money("service"), M("120.055"));
    EXPECT_EQ(s.money("tax"), M("198.09075"));

    // The finer amount is put in by SQL because an Update would refuse it as a new value. Sending
    // the same figure back with another trbillno then saves.
    seed("UPDATE s1 SET ammount = ? WHERE itemid = ?", {M("1234.56745").toSql(), id});
    c.amount = QStringLiteral("1234.56745");
    c.trbillno = QStringLiteral("B-9");
    EXPECT_EQ(updateLine(database(), clerk(), c).kind, CorrectionResult::Saved);
    EXPECT_EQ(row("s1", "itemid = ?", {id}).text("trbillno"), "B-9");
    // This differs from the stored 1234.56745 by 0.00005, so it counts as a change and its four
    // decimals are refused.
    c.amount = QStringLiteral("1234.5675");
    const CorrectionResult r = updateLine(database(), clerk(), c);
    EXPECT_EQ(r.kind, CorrectionResult::NotPoisa);
    EXPECT_EQ(r.field, "txtAmount");
    // The lambda sets the meal on a copy, so the refusal is for the amount and not for a missing
    // meal.
    EXPECT_EQ(recodeAsMeal(database(), clerk(), [&] { LineCorrection m = c; m.meal = "LUNCH"; return m; }()).kind,
              CorrectionResult::NotPoisa);
    EXPECT_EQ(row("s1", "itemid = ?", {id}).money("ammount"), M("1234.56745"));
}

// The edit log keeps the time of a change with two-digit hours, in the morning
// and the evening alike, for an Update and a Delete.
TEST_F(LineCorrectionTest, TheEditLogsTimeHasTwoDigitHours)
{
    // The hour after midnight and the hour after noon both read 12, told apart by AM and PM; 9 is
    // padded to 09 and 21 becomes 09.
    const struct {
        QTime time;
        const char* logged;
    } times[] = {{QTime(9, 5, 3), "09:05:03 AM"}, {QTime(21, 30, 0), "09:30:00 PM"}, {QTime(0, 0, 1), "12:00:01 AM"},
                 {QTime(12, 15, 59), "12:15:59 PM"}};
    for (const auto& t : times)
        EXPECT_EQ(editLogTime(t.time), t.logged);

    const qint64 id = line();
    // An Update with no box changed still writes its log row, which the count of two needs. It has
    // to run first, as the Delete removes the line.
    ASSERT_EQ(updateLine(database(), clerk(), edit(id)).kind, CorrectionResult::Saved);
    ASSERT_EQ(deleteLine(database(), clerk(), edit(id)).kind, CorrectionResult::Saved);
    const RecordSet log = database().query("SELECT time, Action FROM S1Edit ORDER BY slno");
    ASSERT_EQ(log.rowCount(), 2);
    // The hour must be 01 to 12, so 00, 13 or a bare 9 fails. The time is that of the run, so only
    // its shape can be checked.
    const QRegularExpression twoDigits(QStringLiteral("^(0[1-9]|1[0-2]):[0-5]\\d:[0-5]\\d [AP]M$"));
    for (const RecordRow& r : log.each())
        EXPECT_TRUE(twoDigits.match(r.text("time")).hasMatch()) << r.text("Action").toStdString() << ": "
                                                                 << r.text("time").toStdString();
}
