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
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <iterator>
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


// The bare clear() calls in `text` on a list the same source makes editable,
// named by the list: Qt's clear() keeps the typed text, so such a list is
// emptied through formkit::clearList. A clear() followed within a few lines
// by entries added to the same list, or by a fill helper handed it, is a
// refill (its text is the refill's to settle), and is passed over.
QStringList emptiedListBareClears(const QString& text)
{
    static const QRegularExpression madeEditable(QStringLiteral(
        R"re((\w+)\s*->\s*setEditable\s*\(\s*true\s*\)|(\w+)\s*=\s*(?:formkit::)?combo\s*\([^;]*,\s*true\s*\))re"));
    static const QRegularExpression bareClear(QStringLiteral(R"re((\w+)\s*->\s*clear\s*\(\s*\)\s*;)re"));
    QSet<QString> editable;
    for (auto m = madeEditable.globalMatch(text); m.hasNext();) {
        const auto match = m.next();
        editable.insert(match.captured(1).isEmpty() ? match.captured(2) : match.captured(1));
    }
    const QStringList lines = text.split(QLatin1Char('\n'));
    constexpr int emptiedListRefillReach = 6;
    QStringList found;
    for (int i = 0; i < lines.size(); ++i) {
        for (auto m = bareClear.globalMatch(lines[i]); m.hasNext();) {
            const auto match = m.next();
            const QString name = match.captured(1);
            if (!editable.contains(name) || lines[i].left(match.capturedStart()).contains(QLatin1String("//")))
                continue;
            // Entries added to it, or a fill helper handed it.
            const QRegularExpression refill(
                QStringLiteral(R"re(\b%1\s*->\s*addItems?\s*\(|\b\w*[Ff]ill\w*\s*\([^;]*\b%1\b)re")
                    .arg(QRegularExpression::escape(name)));
            bool refilled = false;
            for (int j = i + 1; j < lines.size() && j <= i + emptiedListRefillReach && !refilled; ++j)
                refilled = refill.match(lines[j]).hasMatch();
            if (!refilled)
                found << name;
        }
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

// Every window empties its lists through the kit: in no source of the
// program but the kit's own is a list emptied by its text alone (which
// keeps the entry chosen before), nor an editable list by a bare clear()
// (which keeps its text). One walk of the sources, each scan a row.
TEST_F(EmptiedLists, NoWindowEmptiesAListButThroughTheKit)
{
    struct Scan {
        const char* what;
        QStringList (*found)(const QString& text);
        const char* suffix;  // added to what the scan names
        const char* kitCall;
    };
    const Scan scans[] = {
        {"a list emptied by its text alone", emptiedListTextOnly, "", "formkit::emptyList"},
        {"an editable list emptied by a bare clear()", emptiedListBareClears, "->clear()", "formkit::clearList"},
    };
    QStringList faults[std::size(scans)];
    int files = 0;
    for (const test::SourceFile& file : test::sourceFiles()) {
        if (file.path == QLatin1String("desktop/formkit.h"))
            continue;
        ++files;
        for (std::size_t i = 0; i < std::size(scans); ++i)
            for (const QString& found : scans[i].found(file.text))
                faults[i] << file.path + QStringLiteral(": ") + found + QLatin1String(scans[i].suffix);
    }
    EXPECT_GT(files, 100) << "the sources were not found under " HOTEL_SOURCE_DIR "/src";
    for (std::size_t i = 0; i < std::size(scans); ++i) {
        SCOPED_TRACE(scans[i].what);
        EXPECT_TRUE(faults[i].isEmpty()) << "empty these lists with " << scans[i].kitCall << ":\n"
                                         << faults[i].join(QLatin1Char('\n')).toStdString();
    }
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

// Whatever the clerk typed, or picked, a list emptied by the kit shows no
// text, has no entry chosen, and Down takes the first entry refilled; the
// bare clear() keeps a text typed while no entry was chosen (why the kit is
// needed at all).
TEST_F(EmptiedLists, AClearedListKeepsNoTextTheClerkTyped)
{
    struct Case {
        const char* what;
        bool editable;
        int chosen;  // -1: none
        const char* typed;
        const char* bareClearKeeps;  // the text a bare clear() leaves
    };
    const Case cases[] = {
        {"editable, a text typed over no entry", true, -1, "Zed", "Zed"},
        {"editable, an entry chosen, then typed over", true, 1, "Bxx", ""},
        {"editable, an entry chosen", true, 2, nullptr, ""},
        {"a fixed list, an entry chosen", false, 1, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool viaKit : {false, true}) {
            SCOPED_TRACE(viaKit ? "formkit::clearList" : "clear() alone");
            QWidget w;
            auto* box = formkit::combo(&w, "cboCleared", c.editable);
            box->addItems({"Alpha", "Beta", "Gamma", "Delta"});
            w.show();
            box->setFocus();
            box->setCurrentIndex(c.chosen);
            if (c.typed) {
                box->lineEdit()->selectAll();
                QTest::keyClicks(box, QString::fromLatin1(c.typed));
            }
            if (viaKit)
                formkit::clearList(box);
            else
                box->clear();
            EXPECT_EQ(box->count(), 0);
            EXPECT_EQ(box->currentIndex(), -1);
            EXPECT_EQ(box->currentText(), viaKit ? QString() : QString::fromLatin1(c.bareClearKeeps));
            if (!viaKit)
                continue;
            box->addItems({"North", "South"});
            box->setCurrentIndex(-1);
            QTest::keyClick(box, Qt::Key_Down);
            EXPECT_EQ(box->currentText(), "North");
        }
    }
}

// The scan finds a bare clear() on a list made editable in the same source,
// by either way of making it so, and passes over a fixed list, a refill, the
// kit's call and a comment.
TEST_F(EmptiedLists, TheScanFindsEachBareClearOfAnEditableList)
{
    struct Case {
        const char* source;
        int found;
    };
    const Case cases[] = {
        {"    cboCompany->setEditable(true);\n    cboCompany->clear();\n", 1},
        {"    txtCompany = formkit::combo(this, \"txtCompany\", true);\n    txtCompany->clear();\n", 1},
        {"    cboRType = combo(this, true);\n    cboRType->clear();\n", 1},
        {"    cboPay = formkit::combo(this, \"cboPay\");\n    cboPay->clear();\n", 0},
        {"    cboPay->setEditable(false);\n    cboPay->clear();\n", 0},
        {"    cbo->setEditable(true);\n    cbo->clear();\n    cbo->addItems(names);\n", 0},
        {"    cbo->setEditable(true);\n    cbo->clear();\n    a();\n    b();\n    c();\n    d();\n    e();\n    f();\n    cbo->addItem(x);\n", 1},
        {"    cbo->setEditable(true);\n    cbo->clear();\n    other->addItems(names);\n", 1},
        {"    cbo->setEditable(true);\n    cbo->clear();\n    FillComboFromTable(db(), cbo, col, table);\n", 0},
        {"    cbo->setEditable(true);\n    cbo->clear();\n    fillList(db(), other, sql);\n", 1},
        {"    cbo->setEditable(true);\n    formkit::clearList(cbo);\n", 0},
        {"    cbo->setEditable(true);\n    // not cbo->clear(); alone\n", 0},
        {"    cbo->setEditable(true);\n    txtName->clear();\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(emptiedListBareClears(QString::fromLatin1(c.source)).size(), c.found);
    }
}
