/*
 * Checks the plain helpers that turn dates, numbers, amounts and card numbers into text, and those
 * that read a number back. Most tests are a table of inputs with the exact expected result, run
 * through one loop, so a new case is a new row. They need no database and share no state, so they
 * can run in any order. Two rounding rules live side by side here: RoundHalfEven sends a half to
 * the even neighbour, while the number patterns send it away from zero.
 */
#include "core/helpers.h"
#include "core/cardnumber.h"
#include "core/numconversion.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace hotel;

TEST(SqlText, QuoteAndDate)
{
    // The blanks around the text go first, then each apostrophe is doubled. The enclosing quotes
    // are not added, so the caller's SQL has to supply them.
    EXPECT_EQ(SqlQuote(QStringLiteral("  O'Brien  ")), QStringLiteral("O''Brien"));
    EXPECT_EQ(SqlQuote(QString()), QString());
    EXPECT_EQ(SqlQuote(QStringLiteral("it's 'x'")), QStringLiteral("it''s ''x''"));
    // Only blanks are trimmed, not tabs.
    EXPECT_EQ(SqlQuote(QStringLiteral("\tA ")), QStringLiteral("\tA"));
    // The month comes first: 5 January is 01/05. The next date, 2 March, would read as 3 February
    // if day and month were swapped.
    EXPECT_EQ(SqlDate(QDate(2021, 1, 5)), QStringLiteral("01/05/2021"));
    EXPECT_EQ(SqlDate(QDate(2021, 3, 2)), QStringLiteral("03/02/2021"));
    EXPECT_EQ(LongDate(QDate(2021, 3, 2)), QStringLiteral("02-Mar-2021"));
}

