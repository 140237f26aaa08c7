#pragma once
// The vacant-room lists of the reservation form ("List of Vacent Room").
// frmrlistRes offers the rooms of the booking's room type, shows who holds the
// selected room, and takes a room only when it is free for the booking's
// nights (asking about a room that is not); "0" books no particular room.
// frmrlistResSub is the plain list: it takes the room without a test.

#include "desktop/forms.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace hotel {

class frmrlistRes : public Form {
    Q_OBJECT
public:
    frmrlistRes();
    void Form_Load() override;
    // Fills the list again from the reservation form's room type.
    void reload();

    QListWidget* List1;
    QPlainTextEdit* TextDetails;
    QPushButton* cmdClose;  // "Ok"

    void List1_Click();
    void List1_DblClick();  // also Enter in the list
    void cmdClose_Click();  // also Esc
    void prcTakeRoom();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

class frmrlistResSub : public Form {
    Q_OBJECT
public:
    frmrlistResSub();
    void Form_Load() override;

    QListWidget* List1;
    QPushButton* cmdClose;  // "&Close"

    void List1_DblClick();  // also Enter
    void cmdClose_Click();  // also Esc: no pick

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace hotel
