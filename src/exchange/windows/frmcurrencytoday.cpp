#include "frmcurrencytoday.h"

#include "frmrlistexchange.h"

#include "core/audit.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "reportengine/report.h"
#include "desktop/ui.h"
#include "exchange/exchangevalues.h"
#include "exchange/slip.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTime>

#include <stdexcept>

namespace hotel {

using formkit::make;

namespace {
const QString kWarning = QStringLiteral("Warning");
}

frmCurrencyToday::frmCurrencyToday(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmCurrencyToday"));
    setWindowTitle(QStringLiteral("Foreign Exchange"));
    lblSlNo = make<QLabel>(this, "lblSlNo");
    lblDate = make<QLabel>(this, "lblDate");
    txtGuestName = make<QPlainTextEdit>(this, "txtGuestName");
    txtGuestName->setFixedHeight(44);
    txtGuestName->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtRoomNo = make<QLineEdit>(this, "txtRoomNo");
    txtregno = make<QLineEdit>(this, "txtregno");
    cboCountrName = make<QComboBox>(this, "cboCountrName");
    cboCountrName->setEditable(true);
    cboCountrName->setInsertPolicy(QComboBox::NoInsert);
    txtPassport = make<QLineEdit>(this, "txtPassport");
    // The room the picker fills in or the cashier types; empty: none.
    entry::rowBox(txtRoomNo, QStringLiteral("Room No"), entry::kLargestRoomNo, entry::WhenEmpty::Zero);
    auto* g = new QGridLayout(this);
    int row = 0;
    g->addWidget(new QLabel(QStringLiteral("SL No. :"), this), row, 0);
    g->addWidget(lblSlNo, row, 1);
    g->addWidget(new QLabel(QStringLiteral("Date :"), this), row, 2);
    g->addWidget(lblDate, row++, 3);
    const std::pair<const char*, QWidget*> guest[] = {{"Guest Name :", txtGuestName}, {"Room No :", txtRoomNo},
                                                      {"Registration No :", txtregno}, {"Country :", cboCountrName},
                                                      {"Passport No :", txtPassport}};
    for (const auto& [caption, w] : guest) {
        g->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
        g->addWidget(w, row++, 1, 1, 3);
    }
    g->addWidget(new QLabel(QStringLiteral("Currency Description"), this), row, 0);
    g->addWidget(new QLabel(QStringLiteral("Foreign Currency Amount"), this), row, 1);
    g->addWidget(new QLabel(QStringLiteral("Exchange Rate Taka"), this), row, 2);
    g->addWidget(new QLabel(QStringLiteral("Currency in Bangladeshi Taka"), this), row++, 3);
    for (int k = 0; k < 3; ++k) {
        const QByteArray n = QByteArray::number(k + 1);
        cboCurrencyName[k] = make<QComboBox>(this, ("cboCurrencyName" + n).constData());
        cboCurrencyName[k]->setEditable(true);
        cboCurrencyName[k]->setInsertPolicy(QComboBox::NoInsert);
        txtFoAmount[k] = make<QLineEdit>(this, ("txtFoAmount" + n).constData());
        txtExAmount[k] = make<QLineEdit>(this, ("txtExAmount" + n).constData());
        txtCuAmount[k] = make<QLineEdit>(this, ("txtCuAmount" + n).constData());
        for (QLineEdit* e : {txtFoAmount[k], txtExAmount[k], txtCuAmount[k]})
            e->setAlignment(Qt::AlignRight);
        txtExAmount[k]->setReadOnly(true);
        txtCuAmount[k]->setReadOnly(true);
        // The foreign amount is the cashier's, to the millionth a foreign
        // amount is kept to (above 0 on the first line; a further line's 0
        // is no line), read by its kind at the save and for the Taka shown;
        // the rate and the Taka are the form's own.
        entry::exactMoneyBox(txtFoAmount[k], QStringLiteral("Foreign Currency Amount %1").arg(k + 1),
                             k == 0 ? AmountFloor::AboveZero : AmountFloor::ZeroOrMore);
        g->addWidget(cboCurrencyName[k], row, 0);
        g->addWidget(txtFoAmount[k], row, 1);
        g->addWidget(txtExAmount[k], row, 2);
        g->addWidget(txtCuAmount[k], row++, 3);
        // A description picked from the list brings its rate; one typed in
        // and left is typing, and the rate box keeps what it holds.
        formkit::onPick(cboCurrencyName[k], [this, k] { ui::guarded([&] { cboCurrencyName_Click(k + 1); }); });
        onSignal(txtFoAmount[k], &QLineEdit::textChanged, this, [this, k] { ui::guarded([&] { txtFoAmount_Change(k + 1); }); });
        formkit::onLeave(txtFoAmount[k], [this, k] { txtFoAmount_LostFocus(k + 1); });
        onSignal(txtCuAmount[k], &QLineEdit::textChanged, this, [this] { prcTotalTaka(); });
        // A change after a save may be saved again.
        for (QLineEdit* e : {txtFoAmount[k]})
            onSignal(e, &QLineEdit::textEdited, this, [this] { cmdSave->setEnabled(true); });
        onSignal(cboCurrencyName[k], &QComboBox::currentTextChanged, this, [this] {
            if (!m_filling && cboCurrencyName[0]->isEnabled())
                cmdSave->setEnabled(true);
        });
    }
    txtTotalBDT = make<QLineEdit>(this, "txtTotalBDT");
    txtTotalBDT->setReadOnly(true);
    txtTotalBDT->setAlignment(Qt::AlignRight);
    txtRemarks = make<QLineEdit>(this, "txtRemarks");
    txtSlNo = make<QLineEdit>(this, "txtSlNo");
    txtSlNo->setAlignment(Qt::AlignCenter);
    g->addWidget(new QLabel(QStringLiteral("Total Amount :"), this), row, 2);
    g->addWidget(txtTotalBDT, row++, 3);
    g->addWidget(new QLabel(QStringLiteral("Remarks :"), this), row, 0);
    g->addWidget(txtRemarks, row++, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Search Previous"), this), row, 0);
    g->addWidget(txtSlNo, row++, 1);
    cmdNew = make<QPushButton>(this, "cmdNew", QStringLiteral("&New"));
    cmdSave = make<QPushButton>(this, "cmdSave", QStringLiteral("&Save"));
    cmdMore = make<QPushButton>(this, "cmdMore", QStringLiteral("&More"));
    cmdprint = make<QPushButton>(this, "cmdprint", QStringLiteral("&Report View"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    // The five buttons in one row of their own across the four columns:
    // laid into the columns, the fifth would lie over the first.
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdNew, cmdSave, cmdMore, cmdprint, cmdClose})
        buttons->addWidget(b);
    g->addLayout(buttons, row, 0, 1, 4);
    cmdSave->setEnabled(false);
    cmdMore->setEnabled(false);
    for (int k = 1; k < 3; ++k)
        for (QWidget* w : std::initializer_list<QWidget*>{cboCurrencyName[k], txtFoAmount[k], txtExAmount[k], txtCuAmount[k]})
            w->setEnabled(false);

    onClick(cmdNew, this, &frmCurrencyToday::cmdNew_Click);
    onClick(cmdSave, this, &frmCurrencyToday::cmdSave_Click, QStringLiteral("The exchange could not be saved"));
    onClick(cmdMore, this, &frmCurrencyToday::cmdMore_Click);
    onClick(cmdprint, this, &frmCurrencyToday::cmdprint_Click);
    onClick(cmdClose, this, &frmCurrencyToday::cmdClose_Click);
    // Left for another window: the room picker waits for the clerk to come back.
    formkit::onLeave(txtRoomNo, [this] { formkit::unlessLeftForAnotherWindow(txtRoomNo, [this] { txtRoomNo_LostFocus(); }); });
    formkit::onEnteredToEmpty(txtSlNo, [this] { txtSlNo_GotFocus(); });
    formkit::onLeave(txtSlNo, [this] { txtSlNo_LostFocus(); });

    entry::enterMovesTo(txtGuestName, txtRoomNo);
    entry::enterMovesTo(txtRoomNo, txtregno);
    entry::enterMovesTo(txtregno, cboCountrName);
    entry::enterMovesTo(cboCountrName, txtPassport);
    entry::enterMovesTo(txtPassport, cboCurrencyName[0]);
    entry::enterMovesTo(cboCurrencyName[0], txtFoAmount[0]);
    entry::enterMovesTo(txtFoAmount[0], txtRemarks);
    entry::enterMovesTo(txtExAmount[0], txtRemarks);
    entry::enterMovesTo(txtRemarks, cmdSave);
    entry::enterMovesTo(txtSlNo, cmdprint);
    QList<QWidget*> grey = {txtGuestName, txtRoomNo, txtregno, cboCountrName, txtPassport, txtTotalBDT, txtRemarks, txtSlNo};
    for (int k = 0; k < 3; ++k)
        grey << cboCurrencyName[k] << txtFoAmount[k] << txtExAmount[k] << txtCuAmount[k];
    entry::greyOnFocus(grey);
}

void frmCurrencyToday::Form_Load()
{
    Database& d = db();
    m_filling = true;
    RecordSet countries = d.query(QStringLiteral("SELECT Nat FROM tblCountry ORDER BY Nat"));
    for (const RecordRow& r : countries.each())
        cboCountrName->addItem(r.text("Nat"));
    RecordSet currencies = d.query(QStringLiteral("SELECT CurRemarks FROM Currency ORDER BY CurRemarks"));
    for (QComboBox* c : cboCurrencyName) {
        for (const RecordRow& r : currencies.each())
            c->addItem(r.text("CurRemarks"));
        formkit::emptyList(c);
    }
    cboCountrName->setCurrentIndex(-1);
    m_filling = false;
    setSlipPreview();
    prcLockEntry();
    lblDate->setText(G().BusinessDate.toString(QStringLiteral("dd/MM/yyyy")));
    move(0, 0);
    resize(555, 407);   // 8325 x 6105 twips
    // The window opens on New: every entry box is locked, and the first box
    // open to the focus, the search box, empties as it is entered, so the
    // number before this slip it was preset to would be gone unseen.
    cmdNew->setFocus();
}

void frmCurrencyToday::setSlipPreview()
{
    const qint64 n = exchange::expectedSlipNumber(db());
    m_slipNo.clear();
    lblSlNo->setText(exchange::slipNumberText(n));
    txtSlNo->setText(exchange::slipNumberText(n - 1));
}

// ---- locking and clearing

void frmCurrencyToday::prcLockEntry()
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtGuestName, txtRoomNo, txtregno, cboCountrName, txtPassport,
                                                      cboCurrencyName[0], txtFoAmount[0], txtExAmount[0], txtCuAmount[0],
                                                      txtTotalBDT, txtRemarks})
        w->setEnabled(false);
}

