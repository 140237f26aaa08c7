#include "frmpassword.h"


#include "admin/adminsettings.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"
#include "outlets/outlet.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace hotel {

using formkit::make;

frmPassword::frmPassword(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(QStringLiteral("Password"));
    txtPW = make<QLineEdit>(this, "txtPW");
    txtPW->setEchoMode(QLineEdit::Password);
    cmdOk = make<QPushButton>(this, "cmdOk", QStringLiteral("&Ok"));
    cmdExit = make<QPushButton>(this, "cmdExit", QStringLiteral("&Close"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(heading(QStringLiteral("Admin Password"), this));
    auto* label = new QLabel(QStringLiteral("Enter your password :"), this);
    label->setObjectName(QStringLiteral("Label"));
    lay->addWidget(label);
    lay->addWidget(txtPW);
    auto* row = new QHBoxLayout;
    row->addWidget(cmdOk);
    row->addWidget(cmdExit);
    lay->addLayout(row);
    onClick(cmdOk, this, &frmPassword::cmdOk_Click);
    onClick(cmdExit, this, &frmPassword::cmdExit_Click);
    formkit::onKey(txtPW, [this](QKeyEvent* k) {
        if (!formkit::isEnter(k))
            return false;
        ui::guarded([this] { txtPW_Enter(); });
        return true;
    });
}

void frmPassword::Form_Load()
{
    resize(320, 240);   // 4800 x 3600 twips
    CenterForm(this, 0);
    txtPW->clear();
    cmdOk->setEnabled(false);
    m_purpose = 0;
}

frmPassword::~frmPassword()
{
    // Whatever the prompt accepted ends with it: Close, or the window's own
    // close, leaves no grant behind for another window to find.
    G().PasswordGrant = 0;
}

void frmPassword::txtPW_Enter()
{
    const int purpose = admin::promptPurpose(db(), txtPW->text());
    if (purpose == 0) {
        ui::msgBox(QStringLiteral("Sorry, invalid password, please try again ...!!!"), ui::Icon::Information,
                   QStringLiteral("Warning"));
        cmdOk->setEnabled(false);
        m_purpose = 0;
        txtPW->clear();
        txtPW->setFocus();
        return;
    }
    // The program-wide purpose follows the password matched; the grant is
    // made only at OK, for the one window it opens.
    G().PasswordPurpose = qint16(purpose);
    m_purpose = purpose;
    cmdOk->setEnabled(true);
    cmdOk->setFocus();
}

void frmPassword::cmdOk_Click()
{
    switch (m_purpose) {
    case 1:
        // The main window's "Admin" item, enabled for the rest of the run.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmMDIHotel"))
                if (auto* a = w->findChild<QAction*>(QStringLiteral("mnuNightAuditReport"))) {
                    a->setProperty("hotelEnabled", true);
                    a->setEnabled(true);
                }
        break;
    case 2:
    case 3: {
        // The rebill's grant lasts while the window chosen opens, and no
        // longer: another outlet's rebill opened afterwards finds none.
        G().PasswordGrant = qint16(m_purpose);
        const QString window = m_purpose == 2 ? required(outlets::mainRestaurant().rebill).window : QStringLiteral("frmHKBillUpdate");
        windows::open(window);
        G().PasswordGrant = 0;
        break;
    }
    default: return;
    }
    Unload();
}

void frmPassword::cmdExit_Click()
{
    m_purpose = 0;
    Unload();
}

}  // namespace hotel
