#pragma once
// The rate settings window "Change $, Servece, Tax...": the dollar rate (which
// reprices every room's Taka rents), the front-office service charge and VAT,
// the restaurant service charge and tax, and the refresh of the company
// offers' discount amounts. The saves are admin::saveDollarRate and its
// neighbours (ratesettings.h); the window gathers the boxes, calls, and says
// what came of it. A save button, once used, stays disabled until the window
// is opened again.

#include "admin/ratesettings.h"
#include "desktop/forms.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace hotel {

class frmtaka : public Form {
    Q_OBJECT
public:
    frmtaka(QWidget* parent = nullptr);
    void Form_Load() override;

    QGroupBox* Frame1;          // the dollar rate and its two buttons
    QGroupBox* Frame2;          // the front-office and restaurant rows
    QLineEdit* Text1;           // "Rate $ = Tk.": srt2.rate
    QPushButton* cmdUpdate;     // "&Dollar Update"
    QPushButton* cmdRefresh;    // "Refresh": the company offers
    QLineEdit* Text2;           // front-office "Service": srt2.service
    QLineEdit* Text3;           // front-office "Tax": srt2.tax
    QPushButton* cmdSrvTaxUpdate;  // "Frontoffice Update"
    QLineEdit* TextSer;         // restaurant "Service": tblSetp.service
    QLineEdit* TextTax;         // restaurant "Tax": tblSetp.tax
    QPushButton* cmdRestUpdate; // "Restaurant Update"
    QPushButton* cmdClose;      // "C&lose"

    void cmdUpdate_Click();
    void cmdSrvTaxUpdate_Click();
    void cmdRestUpdate_Click();
    void cmdRefresh_Click();
    void cmdClose_Click();

private:
    admin::RateTexts frontOfficeTexts() const;
    // Says which value was refused and puts the cursor there; true when the
    // save went through.
    bool answer(const admin::RateSaveResult& r);
};

}  // namespace hotel
