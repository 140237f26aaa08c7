// The order tab's saves: order lines of a table and of a room, a buffet and
// open items, their refusals, one line edited or cancelled by its own id, the
// kitchen tickets' marks, the table change and transfer, and the pending
// bills.

#include "orderfixture.h"

#include "nightaudit/dayclose.h"

#include <atomic>
#include <thread>

using namespace hotel;
using namespace hotel::outlets;

using OrderLines = OrderTest;

// The default line names no bill, so this save must open one. The other outcomes of a save,
// Repeated and the refusals, are tested further down.
TEST_F(OrderLines, ALineOnTableFiveOpensANewBillWithEveryColumnSet)
{
    const OrderLineResult r = save(line("5", "F0001", "2", "600"));
    ASSERT_EQ(r.kind, OrderLineResult::Saved);
    EXPECT_TRUE(r.newBill);
    EXPECT_EQ(r.bill, 1);
    const RecordSet rs = database().query("SELECT * FROM sales WHERE kotno = 1");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text("tableno"), "5");
    // A table order holds its table and room 0. A room order is the reverse, table "0" and the
    // room's number, so the two columns together tell the kinds apart.
    EXPECT_EQ(rs.integer("roomno"), 0);
    EXPECT_EQ(rs.integer("staffno"), 3);
    // Flug is the line's kitchen state: 0 for a line just saved, 1 once markSent has taken it, 2
    // after an edit.
    EXPECT_EQ(rs.integer("Flug"), 0);
    EXPECT_EQ(rs.text("printuser"), "Nil");
    EXPECT_EQ(rs.text("KotMain"), "12");
    EXPECT_EQ(rs.text("time"), "RESTAURANT(LUNCH)");
    // Quantity 2 at a unit price of 600 gives 1200; the row stores the line's total.
    EXPECT_EQ(rs.money("totalprice"), Money::fromTaka(1200));
    EXPECT_EQ(rs.date("date"), QDate(2024, 3, 30));
    EXPECT_EQ(rs.text("foodtype"), "FOOD");
    // The edit, the cancel, Course Edit and the kitchen marks all pick their rows by this id, so a
    // row without one could not be changed alone.
    EXPECT_GT(rs.integer("LineId"), 0);
    // The pay mode and the course start as empty texts, not NULL.
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE kotno = 1 AND paymode = '' AND Course = ''"), 1);

    // The next line joins the bill.
    EXPECT_EQ(save(line("5", "F0002", "1", "400", 1)).bill, 1);
    // The last argument of line(), 1 here, names the bill to continue, so F0002 becomes a second
    // row of kotno 1 instead of opening another bill.
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE kotno = 1"), 2);
}

