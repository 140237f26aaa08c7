/*
 * Declares the entry window for a company record: its text boxes, two pick lists and buttons, with
 * the handlers that answer clicks and the focus entering or leaving a box.
 */
#pragma once
// "New Company Entry": the company details (companydetails.h), each saved
// under the next number of the safe numbering.

#include "desktop/forms.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace hotel {

class frmCompanyEntry : public Form {
    Q_OBJECT
public:
    frmCompanyEntry(QWidget* parent = nullptr);
    void Form_Load() override;

    // These widget pointers have no initialisers, so the constructor must assign them before a
    // handler or Form_Load uses them.
    QLineEdit *txtCom_id, *txtCom_name, *txtAddress, *txtPostCode, *txtPhone, *txtFax, *txtEmail, *txtKperson,
        *txtCperson;
    QComboBox *cboSigment, *cboGroup;
    QLineEdit* txtRate;
    QPushButton *cmdNew, *cmdSave, *cmdEdit, *cmdUpdate, *cmdcancle, *cmdClose;

    void cmdNew_Click();
    void cmdSave_Click();
    void cmdEdit_Click();
    void cmdUpdate_Click();
    bool numbersAccepted();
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

}  // namespace hotel
