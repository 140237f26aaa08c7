#pragma once
// The laundry order form frmHLDOrder ("Laundry Order"): the order lines of
// in-house rooms on the first tab, the bill's pricing and its receipt on the
// second, the open bills beside both. The window gathers the boxes, calls the
// laundry logic (laundry/laundry.h, laundry/settlement.h) and shows what came
// of it; it writes nothing itself.

#include "laundry/laundry.h"
#include "pos/windows/deskorderwindow.h"

class QComboBox;
class QRadioButton;

namespace hotel {

class frmHLDOrder : public DeskOrderWindow {
    Q_OBJECT
public:
    frmHLDOrder(QWidget* parent = nullptr);

    // ---- "Guest  Order Entry", besides the shared controls
    QComboBox* txtWaiterNo;
    QComboBox* cboSerType;
    QRadioButton* OptionHK;
    QRadioButton* OptionMN;
    QPushButton* Cmddel;
    // ---- "Guest Bill Receive", besides the shared controls
    QLabel* lblMasterRoom2;
    QPushButton* cmdBillPrintDont;
    QPushButton* cmdExpress;

    // ---- the values a bill carries between the operations
    laundry::Pricing pricing;     // BillGross .. GrandTotal, the percentages, ExpressAmount, OrderNoList
    QString ServiceVatNote;
    bool lastPrintLaunched = false;  // the bill print was handed to the report engine

    void prcEnableOrderEntry(bool enabled);
    void prcOpenBills();

    void cmdService_Click() override;
    void cmdVAT_Click() override;
    void OptionHK_Click();
    void txtTableNo_LostFocus();      // the room of a new order
    void txtOredrQty_LostFocus() override;  // read whole, with the box's own refusals
    void cbocharge_Click() override;
    void cboSerType_LostFocus();

    void cmdNewtable_Click() override;
    void cmdBillPrintDont_Click();
    void cmdBillPrint_Click();
    void cmdExpress_Click();

protected:
    void loadDesk(const pos::Rates& r) override;
    pos::OrderCancelAudit orderCancelAudit() const override;
    void dropServiceAndVat() override;

private:
    void takeRate(QLineEdit* box, QPushButton* button, Money& rate, const QString& note, QWidget* next);
    void showRoomLines();
    void bindLines();
    laundry::LoadedBill m_recall;  // the bill last recalled
    void resetControls();
    laundry::HeaderInput headerInput() const;
    laundry::HeaderInput priced(laundry::Pricing& p, bool express) const;
    void showPriced();
    laundry::HeaderInput priceAndShow(bool express);
    // The bill and the discounts the boxes hold, refused with their messages.
    struct TypedDiscount {
        qint64 bill = 0;
        Money food, beverage;
    };
    std::optional<TypedDiscount> typedDiscount();
    void billNotFound();
    void discountTaken();
};

}  // namespace hotel
