/*
 * Shows and updates one collection case of the city ledger. The due-card list puts the case number
 * into the read-only txtLedgerNo, prcCollection loads that case into the boxes, cmdUpdate_Click
 * reads them back into a CollectionUpdate and has it stored, and cmdRefresh_Click empties the
 * form. The number in txtLedgerNo is the only link between loading and updating: both turn it into
 * an id through ledgerNo, where 0 stands for no case.
 */
#include "frmcitycollection.h"
#include "frmduecardlist.h"

#include "accounts/desk/ledgeredit.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <limits>

namespace hotel {

using namespace formkit;
using accounts::CollectionUpdateResult;

namespace {
QString plain(Money m) { return m.toString(); }
}  // namespace

frmCityCollection::frmCityCollection(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmCityCollection"));
    setWindowTitle(QStringLiteral("City Collection"));
    auto* g = new QGridLayout(this);
    g->addWidget(heading(QStringLiteral("Bank Cheque & Credit Card Collection"), this), 0, 0, 1, 4);
    int slot = 0;
    // Lays out caption and control pairs in the order of the calls, two pairs to a row. For
    // txtAccountNo slot is 5, so row = 1 + 5 / 2 = 3 and col = (5 % 2) * 2 = 2: the caption goes
    // to column 2 and the box to column 3. A box inserted between others shifts all that follow
    // it.
    auto place = [&](const char* caption, QWidget* w) {
        const int row = 1 + slot / 2, col = (slot % 2) * 2;
        g->addWidget(new QLabel(QString::fromLatin1(caption), this), row, col);
        g->addWidget(w, row, col + 1);
        ++slot;
    };
    auto box = [&](const char* name, const char* caption) {
        auto* e = make<QLineEdit>(this, name);
        place(caption, e);
        return e;
    };
    auto dateBox = [&](const char* name, const char* caption) {
        auto* d = make<QDateEdit>(this, name);
        d->setDisplayFormat(longDateFormat());
        place(caption, d);
        return d;
    };
    auto combo = [&](const char* name, const char* caption) {
        auto* c = make<QComboBox>(this, name);
        // Editable, because prcCollection shows the stored value with setEditText, which works
        // without the value being in the list.
        c->setEditable(true);
        place(caption, c);
        return c;
    };
    txtLedgerNo = box("txtLedgerNo", "Ledger No.");
    txtLedgerNo->setReadOnly(true);
    txtBillNo = box("txtBillNo", "Bill No.");
    txtGuestName = box("txtGuestName", "Guest Name");
    txtCompanyCode = box("txtCompanyCode", "Company Name");
    txtCompanyName = box("txtCompanyName", "");
    txtAccountNo = box("txtAccountNo", "On Account Of");
    cboPayMode = combo("cboPayMode", "Pay Mode");
    txtChequeNo = box("txtChequeNo", "Cheque No.");
    dtpChequeDate = dateBox("dtpChequeDate", "Cheque Date");
    txtReceivedAmt = box("txtReceivedAmt", "Received (BDT)");
    txtBankName = box("txtBankName", "Bank Name");
    dtpReceiptDate = dateBox("dtpReceiptDate", "Reeceipt Date");
    txtReeceiptNo = box("txtReeceiptNo", "Reeceipt No.");
    txtRefNo = box("txtRefNo", "Ref. No.");
    txtCardAmount = box("txtCardAmount", "Amount (BDT)");
    txtCommission = box("txtCommission", "C.C Commis. (BDT)");
    cboCardName = combo("cboCardName", "Card Name");
    txtCardNo = box("txtCardNo", "Card No.");
    dtpExpDate = dateBox("dtpExpDate", "Exp. Date");
    txtBadDebit = box("txtBadDebit", "Bad Debit (BDT)");
    txtAdjustment = box("txtAdjustment", "Adjustment (BDT)");
    txtRemarks = box("txtRemarks", "Remarks");
    // The five amounts of a case are typed in whole poisa, of either sign (a
    // minus undoes part of what was settled; an empty box is none), and read
    // by their kind at the update: what is no such amount is refused naming
    // its box, never stored as 0.
    for (const auto& [e, name] : {std::pair{txtReceivedAmt, "Received (BDT)"}, std::pair{txtCardAmount, "Amount (BDT)"},
                                  std::pair{txtCommission, "C.C Commis. (BDT)"}, std::pair{txtBadDebit, "Bad Debit (BDT)"},
                                  std::pair{txtAdjustment, "Adjustment (BDT)"}})
        entry::moneyBox(e, QString::fromLatin1(name), AmountFloor::Any);
    lblDebit = make<QLabel>(this, "lblDebit");
    lblCredit = make<QLabel>(this, "lblCredit");
    lblPostBy = make<QLabel>(this, "lblPostBy");
    lblEditBy = make<QLabel>(this, "lblEditBy");
    // The two sums sit under their own heading, on a row of their own.
    slot += slot % 2;
    // With 22 controls placed, slot is 22 and the heading takes row 1 + 22 / 2 = 12. Adding 2
    // skips the rest of that row, so the sums start on row 13.
    g->addWidget(new QLabel(QStringLiteral("Calculation"), this), 1 + slot / 2, 0);
    slot += 2;
    place("Debit :", lblDebit);
    place("Credit :", lblCredit);
    place("Post By :", lblPostBy);
    place("Edit By :", lblEditBy);
    cmdRefresh = make<QPushButton>(this, "cmdRefresh", QStringLiteral("&Refresh"));
    cmdDueList = make<QPushButton>(this, "cmdDueList", QStringLiteral("&Due List"));
    cmdUpdate = make<QPushButton>(this, "cmdUpdate", QStringLiteral("&Update"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    // slot is 28 by now and the last labels are on row 14, so the buttons go to row 2 + 28 / 2 =
    // 16 with row 15 left empty.
    const int last = 2 + slot / 2;
    int c = 0;
    for (QPushButton* b : {cmdRefresh, cmdDueList, cmdUpdate, cmdClose})
        g->addWidget(b, last, c++);

    // The cashier's Enter order.
    const QList<QPair<QWidget*, QWidget*>> order = {
        {txtLedgerNo, txtBillNo},       {txtBillNo, txtGuestName},        {txtGuestName, txtCompanyCode},
        {txtCompanyCode, txtCompanyName}, {txtCompanyName, txtAccountNo}, {txtAccountNo, cboPayMode},
        {cboPayMode, txtChequeNo},      {txtChequeNo, dtpChequeDate},     {dtpChequeDate, txtReceivedAmt},
        {txtReceivedAmt, txtBankName},  {txtBankName, txtRemarks},        {dtpReceiptDate, txtReeceiptNo},
        {txtReeceiptNo, txtRefNo},      {txtRefNo, txtCardAmount},        {txtCardAmount, txtCommission},
        {txtCommission, cboCardName},   {cboCardName, txtCardNo},         {txtCardNo, dtpExpDate},
        {dtpExpDate, txtAdjustment},    {txtAdjustment, txtRemarks}};
    // The pairs form two runs that both end in Remarks: one from Ledger No. through Bank Name, the
    // other from the receipt date through Adjustment.
    for (const auto& p : order) {
        // The lambda copies this pointer. Capturing p by reference instead would leave it pointing
        // into order, which is gone when the constructor returns.
        QWidget* next = p.second;
        onEnter(p.first, [next] { next->setFocus(); });
    }
    onClick(cmdRefresh, this, &frmCityCollection::cmdRefresh_Click);
    onClick(cmdDueList, this, &frmCityCollection::cmdDueList_Click);
    onClick(cmdUpdate, this, &frmCityCollection::cmdUpdate_Click, QStringLiteral("The collection could not be saved"));
    onClick(cmdClose, this, &frmCityCollection::cmdClose_Click);
}

void frmCityCollection::Form_Load()
{
    // At 15 twips to the pixel, 9885 / 15 = 659 and 6990 / 15 = 466.
    resize(659, 466);   // 9885 x 6990 twips
    move(0, 0);
}

// The locked Ledger No. box, filled by the due-card list, read whole: a text
// that is no number is no case (0), which loads and updates nothing.
static qint64 ledgerNo(const QString& text)
{
    // The upper limit is the largest qint64 divided by the Money scale, so an accepted number can
    // be multiplied by that scale without overflow. The lower limit of 1 shuts out zero and
    // negatives, which keeps 0 free to mean no case.
    return entry::wholeIn(text, 1, std::numeric_limits<qint64>::max() / Money::kUnitsPerTaka).value_or(0);
}

// Expects txtLedgerNo to be filled already. If no case is found it returns before touching a box,
// so the form keeps what it showed.
void frmCityCollection::prcCollection()
{
    const std::optional<accounts::CollectionCase> k =
        accounts::loadCollection(db(), ledgerNo(txtLedgerNo->text()));
    if (!k)
        return;
    txtBillNo->setText(k->billNo);
    txtGuestName->setText(k->guestName);
    txtCompanyCode->setText(k->caNo);
    txtCompanyName->setText(k->caName);
    txtAccountNo->setText(k->accountNo);
    cboPayMode->setEditText(k->payMode);
    txtChequeNo->setText(k->chequeNo);
    dtpChequeDate->setDate(k->chequeDate);
    txtReceivedAmt->setText(plain(k->received));
    txtBankName->setText(k->bankName);
    dtpReceiptDate->setDate(k->receiptDate);
    txtReeceiptNo->setText(k->receiptNo);
    txtRefNo->setText(k->refNo);
    txtCardAmount->setText(plain(k->cardAmount));
    txtCommission->setText(plain(k->commission));
    cboCardName->setEditText(k->cardName);
    txtCardNo->setText(k->cardNo);
    dtpExpDate->setDate(k->expDate);
    txtBadDebit->setText(plain(k->badDebit));
    txtAdjustment->setText(plain(k->adjustment));
    txtRemarks->setText(k->remarks);
    // The two sums are those of the case as loaded; typing in the amount boxes does not
    // recalculate them.
    lblDebit->setText(plain(k->debit));
    lblCredit->setText(plain(k->credit()));
    lblPostBy->setText(k->postedBy);
    lblEditBy->setText(k->editBy);
}

void frmCityCollection::cmdUpdate_Click()
{
    // Only an empty number is caught here, before the amounts are looked at. A text that is no
    // valid number goes on as id 0.
    if (txtLedgerNo->text().trimmed().isEmpty()) {
        ui::msgBox(QStringLiteral("There is not any data to update, please select a data ...!!!"),
                   ui::Icon::Information, QStringLiteral("Warning"));
        return;
    }
    // Each part of a collection, of either sign and no larger than the ledger
    // keeps, read by its box's kind; the update gets each as it was read.
    QStringList amounts;
    // The order counts: amounts[0] to amounts[4] are picked by position below, as received, card
    // amount, commission, bad debit and adjustment. A box added or moved here has to be matched
    // there. The first refused box ends the update before anything is stored.
    for (QLineEdit* box : {txtReceivedAmt, txtCardAmount, txtCommission, txtBadDebit, txtAdjustment}) {
        const std::optional<Money> typed = entry::typedValue(box);
        if (!typed)
            return;
        amounts << typed->toString();
    }
    accounts::CollectionUpdate u;
    u.id = ledgerNo(txtLedgerNo->text());
    u.accountNo = txtAccountNo->text();
    u.payMode = cboPayMode->currentText();
    u.chequeNo = txtChequeNo->text();
    u.chequeDate = dtpChequeDate->date();
    u.receivedText = amounts[0];
    u.bankName = txtBankName->text();
    u.receiptDate = dtpReceiptDate->date();
    u.receiptNo = txtReeceiptNo->text();
    u.refNo = txtRefNo->text();
    u.cardAmountText = amounts[1];
    u.commissionText = amounts[2];
    u.cardName = cboCardName->currentText();
    u.cardNo = txtCardNo->text();
    u.expDate = dtpExpDate->date();
    u.badDebitText = amounts[3];
    u.adjustmentText = amounts[4];
    u.remarks = txtRemarks->text();
    const CollectionUpdateResult r = accounts::updateCollection(db(), u, variantText(G().UserId));
    // BadAmount and NoCase return with the entries left for correction. Vanished and Updated break
    // out of the switch instead, as the case on screen is done with, and the form is emptied.
    switch (r.kind) {
    case CollectionUpdateResult::BadAmount:
        ui::msgBox(QStringLiteral("Please Insert Numeric Value...Example..1340"), ui::Icon::Information,
                   QStringLiteral("NUMBER"));
        return;
    case CollectionUpdateResult::Vanished:
        ui::msgBox(QStringLiteral("This collection is no longer in the list; nothing was updated."),
                   ui::Icon::Information, QStringLiteral("Warning"));
        break;
    case CollectionUpdateResult::NoCase:
        ui::msgBox(QStringLiteral("There is not any data to update, please select a data ...!!!"),
                   ui::Icon::Information, QStringLiteral("Warning"));
        return;
    case CollectionUpdateResult::Updated:
        ui::msgBox(QStringLiteral("Record has been updated successfully"), ui::Icon::None,
                   QStringLiteral("Cofirmation"));
        break;
    }
    // This clears Ledger No. too, so another click on Update stops at the first check and does not
    // store the case again.
    cmdRefresh_Click();
}

// findChildren searches all levels, so the loop also clears the line edits inside the editable
// combo boxes and the date boxes. The dates therefore have to be set after it, or their text would
// be wiped again.
void frmCityCollection::cmdRefresh_Click()
{
    // The form comes back empty, as when it opened.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->clear();
    for (QComboBox* c : {cboPayMode, cboCardName})
        formkit::emptyList(c);
    for (QLabel* l : {lblDebit, lblCredit, lblPostBy, lblEditBy})
        l->clear();
    // The dates too: a case's dates left standing would be taken for the
    // next case's, as the form shows nothing else of the case gone.
    const QDate fresh = QDateEdit().date();
    for (QDateEdit* d : {dtpChequeDate, dtpReceiptDate, dtpExpDate})
        d->setDate(fresh);
}

void frmCityCollection::cmdDueList_Click() { windows::open(QStringLiteral("frmDueCardList")); }

void frmCityCollection::cmdClose_Click() { Unload(); }

}  // namespace hotel
