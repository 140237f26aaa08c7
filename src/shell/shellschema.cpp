#include "shellschema.h"

#include "core/schema.h"

namespace hotel {

using namespace schema;

void registerShellSchema()
{
    // The stays with a late-day charge on the business date, rebuilt on every
    // print of the daily guest list; each workstation has its own rows.
    Table guestList = workTable(QStringLiteral("tblGuestListPesk"),
                                {integer(QStringLiteral("roomno")), text(QStringLiteral("gName")),
                                 integer(QStringLiteral("person")), text(QStringLiteral("nat"), 50),
                                 text(QStringLiteral("nameco"), 150), date(QStringLiteral("doar")),
                                 date(QStringLiteral("dod")), integer(QStringLiteral("flug"))});
    registerModule(Module{
        QStringLiteral("shell"),
        {Version{1, {guestList}},
         // Each login attempt counts the recent refusals of its id (login.h).
         Version{2, {"CREATE INDEX ix_tblAudit_action_user ON tblAudit (fldAction, fldUser)"}}}});
}

}  // namespace hotel
