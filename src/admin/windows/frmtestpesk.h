#pragma once
// The police export frmTestPesk ("CSV"): the foreign guests of one closed
// business day written as the police's comma-separated file
// (admin/policeexport.h); the form unloads itself after an export.

#include "desktop/forms.h"

class QDateEdit;
class QPlainTextEdit;
class QPushButton;

namespace hotel {

class frmTestPesk : public Form {
    Q_OBJECT
public:
    frmTestPesk(QWidget* parent = nullptr);
    void Form_Load() override;

    QDateEdit* DTPdate;
    QPlainTextEdit* txtData;
    QPushButton* cmdExecute;
    QPushButton* cmdClose;

    void cmdExecute_Click();
    void cmdClose_Click();
};

}  // namespace hotel
