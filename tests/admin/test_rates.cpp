/*
 * Drives the rate window and the functions behind it against a test database: a test seeds rows,
 * types into the window's boxes, presses a button and reads the tables back. The fixture first
 * puts known rates into srt2 and tblSetp, so the expected figures follow from those plus what the
 * test types. A rate save that goes through shows in the status note, while a refused or failed
 * one raises a prompt and must leave the stored rates, rents, history and audit rows as they were.
 * Two tests also count statements, to hold that repricing rooms and refreshing offers cost the
 * same however many rows there are.
 */
#include "adminfixture.h"

#include "admin/ratesettings.h"
#include "admin/windows/frmtaka.h"
#include "desktop/statusnote.h"
#include "support/builders.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

using namespace hotel;

class Rates : public AdminTest {
protected:
    void prepare() override
    {
        // The base class prepares first: the two lines after it are UPDATEs, which would change
        // nothing if srt2 and tblSetp had no row yet.
        AdminTest::prepare();
        database().exec("UPDATE srt2 SET service = 10, tax = 15, rate = 80");
        database().exec("UPDATE tblSetp SET service = 5, tax = 7.5");
    }
    // A room with its three US$ rates (an empty one stays NULL) and old Taka rents.
    void addRoom(int no, const QVariant& drate, const QVariant& drate2 = QVariant(), const QVariant& drate3 = QVariant())
    {
        // The old rents are 1 so that an untouched room can be told from a repriced one: an empty
        // US$ rate reprices to 0, which could not be told from a rent seeded as 0.
        database().exec("INSERT INTO rlist(Room_No, Room_Type, Drate, Drate2, Drate3, Rent_taka, Rent2, Rent3, extra, "
                        "gust, fldMark, status) VALUES(?, 'DELUXE', ?, ?, ?, 1, 1, 1, 0, 0, 0, 'OK')",
                        {no, drate, drate2, drate3});
    }
    QVariantList rents(int room)
    {
        // Expects the room to have been added; the order of the columns is the order in which the
        // tests list the rents.
        RecordSet rs = database().query("SELECT Rent_taka, Rent2, Rent3 FROM rlist WHERE Room_No = ?", {room});
        return {rs.number(0), rs.number(1), rs.number(2)};
    }
    // Read by position: the expected lists run service, tax, dollar rate, so they rely on the
    // column order of the table.
    QVariantList srt2() { RecordSet rs = database().query("SELECT * FROM srt2"); return {rs.number(0), rs.number(1), rs.number(2)}; }
    QVariantList setp() { RecordSet rs = database().query("SELECT * FROM tblSetp"); return {rs.number(0), rs.number(1)}; }
    // Each offer of its own company: a company has one offer per room type.
    void addOffer(const QString& type, const QVariant& pct, test::Taka amount = 1)
    {
        // The company number is raised before it is used, so the first offer of a test goes to
        // company 1, the next to 2, and no two offers of one test share a company.
        database().exec("INSERT INTO MKTDiscount(SType, DisPct, DisAmount, VID) VALUES(?, ?, ?, ?)",
                        {type, pct, amount.value.toSql(), ++m_company});
    }
    Money offerAmount(const QString& type)
    {
        // Meant for a type with one offer, as the query gives no order to choose by among several.
        return database().query("SELECT DisAmount FROM MKTDiscount WHERE SType = ?", {type}).money("DisAmount");
    }
    frmtaka& window() { return form<frmtaka>(); }
    int m_company = 0;
    // Everything a rate save could have written, to show that a refused or
    // failed save wrote nothing.
    QString written()
    {
        QStringList parts;
        // The history and audit tables are only counted, since a save adds rows there. The rooms
        // are sorted because two snapshots are compared as text, and without an order the same
        // rows could come back in another sequence.
        for (const char* sql : {"SELECT * FROM srt2", "SELECT * FROM tblSetp", "SELECT COUNT(*) FROM srt3",
                                "SELECT COUNT(*) FROM tblAudit", "SELECT Room_No, Rent_taka, Rent2, Rent3 FROM rlist ORDER BY Room_No"}) {
            RecordSet rs = database().query(sql);
            for (const QVariantList& row : rs.rows())
                for (const QVariant& v : row)
                    parts << QString::number(variantNumber(v));
        }
        return parts.join(',');
    }
};

