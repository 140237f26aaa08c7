// Amounts in words: every caller spells through the one speller in core, so
// that an amount is worded the same on a bill, a receipt, a banquet advance,
// a table booking and a report, up to the largest amount a box takes; and no
// other speller creeps back into the program.

#include "banquets/advances.h"
#include "core/numconversion.h"
#include "folio/billwords.h"
#include "folio/moneyreceipt.h"
#include "outlets/tablebooking.h"
#include "reportengine/reportexpr.h"
#include "support/readers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace hotel;
using hotel::test::amount;

namespace {

class NoColumns : public report::ExprContext {
public:
    QVariant column(const report::ExprNode&) const override { return {}; }
    QVariant identifier(const QString&) const override { return {}; }
    QVariant aggregate(const report::ExprNode&) const override { return {}; }
};

QString reportWords(const QString& literal)
{
    return report::Expr::parse(QStringLiteral("words(%1)").arg(literal)).eval(NoColumns()).toString();
}

const char* const kThreeHundredCrore = "Three Hundred Crore";
const char* const kLargestWhole = "Ninety Nine Thousand Nine Hundred Ninety Nine Crore Ninety Nine Lakh Ninety Nine "
                                  "Thousand Nine Hundred Ninety Nine";

}  // namespace

// The speller past 32 bits: a count of crore above 99 is spelled in its own
// lakh, thousand and hundreds.
TEST(AmountWords, TheSpellerWordsEvery64BitNumber)
{
    const struct {
        qint64 n;
        const char* words;
    } cases[] = {
        {2147483647LL, "Two Hundred Forteen Crore Seventy Four Lakh Eighty Three Thousand Six Hundred Forty Seven"},
        {2147483648LL, "Two Hundred Forteen Crore Seventy Four Lakh Eighty Three Thousand Six Hundred Forty Eight"},
        {3000000000LL, kThreeHundredCrore},
        {999999999999LL, kLargestWhole},
        {1000000000000LL, "One Lakh Crore"},
        {100000000000000LL, "One Crore Crore"},
        {9223372036854775807LL, "Ninety Two Thousand Two Hundred Thirty Three Crore Seventy Two Lakh Three Thousand "
                                "Six Hundred Eighty Five Crore Forty Seven Lakh Seventy Five Thousand Eight Hundred "
                                "Seven"},
        {0, ""},
        {-3000000000LL, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumConversion().NumToText(c.n), QString::fromLatin1(c.words)) << c.n;
}

// Each caller at 3,000,000,000 Taka (past 32 bits) and at the largest amount
// the money boxes take, 999,999,999,999.99: the words of that amount, never
// "Taka Only" alone nor the words of 2,147,483,647.
TEST(AmountWords, EveryCallerSpellsAmountsPast32BitsUpToTheLargestBox)
{
    const QString three = QString::fromLatin1(kThreeHundredCrore);
    const QString largest = QString::fromLatin1(kLargestWhole);
    const QString lakhCrore = QStringLiteral("One Lakh Crore");  // the largest box to the whole Taka
    const struct {
        const char* caller;
        QString atThree, atLargest;
        QString wantThree, wantLargest;
    } cases[] = {
        {"bill total", amountInWords(amount("3000000000")), amountInWords(amount("999999999999.99")),
         three + " Taka Only", largest + " Taka And Ninety Nine Poisa Only"},
        {"report words()", reportWords("3000000000"), reportWords("999999999999.99"), three + " Taka Only",
         largest + " Taka And Ninety Nine Poisa Only"},
        {"report words() of a text", reportWords("'3000000000.5'"), reportWords("'999999999999.99'"),
         three + " Taka And Fifty Poisa Only", largest + " Taka And Ninety Nine Poisa Only"},
        {"money receipt", folio::receiptWords(amount("3000000000")), folio::receiptWords(amount("999999999999.99")),
         three + " Taka Only.", lakhCrore + " Taka Only."},
        {"banquet advance", banquets::banquetReceiptWords(amount("3000000000")),
         banquets::banquetReceiptWords(amount("999999999999.99")), three + " Taka Only", lakhCrore + " Taka Only"},
        {"table booking", outlets::bookingWords(amount("3000000000")),
         outlets::bookingWords(amount("999999999999.99")), three + " Taka Only", lakhCrore + " Taka Only"},
        {"summary bill", folio::summaryAmountWords(amount("3000000000")),
         folio::summaryAmountWords(amount("999999999999.99")), three + " Taka Only.", lakhCrore + " Taka Only."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caller);
        EXPECT_EQ(c.atThree, c.wantThree);
        EXPECT_EQ(c.atLargest, c.wantLargest);
    }
}

// One speller: the words of the number groups live in core/numconversion.cpp
// alone, so a caller that spells for itself (and may cut the number short
// again) fails here.
TEST(AmountWords, NoOtherPlaceSpellsNumbers)
{
    const QRegularExpression speller(QStringLiteral("\"(Forteen|Nineteen|Crore|Lakh)\"|\" (Crore|Lakh)\""));
    QStringList found;
    QDirIterator it(QStringLiteral(HOTEL_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String("/core/numconversion.cpp")) || path.endsWith(QLatin1String("/core/numconversion.h")))
            continue;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        if (speller.match(QString::fromUtf8(f.readAll())).hasMatch())
            found << QDir(QStringLiteral(HOTEL_SOURCE_DIR)).relativeFilePath(path);
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(QStringLiteral(", ")).toStdString();
}
