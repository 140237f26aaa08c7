#pragma once
// Tab and Shift+Tab leave every multi-line text area (a remarks box, a
// message board, a guest's details) for the next or the previous control,
// as they leave every box: no tab character is typed into the text the area
// stores, and the clerk is not kept in the area. Every text area of every
// window is held, whatever the window set up: the application object
// installs it once for the whole program.

class QApplication;

namespace hotel::ui {

void tabLeavesTextAreas(QApplication* app);

}  // namespace hotel::ui
