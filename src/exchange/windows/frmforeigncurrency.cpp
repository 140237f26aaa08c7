#include "frmforeigncurrency.h"

#include "frmrlistexchange.h"

#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "desktop/ui.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "exchange/exchangevalues.h"
#include "exchange/slip.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTime>
#include <QVBoxLayout>

#include <stdexcept>

namespace hotel {

using formkit::make;

frmForeignCurrency::frmForeignCurrency(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmForeignCurrency"));
    setWindowTitle(QStringLiteral("Currency Exchange..."));
    FrameChange = make<QGroupBox>(this, "FrameChange");
    DTPdate = make<QDateEdit>(FrameChange, "DTPdate");
    DTPdate->setCalendarPopup(true);
    DTPdate->setDisplayFormat(longDateFormat());
    txtRoomNo = make<QLineEdit>(FrameChange, "txtRoomNo");
    cboCurrencyName = make<QComboBox>(FrameChange, "cboCurrencyName");
    cboCurrencyName->setEditable(true);
    cboCurrencyName->setInsertPolicy(QComboBox::NoInsert);
    txtCurrencyRate = make<QLineEdit>(FrameChange, "txtCurrencyRate");
    txtAmount = make<QLineEdit>(FrameChange, "txtAmount");
    txtBDT = make<QLineEdit>(FrameChange, "txtBDT");
    txtRemarks = make<QLineEdit>(FrameChange, "txtRemarks");
    // The amount exchanged (0 or more: the box left empty reads "0.00", which
    // the save takes), the rate and the Taka it makes are held
    // to the millionth, as a foreign amount is kept, the currency master keeps
    // a rate and the product comes out; the room box names a room (empty:
    // none). Each is read by its kind, at the save and for the product shown.
    entry::exactMoneyBox(txtAmount, QStringLiteral("Amount $"), AmountFloor::ZeroOrMore);
    entry::exactMoneyBox(txtCurrencyRate, QStringLiteral("Currency Rate (Tk.)"), AmountFloor::ZeroOrMore);
    entry::exactMoneyBox(txtBDT, QStringLiteral("Total BDT (Tk.)"), AmountFloor::ZeroOrMore);
    entry::rowBox(txtRoomNo, QStringLiteral("Room No."), entry::kLargestRoomNo, entry::WhenEmpty::Zero);
    auto* g = new QGridLayout(FrameChange);
    const std::pair<const char*, QWidget*> rows[] = {{"Date", DTPdate},
                                                     {"Room No.", txtRoomNo},
                                                     {"Currency Name", cboCurrencyName},
                                                     {"Currency Rate (Tk.)", txtCurrencyRate},
                                                     {"Amount  $", txtAmount},
                                                     {"Total BDT (Tk.)", txtBDT},
                                                     {"Remarks", txtRemarks}};
    int r = 0;
    for (const auto& [caption, w] : rows) {
        g->addWidget(new QLabel(QString::fromLatin1(caption), FrameChange), r, 0);
        g->addWidget(w, r++, 1);
    }
    FrameChange->setEnabled(false);
    cmdNew = make<QPushButton>(this, "cmdNew", QStringLiteral("&New"));
    cmdSave = make<QPushButton>(this, "cmdSave", QStringLiteral("&Save"));
    cmdcancle = make<QPushButton>(this, "cmdcancle", QStringLiteral("&Refresh"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(heading(QStringLiteral("Foreign Currency Exchange "), this));
    lay->addWidget(FrameChange);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdNew, cmdSave, cmdcancle, cmdClose})
        buttons->addWidget(b);
    lay->addLayout(buttons);
    onClick(cmdNew, this, &frmForeignCurrency::cmdNew_Click);
    onClick(cmdSave, this, &frmForeignCurrency::cmdSave_Click, QStringLiteral("The exchange could not be saved"));
    onClick(cmdcancle, this, &frmForeignCurrency::cmdcancle_Click);
    onClick(cmdClose, this, &frmForeignCurrency::cmdClose_Click);
    formkit::onPick(cboCurrencyName, guardedCall(this, &frmForeignCurrency::cboCurrencyName_Click));
    onSignal(txtAmount, &QLineEdit::textChanged, this, [this] { recomputeTaka(); });
    onSignal(txtCurrencyRate, &QLineEdit::textChanged, this, [this] { recomputeTaka(); });
    formkit::onLeave(txtAmount, [this] { txtAmount_LostFocus(); }, formkit::asField);
    formkit::onLeave(txtCurrencyRate, [this] { txtCurrencyRate_LostFocus(); }, formkit::asField);
    formkit::onLeave(txtRoomNo, [this] { txtRoomNo_LostFocus(); });
    formkit::onLeave(txtRemarks, [this] { txtRemarks_LostFocus(); });
    for (QWidget* w : std::initializer_list<QWidget*>{DTPdate, txtAmount})
        formkit::onKey(w, [this](QKeyEvent* k) {
            if (!formkit::isEnter(k))
                return false;
            txtRoomNo->setFocus();
            return true;
        });
    formkit::onKey(txtRemarks, [this](QKeyEvent* k) {
        if (!formkit::isEnter(k))
            return false;
        cmdSave->setFocus();
        return true;
    });
    formkit::onKey(txtRoomNo, [this](QKeyEvent* k) {
        if (!formkit::isEnter(k))
            return false;
        ui::guarded([this] { txtRoomNo_Enter(); });
        return true;
    });
}

void frmForeignCurrency::Form_Load()
{
    CenterForm(this, 0);
    RecordSet rs = db().query(QStringLiteral("SELECT CurName FROM Currency ORDER BY CurName"));
    for (const RecordRow& row : rs.each())
        cboCurrencyName->addItem(row.text("CurName"));
    cboCurrencyName->setCurrentIndex(-1);
    DTPdate->setDate(G().BusinessDate);
    cmdSave->setEnabled(false);
}

void frmForeignCurrency::cmdNew_Click()
{
    cmdNew->setEnabled(false);
    cmdSave->setEnabled(true);
    FrameChange->setEnabled(true);
    formkit::emptyList(cboCurrencyName);
    for (QLineEdit* e : {txtCurrencyRate, txtAmount, txtBDT, txtRoomNo, txtRemarks})
        e->clear();
    rememberedRegNo.clear();
    DTPdate->setDate(G().BusinessDate);
    cboCurrencyName->setFocus();
}

void frmForeignCurrency::cboCurrencyName_Click()
{
    RecordSet rs = db().query(QStringLiteral("SELECT CurRate FROM Currency WHERE CurName = ?"),
                              {cboCurrencyName->currentText().trimmed()});
    if (rs.isEmpty())
        return;
    txtCurrencyRate->setText(exchange::plainNumber(rs.money("CurRate")));
    txtAmount->setFocus();
}

std::optional<Money> frmForeignCurrency::takaShown() const
{
    const std::optional<Money> amount = entry::typedPeek(txtAmount), rate = entry::typedPeek(txtCurrencyRate);
    if (!amount || !rate)
        return std::nullopt;
    // The bound the entry's save holds Total BDT to.
    const NumberRange total = exchange::amountRange();
    try {
        const Money taka = exchange::takaOf(*amount, *rate);
        if (taka >= total.min && taka <= total.max)
            return taka;
    } catch (const std::overflow_error&) {
        // past any amount: no product either
    }
    return std::nullopt;
}

void frmForeignCurrency::recomputeTaka()
{
    // An amount or a rate that cannot be read yet shows no product (the save
    // refuses its box), never the product of a 0 read in its place; nor does
    // a product past Total BDT's bound, which the clerk is told of once he
    // leaves the box (no message at every key he types).
    const std::optional<Money> taka = takaShown();
    txtBDT->setText(taka ? exchange::plainNumber(*taka) : QString());
}

bool frmForeignCurrency::takaRefused(QLineEdit* typed, bool atSave)
{
    if (!entry::typedPeek(txtAmount) || !entry::typedPeek(txtCurrencyRate) || takaShown())
        return false;
    // Said once: the focus given back to a box makes the other one left
    // (the save's refusal puts it on the amount from the rate), and a box
    // left again with the same figures is still marked: said again only by
    // the save.
    const QString figures = txtAmount->text() + QLatin1Char('|') + txtCurrencyRate->text();
    if (refusingTaka || (!atSave && figures == refusedFigures))
        return true;
    refusedFigures = figures;
    const QScopedValueRollback once(refusingTaka, true);
    ui::msgBox(numberRefusal(entry::typedBox(txtBDT)->name, exchange::amountRange()), ui::Icon::Information,
               QStringLiteral("Message"));
    entry::focusField(typed);
    return true;
}

void frmForeignCurrency::txtAmount_LostFocus()
{
    if (txtAmount->text().isEmpty()) {
        txtAmount->setText(QStringLiteral("0.00"));
        return;
    }
    recomputeTaka();
    if (!boxRefused(txtAmount))
        takaRefused(txtAmount);
}

// A figure past the box's own bound is refused by its reader once the box is
// left, naming the box (and again at the save); one within it, by the
// product it makes.
void frmForeignCurrency::txtCurrencyRate_LostFocus()
{
    recomputeTaka();
    if (!boxRefused(txtCurrencyRate))
        takaRefused(txtCurrencyRate);
}

bool frmForeignCurrency::boxRefused(QLineEdit* box)
{
    if (box->text().isEmpty() || entry::typedPeek(box))
        return false;
    // Said once: the focus the refusal gives back leaves the other box.
    if (!refusingTaka) {
        const QScopedValueRollback once(refusingTaka, true);
        (void)entry::typedValue(box);
    }
    return true;
}

void frmForeignCurrency::txtRoomNo_Enter()
{
    if (!txtRoomNo->text().isEmpty()) {
        txtRemarks->setFocus();
        return;
    }
    // The picker hands the room it takes back to this form.
    if (!windows::open(QStringLiteral("frmrlistExchange")))
        return;
    frmrlistExchange& p = form<frmrlistExchange>();
    // The form may be closed before the pick: the pick then goes nowhere.
    p.takeInto = [self = QPointer<frmForeignCurrency>(this)](int room, const std::optional<exchange::InHouseGuest>& guest) {
        if (room == 0 || !self)
            return;
        self->txtRoomNo->setText(QString::number(room));
        self->rememberedRegNo = guest ? guest->rcard : QString();
    };
}

void frmForeignCurrency::txtRoomNo_LostFocus()
{
    if (txtRoomNo->text().isEmpty())
        return;
    // Read by its kind, as the save reads it: "101abc" and 32768 are no room
    // number, refused naming the box and its bound (the box marked, keeping
    // the focus). A number that is no room in house only gets the form's own
    // words: the entry may still be saved with it, so the focus goes on.
    const std::optional<qint64> room = entry::typedWhole(txtRoomNo);
    if (!room)
        return;
    if (!db().exists(QStringLiteral("SELECT 1 FROM rlist WHERE Room_No = ? AND gust = 1"), {*room}))
        ui::msgBox(QStringLiteral("The Room Number is Not a Valid Number...!!!"), ui::Icon::Information,
                   QStringLiteral("Warning"));
}

void frmForeignCurrency::txtRemarks_LostFocus()
{
    if (txtRemarks->text().isEmpty())
        txtRemarks->setText(QStringLiteral("NILL"));
}

void frmForeignCurrency::cmdSave_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    // Each number is read by its box's kind and refused naming the box; an
    // empty amount box is the save's own refusal. The entry gets each as it
    // was read.
    std::optional<Money> amount;
    if (!txtAmount->text().isEmpty() && !(amount = entry::typedValue(txtAmount)))
        return;
    const std::optional<Money> rate = entry::typedValue(txtCurrencyRate);
    if (!rate)
        return;
    // Total BDT is the product's box, left empty for a product past its
    // bound: the save refuses that product, never stores 0 Taka for it.
    if (amount && takaRefused(txtAmount, true))
        return;
    const std::optional<Money> taka = entry::typedValue(txtBDT);
    if (!taka)
        return;
    const std::optional<qint64> room = entry::typedWhole(txtRoomNo);
    if (!room)
        return;
    exchange::OlderEntryData d;
    d.date = DTPdate->date();
    d.time = QTime::currentTime().toString(QStringLiteral("hh:mm:ss AP"));
    d.currencyCode = cboCurrencyName->currentText();
    d.rate = rate->toString();
    d.amount = amount ? amount->toString() : QString();
    d.taka = taka->toString();
    d.roomNo = QString::number(*room);
    d.regNo = rememberedRegNo;
    d.remarks = txtRemarks->text();
    d.entryBy = variantText(G().UserId);
    using K = exchange::OlderEntryResult;
    const auto ask = [this](const QString& text, QWidget* onOk) {
        if (ui::msgBox(text, ui::Icon::Information, QStringLiteral("Message"), ui::Buttons::OkCancel,
                       ui::Answer::Ok) == ui::Answer::Ok)
            onOk->setFocus();
        else
            cmdClose->setFocus();
    };
    const exchange::OlderEntryResult r = exchange::saveOlderEntry(db(), d, clerkContext());
    switch (r.kind) {
    case K::CurrencyEmpty: ask(QStringLiteral("Please select the currency name...!!!"), cboCurrencyName); return;
    case K::AmountEmpty: ask(QStringLiteral("Please insert the amount...!!!"), txtAmount); return;
    case K::BadNumber:
        ui::msgBox(r.refusal, ui::Icon::Information, QStringLiteral("Warning"));
        return;
    case K::Saved: break;
    }
    // Said under its title alone: unlike the entry's warnings, no icon.
    ui::msgBox(QStringLiteral("One record is saved...!!!"), ui::Icon::None, QStringLiteral("Information"));
    FrameChange->setEnabled(false);
    cmdSave->setEnabled(false);
    cmdNew->setEnabled(true);
    cmdNew->setFocus();
}

void frmForeignCurrency::cmdcancle_Click() { reloadForm<frmForeignCurrency>(); }

void frmForeignCurrency::cmdClose_Click() { Unload(); }

}  // namespace hotel
