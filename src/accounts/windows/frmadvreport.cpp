/*
 * Asks for a date range and one of three selections, and launches the reservation advance report
 * for them. The constructor builds and wires the window, Form_Load sets the starting range and
 * choice, and cmdview_Click reads the controls at the click and passes them to
 * accounts::advanceReport. The class holds no other state, so Preview can be used again with
 * changed dates.
 */
#include "frmadvreport.h"

#include "ledgerpieces.h"
#include "accounts/desk/guestledger.h"
#include "accounts/desk/receiptsearch.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"
#include "folio/moneyreceipt.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace hotel {

using namespace formkit;
using namespace accounts::pieces;

frmadvreport::frmadvreport(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmadvreport"));
    setWindowTitle(QStringLiteral("Advance Payment Report"));
    // A short way below the top of the main window's work area, centred across it.
    setPlacement(Placement::CentredBelowTop);
    d1 = dateBox(this, "d1");
    d2 = dateBox(this, "d2");
    OptAllAdvance = make<QRadioButton>(this, "OptAllAdvance", QStringLiteral("All Reservation Advance"));
    OptBalanceAdvance = make<QRadioButton>(this, "OptBalanceAdvance", QStringLiteral("All Balance Advance"));
    OptRefundAdvance = make<QRadioButton>(this, "OptRefundAdvance", QStringLiteral("All Refund Advance"));
    optionGroup(this, {OptAllAdvance, OptBalanceAdvance, OptRefundAdvance});
    cmdview = make<QPushButton>(this, "cmdview", QStringLiteral("&Preview"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    auto* g = new QGridLayout(this);
    g->addWidget(heading(QStringLiteral("Reservation Advance Report"), this), 0, 0, 1, 3);
    g->addWidget(d1, 1, 0);
    g->addWidget(new QLabel(QStringLiteral("TO"), this), 1, 1);
    g->addWidget(d2, 1, 2);
    g->addWidget(OptAllAdvance, 2, 0);
    g->addWidget(OptBalanceAdvance, 2, 1);
    g->addWidget(OptRefundAdvance, 2, 2);
    g->addWidget(cmdview, 3, 1);
    g->addWidget(cmdClose, 3, 2);
    onClick(cmdview, this, &frmadvreport::cmdview_Click);
    onClick(cmdClose, this, &frmadvreport::cmdClose_Click);
}

void frmadvreport::Form_Load()
{
    // Both dates start on the business date, so Preview on a fresh window covers that one day and,
    // with the choice set below, all advances.
    d1->setDate(G().BusinessDate);
    d2->setDate(G().BusinessDate);
    OptAllAdvance->setChecked(true);
}

void frmadvreport::cmdview_Click()
{
    // All is what remains when neither Balance nor Refund is checked; its own button is not
    // tested. A further choice needs its own test in this chain, or it would be reported as All.
    const accounts::AdvanceSelection s = OptBalanceAdvance->isChecked() ? accounts::AdvanceSelection::Balance
        : OptRefundAdvance->isChecked()                                   ? accounts::AdvanceSelection::Refund
                                                                          : accounts::AdvanceSelection::All;
    launch(accounts::advanceReport(d1->date(), d2->date(), s));
}

void frmadvreport::cmdClose_Click() { Unload(); }

}  // namespace hotel
