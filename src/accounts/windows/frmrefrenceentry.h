#pragma once
// "Reference Information Entry": the business sources the registration and
// the reservations offer (companydetails.h).

#include "desktop/forms.h"
class QLineEdit;
class QPushButton;

namespace hotel {

class frmRefrenceEntry : public Form {
    Q_OBJECT
public:
    frmRefrenceEntry(QWidget* parent = nullptr);
    void Form_Load() override;

    QLineEdit *txt1, *txt2, *txt7, *txtAddress, *txt4, *txt5, *txt6;
    QPushButton *cmdNew, *cmdSave, *cmdEdit, *cmdCancel, *cmdClose, *cmdComList;
    bool blnEditMode = false;

    void loctxt();
    void unloctxt();
    void clrtxt();
    void setdata();
    void cmdNew_Click();
    void cmdSave_Click();
    void cmdEdit_Click();
    void cmdCancel_Click();
    void cmdClose_Click();
    void cmdComList_Click();
    void txtEnter(QLineEdit* box);   // the Enter rule of each box
};

}  // namespace hotel
