/*
 * Passes the folder's registration on to the room table schema.
 */
#include "rooms.h"

#include "roomschema.h"

namespace hotel {

void registerRooms() { registerRoomSchema(); }

}  // namespace hotel