TEST_F(Rates, TheWindowShowsTheStoredRatesAsPlainNumbers)
{
    // A fractional rate shows that the box adds no padding: 84.5 appears as it is, not as 84.50.
    database().exec("UPDATE srt2 SET rate = 84.5");
    frmtaka& f = window();
    EXPECT_EQ(f.windowTitle(), "Change $, Servece, Tax...");
    EXPECT_EQ(f.Text1->text(), "84.5");
    EXPECT_EQ(f.Text2->text(), "10");
    EXPECT_EQ(f.Text3->text(), "15");
    EXPECT_EQ(f.TextSer->text(), "5");
    EXPECT_EQ(f.TextTax->text(), "7.5");
    for (QPushButton* b : {f.cmdUpdate, f.cmdSrvTaxUpdate, f.cmdRestUpdate, f.cmdRefresh})
        EXPECT_TRUE(b->isEnabled());
}

TEST_F(Rates, TheDollarRateRepricesEveryRoomAndWritesItsHistoryAndAuditRow)
{
    addRoom(101, 85);
    addRoom(102, 62.5, 70, 75.25);
    addRoom(9000, 0);   // a pseudo room is repriced too
    database().exec("INSERT INTO type(Roomno_type, rate, shortname, rate2) VALUES('DELUXE', 85, 'DLX', 95)");
    addOffer("DELUXE", 10, 3);
    frmtaka& f = window();
    // Typed with a trailing zero: the status note and the audit row show 84.50, while the tables
    // hold the number 84.5.
    f.Text1->setText("84.50");
    f.cmdUpdate_Click();
    EXPECT_TRUE(prompts.shown().isEmpty());
    // No message confirms it: the main window's status line does.
    EXPECT_EQ(ui::lastStatusNote(), "Saved: the dollar rate 84.50");
    // A save switches off the button that was pressed; the front office button stays usable.
    EXPECT_FALSE(f.cmdUpdate->isEnabled());
    EXPECT_TRUE(f.cmdSrvTaxUpdate->isEnabled());
    EXPECT_EQ(srt2(), QVariantList({10.0, 15.0, 84.5}));
    // Unrounded products; an empty US$ rate counts as 0.
    EXPECT_EQ(rents(101), QVariantList({7182.5, 0.0, 0.0}));
    // Room 102 has all three rates: 62.5 x 84.5 = 5281.25, 70 x 84.5 = 5915 and 75.25 x 84.5 =
    // 6358.625. The third keeps its three decimals, which rounding to money would lose.
    EXPECT_EQ(rents(102), QVariantList({5281.25, 5915.0, 6358.625}));
    EXPECT_EQ(rents(9000), QVariantList({0.0, 0.0, 0.0}));
    // The room type keeps its US$ rates and the offers are not touched.
    EXPECT_EQ(variantNumber(database().scalar("SELECT rate FROM type")), 85);
    EXPECT_EQ(offerAmount("DELUXE"), Money::fromTaka(3));

    RecordSet h = database().query("SELECT * FROM srt3");
    // Stops the test here if the row is missing, so that the reads below do not run on an empty
    // set.
    ASSERT_EQ(h.rowCount(), 1);
    EXPECT_EQ(h.date("date"), QDate(2024, 3, 15));
    EXPECT_EQ(h.text("userId"), "BOSS");
    // The business date is fixed and can be compared exactly; the time changes from run to run, so
    // just its shape is checked: two-digit parts and AM or PM.
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d [AP]M$").match(h.text("uTime")).hasMatch()) << h.text("uTime").toStdString();
    // Service and tax were not typed in this test: the history row carries the 10 and 15 that the
    // fixture stored and the window loaded.
    EXPECT_EQ(h.number("service"), 10);
    EXPECT_EQ(h.number("tax"), 15);
    EXPECT_EQ(h.number("doller"), 84.5);
    EXPECT_EQ(h.text("uType"), "Doller");
    RecordSet a = database().query("SELECT * FROM tblAudit");
    ASSERT_EQ(a.rowCount(), 1);
    EXPECT_EQ(a.text("fldDetails"), "Change Form");
    EXPECT_EQ(a.text("fldAction"), "Change the rate of  $");
    EXPECT_EQ(a.text("fldWhat"), "$=Tk. 84.50");
    EXPECT_EQ(a.text("fldUser"), "BOSS");
}

