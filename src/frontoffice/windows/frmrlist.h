#pragma once
// The vacant-room list of a registration: every vacant, usable room with its
// US$ rack rate and type, the highlighted room's coming reservations beside
// it, and the taking of a room into the registration form after the test that
// no reservation holds it during the stay.

#include "desktop/forms.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace hotel {

class frmrlist : public Form {
    Q_OBJECT
public:
    frmrlist();
    void Form_Load() override;

    void List1_Click();
    void cmdOk_Click();     // also a double click or Enter in the list
    void cmdClose_Click();  // also Esc
    void prcTakeRoom();

    // The room of a list line: its first four characters as a whole number.
    static int roomOfLine(const QString& line);

    QListWidget* List1;
    QPlainTextEdit* TextDetails;
    QPushButton *cmdOk, *cmdClose;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace hotel
