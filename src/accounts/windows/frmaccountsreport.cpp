/*
 * Shows a small window with a date range and seven ledger choices, and opens the city transaction
 * report for what is picked. The constructor creates and wires the controls, Form_Load sets the
 * starting range and choice, and cmdShow_Click turns the checked button into a LedgerKind and
 * hands the finished request to launch. The class keeps no state beside its controls, so a click
 * on Show reads them as they stand at that moment.
 */
#include "frmaccountsreport.h"

#include "ledgerpieces.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace hotel {

using namespace formkit;
using namespace accounts::pieces;

frmAccountsReport::frmAccountsReport(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmAccountsReport"));
    setWindowTitle(QStringLiteral("Transction Reports"));
    // At the top of the main window, centred across it.
    setPlacement(Placement::TopCentre);
    DTPicker1 = dateBox(this, "DTPicker1");
    DTPicker2 = dateBox(this, "DTPicker2");
    OptAllLedger = make<QRadioButton>(this, "OptAllLedger", QStringLiteral("All Ledger"));
    OptCreditCard = make<QRadioButton>(this, "OptCreditCard", QStringLiteral("Credit Card"));
    OptCompanyCredit = make<QRadioButton>(this, "OptCompanyCredit", QStringLiteral("Company Credit"));
    OptComplementary = make<QRadioButton>(this, "OptComplementary", QStringLiteral("Complementary"));
    OptHouseUse = make<QRadioButton>(this, "OptHouseUse", QStringLiteral("House Use"));
    OptEntertainment = make<QRadioButton>(this, "OptEntertainment", QStringLiteral("Entertainment"));
    OptBankCheque = make<QRadioButton>(this, "OptBankCheque", QStringLiteral("Bank Cheque"));
    cmdShow = make<QPushButton>(this, "cmdShow", QStringLiteral("&Show"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Between"), this), 0, 0);
    g->addWidget(DTPicker1, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("To"), this), 0, 2);
    g->addWidget(DTPicker2, 0, 3);
    int c = 0;
    // Four buttons to a row, starting at grid row 1: OptHouseUse, with c = 4, lands at row 1 + 4 /
    // 4 = 2, column 4 % 4 = 0. The seven fill rows 1 and 2, which is why the push buttons sit on
    // row 3.
    for (QRadioButton* o : {OptAllLedger, OptCreditCard, OptCompanyCredit, OptComplementary, OptHouseUse,
                            OptEntertainment, OptBankCheque})
        g->addWidget(o, 1 + c / 4, c % 4), ++c;
    g->addWidget(cmdShow, 3, 2);
    g->addWidget(cmdClose, 3, 3);
    onClick(cmdShow, this, &frmAccountsReport::cmdShow_Click);
    onClick(cmdClose, this, &frmAccountsReport::cmdClose_Click);
}

void frmAccountsReport::Form_Load()
{
    // Both ends start on the global business date, so an untouched window reports that single day.
    DTPicker1->setDate(G().BusinessDate);
    DTPicker2->setDate(G().BusinessDate);
    OptAllLedger->setChecked(true);
}

void frmAccountsReport::cmdShow_Click()
{
    using accounts::LedgerKind;
    // All is the fall-back of the chain: OptAllLedger itself is not asked about, so a state with
    // none of these six checked also reports all ledgers. A new button needs a test here or it
    // would count as All.
    const LedgerKind k = OptCreditCard->isChecked() ? LedgerKind::CreditCard
        : OptCompanyCredit->isChecked()             ? LedgerKind::CompanyCredit
        : OptComplementary->isChecked()             ? LedgerKind::Complimentary
        : OptHouseUse->isChecked()                  ? LedgerKind::HouseUse
        : OptEntertainment->isChecked()             ? LedgerKind::Entertainment
        : OptBankCheque->isChecked()                ? LedgerKind::BankCheque
                                                    : LedgerKind::All;
    launch(accounts::cityTransactionReport(k, DTPicker1->date(), DTPicker2->date()));
}

void frmAccountsReport::cmdClose_Click() { Unload(); }

}  // namespace hotel