// The long date is put together by hand; it must read as the English
// locale writes it, every day of the year and at the ends of the range.
TEST(SqlText, LongDateIsTheEnglishLocalesText)
{
    // The C locale has English month names whatever language the machine is set to.
    const auto locale = [](const QDate& d) { return QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")); };
    // The span takes in the whole leap year 2024 with its 29 February and the turn of the year at
    // both ends. The assertion stops at the first wrong day instead of reporting hundreds.
    for (QDate d(2023, 12, 25); d <= QDate(2025, 1, 5); d = d.addDays(1))
        ASSERT_EQ(LongDate(d), locale(d)) << d.toString(Qt::ISODate).toStdString();
    // Years of one, three and five digits, a year before 1 and an invalid date are where text put
    // together by hand most easily parts from the locale's.
    for (const QDate& d : {QDate(1, 1, 1), QDate(999, 7, 9), QDate(1900, 1, 1), QDate(9999, 12, 31), QDate(10000, 1, 1),
                           QDate(-5, 3, 4), QDate()})
        EXPECT_EQ(LongDate(d), locale(d)) << d.toString(Qt::ISODate).toStdString();
}

struct FormatCase {
    const char* input;
    // The patterns are overloaded for texts, doubles and amounts; this pointer type picks the
    // overload that takes a text.
    QString (*fn)(const QString&);
    const char* expected;
};

TEST(NumberPatterns, WorkedCases)
{
    // Halves go away from zero, and a negative that rounds to nothing loses its minus. Grouping
    // takes three digits, then pairs, so 1234567 reads 12,34,567. A text that is no number comes
    // back unchanged, as do ones with a leading, trailing or doubled comma.
    const FormatCase cases[] = {
        {"12.346", FormatMoney, "12.35"},
        {"7", FormatMoney, "7.00"},
        {"84.5", FormatRate, "84.5000"},
        {"1234.6", FormatWhole, "1235"},
        {"1234.6", FormatWholeShort, "1235"},
        {"", FormatMoney, ""},
        {"", FormatWholeGrouped, ""},
        {"-3.456", FormatMoney, "-3.46"},
        {"-0.001", FormatMoney, "0.00"},
        {"123456.5", FormatMoneyGrouped, "1,23,456.50"},
        {"123456.8", FormatMoneyGrouped, "1,23,456.80"},
        {"250000", FormatMoneyGrouped, "2,50,000.00"},
        {"1234567", FormatWholeGrouped, "12,34,567"},
        {"999", FormatMoneyGrouped, "999.00"},
        {"1000", FormatMoneyGrouped, "1,000.00"},
        {"123456789", FormatWholeGrouped, "12,34,56,789"},
        {"999.995", FormatMoney, "1000.00"},
        {"abc", FormatMoney, "abc"},
        // A grouped text is the number it shows, as the grouped patterns
        // write it and the platform's conversion reads it back.
        {"4,500", FormatMoney, "4500.00"},
        {"1,23,456.505", FormatMoney, "123456.51"},
        {"-2,50,000", FormatWhole, "-250000"},
        {"1,23,456.5", FormatMoneyGrouped, "1,23,456.50"},
        {"12,34.5", FormatRate, "1234.5000"},
        {"4,500.", FormatMoney, "4500.00"},
        {",500", FormatMoney, ",500"},
        {"4,500,", FormatMoney, "4,500,"},
        {"4,,500", FormatMoney, "4,,500"},
        {"4.500,5", FormatMoney, "4.500,5"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(c.fn(QString::fromLatin1(c.input)), QString::fromLatin1(c.expected)) << c.input;
    EXPECT_EQ(FormatMoney(12.346), QStringLiteral("12.35"));
    EXPECT_EQ(FormatMoneyGrouped(1234.25), QStringLiteral("1,234.25"));
}

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    // The decimal as written decides, not the double behind it: 2.675 is stored slightly below the
    // half, yet counts as a half and goes to the even 2.68, while 2.665 goes down to 2.66.
    struct {
        double v;
        int n;
        double expected;
    } cases[] = {
        {1234.5, 0, 1234}, {1235.5, 0, 1236}, {0.125, 2, 0.12}, {0.135, 2, 0.14}, {2.675, 2, 2.68},
        {2.665, 2, 2.66},  {-1.5, 0, -2},     {-2.5, 0, -2},    {12.346, 2, 12.35}, {0.5, 0, 0},
        {1.005, 2, 1.0},   {99.99, 1, 100.0}, {7, 2, 7},
    };
    for (auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundHalfEven(c.v, c.n), c.expected) << c.v << " to " << c.n;
    // The number patterns do not: their halves go away from zero.
    EXPECT_EQ(FormatWhole(1234.5), QStringLiteral("1235"));
    // Both rules give 1236 here; 1234.5 above is the one that tells them apart, 1235 against the
    // even 1234.
    EXPECT_EQ(FormatWhole(1235.5), QStringLiteral("1236"));
    EXPECT_EQ(FormatMoney(0.125), QStringLiteral("0.13"));
}

TEST(LeadingNumber, TheNumberTheLeadingCharactersForm)
{
    // Blanks in front are skipped, then a sign, digits and one point are taken until something
    // else appears. An E is not read as an exponent, and a text with no leading number gives 0.
    struct {
        const char* text;
        double expected;
    } cases[] = {
        {"015", 15},   {"0E", 0},      {"123456789EFG", 123456789}, {"  42abc", 42}, {"abc", 0}, {"", 0},
        {"-5", -5},    {"12.5x", 12.5}, {".5", 0.5},                {"1", 1},        {"0", 0},   {" ", 0},
        {"E1", 0},     {"1 2", 1},      {"+7", 7},                  {"-", 0},
    };
    for (auto& c : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(AmountInWords, WorkedCases)
{
    // One converter serves all the rows, so nothing of one amount may linger in the next. The
    // largest 32-bit value splits into 214 crore, 74 lakh, 83 thousand and 647.
    NumConversion n;
    struct {
        qint32 v;
        const char* words;
    } cases[] = {
        {0, ""},
        {-5, ""},
        {14, "Forteen"},
        {40, "Forty"},
        {21, "Twenty One"},
        {100, "One Hundred"},
        {115, "One Hundred Fifteen"},
        {114, "One Hundred Forteen"},
        {1234567, "Twelve Lakh Thirty Four Thousand Five Hundred Sixty Seven"},
        {10000000, "One Crore"},
        {10000001, "One Crore One"},
        {100000, "One Lakh"},
        {1000, "One Thousand"},
        {14000, "Forteen Thousand"},
        {1400000, "Forteen Lakh"},
        {2147483647, "Two Hundred Forteen Crore Seventy Four Lakh Eighty Three Thousand Six Hundred Forty Seven"},
        {1001, "One Thousand One"},
        {90, "Ninety"},
    };
    for (auto& c : cases)
        EXPECT_EQ(n.NumToText(c.v), QString::fromLatin1(c.words)) << c.v;
}

// A card number on paper or in the profile table: every digit but the last
// four hidden, whatever else the text holds kept where it stands; a printed
// number drops the blanks around it, a stored one keeps the text as typed.
TEST(CardNumberMasking, EveryDigitButTheLastFourIsHiddenAndTheRestKept)
{
    struct CardText {
        const char* text;
        const char* printed;
        const char* stored;
    };
    // Digits are counted, not characters: 12-3 has three and stays as it is, 12345 has five and
    // loses its first. An asterisk is no digit, so a number already masked does not change when
    // masked again.
    const CardText cases[] = {
        {"4111111111111234", "************1234", "************1234"},
        {"4111 1111 1111 1234", "**** **** **** 1234", "**** **** **** 1234"},
        {"5500-0000-0000-0004", "****-****-****-0004", "****-****-****-0004"},
        {" 378282246310005 ", "***********0005", " ***********0005 "},
        {"**** **** **** 1234", "**** **** **** 1234", "**** **** **** 1234"},
        {"1234", "1234", "1234"},
        {"123", "123", "123"},
        {"12-3", "12-3", "12-3"},
        {"12345", "*2345", "*2345"},
        {"", "", ""},
        {"N/A", "N/A", "N/A"},
    };
    for (const CardText& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(maskedCardNumber(QString::fromLatin1(c.text)), QString::fromLatin1(c.printed));
        EXPECT_EQ(cardDigitsMasked(QString::fromLatin1(c.text)), QString::fromLatin1(c.stored));
    }
}
