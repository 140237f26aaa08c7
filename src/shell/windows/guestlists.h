#pragma once
// The reports the main window prints itself, without a parameter window: the
// two daily guest lists, the two police reports and the two banquet lists.

#include <QString>

namespace hotel::guestlists {

void mnuDailyGuestListFerrow_Click();
void mnuDGLWR_Click();
void mnuSbReport_Click();
void mnuLocalPoliceReport_Click();
void funmenurep_Click();
void repfuncomlist_Click();

// Rebuilds this workstation's rows of tblGuestListPesk: the stays with a
// "Day Late" line on the business date.
void RebuildDayLateGuestList();

}  // namespace hotel::guestlists
