#pragma once
// The exchange report's parameters frmCurrencyReport ("Parameter"): a range
// of dates, all slips or those of one currency, and the six category totals
// (exchange/exchangereport.h) handed to rptCurrencyReport.rpt. Openers may
// preset it (applyPreset): options shown and chosen, date pickers set and
// enabled. "&Last Date" sets both pickers to the day before the business
// date, held or not.

#include "desktop/forms.h"

#include <QVariant>

class QComboBox;
class QDateEdit;
class QPushButton;
class QRadioButton;

namespace hotel {

class frmCurrencyReport : public Form {
    Q_OBJECT
public:
    frmCurrencyReport(QWidget* parent = nullptr);
    void Form_Load() override;

    QDateEdit* date1st;
    QDateEdit* date2nd;
    QRadioButton* OptionAll;
    QRadioButton* OptionConditional;
    QComboBox* cboCurrencyName1;
    QPushButton* cmdLastDate;
    QPushButton* Command2;   // "&Ok"
    QPushButton* Command1;   // "&Close"

    // What an opener hands over (admin/hub.h's "how": visible, ticked, dates, enabled).
    void applyPreset(const QVariantMap& how);

    void OptionAll_Click();
    void OptionConditional_Click();
    void cmdLastDate_Click();
    void Command2_Click();
    void Command1_Click();
};

}  // namespace hotel
