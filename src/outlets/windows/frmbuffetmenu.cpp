/*
 * Lets the clerk put together a buffet or package menu line by line and store, change or delete it
 * through the outlets' buffet functions. m_lines holds the composition; the grid is redrawn from
 * it by showLines() and the cost and price boxes by prcRecalcTotals(), while m_loadedCodes and
 * m_typedQuantity only decide how a line is shown. New and Modify set the mode, kept in which of
 * cmdSave and cmdUpdate is enabled, and other handlers ask those buttons. A picked list entry is
 * cleared, loaded and shown in that order. Save and Update All store the whole composition,
 * whereas a quantity edit or item delete changes the stored line at once.
 */
#include "frmbuffetmenu.h"

#include "desktop/entry.h"
#include "pos/windows/deskboxes.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/linepick.h"
#include "desktop/ui.h"
#include "boxtitles.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <exception>

namespace hotel {

using namespace outlets;

namespace {

// The amount the form wrote into a box of its own (the menu's cost), read
// whole: a text that is no amount shows as 0 here (never as its leading
// digits, and "1e18" never stops the window).
Money amountOf(const QString& text)
{
    return Money::parseTyped(text.trimmed(), entry::amountBoxRange(AmountFloor::Any)).value_or(Money());
}
// The figures shown while the clerk types take a typed box's value by its
// kind, 0 while it is no number the box takes; what is stored is read by
// the box's reader (typedLine, typedDiscount).

void say(const QString& text, const QString& title = kMessage) { ui::msgBox(text, ui::Icon::Information, title); }

}  // namespace

// Builds the boxes, gives each typed box its reader, lays them out and connects the handlers. No
// buffet or item is read here; Form_Load() fills the list and sets the service type.
BuffetMenuWindow::BuffetMenuWindow(const Outlet& outlet) : m_outlet(outlet)
{
    setObjectName(required(outlet.buffets).window);
    setWindowTitle(QStringLiteral("Buffet Menu"));
    auto line = [this](const char* name, bool readOnly = false) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(readOnly);
        return e;
    };
    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    cboItemName = new QComboBox(this);
    cboItemName->setObjectName(QStringLiteral("cboItemName"));
    cboItemName->setEditable(true);
    // Text typed here never becomes an entry of the list, and flgBuffet_Click() can show a line's
    // name that the list does not hold.
    cboItemName->setInsertPolicy(QComboBox::NoInsert);
    txtCode = line("txtCode", true);
    txtQty = line("txtQty");
    txtUnPrice = line("txtUnPrice", true);
    txtTotPrice = line("txtTotPrice");
    flgBuffet = new QTableWidget(0, 5, this);
    flgBuffet->setObjectName(QStringLiteral("flgBuffet"));
    flgBuffet->setHorizontalHeaderLabels(
        {QStringLiteral("Item Code"), QStringLiteral("Item Name"), QStringLiteral("Quantity"),
         QStringLiteral("Unit Price"), QStringLiteral("Total Price")});
    flgBuffet->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flgBuffet->setSelectionBehavior(QAbstractItemView::SelectRows);
    txtMenuName = line("txtMenuName");
    OptBuffet = new QRadioButton(QStringLiteral("Buffet Menu"), this);
    OptBuffet->setObjectName(QStringLiteral("OptBuffet"));
    OptPackage = new QRadioButton(QStringLiteral("Package Menu"), this);
    OptPackage->setObjectName(QStringLiteral("OptPackage"));
    OptBuffet->setChecked(true);
    txtTotCost = line("txtTotCost", true);
    txtMenuPrice = line("txtMenuPrice", true);
    txtDisPercent = line("txtDisPercent");
    txtDiscount = line("txtDiscount");
    // Display only: the discount amount follows from the percentage, or comes from the stored
    // header on a load.
    txtDiscount->setEnabled(false);
    // A line's quantity, unit price and total, bounded as the outlet's lines
    // are, and the menu's discount percentage: typed boxes, each read by its
    // kind (the unit price is the item's, the total the clerk may type).
    pos::lineQuantityBox(txtQty, QStringLiteral("Quantity"), m_outlet);
    // An empty price is refused, so typedLine() lets no line through before an item has given its
    // price.
    pos::lineAmountBox(txtUnPrice, QStringLiteral("Unit Price"), m_outlet, entry::WhenEmpty::Refused);
    pos::lineAmountBox(txtTotPrice, QStringLiteral("Total Price"), m_outlet, entry::WhenEmpty::Refused);
    entry::percentBox(txtDisPercent, QStringLiteral("Discount %"));
    lblBufID = new QLabel(this);
    lblBufID->setObjectName(QStringLiteral("lblBufID"));
    lblCode = new QLabel(this);
    lblCode->setObjectName(QStringLiteral("lblCode"));
    cboParameter = new QComboBox(this);
    cboParameter->setObjectName(QStringLiteral("cboParameter"));
    cboParameter->addItems({QStringLiteral("Item Code"), QStringLiteral("Item Name")});
    // No search field is chosen at first, and txtParameter_Change() does nothing until one is.
    cboParameter->setCurrentIndex(-1);
    txtParameter = line("txtParameter");
    lstBuffet = new QListWidget(this);
    lstBuffet->setObjectName(QStringLiteral("lstBuffet"));
    // Opened by Modify and closed again by New, so a stored menu cannot be picked over one being
    // composed.
    lstBuffet->setEnabled(false);
    cmdNew = button("cmdNew", "&New");
    cmdSave = button("cmdSave", "&Save");
    cmdModify = button("cmdModify", "&Modify");
    cmdUpdate = button("cmdUpdate", "&Update All");
    cmdClose = button("cmdClose", "&Close");
    cmdItemDelete = button("cmdItemDelete", "Item &Delete");
    cmdMenuDelete = button("cmdMenuDelete", "&Menu Delete");
    cmdDrop = button("cmdDrop", "&Drop Item");
    cmdItemEdit = button("cmdItemEdit", "&Quantity Edit");
    cmdItemEdit->setEnabled(false);
    lblCalculator = formkit::make<QLabel>(this, "lblCalculator", QStringLiteral("Virtual Calculator"));
    lblVirtualKeyboard = formkit::make<QLabel>(this, "lblVirtualKeyboard", QStringLiteral("Virtual Keyboard "));
    lblCalculator->hide();
    lblVirtualKeyboard->hide();

