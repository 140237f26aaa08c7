#pragma once
// "Duplicate Bill...": the bills of a registration whose stay has ended
// (checked out or held) printed again, and the guest's final bill after a
// check-out or a hold, which hand their registration over (handOver()). Go
// looks the departed registration up (folio::lookUpDepartedStay) and enables
// the bill buttons; each bill is a report request of folio/duplicatebill.h.
// The grid's Go copies the folio's lines into this workstation's DUPLICATE
// rows and shows them.

#include "desktop/forms.h"
#include "core/money.h"
#include "reportengine/report.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace hotel {

class frmfuplicate : public Form {
    Q_OBJECT
public:
    frmfuplicate();
    void Form_Load() override;

    QLabel *Label1, *Label2, *Label3, *Label18, *lblMessegeTitle, *lblMessege;
    QLineEdit *Text1, *Text2;
    QComboBox* cboCompany;
    QListWidget* lstGuestPesk;   // several entries selectable
    QTableWidget* DataGrid1;     // the copy in DUPLICATE
    QPushButton *cmdBillMake, *cmdGo, *cmdguest, *cmdcomp, *cmdTotalBill, *cmdGroupBill, *cmdGroupSummary, *cmdClose;
    report::ReportControl CrPesk, CrystalReport1, crSummary;

    QString CheckoutStatus;
    Money ExchangeRate;
    QString AuditAction, AuditWhat;
    // The room of the registration the last look-up found; kept for the run.
    static int CheckoutRoomNo;

    // The check-out (setCheckoutRcard) and the hold hand their registration
    // over, through the opener (windows::open, with the rights of
    // frmfuplicate's row): into Text1, Go made the button Enter presses, the
    // window shown. Returns the window.
    static frmfuplicate& handOver(const QString& rcard, bool setCheckoutRcard);
    // What a hand-over gives the opener.
    static QVariant handOverValues(const QString& rcard, bool setCheckoutRcard);
    // The opening's own step: `how` empty (the duplicate bill buttons) only
    // shows the window; a hand-over's {"rcard", "checkOut"} fills it first.
    static void openWith(const QVariant& how);

    void cmdBillMake_Click();
    void prcAdditionalGuest();
    void cmdGo_Click();
    void cmdguest_Click();
    void cmdcomp_Click();
    void cmdTotalBill_Click();
    void cmdGroupBill_Click();
    void cmdGroupSummary_Click();
    void cmdClose_Click();
    void Text1_Change();
    void Text1_GotFocus();
    void Text2_GotFocus();
    void WriteAuditRow();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void printDuplicate(int kind);
    void setBillButtons(bool on, bool group);
};

}  // namespace hotel
