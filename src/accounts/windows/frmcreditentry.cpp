#include "frmcreditentry.h"

#include "ledgerpieces.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/ui.h"
#include "folio/moneyreceipt.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace hotel {

using accounts::CashierEntryResult;

frmcreditentry::frmcreditentry(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmcreditentry"));
    setWindowTitle(QStringLiteral("Debit/Credit Entry"));
    auto named = [](QWidget* w, const char* name) { w->setObjectName(QString::fromLatin1(name)); };
    auto box = [&](const char* name) { auto* e = new QLineEdit(this); named(e, name); return e; };
    auto combo = [&](const char* name, bool editable) {
        auto* c = new QComboBox(this);
        named(c, name);
        c->setEditable(editable);
        return c;
    };
    auto button = [&](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        named(b, name);
        return b;
    };
    cboCompany = combo("cboCompany", true);
    cboType = combo("cboType", false);
    txtdate = new QDateEdit(this);
    named(txtdate, "txtdate");
    txtdate->setCalendarPopup(true);
    Label8 = new QLabel(QStringLiteral("Credit Type"), this);
    cboCR_type = combo("cboCR_type", false);
    Label9 = new QLabel(QStringLiteral("Card Type"), this);
    cboCard = combo("cboCard", true);
    FrameCard = new QGroupBox(QStringLiteral("Card No :"), this);
    named(FrameCard, "FrameCard");
    auto* fc = new QGridLayout(FrameCard);
    txtCard1 = box("txtCard1"); txtCard2 = box("txtCard2"); txtCard3 = box("txtCard3"); txtCard4 = box("txtCard4");
    txtMM = box("txtMM"); txtYY = box("txtYY");
    int c = 0;
    for (QLineEdit* e : {txtCard1, txtCard2, txtCard3, txtCard4}) {
        e->setMaxLength(4);
        fc->addWidget(e, 0, c++);
    }
    txtMM->setMaxLength(2);
    txtYY->setMaxLength(2);
    fc->addWidget(txtMM, 0, c++);
    fc->addWidget(txtYY, 0, c++);
    FrameBank = new QGroupBox(this);
    named(FrameBank, "FrameBank");
    auto* fb = new QGridLayout(FrameBank);
    Combo4 = combo("Combo4", false);
    txtChequeNo = box("txtChequeNo");
    dtpChequeDate = new QDateEdit(this);
    named(dtpChequeDate, "dtpChequeDate");
    fb->addWidget(new QLabel(QStringLiteral("Bank Name :"), FrameBank), 0, 0);
    fb->addWidget(Combo4, 0, 1);
    fb->addWidget(new QLabel(QStringLiteral("Cheque No. :"), FrameBank), 1, 0);
    fb->addWidget(txtChequeNo, 1, 1);
    fb->addWidget(new QLabel(QStringLiteral("Cheque Date :"), FrameBank), 2, 0);
    fb->addWidget(dtpChequeDate, 2, 1);
    txtRBillNo = box("txtRBillNo");
    // Each group of the card number moves on when it is full; the full
    // expiry year goes on to the reference bill number.
    const QList<QLineEdit*> chain{txtCard1, txtCard2, txtCard3, txtCard4, txtMM, txtYY};
    for (qsizetype i = 0; i < chain.size(); ++i) {
        QLineEdit* self = chain[i];
        QWidget* next = i + 1 < chain.size() ? static_cast<QWidget*>(chain[i + 1]) : txtRBillNo;
        onSignal(self, &QLineEdit::textEdited, this, [self, next] {
            if (self->text().size() >= self->maxLength())
                next->setFocus();
        });
    }
    txtAmount = box("txtAmount");
    // The entry's amount, in whole poisa and above 0, read by its kind at
    // the leave and at the save.
    entry::moneyBox(txtAmount, QStringLiteral("Amount"), AmountFloor::AboveZero, entry::WhenEmpty::Refused);
    txtRemarks = box("txtRemarks");
    Frame2 = new QGroupBox(QStringLiteral("Adjustment Type"), this);
    named(Frame2, "Frame2");
    auto* f2 = new QGridLayout(Frame2);
    struct Opt { const char* name; const char* caption; const char* word; };
    const Opt opts[] = {{"OptTAX", "TAX", "TAX"},
                        {"OptTDS", "TDS", "TDS"},
                        {"OptVDS", "AIT", "AIT"},
                        {"OptVATCoupon", "VAT", "VAT"},
                        {"OptMiscellaneous", "Miscellaneous", "Miscellaneous"},
                        {"OptOverCharged", "Over Charged", "Over Charged"},
                        {"OptDiscount", "Discount", "Discount"},
                        {"OptCommission", "Commission", "Commission"}};
    int i = 0;
    for (const Opt& o : opts) {
        auto* r = new QRadioButton(QString::fromLatin1(o.caption), Frame2);
        named(r, o.name);
        const QString word = QString::fromLatin1(o.word);
        if (word == QLatin1String("VAT"))
            r->setChecked(true);
        onSignal(r, &QRadioButton::clicked, this, [this, word] { strAdjustType = word; });
        f2->addWidget(r, i / 4, i % 4);
        ++i;
    }
    cmdNew = button("cmdNew", "&New");
    cmdSave = button("cmdSave", "&Save");
    cmdRefresh = button("cmdRefresh", "Re&fresh");
    cmdClose = button("cmdClose", "&Close");

    auto* g = new QGridLayout(this);
    int row = 0;
    auto line = [&](const QString& caption, QWidget* w, QLabel* label = nullptr) {
        g->addWidget(label ? label : new QLabel(caption, this), row, 0);
        g->addWidget(w, row++, 1, 1, 3);
    };
    line(QStringLiteral("Ledger Name"), cboCompany);
    line(QStringLiteral("Type of Entry"), cboType);
    line(QStringLiteral("Date"), txtdate);
    line({}, cboCR_type, Label8);
    line({}, cboCard, Label9);
    g->addWidget(FrameCard, row++, 0, 1, 4);
    g->addWidget(FrameBank, row++, 0, 1, 4);
    line(QStringLiteral("Ref. Bill No"), txtRBillNo);
    line(QStringLiteral("Amount"), txtAmount);
    line(QStringLiteral("Remarks"), txtRemarks);
    g->addWidget(Frame2, row++, 0, 1, 4);
    c = 0;
    for (QPushButton* b : {cmdNew, cmdSave, cmdRefresh, cmdClose})
        g->addWidget(b, row, c++);

    onClick(cmdNew, this, &frmcreditentry::cmdNew_Click);
    onClick(cmdSave, this, &frmcreditentry::cmdSave_Click, QStringLiteral("Save"));
    onClick(cmdRefresh, this, &frmcreditentry::cmdRefresh_Click);
    onClick(cmdClose, this, &frmcreditentry::cmdClose_Click);
    onSignal(cboCompany->lineEdit(), &QLineEdit::editingFinished, this, [this] { guardedCall(this, &frmcreditentry::cboCompany_LostFocus)(); });
    onSignal(cboType, &QComboBox::currentTextChanged, this, [this] { cboType_LostFocus(); });
    onSignal(txtAmount, &QLineEdit::editingFinished, this, [this] { txtAmount_LostFocus(); });
    formkit::onPick(cboCard, [this] { FrameCard->show(); });
    // The entry type is left for the date (a debit) or for the credit type
    // (a credit, whose date stays locked), by Enter or any other way.
    formkit::onEnter(cboType, [this] { cboType_Leave(true); }, formkit::asField);
    formkit::onLeave(cboType, [this] { cboType_Leave(false); }, formkit::asField);
    formkit::onEnter(txtdate, [this] { txtRBillNo->setFocus(); }, formkit::asField);
    // A card type named: Enter goes on to the card number.
    formkit::onEnter(cboCard, [this] {
        if (cboCard->currentText().trimmed().isEmpty())
            return;
        FrameCard->show();
        txtCard1->setFocus();
    }, formkit::asField);
    // Entering the card-type box unlocks the date a credit locked and offers
    // the card types of the ledger account afresh; the list's own pop-up
    // closing is no entering, so a pick in it is kept.
    formkit::onFocus(cboCard, [this] { cboCard_GotFocus(); });
    // A credit names its credit type: the box is not left empty, however it
    // is left (Enter, Tab, a click elsewhere).
    formkit::onEnter(cboCR_type, [this] { txtRBillNo->setFocus(); }, formkit::asField);
    formkit::onLeave(cboCR_type, [this] { cboCR_type_LostFocus(); }, formkit::asField);
    // Enter walks the entry: an empty reference becomes "0" and empty
    // remarks "Nill", as the clerk sees them before the save.
    formkit::onEnter(txtRBillNo, [this] {
        if (txtRBillNo->text().isEmpty())
            txtRBillNo->setText(QStringLiteral("0"));
        txtAmount->setFocus();
    }, formkit::asField);
    formkit::onEnter(txtAmount, [this] { txtRemarks->setFocus(); }, formkit::asField);
    formkit::onEnter(txtRemarks, [this] {
        if (txtRemarks->text().isEmpty())
            txtRemarks->setText(QStringLiteral("Nill"));
        cmdSave->setFocus();
    }, formkit::asField);
}