TEST_F(OrderLines, ARoomOrderCarriesTableZeroAndTheRoom)
{
    inHouse(205);
    ASSERT_EQ(save(line("R205", "F0001", "1", "600")).kind, OrderLineResult::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE tableno = '0' AND roomno = 205"), 1);
    // The order was saved as "R205" and is looked up as "r205": the room prefix is read in either
    // case.
    EXPECT_EQ(openLines(database(), restaurant(), parseTableRef("r205")).rowCount(), 1);
}

// A table's lines carry the diner's room too (the room box of a continued
// table, the preview's diner): "R205" still finds only the room's own order,
// on the order tab and on the bill tab. Found by the room alone, table 5's bill
// would be continued as the room's, its next line stored at table 0, and
// recalled as the room's bill, its header then naming the table "R205".
TEST_F(OrderLines, ARoomIsLookedUpByItsOwnOrderNotByATableBillOfItsDiner)
{
    inHouse(205);
    OrderLine atTable = line("5", "F0001", "1", "600");
    // This puts the diner's room on a table line, so the row holds table 5 and roomno 205
    // together. A search on roomno alone would match it; the table column has to be "0" as well
    // for a room's own order.
    atTable.tableRoom = 205;
    ASSERT_EQ(save(atTable).kind, OrderLineResult::Saved);
    ASSERT_EQ(count("SELECT COUNT(*) FROM sales WHERE tableno = '5' AND roomno = 205"), 1);
    const TableRef room = parseTableRef("R205");
    EXPECT_EQ(openLines(database(), restaurant(), room).rowCount(), 0);
    EXPECT_EQ(loadBill(database(), restaurant(), room, clerk()).kind, LoadedBill::WrongTable);

    // No bill is passed, so the room's order opens bill 2 beside table 5's bill 1. From here both
    // bills have rows with roomno 205, and the lookups below must return the second alone.
    ASSERT_EQ(save(line("R205", "F0002", "1", "400")).kind, OrderLineResult::Saved);
    const RecordSet lines = openLines(database(), restaurant(), room);
    ASSERT_EQ(lines.rowCount(), 1);
    EXPECT_EQ(lines.text("itemcode"), "F0002");
    const LoadedBill b = loadBill(database(), restaurant(), room, clerk());
    ASSERT_EQ(b.kind, LoadedBill::Loaded);
    EXPECT_EQ(b.head.bill, 2);
    EXPECT_EQ(b.head.table, "0");
}

TEST_F(OrderLines, RefusedLinesWriteNothing)
{
    // Each case starts from a line that saves without complaint and breaks one thing in it, so the
    // kind returned can come from that one change.
    struct Case {
        const char* name;
        std::function<void(OrderLine&)> spoil;
        OrderLineResult::Kind kind;
    };
    // Text that is no number, zero and a negative number all end in the same BadQuantity. The last
    // case refuses F0001 under the very order type that the buffet ZA001 is saved with in the
    // buffet test below.
    const Case cases[] = {
        {"no KOT number", [](OrderLine& l) { l.kotNo.clear(); }, OrderLineResult::NoKot},
        {"KOT 12A", [](OrderLine& l) { l.kotNo = "12A"; }, OrderLineResult::KotNotNumber},
        {"no waiter", [](OrderLine& l) { l.waiter.clear(); }, OrderLineResult::NoWaiter},
        {"no covers", [](OrderLine& l) { l.pax.clear(); }, OrderLineResult::NoPax},
        {"quantity abc", [](OrderLine& l) { l.quantity = "abc"; }, OrderLineResult::BadQuantity},
        {"quantity 0", [](OrderLine& l) { l.quantity = "0"; }, OrderLineResult::BadQuantity},
        {"quantity -1", [](OrderLine& l) { l.quantity = "-1"; }, OrderLineResult::BadQuantity},
        {"price 12x", [](OrderLine& l) { l.unitPrice = "12x"; }, OrderLineResult::BadPrice},
        {"total too large", [](OrderLine& l) { l.total = "1000000000000"; }, OrderLineResult::BadTotal},
        {"no order type", [](OrderLine& l) { l.orderType.clear(); }, OrderLineResult::NoOrderType},
        {"a dish under the buffet order type",
         [](OrderLine& l) { l.orderType = "BUFFET MENU(LUNCH)"; }, OrderLineResult::NotBuffet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The line is built anew on every pass; a shared one would carry the earlier cases' damage
        // along, and the first refusal would hide the later ones.
        OrderLine l = line("5", "F0001", "2", "600");
        c.spoil(l);
        EXPECT_EQ(save(l).kind, c.kind);
    }
    // Counted after the whole loop, so a row left behind by one of the refused saves would show
    // here.
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales"), 0);
}

TEST_F(OrderLines, AnItemAlreadyOnTheBillIsAddedToItsLineButOpenItemsAreLinesOfTheirOwn)
{
    const qint64 bill = save(line("5", "F0001", "2", "600")).bill;
    // The same code on the same bill comes back as Repeated, not Saved. The result carries 2, the
    // quantity of the first save and not 2 + 1 = 3, along with the id of the line that holds it.
    const OrderLineResult again = save(line("5", "F0001", "1", "600", bill));
    EXPECT_EQ(again.kind, OrderLineResult::Repeated);
    EXPECT_EQ(again.quantity, Money::fromTaka(2));
    EXPECT_EQ(again.lineId, lineId(bill, "F0001"));

    // An open item's code says nothing of what was sold, since the name is typed in. Two saves
    // with equal code, name and price must therefore stay two rows of 2 x 500 = 1000 each.
    OrderLine cake = line("5", "OP001", "2", "500", bill);
    cake.itemName = "Birthday cake";
    ASSERT_EQ(save(cake).kind, OrderLineResult::Saved);
    ASSERT_EQ(save(cake).kind, OrderLineResult::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE itemcode = 'OP001' AND itemname = 'Birthday cake' "
                    "AND totalprice = 1000"),
              2);
    // An item not on the menu is food of the outlet itself.
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE itemcode = 'OP001' AND foodtype = 'FOOD' "
                    "AND kitchen = 'Restaurant' AND outlet = 'Restaurant'"),
              2);
}

