#include "frmbusinessreport.h"

#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/reportlaunch.h"
#include "desktop/widgethelpers.h"
#include "sales/salessummary.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace hotel {

frmBusinessReport::frmBusinessReport(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmBusinessReport"));
    setWindowTitle(QStringLiteral("Sales Report"));
    auto picker = [this](const char* name) {
        auto* d = formkit::named(new QDateEdit(this), name);
        d->setDisplayFormat(longDateFormat());
        d->setCalendarPopup(true);
        return d;
    };
    date1 = picker("date1");
    date2 = picker("date2");
    cmdPreview = formkit::button(this, "cmdPreview", "&Preview");
    cmdClose = formkit::button(this, "cmdClose", "&Close");
    CrystalReport1.setWindowTitle(QStringLiteral("Sales Report"));

    auto* dates = new QHBoxLayout;
    dates->addWidget(new QLabel(QStringLiteral("Between"), this));
    dates->addWidget(date1);
    dates->addWidget(new QLabel(QStringLiteral("To"), this));
    dates->addWidget(date2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPreview);
    buttons->addWidget(cmdClose);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(heading(QStringLiteral("Sales Summary"), this));
    lay->addLayout(dates);
    lay->addLayout(buttons);

    onClick(cmdPreview, this, &frmBusinessReport::cmdPreview_Click);
    onClick(cmdClose, this, &frmBusinessReport::cmdClose_Click);
}

void frmBusinessReport::Form_Load()
{
    CenterForm(this, 0);
    date1->setDate(G().BusinessDate);
    date2->setDate(G().BusinessDate);
}

void frmBusinessReport::cmdPreview_Click()
{
    BusyPointer busy;
    report::ReportLaunch(CrystalReport1, sales::salesSummaryReport(db(), date1->date(), date2->date()));
}

void frmBusinessReport::cmdClose_Click() { Unload(); }

}  // namespace hotel
