#pragma once
// The one place that answers "has this room an outlet bill not yet settled?".
// The room change asks it before a move, the check-out before it closes a
// stay, and the day close asks it for the whole day (`pendingOnDay`). Each
// outlet that takes orders on a room (the restaurant, the
// laundry and minibar, ...) registers its own test when it is installed, so
// this unit knows no outlet table.
//
//     folio::registerPendingBillCheck("restaurant",
//         {"Restaurant", [](Database& db, int room, const QDate& day) { return ...; }});
//
// Logic only.

#include "core/db.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <functional>
#include <optional>
#include <utility>

namespace hotel::folio {

struct PendingBillCheck {
    using RoomTest = std::function<bool(Database& db, int room, const QDate& day)>;
    using DayTest = std::function<bool(Database& db, const QDate& day)>;
    // A check names what it leaves out: {outlet, pending} asks rooms only.
    PendingBillCheck(QString outlet = {}, RoomTest pending = {}, DayTest pendingOnDay = {},
                     QString serviceEntryMessage = {}, QString nightAuditMessage = {})
        : outlet(std::move(outlet)), pending(std::move(pending)), pendingOnDay(std::move(pendingOnDay)),
          serviceEntryMessage(std::move(serviceEntryMessage)), nightAuditMessage(std::move(nightAuditMessage))
    {
    }

    QString outlet;  // as the refusal names it: "Restaurant", "housekeeping"
    // True when the room has an order of that day that is neither paid,
    // closed nor cancelled.
    RoomTest pending;
    // The same question for the whole day, every room and table: true when
    // an order of that day is neither paid, closed nor cancelled. The day
    // close asks it; an outlet may leave it unset.
    DayTest pendingOnDay;
    // The day close's refusals while `pendingOnDay` finds a bill: the
    // service entry's and the night audit's; empty: that close does not ask
    // (nightaudit/dayclose.h).
    QString serviceEntryMessage, nightAuditMessage;
    // `pending` as a selection that finds a row when the room has such a
    // bill, with its values (optional): the outlets that give one are asked
    // together, in one statement, instead of one statement each.
    using RoomQuery = std::function<std::pair<QString, Params>(int room, const QDate& day)>;
    RoomQuery pendingQuery;
    // `pendingOnDay` as such a selection (optional): the day close asks the
    // outlets that give one in one statement.
    using DayQuery = std::function<std::pair<QString, Params>(const QDate& day)>;
    DayQuery pendingOnDayQuery;
};

// Registers (or replaces) the test under its key; tests are asked in the
// order they were first registered.
void registerPendingBillCheck(const QString& key, PendingBillCheck check);
void unregisterPendingBillCheck(const QString& key);

// Every registered test with its key, in the order first registered.
const QVector<std::pair<QString, PendingBillCheck>>& pendingBillChecks();

// The outlet of the first test that finds an unsettled bill of the room on the
// day, or the empty text when none does. Tests that give their selection
// one after another are asked in one statement.
QString pendingOutletBill(Database& db, int room, const QDate& day);

// The same question as an SQL expression for a save to ask within a
// statement of its own: its value is the index into `outlets` of the first
// test that finds a bill, or -1; its values bind in its place. No value when
// a registered test gives no selection (the save then asks
// pendingOutletBill).
struct PendingOutletSql {
    QString expression;
    Params params;
    QStringList outlets;
    QString outletOf(const QVariant& value) const;
};
std::optional<PendingOutletSql> pendingOutletBillSql(int room, const QDate& day);

// Whether the outlet registered under `key` has an unsettled bill on the day;
// no value when no test of the whole day is registered under that key.
std::optional<bool> outletBillPendingOnDay(Database& db, const QString& key, const QDate& day);

}  // namespace hotel::folio