void frmCurrencyToday::prcUnlockAll()
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtGuestName, txtRoomNo, txtregno, cboCountrName, txtPassport,
                                                      txtTotalBDT, txtRemarks})
        w->setEnabled(true);
    for (int k = 0; k < 3; ++k)
        for (QWidget* w : std::initializer_list<QWidget*>{cboCurrencyName[k], txtFoAmount[k], txtExAmount[k], txtCuAmount[k]})
            w->setEnabled(true);
}

void frmCurrencyToday::prcUnlockCurrency()
{
    for (QWidget* w : std::initializer_list<QWidget*>{cboCurrencyName[0], txtFoAmount[0], txtExAmount[0], txtCuAmount[0],
                                                      txtTotalBDT, txtRemarks})
        w->setEnabled(true);
    for (int k = 1; k < 3; ++k)
        for (QWidget* w : std::initializer_list<QWidget*>{cboCurrencyName[k], txtFoAmount[k], txtExAmount[k], txtCuAmount[k]})
            w->setEnabled(true);
}

void frmCurrencyToday::prcClearAll()
{
    m_filling = true;
    txtGuestName->clear();
    for (QLineEdit* e : {txtRoomNo, txtregno, txtPassport, txtRemarks})
        e->clear();
    // Emptied lists stand on no entry: Down then takes the first one, not
    // the one after the entry picked for the slip before.
    for (QComboBox* c : {cboCountrName, cboCurrencyName[0], cboCurrencyName[1], cboCurrencyName[2]}) {
        formkit::emptyList(c);
    }
    m_filling = false;
    for (QLineEdit* e : {txtFoAmount[0], txtExAmount[0], txtCuAmount[0]})
        e->clear();
    for (int k = 1; k < 3; ++k)
        for (QLineEdit* e : {txtFoAmount[k], txtExAmount[k], txtCuAmount[k]})
            e->setText(QStringLiteral("0"));
    txtTotalBDT->clear();
}

