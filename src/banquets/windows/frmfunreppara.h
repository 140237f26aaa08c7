#pragma once
// The banquet report launcher frmFunRepPara ("Select Proper Parameter"):
// prints the report FunReportNo names for the two dates
// (banquets/funreports.h). The administrator's window may preset and lock
// the dates.

#include "desktop/forms.h"

#include <QDate>
#include <QVariantMap>

class QDateEdit;
class QPushButton;

namespace hotel {

class frmFunRepPara : public Form {
    Q_OBJECT
public:
    frmFunRepPara(QWidget* parent = nullptr);

    QDateEdit *DT1, *DT2;
    QPushButton *cmdLastDate, *cmdpreview, *cmdCancel;
    QDate SoftDate;

    void Form_Load() override;
    void cmdLastDate_Click();
    void cmdpreview_Click();
    void applyPreset(const QVariantMap& how);
};

}  // namespace hotel
