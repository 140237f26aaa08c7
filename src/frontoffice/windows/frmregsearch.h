#pragma once
// The past-guest search "Searching": a guest of MasterSub found by a field and
// the first characters typed (or a date "MM/dd/yyyy"), or by company, shown in
// the detail boxes beside the list, and copied into a new registration ("Add
// To Registration"), booking ("Add To Reservation") or profile ("Add To
// Profile"). The window writes nothing; each hand-over closes it. The
// registration form's "Searc&h" and the booking form's "Searc&h
// Registration" open it after preparing a new record themselves.

#include "desktop/forms.h"
#include "core/money.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace hotel {

class frmregsearch : public Form {
    Q_OBJECT
public:
    frmregsearch();
    void Form_Load() override;

    QComboBox* Combo1;    // "Search By"
    QLineEdit* Text22;    // "Type The Keyword "
    QComboBox* Combo2;    // the company picker, over the keyword box for "Company Name"
    QListWidget* List2;   // the guests found; the first twelve characters of a row are its guest number
    QLineEdit* TXTREG;    // hidden: NewRegNo of the guest shown
    QLineEdit* txtregno;  // hidden: the reservation number a booking hand-over prepared
    QLineEdit *txtRcard, *txtgname, *txtpassno, *txtnational, *txtCompany, *txtAddress, *txtoccuption;
    QLineEdit *txtarrival, *txtdep, *txtRoom, *txtrent, *txtGrossRate, *txtMobileNo, *txtRegistration, *txtRemarks;
    QPushButton *cmdadd, *AddToReservation, *AddToProfile, *cmdClose;

    void Combo1_Click();
    void Combo2_Click();   // also Enter in the picker and leaving it
    void Text22_GotFocus();
    void Text22_KeyPress();  // Enter
    void List2_Click();
    void cmdadd_Click();
    void AddToReservation_Click();
    void AddToProfile_Click();
    void cmdClose_Click();

    Money dollarRate() const { return m_dollarRate; }
    QWidget* focusTarget() const { return m_focus; }

private:
    void prcSearchCompany();
    void prcShowStay();
    void showLines(const QStringList& lines, QWidget* retry);
    bool guestChosen();
    void focusTo(QWidget* w);

    Money m_dollarRate;
    QWidget* m_focus = nullptr;
    // Set while the answer No moves the focus from the company picker to
    // Close: that move is not the clerk leaving the picker.
    bool m_answeredNo = false;
};

}  // namespace hotel