TEST_F(OrderLines, ABuffetBecomesItsComponentsAndOneLinkRow)
{
    // One buffet entry of quantity 2 is stored as a row for each of its three components; r.lines
    // counts those rows, not the buffets.
    const OrderLineResult r = save(line("5", "ZA001", "2", "135", 0, "BUFFET MENU(LUNCH)"));
    ASSERT_EQ(r.kind, OrderLineResult::Saved);
    EXPECT_EQ(r.lines, 3);
    const RecordSet rs = database().query(
        "SELECT itemname, quentity, totalprice, foodtype, kitchen, outlet, tableno, roomno FROM sales "
        "WHERE kotno = ? ORDER BY LineId",
        {r.bill});
    ASSERT_EQ(rs.rowCount(), 3);
    // These are name, quantity and total for two buffets. Rice comes twice in each buffet, hence
    // 4, while dessert and soup come once, hence 2. The rows are read by LineId, so the order in
    // which the components are stored is tested too.
    const std::tuple<const char*, int, int> expected[] = {{"dessert", 2, 80}, {"rice", 4, 120}, {"soup", 2, 100}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(variantText(rs.at(i, 0)), std::get<0>(expected[i]));
        EXPECT_EQ(rs.moneyAt(i, 1), Money::fromTaka(std::get<1>(expected[i])));
        EXPECT_EQ(rs.moneyAt(i, 2), Money::fromTaka(std::get<2>(expected[i])));
        EXPECT_EQ(variantText(rs.at(i, 3)), "FOOD");
        EXPECT_EQ(variantText(rs.at(i, 4)), "Bangladeshi");
        // The table's number is its table, never its room.
        EXPECT_EQ(variantText(rs.at(i, 6)), "5");
        EXPECT_EQ(variantNumber(rs.at(i, 7)), 0);
    }
    const RecordSet link = database().query("SELECT kotno, fldQty, fldTot, fldBufName, fldTotalCost, fldDiscount, "
                                            "fldMenuPrice, fldDisPercent FROM tblBuffetLink");
    // The link row keeps what the component rows cannot show: which buffet they came from, how
    // many, and its discount.
    ASSERT_EQ(link.rowCount(), 1);
    EXPECT_EQ(link.integer(0), r.bill);
    EXPECT_EQ(link.money(1), Money::fromTaka(2));
    // The total is that of the components, 80 + 120 + 100 = 300, and not the buffet price 2 x 135
    // = 270.
    EXPECT_EQ(link.money(2), Money::fromTaka(300));
    EXPECT_EQ(link.text(3), "Lunch Buffet");
    // One buffet's components come to 300 / 2 = 150; the price of 135 is 10 percent below that.
    EXPECT_EQ(link.money(7), Money::fromTaka(10));

    // Entered twice: two sets of lines and two link rows.
    save(line("5", "ZA001", "1", "135", r.bill, "BUFFET MENU(LUNCH)"));
    // A repeated buffet is not merged as a repeated dish is: the second entry adds its own three
    // rows, 3 + 3 = 6.
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE kotno = ?", {r.bill}), 6);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblBuffetLink"), 2);
}

