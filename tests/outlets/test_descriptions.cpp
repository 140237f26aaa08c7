// Every desk's description, held to what the point-of-sale core and the
// windows take from it: each window it names is its own and registered, no
// field of a part it has is empty, and its pay-mode table is one the
// settlement engine can run.

#include "outletfixture.h"

#include "giftshop/giftshop.h"
#include "outlets/bakery.h"
#include "outlets/bar.h"
#include "outlets/poolbar.h"
#include "laundry/laundrydesk.h"
#include "spa/spadesk.h"
#include "pos/paymodes.h"
#include "pos/settlement.h"
#include "outlets/finedining.h"
#include "support/builders.h"
#include "support/deskbills.h"

#include <QWidget>
#include <typeindex>

using namespace hotel;

namespace {

// Every desk there is: the outlets' rows and the laundry.
std::vector<const pos::Desk*> allDesks()
{
    std::vector<const pos::Desk*> desks;
    for (const outlets::Outlet& o : outlets::outletDescriptions())
        desks.push_back(&o);
    desks.push_back(&laundry::laundryDesk());
    return desks;
}

struct Field {
    const char* name;
    bool empty;
};
Field text(const char* name, const QString& v) { return {name, v.trimmed().isEmpty()}; }
Field list(const char* name, const QStringList& v) { return {name, v.isEmpty()}; }
Field number(const char* name, int v) { return {name, v <= 0}; }

// The fields of each part a desk has, by name. A field that may be empty
// by design is left out here, with the reason beside the part.
std::vector<Field> fieldsOf(const pos::Desk& d)
{
    std::vector<Field> f = {
        text("id.key", d.id.key), text("id.heading", d.id.heading), text("orders.window", d.orders.window),
        text("orders.caption", d.orders.caption), text("orders.linesTable", d.orders.linesTable),
        number("orders.staffNo", d.orders.staffNo), text("orders.auditItemEdit", d.orders.auditItemEdit),
        {"orders.itemNotFound", d.orders.itemNotFound == pos::EnterAnswers::Unnamed},
        text("orders.auditItemCancel", d.orders.auditItemCancel), text("bills.headerTable", d.bills.headerTable),
        text("bills.discountTable", d.bills.discountTable), text("bills.linesTable", d.bills.linesTable),
        text("bills.settledTable", d.bills.settledTable), text("bills.challanTable", d.bills.challanTable),
        text("bills.titleOther", d.bills.titleOther), text("bills.printTemplate", d.bills.printTemplate),
        text("bills.auditPreview", d.bills.auditPreview), list("bills.pricedTypes", d.bills.pricedTypes),
        text("postings.ledgerOutlet", d.postings.ledgerOutlet), text("postings.cityName", d.postings.cityName),
        {"postings.payModes", d.postings.payModes.isEmpty()}, text("postings.auditReceive", d.postings.auditReceive),
        text("postings.receiveWords.action", d.postings.receiveWords.action),
        text("postings.receiveWords.what", d.postings.receiveWords.what)};
    // A desk that posts to a folio names how; one that issues receipts, their prefix.
    if (d.postings.postsToFolio) {
        f.push_back(number("postings.paidOut", d.postings.paidOut));
        f.push_back(text("postings.folioCode", d.postings.folioCode));
        f.push_back(text("postings.postedTitle", d.postings.postedTitle));
    }
    for (const pos::PayModeRule& r : d.postings.payModes)
        if (r.receipt)
            f.push_back(text("postings.receiptPrefix", d.postings.receiptPrefix));
    // A desk whose bills are priced in a preview dialog of their own names it.
    if (d.bills.partColumns) {
        f.push_back(text("bills.payModeWindow", d.bills.payModeWindow));
        f.push_back(text("bills.payModeCaption", d.bills.payModeCaption));
        f.push_back(text("bills.tipsLabel", d.bills.tipsLabel));
        f.push_back(text("bills.settledTitleOther", d.bills.settledTitleOther));
        f.push_back(text("bills.membershipColumn", d.bills.membershipColumn));
    }
    if (const auto& c = d.catalogue) {
        // inventoryButtons, shortCode and excludedOutlet may be empty: an
        // outlet with no buttons, no mark or nothing to leave out.
        for (const Field& x : {text("catalogue.outlet", c->outlet), list("catalogue.outletChoices", c->outletChoices),
                               text("catalogue.window", c->window), text("catalogue.caption", c->caption),
                               list("catalogue.kitchens", c->kitchens), text("catalogue.defaultKitchen", c->defaultKitchen),
                               list("catalogue.serviceTypes", c->serviceTypes),
                               text("catalogue.defaultServiceType", c->defaultServiceType),
                               text("catalogue.printTitle", c->printTitle)})
            f.push_back(x);
    }
    if (const auto& r = d.reports) {
        for (const Field& x : {text("reports.window", r->window), text("reports.caption", r->caption),
                               text("reports.heading", r->heading), text("reports.windowTitle", r->windowTitle),
                               {"reports.options", r->options.isEmpty()}, text("reports.salesView", r->salesView),
                               text("reports.itemSalesView", r->itemSalesView),
                               text("reports.itemSalesDayView", r->itemSalesDayView),
                               text("reports.staffMealsView", r->staffMealsView),
                               text("reports.staffMealsDayView", r->staffMealsDayView),
                               text("reports.staffMealPayMode", r->staffMealPayMode)})
            f.push_back(x);
    }
    if (const auto& r = d.rebill) {
        // bankParticularAccounts may be empty: no account's scheme row names its bank.
        for (const Field& x : {text("rebill.window", r->window), text("rebill.caption", r->caption),
                               text("rebill.right", r->right), text("rebill.auditTitle", r->auditTitle),
                               text("rebill.auditWords.action", r->auditWords.action),
                               text("rebill.auditWords.what", r->auditWords.what),
                               list("rebill.plainModes", r->plainModes), text("rebill.routingCaller", r->routingCaller)})
            f.push_back(x);
    }
    if (const auto& b = d.bookings) {
        // accountNames and reportSuffix may be empty: the shared names, no words after;
        // payModes too: bookings that take their advance as an amount alone.
        for (const Field& x :
             {text("bookings.window", b->window), text("bookings.caption", b->caption), text("bookings.heading", b->heading),
              text("bookings.listLabel", b->listLabel), text("bookings.voucher", b->voucher),
              text("bookings.series", b->series), text("bookings.advanceTable", b->advanceTable),
              text("bookings.routingCaller", b->routingCaller),
              text("bookings.pickerWindow", b->pickerWindow), text("bookings.pickerCaption", b->pickerCaption),
              number("bookings.reportOutlet", b->reportOutlet), text("bookings.reportView", b->reportView),
              text("bookings.reportTemplate", b->reportTemplate), text("bookings.reportName", b->reportName)})
            f.push_back(x);
    }
    return f;
}

std::vector<Field> fieldsOf(const outlets::Outlet& o)
{
    std::vector<Field> f = {text("mealWindow", o.mealWindow), list("orderTypes", o.orderTypes),
                            text("defaultServiceCode", o.defaultServiceCode)};
    if (const auto& k = o.kitchen)
        for (const Field& x : {list("kitchen.ticketTemplates", k->ticketTemplates),
                               text("kitchen.courseTemplate", k->courseTemplate), text("kitchen.outletName", k->outletName),
                               list("kitchen.remarks", k->remarks), list("kitchen.courses", k->courses),
                               text("kitchen.auditCourse", k->auditCourse)})
            f.push_back(x);
    if (const auto& k = o.kitchen; k && k->fire)
        for (const Field& x : {text("kitchen.fire.kitchenOutlet", k->fire->kitchenOutlet),
                               text("kitchen.fire.fireTemplate", k->fire->fireTemplate),
                               text("kitchen.fire.othersTemplate", k->fire->othersTemplate)})
            f.push_back(x);
    // A bill tab that asks of the amount left names Enter's answer to its questions.
    if (o.billTab.amountLeaveAsks)
        f.push_back({"billTab.amountQuestions", o.billTab.amountQuestions == pos::EnterAnswers::Unnamed});
    if (const auto& t = o.tables; t && t->orderSplitWindow.isEmpty())
        // An outlet without a bill split names its table change alone.
        f.push_back(text("tables.changeWindow", t->changeWindow));
    else if (t)
        // splitWindow may be empty: an outlet that opens another's split (orderSplitWindow).
        for (const Field& x : {text("tables.changeWindow", t->changeWindow), text("tables.splitTable", t->splitTable),
                               text("tables.orderSplitWindow", t->orderSplitWindow),
                               text("tables.splitCaption", t->splitCaption), text("tables.splitHeading", t->splitHeading),
                               text("tables.splitTransferCaption", t->splitTransferCaption),
                               text("tables.splitAuditDetails", t->splitAuditDetails),
                               text("tables.splitAuditAction", t->splitAuditAction)})
            f.push_back(x);
    if (const auto& b = o.buffets)
        // window may be empty: an outlet that only sells the main restaurant's buffets.
        for (const Field& x : {text("buffets.linkTable", b->linkTable), text("buffets.orderType", b->orderType),
                               text("buffets.serviceCode", b->serviceCode), text("buffets.postedTitle", b->postedTitle)})
            f.push_back(x);
    return f;
}

// The windows a desk names, each with the part that names it.
QStringList windowsOf(const pos::Desk& d)
{
    QStringList w = {d.orders.window};
    if (d.catalogue)
        w << d.catalogue->window;
    if (d.reports)
        w << d.reports->window;
    if (d.rebill)
        w << d.rebill->window;
    if (d.bookings)
        w << d.bookings->window << d.bookings->pickerWindow;
    return w;
}
QStringList windowsOf(const outlets::Outlet& o)
{
    QStringList w = windowsOf(static_cast<const pos::Desk&>(o));
    if (o.tables)
        w << o.tables->changeWindow << o.tables->splitWindow;
    if (o.buffets)
        w << o.buffets->window;
    w.removeAll(QString());
    return w;
}

}  // namespace