    auto* entry = new QGridLayout;
    const std::pair<const char*, QWidget*> fields[] = {{"Item Name", cboItemName}, {"Item code", txtCode},
                                                       {"Quantity", txtQty},       {"Unit Price", txtUnPrice},
                                                       {"Total Price", txtTotPrice}};
    int c = 0;
    for (const auto& [label, w] : fields) {
        entry->addWidget(new QLabel(QString::fromLatin1(label), this), 0, c);
        entry->addWidget(w, 1, c++);
    }
    auto* menu = new QGridLayout;
    menu->addWidget(new QLabel(QStringLiteral("Menu Name"), this), 0, 0);
    menu->addWidget(txtMenuName, 0, 1);
    menu->addWidget(lblBufID, 0, 2);
    menu->addWidget(OptBuffet, 1, 0);
    menu->addWidget(OptPackage, 1, 1);
    menu->addWidget(new QLabel(QStringLiteral("Unit Price"), this), 2, 0);
    menu->addWidget(txtTotCost, 2, 1);
    menu->addWidget(new QLabel(QStringLiteral("Menu Price"), this), 3, 0);
    menu->addWidget(txtMenuPrice, 3, 1);
    menu->addWidget(new QLabel(QStringLiteral("Discount (%)"), this), 4, 0);
    menu->addWidget(txtDisPercent, 4, 1);
    menu->addWidget(txtDiscount, 4, 2);
    auto* search = new QVBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Select the parameter"), this));
    search->addWidget(cboParameter);
    search->addWidget(txtParameter);
    search->addWidget(lstBuffet);
    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addLayout(entry);
    left->addWidget(flgBuffet);
    left->addWidget(lblCode);
    left->addLayout(menu);
    middle->addLayout(left, 3);
    middle->addLayout(search, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b :
         {cmdNew, cmdSave, cmdModify, cmdUpdate, cmdItemEdit, cmdItemDelete, cmdDrop, cmdMenuDelete, cmdClose})
        buttons->addWidget(b);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(middle);
    outer->addLayout(buttons);

