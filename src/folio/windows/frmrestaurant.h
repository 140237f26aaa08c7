#pragma once
// The meal-period picker ("Options") of the outlet charges: its close adds
// the period to the service entry form's narration, "Restaurant(LUNCH)".

#include "desktop/forms.h"

class QPushButton;
class QRadioButton;

namespace hotel {

class frmRestaurant : public Form {
    Q_OBJECT
public:
    frmRestaurant();
    bool isTopLevelForm() const override { return true; }
    void Form_Load() override;

    void Option1_Click();  // "BREAKFAST"
    void Option2_Click();  // "LUNCH"
    void Option3_Click();  // "DINNER"
    void Option4_Click();  // "SNACKS"
    void cmdClose_Click();

    QRadioButton *Option1, *Option2, *Option3, *Option4;
    QPushButton* cmdClose;
    QString PickedText;
};

}  // namespace hotel
