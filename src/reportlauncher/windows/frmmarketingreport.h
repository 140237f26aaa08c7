#pragma once
// "User Report": the companies ranked by the revenue or the room nights of a
// period or of the year to date, all of them or the first N
// (reportlauncher/guestlists.h). The night-audit centre opens it.

#include "desktop/forms.h"
#include "reportengine/report.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace hotel {

class frmMarketingReport : public Form {
    Q_OBJECT
public:
    frmMarketingReport(QWidget* parent = nullptr);
    void Form_Load() override;

    QDateEdit* date1st;             // "Date Between"
    QDateEdit* date2nd;             // "To"
    QLabel* lblDateBetween;
    QLabel* lblTo;
    QRadioButton* OptMonthToDate;   // "Month to date"
    QRadioButton* OptYearToDate;    // "Year to date"
    QRadioButton* OptRevenueWise;   // "Revenue wise"
    QRadioButton* OptNoOfNightsWise;  // "No of nights wise"
    QLineEdit* txtTop;              // "Select Top:", 0 = all
    QPushButton* cmdpreview;        // "&Preview"
    QPushButton* cmdexit;           // "&Close"
    report::ReportControl Cr;

    void OptMonthToDate_Click();
    void OptYearToDate_Click();
    void cmdpreview_Click();
    void cmdexit_Click();
};

}  // namespace hotel
