#pragma once
// The reservation search frmFunSearch ("Searching"): registered
// reservations by host, company, booking number or function date; their
// particulars; "Add To Booking" starts a new reservation on the function
// sheet filled from the one shown.

#include "desktop/forms.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace hotel {

class frmFunSearch : public Form {
    Q_OBJECT
public:
    frmFunSearch(QWidget* parent = nullptr);
    void Form_Load() override;

    QComboBox* Combo1;
    QLineEdit* Text22;
    QComboBox* Combo2;
    QListWidget* List2;
    QLineEdit *txtRcard, *txtgname, *txtpassno, *txtnational, *txtCompany, *txtAddress, *txtoccuption, *txtarrival,
        *txtdep, *txtRoom, *txtrent, *txtGrossRate, *txtRegistration, *txtRemarks;
    QLineEdit* TXTREG;
    QPushButton *AddToReservation, *cmdClose;

    void Combo1_Click();
    void Text22_Enter();
    void prcCompanySearch();
    void prcShowBooking();
    void AddToReservation_Click();

private:
    void showLines(const QStringList& lines, QWidget* again, bool fullStop);
};

}  // namespace hotel
