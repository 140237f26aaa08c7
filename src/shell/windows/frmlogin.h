#pragma once
// The login window: user id and password against tblUser, then the main window.

#include "desktop/forms.h"

#include <functional>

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

    // The pause before an attempt for an id refused too often is answered
    // (login.h). By default the window waits with its controls disabled and
    // the screen alive; tests put a recorder here instead.
    std::function<void(int seconds)> pause;

    // The message that announces the pause.
    static QString pauseText(int failures, int seconds);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void unloadAnimated();
    bool m_accepted = false;
    bool m_closing = false;
};

}  // namespace hotel
