#include "frmguestledger.h"

#include "accountsui.h"
#include "accounts/desk/guestledger.h"
#include "accounts/desk/receiptsearch.h"
#include "common/formkit.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/ui.h"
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

using namespace accounts::ui_;

namespace {

QDateEdit* datePicker(QWidget* parent, const char* name)
{
    auto* d = named<QDateEdit>(parent, name);
    d->setDisplayFormat(longDateFormat());
    d->setCalendarPopup(true);
    return d;
}

void group(QWidget* parent, std::initializer_list<QRadioButton*> options)
{
    auto* g = new QButtonGroup(parent);
    for (QRadioButton* o : options)
        g->addButton(o);
}

}  // namespace

frmGuestLedger::frmGuestLedger(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmGuestLedger"));
    setWindowTitle(QStringLiteral("Guest Ledger"));
    OptionCurrent = named<QRadioButton>(this, "OptionCurrent", QStringLiteral("Current"));
    OptionPrevious = named<QRadioButton>(this, "OptionPrevious", QStringLiteral("Previous"));
    dtpFirst = datePicker(this, "dtpFirst");
    OptionAllGuestLedger = named<QRadioButton>(this, "OptionAllGuestLedger", QStringLiteral("All guest ledger"));
    OptionCompanyWise = named<QRadioButton>(this, "OptionCompanyWise", QStringLiteral("Company wise guest ledger"));
    OptRevenueWise = named<QRadioButton>(this, "OptRevenueWise", QStringLiteral("Revenue wise (High Balance)"));
    group(this, {OptionCurrent, OptionPrevious});
    group(this, {OptionAllGuestLedger, OptionCompanyWise, OptRevenueWise});
    frameCompany = named<QGroupBox>(this, "frameCompany", QStringLiteral("Select the company name"));
    cboCompany = named<QComboBox>(frameCompany, "cboCompany");
    cboCompany->setEditable(true);
    (new QGridLayout(frameCompany))->addWidget(cboCompany, 0, 0);
    cmdpreview = named<QPushButton>(this, "cmdpreview", QStringLiteral("&Preview"));
    cmdClose = named<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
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
    connect(OptionCurrent, &QRadioButton::clicked, this, guardedCall(this, &frmGuestLedger::OptionCurrent_Click));
    connect(OptionPrevious, &QRadioButton::clicked, this, guardedCall(this, &frmGuestLedger::OptionPrevious_Click));
    connect(OptionAllGuestLedger, &QRadioButton::clicked, this,
            guardedCall(this, &frmGuestLedger::OptionAllGuestLedger_Click));
    connect(OptionCompanyWise, &QRadioButton::clicked, this, guardedCall(this, &frmGuestLedger::OptionCompanyWise_Click));
    onClick(cmdpreview, this, &frmGuestLedger::cmdpreview_Click);
    onClick(cmdClose, this, &frmGuestLedger::cmdClose_Click);
}

void frmGuestLedger::Form_Load()
{
    dtpFirst->setDate(G().BusinessDate.addDays(-1));
    OptionCurrent->setChecked(true);
    OptionAllGuestLedger->setChecked(true);
    frameCompany->hide();
}

