// The older back-date rebill as the front-office rebill booking its own way:
// five pay modes, its own card and company lists, the card rows at fixed
// rates under the scheme's card name, another in-house room for "RT" typed
// whole, a line of any day, and its audit texts.

#include "foliofixture.h"
#include "folio/frontrebill.h"
#include "support/builders.h"
#include "support/storedrows.h"

using namespace hotel;
using namespace hotel::folio;

namespace {

class RebillBackTest : public FolioTest {
protected:
    void prepare() override
    {
        FolioTest::prepare();
        addGuestRoom(305);
        addGuestRoom(204);
        addGuestRoom(1234);
        ASSERT_EQ(postToFolio(database(), clerk(), pay(305, "Cash", "SP004", "1000")).kind, PostingResult::Saved);
        m_line = database().scalar("SELECT itemid FROM s1 WHERE roomno = 305 AND scode = 'SP004'").toLongLong();
        database().exec("UPDATE s1 SET name = 'JOHN SMITH' WHERE itemid = ?", {m_line});
        addAccount("HA0131", "AMEX CARD", 2.5);
        addAccount("HA0132", "BRAC MASTER", 2.5);
        addAccount("HA0120", "DHAKA MASTER", 2.5);
        addAccount("HA0200", "ACME LTD", 0.0, "Company Credit");
    }
    RebillResult rebill(const char* mode, const char* to = "", qint64 line = 0)
    {
        return saveRebill(database(), clerk(), {line ? line : m_line, QString::fromLatin1(mode), QString::fromLatin1(to)},
                          olderRebillStyle());
    }
    QStringList cityRows()
    {
        RecordSet rs = database().query("SELECT AC_NO, DR, CR, PERTICULAR, Card, BY FROM city ORDER BY ItemId");
        QStringList out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << QStringLiteral("%1 %2 %3 %4 | %5 | %6")
                       .arg(rs.text(0), rs.money(1).toString(), rs.money(2).toString(), rs.text(3), rs.text(4),
                            rs.text(5));
        return out;
    }
    qint64 m_line = 0;
};

}  // namespace

TEST_F(RebillBackTest, ACardTakesTheFixedRateAndTheSchemesCardName)
{
    ASSERT_EQ(rebill("Card", "BRAC MASTER").kind, RebillResult::Saved);
    EXPECT_EQ(cityRows(),
              (QStringList{"HA0002 1000 0 BRAC MASTER | MASTER CREDIT CARD | Charge",
                           "HA0139 1000 0 JOHN SMITH | MASTER CREDIT CARD | Charge",
                           "HA0139 0 17 MASTER CREDIT CARD (Bank Commission 1.70%) | MASTER CREDIT CARD | Charge",
                           "HA0132 1000 0 BRAC MASTER | MASTER CREDIT CARD | Charge"}));
    RecordSet l = row("s1", "itemid = ?", {m_line});
    EXPECT_EQ(l.text("scode"), "SP006");
    EXPECT_EQ(l.text("Sname"), "Charge to BRAC MASTER");

    // 1234 on the amex card: 3.50 %, whatever CA_ADJUST holds.
    seed("UPDATE s1 SET credit = 1234 WHERE itemid = ?", {m_line});
    ASSERT_EQ(rebill("Card", "AMEX CARD").kind, RebillResult::Saved);
    EXPECT_EQ(money("SELECT CR FROM city WHERE CR_Type = 'ADJUSTMENT'"), M("43.19"));
    EXPECT_EQ(database().scalar("SELECT PERTICULAR FROM city WHERE CR_Type = 'ADJUSTMENT'").toString(),
              "AMEX CREDIT CARD (Bank Commission 3.50%)");
    // The amex scheme's row names the account chosen.
    EXPECT_EQ(database().scalar("SELECT Card FROM city WHERE AC_NO = 'HA0001'").toString(), "AMEX CARD");

    // An offered account without card routing: its own row, its own name as card.
    ASSERT_EQ(rebill("Card", "DINERS CLUB CREDIT CARD").kind, RebillResult::Saved);
    EXPECT_EQ(cityRows(),
              (QStringList{"HA0005 1234 0 DINERS CLUB CREDIT CARD | DINERS CLUB CREDIT CARD | Charge"}));

    ASSERT_EQ(rebill("Com", "ACME LTD").kind, RebillResult::Saved);
    EXPECT_EQ(cityRows(), (QStringList{"HA0200 1234 0 Company Credit Payment |  | Charge"}));
    ASSERT_EQ(rebill("FC").kind, RebillResult::Saved);
    EXPECT_TRUE(cityRows().isEmpty());
}

