#pragma once
// "Room Status Information": a room information form of labels with a
// "Room Description" frame. Nothing in the program opens or fills it.

#include "desktop/forms.h"

class QPushButton;

namespace hotel {

class frmroominfo : public Form {
    Q_OBJECT
public:
    frmroominfo();
    QPushButton* cmdClose;
    void cmdClose_Click();
};

}  // namespace hotel
