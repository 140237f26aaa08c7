/*
 * Runs one of two guest reports for the picked date and opens it as a preview. The click handler
 * first lets the chosen option's run work on the database, then builds a report request, and
 * launches it only once the run display has gone. The date picker, show button, progress bar and
 * label come from the base form, which the constructor lays out around the two options.
 */
#include "frmsalesreport.h"

#include "rundisplay.h"

#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/reportlaunch.h"
#include "statements/inhousebill.h"
#include "statements/ledgercontrol.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace hotel {

using formkit::named;

frmSalesReport::frmSalesReport(QWidget* parent) : StatementForm("&Preview", parent)
{
    setObjectName(QStringLiteral("frmSalesReport"));
    setWindowTitle(QStringLiteral("Guest Ledger"));
    auto* Label2 = named(heading(QStringLiteral("Guest Ledger Control Sheet"), this), "Label2");
    auto* Label1 = named(new QLabel(QStringLiteral("Date :"), this), "Label1");
    OptionGLC = named(new QRadioButton(QStringLiteral("Guest ledger control (Test)"), this), "OptionGLC");
    OptionGRW = named(new QRadioButton(QStringLiteral("Guest bill (Room Wise)"), this), "OptionGRW");
    // Both options share this parent, so Qt unticks one when the other is ticked.
    OptionGLC->setChecked(true);
    cmdClose = named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Label2);
    addDateRow(lay, Label1);
    lay->addWidget(OptionGLC);
    lay->addWidget(OptionGRW);
    addRunRows(lay, cmdClose);

    onClick(cmdShow, this, &frmSalesReport::cmdShow_Click);
    onClick(cmdClose, this, &frmSalesReport::cmdClose_Click);
}

void frmSalesReport::cmdShow_Click()
{
    const QDate day = DTPdate->date();
    report::ReportRequest r;
    {
        // The inner block ends this object's life before the launch, and also when a run throws.
        reports::RunDisplay running(ProgressBar1, Label3);
        if (OptionGLC->isChecked()) {
            r = reports::ledgerControlRequest(db(), reports::runLedgerControl(db(), day));
        } else if (OptionGRW->isChecked()) {
            // The rate is the one read at load, so a later change shows only after the next load.
            reports::runRoomWiseGuestBill(db(), dollarRate());
            r = reports::roomWiseBillRequest(db(), day);
        } else {
            return;
        }
    }
    report::ReportLaunch(r);
}

void frmSalesReport::cmdClose_Click() { Unload(); }

}  // namespace hotel
