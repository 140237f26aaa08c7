#pragma once
// The user editor frmUserPesk ("User Permission ..."): an Administrator
// creates, edits and deletes users and ticks their menu rights. The boxes of
// every menu come from admin/usermenus.h (box(name) reaches any of them by
// its name); the saves are admin::saveUser and admin::deleteUser
// (admin/users.h), asked for first and written after the answer.
//
// "View All User" opens the search list frmSearch modally; each pick there
// calls Find_User. "&Control Panel" opens the permission form frmReports for
// the user shown.

#include "admin/users.h"
#include "desktop/forms.h"

#include <QHash>
#include <QPair>
#include <QVector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;

class QGridLayout;

namespace hotel {

class frmUserPesk : public Form {
    Q_OBJECT
public:
    frmUserPesk(QWidget* parent = nullptr);
    void Form_Load() override;

    // ---- form state
    bool EditMode = false;
    QString LoadedUserId;

    // ---- "User Id & Password"
    QGroupBox* FrameUserIdPassword;
    QLineEdit* txtUserID;
    QComboBox* cboStatus;
    QLineEdit* txtPassword;
    QLineEdit* txtConfirmPW;
    QCheckBox* changePassword;
    QComboBox* cboValidity;
    QCheckBox* CheckGuestRoomrentUpdate;
    QCheckBox* CheckMarketingComRefSerVATUpdate;
    QCheckBox* CheckConfirmation;

    // ---- "Personal Information"
    QGroupBox* FramePersonalInformation;
    QLineEdit* txtUserName;
    QLineEdit* txtDesignation;
    QDateEdit* dtpJdate;
    QComboBox* cboDepartment;

    // ---- "Permission": the plain flags (the menus' boxes are reached by box())
    QGroupBox* FramePermission;
    QGroupBox* FramePermissionReports;
    QCheckBox* CheckGeneral;
    QCheckBox* CheckUserMgt;
    QCheckBox* CheckAdmin;
    QCheckBox* CheckDailyGuestListRate;
    QCheckBox* CheckExptArrivalWithHK;   // hidden

    QPushButton* cmdNew;
    QPushButton* cmdOk;
    QPushButton* Cmddelete;
    QPushButton* cmdSearch;
    QPushButton* cmdCancel;
    QPushButton* cmdClose;
    QPushButton* cmdReports;

    // A check box of a menu (a top box or an item) by its name.
    QCheckBox* box(const QString& name) const { return m_boxes.value(name); }
    // A "Sub Menu" frame by its name.
    QGroupBox* frame(const QString& name) const { return m_frames.value(name); }

    bool Find_User(const QString& userId);

    void cmdNew_Click();
    void cmdOk_Click();
    void Cmddelete_Click();
    void cmdSearch_Click();
    void cmdCancel_Click();
    void cmdClose_Click();
    void cmdReports_Click();
    // A top box clicked: its frame follows it.
    void TopBox_Click(const QString& topBox);
    void CheckAdmin_Click();

    // The checks when a box is left; false when it was refused (the focus
    // then stays there).
    bool txtUserID_Validate();
    bool txtUserName_Validate();
    bool txtDesignation_Validate();
    bool cboStatus_Validate();
    bool txtPassword_Validate();
    bool txtConfirmPW_Validate();
    bool dtpJdate_Validate();

    void LockUserFields();
    void UnlockUserFields();
    void ClearUserFields();

    // The row the boxes describe (without the password).
    admin::UserRecord userRecord() const;

private:
    void buildMenus(QWidget* permissions, QWidget* reports);
    bool lengthCheck(QWidget* w, const QString& text, int max);
    bool emptyCheck(QWidget* w, const QString& text);
    bool noRights(const admin::UserRecord& u) const;

    QHash<QString, QCheckBox*> m_boxes;
    QHash<QString, QGroupBox*> m_frames;
    QHash<QString, QString> m_frameOfTop;  // top box -> frame
    bool m_validating = false;
    // A grid of rights: each menu's top box and frame in a cell of its own,
    // as many cells a row (up to `most`) as the rights' width holds, and
    // what stands under them.
    struct RightsCells {
        QGridLayout* grid = nullptr;
        QVector<QPair<QWidget*, QCheckBox*>> cells;  // a cell and its top box
        QWidget* under = nullptr;
        int most = 4;
        int columns = 0;
    };
    static void fitRights(RightsCells& r, int width, bool again = false);
    RightsCells m_moduleRights, m_reportRights;
};

}  // namespace hotel
