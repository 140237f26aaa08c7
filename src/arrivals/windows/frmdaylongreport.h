#pragma once
// The day-use reports ("Daylong Report"): every booking checked in between
// two dates, or one booking by its number.

#include "desktop/forms.h"
#include "desktop/reportlaunch.h"

class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace hotel {

class frmDaylongReport : public Form {
    Q_OBJECT
public:
    frmDaylongReport();
    void Form_Load() override;

    void cmdpreview_Click();
    void cmdLastDate_Click();
    void OptDateWise_Click();
    void optIndividual_Click();
    void cmdExit_Click();

    QRadioButton *optIndividual, *OptDateWise;
    QLineEdit* txtDaylongNo;
    QDateEdit *date1, *date2;
    QPushButton *cmdpreview, *cmdLastDate, *cmdExit;
    report::ReportControl crPeskDaylong;
};

}  // namespace hotel
