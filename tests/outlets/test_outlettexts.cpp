// The texts an outlet's ledger rows, folio lines and settled rows carry, each
// a value of its description: one table per text, the outlets its column.
// A bill of table 5 (1000, no service, no VAT) is settled, rebilled or paid
// in parts, and the row the reader of the ledger sees is checked.

#include "orderfixture.h"

#include "outlets/rebill.h"
#include "outlets/outletkeys.h"

using namespace hotel;
using namespace hotel::outlets;

namespace {

using hotel::test::outletOf;

// The order-type text each outlet's bills carry.
QString orderTypeOf(const QString& key)
{
    if (key == QLatin1String("bakery"))
        return QStringLiteral("Bakery(LUNCH)");
    if (key == QLatin1String("finedining"))
        return QStringLiteral("FINE DINE(LUNCH)");
    if (key == QLatin1String("bar"))
        return QStringLiteral("BAR");
    if (key == QLatin1String("poolbar"))
        return QStringLiteral("BAR(SNACKS)");
    return QStringLiteral("RESTAURANT(LUNCH)");
}

}  // namespace

class OutletTexts : public OrderTest, public ::testing::WithParamInterface<QString> {
protected:
    void prepare() override
    {
        OrderTest::prepare();
        database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) "
                        "VALUES('HA0117', 'CITY BANK CHEQUE', 'BANK', NULL)");
    }

    const Outlet& outlet() const { return outletOf(GetParam()); }

    // Table 5: 600 and 400, printed at no service and no VAT, ready to settle.
    Settlement tableFive()
    {
        const QString type = orderTypeOf(GetParam());
        const qint64 bill = saveOrderLine(database(), outlet(), line("5", "F0001", "1", "600", 0, type), clerk()).bill;
        saveOrderLine(database(), outlet(), line("5", "F0002", "1", "400", bill, type), clerk());
        const LoadedBill b = loadBill(database(), outlet(), parseTableRef("5"), clerk());
        EXPECT_EQ(b.kind, LoadedBill::Loaded);
        BillRecord rec;
        rec.head = b.head;
        rec.discounts = b.discounts;
        rec.print = true;
        const RecordedBill last = recordBill(database(), outlet(), rec, clerk());
        Settlement s;
        s.bill = b.head.bill;
        s.table = b.head.table;
        s.room = b.head.room;
        s.date = b.head.date;
        s.waiter = b.head.waiter;
        s.kotNo = b.head.kotNo;
        s.orderType = b.head.orderType;
        s.amount = last.state.BillGrandTotal;
        s.discountPct = last.state.DiscountRate;
        s.discountAmount = last.discountAmount;
        s.kotList = last.kotList;
        s.state = last.state;
        return s;
    }

    SettlementResult settle(Settlement s, const QString& mode, const QString& chargeTo = {})
    {
        s.payMode = mode;
        s.chargeTo = chargeTo;
        return settleBill(database(), outlet(), s, clerk());
    }

    // The settled bill taken again in full under another pay mode.
    RebillResult rebill(const Settlement& s, const QString& mode, const QString& chargeTo)
    {
        Rebill r;
        r.bill = s.bill;
        r.billDate = s.date;
        r.table = s.table;
        r.orderType = s.orderType;
        r.waiter = s.waiter;
        r.totalPrice = Money::fromTaka(1000);
        r.amount = Money::fromTaka(1000);
        r.payMode = mode;
        r.chargeTo = chargeTo;
        return rebillBill(database(), outlet(), r, clerk());
    }

    QString particular(const QString& where, const Params& p = {})
    {
        return variantText(database().scalar(QStringLiteral("SELECT PERTICULAR FROM city WHERE ") + where, p));
    }
};

// ---- the card rebill: the commission text shows the account's own rate
// (3.5 % is still charged), the account's own row the account's name

class CardRebillTexts : public OutletTexts {};

