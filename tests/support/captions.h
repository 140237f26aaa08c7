#pragma once
// A window's captions as the clerk reads them, for one table test per window:
// each row names a control and the caption it carries (a button's text, a
// frame's or a check box's title, a tab's text), or, for a box, the caption
// of the label beside it, which is found among the window's labels. The
// window's own title and its grids' column headings count as captions too.

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

namespace hotel::test {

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

struct Caption {
    const char* control;  // the control's name; empty for a caption of the window's own
    const char* text;     // exactly as the window shows it
};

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
