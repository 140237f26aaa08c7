#pragma once
// The guest message form frmMessage ("MESSAGE ROOM"): one message for the
// front desk as a tblMessage row of this workstation (admin::saveMessage).

#include "desktop/forms.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace hotel {

class frmMessage : public Form {
    Q_OBJECT
public:
    frmMessage(QWidget* parent = nullptr);
    void Form_Load() override;

    QComboBox* cboMessanger;
    QLineEdit* txtMessage;
    QDateEdit* DTPicker1;
    QComboBox* cboHour;     // "00" to "23"
    QComboBox* cboMinute;   // "00" to "59"
    QPushButton* cmdNew;
    QPushButton* cmdSave;
    QPushButton* cmdCancel;
    QPushButton* cmdExit;

    void cmdNew_Click();
    void cmdSave_Click();
    void cmdExit_Click();
};

}  // namespace hotel
