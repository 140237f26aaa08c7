/*
 * Pairs a window name with a lambda, so the form is shown only when that lambda runs.
 */
#include "roomcontrolwindows.h"

#include "frmnewroomcontrol.h"

#include "desktop/forms.h"

namespace hotel::roomcontrol {

void registerRoomControlWindows()
{
    windows::registerWindow(QStringLiteral("frmNewRoomControl"), [] { showForm<frmNewRoomControl>(); });
}

}  // namespace hotel::roomcontrol
