#pragma once
// The housekeeping order chooser frmHKOrderTake ("H.Keeping Order Entry"):
// its laundry button opens the laundry order form and closes the chooser.

#include "desktop/forms.h"

class QPushButton;

namespace hotel {

class frmHKOrderTake : public Form {
    Q_OBJECT
public:
    frmHKOrderTake(QWidget* parent = nullptr);

    QPushButton* cmdLaundry;
    QPushButton* cmdClose;

    void cmdLaundry_Click();
    void cmdClose_Click();
};

}  // namespace hotel
