// frmservice: the day close ("Day Closing") and the room rent ("Add Room
// Rent"), each opened by its access word in Text29. The questions are asked
// before the night audit's logic opens its transaction and every message is
// shown after it has ended; whatever the answer, the close then backs the
// database up, rebuilds the in-house guest names, prints the guest ledger
// and closes the form. The main window is minimised from the Yes until the
// close is over and maximised then, after a No too.

#include "frmservice.h"
#include "core/businessdate.h"

#include "core/audit.h"
#include "core/context.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/reportlaunch.h"
#include "desktop/ui.h"
#include "nightaudit/closeaccess.h"
#include "nightaudit/dayclose.h"
#include "nightaudit/guestledger.h"
#include "nightaudit/roomrent.h"
#include "nightaudit/windows/nightauditwindows.h"
#include "roomchart/guestnames.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace hotel {

using namespace nightaudit;

namespace {

void warn(const QString& message) { ui::msgBox(message, ui::Icon::Information, QStringLiteral("Warning")); }

bool confirmed(const QString& question)
{
    return ui::msgBox(question, ui::Icon::Critical, QStringLiteral("Message"), ui::Buttons::YesNo, ui::Answer::No)
        == ui::Answer::Yes;
}

}  // namespace

void frmservice::buildDayClose(QWidget* tab)
{
    auto* g = static_cast<QGridLayout*>(tab->layout());
    Label12 = new QLabel(QStringLiteral("Please wait while closing day . . . . ."), tab);
    Label12->setObjectName(QStringLiteral("Label12"));
    Label12->setVisible(false);
    Label1 = new QLabel(tab);
    Label1->setObjectName(QStringLiteral("Label1"));
    g->addWidget(Label12, 9, 0, 1, 3);
    g->addWidget(Label1, 10, 0, 1, 3);
    cmdRoomCharge->setObjectName(QStringLiteral("cmdRoomCharge"));
    cmdclose1->setObjectName(QStringLiteral("cmdclose1"));
    if (Command13->text().isEmpty())
        Command13->setText(QStringLiteral("X"));
    onClick(cmdclose1, this, &frmservice::cmdclose1_Click);
    onClick(cmdRoomCharge, this, &frmservice::cmdRoomCharge_Click);
}

bool frmservice::CloseAccessTyped()
{
    switch (closeAccess(db(), Text29->text())) {
    case CloseAccess::None: return false;
    case CloseAccess::DayClose:
        cmdadjust->setEnabled(true);
        cmdclose1->setEnabled(true);
        Text33->setEnabled(true);
        Text36->setEnabled(true);
        cmdCheckOut->setEnabled(false);
        focusTo(cmdclose1);
        return true;
    case CloseAccess::RoomRent:
        cmdRoomCharge->setEnabled(true);
        focusTo(cmdRoomCharge);
        return true;
    }
    return false;
}

void frmservice::cmdclose1_Click()
{
    // The day this form shows is the day that is closed, or none: a day
    // another workstation closed meanwhile is named, and the form moves on
    // to the new date.
    const QDate day = G().BusinessDate;
    const QDate today = QDate::currentDate();
    if (const DayCloseRefusal r = dayCloseGuard(day, today)) {
        warn(r.message);
        return;
    }
    const QDate stored = storedBusinessDate(db());
    if (const DayCloseRefusal r = closedDayRefusal(day, stored, today)) {
        readBusinessDate();
        warn(r.message);
        return;
    }
    if (const DayCloseRefusal r = checkDayClose(db(), day, CloseRunner::ServiceEntry)) {
        warn(r.message);
        return;
    }
    Command13->setEnabled(false);
    // Maximised again when the close is over, whichever way it ends.
    MainWindowDuringClose mainWindow;
    // Asked before the close's transaction opens: nothing is locked while
    // the operator reads it.
    std::optional<QString> fileCheck;
    if (confirmed(dayCloseQuestion(day))) {
        Label12->setVisible(true);
        mainWindow.minimise();
        // Repainted before the close holds the thread, and gone as soon as
        // the close has ended, whatever follows (the message, the backup,
        // the ledger's preview).
        Label12->repaint();
        const DayCloseResult r = closeDay(db(), clerkContext(), day, CloseRunner::ServiceEntry, DollarRate, today);
        fileCheck = r.fileCheck;
        Label12->setVisible(false);
        if (r.refusal) {
            Command13->setEnabled(true);
            cmdclose1->setEnabled(false);
            if (r.refusal.businessDate.isValid())
                readBusinessDate();
            mainWindow.maximise();
            warn(r.refusal.message);
            return;
        }
        G().BusinessDate = r.newDay;
        Label14->setText(QStringLiteral("Day Closed."));
        ui::msgBox(QStringLiteral("Dayclose completed successfully..."), ui::Icon::Information, QStringLiteral("Message"));
        cmdclose1->setEnabled(false);
    }
    // Whatever the answer: the dated backup, the guest names, the ledger.
    // The close checked the file before it wrote: its backup takes that answer.
    const DayCloseBackup b = backupAfterClose(db(), G().BusinessDate, fileCheck);
    Label1->setText(QStringLiteral("Location = ") + b.folder);
    if (!b.result.ok)
        ui::msgBox(b.failureMessage(), ui::Icon::Warning, QStringLiteral("Backup"));
    roomchart::rebuildGuestNames(db());
    report::ReportLaunch(LedgerReport, guestLedgerRequest(db(), G().BusinessDate));
    mainWindow.restorePointer();
    Command13->setEnabled(true);
    cmdclose1->setEnabled(false);
    showBusinessDateOnMainWindow();
    cmdClose_Click();
}

void frmservice::cmdRoomCharge_Click()
{
    Command13->setEnabled(false);
    const QDate day = storedBusinessDate(db());
    // Minimised from the Yes on, as for a day close, and maximised again at the end.
    MainWindowDuringClose mainWindow;
    if (confirmed(roomRentQuestion(day))) {
        Label12->setVisible(true);
        mainWindow.minimise();
        Label12->repaint();
        // The run locks the business date and reads it again, so two runs
        // at once charge every room once; a day closed elsewhere while the
        // question waited is said, and the run still ends as every run does.
        std::optional<RentButtonResult> r;
        try {
            r = runRoomRent(db(), clerkContext(), DollarRate, day);
        } catch (const DayClosedError& e) {
            Label12->setVisible(false);
            mainWindow.maximise();
            readBusinessDate();
            warn(e.message());
        }
        Label12->setVisible(false);
        if (r && r->kind == RentButtonResult::NothingToCharge)
            ui::msgBox(QStringLiteral("Room is empty to charge room rent..."), ui::Icon::Information,
                       QStringLiteral("Message"));
        else if (r)
            ui::msgBox(QStringLiteral("Room rent posting is completed successfully..."), ui::Icon::Information,
                       QStringLiteral("Message"));
    }
    mainWindow.restorePointer();
    Command13->setEnabled(true);
    cmdRoomCharge->setEnabled(false);
    cmdClose_Click();
}

}  // namespace hotel
