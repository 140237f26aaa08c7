#pragma once
// The SPA report window frmSPAreport ("ACCOUNTING REPORTS", "SPA REPORT"):
// the date-range, item-wise, one-day and catalogue reports, each launched
// by its option (a double-click, or one click for the two that open at
// once), and the duplicate of a settled bill. The requests are
// spa/spareports.h.

#include "desktop/forms.h"

#include <QMap>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace hotel {

class frmSPAreport : public Form {
    Q_OBJECT
public:
    frmSPAreport(QWidget* parent = nullptr);
    void Form_Load() override;

    QDateEdit *txtFdate, *txtLdate, *dat1;
    QMap<QString, QRadioButton*> options;   // the report options by control name
    QComboBox* cboItemName;
    QLineEdit* txtDuplicate;
    QPushButton *cmdLastDate, *cmdShow, *Command1;

    // A click on an option: launches the two single-click reports.
    void option_Click(const QString& control);
    // A double-click on an option: launches its report.
    void option_DblClick(const QString& control);
    void cmdLastDate_Click();
    void cmdShow_Click();
    void Command1_Click();

private:
    void launch(const QString& control);
};

}  // namespace hotel
