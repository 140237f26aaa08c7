#pragma once
// A message or a dialog coming up over a window takes the focus from the box
// the clerk is in along with the window, and its answer gives the focus back
// to that box: the clerk has neither left the box nor entered it again. So
// the box hears neither: no leave runs for it (which would put "N/A" into an
// empty box, refuse a value half typed, or ask its question a second time),
// and no entry runs when the focus comes back (which would fill its list
// afresh over what was typed). The same holds when the clerk merely turns to
// another window (a click on it, Alt+Tab) and comes back: the box keeps the
// focus of its window, and what he typed, with his cursor where it stood.
// Held for every box of every window, whatever its window hooked: the
// application object installs it once for the whole program, ahead of every
// window's own handlers.

class QApplication;

namespace hotel::ui {

void messagesLeaveTheBoxAlone(QApplication* app);

}  // namespace hotel::ui
