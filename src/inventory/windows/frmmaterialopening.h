#pragma once
// The opening-stock entry frmMaterialOpening ("Restaurant Material Opening
// Stock Entry"): each save creates one item with its ledger row and opening
// line (inventory/opening.h). Saved items are final: Edit and Update do
// nothing, a click on the grid loads nothing.

#include "desktop/forms.h"

#include <QDate>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace hotel {

class frmMaterialOpening : public Form {
    Q_OBJECT
public:
    frmMaterialOpening(QWidget* parent = nullptr);
    void Form_Load() override;

    QLineEdit* txtTDate;
    QComboBox* cboSection;
    QLineEdit* txtItemName;
    QLineEdit* txtITCode;
    QComboBox* cboUnit;
    QLineEdit* txtUnitPrice;
    QLineEdit* txtQuantity;
    QComboBox* cboRUnit;
    QLineEdit* txtRQuantity;
    QLineEdit* txtRUnitPrice;
    QLineEdit* txtRTQuantity;
    QLineEdit* txtTotalPrice;
    QLineEdit* txtROLabel;
    QLineEdit* txtDescription;
    QPushButton* cmdNew;
    QPushButton* cmdEdit;
    QPushButton* cmdMore;
    QPushButton* cmdSave;
    QPushButton* cmdUpdate;
    QPushButton* cmdCancel;
    QPushButton* cmdExit;
    QPushButton* cmdRecipeEntry;
    QTableWidget* FlexGrid;
    // Would let a grid click load a line; nothing sets it.
    bool GridEditMode = false;

    void cmdNew_Click();
    void cmdMore_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdEdit_Click() {}
    void cmdUpdate_Click() {}
    void cmdExit_Click();
    void cmdRecipeEntry_Click();
    void cboSection_GotFocus();
    void cboUnit_GotFocus();
    void cboRUnit_GotFocus();
    void cboSection_LostFocus();
    void cboUnit_LostFocus();
    void cboRUnit_LostFocus();
    void txtItemName_LostFocus();
    void txtITCode_LostFocus();
    void txtUnitPrice_LostFocus();
    void txtQuantity_LostFocus();
    void txtRQuantity_LostFocus();
    void txtROLabel_LostFocus();
    void txtDescription_LostFocus();
    // Acts only while GridEditMode is set, which nothing does.
    void FlexGrid_Click() {}

private:
    void SetEntryEnabled(bool on);
    void ClearEntry();
    void LoadSectionItems();
    void FormatItemGrid();
    QDate m_date;
};

}  // namespace hotel
