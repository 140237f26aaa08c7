#pragma once
// The guest profile window "Guest Profile": the entry page "New Profile"
// (a returning guest's personal data, documents, home and company address,
// membership and ticked requests, preferences and activities) and the page
// "Search" (up to three prefix conditions over the stored profiles). New
// takes a profile number, Save stores the page as a new profile, a
// double-click on a search result opens a stored one for Update, and "Add To
// Regs" / "Add To Rese" hand the page to a new registration or booking.
//
// The profile being worked on is the program-wide G().ProfileId. The saves
// are frontoffice::saveNewProfile and replaceProfile (profilestore.h); a
// failure is shown and the page keeps its entries.
//
// Other windows start a profile here through the registry ("frmGuestProfile"
// with a hand-over map, handover.h): "cmdNew_Click", "SSTabProfile" (the page
// to show), "FrameMain" (enabled), control names with their texts,
// "lblRegistrationNo" (the stay to link) and "focus".

#include "frontoffice/guestprofile.h"
#include "desktop/forms.h"

#include <QVariantMap>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace hotel {

class ControlEvents;

class frmGuestProfile : public Form {
    Q_OBJECT
public:
    frmGuestProfile();
    void Form_Load() override;

    // ---- page 0 "New Profile"
    QTabWidget* SSTabProfile;
    QGroupBox* FrameMain;  // "Personal Details"
    QComboBox *cboTitle, *cboDesignation, *cboCompany, *cboNationality, *cboSex, *cboOccupation, *cboMStatus;
    QComboBox *cboLanguage, *cboMemberShip;
    QLineEdit *txtFirstName, *txtLastName, *txtPassport, *txtPIP, *txtCardNo, *txtCardName;
    QDateEdit *dtpDOB, *dtpPED, *dtpCED;
    // Home ("Address") and company ("Company Address") groups.
    QLineEdit *txtAddress1, *txtPostalCode1, *txtState1, *txtTelephone1, *txtMobile1, *txtFAX1, *txtEmail1;
    QComboBox *cboCountry1, *cboCity1;
    QLineEdit *txtAddress2, *txtPostalCode2, *txtState2, *txtTelephone2, *txtMobile2, *txtFAX2, *txtEmail2;
    QComboBox *cboCountry2, *cboCity2;
    // The catalogue tick lists; each row's text and tag (Qt::UserRole) is fldSL.
    QTreeWidget *lsViewRequests, *lsViewPreference, *lsViewActivities;
    QLineEdit *txtProfileNote, *txtRemarks;
    QLabel* lblRegistrationNo;  // the registration card number of a stay to link; "0" for none
    // The membership frame: "Membership ID #" and "Valid Till (mm/yy)".
    QGroupBox* FrameValid;
    QLineEdit *txtID1, *txtID2, *txtID3, *txtID4, *txtValid1, *txtValid2;
    QPushButton* cmdOk;
    QPushButton *cmdNew, *cmdSave, *cmdUpdate, *cmdRefresh, *cmdClose, *cmdAddToReg, *cmdAddToRes;
    QPushButton *cmdCompany, *cmdMemberValidity;
    QPushButton* cboMembershipID;  // "&Membership": a button, despite its name

    // ---- page 1 "Search"
    QComboBox *cboParameter1, *cboParameter2, *cboParameter3;
    QLineEdit *txtValue1, *txtValue2, *txtValue3;
    QTreeWidget* IsViewProfileDate;  // each row's tag (Qt::UserRole) holds fldID
    QPushButton *cmdSearch, *cmdClose2;

    // ---- public procedures
    void cmdNew_Click();
    void prcRefresh();
    void prcFilldata();
    // A hand-over from another window (keys above).
    void takeHandOver(const QVariantMap& how);
    // The membership boxes hold whole numbers (or nothing); otherwise the
    // refusal naming the box.
    bool membershipAccepted();

    // ---- handlers
    void cmdRefresh_Click();
    void cmdSave_Click();
    void cmdUpdate_Click();
    void cmdClose_Click();
    void cmdAddToReg_Click();
    void cmdAddToRes_Click();
    void cboCompany_Click();
    void cmdCompany_Click();
    void cboMemberShip_Click();
    void cmdMemberValidity_Click();
    void cmdOk_Click();
    void cboMembershipID_Click();
    void cmdSearch_Click();
    void IsViewProfileDate_DblClick();
    // Enter in an entry box, and leaving one: the chain and the defaults of
    // the page, by control.
    void Control_KeyDown(QWidget* w);
    void Control_LostFocus(QWidget* w);
    void Membership_GotFocus(QLineEdit* box);

    // ---- for other windows and tests
    frontoffice::GuestProfile page() const;
    QWidget* focusTarget() const { return m_focus; }

private:
    void buildUi();
    void wire();
    void focusTo(QWidget* w);
    void prcFillCatalogues();
    void fillTickLists();
    void prcSearchProfile();
    void setPage(const frontoffice::GuestProfile& p);
    void reopen();

    ControlEvents* m_events = nullptr;
    QHash<QWidget*, QWidget*> m_next;       // the Enter chain
    QHash<QWidget*, QString> m_leftEmpty;   // what an entry box left empty takes
    QWidget* m_focus = nullptr;
};

}  // namespace hotel
