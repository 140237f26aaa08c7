#pragma once
// Every desk's order window warms its desk's tables on the program's
// connection (pos/deskwarm.h) once its open has gone back to the event
// loop: the window is up, the clerk has not typed a line yet, and the
// first bill no longer pays the connection's first use of each table. The
// window is the timer's context, so a window closed before then warms
// nothing; so is a program without a connection.

#include "pos/desk.h"

class QWidget;

namespace hotel {

void warmWhenOpen(QWidget* window, const pos::Desk& d);

}  // namespace hotel
