// Money-receipt numbers and words, and the receipt table.

#include "foliofixture.h"
#include "core/businessdate.h"
#include "folio/moneyreceipt.h"

#include <QFile>

using namespace hotel;
using namespace hotel::folio;

class Receipt : public FolioTest {
protected:
    void issued(const QString& number)
    {
        MoneyReceipt r;
        r.date = QDate(2026, 12, 17);
        r.number = number;
        r.taka = M("1");
        insertMoneyReceipt(database(), r);
    }
    // Drawn as a save draws it: under the business date it holds.
    QString next(const char* prefix = "F", QDate day = QDate(2026, 12, 17))
    {
        setBusinessDate(day);
        Transaction t(database());
        const std::optional<QString> n = nextReceiptNo(database(), prefix, businessDateForSave(database(), day));
        t.commit();
        return n ? *n : QStringLiteral("(none)");
    }
};

TEST_F(Receipt, NumbersRunPerPrefixAndDay)
{
    EXPECT_EQ(next(), "F202612170001");
    issued("F202612170001");
    EXPECT_EQ(next(), "F202612170002");
    issued("F202612170002");
    // A reservation advance of the same desk takes a number of the same series.
    issued("F202612170003");
    issued("R202612170001");       // another desk's receipt
    issued("F202612160099");       // another day's
    EXPECT_EQ(next(), "F202612170004");
    EXPECT_EQ(next("R"), "R202612170002");
    EXPECT_EQ(next("F", QDate(2026, 12, 18)), "F202612180001");
    EXPECT_EQ(next("RB"), "RB202612170001");
}

TEST_F(Receipt, TheDaysLastSerialIsNineThousandNineHundredNinetyNine)
{
    issued("F202612179998");
    EXPECT_EQ(next(), "F202612179999");
    issued("F202612179999");
    // No number that would carry into the date digits.
    EXPECT_EQ(next(), "(none)");
    EXPECT_EQ(next("F", QDate(2026, 12, 18)), "F202612180001");
}

