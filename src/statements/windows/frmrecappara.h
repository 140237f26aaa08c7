#pragma once
// "Parameter", the recap menu: the day's, month-to-date and year-to-date
// recaps of a reporting date (statements/recap.h), and, once the recap password
// is typed, the way to the revenue statement, the F & B summary and the
// restaurant rebill. The night-audit centre opens it by name for one recap,
// with the password box hidden (preset "visible": control -> bool).

#include "desktop/forms.h"

#include <QVariantMap>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace hotel {

class frmRecapPara : public Form {
    Q_OBJECT
public:
    frmRecapPara(QWidget* parent = nullptr);
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QDateEdit* dat1;                 // "Select Reporting Date"
    QDateEdit* dat2;                 // hidden: the first of dat1's month
    QDateEdit* dat3;                 // hidden: 1 January of dat1's year
    QRadioButton* Option4;           // "Today Recap"
    QRadioButton* Option1;           // "&Month To Date Recap"
    QRadioButton* Option5;           // "&Year To Date Recap"
    QRadioButton* Option2;           // hidden by design, never shown
    QRadioButton* Option3;           // hidden by design, never shown
    QLineEdit* txtPW;                // the recap password, masked
    QLabel* lblPW;                   // "Password :"
    QPushButton* cmdAudit;           // "Audit"
    QPushButton* cmdRevenue;         // "Revenue"
    QPushButton* cmdFNB;             // "F & B"
    QPushButton* cmdPaymentReceive;  // "&Payment"
    QPushButton* cmdClose;           // "&Close"

    void dat1_Change();
    void txtPW_KeyPress(int keyAscii);
    void Option4_DblClick();
    void Option1_DblClick();
    void Option5_DblClick();
    void cmdAudit_Click();
    void cmdRevenue_Click();
    void cmdFNB_Click();
    void cmdPaymentReceive_Click();
    void cmdClose_Click();

    void applyPreset(const QVariantMap& how);
};

}  // namespace hotel
