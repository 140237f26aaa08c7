#pragma once
// The SPA's catalogue window frmSPAMenu ("Menu Entry....", "Menu Entry
// Screen"): the MenuSPA items by type, added, changed, deleted and printed.
// The item id box keeps the focus until it holds a three-character id no
// item has. The window gathers the boxes and calls outlets/spa/spacatalogue.h.

#include "common/forms.h"
#include "outlets/spa/spacatalogue.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace hotel {

class frmSPAMenu : public Form {
    Q_OBJECT
public:
    frmSPAMenu(QWidget* parent = nullptr);
    void Form_Load() override;

    QComboBox* cboType;          // "Service": "SPA", "GYM", "SALON"
    QLineEdit* txtItemName;      // "Item/Service Name"
    QLineEdit* txtUnitPrice;     // "Unit Price"
    QComboBox* txtKitchenType;   // "Type": "MASSAGE", "FOOD", "BEVERAGE", "SPA"
    QLineEdit* txtItemId;        // "Item Id (3 Digit)"
    QComboBox* cboKType;         // "Search By Type"
    QTableWidget* DataGrid1;
    QPushButton *cmdNewEntry, *cmdEditEntry, *cmdDelete, *cmdUpdate, *cmdPrint, *cmdClose;

    void cboKType_Click();
    void DataGrid1_Click(int row);
    void txtItemId_GotFocus();
    // Leaving the id box: true when the id passed (the box then holds it as
    // stored); false after the refusal, with the focus back in the box.
    bool txtItemId_LostFocus();
    void txtItemId_KeyPress();   // Enter
    void txtKitchenType_LostFocus();
    void cmdNewEntry_Click();
    void cmdEditEntry_Click();   // Save
    void cmdUpdate_Click();
    void cmdDelete_Click();
    void cmdPrint_Click();
    void cmdClose_Click();

private:
    spa::CatalogueItem boxes() const;
    void reloadGrid(const QString& type);
    bool m_checking = false;
    QString m_typedId, m_shownId;  // the id as typed and as the box shows it once it passed
};

}  // namespace hotel
