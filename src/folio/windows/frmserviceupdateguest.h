#pragma once
// "Service Update Form": a folio's open lines found by room (room groups only,
// the business date unless the date access word is typed) or by registration;
// the chosen line corrected, deleted or re-coded as a meal
// (folio/linecorrection.h).

#include "folio/linecorrection.h"
#include "desktop/forms.h"

#include <QStringList>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace hotel {

class frmServiceUpdateGuest : public Form {
    Q_OBJECT
public:
    frmServiceUpdateGuest();
    void Form_Load() override;

    QRadioButton *OptRM, *OptReg;
    QLineEdit *TextRoomNo, *txtRegistration, *txtPW, *txtSname, *txtGross, *txtAmount, *txtService, *txtTax,
        *txtCredit, *txtBillNo;
    QDateEdit *DTPicker1, *DTPicker2, *DTPdateUpdate;
    QTableWidget* MSFlexGridSearch;
    QComboBox *txtServiceRoom, *txtDnln;
    QLabel *LabelInvoice, *lblRegNo;
    QPushButton *cmdShow, *Cmddelete, *cmdSave, *cmdNew, *cmdClose, *cmdRestaurant;

    void OptRM_Click();
    void OptReg_Click();
    virtual void TextRoomNo_KeyPress();
    void DTPicker1_KeyDown();
    void txtRegistration_LostFocus();
    virtual void cmdShow_Click();
    virtual void MSFlexGridSearch_Click(int row);
    void txtServiceRoom_Click();
    // A key pressed in the access-word box: the text before it is tested.
    virtual void txtPW_KeyPress();
    virtual void txtSname_GotFocus();
    void cmdSave_Click();
    void Cmddelete_Click();
    void cmdRestaurant_Click();
    void cmdNew_Click();
    void cmdClose_Click();

protected:
    // The found lines into the grid (an empty search empties it), the
    // service name and the item id back to their placeholders.
    void showLines(const QVector<folio::PostedLine>& lines);
    bool m_auditRoomChange = true;  // the update's audit names the room change
    bool m_openOnly = true;         // only lines still open are corrected

private:
    int m_lineRoom = 0;  // the room chosen for the line (0: none yet)
    QStringList m_shownAmounts;  // the chosen line's amount, service and VAT as the grid showed them
    bool lineChosen() const;
    // Each amount box read by its kind before anything is asked (its
    // refusal naming the box); a text the line held as shown stands.
    bool amountsRead();
    folio::LineCorrection edits() const;
    // A refusal shown; true when the save went through.
    bool shown(const folio::CorrectionResult& r);
};

}  // namespace hotel
