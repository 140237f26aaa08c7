#pragma once
// The entry conventions of the data-entry windows: Enter moves to the next field
// of a fixed order, a field turns light grey (192,192,192) while it has the focus
// and white again when it loses it, and an empty field takes a default text
// ("N/A" most often) when it is left.

#include <QColor>
#include <QList>
#include <QString>

class QEvent;
class QWidget;
class QLineEdit;

namespace hotel::entry {

QColor focusColour();  // 192,192,192

// The Enter test every window uses: Return on the main keys or Enter on the
// number pad.
bool isEnterKey(int key);
// A key press of either.
bool isEnterKey(const QEvent* e);

// Enter in each widget moves the focus to the next one of the list.
void enterOrder(const QList<QWidget*>& order);
// Enter in `from` moves the focus to `to`.
void enterMovesTo(QWidget* from, QWidget* to);
// Light grey while focused, white otherwise.
void greyOnFocus(QWidget* w);
void greyOnFocus(const QList<QWidget*>& ws);
// When left empty (or blank), the field takes `text`.
void defaultOnLeave(QLineEdit* e, const QString& text = QStringLiteral("N/A"));

// What a test calls to act as if the field lost the focus.
void leave(QWidget* w);
// What a test calls to act as if Enter was pressed in the field.
void pressEnter(QWidget* w);

}  // namespace hotel::entry
