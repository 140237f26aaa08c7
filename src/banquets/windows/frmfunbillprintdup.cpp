/*
 * Prints the bill of a typed function number again. Form_Load lists the open functions and takes
 * the business date; cmdpreview_Click sends the typed text with that date to duplicateBill and
 * acts on the kind of result. A closed day swaps this window for the bill print, an invalid number
 * keeps it open, and otherwise the report is launched.
 */
#include "frmfunbillprintdup.h"
#include "core/businessdate.h"

#include "funwin.h"

#include "banquets/funbill.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/reportlaunch.h"
#include "desktop/ui.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace hotel {

using namespace banquets;
using formkit::make;

frmFunBillPrintDup::frmFunBillPrintDup(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmFunBillPrintDup"));
    setWindowTitle(QStringLiteral("  Function MISC"));
    setPlacement(Placement::TopCentre);
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Function MISC"), this), 0, 0, 1, 4);
    // No pick handler is connected here, so the list is for looking up and the number has to be
    // typed below.
    grdFun = formkit::grid(this, "grdFun", {QStringLiteral("Funtion NO"), QStringLiteral("Total Price")});
    g->addWidget(grdFun, 1, 0, 1, 4);
    g->addWidget(make<QLabel>(this, "Label6", QStringLiteral("Bill # :")), 2, 0);
    txtDuplicate = make<QLineEdit>(this, "txtDuplicate");
    g->addWidget(txtDuplicate, 2, 1);
    cmdpreview = make<QPushButton>(this, "cmdpreview", QStringLiteral("&Show Duplicate Bill"));
    cmdReBill = make<QPushButton>(this, "cmdReBill", QStringLiteral("&Rebill Posting"));
    cmdMoneyReceipt = make<QPushButton>(this, "cmdMoneyReceipt", QStringLiteral("&Money Receipt"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    lblDate = make<QLabel>(this, "lblDate");
    lblDate->setVisible(false);
    g->addWidget(cmdpreview, 3, 0);
    g->addWidget(cmdReBill, 3, 1);
    g->addWidget(cmdMoneyReceipt, 3, 2);
    g->addWidget(cmdClose, 3, 3);
    g->addWidget(lblDate, 4, 0);
    // Enter only moves to the button; printing needs a second press.
    formkit::onEnter(txtDuplicate, [this] { cmdpreview->setFocus(); });
    onClick(cmdpreview, this, &frmFunBillPrintDup::cmdpreview_Click,
            QStringLiteral("The duplicate bill could not be printed"));
    onSignal(cmdReBill, &QPushButton::clicked, this, [] { windows::open(QStringLiteral("frmFunReBill")); });
    onSignal(cmdMoneyReceipt, &QPushButton::clicked, this, [] { windows::open(QStringLiteral("frmMoneyReceipt")); });
    onSignal(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
}

void frmFunBillPrintDup::Form_Load()
{
    formkit::fillGrid(grdFun, db().query(openFunctionsSql()));
    // The date is kept from loading and not refreshed before a print, so a day closed in between
    // comes back as DayClosed.
    businessDate = storedBusinessDate(db());
    lblDate->setText(businessDate.toString(QStringLiteral("MM/dd/yyyy")));
}

void frmFunBillPrintDup::cmdpreview_Click()
{
    DuplicateBill d;
    {
        BusyPointer busy;
        // The number goes over as typed, with no check here; an unusable one comes back as
        // InvalidFunction.
        d = duplicateBill(db(), txtDuplicate->text(), businessDate);
    }
    if (d.kind == DuplicateBill::DayClosed) {
        ui::msgBox(QStringLiteral("Date already closed.Check the date"), ui::Icon::None, QStringLiteral("Day Closed"));
        // After the unload this method touches no member of the window and just opens the other
        // one and returns.
        Unload();
        windows::open(QStringLiteral("frmFunBillPrint"));
        return;
    }
    if (d.kind == DuplicateBill::InvalidFunction) {
        ui::msgBox(QStringLiteral("Invalid function number ...!!!"), ui::Icon::Information, QStringLiteral("Message"));
        txtDuplicate->setFocus();
        return;
    }
    // Any kind not handled above ends here, so a new refusal needs its own branch before this
    // line.
    report::ReportLaunch(d.request);
}

}  // namespace hotel
