// No folio line changes once its folio is closed. The line void, its undo
// and its remarks hold the line open first: after a check-out, here or at
// another workstation, each is refused with nothing written. And every
// change of an existing line goes through the one writer: inside a save,
// any other UPDATE or DELETE of s1 is refused by the database layer, however
// it is spelled, and held lines serve only the save that held them.

#include "foliofixture.h"
#include "accounts/cityposting.h"
#include "folio/checkout.h"
#include "folio/foliolines.h"
#include "folio/linevoid.h"

#include <functional>
#include <optional>
#include <stdexcept>

using namespace hotel;
using namespace hotel::folio;

namespace {

class LineWriter : public FolioTest {
protected:
    // Room 305 with charges of 1000, 500 and 250 and a cash payment of
    // 1750; the 1000 line carries a ledger row, as a card's or company's
    // settlement line would.
    qint64 billedRoom(int room = 305)
    {
        addGuestRoom(room);
        for (const char* amount : {"1000", "500", "250"})
            EXPECT_EQ(postToFolio(database(), clerk(), charge(room, "SR002", "TRANS", amount)).kind,
                      PostingResult::Saved);
        EXPECT_EQ(postToFolio(database(), clerk(), pay(room, "Cash", "SP004", "1750")).kind, PostingResult::Saved);
        const qint64 line = database()
                                .scalar("SELECT itemid FROM s1 WHERE roomno = ? AND ammount = 1000", {room})
                                .toLongLong();
        accounts::CityEntry e;
        e.acNo = QStringLiteral("HA0300");
        e.acName = QStringLiteral("ACME TRADING");
        e.billNo = rcardOf(room);
        e.by = QStringLiteral("CHARGE");
        e.dr = M("1000");
        e.date = QDate(2026, 12, 17);
        e.s1Id = line;
        e.sourceKind = accounts::source::folio();
        accounts::post(database(), {e});
        return line;
    }
    // What a void or a remark could change.
    QStringList written(qint64 line)
    {
        const RecordSet s = row("s1", "itemid = ?", {line});
        return {s.text("Bfast"), s.text("MgRemarks"), s.text("GstRemarks"), s.text("regno"),
                QString::number(count("SELECT COUNT(*) FROM city WHERE S1Id = ?", {line})),
                QString::number(count("SELECT COUNT(*) FROM S1VoidCity")),
                QString::number(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Void/UndoVoid/Remarks'"))};
    }
};

}  // namespace

TEST_F(LineWriter, AVoidItsUndoAndARemarkOfACheckedOutLineAreRefusedWithNothingWritten)
{
    struct Where {
        const char* what;
        int room;
        bool otherWorkstation;
    };
    for (const Where w : {Where{"checked out at this workstation", 305, false}, Where{"checked out at another", 306, true}}) {
        SCOPED_TRACE(w.what);
        const qint64 line = billedRoom(w.room);
        if (w.otherWorkstation) {
            auto other = Database::open(settings());
            other->setWorkstation(QStringLiteral("WS2"));
            ASSERT_EQ(checkOutRoom(*other, clerk(), w.room).kind, CheckOutResult::CheckedOut);
        } else {
            ASSERT_EQ(checkOutRoom(database(), clerk(), w.room).kind, CheckOutResult::CheckedOut);
        }
        const QStringList before = written(line);
        const LineVoid v{line, rcardOf(w.room), QStringLiteral("late"), QStringLiteral("void it")};
        for (const auto& act : {std::function<LineVoidResult()>([&] { return voidLine(database(), clerk(), v); }),
                                std::function<LineVoidResult()>([&] { return undoVoidLine(database(), clerk(), v); }),
                                std::function<LineVoidResult()>([&] { return saveLineRemarks(database(), clerk(), v); })}) {
            EXPECT_EQ(act().kind, LineVoidResult::NotOpen);
            EXPECT_EQ(written(line), before);
        }
        // The bill the guest was given still reads nothing owed.
        EXPECT_EQ(database().scalarMoney("SELECT SUM(ammount + service + tax - credit) FROM s1 WHERE billno = ? "
                                         "AND Bfast <> 'Y'",
                                         {rcardOf(w.room)}),
                  Money());
        EXPECT_EQ(linesNotOpenMessage({line}),
                  QStringLiteral("The line %1 is no longer open: it was checked out or removed at another "
                                 "workstation. Nothing was changed; show the lines again.")
                      .arg(line));
    }
}

TEST_F(LineWriter, AnOpenLineIsStillVoidedAndTakenBack)
{
    const qint64 line = billedRoom();
    const LineVoid v{line, rcardOf(305), {}, {}};
    EXPECT_EQ(voidLine(database(), clerk(), v).kind, LineVoidResult::Done);
    EXPECT_EQ(row("s1", "itemid = ?", {line}).text("Bfast"), "Y");
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE S1Id = ?", {line}), 0);
    EXPECT_EQ(undoVoidLine(database(), clerk(), v).kind, LineVoidResult::Done);
    EXPECT_EQ(row("s1", "itemid = ?", {line}).text("Bfast"), "N");
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE S1Id = ?", {line}), 1);
}

// A change of s1 past the writer fails the save that sends it, whatever its
// spelling; inserts and reads pass (the database's own refusal of every
// other connection and spelling: test_dbguards.cpp).
TEST_F(LineWriter, EveryOtherChangeOfALineInsideASaveIsRefused)
{
    const qint64 line = billedRoom();
    for (const char* sql : {"UPDATE s1 SET Bfast = 'Y' WHERE itemid = ?", "update s1 set Bfast = 'Y' where itemid = ?",
                            "  UPDATE\n S1 SET close = 1 WHERE itemid = ?", "UPDATE \"s1\" SET close = 1 WHERE itemid = ?",
                            "DELETE FROM s1 WHERE itemid = ?", "delete   from S1 where itemid = ?"}) {
        SCOPED_TRACE(sql);
        Transaction t(database());
        EXPECT_THROW(database().exec(QString::fromLatin1(sql), {line}), std::logic_error);
    }
    EXPECT_EQ(row("s1", "itemid = ?", {line}).text("Bfast"), "N");
    {
        Transaction t(database());
        EXPECT_EQ(database().exec("UPDATE S1Split SET Bfast = 'Y' WHERE itemid = ?", {line}), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE itemid = ?", {line}), 1);
        t.commit();
    }

    // Held lines serve the save that held them, and no later one.
    std::optional<HeldLines> kept;
    {
        Transaction t(database());
        kept = holdOpenLines(database(), {line});
        EXPECT_TRUE(kept->allOpen());
        EXPECT_EQ(changeLines(database(), *kept, QStringLiteral("MgRemarks = ?"), {QStringLiteral("held")}), 1);
        t.commit();
    }
    Transaction later(database());
    EXPECT_THROW(changeLines(database(), *kept, QStringLiteral("MgRemarks = ?"), {QStringLiteral("kept")}),
                 std::logic_error);
    EXPECT_THROW(removeLines(database(), *kept), std::logic_error);
}
