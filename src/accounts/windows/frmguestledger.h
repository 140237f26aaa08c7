#pragma once
// "Guest Ledger": the guest ledger of today or of a closed day, all rooms,
// one company's or by balance (guestledger.h). The administrator's hub
// opens it with one kind of list shown and chosen (applyPreset).

#include "desktop/forms.h"

#include <QVariant>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace hotel {

class frmGuestLedger : public Form {
    Q_OBJECT
public:
    frmGuestLedger(QWidget* parent = nullptr);
    void Form_Load() override;
    // "visible" and "ticked" of the opener.
    void applyPreset(const QVariant& how);

    QRadioButton *OptionCurrent, *OptionPrevious;
    QDateEdit* dtpFirst;
    QRadioButton *OptionAllGuestLedger, *OptionCompanyWise, *OptRevenueWise;
    QGroupBox* frameCompany;
    QComboBox* cboCompany;
    QPushButton *cmdpreview, *cmdClose;

    void OptionCurrent_Click();
    void OptionPrevious_Click();
    void OptionAllGuestLedger_Click();
    void OptionCompanyWise_Click();
    void cmdpreview_Click();
    void cmdClose_Click();
};

// "Money Receipt Search ...": any desk's receipts found and one reprinted.

}  // namespace hotel