class DeskDescriptions : public OutletTest {};

TEST_F(DeskDescriptions, NoFieldIsEmptyWhereItsPartIsPresent)
{
    for (const pos::Desk* d : allDesks()) {
        SCOPED_TRACE(d->id.key.toStdString());
        for (const Field& f : fieldsOf(*d))
            EXPECT_FALSE(f.empty) << f.name;
    }
    for (const outlets::Outlet& o : outlets::outletDescriptions()) {
        SCOPED_TRACE(o.id.key.toStdString());
        for (const Field& f : fieldsOf(o))
            EXPECT_FALSE(f.empty) << f.name;
    }
}

// Enter's answer to the item look-up's "Sorry item not foud,do you want to
// continue ?" is each desk's own: No at the bar and the bakery, whose
// questions all answer No; the first button, Yes, at the desks that name
// none. A desk that names no answer is refused where it would be asked.
TEST_F(DeskDescriptions, EachDeskNamesItsOwnAnswerToTheItemNotFoundQuestion)
{
    struct Row {
        const char* window;
        bool answersNo;
    };
    const Row rows[] = {{"frmRestOrder", false}, {"frmRestOrderB", true}, {"frmRestOrderK", true},
                        {"frmRestOrderR", false}, {"frmRestOrderS", false}, {"frmSPAOrder", false},
                        {"frmGFOrder", false},   {"frmHLDOrder", false}};
    std::vector<const pos::Desk*> desks = allDesks();
    desks.push_back(&spa::spaDesk());
    desks.push_back(&giftshop::giftShopDesk());
    ASSERT_EQ(desks.size(), std::size(rows));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.window);
        const auto d = std::find_if(desks.begin(), desks.end(),
                                    [&](const pos::Desk* x) { return x->orders.window == QLatin1String(r.window); });
        ASSERT_NE(d, desks.end());
        EXPECT_EQ(pos::itemNotFoundAnswersNo((*d)->orders), r.answersNo);
    }
    pos::Orders unnamed;
    unnamed.window = QStringLiteral("frmNew");
    EXPECT_THROW(pos::itemNotFoundAnswersNo(unnamed), std::logic_error);
}

