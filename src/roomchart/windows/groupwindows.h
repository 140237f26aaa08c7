#pragma once
// The windows that group in-house rooms: the group edit "In House Group Edit"
// (master room, sub rooms, release of unticked sub rooms), its search window,
// the window that adds sub rooms to an existing group, and the room separator
// that marks a room couple or single. The saves are roomchart/roomgroups.h.

#include "desktop/forms.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace hotel {

class frmInHouseGroupEdit : public Form {
    Q_OBJECT
public:
    frmInHouseGroupEdit();
    void Form_Load() override;

    QTreeWidget* lstViewInHouseGuest;  // room, room type, guest name; check boxes
    QLineEdit *txtMasterRoom, *txtMasterRRate, *txtGroupRate;
    QCheckBox *CheckMasterRoomRent, *Check1, *chkTransMaster;
    QPushButton *cmdRefresh, *cmdSave, *cmdSub, *cmdEdit, *cmdUpdate, *cmdBillSeperator, *cmdADDNEWSUBROOMS, *cmdCancel,
        *cmdExit;

    void cmdRefresh_Click();
    void lstViewInHouseGuest_Click();
    void Check1_Click();
    void cmdSave_Click();
    void cmdSub_Click();
    void cmdEdit_Click();
    void cmdUpdate_Click();
    void cmdCancel_Click();
    void cmdADDNEWSUBROOMS_Click();
    void cmdBillSeperator_Click();
    void cmdExit_Click();

    // Refills the list with the free rooms, less `except`.
    void fillFreeRooms(int except = 0);
    // Adds a row: room, room type, guest name, ticked or not.
    void addRow(const QString& room, const QString& type, const QString& guest, bool ticked);
};

class frmSearchGroupRoom : public Form {
    Q_OBJECT
public:
    frmSearchGroupRoom();

    QLineEdit* txtSearchMaster;
    QPushButton *cmdOk, *cmdCancel;

    void cmdOk_Click();
    void cmdCancel_Click();
};

class frmAddsubroom : public Form {
    Q_OBJECT
public:
    frmAddsubroom();
    void Form_Load() override;

    QTreeWidget* lstSubroom;  // one column "RoomNo"; check boxes
    QLineEdit* txtmstRoom;
    QPushButton *cmdadd, *cmdSave, *cmdCancel, *cmdExit;

    void cmdadd_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdExit_Click();
};

class frmRoomListAdditional : public Form {
    Q_OBJECT
public:
    frmRoomListAdditional();
    void Form_Load() override;

    QListWidget *List1, *List2;
    QLineEdit* txtRoomNo;
    QPushButton *cmdMakeSingle, *cmdMakeCupple, *cmdClose;

    void List1_Click();
    void List2_Click();
    void cmdMakeCupple_Click();
    void cmdMakeSingle_Click();
    void cmdClose_Click();

private:
    void mark(bool single);
};

}  // namespace hotel
