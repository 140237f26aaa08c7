#pragma once
// The room master: rooms are created, changed and removed here, each with its
// routing rows (company or guest bill per service group) and its own sub-room
// row, ready for check-in.

#include "desktop/forms.h"
#include "rooms/roommaster.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace hotel {

class frmroomentry : public Form {
    Q_OBJECT
public:
    frmroomentry(QWidget* parent = nullptr);
    void Form_Load() override;

    QLabel* lblHeading;
    QLineEdit* Text1;     // room number
    QComboBox* cboRoom;   // room type
    QLineEdit* txtType;   // the type's short name
    QLineEdit* Text3;     // rent, US$
    QLineEdit* Text2;     // rent, Taka
    QLineEdit* Text4;     // description

    QPushButton* cmdNew;
    QPushButton* cmdSave;
    QPushButton* cmdEdit;
    QPushButton* cmdUpdate;
    QPushButton* Cmddelete;
    QPushButton* cmdcancle;
    QPushButton* cmdClose;
    QPushButton* cmdRoomType;

    void cmdNew_Click();
    void cmdSave_Click();
    bool rentsAccepted();  // the rent boxes' amount test; false once refused
    void cmdEdit_Click();
    void cmdUpdate_Click();
    void Cmddelete_Click();
    void cmdcancle_Click();
    void cmdClose_Click();
    void cmdRoomType_Click();

    void cboRoom_GotFocus();
    void cboRoom_LostFocus();   // fills the rents and short name from the type
    void Text4_KeyPress();      // Enter

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ResetRoomFields();
    void FillRoomTypeList();
    void emptyFields();
    // The room number of Text1 as the commands use it; false (after telling
    // the user) when it does not fit a room number.
    bool roomNumber(int& n);
    // The room's values as the saves take them.
    rooms::RoomEntry roomEntry(int roomNo) const;
};

}  // namespace hotel
