#pragma once
// "List of Due Credit Card": the due cases; the one picked goes to the
// collection form.

#include "desktop/forms.h"
class QListWidget;
class QPushButton;

namespace hotel {

class frmDueCardList : public Form {
    Q_OBJECT
public:
    frmDueCardList(QWidget* parent = nullptr);
    void Form_Load() override;

    QListWidget* List1;
    QPushButton *cmdOk, *cmdClose;

    void cmdOk_Click();
    void cmdClose_Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void prcPickDue();
};

}  // namespace hotel
