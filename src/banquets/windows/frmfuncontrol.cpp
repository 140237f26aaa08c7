/*
 * Collects a hall and two dates and prints the function control chart for them. Form_Load refills
 * the hall list from the database and sets both dates to the business date. Preview hands the
 * choices to controlChart and launches the report request it returns.
 */
#include "frmfuncontrol.h"

#include "funwin.h"

#include "banquets/prints.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/reportlaunch.h"
#include "desktop/windowsize.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace hotel {

using namespace banquets;
using formkit::make;

frmFunControl::frmFunControl(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmFunControl"));
    setWindowTitle(QStringLiteral("Function Control Chart"));
    setPlacement(Placement::TopCentre);
    auto* g = new QGridLayout(this);
    cboHallName = make<QComboBox>(this, "cboHallName");
    // The box can be typed in, so cmdpreview_Click passes on its text and not a list index.
    cboHallName->setEditable(true);
    dateFirst = formkit::dateBox(this, "dateFirst");
    date2 = formkit::dateBox(this, "date2");
    cmdpreview = make<QPushButton>(this, "cmdpreview", QStringLiteral("&Preview"));
    cmdExit = make<QPushButton>(this, "cmdExit", QStringLiteral("&Close"));
    g->addWidget(new QLabel(QStringLiteral("Select The Hall Name"), this), 0, 0);
    g->addWidget(cboHallName, 0, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Between"), this), 1, 0);
    g->addWidget(dateFirst, 1, 1);
    g->addWidget(date2, 1, 2);
    g->addWidget(cmdpreview, 2, 1);
    g->addWidget(cmdExit, 2, 2);
    onClick(cmdpreview, this, &frmFunControl::cmdpreview_Click, QStringLiteral("The chart could not be printed"));
    onSignal(cmdExit, &QPushButton::clicked, this, [this] { Unload(); });
    // Enter in the hall box and the two dates moves on as Tab does.
    for (QWidget* w : std::initializer_list<QWidget*>{cboHallName, dateFirst, date2})
        entry::enterActsAsTab(w);
}

void frmFunControl::Form_Load()
{
    // A pixel is 15 twips at 96 dpi: 6165 / 15 = 411 and 4080 / 15 = 272.
    formkit::resizeWindow(this, QSize(411, 272));  // 6165 x 4080 twips, as the form was drawn
    dateFirst->setDate(G().BusinessDate);
    date2->setDate(G().BusinessDate);
    // Emptied first, so that loading again does not double the halls. "ALL" is added by hand ahead
    // of the names from the table.
    cboHallName->clear();
    cboHallName->addItem(QStringLiteral("ALL"));
    RecordSet rs = db().query(QStringLiteral("SELECT fldHallName FROM tblHallName ORDER BY fldHallName"));
    for (; !rs.eof(); rs.moveNext())
        cboHallName->addItem(rs.text("fldHallName"));
    // Adding to an empty list makes its first entry current, so "ALL" would stand chosen without
    // this line.
    cboHallName->setCurrentIndex(-1);
}

void frmFunControl::cmdpreview_Click()
{
    BusyPointer busy;
    report::ReportLaunch(controlChart(db(), dateFirst->date(), date2->date(), cboHallName->currentText()).request);
}

}  // namespace hotel
