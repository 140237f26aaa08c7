#pragma once
// A window's captions held by one table. Each row names a control by its
// object name and the text it shows: a button's or an option's caption, a
// label's or a group's text, a date box's display format; the window itself
// by the empty name. A row whose name starts with "=" holds a text that some
// label of the window shows (a heading or a label the window keeps no name
// for), the text after the mark.

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <initializer_list>

namespace hotel::test {

struct Caption {
    const char* control;
    const char* text;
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

}  // namespace hotel::test
