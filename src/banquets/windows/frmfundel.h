#pragma once
// The settlement delete frmFunDel ("Function "): removes a function's whole
// settlement with what it posted (banquets/settlement.h).

#include "desktop/forms.h"

class QLineEdit;
class QPushButton;

namespace hotel {

class frmFunDel : public Form {
    Q_OBJECT
public:
    frmFunDel(QWidget* parent = nullptr);

    QLineEdit* Text1;
    QPushButton *Command1, *Command2;

    void Form_Load() override;
    void Command1_Click();
};

}  // namespace hotel