TEST_F(OrderLines, TwoWaitersFirstLinesAtOnceGetTwoBills)
{
    // Set by the first save to reach the hook. It holds the other thread back until then, so the
    // two saves overlap on every run and not by chance.
    std::atomic<bool> drawn{false};
    afterBillDrawnHook() = [&] {
        // exchange returns the old value, so the first caller alone sleeps. The second save passes
        // straight through and can overtake the first while that one is held for 300 ms.
        if (!drawn.exchange(true))
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
    };
    OrderLineResult mine, theirs;
    const OrderLine l = line("7", "F0002", "1", "400");
    // The second waiter works on a database connection of his own, as a second desk would. The
    // order line is built before the thread starts, and theirs is read only after the join.
    std::thread t([&] {
        while (!drawn.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // An exception leaving a thread's function ends the whole test program, so it is caught
        // here and reported as a failure of this test.
        try {
            auto other = Database::open(settings());
            theirs = saveOrderLine(*other, restaurant(), l, clerk());
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    });
    mine = save(line("5", "F0001", "1", "600"));
    t.join();
    // The hook refers to the local variable drawn and must be cleared before the test returns, or
    // a later save would use a variable that is gone. Clearing it after the join means the other
    // thread is no longer calling it.
    afterBillDrawnHook() = nullptr;
    ASSERT_EQ(mine.kind, OrderLineResult::Saved);
    ASSERT_EQ(theirs.kind, OrderLineResult::Saved);
    EXPECT_NE(mine.bill, theirs.bill);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT kotno) FROM sales"), 2);
}

using LineChanges = OrderTest;

TEST_F(LineChanges, EditingOneOfTwoOpenItemsChangesThatLineAlone)
{
    OrderLine cake = line("5", "OP001", "1", "500");
    const qint64 bill = save(cake).bill;
    cake.bill = bill;
    cake.itemName = "Candles";
    cake.unitPrice = "20";
    cake.total = "20";
    save(cake);
    const qint64 first = lineId(bill, "OP001");
    // Both rows have the same bill and the same code OP001, so it takes the line id to say which
    // one is meant. The new total goes with the new quantity, 3 x 500 = 1500.
    LineChange c{first, bill, "5", "OP001", "Birthday cake", "3", "500", "1500", "12", "No Garlic", ""};
    ASSERT_EQ(editLine(database(), restaurant(), c, clerk()).kind, LineChangeResult::Changed);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE LineId = ? AND quentity = 3 AND Flug = 2", {first}), 1);
    // The other open item must keep its quantity and its Flug of 0; an edit that matched on bill
    // and code would have changed it as well.
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE LineId <> ? AND quentity = 1 AND Flug = 0", {first}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Rest. Item Edit'"), 1);
    // Course Edit, too, sets the course of the ticked line alone.
    ASSERT_EQ(setCourse(database(), restaurant(), {first}, "2nd Course", clerk()), LinesMarked::Marked);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE LineId = ? AND Course = '2nd Course'", {first}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE LineId <> ? AND Course = ''", {first}), 1);

    // A cancel keeps the row and sets cancel to 'Y', so the counts of live lines have to look at
    // that column.
    ASSERT_EQ(cancelLine(database(), restaurant(), c, clerk()).kind, LineChangeResult::Changed);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE cancel = 'Y'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Item Cancel' AND fldAction LIKE '%Cancel%'"), 1);
    // The last live line stays; a refused cancel writes no audit row.
    c.lineId = lineId(bill, "OP001") == first ? first + 1 : lineId(bill, "OP001");
    // One of the two rows is cancelled by now, so cancel = 'N' matches a single row and the query
    // gives the id of the one live line.
    c.lineId = variantNumber(database().scalar("SELECT LineId FROM sales WHERE cancel = 'N'"));
    EXPECT_EQ(cancelLine(database(), restaurant(), c, clerk()).kind, LineChangeResult::SingleLine);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Item Cancel'"), 1);
}