TEST_F(RebillBackTest, ModeAccountAndRoomAreCheckedBeforeAnyWrite)
{
    addAccount("HA0300", "204 CLUB", 0.0, "Company Credit");
    ASSERT_EQ(rebill("Card", "BRAC MASTER").kind, RebillResult::Saved);
    const QStringList before = cityRows();
    const int audits = count("SELECT COUNT(*) FROM tblAudit");
    struct Case {
        const char *mode, *to;
        RebillResult::Kind kind;
    } cases[] = {
        {"Card", "", RebillResult::NoAccount},
        {"Card", "ACME LTD", RebillResult::NotOffered},       // not a card account of the list
        {"Card", "DHAKA MASTER", RebillResult::NotOffered},   // a card type the list does not offer
        {"Com", "AMEX CARD", RebillResult::NotOffered},       // withheld from company credit
        {"RT", "305", RebillResult::OwnRoom},
        {"RT", "12345", RebillResult::NoReceivingStay},       // read whole, not as room 1234
        {"RT", "999", RebillResult::NoReceivingStay},
        // Room 204 is in house, but none of these is its number.
        {"RT", "204abc", RebillResult::NoReceivingStay},
        {"RT", "204.9", RebillResult::NoReceivingStay},
        {"RT", "204-1", RebillResult::NoReceivingStay},
        {"RT", "204 CLUB", RebillResult::NoReceivingStay},  // a company account, not a room
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.mode, c.to).toStdString());
        EXPECT_EQ(rebill(c.mode, c.to).kind, c.kind);
        EXPECT_EQ(cityRows(), before);
        EXPECT_EQ(row("s1", "itemid = ?", {m_line}).text("scode"), "SP006");
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), audits);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE scode = 'n'"), 0);
    // No pay mode of the form's five: the line and its rows stay, and the
    // audit row alone says the save was made.
    int audited = audits;
    for (const char* mode : {"", "M-Banking"}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(rebill(mode, "ACME LTD").kind, RebillResult::Saved);
        EXPECT_EQ(cityRows(), before);
        EXPECT_EQ(row("s1", "itemid = ?", {m_line}).text("scode"), "SP006");
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), ++audited);
    }
    // The room typed with blanks around it is still room 204; the line's
    // text names it as typed.
    EXPECT_EQ(rebill("RT", " 204 ").kind, RebillResult::Saved);
    EXPECT_EQ(row("s1", "itemid = ?", {m_line}).text("Sname"), "Transfer to  204 ");
    EXPECT_EQ(row("s1", "scode = 'n'").integer("roomno"), 204);
}

TEST_F(RebillBackTest, RTSavedTwiceKeepsOneCounterLineOnTheOtherRoom)
{
    ASSERT_EQ(rebill("RT", "204").kind, RebillResult::Saved);
    ASSERT_EQ(rebill("RT", "1234").kind, RebillResult::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 204"), 0);
    RecordSet in = row("s1", "scode = 'n'");
    ASSERT_EQ(in.rowCount(), 1);
    EXPECT_EQ(in.integer("roomno"), 1234);
    EXPECT_EQ(in.money("ammount"), M("1000"));
    EXPECT_EQ(row("s1", "itemid = ?", {m_line}).text("Sname"), "Transfer to 1234");
    ASSERT_EQ(rebill("Cash").kind, RebillResult::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE scode = 'n'"), 0);
}

TEST_F(RebillBackTest, AnEarlierDaysLineIsRebilledWithNoRightAndTheAuditCarriesTheBareTexts)
{
    const qint64 old = cashPaymentOfTheTenth(305);
    ASSERT_EQ(rebillLines(database(), QDate(2026, 12, 10)).size(), 1);
    ASSERT_EQ(rebill("Com", "ACME LTD", old).kind, RebillResult::Saved);
    EXPECT_EQ(row("city", "S1Id = ?", {old}).date("DATE"), QDate(2026, 12, 10));
    RecordSet a = row("tblAudit", "fldDetails = 'Front Office Rebill'");
    ASSERT_EQ(a.rowCount(), 1);
    EXPECT_EQ(a.text("fldAction"), "Action: ");
    EXPECT_EQ(a.text("fldWhat"), "Details: ");
}

// The charge a rebill to another room posts on that room's folio, read back
// column by column: the receiving stay's names and numbers, the giving line's
// date and bill, a transfer-in of no service and no VAT.
TEST_F(RebillBackTest, TheTransferInLineIsWrittenWhole)
{
    seed("UPDATE Master SET haddr = '12 PARK ROAD' WHERE roomno = 204 AND gust = 1");
    ASSERT_EQ(rebill("RT", "204").kind, RebillResult::Saved);
    const QString cto = database()
                            .scalar("SELECT cto FROM Cto1 WHERE ROOMNO = 204 AND SERNAME = 'FOOD'")
                            .toString();
    const QString giving = row("s1", "itemid = ?", {m_line}).text("billno");
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT date, billno, roomno, name, passno, Sname, ammount, credit, nat, fldadd, cto, "
                               "close, nameco, service, tax, scode, trbillno, gtype, userid, sel, st, paid_out, "
                               "MgRemarks, GstRemarks, Bfast FROM s1 WHERE scode = 'n'"),
              QStringList{QStringLiteral("date=12/17/2026 | billno=202612150204 | roomno=204 | name=JOHN SMITH | "
                                         "passno=P1234567 | sname=Transfer from 305 | ammount=1000 | credit=0 | "
                                         "nat=BRITISH | fldadd=12 PARK ROAD | cto=%1 | close=0 | nameco=N/A | "
                                         "service=0 | tax=0 | scode=n | trbillno=%2 | gtype=WALK-IN | userid=CLERK | "
                                         "sel=305 | st=0 | paid_out=1 | mgremarks=N/A | gstremarks=N/A | bfast=N")
                              .arg(cto, giving)});
}