TEST_P(CardRebillTexts, TheCommissionTextShowsTheAccountsRateAndTheOwnRowNamesTheAccount)
{
    struct Expected {
        const char *commission15, *commissionNull, *ownRow;
    };
    const std::map<QString, Expected> expected = {
        {"bakery",
         {"Bakery(LUNCH)(Bank Commission 1.50%)_Ombrine", "Bakery(LUNCH)(Bank Commission 0.00%)_Ombrine",
          "EBL MASTER_Ombrine"}},
        {"finedining",
         {"FINE DINE(LUNCH)(Bank Commission 1.50%)_Fribo Bar", "FINE DINE(LUNCH)(Bank Commission 0.00%)_Fribo Bar",
          "EBL MASTER_Fribo Bar"}},
        {"bar", {"BAR(Bank Commission 1.50%)_Bar", "BAR(Bank Commission 0.00%)_Bar", "EBL MASTER_Bar"}},
    };
    const Expected& e = expected.at(GetParam());
    const Settlement s = tableFive();
    ASSERT_EQ(settle(s, "Cash").kind, SettlementResult::Settled);
    const QString bill = QString::number(s.bill);
    for (const auto& [rate, text] : {std::pair<QVariant, const char*>{1.5, e.commission15},
                                     std::pair<QVariant, const char*>{QVariant(), e.commissionNull}}) {
        SCOPED_TRACE(text);
        database().exec("UPDATE ca_list SET CA_ADJUST = ? WHERE CA_NO = 'HA0125'", {rate});
        ASSERT_EQ(rebill(s, "Credit Card", "EBL MASTER").kind, RebillResult::Rebilled);
        EXPECT_EQ(particular("CR_TYPE = 'ADJUSTMENT' AND BILL_NO = ?", {bill}), text);
        EXPECT_EQ(database().scalarMoney("SELECT CR FROM city WHERE CR_TYPE = 'ADJUSTMENT' AND BILL_NO = ?", {bill}),
                  Money::fromPoisa(3500));
        EXPECT_EQ(particular("AC_NO = 'HA0125' AND BILL_NO = ?", {bill}), e.ownRow);
    }
    // The company row keeps its text, where the rebill offers a company.
    if (!outlet().rebill->payModes.contains("Credit"))
        return;
    ASSERT_EQ(rebill(s, "Credit", "ACME LTD").kind, RebillResult::Rebilled);
    EXPECT_EQ(particular("AC_NO = 'HA0200' AND BILL_NO = ?", {bill}),
              outlet().rebill->postingText + outlet().rebill->postingSuffix);
}

// A charge-to chosen with trailing blanks: the account's row is booked on
// the trimmed name, its text names the account as the box held it where
// the outlet's ledger keeps it so (the bakery, the bar), trimmed elsewhere;
// every card row's Card names it as the box held it at the bar, trimmed
// elsewhere.
TEST_P(CardRebillTexts, TheOwnRowNamesTheAccountAsChosenOrTrimmed)
{
    struct Texts {
        const char *ownRow, *card;
    };
    const std::map<QString, Texts> texts = {{"bakery", {"EBL MASTER  _Ombrine", "EBL MASTER"}},
                                            {"finedining", {"EBL MASTER_Fribo Bar", "EBL MASTER"}},
                                            {"bar", {"EBL MASTER  _Bar", "EBL MASTER  "}}};
    const Texts& t = texts.at(GetParam());
    const Settlement s = tableFive();
    ASSERT_EQ(settle(s, "Cash").kind, SettlementResult::Settled);
    ASSERT_EQ(rebill(s, "Credit Card", "EBL MASTER  ").kind, RebillResult::Rebilled);
    const QString bill = QString::number(s.bill);
    EXPECT_EQ(particular("AC_NO = 'HA0125' AND BILL_NO = ?", {bill}), t.ownRow);
    const RecordSet own = database().query("SELECT AC_NAME FROM city WHERE AC_NO = 'HA0125' AND BILL_NO = ?", {bill});
    ASSERT_EQ(own.rowCount(), 1);
    EXPECT_EQ(own.text("AC_NAME"), "EBL MASTER");
    const RecordSet cards = database().query("SELECT Card FROM city WHERE BILL_NO = ? ORDER BY ItemId", {bill});
    ASSERT_EQ(cards.rowCount(), 4);  // the scheme's, the bank's, the commission and the account's own
    for (int i = 0; i < cards.rowCount(); ++i)
        EXPECT_EQ(variantText(cards.at(i, "Card")), t.card) << "row " << i;
}

INSTANTIATE_TEST_SUITE_P(Outlets, CardRebillTexts,
                         ::testing::Values(QStringLiteral("bakery"), QStringLiteral("finedining"), QStringLiteral("bar")),
                         [](const ::testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });

