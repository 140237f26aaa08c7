#pragma once
// The front-office charge catalogue: one row per option button of the service
// entry form's posting tab, with the line it prepares (service code,
// narration, routing group), its adjustment twin (a "D" code posted as an
// allowance), where the focus goes, the picker it opens, and what it does to
// the service-charge frame and the money-line flag. The window only applies
// a ChargeChoice; the rules live here.
//
// Every charge enables the service-charge frame and clears the money-line
// flag, so that a charge chosen after "Paid Out", "Refund" or "Payment
// Receive" gets its service charge and VAT like any other.

#include <QString>
#include <vector>

namespace hotel::folio {

enum class Focus { BillNo, Narration, NotMoved };
enum class Picker { None, RoomRent, Phone, MealPeriod, BusinessCentre, DayLong, Payment };
enum class Change { Enable, Disable, Unchanged };

struct ChargeOption {
    const char* control;   // the option button, e.g. "Option9"
    const char* caption;
    const char* code;
    const char* narration;
    const char* group;     // nullptr: the routing group stays as it was ("Payment Receive")
    const char* adjCode;   // nullptr: no adjustment twin (the money lines)
    const char* adjNarration;
    const char* adjGroup;
    Focus focus;           // after a normal choice
    Picker picker;         // opened after a normal choice
    Focus adjFocus;        // after an adjustment choice
    Change frame;          // the service-charge frame Frame6
    Change moneyLine;      // PaymentEntry: Enable = true, Disable = false
    bool freeNarration;    // Text9 may be typed into while this option is chosen
    bool enabledAtDesign;  // the outlet options wait for the adjustment button; three are never enabled
    bool outlet;           // enabled by the adjustment button, disabled by the reset and "&More"

    bool isMoneyLine() const { return adjCode == nullptr; }
};

// Every option, in the order of the form.
const std::vector<ChargeOption>& chargeCatalogue();
// The option of a control name; nullptr when there is none.
const ChargeOption* chargeOption(const QString& control);

// What a choice puts on the form.
struct ChargeChoice {
    QString narration;  // into Text9
    QString code;       // PostServiceCode
    QString group;      // PostServiceGroup
    bool setsGroup = true;
    Focus focus = Focus::BillNo;
    Picker picker = Picker::None;
    Change frame = Change::Unchanged;
    Change moneyLine = Change::Unchanged;
};

// The choice of an option in normal or adjustment mode. `roomText` is the room
// box exactly as typed (the "No Show" narration ends in it).
ChargeChoice chooseCharge(const ChargeOption& o, bool adjustMode, const QString& roomText);

}  // namespace hotel::folio
