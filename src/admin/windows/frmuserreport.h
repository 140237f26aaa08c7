#pragma once
// The two log reports: frmUserReport prints the audit trail (rptAudit.rpt)
// for a range of dates, all of it or one user's or one form's rows;
// frmUserReportSP prints the field-edit log (rptUserReport.rpt) by user,
// module, user in module or field in module (admin/logreports.h).

#include "desktop/forms.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace hotel {

class frmUserReport : public Form {
    Q_OBJECT
public:
    frmUserReport(QWidget* parent = nullptr);
    void Form_Load() override;

    QDateEdit* date1st;
    QDateEdit* date2nd;
    QRadioButton* OptionAll;
    QRadioButton* OptionConditional;
    QRadioButton* OptionUserId;
    QRadioButton* OptionFormName;
    QComboBox* CboUserId;
    QComboBox* CboFormName;
    QPushButton* cmdpreview;
    QPushButton* cmdExit;

    void OptionAll_Click();
    void OptionConditional_Click();
    void OptionUserId_Click();
    void OptionFormName_Click();
    void cmdpreview_Click();
    void cmdExit_Click();
};

class frmUserReportSP : public Form {
    Q_OBJECT
public:
    frmUserReportSP(QWidget* parent = nullptr);
    void Form_Load() override;

    QDateEdit* date1st;
    QDateEdit* date2nd;
    QRadioButton* OptionAll;
    QRadioButton* OptCondition1st;
    QRadioButton* OptCondition2nd;
    QRadioButton* OptCondition3rd;
    QRadioButton* OptCondition4th;
    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4;
    QComboBox* CboUserId;
    QComboBox* CboFormName2;
    QComboBox* CboUserId2;
    QComboBox* CboFormName3;
    QComboBox* CboFormName4;
    QComboBox* CboField;
    QPushButton* cmdpreview;
    QPushButton* cmdExit;

    void OptionAll_Click();
    void OptCondition_Click(int n);   // 1st .. 4th
    void CboFormName4_Click();
    void cmdpreview_Click();
    void cmdExit_Click();
};

}  // namespace hotel