TEST_F(Rates, TheRoomRepricingIsOneStatementHoweverManyRooms)
{
    auto statementsFor = [&](int rooms) {
        // The rooms of the previous run go first, so that the number of repriced rooms equals the
        // number added here.
        database().exec("DELETE FROM rlist");
        for (int i = 1; i <= rooms; ++i)
            addRoom(100 + i, 50 + i);
        // Reset after the inserts: addRoom runs a statement per room, which would make 40 rooms
        // cost more than 3 whatever the save does.
        database().resetStatementCount();
        EXPECT_EQ(admin::saveDollarRate(database(), {"84.5", "10", "15"}, "BOSS", QDate(2024, 3, 15)).roomsRepriced,
                  rooms);
        return database().statementCount();
    };
    const qint64 few = statementsFor(3);
    EXPECT_EQ(statementsFor(40), few);
    // Room 140 is the last of the 40 and has the US$ rate 50 + 40 = 90, so its rent shows that the
    // single statement used each room's own rate.
    EXPECT_EQ(rents(140), QVariantList({90 * 84.5, 0.0, 0.0}));
}

TEST_F(Rates, TheFrontOfficeUpdateStoresAllThreeAndLeavesTheRents)
{
    addRoom(101, 85);
    frmtaka& f = window();
    f.Text1->setText("90");
    // The audit row quotes each box as typed, blanks and all.
    f.Text2->setText("10 ");
    f.Text3->setText(" 15");
    f.cmdSrvTaxUpdate_Click();
    EXPECT_EQ(ui::lastStatusNote(), "Saved: the front office service charge 10 % and VAT 15 %");
    EXPECT_FALSE(f.cmdSrvTaxUpdate->isEnabled());
    EXPECT_TRUE(f.cmdUpdate->isEnabled());
    EXPECT_EQ(srt2(), QVariantList({10.0, 15.0, 90.0}));
    // The stored rate went from 80 to 90, yet the rents keep their seeded 1: this button stores
    // the rate without repricing the rooms.
    EXPECT_EQ(rents(101), QVariantList({1.0, 1.0, 1.0}));
    RecordSet h = database().query("SELECT doller, uType FROM srt3");
    ASSERT_EQ(h.rowCount(), 1);
    EXPECT_EQ(h.number(0), 90);
    EXPECT_EQ(h.text(1), "Service/VAT");
    RecordSet a = database().query("SELECT fldAction, fldWhat FROM tblAudit");
    EXPECT_EQ(a.text(0), "Frontoffice Service & Tax");
    // The blank before the comma comes from "10 " and the second blank before 15 from " 15". The
    // status note and the stored numbers have them trimmed.
    EXPECT_EQ(a.text(1), "Service = 10 , Tax =  15");
}