    // Enter leads from the item to the quantity and on to the total, where it enters the line; the
    // read-only code and unit price are passed over. From the menu name it leads to the discount
    // percentage and then to the button of the current mode.
    formkit::onEnter(cboItemName, [this] { focusTo(txtQty); }, formkit::asField);
    formkit::onEnter(txtQty, [this] { focusTo(txtTotPrice); }, formkit::asField);
    // Leaving the quantity works the total out again, so a total typed by hand lasts only until
    // the clerk passes through the quantity box once more.
    formkit::onLeave(txtQty, [this] { txtQty_Change(); }, formkit::asField);
    formkit::onEnter(txtTotPrice, [this] { txtTotPrice_KeyDown(); }, formkit::asField);
    formkit::onEnter(txtMenuName, [this] { focusTo(txtDisPercent); }, formkit::asField);
    formkit::onEnter(txtDisPercent, [this] { txtDisPercent_KeyDown(); }, formkit::asField);
    formkit::onPick(cboItemName, guardedCall(this, &BuffetMenuWindow::cboItemName_Click));
    // textEdited comes from the clerk's typing and not from setText(), so filling the boxes from a
    // grid row does not overwrite that row's total with quantity times price.
    onSignal(txtQty, &QLineEdit::textEdited, this, [this] { txtQty_Change(); });
    formkit::onPick(flgBuffet, [this](int row) { flgBuffet_Click(row); });
    formkit::onPick(lstBuffet, guardedCall(this, &BuffetMenuWindow::lstBuffet_Click));
    // clicked is not sent by setChecked(), so code that sets these buttons, as prcShowBuffet()
    // does, must set strSerType itself.
    onSignal(OptBuffet, &QRadioButton::clicked, this, [this] { OptBuffet_Click(); });
    onSignal(OptPackage, &QRadioButton::clicked, this, [this] { OptPackage_Click(); });
    onSignal(txtParameter, &QLineEdit::textEdited, this, guardedCall(this, &BuffetMenuWindow::txtParameter_Change));
    onClick(cmdNew, this, &BuffetMenuWindow::cmdNew_Click);
    onClick(cmdSave, this, &BuffetMenuWindow::cmdSave_Click);
    onClick(cmdModify, this, &BuffetMenuWindow::cmdModify_Click);
    onClick(cmdUpdate, this, &BuffetMenuWindow::cmdUpdate_Click);
    onClick(cmdItemEdit, this, &BuffetMenuWindow::cmdItemEdit_Click);
    onClick(cmdItemDelete, this, &BuffetMenuWindow::cmdItemDelete_Click);
    onClick(cmdDrop, this, &BuffetMenuWindow::cmdDrop_Click);
    onClick(cmdMenuDelete, this, &BuffetMenuWindow::cmdMenuDelete_Click);
    onClick(cmdClose, this, &BuffetMenuWindow::cmdClose_Click);
}

// Remembers the target in m_focus as well as moving there; a null target is recorded but moves
// nothing.
void BuffetMenuWindow::focusTo(QWidget* w)
{
    m_focus = w;
    if (w)
        w->setFocus();
}

void BuffetMenuWindow::Form_Load()
{
    move(0, 0);
    resize(773, 490);
    // Matches the radio button the constructor checked. composition() takes the type from
    // strSerType and not from the buttons, so the two have to agree from the start.
    strSerType = kBuffetMenu;
    prcFillBuffetList();
}

