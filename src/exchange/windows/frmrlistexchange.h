#pragma once
// The occupied-room picker frmrlistExchange ("List of Occupied Room"): the
// row "0" (a guest not in house) and every occupied room; taking a row writes
// the room and its in-house guest into the exchange slip, or hands them to
// the window that set takeInto.

#include "desktop/forms.h"
#include "exchange/occupiedrooms.h"

#include <functional>
#include <optional>

class QListWidget;
class QPushButton;

namespace hotel {

class frmrlistExchange : public Form {
    Q_OBJECT
public:
    frmrlistExchange();
    void Form_Load() override;

    QListWidget* List1;
    QPushButton* cmdClose;

    // Empty: taking a row fills frmCurrencyToday (loading it, unshown, when
    // it is not open). Set: the room and its in-house guest go there instead.
    std::function<void(int room, const std::optional<exchange::InHouseGuest>& guest)> takeInto;

    void prcTakeRoom();
    void List1_KeyEnter();   // take, then close
    void List1_DblClick();   // take; the picker stays open
    void cmdClose_Click();

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace hotel
