#pragma once
// The telephone picker ("TelePhone") of the "Phone" charge: the kind of call,
// whose code it sets at each choice; its close writes "Phone(kind)" into the
// service entry form's narration.

#include "desktop/forms.h"

class QPushButton;
class QRadioButton;

namespace hotel {

class frmphone : public Form {
    Q_OBJECT
public:
    frmphone();
    bool isTopLevelForm() const override { return true; }
    void Form_Load() override;

    void Option1_Click();  // "Local"
    void Option2_Click();  // "N.W.D"
    void Option3_Click();  // "I.S.D"
    void cmdClose_Click();

    QRadioButton *Option1, *Option2, *Option3;
    QPushButton* cmdClose;
    QString PickedText;

private:
    void choose(int i);
};

}  // namespace hotel