// ---- the room rebill's folio line: its text, its code and the outlet's
// number

class RoomRebillTexts : public OutletTexts {};

TEST_P(RoomRebillTexts, TheFolioLineCarriesTheOutletsRebillText)
{
    struct Expected {
        const char* title;
        const char* code;  // null: the bill's own service code
        int paidOut;
    };
    const std::map<QString, Expected> expected = {{"restaurant", {"Restaurant Bill", "SBA01", 1}},
                                                  {"bakery", {"Bakery", "SBA02", 2}},
                                                  {"finedining", {"Velmor", nullptr, 4}},
                                                  {"poolbar", {"Qird", nullptr, 5}}};
    const Expected& e = expected.at(GetParam());
    inHouse(305);
    const Settlement s = tableFive();
    ASSERT_EQ(settle(s, "Cash").kind, SettlementResult::Settled);
    const QString ownCode = variantText(database().scalar(
        QStringLiteral("SELECT scode FROM %1 WHERE kotno = ?").arg(outlet().bills.settledTable), {s.bill}));
    const RebillResult r = rebill(s, "Room Transfer", "305");
    ASSERT_EQ(r.kind, RebillResult::Rebilled);
    EXPECT_EQ(r.postedRoom, 305);
    const RecordSet line = database().query("SELECT Sname, scode, paid_out FROM s1 WHERE roomno = 305 AND sel = ?", {s.bill});
    ASSERT_EQ(line.rowCount(), 1);
    EXPECT_EQ(line.text("Sname"), e.title);
    EXPECT_EQ(line.text("scode"), e.code ? QString::fromLatin1(e.code) : ownCode);
    EXPECT_EQ(line.at(0, "paid_out").toInt(), e.paidOut);
}

// The bar's rebill offers no room transfer.
INSTANTIATE_TEST_SUITE_P(Outlets, RoomRebillTexts,
                         ::testing::Values(QStringLiteral("restaurant"), QStringLiteral("bakery"),
                                           QStringLiteral("finedining"), QStringLiteral("poolbar")),
                         [](const ::testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });

// ---- a room without the routing of its food charges: neither the
// settlement nor the rebill puts the bill on its folio (nothing says whether
// the line belongs on the guest's bill or the company's), and nothing of
// either is written

class UnroutedRoom : public OutletTexts {};

TEST_P(UnroutedRoom, NeitherTheSettlementNorTheRebillPostsTheBillAndNothingIsWritten)
{
    inHouse(306);
    database().exec("DELETE FROM Cto1 WHERE ROOMNO = 306 AND SERNAME = 'FOOD'");
    auto rows = [&] {
        return QStringLiteral("%1/%2/%3")
            .arg(count("SELECT COUNT(*) FROM s1"))
            .arg(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(outlet().bills.settledTable)))
            .arg(count("SELECT COUNT(*) FROM city"));
    };
    // The outlet's own room transfer.
    const pos::PayModeRule* room = pos::roomRule(outlet());
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(outlet().postings.postsToFolio);
    Settlement s = tableFive();
    s.tips = Money::fromTaka(20);
    const QString before = rows();
    EXPECT_EQ(settle(s, room->mode, "306").kind, SettlementResult::NoRouting);
    EXPECT_EQ(rows(), before);
    s.tips = Money();
    ASSERT_EQ(settle(s, "Cash").kind, SettlementResult::Settled);
    // Where the outlet's rebill offers it.
    if (pos::required(outlet().rebill).payModes.contains(room->mode)) {
        const QString settled = rows();
        EXPECT_EQ(rebill(s, room->mode, "306").kind, RebillResult::NoRouting);
        EXPECT_EQ(rows(), settled);
    }
    EXPECT_EQ(pos::noRoutingText(), "The room has no bill routing for its food charges: the bill is not posted...!!!");
}