// Enter's answer to the bill tab's amount questions ("Amount is Empty",
// "Amount Is not Full.") is each asking tab's own: No at the bakery, whose
// questions all answer No; the first button, Yes, at fine dining, whose
// questions name none. A tab that asks and names no answer is refused where
// it would ask.
TEST_F(DeskDescriptions, EachTabThatAsksOfTheAmountNamesItsOwnAnswer)
{
    struct Row {
        const char* window;
        bool asks;
        bool answersNo;
    };
    const Row rows[] = {{"frmRestOrder", false, false}, {"frmRestOrderB", true, true}, {"frmRestOrderK", false, false},
                        {"frmRestOrderR", true, false}, {"frmRestOrderS", false, false}};
    ASSERT_EQ(outlets::outletDescriptions().size(), std::size(rows));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.window);
        const auto& all = outlets::outletDescriptions();
        const auto o = std::find_if(all.begin(), all.end(),
                                    [&](const outlets::Outlet& x) { return x.orders.window == QLatin1String(r.window); });
        ASSERT_NE(o, all.end());
        EXPECT_EQ(o->billTab.amountLeaveAsks, r.asks);
        if (r.asks) {
            EXPECT_EQ(outlets::amountQuestionsAnswerNo(*o), r.answersNo);
        }
    }
    outlets::Outlet unnamed = outlets::describeMainRestaurant();
    unnamed.billTab.amountLeaveAsks = true;
    EXPECT_THROW(outlets::amountQuestionsAnswerNo(unnamed), std::logic_error);
}

