#include "arrivalswindows.h"

#include "frmadbooking.h"

namespace hotel::arrivals {

void registerArrivalsWindows()
{
    windows::registerWindow(QStringLiteral("frmAdbooking"), [] { showForm<frmAdbooking>(); });
    windows::registerWindow(QStringLiteral("frmAdbookingNoShow"), [] { showForm<frmAdbookingNoShow>(); });
}

}  // namespace hotel::arrivals
