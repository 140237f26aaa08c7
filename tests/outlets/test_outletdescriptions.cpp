// An outlet is its description: every description names tables and views the
// schema declares and leaves no field of a part it has empty; and a second,
// throw-away outlet built here (nowhere in the program) gets its tables and
// views from its description and a schema version, takes orders, is settled
// by cash and to a room's folio, counts in the revenue heads, the F&B
// summary and the stock issues, holds the day close and the check-out while
// a bill is open, and is left by the purge (which takes the main
// restaurant's bills alone), without a line of the program naming it.

#include "orderfixture.h"

#include "admin/purge.h"
#include "reportengine/reportschema.h"
#include "core/schema.h"
#include "nightaudit/dayclose.h"
#include "outlets/orderentry.h"
#include "outlets/outlets.h"
#include "outlets/outletschema.h"
#include "pos/paymodes.h"
#include "reportlauncher/collection.h"
#include "statements/revenueheads.h"

using namespace hotel;
using namespace hotel::outlets;

namespace {

// Every view the registered modules create, by the statement that creates
// or replaces it (as SQLite is given it), lower-cased.
QStringList declaredViews()
{
    // Goes through the modules, their versions and their steps in turn. A view that a later
    // version creates again is listed twice, which does no harm because the list is only asked
    // whether it contains a name.
    QStringList views;
    const Dialect sqlite(Backend::SQLite);
    for (const schema::Module& m : schema::modules())
        for (const schema::Version& v : m.versions)
            for (const schema::Step& s : v.steps) {
                // A step carries either fixed SQL or a function that writes it for a dialect; the
                // function wins when it is set. simplified() turns line breaks and runs of spaces
                // into single spaces, so a statement spread over several lines still matches the
                // one-space prefix below, and the view's name ends at the next space.
                const QString sql = (s.bySql ? s.bySql(sqlite) : s.sql).simplified();
                // The name must follow these words directly. "create view  vwSalesTD AS SELECT
                // ..." gives "vwsalestd"; callers have to lower-case what they look up.
                const QString create = QStringLiteral("CREATE VIEW ");
                if (sql.startsWith(create, Qt::CaseInsensitive))
                    views << sql.mid(create.size()).section(QLatin1Char(' '), 0, 0).toLower();
            }
    return views;
}

// A field's path in the description paired with its value. The path is the text a fault prints, so
// renaming one changes the messages the tests compare.
struct Named {
    const char* what;
    QString value;
};

// The tables and views a description names, by its parts.
QVector<Named> tablesOf(const Outlet& o)
{
    // These six belong to parts every outlet has, so they are listed without a condition; an empty
    // one is then reported as a fault and not passed over.
    QVector<Named> t = {{"orders.linesTable", o.orders.linesTable},   {"bills.headerTable", o.bills.headerTable},
                        {"bills.discountTable", o.bills.discountTable}, {"bills.linesTable", o.bills.linesTable},
                        {"bills.settledTable", o.bills.settledTable}, {"bills.challanTable", o.bills.challanTable}};
    // Having a tables part is not enough: the split table counts only when the outlet also splits
    // orders. An outlet that merely changes tables may leave splitTable empty.
    if (o.tables && !o.tables->orderSplitWindow.isEmpty())
        t << Named{"tables.splitTable", o.tables->splitTable};
    if (o.buffets)
        t << Named{"buffets.linkTable", o.buffets->linkTable};
    if (o.bookings)
        t << Named{"bookings.advanceTable", o.bookings->advanceTable};
    return t;
}

QVector<Named> viewsOf(const Outlet& o)
{
    // Views come from the reports and bookings parts alone, so an outlet with neither gives an
    // empty list and has no view to answer for.
    QVector<Named> v;
    // Once the reports part is there, each of its views must be named, including those an outlet
    // shares with another.
    if (o.reports)
        v << Named{"reports.salesView", o.reports->salesView} << Named{"reports.itemSalesView", o.reports->itemSalesView}
          << Named{"reports.itemSalesDayView", o.reports->itemSalesDayView}
          << Named{"reports.staffMealsView", o.reports->staffMealsView}
          << Named{"reports.staffMealsDayView", o.reports->staffMealsDayView}
          << Named{"reports.billsView", o.reports->billsView} << Named{"reports.postingView", o.reports->postingView}
          << Named{"reports.revenueLinesView", o.reports->revenueLinesView}
          << Named{"reports.tipsView", o.reports->tipsView};
    if (o.bookings)
        v << Named{"bookings.reportView", o.bookings->reportView};
    return v;
}

// The fields a description must fill, by the parts it has. Fields that may
// stay empty (a part's optional windows, the advance report's suffix, a
// desk that excludes no outlet) are not listed.
QVector<Named> requiredOf(const Outlet& o)
{
    // Lists are joined into one string so that they pass through the same emptiness test as plain
    // fields: a list without entries joins to an empty string and is reported.
    QVector<Named> r = {{"id.key", o.id.key},
                        {"id.heading", o.id.heading},
                        {"orders.window", o.orders.window},
                        {"orders.caption", o.orders.caption},
                        {"orders.auditItemEdit", o.orders.auditItemEdit},
                        {"orders.auditItemCancel", o.orders.auditItemCancel},
                        {"bills.titleOther", o.bills.titleOther},
                        {"bills.settledTitleOther", o.bills.settledTitleOther},
                        {"bills.printTemplate", o.bills.printTemplate},
                        {"bills.auditPreview", o.bills.auditPreview},
                        {"bills.payModeWindow", o.bills.payModeWindow},
                        {"bills.payModeCaption", o.bills.payModeCaption},
                        {"bills.tipsLabel", o.bills.tipsLabel},
                        {"postings.ledgerOutlet", o.postings.ledgerOutlet},
                        {"postings.cityName", o.postings.cityName},
                        {"postings.payModes", pos::listedPayModes(o).join(',')},
                        {"postings.auditReceive", o.postings.auditReceive},
                        {"mealWindow", o.mealWindow},
                        {"orderTypes", o.orderTypes.join(',')},
                        {"defaultServiceCode", o.defaultServiceCode}};
    // The folio code and the posted title are used for charges to a room, so an outlet that does
    // not post to the folio may leave them blank.
    if (o.postings.postsToFolio)
        r << Named{"postings.folioCode", o.postings.folioCode} << Named{"postings.postedTitle", o.postings.postedTitle};
    if (o.catalogue)
        r << Named{"catalogue.outlet", o.catalogue->outlet} << Named{"catalogue.outletChoices", o.catalogue->outletChoices.join(',')}
          << Named{"catalogue.window", o.catalogue->window} << Named{"catalogue.caption", o.catalogue->caption}
          << Named{"catalogue.kitchens", o.catalogue->kitchens.join(',')}
          << Named{"catalogue.defaultKitchen", o.catalogue->defaultKitchen}
          << Named{"catalogue.serviceTypes", o.catalogue->serviceTypes.join(',')}
          << Named{"catalogue.defaultServiceType", o.catalogue->defaultServiceType}
          << Named{"catalogue.printTitle", o.catalogue->printTitle};
    if (o.reports) {
        r << Named{"reports.window", o.reports->window} << Named{"reports.caption", o.reports->caption}
          << Named{"reports.heading", o.reports->heading} << Named{"reports.windowTitle", o.reports->windowTitle}
          << Named{"reports.staffMealPayMode", o.reports->staffMealPayMode};
        // The name is demanded only with a summary row above zero; an outlet whose row is 0 may
        // leave it empty.
        if (o.reports->summaryRow > 0)
            r << Named{"reports.summaryName", o.reports->summaryName};
        // Without options the loop below would add nothing and the gap would go unseen. An entry
        // with an empty value is put in by hand, so faultsOf prints "reports.options: empty".
        if (o.reports->options.isEmpty())
            r << Named{"reports.options", QString()};
        // The options share the same three labels, so a fault tells which field is empty but not
        // in which option; look through the outlet's whole option list.
        for (const ReportOption& opt : o.reports->options)
            r << Named{"reports.options.control", opt.control} << Named{"reports.options.view", opt.view}
              << Named{"reports.options.templ", opt.templ};
    }
    if (o.rebill)
        r << Named{"rebill.window", o.rebill->window} << Named{"rebill.caption", o.rebill->caption}
          << Named{"rebill.right", o.rebill->right} << Named{"rebill.auditTitle", o.rebill->auditTitle}
          << Named{"rebill.plainModes", o.rebill->plainModes.join(',')}
          << Named{"rebill.routingCaller", o.rebill->routingCaller};
    if (o.bookings)
        r << Named{"bookings.window", o.bookings->window} << Named{"bookings.caption", o.bookings->caption}
          << Named{"bookings.heading", o.bookings->heading} << Named{"bookings.listLabel", o.bookings->listLabel}
          << Named{"bookings.voucher", o.bookings->voucher} << Named{"bookings.series", o.bookings->series}
          << Named{"bookings.routingCaller", o.bookings->routingCaller}
          << Named{"bookings.pickerWindow", o.bookings->pickerWindow}
          << Named{"bookings.pickerCaption", o.bookings->pickerCaption}
          << Named{"bookings.reportTemplate", o.bookings->reportTemplate}
          << Named{"bookings.reportName", o.bookings->reportName};
    if (o.kitchen)
        r << Named{"kitchen.ticketTemplates", o.kitchen->ticketTemplates.join(',')}
          << Named{"kitchen.courseTemplate", o.kitchen->courseTemplate} << Named{"kitchen.outletName", o.kitchen->outletName}
          << Named{"kitchen.courses", o.kitchen->courses.join(',')} << Named{"kitchen.auditCourse", o.kitchen->auditCourse};
    // The same condition as in tablesOf, turned round: without an order split window only the
    // table change window is needed, with one the split's captions and audit texts are needed too.
    // Keep the two functions in step when the condition changes.
    if (o.tables && o.tables->orderSplitWindow.isEmpty())
        r << Named{"tables.changeWindow", o.tables->changeWindow};  // no bill split
    else if (o.tables)
        r << Named{"tables.changeWindow", o.tables->changeWindow}
          << Named{"tables.orderSplitWindow", o.tables->orderSplitWindow}
          << Named{"tables.splitCaption", o.tables->splitCaption} << Named{"tables.splitHeading", o.tables->splitHeading}
          << Named{"tables.splitTransferCaption", o.tables->splitTransferCaption}
          << Named{"tables.splitAuditDetails", o.tables->splitAuditDetails}
          << Named{"tables.splitAuditAction", o.tables->splitAuditAction};
    if (o.buffets)
        r << Named{"buffets.orderType", o.buffets->orderType} << Named{"buffets.serviceCode", o.buffets->serviceCode}
          << Named{"buffets.postedTitle", o.buffets->postedTitle};
    return r;
}

// What a description lacks: a table or view the schema does not declare, an
// empty field of a part it has.
QStringList faultsOf(const Outlet& o)
{
    // Faults come out in a fixed order: tables, then views, then empty fields, each in the order
    // its list names them. The tests compare the whole list, so the order and the wording are part
    // of the result.
    QStringList faults;
    // Collected once for the whole call, since it means walking through every step of every
    // module.
    const QStringList views = declaredViews();
    // A table without declared columns counts as undeclared. The empty name is tested first, so
    // the schema is never asked about it.
    for (const Named& n : tablesOf(o))
        if (n.value.isEmpty() || schema::declaredColumns(n.value).empty())
            faults << QStringLiteral("%1 (%2): no table").arg(QLatin1String(n.what), n.value);
    // declaredViews holds lower-case names, so the description's name is lowered before the lookup
    // and may be written in any case.
    for (const Named& n : viewsOf(o))
        if (n.value.isEmpty() || !views.contains(n.value.toLower()))
            faults << QStringLiteral("%1 (%2): no view").arg(QLatin1String(n.what), n.value);
    for (const Named& n : requiredOf(o))
        if (n.value.isEmpty())
            faults << QStringLiteral("%1: empty").arg(QLatin1String(n.what));
    return faults;
}

// A throw-away outlet: the main restaurant's kind of desk with tables, views,
// windows, ledger name, receipts and marks of its own. It shares the revenue
// views (its bills count where the restaurant's do) and the cancel record
// every outlet writes.
Outlet testDesk()
{
    // Starts from the main restaurant so that only the differences are written out. The lines
    // below reach into the catalogue, reports, rebill, bookings, tables and buffets without asking
    // whether they exist, so the main restaurant must keep all of these parts.
    Outlet o = mainRestaurant();
    // Filled by position: the key, the heading, then the Service Entry close's message and the
    // administrator's. The leading spaces and the quotes belong to the messages, which the tests
    // compare letter by letter.
    o.id = {QStringLiteral("testdesk"), QStringLiteral("Test Desk"), QStringLiteral(" 'Test Desk' Bill is pending..."),
            QStringLiteral(" Test Desk Bill is pending...")};
    o.catalogue->outlet = QStringLiteral("Test Desk");
    o.catalogue->outletChoices = {QStringLiteral("Test Desk")};
    o.catalogue->window = QStringLiteral("frmTestDeskMenu");
    o.catalogue->printTitle = QStringLiteral("Test Desk Menu");
    // Appears in the item lists as the mark "_TDK", where the restaurant's own items show "_RST".
    o.catalogue->shortCode = QStringLiteral("TDK");
    o.orders.window = QStringLiteral("frmTestDeskOrder");
    // This name and the other table and view names below do double duty: the schema steps made
    // from the description create them, and the tests' own SQL spells them out. Change them in
    // both places.
    o.orders.linesTable = QStringLiteral("salesTD");
    o.bills.headerTable = QStringLiteral("tbldiscountTD");
    o.bills.discountTable = QStringLiteral("AllTDDiscount");
    o.bills.linesTable = QStringLiteral("SalesSubTD");
    o.bills.settledTable = QStringLiteral("billTD");
    o.postings.ledgerOutlet = QStringLiteral("TEST DESK");
    // Written to the paid_out column of the folio line; the test finds the posting by this value
    // together with the posted title.
    o.postings.paidOut = 9;
    o.postings.folioCode = QStringLiteral("SBA01");
    o.postings.postedTitle = QStringLiteral("Test Desk Bill");
    o.postings.receiptPrefix = QStringLiteral("T");
    o.postings.cityName = QStringLiteral("Test Desk");
    o.postings.auditReceive = QStringLiteral("Test Desk Bill Receive");
    o.reports->window = QStringLiteral("frmTestDeskReport");
    // The posting, revenue lines and tips views are not set in this block. They stay the
    // restaurant's, which is what brings this desk's bills into the shared revenue figures.
    o.reports->salesView = QStringLiteral("vwSalesTD");
    o.reports->itemSalesView = QStringLiteral("vwItemWiseSalesTD");
    o.reports->itemSalesDayView = QStringLiteral("vwItemWiseSalesDetailsTD");
    o.reports->staffMealsView = QStringLiteral("vwDailyExeMealsStatementTD");
    o.reports->staffMealsDayView = QStringLiteral("vwDailyExeMealsSummaryTD");
    o.reports->billsView = QStringLiteral("vwRestaurantSalesTD");
    // A row number above zero puts the outlet into the F&B summary and makes summaryName
    // compulsory. It is also the fldId of the row, and the summary test counts on it being the
    // highest there.
    o.reports->summaryRow = 9;
    o.reports->summaryName = QStringLiteral("TEST DESK");
    o.rebill->window = QStringLiteral("frmTestDeskRebill");
    o.bookings->window = QStringLiteral("frmTestDeskAdvance");
    o.bookings->series = QStringLiteral("TestDeskAdvance");
    o.bookings->advanceTable = QStringLiteral("tblTestDeskAdvance");
    o.bookings->pickerWindow = QStringLiteral("frmTestDeskAdvanceList");
    o.bookings->reportView = QStringLiteral("vwTestDeskCollection");
    o.tables->splitTable = QStringLiteral("salesSeperatorTD");
    // Only the split window is cleared. The order split window keeps the restaurant's value, and
    // that is the one tablesOf and requiredOf go by.
    o.tables->splitWindow.clear();
    o.tables->changeWindow = QStringLiteral("frmTestDeskTableChange");
    o.buffets->window.clear();
    o.buffets->linkTable = QStringLiteral("tblBuffetLinkTD");
    o.mealWindow = QStringLiteral("frmTestDeskModule");
    o.bills.payModeWindow = QStringLiteral("frmTestDeskPaymode");
    // Comes last because it is given the description itself: whatever it reads from o must already
    // be the test desk's and no longer the restaurant's.
    o.reports->options = restaurantReportOptions(o);
    return o;
}

}  // namespace