void frmCurrencyToday::prcClearCurrency()
{
    m_filling = true;
    formkit::emptyList(cboCurrencyName[0]);
    m_filling = false;
    for (QLineEdit* e : {txtFoAmount[0], txtExAmount[0], txtCuAmount[0]})
        e->clear();
    for (int k = 1; k < 3; ++k)
        for (QLineEdit* e : {txtFoAmount[k], txtExAmount[k], txtCuAmount[k]})
            e->setText(QStringLiteral("0"));
    txtTotalBDT->clear();
}

// ---- arithmetic

void frmCurrencyToday::cboCurrencyName_Click(int line)
{
    if (const std::optional<Money> rate = exchange::exchangeRate(db(), cboCurrencyName[line - 1]->currentText()))
        txtExAmount[line - 1]->setText(exchange::plainNumber(*rate));
}

std::optional<Money> frmCurrencyToday::takaShown(int k) const
{
    const std::optional<Money> foreign = entry::typedPeek(txtFoAmount[k]);
    if (!foreign)
        return std::nullopt;
    const NumberRange bound = exchange::amountRange();
    try {
        const Money taka = exchange::takaOf(*foreign, exchange::boxMoney(txtExAmount[k]->text()));
        if (taka >= bound.min && taka <= bound.max)
            return taka;
    } catch (const std::overflow_error&) {
        // past any amount: no Taka either
    }
    return std::nullopt;
}

