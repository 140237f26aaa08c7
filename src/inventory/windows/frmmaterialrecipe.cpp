/*
 * Maintains the ingredient lines of a dish in a window with two grids. Leaving the dish box either
 * opens the upper grid of stock items, when the dish has no lines yet, or lists its lines below
 * and offers More and Edit. A picked stock item leads through quantity and unit to Save; a picked
 * recipe line leads to Update, and both send the boxes through lineOf. Text1 and chosenLine are
 * set together and say which line is being edited. The order of steps is kept by enabling, hiding
 * and focusing the controls.
 */
#include "frmmaterialrecipe.h"

#include "desktop/formkit.h"
#include "desktop/linepick.h"
#include "core/globals.h"
#include "inventory/recipe.h"
#include "inventory/stockunits.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace hotel {

using namespace inventory;
using formkit::make;

frmMaterialRecipe::frmMaterialRecipe(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmMaterialRecipe"));
    setWindowTitle(QStringLiteral("Recipe Entry Form"));
    cboDishCode = make<QComboBox>(this, "cboDishCode");
    txtDishName = make<QLineEdit>(this, "txtDishName");
    DataGrid1 = formkit::grid(this, "DataGrid1", {QStringLiteral("Item Code"), QStringLiteral("Item Name")});
    txtIngCode = make<QLineEdit>(this, "txtIngCode");
    txtIngName = make<QLineEdit>(this, "txtIngName");
    txtQty = make<QLineEdit>(this, "txtQty");
    cboUnit = make<QComboBox>(this, "cboUnit");
    txtCurCost = make<QLineEdit>(this, "txtCurCost");
    txtTotCost = make<QLineEdit>(this, "txtTotCost");
    DataGrid2 = formkit::grid(this, "DataGrid2",
                             {QStringLiteral("Recipe Id"), QStringLiteral("Recipe Name"), QStringLiteral("Item Code"),
                              QStringLiteral("Item Name"), QStringLiteral("Quantity"), QStringLiteral("Unit"),
                              QStringLiteral("Total Cost"), QStringLiteral("Line")});
    // The hidden column carries each line's key, which DataGrid2_Click reads into chosenLine. The
    // captions must stay in the order of recipeLines, since cells are read by column number.
    DataGrid2->setColumnHidden(7, true);
    Text1 = make<QLineEdit>(this, "Text1");
    // Used as a marker, not for input: while it is empty, cmdUpdate_Click refuses.
    Text1->setVisible(false);
    cmdNewEntry = make<QPushButton>(this, "cmdNewEntry", QStringLiteral("&Code Entry"));
    cmdMoreEntry = make<QPushButton>(this, "cmdMoreEntry", QStringLiteral("&More Entry"));
    cmdEdit = make<QPushButton>(this, "cmdEdit", QStringLiteral("&Edit Entry"));
    cmdUpdate = make<QPushButton>(this, "cmdUpdate", QStringLiteral("&Update"));
    cmdSave = make<QPushButton>(this, "cmdSave", QStringLiteral("&Save"));
    cmdCancel = make<QPushButton>(this, "cmdCancel", QStringLiteral("&Cancel"));
    cmdExit = make<QPushButton>(this, "cmdExit", QStringLiteral("C&lose"));

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(heading(QStringLiteral("Cocktail & Shake"), this));
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Dish Code")), 0, 0);
    g->addWidget(cboDishCode, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Name Of Dish")), 0, 2);
    g->addWidget(txtDishName, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Ingredients List")), 1, 0);
    g->addWidget(DataGrid1, 2, 0, 1, 4);
    const std::pair<const char*, QWidget*> line[] = {{"Ing. Code", txtIngCode}, {"Ing. Name", txtIngName},
                                                     {"Quantity", txtQty},      {"Unit", cboUnit},
                                                     {"Unit Cost", txtCurCost}, {"Total Cost", txtTotCost}};
    int c = 0;
    for (const auto& [caption, w] : line) {
        // Two caption and box pairs share a row, below the three rows already used. For c = 3, the
        // unit, this gives row 3 + 1 = 4, with the caption in column 2 and the box in column 3.
        g->addWidget(new QLabel(QString::fromLatin1(caption)), 3 + c / 2, (c % 2) * 2);
        g->addWidget(w, 3 + c / 2, (c % 2) * 2 + 1);
        ++c;
    }
    lay->addLayout(g);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdNewEntry, cmdMoreEntry, cmdEdit, cmdUpdate, cmdSave, cmdCancel, cmdExit})
        buttons->addWidget(b);
    lay->addLayout(buttons);
    lay->addWidget(new QLabel(QStringLiteral("Ingredients List of the")));
    lay->addWidget(DataGrid2, 1);

    onClick(cmdNewEntry, this, &frmMaterialRecipe::cmdNewEntry_Click);
    onClick(cmdMoreEntry, this, &frmMaterialRecipe::cmdMoreEntry_Click);
    onClick(cmdEdit, this, &frmMaterialRecipe::cmdEdit_Click);
    onClick(cmdUpdate, this, &frmMaterialRecipe::cmdUpdate_Click,
            QStringLiteral("The recipe line could not be changed"));
    onClick(cmdSave, this, &frmMaterialRecipe::cmdSave_Click, QStringLiteral("The recipe line could not be saved"));
    onClick(cmdCancel, this, &frmMaterialRecipe::cmdCancel_Click);
    onClick(cmdExit, this, &frmMaterialRecipe::cmdExit_Click);
    formkit::onPick(DataGrid1, [this](int r) { ui::guarded([&] { DataGrid1_Click(r); }); });
    formkit::onPick(DataGrid2, [this](int r) { ui::guarded([&] { DataGrid2_Click(r); }); });
    formkit::onFocus(cboDishCode, [this] { cboDishCode_GotFocus(); });
    formkit::onLeave(cboDishCode, [this] { cboDishCode_LostFocus(); });
    formkit::onLeave(txtQty, [this] { txtQty_LostFocus(); });
    // Moving the focus is enough to start the dish lookup, because leaving the box runs
    // cboDishCode_LostFocus, which may send the focus on to the item grid.
    formkit::onKey(cboDishCode, [this](QKeyEvent* k) {
        if (!formkit::isEnter(k))
            return false;
        cmdCancel->setFocus();
        return true;
    });
    formkit::onKey(DataGrid1, [this](QKeyEvent* k) {
        if (!formkit::isEnter(k))
            return false;
        ui::guarded([&] { DataGrid1_Enter(DataGrid1->currentRow()); });
        return true;
    });
    formkit::onKey(txtQty, [this](QKeyEvent* k) {
        if (!formkit::isEnter(k))
            return false;
        txtQty_Enter();
        return true;
    });
    formkit::onKey(cboUnit, [this](QKeyEvent* k) {
        if (!formkit::isEnter(k))
            return false;
        ui::guarded([&] { cboUnit_Enter(); });
        return true;
    });
}

