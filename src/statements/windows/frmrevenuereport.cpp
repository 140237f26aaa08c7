/*
 * Runs the statement picked by the radio buttons for one date and launches its print. The date
 * picker, Show button and progress controls come from StatementForm, while this class adds the
 * options and the choice between them. Each branch of cmdShow_Click first runs its statement and
 * then builds the request from that run; the launch waits until the progress display has closed. A
 * caller can show, hide or tick the options beforehand through applyPreset.
 */
#include "frmrevenuereport.h"

#include "presets.h"
#include "rundisplay.h"

#include "rooms/roomrecords.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/reportlaunch.h"
#include "statements/dailystatements.h"
#include "statements/revenuestatement.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace hotel {

using formkit::named;

frmRevenueReport::frmRevenueReport(QWidget* parent) : StatementForm("&Show", parent)
{
    setObjectName(QStringLiteral("frmRevenueReport"));
    setWindowTitle(QStringLiteral("Revenue Reports"));
    OptRevenueStatement = named(new QRadioButton(QStringLiteral("Revenue Statement"), this), "OptRevenueStatement");
    OptServiceCharge = named(new QRadioButton(QStringLiteral("Service Charge"), this), "OptServiceCharge");
    OptGovtVAT = named(new QRadioButton(QStringLiteral("Govt. VAT"), this), "OptGovtVAT");
    OptNightAudit = named(new QRadioButton(QStringLiteral("Daily Sales + Service +VAT"), this), "OptNightAudit");
    // Makes the revenue statement the choice when no preset ticks another. The four buttons share
    // one parent, so Qt unticks the others when one is ticked.
    OptRevenueStatement->setChecked(true);
    cmdClose = named(new QPushButton(QStringLiteral("C&lose"), this), "cmdClose");
    auto* Label1 = named(new QLabel(QStringLiteral("Revenue Statement"), this), "Label1");
    auto* Label2 = named(new QLabel(QStringLiteral("Month to Date :"), this), "Label2");

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Label1);
    for (QRadioButton* o : {OptRevenueStatement, OptServiceCharge, OptGovtVAT, OptNightAudit})
        lay->addWidget(o);
    addDateRow(lay, Label2);
    addRunRows(lay, cmdClose);

    onClick(cmdShow, this, &frmRevenueReport::cmdShow_Click);
    onClick(cmdClose, this, &frmRevenueReport::cmdClose_Click);
}

void frmRevenueReport::cmdShow_Click()
{
    const QDate day = DTPdate->date();
    // The count is needed for room capacity, so a missing value in the globals is replaced by a
    // count from the database.
    const int rooms = G().RoomCount > 0 ? G().RoomCount : rooms::hotelRoomCount(db());
    // Declared outside the block so that it outlives the progress display and can be launched
    // afterwards.
    report::ReportRequest r;
    {
        reports::RunDisplay running(ProgressBar1, Label3);
        if (OptRevenueStatement->isChecked()) {
            const reports::RevenueStatement s = reports::runRevenueStatement(db(), day, rooms);
            r = reports::revenueStatementRequest(db(), s, dollarRate());
        } else if (OptServiceCharge->isChecked() || OptGovtVAT->isChecked()) {
            // One run and one request serve both statements, with this flag telling them apart. It
            // must go to both calls alike, so that the print matches what was run.
            const bool vat = OptGovtVAT->isChecked() && !OptServiceCharge->isChecked();
            reports::runServiceVatStatement(db(), day, vat);
            r = reports::serviceVatRequest(db(), day, vat);
        } else if (OptNightAudit->isChecked()) {
            const reports::NightAudit a = reports::runNightAudit(db(), day, rooms);
            r = reports::nightAuditRequest(db(), a, dollarRate());
        } else {
            // With no option ticked the method leaves before the launch, so an empty request is
            // never sent.
            return;
        }
    }
    report::ReportLaunch(r);
}

void frmRevenueReport::cmdClose_Click() { Unload(); }

// Receives maps such as those built by revenueWindowPreset in the recap menu, which address the
// options by object name.
void frmRevenueReport::applyPreset(const QVariantMap& how) { reports::applyPreset(this, how); }

}  // namespace hotel
