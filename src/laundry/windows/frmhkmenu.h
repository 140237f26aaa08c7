#pragma once
// The laundry and minibar catalogue frmHKMenu ("Menu Entry...."): the items
// of Menu_HK by service, added, changed and deleted (a change and a deletion
// leave an audit row) and printed. The window gathers the boxes and calls
// laundry/catalogue.h.

#include "common/forms.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace hotel {

class frmHKMenu : public Form {
    Q_OBJECT
public:
    frmHKMenu(QWidget* parent = nullptr);
    void Form_Load() override;

    QLabel* lblKORVA;
    QComboBox* cboType;
    QLineEdit* txtItemName;
    QLineEdit* txtUnitPrice;
    QComboBox* txtKitchenType;
    QComboBox* cboSerType;
    QLineEdit* txtItemId;
    QComboBox* cboKType;
    QTableWidget* DataGrid1;
    QPushButton* cmdNewEntry;
    QPushButton* cmdEditEntry;
    QPushButton* Cmddelete;
    QPushButton* cmdUpdate;
    QPushButton* cmdprint;
    QPushButton* cmdClose;

    void cboKType_Click();
    void cboType_LostFocus();
    void cboSerType_LostFocus();
    void txtItemId_LostFocus();
    void txtItemId_KeyPress();   // Enter in the id box
    void DataGrid1_Click(int row);
    void cmdNewEntry_Click();
    void cmdEditEntry_Click();
    void cmdUpdate_Click();
    void Cmddelete_Click();
    void cmdprint_Click();
    void cmdClose_Click();

    void prcGridWidth();
};

}  // namespace hotel
