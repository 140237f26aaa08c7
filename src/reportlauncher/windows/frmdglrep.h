#pragma once
// "Daily Guest List": the guests the day closes of a range of past business
// dates recorded, all of them, of one company or of one nationality, with the
// room nights and persons as totals (reportlauncher/guestlists.h). The main
// window's "Previous Daily Guest Lists" opens it.

#include "desktop/forms.h"
#include "reportengine/report.h"

class QComboBox;
class QDateEdit;
class QPushButton;
class QRadioButton;

namespace hotel {

class frmdglrep : public Form {
    Q_OBJECT
public:
    frmdglrep(QWidget* parent = nullptr);
    void Form_Load() override;

    QDateEdit* DT1;
    QDateEdit* DT2;                // after "To"
    QRadioButton* OptAll;          // "All"
    QRadioButton* OptCompany;      // "Company"
    QRadioButton* OptNationality;  // "Country"
    QComboBox* cboCompany;         // "NILL", then the companies
    QComboBox* cboNationality;     // "NILL", then the nationalities
    QPushButton* cmdPreview;       // "&Preview"
    QPushButton* cmdClose;         // "&Close"
    report::ReportControl CrystalReport1;

    void OptAll_Click();
    void OptCompany_Click();
    void OptNationality_Click();
    void cmdPreview_Click();
    void cmdClose_Click();
};

}  // namespace hotel
