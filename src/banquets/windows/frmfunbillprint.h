#pragma once
// The function bill print frmFunBillPrint ("  Function Bill Print"): picks a
// function with open items, takes the discount rate, the service and VAT
// percentages, and prints the bill (banquets/funbill.h).

#include "desktop/forms.h"
#include "core/money.h"

#include <QDate>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace hotel {

class frmFunBillPrint : public Form {
    Q_OBJECT
public:
    frmFunBillPrint(QWidget* parent = nullptr);

    QTableWidget* grdFun;
    QLineEdit *txtdis0, *txtdis1, *txtAfterDiscount, *txtAfterSCharge, *txtAfterTax, *txtGTotal, *txtService,
        *txtVAT;
    QLabel* lblDate;
    QPushButton *cmdDiscount, *cmdService, *cmdTax, *cmdNone, *cmdpreview, *cmdMoneyReceipt, *cmdCancel, *cmdClose;

    void Form_Load() override;
    void grdFun_Click(int row);
    void grdFun_Enter();
    void cmdDiscount_Click();
    void txtdis_Enter();
    void txtdis_LostFocus();
    void cmdService_Click();
    void cmdTax_Click();
    void cmdNone_Click();
    void cmdpreview_Click();
    void cmdCancel_Click();

    // Window state.
    qint64 FunNo = 0;
    Money TotPrice;
    Money ServiceRate, VatRate;
    QDate businessDate;

private:
    void EnableDisable(bool on);
    void grdValue(int row);
    void CalcDiscount(Money value);
};

}  // namespace hotel