std::optional<Money> frmCurrencyToday::totalShown() const
{
    // Each line's Taka is within the bound, so three of them add up within
    // Money's range.
    Money total;
    for (QLineEdit* e : txtCuAmount)
        total += exchange::boxMoney(e->text());
    if (total > exchange::amountRange().max)
        return std::nullopt;
    return total;
}

void frmCurrencyToday::recompute(int line)
{
    const int k = line - 1;
    if (txtFoAmount[k]->text().isEmpty())
        return;
    // A foreign amount that cannot be read yet shows no Taka (the save
    // refuses its box), never the Taka of a 0 read in its place; nor does a
    // product past the Taka's bound, which the clerk is told of once he
    // leaves the box (no message at a key he types).
    const std::optional<Money> taka = takaShown(k);
    txtCuAmount[k]->setText(taka ? exchange::plainNumber(*taka) : QString());
}

bool frmCurrencyToday::figuresRefused(QLineEdit* typed, bool atSave)
{
    QLineEdit* past = nullptr;
    for (int k = 0; k < 3 && !past; ++k)
        if (entry::typedPeek(txtFoAmount[k]) && !txtFoAmount[k]->text().isEmpty() && !takaShown(k))
            past = txtCuAmount[k];
    if (!past && !totalShown())
        past = txtTotalBDT;
    if (!past)
        return false;
    // Said once: the focus given back to the box leaves another one, and a
    // box left again with the same figures is still marked; the save says
    // it again.
    QString figures;
    for (QLineEdit* e : txtFoAmount)
        figures += e->text() + QLatin1Char('|');
    if (m_refusing || (!atSave && figures == m_refusedFigures))
        return true;
    m_refusedFigures = figures;
    const QScopedValueRollback once(m_refusing, true);
    const QString name = past == txtTotalBDT ? QStringLiteral("Total Amount") : QStringLiteral("Currency in Bangladeshi Taka");
    ui::msgBox(numberRefusal(name, exchange::amountRange()), ui::Icon::Information, QStringLiteral("Message"));
    entry::focusField(typed);
    return true;
}

