#pragma once
// The guest-information search "Searching": the directory's entries found by
// a field and its first characters, one shown in the detail boxes, corrected
// there (Edit, Update) and printed, all entries or the one shown. Rows are
// kept by the entry's GuestID, so entries of any contact-number length show
// and update. "Add To Reg." hands the entry to the registration form.

#include "desktop/forms.h"
#include "reportengine/report.h"

#include <QVector>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace hotel {

class frmGuestInfoSearch : public Form {
    Q_OBJECT
public:
    frmGuestInfoSearch();
    void Form_Load() override;

    QComboBox* Combo1;   // "Search By"
    QLineEdit* Text22;   // "Type The Keyword "
    QListWidget* List2;  // "Contact No - Name - National Id - Company"; each row's GuestID in Qt::UserRole
    // "Auto Id.", "Guest Name", "Contact #", "National Id.", "Company Name",
    // "Home Address", "Designation", "Email Address".
    QLineEdit *txtdep, *txtgname, *txtpassno, *txtnational, *txtCompany, *txtAddress, *txtoccuption, *txtarrival;
    QLineEdit *txtRoom, *txtrent, *txtRemarks;  // hidden
    QPushButton *cmdAllGuest, *cmdView1, *cmdEdit, *cmdUpdate, *cmdadd, *Command3, *cmdClose;
    report::ReportControl Cr;

    void Text22_GotFocus();
    void Text22_KeyPress();  // Enter
    void List2_Click();
    void List2_Scroll();
    void cmdEdit_Click();
    void cmdUpdate_Click();
    void cmdAllGuest_Click();
    void cmdView1_Click();
    void cmdadd_Click();
    void cmdClose_Click();

    QWidget* focusTarget() const { return m_focus; }

private:
    void prcShowGuestInfo();
    void prcLockGuestInfo();
    void prcUnlockGuestInfo();
    void focusTo(QWidget* w);

    QWidget* m_focus = nullptr;
    int m_shown = 0;  // GuestID of the entry in the detail boxes
};

}  // namespace hotel
