/*
 * Offers four statements for one date and turns the ticked one into a printed report. Loading
 * fills the picker with the business date and reads the dollar rate; a click on Show then runs the
 * chosen statement for the picked day, builds a report request and launches it. The rate is kept
 * from load to click, so Form_Load has to come before Show.
 */
#include "frmrevenuereport.h"

#include "presets.h"
#include "rundisplay.h"

#include "common/formkit.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/reportlaunch.h"
#include "common/widgethelpers.h"
#include "reports/dailystatements.h"
#include "reports/revenuestatement.h"

#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace hotel {

using formkit::named;

frmRevenueReport::frmRevenueReport(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmRevenueReport"));
    setWindowTitle(QStringLiteral("Revenue Reports"));
    OptRevenueStatement = named(new QRadioButton(QStringLiteral("Revenue Statement"), this), "OptRevenueStatement");
    OptServiceCharge = named(new QRadioButton(QStringLiteral("Service Charge"), this), "OptServiceCharge");
    OptGovtVAT = named(new QRadioButton(QStringLiteral("Govt. VAT"), this), "OptGovtVAT");
    OptNightAudit = named(new QRadioButton(QStringLiteral("Daily Sales + Service +VAT"), this), "OptNightAudit");
    // The default choice. Radio buttons under one parent exclude each other, so a preset that
    // ticks another option clears this one.
    OptRevenueStatement->setChecked(true);
    DTPdate = named(new QDateEdit(this), "DTPdate");
    DTPdate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    DTPdate->setCalendarPopup(true);
    DTPdate->installEventFilter(this);
    cmdShow = named(new QPushButton(QStringLiteral("&Show"), this), "cmdShow");
    cmdClose = named(new QPushButton(QStringLiteral("C&lose"), this), "cmdClose");
    ProgressBar1 = named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setVisible(false);
    Label3 = named(new QLabel(QStringLiteral("Processing  Data  Please  Wait.............."), this), "Label3");
    Label3->setVisible(false);
    auto* Label1 = named(new QLabel(QStringLiteral("Revenue Statement"), this), "Label1");
    auto* Label2 = named(new QLabel(QStringLiteral("Month to Date :"), this), "Label2");

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Label1);
    for (QRadioButton* o : {OptRevenueStatement, OptServiceCharge, OptGovtVAT, OptNightAudit})
        lay->addWidget(o);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(Label2);
    dateRow->addWidget(DTPdate);
    lay->addLayout(dateRow);
    lay->addWidget(Label3);
    lay->addWidget(ProgressBar1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdShow);
    buttons->addWidget(cmdClose);
    lay->addLayout(buttons);

    onClick(cmdShow, this, &frmRevenueReport::cmdShow_Click);
    onClick(cmdClose, this, &frmRevenueReport::cmdClose_Click);
}

void frmRevenueReport::Form_Load()
{
    CenterForm(this, 0);
    // With the maximum of 0 that RunDisplay sets, a minimum of 0 makes Qt draw a moving busy bar
    // instead of a percentage.
    ProgressBar1->setMinimum(0);
    DTPdate->setDate(reports::businessDate(db()));
    m_dollarRate = reports::dollarRate(db());
}

bool frmRevenueReport::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DTPdate && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // Key_Return is the main key and Key_Enter the keypad's; both are passed on as 13.
        // Returning true keeps the key from the date picker, while other keys take the base
        // class's path.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            DTPdate_KeyDown(13);
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

void frmRevenueReport::DTPdate_KeyDown(int keyCode)
{
    // Only the focus moves; the statement waits for Show itself.
    if (keyCode == 13)
        cmdShow->setFocus();
}

void frmRevenueReport::cmdShow_Click()
{
    const QDate day = DTPdate->date();
    // A room count of zero or less falls back to 60, so 0 gives 60 while 45 stays 45.
    const int rooms = G().RoomCount > 0 ? G().RoomCount : 60;
    // A failure is shown by the guarded click, with nothing left spinning.
    reports::RunDisplay running(ProgressBar1, Label3);

    report::ReportRequest r;
    if (OptRevenueStatement->isChecked()) {
        const reports::RevenueStatement s = reports::runRevenueStatement(db(), day, rooms);
        r = reports::revenueStatementRequest(db(), s, m_dollarRate);
    } else if (OptServiceCharge->isChecked() || OptGovtVAT->isChecked()) {
        const bool vat = OptGovtVAT->isChecked() && !OptServiceCharge->isChecked();
        // The run comes before its request, which receives only the day and the VAT choice, not a
        // result as in the other two branches.
        reports::runServiceVatStatement(db(), day, vat);
        r = reports::serviceVatRequest(db(), day, vat);
    } else if (OptNightAudit->isChecked()) {
        const reports::NightAudit a = reports::runNightAudit(db(), day, rooms);
        r = reports::nightAuditRequest(db(), a, m_dollarRate);
    } else {
        return;
    }
    // The busy display is still up during the launch, since running is destroyed only when this
    // method returns.
    report::ReportLaunch(r);
}

void frmRevenueReport::cmdClose_Click() { Unload(); }

// The reports:: qualifier is needed: the bare name would find this member, not the shared helper.
// Control names that match nothing are skipped.
void frmRevenueReport::applyPreset(const QVariantMap& how) { reports::applyPreset(this, how); }

}  // namespace hotel
