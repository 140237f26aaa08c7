#pragma once
// The older "Front Office Rebill ...": the front-office rebill of any day's
// payment lines (a picked date, or one room's on the business date), without
// M-Banking. "Charge To " takes a typed account or room as well, checked
// when it is left; its card and company lists are the installation's own,
// its card rows carry fixed rates (folio::olderRebillStyle).

#include "frmfrontrebill.h"

class QDateEdit;

namespace hotel {

class frmFrontRebillBack : public frmFrontRebill {
    Q_OBJECT
public:
    frmFrontRebillBack();
    void Form_Load() override;

    QDateEdit* dtpkdate;
    QPushButton* cmdShow;

    void cmdShow_Click();
    void cbocharge_LostFocus();

protected:
    std::optional<QStringList> chargeToItems(const QString& mode) override;
};

}  // namespace hotel
