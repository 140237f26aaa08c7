#pragma once
// "Group Function": one group worked on through one of its rooms, the master
// room. Enter in the Room No. box looks the group up (folio::lookUpGroup) and
// shows the group number, the other in-house rooms with their open balances
// and the group balance; from here rooms join or leave the group, the group
// balance goes to the service entry form to be paid on the master room, and
// the group (or one room of it) is checked out through folio::checkOutGroup
// and folio::checkOutRoom. Every message shows after its save has ended.

#include "desktop/forms.h"
#include "core/money.h"
#include "reportengine/report.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace hotel {

namespace folio {
struct GroupLookup;
}

class frmGroupCheckout : public Form {
    Q_OBJECT
public:
    frmGroupCheckout();
    void Form_Load() override;
    bool isTopLevelForm() const override { return true; }

    QLineEdit *txtRoomNo, *txtGroupNo, *txtRoom;
    QString txtRoomTag;                 // the Group Room's balance as the grid showed it
    QTableWidget* msfgGroupSubDue;      // serial, Room No., Balance
    QLabel* lblRoomBalance;
    QListWidget* lstNewRoom;
    QPushButton *cmdNewRoom, *cmdAddToGroup, *cmdRemove, *cmdGroupPayment, *cmdPaymentDistribution,
        *cmdGroupCheckOut, *cmdSingleRMChkOut, *cmdGroupBill, *cmdGroupBillNew, *cmdClose;

    QString GroupRcard;
    Money DollarRate;
    QString AuditActionText, AuditWhatText;

    // Kept for the rest of the run: the master room and the group balance
    // (to the poisa) that "Group Payment" hands to the service entry form.
    static int GroupRoomNo;
    static Money GroupBalance;

    void txtRoomNo_KeyPress(int key);
    void txtRoom_KeyPress(int key);
    void msfgGroupSubDue_Click(int row);
    void cmdNewRoom_Click();
    void cmdAddToGroup_Click();
    void cmdRemove_Click();
    void cmdGroupPayment_Click();
    void cmdGroupCheckOut_Click();
    void cmdSingleRMChkOut_Click();
    void cmdClose_Click();
    void cmdPaymentDistribution_Click();
    void cmdGroupBill_Click();      // "Group Bill Old": the group's itemised bill
    void cmdGroupBillNew_Click();   // "Group Bill New": the group summary bill
    report::ReportControl CrPesk, crSummary;

    void prcGroupLookup();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void prcClearGroup();
    void prcSubRoomGrid(const folio::GroupLookup& g);
    void setGroupButtons(bool on);
};

}  // namespace hotel
