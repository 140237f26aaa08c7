#pragma once
// "Single Item Revenue Report": the folio lines of one service in a date
// range (statements/itemwise.h), and for room rent and no-show a room-by-room
// print. Opened by name from the front office's report menu; it writes
// nothing.

#include "desktop/combocode.h"
#include "desktop/forms.h"

class QComboBox;
class QDateEdit;
class QPushButton;

namespace hotel {

class frmItemWise : public Form {
    Q_OBJECT
public:
    frmItemWise(QWidget* parent = nullptr);
    void Form_Load() override;

    QComboBox* cboItemName;     // the services, each with its code
    QDateEdit* date1st;         // the first day
    QDateEdit* date2nd;         // the last day
    QPushButton* cmdpreview;    // "&Preview"
    QPushButton* cmdPreview2;   // "&Room Wise": room rent and no-show only
    QPushButton* cmdExit;       // "&Cancel"

    void cboItemName_Click();
    void cmdpreview_Click();
    void cmdPreview2_Click();
    void cmdExit_Click();

    // The code of the chosen service ("" when none).
    QString chosenCode() const { return m_codes.GetCode(); }

private:
    clsComboCode m_codes;
};

}  // namespace hotel