TEST_F(Rates, TheRestaurantUpdateWritesNoHistory)
{
    frmtaka& f = window();
    f.TextSer->setText("12.5");
    // Zero is a valid percentage, unlike a dollar rate of 0, which is refused.
    f.TextTax->setText("0");
    f.cmdRestUpdate_Click();
    EXPECT_EQ(ui::lastStatusNote(), "Saved: the restaurant service charge 12.5 % and tax 0 %");
    EXPECT_FALSE(f.cmdRestUpdate->isEnabled());
    EXPECT_EQ(setp(), QVariantList({12.5, 0.0}));
    // The front office rates are a separate set and must not move with the restaurant's.
    EXPECT_EQ(srt2(), QVariantList({10.0, 15.0, 80.0}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM srt3"), 0);
    RecordSet a = database().query("SELECT fldAction, fldWhat FROM tblAudit");
    EXPECT_EQ(a.text(0), "Restaueant Service & Tax");
    EXPECT_EQ(a.text(1), "Service = 12.5, Tax = 0");
}

TEST_F(Rates, AValueThatIsNotANumberOrIsNegativeIsRefusedAndNothingIsWritten)
{
    addRoom(101, 85);
    struct Case {
        const char* box;
        const char* text;
        // A pointer to the handler, so that one loop can press a different button for each case.
        void (frmtaka::*press)();
        const char* message;
    };
    const char* rate = "The Doller rate must be a number above 0 and below 10000, nothing was saved ...!!!";
    const char* service = "The Frontoffice service charge must be a number from 0 to 100, nothing was saved ...!!!";
    const char* vat = "The Frontoffice VAT must be a number from 0 to 100, nothing was saved ...!!!";
    // The texts cover words, signs, an empty box, trailing letters, exponents, commas, NaN and
    // infinity, and values past the limits. "15.12345" lies between 0 and 100 and is refused all
    // the same, for its five decimals. The 20000 goes through the front office button because that
    // one stores the dollar rate too.
    const std::vector<Case> cases = {
        {"Text1", "abc", &frmtaka::cmdUpdate_Click, rate},
        {"Text1", "-84.5", &frmtaka::cmdUpdate_Click, rate},
        {"Text1", "", &frmtaka::cmdUpdate_Click, rate},
        {"Text1", "0", &frmtaka::cmdUpdate_Click, rate},
        {"Text1", "84.5x", &frmtaka::cmdUpdate_Click, rate},
        {"Text1", "1e3", &frmtaka::cmdUpdate_Click, rate},
        {"Text1", "84,5", &frmtaka::cmdUpdate_Click, rate},
        {"Text1", "NaN", &frmtaka::cmdUpdate_Click, rate},
        {"Text1", "1,5,0", &frmtaka::cmdUpdate_Click, rate},
        {"Text1", "20000", &frmtaka::cmdSrvTaxUpdate_Click, rate},
        // The dollar button writes the service and VAT into the history too.
        {"Text2", "ten", &frmtaka::cmdUpdate_Click, service},
        {"Text2", "-1", &frmtaka::cmdSrvTaxUpdate_Click, service},
        {"Text2", "inf", &frmtaka::cmdSrvTaxUpdate_Click, service},
        {"Text3", "12abc", &frmtaka::cmdSrvTaxUpdate_Click, vat},
        {"Text3", "101", &frmtaka::cmdSrvTaxUpdate_Click, vat},
        {"Text3", "15.12345", &frmtaka::cmdSrvTaxUpdate_Click, vat},
        {"TextSer", "-5", &frmtaka::cmdRestUpdate_Click,
         "The Restaurant service charge must be a number from 0 to 100, nothing was saved ...!!!"},
        {"TextTax", "x", &frmtaka::cmdRestUpdate_Click,
         "The Restaurant tax must be a number from 0 to 100, nothing was saved ...!!!"},
    };
    // Taken once before the loop: as no case may write anything, the same snapshot holds for all
    // of them.
    const QString before = written();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " = '" + c.text + "'");
        // Each case needs a fresh window: an "abc" left in Text1 could bring up the rate's message
        // in a case that is about Text2.
        forms::unloadAll();
        prompts.clear();
        frmtaka& f = window();
        // Looks the box up by its object name, and findChild returns null for an unknown one, so
        // the names in the table must match the window's.
        f.findChild<QLineEdit*>(c.box)->setText(c.text);
        (f.*c.press)();
        EXPECT_EQ(prompts.texts(), QStringList({c.message}));
        EXPECT_EQ(prompts.lastTitle(), "Warning");
        EXPECT_EQ(written(), before);
        // After a refusal the buttons stay on, so the user can correct the box and press again.
        for (QPushButton* b : {f.cmdUpdate, f.cmdSrvTaxUpdate, f.cmdRestUpdate})
            EXPECT_TRUE(b->isEnabled());
    }
    // Blanks around a number are no fault.
    EXPECT_EQ(admin::saveRestaurantRates(database(), {" 10 ", "15 "}).kind, admin::RateSaveResult::Saved);
}