void frmGuestLedger::applyPreset(const QVariant& how)
{
    const QVariantMap m = how.toMap();
    const QVariantMap visible = m.value(QStringLiteral("visible")).toMap();
    for (auto it = visible.cbegin(); it != visible.cend(); ++it)
        if (QWidget* w = findChild<QWidget*>(it.key()))
            w->setVisible(it.value().toBool());
    for (const QString& t : m.value(QStringLiteral("ticked")).toStringList()) {
        if (auto* o = findChild<QRadioButton*>(t))
            o->setChecked(true);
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
    cboCompany->setEditText(QString());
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

// ---------------------------------------------------------------- receipts

frmMoneyReceipt::frmMoneyReceipt(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmMoneyReceipt"));
    setWindowTitle(QStringLiteral("Money Receipt Search ..."));
    OptDate = named<QRadioButton>(this, "OptDate", QStringLiteral("By Date"));
    OptMRNo = named<QRadioButton>(this, "OptMRNo", QStringLiteral("MR No."));
    OptRegistration = named<QRadioButton>(this, "OptRegistration", QStringLiteral("By Registration"));
    OptReservation = named<QRadioButton>(this, "OptReservation", QStringLiteral("By Reservation"));
    group(this, {OptDate, OptMRNo, OptRegistration, OptReservation});
    txtSearch = named<QLineEdit>(this, "txtSearch");
    DTPdate = datePicker(this, "DTPdate");
    cmdSearch = named<QPushButton>(this, "cmdSearch", QStringLiteral("&Search"));
    ListPesk = named<QListWidget>(this, "ListPesk");
    lblTaka = named<QLabel>(this, "lblTaka");
    lblPayMode = named<QLabel>(this, "lblPayMode");
    lblUserId = named<QLabel>(this, "lblUserId");
    cmdpreview = named<QPushButton>(this, "cmdpreview", QStringLiteral("&Preview"));
    cmdClose = named<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    auto* g = new QGridLayout(this);
    int c = 0;
    for (QRadioButton* o : {OptDate, OptMRNo, OptRegistration, OptReservation})
        g->addWidget(o, 0, c++);
    g->addWidget(txtSearch, 1, 0, 1, 2);
    g->addWidget(DTPdate, 1, 2);
    g->addWidget(cmdSearch, 1, 3);
    g->addWidget(ListPesk, 2, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Taka :"), this), 3, 0);
    g->addWidget(lblTaka, 3, 1);
    g->addWidget(lblPayMode, 3, 2);
    g->addWidget(new QLabel(QStringLiteral("Received By"), this), 4, 0);
    g->addWidget(lblUserId, 4, 1);
    g->addWidget(cmdpreview, 5, 2);
    g->addWidget(cmdClose, 5, 3);
    connect(OptDate, &QRadioButton::clicked, this, [this] { OptDate_Click(); });
    for (QRadioButton* o : {OptMRNo, OptRegistration, OptReservation})
        connect(o, &QRadioButton::clicked, this, [this] { OptText_Click(); });
    onClick(cmdSearch, this, &frmMoneyReceipt::cmdSearch_Click);
    connect(ListPesk, &QListWidget::itemClicked, this, guardedCall(this, &frmMoneyReceipt::ListPesk_Click));
    onClick(cmdpreview, this, &frmMoneyReceipt::cmdpreview_Click);
    onClick(cmdClose, this, &frmMoneyReceipt::cmdClose_Click);
}

void frmMoneyReceipt::Form_Load()
{
    DTPdate->setDate(G().BusinessDate);
    OptDate->setChecked(true);
    txtSearch->setEnabled(true);
}

void frmMoneyReceipt::OptDate_Click()
{
    txtSearch->setEnabled(false);
    DTPdate->setEnabled(true);
    DTPdate->setFocus();
}

void frmMoneyReceipt::OptText_Click()
{
    DTPdate->setEnabled(false);
    txtSearch->setEnabled(true);
    txtSearch->setFocus();
}

void frmMoneyReceipt::cmdSearch_Click()
{
    const accounts::ReceiptSearch by = OptDate->isChecked() ? accounts::ReceiptSearch::ByDate
        : OptMRNo->isChecked()                              ? accounts::ReceiptSearch::ByOnAccountOf
                                                            : accounts::ReceiptSearch::ByRegistration;
    const QStringList lines = accounts::findReceipts(db(), by, txtSearch->text(), DTPdate->date());
    ListPesk->clear();
    ListPesk->addItems(lines);
    if (lines.size() == 1 && lines.first() == QLatin1String("0"))
        return;
    ListPesk->setCurrentRow(0);
    ListPesk_Click();
}

void frmMoneyReceipt::ListPesk_Click()
{
    const QString no = ListPesk->currentItem() ? accounts::receiptNoOfLine(ListPesk->currentItem()->text()) : QString();
    if (no == QLatin1String("0")) {
        lblTaka->clear();
        lblPayMode->clear();
        lblUserId->clear();
        return;
    }
    const accounts::ReceiptDetail d = accounts::receiptDetail(db(), no);
    if (!d.found)
        return;
    lblTaka->setText(d.taka);
    lblPayMode->setText(d.payMode);
    lblUserId->setText(d.userId);
}

void frmMoneyReceipt::cmdpreview_Click()
{
    const QString no = ListPesk->currentItem() ? accounts::receiptNoOfLine(ListPesk->currentItem()->text()) : QString();
    launch(folio::receiptReport(no));
}

void frmMoneyReceipt::cmdClose_Click() { Unload(); }

// ---------------------------------------------------------------- advances

frmadvreport::frmadvreport(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmadvreport"));
    setWindowTitle(QStringLiteral("Advance Payment Report"));
    d1 = datePicker(this, "d1");
    d2 = datePicker(this, "d2");
    OptAllAdvance = named<QRadioButton>(this, "OptAllAdvance", QStringLiteral("All Reservation Advance"));
    OptBalanceAdvance = named<QRadioButton>(this, "OptBalanceAdvance", QStringLiteral("All Balance Advance"));
    OptRefundAdvance = named<QRadioButton>(this, "OptRefundAdvance", QStringLiteral("All Refund Advance"));
    group(this, {OptAllAdvance, OptBalanceAdvance, OptRefundAdvance});
    cmdview = named<QPushButton>(this, "cmdview", QStringLiteral("&Preview"));
    cmdClose = named<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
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
    d1->setDate(G().BusinessDate);
    d2->setDate(G().BusinessDate);
    OptAllAdvance->setChecked(true);
}

void frmadvreport::cmdview_Click()
{
    const accounts::AdvanceSelection s = OptBalanceAdvance->isChecked() ? accounts::AdvanceSelection::Balance
        : OptRefundAdvance->isChecked()                                   ? accounts::AdvanceSelection::Refund
                                                                          : accounts::AdvanceSelection::All;
    launch(accounts::advanceReport(d1->date(), d2->date(), s));
}

void frmadvreport::cmdClose_Click() { Unload(); }

}  // namespace hotel
