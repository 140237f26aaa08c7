#pragma once
// "New Master Room": when a group's master room checks out while sub rooms
// stay, the sub room that becomes the new master, whether the group moves to
// it and whether the sub rooms get a new rent. The check-out reads its
// controls; "&Ok" only hides it and hands the service entry form its master
// check-out button.

#include "desktop/forms.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace hotel {

class frmNewMasterRoom : public Form {
    Q_OBJECT
public:
    frmNewMasterRoom();
    void Form_Load() override;

    void lstNewSubroom_Click();
    void cmdNewMOk_Click();
    void cmdNewMCancel_Click();

    QListWidget* lstNewSubroom;  // the group's active sub rooms, ticked to choose
    QLineEdit* txtNewMasterRoom;
    QCheckBox *chkNewMTransfer, *chkNewSetRRent;
    QLineEdit* txtNewRRentSet;
    QPushButton *cmdNewMOk, *cmdNewMCancel;
};

}  // namespace hotel