void BuffetMenuWindow::reopen()
{
    // The name is copied out first, so that nothing of this window is read once Unload() has run.
    const QString name = required(m_outlet.buffets).window;
    Unload();
    windows::open(name);
}

// ------------------------------------------------------------------ lists

void BuffetMenuWindow::prcFillItemPicker()
{
    const QStringList names = buffetItemNames(db());
    // With no names to offer, the entries already in the picker stay; only the selection is
    // dropped.
    if (!names.isEmpty()) {
        cboItemName->clear();
        cboItemName->addItems(names);
    }
    // Filling an emptied combo box makes its first entry current, which would look like an item
    // the clerk had picked.
    cboItemName->setCurrentIndex(-1);
}

void BuffetMenuWindow::prcFillBuffetList()
{
    const QStringList entries = buffetList(db());
    // An empty answer leaves the list as it stands.
    if (entries.isEmpty())
        return;
    lstBuffet->clear();
    lstBuffet->addItems(entries);
}

void BuffetMenuWindow::txtParameter_Change()
{
    if (cboParameter->currentIndex() < 0)
        return;
    const QStringList found = searchBuffets(db(), cboParameter->currentText(), txtParameter->text());
    // The old entries go before the result is looked at, so a search that finds nothing leaves an
    // empty list; either answer to the question leads back to the search box.
    lstBuffet->clear();
    if (found.isEmpty()) {
        ui::msgBox(QStringLiteral("Sorry record not found, continue ?."), ui::Icon::Information, kMessage,
                   ui::Buttons::YesNo, ui::Answer::Yes);
        focusTo(txtParameter);
        return;
    }
    lstBuffet->addItems(found);
}

// ------------------------------------------------------------------ the composition

void BuffetMenuWindow::prcClearBuffet()
{
    // Empties the boxes and the three collections behind the grid together, since a leftover code
    // or typed quantity would change how the next menu's lines are shown. strSelBufId and
    // strSerType are kept, but lblBufID is emptied: a caller that still needs the number must read
    // it before this call.
    for (QLineEdit* e : {txtCode, txtQty, txtUnPrice, txtTotPrice, txtMenuName, txtTotCost, txtDiscount, txtDisPercent,
                         txtMenuPrice})
        e->clear();
    formkit::emptyList(cboItemName);
    lblBufID->clear();
    lblCode->clear();
    m_lines.clear();
    m_loadedCodes.clear();
    m_typedQuantity.clear();
    showLines();
}

// Redraws the grid from m_lines. Row r is m_lines[r], and flgBuffet_Click() and
// txtTotPrice_KeyDown() count on that, so the grid must not be sorted or filled in any other way.
// A quantity typed in this window shows as typed, otherwise as the stored number; loaded lines
// show plain figures, added ones formatted.
void BuffetMenuWindow::showLines()
{
    flgBuffet->setRowCount(int(m_lines.size()));
    for (int r = 0; r < m_lines.size(); ++r) {
        const BuffetLine& l = m_lines[r];
        const bool loaded = m_loadedCodes.contains(l.code);
        const QString cells[] = {l.code, l.name, m_typedQuantity.value(l.code, l.quantity.toString()),
                                 loaded ? l.unitPrice.toString() : FormatMoney(l.unitPrice),
                                 loaded ? l.total.toString() : FormatMoney(l.total)};
        for (int c = 0; c < 5; ++c)
            flgBuffet->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
}

void BuffetMenuWindow::prcRecalcTotals()
{
    // A percentage that is not yet a number counts as 0 here, so the figures can follow half-typed
    // text without a message. Call this after m_lines has changed, or the boxes show the former
    // lines.
    const BuffetTotals t = buffetTotals(m_lines, entry::typedPeek(txtDisPercent).value_or(Money()));
    txtTotCost->setText(FormatMoney(t.unitPrice));
    txtMenuPrice->setText(FormatMoney(t.menuPrice));
}

// Reads quantity, unit price and total in that order and stops at the first one refused. The
// outputs before it are already written by then: with quantity 2 and an empty price, qty holds 2
// although the result is false. Callers must not use the values after a false.
bool BuffetMenuWindow::typedLine(Money& qty, Money& unitPrice, Money& total)
{
    for (const auto& [box, into] : std::initializer_list<std::pair<QLineEdit*, Money*>>{
             {txtQty, &qty}, {txtUnPrice, &unitPrice}, {txtTotPrice, &total}}) {
        const std::optional<Money> v = entry::typedValue(box);
        if (!v)
            return false;
        *into = *v;
    }
    return true;
}

// The check to pass before composition() is stored. composition() only peeks at the percentage and
// turns a text that is no number into 0, so without this check such a text would be stored as no
// discount.
bool BuffetMenuWindow::typedDiscount()
{
    return entry::typedValue(txtDisPercent).has_value();
}

// Gathers what Save and Update All store. The number is whatever lblBufID shows, the one New
// proposed or the loaded menu's. The cost and price boxes are not handed over.
Buffet BuffetMenuWindow::composition() const
{
    Buffet b;
    b.id = lblBufID->text().trimmed();
    b.name = txtMenuName->text();
    b.serviceType = strSerType;
    b.discountPercent = entry::typedPeek(txtDisPercent).value_or(Money());
    b.lines = m_lines;
    return b;
}

// Loads the buffet numbered strSelBufId into the boxes. Run prcClearBuffet() first: codes are
// added to m_loadedCodes here, not replaced, and an old entry in m_typedQuantity would hide the
// stored quantity. When the number is not found, the window stays as the caller left it.
void BuffetMenuWindow::prcShowBuffet()
{
    const std::optional<Buffet> b = loadBuffet(db(), strSelBufId);
    if (!b)
        return;
    lblBufID->setText(b->id);
    txtMenuName->setText(b->name);
    m_lines = b->lines;
    for (const BuffetLine& l : m_lines)
        m_loadedCodes << l.code;
    // The header's figures as stored, not worked again from the lines.
    txtTotCost->setText(FormatMoney(b->stored.unitPrice));
    txtDiscount->setText(FormatMoney(b->stored.discount));
    txtMenuPrice->setText(FormatMoney(b->stored.menuPrice));
    txtDisPercent->setText(FormatMoney(b->discountPercent));
    // Has to follow the filling of m_loadedCodes, which decides the form of the price and total
    // cells.
    showLines();
    // A loaded package is updated as a package.
    strSerType = b->serviceType;
    OptPackage->setChecked(strSerType == kPackageMenu);
    OptBuffet->setChecked(strSerType != kPackageMenu);
}

// ------------------------------------------------------------------ modes

void BuffetMenuWindow::cmdNew_Click()
{
    // Starts New mode. Save enabled and Update All disabled is how the other handlers recognise
    // it: a repeated item is then refused, and the buttons that change stored lines stay off when
    // a row is clicked.
    strNewBufId = proposedBuffetId(db());
    cmdSave->setEnabled(true);
    cmdUpdate->setEnabled(false);
    cmdItemEdit->setEnabled(false);
    lstBuffet->setEnabled(false);
    prcClearBuffet();
    // Set after prcClearBuffet(), which empties this label.
    lblBufID->setText(strNewBufId);
    focusTo(cboItemName);
    prcFillItemPicker();
}

// Starts Modify mode. The composition on screen stays until an entry of the list is picked.
void BuffetMenuWindow::cmdModify_Click()
{
    lstBuffet->setEnabled(true);
    cmdUpdate->setEnabled(true);
    cmdSave->setEnabled(false);
    prcFillItemPicker();
}

void BuffetMenuWindow::lstBuffet_Click()
{
    const QListWidgetItem* item = lstBuffet->currentItem();
    if (!item)
        return;
    prcClearBuffet();
    // A list entry begins with the buffet's number in five characters: an entry starting with
    // ZA999 selects "ZA999". A change to the entries' layout has to keep that width.
    strSelBufId = item->text().left(5);
    prcShowBuffet();
    cmdMenuDelete->setEnabled(true);
}

void BuffetMenuWindow::OptBuffet_Click() { strSerType = kBuffetMenu; }
void BuffetMenuWindow::OptPackage_Click() { strSerType = kPackageMenu; }

// ------------------------------------------------------------------ item entry

void BuffetMenuWindow::cboItemName_Click()
{
    // A name that matches no item leaves the code and price boxes as they were.
    const std::optional<PickedItem> item = buffetItemByName(db(), cboItemName->currentText());
    if (!item)
        return;
    // The total keeps its text until the quantity changes or is left.
    txtCode->setText(item->code);
    txtUnPrice->setText(item->price.toString());
}

// Works the total out from quantity and unit price, taking 0 for a box that holds no number yet: 3
// at a price of 50 gives 150, and an empty quantity gives 0. If the product cannot be held the
// total is emptied, and typedLine() then refuses the line until the clerk types one.
void BuffetMenuWindow::txtQty_Change()
{
    try {
        txtTotPrice->setText(FormatMoney(buffetLineTotal(entry::typedPeek(txtQty).value_or(Money()),
                                                         entry::typedPeek(txtUnPrice).value_or(Money()))));
    } catch (const std::exception&) {
        txtTotPrice->clear();  // a product past any amount: the clerk types the total
    }
}

void BuffetMenuWindow::flgBuffet_Click(int row)
{
    if (row < 0 || row >= m_lines.size())
        return;
    const BuffetLine& l = m_lines[row];
    // lblCode keeps the code of the clicked row, and the quantity edit and item delete use it as
    // their key. txtCode can change afterwards, when another item is picked.
    lblCode->setText(l.code);
    txtCode->setText(l.code);
    cboItemName->setEditText(l.name);
    // The boxes take the line's cells as the grid shows them.
    txtQty->setText(flgBuffet->item(row, 2)->text());
    txtUnPrice->setText(flgBuffet->item(row, 3)->text());
    txtTotPrice->setText(flgBuffet->item(row, 4)->text());
    // Edit and delete work on stored rows, so they open only in Modify mode; a menu still being
    // composed has none.
    const bool modify = cmdUpdate->isEnabled();
    cmdItemEdit->setEnabled(modify);
    cmdItemDelete->setEnabled(modify);
    cmdMenuDelete->setEnabled(modify);
}

// Enters the line held in the item boxes. A code not yet in the menu is added to m_lines. One
// already there is refused in New mode; in Modify mode its quantity and total are changed, in the
// store if the line is stored and otherwise only here. Without an item name the focus goes back to
// the picker and nothing changes.
void BuffetMenuWindow::txtTotPrice_KeyDown()
{
    if (cboItemName->currentText().isEmpty()) {
        focusTo(cboItemName);
        return;
    }
    Money typedQty, typedPrice, typedTotal;
    if (!typedLine(typedQty, typedPrice, typedTotal))
        return;
    prcRecalcTotals();
    intItemHandled = 0;
    const QString code = txtCode->text().trimmed();
    int at = -1;
    // Codes are compared without surrounding blanks, so a padded stored code still matches. The
    // loop runs to the end: if a code stood in rows 1 and 3, at would be 3.
    for (int r = 0; r < m_lines.size(); ++r)
        if (m_lines[r].code.trimmed() == code)
            at = r;
    if (at >= 0) {
        flgBuffet->setCurrentCell(at, 0);
        intItemHandled = 1;
        if (cmdSave->isEnabled()) {
            ui::msgBox(QStringLiteral("The item (") + txtCode->text() + QStringLiteral(") already exist in this menu ...!!!"),
                       ui::Icon::Information, kWarning);
        } else {
            const Money qty = typedQty;
            const Money total = typedTotal;
            // A stored line takes the new quantity at once, header and price
            // with it, and the buffet is shown as stored; a line added since
            // the load only changes here.
            const BuffetResult r = editBuffetLine(db(), lblBufID->text(), code, qty, total);
            if (r.kind == BuffetResult::Done) {
                // Read before prcClearBuffet() empties the label; prcShowBuffet() loads by this
                // number, and the stored menu then replaces all of m_lines.
                strSelBufId = lblBufID->text().trimmed();
                prcClearBuffet();
                prcShowBuffet();
            } else {
                m_lines[at].quantity = qty;
                m_lines[at].total = total;
                // The figures are now the clerk's and no longer the loaded ones, so the row
                // changes to the formatted form.
                m_loadedCodes.removeAll(m_lines[at].code);
                // Keyed by the line's own code, blanks included, because showLines() looks it up
                // that way; the trimmed code could miss it.
                m_typedQuantity.insert(m_lines[at].code, txtQty->text());
                showLines();
            }
            prcRecalcTotals();
        }
        focusTo(cboItemName);
        return;
    }
    m_lines << BuffetLine{code, cboItemName->currentText().trimmed(), typedQty, typedPrice, typedTotal};
    m_typedQuantity.insert(code, txtQty->text());
    showLines();
    // Follows the append, so the cost and price include the new line.
    prcRecalcTotals();
    formkit::emptyList(cboItemName);
    focusTo(cboItemName);
}

// Moves on to Save in New mode and to Update All otherwise, then shows the discount as an amount:
// a cost of 1000 at 10 percent gives 100. The cost is read back from its box, so after a load the
// stored cost is the base.
void BuffetMenuWindow::txtDisPercent_KeyDown()
{
    focusTo(cmdSave->isEnabled() ? static_cast<QWidget*>(cmdSave) : cmdUpdate);
    txtDiscount->setText(FormatMoney(
        percent(amountOf(txtTotCost->text()), entry::typedPeek(txtDisPercent).value_or(Money()), 2, kPatternRule)));
}

// ------------------------------------------------------------------ stores

void BuffetMenuWindow::cmdSave_Click()
{
    if (txtMenuName->text().isEmpty()) {
        say(QStringLiteral("Munu name is empty ...!!!"), kWarning);
        focusTo(txtMenuName);
        return;
    }
    // prcClearBuffet() empties this box and prcRecalcTotals() fills it, so an empty text means no
    // line has been entered. After every line has been dropped it holds a figure again, and the
    // EmptyGrid result covers that case.
    if (txtTotCost->text().isEmpty()) {
        say(QStringLiteral("This menu is uncompelete ...!!!"), kWarning);
        focusTo(cboItemName);
        return;
    }
    if (!typedDiscount())
        return;
    const BuffetResult r = saveBuffet(db(), m_outlet, composition());
    // Done and EmptyGrid go on to reopen(), which discards the composition. The other results
    // return and leave it on screen, so the clerk can correct it or try again.
    switch (r.kind) {
    case BuffetResult::Done: say(QStringLiteral("One record is saved ...!!!")); break;
    case BuffetResult::EmptyGrid: say(QStringLiteral("Empty grid, please make one menu then save")); break;
    case BuffetResult::NoName:
        say(QStringLiteral("Munu name is empty ...!!!"), kWarning);
        focusTo(txtMenuName);
        return;
    case BuffetResult::Full:
        say(QStringLiteral("Every buffet number up to ZA999 is used, nothing was saved ...!!!"), kWarning);
        return;
    default: return;
    }
    reopen();
}

void BuffetMenuWindow::cmdUpdate_Click()
{
    if (lblBufID->text().isEmpty()) {
        say(QStringLiteral("Please select a menu then update ...!!!"));
        return;
    }
    if (!typedDiscount())
        return;
    const BuffetResult r = updateBuffet(db(), composition());
    switch (r.kind) {
    case BuffetResult::Done: break;
    case BuffetResult::EmptyGrid: say(QStringLiteral("Empty grid, please make one menu then save")); return;
    case BuffetResult::Vanished:
        say(QStringLiteral("This buffet menu is no longer stored, nothing was saved ...!!!"), kWarning);
        return;
    default: return;
    }
    say(QStringLiteral("One buffet menu is updated ...!!!"));
    // Loads the menu again through the list's current entry, so the window shows what was stored.
    // If a search has since emptied the list, there is no current entry and the screen stays as it
    // is.
    lstBuffet_Click();
}

void BuffetMenuWindow::cmdItemEdit_Click()
{
    if (lblBufID->text().isEmpty() || lblCode->text().isEmpty()) {
        say(QStringLiteral("Please select a menu then update ...!!!"));
        return;
    }
    // The unit price is read only so that a bad one stops the edit; the stored line is given the
    // quantity and total alone.
    Money qty, unitPrice, total;
    if (!typedLine(qty, unitPrice, total))
        return;
    const BuffetResult r = editBuffetLine(db(), lblBufID->text(), lblCode->text(), qty, total);
    if (r.kind == BuffetResult::Vanished) {
        say(QStringLiteral("This item is no longer in the stored menu, nothing was saved ...!!!"), kWarning);
        return;
    }
    say(QStringLiteral("One record is updated ...!!!"));
    // Leaves Modify mode with an empty composition and the list closed; the clerk presses Modify
    // again to change another line.
    cmdNew_Click();
}

// Removes the clicked line from the stored menu at once, unlike Drop Item, which changes only the
// composition. Afterwards the window is in New mode.
void BuffetMenuWindow::cmdItemDelete_Click()
{
    if (lblBufID->text().isEmpty() || lblCode->text().isEmpty()) {
        say(QStringLiteral("Please select a menu then delete ...!!!"));
        return;
    }
    const BuffetResult r = deleteBuffetLine(db(), lblBufID->text(), lblCode->text());
    if (r.kind == BuffetResult::Vanished) {
        say(QStringLiteral("This item is no longer in the stored menu, nothing was saved ...!!!"), kWarning);
        return;
    }
    say(QStringLiteral("One record is deleted ...!!!"));
    cmdNew_Click();
}

void BuffetMenuWindow::cmdDrop_Click()
{
    if (lblBufID->text().isEmpty() || lblCode->text().isEmpty()) {
        say(QStringLiteral("Please select a menu then delete ...!!!"));
        return;
    }
    // Only that line leaves the composition; nothing is stored until Save
    // or Update All.
    const QString code = txtCode->text().trimmed();
    // The code has to leave all three collections. Left in m_loadedCodes, it would make a line
    // added again under the same code show as a loaded one.
    m_lines.removeIf([&code](const BuffetLine& l) { return l.code.trimmed() == code; });
    m_loadedCodes.removeIf([&code](const QString& c) { return c.trimmed() == code; });
    m_typedQuantity.removeIf([&code](const auto& it) { return it.key().trimmed() == code; });
    showLines();
    prcRecalcTotals();
}

void BuffetMenuWindow::cmdMenuDelete_Click()
{
    if (lblBufID->text().isEmpty()) {
        say(QStringLiteral("Please select a menu then delete ...!!!"));
        return;
    }
    if (deleteBuffet(db(), lblBufID->text()).kind == BuffetResult::Vanished) {
        say(QStringLiteral("Please select a menu then delete ...!!!"));
        return;
    }
    say(QStringLiteral("One menu is deleted ...!!!"));
    // The list of menus is filled in Form_Load(), so a fresh window is what takes the deleted one
    // off it.
    reopen();
}

void BuffetMenuWindow::cmdClose_Click() { Unload(); }

}  // namespace hotel
