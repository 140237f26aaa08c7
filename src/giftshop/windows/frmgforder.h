#pragma once
// The gift shop order form frmGFOrder ("Gift Shop Order"): the sale of an
// in-house room or a walk-in on the first page ("Guest  Order Entry"), the
// bill's discount, processing and receipt on the second ("Guest Bill
// Receive"), the open bills beside both. The window gathers the boxes, calls
// the gift shop's logic (giftshop/giftshop.h) and shows what came of
// it; it writes nothing itself and prints the money receipt after the
// settlement has committed.

#include "giftshop/giftshop.h"
#include "pos/windows/deskorderwindow.h"

class QComboBox;
class QRadioButton;

namespace hotel {

class frmGFOrder : public DeskOrderWindow {
    Q_OBJECT
public:
    frmGFOrder(QWidget* parent = nullptr);

    // ---- "Guest  Order Entry", besides the shared controls
    QComboBox* txtWaiterNo;
    QRadioButton* OptionHK;
    QRadioButton* OptionMN;
    // ---- "Guest Bill Receive", besides the shared controls
    QPushButton* cmdBillPrintDont;
    QPushButton* cmdPreview;

    // ---- the values of the bill in hand
    Money ServicePercent, VatPercent;
    giftshop::Pricing pricing;   // BillItemsTotal ... the whole-Taka total, OrderNumberList
    QString ServiceVatNote;      // "Dont Add Service + VAT" once that button was pressed

    void prcEnableEntry(bool flag);
    void prcOpenBillList();

    void cmdNewtable_Click() override;
    void OptionHK_Click();
    void txtTableNo_KeyPress();       // Enter in Room No.
    void txtTableNo_LostFocus();
    void txtWaiterNo_LostFocus();
    void txtPAX_LostFocus();
    void cmdBillPrintDont_Click();
    void cmdBillPrint_Click();

protected:
    void loadDesk(const pos::Rates& r) override;
    void putPickedName(const QString& name) override;
    void putItemName(const QString& name) override;
    void dropServiceAndVat() override;

private:
    void setPlaceholder(const QStringList& captions);
    void unlockHeader(bool unlocked);
    void lockChosenBill();
    void fillServiceLists();
    bool okBill();
    void bindLines();
    qint64 m_bill = 0;           // the bill the order page's lines go to; 0: the next line draws one
    giftshop::RecalledBill m_recall;  // the bill last recalled
};

}  // namespace hotel