namespace {
// Every outlet that puts a bill on a room's folio (the bar puts none).
std::vector<QString> unroutedRoomOutlets()
{
    std::vector<QString> keys;
    for (const QString& key : hotel::test::outletKeys())
        if (pos::roomRule(outletOf(key)) && outletOf(key).postings.postsToFolio)
            keys.push_back(key);
    return keys;
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(Outlets, UnroutedRoom, ::testing::ValuesIn(unroutedRoomOutlets()),
                         [](const ::testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });

// ---- the rebill's settled row and ledger row by pay mode: the row's text,
// the column that holds the amount, and the company row's text

class RebillRowTexts : public OutletTexts {};

TEST_P(RebillRowTexts, EachModesSettledRowAndLedgerRowCarryTheOutletsTexts)
{
    // The M-Banking row's PERTICULAR, and whether the rebill offers a room.
    struct Expected {
        const char* companyText;
        bool room;
    };
    const std::map<QString, Expected> expected = {{"restaurant", {"Rebill Posting", true}},
                                                  {"bakery", {"Rebill Posting_Ombrine", true}},
                                                  {"bar", {"Rebill Posting_Bar", false}},
                                                  {"finedining", {"Rebill Posting_Fribo Bar", true}},
                                                  {"poolbar", {"Rebill Posting_Crumbel", true}}};
    const Expected& e = expected.at(GetParam());
    // The same at every outlet: the settled row's text, its charge-to and
    // the column that takes the amount.
    struct Mode {
        const char *mode, *chargeTo, *text, *storedChargeTo, *column;
    };
    const Mode modes[] = {{"Cash", "", "Cash Sales", "0", "fldCash"},
                          {"Complimentary", "", "Complimentary Sales", "0", "fldComp"},
                          {"Void", "", "Void Sales", "0", "fldComp"},
                          {"House Use", "", "House Use Sales", "0", "fldComp"},
                          {"M-Banking", "BKASH", "Credit to: BKASH", "BKASH", "fldCredit"},
                          {"Room Transfer", "305", "Charge to Room: 305", "305", "fldCash"}};
    inHouse(305);
    const Settlement s = tableFive();
    ASSERT_EQ(settle(s, "Cash").kind, SettlementResult::Settled);
    const QString table = outlet().bills.settledTable;
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.mode);
        const bool room = QLatin1String(m.mode) == QLatin1String("Room Transfer");
        ASSERT_EQ(outlet().rebill->payModes.contains(QString::fromLatin1(m.mode)), !room || e.room);
        if (room && !e.room)
            continue;
        ASSERT_EQ(rebill(s, m.mode, m.chargeTo).kind, RebillResult::Rebilled);
        const RecordSet b = database().query(
            QStringLiteral("SELECT tableno, Roomno, chargeto, CancelReason, fldString, fldCash, fldCredit, fldCard, "
                           "fldVoid, fldComp FROM %1 WHERE kotno = ?")
                .arg(table),
            {s.bill});
        ASSERT_EQ(b.rowCount(), 1);
        EXPECT_EQ(b.text("CancelReason"), m.text);
        EXPECT_EQ(b.text("fldString"), m.text);
        EXPECT_EQ(b.text("chargeto"), m.storedChargeTo);
        EXPECT_EQ(b.text("tableno"), room ? "0" : "5");
        if (room) {
            EXPECT_EQ(b.at(0, "Roomno").toInt(), 305);
        }
        for (const char* column : {"fldCash", "fldCredit", "fldCard", "fldVoid", "fldComp"}) {
            SCOPED_TRACE(column);
            EXPECT_EQ(b.money(QString::fromLatin1(column)),
                      qstrcmp(column, m.column) == 0 ? Money::fromTaka(1000) : Money());
        }
        const RecordSet city = database().query(
            "SELECT AC_NO, PERTICULAR, LedgerType FROM city WHERE BILL_NO = ? ORDER BY ItemId", {QString::number(s.bill)});
        if (QLatin1String(m.mode) != QLatin1String("M-Banking")) {
            EXPECT_EQ(city.rowCount(), 0);
            continue;
        }
        ASSERT_EQ(city.rowCount(), 1);
        EXPECT_EQ(city.text("AC_NO"), "HA0116");
        EXPECT_EQ(city.text("PERTICULAR"), e.companyText);
        EXPECT_EQ(city.text("LedgerType"), "Company Credit");
    }
}

INSTANTIATE_TEST_SUITE_P(Outlets, RebillRowTexts, ::testing::ValuesIn(hotel::test::outletKeys()),
                         [](const ::testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });

// ---- the settlement's card rows: every row's text, in the order written,
// for a card settlement with tips and for a multi payment's card part, on a
// routed card (scheme, bank, commission, the account's own row)

class CardSettlementTexts : public OutletTexts {};