// The order tab's start where the desks differ: "&Continue" answered Yes
// leaves the cursor in the item code at the main restaurant, in the item
// name at the bakery, the bar, fine dining and the pool bar; and "&K.O.T"
// is usable when the window opens only at the main restaurant, the others
// waiting for a line stored or edited; "&Item Edit" is usable when the
// window opens only at the main restaurant, whose load disables no button,
// the others waiting for a line picked; a waiter found sends the cursor to
// the PAX, at the bar straight to the item code; the meal chooser shows
// the order type it was handed everywhere but at the bakery.
TEST_F(DeskDescriptions, EachDeskNamesHowItsOrderTabStarts)
{
    struct Row {
        const char* window;
        bool toItemName;
        bool ticketAtLoad;
        bool itemEditAtLoad;
        bool waiterToItemCode;
        bool mealTypeShown;  // the meal chooser's label of the order type it was handed
    };
    const Row rows[] = {{"frmRestOrder", false, true, true, false, true}, {"frmRestOrderB", true, false, false, false, false},
                        {"frmRestOrderK", true, false, false, true, true}, {"frmRestOrderR", true, false, false, false, true},
                        {"frmRestOrderS", true, false, false, false, true}};
    const auto& all = outlets::outletDescriptions();
    ASSERT_EQ(all.size(), std::size(rows));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.window);
        const auto o = std::find_if(all.begin(), all.end(),
                                    [&](const outlets::Outlet& x) { return x.orders.window == QLatin1String(r.window); });
        ASSERT_NE(o, all.end());
        EXPECT_EQ(o->lineEntry.continueToItemName, r.toItemName);
        EXPECT_EQ(o->mealTypeShown, r.mealTypeShown);
        EXPECT_EQ(o->lineEntry.itemEditAtLoad, r.itemEditAtLoad);
        EXPECT_EQ(o->lineEntry.waiterToItemCode, r.waiterToItemCode);
        ASSERT_TRUE(o->kitchen.has_value());
        EXPECT_EQ(o->kitchen->ticketButtonAtLoad, r.ticketAtLoad);
    }
}

