#include "banquetschema.h"

#include "accounts/accountsschema.h"
#include "accounts/cityposting.h"
#include "advances.h"
#include "settlement.h"

#include "core/schema.h"

namespace hotel::banquets {

using namespace schema;

namespace {

Column t(const char* n, int len = 0) { return text(QString::fromLatin1(n), len); }
Column i(const char* n) { return integer(QString::fromLatin1(n)); }
Column m(const char* n) { return money(QString::fromLatin1(n)); }
Column r(const char* n) { return real(QString::fromLatin1(n)); }
Column d(const char* n) { return schema::date(QString::fromLatin1(n)); }
Column serial(const char* n) { return schema::serial(QString::fromLatin1(n)); }
Column zero(Column c) { return withDefault(std::move(c), QStringLiteral("0")); }

QString ha(int n) { return QStringLiteral("HA%1").arg(n, 4, 10, QLatin1Char('0')); }

// The advance dialogs' account lists, kept beside the installation's sets.
std::vector<Params> accountSetRows()
{
    std::vector<Params> rows;
    auto add = [&rows](int no, const char* set) { rows.push_back({ha(no), QVariant(), QString::fromLatin1(set)}); };
    for (int n : {19, 114, 115})
        add(n, "BanquetCardAccounts");
    for (int n = 118; n <= 137; ++n)
        add(n, "BanquetCardAccounts");
    for (int n = 1; n <= 8; ++n)
        add(n, "BanquetNonCompanyAccounts");
    for (int n = 11; n <= 20; ++n)
        add(n, "BanquetNonCompanyAccounts");
    for (int n = 23; n <= 28; ++n)
        add(n, "BanquetNonCompanyAccounts");
    add(117, "BanquetNonCompanyAccounts");
    for (int n = 122; n <= 140; ++n)
        add(n, "BanquetNonCompanyAccounts");
    add(117, "BanquetChequeAccount");
    return rows;
}

// The fixed item columns that the reservation items and the registered
// function's rows share, from the item type to the service time.
std::vector<Column> itemColumns(std::vector<Column> head)
{
    std::vector<Column> c = std::move(head);
    for (Column x : {t("itemtype", 50), t("itemcode", 10), t("itemname", 200), zero(m("unitprice")), zero(i("person")),
                     zero(i("shiftcount")), zero(m("totalamount")), zero(m("credit")), zero(m("tax")),
                     zero(m("service")), zero(r("discount")), t("credittype", 50), t("creditto", 100),
                     t("menufor", 100), t("menutime", 50), zero(i("close")), zero(i("refbillno")), t("userid", 20),
                     d("date"), t("time", 20), t("dtime", 30), t("servicetime", 50)})
        c.push_back(x);
    return c;
}

// The bill receive and rebill windows' charge-to lists.
std::vector<Params> billAccountRows()
{
    std::vector<Params> rows;
    auto add = [&rows](int no, const char* set) { rows.push_back({ha(no), QVariant(), QString::fromLatin1(set)}); };
    for (int n = 1; n <= 8; ++n)
        add(n, "BanquetBillNonCompany");
    for (int n = 11; n <= 20; ++n)
        add(n, "BanquetBillNonCompany");
    for (int n = 23; n <= 28; ++n)
        add(n, "BanquetBillNonCompany");
    for (int n = 114; n <= 140; ++n)
        add(n, "BanquetBillNonCompany");
    add(19, "BanquetBillCards");
    for (int n = 118; n <= 137; ++n)
        add(n, "BanquetBillCards");
    add(117, "BanquetBillCheque");
    for (int n : {114, 115, 116})
        add(n, "BanquetBillMBanking");
    // The rebill's scheme and bank rows of these card types carry the
    // function number.
    add(131, "BanquetRebillNumberedRef");
    return rows;
}

// The banquet rebill charges these card types a fixed 3.50 %.
std::vector<Params> rebillOverrideRows()
{
    std::vector<Params> rows;
    const QVariant none;
    for (int n : {131, 19, 122, 123, 124})
        rows.push_back({banquetRebillCaller(), ha(n), none, none, none, 3.5, 0});
    return rows;
}

}  // namespace

void registerBanquetSchema()
{
    // Function reservations, one row per booking, columns in stored order.
    Table reservations = table(
        QStringLiteral("tblfunmaster"),
        {notNull(i("bookingno")), d("bookingdate"), d("fundate"), t("funtime", 20), t("shift", 60), t("event", 50),
         zero(i("minperson")), zero(i("maxperson")), t("setupfor", 20), t("funtype", 100), t("bookby", 100),
         t("contperson", 100), t("incharge", 100), t("instruction", 20), t("funmode", 20), t("otherinst", 250),
         t("userid", 20), zero(i("shiftcount")), t("comcode", 20), t("comname", 150), t("comaddr", 250),
         t("comcont", 50), t("hotelcont", 100), t("setupinst", 250), t("notice", 250), zero(i("days")), d("enddate"),
         t("endtime", 20), zero(i("ar")), withDefault(t("bCancel", 1), QStringLiteral("'Y'")), t("bUser", 20),
         t("cUser", 20), t("BanCon", 3)},
        {QStringLiteral("bookingno")});

    // Service items of a reservation (25 columns).
    std::vector<Column> detail = itemColumns({notNull(i("fdid")), i("bookingno")});
    detail.push_back(t("BanCon", 3));
    Table items = table(QStringLiteral("tblfundetail"), detail, {QStringLiteral("fdid")});

    // Registered functions (22 columns).
    Table registrations = table(
        QStringLiteral("tblfun_mst_mst"),
        {d("date"), notNull(i("functionno")), d("functiondate"), zero(i("functionday")), d("functionenddate"),
         t("functiontype", 100), t("functionshift", 60), zero(i("shiftcount")), zero(i("bookingno")),
         d("bookingdate"), zero(i("person")), t("host", 100), t("comcode", 20), t("comname", 150),
         t("comaddr", 250), t("comcontno", 50), t("comcontper", 100), t("userid", 20), t("time", 20),
         zero(i("close")), zero(i("paid")), t("BanCon", 3)},
        {QStringLiteral("functionno")});

    // Items and payments of a registered function (29 columns).
    std::vector<Column> dtl = itemColumns({notNull(i("itemid")), i("functionno")});
    for (Column x : {zero(i("paid")), zero(i("bookingno")), zero(m("Amount")), t("BanCon", 3), zero(m("DisAmt"))})
        dtl.push_back(x);
    Table registrationItems = table(QStringLiteral("tblfun_dtl_dtl"), dtl, {QStringLiteral("itemid")});

    // Banquet advances (14 columns), then where the advance was taken: a
    // reservation's booking number and a registration's function number share
    // column 3, so the origin tells them apart.
    Table advances = table(QStringLiteral("tblfunadvance"),
                           {notNull(i("advid")), d("date"), i("bookingno"), m("amount"), t("paytype", 30),
                            t("chargeto", 150), t("userid", 20), t("time", 20), zero(i("close")), zero(i("transfer")),
                            t("scode", 5), zero(i("refund")), d("refDate"), t("refUserId", 20),
                            notNull(t("fldOrigin", 12))},
                           {QStringLiteral("advid")});
    // The day the advance was taken and the day it was refunded, each
    // stamped by its own save; an advance is written not refunded, with
    // the refund date of 01/01/1990.
    advances = businessDays(advances, {QStringLiteral("date")});
    advances = businessDays(advances, {QStringLiteral("refDate")}, QDate(1990, 1, 1));
    // The day the booking was made and the day the function was registered;
    // the registration's booking date is the booking's own, copied.
    reservations = businessDays(reservations, {QStringLiteral("bookingdate")});
    registrations = businessDays(registrations, {QStringLiteral("date")});

    Table menu = table(QStringLiteral("tblfunmenu"),
                       {notNull(t("itemcode", 10)), t("itemname", 200), zero(m("rate")), t("itemtype", 50),
                        t("exCode", 10)},
                       {QStringLiteral("itemcode")});
    Table setMenus = table(QStringLiteral("tblFunSetManu"),
                           {t("itemcode", 10), t("itemname", 250), t("fldHallName", 100), t("fldManuName", 100),
                            t("filSingleItemName", 200), t("fldItemType", 100), i("fldSin")});
    Table halls = table(QStringLiteral("tblHallName"),
                        {notNull(t("fldHallId", 10)), t("fldHallName", 100), t("fldHallDetails", 250),
                         t("fldHallRate", 30), t("fldNumberOfPerson", 30), t("Remarks", 250)},
                        {QStringLiteral("fldHallId")});
    Table menuNames = table(QStringLiteral("tblHallMenuName"),
                            {notNull(t("fldMenuId", 10)), t("fldMenuName", 100), t("fldMenuDetails", 250),
                             t("fldRemarks", 250)},
                            {QStringLiteral("fldMenuId")});
    Table menuTypes = table(QStringLiteral("tblHallMenuType"),
                            {notNull(t("fldTypeId", 10)), t("fldTypeName", 100), t("fldTypeDetails", 250),
                             t("fldRemarks", 250)},
                            {QStringLiteral("fldTypeId")});
    Table bills = table(QStringLiteral("tblfunbill"),
                        {d("date"), notNull(i("functionno")), zero(m("totalprice")), zero(r("discountrate")),
                         zero(m("discountamount")), zero(m("afterdiscount")), zero(r("scrate")), zero(m("scharge")),
                         zero(r("taxrate")), zero(m("taxamt")), zero(m("grandtotal")), zero(i("paid")),
                         zero(i("close")), t("time", 20), t("userid", 20), t("PayMode", 50), t("chargeTo", 150)},
                        {QStringLiteral("functionno")});

    // Per workstation: the control chart's dates and the banquet prints'
    // item sheet, so one workstation's print never shows another's rows.
    Table chart = workTable(QStringLiteral("tblfuncontrol"),
                            {d("fundate"), t("morning", 10), t("lunch", 10), t("dinner", 10)});
    std::vector<Column> sheet = itemColumns({i("itemid"), i("functionno")});
    for (Column x : {zero(i("paid")), zero(i("bookingno")), zero(m("Amount")), zero(m("DisAmt")),
                     withDefault(t("itemsl", 1), QStringLiteral("'Z'")),
                     withDefault(t("foodsl", 1), QStringLiteral("'Z'"))})
        sheet.push_back(x);
    Table foodBill = workTable(QStringLiteral("tblfun_foodbill"), sheet);

    // The hotel's function halls by their place in the hall lists (the place
    // gives the hall code), and the venue names whose hall-rent items the
    // set menus leave out of their dish list.
    Table hallList = table(QStringLiteral("tblFunHallList"),
                           {notNull(i("fldPosition")), t("fldHallName", 100)}, {QStringLiteral("fldPosition")});
    Table venues = table(QStringLiteral("tblFunVenueName"), {notNull(t("fldVenueName", 100))},
                         {QStringLiteral("fldVenueName")});

    // The order sheet's booking: positions 0 to 25 as the sheet reads them.
    const char* orderView =
        "CREATE VIEW vb_funbill AS SELECT f.bookingno AS functionno, f.bookingdate, f.fundate, f.funtime, f.event, "
        "f.shift, f.minperson, f.maxperson, f.setupfor, f.funtype, f.bookby, f.contperson, f.incharge, "
        "f.instruction, f.funmode, f.otherinst, f.hotelcont, f.setupinst, f.comname, f.comaddr, f.comcont, "
        "f.notice, f.days, f.enddate, f.endtime, f.BanCon, f.bookingno FROM tblfunmaster f";
    // The set-menu lines of the set menus ordered as items of a booking.
    const char* bookingSetMenus =
        "CREATE VIEW vwSetMenu AS SELECT DISTINCT d.bookingno, s.itemcode, s.itemname, s.fldHallName, "
        "s.fldManuName, s.filSingleItemName, s.fldItemType, s.fldSin FROM tblFunSetManu s "
        "JOIN tblfundetail d ON d.itemcode = s.itemcode";
    const char* setMenuLines =
        "CREATE VIEW vwFunSetMenu AS SELECT s.itemcode, s.itemname, s.fldHallName, s.fldManuName, "
        "s.filSingleItemName, s.fldItemType, s.fldSin, m.rate FROM tblFunSetManu s "
        "LEFT JOIN tblfunmenu m ON m.itemcode = s.itemcode";

    // Settlement rows of the function bills (13 columns in stored order),
    // then the order in which they were saved.
    Table receipts = table(QStringLiteral("tblfunreceive"),
                           {d("date"), i("functionno"), zero(m("billtotal")), zero(m("billnet")), zero(m("amount")),
                            zero(r("billdisrate")), zero(m("billdisamount")), t("paymode", 30), t("chargeto", 150),
                            zero(i("posted")), t("rcvtime", 20), t("scode", 5), t("rcvuser", 20),
                            serial("fldRcvId")});
    receipts = businessDays(receipts, {QStringLiteral("date")});
    // The settlement rows of a day already closed when the settlement was
    // deleted, as that day's close counted them: only the function cash
    // sheet reads them, on their own day and, as their removal, on the day
    // of the delete. Every other reader of the settlements finds the
    // function unsettled.
    Table removedReceipts = table(QStringLiteral("tblfunreceiveremoved"),
                                  {d("date"), i("functionno"), zero(m("amount")), t("chargeto", 150), t("scode", 5),
                                   d("fldRemovedOn"), t("fldRemovedBy", 20), serial("fldRemovedId")});
    // The function cash sheet, per workstation.
    Table cashSheet = workTable(QStringLiteral("tblfun_cash"),
                                {d("date"), i("functionno"), t("chargeto", 150), zero(m("cash")), zero(m("creditcard")),
                                 zero(m("credit")), zero(m("BankCheck")), zero(m("Refund")), zero(m("Complementary")),
                                 zero(m("void")), zero(m("roomTransfer"))});
    // The bill's guest block: positions 0 to 10 as the bills read them.
    const char* guestView =
        "CREATE VIEW vw_guestinfo AS SELECT f.functionno, f.functiondate, f.functiontype, f.functionshift, "
        "f.bookingno, f.bookingdate, f.person, f.host, f.comname, f.comaddr, f.comcontno FROM tblfun_mst_mst f";
    const char* advanceView =
        "CREATE VIEW vwFunAdvance AS SELECT a.advid, a.date, a.bookingno, a.amount, a.paytype, a.chargeto, "
        "a.userid, a.scode, a.refund, a.fldOrigin, f.fundate, f.comname, f.bookby FROM tblfunadvance a "
        "LEFT JOIN tblfunmaster f ON f.bookingno = a.bookingno AND a.fldOrigin = 'BOOKING'";

    registerModule(Module{
        QStringLiteral("banquets"),
        {Version{1,
                 {reservations, items, registrations, registrationItems, advances, menu, setMenus, halls, menuNames,
                  menuTypes, bills, chart, foodBill, hallList, venues, orderView, bookingSetMenus,
                  setMenuLines,
                  "CREATE INDEX ix_tblfunmaster_fundate ON tblfunmaster (fundate)",
                  "CREATE INDEX ix_tblfundetail_booking ON tblfundetail (bookingno, itemcode)",
                  "CREATE INDEX ix_tblfun_dtl_dtl_function ON tblfun_dtl_dtl (functionno, itemcode)",
                  "CREATE INDEX ix_tblfunadvance_booking ON tblfunadvance (bookingno, fldOrigin)",
                  "CREATE INDEX ix_tblfunmenu_type ON tblfunmenu (itemtype, itemname)",
                  "CREATE INDEX ix_tblFunSetManu_name ON tblFunSetManu (itemname)",
                  // The banquet companies are the guest directory's table;
                  // their ids are drawn on the safe numbering and kept unique.
                  "CREATE UNIQUE INDEX ux_tblfuncom_comid ON tblfuncom (comid)",
                  Step::rows(QStringLiteral("INSERT INTO tblFunHallList(fldPosition, fldHallName) VALUES(?, ?)"),
                             {{0, QStringLiteral("BANQUET HALL")}, {1, QStringLiteral("CONFERENCE HALL")}}),
                  Step::rows(QStringLiteral("INSERT INTO tblFunVenueName(fldVenueName) VALUES(?)"),
                             {{QStringLiteral("BANQUET HALL")},
                              {QStringLiteral("CONFERENCE HALL")},
                              {QStringLiteral("BOARD ROOM")},
                              {QStringLiteral("MEETING ROOM")}}),
                  Step::rows(QStringLiteral("INSERT INTO CityAccountSettings(AccountNo, DeliveredName, SetName) "
                                            "VALUES(?, ?, ?)"),
                             accountSetRows())}},
         Version{2,
                 {receipts, cashSheet, guestView, advanceView,
                  "CREATE INDEX ix_tblfunreceive_function ON tblfunreceive (functionno, date)",
                  Step::rows(QStringLiteral("INSERT INTO CityAccountSettings(AccountNo, DeliveredName, SetName) "
                                            "VALUES(?, ?, ?)"),
                             billAccountRows()),
                  Step::rows(QStringLiteral("INSERT INTO CityRouteOverrides(Caller, CardType, SchemeAccount, "
                                            "BankAccount, LinkS1, FixedPct, Unrouted) VALUES(?,?,?,?,?,?,?)"),
                             rebillOverrideRows())}},
         // The lists of the functions and bookings still open (to bill, to
         // settle, to register): by indexes of those rows alone, not every
         // function the hotel ever held.
         Version{3,
                 {"CREATE INDEX IF NOT EXISTS ix_tblfun_dtl_dtl_open ON tblfun_dtl_dtl (functionno) "
                  "WHERE close = 0 AND paid = 0",
                  "CREATE INDEX IF NOT EXISTS ix_tblfun_mst_mst_open ON tblfun_mst_mst (functionno) "
                  "WHERE close = 0 AND paid = 0",
                  "CREATE INDEX IF NOT EXISTS ix_tblfunbill_unclosed ON tblfunbill (functionno) "
                  "WHERE close = 0 AND paid = 1",
                  "CREATE INDEX IF NOT EXISTS ix_tblfunmaster_due ON tblfunmaster (bookingno) "
                  "WHERE bCancel = 'Y' AND ar = 0"}},
         Version{4,
                 {removedReceipts,
                  "CREATE INDEX ix_tblfunreceiveremoved_date ON tblfunreceiveremoved (date)",
                  "CREATE INDEX ix_tblfunreceiveremoved_removed ON tblfunreceiveremoved (fldRemovedOn)"}},
         // The advance's card routing under a caller of its own.
         Version{5, {accounts::copyCardRouting(banquetAdvanceCaller(), accounts::caller::reservationAdvance())}}}});
}

}  // namespace hotel::banquets
