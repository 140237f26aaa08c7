#pragma once
// The banquet item master frmfunmenu ("Function Menu Entry"); its saves
// are banquets/masters.h, the item code drawn at the save.

#include "desktop/forms.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace hotel {

class frmfunmenu : public Form {
    Q_OBJECT
public:
    frmfunmenu(QWidget* parent = nullptr);
    void Form_Load() override;

    QComboBox* cboItemType;
    QLineEdit *txtItemCode, *txtItemName, *txtRate;
    QComboBox* cboItemCode;
    QPushButton *cmdSave, *cmdEdit, *Cmddelete, *cmdRefresh, *cmdReport, *cmdClose;

    void cboItemType_Enter();
    void txtItemName_Enter();
    void txtRate_Enter();
    void cboItemCode_Change();
    void cmdSave_Click();
    void cmdEdit_Click();
    void Cmddelete_Click();
    void cmdRefresh_Click();
    void cmdReport_Click();

private:
    bool m_editMode = false;
    QString m_loadedType;  // the stored type of the item chosen in the code list
};

}  // namespace hotel
