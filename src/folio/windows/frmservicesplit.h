#pragma once
// "Guest Folio": one registration's folio spread over numbered split bills
// (folio/splitfolio.h). The room (or the registration) is loaded into this
// workstation's work table; ticked lines become a new split bill; a split
// bill opened from the list gives its unticked lines back. The double click
// on a line opens the void dialog for it; Service Entry and Checkout hand the
// room to the service entry form. The company bill, the guest bill of the
// ticked lines (cmdOk) and the opened split bill ("SP Pre&view") print
// through the window's one report control (folio/splitbills.h).

#include "folio/splitbills.h"
#include "folio/splitfolio.h"
#include "desktop/forms.h"
#include "core/money.h"
#include "desktop/reportlaunch.h"

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTreeWidget;

namespace hotel {

class frmServiceSplit : public Form {
    Q_OBJECT
public:
    frmServiceSplit();
    void Form_Load() override;

    QLineEdit *txtRoom, *txtSearchBillno, *txtBillNo, *txtAmount;
    QLabel *Label2, *lblBillNew, *lblBillTotal, *Label5, *Label3, *lblPay;
    QComboBox *cboService, *cbocharge, *cboPay;
    QTreeWidget* lstVwService;       // a check box per line, each tagged with its itemid
    QPushButton *lblAllSelect, *lblAllDeSelect;
    QTableWidget* msgBillPending;    // "Bill No.", "Balance"
    QGroupBox* FramePayment;
    QPushButton *cmdPaymentReceive, *cmdSeperate, *cmdUpdate, *cmdPreview, *cmdGuestBill, *cmdCompanyBill,
        *cmdDuplicateBill, *cmdCheckOut, *cmdServiceEntry, *cmdRefresh, *cmdNew, *cmdClose, *cmdOk, *cmdCancal;
    QListWidget* lstGuestPesk;
    report::ReportControl CrPesk;    // the bill prints' one report control

    Money DollarRate;
    QString strAdjustCode, strAdjustName;

    void txtRoom_KeyPress();
    void txtBillNo_KeyPress();
    void txtSearchBillno_KeyPress();
    void cboService_Click();
    void lblAllSelect_Click();
    void lblAllDeSelect_Click();
    void cmdSeperate_Click();
    void msgBillPending_Click(int row);
    void cmdUpdate_Click();
    void lstVwService_DblClick();
    void cmdServiceEntry_Click();
    void cmdCheckOut_Click();
    void cmdCompanyBill_Click();
    void cmdGuestBill_Click();
    void cmdOk_Click();
    void cmdCancal_Click();
    void cmdpreview_Click();
    void cmdDuplicateBill_Click();
    void cmdRefresh_Click();
    void offerOpenedBillDue();
    void cmdNew_Click();
    void cmdClose_Click();
    void cboPay_LostFocus();
    void cmdPaymentReceive_Click();
    void prcAdditionalGuest();
    void prcFillSplitGrid();

private:
    int room() const;
    void prcLoadRoomFolio();
    void prcFillServiceFilter();
    void prcFillSplitGridFromWork();
    void showBalance(const Money& balance);
    void listLines(const QVector<folio::split::SplitLine>& lines, bool tick);
    void fillGrid(const QVector<folio::split::SplitBill>& bills);
    folio::split::SplitFolio splitFolio() const;
    QVector<qint64> ticked(bool wanted) const;
    void prcSplitBillPrint();
    // Makes the bill under the busy pointer, then shows it or says why not.
    void launchBill(const std::function<folio::split::BillPrint()>& make);
};

}  // namespace hotel
