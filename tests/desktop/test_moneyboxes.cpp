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

// File (from src/) and the box given to amountAccepted, with the number of
// its calls and why it keeps six places. A box read so once more (a second
// call on the same box, a new box handed to a listed helper) fails too.
struct SixPlaces {
    int calls;
    const char* why;
};
const QMap<QString, SixPlaces> kSixPlaces = {
    {"folio/windows/frmservice_save.cpp: Text16",
     {1, "the service charge the form works out from the amount, kept unrounded (33.333 on 333.33)"}},
    {"folio/windows/frmservice_save.cpp: Text15", {1, "the VAT worked out the same way (54.99945 on 333.33)"}},
    {"exchange/windows/frmcurrencytoday.cpp: b.box",
     {1, "a foreign amount's exchange rate and its Taka at that rate, as many places as the product has "
         "(12.5 at 84.35 is 1054.375)"}},
    {"exchange/windows/frmcurrencytoday.cpp: txtTotalBDT", {1, "the total of those Taka figures"}},
};

// The helpers that hand their parameter to amountAccepted: each call of
// one is keyed by the box it is handed, as a direct call is.
const char* const kSixPlaceHelpers[] = {"typedAmount"};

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

// Every box read through amountAccepted outside the entry check itself, and
// every box handed to a helper that reads its parameter so.
QMap<QString, int> sixPlaceBoxes()
{
    static const QRegularExpression call(QStringLiteral("(?<![\\w])amountAccepted\\s*\\("));
    QStringList helpers;
    for (const char* h : kSixPlaceHelpers)
        helpers << QString::fromLatin1(h);
    static const QRegularExpression helperCall(
        QStringLiteral("(?<![\\w])(%1)\\s*\\(").arg(helpers.join(QLatin1Char('|'))));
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
        for (auto m = helperCall.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            const QString first = firstArgument(text, match.capturedEnd());
            if (first.startsWith(QLatin1String("QLineEdit")))
                continue;  // the helper's own definition
            ++found[rel + QStringLiteral(": ") + match.captured(1) + QLatin1Char('(') + first + QLatin1Char(')')];
        }
    }
    return found;
}

// The allow-list's faults: a box not on it, a box read more or fewer times
// than it lists, a listed box no longer read.
QStringList sixPlaceFaults(const QMap<QString, int>& found, const QMap<QString, SixPlaces>& allowed)
{
    QStringList faults;
    for (auto it = found.begin(); it != found.end(); ++it) {
        if (!allowed.contains(it.key()))
            faults << it.key() + QStringLiteral(": not on the list");
        else if (allowed.value(it.key()).calls != it.value())
            faults << QStringLiteral("%1: %2 calls, %3 listed").arg(it.key()).arg(it.value()).arg(allowed.value(it.key()).calls);
    }
    for (auto it = allowed.begin(); it != allowed.end(); ++it)
        if (!found.contains(it.key()))
            faults << it.key() + QStringLiteral(": no longer read so, take it off the list");
    return faults;
}

}  // namespace

TEST(MoneyBoxes, OnlyRatesPercentagesAndExchangeFiguresKeepSixPlaces)
{
    const QMap<QString, int> found = sixPlaceBoxes();
    ASSERT_FALSE(found.isEmpty()) << "no amountAccepted call found under " HOTEL_SOURCE_DIR "/src";
    EXPECT_EQ(sixPlaceFaults(found, kSixPlaces).join(QLatin1Char('\n')).toStdString(), "")
        << "a Taka amount paid, received or charged goes through entry::poisaAccepted (or is a typed money box); a "
           "rate or exchange figure is listed in this test with its reason and its number of calls";
}

// The faults a change would add next: a box read a second time, a new box
// handed to a listed helper, a listed box no longer read.
TEST(MoneyBoxes, TheListIsKeyedByTheBoxAndItsNumberOfCalls)
{
    const QMap<QString, SixPlaces> allowed = {{"a.cpp: box", {1, "helper"}}, {"a.cpp: typedAmount(txtDis)", {1, "a %"}}};
    EXPECT_TRUE(sixPlaceFaults({{"a.cpp: box", 1}, {"a.cpp: typedAmount(txtDis)", 1}}, allowed).isEmpty());
    EXPECT_EQ(sixPlaceFaults({{"a.cpp: box", 1}, {"a.cpp: typedAmount(txtDis)", 1}, {"a.cpp: typedAmount(txtPaid)", 1}}, allowed),
              QStringList{"a.cpp: typedAmount(txtPaid): not on the list"});
    EXPECT_EQ(sixPlaceFaults({{"a.cpp: box", 1}, {"a.cpp: typedAmount(txtDis)", 2}}, allowed),
              QStringList{"a.cpp: typedAmount(txtDis): 2 calls, 1 listed"});
    EXPECT_EQ(sixPlaceFaults({{"a.cpp: box", 1}}, allowed),
              QStringList{"a.cpp: typedAmount(txtDis): no longer read so, take it off the list"});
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
