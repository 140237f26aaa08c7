// frmNightAudit: the night audit's commands hosted by the window: the
// printing entries of the Front Office, Restaurant and Marketing sections,
// the profile production statistics, the day close and the reverse
// check-in. Each gathers the window's values, asks its question while no
// transaction is open, calls the night audit's logic and shows the outcome.

#include "frmnightaudit.h"
#include "core/businessdate.h"

#include "core/context.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/ui.h"
#include "nightaudit/dayclose.h"
#include "nightaudit/hubreports.h"
#include "nightaudit/reversecheckin.h"
#include "nightaudit/windows/nightauditwindows.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace hotel {

using namespace nightaudit;

void frmNightAudit::addReportLabels(int section, QGroupBox* page, QWidget* body)
{
    for (const HubReport& r : hubReports()) {
        if (int(r.section) != section)
            continue;
        // A heading and the sub-heading under it stand one above the other.
        for (const QString& line : r.heading.split(QLatin1Char('\n'))) {
            if (line.trimmed().isEmpty())
                continue;
            auto* h = new QLabel(line, body);
            QFont f = h->font();
            f.setBold(true);
            h->setFont(f);
            body->layout()->addWidget(h);
        }
        auto* l = new HubLabel(r.caption, body);
        l->setObjectName(r.control);
        body->layout()->addWidget(l);
        // Hidden when the window opens, and nothing shows it.
        l->setVisible(r.seen);
        const QString control = r.control;
        onSignal(l, &HubLabel::clicked, this, [this, control] { ui::guarded([&] { Report_Click(control); }); });
        m_reportLabels.insert(control, l);
    }
    (void)page;
}

void frmNightAudit::buildNightAuditControls(QWidget* adminBody, QWidget* marketingBody)
{
    cmdReverseCheckIn = new QPushButton(QStringLiteral("Reverse Check In"), FrameReverseCheckIn);
    cmdReverseCheckIn->setObjectName(QStringLiteral("cmdReverseCheckIn"));
    cmdReverseCheckIn->setEnabled(false);
    FrameReverseCheckIn->layout()->addWidget(cmdReverseCheckIn);
    onSignal(txtRegNoRev, &QLineEdit::textChanged, this, guardedCall(this, &frmNightAudit::txtRegNoRev_Change));
    onClick(cmdReverseCheckIn, this, &frmNightAudit::cmdReverseCheckIn_Click);

    cmdDayClose = new QPushButton(QStringLiteral("Day Close"), adminBody);
    cmdDayClose->setObjectName(QStringLiteral("cmdDayClose"));
    adminBody->layout()->addWidget(cmdDayClose);
    cmdDayClose->setVisible(false);
    onClick(cmdDayClose, this, &frmNightAudit::cmdDayClose_Click);
    Label1 = new QLabel(adminBody);
    Label1->setObjectName(QStringLiteral("Label1"));
    adminBody->layout()->addWidget(Label1);

    cmdPPS = new QPushButton(QStringLiteral("&Preview"), marketingBody);
    cmdPPS->setObjectName(QStringLiteral("cmdPPS"));
    static_cast<QVBoxLayout*>(marketingBody->layout())->addWidget(cmdPPS, 0, Qt::AlignLeft);
    onClick(cmdPPS, this, &frmNightAudit::cmdPPS_Click);
}

// ---- printing entries

void frmNightAudit::Report_Click(const QString& control)
{
    HubReportInputs in;
    in.restFrom = dtpRestDate1->date();
    in.restTo = dtpRestDate2->date();
    in.kitchenType = cboKType->currentText();
    in.itemName = cboItemName->currentText();
    in.guestListDate = dtpGstList->date();
    in.misFrom = dtpMISdate1->date();
    in.misTo = dtpMISdate2->date();
    in.country = cboCountryGstList->currentText();
    in.company = cboCompanyGstList->currentText();
    in.businessSource = cboMISReferance->currentText();
    in.salesExecutive = cboMKTReferance->currentText();
    in.bySalesExecutive = OptSalesProperty->isChecked();
    report::ReportLaunch(CrystalReport1, hubReportRequest(db(), control, in));
}

void frmNightAudit::cmdPPS_Click()
{
    ReportTitle = profileProductionTitle(dtpYear->date());
    report::ReportLaunch(CrystalReport1, profileProductionRequest(db(), dtpYear->date()));
}

// ---- the administrator's day close

