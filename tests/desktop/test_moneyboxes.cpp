// Money changes hands in whole poisa: every box of a Taka amount paid,
// received or charged is read through entry::poisaAccepted, which refuses
// "12.345" naming the box. entry::amountAccepted takes six places; it is left
// to the boxes below, each a rate, a percentage or an exchange figure that
// keeps more places than a poisa, with its reason. A new box read through
// amountAccepted fails here: read it with poisaAccepted, or, when it is no
// money that changes hands, add it here with the reason.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// File (from src/) and the box given to amountAccepted, with why it keeps
// six places.
const QMap<QString, const char*> kSixPlaces = {
    {"folio/windows/frmservice_save.cpp: Text16",
     "the service charge the form works out from the amount, kept unrounded (33.333 on 333.33)"},
    {"folio/windows/frmservice_save.cpp: Text15", "the VAT worked out the same way (54.99945 on 333.33)"},
    {"arrivals/windows/frmhotel3_commands.cpp: rack", "the rack rate in Taka the rate frame works against: a rate"},
    {"arrivals/windows/frmhotel3_commands.cpp: txt1[19]", "the rack rate in US$: a rate in a foreign currency"},
    {"arrivals/windows/frmhotel3_fields.cpp: txt1[19]", "the rack rate in US$: a rate in a foreign currency"},
    {"exchange/windows/frmcurrencytoday.cpp: b.box",
     "a foreign amount, its exchange rate and its Taka at that rate, as many places as the product has "
     "(12.5 at 84.35 is 1054.375)"},
    {"exchange/windows/frmcurrencytoday.cpp: txtTotalBDT", "the total of those Taka figures"},
    {"exchange/windows/frmforeigncurrency.cpp: txtAmount", "an amount in a foreign currency"},
    {"exchange/windows/frmforeigncurrency.cpp: txtCurrencyRate", "the exchange rate in Taka"},
    {"exchange/windows/frmforeigncurrency.cpp: txtBDT", "the Taka of the foreign amount at the rate, as the product has it"},
    {"laundry/windows/frmhldorder.cpp: box",
     "typedAmount: the bill's food and beverage discount percentages and an item's rate (the Amount received is "
     "read in poisa)"},
    {"outlets/windows/frmbuffetmenu.cpp: t.box", "a buffet's costing: the quantity and unit cost of each item"},
    {"outlets/windows/frmrestorder_bill.cpp: box",
     "typedAmount: the food, beverage and bill discount percentages (typedMoney reads the money boxes)"},
    {"rooms/windows/frmroomentry.cpp: Text3", "a room's rent in US$: a rate"},
    {"rooms/windows/frmroomentry.cpp: Text2", "a room's rent in Taka: the rate the stays are charged from"},
    {"rooms/windows/frmroomtype.cpp: Text1", "a room type's single rate"},
    {"rooms/windows/frmroomtype.cpp: Text3", "a room type's double rate"},
};

// The first argument of a call whose text starts at `open` (just past its
// opening parenthesis), trimmed: up to the first comma outside brackets.
QString firstArgument(const QString& text, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            if (depth == 0)
                return text.mid(open, i - open).simplified();
            --depth;
        } else if (c == QLatin1Char(',') && depth == 0)
            return text.mid(open, i - open).simplified();
    }
    return QString();
}

// Every box read through amountAccepted outside the entry check itself.
QMap<QString, int> sixPlaceBoxes()
{
    static const QRegularExpression call(QStringLiteral("(?<![\\w])amountAccepted\\s*\\("));
    const QDir src(QStringLiteral(HOTEL_SOURCE_DIR "/src"));
    QMap<QString, int> found;
    QDirIterator it(src.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = src.relativeFilePath(path);
        if (rel.startsWith(QLatin1String("desktop/entry.")))
            continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = call.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            // A comment naming the check is no read.
            const qsizetype lineStart = text.lastIndexOf(QLatin1Char('\n'), match.capturedStart()) + 1;
            if (text.mid(lineStart, match.capturedStart() - lineStart).contains(QLatin1String("//")))
                continue;
            ++found[rel + QStringLiteral(": ") + firstArgument(text, match.capturedEnd())];
        }
    }
    return found;
}

}  // namespace

TEST(MoneyBoxes, OnlyRatesPercentagesAndExchangeFiguresKeepSixPlaces)
{
    const QMap<QString, int> found = sixPlaceBoxes();
    ASSERT_FALSE(found.isEmpty()) << "no amountAccepted call found under " HOTEL_SOURCE_DIR "/src";
    for (auto it = found.begin(); it != found.end(); ++it)
        EXPECT_TRUE(kSixPlaces.contains(it.key()))
            << qPrintable(it.key())
            << " reads a box to six places: a Taka amount paid, received or charged goes through "
               "entry::poisaAccepted; a rate or exchange figure is listed in this test with its reason";
    for (auto it = kSixPlaces.begin(); it != kSixPlaces.end(); ++it)
        EXPECT_TRUE(found.contains(it.key())) << qPrintable(it.key()) << " is no longer read so: take it off the list";
}

TEST(MoneyBoxes, TheScanFindsTheFirstArgumentOfACall)
{
    const struct {
        const char* text;
        const char* first;
    } cases[] = {
        {"entry::amountAccepted(txtAmount, QStringLiteral(\"Amount\"))", "txtAmount"},
        {"amountAccepted(txt1[19], name, AmountFloor::Any)", "txt1[19]"},
        {"amountAccepted(boxes.at(i, 2), n)", "boxes.at(i, 2)"},
        {"amountAccepted(  b.box ,\n name)", "b.box"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(firstArgument(text, text.indexOf(QLatin1Char('(')) + 1), QString::fromLatin1(c.first)) << c.text;
    }
}