TEST_P(CardSettlementTexts, EachCardRowCarriesTheOutletsOwnText)
{
    struct Expected {
        QStringList card, parts;  // PERTICULAR of each row, in ItemId order
        // Card of each row, in the same order ("NULL": unwritten); empty
        // where the desk's rows are not held here.
        QStringList cardNames = {}, partNames = {};
    };
    const std::map<QString, Expected> expected = {
        // The option account's row carries the commission text, on both paths.
        {"restaurant",
         {{"RESTAURANT(LUNCH)_Restaurant", "RESTAURANT(LUNCH)_Restaurant",
           "RESTAURANT(LUNCH)(Bank Commission 3.50%)_Restaurant", "RESTAURANT(LUNCH)(Bank Commission 3.50%)_Restaurant",
           "TIPS_Restaurant"},
          {"RESTAURANT(LUNCH)_Restaurant", "RESTAURANT(LUNCH)_Restaurant",
           "RESTAURANT(LUNCH)(Bank Commission 3.50%)_Restaurant",
           "RESTAURANT(LUNCH)(Bank Commission 3.50%)_Restaurant"}}},
        // A card's commission under "_Ombrine", the debit rows under "_Vantor".
        {"bakery",
         {{"Bakery(LUNCH)_Vantor", "Bakery(LUNCH)_Vantor", "Bakery(LUNCH)(Bank Commission 3.50%)_Ombrine",
           "Bakery(LUNCH)_Vantor", "TIPS"},
          {"Bakery(LUNCH)_Vantor", "Bakery(LUNCH)_Vantor", "Bakery(LUNCH)(Bank Commission 3.50%)_Vantor",
           "Bakery(LUNCH)_Vantor"},
          // Its card rows name no card, but the commission row, which the
          // card-commission report counts by it.
          {"NULL", "NULL", "EBL MASTER", "NULL", "NULL"},
          {"NULL", "NULL", "EBL MASTER", "NULL"}}},
        // The two suffixes swap places in a multi payment's card part.
        {"bar",
         {{"BAR_Bar", "BAR_Bar", "BAR(Bank Commission 3.50%)_Tolvex Bar", "BAR_Bar", "TIPS"},
          {"BAR_Tolvex Bar", "BAR_Tolvex Bar", "BAR(Bank Commission 3.50%)_Bar", "BAR_Tolvex Bar"}}},
        {"finedining",
         {{"FINE DINE(LUNCH)_Velmor", "FINE DINE(LUNCH)_Velmor", "FINE DINE(LUNCH)(Bank Commission 3.50%)_Velmor",
           "FINE DINE(LUNCH)_Velmor", "TIPS"},
          {"FINE DINE(LUNCH)_Velmor", "FINE DINE(LUNCH)_Velmor", "FINE DINE(LUNCH)(Bank Commission 3.50%)_Velmor",
           "FINE DINE(LUNCH)_Velmor"},
          // Only the commission row names the card (the card-commission
          // report counts it by Card); the debits and the tips leave it unwritten.
          {"NULL", "NULL", "EBL MASTER", "NULL", "NULL"},
          {"NULL", "NULL", "EBL MASTER", "NULL"}}},
        {"poolbar",
         {{"BAR(SNACKS)_Qird", "BAR(SNACKS)_Qird", "BAR(SNACKS)(Bank Commission 3.50%)_Qird", "BAR(SNACKS)_Qird",
           "TIPS"},
          {"BAR(SNACKS)_Qird", "BAR(SNACKS)_Qird", "BAR(SNACKS)(Bank Commission 3.50%)_Qird", "BAR(SNACKS)_Qird"},
          {"NULL", "NULL", "EBL MASTER", "NULL", "NULL"},
          {"NULL", "NULL", "EBL MASTER", "NULL"}}},
    };
    const Expected& e = expected.at(GetParam());
    auto texts = [&](qint64 bill) {
        const RecordSet rs = database().query("SELECT PERTICULAR FROM city WHERE BILL_NO = ? ORDER BY ItemId",
                                              {QString::number(bill)});
        QStringList out;
        for (int i = 0; i < rs.rowCount(); ++i)
            out << variantText(rs.at(i, "PERTICULAR"));
        return out;
    };
    auto names = [&](qint64 bill) {
        const RecordSet rs = database().query("SELECT Card FROM city WHERE BILL_NO = ? ORDER BY ItemId",
                                              {QString::number(bill)});
        QStringList out;
        for (int i = 0; i < rs.rowCount(); ++i)
            out << (rs.at(i, "Card").isNull() ? QStringLiteral("NULL") : variantText(rs.at(i, "Card")));
        return out;
    };
    Settlement card = tableFive();
    card.tips = Money::fromTaka(50);
    ASSERT_EQ(settle(card, "Credit Card", "EBL MASTER").kind, SettlementResult::Settled);
    EXPECT_EQ(texts(card.bill), e.card);
    if (!e.cardNames.isEmpty()) {
        EXPECT_EQ(names(card.bill), e.cardNames);
    }

    Settlement multi = tableFive();
    multi.cash = Money::fromTaka(600);
    multi.cardTicked = true;
    multi.cardAccount = "EBL MASTER";
    multi.cardPart = Money::fromTaka(400);
    ASSERT_EQ(settle(multi, "Multi Payment").kind, SettlementResult::Settled);
    EXPECT_EQ(texts(multi.bill), e.parts);
    if (!e.partNames.isEmpty()) {
        EXPECT_EQ(names(multi.bill), e.partNames);
    }
}

