#pragma once
// "Guest Ledger": the guest ledger control sheet of a report date with its
// control figures (statements/ledgercontrol.h), or the in-house guest summary
// bill room by room (statements/inhousebill.h). Opened by name from the main
// menu and the night-audit centre, with nothing preset.

#include "statementform.h"

class QRadioButton;

namespace hotel {

class frmSalesReport : public reports::StatementForm {
    Q_OBJECT
public:
    frmSalesReport(QWidget* parent = nullptr);

    QRadioButton* OptionGLC;     // "Guest ledger control (Test)"
    QRadioButton* OptionGRW;     // "Guest bill (Room Wise)"
    QPushButton* cmdClose;       // "&Close"

    void cmdShow_Click();
    void cmdClose_Click();
};

}  // namespace hotel
