#pragma once
// The recipe entry frmMaterialRecipe ("Recipe Entry Form"): the stock items
// a menu item consumes (inventory/recipe.h). Save adds a line; Edit Entry, a
// click on a line and Update rewrite that one line.

#include "desktop/forms.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace hotel {

class frmMaterialRecipe : public Form {
    Q_OBJECT
public:
    frmMaterialRecipe(QWidget* parent = nullptr);
    void Form_Load() override;

    QComboBox* cboDishCode;
    QLineEdit* txtDishName;
    QTableWidget* DataGrid1;  // stock items
    QLineEdit* txtIngCode;
    QLineEdit* txtIngName;
    QLineEdit* txtQty;
    QComboBox* cboUnit;
    QLineEdit* txtCurCost;
    QLineEdit* txtTotCost;
    QTableWidget* DataGrid2;  // the dish's lines
    QLineEdit* Text1;         // hidden: item code of the line chosen for editing
    QPushButton* cmdNewEntry;
    QPushButton* cmdMoreEntry;
    QPushButton* cmdEdit;
    QPushButton* cmdUpdate;
    QPushButton* cmdSave;
    QPushButton* cmdCancel;
    QPushButton* cmdExit;
    // The key of the line chosen for editing (0: none).
    qint64 chosenLine = 0;

    void Enable();
    void Disable();
    void cmdNewEntry_Click();
    void cboDishCode_GotFocus();
    void cboDishCode_LostFocus();
    void DataGrid1_Click(int row);
    void DataGrid1_Enter(int row);
    void txtQty_Enter();
    void txtQty_LostFocus();
    void cboUnit_Enter();
    void cmdSave_Click();
    void cmdMoreEntry_Click();
    void cmdEdit_Click();
    void DataGrid2_Click(int row);
    void cmdUpdate_Click();
    void cmdCancel_Click();
    void cmdExit_Click();

private:
    void ClearRecipeEntry();
    void FillDishList();
    void FillUnitList();
    void bindRecipeGrid();
    bool showCosts();
    void pickItem(int row);
};

}  // namespace hotel
