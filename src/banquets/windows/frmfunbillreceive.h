#pragma once
// The bill receive window frmFunBillReceive ("Function Bill Receive") and its
// rebill variant frmFunReBill ("Function Bill Re Posting"): one class told by
// a SettleMode. It lists the bills, takes the amount, pay mode and charge-to,
// and hands them to the one settlement routine (banquets/settlement.h).

#include "banquets/settlement.h"
#include "desktop/forms.h"
#include "core/money.h"

#include <QDate>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace hotel {

class frmFunBillReceive : public Form {
    Q_OBJECT
public:
    explicit frmFunBillReceive(QWidget* parent = nullptr, banquets::SettleMode mode = banquets::SettleMode::Receive);

    QTableWidget* DG1;
    QLineEdit* Text1[6];
    QComboBox *cboPayMode, *cboChargeTo;
    QLabel *Label9, *lblMasterRoom2, *lblDate;
    QGroupBox* FrameBanCon;
    QRadioButton *OptBanquet, *OptConference;
    QPushButton *cmdSave, *cmdCancel, *cmdClose, *Cmddelete;

    void Form_Load() override;
    void DG1_Click(int row);
    void Text1_Enter();
    void cboPayMode_Click();
    void cboPayMode_Enter();
    void cboChargeTo_Click();
    void cboChargeTo_Enter();
    void cmdSave_Click();
    void cmdCancel_Click();

    qint64 FunNo = 0;
    Money TotPrice, NetAmt, PaidAmt;
    QDate businessDate;

private:
    banquets::SettleMode m_mode;
    void RefreshData();
    void EnableDisableTxt(bool on);
    void clrtxt(const QString& t);
};

class frmFunReBill : public frmFunBillReceive {
    Q_OBJECT
public:
    explicit frmFunReBill(QWidget* parent = nullptr);
};

}  // namespace hotel
