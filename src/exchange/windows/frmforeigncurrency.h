#pragma once
// The older exchange entry frmForeignCurrency ("Currency Exchange..."): one
// exchange of one currency per save, stored as a CurrencyEntry row of its own
// slip number (exchange::saveOlderEntry) with an audit row. Enter in the
// empty room box opens the occupied-room picker, which hands the room back.

#include "desktop/forms.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace hotel {

class frmForeignCurrency : public Form {
    Q_OBJECT
public:
    frmForeignCurrency(QWidget* parent = nullptr);
    void Form_Load() override;

    QGroupBox* FrameChange;
    QDateEdit* DTPdate;
    QLineEdit* txtRoomNo;
    QComboBox* cboCurrencyName;
    QLineEdit* txtCurrencyRate;
    QLineEdit* txtAmount;
    QLineEdit* txtBDT;
    QLineEdit* txtRemarks;
    QPushButton* cmdNew;
    QPushButton* cmdSave;
    QPushButton* cmdcancle;   // "&Refresh"
    QPushButton* cmdClose;
    // The registration number the room box remembers (set by the picker).
    QString rememberedRegNo;

    void cmdNew_Click();
    void cmdSave_Click();
    void cmdcancle_Click();
    void cmdClose_Click();
    void cboCurrencyName_Click();
    void recomputeTaka();
    void txtAmount_LostFocus();
    void txtRoomNo_Enter();
    void txtRoomNo_LostFocus();
    void txtRemarks_LostFocus();
};

}  // namespace hotel
