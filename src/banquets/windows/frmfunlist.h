#pragma once
// Today's reservations frmfunlist (" Function Order List"): the open
// bookings of the business date; a pick reads the booking again (only an
// open one is copied) and fills the registration window with it and the
// likely function number.

#include "desktop/forms.h"

class QListWidget;
class QPushButton;

namespace hotel {

class frmfunlist : public Form {
    Q_OBJECT
public:
    frmfunlist(QWidget* parent = nullptr);
    void Form_Load() override;
    bool isTopLevelForm() const override { return true; }

    QListWidget* lstfun;
    QPushButton *cmdOk, *cmdClose;

    void cmdOk_Click();
};


}  // namespace hotel
