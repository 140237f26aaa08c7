#pragma once
// The entry conventions of the data-entry windows: Enter moves to the next field
// of a fixed order, a field turns light grey (192,192,192) while it has the focus
// and white again when it loses it, and an empty field takes a default text
// ("N/A" most often) when it is left.

#include "core/money.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QDateEdit;
class QEvent;
class QWidget;
class QLineEdit;
class QPushButton;

namespace hotel::entry {

QColor focusColour();  // 192,192,192
// Colours a box's ground (with `face`, a list's button face too) while it is
// enabled. Disabled, it is drawn as every disabled box is: a save that
// disables its form with a box still grey from the focus would otherwise
// leave grey disabled text on grey, a box that looks empty.
// A list the clerk picks from, coloured so, is drawn with its face in that
// one colour (the style would shade it). The focus tints below colour every
// kind of box so: a line box's, a date box's or a number box's ground, an
// editable list's line, a picking list's face (which takes its own shade
// again when the focus leaves).
void paintGround(QWidget* w, const QColor& c, bool face = false);
// Whether a list the clerk picks from is drawn with a flat face of its
// palette's button colour (paintGround's face turns it on).
void drawFlatFace(QWidget* w, bool flat);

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
// The same in another colour.
void tintOnFocus(QWidget* w, const QColor& colour);
void tintOnFocus(const QList<QWidget*>& ws, const QColor& colour);
// Puts the focus on `w` as a key moving on would (Enter, Tab): the box
// shows the mark of a box reached by the keyboard, which a list to pick
// from draws only so. Enter's moves above show it too.
void focusByKey(QWidget* w);
// A tinted box that keeps its tint when it is left, until its window has
// accepted what it holds (a staff id found) and says so with untint: a box
// left empty, or whose value was refused, stays marked. untint does nothing
// while the box has the focus (a refusal that sends the focus back keeps
// the box tinted as any focused box is).
void keepTintUntilAccepted(QWidget* w);
void untint(QWidget* w);
// The colour the box takes while it has the focus (greyOnFocus,
// tintOnFocus); none for a box not tinted so.
std::optional<QColor> focusTint(const QWidget* w);
// When left empty (or blank), the field takes `text`.
void defaultOnLeave(QLineEdit* e, const QString& text = QStringLiteral("N/A"));

// A box that holds a placeholder or a default ("N/A", "0", "00", "0.00", or
// the text defaultOnLeave gives it), and a typed box (below) holding any text
// the program put there rather than what the clerk typed (the Nights' "1",
// a quantity's "1" after an item is chosen), selects its text when it is
// entered, by the mouse, by Tab, by Enter or by the program, so that typing
// replaces it instead of being added to it ("N/ABD998877", "11"). Every
// window shown through forms::show gets it (installed once, on the
// application).
bool holdsPlaceholder(const QLineEdit* e);
void selectPlaceholdersOnEntry();
// Puts a value the program offers into a box (a bill's balance into the
// amount it pays), which the clerk's typing then replaces as it does a
// placeholder's, rather than adding digits to it ("14551455").
void offerValue(QLineEdit* e, const QString& text);

// A completion is never written into a box: an editable list (or a line box
// with a completer) lists the entries its typed text begins with (any case)
// below the box, and its text stays what was typed, for undo, a deletion, a
// paste or a drop too. Down enters the list at its first entry (also where
// the list was closed), and where the typed text lists nothing it changes
// nothing (a list's own Down would step to its next entry unseen); Enter or
// a click takes the highlighted entry, a pick the list's handlers hear as
// any other; the list follows the box's text however it changes, the
// program's writes and empties included, so it never shows the matches of
// a text the box no longer holds; Escape closes the list, and Tab,
// Shift+Tab, Enter with nothing highlighted, a click elsewhere or the focus
// moved close it and leave the box holding what was typed, its handlers
// hearing the key or the leave as with no list open. While the list is open
// the keyboard goes to it (QApplication::activePopupWidget()); a key it
// does not take goes on to the box. Installed once, on the application, by
// the program's application object and by forms::show.
void listCompletions();

// Enter on a focused button presses it, as Space does, in every window (a
// dialog's buttons as the dialog takes them). A dialog of the program's own
// has no default button but the one its window declares: Enter that no box
// takes presses nothing else (Qt would press the dialog's first button).
// Installed once, on the application, by the program's application object
// and by forms::show.
void enterPressesButtons();
// Makes `button` its dialog's default, the button Enter in a box presses.
void declareDefault(QPushButton* button);
bool declaredDefault(const QPushButton* button);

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

// The text of a control handed to a free reader of a text (LeadingNumber,
// LeadingMoney, roomNumberOf, which read the leading number of what the
// program wrote): a label, a box, a combo box, a list's current line. A
// typed box is a logic error naming it, as for shownMoney; a box a clerk can
// type into (an editable combo box's too) is told to the untyped-read hook,
// so that a test hears a typable box read so, as it hears wholeOr0. The
// readers' text-only forms stay for stored values and list rows.
QString readerText(const QWidget* w, const char* reader);

// The whole number a box holds, read whole from 0 to 999999999999 (a bill, a
// room, a line the program wrote into a box that is typable at times, or a
// look-up number a clerk typed); 0, which names no row, for any other text
// ("12abc", "12.5", "-1").
qint64 wholeOr0(const QLineEdit* box);

// ---- typed boxes
// A box a clerk types a number into is declared, where its window is built,
// as one of five kinds, and the kind carries its bound:
//   Money     an amount in whole poisa (2 places), bounded by kMostEntered
//             and the box's AmountFloor;
//   Quantity  a quantity to three places, from 0 to its most;
//   Count     a whole count (persons, nights, beds) from its least to its most;
//   Percent   a percentage from 0 to 100, to two places (a box whose form
//             reads it so takes its sign after it: "12.5 %" is 12.5);
//   Row       a number that names a row (a room, a bill, a reservation, a
//             card): plain digits only, so "4,500", "1.9" and "1abc" name no
//             row, up to its most.
// The box then has one reader, typedValue (typedWhole for the whole kinds),
// which gives the value or refuses naming the box: the refusal
// (typedRefusal: numberRefusal of the kind's range, "The Amount must be more
// than 0 ...!!!" for a money box that must be) is shown, title "Message", and
// the box gets the focus, marked, with its text left for the clerk to
// correct. Nothing else reads a typed box's text as a number: the readers
// that give 0 or take leading digits (shownMoney, shownWhole, wholeOr0,
// boxAmount) throw std::logic_error naming a typed box handed to them.
enum class BoxKind { Money, Quantity, Count, Percent, Row };
// What an empty box (blanks, or the "N/A" a box takes when left empty) is:
// refused, or 0 for a box whose empty means "none".
enum class WhenEmpty { Refused, Zero };
struct TypedBox {
    BoxKind kind = BoxKind::Money;
    QString name;  // as the refusal names the box: "Room Rent", "PAX"
    NumberRange range{Money(), Money(), 0};
    WhenEmpty empty = WhenEmpty::Refused;
    bool aboveZero = false;  // a money box whose 0 is refused (a payment)
    bool signAfter = false;  // a percentage read with its sign after it ("12.5 %")
};
// An amount up to `most` (a desk's line bound where it has one).
void moneyBox(QLineEdit* box, const QString& name, AmountFloor floor, WhenEmpty empty = WhenEmpty::Zero,
              Money most = kMostEntered);
// A money box that holds a rent or a rate to the millionth, as the program
// sets it (a rent worked out at the dollar rate is rounded where it is
// billed, not where it is set), or a rate a clerk may type (Taka to one unit
// of a foreign currency), an amount in a foreign currency, or a Taka amount
// worked out from them, which the currency master and the product hold to
// the millionth: moneyBox to Money::kDecimals places, from 0 (above 0 under
// AboveZero, from -most under Any) to `most`.
void exactMoneyBox(QLineEdit* box, const QString& name, AmountFloor floor, WhenEmpty empty = WhenEmpty::Zero,
                   Money most = kMostEntered);
// A quantity from 0 to `most`, to `places` places (a desk's own).
void quantityBox(QLineEdit* box, const QString& name, Money most, WhenEmpty empty = WhenEmpty::Refused, int places = 3);
void countBox(QLineEdit* box, const QString& name, qint64 least, qint64 most, WhenEmpty empty = WhenEmpty::Refused);
// A percentage to 100, from 0 (from `least` for a discount that turns into a
// surcharge on a rent above the rack rate).
void percentBox(QLineEdit* box, const QString& name, WhenEmpty empty = WhenEmpty::Zero, Money least = Money());
// The same, taking the percentage with its sign after it ("12.5 %" is 12.5),
// for a box whose form reads the number a percentage begins with.
void percentBoxWithSign(QLineEdit* box, const QString& name, WhenEmpty empty = WhenEmpty::Zero);
// A row's number from 1 (0 too when `empty` is Zero) to `most`.
void rowBox(QLineEdit* box, const QString& name, qint64 most, WhenEmpty empty = WhenEmpty::Refused);
// The kind a box was declared with; nullopt for a box that is none.
std::optional<TypedBox> typedBox(const QWidget* w);
// The one reader of a typed box (std::logic_error for a box that is none).
std::optional<Money> typedValue(QLineEdit* box);
// The same for a Count or a Row box.
std::optional<qint64> typedWhole(QLineEdit* box);
// The value with no message and no focus: a live figure (a total shown while
// the clerk types) that shows nothing for a box it cannot read yet.
std::optional<Money> typedPeek(const QLineEdit* box);
// The refusal typedValue shows for the box's text; empty when it reads.
QString typedRefusal(const QLineEdit* box);
// A kind's refusal for a box named `name` holding nothing it can read, for a
// save that reads the text itself (a logic unit) and names the box so.
QString typedRefusal(const TypedBox& kind, const QString& text);
// Reads `text` as `kind` would, with no message.
std::optional<Money> typedRead(const TypedBox& kind, const QString& text);
// What a test hears: every box a clerk can type into (not read-only) that a
// reader other than the typed box's own read as a number (amountAccepted,
// poisaAccepted, numberAccepted, wholeAccepted, boxAmount, wholeOr0, and the
// free readers of a text handed the box: readerText), with
// the reader's name: a box a save reads as a number that was never declared
// a typed box. Empty (the program's own run): nothing is told.
using UntypedReadHook = std::function<void(const QLineEdit* box, const char* reader)>;
void setUntypedReadHook(UntypedReadHook hook);

}  // namespace hotel::entry