// The schema's modules are registered with the test database.
class OutletDescriptions : public OutletTest {};

// The first half holds the installed outlets to the check; the second breaks a copy on purpose, so
// that a check which had stopped finding anything would fail here.
TEST_F(OutletDescriptions, EveryDescriptionNamesDeclaredTablesAndViewsAndFillsThePartsItHas)
{
    // With no outlets installed the loop would pass without having checked anything.
    ASSERT_FALSE(outletDescriptions().isEmpty());
    for (const Outlet& o : outletDescriptions())
        EXPECT_EQ(faultsOf(o), QStringList()) << qPrintable(o.id.key);
    // The check finds what is missing.
    Outlet broken = mainRestaurant();
    // One fault of each kind: an undeclared table, an undeclared view and a blank field.
    broken.bills.settledTable = QStringLiteral("billNowhere");
    broken.reports->billsView = QStringLiteral("vwNowhere");
    broken.rebill->auditTitle.clear();
    // The lists must be equal, so the main restaurant may show no other fault and the three must
    // come as tables, views, fields. The first two messages quote the wrong name in brackets; an
    // empty field has none to quote.
    EXPECT_EQ(faultsOf(broken), QStringList({"bills.settledTable (billNowhere): no table",
                                             "reports.billsView (vwNowhere): no view", "rebill.auditTitle: empty"}));
}