void frmCurrencyToday::txtFoAmount_Change(int line)
{
    if (line == 1)
        recompute(1);
}

void frmCurrencyToday::txtFoAmount_LostFocus(int line)
{
    QLineEdit* box = txtFoAmount[line - 1];
    recompute(line);
    // A figure the box cannot take (past its bound, no amount) is refused as
    // the clerk leaves the box, naming it, as every typed box is: its Taka
    // and the total show nothing meanwhile, never the 0 of no figure.
    if (!box->text().isEmpty() && !entry::typedPeek(box)) {
        if (!m_refusing) {
            const QScopedValueRollback once(m_refusing, true);
            (void)entry::typedValue(box);
        }
        return;
    }
    figuresRefused(box);
}

void frmCurrencyToday::prcTotalTaka()
{
    const std::optional<Money> total = totalShown();
    txtTotalBDT->setText(total ? exchange::plainNumber(*total) : QString());
}

// ---- buttons

void frmCurrencyToday::cmdNew_Click()
{
    setSlipPreview();
    prcUnlockAll();
    prcClearAll();
    cmdSave->setEnabled(true);
    txtGuestName->setFocus();
}

// The numbers typed or worked out, before the save: the room, and each
// line's foreign amount by its box's kind (the first line's more than 0);
// no rate or Taka larger than the ledger keeps. An empty first amount is the
// save's own refusal.
bool frmCurrencyToday::amountsAccepted()
{
    if (!entry::typedWhole(txtRoomNo))
        return false;
    for (int k = 0; k < 3; ++k) {
        if (k == 0 && txtFoAmount[k]->text().isEmpty())
            continue;
        // A further line may keep its currency with 0: More leaves the
        // descriptions of lines 2 and 3 for the next row, their amounts 0.
        if (!entry::typedValue(txtFoAmount[k]))
            return false;
        // A product past the Taka's bound leaves its box empty: refused
        // here, never saved as no Taka.
        if (!txtFoAmount[k]->text().isEmpty() && figuresRefused(txtFoAmount[k], true))
            return false;
        const struct {
            QLineEdit* box;
            const char* name;
            AmountFloor floor;
        } boxes[] = {{txtExAmount[k], "Exchange Rate Taka", AmountFloor::ZeroOrMore},
                     {txtCuAmount[k], "Currency in Bangladeshi Taka", AmountFloor::ZeroOrMore}};
        // A text that is no number is the slip's own refusal, naming the
        // numbered box; plain digits past Money's range are too large here.
        static const QRegularExpression digits(QStringLiteral("^\\s*[-+]?[0-9]+(\\.[0-9]*)?\\s*$"));
        for (const auto& b : boxes)
            if ((Money::parse(b.box->text()) || digits.match(b.box->text()).hasMatch())
                && !entry::amountAccepted(b.box, QString::fromLatin1(b.name), b.floor))
                return false;
    }
    if (figuresRefused(txtFoAmount[0], true))
        return false;
    return txtTotalBDT->text().isEmpty()
        || entry::amountAccepted(txtTotalBDT, QStringLiteral("Total Amount"), AmountFloor::ZeroOrMore);
}

