#include "reportschema.h"

namespace hotel {

void registerReportSchema()
{
}

}  // namespace hotel
