/*
 * Runs the data-entry window in which received stock is typed in one line at a time. Picking an
 * item by name fills the disabled boxes from its stock record, leaving the quantity or price box
 * refreshes the derived figures, and Save hands the raw texts to saveReceiveLine, which decides
 * the outcome. New and More open the entry boxes; a successful save or Cancel closes them again.
 * drawnReceipt ties the lines together: it goes into each save, is replaced by the number the save
 * returns, and selects the lines listed in the grid.
 */
#include "frmmaterialreceive.h"

#include "stockentry.h"

#include "core/context.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "desktop/linepick.h"

#include "desktop/ui.h"
#include "core/globals.h"
#include "inventory/receive.h"
#include "inventory/stockunits.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace hotel {

using namespace inventory;
using formkit::make;

// Creates the widgets first, then the layout, then the signal wiring, because the later steps use
// the pointers set by the earlier ones. The database is not read here; the item list waits until
// its box is entered.
frmMaterialReceive::frmMaterialReceive(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmMaterialReceive"));
    setWindowTitle(QStringLiteral("Restaurant Material Receive"));
    txtMr_no = make<QLineEdit>(this, "txtMr_no");
    txtTDate = make<QLineEdit>(this, "txtTDate");
    cboItemCode = make<QComboBox>(this, "cboItemCode");
    txtItemName = make<QLineEdit>(this, "txtItemName");
    txtSectionName = make<QLineEdit>(this, "txtSectionName");
    txtQuantity = make<QLineEdit>(this, "txtQuantity");
    txtUnitPrice = make<QLineEdit>(this, "txtUnitPrice");
    txtUnit = make<QLineEdit>(this, "txtUnit");
    txtRUnit = make<QLineEdit>(this, "txtRUnit");
    txtRQuantity = make<QLineEdit>(this, "txtRQuantity");
    txtRUnitPrice = make<QLineEdit>(this, "txtRUnitPrice");
    txtRTQuantity = make<QLineEdit>(this, "txtRTQuantity");
    txtTotalPrice = make<QLineEdit>(this, "txtTotalPrice");
    txtDescription = make<QLineEdit>(this, "txtDescription");
    txtQuantity->setMaxLength(10);
    txtDescription->setMaxLength(250);
    // These boxes show looked-up or computed values, so they stay disabled for good;
    // SetEntryEnabled does not touch them.
    for (QLineEdit* e : {txtMr_no, txtTDate, txtItemName, txtSectionName, txtUnit, txtRUnit, txtRQuantity,
                         txtRUnitPrice, txtRTQuantity, txtTotalPrice})
        e->setEnabled(false);
    cmdNew = make<QPushButton>(this, "cmdNew", QStringLiteral("&New"));
    cmdMore = make<QPushButton>(this, "cmdMore", QStringLiteral("&More"));
    cmdSave = make<QPushButton>(this, "cmdSave", QStringLiteral("&Save"));
    cmdUpdate = make<QPushButton>(this, "cmdUpdate", QStringLiteral("&Update"));
    cmdCancel = make<QPushButton>(this, "cmdCancel", QStringLiteral("&Cancel"));
    cmdExit = make<QPushButton>(this, "cmdExit", QStringLiteral("&Close"));
    cmdRecipeEntry = make<QPushButton>(this, "cmdRecipeEntry", QStringLiteral("&Recipe Entry"));
    cmdSave->setEnabled(false);
    cmdUpdate->setEnabled(false);
    // The column order has to follow the rows of receiptLines, since fillStockGrid formats by
    // position: column 1 as the date and columns 5 to 8 as decimals.
    FlexGrid =
        stockGrid(this,
                  {QStringLiteral("MR.NO."), QStringLiteral("DATE"), QStringLiteral("ITEM CODE"),
                   QStringLiteral("ITEM NAME"), QStringLiteral("UNIT"), QStringLiteral("UNIT PRICE"),
                   QStringLiteral("QUANTITY"), QStringLiteral("TOTAL PRICE"), QStringLiteral("TOTAL R.QUANTITY")},
                  {1000, 1500, 1000, 2000, 1200, 1200, 1200, 1200, 1500});

    layOutStockForm(this, QStringLiteral("Material Receive Entry"),
                    {{"M.R. No.", txtMr_no},
                     {"Date:", txtTDate},
                     {"Item Name:", cboItemCode},
                     {"Item Code:", txtItemName},
                     {"Section Name", txtSectionName},
                     {"Quantity:", txtQuantity},
                     {"Unit Price:", txtUnitPrice}},
                    {{"Unit:", txtUnit},
                     {"Recipe Unit:", txtRUnit},
                     {"Recipe Quantity:", txtRQuantity},
                     {"Recipe Unit Price:", txtRUnitPrice},
                     {"Total Re. Quantity:", txtRTQuantity},
                     {"Total Price", txtTotalPrice},
                     {"Description:", txtDescription}},
                    {cmdNew, cmdMore, cmdSave, cmdUpdate, cmdCancel, cmdExit}, cmdRecipeEntry, FlexGrid);

    onClick(cmdNew, this, &frmMaterialReceive::cmdNew_Click);
    onClick(cmdMore, this, &frmMaterialReceive::cmdMore_Click);
    onClick(cmdSave, this, &frmMaterialReceive::cmdSave_Click, QStringLiteral("The line could not be saved"));
    onClick(cmdUpdate, this, &frmMaterialReceive::cmdUpdate_Click);
    onClick(cmdCancel, this, &frmMaterialReceive::cmdCancel_Click);
    onClick(cmdExit, this, &frmMaterialReceive::cmdExit_Click);
    onClick(cmdRecipeEntry, this, &frmMaterialReceive::cmdRecipeEntry_Click);
    formkit::onPick(FlexGrid, [this] { FlexGrid_Click(); });
    formkit::onFocus(cboItemCode, [this] { FillItemList(); });
    // Activation and leaving the box run the same lookup. A pick moves the focus to the quantity,
    // so the lookup may run a second time and write the same record values again.
    onSignal(cboItemCode, &QComboBox::activated, this, [this] { ui::guarded([this] { cboItemCode_Click(); }); });
    formkit::onLeave(cboItemCode, [this] { cboItemCode_Click(); });
    formkit::onLeave(txtQuantity, [this] { txtQuantity_LostFocus(); });
    formkit::onLeave(txtUnitPrice, [this] { txtUnitPrice_LostFocus(); });
    formkit::onLeave(txtDescription, [this] { txtDescription_LostFocus(); });
    ignoreApostrophe(txtUnitPrice);
    ignoreApostrophe(txtDescription);
    entry::enterOrder({cboItemCode, txtQuantity, txtUnitPrice, txtDescription, cmdSave});
}

