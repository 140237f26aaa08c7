#pragma once
// The occupied-room list of the sharing-guest form ("List of Occupied Room"):
// the current room's guests, the other occupied rooms and the picked room's
// guests; "&Change Guest" moves the chosen guest into the picked room's stay,
// "&Guest Out" lets him leave. The actions are arrivals/roomlist.h; after
// each the sharing-guest form's list is read again and this list reloads.

#include "desktop/forms.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace hotel {

class frmRoomList : public Form {
    Q_OBJECT
public:
    frmRoomList();
    void Form_Load() override;

    void List1_Click();
    void List2_Click();
    void cmdMakeCupple_Click();
    void cmdGuestOut_Click();
    void cmdClose_Click();

    QLabel *lblRoom, *lblRoom2;
    QListWidget *List1, *List2, *List3;
    QPushButton *cmdGuestOut, *cmdMakeCupple, *cmdClose;
    QLineEdit *txtRoom, *txtregno, *txtOldRegNo;  // the picked room, the chosen guest, the current stay's card

private:
    void prcCurrentRoomGuests();
    void prcChangeToRoomGuests();
    // The guards both actions share; false after showing why.
    bool ready(bool move);
    void done(int kind, bool move);
};

}  // namespace hotel
