/*
 * Runs the payment dialog: the cashier picks a pay mode, an account, room or currency, and a
 * stage, and the confirmed choice is handed on to the service entry form. Picking a mode writes
 * its word to the shared postingValues(), refills the lists from the database by that word and
 * shows only the boxes that mode needs. Closing copies the controls into a plain state, lets
 * confirmPayment work out the outcome, asks once, and then writes postingValues(), the G() receipt
 * fields and the service form. Form_Load must run before the dialog is shown, since it sets the
 * cash defaults.
 */
#include "frmpament.h"

#include "frmservice.h"
#include "folio/cityaccounts.h"
#include "folio/handover.h"
#include "folio/servicecharge.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "desktop/forms.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace hotel {

using namespace folio;

namespace {

// The cast holds because the lookup is by frmservice's own typeid. The result can be null, so
// callers test it before use.
frmservice* shownServiceForm() { return static_cast<frmservice*>(forms::findInstance(typeid(frmservice))); }

// Appends only, so a list that is filled again has to be cleared first, as FillPayLists does.
void fill(QComboBox* c, const QStringList& items)
{
    for (const QString& s : items)
        c->addItem(s);
}

}  // namespace

frmpament::frmpament()
{
    setWindowTitle(QStringLiteral("Payment"));
    setObjectName(QStringLiteral("frmpament"));
    auto* g = new QGridLayout(this);
    auto* frame1 = new QGroupBox(this);
    auto* f1 = new QGridLayout(frame1);
    Text2 = new QLineEdit(frame1);
    Text3 = new QPlainTextEdit(frame1);
    Text4 = new QPlainTextEdit(frame1);
    // The list type is spelt out because a line edit and a plain text edit give a bare braced list
    // no common type to deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{Text2, Text3, Text4})
        w->setEnabled(false);
    Text2->setReadOnly(true);  // the service form's room, copied for display
    f1->addWidget(Text2, 0, 0);
    f1->addWidget(Text3, 0, 1);
    f1->addWidget(Text4, 0, 2);
    g->addWidget(frame1, 0, 0, 1, 4);

    // All seven share this dialog as parent, so Qt keeps them mutually exclusive by itself. The
    // three stage ticks below are check boxes and get no such help; stage() does it for them.
    Option3 = new QRadioButton(QStringLiteral("Cash"), this);
    OptCard = new QRadioButton(QStringLiteral("Credit Card"), this);
    Option1 = new QRadioButton(QStringLiteral("Company Credit"), this);
    OptRoom = new QRadioButton(QStringLiteral("Room Credit"), this);
    OptFC = new QRadioButton(QStringLiteral("Foreign Currency"), this);
    OptBankCheque = new QRadioButton(QStringLiteral("Bank Cheque"), this);
    Option2 = new QRadioButton(QStringLiteral("M-Banking"), this);
    // Checking a button from code does not emit clicked, so Option3_Click does not run here.
    // Form_Load sets the matching cash values by hand.
    Option3->setChecked(true);
    int row = 1;
    // The buttons take rows 1 to 7. The fixed rows of the combos further down depend on this
    // order: Combo1 in row 2 stands beside Credit Card, Combo2 in row 5 beside Foreign Currency,
    // Combo3 in row 6 beside Bank Cheque. Adding or moving a button means moving them too.
    for (QRadioButton* r : {Option3, OptCard, Option1, OptRoom, OptFC, OptBankCheque, Option2})
        g->addWidget(r, row++, 0);
    Check1 = new QCheckBox(QStringLiteral("Adv"), this);
    Check2 = new QCheckBox(QStringLiteral("Part"), this);
    Check3 = new QCheckBox(QStringLiteral("Final"), this);
    Check3->setChecked(true);
    auto* ticks = new QHBoxLayout;
    for (QCheckBox* c : {Check1, Check2, Check3})
        ticks->addWidget(c);
    g->addLayout(ticks, row++, 0, 1, 4);
    Combo1 = new QComboBox(this);
    Combo2 = new QComboBox(this);
    Combo3 = new QComboBox(this);
    g->addWidget(Combo1, 2, 1, 1, 3);
    g->addWidget(Combo2, 5, 1, 1, 3);
    g->addWidget(Combo3, 6, 1, 1, 3);

    FrameCard = new QGroupBox(this);
    auto* fc = new QGridLayout(FrameCard);
    txtCard1 = new QLineEdit(FrameCard);
    txtCard2 = new QLineEdit(FrameCard);
    txtCard3 = new QLineEdit(FrameCard);
    txtCard4 = new QLineEdit(FrameCard);
    txtMM = new QLineEdit(FrameCard);
    txtYY = new QLineEdit(FrameCard);
    fc->addWidget(new QLabel(QStringLiteral("Card No :"), FrameCard), 0, 0);
    int k = 1;
    for (QLineEdit* e : {txtCard1, txtCard2, txtCard3, txtCard4})
        fc->addWidget(e, 0, k++);
    fc->addWidget(new QLabel(QStringLiteral("Expire Date :"), FrameCard), 1, 0);
    fc->addWidget(new QLabel(QStringLiteral("MM"), FrameCard), 1, 1);
    fc->addWidget(txtMM, 1, 2);
    fc->addWidget(new QLabel(QStringLiteral("YY"), FrameCard), 1, 3);
    fc->addWidget(txtYY, 1, 4);
    g->addWidget(FrameCard, row++, 0, 1, 4);

    FrameBank = new QGroupBox(this);
    auto* fb = new QGridLayout(FrameBank);
    txtChequeNo = new QLineEdit(FrameBank);
    Combo4 = new QComboBox(FrameBank);
    dtpChequeDate = new QDateEdit(FrameBank);
    dtpChequeDate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    fb->addWidget(new QLabel(QStringLiteral("Cheque No. :"), FrameBank), 0, 0);
    fb->addWidget(txtChequeNo, 0, 1);
    fb->addWidget(new QLabel(QStringLiteral("Bank Name :"), FrameBank), 1, 0);
    fb->addWidget(Combo4, 1, 1);
    fb->addWidget(new QLabel(QStringLiteral("Cheque Date :"), FrameBank), 2, 0);
    fb->addWidget(dtpChequeDate, 2, 1);
    g->addWidget(FrameBank, row++, 0, 1, 4);

    FrameFC = new QGroupBox(this);
    auto* ff = new QGridLayout(FrameFC);
    txtRate = new QLineEdit(FrameFC);
    txtChange = new QLineEdit(FrameFC);
    txtTotAmt = new QLineEdit(FrameFC);
    ff->addWidget(new QLabel(QStringLiteral("F/C Rate"), FrameFC), 0, 0);
    ff->addWidget(txtRate, 0, 1);
    ff->addWidget(new QLabel(QStringLiteral("Change Amount"), FrameFC), 1, 0);
    ff->addWidget(txtChange, 1, 1);
    ff->addWidget(new QLabel(QStringLiteral("Total Amount BDT"), FrameFC), 2, 0);
    ff->addWidget(txtTotAmt, 2, 1);
    // An empty box counts as 0; any other text that is no amount is refused
    // naming its box, never read by the number it begins with.
    entry::exactMoneyBox(txtRate, QStringLiteral("F/C Rate"), AmountFloor::ZeroOrMore);  // as the currency list keeps it
    entry::moneyBox(txtChange, QStringLiteral("Change Amount"), AmountFloor::ZeroOrMore);
    entry::moneyBox(txtTotAmt, QStringLiteral("Total Amount BDT"), AmountFloor::ZeroOrMore);
    g->addWidget(FrameFC, row++, 0, 1, 4);

    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    g->addWidget(cmdClose, row, 3);

    // The opening state for cash, which needs no list and no frame. Combo1 is missing here because
    // Form_Load hides it.
    for (QWidget* w : std::initializer_list<QWidget*>{Combo2, Combo3, FrameCard, FrameBank, FrameFC})
        w->setVisible(false);

    // Ties a button to a handler of this class and runs it inside ui::guarded. The member pointer
    // h is captured by value, as the lambda outlives this constructor.
    auto on = [this](QAbstractButton* b, void (frmpament::*h)()) {
        onSignal(b, &QAbstractButton::clicked, this, [this, h] { ui::guarded([&] { (this->*h)(); }); });
    };
    on(Option3, &frmpament::Option3_Click);
    on(OptCard, &frmpament::OptCard_Click);
    on(Option1, &frmpament::Option1_Click);
    on(OptRoom, &frmpament::OptRoom_Click);
    on(OptFC, &frmpament::OptFC_Click);
    on(OptBankCheque, &frmpament::OptBankCheque_Click);
    on(Option2, &frmpament::Option2_Click);
    on(Check1, &frmpament::Check1_Click);
    on(Check2, &frmpament::Check2_Click);
    on(Check3, &frmpament::Check3_Click);
    on(cmdClose, &frmpament::cmdClose_Click);
    // activated fires when the user chooses an entry, not when code sets the index. Handlers that
    // preselect an entry therefore call Combo1_Click or Combo2_Click themselves.
    onSignal(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    onSignal(Combo2, &QComboBox::activated, this, [this] { ui::guarded([&] { Combo2_Click(); }); });
    onSignal(txtChange, &QLineEdit::textChanged, this, [this] { txtChange_Change(); });
    // Without these two filters the Enter keys of the currency list and the amount box would not
    // reach eventFilter.
    Combo2->installEventFilter(this);
    txtChange->installEventFilter(this);
    // Card number: each full group moves on to the next box.
    const std::pair<QLineEdit*, QWidget*> chain[] = {{txtCard1, txtCard2}, {txtCard2, txtCard3}, {txtCard3, txtCard4},
                                                     {txtCard4, txtMM},    {txtMM, txtYY},       {txtYY, cmdClose}};
    // Focus moves when the length equals the full size exactly: the fourth character in txtCard1
    // goes on to txtCard2, the second in txtMM to txtYY, and the second in txtYY to the Close
    // button.
    for (const auto& [from, to] : chain) {
        const int full = (from == txtMM || from == txtYY) ? 2 : 4;
        // A plain copy, because a lambda may not capture a structured binding before C++20.
        QWidget* next = to;
        onSignal(from, &QLineEdit::textChanged, this, [next, full](const QString& t) {
            if (t.size() == full)
                next->setFocus();
        });
    }
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{Text2, "Text2"}, {Text3, "Text3"}, {Text4, "Text4"}, {Option3, "Option3"},
                           {OptCard, "OptCard"}, {Option1, "Option1"}, {OptRoom, "OptRoom"}, {OptFC, "OptFC"},
                           {OptBankCheque, "OptBankCheque"}, {Option2, "Option2"}, {Check1, "Check1"},
                           {Check2, "Check2"}, {Check3, "Check3"}, {Combo1, "Combo1"}, {Combo2, "Combo2"},
                           {Combo3, "Combo3"}, {Combo4, "Combo4"}, {FrameCard, "FrameCard"}, {FrameBank, "FrameBank"},
                           {FrameFC, "FrameFC"}, {txtCard1, "txtCard1"}, {txtCard2, "txtCard2"},
                           {txtCard3, "txtCard3"}, {txtCard4, "txtCard4"}, {txtMM, "txtMM"}, {txtYY, "txtYY"},
                           {txtChequeNo, "txtChequeNo"}, {dtpChequeDate, "dtpChequeDate"}, {txtRate, "txtRate"},
                           {txtChange, "txtChange"}, {txtTotAmt, "txtTotAmt"}, {cmdClose, "cmdClose"}});
}

