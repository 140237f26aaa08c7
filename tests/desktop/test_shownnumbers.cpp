// A number a clerk types is read whole, through the entry checks; a reading by
// leading digits ("1,500 Tk" is 1) is only ever of text the program wrote
// itself: a label, a read-only box, a list it filled, a stored value. Two
// things hold it: entry::shownMoney / shownWhole, the one leading reader of a
// window's controls, refuse a box a clerk can type into (a logic error naming
// it), and the scan below fails on any new leading read in src/ until it is
// looked at and listed here with what it reads.

#include "desktop/entry.h"

#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <stdexcept>
#include "support/sourcefiles.h"

using namespace hotel;

TEST(ShownNumbers, OnlyWhatAClerkCannotTypeIsReadByItsLeadingDigits)
{
    QLabel label(QStringLiteral("1,500 Tk"));
    EXPECT_EQ(entry::shownMoney(&label), Money::fromTaka(1));
    QLineEdit shown(QStringLiteral("1234"));
    shown.setReadOnly(true);
    EXPECT_EQ(entry::shownWhole(&shown), 1234);
    shown.setText(QStringLiteral("12.9"));
    EXPECT_EQ(entry::shownWhole(&shown), 12);
    shown.setText(QStringLiteral("N/A"));
    EXPECT_EQ(entry::shownWhole(&shown), 0);
    QComboBox list;
    list.addItems({QStringLiteral("204"), QStringLiteral("305")});
    list.setCurrentIndex(1);
    EXPECT_EQ(entry::shownWhole(&list), 305);

    // A box a clerk can type into, and a list he can type into: never read
    // so, whatever they hold; the error names the box.
    QLineEdit typed(QStringLiteral("4,500"));
    typed.setObjectName(QStringLiteral("txtBanglaTaka"));
    try {
        (void)entry::shownMoney(&typed);
        ADD_FAILURE() << "a typable box was read by its leading digits";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("txtBanglaTaka"), std::string::npos) << e.what();
    }
    QComboBox typedList;
    typedList.setEditable(true);
    typedList.setEditText(QStringLiteral("204abc"));
    EXPECT_THROW((void)entry::shownWhole(&typedList), std::logic_error);
    // A box the program writes is typable again once made so.
    shown.setReadOnly(false);
    EXPECT_THROW((void)entry::shownWhole(&shown), std::logic_error);
}

// The free readers of a text handed the control they read: a label or a
// read-only box is read by its leading digits unheard; a box a clerk can
// type into (an editable list's box too) is read so and heard, as the
// window tests fail on it; a typed box is refused, naming it.
TEST(ShownNumbers, AFreeReaderHandedAControlIsHeardOnABoxAClerkTypesIn)
{
    QStringList heard;
    entry::setUntypedReadHook([&heard](const QLineEdit* box, const char* reader) {
        heard << box->objectName() + QLatin1Char(' ') + QString::fromLatin1(reader);
    });
    QLabel label(QStringLiteral("1,500 Tk"));
    QLineEdit shown(QStringLiteral("305 DELUXE"));
    shown.setReadOnly(true);
    QLineEdit open(QStringLiteral("12abc"));
    open.setObjectName(QStringLiteral("txtRate"));
    QComboBox list;
    list.setEditable(true);
    list.lineEdit()->setObjectName(QStringLiteral("cboRoomEdit"));
    list.setEditText(QStringLiteral("204abc"));
    EXPECT_EQ(LeadingMoney(&label), Money::fromTaka(1));
    EXPECT_EQ(LeadingNumber(&shown), 305);
    EXPECT_TRUE(heard.isEmpty()) << heard.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(LeadingNumber(&open), 12);
    EXPECT_EQ(entry::readerText(&list, "roomNumberOf"), QStringLiteral("204abc"));
    EXPECT_EQ(heard, QStringList({QStringLiteral("txtRate LeadingNumber"), QStringLiteral("cboRoomEdit roomNumberOf")}));
    QLineEdit typed(QStringLiteral("4,500"));
    typed.setObjectName(QStringLiteral("txtBanglaTaka"));
    entry::moneyBox(&typed, QStringLiteral("Taka"), AmountFloor::ZeroOrMore);
    try {
        (void)LeadingMoney(&typed);
        ADD_FAILURE() << "a typed box was read by its leading digits";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("txtBanglaTaka"), std::string::npos) << e.what();
    }
    entry::setUntypedReadHook(nullptr);
}

