#pragma once
// The sales call reports window "Sales Report": the calls of a period, all
// of them, those of one company or those saved by one executive, each in its
// template (sales/callreports.h). Opened by the sales call entry's Preview.

#include "desktop/forms.h"
#include "reportengine/report.h"
#include "sales/callreports.h"
#include "reportperiod.h"

class QComboBox;
class QDateEdit;
class QGridLayout;
class QPushButton;
class QRadioButton;

namespace hotel {

class frmSalesMATKReport : public Form {
    Q_OBJECT
public:
    frmSalesMATKReport(QWidget* parent = nullptr);
    void Form_Load() override;

    QRadioButton* OptAllCall;            // "Company wise sales call report"
    QRadioButton* OptionSalesCall;       // "Sales call report"
    QRadioButton* OptionSalesFollowUp;   // "Sales follow-up report"
    QRadioButton* OptionSalesReportby;   // "Sales report by executive "
    QRadioButton* OptionSalesFollowupby; // "Sales follow up by executive"
    QComboBox* cboCIName;                // the companies' register names
    QComboBox* cboUser;                  // the executives
    QDateEdit* date1;                    // "Between"
    QDateEdit* date2;                    // "To"
    QPushButton* cmdview;                // "&Preview"
    QPushButton* cmdExit;                // "&Close"
    report::ReportControl CrystalReport1;

    void OptAllCall_Click();
    void OptionSalesCall_Click();
    void OptionSalesFollowUp_Click();
    void OptionSalesReportby_Click();
    void OptionSalesFollowupby_Click();
    void cboCIName_Click();
    void cmdview_Click();
    void cmdExit_Click();

    // The headings of the company last picked.
    const sales::CompanyHeading& heading() const { return m_heading; }

private:
    void showUserBox(QRadioButton* beside);
    QGridLayout* m_options = nullptr;  // the options, each box beside its own
    sales::CompanyHeading m_heading;
    sales::ReportPeriodBoxes m_period;
};

}  // namespace hotel
