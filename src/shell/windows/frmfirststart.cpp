/*
 * Asks for what a new database needs before anyone can log in, and has it saved. The constructor
 * builds the boxes and keeps a note under the date in step with the date chosen. OK checks the
 * entries, gathers them in one FirstStartData and passes that to shell::createInstallation; the
 * dialog is accepted when the save succeeds or when another workstation was faster. The program's
 * business date is set only after a save made here. runFirstStart wraps all this in a modal call
 * that tells the start whether to go on.
 */
#include "frmfirststart.h"
#include "desktop/formkit.h"

#include "startup.h"

#include "shell/firststart.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/sitesettings.h"
#include "desktop/entry.h"
#include "desktop/ui.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace hotel {

frmFirstStart::frmFirstStart(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFirstStart"));
    // Shown before any working window: its date box's conventions (Tab
    // leaves it for the header's first box) are installed here.
    entry::showNoDatesBlank();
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
    dtpBusinessDate->setDisplayFormat(longDateFormat());  // as every other window shows a date

    auto* intro = new QLabel(QStringLiteral("This database is new. Name the first Administrator and the hotel's "
                                            "business date to begin, and the hotel's name and address as its "
                                            "reports print them. The rest of the set-up follows \"Setting up a new "
                                            "hotel\" in the README."),
                             this);
    intro->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Administrator user id"), txtUserID);
    form->addRow(QStringLiteral("Full name"), txtUserName);
    form->addRow(QStringLiteral("Password"), txtPwd);
    form->addRow(QStringLiteral("Password again"), txtConfirm);
    form->addRow(QStringLiteral("Business date"), dtpBusinessDate);
    lblDateNote = new QLabel(this);
    lblDateNote->setObjectName(QStringLiteral("lblDateNote"));
    lblDateNote->setWordWrap(true);
    form->addRow(QString(), lblDateNote);
    // Reads the chosen date and the clock afresh at each call. It is connected to the date's
    // changes and also called once directly, since no signal comes for the date the box starts
    // with.
    const auto note = [this] { lblDateNote->setText(dateNote(dtpBusinessDate->date(), QDate::currentDate())); };
    onSignal(dtpBusinessDate, &QDateEdit::dateChanged, this, note);
    note();
    header.addTo(this, form);
    // Made after the boxes, so that Tab goes through them all before OK.
    cmdOk = new QPushButton(QStringLiteral("&OK"), this);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(intro);
    lay->addLayout(form);
    lay->addLayout(buttons);

    // The dialog closes on true, which covers a database set up elsewhere too. On false it stays
    // open for another try.
    onSignal(cmdOk, &QPushButton::clicked, this, [this] {
        if (cmdOk_Click())
            accept();
    });
    onSignal(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{txtUserID, "txtUserID"}, {txtUserName, "txtUserName"}, {txtPwd, "txtPwd"},
                           {txtConfirm, "txtConfirm"}, {dtpBusinessDate, "dtpBusinessDate"}, {cmdOk, "cmdOk"},
                           {cmdCancel, "cmdCancel"}});
}

QString frmFirstStart::alreadySetUpText()
{
    return QStringLiteral("Another workstation has just set this database up. Please log in with the administrator "
                          "it created.");
}

QString frmFirstStart::nextStepsText()
{
    return QStringLiteral(
               "The database is set up. Log in as the Administrator and set the hotel up in the order that "
               "\"Setting up a new hotel\" in the README gives (README.md, installed in "
               "/usr/share/doc/hotel-operations/): room types and their rates, rooms, the dollar rate, service "
               "charge and VAT, the access words, users and rights, companies, outlet items and waiters.\n\n"
               "Check-out, the day close and other windows ask for access words, delivered with the values the "
               "README lists. ")
        + whereSiteSettingsAreSet();
}

// With today the 10th, a business date of the 9th can be closed now. The 10th itself falls to the
// second text, which names the 11th as the first day on which the close takes it. A later date is
// treated the same way, one day after itself.
QString frmFirstStart::dateNote(const QDate& businessDate, const QDate& today)
{
    const QString format = longDateFormat();
    if (businessDate < today)
        return QStringLiteral("The day close takes %1 now.").arg(businessDate.toString(format));
    return QStringLiteral("The day close takes %1 only once the clock has passed it, from %2 on: to close it "
                          "tonight, begin with the day before.")
        .arg(businessDate.toString(format), businessDate.addDays(1).toString(format));
}

// The checks follow the order of the boxes and stop at the first that fails, with the focus put
// where the entry has to be made. Nothing is written until all of them have passed.
bool frmFirstStart::cmdOk_Click()
{
    const QString id = txtUserID->text().trimmed();
    // A user's password is kept without the blanks around it, as the user
    // editor keeps it, so that blanks alone are no password.
    const QString pw = txtPwd->text().trimmed();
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
    // Both sides are compared without their outer blanks, so "abc " and "abc" agree; letter case
    // counts.
    if (txtConfirm->text().trimmed() != pw) {
        ui::msgBox(QStringLiteral("The two passwords differ, please type them again ...!!!"), ui::Icon::Information,
                   QStringLiteral("Warning"));
        // Both boxes are emptied because their text is masked and the user cannot see which of the
        // two was mistyped.
        txtPwd->clear();
        txtConfirm->clear();
        txtPwd->setFocus();
        return false;
    }
    if (header.txtHotelName->text().trimmed().isEmpty()) {
        ui::msgBox(QStringLiteral("Please enter the hotel's name ...!!!"), ui::Icon::Information,
                   QStringLiteral("Warning"));
        header.txtHotelName->setFocus();
        return false;
    }
    shell::FirstStartData d;
    d.userId = id;
    d.userName = txtUserName->text();
    d.password = pw;
    d.businessDate = dtpBusinessDate->date();
    d.header = header.values();
    // Filled in by the lambda below, so it tells something only when guarded returns true; after a
    // failure it still holds this starting value.
    shell::FirstStartResult result = shell::FirstStartResult::Created;
    const bool ok = ui::guarded([&] { result = shell::createInstallation(db(), d); },
                                QStringLiteral("The administrator could not be created"));
    if (!ok)
        return false;
    // The date chosen here is not taken over in this case, as these entries were not saved. The
    // login reads the stored business date itself.
    if (result == shell::FirstStartResult::SetUpElsewhere) {
        // Said once the transaction is over; the start goes on to the login.
        ui::msgBox(alreadySetUpText(), ui::Icon::Information, QStringLiteral("Message"));
        return true;
    }
    // Set after the save, so that a failed or overtaken one leaves the program's date as it was.
    G().BusinessDate = d.businessDate;
    ui::msgBox(nextStepsText(), ui::Icon::Information, QStringLiteral("First Start"));
    return true;
}

bool runFirstStart()
{
    frmFirstStart dlg;
    // Cancel and closing the window both reject the dialog, so either gives false.
    return ui::execDialog(dlg) == QDialog::Accepted;
}

}  // namespace hotel
