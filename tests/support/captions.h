#pragma once
// A window's captions held by one table test per window. Each row names a
// control by its object name and the caption it carries (a button's or an
// option's text, a label's or a frame's text, a date box's display format);
// the window itself by the empty name. Two readings of a table:
// - wrongCaptions: each named control shows its text exactly; a row whose
//   name starts with "=" holds a text that some label of the window shows (a
//   heading or a label the window keeps no name for), the text after the mark;
// - expectCaptions: a named button, frame or label carries its text; any
//   other control (a box) has it among the window's captions, its title,
//   labels, buttons, frames, tabs and column headings.

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QWidget>
#include <initializer_list>

#include <gtest/gtest.h>

namespace hotel::test {

struct Caption {
    const char* control;  // the control's name; empty for a caption of the window's own
    const char* text;     // exactly as the window shows it
};

// What `w` shows as its caption; a null string for a control without one.
inline QString captionOf(const QWidget& w)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(&w))
        return b->text();
    if (auto* l = qobject_cast<const QLabel*>(&w))
        return l->text();
    if (auto* g = qobject_cast<const QGroupBox*>(&w))
        return g->title();
    if (auto* d = qobject_cast<const QDateTimeEdit*>(&w))
        return d->displayFormat();
    return {};
}

// One line for each row of `table` that `window` does not show as written.
inline QStringList wrongCaptions(const QWidget& window, std::initializer_list<Caption> table)
{
    QStringList out;
    for (const Caption& row : table) {
        const QString name = QString::fromUtf8(row.control);
        const QString want = QString::fromUtf8(row.text);
        if (name.isEmpty()) {
            if (window.windowTitle() != want)
                out << QStringLiteral("the window is captioned \"%1\", not \"%2\"").arg(window.windowTitle(), want);
            continue;
        }
        if (name.startsWith(QLatin1Char('='))) {
            bool shown = false;
            for (const QLabel* l : window.findChildren<QLabel*>())
                shown = shown || l->text() == want;
            for (const QGroupBox* g : window.findChildren<QGroupBox*>())
                shown = shown || g->title() == want;
            if (!shown)
                out << QStringLiteral("no label shows \"%1\"").arg(want);
            continue;
        }
        const QWidget* w = window.findChild<QWidget*>(name);
        if (!w)
            out << QStringLiteral("%1 is missing").arg(name);
        else if (captionOf(*w) != want)
            out << QStringLiteral("%1 shows \"%2\", not \"%3\"").arg(name, captionOf(*w), want);
    }
    return out;
}

// Every caption the window shows: its title, labels, buttons, frames, tabs
// and column headings, as their texts stand (access letters kept).
inline QStringList shownCaptions(const QWidget* window)
{
    QStringList out{window->windowTitle()};
    for (const QLabel* l : window->findChildren<QLabel*>())
        out << l->text();
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
        out << b->text();
    for (const QGroupBox* g : window->findChildren<QGroupBox*>())
        out << g->title();
    for (const QTabWidget* t : window->findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i)
            out << t->tabText(i);
    for (const QTableWidget* t : window->findChildren<QTableWidget*>())
        for (int c = 0; c < t->columnCount(); ++c)
            if (const QTableWidgetItem* h = t->horizontalHeaderItem(c))
                out << h->text();
    for (const QTreeWidget* t : window->findChildren<QTreeWidget*>())
        for (int c = 0; c < t->columnCount(); ++c)
            out << t->headerItem()->text(c);
    for (const QAbstractItemView* v : window->findChildren<QAbstractItemView*>())
        if (const auto* table = qobject_cast<const QTableView*>(v); table && table->model()
            && !qobject_cast<const QTableWidget*>(v))
            for (int c = 0; c < table->model()->columnCount(); ++c)
                out << table->model()->headerData(c, Qt::Horizontal).toString();
    return out;
}

// Each caption of the table where the window shows it: a named button,
// frame or label carries it as its text; any other control (a box) has it
// among the window's captions.
inline void expectCaptions(const QWidget* window, std::initializer_list<Caption> table)
{
    const QStringList shown = shownCaptions(window);
    for (const Caption& c : table) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(std::string(c.control) + " \"" + c.text + "\"");
        const QWidget* w = *c.control ? window->findChild<QWidget*>(QString::fromLatin1(c.control)) : nullptr;
        if (*c.control && !w) {
            ADD_FAILURE() << "the window has no control " << c.control;
            continue;
        }
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            EXPECT_EQ(b->text(), text);
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
            EXPECT_EQ(g->title(), text);
        } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
            EXPECT_EQ(l->text(), text);
        } else {
            EXPECT_TRUE(shown.contains(text)) << "not among " << shown.join(" | ").toStdString();
        }
    }
}

}  // namespace hotel::test
