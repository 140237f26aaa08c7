#pragma once
// "Revenue Reports": the revenue statement, the service-charge and VAT
// statements and the night audit's daily sales of one report date
// (statements/revenuestatement.h, statements/dailystatements.h). The night-audit
// centre and the recap menu open it by name with presets: controls shown or
// hidden, the option ticked, the date picker enabled or not.

#include "statementform.h"

#include <QVariantMap>

class QRadioButton;

namespace hotel {

class frmRevenueReport : public reports::StatementForm {
    Q_OBJECT
public:
    frmRevenueReport(QWidget* parent = nullptr);

    QRadioButton* OptRevenueStatement;  // "Revenue Statement"
    QRadioButton* OptServiceCharge;     // "Service Charge"
    QRadioButton* OptGovtVAT;           // "Govt. VAT"
    QRadioButton* OptNightAudit;        // "Daily Sales + Service +VAT"
    QPushButton* cmdClose;              // "C&lose"

    void cmdShow_Click();
    void cmdClose_Click();

    // The opener's values: "visible" (control -> bool), "ticked" (option
    // names), "enabled" (control -> bool).
    void applyPreset(const QVariantMap& how);
};

}  // namespace hotel
