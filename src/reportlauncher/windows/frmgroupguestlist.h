#pragma once
// "Group Guest List": the in-house guests of group stays, group by group, or
// the group reservations expected over a range of arrival dates
// (reportlauncher/guestlists.h). The main window's "Group Guest List" opens
// frmGroupGuestList; the older fmrGroupGuestList, without the date pickers,
// lists the arrivals of the business date and starts with neither option
// chosen. One implementation, told which of the two it is.

#include "desktop/forms.h"
#include "reportengine/report.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;

namespace hotel {

class GroupGuestSheet : public Form {
    Q_OBJECT
public:
    // `withRange`: the pickers of the expected list; without them it takes
    // the business date alone.
    GroupGuestSheet(const char* name, bool withRange, QWidget* parent = nullptr);
    void Form_Load() override;

    QRadioButton* OptInHouseGroupGuestList;   // "In-House Group Guest List"
    QRadioButton* OptExpectedGroupGuestList;  // "Expected Group Guest List"
    QDateEdit* date1 = nullptr;               // first arrival date (the newer window only)
    QDateEdit* date2 = nullptr;               // last, after "To"
    QPushButton* cmdShow;                     // "&Show"
    QPushButton* cmdClose;                    // "&Close"
    report::ReportControl CrystalReport1;

    void OptInHouseGroupGuestList_Click();
    void OptExpectedGroupGuestList_Click();
    void cmdShow_Click();
    void cmdClose_Click();

private:
    bool m_withRange;
};

class frmGroupGuestList : public GroupGuestSheet {
    Q_OBJECT
public:
    frmGroupGuestList(QWidget* parent = nullptr) : GroupGuestSheet("frmGroupGuestList", true, parent) {}
};

class fmrGroupGuestList : public GroupGuestSheet {
    Q_OBJECT
public:
    fmrGroupGuestList(QWidget* parent = nullptr) : GroupGuestSheet("fmrGroupGuestList", false, parent) {}
};

}  // namespace hotel
