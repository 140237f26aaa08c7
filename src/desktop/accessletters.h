#pragma once
// A button's access letter (Alt and the underlined letter of its caption)
// acts as a click of the mouse on it does: the focus goes to the button
// first, so the box the clerk is in is left (its leave handler runs, as for
// the click) before the button's work runs. The work then finds the focus
// on the button, not in a box whose focus-out would run that box's check
// again once the work has saved, disabled or cleared it (an item name
// refused as already there because it has just been saved). A leave that
// refuses what its box holds (a message, the focus sent back into the box)
// withholds the letter's click, as it swallows the mouse's. A button that
// takes no focus from a click takes none from its letter either.
// The application object installs it once for the whole program.

class QApplication;

namespace hotel::ui {

void lettersActAsClicks(QApplication* app);

}  // namespace hotel::ui
