#include "roomchartschema.h"

#include "core/password.h"
#include "core/schema.h"

namespace hotel::roomchart {

using namespace schema;

namespace {

Column t(const char* n, int len = 0) { return text(QString::fromLatin1(n), len); }
Column i(const char* n) { return integer(QString::fromLatin1(n)); }
Column m(const char* n) { return money(QString::fromLatin1(n)); }
Column d(const char* n) { return schema::date(QString::fromLatin1(n)); }

// The access code delivered with the system, hashed when the step that
// seeds it runs: a start that registers the module hashes nothing.
std::vector<Params> deliveredVacantDirtyCode()
{
    return {{QString::fromLatin1(kVacantDirtyCode), hashPassword(QStringLiteral("PALM"))}};
}

}  // namespace

void registerRoomChartSchema()
{
    // The message board: exactly one row, three departments of four columns.
    std::vector<Column> boardCols;
    for (const char* dept : {"Front", "HK", "FNB"}) {
        const QString p = QString::fromLatin1(dept);
        boardCols.push_back(text(p + QStringLiteral("Remarks")));
        boardCols.push_back(text(p + QStringLiteral("ID"), 20));
        boardCols.push_back(schema::date(p + QStringLiteral("Date")));
        boardCols.push_back(text(p + QStringLiteral("Time"), 20));
    }
    Table board = table(QStringLiteral("MessageGlobal"), boardCols);

    // One row per completed room change, numbered by the database.
    Table roomChange = table(QStringLiteral("tblRoomChange"),
                             {serial(QStringLiteral("fldId")), t("Rcard", 12), t("RoomWas", 10), t("RoomNow", 10),
                              m("TakaWas"), m("TakaNow"), t("Remarks"), d("Date"), t("Time", 20), t("UserId", 20),
                              t("Upgrade", 10)});

    // Who released a registration without a check-out of its folio: user id,
    // then the registration card number.
    Table user2 = table(QStringLiteral("user2"), {t("UserId", 20), t("reg", 12)});

    // The names of each occupied room's in-house guests, and the last stay of
    // each dirty room: rebuilt before a print, one set of rows per workstation.
    Table guestName = workTable(QStringLiteral("tblGuestName"), {i("roomno"), t("GuestNames")});
    Table dirty = workTable(QStringLiteral("tblRoomStatusDurty"),
                            {i("Room_No"), t("Room_Type", 50), t("Status", 30), t("GuestName"), d("DateOfArrival"),
                             d("DateOfDeparture"), t("RegNo", 12)});

    registerModule(Module{
        QStringLiteral("roomchart"),
        {Version{
            1,
            {board, roomChange, user2, guestName, dirty,
             "INSERT INTO MessageGlobal(FrontRemarks, HKRemarks, FNBRemarks) VALUES('', '', '')",
             "CREATE INDEX ix_tblRoomChange_date ON tblRoomChange (Date)",
             "CREATE INDEX ix_user2_reg ON user2 (reg)",
             // The active sub rooms of each group, with the room type and guest
             // of the sub room's stay. Released rows (DGuest 0) are left out, so
             // a group that happens to be numbered 100 never shows them.
             "CREATE VIEW vwGroupDetails AS "
             "SELECT d.MasterNo, d.DRoomNo, m.room, COALESCE(m.lname, '') || ' ' || COALESCE(m.fname, '') AS Gname, "
             "d.DAmount, d.RegNo FROM GroupDetails d LEFT JOIN Master m ON m.rcard = d.RegNo WHERE d.DGuest = 1",
             // Every room with its state, for the housekeeping reports.
             "CREATE VIEW vwLastRoomStatus AS "
             "SELECT Room_No, Room_Type, status, gust, roomdesc, rmarks, durfrom, durto, FrontRemarks, FrontID "
             "FROM rlist WHERE COALESCE(extra, 0) <> 1",
             "CREATE VIEW vwOutOfOrderRoomStatus AS "
             "SELECT Room_No, Room_Type, status, durfrom, durto, rmarks, FrontRemarks, FrontID "
             "FROM rlist WHERE status = 'Out Of Order' AND COALESCE(extra, 0) <> 1",
             // Every stay of every room; by position: room, room type, room
             // status, in house, arrival, departure, card number, guest name.
             "CREATE VIEW vwLastRoomStatusDurty AS "
             "SELECT m.roomno AS Room_No, m.room AS Room_Type, r.status AS Status, m.gust AS gust, "
             "m.doar AS DateOfArrival, m.dod AS DateOfDeparture, m.rcard AS Rcard, "
             "TRIM(COALESCE(m.gname2, '') || ' ' || COALESCE(m.fname, '') || ' ' || COALESCE(m.lname, '')) AS GuestName "
             "FROM Master m LEFT JOIN rlist r ON r.Room_No = m.roomno",
             Step::computedRows(QStringLiteral("INSERT INTO tblSetting(fldKey, fldValue) VALUES(?, ?)"),
                                deliveredVacantDirtyCode)}}}});
}

}  // namespace hotel::roomchart
