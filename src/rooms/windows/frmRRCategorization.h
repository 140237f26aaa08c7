#pragma once
// Room-rate categorisation: for a date range, the stays whose rate lies within
// a band, newest departures first.

#include "desktop/forms.h"
#include "desktop/reportlaunch.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace hotel {

class frmRRCategorization : public Form {
    Q_OBJECT
public:
    frmRRCategorization(QWidget* parent = nullptr);
    void Form_Load() override;

    QLabel* lblHeading;
    QDateEdit* date1st;
    QDateEdit* date2nd;
    QLineEdit* txtRate1;
    QLineEdit* txtRate2;
    QPushButton* cmdpreview;
    QPushButton* cmdClose;

    void cmdpreview_Click();
    void cmdClose_Click();

    // The window's report control.
    report::ReportControl Cr;
};

}  // namespace hotel
