#pragma once
// What the city ledger's windows share: a control made and named in one
// line, the Enter and leave handling of a box, a grid filled from a record
// set, and the print of a report request after its save has committed.

#include "core/db.h"
#include "desktop/entry.h"
#include "reportengine/report.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QString>
#include <functional>
#include <initializer_list>

class QDateEdit;
class QRadioButton;
class QTableWidget;
class QWidget;

namespace hotel::accounts::ui_ {

// A child of `parent` named as the program names the control.
template <class W, class... A>
W* named(QWidget* parent, const char* name, A&&... args)
{
    auto* w = new W(std::forward<A>(args)..., parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Enter runs one handler, leaving the box another.
class EnterFilter : public QObject {
public:
    EnterFilter(QObject* parent, std::function<void()> onEnter, std::function<void()> onLeave = {})
        : QObject(parent), m_enter(std::move(onEnter)), m_leave(std::move(onLeave)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (entry::isEnterKey(k) && m_enter) {
                m_enter();
                return true;
            }
        } else if (e->type() == QEvent::FocusOut && m_leave) {
            m_leave();
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_enter, m_leave;
};

inline void onEnter(QWidget* w, std::function<void()> enter, std::function<void()> leave = {});

// Gaining the focus runs a handler.
class FocusFilter : public QObject {
public:
    FocusFilter(QObject* parent, std::function<void()> f) : QObject(parent), m_f(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn && m_f)
            m_f();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_f;
};
inline void onFocus(QWidget* w, std::function<void()> f);

// The grid: a heading row of captions and one line per row of the record
// set, each value as plain text (an empty value an empty cell).
void fillGrid(QTableWidget* grid, const QStringList& captions, const RecordSet& rows);
// The collection grid: "Sl No." and the nine columns of front_cash's rows
// (frontCashRows), every other line shaded from the first.
void fillCollectionGrid(QTableWidget* grid, const RecordSet& rows);

// A date picker shown as dd-MMM-yyyy with its calendar.
QDateEdit* datePicker(QWidget* parent, const char* name);
// Options that exclude one another.
void optionGroup(QWidget* parent, std::initializer_list<QRadioButton*> options);

// Shows a report in the preview (or wherever the request sends it).
void launch(const report::ReportRequest& r);

}  // namespace hotel::accounts::ui_

#include <QWidget>

namespace hotel::accounts::ui_ {
inline void onEnter(QWidget* w, std::function<void()> enter, std::function<void()> leave)
{
    w->installEventFilter(new EnterFilter(w, std::move(enter), std::move(leave)));
}
inline void onFocus(QWidget* w, std::function<void()> f) { w->installEventFilter(new FocusFilter(w, std::move(f))); }
}  // namespace hotel::accounts::ui_
