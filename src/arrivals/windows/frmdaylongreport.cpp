/*
 * Builds the small report window, gives its dates and its choice an opening state, and launches
 * one of two reports through the single ReportControl the form owns. Which report runs depends on
 * OptDateWise at the moment Preview is pressed: checked uses the two dates, unchecked uses the
 * typed booking number. Form_Load and Last Date both start from the shared G().BusinessDate, so
 * the dates follow the hotel's business day.
 */
#include "frmdaylongreport.h"

#include "arrivals/daylong.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/widgethelpers.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace hotel {

using namespace arrivals;

namespace {
// The largest booking number the report looks up, as it always has.
constexpr qint64 kLargestDaylongNo = 999999999999;
}  // namespace

frmDaylongReport::frmDaylongReport()
{
    setObjectName(QStringLiteral("frmDaylongReport"));
    setWindowTitle(QStringLiteral("Daylong Report"));
    // At the top, centred across the area, once its size is known.
    setPlacement(Placement::TopCentre);
    auto* g = new QGridLayout(this);
    optIndividual = new QRadioButton(QStringLiteral("Individual daylong report"), this);
    OptDateWise = new QRadioButton(QStringLiteral("Check-In Date wise daylong report"), this);
    txtDaylongNo = new QLineEdit(this);
    // The booking number is read whole: a text it only begins ("7a") would
    // print another booking than the one the clerk named.
    entry::rowBox(txtDaylongNo, QStringLiteral("Daylong No"), kLargestDaylongNo);
    date1 = new QDateEdit(this);
    date2 = new QDateEdit(this);
    for (QDateEdit* d : {date1, date2})
        d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    g->addWidget(optIndividual, 0, 0);
    g->addWidget(txtDaylongNo, 0, 1, 1, 3);
    g->addWidget(OptDateWise, 1, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Date Between"), this), 2, 0);
    g->addWidget(date1, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("To"), this), 2, 2);
    g->addWidget(date2, 2, 3);
    auto* buttons = new QHBoxLayout;
    cmdpreview = new QPushButton(QStringLiteral("&Preview"), this);
    cmdLastDate = new QPushButton(QStringLiteral("&Last Date"), this);
    cmdExit = new QPushButton(QStringLiteral("&Close"), this);
    buttons->addWidget(cmdpreview);
    buttons->addWidget(cmdLastDate);
    buttons->addWidget(cmdExit);
    g->addLayout(buttons, 3, 0, 1, 4);
    crPeskDaylong.setWindowTitle(QStringLiteral("Daylong"));

    onClick(cmdpreview, this, &frmDaylongReport::cmdpreview_Click);
    onClick(cmdLastDate, this, &frmDaylongReport::cmdLastDate_Click);
    onClick(cmdExit, this, &frmDaylongReport::cmdExit_Click);
    // Qt sends clicked for the user's own click and not for setChecked, so Form_Load can pick
    // OptDateWise without running this handler and has to clear the number itself.
    onSignal(OptDateWise, &QRadioButton::clicked, this, guardedCall(this, &frmDaylongReport::OptDateWise_Click));
    onSignal(optIndividual, &QRadioButton::clicked, this, guardedCall(this, &frmDaylongReport::optIndividual_Click));
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{optIndividual, "optIndividual"}, {OptDateWise, "OptDateWise"},
                           {txtDaylongNo, "txtDaylongNo"}, {date1, "date1"}, {date2, "date2"},
                           {cmdpreview, "cmdpreview"}, {cmdLastDate, "cmdLastDate"}, {cmdExit, "cmdExit"}});
}

void frmDaylongReport::Form_Load()
{
    // Opens on a one-day range: with a business date of 5 March both boxes show 5 March.
    date1->setDate(G().BusinessDate);
    date2->setDate(G().BusinessDate);
    OptDateWise->setChecked(true);
    txtDaylongNo->clear();
}

// Counts from the business date and not from the dates shown: 5 March gives 4 March in both boxes,
// and a second press changes nothing. The choice of report is left alone, so the new dates matter
// only while OptDateWise is checked.
void frmDaylongReport::cmdLastDate_Click()
{
    date1->setDate(G().BusinessDate.addDays(-1));
    date2->setDate(G().BusinessDate.addDays(-1));
}

void frmDaylongReport::OptDateWise_Click() { txtDaylongNo->clear(); }
void frmDaylongReport::optIndividual_Click() { txtDaylongNo->setFocus(); }

void frmDaylongReport::cmdpreview_Click()
{
    if (OptDateWise->isChecked()) {
        report::ReportLaunch(crPeskDaylong, daylongDateWise(date1->date(), date2->date()));
        return;
    }
    // An empty box launches nothing. The test on number further down does the same for a text that
    // gives no whole number, so the optional is only dereferenced when it holds a value.
    if (txtDaylongNo->text().isEmpty())
        return;
    const std::optional<qint64> number = entry::typedWhole(txtDaylongNo);
    if (!number)
        return;
    report::ReportLaunch(crPeskDaylong, daylongIndividual(db(), clerkContext(), *number));
}

void frmDaylongReport::cmdExit_Click() { Unload(); }

}  // namespace hotel
