#include "frmlogin.h"

#include "frmmdihotel.h"
#include "startup.h"
#include "shell/login.h"
#include "rooms/roomrecords.h"
#include "desktop/animate.h"
#include "core/audit.h"
#include "core/errorlog.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace hotel {

frmLoginServiceIP::frmLoginServiceIP()
{
    setObjectName(QStringLiteral("frmLoginServiceIP"));
    setWindowTitle(QStringLiteral("Login Screen "));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    txtUserID = new QLineEdit(this);
    txtUserID->setMaxLength(20);
    txtPwd = new QLineEdit(this);
    txtPwd->setEchoMode(QLineEdit::Password);
    txtPwd->setMaxLength(20);
    cmdOk = new QPushButton(QStringLiteral("&OK"), this);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    // Named so that a window test finds each control by the name it is known by.
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    txtPwd->setObjectName(QStringLiteral("txtPwd"));
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* title = new QLabel(QStringLiteral("Hotel Operations"), this);
    QFont f = title->font();
    f.setPointSize(16);
    f.setBold(true);
    title->setFont(f);
    auto* lay = new QGridLayout(this);
    lay->addWidget(title, 0, 0, 1, 3);
    lay->addWidget(new QLabel(QStringLiteral("Login ID"), this), 1, 0);
    lay->addWidget(txtUserID, 1, 1, 1, 2);
    lay->addWidget(new QLabel(QStringLiteral("Password"), this), 2, 0);
    lay->addWidget(txtPwd, 2, 1, 1, 2);
    lay->addWidget(cmdOk, 3, 1);
    lay->addWidget(cmdCancel, 3, 2);
    resize(380, 170);

    // The login closes this window while it runs: it is run from the event
    // loop, not from inside the key or click that asked for it. A database
    // failure is shown and the window stays, rather than ending the program.
    onSignal(txtUserID, &QLineEdit::returnPressed, this, &frmLoginServiceIP::txtUserID_KeyPress_Enter);
    onSignal(txtPwd, &QLineEdit::returnPressed, this, guardedCall(this, &frmLoginServiceIP::txtPwd_KeyPress_Enter),
            Qt::QueuedConnection);
    onSignal(cmdOk, &QPushButton::clicked, this, [this] { ui::guarded([this] { cmdOk_Click(); }); },
            Qt::QueuedConnection);
    onSignal(cmdCancel, &QPushButton::clicked, this, &frmLoginServiceIP::cmdCancel_Click, Qt::QueuedConnection);

    pause = [this](int seconds) {
        // Nothing can be typed or clicked meanwhile; the screen stays painted.
        BusyPointer busy;
        setEnabled(false);
        QEventLoop wait;
        QTimer::singleShot(seconds * 1000, &wait, &QEventLoop::quit);
        wait.exec();
        setEnabled(true);
    };
}

QString frmLoginServiceIP::pauseText(int failures, int seconds)
{
    return QStringLiteral("This user id was refused %1 times in the last ten minutes. The login waits %2 seconds "
                          "before it answers.")
        .arg(failures)
        .arg(seconds);
}

void frmLoginServiceIP::txtUserID_KeyPress_Enter() { txtPwd->setFocus(); }

void frmLoginServiceIP::unloadAnimated()
{
    m_closing = true;
    AnimateForm(this, 0, 13, 15, 60);
    Unload();
}

void frmLoginServiceIP::cmdCancel_Click()
{
    unloadAnimated();
    // No other window is open: cancelling the login ends the program.
    if (!m_accepted)
        QCoreApplication::quit();
}

void frmLoginServiceIP::closeEvent(QCloseEvent* e)
{
    Form::closeEvent(e);
    if (!m_accepted && !m_closing) {
        m_closing = true;
        QCoreApplication::quit();
    }
}

bool frmLoginServiceIP::cmdOk_Click()
{
    const QString id = txtUserID->text();
    const QString pw = txtPwd->text();
    Database& d = db();
    // Before the password is looked at: an id refused too often waits first,
    // on every workstation, however the program was restarted.
    const int failures = login::recentFailures(d, id);
    if (const int seconds = login::pauseSeconds(failures)) {
        ui::msgBox(pauseText(failures, seconds), ui::Icon::Information, QStringLiteral("Warning"));
        if (pause)
            pause(seconds);
    }
    const std::optional<RecordSet> user = login::checkPassword(d, id, pw);
    if (!user) {
        login::recordFailure(d, id);
        ui::msgBox(QStringLiteral("User id or password is invalid, please try again ...!!!"), ui::Icon::Information,
                   QStringLiteral("Warning"));
        txtUserID->clear();
        txtPwd->clear();
        txtUserID->setFocus();
        return false;
    }
    const RecordSet& rs = *user;
    ProgramValues& g = G();
    // The date as it is now: another desk may have moved it on (a day
    // closed, a new hotel's first start) since this program read it at its
    // start. The main window, the room chart and the login's own row take
    // it; the one read at the start made the login's row a closed day's.
    g.BusinessDate = shell::readBusinessDate(d);
    g.UserDepartment = rs.text(QStringLiteral("department"));
    g.BackDateRight = static_cast<qint16>(LeadingNumber(rs.text(QStringLiteral("mnuDailyGst"))));
    RecordSet dept = d.query(QStringLiteral("Select fldShiftId From tblDepartment Where fldDeptName = ?"),
                             {g.UserDepartment});
    if (!dept.isEmpty())
        g.ShiftId = static_cast<qint16>(dept.integer("fldShiftId"));
    // The id without the blanks typed after it, as the password check found
    // its row: every later look-up of the user's row (the shift close's
    // password, the rights, the name printed) and every row stored under the
    // user compares it whole, and a kept "CLERK  " matched none of them.
    g.UserId = login::userIdText(id).toUpper();
    g.UserPassword = pw;
    g.RoomCount = static_cast<qint16>(qMin(rooms::hotelRoomCount(d), 32767));
    // The main window loads (and may fail) while the login is still open, so a
    // failure leaves the user somewhere to try again rather than with no window.
    frmMDIHotel* main = nullptr;
    try {
        main = &form<frmMDIHotel>();
    } catch (...) {
        g.UserId = QVariant();
        g.UserPassword.clear();
        throw;
    }
    m_accepted = true;
    errorlog::setUser(g.UserId.toString());
    unloadAnimated();
    forms::show(main);
    writeAudit(d, QStringLiteral("LogIn Form"), QStringLiteral("User LogIn"), QStringLiteral("Software LogIn"));
    return true;
}

}  // namespace hotel