TEST(ReceiptWords, SpellTheWholeTakaHalvesToEven)
{
    struct Case {
        const char* amount;
        const char* words;
    } cases[] = {
        {"1500.50", "One Thousand Five Hundred Taka Only."},
        {"1500.75", "One Thousand Five Hundred One Taka Only."},
        {"1501.50", "One Thousand Five Hundred Two Taka Only."},
        {"10000", "Ten Thousand Taka Only."},
        {"0", " Taka Only."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(receiptWords(*Money::parse(c.amount)), c.words) << c.amount;
}

TEST_F(Receipt, KeepsAGuestNameWithAnApostropheAsTyped)
{
    MoneyReceipt r;
    r.date = QDate(2026, 12, 17);
    r.number = "F202612170001";
    r.guestName = "MR.  SEAN  O'HARA";
    r.taka = M("1500.5");
    r.chequeDate = QDate();
    insertMoneyReceipt(database(), r);
    const RecordSet rs = row("tblMoneyReceipt", "fldReceiptNo = ?", {r.number});
    EXPECT_EQ(rs.text("fldGuestName"), "MR.  SEAN  O'HARA");
    EXPECT_EQ(Money::fromSql(rs.value("Taka")).toString(), "1500.5");
    EXPECT_EQ(rs.date("CheckDate"), QDate(1900, 1, 1));
}

// A receipt of a desk that has no guest, room or card (the SPA's card
// receipt, a walk-in's cash receipt) stores those as empty texts, never
// NULL, through both writers.
TEST_F(Receipt, ATextTheWriterWasNotGivenIsStoredEmptyNeverNull)
{
    MoneyReceipt r;
    r.date = QDate(2026, 12, 17);
    r.number = "F202612170001";
    r.taka = M("1");
    insertMoneyReceipt(database(), r);
    setBusinessDate(QDate(2026, 12, 17));
    {
        Transaction t(database());
        ASSERT_TRUE(insertNumberedReceipt(database(), "SD", businessDateForSave(database(), QDate(2026, 12, 17)), r));
        t.commit();
    }
    const QStringList texts = {"fldGuestName", "fldCompany", "Roomno", "Rcard", "TakaInWord", "OnAccountOf",
                               "PayMode", "BankName", "UserId"};
    for (const char* no : {"F202612170001", "SD202612170001"}) {
        SCOPED_TRACE(no);
        const RecordSet rs = row("tblMoneyReceipt", "fldReceiptNo = ?", {QString::fromLatin1(no)});
        ASSERT_EQ(rs.rowCount(), 1);
        for (const QString& column : texts) {
            EXPECT_FALSE(rs.isNull(column)) << column.toStdString();
            EXPECT_EQ(rs.text(column), "") << column.toStdString();
        }
    }
}

// The printed receipt, compared with the text kept beside this test.
TEST_F(Receipt, PrintsAsTheReferenceShows)
{
    MoneyReceipt r;
    r.date = QDate(2026, 12, 17);
    r.number = "F202612170007";
    r.guestName = "MR.  SEAN  O'HARA";
    r.company = "ACME TRADING";
    r.roomNo = "101";
    r.rcard = "202612150101";
    r.taka = M("10000");
    r.words = receiptWords(r.taka);
    r.onAccountOf = "XXXX-XXXX-XXXX-1234";
    r.payMode = "VISA CREDIT CARD (BRAC)";
    r.chequeDate = QDate(1900, 1, 1);
    r.userId = "CLERK";
    insertMoneyReceipt(database(), r);
    const QString text = report::render(receiptReport(r.number)).text();
    QFile ref(QStringLiteral(HOTEL_SOURCE_DIR "/tests/folio/receipt.txt"));
    if (!ref.exists() && qEnvironmentVariableIsSet("HOTEL_WRITE_REFERENCES")) {
        ASSERT_TRUE(ref.open(QIODevice::WriteOnly));
        ref.write(text.toUtf8());
        return;
    }
    ASSERT_TRUE(ref.open(QIODevice::ReadOnly)) << "missing " << ref.fileName().toStdString();
    EXPECT_EQ(text, QString::fromUtf8(ref.readAll()));
}

// A cash receipt stores no pay mode (nor a cheque its mode, only its bank),
// and prints the mode the payment was: "Cash", "Bank Cheque".
TEST_F(Receipt, ACashOrChequeReceiptPrintsItsPayMode)
{
    struct Case {
        const char* number;
        const char* bank;
        const char* printed;
    };
    for (const Case& c : {Case{"F202612170008", "", "Pay mode : Cash"},
                          Case{"F202612170009", "PRIME BANK LTD.", "Pay mode : Bank Cheque"}}) {
        SCOPED_TRACE(c.printed);
        MoneyReceipt r;
        r.date = QDate(2026, 12, 17);
        r.number = c.number;
        r.guestName = "MR.  SEAN  O'HARA";
        r.roomNo = "101";
        r.rcard = "202612150101";
        r.taka = M("1500");
        r.words = receiptWords(r.taka);
        r.bankName = c.bank;
        r.userId = "CLERK";
        insertMoneyReceipt(database(), r);
        const QString text = report::render(receiptReport(r.number)).text();
        EXPECT_TRUE(text.simplified().contains(c.printed)) << qPrintable(text);
        // What the receipt was not given is stored as the empty text, never NULL.
        const RecordSet rs = row("tblMoneyReceipt", "fldReceiptNo = ?", {r.number});
        for (const char* column : {"fldCompany", "OnAccountOf", "PayMode", "BankName"}) {
            EXPECT_FALSE(rs.value(QString::fromLatin1(column)).isNull()) << column;
            EXPECT_EQ(rs.text(QString::fromLatin1(column)), QLatin1String(QLatin1String(column) == "BankName" ? c.bank : ""))
                << column;
        }
    }
}
