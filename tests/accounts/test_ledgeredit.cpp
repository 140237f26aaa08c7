// The ledger's corrections and the collection cases: the access code, the
// amounts read as numbers, a row or case gone meanwhile, an unknown account,
// the change and its audit row as one.

#include "accountsfixture.h"

#include "accounts/cityposting.h"
#include "accounts/desk/ledgeredit.h"
#include "support/builders.h"

using namespace hotel;
using namespace hotel::accounts;
using namespace hotel::test;

// Posts rows to the city ledger, corrects or deletes them by ItemId, and reads city and tblAudit
// back to see that the row and its audit entry change together or not at all. The first fixture
// posts through the posting service and hands back the new row's key, which the edits then carry.
// The second writes CityCollection cases with plain SQL and drives the due list, the loading of a
// case and its update. Refusals come back as a result kind, while a failing database statement is
// thrown.
class LedgerEdit : public AccountsTest {
protected:
    // The key is read as the highest ItemId straight after the post, so it belongs to this row as
    // long as nothing else posts in between. A test that needs several rows must keep each
    // returned id before it calls this again.
    qint64 row(const char* ac, const char* name, hotel::test::Taka dr, QDate date = QDate(2026, 12, 17))
    {
        CityEntry e;
        e.acNo = QString::fromLatin1(ac);
        e.acName = QString::fromLatin1(name);
        e.billNo = QStringLiteral("B1");
        e.by = QStringLiteral("CHARGE");
        e.dr = dr.value;
        e.date = date;
        e.sourceKind = source::cashier();
        const hotel::test::FixtureRows seeded(database());
        post(database(), {e});
        return qint64(variantNumber(database().scalar("SELECT MAX(ItemId) FROM city")));
    }
    // Date and reference are fixed, and they are what the audit texts below repeat. The amounts
    // stay text, because reading them is part of what the change is tested for.
    LedgerRowEdit edit(qint64 id, const char* dr, const char* cr, const char* account)
    {
        return {id, "12/17/2026", "B1", QString::fromLatin1(dr), QString::fromLatin1(cr), QString::fromLatin1(account)};
    }
};

TEST_F(LedgerEdit, TheAccessCodeIsTheInstallationsHashedOneInAnyCase)
{
    EXPECT_TRUE(ledgerAccessCodeMatches(database(), "palm"));
    EXPECT_TRUE(ledgerAccessCodeMatches(database(), "PALM"));
    // One letter too many is refused, so a code that merely begins with the right one does not
    // pass.
    EXPECT_FALSE(ledgerAccessCodeMatches(database(), "PALMS"));
    // The setting table holds no plain PALM, so the matches above cannot come from comparing the
    // typed word with a stored copy of it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblSetting WHERE fldValue = 'PALM'"), 0);
}

TEST_F(LedgerEdit, AmountsAreReadAsNumbersAndTheRowMovesWithItsAccount)
{
    const qint64 id = row("HA0300", "ACME TRADING", 500);
    // A comma must stand before a group of three digits: "1,500" is 1500, but "1,50" is refused.
    // An empty credit counts as 0, and a negative debit is no amount.
    struct Case {
        const char *dr, *cr;
        bool ok;
        const char *wantDr, *wantCr;
    } cases[] = {{"1,500", "", true, "1500", "0"},
                 {"12.5", "3", true, "12.5", "3"},
                 {"1,50", "0", false, "", ""},
                 {"abc", "0", false, "", ""},
                 {"-5", "0", false, "", ""}};
    // The cases run one after another on the same row, so each accepted one overwrites what the
    // one before it stored.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dr);
        const LedgerEditResult r = changeLedgerRow(database(), edit(id, c.dr, c.cr, "CHEQUE ACCOUNT"));
        EXPECT_EQ(r.kind, c.ok ? LedgerEditResult::Done : LedgerEditResult::BadAmount);
        if (!c.ok)
            continue;
        const RecordSet rs = database().query("SELECT DR, CR, AC_NO, AC_NAME FROM city WHERE ItemId = ?", {id});
        EXPECT_EQ(Money::fromSql(rs.value(0)), amount(c.wantDr));
        EXPECT_EQ(Money::fromSql(rs.value(1)), amount(c.wantCr));
        // The edit names the account by its name alone; the number HA0117 is looked up, and both
        // columns move together away from HA0300.
        EXPECT_EQ(rs.text(2), "HA0117");
        EXPECT_EQ(rs.text(3), "CHEQUE ACCOUNT");
    }
    // Two of the five cases are accepted, so two audit rows: a refused amount leaves no trace.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'City Delete/Update Form'"), 2);
    // The newest audit row belongs to the second accepted case, 12.5 and 3. The reference in this
    // text is the row's own key.
    EXPECT_EQ(variantText(database().scalar("SELECT fldWhat FROM tblAudit ORDER BY fldId DESC")),
              QStringLiteral("Ref No-%1, Dr Amount=12.5, Cr Amount=3").arg(id));
    EXPECT_EQ(variantText(database().scalar("SELECT fldAction FROM tblAudit ORDER BY fldId DESC")),
              "Update a City, Posting Date: 12/17/2026, RegNo: B1");
}