INSTANTIATE_TEST_SUITE_P(Outlets, CardSettlementTexts, ::testing::ValuesIn(hotel::test::outletKeys()),
                         [](const ::testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });

// ---- the settlement's account rows: a company credit, an M-Banking bill
// and a complimentary one, with tips where the mode posts them; each row's
// text as stored

class AccountRowTexts : public OutletTexts {};

TEST_P(AccountRowTexts, EachAccountModesRowsCarryTheOutletsOwnTexts)
{
    struct Mode {
        const char *mode, *chargeTo;
    };
    const Mode modes[] = {{"Credit", "ACME LTD"}, {"M-Banking", "BKASH"}, {"Complimentary", "ACME LTD"}};
    // PERTICULAR of the charge row and of the tips row (none: no tips row), by mode; a mode the
    // outlet does not offer is absent.
    using Rows = std::map<QString, QStringList>;
    const std::map<QString, Rows> expected = {
        {"restaurant",
         {{"Credit", {"RESTAURANT(LUNCH)_Restaurant", "TIPS_Restaurant"}},
          {"M-Banking", {"RESTAURANT(LUNCH)_Restaurant", "TIPS_Restaurant"}},
          {"Complimentary", {"RESTAURANT(LUNCH)_Restaurant Complimentary Sales"}}}},
        {"bakery",
         {{"Credit", {"Bakery(LUNCH)_Vantor", "TIPS"}},
          {"M-Banking", {"Bakery(LUNCH)_Vantor", "TIPS"}},
          {"Complimentary", {"Bakery(LUNCH)_Vantor Complimentary Sales"}}}},
        // The bar offers no company credit; its other rows carry no text.
        {"bar", {{"M-Banking", {"", "TIPS"}}, {"Complimentary", {""}}}},
        {"finedining",
         {{"Credit", {"FINE DINE(LUNCH)_Velmor", "TIPS"}},
          {"M-Banking", {"FINE DINE(LUNCH)_Fribo Bar", "TIPS_Fribo Bar"}},
          {"Complimentary", {"FINE DINE(LUNCH)_Velmor Complimentary Sales"}}}},
        {"poolbar", {{"Credit", {"", "TIPS"}}, {"M-Banking", {"", "TIPS"}}, {"Complimentary", {""}}}},
    };
    const Rows& e = expected.at(GetParam());
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.mode);
        const bool offered = pos::listedPayModes(outlet()).contains(QString::fromLatin1(m.mode));
        ASSERT_EQ(offered, e.count(m.mode) == 1);
        if (!offered)
            continue;
        Settlement s = tableFive();
        s.tips = Money::fromTaka(50);
        s.remark = "owner's guest";
        ASSERT_EQ(settle(s, m.mode, m.chargeTo).kind, SettlementResult::Settled);
        const RecordSet rs = database().query("SELECT PERTICULAR FROM city WHERE BILL_NO = ? ORDER BY ItemId",
                                              {QString::number(s.bill)});
        QStringList texts;
        for (int i = 0; i < rs.rowCount(); ++i)
            texts << variantText(rs.at(i, "PERTICULAR"));
        EXPECT_EQ(texts, e.at(m.mode));
    }
}

