#pragma once
// "New Company Entry": the company details (companydetails.h), and
// "Reference Information Entry": the business sources.

#include "common/forms.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace hotel {

class frmCompanyEntry : public Form {
    Q_OBJECT
public:
    frmCompanyEntry(QWidget* parent = nullptr);
    void Form_Load() override;

    QLineEdit *txtCom_id, *txtCom_name, *txtAddress, *txtPostCode, *txtPhone, *txtFax, *txtEmail, *txtKperson,
        *txtCperson;
    QComboBox *cboSigment, *cboGroup;
    QLineEdit* txtRate;
    QPushButton *cmdNew, *cmdSave, *cmdEdit, *cmdUpdate, *cmdcancle, *cmdClose;

    void cmdNew_Click();
    void cmdSave_Click();
    void cmdEdit_Click();
    void cmdUpdate_Click();
    void cmdcancle_Click();
    void cmdClose_Click();
    void cboSigment_GotFocus();
    void cboGroup_GotFocus();
    void txtCom_name_LostFocus();
    void txtPostCode_LostFocus();
    void txtRate_LostFocus();

private:
    void prcEnableFields(bool on);
    void prcClearFields();
    bool m_editing = false;
};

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
