#pragma once
// "Sales Report": the sales summary of a period, one line per sales
// executive (sales/salessummary.h). Opened without blocking by the sales
// menu's "Sales R&eports", the main window's "All Sales Report" and the
// administrator's "vi. All Sales Report"; an open window comes forward with
// its dates as they were. The preview prints, saves a PDF and exports the
// workbook.

#include "desktop/forms.h"
#include "reportengine/report.h"
#include "reportperiod.h"

class QDateEdit;
class QPushButton;

namespace hotel {

class frmBusinessReport : public Form {
    Q_OBJECT
public:
    frmBusinessReport(QWidget* parent = nullptr);
    void Form_Load() override;

    QDateEdit* date1;         // "Between"
    QDateEdit* date2;         // "To"
    QPushButton* cmdPreview;  // "&Preview"
    QPushButton* cmdClose;    // "&Close"
    report::ReportControl CrystalReport1;

    void cmdPreview_Click();
    void cmdClose_Click();

private:
    sales::ReportPeriodBoxes m_period;
};

}  // namespace hotel
