#include "frmpw.h"


#include "admin/users.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace hotel {

using formkit::make;

namespace {
const QString kWrong = QStringLiteral("Sorry, Wrong password / Id, Please try again ...!!!");
const QString kNotSame = QStringLiteral("Sorry, new password and confirm password is not same...!!!");
}  // namespace

frmPW::frmPW(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmPW"));
    setWindowTitle(QStringLiteral("Password Change"));
    txtUserID = make<QLineEdit>(this, "txtUserID");
    txtPassword = make<QLineEdit>(this, "txtPassword");
    txtNewPassword = make<QLineEdit>(this, "txtNewPassword");
    txtConfirmpassword = make<QLineEdit>(this, "txtConfirmpassword");
    for (QLineEdit* e : {txtPassword, txtNewPassword, txtConfirmpassword})
        e->setEchoMode(QLineEdit::Password);
    cmdOk = make<QPushButton>(this, "cmdOk", QStringLiteral("&Ok"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    auto* g = new QGridLayout(this);
    const char* labels[] = {"User Id :", "Old Password :", "New Password :", "Confirm password :"};
    QLineEdit* boxes[] = {txtUserID, txtPassword, txtNewPassword, txtConfirmpassword};
    for (int i = 0; i < 4; ++i) {
        g->addWidget(new QLabel(QString::fromLatin1(labels[i]), this), i, 0);
        g->addWidget(boxes[i], i, 1, 1, 2);
    }
    g->addWidget(cmdOk, 4, 1);
    g->addWidget(cmdClose, 4, 2);
    onClick(cmdOk, this, &frmPW::cmdOk_Click, QStringLiteral("The password could not be changed"));
    onClick(cmdClose, this, &frmPW::cmdClose_Click);
    for (int i = 0; i < 3; ++i) {
        QLineEdit* next = boxes[i + 1];
        formkit::onKey(boxes[i], [next](QKeyEvent* k) {
            if (!formkit::isEnter(k))
                return false;
            next->setFocus();
            return true;
        });
    }
    formkit::onKey(txtConfirmpassword, [this](QKeyEvent* k) {
        if (!formkit::isEnter(k))
            return false;
        ui::guarded([this] { txtConfirmpassword_Enter(); });
        return true;
    });
}

void frmPW::Form_Load()
{
    resize(299, 215);   // 4485 x 3225 twips
    CenterForm(this, 0);
}

void frmPW::clearBoxes()
{
    for (QLineEdit* e : {txtUserID, txtPassword, txtNewPassword, txtConfirmpassword})
        e->clear();
    txtUserID->setFocus();
}

void frmPW::txtConfirmpassword_Enter()
{
    if (txtNewPassword->text() != txtConfirmpassword->text()) {
        ui::msgBox(kNotSame, ui::Icon::Information, QStringLiteral("Warning"));
        return;
    }
    cmdOk->setFocus();
}

void frmPW::cmdOk_Click()
{
    using K = admin::PasswordChangeResult;
    const QString user = variantText(G().UserId);
    const auto refuse = [this](K::Kind kind) {
        switch (kind) {
        case K::Changed: return false;
        case K::WrongPassword:
            ui::msgBox(kWrong, ui::Icon::Information, QStringLiteral("Warning"));
            clearBoxes();
            return true;
        case K::NotSameUser:
            ui::msgBox(QStringLiteral("Sorry, Only same user can change the password ...!!!"), ui::Icon::Information,
                       QStringLiteral("Warning"));
            clearBoxes();
            return true;
        case K::ConfirmMismatch:
            ui::msgBox(kNotSame, ui::Icon::Information, QStringLiteral("Warning"));
            txtConfirmpassword->setFocus();
            return true;
        case K::EmptyPassword:
            ui::msgBox(QStringLiteral("Empty field can't be stored"), ui::Icon::Warning, QStringLiteral("Entry error"));
            txtNewPassword->setFocus();
            return true;
        case K::TooLong:
            ui::msgBox(QStringLiteral("Maximum allowed length 20"), ui::Icon::Critical, QStringLiteral("Data Overflow"));
            txtNewPassword->setFocus();
            return true;
        }
        return false;
    };
    if (refuse(admin::checkPasswordChange(db(), user, txtUserID->text(), txtPassword->text(), txtNewPassword->text(),
                                          txtConfirmpassword->text())
                   .kind))
        return;
    if (ui::msgBox(QStringLiteral("Do you want to change your password ? "), ui::Icon::Information,
                   QStringLiteral("Warning"), ui::Buttons::YesNo, ui::Answer::Yes)
        != ui::Answer::Yes)
        return;
    if (refuse(admin::changePassword(db(), user, txtUserID->text(), txtPassword->text(), txtNewPassword->text(),
                                     txtConfirmpassword->text())
                   .kind))
        return;
    ui::msgBox(QStringLiteral("Mr./Mrs. ( ") + txtUserID->text().trimmed()
                   + QStringLiteral(" ) Your password is updated successfully ...!!!"),
               ui::Icon::Information, QStringLiteral("Information"));
    clearBoxes();
}

void frmPW::cmdClose_Click() { Unload(); }

}  // namespace hotel