void frmMaterialReceive::Form_Load()
{
    move(100, 3);
    // The date shown is the clerk's business date, not the computer's clock.
    txtTDate->setText(clerkContext().businessDate.toString(QStringLiteral("MM/dd/yyyy")));
    // Typing is possible only after New or More has opened the boxes.
    SetEntryEnabled(false);
    cmdNew->setEnabled(true);
    cmdMore->setEnabled(true);
    cmdUpdate->setEnabled(false);
    cmdSave->setEnabled(false);
    GridEditMode = false;
}

void frmMaterialReceive::SetEntryEnabled(bool on)
{
    // The list type is spelled out because a combo box and line edits have different pointer
    // types, from which no common type would be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{cboItemCode, txtUnitPrice, txtQuantity, txtDescription})
        w->setEnabled(on);
}

// Leaves the receipt number and the date standing, so the number is still there for More after a
// Cancel.
void frmMaterialReceive::ClearEntry()
{
    cboItemCode->clear();
    for (QLineEdit* e : {txtItemName, txtSectionName, txtUnitPrice, txtRQuantity, txtQuantity, txtRTQuantity,
                         txtTotalPrice, txtDescription, txtRUnit, txtRUnitPrice})
        e->clear();
}

void frmMaterialReceive::FillItemList()
{
    cboItemCode->clear();
    cboItemCode->addItems(itemNames(db()));
    // Qt selects the first entry when an empty combo box is filled. Without this reset, merely
    // leaving the box would look like a pick of that first item.
    cboItemCode->setCurrentIndex(-1);
}

