#include "reportdeskschema.h"

#include "common/schema.h"

namespace hotel::reportdesk {

using namespace schema;

void registerReportDeskSchema()
{
    // The item-wise revenue of the front office, rebuilt by each print; one
    // set of rows per workstation. roomno and BillNo hold folio values and
    // the booking numbers of the advances alike, so they are text.
    Table itemWise = workTable(
        QStringLiteral("itemwisereport"),
        {schema::date(QStringLiteral("date")), text(QStringLiteral("roomno"), 20), text(QStringLiteral("Sname"), 200),
         money(QStringLiteral("amount")), money(QStringLiteral("credit")), money(QStringLiteral("SCharge")),
         money(QStringLiteral("tax")), money(QStringLiteral("total")), text(QStringLiteral("postedby"), 20),
         text(QStringLiteral("time"), 20), text(QStringLiteral("scode"), 5), text(QStringLiteral("BillNo"), 20),
         integer(QStringLiteral("Rst")), integer(QStringLiteral("sl"))});

    // The room-revenue lines of the folio ledger: room rent, no-show charge
    // and extra bed, nothing voided.
    const char* peskRoom =
        "CREATE VIEW vwPeskRoom AS SELECT itemid, date, roomno, billno, name, Sname, ammount, service, tax, scode, "
        "userid, time FROM s1 WHERE scode IN ('SR001', 'SN001', 'SM003') AND Bfast <> 'Y'";

    // One row per reserved room, as the booking stores it.
    const char* multiReservation = "CREATE VIEW vwMultiReservition AS SELECT * FROM reseSub";

    registerModule(Module{QStringLiteral("reportdesk"),
                          {Version{1, {itemWise}}, Version{2, {peskRoom}}, Version{3, {multiReservation}}}});
}

}  // namespace hotel::reportdesk