void frmCurrencyToday::cmdSave_Click()
{
    // A day closed meanwhile is said before a box typed wrongly.
    if (!ui::dayStillOpen())
        return;
    if (!amountsAccepted())
        return;
    exchange::SlipData d;
    d.slipNo = m_slipNo;
    d.date = G().BusinessDate;
    d.time = QTime::currentTime().toString(QStringLiteral("hh:mm:ss AP"));
    d.guestName = txtGuestName->toPlainText();
    d.roomNo = QString::number(entry::typedPeek(txtRoomNo).value_or(Money()).millionths() / Money::kUnitsPerTaka);
    d.regNo = txtregno->text();
    d.country = cboCountrName->currentText();
    d.passport = txtPassport->text();
    for (int k = 0; k < 3; ++k) {
        // Each foreign amount as its box's kind read it (an empty first one
        // stays empty: the slip's refusal).
        const std::optional<Money> foreign = entry::typedPeek(txtFoAmount[k]);
        const QString typed = txtFoAmount[k]->text().isEmpty() || !foreign ? txtFoAmount[k]->text() : foreign->toString();
        d.lines[k] = {cboCurrencyName[k]->currentText(), typed, txtExAmount[k]->text(), txtCuAmount[k]->text()};
    }
    d.total = txtTotalBDT->text();
    d.remarks = txtRemarks->text();
    d.entryBy = variantText(G().UserId);
    using K = exchange::SlipSaveResult;
    const exchange::SlipSaveResult r = exchange::saveSlip(db(), d);
    const auto refuse = [](const QString& text, QWidget* at) {
        ui::msgBox(text, ui::Icon::None, kWarning);
        at->setFocus();
    };
    switch (r.kind) {
    case K::GuestNameEmpty: refuse(QStringLiteral("Guest name is empty ...!!!"), txtGuestName); return;
    case K::CountryEmpty: refuse(QStringLiteral("Country name is empty ...!!!"), cboCountrName); return;
    case K::CurrencyEmpty: refuse(QStringLiteral("Currency Description is empty ...!!!"), cboCurrencyName[0]); return;
    case K::AmountEmpty: refuse(QStringLiteral("Currency Amount is empty ...!!!"), txtFoAmount[0]); return;
    case K::BadNumber:
        refuse(r.refusal, r.line >= 1 && r.line <= 3 ? static_cast<QWidget*>(txtFoAmount[r.line - 1])
                          : r.line == 0              ? static_cast<QWidget*>(txtRoomNo)
                                                     : static_cast<QWidget*>(txtTotalBDT));
        return;
    case K::Saved: break;
    }
    m_slipNo = r.slipNo;
    lblSlNo->setText(m_slipNo);
    cmdMore->setEnabled(true);
    // Saved once: again only after More, New or a change.
    cmdSave->setEnabled(false);
    ui::msgBox(QStringLiteral("Record has been saved successfully"), ui::Icon::None, QStringLiteral("Message"));
    cmdMore->setFocus();
    prcLockEntry();
    prcPrintSlip();
}

void frmCurrencyToday::cmdMore_Click()
{
    prcClearCurrency();
    prcUnlockCurrency();
    cmdSave->setEnabled(true);
    cboCurrencyName[0]->setFocus();
}

void frmCurrencyToday::printSlip(const QString& number)
{
    BusyPointer busy;
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptForeignExchangeSlip.rpt");
    r.selection = QStringLiteral("SELECT * FROM CurrencyEntry WHERE FEId = ?");
    r.params = {number};
    r.windowTitle = QStringLiteral("Voucher");
    report::ReportLaunch(r);
}

void frmCurrencyToday::prcPrintSlip() { printSlip(m_slipNo); }

void frmCurrencyToday::cmdprint_Click() { printSlip(txtSlNo->text().trimmed()); }

void frmCurrencyToday::cmdClose_Click() { Unload(); }

void frmCurrencyToday::txtRoomNo_LostFocus()
{
    if (windows::open(QStringLiteral("frmrlistExchange")))
        form<frmrlistExchange>().takeInto = nullptr;   // the picker fills this form
}

void frmCurrencyToday::txtSlNo_GotFocus() { txtSlNo->clear(); }

void frmCurrencyToday::txtSlNo_LostFocus() { txtSlNo->setText(exchange::searchBoxText(txtSlNo->text())); }

}  // namespace hotel