void frmcreditentry::Form_Load()
{
    move(0, 0);
    strAdjustType = QStringLiteral("VAT");
    Combo4->addItems(accounts::cashierBankNames(db()));
    cboCard->hide();
    Label9->hide();
    FrameCard->hide();
    FrameBank->hide();
    prcEnableEntry(false);
    Label8->hide();
    cboCR_type->hide();
    cmdSave->setEnabled(false);
}

void frmcreditentry::prcEnableEntry(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{cboCompany, cboType, txtdate, txtRBillNo, txtAmount, txtRemarks,
                                                      cboCR_type, cboCard})
        w->setEnabled(on);
}

void frmcreditentry::cmdNew_Click()
{
    formkit::clearList(cboCompany);
    cboType->clear();
    txtdate->setDate(G().BusinessDate);
    txtRBillNo->clear();
    txtAmount->clear();
    txtRemarks->clear();
    formkit::clearList(cboCard);
    varLedgerAccountNo.clear();
    cboCompany->addItems(accounts::cashierLedgerNames(db()));
    cboCompany->setCurrentIndex(-1);
    cboType->addItems(accounts::entryTypes());
    cboType->setCurrentIndex(-1);
    cboCR_type->clear();
    cboCR_type->addItems(accounts::creditTypes());
    cboCR_type->setCurrentIndex(-1);
    prcEnableEntry(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Label8, cboCR_type, Label9, cboCard})
        w->hide();
    cboCompany->setFocus();
    cmdSave->setEnabled(true);
    cmdNew->setEnabled(false);
}

