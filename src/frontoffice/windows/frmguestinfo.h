#pragma once
// The guest directory "Guest Information" (tblGuestInfo) with its search
// dialog "Search View" (frmSearchGuest), which finds an entry by its contact
// number and loads it here. The directory's company names come from the
// banquet company list; a company not in it opens the banquet company master
// (frmfuncom) through the registry. No menu opens the directory: it is
// registered by name for whoever does.

#include "desktop/forms.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace hotel {

class ControlEvents;

class frmGuestInfo : public Form {
    Q_OBJECT
public:
    frmGuestInfo();
    void Form_Load() override;

    QLineEdit *txtgname, *txtNationalId, *txtDesg, *txtGContactNo, *txtAddre1, *txtAddre2, *txtEmail;
    QComboBox* cbocomname;
    QLineEdit* txtId;  // hidden: GuestID of the entry the search dialog loaded
    QPushButton *cmdNew, *cmdSave, *cmdUpdate, *Cmddelete, *cmdSearch, *cmdFind, *cmdCancel, *cmdExit;

    void cmdNew_Click();
    void cmdSave_Click();
    void cmdUpdate_Click();
    void cmdFind_Click();
    void cmdSearch_Click();
    void cmdCancel_Click();
    void cmdExit_Click();
    void cbocomname_Change();
    void cbocomname_KeyPress();   // Enter
    void cbocomname_LostFocus();

    QWidget* focusTarget() const { return m_focus; }
    void focusTo(QWidget* w);

private:
    void SetGuestInfoButtons(bool on);
    void SetGuestInfoFields(bool on);

    ControlEvents* m_events = nullptr;
    QWidget* m_focus = nullptr;
    bool m_clearing = false;
};

class frmSearchGuest : public Form {
    Q_OBJECT
public:
    frmSearchGuest();
    void Form_Load() override;
    bool isTopLevelForm() const override { return true; }

    QLineEdit* txtSearchGuest;
    QPushButton *cmdOk, *cmdCancel;

    void cmdOk_Click();
    void cmdCancel_Click();
};

}  // namespace hotel