namespace {

// What a read of a number from text looks like in the source: every reader
// that takes leading digits or gives 0 for what it cannot read (by name), a
// control's text handed to Money::parse or parseRounded, toInt / toDouble and
// the like on a control's text (the ok flag ignored or not), a QLocale's
// reading, a number spin box and its places, and a local helper that turns a
// text or a box into a number (whatever its name).
const QRegularExpression& numberRead()
{
    static const QRegularExpression rx(
        QStringLiteral("\\b(?:LeadingNumber|LeadingMoney|leadingMoney|leadingNumber|leadingDigits|enteredAmount|boxMoney|"
                       "wholeOr0|boxAmount)\\s*\\("
                       "|\\bMoney::(?:parse|parseRounded)\\s*\\([^;]*?(?:->|\\.)(?:text|currentText|displayText|toPlainText)\\(\\)"
                       "|(?:->|\\.)(?:text|currentText|displayText|toPlainText)\\(\\)(?:\\.trimmed\\(\\)|\\.simplified\\(\\))?"
                       "\\.(?:toInt|toDouble|toLongLong|toFloat|toUInt|toULongLong|toShort|toLong)\\("
                       "|\\bQLocale\\b[^;]*\\.(?:toDouble|toInt|toLongLong|toFloat)\\("
                       "|\\bQDoubleSpinBox\\b"
                       "|\\bsetDecimals\\s*\\("
                       "|^\\s*(?:static\\s+|inline\\s+)?(?:Money|double|float|qint64|int|long|qlonglong)\\s+\\w+\\s*\\(\\s*const\\s+"
                       "(?:QString\\s*&|QLineEdit\\s*\\*|QWidget\\s*\\*|QComboBox\\s*\\*)\\s*\\w*\\s*\\)"));
    return rx;
}

// A control's text (a label, a box, a list, a grid's cell) turned into a
// number by QString's own conversions: never listed, whatever the control.
// A number the program showed is read by entry::shownWhole / shownMoney, a
// typed one by its kind, a stored one from its row.
bool shownNumbersControlTextConverted(const QString& line)
{
    static const QRegularExpression rx(
        QStringLiteral("(?:->|\\.)(?:text|currentText|displayText|toPlainText)\\(\\)(?:\\.trimmed\\(\\)|\\.simplified\\(\\))?"
                       "\\.(?:toInt|toDouble|toLongLong|toFloat|toUInt|toULongLong|toShort|toLong)\\("));
    return line.section(QStringLiteral("//"), 0, 0).contains(rx);
}

// A control's text handed to a free reader of a text as text: the reader
// is handed the control (entry::readerText, LeadingNumber(const QWidget*)),
// so that a box a clerk can type into is heard; a list item's text is a row.
bool shownNumbersControlRead(const QString& code)
{
    static const QRegularExpression rx(
        QStringLiteral("\\b(?:LeadingNumber|LeadingMoney|leadingMoney|leadingNumber|leadingDigits|roomNumberOf)\\s*\\([^;]*?"
                       "(?<!Item\\(\\))(?<!item\\(\\w\\))(?:->|\\.)(?:text|currentText|displayText)\\(\\)"));
    return rx.match(code).hasMatch();
}

// The reads of one file, each as "file: the line's code" (blanks simplified;
// a comment is no read).
QStringList numberReadsIn(const QString& name, const QString& text)
{
    QStringList reads;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.section(QStringLiteral("//"), 0, 0).contains(numberRead()))
            reads << name + QStringLiteral(": ") + line.simplified();
    return reads;
}

// The lines of `found` that are not in `known` and those of `known` no
// longer found, each line counted: a read added in a file that dropped
// another is still one to look at.
QStringList changedReads(QStringList found, QStringList known)
{
    found.sort();
    known.sort();
    QStringList changed;
    qsizetype i = 0, j = 0;
    while (i < found.size() || j < known.size()) {
        if (j == known.size() || (i < found.size() && found[i] < known[j]))
            changed << QStringLiteral("new: ") + found[i++];
        else if (i == found.size() || known[j] < found[i])
            changed << QStringLiteral("gone: ") + known[j++];
        else
            ++i, ++j;
    }
    return changed;
}