void frmcreditentry::cboCompany_LostFocus()
{
    const QString name = cboCompany->currentText().trimmed();
    if (name.isEmpty())
        return;
    varLedgerAccountNo =
        db().scalar(QStringLiteral("SELECT CA_NO FROM ca_list WHERE CA_NAME = ?"), {name}).toString();
    if (!varLedgerAccountNo.isEmpty() && accounts::isCardBank(db(), varLedgerAccountNo)) {
        FrameCard->show();
        Label9->show();
        cboCard->show();
        FrameBank->hide();
    }
    cboType->setFocus();
}

void frmcreditentry::cboType_LostFocus()
{
    const QString t = cboType->currentText();
    if (t.isEmpty())
        return;
    if (t == QLatin1String("DEBIT")) {
        Label8->hide();
        cboCR_type->hide();
        txtdate->setEnabled(true);
    } else {
        // A credit locks its date until the card-type box is entered. The
        // focus stays in the entry type until the clerk leaves it
        // (cboType_Leave): the arrow keys walking past CREDIT do not throw
        // the clerk into the credit type.
        txtdate->setEnabled(false);
        Label8->show();
        cboCR_type->show();
        cboCR_type->setEnabled(true);
    }
}

void frmcreditentry::cboType_Leave(bool byEnter)
{
    const QString t = cboType->currentText();
    if (t.isEmpty()) {
        // Left empty it keeps the focus where it went; Enter walks on.
        if (byEnter)
            txtdate->setFocus();
        return;
    }
    if (t == QLatin1String("DEBIT"))
        txtdate->setFocus();
    else
        cboCR_type->setFocus();
}

void frmcreditentry::cboCR_type_LostFocus()
{
    // A box a debit hid, or a save locked, is not being left by the clerk.
    if (cboCR_type->isHidden() || !cboCR_type->isEnabled())
        return;
    if (cboCR_type->currentText().isEmpty()) {
        ui::msgBox(QStringLiteral("Please Select Credit Type...."), ui::Icon::Information, QStringLiteral("EMPTY"));
        cboCR_type->setFocus();
        return;
    }
    txtRBillNo->setFocus();
}

void frmcreditentry::cboCard_GotFocus()
{
    txtdate->setEnabled(true);
    Label9->show();
    cboCard->show();
    cboCard->setEnabled(true);
    cboCard->clear();
    cboCard->addItems(accounts::cashierCardTypeNames(db(), varLedgerAccountNo));
    cboCard->setCurrentIndex(-1);
    if (!varLedgerAccountNo.isEmpty() && accounts::isCardBank(db(), varLedgerAccountNo)) {
        FrameCard->show();
        FrameBank->hide();
    }
}

