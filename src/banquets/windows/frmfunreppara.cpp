#include "frmfunreppara.h"
#include "core/businessdate.h"

#include "funwin.h"

#include "banquets/funreports.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/reportlaunch.h"
#include "desktop/ui.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace hotel {

using namespace banquets;
using formkit::make;

frmFunRepPara::frmFunRepPara(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmFunRepPara"));
    setWindowTitle(QStringLiteral("Select Proper Parameter"));
    setPlacement(Placement::TopCentre);
    auto* g = new QGridLayout(this);
    g->addWidget(make<QLabel>(this, "Label3", QStringLiteral("Select the date")), 0, 0);
    DT1 = formkit::dateBox(this, "DT1");
    DT2 = formkit::dateBox(this, "DT2");
    g->addWidget(DT1, 0, 1);
    g->addWidget(make<QLabel>(this, "Label2", QStringLiteral("To")), 0, 2);
    g->addWidget(DT2, 0, 3);
    cmdLastDate = make<QPushButton>(this, "cmdLastDate", QStringLiteral("&Last Date"));
    cmdpreview = make<QPushButton>(this, "cmdpreview", QStringLiteral("Preview"));
    cmdCancel = make<QPushButton>(this, "cmdCancel", QStringLiteral("Close"));
    g->addWidget(cmdLastDate, 1, 1);
    g->addWidget(cmdpreview, 1, 2);
    g->addWidget(cmdCancel, 1, 3);
    onClick(cmdLastDate, this, &frmFunRepPara::cmdLastDate_Click);
    onClick(cmdpreview, this, &frmFunRepPara::cmdpreview_Click, QStringLiteral("The banquet report could not be printed"));
    onSignal(cmdCancel, &QPushButton::clicked, this, [this] { Unload(); });
}

void frmFunRepPara::Form_Load()
{
    SoftDate = storedBusinessDate(db());
    DT1->setDate(SoftDate);
    DT2->setDate(SoftDate);
}

void frmFunRepPara::applyPreset(const QVariantMap& how)
{
    formkit::applyPreset(this, how);
    const QVariantMap enabled = how.value(QStringLiteral("enabled")).toMap();
    // Dates held at the business date hold "Last Date" as well.
    if (enabled.contains(QStringLiteral("DT1")))
        cmdLastDate->setEnabled(enabled.value(QStringLiteral("DT1")).toBool());
}

void frmFunRepPara::cmdLastDate_Click()
{
    DT1->setDate(SoftDate.addDays(-1));
    DT2->setDate(SoftDate.addDays(-1));
}

void frmFunRepPara::cmdpreview_Click()
{
    cmdpreview->setEnabled(false);
    report::ReportRequest r;
    {
        BusyPointer busy;
        // The expected list is of the business date as it stands now, which
        // a day close made while the window is open moves on; the pickers
        // and "Last Date" keep the day the window opened on.
        r = banquetReport(db(), G().FunReportNo, DT1->date(), DT2->date(), G().BusinessDate);
    }
    cmdpreview->setEnabled(true);
    cmdCancel->setEnabled(true);
    if (!r.templateName.isEmpty())
        report::ReportLaunch(r);
}

}  // namespace hotel