TEST_F(LineChanges, APrintedBillKeepsItsQuantitiesAndItsLines)
{
    const qint64 bill = save(line("5", "F0001", "2", "600")).bill;
    save(line("5", "F0002", "1", "400", bill));
    database().exec("UPDATE sales SET billprint = 'Y'");
    // After printing, the quantity may rise but not fall: going from 2 to 1 is refused, going from
    // 2 to 3 with a total of 3 x 600 = 1800 is accepted.
    LineChange c{lineId(bill, "F0001"), bill, "5", "F0001", "Chicken Curry", "1", "600", "600", "12", "", ""};
    EXPECT_EQ(editLine(database(), restaurant(), c, clerk()).kind, LineChangeResult::QuantityReduced);
    c.quantity = "3";
    c.total = "1800";
    EXPECT_EQ(editLine(database(), restaurant(), c, clerk()).kind, LineChangeResult::Changed);
    // The bill still has two live lines, so this refusal comes from the printing and not from the
    // rule about the last line.
    EXPECT_EQ(cancelLine(database(), restaurant(), c, clerk()).kind, LineChangeResult::Printed);
}

TEST_F(LineChanges, TheKitchenTicketsMarkSentOnlyTheLinesTheyShowed)
{
    const qint64 bill = save(line("5", "F0001", "2", "600")).bill;
    save(line("5", "F0002", "1", "400", bill));
    // 9 is a state the tickets skip, so of the two lines only F0001 is to be ticketed.
    database().exec("UPDATE sales SET Flug = 9 WHERE itemcode = 'F0002'");
    const KitchenTickets k = kitchenTickets(database(), restaurant(), bill, "RAHIM", "5", clerk());
    // One line yields two tickets, each on a template of its own, while lineIds holds that line
    // once.
    ASSERT_EQ(k.tickets.size(), 2);
    EXPECT_EQ(k.tickets[0].templateName, "rptRest_KOT_1.rpt");
    EXPECT_EQ(k.tickets[1].templateName, "rptRest_KOT_11.rpt");
    EXPECT_EQ(k.lineIds.size(), 1);
    // A line added while the tickets print stays unsent.
    save(line("5", "B0001", "1", "150", bill));
    // The ids gathered when the tickets were built are handed back, not just the bill. Marking the
    // whole bill would also mark B0001 as sent, though it was on no ticket.
    markSent(database(), restaurant(), bill, k.lineIds);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE Flug = 1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE itemcode = 'B0001' AND Flug = 0"), 1);
    const report::ReportDocument doc = report::render(k.tickets[0]);
    ASSERT_GT(doc.pages.size(), 0);
    const QString text = doc.text();
    EXPECT_TRUE(text.contains("Chicken Curry")) << text.toStdString();
    EXPECT_FALSE(text.contains("Fried Rice"));  // in the skipped state
    EXPECT_TRUE(text.contains("Waiter: RAHIM"));
    EXPECT_TRUE(text.contains("Table/Room: 5"));
}

// Course Fire's lines by the text of the course box: exactly "ALL" is the
// whole bill; any other text, blanks trimmed, is one course, so " ALL "
// fires only the lines whose course was set to "ALL" by Course Edit.
TEST_F(LineChanges, CourseFireTakesTheWholeBillOnlyForExactlyAll)
{
    const qint64 bill = save(line("5", "F0001", "1", "600")).bill;
    save(line("5", "F0002", "1", "400", bill));
    save(line("5", "B0001", "1", "150", bill));
    // B0001 is left without a course, so it can turn up only when the whole bill is fired.
    ASSERT_EQ(setCourse(database(), restaurant(), {lineId(bill, "F0001")}, "1st Course", clerk()), LinesMarked::Marked);
    ASSERT_EQ(setCourse(database(), restaurant(), {lineId(bill, "F0002")}, "ALL", clerk()), LinesMarked::Marked);
    struct Row {
        const char* course;
        QStringList codes;
    };
    const Row rows[] = {{"ALL", {"B0001", "F0001", "F0002"}},
                        {" ALL ", {"F0002"}},
                        {" 1st Course ", {"F0001"}},
                        {"2nd Course", {}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.course);
        // The ticket request carries its own query and parameters. Running these directly shows
        // which lines would be printed without rendering a page.
        const report::ReportRequest q = courseTicket(restaurant(), bill, r.course, "RAHIM", "5", clerk());
        const RecordSet rs = database().query(q.selection, q.params);
        QStringList codes;
        for (int i = 0; i < rs.rowCount(); ++i)
            codes << variantText(rs.at(i, QStringLiteral("itemcode"))).trimmed();
        // The codes are sorted because the test is about which lines are chosen, not their order;
        // the expected lists are written in sorted order to match.
        codes.sort();
        EXPECT_EQ(codes, r.codes);
    }
}