void frmcreditentry::txtAmount_LostFocus()
{
    if (txtAmount->text().isEmpty() || entry::typedPeek(txtAmount))
        return;
    // A number too large, with more than two decimals or not above 0 is
    // said by name and keeps its text, for the clerk to mend; what is no
    // number at all gets the form's own words and the box is emptied.
    const std::optional<Money> typed = Money::parse(txtAmount->text());
    if (typed || amountFault(txtAmount->text(), AmountFloor::Any) == AmountFault::TooLarge) {
        entry::typedValue(txtAmount);
        return;
    }
    ui::msgBox(QStringLiteral("Please Insert Numeric Value...Example..1340"), ui::Icon::Information,
               QStringLiteral("NUMBER"));
    txtAmount->clear();
    entry::focusField(txtAmount);
}

accounts::CashierEntry frmcreditentry::entry() const
{
    accounts::CashierEntry e;
    e.ledgerName = cboCompany->currentText();
    e.entryType = cboType->currentText();
    e.date = txtdate->date();
    e.creditType = cboCR_type->isVisible() || !cboCR_type->isHidden() ? cboCR_type->currentText() : QString();
    e.cardTypeName = cboCard->isHidden() ? QString() : cboCard->currentText().trimmed();
    e.cardGroups = {txtCard1->text(), txtCard2->text(), txtCard3->text(), txtCard4->text()};
    e.expiryMonth = txtMM->text();
    e.expiryYear = txtYY->text();
    e.chequeNo = txtChequeNo->text();
    e.bankName = Combo4->currentText();
    e.chequeDate = dtpChequeDate->date();
    e.refBillNo = txtRBillNo->text();
    e.amountText = txtAmount->text();
    e.remarks = txtRemarks->text();
    e.adjustType = strAdjustType;
    return e;
}

void frmcreditentry::cmdSave_Click()
{
    // A day closed meanwhile is said before a box typed wrongly.
    if (!ui::dayStillOpen())
        return;
    // A typed amount is held to its box's kind before anything else.
    if (!txtAmount->text().trimmed().isEmpty() && !entry::typedValue(txtAmount))
        return;
    // The form's words for an empty ledger, entry type or amount name no
    // field: the first empty one is marked and takes the focus.
    for (QWidget* w : std::initializer_list<QWidget*>{cboCompany, cboType, txtAmount}) {
        const QString text = w == txtAmount ? txtAmount->text() : static_cast<QComboBox*>(w)->currentText();
        if (text.trimmed().isEmpty()) {
            ui::msgBox(QStringLiteral("Please Insert the Proper Value......"), ui::Icon::Information,
                       QStringLiteral("EMPTY"));
            entry::focusField(w);
            return;
        }
    }
    const CashierEntryResult r = accounts::saveCashierEntry(db(), entry());
    const QString empty = QStringLiteral("EMPTY");
    switch (r.kind) {
    case CashierEntryResult::Saved:
        prcEnableEntry(false);
        cmdSave->setEnabled(false);
        cmdNew->setEnabled(true);
        cmdNew->setFocus();
        // The entry's money receipt goes to its preview once the save has
        // committed; the locked entry left on screen says it was saved.
        accounts::pieces::launch(folio::receiptReport(r.receiptNo));
        return;
    case CashierEntryResult::Incomplete:
    case CashierEntryResult::BadEntryType:
        ui::msgBox(QStringLiteral("Please Insert the Proper Value......"), ui::Icon::Information, empty);
        cboCompany->setFocus();
        return;
    case CashierEntryResult::BadAmount:
        ui::msgBox(numberRefusal(QStringLiteral("Amount"), accounts::amountRange()), ui::Icon::Information,
                   QStringLiteral("NUMBER"));
        txtAmount->setFocus();
        return;
    case CashierEntryResult::BadCreditType:
        ui::msgBox(QStringLiteral("Please Select Credit Type...."), ui::Icon::Information, empty);
        cboCR_type->setFocus();
        return;
    case CashierEntryResult::UnknownAccount:
        ui::msgBox(QStringLiteral("No account is named \"%1\"; nothing was saved.").arg(cboCompany->currentText().trimmed()),
                   ui::Icon::Information, empty);
        cboCompany->setFocus();
        return;
    case CashierEntryResult::ReceiptsUsedUp:
        ui::msgBox(QStringLiteral("Today's money receipt numbers are used up; nothing was saved."), ui::Icon::Critical,
                   QStringLiteral("Warning"));
        return;
    }
}

void frmcreditentry::cmdRefresh_Click()
{
    Unload();
    windows::open(QStringLiteral("frmcreditentry"));
}

void frmcreditentry::cmdClose_Click() { Unload(); }

}  // namespace hotel
