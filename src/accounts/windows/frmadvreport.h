#pragma once
// "Advance Payment Report": the reservation advances of a range.

#include "desktop/forms.h"
#include <QVariant>
class QDateEdit;
class QPushButton;
class QRadioButton;

namespace hotel {

class frmadvreport : public Form {
    Q_OBJECT
public:
    frmadvreport(QWidget* parent = nullptr);
    void Form_Load() override;

    QDateEdit *d1, *d2;
    QRadioButton *OptAllAdvance, *OptBalanceAdvance, *OptRefundAdvance;
    QPushButton *cmdview, *cmdClose;

    void cmdview_Click();
    void cmdClose_Click();
};

}  // namespace hotel
