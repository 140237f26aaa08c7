#pragma once
// The function sheet frmfunction ("Function Sheet"): creates a reservation,
// shows one picked from the open bookings or copied from the search, looks
// one up by number for editing and writes the change, cancels a booking,
// refunds its advances, and opens the advance, shift, items, set-menu and
// search windows. The saves are banquets/reservation.h; the booking number
// is drawn at the first save (the number field shows the likely one).
//
// txt[i] is the control array txt(0) .. txt(17): 0 booking no, 1 function
// time, 2 min, 3 max, 4 set-up for, 5 function type, 6 host, 7 contact
// person, 8 person in charge, 9 other instructions, 10 hotel contact,
// 11 company address, 12 company telephone, 13 set-up instruction,
// 14 notice, 15 days, 16 end date, 17 end time.

#include "core/db.h"
#include "desktop/forms.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace hotel {

class frmfunction : public Form {
    Q_OBJECT
public:
    frmfunction(QWidget* parent = nullptr);
    void Form_Load() override;

    QLineEdit* txt[18];
    QDateEdit* bookdate;
    QDateEdit* fundate;
    QComboBox* cboshift;
    QLabel* Label3;
    QComboBox* cboevent;
    QComboBox* cbocomname;
    QLabel* lblcomcode;
    QComboBox* cboPayMode;
    QComboBox* cbofunmode;
    QComboBox* cboHallName;
    QListWidget* ListViewBookingNo;
    QPushButton *cmdNew, *cmdSave, *cmdEdit, *cmdCancel, *cmdClose, *cmdRefund, *cmdadv, *cmdFunControl, *cmdnext,
        *cmdSearch, *cmdClode;

    qint64 intBookingNo = 0;
    QString hallCodeShown() const { return m_hallCode; }
    bool editMode() const { return m_editMode; }
    // The booking date a booking shown on the sheet brought with it (a
    // reservation copied through the search keeps its source's); none after
    // New, whose booking is dated the business date its save holds.
    QDate shownBookingDate() const { return m_shownBookingDate; }

    void cmdNew_Click();
    void cmdSave_Click();
    void cmdEdit_Click();
    void cmdCancel_Click();
    void cmdClose_Click();   // "B. &Cancel"
    void cmdRefund_Click();
    void cmdadv_Click();
    void cmdFunControl_Click();
    void cmdnext_Click();
    void cmdSearch_Click();
    void prcDysplay();
    void bookingno();
    void setdata();          // Enter in txt(0)
    qint64 bookingNumber() const;
    void ListViewBookingNo_Click();
    void cbocomname_Click();
    void cboHallName_LostFocus();
    void cboshift_GotFocus();
    void txt_LostFocus(int index);
    void txt_Enter(int index);

private:
    void Locktxt(bool locked);
    void cleartxt();
    void prcBookingList();
    void fill(const RecordSet& rs);
    void reload();
    void noCompany();  // company, address and telephone "N/A"
    QString m_hallCode;
    bool m_editMode = false;
    QDate m_shownBookingDate;
};

}  // namespace hotel