TEST_F(LedgerEdit, AVanishedRowOrAnUnknownAccountIsRefusedWithoutAnAuditRow)
{
    const qint64 id = row("HA0300", "ACME TRADING", 500);
    // The unknown account is tried while the row still exists, so the answer can only be about the
    // account.
    EXPECT_EQ(changeLedgerRow(database(), edit(id, "10", "0", "NOBODY LTD")).kind, LedgerEditResult::UnknownAccount);
    EXPECT_EQ(deleteLedgerRow(database(), edit(id, "500", "0", "ACME TRADING")).kind, LedgerEditResult::Done);
    // The same delete a second time finds no row under the key and says so instead of reporting
    // success.
    EXPECT_EQ(deleteLedgerRow(database(), edit(id, "500", "0", "ACME TRADING")).kind, LedgerEditResult::Vanished);
    EXPECT_EQ(changeLedgerRow(database(), edit(id, "10", "0", "ACME TRADING")).kind, LedgerEditResult::Vanished);
    // Of the four calls one took effect, and that delete is the one audited.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'City Delete/Update Form'"), 1);
    EXPECT_EQ(variantText(database().scalar("SELECT fldAction FROM tblAudit WHERE fldDetails = 'City Delete/Update Form'")),
              "Delete a City, Posting Date: 12/17/2026, RegNo: B1");
}