// Which day close an open bill of the day holds, outlet by outlet: the
// Service Entry close asks the main restaurant and the bar, the
// administrator's the main restaurant alone; the other outlets hold neither.
TEST_F(OutletDescriptions, AnOpenBillOfTheDayHoldsOnlyTheDayClosesThatAskItsOutlet)
{
    struct DayCloseHold {
        const char* key;
        const char* serviceEntry;
        const char* nightAudit;
    };
    // Matched by the outlet's key, so the order of rows is free. A newly installed outlet needs a
    // row of its own or the test stops at it.
    const DayCloseHold holds[] = {
        {"restaurant", " 'Restaurant' Bill is pending...", " Restaurant Bill is pending..."},
        {"bar", " 'BAR' Bill is pending...", ""},
        {"bakery", "", ""},
        {"finedining", "", ""},
        {"poolbar", "", ""},
    };
    const QDate day(2024, 3, 30);
    // Gives each outlet its own numbers: the first gets LineId 9001 and bill 801, the second 9002
    // and 802.
    int line = 0;
    for (const Outlet& o : outletDescriptions()) {
        SCOPED_TRACE(o.id.key.toStdString());
        const DayCloseHold* want = nullptr;
        for (const DayCloseHold& h : holds)
            if (o.id.key == QLatin1String(h.key))
                want = &h;
        ASSERT_NE(want, nullptr) << "an installed outlet with no row";
        ++line;
        // An open bill is made of one order line dated on the day, with paid, closer and cancel
        // all 'N'. No header or settled bill is written, so the answers below rest on the order
        // line alone.
        seed(QStringLiteral("INSERT INTO %1(LineId, itemcode, kotno, date, tableno, paid, closer, cancel, totalprice) "
                            "VALUES(?, 'X1', ?, ?, '7', 'N', 'N', 'N', 100)")
                 .arg(o.orders.linesTable),
             {9000 + line, 800 + line, day});
        // Both closes are asked about the same open line, so a difference between the two answers
        // comes from who runs the close and not from the data.
        EXPECT_EQ(nightaudit::checkDayClose(database(), day, nightaudit::CloseRunner::ServiceEntry).message,
                  QString::fromLatin1(want->serviceEntry));
        EXPECT_EQ(nightaudit::checkDayClose(database(), day, nightaudit::CloseRunner::NightAudit).message,
                  QString::fromLatin1(want->nightAudit));
        // Closes the line before the next outlet's turn. Left open, the restaurant's bill would
        // still hold the close when the bar or the bakery is tested, and their rows would get the
        // restaurant's message.
        seed(QStringLiteral("UPDATE %1 SET paid = 'Y', closer = 'Y'").arg(o.orders.linesTable));
    }
}

