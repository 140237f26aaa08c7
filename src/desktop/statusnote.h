#pragma once
// A quiet word in the main window's status line: what a save that shows no
// message of its own did ("Saved: the dollar rate 110"). It asks nothing and
// waits for nothing, so a window may note a save as it ends.

#include <QString>

#include <functional>

namespace hotel::ui {

void statusNote(const QString& text);
// Where the notes show: the main window installs its status line; nullptr
// stops it (a note is then only kept).
void setStatusLine(std::function<void(const QString&)> show);
// The last note given (tests read it); empty when none yet.
QString lastStatusNote();
void clearStatusNote();
// Takes the note off the status line while it still says `text` (a wait
// that is over: "Bill Receive opens once ..." once it has opened).
void withdrawStatusNote(const QString& text);

}  // namespace hotel::ui
