#pragma once
// The function control chart frmFunControl ("Function Control Chart"): the
// booked shifts of each function date of a range, printed through
// rptConferenceControl.rpt from this workstation's chart rows
// (banquets/prints.h). No menu opens it; it is registered by name.

#include "desktop/forms.h"

class QComboBox;
class QDateEdit;
class QPushButton;

namespace hotel {

class frmFunControl : public Form {
    Q_OBJECT
public:
    frmFunControl(QWidget* parent = nullptr);
    void Form_Load() override;

    QComboBox* cboHallName;
    QDateEdit *dateFirst, *date2;
    QPushButton *cmdpreview, *cmdExit;

    void cmdpreview_Click();
};

}  // namespace hotel