// How each outlet reads "R" and a room in its table box: the bakery takes
// the up to four characters after the R whole, so "R12A" names no room; the
// others take their leading digits. Five digits are read as four by all.
TEST_F(OutletDescriptions, EachOutletReadsTheRoomAfterTheRAsItsOwn)
{
    const struct {
        const char* key;
        bool lettersRefused;
    } rows[] = {
        {"restaurant", false}, {"bar", false}, {"bakery", true}, {"finedining", false}, {"poolbar", false},
    };
    for (const Outlet& o : outletDescriptions()) {
        SCOPED_TRACE(o.id.key.toStdString());
        // Finds the row by key; the assertion must come before want is read, because for an outlet
        // without a row it points past the end of the array.
        const auto* want = std::find_if(std::begin(rows), std::end(rows),
                                        [&](const auto& r) { return o.id.key == QLatin1String(r.key); });
        ASSERT_NE(want, std::end(rows)) << "an installed outlet with no row";
        // Written with a small r on purpose, so the letter's case is covered along with the
        // digits: the bakery takes "12a" and refuses it, the others stop at the a and read room
        // 12.
        const TableRef letters = parseTableRef(o, QStringLiteral("r12a"));
        EXPECT_EQ(letters.kind, want->lettersRefused ? TableRef::Invalid : TableRef::Room);
        // The room number is compared only where the text names a room; for a refused one just the
        // kind is checked.
        if (!want->lettersRefused) {
            EXPECT_EQ(letters.room, 12);
        }
        // Only four characters after the R count: of "R12345" the 5 is dropped and room 1234 is
        // left, in the bakery as well, since those four are all digits.
        const TableRef five = parseTableRef(o, QStringLiteral("R12345"));
        EXPECT_EQ(five.kind, TableRef::Room);
        EXPECT_EQ(five.room, 1234);
    }
}