// Each desk that sells: whether a bill is received in parts, and the
// settled table the database holds for it: keyed by the bill where it is
// received at once (a second row of it is refused there), a row for each
// receipt where it is received in parts.
TEST_F(DeskDescriptions, EachSettledTableIsKeyedByTheBillUnlessItsDeskTakesABillInParts)
{
    struct Row {
        const char* key;
        bool inParts;
    };
    const Row rows[] = {{"restaurant", false}, {"bakery", false}, {"bar", false},  {"finedining", true},
                        {"poolbar", false},    {"spa", true},     {"giftshop", true}, {"housekeeping", true}};
    std::vector<const pos::Desk*> desks;
    for (const outlets::Outlet& o : outlets::outletDescriptions())
        desks.push_back(&o);
    desks.push_back(&spa::spaDesk());
    desks.push_back(&giftshop::giftShopDesk());
    desks.push_back(&laundry::laundryDesk());
    ASSERT_EQ(desks.size(), std::size(rows));
    Database& db = database();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        const auto d = std::find_if(desks.begin(), desks.end(),
                                    [&](const pos::Desk* x) { return x->id.key == QLatin1String(r.key); });
        ASSERT_NE(d, desks.end());
        EXPECT_EQ((*d)->bills.receivedInParts, r.inParts);
        const QString table = (*d)->bills.settledTable;
        const bool keyed =
            db.backend() == Backend::SQLite
                ? db.exists(QStringLiteral("SELECT 1 FROM pragma_table_info('%1') WHERE pk > 0").arg(table))
                : db.exists("SELECT 1 FROM pg_constraint WHERE conrelid = to_regclass(?) AND contype = 'p'",
                            {table.toLower()});
        EXPECT_EQ(keyed, !r.inParts);
        // A receipt's row beside one already there: refused only on the key.
        db.exec(QStringLiteral("INSERT INTO %1(kotno, date, amount, paymode) VALUES(?, ?, 100, 'Cash')").arg(table),
                {990001, QDate(2024, 3, 30)});
        bool second = true;
        try {
            Transaction t(db);
            db.exec(QStringLiteral("INSERT INTO %1(kotno, date, amount, paymode) VALUES(?, ?, 50, 'Cash')").arg(table),
                    {990001, QDate(2024, 3, 30)});
            t.commit();
        } catch (const DbError&) {
            second = false;
        }
        EXPECT_EQ(second, r.inParts);
    }
}

TEST_F(DeskDescriptions, EachWindowNameBelongsToOneDeskAndIsRegistered)
{
    QStringList seen;
    auto check = [&](const QStringList& names) {
        for (const QString& n : names) {
            SCOPED_TRACE(n.toStdString());
            // The registry keys its names without case: two spellings are one window.
            EXPECT_FALSE(seen.contains(n, Qt::CaseInsensitive));
            seen << n;
            EXPECT_TRUE(windows::isInstalled(n));
        }
    };
    for (const outlets::Outlet& o : outlets::outletDescriptions())
        check(windowsOf(o));
    check(windowsOf(laundry::laundryDesk()));
    // An outlet's own order window is the instance type of its row.
    const outlets::Outlet& first = outlets::outletDescriptions().front();
    EXPECT_EQ(outlets::orderWindowType(first), std::type_index(typeid(frmRestOrder)));
    windows::open(first.orders.window);
    QWidget* shown = forms::findInstance(outlets::orderWindowType(first));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->objectName(), first.orders.window);
}

