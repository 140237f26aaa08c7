#pragma once
// The sales call entry "Sales Marketing Activities Entry": one call per
// visit, telephone call or entertainment with a company, its contact person,
// result, next course of action and next visit. At load it lists the calls
// whose next visit lies after the business date; Modify finds a company's
// calls of the call kind shown, and a line picked from the list is corrected
// by Update. The saves are sales::saveCall and sales::updateCall.
//
// The sales menu opens it afresh with a call kind chosen ("Sales Calls
// Entry", "Tele-Sales Calls Entry"); the main window's "Sales Activities"
// shows it with none.

#include "desktop/forms.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace hotel {

class frmSalesMAct : public Form {
    Q_OBJECT
public:
    frmSalesMAct(QWidget* parent = nullptr);
    void Form_Load() override;

    QComboBox* cboCIName;          // "Company ID. Name": register names; its tag the VID picked
    QPlainTextEdit* txtCName;      // "Company Name & Address"
    QComboBox* cboContactPerson;   // "Contact Person Name & Designation"
    QDateEdit* DTPicker1;          // "Visit Date"
    QPlainTextEdit* txtPVisit;     // "Brief Result of The Meeting"
    QPlainTextEdit* txtVReport;    // "Next Course of Action"
    QDateEdit* DTPicker2;          // "Next Visit Date "
    QLineEdit* txtNReport;         // "Visit Report"
    QLineEdit* txtRemarks;         // "Remarks"
    QComboBox* cboCaller;          // "Call Name": the three call kinds
    QListWidget* List1;            // the calls: number, date, company
    QPushButton* cmdNew;           // "&New"
    QPushButton* cmdSave;          // "&Save"
    QPushButton* cmdcancle;        // "&Refresh"
    QPushButton* cmdEdit;          // "&Modify"
    QPushButton* cmdUpdate;        // "&Update"
    QPushButton* cmdClose;         // "&Close"
    QPushButton* cmdprint;         // "&Preview"

    void cmdNew_Click();
    void cmdSave_Click();
    void cmdcancle_Click();
    void cmdEdit_Click();
    void cmdUpdate_Click();
    void cmdClose_Click();
    void cmdprint_Click();
    void List1_Click();
    void cboCIName_GotFocus();
    void cboCIName_Click();

    // The call number of the line last picked (0: none).
    qint64 callNumber() const { return m_call; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void prcEnableCallFields(bool on);
    void prcClearCallFields();
    void prcFillCompanyList();
    void addCallLine(qint64 id, const QDate& date, const QString& company);

    qint64 m_call = 0;
};

}  // namespace hotel