void frmMaterialRecipe::Form_Load()
{
    move(100, 1);
    cmdSave->setEnabled(false);
    cmdMoreEntry->setEnabled(false);
    // The stock items are read only here, so the upper grid keeps this list for as long as the
    // window is loaded.
    formkit::fillGrid(DataGrid1, ledgerItems(db()));
    DataGrid1->setEnabled(false);
    DataGrid2->setEnabled(false);
    // Update and Edit take turns being visible: cmdEdit_Click shows Update, and cmdUpdate_Click
    // brings Edit back.
    cmdUpdate->setVisible(false);
    cmdEdit->setEnabled(false);
    Disable();
    FillUnitList();
}

void frmMaterialRecipe::Enable()
{
    for (QWidget* w : std::initializer_list<QWidget*>{cboDishCode, txtDishName, txtIngCode, txtIngName, txtQty, cboUnit,
                                                      txtCurCost, txtTotCost})
        w->setEnabled(true);
}

void frmMaterialRecipe::Disable()
{
    for (QWidget* w : std::initializer_list<QWidget*>{cboDishCode, txtDishName, txtIngCode, txtIngName, txtQty, cboUnit,
                                                      txtCurCost, txtTotCost})
        w->setEnabled(false);
}

void frmMaterialRecipe::ClearRecipeEntry()
{
    cboDishCode->clear();
    for (QLineEdit* e : {txtDishName, txtIngCode, txtIngName, txtQty, txtCurCost, txtTotCost})
        e->clear();
}

