#pragma once
// The currency master frmCurrencyEntry ("Foreign Currency Entry ...."): the
// Currency rows in a grid, added, changed and deleted through five boxes
// (exchange/currencies.h) and printed (rptCurrency.rpt). The boxes keep the
// names of the window's design: cboType the code, txtItemName the
// description, txtUnitPrice the country, txtKitchenType the exchange rate
// ("Buy/Exch."), txtItemId the sale rate.

#include "desktop/forms.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace hotel {

class frmCurrencyEntry : public Form {
    Q_OBJECT
public:
    frmCurrencyEntry(QWidget* parent = nullptr);
    void Form_Load() override;

    QLineEdit* cboType;
    QLineEdit* txtItemName;
    QLineEdit* txtUnitPrice;
    QLineEdit* txtKitchenType;
    QLineEdit* txtItemId;
    QTableWidget* DataGrid1;
    QPushButton* cmdNewEntry;
    QPushButton* cmdEditEntry;   // "&Save"
    QPushButton* CommandEdit;    // "&Edit"
    QPushButton* cmdUpdate;
    QPushButton* Cmddelete;
    QPushButton* cmdRefresh;
    QPushButton* cmdprint;
    QPushButton* cmdClose;
    // The code of the row taken from the grid: the key of Update.
    QString rememberedCode;

    void DataGrid1_Click(int row);
    void cmdNewEntry_Click();
    void CommandEdit_Click();
    void cmdEditEntry_Click();
    void cmdUpdate_Click();
    void Cmddelete_Click();
    void cmdRefresh_Click();
    void cmdprint_Click();
    void cmdClose_Click();
    void txtItemId_Enter();

private:
    void bindGrid();
};

}  // namespace hotel
