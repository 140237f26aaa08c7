#pragma once
// The shift close frmShiftClose ("Shift Close", "Shift Changing Form"): a
// user moves a department on to its next shift after typing his login
// password again (nightaudit/shiftclose.h). One frame per department with
// a password box and three lamps (Morning, Evening, Night), the current
// shift's lamp lit red; only the box of the user's own department is
// usable (all three for a user of another department). Enter in a box asks,
// then closes the shift; the window then loads afresh.

#include "desktop/forms.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace hotel {

class frmShiftClose : public Form {
    Q_OBJECT
public:
    frmShiftClose(QWidget* parent = nullptr);
    void Form_Load() override;

    QLineEdit* txtFront;   // department 1
    QLineEdit* txtFNB;     // department 2
    QLineEdit* txtHK;      // department 3
    QLabel *shFM, *shFE, *shFN, *shBM, *shBE, *shBN, *shHM, *shHE, *shHN;
    QPushButton* cmdClose;

    // The shift each department's frame showed at load.
    int shownShift(int department) const { return m_shown.value(department); }
    bool lit(QLabel* lamp) const;

    void txtFront_KeyDown(int key);
    void txtFNB_KeyDown(int key);
    void txtHK_KeyDown(int key);
    void cmdClose_Click();

private:
    void advance(int department, QLineEdit* box);
    QHash<int, int> m_shown;
};

}  // namespace hotel
