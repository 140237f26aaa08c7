#pragma once
// "Front Office Collection": Show builds this workstation's collection rows
// (buildFrontCash, frontcash.h) and shows them with the totals; Print prints
// the range built with its adjustments and paid-outs.

#include "accounts/desk/frontcash.h"
#include "desktop/forms.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimeEdit;

namespace hotel {

class frmFrontOfficeNew : public Form {
    Q_OBJECT
public:
    frmFrontOfficeNew(QWidget* parent = nullptr);
    void Form_Load() override;

    QDateEdit *DT1, *DT2;
    QTimeEdit *dtpTime1, *dtpTime2;
    QRadioButton *OptDateRange, *OptDateTimeRange;
    QComboBox* cboshift;
    QComboBox* cboUser;
    QPushButton *cmdShow, *cmdprint, *cmdLastDate, *cmdClose;
    QTableWidget* FlxGrid1;
    QLineEdit *Text2, *Text3;   // "Total Amount ", "Net Amount "
    QLineEdit *Text1, *Text4;   // date entry boxes

    void cmdShow_Click();
    void cmdprint_Click();
    void cmdLastDate_Click();
    void cmdClose_Click();
    void FlxDisplay();
    void Text1_LostFocus();
    void Text4_LostFocus();

protected:
    // What Show builds: the newer form takes the pickers for an Administrator.
    virtual accounts::FrontCashFilter filter() const;
    bool m_printVoided = false;   // the print's sums count voided lines too
    QString m_previewTitle;       // the preview window's title; empty: the template's
    QDate m_from, m_to;   // the range of the last build
};

}  // namespace hotel
