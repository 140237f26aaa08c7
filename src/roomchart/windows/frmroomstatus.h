#pragma once
// "Room Status Entry": housekeeping sets a vacant room out of order, out of
// service, vacant dirty or ready, for a period from the business date, with a
// remark. The save is roomchart/roomstatus.h.

#include "desktop/forms.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace hotel {

class frmroomstatus : public Form {
    Q_OBJECT
public:
    frmroomstatus();
    void Form_Load() override;

    QLineEdit *txtRoom, *txtre;
    QComboBox* Combo1;
    QDateEdit *DTPicker1, *DTPicker2;
    QPushButton *cmdNew, *cmdSave, *cmdClose;

    void cmdNew_Click();
    void cmdSave_Click();
    void cmdClose_Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

}  // namespace hotel
