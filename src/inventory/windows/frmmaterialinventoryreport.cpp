/*
 * Lets the clerk choose one of three stock reports and, for the receive and issue reports, a date
 * range. The radio buttons decide which page of a stacked layout is in front: an empty frame for
 * the list of material, the two date boxes otherwise. Preview reads the buttons and dates at that
 * moment, builds the report and hands it to the launcher.
 */
#include "frmmaterialinventoryreport.h"

#include "core/context.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/reportlaunch.h"
#include "desktop/widgethelpers.h"
#include "inventory/inventoryreports.h"

#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace hotel {

using formkit::make;

frmMaterialInventoryReport::frmMaterialInventoryReport(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmMaterialInventoryReport"));
    setWindowTitle(QStringLiteral("Inventory Report"));
    OptListOfMaterialReport = make<QRadioButton>(this, "OptListOfMaterialReport", QStringLiteral("List of Material"));
    OptReceiveReport = make<QRadioButton>(this, "OptReceiveReport", QStringLiteral("Receive Report"));
    OptIssueReport = make<QRadioButton>(this, "OptIssueReport", QStringLiteral("Issue Report"));
    // Must agree with the page put in front further down, because checking a button from code does
    // not run its click handler.
    OptListOfMaterialReport->setChecked(true);
    d1 = formkit::dateBox(this, "d1");
    d2 = formkit::dateBox(this, "d2");
    cmdview = make<QPushButton>(this, "cmdview", QStringLiteral("&Preview"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(heading(QStringLiteral("Material Inventory Report"), this));
    for (QRadioButton* o : {OptListOfMaterialReport, OptReceiveReport, OptIssueReport})
        lay->addWidget(o);
    // The panel and the date range share one place; the panel in front hides the
    // range.
    m_stack = new QStackedLayout;
    QStackedLayout* stack = m_stack;
    m_range = new QWidget(this);
    auto* range = new QHBoxLayout(m_range);
    range->addWidget(d1);
    range->addWidget(new QLabel(QStringLiteral("TO")));
    range->addWidget(d2);
    FrameInv = make<QFrame>(this, "FrameInv");
    FrameInv->setFrameShape(QFrame::NoFrame);
    stack->addWidget(m_range);
    stack->addWidget(FrameInv);
    // The frame was added second, so without this line the date range would be in front at the
    // start, although the list of material is checked.
    stack->setCurrentWidget(FrameInv);
    lay->addLayout(stack);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdview);
    buttons->addWidget(cmdClose);
    lay->addLayout(buttons);

    // The clicked signal comes from the user's action and not from setChecked, so the handlers can
    // set their own button without calling themselves again.
    onSignal(OptListOfMaterialReport, &QRadioButton::clicked, this, [this] { OptListOfMaterialReport_Click(); });
    onSignal(OptReceiveReport, &QRadioButton::clicked, this, [this] { OptReceiveReport_Click(); });
    onSignal(OptIssueReport, &QRadioButton::clicked, this, [this] { OptIssueReport_Click(); });
    onClick(cmdview, this, &frmMaterialInventoryReport::cmdview_Click, QStringLiteral("The report could not be shown"));
    onClick(cmdClose, this, &frmMaterialInventoryReport::cmdClose_Click);
}

// Both ends start at the business date, so the first range offered is that single day.
void frmMaterialInventoryReport::Form_Load()
{
    const QDate today = clerkContext().businessDate;
    d1->setDate(today);
    d2->setDate(today);
    CenterForm(this, 133);
}

// After a real click the button is already checked; setting it again keeps button and page in step
// when the handler is called directly.
void frmMaterialInventoryReport::OptListOfMaterialReport_Click()
{
    OptListOfMaterialReport->setChecked(true);
    m_stack->setCurrentWidget(FrameInv);
}

void frmMaterialInventoryReport::OptReceiveReport_Click()
{
    OptReceiveReport->setChecked(true);
    m_stack->setCurrentWidget(m_range);
}

void frmMaterialInventoryReport::OptIssueReport_Click()
{
    OptIssueReport->setChecked(true);
    m_stack->setCurrentWidget(m_range);
}

void frmMaterialInventoryReport::cmdview_Click()
{
    BusyPointer busy;
    using inventory::StockReport;
    // Issued is what remains when neither of the other two buttons is checked.
    const StockReport which = OptListOfMaterialReport->isChecked() ? StockReport::ListOfMaterial
                              : OptReceiveReport->isChecked()      ? StockReport::Received
                                                                   : StockReport::Issued;
    // Both dates are passed whichever report is chosen, even while the range is hidden behind the
    // frame.
    report::ReportLaunch(inventory::stockReport(db(), which, d1->date(), d2->date(), clerkContext().businessDate));
}

void frmMaterialInventoryReport::cmdClose_Click() { Unload(); }

// Asks the layout which page is current, so the answer does not depend on the window being on
// screen.
bool frmMaterialInventoryReport::dateRangeShown() const { return m_stack->currentWidget() == m_range; }

}  // namespace hotel
