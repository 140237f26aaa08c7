#pragma once
// The group sheets of a group check-in: the walk-in group sheet (frmgrouproom)
// and the rooms of a group reservation (frmgrouproomRes). Both offer the rooms
// to check in with the master room, a common group rate and the transfer of the
// room rent to the master room; the check-in save reads their choices.

#include "desktop/forms.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace hotel {

class GroupRoomSheet : public Form {
    Q_OBJECT
public:
    // folioLabel: the walk-in sheet carries a label "Folio #", the
    // reservation's sheet none.
    GroupRoomSheet(const QString& caption, const QString& banner, bool folioLabel);
    bool isTopLevelForm() const override { return true; }

    void Check1_Click();
    void cmdOk_Click();
    // The reservation's sheet also empties its list of rooms.
    virtual void cmdClose_Click();

    QListWidget* List1;           // one line per room; several may be selected
    QLineEdit *txtMasterRoom, *txtMasterRRate, *txtGroupRate;
    QCheckBox *Check1, *chkTransMaster;  // "Set Room Rent", "Transfer To Master Room Rent"
    QPushButton *cmdOk, *cmdClose;
};

// The walk-in group sheet. Nothing fills its list: a walk-in group checks in
// its master room only.
class frmgrouproom : public GroupRoomSheet {
    Q_OBJECT
public:
    frmgrouproom();
};

}  // namespace hotel
