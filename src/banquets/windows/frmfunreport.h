#pragma once
// The function report frmfunreport ("Function Report"): the order sheet of
// a booking (banquets/prints.h); the set-menu print's row stays hidden.

#include "desktop/forms.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace hotel {

class frmfunreport : public Form {
    Q_OBJECT
public:
    frmfunreport(QWidget* parent = nullptr);

    QLineEdit* Text1;
    QPushButton *cmdpreview, *cmdClose, *cmdSetMenu;
    QLabel* lblSetMenu;

    void Text1_Change();
    void cmdpreview_Click();
    void cmdSetMenu_Click();
};

}  // namespace hotel
