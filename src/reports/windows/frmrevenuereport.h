#pragma once
// "Revenue Reports": the revenue statement, the service-charge and VAT
// statements and the night audit's daily sales of one report date
// (reports/revenuestatement.h, reports/dailystatements.h). The night-audit
// centre and the recap menu open it by name with presets: controls shown or
// hidden, the option ticked, the date picker enabled or not.

#include "common/forms.h"

#include <QVariantMap>

class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace hotel {

class frmRevenueReport : public Form {
    Q_OBJECT
public:
    frmRevenueReport(QWidget* parent = nullptr);
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QRadioButton* OptRevenueStatement;  // "Revenue Statement"
    QRadioButton* OptServiceCharge;     // "Service Charge"
    QRadioButton* OptGovtVAT;           // "Govt. VAT"
    QRadioButton* OptNightAudit;        // "Daily Sales + Service +VAT"
    QDateEdit* DTPdate;                 // the report date
    QPushButton* cmdShow;               // "&Show"
    QPushButton* cmdClose;              // "C&lose"
    QProgressBar* ProgressBar1;         // shown while a statement runs
    QLabel* Label3;                     // "Processing  Data  Please  Wait.............."

    void DTPdate_KeyDown(int keyCode);
    void cmdShow_Click();
    void cmdClose_Click();

    // The opener's values: "visible" (control -> bool), "ticked" (option
    // names), "enabled" (control -> bool).
    void applyPreset(const QVariantMap& how);

    double dollarRate() const { return m_dollarRate; }

private:
    double m_dollarRate = 0;  // read once per load
};

}  // namespace hotel
