#include "rooms.h"

namespace hotel {

void registerRooms()
{
}

}  // namespace hotel
