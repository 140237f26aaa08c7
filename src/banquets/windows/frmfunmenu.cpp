#include "frmfunmenu.h"

#include "funwin.h"

#include "banquets/masters.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/reportlaunch.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace hotel {

using namespace banquets;
using formkit::make;

frmfunmenu::frmfunmenu(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmfunmenu"));
    setWindowTitle(QStringLiteral("Function Menu Entry"));
    // At the top of the main window's area, centred across it.
    setPlacement(Placement::TopCentre);
    auto* g = new QGridLayout(this);
    cboItemType = make<QComboBox>(this, "cboItemType");
    cboItemType->addItems(itemTypes());
    cboItemType->setCurrentIndex(-1);
    txtItemCode = make<QLineEdit>(this, "txtItemCode");
    txtItemCode->setEnabled(false);
    txtItemName = make<QLineEdit>(this, "txtItemName");
    txtItemName->setMaxLength(200);
    txtRate = make<QLineEdit>(this, "txtRate");
    cboItemCode = make<QComboBox>(this, "cboItemCode");
    cboItemCode->setEditable(true);
    cboItemCode->setVisible(false);
    g->addWidget(heading(QStringLiteral("Function Menu Entry"), this), 0, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Item Type:"), this), 1, 0);
    g->addWidget(cboItemType, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Item Code:"), this), 2, 0);
    g->addWidget(txtItemCode, 2, 1);
    g->addWidget(cboItemCode, 2, 2);
    g->addWidget(new QLabel(QStringLiteral("Item Name:"), this), 3, 0);
    g->addWidget(txtItemName, 3, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Rate:"), this), 4, 0);
    g->addWidget(txtRate, 4, 1);
    cmdSave = make<QPushButton>(this, "cmdSave", QStringLiteral("Save"));
    cmdEdit = make<QPushButton>(this, "cmdEdit", QStringLiteral("Edit"));
    Cmddelete = make<QPushButton>(this, "Cmddelete", QStringLiteral("Delete"));
    cmdRefresh = make<QPushButton>(this, "cmdRefresh", QStringLiteral("Refresh"));
    cmdReport = make<QPushButton>(this, "cmdReport", QStringLiteral("&Preview"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("Close"));
    int c = 0;
    for (QPushButton* b : {cmdSave, cmdEdit, Cmddelete, cmdRefresh, cmdReport, cmdClose})
        g->addWidget(b, 5 + c / 3, c % 3), ++c;
    Cmddelete->setEnabled(false);
    formkit::onEnter(cboItemType, [this] { cboItemType_Enter(); });
    formkit::onEnter(txtItemName, [this] { txtItemName_Enter(); });
    formkit::onEnter(txtRate, [this] { txtRate_Enter(); });
    formkit::onEnter(cboItemCode, [this] { txtItemName->setFocus(); });
    onSignal(cboItemCode, &QComboBox::currentTextChanged, this, [this] { ui::guarded([this] { cboItemCode_Change(); }); });
    onClick(cmdSave, this, &frmfunmenu::cmdSave_Click, QStringLiteral("The item could not be saved"));
    onClick(cmdEdit, this, &frmfunmenu::cmdEdit_Click, QStringLiteral("The item could not be updated"));
    onClick(Cmddelete, this, &frmfunmenu::Cmddelete_Click, QStringLiteral("The item could not be deleted"));
    onClick(cmdRefresh, this, &frmfunmenu::cmdRefresh_Click);
    onClick(cmdReport, this, &frmfunmenu::cmdReport_Click);
    onSignal(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
}

void frmfunmenu::Form_Load()
{
    const QStringList codes = menuItemCodes(db());
    if (!codes.isEmpty()) {
        // Filling the list picks nothing: the first code taken on the way
        // would load its item (a hall's rent item just entered) into the
        // boxes of a form that opens empty.
        const QSignalBlocker quiet(cboItemCode);
        cboItemCode->clear();
        formkit::emptyList(cboItemCode);
        cboItemCode->addItems(codes);
        cboItemCode->setCurrentIndex(-1);
    }
}

void frmfunmenu::cboItemType_Enter()
{
    if (m_editMode) {
        // An item chosen goes on to its name; with none chosen Enter waits.
        if (!txtItemCode->text().isEmpty())
            txtItemName->setFocus();
        return;
    }
    // The likely code; the save draws its own.
    txtItemCode->setText(proposeItemCode(db()));
    txtItemName->clear();
    txtRate->clear();
    txtItemName->setFocus();
}

void frmfunmenu::txtItemName_Enter()
{
    if (txtItemName->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Item must have a name"), ui::Icon::None, QStringLiteral("Item Name"));
        return;
    }
    txtItemName->setText(txtItemName->text().toUpper());
    txtRate->setFocus();
}

void frmfunmenu::txtRate_Enter()
{
    if (!Money::parse(txtRate->text().trimmed())) {
        ui::msgBox(QStringLiteral("Item rate must be numeric"), ui::Icon::None, QStringLiteral("Numeric"));
        txtRate->clear();
        return;
    }
    if (cmdSave->isEnabled()) {
        cmdSave->setFocus();
    } else {
        cmdEdit->setEnabled(true);
        cmdEdit->setFocus();
    }
}

void frmfunmenu::cboItemCode_Change()
{
    // The code without the blanks typed around it, as every text of these
    // windows goes into a look-up.
    const std::optional<RecordSet> rs = menuItem(db(), cboItemCode->currentText().trimmed());
    if (!rs)
        return;
    txtItemCode->setText(rs->text("itemcode"));
    m_loadedType = rs->text("itemtype");
    cboItemType->setCurrentIndex(cboItemType->findText(m_loadedType));
    txtItemName->setText(rs->text("itemname"));
    txtRate->setText(rs->money("rate").toString());
}

void frmfunmenu::cmdSave_Click()
{
    if (txtItemCode->text().isEmpty() || txtItemName->text().isEmpty() || txtRate->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Please enter data in all fields"), ui::Icon::None, QStringLiteral("Incomplete data"));
        return;
    }
    const MasterResult r = saveMenuItem(db(), cboItemType->currentText(), txtItemName->text(), txtRate->text());
    if (r.kind == MasterResult::BadNumber) {
        ui::msgBox(QStringLiteral("Rate should be numeric"), ui::Icon::None, QStringLiteral("Numeric"));
        txtRate->setFocus();
        return;
    }
    ui::msgBox(QStringLiteral("Records have been saved successfully"), ui::Icon::None, QStringLiteral("Saved"));
    cboItemType->setFocus();
    txtItemCode->clear();
    txtItemName->clear();
    txtRate->clear();
}

void frmfunmenu::cmdEdit_Click()
{
    if (cmdEdit->text() == QLatin1String("Edit")) {
        m_editMode = true;
        cmdEdit->setText(QStringLiteral("Update"));
        Cmddelete->setEnabled(true);
        cmdSave->setEnabled(false);
        cboItemCode->setVisible(true);
        cboItemCode->setFocus();
        return;
    }
    if (txtItemCode->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Please select a record...!!!"), ui::Icon::Information, QStringLiteral("Warning"));
        return;
    }
    // A type the list does not offer (a hall's "HALL ROOM") shows no entry
    // and is kept as stored: written empty, the hall master would no longer
    // find its hall's item, nor the item entry list it under any type.
    const QString type = cboItemType->currentIndex() >= 0 ? cboItemType->currentText() : m_loadedType;
    const MasterResult r = updateMenuItem(db(), txtItemCode->text(), type, txtItemName->text(), txtRate->text());
    if (r.kind == MasterResult::BadNumber) {
        ui::msgBox(QStringLiteral("Rate should be numeric"), ui::Icon::None, QStringLiteral("Numeric"));
        return;
    }
    cmdRefresh_Click();
}

void frmfunmenu::Cmddelete_Click()
{
    if (ui::msgBox(QStringLiteral("Do you want to delete this item...???"), ui::Icon::Question, QStringLiteral("Message"),
                   ui::Buttons::YesNo, ui::Answer::No)
        != ui::Answer::Yes)
        return;
    deleteMenuItem(db(), txtItemCode->text());
    cmdRefresh_Click();
}

void frmfunmenu::cmdRefresh_Click()
{
    m_editMode = false;
    m_loadedType.clear();
    cmdEdit->setText(QStringLiteral("Edit"));
    Cmddelete->setEnabled(false);
    cmdSave->setEnabled(true);
    cboItemCode->setVisible(false);
    for (QLineEdit* e : {txtItemCode, txtItemName, txtRate})
        e->clear();
    cboItemType->setCurrentIndex(-1);
    // As the form opens again: the code list holds only the codes stored
    // now (none once the last item is deleted), the focus in the type box.
    {
        const QSignalBlocker quiet(cboItemCode);
        formkit::clearList(cboItemCode);
    }
    Form_Load();
    cboItemType->setFocus();
}

void frmfunmenu::cmdReport_Click()
{
    BusyPointer busy;
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptFunMenu.rpt");
    r.selection = QStringLiteral("SELECT * FROM tblfunmenu ORDER BY itemtype, itemname");
    r.formula(QStringLiteral("forRestName"), QStringLiteral("Function Menu"));
    report::ReportLaunch(r);
}

}  // namespace hotel
