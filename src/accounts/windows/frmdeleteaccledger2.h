#pragma once
// "Delete Company Ledger": the city ledger's rows of a range or an account,
// one changed or deleted behind the access code (ledgeredit.h: the change
// and its audit row in one transaction). The older editor (frmDeleteAccLedger)
// is the same window showing and changing each row's reference, the row kept
// by its key, rows of any day changed behind the access code alone.

#include "accounts/desk/ledgeredit.h"
#include "desktop/forms.h"

class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace hotel {

class frmDeleteAccLedger2 : public Form {
    Q_OBJECT
public:
    frmDeleteAccLedger2(QWidget* parent = nullptr);
    void Form_Load() override;

    QRadioButton *OptAll, *OptByCom;
    QDateEdit *date1, *date2;
    QComboBox* cboCompanyName;   // its tag: the number of the name picked
    QLabel* lblComId;
    QLabel* lblPW;
    QLineEdit* Text1;            // the access code
    QPushButton* cmdGo;
    QTableWidget* DataGrid1;
    QLabel *lblDate, *lblBillNo;
    QLineEdit *txtRefNo, *txtCr, *txtDr;   // item id, debit, credit
    QComboBox* txtAccName;
    QPushButton *cmdEdit, *Cmddelete, *cmdClose;
    QLabel* lblRef;   // "Item Id :"; the older editor's "Ref No. :"

    void OptAll_Click();
    void OptByCom_Click();
    void cboCompanyName_Click();
    void Text1_KeyPress();   // Enter
    void cmdGo_Click();
    void DataGrid1_Click(int row);
    void Cmddelete_Click();
    void cmdEdit_Click();
    void cmdClose_Click();

protected:
    struct Style {
        bool older = false;
    };
    frmDeleteAccLedger2(Style style, QWidget* parent);

private:
    Style m_style;
    qint64 m_pickedKey = 0;   // the older editor's picked row
    accounts::LedgerRowEdit edit() const;
    void lock();
    void layOutRowEditor(QGridLayout* g);
    void layOutOlder(QGridLayout* g);
    void prcClearSelection();
    bool nothingPicked();
};

class frmDeleteAccLedger : public frmDeleteAccLedger2 {
    Q_OBJECT
public:
    frmDeleteAccLedger(QWidget* parent = nullptr);
};

}  // namespace hotel
