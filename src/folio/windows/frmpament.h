#pragma once
// The folio payment dialog ("Payment"): how the guest pays the money line the
// service entry form is about to post (cash, card, company credit, transfer
// to another occupied room, foreign currency, bank cheque, mobile banking).
// It writes no table; its confirmation leaves the pay word, code, side,
// account and receipt values in the hand-over values and the narration (and
// for a foreign currency the Taka amount) in the service entry form. A name
// without an account, or "Room Credit" without a room, is refused.

#include "folio/payment.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace hotel {

class frmpament : public QDialog {
    Q_OBJECT
public:
    frmpament();
    // Loads a new dialog and shows it modally (through the prompter).
    static void showModal();

    void Form_Load();
    void Option3_Click();        // "Cash"
    void OptCard_Click();        // "Credit Card"
    void Option1_Click();        // "Company Credit"
    void OptRoom_Click();        // "Room Credit"
    void OptFC_Click();          // "Foreign Currency"
    void OptBankCheque_Click();  // "Bank Cheque"
    void Option2_Click();        // "M-Banking"
    void Check1_Click();         // "Adv"
    void Check2_Click();         // "Part"
    void Check3_Click();         // "Final"
    void Combo1_Click();
    void Combo2_Click();
    void txtChange_Change();
    void cmdClose_Click();       // the confirmation
    void FillPayLists();

    QString stageMark() const { return m_mark; }
    // Selects a list entry as a click on it would.
    void chooseInCombo1(const QString& text);

    QLineEdit *Text2;
    QPlainTextEdit *Text3, *Text4;
    QRadioButton *Option3, *OptCard, *Option1, *OptRoom, *OptFC, *OptBankCheque, *Option2;
    QCheckBox *Check1, *Check2, *Check3;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4;
    QGroupBox *FrameCard, *FrameBank, *FrameFC;
    QLineEdit *txtCard1, *txtCard2, *txtCard3, *txtCard4, *txtMM, *txtYY;
    QLineEdit* txtChequeNo;
    QDateEdit* dtpChequeDate;
    QLineEdit *txtRate, *txtChange, *txtTotAmt;
    QPushButton* cmdClose;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void stage(QCheckBox* changed, const char* mark);
    void clearStages();
    void payMode(folio::PayMode m);
    void showOnly(std::initializer_list<QWidget*> on, std::initializer_list<QWidget*> off);
    void preselect(QComboBox* c, int index);
    folio::PayMode selectedMode(bool* any) const;

    QString m_mark = QStringLiteral("(Final)");
};

}  // namespace hotel
