#pragma once
// The waiter master frmEmpEntry ("Employee Entry..."): staff members added
// from three boxes, corrected or deleted in the grid (admin/waiters.h).
// "&Close" hides the window, keeping its state; closing it by its frame
// unloads it.

#include "desktop/forms.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace hotel {

class frmEmpEntry : public Form {
    Q_OBJECT
public:
    frmEmpEntry(QWidget* parent = nullptr);
    void Form_Load() override;

    QLineEdit* txtEmployeeId;
    QLineEdit* txtEmployeeName;
    QLineEdit* txtEmployeeAddress;
    QPushButton* cmdNewEntry;
    QPushButton* cmdSave;
    QPushButton* cmdEditEntry;
    QPushButton* Cmddelete;
    QPushButton* cmdClose;
    QTableWidget* DataGrid1;   // Employee Id, Employee Name, Address

    void cmdNewEntry_Click();
    void cmdSave_Click();
    void cmdEditEntry_Click();
    void Cmddelete_Click();
    void cmdClose_Click();
    void DataGrid1_GotFocus();
    void DataGrid1_LostFocus();

private:
    void bindGrid();
    bool answer(int kind, QWidget* at);
};

}  // namespace hotel
