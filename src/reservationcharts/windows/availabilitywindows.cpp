/*
 * Ties the name "frmcontrol" to a handler that shows that form.
 */
#include "availabilitywindows.h"

#include "frmcontrol.h"

namespace hotel::availability {

void registerAvailabilityWindows()
{
    windows::registerWindow(QStringLiteral("frmcontrol"), [] { forms::show(&form<frmcontrol>()); });
}

}  // namespace hotel::availability