// The settlement engine runs a table whose rows agree with one another.
TEST_F(DeskDescriptions, EachPayModeTableIsOneTheSettlementCanRun)
{
    for (const pos::Desk* d : allDesks()) {
        SCOPED_TRACE(d->id.key.toStdString());
        QStringList modes;
        int others = 0, rooms = 0;
        for (const pos::PayModeRule& r : d->postings.payModes) {
            SCOPED_TRACE(r.mode.toStdString());
            if (r.mode.isEmpty())
                ++others;
            else {
                EXPECT_FALSE(modes.contains(r.mode));
                modes << r.mode;
            }
            rooms += r.folioLine;
            if (r.folioLine) {
                EXPECT_EQ(r.chargeTo, pos::ChargeTo::Room);
            }
            if (r.ledger == pos::Ledger::Account || r.ledger == pos::Ledger::Card) {
                EXPECT_EQ(r.chargeTo, pos::ChargeTo::Account);
                EXPECT_FALSE(r.ledgerType.isEmpty());
            }
            // An account row's text may be empty: the bar's other-pay-mode
            // and complimentary rows carry none.
            if (r.ledger == pos::Ledger::Card || r.ledger == pos::Ledger::Parts) {
                EXPECT_FALSE(r.routingCaller.isEmpty());
            }
            if (r.numberIsRoom) {
                EXPECT_NE(pos::roomRule(*d), nullptr);
            }
            if (!d->bills.partColumns) {
                EXPECT_FALSE(r.settledCode.isEmpty()) << "a settled row without pay-mode columns is told by its code";
            }
            if (r.folioLine || r.numberIsRoom) {
                EXPECT_TRUE(d->postings.postsToFolio);
            }
        }
        EXPECT_LE(others, 1);
        EXPECT_LE(rooms, 1);
        EXPECT_EQ(d->bills.pricedTypes.size(), 2);
        EXPECT_FALSE(pos::listedPayModes(*d).isEmpty());
    }
}

namespace {

const char* const kSettledAmountColumns[] = {"fldCash", "fldCredit", "fldCard", "fldVoid", "fldComp"};

// The bill `bill` of the desk, open with one line of 1150, received in full
// by `mode` to `chargeTo` through the one settlement as the bill tab hands
// it over after a preview: the amounts as the tab shows them.
pos::SettlementResult settledColumnsReceive(hotel::Database& db, const pos::Desk& d, qint64 bill, const QString& mode,
                                            const QString& chargeTo, const QString& guest = {},
                                            const QString& company = {})
{
    const QDate day(2024, 3, 30);
    test::openDeskBill(db, d, {.bill = bill, .price = Money::fromTaka(1150), .day = day});
    const Money total = Money::fromTaka(1150);
    pos::Settlement s;
    s.bill = bill;
    s.payMode = mode;
    s.chargeTo = chargeTo;
    s.table = QStringLiteral("5");
    s.date = day;
    s.waiter = QStringLiteral("W1");
    s.kotNo = QString::number(bill);
    s.orderType = QStringLiteral("TEST");
    s.amount = total;
    s.remark = QStringLiteral("MEMBER");
    s.kotList = QString::number(bill);
    s.priceText = QStringLiteral("1150");
    s.netText = QStringLiteral("1150.00");
    s.amountText = QStringLiteral("1150");
    s.state.FoodGross = total;
    s.state.BillGross = total;
    s.state.BillNet = total;
    s.state.BillSubTotal = total;
    s.state.BillGrandTotal = total;
    s.serviceCode = QStringLiteral("T0001");
    s.guestName = guest;
    s.company = company;
    return pos::settleBill(db, d, s, ClerkContext{day, QStringLiteral("CASHIER"), 1, QStringLiteral("desk-1")});
}

}  // namespace