// The throw-away outlet installed for the test, its schema version run on
// the test's database, and both taken out again after it.
class SecondOutlet : public OrderTest {
protected:
    // The order matters. The outlet is added before its module, because the steps are made from
    // desk(), which reads the outlet back from the installed list; the upgrade then creates the
    // tables the orders are written to.
    void prepare() override
    {
        OrderTest::prepare();
        addOutletForTest(testDesk());
        // Set once the outlet is in the list, so TearDown does not try to remove one that was
        // never added when prepare fails earlier.
        m_installed = true;
        // The whole schema of the outlet is a single version whose steps come from the
        // description; no table is written out by hand in this fixture.
        schema::registerModule(schema::Module{QStringLiteral("testdesk"), {schema::Version{1, outletSteps(desk())}}});
        schema::upgrade(database());
        // One food item at 500 and one beverage at 100, so the summary test can tell the two
        // columns apart. Their outlet must be spelled as in the desk's catalogue, "Test Desk".
        addItem("T0001", "Test Pastry", 500, "Others", "FOOD", "Test Desk", "Restaurant");
        addItem("T0002", "Test Tea", 100, "Soft Drink", "BEVERAGE", "Test Desk", "Restaurant");
    }
    // Undoes prepare, whose changes would otherwise reach later tests: the module's name is
    // registered again without versions and the outlet is taken from the list. The base class goes
    // last.
    void TearDown() override
    {
        schema::registerModule(schema::Module{QStringLiteral("testdesk"), {}});
        if (m_installed)
            removeOutletForTest(QStringLiteral("testdesk"));
        OrderTest::TearDown();
    }

    // Relies on the test outlet standing last in the list. Another outlet added after it in the
    // same test would silently become the desk under test.
    const Outlet& desk() const { return outletDescriptions().back(); }

    // Without a bill number the line starts a bill of its own, whose number is in the result; pass
    // that number back to add further lines to the same bill.
    OrderLineResult order(const QString& table, const QString& code, const QString& qty, const QString& price,
                          qint64 bill = 0)
    {
        return saveOrderLine(database(), desk(), line(table, code, qty, price, bill), clerk());
    }

