#include "rooms.h"

#include "frmRRCategorization.h"
#include "frmroomentry.h"
#include "frmroomtype.h"
#include "roomschema.h"

namespace hotel {

void registerRooms()
{
    registerRoomSchema();
    // The administration window's "Room Entry, Edit and Update" link opens the
    // room master by this name.
    windows::registerWindow(QStringLiteral("frmroomentry"), [] { showForm<frmroomentry>(); });
    windows::registerWindow(QStringLiteral("frmroomtype"), [] { showForm<frmroomtype>(); });
    windows::registerWindow(QStringLiteral("frmRRCategorization"), [] { showForm<frmRRCategorization>(); });
}

}  // namespace hotel
