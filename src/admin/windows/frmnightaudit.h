#pragma once
// The administrator's window frmNightAudit ("Admin ..."), opened by the main
// window's "Admin" item. A chooser on the left opens one of six sections
// (Front Office, Restaurant, House Keeping, Marketing, Night Audit, Admin);
// their entries open the other windows of the program by name, handing over
// what hub.h says, and the Night Audit section's report options open their
// report windows at the user's level. What the user sees follows his rights
// (admin/rights.h), read once per load: Refresh loads the window anew.
//
// Each section carries an "Ok" button and an "All" tick that store one
// module right of the user named in lblUserId2 (hidden and empty: the window
// has no user chooser, so a press asks for a user). The main window hides the
// twelve when it opens the window; they show again after a Refresh.
//
// Entries and options the design places beyond a section's edge (and the
// Front Office, Restaurant and House Keeping choices beyond the chooser's)
// are built with their handlers but sit in a holder that is never shown:
// isHidden() tells what the rights made of them, withinView() whether anyone
// can see them.
//
// The printing entries of the Front Office, Restaurant and Marketing
// sections and the profile production statistics print through the night
// audit's report requests (nightaudit/hubreports.h); the day close (its
// button hidden in the design, and nothing shows it) and the reverse
// check-in run the night audit's logic (frmnightaudit_audit.cpp).

#include "admin/hub.h"
#include "admin/rights.h"
#include "desktop/forms.h"
#include "desktop/reportlaunch.h"

#include <QLabel>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace hotel {