namespace hotel {

// The free readers handed the control whose text they read (entry::readerText).
double LeadingNumber(const QWidget* w);
Money LeadingMoney(const QWidget* w);

}  // namespace hotel

namespace hotel::entry {

// A refusal's field: the focus goes to it, a box's text selected, so that the
// clerk types the missing value in place, with the focus frame drawn around
// it (a list too), and it is marked (its background coloured) until the
// clerk changes it.
void focusField(QWidget* w);
// The mark alone, the focus left where it is: each further field of a refusal
// that names no field ("Data is not Full"), so that every empty one shows.
void markField(QWidget* w);
bool isMarkedRefused(const QWidget* w);
// A marked field a picker filled for the clerk (the booking's room box takes
// its room only from the vacant-room list): mended, as if he had typed it.
void pickedInto(QWidget* w);
// The mark's colour (pink: 255,221,221), on a box's ground and on the face of
// a list; it stays while the field has the focus.
QColor refusedColour();
// The first of `fields` (in the window's entry order) whose text is empty: a
// line box, the text of a combo box, a plain text box; nullptr when none.
QWidget* firstEmpty(const QList<QWidget*>& fields);
// Every one of them whose text is empty, in that order.
QList<QWidget*> emptyFields(const QList<QWidget*>& fields);

// What a test calls to act as if the field lost the focus.
void leave(QWidget* w);
// What a test calls to act as if Enter was pressed in the field.
void pressEnter(QWidget* w);

}  // namespace hotel::entry