// Appends to the list, so the caller has to clear the box first or the dishes would appear twice.
// The reset to -1 undoes Qt's selection of the first entry, which would otherwise pass for a
// chosen dish.
void frmMaterialRecipe::FillDishList()
{
    cboDishCode->addItems(dishIds(db()));
    cboDishCode->setCurrentIndex(-1);
}

// Refilling loses the selected unit, so a caller that needs a particular unit must select it
// afterwards.
void frmMaterialRecipe::FillUnitList()
{
    cboUnit->clear();
    cboUnit->addItems(ledgerRecipeUnits(db()));
}

// Reads the dish from its box, so the box must still hold the dish whose lines are wanted.
void frmMaterialRecipe::bindRecipeGrid() { formkit::fillGrid(DataGrid2, recipeLines(db(), cboDishCode->currentText())); }

// Opens the dish box alone; the quantity and unit boxes are opened by the steps that follow.
// Focusing the dish box also fills its list.
void frmMaterialRecipe::cmdNewEntry_Click()
{
    cboDishCode->clear();
    for (QLineEdit* e : {txtDishName, txtQty, txtCurCost, txtTotCost})
        e->clear();
    cmdSave->setEnabled(true);
    cmdMoreEntry->setEnabled(false);
    cboDishCode->setEnabled(true);
    cboDishCode->setFocus();
    // Stays off until Cancel enables it again.
    cmdNewEntry->setEnabled(false);
}

// Each entry reads the dishes afresh and drops the selection, so a dish has to be picked again
// after coming back to this box.
void frmMaterialRecipe::cboDishCode_GotFocus()
{
    cboDishCode->clear();
    FillDishList();
}

// Decides the next step from the dish code. An empty or unknown code asks whether to try again,
// with Yes as the default, and sends the focus back to the box or to Cancel. A known dish goes to
// the item grid or gets its existing lines listed.
void frmMaterialRecipe::cboDishCode_LostFocus()
{
    const QString id = cboDishCode->currentText();
    if (id.isEmpty()) {
        if (ui::msgBox(QStringLiteral("DishCode is Empty.\r\nPlease Enter a new Recipe code."), ui::Icon::Information,
                       QStringLiteral("EMPTY"), ui::Buttons::YesNo, ui::Answer::Yes)
            == ui::Answer::Yes) {
            cboDishCode->setFocus();
        } else {
            cmdCancel->setEnabled(true);
            cmdCancel->setFocus();
        }
        return;
    }
    const std::optional<QString> name = dishName(db(), id);
    if (!name) {
        const bool again = ui::msgBox(QStringLiteral("The Recipe ID is not a valid one.\r\nDo You "
                                                     "Want To Enter A Valid Recipe Code?"),
                                      ui::Icon::Information, QStringLiteral("VALID RECIPE"), ui::Buttons::YesNo,
                                      ui::Answer::Yes)
                           == ui::Answer::Yes;
        cboDishCode->setCurrentIndex(-1);
        if (again) {
            cboDishCode->setFocus();
        } else {
            cmdCancel->setEnabled(true);
            cmdCancel->setFocus();
        }
        return;
    }
    txtDishName->setText(*name);
    // A dish without lines goes straight to picking its first ingredient, and Save stays as New
    // Entry left it.
    if (recipeLines(db(), id).isEmpty()) {
        DataGrid1->setEnabled(true);
        DataGrid1->setFocus();
        return;
    }
    bindRecipeGrid();
    // With lines already there no ingredient has been picked yet, so Save is off until More or
    // Enter in the unit box turns it on.
    cmdSave->setEnabled(false);
    cmdEdit->setEnabled(true);
    cmdMoreEntry->setEnabled(true);
}