TEST_F(LedgerEdit, AFailingAuditRowLeavesTheRowAsItWas)
{
    const qint64 id = row("HA0300", "ACME TRADING", 500);
    const bool pg = database().dialect().backend() == Backend::PostgreSQL;
    // The audit insert is made to fail inside the database itself. PostgreSQL needs a trigger
    // function for that, while the other branch raises the error in the trigger body.
    if (pg) {
        database().exec("CREATE FUNCTION refuse_audit() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$ "
                        "LANGUAGE plpgsql");
        database().exec("CREATE TRIGGER no_audit BEFORE INSERT ON tblAudit FOR EACH ROW EXECUTE FUNCTION refuse_audit()");
    } else {
        database().exec("CREATE TRIGGER no_audit BEFORE INSERT ON tblAudit BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    // Had the change been kept without its audit row, the row would now read 10 on HA0117; the
    // checks below expect the old 500 on HA0300.
    EXPECT_ANY_THROW(changeLedgerRow(database(), edit(id, "10", "0", "CHEQUE ACCOUNT")));
    EXPECT_ANY_THROW(deleteLedgerRow(database(), edit(id, "500", "0", "ACME TRADING")));
    const RecordSet rs = database().query("SELECT DR, AC_NO FROM city WHERE ItemId = ?", {id});
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(Money::fromSql(rs.value(0)), amount("500"));
    EXPECT_EQ(rs.text(1), "HA0300");
}

TEST_F(LedgerEdit, TheListingsTakeARangeOrOneAccountByItemId)
{
    // This row lies a day before the range asked for, so the listing by date finds two of the
    // three rows.
    row("HA0300", "ACME TRADING", 1, QDate(2026, 12, 16));
    row("HA0117", "CHEQUE ACCOUNT", 2);
    row("HA0300", "ACME TRADING", 3);
    EXPECT_EQ(ledgerRowsByDate(database(), QDate(2026, 12, 17), QDate(2026, 12, 17)).rowCount(), 2);
    // The blanks around the name do not hinder the lookup of the account number.
    const RecordSet acme = ledgerRowsOfAccount(database(), accountNoOf(database(), " ACME TRADING "));
    ASSERT_EQ(acme.rowCount(), 2);
    EXPECT_LT(variantNumber(acme.at(0, 2)), variantNumber(acme.at(1, 2)));
    // An empty account number lists nothing, not the whole ledger.
    EXPECT_EQ(ledgerRowsOfAccount(database(), "").rowCount(), 0);
}

// ---- collection cases

class Collections : public AccountsTest {
protected:
    // Each case owes 2000, with card amount, commission and bad debt at 0, so its credit comes
    // from the received and adjustment arguments alone.
    void addCase(qint64 id, const char* isClose = "N", double received = 0, double adjustment = 0)
    {
        database().exec("INSERT INTO CityCollection(fldId, date, billno, GuestName, Ca_No, Ca_Name, Received, CardAmount, "
                        "Commission, Adjustment, BadDebit, DR_Amt, PostedBy, IsClose) VALUES(?,?,?,?,?,?,?,0,0,?,0,?,?,?)",
                        {id, QDate(2026, 12, 1), QStringLiteral("B%1").arg(id), QStringLiteral("JOHN SMITH"),
                         QStringLiteral("HA0300"), QStringLiteral("ACME TRADING"), Money::fromDouble(received).toSql(),
                         Money::fromDouble(adjustment).toSql(), Money::fromDouble(2000).toSql(), QStringLiteral("ANNA"),
                         QString::fromLatin1(isClose)});
    }
};

TEST_F(Collections, TheDueListShowsOpenCasesAndACaseAddsUpItsCredit)
{
    // The cases are inserted as 12, 3, 7 and listed as 7, 12: by number, with the closed case 3
    // left out.
    addCase(12, "N", 1000, 50);
    addCase(3, "Y");
    addCase(7);
    const QStringList lines = dueCollectionLines(database());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "00000007  01-Dec-2026  ACME TRADING  JOHN SMITH");
    EXPECT_TRUE(lines[1].startsWith("00000012"));
    const std::optional<CollectionCase> k = loadCollection(database(), 12);
    ASSERT_TRUE(k);
    // The credit is 1000 received plus 50 adjustment.
    EXPECT_EQ(k->credit(), amount("1050"));
    EXPECT_EQ(k->debit, amount("2000"));
    EXPECT_EQ(k->postedBy, "ANNA");
    EXPECT_FALSE(loadCollection(database(), 99));
}

TEST_F(Collections, AnUpdateReadsNumbersMasksTheCardAndReportsAVanishedCase)
{
    addCase(12);
    CollectionUpdate u;
    u.id = 12;
    u.receivedText = "2,000";
    u.cardNo = "4111 1111 1111 1234";
    u.payMode = "Cheque";
    EXPECT_EQ(updateCollection(database(), u, "CLERK").kind, CollectionUpdateResult::Updated);
    const RecordSet rs = database().query("SELECT Received, CardNo, EditBy, IsClose, DR_Amt FROM CityCollection WHERE fldId = 12");
    EXPECT_EQ(Money::fromSql(rs.value(0)), amount("2000"));
    // Of the card number the last four digits are stored, the rest as X.
    EXPECT_EQ(rs.text(1), "XXXX XXXX XXXX 1234");
    EXPECT_EQ(rs.text(2), "CLERK");
    // The 2000 received equals the whole debit, yet the update neither closes the case nor touches
    // the amount owed.
    EXPECT_EQ(rs.text(3), "N");
    EXPECT_EQ(Money::fromSql(rs.value(4)), amount("2000"));

    u.commissionText = "ten";
    EXPECT_EQ(updateCollection(database(), u, "CLERK").kind, CollectionUpdateResult::BadAmount);
    // The bad commission is taken out again so that the next refusals are about the case number:
    // 99 is a case that is not there, 0 means none was chosen.
    u.commissionText.clear();
    u.id = 99;
    EXPECT_EQ(updateCollection(database(), u, "CLERK").kind, CollectionUpdateResult::Vanished);
    u.id = 0;
    EXPECT_EQ(updateCollection(database(), u, "CLERK").kind, CollectionUpdateResult::NoCase);
}

TEST_F(LedgerEdit, TheOlderEditorKeepsTheReferenceAsTextAndChangesARowOfAnyDay)
{
    const QDate business(2026, 12, 17);
    const qint64 today = row("HA0300", "ACME TRADING", 500, business);
    // The two rows differ in their date alone, 17 and 14 December, and both edits carry the date
    // text 12/17/2026.
    const qint64 past = row("HA0300", "ACME TRADING", 500, business.addDays(-3));
    for (const qint64 id : {past, today}) {
        SCOPED_TRACE(id);
        LedgerRowEdit e = edit(id, "600", "", "ACME TRADING");
        e.ref = QStringLiteral("MR-0042");
        EXPECT_EQ(changeLedgerRow(database(), e).kind, LedgerEditResult::Done);
    }
    // Each of two equal rows is changed by its key; the reference as typed.
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE DR = 600 AND REF = 'MR-0042'"), 2);
    // The pattern is left open at the end because the credit follows the debit in the audit text.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldWhat LIKE 'Ref No-MR-0042, Dr Amount=600%'"), 2);

    // A delete goes through with both amounts empty, which shows that it does not match the row by
    // them.
    LedgerRowEdit d = edit(past, "", "", "ACME TRADING");
    d.ref = QStringLiteral("MR-0042");
    EXPECT_EQ(deleteLedgerRow(database(), d).kind, LedgerEditResult::Done);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE ItemId = ?", {today}), 1);
}