// Enter in the currency list moves on to the amount, Enter there to the
// confirming button.
bool frmpament::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (entry::isEnterKey(key)) {
            if (o == Combo2) {
                txtChange->setFocus();
                // Returning true swallows the key, so the same Enter does not also travel on to
                // the dialog and press a default button.
                return true;
            }
            if (o == txtChange) {
                cmdClose->setFocus();
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

void frmpament::showModal()
{
    // Built afresh for each payment, so no control keeps anything from the one before; what
    // outlives the dialog is in postingValues(), G() and the service form.
    frmpament dlg;
    dlg.Form_Load();
    // Its place is taken from the main window's work area, not the screen's
    // corner over the menu and tool bars.
    forms::placeOfItsOwn(&dlg);
    ui::execDialog(dlg);
}

void frmpament::Form_Load()
{
    // With no service form open the three display boxes stay empty. Text2 matters beyond display:
    // FillPayLists uses it to leave the guest's own room out of the transfer list.
    if (frmservice* s = shownServiceForm()) {
        Text2->setText(s->Text2->text());
        Text3->setPlainText(s->Text3->toPlainText());
        Text4->setPlainText(s->Text4->toPlainText());
    }
    // Matches the Cash button that the constructor checked, so the posting values agree with the
    // screen even if no mode is ever clicked.
    postingValues().PayWord = QStringLiteral("Cash");
    postingValues().PostServiceCode = QStringLiteral("SP004");
    Combo1->setVisible(false);
    m_mark = QStringLiteral("(Final)");
    fill(Combo4, chequeBankNames(db()));
    // A combo box selects its first entry as soon as one is added. Setting -1 undoes that, so no
    // bank is passed on unless one is picked.
    Combo4->setCurrentIndex(-1);
    // Its designed place, taken from the main window's work area rather than
    // the screen's corner, where it would sit over the menu and the toolbar.
    const QPoint at(2500 / 15, 500 / 15);
    QMdiArea* area = forms::mdiArea();
    // A dialog is moved in screen coordinates, so the point, 166 by 33 after the whole-number
    // division, is mapped from the work area. With no visible work area it is used as it stands.
    move(area && area->isVisible() ? area->viewport()->mapToGlobal(at) : at);
}

// ------------------------------------------------------------------ stage ticks

void frmpament::stage(QCheckBox* changed, const char* mark)
{
    // The changed box keeps the state the click gave it. Clearing the others with setChecked emits
    // no clicked, so their handlers do not run and overwrite the mark.
    for (QCheckBox* c : {Check1, Check2, Check3})
        if (c != changed)
            c->setChecked(false);
    m_mark = QString::fromLatin1(mark);
}

void frmpament::Check1_Click() { stage(Check1, "(Adv)"); }
void frmpament::Check2_Click() { stage(Check2, "(Part)"); }
void frmpament::Check3_Click() { stage(Check3, "(Final)"); }

void frmpament::clearStages()
{
    for (QCheckBox* c : {Check1, Check2, Check3})
        c->setChecked(false);
}

// ------------------------------------------------------------------ pay modes

void frmpament::showOnly(std::initializer_list<QWidget*> on, std::initializer_list<QWidget*> off)
{
    // A widget named in neither list keeps the visibility it had, so each mode must name what it
    // wants changed.
    for (QWidget* w : on)
        w->setVisible(true);
    for (QWidget* w : off)
        w->setVisible(false);
}

void frmpament::preselect(QComboBox* c, int index)
{
    // A list shorter than the entry wanted gets its first entry.
    if (c->count() == 0) {
        c->setCurrentIndex(-1);
        return;
    }
    // Asked for index 1, a list of three gives its second entry, while a list of one gives qMin(1,
    // 0) = 0, its only entry.
    c->setCurrentIndex(qMin(index, c->count() - 1));
}

void frmpament::payMode(PayMode m)
{
    // The word has to be stored before FillPayLists, which reads it to decide what to load. The
    // service code is not set here; it follows from the confirmation in cmdClose_Click.
    postingValues().PayWord = QString::fromLatin1(payModeInfo(m).payWord);
    clearStages();
    FillPayLists();
}

void frmpament::Option3_Click()
{
    // Cash has no list to load, so it bypasses payMode and sets both the word and the service code
    // directly, the same pair as in Form_Load.
    postingValues().PayWord = QStringLiteral("Cash");
    postingValues().PostServiceCode = QStringLiteral("SP004");
    showOnly({}, {Combo1, Combo2, Combo3, FrameFC, FrameCard});
    Check1->setChecked(false);
    Check2->setChecked(false);
    Check3->setChecked(true);
    Check3_Click();
    // Until now Enter on a box or a tick confirms nothing (Close with the
    // focus takes Enter itself).
    entry::declareDefault(cmdClose);
}

void frmpament::OptCard_Click()
{
    // payMode comes before showOnly in the mode handlers, because FillPayLists makes Combo1
    // visible whatever the mode. In the other order, modes that do not use Combo1 would end up
    // showing it.
    payMode(PayMode::Card);
    showOnly({Combo1, FrameCard}, {Combo2, Combo3, FrameFC});
    preselect(Combo1, 1);
    Combo1_Click();
    Combo1->setFocus();
}

void frmpament::Option1_Click()
{
    payMode(PayMode::Company);
    showOnly({Combo1}, {Combo2, Combo3, FrameFC, FrameCard});
    preselect(Combo1, 1);
    Combo1_Click();
    Combo1->setFocus();
}

void frmpament::OptRoom_Click()
{
    payMode(PayMode::Room);
    showOnly({Combo1}, {Combo2, Combo3, FrameFC, FrameCard});
    preselect(Combo1, 0);
    Combo1_Click();
    Combo1->setFocus();
}

void frmpament::OptFC_Click()
{
    payMode(PayMode::Foreign);
    showOnly({Combo2, FrameFC}, {Combo1, Combo3, FrameCard, FrameBank});
    preselect(Combo2, 0);
    // Called by hand so that the rate of the preselected currency is already in its box before the
    // user touches the list.
    Combo2_Click();
    Combo2->setFocus();
}

void frmpament::OptBankCheque_Click()
{
    payMode(PayMode::Cheque);
    showOnly({Combo3, FrameBank}, {Combo1, Combo2, FrameFC, FrameCard});
    preselect(Combo3, 0);
    Combo3->setFocus();
}

void frmpament::Option2_Click()
{
    payMode(PayMode::MBanking);
    showOnly({Combo3}, {Combo1, Combo2, FrameFC, FrameCard, FrameBank});
    preselect(Combo3, 0);
    Combo3->setFocus();
}

// Loads the list belonging to the current PayWord. Combo1 serves rooms, cards and companies,
// Combo3 serves cheque and mobile banking accounts, so both are emptied first and no name of one
// mode remains under another. A word matching no branch leaves them empty.
void frmpament::FillPayLists()
{
    Database& d = db();
    Combo1->setVisible(true);
    Combo1->clear();
    Combo3->clear();
    const QString word = postingValues().PayWord;
    if (word == QLatin1String("RT")) {
        // The room shown in Text2 is excluded, so a bill is not offered a transfer to its own
        // room.
        const RecordSet rs = d.query(QStringLiteral("select room_no from rlist where gust = 1 and room_no <> 2000 and "
                                                    "room_no <> ? order by room_no"),
                                     {int(entry::wholeOr0(Text2))});
        for (const RecordRow& row : rs.each())
            Combo1->addItem(row.text("room_no"));
    } else if (word == QLatin1String("Card")) {
        fill(Combo1, cardAccountNames(d));
    } else if (word == QLatin1String("Com")) {
        fill(Combo1, companyAccountNames(d));
    } else if (word == QLatin1String("FC")) {
        Combo2->clear();
        const RecordSet rs = d.query(QStringLiteral("SELECT CurName From Currency order by CurId"));
        for (const RecordRow& row : rs.each())
            Combo2->addItem(row.text("CurName"));
    } else if (word == QLatin1String("Cheque")) {
        fill(Combo3, chequeAccountNames(d));
    } else if (word == QLatin1String("M-Banking")) {
        fill(Combo3, mobileBankingNames(d));
    }
}

// ------------------------------------------------------------------ lists and boxes

void frmpament::Combo1_Click() { postingValues().TransferRoomText = Combo1->currentText(); }

void frmpament::chooseInCombo1(const QString& text)
{
    // MatchFixedString compares the whole text without regard to case. A text not in the list
    // gives -1, which clears the selection, and Combo1_Click then stores an empty transfer text.
    Combo1->setCurrentIndex(Combo1->findText(text, Qt::MatchFixedString));
    Combo1_Click();
}

void frmpament::Combo2_Click()
{
    // The name is bound as a parameter, so a quote in a currency name cannot break the statement.
    // If no row matches, the rate box keeps its text.
    const RecordSet rs = db().query(QStringLiteral("Select CurRate From Currency Where CurName = ?"), {Combo2->currentText()});
    if (!rs.isEmpty())
        txtRate->setText(plainAmount(rs.money("CurRate")));
}

void frmpament::txtChange_Change()
{
    // The Taka total in whole poisa, as the service form's amount takes it,
    // rounded once from the exact product; nothing while either box holds
    // what is no amount.
    const std::optional<Money> change = entry::typedPeek(txtChange);
    const std::optional<Money> rate = entry::typedPeek(txtRate);
    // For example, 12.50 at a rate of 110.10 gives 1376.25. If either value is missing the total
    // is emptied, so no figure of an earlier entry stays beside a text it does not belong to.
    txtTotAmt->setText(change && rate ? plainAmount(change->times(*rate, 2, kRoundRule)) : QString());
}

// ------------------------------------------------------------------ confirmation

PayMode frmpament::selectedMode(bool* any) const
{
    const std::pair<QRadioButton*, PayMode> modes[] = {
        {Option3, PayMode::Cash},     {OptCard, PayMode::Card},          {Option1, PayMode::Company},
        {OptRoom, PayMode::Room},     {OptFC, PayMode::Foreign},         {OptBankCheque, PayMode::Cheque},
        {Option2, PayMode::MBanking}};
    for (const auto& [button, mode] : modes) {
        if (button->isChecked()) {
            *any = true;
            return mode;
        }
    }
    *any = false;
    // Only a filler for when no button is checked; the caller must look at *any before using the
    // result.
    return PayMode::Cash;
}

// Works in a fixed order: read the controls, let confirmPayment judge them, refuse, ask, and only
// then store the outcome. Each return before accept() leaves the dialog open with the entries
// intact, so the cashier can correct them and press Close again.
void frmpament::cmdClose_Click()
{
    bool any = false;
    const PayMode mode = selectedMode(&any);
    if (!any) {
        ui::msgBox(QStringLiteral("Select one option..."), ui::Icon::Information, QStringLiteral("Warning"));
        return;
    }
    // Only foreign currency uses these three boxes, so their content cannot block another mode.
    // The check stops at the first box without a readable amount.
    if (mode == PayMode::Foreign)
        for (QLineEdit* box : {txtRate, txtChange, txtTotAmt})
            if (!entry::typedValue(box))
                return;
    PaymentDialogState s;
    s.mode = mode;
    s.combo1 = Combo1->currentText();
    s.combo2 = Combo2->currentText();
    s.combo3 = Combo3->currentText();
    s.combo4 = Combo4->currentText();
    s.stageMark = m_mark;
    s.changeText = txtChange->text();
    s.totalText = txtTotAmt->text();
    s.chequeNo = txtChequeNo->text();
    s.chequeDate = dtpChequeDate->date();
    s.cardGroups = {txtCard1->text(), txtCard2->text(), txtCard3->text(), txtCard4->text()};
    s.settleDirection = G().SettleDirection;
    s.previousSettleSide = G().SettleSide;
    frmservice* service = shownServiceForm();
    s.narration = service ? service->Text9->text() : QString();
    const PaymentConfirmation c = confirmPayment(s);

    // Refused before the question: a transfer needs a room, an account
    // payment an account of the list.
    if (c.refusal == PaymentConfirmation::NoRoom) {
        ui::msgBox(QStringLiteral("Please select the room that takes the transfer ...!!!"), ui::Icon::Information,
                   QStringLiteral("Warning"));
        return;
    }
    // Stays empty for modes that post to no account, which is how the storing step below knows to
    // leave the account fields alone. The number is looked up before the question, so a Yes is not
    // followed by a refusal.
    std::optional<QString> account;
    if (isAccountPayment(c.payWord)) {
        account = accountNoOfName(db(), c.accountList);
        if (!account) {
            ui::msgBox(QStringLiteral("Please select an account from the list ...!!!"), ui::Icon::Information,
                       QStringLiteral("Warning"));
            return;
        }
    }
    // Any answer but Yes returns here, before the values in c are stored anywhere.
    if (ui::msgBox(QStringLiteral("Are you sure to your payment style...???"), ui::Icon::Information,
                   QStringLiteral("Warning"), ui::Buttons::YesNo, ui::Answer::No)
        != ui::Answer::Yes)
        return;

    PostingValues& v = postingValues();
    v.PayWord = c.payWord;
    v.PostServiceCode = c.code;
    if (c.transferRoom != 0) {
        v.TransferRoomNo = c.transferRoom;
        // Reads DD from the master row of the room taking the transfer, limited to gust = 1, and
        // keeps it as the group number that goes with the room number.
        v.TransferRoomGroupNo = qint64(variantNumber(
            db().scalar(QStringLiteral("select DD from master where gust = 1 and roomno = ?"), {c.transferRoom})));
    }
    if (account) {
        v.PayAccountNo = *account;
        v.PayAccountName = c.accountList.trimmed();
    }
    if (mode == PayMode::Card)
        G().CardAccountName = c.cardAccountName;
    G().MrOnAccountOf = c.onAccountOf;
    G().MrPayMode = c.receiptPayMode;
    G().MrBankName = c.bankName;
    G().MrChequeDate = c.chequeDate;
    // This overwrites the side that was read into previousSettleSide above, so the state must be
    // gathered before this point.
    G().SettleSide = c.settleSide;
    // accept() only ends the modal loop once this handler returns. The dialog lives on showModal's
    // stack until then, so the lines below still run with valid members.
    accept();
    if (service) {
        service->focusTo(service->txtbill);
        // The narration was read from this same box and returns as confirmPayment left it in c.
        service->Text9->setText(c.narration);
        // The service form's amount is replaced only when the confirmation supplies one; otherwise
        // what was typed there stays.
        if (c.setsAmount)
            service->Text11->setText(c.amountText);
    }
}

}  // namespace hotel