// Shared by click and Enter. It does not check the row, so both callers do that first.
void frmMaterialRecipe::pickItem(int row)
{
    txtIngCode->setText(formkit::cell(DataGrid1, row, 0));
    txtIngName->setText(formkit::cell(DataGrid1, row, 1));
    txtQty->setEnabled(true);
    txtQty->setFocus();
}

void frmMaterialRecipe::DataGrid1_Click(int row)
{
    if (row < 0 || row >= DataGrid1->rowCount())
        return;
    pickItem(row);
    if (const std::optional<QString> unit = recipeUnitOf(db(), txtIngCode->text()))
        cboUnit->setCurrentIndex(cboUnit->findText(*unit));
}

// The row comes from currentRow, which is -1 when no cell is current, hence the lower bound.
// Unlike a click, Enter does not preselect the item's unit.
void frmMaterialRecipe::DataGrid1_Enter(int row)
{
    if (row >= 0 && row < DataGrid1->rowCount())
        pickItem(row);
}

// Moving on also runs txtQty_LostFocus, which brings the focus back if the quantity is not a
// number. The unit box is enabled first because it could not take the focus otherwise.
void frmMaterialRecipe::txtQty_Enter()
{
    cboUnit->setEnabled(true);
    cboUnit->setFocus();
}

// Prices the picked item by its code and multiplies by the quantity: 3 at 2.50 make 7.50. Without
// a price both cost boxes are emptied, so the costs of an earlier item cannot remain.
bool frmMaterialRecipe::showCosts()
{
    const std::optional<Money> price = recipeUnitPriceOf(db(), txtIngCode->text());
    if (!price) {
        txtCurCost->clear();
        txtTotCost->clear();
        return false;
    }
    txtCurCost->setText(shown(*price));
    txtTotCost->setText(shown(boxValue(txtQty->text()).times(*price)));
    return true;
}

void frmMaterialRecipe::txtQty_LostFocus()
{
    if (!boxNumber(txtQty->text())) {
        ui::msgBox(QStringLiteral("Quantity must be in Numeric form"), ui::Icon::Information, QStringLiteral("NUMBER"));
        // The wrong text is left in the box to be corrected, whereas numberBoxLeft clears it.
        txtQty->setFocus();
        return;
    }
    showCosts();
}

void frmMaterialRecipe::cboUnit_Enter()
{
    showCosts();
    // Save must be enabled before it can take the focus.
    cmdSave->setEnabled(true);
    cmdSave->setFocus();
}

namespace {

// Gathers the boxes as raw text for both adding and updating. The values are matched by position
// and are all strings, so the compiler would not notice two swapped ones.
RecipeLine lineOf(const frmMaterialRecipe& f)
{
    return RecipeLine{f.cboDishCode->currentText(), f.txtDishName->text(), f.txtIngCode->text(),
                      f.txtIngName->text(),         f.txtQty->text(),      f.cboUnit->currentText(),
                      f.txtCurCost->text(),         f.txtTotCost->text()};
}

// Does nothing for Saved, so callers can pass each result without testing it. Kinds other than
// NoLine and NoLedger get the general request for a proper value.
void refused(RecipeResult::Kind k)
{
    if (k == RecipeResult::Saved)
        return;
    ui::msgBox(k == RecipeResult::NoLine     ? QStringLiteral("The recipe line is no longer there.")
               : k == RecipeResult::NoLedger ? QStringLiteral("This item has no stock ledger row.")
                                             : QStringLiteral("Please Enter Proper Value"),
               k == RecipeResult::Incomplete ? ui::Icon::None : ui::Icon::Information,
               k == RecipeResult::Incomplete ? QStringLiteral("EMPTY") : QStringLiteral("Message"));
}

}  // namespace

