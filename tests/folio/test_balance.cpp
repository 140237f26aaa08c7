// The folio balance over the ledger's open lines, for one room and many.

#include "foliofixture.h"
#include "folio/foliobalance.h"

using namespace hotel;
using namespace hotel::folio;

// Writes single ledger rows into s1 and checks what roomBalance, stayBalance and roomBalances make
// of them. Each test lays down its rows through line() and compares the result as exact decimal
// text. Over these cases a balance is the open, unvoided charges with their service and VAT, less
// adjustments with theirs, less payments.
class Balance : public FolioTest {
public:
    // Item number of the next row; it keeps rising through one test, even after s1 is emptied
    // between cases.
    qint64 next = 1;
    // A line of room 101's open folio.
    void line(const char* scode, const char* ammount, const char* credit, const char* service = "0",
              const char* tax = "0", int room = 101, const char* bfast = "N", int close = 0)
    {
        // billno takes the stay's card number, 202612150101 for room 101, so stayBalance can find
        // the row that roomBalance finds by roomno. M dereferences the parsed text, so every
        // amount must be a valid number.
        database().exec("INSERT INTO s1(itemid, date, billno, roomno, ammount, credit, service, tax, scode, Bfast, "
                        "close) VALUES(?,?,?,?,?,?,?,?,?,?,?)",
                        {next++, QDate(2026, 12, 17), rcardOf(room), room, M(ammount).toSql(), M(credit).toSql(),
                         M(service).toSql(), M(tax).toSql(), scode, bfast, close});
    }
};

TEST_F(Balance, FollowsTheLinesOfEachKind)
{
    struct Case {
        const char* what;
        std::function<void(Balance&)> lines;
        const char* balance;
    } cases[] = {
        {"no line", [](Balance&) {}, "0"},
        {"a charge with service and VAT", [](Balance& b) { b.line("SR002", "1000", "0", "100", "165"); }, "1265"},
        {"a charge without them (Don't Add)", [](Balance& b) { b.line("SR002", "1000", "0"); }, "1000"},
        {"an adjustment of 100 with 10 and 16.5",
         [](Balance& b) {
             // The charge comes to 1000 + 100 + 165 = 1265, and the adjustment takes off its own
             // service and VAT too: 100 + 10 + 16.5 = 126.5.
             b.line("SR002", "1000", "0", "100", "165");
             b.line("DR002", "0", "100", "10", "16.5");
         },
         "1138.5"},
        {"a voided line counts nothing",
         [](Balance& b) {
             b.line("SR002", "1000", "0");
             b.line("SR002", "500", "0", "0", "0", 101, "Y");
         },
         "1000"},
        {"a closed line counts nothing",
         [](Balance& b) {
             b.line("SR002", "1000", "0");
             b.line("SR002", "500", "0", "0", "0", 101, "N", 1);
         },
         "1000"},
        {"each payment code lowers it by its credit",
         [](Balance& b) {
             // Twelve codes at 1000 each use up the 12000 exactly, so one code left out of the
             // payments would leave 1000 standing.
             b.line("SR001", "12000", "0");
             for (const char* c : {"SP004", "SPT05", "SP006", "SP007", "SP008", "n", "CA001", "CC001", "CC002",
                                   "CC003", "CC004", "CR001"})
                 b.line(c, "0", "1000");
         },
         "0"},
        {"money paid back raises it whatever its code",
         [](Balance& b) {
             b.line("SP004", "0", "3000");
             b.line("SP004", "500", "0");
             b.line("SR003", "200", "0");
         },
         "-2300"},
        {"a credit on another code is no payment", [](Balance& b) { b.line("SR002", "0", "700"); }, "0"},
        {"other rooms do not count", [](Balance& b) { b.line("SR002", "1000", "0", "0", "0", 205); }, "0"},
        {"unrounded service and VAT", [](Balance& b) { b.line("SR002", "333.33", "0", "33.333", "54.99945"); },
         "421.66245"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one test and one database, so rows left from the case before would add
        // to this balance.
        seed("DELETE FROM s1");
        c.lines(*this);
        EXPECT_EQ(roomBalance(database(), 101).balance().toString(), c.balance);
        EXPECT_EQ(stayBalance(database(), rcardOf(101)).balance().toString(), c.balance);
    }
}

TEST_F(Balance, ATransferMovesTheAmountBetweenTwoFolios)
{
    // The transfer is a credit in 101 but an ammount in 205, so the first falls to 2000 and the
    // second rises to 3000.
    line("SR001", "5000", "0");
    line("SPT05", "0", "3000");           // paid out of 101
    line("n", "3000", "0", "0", "0", 205); // received by 205
    EXPECT_EQ(roomBalance(database(), 101).balance().toString(), "2000");
    EXPECT_EQ(roomBalance(database(), 205).balance().toString(), "3000");
}

TEST_F(Balance, ManyRoomsComeInOneQueryGroupedByRoom)
{
    for (int room : {101, 102, 103, 104, 105, 106})
        line("SR001", "1000", "0", "100", "165", room);
    line("SP004", "0", "265", "0", "0", 103);
    line("DR001", "0", "100", "0", "0", 104);
    const qint64 before = database().statementCount();
    const QHash<int, FolioBalance> all = roomBalances(database(), {101, 103, 104, 999});
    EXPECT_EQ(database().statementCount() - before, 1);
    EXPECT_EQ(all.size(), 3);
    EXPECT_EQ(all.value(101).balance().toString(), "1265");
    EXPECT_EQ(all.value(103).balance().toString(), "1000");
    EXPECT_EQ(all.value(103).payments.toString(), "265");
    EXPECT_EQ(all.value(104).adjustments.toString(), "100");
    // Room 999 has no lines and so no entry; value() then returns a default FolioBalance, which
    // reads as 0.
    EXPECT_EQ(all.value(999).balance().toString(), "0");
    EXPECT_EQ(roomBalances(database()).size(), 6);
}