using TableMoves = OrderTest;

TEST_F(TableMoves, ABillMovesToAFreeTableOrAnInHouseRoomWithItsCovers)
{
    const qint64 bill = save(line("5", "F0001", "2", "600")).bill;
    save(line("7", "F0002", "1", "400"));
    // The change takes the bill, the old and new table, then the old and new covers, 2 and 4.
    // Table 7 has an open bill of its own, so the first try is refused; table 9 is free.
    TableChange c{bill, "5", "7", "2", "4", {}};
    EXPECT_EQ(changeTable(database(), restaurant(), c, clerk()).kind, TableChangeResult::Occupied);
    c.newTable = "9";
    ASSERT_EQ(changeTable(database(), restaurant(), c, clerk()).kind, TableChangeResult::Changed);
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE kotno = ? AND tableno = '9' AND person = 4", {bill}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUserReport WHERE fldTable = 'Old Tbl:5, New Tbl:9' "
                    "AND fldRoom = 'Old Pax:2, New Pax:4'"),
              1);
    // The same bill is sent on to a room. The refusal and the later success differ only in the
    // room being put in house between them.
    c.newTable = "R205";
    EXPECT_EQ(changeTable(database(), restaurant(), c, clerk()).kind, TableChangeResult::RoomNotInHouse);
    inHouse(205);
    ASSERT_EQ(changeTable(database(), restaurant(), c, clerk()).kind, TableChangeResult::Changed);
    // Once moved, the row looks like an order taken for the room: table "0" and roomno 205.
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE kotno = ? AND tableno = '0' AND roomno = 205", {bill}), 1);
}