void frmMaterialRecipe::cmdSave_Click()
{
    const RecipeResult r = addRecipeLine(db(), lineOf(*this));
    if (r.kind == RecipeResult::Saved) {
        // The costs computed by the save replace those shown while typing.
        txtCurCost->setText(shown(r.unitCost));
        txtTotCost->setText(shown(r.totalCost));
        cmdMoreEntry->setEnabled(true);
    }
    refused(r.kind);
    bindRecipeGrid();
    // Turned off after a refusal too; Enter in the unit box turns it on again.
    cmdSave->setEnabled(false);
}

void frmMaterialRecipe::cmdMoreEntry_Click()
{
    // The dish boxes are not among these, so the next ingredient goes to the dish still chosen.
    for (QLineEdit* e : {txtIngCode, txtIngName, txtQty, txtCurCost, txtTotCost})
        e->clear();
    cboUnit->setCurrentIndex(-1);
    cmdSave->setEnabled(true);
    cmdMoreEntry->setEnabled(false);
    cmdEdit->setEnabled(false);
    DataGrid1->setEnabled(true);
    DataGrid1->setFocus();
}

void frmMaterialRecipe::cmdEdit_Click()
{
    // The dish is locked during editing because both the update and the refreshed grid take it
    // from this box.
    cboDishCode->setEnabled(false);
    cmdEdit->setEnabled(false);
    cmdEdit->setVisible(false);
    cmdUpdate->setVisible(true);
    // Quantity and unit stay closed until a click on a line in the lower grid has filled them.
    txtQty->setEnabled(false);
    cboUnit->setEnabled(false);
    DataGrid2->setEnabled(true);
    DataGrid2->setFocus();
}

void frmMaterialRecipe::DataGrid2_Click(int row)
{
    if (row < 0 || row >= DataGrid2->rowCount())
        return;
    txtIngCode->setText(formkit::cell(DataGrid2, row, 2));
    txtIngName->setText(formkit::cell(DataGrid2, row, 3));
    txtQty->setText(Money::fromSql(formkit::cell(DataGrid2, row, 4)).toString());
    // The refill has to come before the selection below, since it would wipe it out.
    FillUnitList();
    cboUnit->setCurrentIndex(cboUnit->findText(formkit::cell(DataGrid2, row, 5)));
    // Another stock item may be picked while editing. That changes the ingredient boxes but not
    // Text1 or chosenLine, so Update still addresses the clicked line.
    DataGrid1->setEnabled(true);
    txtQty->setEnabled(true);
    cboUnit->setEnabled(true);
    Text1->setText(formkit::cell(DataGrid2, row, 2));
    chosenLine = formkit::cell(DataGrid2, row, 7).toLongLong();
}

void frmMaterialRecipe::cmdUpdate_Click()
{
    // Without a chosen line (Text1 empty) the check refuses, as for any empty
    // box.
    const RecipeResult r = Text1->text().isEmpty() ? RecipeResult{RecipeResult::Incomplete, {}, {}}
                                                   : updateRecipeLine(db(), chosenLine, lineOf(*this));
    refused(r.kind);
    // Read again after a refusal as well, so a line that is no longer there also leaves the grid.
    bindRecipeGrid();
    cmdUpdate->setVisible(false);
    cmdEdit->setVisible(true);
}

void frmMaterialRecipe::cmdCancel_Click()
{
    ClearRecipeEntry();
    Disable();
    DataGrid1->setEnabled(false);
    cmdSave->setEnabled(false);
    cmdMoreEntry->setEnabled(true);
    cmdNewEntry->setEnabled(true);
    cmdEdit->setEnabled(false);
    // Emptied together with chosenLine, so Update is refused until a line is clicked again. Lines
    // already saved are not affected by Cancel.
    Text1->clear();
    chosenLine = 0;
}

void frmMaterialRecipe::cmdExit_Click() { Unload(); }

}  // namespace hotel
