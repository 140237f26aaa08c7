#pragma once
// The booking search ("Search....."): every reservation row matching one
// criterion, cancelled and arrived ones included, shown one room at a time.
// A shown room's details can be corrected (its nights and chart marks follow
// the dates and room written), and a found booking copied onto the
// reservation form as the template of a new one.

#include "core/db.h"
#include "desktop/forms.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace hotel {

class frmadsearch : public Form {
    Q_OBJECT
public:
    frmadsearch();
    void Form_Load() override;

    QComboBox* Combo1;   // the criterion
    QLineEdit* Text1;    // the value
    // The display boxes: txtregno "Booking #" (its tag the room key),
    // txtConfirmation, then Text2 to Text19 as captioned on the window.
    QLineEdit *txtregno, *txtConfirmation, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10;
    QLineEdit *Text11, *Text12, *Text13, *Text14, *Text15, *Text16, *Text17, *Text18, *Text19;
    QPushButton *cmasearch, *cmdnext, *cmdPrevious, *cmdadd, *cmdAddTo, *cmdClose, *cmdUpdate, *Cmddelete;
    QPushButton* cmdMultiCheck;

    void cmasearch_Click();
    void cmdnext_Click();
    void cmdPrevious_Click();
    void cmdadd_Click();
    void cmdAddTo_Click();
    void cmdClose_Click();
    void cmdUpdate_Click();
    void Cmddelete_Click();
    void cmdMultiCheck_Click();
    void Text1_GotFocus();
    const RecordSet& results() const { return m_rows; }

private:
    void showRow();
    RecordSet m_rows;
};

}  // namespace hotel
