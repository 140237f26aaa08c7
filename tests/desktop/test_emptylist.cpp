// A list box a window empties holds no entry chosen as well as no text
// (formkit::emptyList), so Down in it takes its first entry and no read of
// the chosen entry hands back one the box no longer shows; and no window
// empties a list by its text alone, which keeps the entry chosen before.

#include "desktop/combocode.h"
#include "desktop/formkit.h"
#include "support/windowtest.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include "support/sourcefiles.h"

using namespace hotel;
using hotel::test::UiTest;

namespace {

class EmptiedLists : public UiTest {};

// The places in `text` that empty a list box by its text alone.
QStringList emptiedListTextOnly(const QString& text)
{
    static const QRegularExpression textOnly(QStringLiteral(
        R"re((?:setEditText|setCurrentText)\s*\(\s*(?:QString\s*\(\s*\)|QStringLiteral\s*\(\s*""\s*\)|QLatin1String\s*\(\s*""\s*\)|""|\{\s*\})\s*\))re"
        R"re(|clearEditText\s*\(\s*\)|lineEdit\s*\(\s*\)\s*->\s*clear\s*\(\s*\))re"));
    QStringList found;
    for (auto m = textOnly.globalMatch(text); m.hasNext();) {
        const auto match = m.next();
        // A comment naming the call is no emptying.
        const qsizetype lineStart = text.lastIndexOf(QLatin1Char('\n'), match.capturedStart()) + 1;
        if (text.mid(lineStart, match.capturedStart() - lineStart).contains(QLatin1String("//")))
            continue;
        found << match.captured(0);
    }
    return found;
}

}  // namespace

// Whatever entry was chosen, or none, and whether the clerk may type into the
// list or not: emptied, the list shows nothing and has no entry chosen, a
// code read from it is none, and Down takes the first entry.
TEST_F(EmptiedLists, DownInAnEmptiedListTakesTheFirstEntryAndItsCodeIsNone)
{
    struct Case {
        const char* what;
        bool editable;
        int chosen;  // -1: none
        const char* typed;
    };
    const Case cases[] = {
        {"editable, the third entry chosen", true, 2, nullptr},
        {"editable, the first entry chosen", true, 0, nullptr},
        {"editable, the last entry chosen", true, 3, nullptr},
        {"editable, nothing chosen, a text typed", true, -1, "Zed"},
        {"editable, an entry chosen, then typed over", true, 1, "Bxx"},
        {"a fixed list, the second entry chosen", false, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget w;
        auto* box = formkit::combo(&w, "cboEmptied", c.editable);
        clsComboCode codes;
        codes.FillComboB(box, {"A1", "B2", "C3", "D4"}, {"Alpha", "Beta", "Gamma", "Delta"});
        w.show();
        box->setFocus();
        box->setCurrentIndex(c.chosen);
        if (c.typed)
            QTest::keyClicks(box, QString::fromLatin1(c.typed));
        formkit::emptyList(box);
        EXPECT_EQ(box->currentText(), "");
        EXPECT_EQ(box->currentIndex(), -1);
        EXPECT_EQ(codes.GetCode(), "");
        QTest::keyClick(box, Qt::Key_Down);
        EXPECT_EQ(box->currentText(), "Alpha");
        EXPECT_EQ(codes.GetCode(), "A1");
    }
}

// Every window empties its lists through the kit: the text-only emptying is
// found nowhere in the program's sources but the kit's own.
TEST_F(EmptiedLists, NoWindowEmptiesAListByItsTextAlone)
{
    QStringList faults;
    int files = 0;
    for (const test::SourceFile& file : test::sourceFiles()) {
        if (file.path == QLatin1String("desktop/formkit.h"))
            continue;
        ++files;
        for (const QString& call : emptiedListTextOnly(file.text))
            faults << file.path + QStringLiteral(": ") + call;
    }
    EXPECT_GT(files, 100) << "the sources were not found under " HOTEL_SOURCE_DIR "/src";
    EXPECT_TRUE(faults.isEmpty()) << "empty these lists with formkit::emptyList:\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
}

// The scan finds each way of emptying a list's text alone, and passes over a
// text set to a value, the kit's call and a comment.
TEST_F(EmptiedLists, TheScanFindsEachTextOnlyEmptying)
{
    struct Case {
        const char* source;
        int found;
    };
    const Case cases[] = {
        {"    cboCompany->setEditText(QString());\n", 1},
        {"    c->setEditText(\"\");\n", 1},
        {"    box->setEditText( QStringLiteral(\"\") );\n", 1},
        {"    box->setEditText(QLatin1String(\"\"));\n", 1},
        {"    box->setEditText({});\n", 1},
        {"    Combo1->clearEditText();\n", 1},
        {"    cbocharge->setCurrentText(QString());\n", 1},
        {"    cbocharge->setCurrentText(row.text(\"CA_NAME\"));\n", 0},
        {"    cboRoom->lineEdit()->clear();\n", 1},
        {"    a->setEditText(QString());\n    b->clearEditText();\n", 2},
        {"    cboRoomNo->setEditText(b.dinerRoom > 0 ? QString::number(b.dinerRoom) : QString());\n", 0},
        {"    cboItemName->setEditText(QStringLiteral(\"ALL\"));\n", 0},
        {"    formkit::emptyList(cboCompany);\n", 0},
        {"    // not c->setEditText(QString()), which keeps the entry\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(emptiedListTextOnly(QString::fromLatin1(c.source)).size(), c.found);
    }
}