    // The bill of a table or room loaded, previewed without service charge
    // or VAT and settled in the pay mode.
    SettlementResult settle(const QString& table, const QString& payMode, const QString& chargeTo = {})
    {
        // Follows the path of a bill at the desk: load, record, settle. Each step takes its
        // figures from the one before, so none can be left out or moved.
        const LoadedBill b = loadBill(database(), desk(), parseTableRef(table), clerk());
        // EXPECT and not ASSERT, because a GoogleTest ASSERT returns without a value and cannot
        // stand in a function that returns a result. When loading fails the rest still runs, so
        // look at this failure first.
        EXPECT_EQ(b.kind, LoadedBill::Loaded);
        // Just the head, the discounts and the guest are filled in; the other fields keep their
        // defaults, which leaves the bill without service charge and VAT.
        BillRecord rec;
        rec.head = b.head;
        rec.discounts = b.discounts;
        rec.guestName = b.guestName;
        const RecordedBill r = recordBill(database(), desk(), rec, clerk());
        Settlement s;
        s.bill = b.head.bill;
        s.table = b.head.table;
        s.room = b.head.room;
        s.date = b.head.date;
        s.waiter = b.head.waiter;
        s.kotNo = b.head.kotNo;
        s.orderType = b.head.orderType;
        // The amount is the recorded bill's grand total and not a sum made here. With no charges
        // added, 2 x 500 + 1 x 100 comes to 1,100.
        s.amount = r.state.BillGrandTotal;
        s.discountPct = r.state.DiscountRate;
        s.discountAmount = r.discountAmount;
        s.kotList = r.kotList;
        s.state = r.state;
        s.guestName = b.guestName;
        s.payMode = payMode;
        // Empty for cash; for a room transfer it is the room's number as text, such as "205".
        s.chargeTo = chargeTo;
        return settleBill(database(), desk(), s, clerk());
    }

    // Looks at one fixed day, so the orders must fall on 30 March 2024 to be counted. Heads are
    // found by their exact name.
    Money headAmount(const reports::HeadTable& heads, const char* name)
    {
        const QDate day(2024, 3, 30);
        for (const reports::HeadFigures& f : reports::computeHeads(database(), heads, reports::Periods::of(day)))
            if (f.head->name == QLatin1String(name))
                return f.period[0].amount;
        // A misspelt head fails by name here; the zero returned after it would otherwise look like
        // missing revenue.
        ADD_FAILURE() << "no head " << name;
        return {};
    }

private:
    bool m_installed = false;
};

