#pragma once
// What a desk answers its order window when a line is saved, edited or
// cancelled: one shape for every desk, so that the window's flow around the
// call (the refusal told, the merged line, the grids refreshed) is written
// once. Each desk's result is mapped to it where the desk's window gathers
// the boxes; the message, its title and the control that takes the focus
// stay the desk's own.
//
//   return pos::LineOutcome::refused("Insert the (Rate)...!!!", "txtOrderRate").clearing("txtOrderRate");

#include "core/money.h"

#include <QString>
#include <utility>

namespace hotel::pos {

struct LineOutcome {
    enum Kind {
        Done,     // stored (a save: `bill` is the bill the line went to)
        OnBill,   // the bill holds the item already: its line `lineId` takes `quantity`
        Warned,   // the message is told, then the window goes on as after Done
        Refused,  // nothing stored: the message is told and the window stays
    };
    Kind kind = Done;
    qint64 bill = 0;
    qint64 lineId = 0;
    Money quantity;   // OnBill: the line's quantity with the typed one added
    Money rate;       // OnBill, Done: the item's rate
    Money total;      // OnBill: the line's new total
    QString message;  // Warned, Refused: told when not empty
    QString title = QStringLiteral("Warning");
    QString focus;    // the control that takes the focus afterwards, by name
    QString cleared;  // a control emptied first, by name
    QString reopened; // a box made editable again, by name
    bool refreshPending = false;  // the pending bills are read again
    bool newEntry = false;        // the order page starts a New Entry after the message

    static LineOutcome done(qint64 bill = 0, Money rate = {})
    {
        LineOutcome o;
        o.bill = bill;
        o.rate = rate;
        return o;
    }
    static LineOutcome onBill(qint64 lineId, Money quantity, Money rate, Money total)
    {
        LineOutcome o;
        o.kind = OnBill;
        o.lineId = lineId;
        o.quantity = quantity;
        o.rate = rate;
        o.total = total;
        return o;
    }
    static LineOutcome warned(QString message)
    {
        LineOutcome o;
        o.kind = Warned;
        o.message = std::move(message);
        return o;
    }
    static LineOutcome refused(QString message = {}, QString focus = {})
    {
        LineOutcome o;
        o.kind = Refused;
        o.message = std::move(message);
        o.focus = std::move(focus);
        return o;
    }
    LineOutcome& titled(QString t)
    {
        title = std::move(t);
        return *this;
    }
    LineOutcome& clearing(QString name)
    {
        cleared = std::move(name);
        return *this;
    }
    LineOutcome& reopening(QString name)
    {
        reopened = std::move(name);
        return *this;
    }
    LineOutcome& refreshingPending()
    {
        refreshPending = true;
        return *this;
    }
    LineOutcome& thenNewEntry()
    {
        newEntry = true;
        return *this;
    }
};

}  // namespace hotel::pos
