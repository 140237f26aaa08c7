/*
 * Takes the opening stock of a new item and saves it, then lists the items of its section in the
 * grid. New or More unlocks the entry boxes; as the clerk leaves a box its text is tidied or
 * checked and the derived values are worked out again. Save hands the texts to saveOpening and
 * acts on the kind of result it returns. A refusal keeps the entry open for correction, while a
 * success locks the boxes and enables New again. Cancel empties and locks them.
 */
#include "frmmaterialopening.h"

#include "stockentry.h"

#include "core/context.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "desktop/linepick.h"

#include "desktop/ui.h"
#include "core/globals.h"
#include "inventory/opening.h"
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

namespace {

const QString kIncomplete = QStringLiteral("Incomplete data.\r\nInsert Proper Value Please.");

// Editable, so a section or unit not yet in use can be typed. NoInsert keeps Enter from adding the
// typed text to the list, which is filled from the database.
QComboBox* pickList(QWidget* parent, const char* name)
{
    auto* c = make<QComboBox>(parent, name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// Adding items to an empty combo box makes the first one current, so emptyList has to come after
// the filling, not before it.
void refill(QComboBox* c, const QStringList& items)
{
    c->clear();
    c->addItems(items);
    formkit::emptyList(c);
}

// Changes the text in the edit field and leaves the list's items as they are.
void upperOnLeave(QComboBox* c)
{
    if (!c->currentText().isEmpty())
        c->setEditText(c->currentText().toUpper());
}

}  // namespace

frmMaterialOpening::frmMaterialOpening(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmMaterialOpening"));
    setWindowTitle(QStringLiteral("Restaurant Material Opening Stock Entry"));
    txtTDate = make<QLineEdit>(this, "txtTDate");
    cboSection = pickList(this, "cboSection");
    txtItemName = make<QLineEdit>(this, "txtItemName");
    txtITCode = make<QLineEdit>(this, "txtITCode");
    cboUnit = pickList(this, "cboUnit");
    txtUnitPrice = make<QLineEdit>(this, "txtUnitPrice");
    txtQuantity = make<QLineEdit>(this, "txtQuantity");
    cboRUnit = pickList(this, "cboRUnit");
    txtRQuantity = make<QLineEdit>(this, "txtRQuantity");
    txtRUnitPrice = make<QLineEdit>(this, "txtRUnitPrice");
    txtRTQuantity = make<QLineEdit>(this, "txtRTQuantity");
    txtTotalPrice = make<QLineEdit>(this, "txtTotalPrice");
    txtROLabel = make<QLineEdit>(this, "txtROLabel");
    txtDescription = make<QLineEdit>(this, "txtDescription");
    txtItemName->setMaxLength(100);
    txtITCode->setMaxLength(10);
    txtQuantity->setMaxLength(10);
    txtRQuantity->setMaxLength(10);
    txtROLabel->setMaxLength(10);
    txtDescription->setMaxLength(250);
    // The clerk never types in these four: the date is set in Form_Load, and the others are
    // computed from the unit price and the two quantities. SetEntryEnabled leaves them out for the
    // same reason.
    for (QLineEdit* e : {txtTDate, txtRUnitPrice, txtRTQuantity, txtTotalPrice})
        e->setEnabled(false);
    cmdNew = make<QPushButton>(this, "cmdNew", QStringLiteral("&New"));
    cmdEdit = make<QPushButton>(this, "cmdEdit", QStringLiteral("&Edit"));
    cmdMore = make<QPushButton>(this, "cmdMore", QStringLiteral("&More"));
    cmdSave = make<QPushButton>(this, "cmdSave", QStringLiteral("&Save"));
    cmdUpdate = make<QPushButton>(this, "cmdUpdate", QStringLiteral("&Update"));
    cmdCancel = make<QPushButton>(this, "cmdCancel", QStringLiteral("&Cancel"));
    cmdExit = make<QPushButton>(this, "cmdExit", QStringLiteral("&Close"));
    cmdRecipeEntry = make<QPushButton>(this, "cmdRecipeEntry", QStringLiteral("&Recipe Entry"));
    cmdSave->setEnabled(false);
    cmdUpdate->setEnabled(false);
    // Headings and widths are matched by position, nine of each, so a column added to one list
    // needs its entry in the other.
    FlexGrid =
        stockGrid(this,
                  {QStringLiteral("DATE"), QStringLiteral("SECTION"), QStringLiteral("ITEM CODE"),
                   QStringLiteral("ITEM NAME"), QStringLiteral("UNIT"), QStringLiteral("UNIT PRICE"),
                   QStringLiteral("QUANTITY"), QStringLiteral("TOTAL PRICE"), QStringLiteral("TOTAL R.QUANTITY")},
                  {1000, 1500, 1000, 2000, 1200, 1200, 1200, 1200, 1500});

    layOutStockForm(this, QStringLiteral("Material Opening Stock Entry"),
                    {{"Date:", txtTDate},
                     {"Section Name", cboSection},
                     {"Item Name:", txtItemName},
                     {"Item Code:", txtITCode},
                     {"Unit:", cboUnit},
                     {"Unit Price:", txtUnitPrice},
                     {"Quantity:", txtQuantity}},
                    {{"Recipe Unit:", cboRUnit},
                     {"Recipe Quantity:", txtRQuantity},
                     {"Recipe Unit Price:", txtRUnitPrice},
                     {"Total Re. Quantity:", txtRTQuantity},
                     {"Total Price", txtTotalPrice},
                     {"Re. Order Label(R.Q)", txtROLabel},
                     {"Description:", txtDescription}},
                    {cmdNew, cmdEdit, cmdMore, cmdSave, cmdUpdate, cmdCancel, cmdExit}, cmdRecipeEntry, FlexGrid);

    onClick(cmdNew, this, &frmMaterialOpening::cmdNew_Click);
    onClick(cmdEdit, this, &frmMaterialOpening::cmdEdit_Click);
    onClick(cmdMore, this, &frmMaterialOpening::cmdMore_Click);
    onClick(cmdSave, this, &frmMaterialOpening::cmdSave_Click, QStringLiteral("The item could not be saved"));
    onClick(cmdUpdate, this, &frmMaterialOpening::cmdUpdate_Click);
    onClick(cmdCancel, this, &frmMaterialOpening::cmdCancel_Click);
    onClick(cmdExit, this, &frmMaterialOpening::cmdExit_Click);
    onClick(cmdRecipeEntry, this, &frmMaterialOpening::cmdRecipeEntry_Click);
    formkit::onPick(FlexGrid, [this] { FlexGrid_Click(); });
    // The three lists are read again whenever their box gains focus, so values brought in by an
    // earlier save can be offered without reopening the form.
    formkit::onFocus(cboSection, [this] { cboSection_GotFocus(); });
    formkit::onFocus(cboUnit, [this] { cboUnit_GotFocus(); });
    formkit::onFocus(cboRUnit, [this] { cboRUnit_GotFocus(); });
    formkit::onLeave(cboSection, [this] { cboSection_LostFocus(); });
    formkit::onLeave(cboUnit, [this] { cboUnit_LostFocus(); });
    formkit::onLeave(cboRUnit, [this] { cboRUnit_LostFocus(); });
    formkit::onLeave(txtItemName, [this] { txtItemName_LostFocus(); });
    formkit::onLeave(txtITCode, [this] { txtITCode_LostFocus(); });
    formkit::onLeave(txtUnitPrice, [this] { txtUnitPrice_LostFocus(); });
    formkit::onLeave(txtQuantity, [this] { txtQuantity_LostFocus(); });
    formkit::onLeave(txtRQuantity, [this] { txtRQuantity_LostFocus(); });
    formkit::onLeave(txtROLabel, [this] { txtROLabel_LostFocus(); });
    formkit::onLeave(txtDescription, [this] { txtDescription_LostFocus(); });
    for (QWidget* w :
         std::initializer_list<QWidget*>{cboSection, cboRUnit, txtUnitPrice, txtQuantity, txtRQuantity, txtDescription})
        ignoreApostrophe(w);
    // The name comes before the code here because the check on the code compares it with the name
    // already entered.
    entry::enterOrder({cboSection, txtItemName, txtITCode, cboUnit, txtUnitPrice, txtQuantity, cboRUnit, txtRQuantity,
                       txtROLabel, txtDescription, cmdSave});
}

void frmMaterialOpening::Form_Load()
{
    move(100, 3);
    // The form shows the business date of the clerk's context as it was at loading. The save does
    // not use this copy; it passes the context itself.
    m_date = clerkContext().businessDate;
    txtTDate->setText(m_date.toString(QStringLiteral("MM/dd/yyyy")));
    // The form opens locked, and New or More starts an entry.
    SetEntryEnabled(false);
    cmdNew->setEnabled(true);
    cmdEdit->setEnabled(true);
    cmdUpdate->setEnabled(false);
    cmdSave->setEnabled(false);
    GridEditMode = false;
}

// Covers the ten boxes the clerk fills in. The date and the three computed boxes are not in the
// list, so they stay disabled while an entry is open.
void frmMaterialOpening::SetEntryEnabled(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{cboSection, txtItemName, txtITCode, cboUnit, txtUnitPrice,
                                                      txtQuantity, cboRUnit, txtRQuantity, txtROLabel, txtDescription})
        w->setEnabled(on);
}

// Empties the computed boxes along with the typed ones, so no total of an earlier item remains.
// The date box keeps its text, as it is filled only at loading.
void frmMaterialOpening::ClearEntry()
{
    for (QComboBox* c : {cboSection, cboUnit, cboRUnit})
        formkit::emptyList(c);
    for (QLineEdit* e : {txtItemName, txtITCode, txtUnitPrice, txtRQuantity, txtQuantity, txtRTQuantity, txtTotalPrice,
                         txtDescription, txtRUnitPrice, txtROLabel})
        e->clear();
}

void frmMaterialOpening::cboSection_GotFocus() { refill(cboSection, sectionsInUse(db())); }
void frmMaterialOpening::cboUnit_GotFocus() { refill(cboUnit, unitsInUse(db())); }
void frmMaterialOpening::cboRUnit_GotFocus() { refill(cboRUnit, recipeUnitsInUse(db())); }
void frmMaterialOpening::cboSection_LostFocus() { upperOnLeave(cboSection); }
void frmMaterialOpening::cboUnit_LostFocus() { upperOnLeave(cboUnit); }
void frmMaterialOpening::cboRUnit_LostFocus() { upperOnLeave(cboRUnit); }

void frmMaterialOpening::txtItemName_LostFocus()
{
    if (txtItemName->text().isEmpty())
        return;
    // The tidied text goes back into the box before the lookup, so the name that is checked is the
    // one the clerk sees and the save will read.
    txtItemName->setText(itemText(txtItemName->text()));
    if (itemNameExists(db(), txtItemName->text())) {
        ui::msgBox(QStringLiteral("This Item Name Already Exsist..."), ui::Icon::Information, QStringLiteral("EXSIST"));
        // With the box emptied, leaving it again ends at the test for empty text above, so the
        // message is not repeated until another name is typed.
        txtItemName->clear();
        txtItemName->setFocus();
    }
}

void frmMaterialOpening::txtITCode_LostFocus()
{
    if (txtITCode->text().isEmpty())
        return;
    txtITCode->setText(itemText(txtITCode->text()));
    QString text;
    QString title = QStringLiteral("EXSIST");
    // A code already taken is reported ahead of one that does not fit the name, so at most one
    // message appears. The title set above serves the first case, and the second replaces it.
    if (itemCodeExists(db(), txtITCode->text())) {
        text = QStringLiteral("This Item Code Already Exsist....");
    } else if (!codeFollowsName(txtITCode->text(), txtItemName->text())) {
        text = QStringLiteral("Please Put 1st Leter according Item Name..");
        title = QStringLiteral("ITEMCODE");
    } else {
        // The code is accepted; both refusals go on to the shared message and clearing below.
        return;
    }
    ui::msgBox(text, ui::Icon::Information, title);
    txtITCode->clear();
    txtITCode->setFocus();
}

void frmMaterialOpening::txtUnitPrice_LostFocus()
{
    // An empty box is left without a message, since the clerk may only be passing through. If the
    // number is refused, the total stays as it was.
    if (txtUnitPrice->text().isEmpty() || !numberBoxLeft(txtUnitPrice, QStringLiteral("Please Put Numeric Value")))
        return;
    // A quantity not yet entered counts as 0, so a price of 12.5 first shows a total of 0;
    // entering a quantity of 4 then makes it 50.
    txtTotalPrice->setText(shown(boxValue(txtQuantity->text()).times(boxValue(txtUnitPrice->text()))));
}

void frmMaterialOpening::txtQuantity_LostFocus()
{
    if (txtQuantity->text().isEmpty() || !numberBoxLeft(txtQuantity, QStringLiteral("Please Put Numeric Value")))
        return;
    // Shows both products that depend on the quantity. With 4 bought at 12.5 and 1000 recipe units
    // in each, the total price is 50 and the recipe quantity 4000. The recipe unit price does not
    // depend on the quantity, so its box is not touched.
    const LineValues v =
        lineValues(boxValue(txtQuantity->text()), boxValue(txtUnitPrice->text()), boxValue(txtRQuantity->text()));
    txtRTQuantity->setText(shown(v.rtQuantity));
    txtTotalPrice->setText(shown(v.totalPrice));
}

void frmMaterialOpening::txtRQuantity_LostFocus()
{
    if (txtRQuantity->text().isEmpty() || !numberBoxLeft(txtRQuantity, QStringLiteral("Please Insert Numeric Value..")))
        return;
    // A price of 12.5 over 1000 recipe units is 0.0125, exactly halfway between two thousandths,
    // and shows as 0.012 because a half goes to the even digit.
    const LineValues v =
        lineValues(boxValue(txtQuantity->text()), boxValue(txtUnitPrice->text()), boxValue(txtRQuantity->text()));
    // A recipe quantity of 0 has no recipe unit price: the box stays empty
    // and the save refuses the entry.
    txtRUnitPrice->setText(v.rUnitPrice ? shown(*v.rUnitPrice) : QString());
    txtRTQuantity->setText(shown(v.rtQuantity));
}

void frmMaterialOpening::txtROLabel_LostFocus()
{
    // The answer is not needed, because no other box is computed from this one.
    numberBoxLeft(txtROLabel, QStringLiteral("Please Insert Numeric Value...."));
}

void frmMaterialOpening::txtDescription_LostFocus() { descriptionLeft(txtDescription); }

// Starts from empty boxes. New and Edit stay disabled until the entry is saved or cancelled.
void frmMaterialOpening::cmdNew_Click()
{
    ClearEntry();
    SetEntryEnabled(true);
    cboSection->setFocus();
    cmdNew->setEnabled(false);
    cmdEdit->setEnabled(false);
    cmdUpdate->setEnabled(false);
    cmdSave->setEnabled(true);
}

// Starts a further entry much as New does, but empties the boxes by its own list: the item code
// and the re-order box are not in it and keep their text, whereas ClearEntry empties them too.
void frmMaterialOpening::cmdMore_Click()
{
    for (QComboBox* c : {cboSection, cboUnit, cboRUnit})
        formkit::emptyList(c);
    for (QLineEdit* e : {txtItemName, txtUnitPrice, txtQuantity, txtTotalPrice, txtDescription, txtRQuantity,
                         txtRUnitPrice, txtRTQuantity})
        e->clear();
    SetEntryEnabled(true);
    cboSection->setFocus();
    cmdNew->setEnabled(false);
    cmdMore->setEnabled(false);
    cmdSave->setEnabled(true);
    cmdEdit->setVisible(true);
    cmdEdit->setEnabled(false);
    cmdUpdate->setVisible(false);
}

void frmMaterialOpening::cmdSave_Click()
{
    // A day closed meanwhile is said before a box typed wrongly.
    if (!ui::dayStillOpen())
        return;
    // The fields are filled by position and all come from text, so two of them swapped would still
    // compile. The order must follow the declaration of OpeningEntry.
    const OpeningEntry e{cboSection->currentText(), txtItemName->text(),  txtITCode->text(),
                         cboUnit->currentText(),    txtUnitPrice->text(), txtQuantity->text(),
                         cboRUnit->currentText(),   txtRQuantity->text(), txtROLabel->text(),
                         txtDescription->text()};
    // Each refusal returns from inside the switch, so the boxes keep their text, Save stays
    // enabled and the clerk can correct the entry and try again. Saved alone goes on to the steps
    // below.
    switch (saveOpening(db(), e, clerkContext()).kind) {
    case OpeningResult::Incomplete:
        ui::msgBox(kIncomplete, ui::Icon::Information, QStringLiteral("Incomplete Data"));
        cboSection->setFocus();
        return;
    case OpeningResult::CodeTaken:
        ui::msgBox(QStringLiteral("This Item Code Alredy Exist..."), ui::Icon::Information, QStringLiteral("Message"));
        return;
    case OpeningResult::NameTaken:
        ui::msgBox(QStringLiteral("This Item Name Already Exsist..."), ui::Icon::Information, QStringLiteral("EXSIST"));
        return;
    case OpeningResult::Saved: break;
    }
    // The derived values as saved.
    showDerived(txtQuantity, txtUnitPrice, txtRQuantity, txtTotalPrice, txtRTQuantity, txtRUnitPrice);
    ui::msgBox(QStringLiteral("One Recort Is Saved..."), ui::Icon::Information, QStringLiteral("Message"));
    // Reads the section from its box, which still holds the saved entry. Clearing the boxes before
    // this call would list the wrong section.
    LoadSectionItems();
    FormatItemGrid();
    // The saved values stay visible but locked; New empties them when the next item is begun.
    SetEntryEnabled(false);
    cmdNew->setEnabled(true);
    cmdEdit->setEnabled(true);
    cmdSave->setEnabled(false);
    cmdUpdate->setEnabled(false);
    cmdNew->setFocus();
}

void frmMaterialOpening::LoadSectionItems()
{
    // Upper case is applied here as well as on leaving the box, so the lookup does not depend on
    // that handler having run.
    fillStockGrid(FlexGrid, sectionItems(db(), cboSection->currentText().toUpper()), 0);
}

// Called after LoadSectionItems, so the alignment is applied with the new rows in place.
void frmMaterialOpening::FormatItemGrid() { alignGridLeft(FlexGrid); }

// Drops the entry without asking and writes nothing. The grid is not touched, so items listed by
// an earlier save remain.
void frmMaterialOpening::cmdCancel_Click()
{
    ClearEntry();
    SetEntryEnabled(false);
    cmdNew->setEnabled(true);
    cmdSave->setEnabled(false);
    cmdEdit->setVisible(true);
    cmdEdit->setEnabled(true);
    GridEditMode = false;
}

void frmMaterialOpening::cmdExit_Click() { Unload(); }

// Opens the recipe form by its name. This form is not unloaded, so an entry in progress keeps its
// boxes.
void frmMaterialOpening::cmdRecipeEntry_Click() { windows::open(QStringLiteral("frmMaterialRecipe")); }

}  // namespace hotel