// A label that runs its handler when clicked, shown with a hand pointer.
class HubLabel : public QLabel {
    Q_OBJECT
public:
    explicit HubLabel(const QString& text, QWidget* parent = nullptr);
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class frmNightAudit : public Form {
    Q_OBJECT
public:
    frmNightAudit(QWidget* parent = nullptr);
    void Form_Load() override;

    // ---- chooser
    QGroupBox* FrameCondition;
    QRadioButton* OptMarketing;
    QRadioButton* OptReports;       // "Night Audit": always shown
    QRadioButton* OptAdmin;
    QRadioButton* OptFrontOffice;   // beyond the chooser's edge
    QRadioButton* OptRestaurant;    // beyond the chooser's edge
    QRadioButton* OptHouseKeeping;  // beyond the chooser's edge
    QRadioButton* OptRef;           // the dummy choice selected at load
    QPushButton* cmdRefresh;
    QLabel* lblUserId;              // the logged-in user id
    QLabel* lblUserId2;             // hidden: the user the module-rights buttons store
    HubLabel* ImgExit;

    // ---- sections
    QGroupBox* FrameFrontOffice;
    QGroupBox* FrameRestaurant;
    QGroupBox* FrameHouseKeeping;
    QGroupBox* FrameMarketing;
    QGroupBox* FrameReports;        // "Night Audit"
    QGroupBox* FrameAdmin;

    // ---- module rights: one "Ok" and one "All" per section
    QPushButton* cmdAdminOk;
    QPushButton* cmdFoOk;
    QPushButton* cmdHkOk;
    QPushButton* cmdMaOk;
    QPushButton* cmdNaOk;
    QPushButton* cmdReOk;
    QCheckBox* ChkAdminOk;          // hidden in the design
    QCheckBox* ChkFrontAll;
    QCheckBox* ChkHKAll;
    QCheckBox* ChkMarketingAll;     // hidden in the design
    QCheckBox* ChkAuditAll;         // hidden in the design
    QCheckBox* ChkRestAll;

    // ---- Marketing inputs
    QDateEdit* dtpGstList;
    QComboBox* cboCountryGstList;
    QComboBox* cboCompanyGstList;
    QDateEdit* dtpMISdate1;
    QDateEdit* dtpMISdate2;
    QComboBox* cboMISReferance;     // business sources
    QComboBox* cboMKTReferance;     // sales executives
    QRadioButton* OptReference;
    QRadioButton* OptSalesProperty;
    QDateEdit* dtpYear;

    // ---- Restaurant inputs
    QComboBox* cboKType;
    QComboBox* cboItemName;
    QDateEdit* dtpRestDate1;
    QDateEdit* dtpRestDate2;

    // ---- Night Audit
    QRadioButton* OptRefresh;       // no action: clears the report choice
    QGroupBox* FramePer;            // hidden permission panel nothing shows
    QRadioButton* OptNoPermission;
    QRadioButton* OptSingleDate;
    QRadioButton* OptMultiDate;

    // ---- Admin
    QGroupBox* FrameReverseCheckIn; // "Reverse Check In ..."
    QLineEdit* txtRegNoRev;
    QPushButton* cmdReverseCheckIn; // enabled by a lookup that found a free room
    QPushButton* cmdDayClose;       // "Day Close": hidden in the design, nothing shows it
    QLabel* Label1;                 // the backup location after a close
    QPushButton* cmdPPS;            // "&Preview" of the profile production statistics

    // The room of the last lookup that found the stay's closed lines, and
    // the number that lookup approved.
    int ReverseRoomNo = 0;
    QString ReverseApproved;
    report::ReportControl CrystalReport1;

    // The window-wide rights value the "All" ticks write: 1 at every load.
    qint16 RightsValue = 1;
    // Written by the report commands just before they print.
    QString ReportTitle;

    // An entry label or a report option by its name on the window.
    HubLabel* entry(const QString& control) const;
    QRadioButton* option(const QString& control) const;
    // The level an option carries (its tag): empty when the user has none.
    QString levelOf(const QString& option) const;
    // True when the control can be seen once its section is open: it is not
    // hidden and does not lie beyond an edge.
    bool withinView(QWidget* w) const;

    // ---- handlers
    void OptFrontOffice_Click();
    void OptRestaurant_Click();
    void OptHouseKeeping_Click();
    void OptMarketing_Click();
    void OptReports_Click();
    void OptAdmin_Click();
    void cmdRefresh_Click();
    void ImgExit_Click();
    void cboMISReferance_Click();
    void cboMKTReferance_Click();
    void Entry_Click(const QString& control);
    void Option_Click(const QString& control);

    void ChkAdminOk_Click();
    void ChkFrontAll_Click();
    void ChkHKAll_Click();
    void ChkMarketingAll_Click();
    void ChkAuditAll_Click();
    void ChkRestAll_Click();
    void cmdAdminOk_Click();
    void cmdFoOk_Click();
    void cmdHkOk_Click();
    void cmdMaOk_Click();
    void cmdNaOk_Click();
    void cmdReOk_Click();

    // The main window's opener: hides the module-rights buttons and ticks.
    void hideRightsEditor();

    // ---- night audit (frmnightaudit_audit.cpp)
    void cmdDayClose_Click();
    void txtRegNoRev_Change();
    void cmdReverseCheckIn_Click();
    void cmdPPS_Click();
    void Report_Click(const QString& control);   // a printing entry
    HubLabel* reportLabel(const QString& control) const { return m_reportLabels.value(control); }

private:
    void buildChooser();
    void buildPages();
    QGroupBox* buildPage(const char* name, const char* caption, QPushButton*& ok, const char* okName, QCheckBox*& all,
                         const char* allName, bool allVisible);
    void addEntries(admin::hub::Section s, QGroupBox* page, QWidget* body);
    void buildMarketingInputs(QWidget* body);
    void buildRestaurantInputs(QWidget* body);
    void buildReportOptions(QWidget* body);
    void buildAdminExtras(QWidget* body);
    void addReportLabels(int section, QGroupBox* page, QWidget* body);
    void buildNightAuditControls(QWidget* adminBody, QWidget* marketingBody);
    QWidget* outside(QGroupBox* page) const;

    void openSection(QGroupBox* panel);
    void LoadHubLists();
    void LoadReportRights(const admin::HubRights& r);
    void LoadSectionRights(const admin::HubRights& r);
    void LoadAdminRights(const admin::HubRights& r);
    void run(const admin::hub::Launch& l);
    void tickClicked(QCheckBox* tick);
    void storeModuleRight(QPushButton* ok, QCheckBox* tick, const QString& module);

    QButtonGroup* m_chooser = nullptr;
    QButtonGroup* m_reports = nullptr;
    QWidget* m_chooserOutside = nullptr;
    QHash<QGroupBox*, QWidget*> m_outside;
    QHash<QString, HubLabel*> m_entries;
    QHash<QString, QRadioButton*> m_options;
    QHash<QString, HubLabel*> m_reportLabels;
};

}  // namespace hotel