// Two bills go through the desk, one paid in cash and one charged to a room. After each the
// outlet's own tables are looked at, and after the first the restaurant's as well, so a name that
// still pointed at the restaurant would show on both sides.
TEST_F(SecondOutlet, ItsTablesAndViewsComeFromItsDescriptionAndItsBillsAreItsOwn)
{
    EXPECT_EQ(faultsOf(desk()), QStringList());
    // faultsOf only reads what the schema declares. Selecting from each name proves that the
    // upgrade really created it and that the views can be run.
    for (const Named& n : tablesOf(desk()) + viewsOf(desk()))
        EXPECT_NO_THROW(database().query(QStringLiteral("SELECT COUNT(*) FROM %1").arg(n.value))) << n.what;
    // Its mark in the item lists comes from its description, not from SQL.
    EXPECT_EQ(variantText(database().scalar("SELECT MenuByPesk FROM vwRestMenuAll WHERE repid = 'T0001'")),
              "Test Pastry   _TDK   T0001");
    EXPECT_EQ(variantText(database().scalar("SELECT MenuByPesk FROM vwRestMenuAll WHERE repid = 'F0001'")),
              "Chicken Curry   _RST   F0001");

    const OrderLineResult first = order("7", "T0001", "2", "500");
    ASSERT_EQ(first.kind, OrderLineResult::Saved);
    // Goes on the first line's bill, so bill and kotno are the same number for both lines and the
    // counts below expect 2.
    ASSERT_EQ(order("7", "T0002", "1", "100", first.bill).kind, OrderLineResult::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesTD WHERE kotno = ? AND paid = 'N'", {first.bill}), 2);
    // The main restaurant's line table must stay empty; a row here would mean that the order went
    // by the description the desk was copied from.
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales"), 0);

    const SettlementResult cash = settle("7", "Cash");
    ASSERT_EQ(cash.kind, SettlementResult::Settled);
    EXPECT_EQ(count("SELECT COUNT(*) FROM billTD WHERE kotno = ? AND paymode = 'Cash'", {first.bill}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM bill1"), 0);
    // Settling must mark both lines paid and closed, not just the bill.
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesTD WHERE kotno = ? AND paid = 'Y' AND closer = 'Y'", {first.bill}), 2);
    EXPECT_TRUE(cash.receiptNo.startsWith('T')) << qPrintable(cash.receiptNo);
    // Its own sales views show it, the restaurant's do not.
    EXPECT_EQ(count("SELECT COUNT(*) FROM vwRestaurantSalesTD WHERE Kotno = ?", {first.bill}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM vwRestaurantSales"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM vwSalesTD WHERE Kotno = ?", {first.bill}), 2);
    // This view is not one the test desk names for itself, so finding the bill in it shows that
    // the shared tips view takes in the desk's bills too.
    EXPECT_EQ(count("SELECT COUNT(*) FROM vwAllSalesTips WHERE itemid = ? AND payment = 'Cash'", {first.bill}), 1);

    // To a room: the folio line carries its own text and paid_out.
    inHouse(205);
    const OrderLineResult room = order("R205", "T0001", "1", "500");
    ASSERT_EQ(room.kind, OrderLineResult::Saved);
    const SettlementResult posted = settle("R205", "Room Transfer", "205");
    ASSERT_EQ(posted.kind, SettlementResult::Settled);
    EXPECT_EQ(posted.postedRoom, 205);
    // The posting carries three values of the description or the bill: the posted title as Sname,
    // paid_out 9, and the bill's number in trbillno, which is compared as text.
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 205 AND Sname = 'Test Desk Bill' AND paid_out = 9 "
                    "AND trbillno = ?",
                    {QString::number(room.bill)}),
              1);
    // A bill charged to a room is settled like any other, so it is also kept in the desk's own
    // table, under its pay mode.
    EXPECT_EQ(count("SELECT COUNT(*) FROM billTD WHERE kotno = ? AND paymode = 'Room Transfer'", {room.bill}), 1);
}

// All figures come from two bills: 2 x 500 + 100 = 1,100 in cash and 1 x 500 to room 205, together
// 1,600.
TEST_F(SecondOutlet, ItsBillsCountInTheRevenueHeadsTheSummaryAndTheStockIssues)
{
    const qint64 bill = order("7", "T0001", "2", "500").bill;
    order("7", "T0002", "1", "100", bill);
    ASSERT_EQ(settle("7", "Cash").kind, SettlementResult::Settled);
    inHouse(205);
    order("R205", "T0001", "1", "500");
    ASSERT_EQ(settle("R205", "Room Transfer", "205").kind, SettlementResult::Settled);

    // Lunch orders: the restaurant's codes, read through the posting view
    // the description shares.
    EXPECT_EQ(headAmount(reports::revenueStatementHeads(), "Restaurant Sales"), Money::fromTaka(1600));
    EXPECT_EQ(headAmount(reports::serviceChargeHeads(), "Restaurant"), Money::fromTaka(1600));

    const QDate day(2024, 3, 30);
    // Fills a work table that is kept by workstation, so the rows must be read back with this
    // database's workstation.
    reportdesk::prcFnbAllOutlet(database(), day, day);
    const RecordSet rows = database().query(
        "SELECT fldId, fldOutlet, fldCover, fldFood, fldBev, fldTotal, fldGross FROM tblFNBAlloutlet "
        "WHERE fldWorkstation = ? ORDER BY fldId",
        {database().workstation()});
    // Sorted by fldId, the test desk's row 9 comes last, at index 3, after three rows of other
    // outlets. The indexes below depend on that order.
    ASSERT_EQ(rows.rowCount(), 4);
    EXPECT_EQ(variantText(rows.at(0, 1)), "VELK SIZZLER");
    EXPECT_EQ(rows.moneyAt(0, 6), Money());
    EXPECT_EQ(variantText(rows.at(3, 1)), "TEST DESK");
    EXPECT_EQ(variantNumber(rows.at(3, 0)), 9);
    // Two covers for two bills, although three order lines were written.
    EXPECT_EQ(variantNumber(rows.at(3, 2)), 2);
    // Three pastries at 500 make 1,500 of food and one tea 100 of beverage. The gross equals the
    // total of 1,600 because the bills carry no service charge or VAT.
    EXPECT_EQ(rows.moneyAt(3, 3), Money::fromTaka(1500));
    EXPECT_EQ(rows.moneyAt(3, 4), Money::fromTaka(100));
    EXPECT_EQ(rows.moneyAt(3, 5), Money::fromTaka(1600));
    EXPECT_EQ(rows.moneyAt(3, 6), Money::fromTaka(1600));

    // The stock issues of the period take its lines by their recipe.
    database().exec("INSERT INTO tblStock_Recipe(repid, itemcode, itemname, gquentity) VALUES('T0001', 'FL01', 'Flour', 2)");
    database().exec("INSERT INTO tblStock_Ledger(item_code, RUnit, RUnitprice, RTQuantity) VALUES('FL01', 'KG', 10, 50)");
    // Sets the period the stock view works with; it has to be in place before the view is queried.
    report::setParaDate(database(), day, day);
    const RecordSet issued = database().query(
        "SELECT IssuedRTQuantity, IssuedValue FROM vwBarStock04 WHERE Item_code = 'FL01' AND fldWorkstation = ?",
        {database().workstation()});
    ASSERT_EQ(issued.rowCount(), 1);
    EXPECT_EQ(issued.moneyAt(0, 0), Money::fromTaka(6));
    EXPECT_EQ(issued.moneyAt(0, 1), Money::fromTaka(60));
}

// Follows one room bill from open to settled for the day close and the check-out, then seeds
// settled bills in the installed outlets and purges, to see whose rows go.
TEST_F(SecondOutlet, AnOpenBillHoldsTheDayCloseAndTheCheckOutUntilSettledAndThePurgeLeavesItsTables)
{
    const QDate day(2024, 3, 30);
    inHouse(205);
    const qint64 bill = order("R205", "T0001", "1", "500").bill;
    EXPECT_EQ(folio::pendingOutletBill(database(), 205, day), "Test Desk");
    // Both messages come from the test desk's id, the quoted one for Service Entry and the plain
    // one for the administrator, so a further outlet needs no text in the day close.
    const nightaudit::DayCloseRefusal held = nightaudit::checkDayClose(database(), day, nightaudit::CloseRunner::ServiceEntry);
    EXPECT_EQ(held.kind, nightaudit::DayCloseRefusal::PendingBill);
    EXPECT_EQ(held.message, " 'Test Desk' Bill is pending...");
    EXPECT_EQ(nightaudit::checkDayClose(database(), day, nightaudit::CloseRunner::NightAudit).message,
              " Test Desk Bill is pending...");

    ASSERT_EQ(settle("R205", "Room Transfer", "205").kind, SettlementResult::Settled);
    EXPECT_EQ(folio::pendingOutletBill(database(), 205, day), "");
    // Only the pending bill is ruled out. The close may still be refused for some other reason,
    // which is not this test's concern.
    EXPECT_NE(nightaudit::checkDayClose(database(), day, nightaudit::CloseRunner::NightAudit).kind,
              nightaudit::DayCloseRefusal::PendingBill);

    // Of the outlets the purge takes the main restaurant's settled bills,
    // lines and headers alone: this outlet's stay, as every other
    // installed outlet's do.
    const qint64 open = order("7", "T0002", "1", "100").bill;
    // Counted up before use, so the first outlet seeded gets bill 901 and LineId 9901, well away
    // from the numbers the orders above receive.
    int n = 900;
    QVector<std::pair<const Outlet*, int>> others;  // an outlet and the bill seeded in its tables
    // The pairs keep pointers into the installed list, so no outlet may be added or removed until
    // the last loop is through with them.
    for (const Outlet& o : outletDescriptions()) {
        const bool main = o.id.key == mainRestaurant().id.key;
        // An outlet that shares the restaurant's settled or line table, in whatever case it is
        // written, is passed over: the purge takes those rows as the restaurant's, so they could
        // not be expected to stay.
        if (!main && (o.bills.settledTable.compare(mainRestaurant().bills.settledTable, Qt::CaseInsensitive) == 0
                      || o.orders.linesTable.compare(mainRestaurant().orders.linesTable, Qt::CaseInsensitive) == 0))
            continue;
        ++n;
        seed(QStringLiteral("INSERT INTO %1(kotno, date, paymode) VALUES(?, ?, 'Cash')").arg(o.bills.settledTable), {n, day});
        seed(QStringLiteral("INSERT INTO %1(LineId, itemcode, kotno, date, paid, closer, cancel) "
                            "VALUES(?, 'X1', ?, ?, 'Y', 'Y', 'N')")
                 .arg(o.orders.linesTable),
             {9000 + n, n, day});
        seed(QStringLiteral("INSERT INTO %1(kotno, date) VALUES(?, ?)").arg(o.bills.headerTable), {n, day});
        // The main restaurant is seeded as well but not remembered here, since its rows are the
        // ones expected to go.
        if (!main)
            others.append({&o, n});
    }
    // Guards the last loop, which would prove nothing if every other outlet had been passed over.
    ASSERT_FALSE(others.isEmpty());
    // Puts the dates in order: the bills are of 30 March, the purge runs to 1 April and the
    // business date is 5 April, later than both.
    setBusinessDate(QDate(2024, 4, 5));
    const admin::PurgeResult r = admin::purgeData(database(), QDate(2024, 4, 1));
    ASSERT_EQ(r.kind, admin::PurgeResult::Purged);
    const Outlet& main = mainRestaurant();
    // The list of purged tables and the purge itself must agree: each table is named in the list
    // and is empty afterwards.
    for (const QString& t : {main.bills.settledTable, main.orders.linesTable, main.bills.headerTable}) {
        EXPECT_TRUE(admin::purgedTables().contains(t, Qt::CaseInsensitive)) << qPrintable(t);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)), 0) << qPrintable(t);
    }
    // The reverse for the others: their tables are missing from the list and their rows are still
    // there.
    for (const auto& [o, seeded] : others) {
        SCOPED_TRACE(o->id.key.toStdString());
        for (const QString& t : {o->bills.settledTable, o->orders.linesTable, o->bills.headerTable})
            EXPECT_FALSE(admin::purgedTables().contains(t, Qt::CaseInsensitive)) << qPrintable(t);
        // The very rows seeded for this outlet stand, each once.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ? AND paymode = 'Cash'").arg(o->bills.settledTable),
                        {seeded}),
                  1);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE LineId = ? AND kotno = ? AND paid = 'Y'")
                            .arg(o->orders.linesTable),
                        {9000 + seeded, seeded}),
                  1);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kotno = ?").arg(o->bills.headerTable), {seeded}), 1);
    }
    // Besides the seeded rows, the bills made through the program itself stay: the one settled to
    // the room and the line of the open one.
    EXPECT_EQ(count("SELECT COUNT(*) FROM billTD WHERE kotno = ?", {bill}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM salesTD WHERE kotno = ?", {open}), 1);
}
