#pragma once
// The older exchange entry frmForeignCurrency ("Currency Exchange..."): one
// exchange of one currency per save, stored as a CurrencyEntry row of its own
// slip number (exchange::saveOlderEntry) with an audit row. Enter in the
// empty room box opens the occupied-room picker, which hands the room back.

#include "core/money.h"
#include "desktop/forms.h"

#include <optional>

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
    // The Taka of the amount at the rate, when both boxes read and the
    // product lies within Total BDT's bound; nullopt otherwise.
    std::optional<Money> takaShown() const;
    // Whether the amount and the rate, each within its own bound, make more
    // Taka than Total BDT takes: then it says so, naming that box and its
    // bound, and gives the focus back to `typed`, the box the clerk left.
    bool takaRefused(QLineEdit* typed, bool atSave = false);
    void txtAmount_LostFocus();
    void txtCurrencyRate_LostFocus();
    void txtRoomNo_Enter();
    void txtRoomNo_LostFocus();
    void txtRemarks_LostFocus();

private:
    // Whether the box left holds a figure its reader refuses (past its
    // bound): then the reader says so, naming the box.
    bool boxRefused(QLineEdit* box);
    bool refusingTaka = false;  // while its refusal is shown
    QString refusedFigures;     // the amount and rate it was last shown for
};

}  // namespace hotel
