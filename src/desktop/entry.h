#pragma once
// The entry conventions of the data-entry windows: Enter moves to the next field
// of a fixed order, a field turns light grey (192,192,192) while it has the focus
// and white again when it loses it, and an empty field takes a default text
// ("N/A" most often) when it is left.

#include "core/money.h"

#include <QColor>
#include <QList>
#include <QString>

class QDateEdit;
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
// Enter in `w` moves the focus on as Tab does: to the next control of the
// window's Tab order that can take it now (a box still disabled is passed
// over), and the box's leave runs as for Tab.
void enterActsAsTab(QWidget* w);
// Light grey while focused, white otherwise.
void greyOnFocus(QWidget* w);
void greyOnFocus(const QList<QWidget*>& ws);
// When left empty (or blank), the field takes `text`.
void defaultOnLeave(QLineEdit* e, const QString& text = QStringLiteral("N/A"));

// A box that holds a placeholder or a default ("N/A", "0", "00", "0.00", or
// the text defaultOnLeave gives it) selects its text when it is entered, by
// the mouse, by Enter or by the program, so that typing replaces the
// placeholder instead of being added to it ("N/ABD998877"). Every window
// shown through forms::show gets it (installed once, on the application).
bool holdsPlaceholder(const QLineEdit* e);
void selectPlaceholdersOnEntry();
// Puts a value the program offers into a box (a bill's balance into the
// amount it pays), which the clerk's typing then replaces as it does a
// placeholder's, rather than adding digits to it ("14551455").
void offerValue(QLineEdit* e, const QString& text);

// A date box showing the date the forms store for "no date" (01-Jan-1900)
// shows it blank; the box's date stays that date, which is what is stored.
// Every window shown through forms::show gets it for all its date boxes
// (installed once, on the application).
// The same filter lets Tab (and Shift+Tab) leave a date box for the next
// (previous) box, as from any other box, rather than walk its day, month and
// year. A window shown before any through forms::show (the first start)
// installs it itself.
void showNoDateBlank(QDateEdit* d);
void showNoDatesBlank();

// The amount test of every box that takes money (amountFault, money.h):
// true when the box's amount may be saved; otherwise the refusal naming the
// box is shown ("The Amount must be more than 0 ...!!!", title "Message")
// and the box gets the focus with its text selected.
// The box's text is read whole (an empty box and "N/A" are 0): "12abc",
// "1e18", "NaN", "inf" and "1,5,0" are refused as no number, naming the box
// (numberRefusal of amountBoxRange(floor): "Amount must be a number from 0 to
// 999999999999.99 ...!!!"), never read by their leading digits.
bool amountAccepted(QLineEdit* box, const QString& boxName, AmountFloor floor = AmountFloor::AboveZero);
// The same for an amount a window read or worked out itself.
bool amountAccepted(Money amount, QWidget* box, const QString& boxName, AmountFloor floor = AmountFloor::AboveZero);
// amountAccepted for money that changes hands at a desk, in whole poisa:
// "12.345" is refused too, naming the box (numberRefusal of
// amountBoxRange(floor) with two decimals: "Amount must be a number from 0
// to 999999999999.99, with at most 2 decimals ...!!!").
bool poisaAccepted(QLineEdit* box, const QString& boxName, AmountFloor floor = AmountFloor::AboveZero);
// The refusal poisaAccepted shows, for a window to say when its save refuses
// an amount that is not in whole poisa.
QString poisaRefusal(const QString& boxName, AmountFloor floor = AmountFloor::Any);
// What a box under `floor` takes, as its refusal names it.
NumberRange amountBoxRange(AmountFloor floor);
// The amount of a box that amountAccepted passed, read whole as it read it
// ("1,500" is 1500, not 1).
Money boxAmount(const QLineEdit* box);

// A number typed into a box (a room, a count, a rate), read whole by
// Money::parseTyped within `range`; otherwise its refusal naming the box
// (numberRefusal: "Room No must be a number from 1 to 32767, without
// decimals ...!!!", title "Message") is shown, the box gets the focus and
// nullopt comes back. An empty box is refused too: a window whose box may be
// left empty tests that first.
std::optional<Money> numberAccepted(QLineEdit* box, const QString& boxName, const NumberRange& range);
// The largest room number the room master takes (16 bits, as the program has
// always kept them): a room box refuses a number past it.
inline constexpr qint64 kLargestRoomNo = 32767;
// numberAccepted for a whole number from `low` to `high`.
std::optional<qint64> wholeAccepted(QLineEdit* box, const QString& boxName, qint64 low, qint64 high);
// The whole number a box holds when it is one from `low` to `high`, with no
// message: a look-up box that answers "not found" for anything else.
std::optional<qint64> wholeIn(const QString& text, qint64 low, qint64 high);

// The number the program itself wrote into a widget, by its leading digits
// (LeadingMoney: "1,500 Tk" is 1, "N/A" is 0): a label, a read-only box, a
// combo box whose list the program filled and a clerk cannot type into.
// These are the only leading reads of a window's controls (a scan test holds
// it): a box a clerk can type into is read whole, by the checks above, and
// handing one here is a logic error naming it (std::logic_error), so a box a
// later change makes typable cannot be read by its leading digits unnoticed.
Money shownMoney(const QWidget* w);
// shownMoney's whole part (a bill, a room, an id the window shows): "1234"
// is 1234, "12.9" is 12, "N/A" is 0.
qint64 shownWhole(const QWidget* w);

// The whole number a box holds, read whole from 0 to 999999999999 (a bill, a
// room, a line the program wrote into a box that is typable at times, or a
// look-up number a clerk typed); 0, which names no row, for any other text
// ("12abc", "12.5", "-1").
qint64 wholeOr0(const QLineEdit* box);

// A refusal's field: the focus goes to it, a box's text selected, so that the
// clerk types the missing value in place, and it is marked (its background
// coloured) until the clerk changes it.
void focusField(QWidget* w);
bool isMarkedRefused(const QWidget* w);
// The first of `fields` (in the window's entry order) whose text is empty: a
// line box, the text of a combo box, a plain text box; nullptr when none.
QWidget* firstEmpty(const QList<QWidget*>& fields);

// What a test calls to act as if the field lost the focus.
void leave(QWidget* w);
// What a test calls to act as if Enter was pressed in the field.
void pressEnter(QWidget* w);

}  // namespace hotel::entry
