#pragma once
#include "frmgrouproom.h"

namespace hotel {

// The other rooms of a group reservation, filled by the registration form's
// guest type; each line ends with the reserved room's key (RegProof).
class frmgrouproomRes : public GroupRoomSheet {
    Q_OBJECT
public:
    frmgrouproomRes();
    void cmdClose_Click() override;
};

}  // namespace hotel