// Each desk's settled row files a pay mode's amount in the column its own
// settlement names, as the ledger stores it: the bill is received in that
// mode and the stored row read by column name. A desk's rows taken over
// from another desk's table would file a void or a bank mode where that
// other desk does.
TEST_F(DeskDescriptions, EachDeskFilesEachPayModesAmountInItsOwnSettledColumn)
{
    test::addRoom(database(), {.no = 101});
    test::addStay(database(), {.room = 101});
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES"
                    "('HA0200', 'ACME LTD', 'COMPANY', NULL), ('HA0118', 'CITY VISA', 'CARD', NULL), "
                    "('HA0114', 'BKASH', 'OTHERS', NULL)");
    const outlets::Outlet restaurant = outlets::describeMainRestaurant();
    const outlets::Outlet bakery = outlets::describeBakery();
    const outlets::Outlet bar = outlets::describeBar();
    const outlets::Outlet fineDining = outlets::describeFineDining();
    const outlets::Outlet poolBar = outlets::describePoolBar();
    const pos::Desk& spa = spa::spaDesk();
    struct Case {
        const pos::Desk* desk;
        const char* deskName;
        const char* mode;
        const char* column;  // "" : every amount column 0
    };
    const Case cases[] = {
        {&restaurant, "restaurant", "Cash", "fldCash"},
        {&restaurant, "restaurant", "Room Transfer", ""},
        {&restaurant, "restaurant", "Credit", "fldCredit"},
        {&restaurant, "restaurant", "Credit Card", "fldCard"},
        {&restaurant, "restaurant", "M-Banking", "fldVoid"},
        {&restaurant, "restaurant", "Bank Cheque", "fldVoid"},
        {&restaurant, "restaurant", "Complimentary", "fldComp"},
        {&restaurant, "restaurant", "Staff Sales", "fldCredit"},
        {&restaurant, "restaurant", "House Use", ""},
        {&restaurant, "restaurant", "Entertainment", "fldComp"},
        {&restaurant, "restaurant", "Void", ""},
        {&bakery, "bakery", "Cash", "fldCash"},
        {&bakery, "bakery", "Room Transfer", ""},
        {&bakery, "bakery", "Credit", "fldCredit"},
        {&bakery, "bakery", "Credit Card", "fldCard"},
        {&bakery, "bakery", "M-Banking", "fldVoid"},
        {&bakery, "bakery", "Bank Cheque", "fldVoid"},
        {&bakery, "bakery", "Complimentary", "fldComp"},
        {&bakery, "bakery", "Staff Sales", "fldCredit"},
        {&bakery, "bakery", "House Use", ""},
        {&bakery, "bakery", "Entertainment", "fldComp"},
        {&bakery, "bakery", "Void", ""},
        {&bar, "bar", "Cash", "fldCash"},
        {&bar, "bar", "Credit Card", "fldCard"},
        {&bar, "bar", "M-Banking", "fldVoid"},
        {&bar, "bar", "Bank Cheque", "fldVoid"},
        {&bar, "bar", "Complimentary", "fldComp"},
        {&bar, "bar", "Void", ""},
        {&fineDining, "fine dining", "Cash", "fldCash"},
        {&fineDining, "fine dining", "Room Transfer", ""},
        {&fineDining, "fine dining", "Credit", "fldCredit"},
        {&fineDining, "fine dining", "Credit Card", "fldCard"},
        {&fineDining, "fine dining", "M-Banking", "fldCredit"},
        {&fineDining, "fine dining", "Bank Cheque", "fldCredit"},
        {&fineDining, "fine dining", "Complimentary", "fldComp"},
        {&fineDining, "fine dining", "Staff Sales", "fldCredit"},
        {&fineDining, "fine dining", "House Use", ""},
        {&fineDining, "fine dining", "Entertainment", "fldComp"},
        {&fineDining, "fine dining", "Void", "fldVoid"},
        {&poolBar, "pool bar", "Cash", "fldCash"},
        {&poolBar, "pool bar", "Room Transfer", ""},
        {&poolBar, "pool bar", "Credit", "fldCredit"},
        {&poolBar, "pool bar", "Credit Card", "fldCard"},
        {&poolBar, "pool bar", "M-Banking", "fldCredit"},
        {&poolBar, "pool bar", "Bank Cheque", "fldCredit"},
        {&poolBar, "pool bar", "Complimentary", "fldComp"},
        {&poolBar, "pool bar", "Staff Sales", "fldCredit"},
        {&poolBar, "pool bar", "House Use", ""},
        {&poolBar, "pool bar", "Entertainment", "fldComp"},
        {&poolBar, "pool bar", "Void", "fldVoid"},
        {&spa, "SPA", "Cash", "fldCash"},
        {&spa, "SPA", "Room Transfer", ""},
        {&spa, "SPA", "Credit", "fldCredit"},
        {&spa, "SPA", "Credit Card", "fldCard"},
        {&spa, "SPA", "Complimentary", ""},
        {&spa, "SPA", "House Use", ""},
        {&spa, "SPA", "Void", ""},
    };
    qint64 bill = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1, %2").arg(QString::fromLatin1(c.deskName), QString::fromLatin1(c.mode)).toStdString());
        ASSERT_TRUE(c.desk->bills.partColumns);
        const QString mode = QString::fromLatin1(c.mode);
        ASSERT_NE(pos::payModeRule(*c.desk, mode), nullptr);
        const QString chargeTo = mode == QLatin1String("Room Transfer") ? QStringLiteral("101")
                                 : mode == QLatin1String("Credit Card") ? QStringLiteral("CITY VISA")
                                 : mode == QLatin1String("M-Banking") || mode == QLatin1String("Bank Cheque")
                                     ? QStringLiteral("BKASH")
                                     : QStringLiteral("ACME LTD");
        ++bill;
        ASSERT_EQ(settledColumnsReceive(database(), *c.desk, bill, mode, chargeTo).kind, pos::SettlementResult::Settled);
        const RecordSet rs =
            database().query(QStringLiteral("SELECT amount, paymode, fldCash, fldCredit, fldCard, fldVoid, fldComp "
                                            "FROM %1 WHERE kotno = ?")
                                 .arg(c.desk->bills.settledTable),
                             {bill});
        ASSERT_EQ(rs.rowCount(), 1);
        const RecordRow row = rs.row(0);
        EXPECT_EQ(row.money("amount"), Money::fromTaka(1150));
        EXPECT_EQ(row.text("paymode"), mode);
        for (const char* column : kSettledAmountColumns) {
            SCOPED_TRACE(column);
            const bool filed = QLatin1String(column) == QLatin1String(c.column);
            EXPECT_EQ(row.money(column), filed ? Money::fromTaka(1150) : Money());
        }
    }
}