void frmMaterialReceive::cboItemCode_Click()
{
    if (cboItemCode->currentIndex() < 0)
        return;
    // The item is looked up by its name. If none is found, the boxes keep what they held and the
    // focus does not move on.
    const std::optional<StockItem> it = itemByName(db(), cboItemCode->currentText());
    if (!it)
        return;
    txtItemName->setText(it->code);
    txtSectionName->setText(it->section);
    txtUnit->setText(it->unit);
    // The record's price is only a starting value: this box is open to typing, and its text is
    // what gets saved.
    txtUnitPrice->setText(it->unitPrice);
    txtRUnit->setText(it->recipeUnit);
    txtRQuantity->setText(it->recipeQuantity);
    txtQuantity->setFocus();
}

// Refreshes only the total recipe quantity, the recipe quantity times the quantity: 12 per unit
// and 5 units make 60. The total price follows when the unit price box is left. Emptiness is
// tested here because numberBoxLeft accepts an empty box.
void frmMaterialReceive::txtQuantity_LostFocus()
{
    if (txtQuantity->text().isEmpty() || !numberBoxLeft(txtQuantity, QStringLiteral("Please Put Numeric Value")))
        return;
    txtRTQuantity->setText(shown(boxValue(txtRQuantity->text()).times(boxValue(txtQuantity->text()))));
}

void frmMaterialReceive::txtUnitPrice_LostFocus()
{
    if (txtUnitPrice->text().isEmpty() || !numberBoxLeft(txtUnitPrice, QStringLiteral("Please Put Numeric Value")))
        return;
    const LineValues v =
        lineValues(boxValue(txtQuantity->text()), boxValue(txtUnitPrice->text()), boxValue(txtRQuantity->text()));
    txtTotalPrice->setText(shown(v.totalPrice));
    // The recipe unit price can be without a value; the box is then emptied so that an earlier
    // figure does not linger.
    txtRUnitPrice->setText(v.rUnitPrice ? shown(*v.rUnitPrice) : QString());
}

void frmMaterialReceive::txtDescription_LostFocus() { descriptionLeft(txtDescription); }

void frmMaterialReceive::cmdNew_Click()
{
    ClearEntry();
    // Enabled before the focus call, as Qt does not focus a disabled widget. Entering the item box
    // then refills the list that ClearEntry emptied.
    SetEntryEnabled(true);
    cboItemCode->setFocus();
    // Only a proposal: the number is drawn when the first line is saved.
    drawnReceipt = 0;
    txtMr_no->setText(QString::number(proposedReceiptNumber(db())));
    cmdNew->setEnabled(false);
    cmdMore->setEnabled(false);
    cmdUpdate->setEnabled(false);
    cmdSave->setEnabled(true);
}

// Starts another line without resetting drawnReceipt, which is the difference from New: the next
// save goes under the receipt already drawn, if there is one.
void frmMaterialReceive::cmdMore_Click()
{
    cboItemCode->setCurrentIndex(-1);
    for (QLineEdit* e : {txtItemName, txtUnit, txtUnitPrice, txtQuantity, txtTotalPrice, txtDescription, txtRUnit,
                         txtRQuantity, txtRUnitPrice, txtRTQuantity})
        e->clear();
    SetEntryEnabled(true);
    cboItemCode->setFocus();
    // The number box is empty only if New or More has not yet filled it since the window opened.
    // drawnReceipt is still 0 then, so what is shown is again just a proposal.
    if (txtMr_no->text().isEmpty())
        txtMr_no->setText(QString::number(proposedReceiptNumber(db())));
    cmdNew->setEnabled(false);
    cmdMore->setEnabled(false);
    cmdUpdate->setEnabled(false);
    cmdSave->setEnabled(true);
}

