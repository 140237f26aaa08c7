#pragma once
// The banquet companies frmfuncom ("Company Information Entry"): add, look
// up by id and change, print the list. The saves are banquets/masters.h,
// the id drawn at the save and the same checks at Save and Update.

#include "desktop/forms.h"

class QLineEdit;
class QPushButton;

namespace hotel {

class frmfuncom : public Form {
    Q_OBJECT
public:
    frmfuncom(QWidget* parent = nullptr);
    void Form_Load() override;

    QLineEdit* txt[6];  // txt1 .. txt6
    QPushButton *cmdNew, *cmdSave, *cmdEdit, *cmdCancel, *cmdReport, *cmdClose;

    void setdata();
    void cmdNew_Click();
    void cmdSave_Click();
    void cmdEdit_Click();
    void cmdCancel_Click();
    void cmdReport_Click();

private:
    void loctxt(bool locked);
    bool m_editing = false;
};

}  // namespace hotel
