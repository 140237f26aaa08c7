#pragma once
// The membership types window "Membership Information": one row per type with
// six point-of-sale discounts. New shows the next auto code, Save stores a new
// type, Modify loads one by its code and Update writes it back; each refuses
// a type another row has and a discount that is not a number from 0 to 100.
// The saves are frontoffice::saveMembershipType and updateMembershipType.

#include "desktop/forms.h"
#include "reportengine/report.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace hotel {

class frmMembership : public Form {
    Q_OBJECT
public:
    frmMembership();
    void Form_Load() override;

    QLineEdit* txtAutoCode;      // "Auto Code ", read-only
    QComboBox* cboMemberShip;    // "Membership Type ", a fixed list
    std::array<QLineEdit*, 6> txtDis{};  // txtDis1 .. txtDis6
    std::array<QLabel*, 6> lblDis{};
    QPushButton *cmdNew, *cmdSave, *cmdcancle, *cmdEdit, *cmdUpdate, *cmdClose, *cmdComList;
    report::ReportControl Cr;

    void cmdNew_Click();
    void cmdSave_Click();
    void cmdEdit_Click();
    void cmdUpdate_Click();
    void cmdcancle_Click();
    void cmdClose_Click();
    void cmdComList_Click();

    QWidget* focusTarget() const { return m_focus; }

private:
    void ClearMembershipEntry();
    void focusTo(QWidget* w);
    // The refusals a save can return, shown once the save has ended; true
    // when it went through.
    bool answer(int kind, int discount);

    QWidget* m_focus = nullptr;
};

}  // namespace hotel
