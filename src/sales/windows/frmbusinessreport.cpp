/*
 * Shows a small dialog for two dates and previews the sales summary between them. The constructor
 * builds the period row and wires the buttons, loading presets the period from the business date,
 * and Preview reads both date boxes at the moment of the click, so what they show is what gets
 * reported.
 */
#include "frmbusinessreport.h"

#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/reportlaunch.h"
#include "desktop/widgethelpers.h"
#include "sales/salessummary.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace hotel {

frmBusinessReport::frmBusinessReport(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmBusinessReport"));
    setWindowTitle(QStringLiteral("Sales Report"));
    m_period = sales::makeReportPeriod(this);
    // date1 and date2 point at the boxes held in m_period, so presetting the period in Form_Load
    // also sets what Preview reads.
    date1 = m_period.from;
    date2 = m_period.to;
    cmdPreview = formkit::button(this, "cmdPreview", "&Preview");
    cmdClose = formkit::button(this, "cmdClose", "&Close");
    CrystalReport1.setWindowTitle(QStringLiteral("Sales Report"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPreview);
    buttons->addWidget(cmdClose);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(heading(QStringLiteral("Sales Summary"), this));
    lay->addLayout(m_period.row);
    lay->addLayout(buttons);

    onClick(cmdPreview, this, &frmBusinessReport::cmdPreview_Click);
    onClick(cmdClose, this, &frmBusinessReport::cmdClose_Click);
}

void frmBusinessReport::Form_Load()
{
    CenterForm(this, 0);
    sales::presetReportPeriod(m_period, G().BusinessDate);
}

void frmBusinessReport::cmdPreview_Click()
{
    BusyPointer busy;
    report::ReportLaunch(CrystalReport1, sales::salesSummaryReport(db(), date1->date(), date2->date()));
}

void frmBusinessReport::cmdClose_Click() { Unload(); }

}  // namespace hotel
