#pragma once
// An outlet's menu master ("Menu Entry Screen"): the outlet's items of the
// catalogue in a grid, filtered by kitchen; New, Save, a grid row picked for
// Update or Delete, and the printed menu. One implementation for every
// outlet: the outlet's description gives its catalogue rows, lists, defaults,
// caption, print title and inventory buttons. The saves are
// outlets::saveMenuItem and its neighbours (menucatalogue.h).
//
// The main restaurant's instance is frmRestMenu (outletwindows.h).

#include "outlets/outlet.h"
#include "desktop/forms.h"
#include "desktop/ui.h"
#include "reportengine/report.h"

#include <QVector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace hotel {

namespace outlets {
class RecordSetModel;
}

class OutletMenuWindow : public Form {
    Q_OBJECT
public:
    explicit OutletMenuWindow(const outlets::Outlet& outlet);
    void Form_Load() override;
    const outlets::Outlet& outlet() const { return m_outlet; }

    QComboBox* cboOutlet;        // "Outlet Nmae": the outlet's choices
    QComboBox* cboType;          // "Type": "FOOD", "BEVERAGE"
    QLineEdit* txtItemName;      // "Item Name"
    QLineEdit* txtUnitPrice;     // "Unit Price"
    QComboBox* txtKitchenType;   // "Item Type": the kitchens
    QComboBox* cboSerType;       // "Service Type"
    QLineEdit* txtItemId;        // "Item Id (5 Digit)"
    QComboBox* cboKType;         // "Search By Service Type": "ALL" and the outlet's kitchens
    QTableView* DataGrid1;       // the outlet's items, through a model
    QPushButton *cmdNewEntry, *cmdEditEntry, *Cmddelete, *cmdUpdate, *cmdClose, *cmdprint;
    QVector<QPushButton*> inventoryButtons;  // cmdOpeningStock, ...; shown as the description says
    QLabel *lblCalculator, *lblVirtualKeyboard;  // hidden
    report::ReportControl Cr;

    void cboKType_Click();
    void cmdNewEntry_Click();
    void cmdEditEntry_Click();  // Save
    void DataGrid1_Click(int row);
    void cmdUpdate_Click();
    void Cmddelete_Click();
    void cmdprint_Click();
    void cmdClose_Click();
    void txtItemId_GotFocus();
    void txtItemId_LostFocus();
    void txtItemId_KeyDown();   // Enter
    void cboSerType_LostFocus();

    int gridRows() const;
    QString gridText(int row, const QString& column) const;
    QWidget* focusTarget() const { return m_focus; }

private:
    void refreshGrid(const QString& kitchen);
    void enableEntry(bool on);
    void focusTo(QWidget* w);
    void refuse(const QString& text, QWidget* at);
    ui::Icon questionIcon() const;

    const outlets::Outlet& m_outlet;
    outlets::RecordSetModel* m_model = nullptr;
    QWidget* m_focus = nullptr;
};

}  // namespace hotel
