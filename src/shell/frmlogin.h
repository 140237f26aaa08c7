#pragma once
// The login window: user id and password against tblUser, then the main window.

#include "common/forms.h"

class QLineEdit;
class QPushButton;

namespace hotel {

class frmLoginServiceIP : public Form {
    Q_OBJECT
public:
    frmLoginServiceIP();
    bool isTopLevelForm() const override { return true; }

    // The login; true when the user was accepted and the main window opened.
    bool cmdOk_Click();
    void cmdCancel_Click();
    void txtUserID_KeyPress_Enter();
    void txtPwd_KeyPress_Enter() { cmdOk_Click(); }

    QLineEdit* txtUserID;
    QLineEdit* txtPwd;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void unloadAnimated();
    bool m_accepted = false;
    bool m_closing = false;
};

}  // namespace hotel
