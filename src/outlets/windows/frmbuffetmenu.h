#pragma once
// The buffet composer "Buffet Menu": buffet and package menus composed from
// the catalogue's items, each stored as a header, its lines and a catalogue
// row of its own. The menu being composed lives in the window (lines()); the
// grid shows it. New proposes an id and Save stores the composition; Modify
// and a click in the buffet list load a stored buffet, which Update All
// replaces, Quantity Edit and Item Delete change line by line and Menu Delete
// removes. Every store recomputes the header and the catalogue price. The
// saves are in outlets/buffet.h.
//
// The main restaurant's instance is frmBuffetMenu (outletwindows.h); every
// outlet shares its buffets.

#include "outlets/buffet.h"
#include "desktop/forms.h"

#include <QHash>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace hotel {

class BuffetMenuWindow : public Form {
    Q_OBJECT
public:
    explicit BuffetMenuWindow(const outlets::Outlet& outlet);
    void Form_Load() override;

    QComboBox* cboItemName;   // "Item Name": the catalogue's food and beverage items
    QLineEdit *txtCode, *txtQty, *txtUnPrice, *txtTotPrice;
    QTableWidget* flgBuffet;  // "Item Code", "Item Name", "Quantity", "Unit Price", "Total Price"
    QLineEdit* txtMenuName;
    QRadioButton *OptBuffet, *OptPackage;
    QLineEdit *txtTotCost, *txtMenuPrice, *txtDisPercent, *txtDiscount;
    QLabel *lblBufID, *lblCode;
    QComboBox* cboParameter;  // "Item Code", "Item Name"
    QLineEdit* txtParameter;
    QListWidget* lstBuffet;   // "id  name"
    QPushButton *cmdNew, *cmdSave, *cmdModify, *cmdUpdate, *cmdClose, *cmdItemDelete, *cmdMenuDelete, *cmdDrop;
    QPushButton* cmdItemEdit;
    QLabel *lblCalculator, *lblVirtualKeyboard;  // hidden

    void cmdNew_Click();
    void cmdModify_Click();
    void lstBuffet_Click();
    void cboItemName_Click();
    void txtQty_Change();
    void txtTotPrice_KeyDown();    // Enter: add the line
    void txtDisPercent_KeyDown();  // Enter: the discount
    void flgBuffet_Click(int row);
    void OptBuffet_Click();
    void OptPackage_Click();
    void cmdSave_Click();
    void cmdUpdate_Click();
    void cmdItemEdit_Click();
    void cmdItemDelete_Click();
    void cmdDrop_Click();
    void cmdMenuDelete_Click();
    void txtParameter_Change();
    void cmdClose_Click();

    const QVector<outlets::BuffetLine>& lines() const { return m_lines; }
    QString serviceType() const { return strSerType; }
    QWidget* focusTarget() const { return m_focus; }

private:
    void prcClearBuffet();
    void prcFillItemPicker();
    void prcFillBuffetList();
    void prcShowBuffet();
    void prcRecalcTotals();
    void showLines();
    outlets::Buffet composition() const;
    // The line's typed quantity, unit price and total, read whole; false
    // after the refusal naming the box.
    bool typedLine(Money& qty, Money& unitPrice, Money& total);
    // The typed discount percentage (0 to 100; empty is 0), read whole.
    bool typedDiscount();
    void reopen();
    void focusTo(QWidget* w);

    const outlets::Outlet& m_outlet;
    QVector<outlets::BuffetLine> m_lines;
    // Codes of the lines shown as the load read them: their prices without
    // formatting, where a line entered here shows two decimals.
    QStringList m_loadedCodes;
    // The quantity of a line entered here as it was typed ("1.50", "02"),
    // by its code: the grid shows it so.
    QHash<QString, QString> m_typedQuantity;
    QString strNewBufId, strSelBufId;
    QString strSerType = outlets::kBuffetMenu;
    int intItemHandled = 0;
    QWidget* m_focus = nullptr;
};

}  // namespace hotel
