#pragma once
// The exchange slip frmCurrencyToday: a guest's foreign money changed into
// Taka, up to three currencies a row, saved as one CurrencyEntry row and
// printed at once (rptForeignExchangeSlip.rpt). "&More" empties the currency
// lines for a further row of the same slip. The slip number is drawn at the
// slip's first save (exchange/slip.h); until then the label shows the number
// the slip will most likely get.
//
// Leaving the room box opens the occupied-room picker frmrlistExchange,
// which writes the in-house guest's particulars into this form.

#include "core/money.h"
#include "desktop/forms.h"

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace hotel {

class frmCurrencyToday : public Form {
    Q_OBJECT
public:
    frmCurrencyToday(QWidget* parent = nullptr);
    void Form_Load() override;

    QLabel* lblSlNo;
    QLabel* lblDate;
    QPlainTextEdit* txtGuestName;
    QLineEdit* txtRoomNo;
    QLineEdit* txtregno;
    QComboBox* cboCountrName;
    QLineEdit* txtPassport;
    QComboBox* cboCurrencyName[3];   // cboCurrencyName1 .. 3
    QLineEdit* txtFoAmount[3];       // txtFoAmount1 .. 3
    QLineEdit* txtExAmount[3];       // txtExAmount1 .. 3 (read-only)
    QLineEdit* txtCuAmount[3];       // txtCuAmount1 .. 3 (read-only)
    QLineEdit* txtTotalBDT;
    QLineEdit* txtRemarks;
    QLineEdit* txtSlNo;
    QPushButton* cmdNew;
    QPushButton* cmdSave;
    QPushButton* cmdMore;
    QPushButton* cmdprint;
    QPushButton* cmdClose;

    // The slip's number once drawn; empty before its first save.
    QString slipNumber() const { return m_slipNo; }

    void cmdNew_Click();
    void cmdSave_Click();
    bool amountsAccepted();  // the amount test of the slip's boxes; false once refused
    void cmdMore_Click();
    void cmdprint_Click();
    void cmdClose_Click();
    void cboCurrencyName_Click(int line);   // 1 .. 3: an item chosen from the list
    void txtFoAmount_Change(int line);      // line 1 recomputes at every change
    void txtFoAmount_LostFocus(int line);
    void txtRoomNo_LostFocus();
    void txtSlNo_GotFocus();
    void txtSlNo_LostFocus();

    void prcTotalTaka();
    void prcPrintSlip();
    void prcClearAll();
    void prcClearCurrency();
    void prcLockEntry();
    void prcUnlockAll();
    void prcUnlockCurrency();

private:
    void setSlipPreview();
    void recompute(int line);
    // A line's Taka (0-based), foreign amount times rate, within what the
    // slip keeps; nullopt when the amount cannot be read yet or the product
    // is past the bound.
    std::optional<Money> takaShown(int k) const;
    // The lines' Taka summed, within the bound; nullopt past it.
    std::optional<Money> totalShown() const;
    // True when a line's product or the total is past the bound: said once
    // for the figures typed (again only by the save), the focus back in
    // `typed`.
    bool figuresRefused(QLineEdit* typed, bool atSave = false);
    void printSlip(const QString& number);
    QString m_slipNo;
    bool m_filling = false;
    bool m_refusing = false;
    QString m_refusedFigures;
};

}  // namespace hotel
