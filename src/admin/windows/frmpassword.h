#pragma once
// The shared password prompt frmPassword ("Password"): whoever types one of
// the three installation passwords (admin/adminsettings.h) unlocks what that
// password stands for, whichever window opened the prompt: 1 enables the main
// window's "Admin" item, 2 opens the restaurant rebill, 3 the laundry and
// minibar bill update. The typed text is compared in upper case, whole: a
// blank before or after it makes it wrong. A match sets PasswordPurpose, as
// the openers' presets do; the grant the rebill windows look for
// (PasswordGrant) is made only by OK, for the one window it opens, and taken
// back at once, so Close, or a match never carried out, leaves none.

#include "desktop/forms.h"

class QLineEdit;
class QPushButton;

namespace hotel {

class frmPassword : public Form {
    Q_OBJECT
public:
    frmPassword(QWidget* parent = nullptr);
    ~frmPassword() override;
    void Form_Load() override;

    QLineEdit* txtPW;
    QPushButton* cmdOk;
    QPushButton* cmdExit;
    // The purpose of the last matching password; 0 while none matched.
    int matchedPurpose() const { return m_purpose; }

    void txtPW_Enter();
    void cmdOk_Click();
    void cmdExit_Click();

private:
    int m_purpose = 0;
};

}  // namespace hotel
