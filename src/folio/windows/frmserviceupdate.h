#pragma once
// "ServiceEdit" (Service Transfer Form): a room's open lines of a date range
// listed with a tick each (ticked = company bill) and written back together
// (folio/servicetransfer.h).

#include "desktop/forms.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace hotel {

class frmServiceUpdate : public Form {
    Q_OBJECT
public:
    frmServiceUpdate();
    void Form_Load() override;

    QLineEdit* txtRoom;
    QDateEdit *txtdate, *txtdate1;
    QTreeWidget* lstVwService;
    QCheckBox *Check1, *Check2;
    QPushButton *cmdSave, *cmdNew, *cmdClose;

    void FlxDisplay();
    void txtRoom_KeyDown();
    void txtdate_KeyDown();
    void txtdate1_KeyDown();
    void cmdSave_Click();
    void cmdNew_Click();
    void cmdClose_Click();
};

}  // namespace hotel
