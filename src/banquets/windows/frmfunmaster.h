#pragma once
// The registration window frmfunmaster ("Function Registration Form"):
// registers a function from today's list of bookings (frmfunlist) or
// without reservation, shows an open registration again for change and
// writes it back, and opens the registration's advance and item windows.
// The saves are banquets/registration.h; the function number is drawn at
// the save (the field shows the likely one).

#include "core/db.h"
#include "desktop/forms.h"

#include <QDate>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

namespace hotel {

class frmfunmaster : public Form {
    Q_OBJECT
public:
    frmfunmaster(QWidget* parent = nullptr);
    void Form_Load() override;

    QLineEdit *txtfunctionno, *txtfunctiondate, *txtnoofday, *txtenddate, *txtbookingno, *txtbookingdate,
        *txtfunctiontype, *txtfunctionshift, *txtshiftcount, *txtperson, *txthostname, *txtcomcode, *txtcomaddr,
        *txtcomcontno, *txtcomcontper;
    QComboBox* txtCompany;
    QComboBox* cboHallName;
    QLabel *lblDate, *lbltime;
    QListWidget* ListViewBookingNo;
    QPushButton *cmdNew, *cmdSave, *cmdEdit, *cmdReservation, *cmdCancel, *cmdClose, *cmdMenuAmdOthers, *cmdadv;
    QTimer* Timer1;

    QString hallCode() const { return m_hallCode; }
    bool editMode() const { return m_editMode; }

    void cmdNew_Click();
    void cmdSave_Click();
    void cmdEdit_Click();
    void cmdReservation_Click();
    void cmdCancel_Click();
    void cmdadv_Click();
    void cmdMenuAmdOthers_Click();
    void cboHallName_Click();
    void txtfunctionno_Enter();
    void ListViewBookingNo_Click();
    // The company look-up of a choice from the list and of Enter: an empty
    // box does nothing; otherwise the company code is emptied and a company of
    // the master fills its address and contact number and empties the contact
    // person. Enter then moves to the contact person (found) or the address.
    void txtCompany_Click();
    void txtCompany_Enter();
    void Adddate();
    // No. of Day and Person read whole by their boxes, or refused naming the
    // box (the form's own words for a negative day count, a count below one
    // person and a person count that is no number), the box marked, its text
    // kept.
    std::optional<qint64> typedDays();
    std::optional<qint64> typedPersons();
    // Today's list copies a booking in (the fields of frmfunlist's pick).
    void takeBooking(const RecordSet& booking, qint64 functionNo);
    void display(qint64 functionNo);
    void EnableDisableText(bool on);
    void disabletxt(bool on);
    void clrtext(const QString& text);

private:
    void prcRegistrationList();
    // nullopt: the box is empty; else whether the master has the company.
    std::optional<bool> companyLookup();
    QString m_hallCode;
    bool m_editMode = false;
    // The open registration the window displays, the one Update writes: set
    // only by loading it, cleared by anything that shows something else. The
    // number field may show another number (a pick proposes the next one,
    // which another workstation may save meanwhile).
    std::optional<qint64> m_loadedFunction;
    QDate m_registrationDate;  // softdate: the stored business date, read at load and at a booking's pick
};

}  // namespace hotel