void frmNightAudit::cmdDayClose_Click()
{
    auto warn = [](const QString& m) { ui::msgBox(m, ui::Icon::Information, QStringLiteral("Warning")); };
    // The day this workstation shows is the day that is closed, or none.
    auto moveTo = [](const QDate& d) {
        G().BusinessDate = d;
        showBusinessDateOnMainWindow();
    };
    const QDate day = G().BusinessDate;
    const QDate today = QDate::currentDate();
    if (const DayCloseRefusal r = dayCloseGuard(day, today)) {
        warn(r.message);
        return;
    }
    const QDate stored = storedBusinessDate(db());
    if (const DayCloseRefusal r = closedDayRefusal(day, stored, today)) {
        if (r.businessDate.isValid())
            moveTo(r.businessDate);
        warn(r.message);
        return;
    }
    if (const DayCloseRefusal r = checkDayClose(db(), day, CloseRunner::NightAudit)) {
        warn(r.message);
        return;
    }
    // Maximised again when the close is over, whichever way it ends.
    MainWindowDuringClose mainWindow;
    bool completed = false;
    std::optional<QString> fileCheck;
    if (ui::msgBox(dayCloseQuestion(day), ui::Icon::Critical, QStringLiteral("Message"), ui::Buttons::YesNo,
                   ui::Answer::No)
        == ui::Answer::Yes) {
        mainWindow.minimise();
        const DayCloseResult r = closeDay(db(), clerkContext(), day, CloseRunner::NightAudit, Money(), today);
        fileCheck = r.fileCheck;
        if (r.refusal) {
            cmdDayClose->setEnabled(false);
            if (r.refusal.businessDate.isValid())
                moveTo(r.refusal.businessDate);
            mainWindow.maximise();
            warn(r.refusal.message);
            return;
        }
        G().BusinessDate = r.newDay;
        completed = true;
        ui::msgBox(QStringLiteral("Dayclose completed successfully..."), ui::Icon::Information, QStringLiteral("Message"));
    }
    // The close checked the file before it wrote: its backup takes that answer.
    const DayCloseBackup b = backupAfterClose(db(), G().BusinessDate, fileCheck);
    Label1->setText(QStringLiteral("Location = ") + b.folder);
    if (!b.result.ok)
        ui::msgBox(b.failureMessage(), ui::Icon::Warning, QStringLiteral("Backup"));
    mainWindow.restorePointer();
    if (completed)
        cmdDayClose->setVisible(false);
    cmdDayClose->setEnabled(false);
    showBusinessDateOnMainWindow();
}

// ---- the reverse check-in

void frmNightAudit::txtRegNoRev_Change()
{
    const QString typed = txtRegNoRev->text();
    // The button stays with the number a lookup approved: any other text
    // takes it away.
    if (typed != ReverseApproved)
        cmdReverseCheckIn->setEnabled(false);
    const ReverseLookup r = lookupReverse(db(), typed);
    switch (r.kind) {
    case ReverseLookup::Incomplete: return;
    case ReverseLookup::TooLong:
        txtRegNoRev->clear();
        cmdReverseCheckIn->setEnabled(false);
        return;
    case ReverseLookup::NotFound:
        ui::msgBox(QStringLiteral("This registration number not found"), ui::Icon::None, QStringLiteral("Messege"));
        txtRegNoRev->clear();
        cmdReverseCheckIn->setEnabled(false);
        return;
    case ReverseLookup::RoomTaken:
    case ReverseLookup::RoomFree: break;
    }
    ReverseRoomNo = r.room;
    ui::msgBox(QString::number(r.room), ui::Icon::None, QStringLiteral("Room No"));
    if (r.kind == ReverseLookup::RoomTaken) {
        ui::msgBox(QStringLiteral("Another guest is in the room."), ui::Icon::None, QStringLiteral("Message"));
        txtRegNoRev->setFocus();
        txtRegNoRev->clear();
        return;
    }
    ui::msgBox(QStringLiteral(" The room is Blank."), ui::Icon::None, QStringLiteral("Message"));
    ReverseApproved = typed;
    cmdReverseCheckIn->setEnabled(true);
    cmdReverseCheckIn->setFocus();
}

void frmNightAudit::cmdReverseCheckIn_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    const QString regNo = txtRegNoRev->text();
    if (ui::msgBox(QStringLiteral("Do you want to reverse check in the Guest...???"), ui::Icon::Question,
                   QStringLiteral("Confirmation"), ui::Buttons::YesNo, ui::Answer::Yes)
        == ui::Answer::Yes) {
        // Everything is checked again inside the reverse's one transaction.
        const ReverseResult r = reverseCheckIn(db(), clerkContext(), regNo);
        switch (r.kind) {
        case ReverseResult::Reversed: break;
        case ReverseResult::NotFound:
            ui::msgBox(QStringLiteral("This registration number not found"), ui::Icon::None, QStringLiteral("Messege"));
            break;
        case ReverseResult::RoomTaken:
            ui::msgBox(QStringLiteral("Another guest is in the room."), ui::Icon::None, QStringLiteral("Message"));
            break;
        case ReverseResult::NotDeparted:
            ui::msgBox(QStringLiteral("This guest is in house already."), ui::Icon::None, QStringLiteral("Message"));
            break;
        }
    }
    // The typed number and the button stay as they are for the frame's next
    // showing; a second reverse of the same stay is refused by its checks.
    FrameReverseCheckIn->setVisible(false);
}

}  // namespace hotel
