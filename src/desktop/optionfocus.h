#pragma once
// The keyboard enters a set of options (radio buttons of one group, or
// auto-exclusive siblings) on the option the set shows chosen: at a window's
// opening and by Tab or Shift+Tab, whatever chose the option (the clerk or
// the window's code). On an option not chosen, the arrow keys would walk the
// set without choosing any, and Enter would confirm a choice the mark does
// not show. Where none is chosen the focus stays where it came (the first,
// or what the window set). A click keeps its own option, and so does the
// window's code moving the focus onto an option from another of the window's
// widgets:
// the focus lands there and the choice stays as it was (choosing it would
// mark a choice whose click never ran). Every arrow key steps through the
// set in its order (the focus order of its options): Up and Left to the
// option before, Down and Right to the one after, wrapping from the last to
// the first and back, choosing the option it comes to (its click runs), past
// options hidden or disabled, whichever way the options are laid out. An
// option with a key handler of its form's own keeps it. Held for every set
// of every window: the application object installs it once for the whole
// program.

class QApplication;
class QAbstractButton;

#include <QList>

namespace hotel::ui {

void focusEntersOptionsOnTheChosen(QApplication* app);

// The options that choose one at a time with `option` (itself among them):
// its exclusive button group's, or its auto-exclusive siblings; none where
// it is in no exclusive set.
QList<QAbstractButton*> optionSetOf(const QAbstractButton* option);

// The name of the object that holds it, among the application's children.
inline constexpr const char* kOptionFocusName = "hotelOptionFocus";

}  // namespace hotel::ui
