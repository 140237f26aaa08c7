#include "roomchartwindows.h"

#include "roomchart/roomchartschema.h"
#include "common/forms.h"

namespace hotel {

void registerRoomChart()
{
    roomchart::registerRoomChartSchema();
}

}  // namespace hotel
