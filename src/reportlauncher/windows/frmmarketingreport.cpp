/*
 * Collects a date range, a period, a ranking measure and a row limit, and turns them into a
 * launched report. The constructor builds and wires the controls, and Form_Load then dates them.
 * The two period handlers change only what is visible; the choices themselves stay in the widgets
 * until Preview reads them. Preview checks the limit first, then copies the widgets into one input
 * record, has the report request built from it and hands that to the launch together with the
 * preview control.
 */
#include "frmmarketingreport.h"

#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/reportlaunch.h"
#include "desktop/widgethelpers.h"
#include "reportlauncher/guestlists.h"
#include "reportlauncher/windows/deskui.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace hotel {

using formkit::named;

frmMarketingReport::frmMarketingReport(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmMarketingReport"));
    setWindowTitle(QStringLiteral("User Report"));
    date1st = formkit::dateBox(this, "date1st");
    date2nd = formkit::dateBox(this, "date2nd");
    lblDateBetween = named(new QLabel(QStringLiteral("Date Between"), this), "lblDateBetween");
    lblTo = named(new QLabel(QStringLiteral("To"), this), "lblTo");
    OptMonthToDate = named(new QRadioButton(QStringLiteral("Month to date"), this), "OptMonthToDate");
    OptYearToDate = named(new QRadioButton(QStringLiteral("Year to date"), this), "OptYearToDate");
    OptRevenueWise = named(new QRadioButton(QStringLiteral("Revenue wise"), this), "OptRevenueWise");
    OptNoOfNightsWise = named(new QRadioButton(QStringLiteral("No of nights wise"), this), "OptNoOfNightsWise");
    // Radio buttons under one parent exclude each other by default, so without two separate groups
    // picking a measure would clear the chosen period.
    auto* period = new QButtonGroup(this);
    period->addButton(OptMonthToDate);
    period->addButton(OptYearToDate);
    auto* measure = new QButtonGroup(this);
    measure->addButton(OptRevenueWise);
    measure->addButton(OptNoOfNightsWise);
    // These presets run no handler, because clicked is not emitted by setChecked. None is needed:
    // the first date and its labels start out visible, which is the state OptMonthToDate_Click
    // would set.
    OptMonthToDate->setChecked(true);
    OptRevenueWise->setChecked(true);
    txtTop = formkit::line(this, "txtTop");
    txtTop->setText(QStringLiteral("0"));
    cmdpreview = formkit::button(this, "cmdpreview", "&Preview");
    cmdexit = formkit::button(this, "cmdexit", "&Close");
    // The report's preview title, preset on the control.
    Cr.setWindowTitle(QStringLiteral("User Report..."));

    auto* grid = new QGridLayout;
    grid->addWidget(lblDateBetween, 0, 0);
    grid->addWidget(date1st, 0, 1);
    grid->addWidget(lblTo, 0, 2);
    grid->addWidget(date2nd, 0, 3);
    grid->addWidget(OptMonthToDate, 1, 0, 1, 2);
    grid->addWidget(OptYearToDate, 1, 2, 1, 2);
    grid->addWidget(OptRevenueWise, 2, 0, 1, 2);
    grid->addWidget(OptNoOfNightsWise, 2, 2, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Select Top:"), this), 3, 0);
    grid->addWidget(txtTop, 3, 1);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(heading(QStringLiteral("Select The Parameter"), this));
    lay->addLayout(grid);
    lay->addLayout(reportdesk::buttonRow({cmdpreview, cmdexit}));

    onSignal(OptMonthToDate, &QRadioButton::clicked, this, &frmMarketingReport::OptMonthToDate_Click);
    onSignal(OptYearToDate, &QRadioButton::clicked, this, &frmMarketingReport::OptYearToDate_Click);
    onClick(cmdpreview, this, &frmMarketingReport::cmdpreview_Click);
    onClick(cmdexit, this, &frmMarketingReport::cmdexit_Click);
}

void frmMarketingReport::Form_Load()
{
    // Both ends start on the same day, so an untouched window asks for a range of one day.
    date1st->setDate(G().BusinessDate);
    date2nd->setDate(G().BusinessDate);
}

// Both periods end on the last date; only the month to date has a first.
void frmMarketingReport::OptMonthToDate_Click()
{
    for (QWidget* w : std::initializer_list<QWidget*>{date1st, lblDateBetween, lblTo})
        w->setVisible(true);
}

void frmMarketingReport::OptYearToDate_Click()
{
    // date2nd stays visible because it ends this period as well. Hiding date1st does not clear it:
    // its date is still passed on by Preview, and returns unchanged when the month to date is
    // picked again.
    for (QWidget* w : std::initializer_list<QWidget*>{date1st, lblDateBetween, lblTo})
        w->setVisible(false);
}

void frmMarketingReport::cmdpreview_Click()
{
    // An unacceptable count ends the preview before any data is read, and the focus goes back to
    // the field to be corrected.
    if (!reportdesk::productivityCount(txtTop->text())) {
        ui::msgBox(numberRefusal(QStringLiteral("Select Top"), reportdesk::productivityCountRange()),
                   ui::Icon::Information, QStringLiteral("Message"));
        entry::focusField(txtTop);
        return;
    }
    // Created after the check, so the refusal message appears without it. It lives to the end of
    // the function and so spans both the building of the report and its launch.
    const BusyPointer busy;
    reportdesk::ProductivityInput in;
    in.first = date1st->date();
    in.last = date2nd->date();
    // One button of each exclusive pair is enough: when OptYearToDate is not checked the period is
    // month to date, and when OptNoOfNightsWise is not checked the measure is revenue.
    in.yearToDate = OptYearToDate->isChecked();
    in.byNights = OptNoOfNightsWise->isChecked();
    in.top = txtTop->text();
    report::ReportLaunch(Cr, reportdesk::companyProductivity(db(), in));
}

void frmMarketingReport::cmdexit_Click() { Unload(); }

}  // namespace hotel
