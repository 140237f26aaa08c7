#pragma once
// "Parameter": the doors to the city and guest ledger correction forms. The
// outlets' back-date payment buttons keep their places, switched off: no
// window answers to them.

#include "desktop/forms.h"
class QPushButton;

namespace hotel {

class frmCityGuestModify : public Form {
    Q_OBJECT
public:
    frmCityGuestModify(QWidget* parent = nullptr);

    QPushButton *cmdLaundry, *cmdFrontBack, *cmdMinibar, *cmdRestBack2, *cmdRestBack, *cmdRestBack3, *cmdClose;

    void cmdLaundry_Click();
    void cmdFrontBack_Click();
    void cmdMinibar_Click();
    void cmdClose_Click();
};

}  // namespace hotel
