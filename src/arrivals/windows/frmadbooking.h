#pragma once
// The arrival lists of the registration form: today's reserved rooms
// (frmAdbooking) and yesterday's no-shows (frmAdbookingNoShow). One window
// class, told by its ArrivalList what differs; picking a line fills the
// registration form through its own controls, so its change checks run, and
// hands it the room key the check-in save takes the booking over by.

#include "arrivals/takeover.h"
#include "desktop/forms.h"

class QListWidget;
class QPushButton;

namespace hotel {

class frmhotel2;

class AdvanceBookingList : public Form {
    Q_OBJECT
public:
    explicit AdvanceBookingList(arrivals::ArrivalList list);
    void Form_Load() override;

    void cmdadd_Click();
    void List1_DblClick();
    void List1_KeyPress(int key);  // Enter takes the line over
    void cmdcancle_Click();
    // Fills the registration form from the booking of strRegProof; false
    // when no booking under it waits for arrival (nothing is handed over).
    bool prcTakeOverReservation();

    QListWidget* List1;
    QPushButton *cmdadd, *cmdcancle;
    QString strRegProof;  // the first 12 characters of the picked line

private:
    enum class Pick { Button, DoubleClick, Enter };
    void takeOver(Pick how);
    arrivals::ArrivalList m_list;
};

class frmAdbooking : public AdvanceBookingList {
    Q_OBJECT
public:
    frmAdbooking() : AdvanceBookingList(arrivals::todaysArrivals()) {}
};

class frmAdbookingNoShow : public AdvanceBookingList {
    Q_OBJECT
public:
    frmAdbookingNoShow() : AdvanceBookingList(arrivals::noShows()) {}
};

// Applies a take-over's values to the registration form's controls and
// public values, in the order the form expects them.
void fillRegistration(frmhotel2& f, const arrivals::TakeOverValues& v);

}  // namespace hotel
