#pragma once
// The city-ledger account master "Company Information": a new account under
// the next free number with its opening row, and a found account's details
// changed with its name carried onto its ledger rows. The saves are
// createAccount and updateAccount (accountmaster.h); the window gathers the
// boxes and says what came of it. The number box stays locked: the number
// comes from the save, and an account is found only through Modify.

#include "desktop/forms.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace hotel {

class frmcompany : public Form {
    Q_OBJECT
public:
    frmcompany(QWidget* parent = nullptr);
    void Form_Load() override;

    QLineEdit* Text1;            // "Company Code ": CA_NO, locked
    QLineEdit* Text2;            // "Company Name ": CA_NAME
    QLineEdit* Text3;            // "Company Address ": CA_ADDRESS
    QComboBox* cboLedgerType;    // "Ledger Type ": CA_LEDGER
    QLineEdit* Text4;            // "Card Commission ": CA_ADJUST
    // A card account's routing (ledger type "CREDIT CARD" only): the card
    // scheme and the acquiring bank's card account its settlements post to.
    QComboBox* cboCardScheme;    // "Card Scheme "
    QComboBox* cboCardBank;      // "Card Bank "
    QPushButton* cmdNew;
    QPushButton* cmdSave;
    QPushButton* cmdEdit;        // "&Modify"
    QPushButton* cmdUpdate;
    QPushButton* cmdcancle;      // "&Refresh"
    QPushButton* cmdClose;
    QPushButton* cmdComList;     // "Com &List"

    void cmdNew_Click();
    void cmdSave_Click();
    void cmdEdit_Click();
    void cmdUpdate_Click();
    void cmdcancle_Click();
    void cmdClose_Click();
    void cmdComList_Click();
    void Text2_LostFocus();
    void cboLedgerType_KeyPress();
    // The routing boxes open for a card account and closed for any other.
    void cboLedgerType_Change();

private:
    // The three empty-box refusals; true when all are filled.
    bool boxesFilled();
    // The routing boxes' account numbers (empty for none).
    QString chosen(QComboBox* box) const;
    void showRoute(const QString& accountNo);
    void refuseRoute();
    // The number box shows the preview of a new entry, not an account's number.
    bool m_numberPreviewed = false;
};

}  // namespace hotel