TEST_F(TableMoves, ATransferMovesTheOtherBillOrReportsNothingMoved)
{
    const qint64 mine = save(line("5", "F0001", "2", "600")).bill;
    const qint64 theirs = save(line("7", "F0002", "1", "400")).bill;
    TableTransfer x{mine, "5", 0, "7", theirs, {}};
    ASSERT_EQ(transferTable(database(), restaurant(), x, clerk()).kind, TableChangeResult::Changed);
    // The line from table 7 now has the other bill's number and table, giving two rows under one
    // kotno.
    EXPECT_EQ(count("SELECT COUNT(*) FROM sales WHERE kotno = ? AND tableno = '5'", {mine}), 2);
    // The same transfer again finds nothing left under the second bill. It answers NothingMoved
    // and adds no row to tblUserReport, so the count below stays at 1.
    EXPECT_EQ(transferTable(database(), restaurant(), x, clerk()).kind, TableChangeResult::NothingMoved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUserReport"), 1);
}

using PendingBills = OrderTest;

TEST_F(PendingBills, EveryOpenBillIsListedWithItsPrintedTotalOnceItIsPrinted)
{
    EXPECT_TRUE(pendingBills(database(), restaurant()).isEmpty());
    const qint64 table = save(line("5", "F0001", "2", "600")).bill;
    inHouse(205);
    save(line("R205", "F0002", "1", "400"));
    // Stands in for printing the table's bill: the row holds the printed total, 1518, which
    // differs from the 2 x 600 = 1200 of the sales lines.
    database().exec("INSERT INTO tbldiscount(kotno, ttotal, fldPrint) VALUES(?, 1518, 1)", {table});
    const QVector<PendingBill> p = pendingBills(database(), restaurant());
    ASSERT_EQ(p.size(), 2);
    // The room's bill comes first although it was saved second, and its label is the room number
    // followed by R.
    EXPECT_EQ(p[0].label, "205R");
    // With no printed total for the room's bill, the amount is the sum of its lines.
    EXPECT_EQ(p[0].amount, Money::fromTaka(400));
    EXPECT_FALSE(p[0].printed);
    EXPECT_EQ(p[1].label, "5");
    EXPECT_EQ(p[1].amount, Money::fromTaka(1518));
    EXPECT_TRUE(p[1].printed);
    EXPECT_TRUE(roomHasPendingBill(database(), restaurant(), 205, QDate(2024, 3, 30)));
    // The folio asks the same question across outlets and gets back the name of the outlet whose
    // bill is open.
    EXPECT_EQ(folio::pendingOutletBill(database(), 205, QDate(2024, 3, 30)), "Restaurant");
}

TEST_F(PendingBills, AnUnsettledTableBillStopsTheDayCloseThroughTheFolioQuestion)
{
    using hotel::nightaudit::CloseRunner;
    const QDate day(2024, 3, 30);
    // A result that tests false means nothing stops the close; otherwise its message says what
    // does.
    EXPECT_FALSE(hotel::nightaudit::checkDayClose(database(), day, CloseRunner::ServiceEntry));
    const qint64 bill = save(line("5", "F0001", "2", "600")).bill;
    EXPECT_EQ(folio::outletBillPendingOnDay(database(), "restaurant", day), std::optional<bool>(true));
    // Both runners are stopped by the same bill but word it differently: the service entry puts
    // the outlet's name in quotes, the night audit does not. The leading blank belongs to both
    // texts.
    EXPECT_EQ(hotel::nightaudit::checkDayClose(database(), day, CloseRunner::ServiceEntry).message,
              " 'Restaurant' Bill is pending...");
    EXPECT_EQ(hotel::nightaudit::checkDayClose(database(), day, CloseRunner::NightAudit).message,
              " Restaurant Bill is pending...");
    // The next day has none; once the bill is paid the day closes.
    EXPECT_FALSE(hotel::nightaudit::checkDayClose(database(), day.addDays(1), CloseRunner::ServiceEntry));
    database().exec("UPDATE sales SET paid = 'Y' WHERE kotno = ?", {bill});
    EXPECT_FALSE(hotel::nightaudit::checkDayClose(database(), day, CloseRunner::ServiceEntry));
}

TEST_F(PendingBills, TheGridIsOneStatementWhateverTheNumberOfBills)
{
    // The first function prepares n bills and the second is the one measured. A query for each
    // bill inside pendingBills would make the number of statements grow with n.
    test::expectSameStatementCount(
        database(),
        [&](int n) {
            // Removes the rows of an earlier size, so that the run has exactly n bills.
            database().exec("DELETE FROM sales");
            // Each line gets a bill and a table of its own: for n = 3 these are bills 100, 101 and
            // 102 on tables 1, 2 and 3.
            for (int i = 0; i < n; ++i)
                addLine(100 + i, QString::number(i + 1), "F0001", 1, 600);
        },
        [&] { EXPECT_FALSE(pendingBills(database(), restaurant()).isEmpty()); });
}

TEST_F(OrderLines, AWaiterIsTakenByNameOrByNumberAsTheOutletSays)
{
    EXPECT_TRUE(waiterExists(database(), restaurant(), "RAHIM"));
    EXPECT_FALSE(waiterExists(database(), restaurant(), "1"));
    Outlet byNumber = restaurant();
    // The setting switches the lookup rather than widening it: by name, "RAHIM" is found and "1"
    // is not; by number it is the other way round.
    byNumber.tables->waiterByName = false;
    EXPECT_TRUE(waiterExists(database(), byNumber, "1"));
    EXPECT_FALSE(waiterExists(database(), byNumber, "RAHIM"));
}
