#include "roomschema.h"

#include "core/schema.h"

namespace hotel {

using namespace schema;

void registerRoomSchema()
{
    // One row per room. The room master writes and reads the first eighteen
    // columns by position, and check-in and the room chart read rows the same
    // way, so the stored order is part of the format.
    Table rlist = table(
        QStringLiteral("rlist"),
        {notNull(integer(QStringLiteral("Room_No"))),   // 1
         text(QStringLiteral("CreatedBy"), 20),         // 2  user who created the room
         dateTime(QStringLiteral("CreatedAt")),         // 3  workstation clock at creation
         text(QStringLiteral("Room_Type"), 50),         // 4  a type.Roomno_type
         money(QStringLiteral("Drate2")),               // 5  double rate, US$
         money(QStringLiteral("Drate")),                // 6  single rate, US$
         integer(QStringLiteral("extra")),              // 7  1: not a real room; 0 for every room created here
         money(QStringLiteral("Drate3")),               // 8  third rate, US$
         money(QStringLiteral("Rent2")),                // 9  Drate2 in Taka
         money(QStringLiteral("Rent_taka")),            // 10 Drate in Taka
         money(QStringLiteral("Rent3")),                // 11 Drate3 in Taka
         integer(QStringLiteral("gust")),               // 12 1 while occupied
         integer(QStringLiteral("fldMark")),            // 13 spare mark, 0 at creation
         date(QStringLiteral("durfrom")),               // 14 out-of-order period from
         text(QStringLiteral("ShortName"), 20),         // 15 the type's short name
         text(QStringLiteral("roomdesc"), 100),         // 16
         date(QStringLiteral("durto")),                 // 17 out-of-order period to
         text(QStringLiteral("status"), 30),            // 18
         text(QStringLiteral("rmarks"), 100),
         text(QStringLiteral("FrontRemarks"), 100),
         text(QStringLiteral("FrontID"), 20),
         text(QStringLiteral("Passport_No"), 30)},
        {QStringLiteral("Room_No")});

    // Company (cto 1) or guest (cto 0) routing of each service group's charges
    // per room: 29 rows per room, found by ROOMNO and SERNAME.
    Table cto1 = table(QStringLiteral("Cto1"),
                       {notNull(text(QStringLiteral("SERNAME"), 30)), integer(QStringLiteral("cto")),
                        notNull(integer(QStringLiteral("ROOMNO")))},
                       {QStringLiteral("ROOMNO"), QStringLiteral("SERNAME")});

    // The sub rooms of each room; every room is a sub room of itself.
    Table roomGroup = table(QStringLiteral("tblRoomGroup"),
                            {integer(QStringLiteral("Room_No")), integer(QStringLiteral("fldRoomSub")),
                             integer(QStringLiteral("fldCondition"))});

    // Room types with their single and double rack rates in US$. Read and
    // written by position as well: name, rate, short name, double rate.
    Table type = table(QStringLiteral("type"),
                       {notNull(text(QStringLiteral("Roomno_type"), 50)), money(QStringLiteral("rate")),
                        text(QStringLiteral("shortname"), 20), money(QStringLiteral("rate2"))},
                       {QStringLiteral("Roomno_type")});

    // The one-row front-office rate settings: service-charge %, VAT % and the
    // Taka per US$ rate, read by position. The row exists from the start; the
    // rate settings window only updates it.
    Table srt2 = table(QStringLiteral("srt2"),
                       {money(QStringLiteral("service")), money(QStringLiteral("tax")), money(QStringLiteral("rate"))});

    registerModule(Module{
        QStringLiteral("rooms"),
        {Version{1,
                 {rlist, cto1, roomGroup, type, srt2,
                  "CREATE INDEX ix_tblRoomGroup_room ON tblRoomGroup (Room_No, fldRoomSub)",
                  "CREATE INDEX ix_rlist_type ON rlist (Room_Type)",
                  "INSERT INTO srt2(service, tax, rate) VALUES(0, 0, 0)"}}}});
}

}  // namespace hotel