// Each desk's money receipt stores the guest's name and the company as its
// own receipt writer quotes them: trimmed where that writer passes its texts
// through the shared quoting (the fine dining's), as the boxes hold them
// where it only doubles their apostrophes. The bill is received in cash with
// blanks around both texts and the receipt read back by column name.
TEST_F(DeskDescriptions, EachDesksMoneyReceiptStoresItsTextsTrimmedOrAsTypedAsItsWriterQuotesThem)
{
    const outlets::Outlet restaurant = outlets::describeMainRestaurant();
    const outlets::Outlet bakery = outlets::describeBakery();
    const outlets::Outlet bar = outlets::describeBar();
    const outlets::Outlet fineDining = outlets::describeFineDining();
    const outlets::Outlet poolBar = outlets::describePoolBar();
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES"
                    "('HA0118', 'CITY VISA', 'CARD', NULL)");
    struct Case {
        const pos::Desk* desk;
        const char* deskName;
        const char* mode;  // the desk's mode that issues a receipt
        bool trimmed;
    };
    const Case cases[] = {
        {&restaurant, "restaurant", "Cash", false},
        {&bakery, "bakery", "Cash", false},
        {&bar, "bar", "Cash", false},
        {&fineDining, "fine dining", "Cash", true},
        {&poolBar, "pool bar", "Cash", false},
        {&spa::spaDesk(), "SPA", "Credit Card", false},
        {&giftshop::giftShopDesk(), "gift shop", "Cash", false},
    };
    const QString guest = QStringLiteral("  KARIM AHMED "), company = QStringLiteral(" ACME LTD  ");
    qint64 bill = 700;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deskName);
        const QString mode = QString::fromLatin1(c.mode);
        ++bill;
        ASSERT_EQ(settledColumnsReceive(database(), *c.desk, bill, mode,
                                        mode == QLatin1String("Cash") ? QString() : QStringLiteral("CITY VISA"), guest,
                                        company)
                      .kind,
                  pos::SettlementResult::Settled);
        const RecordSet rs = database().query(QStringLiteral("SELECT OnAccountOf, fldCompany, PayMode FROM tblMoneyReceipt"));
        ASSERT_EQ(rs.rowCount(), 1);
        EXPECT_EQ(rs.text("OnAccountOf"), c.trimmed ? guest.trimmed() : guest);
        EXPECT_EQ(rs.text("fldCompany"), c.trimmed ? company.trimmed() : company);
        EXPECT_EQ(rs.text("PayMode"), mode);
        database().exec(QStringLiteral("DELETE FROM tblMoneyReceipt"));
    }
}
