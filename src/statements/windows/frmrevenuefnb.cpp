/*
 * Computes the room and food-and-beverage revenue of a date range and prints it. cmdShow_Click
 * works in two stages: the run fills the work table while the progress controls show, then the
 * request for the same period is launched. The other handlers only set the dates, move the focus
 * or close the window.
 */
#include "frmrevenuefnb.h"

#include "rundisplay.h"

#include "desktop/controlevents.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/reportlaunch.h"
#include "desktop/widgethelpers.h"
#include "statements/fnbrevenue.h"
#include "statements/revenuestatement.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace hotel {

using formkit::named;

frmRevenueFNB::frmRevenueFNB(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmRevenueFNB"));
    setWindowTitle(QStringLiteral("Room And F & B Revenue"));
    dtpFirst = named(new QDateEdit(this), "dtpFirst");
    DTPdate = named(new QDateEdit(this), "DTPdate");
    for (QDateEdit* d : {dtpFirst, DTPdate}) {
        d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
        d->setCalendarPopup(true);
    }
    cmdLastDate = formkit::button(this, "cmdLastDate", "&Last Date");
    cmdShow = formkit::button(this, "cmdShow", "&Show");
    cmdClose = formkit::button(this, "cmdClose", "&Close");
    ProgressBar1 = named(new QProgressBar(this), "ProgressBar1");
    // The bar and its label stay hidden until RunDisplay takes them over in cmdShow_Click.
    ProgressBar1->setVisible(false);
    Label3 = named(new QLabel(QStringLiteral("Processing  Data  Please  Wait.............."), this), "Label3");
    Label3->setVisible(false);

    auto* g = new QGridLayout(this);
    g->addWidget(heading(QStringLiteral("Room And F & B Revenue"), this), 0, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Date Between"), this), 1, 0);
    g->addWidget(dtpFirst, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("To"), this), 1, 2);
    g->addWidget(DTPdate, 1, 3);
    g->addWidget(Label3, 2, 0, 1, 4);
    g->addWidget(ProgressBar1, 3, 0, 1, 4);
    g->addWidget(cmdLastDate, 4, 1);
    g->addWidget(cmdShow, 4, 2);
    g->addWidget(cmdClose, 4, 3);

    (new ControlEvents(this))->onEnter(DTPdate, [this] { DTPdate_KeyDown(13); });
    onClick(cmdLastDate, this, &frmRevenueFNB::cmdLastDate_Click);
    onClick(cmdShow, this, &frmRevenueFNB::cmdShow_Click);
    onClick(cmdClose, this, &frmRevenueFNB::cmdClose_Click);
}

void frmRevenueFNB::Form_Load()
{
    CenterForm(this, 0);
    ProgressBar1->setMinimum(0);
    // Read from the database, whereas cmdLastDate_Click counts back from the date held in the
    // globals.
    const QDate today = reports::businessDate(db());
    DTPdate->setDate(today);
    dtpFirst->setDate(today);
}

void frmRevenueFNB::cmdLastDate_Click()
{
    // addDays crosses month ends: from 1 March 2024 it gives 29 February 2024. Both pickers get
    // the result, so the period is that single day.
    const QDate last = G().BusinessDate.addDays(-1);
    dtpFirst->setDate(last);
    DTPdate->setDate(last);
}

// Enter in the last date moves to the Show button without running it, so a second key press is
// needed to start the report.
void frmRevenueFNB::DTPdate_KeyDown(int keyCode)
{
    if (keyCode == 13)
        cmdShow->setFocus();
}

void frmRevenueFNB::cmdShow_Click()
{
    // The dates are read once, so the run and the print request cover the same period even if a
    // picker changes in between.
    const reports::DateSpan period{dtpFirst->date(), DTPdate->date()};
    {
        // A failure is shown by the guarded click, with nothing left spinning.
        reports::RunDisplay running(ProgressBar1, Label3);
        reports::runFnbRevenue(db(), period);
    }
    // The block above has closed, so the progress display has ended before the busy pointer takes
    // over for the launch.
    BusyPointer busy;
    report::ReportLaunch(reports::fnbRevenueRequest(db(), period));
}

void frmRevenueFNB::cmdClose_Click() { Unload(); }

}  // namespace hotel
