#include "frmguestledger.h"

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

frmGuestLedger::frmGuestLedger(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmGuestLedger"));
    setWindowTitle(QStringLiteral("Guest Ledger"));
    // Near the top of the screen, centred across it.
    setPlacement(Placement::TopCentre);
    OptionCurrent = make<QRadioButton>(this, "OptionCurrent", QStringLiteral("Current"));
    OptionPrevious = make<QRadioButton>(this, "OptionPrevious", QStringLiteral("Previous"));
    dtpFirst = dateBox(this, "dtpFirst");
    OptionAllGuestLedger = make<QRadioButton>(this, "OptionAllGuestLedger", QStringLiteral("All guest ledger"));
    OptionCompanyWise = make<QRadioButton>(this, "OptionCompanyWise", QStringLiteral("Company wise guest ledger"));
    OptRevenueWise = make<QRadioButton>(this, "OptRevenueWise", QStringLiteral("Revenue wise (High Balance)"));
    optionGroup(this, {OptionCurrent, OptionPrevious});
    optionGroup(this, {OptionAllGuestLedger, OptionCompanyWise, OptRevenueWise});
    frameCompany = make<QGroupBox>(this, "frameCompany", QStringLiteral("Select the company name"));
    cboCompany = make<QComboBox>(frameCompany, "cboCompany");
    cboCompany->setEditable(true);
    (new QGridLayout(frameCompany))->addWidget(cboCompany, 0, 0);
    cmdpreview = make<QPushButton>(this, "cmdpreview", QStringLiteral("&Preview"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    auto* g = new QGridLayout(this);
    g->addWidget(OptionCurrent, 0, 0);
    g->addWidget(OptionPrevious, 0, 1);
    g->addWidget(dtpFirst, 0, 2);
    g->addWidget(OptionAllGuestLedger, 1, 0);
    g->addWidget(OptionCompanyWise, 1, 1);
    g->addWidget(OptRevenueWise, 1, 2);
    g->addWidget(frameCompany, 2, 0, 1, 3);
    g->addWidget(cmdpreview, 3, 1);
    g->addWidget(cmdClose, 3, 2);
    onSignal(OptionCurrent, &QRadioButton::clicked, this, guardedCall(this, &frmGuestLedger::OptionCurrent_Click));
    onSignal(OptionPrevious, &QRadioButton::clicked, this, guardedCall(this, &frmGuestLedger::OptionPrevious_Click));
    onSignal(OptionAllGuestLedger, &QRadioButton::clicked, this,
            guardedCall(this, &frmGuestLedger::OptionAllGuestLedger_Click));
    onSignal(OptionCompanyWise, &QRadioButton::clicked, this, guardedCall(this, &frmGuestLedger::OptionCompanyWise_Click));
    onClick(cmdpreview, this, &frmGuestLedger::cmdpreview_Click);
    onClick(cmdClose, this, &frmGuestLedger::cmdClose_Click);
}

void frmGuestLedger::Form_Load()
{
    dtpFirst->setDate(G().BusinessDate.addDays(-1));
    // The date stays up at opening, as the form was laid out; choosing
    // "Current" hides it, "Previous" shows it again.
    OptionCurrent->setChecked(true);
    OptionAllGuestLedger->setChecked(true);
    frameCompany->hide();
}

void frmGuestLedger::applyPreset(const QVariant& how)
{
    const QVariantMap m = how.toMap();
    formkit::applyPreset(this, m);
    // A ticked list also shows or hides the company frame.
    for (const QString& t : m.value(QStringLiteral("ticked")).toStringList()) {
        if (t == QLatin1String("OptionAllGuestLedger"))
            OptionAllGuestLedger_Click();
        else if (t == QLatin1String("OptionCompanyWise"))
            OptionCompanyWise_Click();
    }
}

void frmGuestLedger::OptionCurrent_Click() { dtpFirst->hide(); }

void frmGuestLedger::OptionPrevious_Click()
{
    dtpFirst->show();
    dtpFirst->setFocus();
}

void frmGuestLedger::OptionAllGuestLedger_Click()
{
    frameCompany->hide();
    formkit::emptyList(cboCompany);
    cmdpreview->setFocus();
}

void frmGuestLedger::OptionCompanyWise_Click()
{
    cboCompany->clear();
    cboCompany->addItems(accounts::guestLedgerCompanies(
        db(), OptionCurrent->isChecked() ? accounts::LedgerDay::Current : accounts::LedgerDay::Previous,
        dtpFirst->date()));
    cboCompany->setCurrentIndex(-1);
    frameCompany->show();
    cboCompany->setFocus();
}

void frmGuestLedger::cmdpreview_Click()
{
    accounts::GuestLedgerChoice c;
    c.day = OptionCurrent->isChecked() ? accounts::LedgerDay::Current : accounts::LedgerDay::Previous;
    c.closedDay = dtpFirst->date();
    c.list = OptionCompanyWise->isChecked() ? accounts::LedgerList::CompanyWise
        : OptRevenueWise->isChecked()       ? accounts::LedgerList::RevenueWise
                                            : accounts::LedgerList::All;
    c.company = cboCompany->currentText();
    c.businessDate = G().BusinessDate;
    launch(accounts::guestLedgerReport(db(), c));
}

void frmGuestLedger::cmdClose_Click() { Unload(); }

}  // namespace hotel
