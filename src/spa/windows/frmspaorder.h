#pragma once
// The SPA order form frmSPAOrder ("SPA Service"): bills on the SPA rooms and
// their lines on the first tab; the recall, the group discounts and tip (or
// a member's discount), Process and the settlement on the second; the
// pending bills beside both. The window gathers the boxes, calls the SPA
// logic (spa/spa.h) and shows what came of it; it writes nothing
// itself, and prints only after a save has committed.

#include "spa/spa.h"
#include "pos/windows/deskorderwindow.h"

class QCheckBox;
class QGroupBox;

namespace hotel {

class frmSPAOrder : public DeskOrderWindow {
    Q_OBJECT
public:
    frmSPAOrder(QWidget* parent = nullptr);

    // ---- "Guest  Order Entry", besides the shared controls
    QLineEdit* txtWaiterNo;
    // ---- "Guest Bill Receive", besides the shared controls
    QLineEdit* txtRoomDis;
    QLineEdit* txtOtherDis;
    QLineEdit* txtTips;
    QLineEdit* txtMembershipID;
    QGroupBox* FrameMemberId;
    QGroupBox* fremMultiPayment;
    QCheckBox* CheckCash;
    QCheckBox* CheckCompany;
    QCheckBox* CheckCard;
    QCheckBox* CheckBankCheque;
    QCheckBox* CheckComplementary;
    QCheckBox* CheckVoid;
    QLineEdit* txtCash;
    QLineEdit* txtCompany;
    QLineEdit* txtCard;
    QLineEdit* txtCheque;
    QLineEdit* txtComplementary;
    QLineEdit* txtVoid;
    QComboBox* cboComCredit;
    QComboBox* cboCreditCard;
    QComboBox* cboBankCheque;
    QLabel* lblText;
    QPushButton* cmdMembershipID;
    QPushButton* cmdDontAdd;

    // ---- the form's values between the operations
    Money ServicePercent, VatPercent;
    spa::Pricing pricing;            // the last Ok's rebuild (BillGrossTotal ... BillNetTotal)
    pos::BillState priced;           // the last Process's figures
    QString strKotMainList;
    qint64 continuedBill = 0;        // the bill the order tab adds lines to; 0: the next line opens one

    void EnableOrderFields(bool enabled);
    void ResetOpenLines();
    void FillPendingBills();
    void FillPaymentLists();

    void cmdNewtable_Click() override;
    void txtTableNo_KeyPress();           // Enter: the room check
    void txtWaiterNo_LostFocus();
    void cmdMembershipID_Click();
    void txtMembershipID_KeyPress();
    void cmdService_Click() override;
    void cmdVAT_Click() override;
    void cmdDontAdd_Click();
    void cmdBillPrint_Click();            // Process
    void cboPay_Click();
    void cboPay_LostFocus() override;

protected:
    void loadDesk(const pos::Rates& r) override;

private:
    void takeRate(QLineEdit* box, QPushButton* button, const QString& name, Money& rate);
    // The discount boxes and the tips, read whole (a refusal shown: none).
    std::optional<spa::Discounts> discounts();
    void bindLines();
    spa::Recall m_recall;  // the bill last recalled
};

}  // namespace hotel
