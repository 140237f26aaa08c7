#pragma once
// The material receive frmMaterialReceive ("Restaurant Material Receive"):
// lines of one receipt, each raising its item's ledger row
// (inventory/receive.h). New proposes the receipt number; the first saved
// line draws it, and More adds lines under it.

#include "desktop/forms.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace hotel {

class frmMaterialReceive : public Form {
    Q_OBJECT
public:
    frmMaterialReceive(QWidget* parent = nullptr);
    void Form_Load() override;

    QLineEdit* txtMr_no;
    QLineEdit* txtTDate;
    QComboBox* cboItemCode;  // the item names
    QLineEdit* txtItemName;  // the chosen item's code
    QLineEdit* txtSectionName;
    QLineEdit* txtQuantity;
    QLineEdit* txtUnitPrice;
    QLineEdit* txtUnit;
    QLineEdit* txtRUnit;
    QLineEdit* txtRQuantity;
    QLineEdit* txtRUnitPrice;
    QLineEdit* txtRTQuantity;
    QLineEdit* txtTotalPrice;
    QLineEdit* txtDescription;
    QPushButton* cmdNew;
    QPushButton* cmdMore;
    QPushButton* cmdSave;
    QPushButton* cmdUpdate;
    QPushButton* cmdCancel;
    QPushButton* cmdExit;
    QPushButton* cmdRecipeEntry;
    QTableWidget* FlexGrid;
    bool GridEditMode = false;
    // The receipt's number once its first line is saved (0 before).
    qint64 drawnReceipt = 0;

    void cmdNew_Click();
    void cmdMore_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdUpdate_Click() {}
    void cmdExit_Click();
    void cmdRecipeEntry_Click();
    void FillItemList();
    void cboItemCode_Click();
    void txtQuantity_LostFocus();
    void txtUnitPrice_LostFocus();
    void txtDescription_LostFocus();
    // Reopening a receipt and loading a line from the grid: their controls
    // are never enabled, so these never act.
    void FlexGrid_Click() {}

private:
    void SetEntryEnabled(bool on);
    void ClearEntry();
    void LoadReceiptLines();
    void FormatReceiptGrid();
    void boxesAfterSave();
};

}  // namespace hotel