QStringList knownReads()
{
    QFile f(QStringLiteral(HOTEL_SOURCE_DIR "/tests/desktop/numberreads.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList known;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#')))
            known << line;
    return known;
}

}  // namespace

// Every read of a number from text in src/ is one that was looked at: the
// list beside this test (numberreads.txt) holds each such line as it reads,
// with the readers themselves, the stored values, list rows and labels the
// program wrote. A new line fails here until it is looked at: a box a clerk
// types into is declared a typed box and read by its kind (entry.h); a text
// the program wrote goes on the list.
TEST(ShownNumbers, EveryNumberReadInTheSourceIsOneLookedAt)
{
    QStringList found, controls, converted;
    int files = 0;
    for (const test::SourceFile& file : test::sourceFiles()) {
        ++files;
        found << numberReadsIn(file.path, file.text);
        for (const QString& line : file.lines()) {
            if (shownNumbersControlRead(test::codeOf(line)))
                controls << file.path + QStringLiteral(": ") + line.trimmed();
            if (shownNumbersControlTextConverted(line))
                converted << file.path + QStringLiteral(": ") + line.trimmed();
        }
    }
    EXPECT_GT(files, 100);
    EXPECT_EQ(controls.join(QLatin1Char('\n')).toStdString(), "") << "a control's text read by its leading digits";
    EXPECT_EQ(converted.join(QLatin1Char('\n')).toStdString(), "")
        << "a control's text read by toInt / toDouble: a shown number is read by entry::shownWhole or shownMoney, "
           "a typed one by its kind";
    const QStringList known = knownReads();
    ASSERT_FALSE(known.isEmpty()) << "tests/desktop/numberreads.txt is missing";
    EXPECT_EQ(changedReads(found, known).join(QLatin1Char('\n')).toStdString(), "")
        << "look at each read: a typed box is read by its kind (entry::typedValue), text the program wrote goes on "
           "tests/desktop/numberreads.txt as the line reads";
}

// The reads a change would add next, each caught by the scan.
TEST(ShownNumbers, TheScanCatchesTheReadsAChangeWouldAddNext)
{
    const char* const mutations[] = {
        "    const double d = txtAmount->text().toDouble();",
        "    const int n = box->text().toInt();",
        "    const int n = box->text().toInt(&ok);",
        "    const qint64 n = t.box->text().trimmed().toLongLong();",
        "    const Money m = enteredAmount(txtAmount->text());",
        "    const Money m = enteredAmount(typed);",
        "    const qint64 bill = entry::wholeOr0(txtAmount);",
        "    const Money m = entry::boxAmount(txtPaid);",
        "    const Money m = boxMoney(txtSer->text());",
        "    const Money m = LeadingMoney(Text1->text());",
        "    const double d = LeadingNumber(s);",
        "    const Money m = *Money::parse(txtRate->text());",
        "    const Money m = Money::parseRounded(box->text()).value_or(Money());",
        "    const double d = QLocale().toDouble(txtRate->text());",
        "    const double d = QLocale(QLocale::English).toDouble(s, &ok);",
        "    auto* spin = new QDoubleSpinBox(this);",
        "    spin->setDecimals(6);",
        "static Money typedRent(const QString& text)",
        "double num(const QLineEdit* e)",
        "qint64 roomOf(const QComboBox* c)",
    };
    for (const char* m : mutations)
        EXPECT_EQ(numberReadsIn(QStringLiteral("x.cpp"), QString::fromLatin1(m)).size(), 1) << m;
    // A control's text converted by QString is found by the check no list
    // admits; a stored value's text and a reader's own call are not.
    for (const char* m : {"    const int n = lblBillNew->text().toInt();", "    x = grid->item(r, 0)->text().toInt(&ok);",
                          "    const qint64 n = cbo->currentText().trimmed().toLongLong();",
                          "    const double d = t.box->text().simplified().toDouble();"})
        EXPECT_TRUE(shownNumbersControlTextConverted(QString::fromLatin1(m))) << m;
    for (const char* m : {"    const qint64 n = entry::shownWhole(lblBillNew);", "    const int n = rs.text(\"no\").toInt();",
                          "    // lblBillNew->text().toInt() in a comment"})
        EXPECT_FALSE(shownNumbersControlTextConverted(QString::fromLatin1(m))) << m;
    // A control's text handed to a free reader as text is found; the control
    // handed to it, and a list row's text, are not.
    for (const char* m : {"    const int room = roomNumberOf(Label34->text());", "    x = LeadingMoney(Text1->text());",
                          "    n = LeadingNumber(cboRoom->currentText());"})
        EXPECT_TRUE(shownNumbersControlRead(QString::fromLatin1(m))) << m;
    for (const char* m : {"    const int room = roomNumberOf(entry::readerText(Label34, \"roomNumberOf\"));",
                          "    n = LeadingNumber(lstfun->currentItem()->text());", "    x = LeadingMoney(Text1);"})
        EXPECT_FALSE(shownNumbersControlRead(QString::fromLatin1(m))) << m;
    // Text that reads no number passes.
    for (const char* m : {"    txtAmount->setText(FormatMoney(m));", "    // LeadingMoney(Text1->text()) in a comment",
                          "    const QString t = box->text().trimmed();"})
        EXPECT_TRUE(numberReadsIn(QStringLiteral("x.cpp"), QString::fromLatin1(m)).isEmpty()) << m;
    // A read added in a file that dropped another keeps the file's count,
    // and is still found; so is a second copy of a listed line.
    const QStringList known = {"a.cpp: x = LeadingMoney(s);", "b.cpp: y = LeadingMoney(t);"};
    EXPECT_EQ(changedReads({"a.cpp: z = LeadingMoney(box->text());", "b.cpp: y = LeadingMoney(t);"}, known),
              QStringList({"gone: a.cpp: x = LeadingMoney(s);", "new: a.cpp: z = LeadingMoney(box->text());"}));
    EXPECT_EQ(changedReads({"a.cpp: x = LeadingMoney(s);", "a.cpp: x = LeadingMoney(s);", "b.cpp: y = LeadingMoney(t);"}, known),
              QStringList({"new: a.cpp: x = LeadingMoney(s);"}));
    EXPECT_TRUE(changedReads(known, known).isEmpty());
}
