#pragma once
// The banquet windows' own pieces, on the window kit (desktop/formkit.h): the
// hall list and its code, a list filled from texts, the number-only boxes and
// the dates as the function forms keep them in text. Header only.

#include "banquets/funcodes.h"
#include "core/businessdate.h"
#include "core/db.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/ui.h"

#include <functional>

#include <QComboBox>
#include <QListWidget>

namespace hotel::banquets::win {

// The hall list of the function forms, filled with the installation's halls.
inline QComboBox* hallList(QWidget* parent)
{
    auto* c = formkit::make<QComboBox>(parent, "cboHallName");
    c->addItems(functionHalls(db()));
    c->setCurrentIndex(-1);
    return c;
}

// The code of the hall chosen; nothing chosen picks the first hall.
inline QString chosenHallCode(QComboBox* c, const QString& current)
{
    if (c->currentIndex() < 0 && c->count() > 0)
        c->setCurrentIndex(0);
    const QString code = hallCode(c->currentIndex());
    return code.isEmpty() ? current : code;
}

// Selects the hall of a stored code; a code of no hall leaves the list alone.
inline void showHall(QComboBox* c, const QString& code)
{
    const int pos = hallPosition(code);
    if (pos >= 0 && pos < c->count() && code.trimmed() == hallCode(pos))
        c->setCurrentIndex(pos);
}

// Fills a list; an empty result disables it and keeps its entries.
inline void fillList(QListWidget* l, const QStringList& entries)
{
    if (entries.isEmpty()) {
        l->setEnabled(false);
        return;
    }
    l->setEnabled(true);
    l->clear();
    l->addItems(entries);
}

// NumberOnly: printable keys other than the digits (and "." unless
// `digitsOnly`) are dropped; control keys pass.
inline void numberOnly(QWidget* w, bool digitsOnly = false)
{
    formkit::onKey(w, [digitsOnly](QKeyEvent* k) {
        const QString t = k->text();
        if (t.size() != 1)
            return false;
        const ushort c = t.at(0).unicode();
        if (c < 32 || c > 126)
            return false;
        return !((c >= '0' && c <= '9') || (!digitsOnly && c == '.'));
    });
}

// The business date as the day close left it (tblDate), which the
// windows show: a workstation whose own date is behind still shows the day
// it will be refused for, and a save dates its rows by its own hold anyway.
inline QDate storedBusinessDate() { return hotel::storedBusinessDate(db()); }

inline QString dayText(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MMM-yyyy")) : QString(); }
inline QDate dayOf(const QString& s)
{
    QDate d = QDate::fromString(s, QStringLiteral("dd-MMM-yyyy"));
    if (!d.isValid())
        d = QDate::fromString(s, QStringLiteral("MM/dd/yyyy"));
    return d;
}

}  // namespace hotel::banquets::win