void frmMaterialReceive::cmdSave_Click()
{
    // A day closed meanwhile is said before a box typed wrongly.
    if (!ui::dayStillOpen())
        return;
    // The texts go over unparsed, and no selection is sent as an empty name. The checks behind
    // Incomplete are therefore left to saveReceiveLine.
    const ReceiveLine line{drawnReceipt, cboItemCode->currentIndex() < 0 ? QString() : cboItemCode->currentText(),
                           txtQuantity->text(), txtUnitPrice->text(), txtDescription->text()};
    // Both refusals below return before drawnReceipt or the buttons change, so Save stays enabled
    // and the line can be corrected and sent again.
    const ReceiveResult r = saveReceiveLine(db(), line, clerkContext());
    switch (r.kind) {
    case ReceiveResult::Incomplete:
        ui::msgBox(QStringLiteral("Incomplete data.\r\nInsert Proper Value Please."), ui::Icon::Information,
                   QStringLiteral("Incomplete Data"));
        // Back to the item list, whatever was missing: entering it empties
        // it, and the item is picked again.
        entry::focusField(cboItemCode);
        return;
    case ReceiveResult::NoLedger:
        ui::msgBox(QStringLiteral("This item has no stock ledger row.\r\nThe line is not saved."),
                   ui::Icon::Information, QStringLiteral("Message"));
        cboItemCode->setFocus();
        return;
    case ReceiveResult::Saved: break;
    }
    // The returned number counts, not the proposed one: if 41 was proposed and 42 comes back, the
    // box changes to 42 and lines added with More are saved under 42. It has to be set before
    // LoadReceiptLines, which reads by it.
    drawnReceipt = r.receipt;
    txtMr_no->setText(QString::number(r.receipt));
    boxesAfterSave();
    LoadReceiptLines();
    FormatReceiptGrid();
    // Closing the boxes and Save keeps the same line from being sent twice; New or More must be
    // pressed first.
    SetEntryEnabled(false);
    cmdNew->setEnabled(true);
    cmdMore->setEnabled(true);
    cmdSave->setEnabled(false);
    cmdUpdate->setEnabled(false);
    cmdNew->setFocus();
}

// The derived values as the save computed them.
void frmMaterialReceive::boxesAfterSave()
{
    showDerived(txtQuantity, txtUnitPrice, txtRQuantity, txtTotalPrice, txtRTQuantity, txtRUnitPrice);
}

// The last argument names the date column, counted from 0.
void frmMaterialReceive::LoadReceiptLines() { fillStockGrid(FlexGrid, receiptLines(db(), drawnReceipt), 1); }

// Has to follow the fill, because alignment is set on the cell items that the fill puts there.
void frmMaterialReceive::FormatReceiptGrid() { alignGridLeft(FlexGrid); }

// Drops only what is in the boxes. Lines already saved remain, and drawnReceipt is kept, so More
// after a Cancel goes on with the same receipt.
void frmMaterialReceive::cmdCancel_Click()
{
    ClearEntry();
    SetEntryEnabled(false);
    cmdNew->setEnabled(true);
    cmdMore->setEnabled(true);
    cmdSave->setEnabled(false);
    GridEditMode = false;
}

void frmMaterialReceive::cmdExit_Click() { Unload(); }

// The name must match the one given to registerWindow in registerInventoryWindows.
void frmMaterialReceive::cmdRecipeEntry_Click() { windows::open(QStringLiteral("frmMaterialRecipe")); }

}  // namespace hotel
