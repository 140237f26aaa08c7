#include "roomswindows.h"

#include "frmRRCategorization.h"
#include "frmroomentry.h"
#include "frmroomtype.h"

namespace hotel {

void registerRoomsWindows()
{
    // The administration window's "Room Entry, Edit and Update" link opens the
    // room master by this name.
    windows::registerWindow(QStringLiteral("frmroomentry"), [] { showForm<frmroomentry>(); });
    windows::registerWindow(QStringLiteral("frmroomtype"), [] { showForm<frmroomtype>(); });
    windows::registerWindow(QStringLiteral("frmRRCategorization"), [] { showForm<frmRRCategorization>(); });
}

}  // namespace hotel
