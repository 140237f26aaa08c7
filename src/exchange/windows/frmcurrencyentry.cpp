/*
 * Maintains the currency master through a grid of the stored currencies, five boxes and a row of
 * buttons. Form_Load fills the grid, and a click on a row copies it into the boxes and keeps its
 * code as the key for an update. cmdNewEntry starts a new currency instead; while it is being
 * written, cmdEditEntry, the button captioned Save, is enabled. The texts go to the exchange
 * functions as CurrencyTexts, and a refused save comes back as a kind that picks the message and
 * the box to focus. A completed save or a deletion ends in cmdRefresh_Click, which reloads the
 * form.
 */
#include "frmcurrencyentry.h"

#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "desktop/linepick.h"
#include "core/globals.h"
#include "core/money.h"
#include "reportengine/report.h"
#include "exchange/currencies.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace hotel {

using formkit::make;

frmCurrencyEntry::frmCurrencyEntry(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmCurrencyEntry"));
    setWindowTitle(QStringLiteral("Foreign Currency Entry ...."));
    // What each box holds follows from its caption below: cboType the code, txtItemName the
    // currency's name, txtUnitPrice the country, txtKitchenType the Buy/Exch. rate and txtItemId
    // the sale rate.
    cboType = make<QLineEdit>(this, "cboType");
    txtItemName = make<QLineEdit>(this, "txtItemName");
    txtUnitPrice = make<QLineEdit>(this, "txtUnitPrice");
    txtKitchenType = make<QLineEdit>(this, "txtKitchenType");
    txtItemId = make<QLineEdit>(this, "txtItemId");
    DataGrid1 = formkit::grid(this, "DataGrid1",
                             {QStringLiteral("Code"), QStringLiteral("Currency Name"), QStringLiteral("Country Name"),
                              QStringLiteral("Buy/Exch."), QStringLiteral("Sale Rate")});
    cmdNewEntry = make<QPushButton>(this, "cmdNewEntry", QStringLiteral("&New Entry"));
    cmdEditEntry = make<QPushButton>(this, "cmdEditEntry", QStringLiteral("&Save"));
    CommandEdit = make<QPushButton>(this, "CommandEdit", QStringLiteral("&Edit"));
    cmdUpdate = make<QPushButton>(this, "cmdUpdate", QStringLiteral("&Update"));
    Cmddelete = make<QPushButton>(this, "Cmddelete", QStringLiteral("&Delete"));
    cmdRefresh = make<QPushButton>(this, "cmdRefresh", QStringLiteral("&Refresh"));
    cmdprint = make<QPushButton>(this, "cmdprint", QStringLiteral("&Report View"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(heading(QStringLiteral("Foreign Currency Entry Screen"), this));
    auto* g = new QGridLayout;
    const std::pair<const char*, QLineEdit*> boxes[] = {{"Code", cboType},           {"Currency Name", txtItemName},
                                                        {"Country Name", txtUnitPrice}, {"Buy/Exch.", txtKitchenType},
                                                        {"Sale Rate", txtItemId}};
    // The column goes up only after the box is placed, so a caption and its box share one: Code is
    // in column 0, Sale Rate in column 4.
    int c = 0;
    for (const auto& [caption, box] : boxes) {
        g->addWidget(new QLabel(QString::fromLatin1(caption), this), 0, c);
        g->addWidget(box, 1, c++);
    }
    lay->addLayout(g);
    lay->addWidget(DataGrid1, 1);
    auto* row = new QHBoxLayout;
    for (QPushButton* b : {cmdNewEntry, cmdEditEntry, CommandEdit, cmdUpdate, Cmddelete, cmdRefresh, cmdprint, cmdClose})
        row->addWidget(b);
    lay->addLayout(row);
    // Nothing is picked or begun yet. cmdNewEntry enables Save, and a click on a row enables
    // Update and Delete.
    for (QPushButton* b : {cmdEditEntry, cmdUpdate, Cmddelete})
        b->setEnabled(false);
    DataGrid1->setColumnWidth(0, 67);
    DataGrid1->setColumnWidth(1, 210);
    DataGrid1->setColumnWidth(2, 133);
    DataGrid1->setColumnWidth(3, 86);
    DataGrid1->setColumnWidth(4, 86);
    formkit::enterAsTab(DataGrid1);

    formkit::onPick(DataGrid1, [this](int r) { ui::guarded([&] { DataGrid1_Click(r); }); });
    onClick(cmdNewEntry, this, &frmCurrencyEntry::cmdNewEntry_Click);
    onClick(cmdEditEntry, this, &frmCurrencyEntry::cmdEditEntry_Click, QStringLiteral("The currency could not be saved"));
    onClick(CommandEdit, this, &frmCurrencyEntry::CommandEdit_Click);
    onClick(cmdUpdate, this, &frmCurrencyEntry::cmdUpdate_Click, QStringLiteral("The currency could not be changed"));
    onClick(Cmddelete, this, &frmCurrencyEntry::Cmddelete_Click, QStringLiteral("The currency could not be deleted"));
    onClick(cmdRefresh, this, &frmCurrencyEntry::cmdRefresh_Click);
    onClick(cmdprint, this, &frmCurrencyEntry::cmdprint_Click);
    onClick(cmdClose, this, &frmCurrencyEntry::cmdClose_Click);
    entry::enterOrder({cboType, txtItemName, txtUnitPrice, txtKitchenType});
    // txtItemId stays out of the plain Enter order because the stop after it depends on the mode,
    // which txtItemId_Enter decides.
    entry::enterMovesTo(txtKitchenType, txtItemId);
    formkit::onKey(txtItemId, [this](QKeyEvent* k) {
        if (!formkit::isEnter(k))
            return false;
        txtItemId_Enter();
        return true;
    });
}

void frmCurrencyEntry::Form_Load()
{
    move(0, 0);
    bindGrid();
}

void frmCurrencyEntry::bindGrid()
{
    RecordSet rs = db().query(exchange::currencyGridSql());
    // The fill must come first, since the loop below overwrites cells it has put in. Column 3
    // shows CurrRateSale, the rate exchangeRate looks up for a slip, and column 4 shows CurRate.
    formkit::fillGrid(DataGrid1, rs);
    // The rates as plain numbers.
    for (int r = 0; r < rs.rowCount(); ++r) {
        DataGrid1->item(r, 3)->setText(rs.moneyAt(r, "CurrRateSale").toString());
        DataGrid1->item(r, 4)->setText(rs.moneyAt(r, "CurRate").toString());
    }
}

void frmCurrencyEntry::DataGrid1_Click(int row)
{
    // A row outside the grid, such as -1, leaves boxes and buttons as they are.
    if (row < 0 || row >= DataGrid1->rowCount())
        return;
    // Same order as the grid's columns, so c picks both the cell and its box.
    QLineEdit* boxes[] = {cboType, txtItemName, txtUnitPrice, txtKitchenType, txtItemId};
    for (int c = 0; c < 5; ++c)
        boxes[c]->setText(formkit::cell(DataGrid1, row, c));
    // The update finds its row by this code, which cmdUpdate_Click passes beside the new texts.
    rememberedCode = cboType->text();
    Cmddelete->setEnabled(true);
    cmdUpdate->setEnabled(true);
    // Locked so that the box keeps showing the picked code: Cmddelete_Click deletes by this box,
    // not by rememberedCode.
    cboType->setReadOnly(true);
    txtItemId->setReadOnly(false);
    txtItemName->setFocus();
}

void frmCurrencyEntry::cmdNewEntry_Click()
{
    bindGrid();
    for (QLineEdit* e : {txtItemName, txtUnitPrice, txtItemId})
        e->clear();
    // Save on with Update and Delete off marks the boxes as a new currency. txtItemId_Enter reads
    // this state too.
    cmdEditEntry->setEnabled(true);
    Cmddelete->setEnabled(false);
    cmdUpdate->setEnabled(false);
    // A click on a row would overwrite the typed texts with a stored currency, so the grid is
    // locked until CommandEdit_Click or a reload.
    DataGrid1->setEnabled(false);
    cboType->setReadOnly(false);
    txtItemId->setReadOnly(false);
    cboType->setFocus();
}

void frmCurrencyEntry::CommandEdit_Click()
{
    // Leaves the new entry: rows can be picked again, and Save stays off until cmdNewEntry is
    // used. Update and Delete come on with the next row click.
    DataGrid1->setEnabled(true);
    cmdEditEntry->setEnabled(false);
}

void frmCurrencyEntry::cmdEditEntry_Click()
{
    using K = exchange::CurrencySaveResult;
    // The texts are given by position, in the order of the grid's columns.
    const exchange::CurrencyTexts t{cboType->text(), txtItemName->text(), txtUnitPrice->text(), txtKitchenType->text(),
                                    txtItemId->text()};
    QString text;
    QLineEdit* at = nullptr;
    const exchange::CurrencySaveResult r = exchange::addCurrency(db(), t);
    switch (r.kind) {
    // Saved and NotFound return from inside the switch; the other kinds set the text and the box
    // for the shared message below it.
    case K::Saved: cmdRefresh_Click(); return;
    case K::SaleRateEmpty: text = QStringLiteral("Insert the (Bye Rate)...!!!"); at = txtItemId; break;
    case K::NameEmpty: text = QStringLiteral("Insert the (Currency Name)...!!!"); at = txtItemName; break;
    case K::CountryEmpty: text = QStringLiteral("Insert the (Country Name) In Taka...!!!"); at = txtUnitPrice; break;
    case K::BuyRateEmpty: text = QStringLiteral("Insert the (Sale Rate)...!!!"); at = txtKitchenType; break;
    case K::CodeEmpty: text = QStringLiteral("Insert the (Currency Code) Food or Beverage...!!!"); at = cboType; break;
    // The result says which of the two rates was refused, so the focus goes to that box.
    case K::BadRate: text = r.refusal; at = r.saleRateRefused ? txtItemId : txtKitchenType; break;
    case K::DuplicateCode: text = QStringLiteral("This Currency Code is already in use ...!!!"); at = cboType; break;
    case K::NotFound: return;
    }
    ui::msgBox(text, ui::Icon::Information, QStringLiteral("Warning"));
    if (at)
        at->setFocus();
}

void frmCurrencyEntry::cmdUpdate_Click()
{
    // An empty sale rate box ends the update without a question or a message.
    if (txtItemId->text().isEmpty())
        return;
    if (ui::msgBox(QStringLiteral("Do you want to edit this item...???"), ui::Icon::Question, QStringLiteral("Message"),
                   ui::Buttons::YesNo, ui::Answer::No)
        != ui::Answer::Yes)
        return;
    const exchange::CurrencyTexts t{cboType->text(), txtItemName->text(), txtUnitPrice->text(), txtKitchenType->text(),
                                    txtItemId->text()};
    const exchange::CurrencySaveResult r = exchange::updateCurrency(db(), rememberedCode, t);
    if (r.kind == exchange::CurrencySaveResult::BadRate) {
        // The refused rate's box takes the focus, so the clerk mends it there.
        ui::msgBox(r.refusal, ui::Icon::Information, QStringLiteral("Warning"));
        (r.saleRateRefused ? txtItemId : txtKitchenType)->setFocus();
        // Returning before the refresh keeps the typed texts in the boxes.
        return;
    }
    cmdRefresh_Click();
}

void frmCurrencyEntry::Cmddelete_Click()
{
    if (txtItemId->text().isEmpty())
        return;
    if (ui::msgBox(QStringLiteral("Do you want to delete this item...???"), ui::Icon::Question, QStringLiteral("Message"),
                   ui::Buttons::YesNo, ui::Answer::No)
        != ui::Answer::Yes)
        return;
    exchange::deleteCurrency(db(), cboType->text());
    cmdRefresh_Click();
}

void frmCurrencyEntry::cmdRefresh_Click() { reloadForm<frmCurrencyEntry>(); }

void frmCurrencyEntry::cmdprint_Click()
{
    BusyPointer busy;
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptCurrency.rpt");
    // The report reads the table itself, so texts still in the boxes do not appear in it.
    r.selection = QStringLiteral("SELECT * FROM Currency ORDER BY CurName");
    r.formula(QStringLiteral("forRestName"), QStringLiteral("Foreign Currency List"));
    report::ReportLaunch(r);
}

void frmCurrencyEntry::cmdClose_Click() { Unload(); }

void frmCurrencyEntry::txtItemId_Enter()
{
    // Enter in the last box leads to the button that fits the mode: Save during a new entry,
    // otherwise Update. It only moves the focus and stores nothing.
    if (cmdEditEntry->isEnabled()) {
        cmdEditEntry->setFocus();
        return;
    }
    // Enabled first, because a disabled button cannot take the focus.
    cmdUpdate->setEnabled(true);
    cmdUpdate->setFocus();
}

}  // namespace hotel