TEST_F(Rates, ARateUpdateFailingHalfWayLeavesEveryRentAsItWas)
{
    for (int r : {101, 102, 103, 104})
        addRoom(r, 50 + r % 10);
    // The database refuses to change room 103: the update fails part-way
    // through the rooms.
    Database& d = database();
    if (d.backend() == Backend::SQLite) {
        // ABORT undoes the failing UPDATE but leaves the transaction open, so whatever the save
        // wrote before it goes away only if the save rolls back.
        d.exec("CREATE TRIGGER t_fail BEFORE UPDATE ON rlist WHEN NEW.Room_No = 103 BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    } else {
        // RETURN NEW lets the other rooms through; a row trigger that returned NULL would skip
        // their update silently instead.
        d.exec("CREATE FUNCTION f_fail() RETURNS trigger AS $$ BEGIN IF NEW.Room_No = 103 THEN RAISE EXCEPTION 'disk full'; "
               "END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
        d.exec("CREATE TRIGGER t_fail BEFORE UPDATE ON rlist FOR EACH ROW EXECUTE FUNCTION f_fail()");
    }
    const QString before = written();
    frmtaka& f = window();
    f.Text1->setText("84.5");
    // Goes through the button's own signal, where the other tests call the handler directly, so
    // the failure has to end in a prompt on that path.
    f.cmdUpdate->click();
    prompts.expectError("Nothing was saved");
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.lastTitle(), "Error...");
    EXPECT_TRUE(prompts.lastText().contains("Nothing was saved"));
    // The rate, its history row, the audit row and every room's rents: none changed.
    EXPECT_EQ(written(), before);
    EXPECT_EQ(rents(101), QVariantList({1.0, 1.0, 1.0}));
    EXPECT_TRUE(f.cmdUpdate->isEnabled());
    // A transaction left open would swallow the next save made on this connection.
    EXPECT_EQ(d.inTransaction(), false);
}

TEST_F(Rates, TheOfferRefreshRecomputesEveryAmountFromItsRoomType)
{
    database().exec("INSERT INTO type(Roomno_type, rate, shortname, rate2) VALUES('DELUXE', 120, 'DLX', 140), "
                    "('SUITE', 100.25, 'STE', 150)");
    struct Case {
        const char* type;
        QVariant pct;
        test::Taka amount;
    };
    const std::vector<Case> cases = {
        {"DELUXE", 10, 12.00_tk},
        {"deluxe ", 12.5, 15.00_tk}, // the type's name as typed: blanks and letter case do not matter
        {"SUITE", 10, 10.03_tk},         // 10.025 as FormatMoney shows it: a half away from zero
        {"SUITE", 30, 30.08_tk},         // 30.075
        // 120 x 12.520833 % is 15.0249996, short of the half: 15.02, where its
        // millionths (15.025000) would show 15.03.
        {"DELUXE", 12.520833, 15.02_tk},
        {"GONE", 10, 0.00_tk},           // no such room type
        {"DELUXE", QVariant(), 0}, // no percentage
    };
    // All offers start at 99, an amount that no case expects, so an offer the refresh passed over
    // shows up, even where the right answer is 0.
    for (const Case& c : cases)
        addOffer(c.type, c.pct, 99);
    frmtaka& f = window();
    // Pressed twice because the amount must come from the room type's rate and not from the stored
    // amount: 10 % of 120 is 12 both times.
    for (int press = 0; press < 2; ++press) {
        prompts.clear();
        f.cmdRefresh_Click();
        EXPECT_EQ(prompts.texts(), QStringList({"Marketing Offer is updated ...!!!"}));
        // Sorting by the offer's id puts the rows in the order they were added, which is what lets
        // row i be compared with case i.
        RecordSet rs = database().query("SELECT DisAmount FROM MKTDiscount ORDER BY DisID");
        ASSERT_EQ(rs.rowCount(), int(cases.size()));
        for (int i = 0; i < rs.rowCount(); ++i)
            EXPECT_EQ(rs.moneyAt(i, "DisAmount"), cases[i].amount.value) << cases[i].type;
    }
    // Unlike a rate save, the refresh leaves its button on, and it writes neither audit nor
    // history.
    EXPECT_TRUE(f.cmdRefresh->isEnabled());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM srt3"), 0);
}

TEST_F(Rates, TheOfferRefreshSaysSoWithNoOffersAndItsStatementsDoNotGrowWithThem)
{
    window().cmdRefresh_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"Marketing Offer is updated ...!!!"}));
    EXPECT_EQ(prompts.lastTitle(), "Message");
    // back() below needs at least one prompt, so an empty list ends the test here.
    ASSERT_FALSE(prompts.shown().isEmpty());
    EXPECT_EQ(prompts.shown().back().icon, ui::Icon::Information);
    database().exec("INSERT INTO type(Roomno_type, rate, shortname, rate2) VALUES('DELUXE', 120, 'DLX', 140)");
    auto statementsFor = [&](int offers) {
        database().exec("DELETE FROM MKTDiscount");
        // The percentages run from 0 to 19 and start again. With 60 offers, 19 % falls on i = 19,
        // 39 and 59, which gives the three amounts of 22.8 counted at the end.
        for (int i = 0; i < offers; ++i)
            addOffer("DELUXE", i % 20);
        database().resetStatementCount();
        // Offers at 0 % count as refreshed too, so the result equals the number added.
        EXPECT_EQ(admin::refreshMarketingOffers(database()), offers);
        return database().statementCount();
    };
    const qint64 few = statementsFor(2);
    EXPECT_EQ(statementsFor(60), few);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MKTDiscount WHERE DisAmount = 22.8"), 3);  // 19 % of 120
}
