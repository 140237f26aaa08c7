#include "frmfirststart.h"

#include "startup.h"

#include "admin/rights.h"
#include "common/audit.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/password.h"
#include "common/ui.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace hotel {

QStringList administratorRights()
{
    // menu_general .. mnuDlyGst, in the stored column order of tblUser.
    return {QStringLiteral("1"),                        // menu_general
            QStringLiteral("0"),                        // menu_Res3
            QStringLiteral("123456789EFG"),             // menu_FDesk
            QStringLiteral("123"),                      // menu_BC
            QStringLiteral("12345"),                    // Menu_HK
            QStringLiteral("1234"),                     // menu_Res1
            QStringLiteral("0"),                        // menu_Res2
            QStringLiteral("124"),                      // menu_Bar
            QStringLiteral("123"),                      // menu_Store
            QStringLiteral("1234"),                     // menu_Account
            QStringLiteral("1"),                        // menu_Admin
            QStringLiteral("123456789EFGHIJKLMNOPQR"),  // menu_Report
            QStringLiteral("1"),                        // pp
            QStringLiteral("1"),                        // p
            QStringLiteral("1"),                        // Mm
            QStringLiteral("1234"),                     // mnu_Rest3
            QStringLiteral("123"),                      // menu_SPA
            QStringLiteral("123456789EFGHIJ"),          // menu_Ban
            QStringLiteral("123"),                      // menu_Res4
            QStringLiteral("123"),                      // menu_Res5
            QStringLiteral("1"),                        // mnuDailyGst
            QStringLiteral("1"),                        // mnuExpt
            QStringLiteral("1")};                       // mnuDlyGst
}

frmFirstStart::frmFirstStart(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFirstStart"));
    setWindowTitle(QStringLiteral("First Start"));
    txtUserID = new QLineEdit(this);
    txtUserID->setMaxLength(20);
    txtUserName = new QLineEdit(this);
    txtUserName->setMaxLength(50);
    txtPwd = new QLineEdit(this);
    txtPwd->setEchoMode(QLineEdit::Password);
    txtPwd->setMaxLength(20);
    txtConfirm = new QLineEdit(this);
    txtConfirm->setEchoMode(QLineEdit::Password);
    txtConfirm->setMaxLength(20);
    dtpBusinessDate = new QDateEdit(QDate::currentDate(), this);
    dtpBusinessDate->setCalendarPopup(true);
    dtpBusinessDate->setDisplayFormat(shortDateFormat());
    cmdOk = new QPushButton(QStringLiteral("&OK"), this);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);

    auto* intro = new QLabel(QStringLiteral("This database is new. Name the first Administrator and the hotel's "
                                            "business date to begin."),
                             this);
    intro->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Administrator user id"), txtUserID);
    form->addRow(QStringLiteral("Full name"), txtUserName);
    form->addRow(QStringLiteral("Password"), txtPwd);
    form->addRow(QStringLiteral("Password again"), txtConfirm);
    form->addRow(QStringLiteral("Business date"), dtpBusinessDate);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(intro);
    lay->addLayout(form);
    lay->addLayout(buttons);

    connect(cmdOk, &QPushButton::clicked, this, [this] {
        if (cmdOk_Click())
            accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmFirstStart::alreadySetUpText()
{
    return QStringLiteral("Another workstation has just set this database up. Please log in with the administrator "
                          "it created.");
}

bool frmFirstStart::cmdOk_Click()
{
    const QString id = txtUserID->text().trimmed();
    // As the login will check it: as typed, blanks at the end ignored.
    const QString pw = passwordText(txtPwd->text());
    if (id.isEmpty()) {
        ui::msgBox(QStringLiteral("Please enter the administrator's user id ...!!!"), ui::Icon::Information,
                   QStringLiteral("Warning"));
        txtUserID->setFocus();
        return false;
    }
    if (pw.isEmpty()) {
        ui::msgBox(QStringLiteral("Please enter a password ...!!!"), ui::Icon::Information, QStringLiteral("Warning"));
        txtPwd->setFocus();
        return false;
    }
    if (passwordText(txtConfirm->text()) != pw) {
        ui::msgBox(QStringLiteral("The two passwords differ, please type them again ...!!!"), ui::Icon::Information,
                   QStringLiteral("Warning"));
        txtPwd->clear();
        txtConfirm->clear();
        txtPwd->setFocus();
        return false;
    }
    const QDate date = dtpBusinessDate->date();
    const QString name = txtUserName->text().trimmed().isEmpty() ? id : txtUserName->text().trimmed();
    bool setUpElsewhere = false;
    const QDate dateBefore = G().BusinessDate;
    const bool ok = ui::guarded(
        [&] {
            Database& d = db();
            Transaction t(d);
            // Two workstations may both have found the database new. The
            // schema lock (on SQLite the write lock of the transaction itself)
            // lets one through at a time; the second finds the first's rows
            // here and writes nothing.
            const QString lock = d.dialect().schemaLockSql();
            if (!lock.isEmpty())
                d.query(lock);
            if (!shell::isNewDatabase(d)) {
                setUpElsewhere = true;
                return;
            }
            d.exec(QStringLiteral("INSERT INTO tblDate(SDATE) VALUES(?)"), {date});
            Params row{id, hashPassword(pw), QStringLiteral("Administrator"), QStringLiteral("1"), name,
                       QStringLiteral("Administrator"), QStringLiteral("Front Office"), date};
            for (const QString& r : administratorRights())
                row << r;
            QStringList marks;
            for (int i = 0; i < row.size(); ++i)
                marks << QStringLiteral("?");
            d.exec(QStringLiteral("INSERT INTO tblUser VALUES(") + marks.join(',') + QLatin1Char(')'), row);
            // Nobody could grant the first rights: the first Administrator holds
            // them all, so that he reaches the administrator's window.
            admin::grantAllRights(d, id);
            // The audit row carries the new business date; nobody is logged
            // in yet, so it names the administrator.
            G().BusinessDate = date;
            writeAudit(d, QStringLiteral("First Start"), QStringLiteral("Administrator Created"),
                       QStringLiteral("User ID : ") + id.toUpper(), id.toUpper());
            t.commit();
        },
        QStringLiteral("The administrator could not be created"));
    if (!ok)
        G().BusinessDate = dateBefore;
    if (ok && setUpElsewhere) {
        // Said once the transaction is over; the start goes on to the login.
        ui::msgBox(alreadySetUpText(), ui::Icon::Information, QStringLiteral("Message"));
        return true;
    }
    return ok;
}

bool runFirstStart()
{
    frmFirstStart dlg;
    return ui::execDialog(dlg) == QDialog::Accepted;
}

}  // namespace hotel
