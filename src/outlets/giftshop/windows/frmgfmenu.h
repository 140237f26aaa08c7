#pragma once
// The gift shop's item catalogue frmGFMenu ("Gift Shop Menu Entry...."):
// the gift-shop items of the shared catalogue by group, added, changed and
// deleted (each with its item-log row) and printed; after each change the
// window opens afresh. The window gathers the boxes and calls
// outlets/giftshop/catalogue.h.

#include "common/forms.h"
#include "outlets/giftshop/catalogue.h"
#include "outlets/giftshop/giftshop.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace hotel {

class frmGFMenu : public Form {
    Q_OBJECT
public:
    frmGFMenu(QWidget* parent = nullptr);
    void Form_Load() override;

    QLabel* lblKORVA;
    QComboBox* cboType;
    QLineEdit* txtItemName;
    QLineEdit* txtUnitPrice;
    QComboBox* txtKitchenType;
    QLineEdit* txtItemId;
    QComboBox* cboKType;
    QTableWidget* DataGrid1;
    QPushButton *cmdNewEntry, *cmdEditEntry, *Cmddelete, *cmdUpdate, *CommandEdit, *cmdprint, *cmdRefresh, *cmdClose;

    void cboKType_Click();
    void txtItemId_LostFocus();
    void txtItemId_KeyPress();
    void txtKitchenType_LostFocus();
    void DataGrid1_Click(int row);
    void cmdNewEntry_Click();
    void CommandEdit_Click();
    void cmdEditEntry_Click();
    void cmdUpdate_Click();
    void Cmddelete_Click();
    void cmdprint_Click();
    void cmdRefresh_Click();
    void cmdClose_Click();

private:
    giftshop::CatalogueItem boxes() const;
    giftshop::CatalogueItem m_picked;  // the values of the item picked from the grid
};

}  // namespace hotel
