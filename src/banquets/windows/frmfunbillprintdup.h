#pragma once
// The duplicate function bill frmFunBillPrintDup ("  Function MISC"): the
// bill of a typed function number again (banquets/funbill.h).

#include "desktop/forms.h"

#include <QDate>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace hotel {

class frmFunBillPrintDup : public Form {
    Q_OBJECT
public:
    frmFunBillPrintDup(QWidget* parent = nullptr);

    QLineEdit* txtDuplicate;
    QTableWidget* grdFun;
    QLabel* lblDate;
    QPushButton *cmdpreview, *cmdReBill, *cmdMoneyReceipt, *cmdClose;
    QDate businessDate;

    void Form_Load() override;
    void cmdpreview_Click();
};

}  // namespace hotel