INSTANTIATE_TEST_SUITE_P(Outlets, AccountRowTexts, ::testing::ValuesIn(hotel::test::outletKeys()),
                         [](const ::testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });

// ---- the multi payment: its detail text, and the cheque row's text

class MultiPaymentTexts : public OutletTexts {};

TEST_P(MultiPaymentTexts, TheDetailNamesTheOutletsPartsAndTheChequeRowFollowsTheCard)
{
    // Cash and card parts of the 1000 bill: whole, in halves, and a
    // negative cash part against a larger card part (the settlement takes
    // it; the window's boxes do not).
    struct Part {
        const char *cash, *card;
    };
    const Part parts[] = {{"600", "400"}, {"600.50", "399.50"}, {"-100", "1100"}};
    // Each desk's detail as its own settlement writes it, per row of parts.
    const std::map<QString, std::vector<const char*>> detail = {
        // one blank before every amount that is not negative
        {"restaurant",
         {"Cash:  600, Company:  : 0, Credit Card: EBL MASTER : 400, M-Banking:  : 0",
          "Cash:  600.5, Company:  : 0, Credit Card: EBL MASTER : 399.5, M-Banking:  : 0",
          "Cash: -100, Company:  : 0, Credit Card: EBL MASTER : 1100, M-Banking:  : 0"}},
        // each amount plain, in its shortest form
        {"bakery",
         {"Cash: 600, Company:  :0, Credit Card: EBL MASTER :400, M-Banking:  :0",
          "Cash: 600.5, Company:  :0, Credit Card: EBL MASTER :399.5, M-Banking:  :0",
          "Cash: -100, Company:  :0, Credit Card: EBL MASTER :1100, M-Banking:  :0"}},
        {"bar",
         {"Cash: 600, Company:  :0, Credit Card: EBL MASTER :400, M-Banking:  :0",
          "Cash: 600.5, Company:  :0, Credit Card: EBL MASTER :399.5, M-Banking:  :0",
          "Cash: -100, Company:  :0, Credit Card: EBL MASTER :1100, M-Banking:  :0"}},
        // cash, company and card only
        {"finedining",
         {"Cash: 600, Company:  :0, Credit Card: EBL MASTER :400",
          "Cash: 600.5, Company:  :0, Credit Card: EBL MASTER :399.5",
          "Cash: -100, Company:  :0, Credit Card: EBL MASTER :1100"}},
        {"poolbar",
         {"Cash: 600, Company:  :0, Credit Card: EBL MASTER :400",
          "Cash: 600.5, Company:  :0, Credit Card: EBL MASTER :399.5",
          "Cash: -100, Company:  :0, Credit Card: EBL MASTER :1100"}},
    };
    for (size_t i = 0; i < std::size(parts); ++i) {
        SCOPED_TRACE(parts[i].cash);
        Settlement s = tableFive();
        s.cash = Money::parse(parts[i].cash).value();
        s.cardTicked = true;
        s.cardAccount = "EBL MASTER";
        s.cardPart = Money::parse(parts[i].card).value();
        ASSERT_EQ(settle(s, "Multi Payment").kind, SettlementResult::Settled);
        EXPECT_EQ(variantText(database().scalar(
                      QStringLiteral("SELECT fldString FROM %1 WHERE kotno = ?").arg(outlet().bills.settledTable),
                      {s.bill})),
                  detail.at(GetParam()).at(i));
    }
}

INSTANTIATE_TEST_SUITE_P(Outlets, MultiPaymentTexts, ::testing::ValuesIn(hotel::test::outletKeys()),
                         [](const ::testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });

// The pool bar's cheque part carries the card text only when a card part of
// the same payment was posted before it.
TEST_F(OrderTest, ThePoolBarsChequePartCarriesTheCardTextOnlyAfterACardPart)
{
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) "
                    "VALUES('HA0117', 'CITY BANK CHEQUE', 'BANK', NULL)");
    const Outlet& pool = outletOf("poolbar");
    struct Case {
        const char* table;
        bool card;
        const char* text;
    };
    const Case cases[] = {{"5", false, ""}, {"7", true, "BAR(SNACKS)_Qird"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const qint64 bill =
            saveOrderLine(database(), pool, line(c.table, "F0001", "1", "600", 0, "BAR(SNACKS)"), clerk()).bill;
        saveOrderLine(database(), pool, line(c.table, "F0002", "1", "400", bill, "BAR(SNACKS)"), clerk());
        const LoadedBill b = loadBill(database(), pool, parseTableRef(c.table), clerk());
        BillRecord rec;
        rec.head = b.head;
        rec.discounts = b.discounts;
        rec.print = true;
        const RecordedBill last = recordBill(database(), pool, rec, clerk());
        Settlement s;
        s.bill = b.head.bill;
        s.table = b.head.table;
        s.date = b.head.date;
        s.waiter = b.head.waiter;
        s.kotNo = b.head.kotNo;
        s.orderType = b.head.orderType;
        s.amount = last.state.BillGrandTotal;
        s.kotList = last.kotList;
        s.state = last.state;
        s.payMode = "Multi Payment";
        s.cash = Money::fromTaka(c.card ? 300 : 700);
        s.cardTicked = c.card;
        s.cardAccount = "EBL MASTER";
        s.cardPart = Money::fromTaka(c.card ? 400 : 0);
        s.chequeTicked = true;
        s.chequeAccount = "CITY BANK CHEQUE";
        s.chequePart = Money::fromTaka(300);
        ASSERT_EQ(settleBill(database(), pool, s, clerk()).kind, SettlementResult::Settled);
        EXPECT_EQ(variantText(database().scalar("SELECT PERTICULAR FROM city WHERE AC_NO = 'HA0117' AND BILL_NO = ?",
                                                {QString::number(s.bill)})),
                  c.text);
    }
}

// ---- the bill: the pending grid's room label, the stored sub-total and the
// automatic print's room

class BillTexts : public OutletTexts {};

TEST_P(BillTexts, ThePendingGridTheSubTotalAndTheAutomaticPrintFollowTheOutlet)
{
    struct Expected {
        const char *roomLabel, *subTotal, *autoRoom;
    };
    const std::map<QString, Expected> expected = {
        {"restaurant", {"305R", "1099.45", "0"}},
        {"bakery", {"R305", "1100", "0"}},
        {"bar", {"R305", "1099.45", "0"}},
        {"finedining", {"R305", "1100", "0"}},
        {"poolbar", {"R305", "1100", "0"}},
    };
    const Expected& e = expected.at(GetParam());
    // A room bill in the pending grid, and a table named with a trailing "R" shown as it is typed.
    inHouse(305);
    const QString type = orderTypeOf(GetParam());
    ASSERT_EQ(saveOrderLine(database(), outlet(), line("R305", "F0001", "1", "600", 0, type), clerk()).kind,
              OrderLineResult::Saved);
    QStringList labels;
    for (const PendingBill& p : pendingBills(database(), outlet()))
        labels << p.label;
    EXPECT_TRUE(labels.contains(e.roomLabel)) << labels.join(" | ").toStdString();

    // 999.5 after discount at 10 % service: 99.95 (or the whole 100) and the sub-total the header keeps.
    database().exec("INSERT INTO tblWaiter(waiterno, Name) VALUES(2, 'KARIM')");
    const qint64 bill = saveOrderLine(database(), outlet(), line("9", "F0001", "1", "999.5", 0, type), clerk()).bill;
    const LoadedBill b = loadBill(database(), outlet(), parseTableRef("9"), clerk());
    ASSERT_EQ(b.kind, LoadedBill::Loaded);
    BillRecord rec;
    rec.head = b.head;
    rec.discounts = b.discounts;
    rec.percentages.SerPercent = Money::fromTaka(10);
    rec.print = true;
    recordBill(database(), outlet(), rec, clerk());
    EXPECT_EQ(database().scalarMoney(
                  QStringLiteral("SELECT stotal FROM %1 WHERE kotno = ?").arg(outlet().bills.headerTable), {bill}),
              *Money::parse(e.subTotal));
    // The automatic print of a settled table bill: its stored room 0.
    const Settlement five = tableFive();
    ASSERT_EQ(settle(five, "Cash").kind, SettlementResult::Settled);
    const report::ReportRequest r = settledBillReport(database(), outlet(), five.bill);
    EXPECT_EQ(report::formulaValue(r.formulas, "forRoomNo"), e.autoRoom);
}

INSTANTIATE_TEST_SUITE_P(Outlets, BillTexts, ::testing::ValuesIn(hotel::test::outletKeys()),
                         [](const ::testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });
