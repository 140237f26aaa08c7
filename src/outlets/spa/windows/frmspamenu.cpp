/*
 * Lets the clerk list, add, change, delete and print the SPA's items. A grid click fills the boxes
 * and New clears them, and each sets which buttons work; boxes() then gathers the entries for the
 * spa functions, and a change that went through ends in cmdNewEntry_Click, which reloads the grid.
 * The id box is checked when it is left and emptied when it is entered. m_checking switches both
 * off around a refusal, and m_typedId with m_shownId remember the id that passed.
 */
#include "frmspamenu.h"

#include "admin/windows/winkit.h"
#include "common/entry.h"
#include "common/formkit.h"
#include "common/globals.h"
#include "common/reportlaunch.h"
#include "common/ui.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace hotel {

using winkit::make;

namespace {

// Calls back when the box takes the focus.
class FocusIn : public QObject {
public:
    // The parent owns the filter, so it lives as long as the box it is given.
    FocusIn(QObject* parent, std::function<void()> f) : QObject(parent), m_f(std::move(f)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            m_f();
        // False lets the box handle the event as usual; the filter only listens.
        return false;
    }

private:
    std::function<void()> m_f;
};

}  // namespace

frmSPAMenu::frmSPAMenu(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmSPAMenu"));
    setWindowTitle(QStringLiteral("Menu Entry...."));
    auto* g = new QGridLayout(this);
    g->addWidget(heading(QStringLiteral("Menu Entry Screen"), this), 0, 0, 1, 5);
    cboType = make<QComboBox>(this, "cboType");
    cboType->addItems({QStringLiteral("SPA"), QStringLiteral("GYM"), QStringLiteral("SALON")});
    txtItemName = make<QLineEdit>(this, "txtItemName");
    txtUnitPrice = make<QLineEdit>(this, "txtUnitPrice");
    txtKitchenType = make<QComboBox>(this, "txtKitchenType");
    txtKitchenType->addItems({QStringLiteral("MASSAGE"), QStringLiteral("FOOD"), QStringLiteral("BEVERAGE"),
                              QStringLiteral("SPA")});
    txtItemId = make<QLineEdit>(this, "txtItemId");
    // Captions and boxes in the order they stand on the form, which is also the order of the
    // grid's columns.
    const std::pair<const char*, QWidget*> row[] = {{"Service", cboType},         {"Item/Service Name", txtItemName},
                                                    {"Unit Price", txtUnitPrice}, {"Type", txtKitchenType},
                                                    {"Item Id (3 Digit)", txtItemId}};
    int c = 0;
    for (const auto& [caption, w] : row) {
        g->addWidget(new QLabel(QString::fromLatin1(caption), this), 1, c);
        g->addWidget(w, 2, c++);
    }
    cboKType = make<QComboBox>(this, "cboKType");
    cboKType->setEditable(true);
    // Text typed into the search box is not added to its list of types.
    cboKType->setInsertPolicy(QComboBox::NoInsert);
    g->addWidget(new QLabel(QStringLiteral("Search By Type"), this), 3, 0);
    g->addWidget(cboKType, 3, 1);
    // The headings follow the columns of catalogueRows; DataGrid1_Click relies on the same
    // positions 0 to 4.
    DataGrid1 = winkit::grid(this, "DataGrid1", {"Service", "Item/Service Name", "Unit Price", "Type", "Item Id"});
    g->addWidget(DataGrid1, 4, 0, 1, 5);
    cmdNewEntry = make<QPushButton>(this, "cmdNewEntry", QStringLiteral("&New"));
    cmdEditEntry = make<QPushButton>(this, "cmdEditEntry", QStringLiteral("&Save"));
    cmdDelete = make<QPushButton>(this, "cmdDelete", QStringLiteral("&Delete"));
    cmdUpdate = make<QPushButton>(this, "cmdUpdate", QStringLiteral("&Update"));
    cmdPrint = make<QPushButton>(this, "cmdPrint", QStringLiteral("&Menu Print"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdNewEntry, cmdEditEntry, cmdDelete, cmdUpdate, cmdPrint, cmdClose})
        buttons->addWidget(b);
    g->addLayout(buttons, 5, 0, 1, 5);

    onClick(cmdNewEntry, this, &frmSPAMenu::cmdNewEntry_Click);
    onClick(cmdEditEntry, this, &frmSPAMenu::cmdEditEntry_Click, QStringLiteral("The item could not be saved"));
    onClick(cmdUpdate, this, &frmSPAMenu::cmdUpdate_Click, QStringLiteral("The item could not be changed"));
    onClick(cmdDelete, this, &frmSPAMenu::cmdDelete_Click, QStringLiteral("The item could not be deleted"));
    onClick(cmdPrint, this, &frmSPAMenu::cmdPrint_Click);
    onClick(cmdClose, this, &frmSPAMenu::cmdClose_Click);
    connect(cboKType, &QComboBox::activated, this, [this] { ui::guarded([&] { cboKType_Click(); }); });
    connect(DataGrid1, &QTableWidget::cellClicked, this, [this](int r, int) { ui::guarded([&] { DataGrid1_Click(r); }); });
    txtItemId->installEventFilter(new FocusIn(txtItemId, [this] { txtItemId_GotFocus(); }));
    winkit::onLeave(txtItemId, [this] { ui::guarded([&] { txtItemId_LostFocus(); }); });
    winkit::onLeave(txtKitchenType, [this] { txtKitchenType_LostFocus(); });
    winkit::onKey(txtItemId, [this](QKeyEvent* k) {
        // Only Enter runs the check; for other keys the handler answers that it did nothing.
        if (!winkit::isEnter(k))
            return false;
        ui::guarded([&] { txtItemId_KeyPress(); });
        return true;
    });
    entry::enterMovesTo(cboType, txtItemName);
    entry::enterMovesTo(txtItemName, txtUnitPrice);
    entry::enterMovesTo(txtUnitPrice, txtKitchenType);
}

void frmSPAMenu::Form_Load()
{
    move(0, 0);
    // Save waits for New or for Enter in the id box, Delete for a click on a grid row. Update is
    // on from the start but does nothing while the id box is empty.
    cmdEditEntry->setEnabled(false);
    cmdDelete->setEnabled(false);
    cmdUpdate->setEnabled(true);
    cboType->setEnabled(true);
    // No choice at all, which boxes() passes on as empty text, so that addItem can refuse it.
    cboType->setCurrentIndex(-1);
    txtKitchenType->setCurrentIndex(-1);
    // Filled before the types are read, so the grid is also set when the catalogue is empty and
    // the block below is skipped.
    reloadGrid(QStringLiteral("ALL"));
    cboKType->clear();
    const QStringList types = spa::catalogueTypes(db());
    if (!types.isEmpty()) {
        cboKType->addItems(types);
        cboKType->setCurrentIndex(0);
        // Called by hand, because activated is sent for the user's choice only and not for
        // setCurrentIndex.
        cboKType_Click();
    }
}

spa::CatalogueItem frmSPAMenu::boxes() const
{
    // The id goes out as typed when the box still shows the stored form. Typed " a1" is shown as
    // "A1"; sending "A1" would fail checkItemId's length of three, so " a1" is sent. Any other
    // text in the box, such as an id from the grid, goes out as it stands.
    return {cboType->currentIndex() >= 0 ? cboType->currentText() : QString(), txtItemName->text(),
            txtUnitPrice->text(), txtKitchenType->currentIndex() >= 0 ? txtKitchenType->currentText() : QString(),
            txtItemId->text() == m_shownId && !m_shownId.isEmpty() ? m_typedId : txtItemId->text()};
}

void frmSPAMenu::reloadGrid(const QString& type) { winkit::fillGrid(DataGrid1, spa::catalogueRows(db(), type)); }

void frmSPAMenu::cboKType_Click() { reloadGrid(cboKType->currentText()); }

void frmSPAMenu::DataGrid1_Click(int row)
{
    // A row outside the grid changes nothing.
    if (row < 0 || row >= DataGrid1->rowCount())
        return;
    auto cell = [&](int c) { return winkit::cell(DataGrid1, row, c); };
    // A stored text that is not in the list gives -1 and leaves the box without a choice.
    cboType->setCurrentIndex(cboType->findText(cell(0)));
    txtItemName->setText(cell(1));
    txtUnitPrice->setText(cell(2));
    txtKitchenType->setCurrentIndex(txtKitchenType->findText(cell(3)));
    txtItemId->setText(cell(4));
    cmdDelete->setEnabled(true);
    cmdUpdate->setEnabled(true);
    // The service is locked for a picked item, as updateItem does not write it.
    cboType->setEnabled(false);
    // The focus must not go to the id box here: entering it would empty the id just shown, and
    // Update and Delete need it.
    txtItemName->setFocus();
}

void frmSPAMenu::txtItemId_GotFocus()
{
    // Entering the box starts a new id, except when a refused save sends the focus back to what
    // was typed.
    if (!m_checking)
        txtItemId->clear();
}

bool frmSPAMenu::txtItemId_LostFocus()
{
    // The message below takes the focus from the box, which would run this check again within
    // itself.
    if (m_checking)
        return false;
    QString stored;
    const spa::ItemSave r = spa::checkItemId(db(), txtItemId->text(), &stored);
    if (r == spa::ItemSave::Done) {
        // Both forms are kept: boxes() compares the box with m_shownId and sends m_typedId.
        m_typedId = txtItemId->text();
        m_shownId = stored;
        txtItemId->setText(stored);
        return true;
    }
    m_checking = true;
    ui::msgBox(spa::itemSaveMessage(r), ui::Icon::Information, QStringLiteral("Message"));
    // Off again before the focus returns, so that entering the box counts as a fresh try.
    m_checking = false;
    // Back into the box, which empties it for the next try.
    txtItemId->clear();
    txtItemId->setFocus();
    return false;
}

void frmSPAMenu::txtItemId_KeyPress()
{
    // Enabled before the check, because a disabled button cannot take the focus given to it below.
    cmdEditEntry->setEnabled(true);
    if (txtItemId_LostFocus())
        cmdEditEntry->setFocus();
}

void frmSPAMenu::txtKitchenType_LostFocus()
{
    // Update is enabled for a picked item and disabled by New, so a change goes on to its button
    // and a new item to its id.
    if (cmdUpdate->isEnabled())
        cmdUpdate->setFocus();
    else
        txtItemId->setFocus();
}

void frmSPAMenu::cmdNewEntry_Click()
{
    reloadGrid(QStringLiteral("ALL"));
    for (QLineEdit* e : {txtItemId, txtItemName, txtUnitPrice})
        e->clear();
    txtKitchenType->setCurrentIndex(-1);
    // A new item starts with the first service, "SPA", and the box is locked on it.
    cboType->setCurrentIndex(0);
    cboType->setEnabled(false);
    cmdEditEntry->setEnabled(true);
    cmdDelete->setEnabled(false);
    // With Update off, leaving the type box leads to the id box.
    cmdUpdate->setEnabled(false);
    DataGrid1->setEnabled(true);
    txtItemName->setFocus();
}

void frmSPAMenu::cmdEditEntry_Click()
{
    const spa::ItemSave r = spa::addItem(db(), boxes());
    if (r != spa::ItemSave::Done) {
        // Sends the clerk to the box that was refused. An id that is empty, of the wrong length or
        // a duplicate falls to the last case.
        QWidget* focus = r == spa::ItemSave::NoName                                        ? txtItemName
                         : r == spa::ItemSave::NoPrice || r == spa::ItemSave::BadPrice    ? txtUnitPrice
                         : r == spa::ItemSave::NoType                                      ? static_cast<QWidget*>(txtKitchenType)
                         : r == spa::ItemSave::NoService                                   ? static_cast<QWidget*>(cboType)
                                                                                           : txtItemId;
        ui::msgBox(spa::itemSaveMessage(r), ui::Icon::Information, QStringLiteral("Warning"));
        m_checking = true;  // the refusal said why; keep what was typed
        focus->setFocus();
        m_checking = false;
        return;
    }
    // Clears the boxes and enables Save, so Save has to be switched off after it, not before.
    cmdNewEntry_Click();
    cmdEditEntry->setEnabled(false);
}

void frmSPAMenu::cmdUpdate_Click()
{
    if (txtItemId->text().isEmpty())
        return;
    // No is the default answer, so a stray Enter changes nothing.
    if (ui::msgBox(QStringLiteral("Do you want to edit this item...???"), ui::Icon::Question, QStringLiteral("Message"),
                   ui::Buttons::YesNo, ui::Answer::No) != ui::Answer::Yes)
        return;
    const spa::ItemSave r = spa::updateItem(db(), boxes());
    // A bad price keeps the boxes for correction. An item no longer found is treated like a
    // finished change: the form clears and the grid shows what the table holds.
    if (r == spa::ItemSave::BadPrice) {
        ui::msgBox(spa::itemSaveMessage(r), ui::Icon::Information, QStringLiteral("Warning"));
        return;
    }
    cmdNewEntry_Click();
}

void frmSPAMenu::cmdDelete_Click()
{
    if (txtItemId->text().isEmpty())
        return;
    if (ui::msgBox(QStringLiteral("Do you want to delete this item...???"), ui::Icon::Question, QStringLiteral("Message"),
                   ui::Buttons::YesNo, ui::Answer::No) != ui::Answer::Yes)
        return;
    const spa::ItemSave r = spa::deleteItem(db(), boxes());
    // The boxes stay filled when the item is on an open bill; otherwise the form is cleared and
    // the grid read again.
    if (r == spa::ItemSave::OnOpenBill) {
        ui::msgBox(spa::itemSaveMessage(r), ui::Icon::Information, QStringLiteral("Message"));
        return;
    }
    cmdNewEntry_Click();
}

void frmSPAMenu::cmdPrint_Click()
{
    BusyPointer busy;
    // Prints the type chosen in the search box, not the one in the entry boxes.
    report::ReportLaunch(spa::menuPrint(cboKType->currentText()));
}

void frmSPAMenu::cmdClose_Click() { Unload(); }

}  // namespace hotel
