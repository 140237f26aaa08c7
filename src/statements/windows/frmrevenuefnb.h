#pragma once
// "Room And F & B Revenue": the revenue of the twenty heads of a period
// (statements/fnbrevenue.h), computed into the workstation's tblFNBRev and
// printed. The recap menu's "F & B" and the administrator's menu open it by
// name, with nothing preset.

#include "desktop/forms.h"


class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;

namespace hotel {

class frmRevenueFNB : public Form {
    Q_OBJECT
public:
    frmRevenueFNB(QWidget* parent = nullptr);
    void Form_Load() override;

    QDateEdit* dtpFirst;         // the first day of the period
    QDateEdit* DTPdate;          // the last day
    QPushButton* cmdLastDate;    // "&Last Date": the day before the business date, both pickers
    QPushButton* cmdShow;        // "&Show"
    QPushButton* cmdClose;       // "&Close"
    QProgressBar* ProgressBar1;  // shown while the heads run
    QLabel* Label3;              // "Processing  Data  Please  Wait.............."

    void cmdLastDate_Click();
    void DTPdate_KeyDown(int keyCode);
    void cmdShow_Click();
    void cmdClose_Click();
};

}  // namespace hotel
