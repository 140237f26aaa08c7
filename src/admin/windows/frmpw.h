#pragma once
// The password change frmPW ("Password Change"): the logged-in user changes
// his own password. The id and the old password must be his (one refusal
// for every mismatch, so the form tells nobody whose password was right),
// the new one must be typed twice alike, not empty and at most 20
// characters; only the password column changes (admin::changePassword).

#include "desktop/forms.h"

class QLineEdit;
class QPushButton;

namespace hotel {

class frmPW : public Form {
    Q_OBJECT
public:
    frmPW(QWidget* parent = nullptr);
    void Form_Load() override;

    QLineEdit* txtUserID;
    QLineEdit* txtPassword;
    QLineEdit* txtNewPassword;
    QLineEdit* txtConfirmpassword;
    QPushButton* cmdOk;
    QPushButton* cmdClose;

    void cmdOk_Click();
    void cmdClose_Click();
    void txtConfirmpassword_Enter();

private:
    void clearBoxes();
};

}  // namespace hotel
