/*
 * Every function here has an empty body, so calling one returns without any effect.
 */
#include "guestlists.h"

namespace hotel::guestlists {

void mnuDailyGuestListFerrow_Click() {}
void mnuDGLWR_Click() {}
void mnuSbReport_Click() {}
void mnuLocalPoliceReport_Click() {}
void funmenurep_Click() {}
void repfuncomlist_Click() {}
void RebuildDayLateGuestList() {}

}  // namespace hotel::guestlists
