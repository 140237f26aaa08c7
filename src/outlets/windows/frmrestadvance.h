#pragma once
// The table-booking form ("Restaurant Advance _|_ Restaurant..."): a table
// of a coming date booked against an advance, changed, its advance refunded,
// the booking cancelled and its voucher printed. Every write is a logic call
// (outlets/tablebooking.h); the save is one transaction with the advance's
// city-ledger rows. After a save, a refund or a cancel the form starts afresh
// as it opened. One implementation for every outlet that books tables.

#include "outlets/outlet.h"
#include "outlets/tablebooking.h"
#include "desktop/forms.h"

#include <QDate>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace hotel {

// The text a booking form's Details or Remarks box holds, one-line or
// multi-line alike; and the text put there.
QString bookingNoteText(const QWidget* box);
void setBookingNoteText(QWidget* box, const QString& text);

class TableBookingWindow : public Form {
    Q_OBJECT
public:
    explicit TableBookingWindow(const outlets::Outlet& outlet);
    void Form_Load() override;

    QLabel *lblRestAdvPayId, *lblCharge;
    QDateEdit *dtpToday, *dtpBookingDate;
    QLineEdit *txtTableNo, *txtTime, *txtGuestName, *txtAdvancePayment;
    // Details and Remarks: one-line boxes, or multi-line ones where the desk's
    // form has them so (TableBookings::multiLineNotes); read and set through
    // bookingNoteText / setBookingNoteText.
    QWidget *txtMenuDetails, *txtRemarks;
    QComboBox *txtCompany, *cboPay, *cbocharge;
    QRadioButton *OptTentative, *OptConfirm;
    QListWidget* lstBooking;
    QPushButton *cmdNew, *cmdSave, *cmdModify, *cmdUpdate, *cmdBookingCancel, *cmdAdvanceRefund, *cmdpreview,
        *cmdClose;

    QString BookingStatus;

    void cmdNew_Click();
    void cmdSave_Click();
    void cmdModify_Click();
    bool advanceRefused(const outlets::BookingResult& r);
    void lstBooking_Click();
    void cmdUpdate_Click();
    void cmdAdvanceRefund_Click();
    void cmdBookingCancel_Click();
    void cmdpreview_Click();
    void cmdClose_Click();
    void cboPay_GotFocus();
    void cboPay_LostFocus();
    void dtpBookingDate_LostFocus();

    // The number the label shows (0 when empty).
    qint64 number() const;

private:
    void prcFillLists();
    void prcEnableEntry(bool on);
    void prcClearEntry();
    void prcShowBooking();
    void prcChargeToList();
    void startAfresh();
    outlets::Booking gather() const;

    const outlets::Outlet& m_outlet;
    QDate m_todaySet;  // the business date the fields were cleared to: dtpToday's own
};

}  // namespace hotel
