// The exchange desk: the slip's arithmetic, its numbering and save, the
// occupied-room picker, the exchange report's totals and the older entry.

#include "desktop/entry.h"
#include "desktop/forms.h"
#include "core/globals.h"
#include "reportengine/report.h"
#include "exchange/currencies.h"
#include "exchange/exchangereport.h"
#include "exchange/exchangevalues.h"
#include "exchange/occupiedrooms.h"
#include "exchange/slip.h"
#include "exchange/windows/frmcurrencyentry.h"
#include "exchange/windows/frmcurrencyreport.h"
#include "exchange/windows/frmcurrencytoday.h"
#include "exchange/windows/frmforeigncurrency.h"
#include "exchange/windows/frmrlistexchange.h"
#include "support/captions.h"
#include "support/readers.h"
#include "support/testdb.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <thread>

using namespace hotel;

class Exchange : public test::DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        setBusinessDate(QDate(2024, 3, 15));
        G().UserId = QStringLiteral("CASHIER1");
        report::useReportDatabase(&database());
        report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
        report::setPrintHandler([](const report::ReportDocument&) { return true; });
        addCurrency("USD", "USD Below $100", "84.5");
        addCurrency("GBP", "Pound", "104.25");
    }
    void TearDown() override
    {
        exchange::setSlipSaveHook(nullptr);
        forms::unloadAll();
        report::closePreviews();
        report::useReportDatabase(nullptr);
        report::setPrintHandler(nullptr);
        DbTest::TearDown();
    }
    void addCurrency(const QString& code, const QString& description, const QString& rate)
    {
        database().exec("INSERT INTO Currency(CurName, CurRemarks, CurCountry, CurrRateSale, CurRate) VALUES(?, ?, ?, ?, ?)",
                        {code, description, "X", rate, rate});
    }
    int count(const QString& sql, const Params& p = {}) { return database().scalar(sql, p).toInt(); }
    exchange::SlipData slip(const QString& currency, const QString& amount, const QString& rate)
    {
        exchange::SlipData d;
        d.date = G().BusinessDate;
        d.time = "10:00:00 AM";
        d.guestName = "JOHN SMITH";
        d.country = "UNITED KINGDOM";
        d.lines[0] = {currency, amount, rate,
                      exchange::plainNumber(exchange::takaOf(exchange::boxMoney(amount), exchange::boxMoney(rate)))};
        d.lines[1] = {"", "0", "0", "0"};
        d.lines[2] = {"", "0", "0", "0"};
        d.total = d.lines[0].taka;
        d.entryBy = "CASHIER1";
        return d;
    }
};

TEST(ExchangeValues, AmountsAreExactAndShownPlain)
{
    struct Case {
        const char* foreign;
        const char* rate;
        const char* taka;
    };
    for (const Case& c : {Case{"100", "84.5", "8450"}, Case{"12.5", "84.35", "1054.375"}, Case{"100", "84.25", "8425"},
                          Case{"50abc", "2", "0"}, Case{"abc", "84.5", "0"}, Case{"", "84.5", "0"},
                          Case{"0.1", "0.2", "0.02"}}) {
        SCOPED_TRACE(c.foreign);
        EXPECT_EQ(exchange::plainNumber(exchange::takaOf(exchange::boxMoney(c.foreign), exchange::boxMoney(c.rate))),
                  c.taka);
    }
    EXPECT_FALSE(exchange::boxValue("99999999999999999999").has_value());
    EXPECT_FALSE(exchange::boxValue("50abc").has_value());
    EXPECT_FALSE(exchange::boxValue("-5").has_value());
    EXPECT_EQ(exchange::boxValue(""), Money());
    EXPECT_EQ(exchange::slipNumberText(1), "0000000001");
    EXPECT_EQ(exchange::searchBoxText("12"), "0000000012");
    EXPECT_EQ(exchange::searchBoxText(""), "0");
}

TEST_F(Exchange, TheSlipConvertsTotalsAndStoresItsRowUnderTheFirstNumber)
{
    frmCurrencyToday& f = form<frmCurrencyToday>();
    EXPECT_EQ(f.lblSlNo->text(), "0000000001");
    EXPECT_EQ(f.txtSlNo->text(), "0000000000");
    EXPECT_FALSE(f.cmdSave->isEnabled());
    f.cmdNew_Click();
    f.txtGuestName->setPlainText("JOHN O'HARA");
    f.cboCountrName->setEditText("UNITED KINGDOM");
    f.cboCurrencyName[0]->setCurrentIndex(f.cboCurrencyName[0]->findText("USD Below $100"));
    f.cboCurrencyName_Click(1);
    EXPECT_EQ(f.txtExAmount[0]->text(), "84.5");
    f.txtFoAmount[0]->setText("100");
    EXPECT_EQ(f.txtCuAmount[0]->text(), "8450");
    EXPECT_EQ(f.txtTotalBDT->text(), "8450");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts().join("|").toStdString(), "Record has been saved successfully");
    EXPECT_EQ(f.slipNumber(), "0000000001");
    // The slip printed at once, with its row.
    EXPECT_EQ(report::lastRequest().templateName, "rptForeignExchangeSlip.rpt");
    EXPECT_EQ(report::lastRequest().params, Params({"0000000001"}));
    EXPECT_TRUE(report::lastDocument().text().contains("JOHN O'HARA"));
    // Saved once: Save waits for More, New or a change.
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_TRUE(f.cmdMore->isEnabled());

    // More: a second row of the same slip, a pound line this time.
    f.cmdMore_Click();
    f.cboCurrencyName[0]->setCurrentIndex(f.cboCurrencyName[0]->findText("Pound"));
    f.cboCurrencyName_Click(1);
    f.txtFoAmount[0]->setText("12.5");
    f.cmdSave_Click();
    RecordSet rs = database().query("SELECT FEId, GuestName, CurName1, Foreign1, Rate1, BanglaTaka1, TotalTaka, EntryBy "
                                    "FROM CurrencyEntry ORDER BY CurName1");
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.text(0), "0000000001");
    EXPECT_EQ(rs.text(1), "JOHN O'HARA");
    EXPECT_EQ(rs.text(2), "Pound");
    EXPECT_EQ(Money::fromSql(rs.value(5)).toString(), "1303.125");
    rs.moveNext();
    EXPECT_EQ(rs.text(0), "0000000001");
    EXPECT_EQ(Money::fromSql(rs.value(6)).toString(), "8450");
    EXPECT_EQ(rs.text(7), "CASHIER1");

    // New starts the next slip, numbered at its own first save.
    f.cmdNew_Click();
    EXPECT_EQ(f.lblSlNo->text(), "0000000002");
    EXPECT_EQ(f.txtSlNo->text(), "0000000001");
    EXPECT_TRUE(f.slipNumber().isEmpty());
}

// The day is closed at another desk while the slip is typed, and the main
// window's beat has read the new date: the window's date label still shows
// the day it opened on, but the slip is stored on the day its save held and
// prints that day, the day of its row.
TEST_F(Exchange, ASlipSavedAfterTheBeatMovedTheDayIsStoredAndPrintedOnTheHeldDay)
{
    frmCurrencyToday& f = form<frmCurrencyToday>();
    ASSERT_EQ(f.lblDate->text(), "15/03/2024");
    f.cmdNew_Click();
    f.txtGuestName->setPlainText("JOHN SMITH");
    f.cboCountrName->setEditText("UNITED KINGDOM");
    f.cboCurrencyName[0]->setCurrentIndex(f.cboCurrencyName[0]->findText("Pound"));
    f.cboCurrencyName_Click(1);
    f.txtFoAmount[0]->setText("10");
    setBusinessDate(QDate(2024, 3, 16));  // the stored date and the beat's reading of it
    ASSERT_EQ(f.lblDate->text(), "15/03/2024");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Record has been saved successfully"});
    EXPECT_EQ(database().query("SELECT Date FROM CurrencyEntry").date("Date"), QDate(2024, 3, 16));
    const QString printed = report::lastDocument().text();
    EXPECT_TRUE(printed.contains("Date : 16/03/2024")) << printed.toStdString();
    EXPECT_FALSE(printed.contains("15/03/2024")) << printed.toStdString();
}

// Opened, the slip stands on New with the search box showing the number
// before the next slip's; the search box is emptied only as the clerk
// enters it (every entry box is locked, so the focus would go there first).
TEST_F(Exchange, TheSlipOpensOnNewWithTheSearchBoxPresetShowing)
{
    ASSERT_EQ(exchange::saveSlip(database(), slip("Pound", "50", "104.25")).kind, exchange::SlipSaveResult::Saved);
    frmCurrencyToday& f = test::openForm<frmCurrencyToday>();
    QApplication::setActiveWindow(f.window());
    test::settle();
    EXPECT_EQ(f.lblSlNo->text(), "0000000002");
    EXPECT_EQ(f.txtSlNo->text(), "0000000001");
    EXPECT_EQ(QApplication::focusWidget(), f.cmdNew);
    QTest::keyClick(f.cmdNew, Qt::Key_Backtab);
    test::settle();
    EXPECT_EQ(QApplication::focusWidget(), f.txtSlNo);
    EXPECT_EQ(f.txtSlNo->text(), "");
    QTest::keyClicks(f.txtSlNo, "1");
    QTest::keyClick(f.txtSlNo, Qt::Key_Return);
    test::settle();
    EXPECT_EQ(QApplication::focusWidget(), f.cmdprint);
    EXPECT_EQ(f.txtSlNo->text(), "0000000001");
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join(" | ").toStdString();
}

// The printed slip shows every row stored under its number, and no other
// slip's: three saves either side of noon print as they were saved (the
// stored time is twelve-hour text, which puts 01:15 PM before 11:59 AM).
TEST_F(Exchange, TheSlipPrintsEveryRowOfItsNumberAsTheyWereSaved)
{
    const char* times[] = {"11:59:00 AM", "12:30:00 PM", "01:15:00 PM"};
    const char* amounts[] = {"100", "200", "300"};
    QString number;
    for (int i = 0; i < 3; ++i) {
        exchange::SlipData d = slip("USD Below $100", amounts[i], "84.5");
        d.slipNo = number;
        d.time = times[i];
        d.guestName = "JOHN O'HARA";
        const exchange::SlipSaveResult r = exchange::saveSlip(database(), d);
        ASSERT_EQ(r.kind, exchange::SlipSaveResult::Saved);
        number = r.slipNo;
    }
    exchange::SlipData other = slip("Pound", "50", "104.25");
    other.guestName = "ANNA BERG";
    ASSERT_EQ(exchange::saveSlip(database(), other).kind, exchange::SlipSaveResult::Saved);

    frmCurrencyToday& f = form<frmCurrencyToday>();
    f.txtSlNo->setText(number);
    f.cmdprint_Click();
    EXPECT_EQ(report::lastRequest().params, Params({number}));
    const QString page = report::lastDocument().text();
    EXPECT_FALSE(page.contains("ANNA BERG")) << page.toStdString();
    EXPECT_EQ(page.count("JOHN O'HARA"), 3) << page.toStdString();
    qsizetype at = 0;
    for (const char* taka : {"Total Taka : 8450", "Total Taka : 16900", "Total Taka : 25350"}) {
        SCOPED_TRACE(taka);
        const qsizetype found = page.indexOf(QLatin1String(taka), at);
        EXPECT_GE(found, at) << page.toStdString();
        at = found < 0 ? at : found;
    }
    EXPECT_TRUE(page.contains("Total : 50700")) << page.toStdString();
}

TEST_F(Exchange, ARefusedSlipSaysWhatIsMissingAndStoresNothing)
{
    struct Case {
        const char* guest;
        const char* country;
        const char* currency;
        const char* amount;
        const char* message;
    };
    for (const Case& c : {Case{"", "X", "Pound", "1", "Guest name is empty ...!!!"},
                          Case{"A", "", "Pound", "1", "Country name is empty ...!!!"},
                          Case{"A", "X", "", "1", "Currency Description is empty ...!!!"},
                          Case{"A", "X", "Pound", "", "Currency Amount is empty ...!!!"}}) {
        SCOPED_TRACE(c.message);
        frmCurrencyToday& f = form<frmCurrencyToday>();
        f.cmdNew_Click();
        prompts.clear();
        f.txtGuestName->setPlainText(c.guest);
        f.cboCountrName->setEditText(c.country);
        f.cboCurrencyName[0]->setEditText(c.currency);
        f.txtFoAmount[0]->setText(c.amount);
        f.cmdSave_Click();
        EXPECT_EQ(prompts.texts(), QStringList({c.message}));
        EXPECT_EQ(prompts.lastTitle(), "Warning");
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM CurrencyEntry"), 0);
}

// Exchanging nothing is no exchange, and no amount may be past what the
// columns keep: the refusal names the box, on the slip and the older entry,
// and the box keeps what was typed.
TEST_F(Exchange, AnExchangeOfNoughtOrPastTheColumnsIsRefusedNamingTheBox)
{
    for (const char* typed : {"0", "-5", "99999999999999", "12.3456789"}) {
        SCOPED_TRACE(typed);
        const QString said = QString::fromLatin1(typed) == "0"
            ? QStringLiteral(" must be more than 0 ...!!!")
            : QStringLiteral(" must be a number from 0 to 999999999999.99 ...!!!");
        const QString the = QString::fromLatin1(typed) == "0" ? QStringLiteral("The ") : QString();
        frmCurrencyToday& f = form<frmCurrencyToday>();
        f.cmdNew_Click();
        f.txtGuestName->setPlainText("A");
        f.cboCountrName->setEditText("X");
        f.cboCurrencyName[0]->setEditText("Pound");
        f.txtFoAmount[0]->setText(typed);
        prompts.clear();
        f.cmdSave_Click();
        EXPECT_EQ(prompts.texts(), QStringList({the + "Foreign Currency Amount 1" + said}));
        EXPECT_EQ(f.focusWidget(), f.txtFoAmount[0]);
        EXPECT_EQ(f.txtFoAmount[0]->text(), typed);

        frmForeignCurrency& g = form<frmForeignCurrency>();
        g.cmdNew_Click();
        g.cboCurrencyName->setCurrentIndex(g.cboCurrencyName->findText("USD"));
        g.txtCurrencyRate->setText("84.25");
        g.txtAmount->setText(typed);
        g.txtRoomNo->setText("305");
        prompts.clear();
        g.cmdSave_Click();
        if (QString::fromLatin1(typed) == "0") {
            // The older entry takes an amount of 0, as it takes the "0.00"
            // it writes into the box left empty.
            EXPECT_EQ(prompts.texts(), QStringList{"One record is saved...!!!"});
        } else {
            EXPECT_EQ(prompts.texts(), QStringList({"Amount $" + said}));
            EXPECT_EQ(g.txtAmount->text(), typed);
        }
        forms::unloadAll();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM CurrencyEntry WHERE Foreign1 = 0"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CurrencyEntry"), 1);
}

// A box is read whole: text that only begins with a number, a number past
// what an amount holds, no number at all and a negative amount or rate are
// refused, naming the box, and nothing is stored.
TEST_F(Exchange, AnAmountOrRateThatIsNoNumberOfTheRangeIsRefusedNamingTheBox)
{
    const QString amount = "Foreign Currency Amount 1 must be a number from 0 to 999999999999 ...!!!";
    struct Case {
        const char* foreign;
        const char* rate;
        QString message;
    } cases[] = {
        {"1e18", "84.5", amount},
        {"abc", "84.5", amount},
        {"NaN", "84.5", amount},
        {"inf", "84.5", amount},
        {"1,5,0", "84.5", amount},
        {"12abc", "84.5", amount},
        {"-100", "84.5", amount},
        {"100", "-84.5", "Exchange Rate Taka 1 must be a number from 0 to 999999999999 ...!!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.foreign) + " at " + c.rate);
        const exchange::SlipSaveResult r = exchange::saveSlip(database(), slip("Pound", c.foreign, c.rate));
        EXPECT_EQ(r.kind, exchange::SlipSaveResult::BadNumber);
        EXPECT_EQ(r.line, 1);
        EXPECT_EQ(r.refusal, c.message);
    }
    exchange::SlipData room = slip("Pound", "100", "84.5");
    room.roomNo = "101abc";
    EXPECT_EQ(exchange::saveSlip(database(), room).refusal,
              "Room No must be a number from 0 to 999999999, without decimals ...!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM CurrencyEntry"), 0);

    // On the slip: the message, the focus on the box, nothing stored.
    frmCurrencyToday& f = form<frmCurrencyToday>();
    f.cmdNew_Click();
    f.txtGuestName->setPlainText("JOHN SMITH");
    f.cboCountrName->setEditText("UNITED KINGDOM");
    f.cboCurrencyName[0]->setCurrentIndex(f.cboCurrencyName[0]->findText("Pound"));
    f.cboCurrencyName_Click(1);
    f.txtFoAmount[0]->setText("1e18");
    // No Taka is shown for an amount that cannot be read: not that of a 0.
    EXPECT_TRUE(f.txtCuAmount[0]->text().isEmpty());
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Foreign Currency Amount 1 must be a number from 0 to 999999999999.99 ...!!!"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM CurrencyEntry"), 0);

    // The older entry and the currency master read their boxes the same way.
    exchange::OlderEntryData o;
    o.date = G().BusinessDate;
    o.currencyCode = "USD";
    o.rate = "84.25";
    o.amount = "12abc";
    o.taka = "0";
    const exchange::OlderEntryResult older = exchange::saveOlderEntry(database(), o, clerkContext());
    EXPECT_EQ(older.kind, exchange::OlderEntryResult::BadNumber);
    EXPECT_EQ(older.refusal, "Amount $ must be a number from 0 to 999999999999 ...!!!");
    const exchange::CurrencySaveResult rate =
        exchange::addCurrency(database(), {"EUR", "Euro", "EU", "-90", "91"});
    EXPECT_EQ(rate.kind, exchange::CurrencySaveResult::BadRate);
    EXPECT_EQ(rate.refusal, "Buy/Exch. must be a number from 0 to 999999999999 ...!!!");
    EXPECT_EQ(exchange::updateCurrency(database(), "USD", {"USD", "USD Below $100", "X", "84.5", "1e3"}).refusal,
              "Sale Rate must be a number from 0 to 999999999999 ...!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM CurrencyEntry"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Currency WHERE CurName = 'EUR'"), 0);
    EXPECT_EQ(Money::fromSql(database().scalar("SELECT CurRate FROM Currency WHERE CurName = 'USD'")), Money::parse("84.5"));
}

TEST_F(Exchange, TwoWorkstationsSavingSlipsAtOnceGetTwoNumbers)
{
    // Both showed "0000000001" on opening; the numbers are drawn at the save.
    std::atomic<bool> drawn{false};
    exchange::setSlipSaveHook([&] {
        if (drawn.exchange(true))
            return;
        // The first save holds its number; the other workstation saves meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    });
    exchange::SlipSaveResult a, b;
    const exchange::SlipData first = slip("Pound", "10", "104.25"), second = slip("USD Below $100", "100", "84.5");
    std::thread t([&] {
        while (!drawn.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        try {
            auto other = Database::open(settings());  // a connection belongs to its thread
            a = exchange::saveSlip(*other, second);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    });
    b = exchange::saveSlip(database(), first);
    t.join();
    EXPECT_NE(a.slipNo, b.slipNo);
    EXPECT_EQ(QSet<QString>({a.slipNo, b.slipNo}), QSet<QString>({"0000000001", "0000000002"}));
    EXPECT_EQ(count("SELECT COUNT(DISTINCT FEId) FROM CurrencyEntry"), 2);
}

TEST_F(Exchange, ThePickerListsOccupiedRoomsAndTakesTheWholeRoomNumber)
{
    for (const auto& [room, gust] : std::vector<std::pair<int, int>>{{305, 1}, {10001, 1}, {2000, 1}, {406, 0}, {500, 1}})
        database().exec("INSERT INTO rlist(Room_No, Room_Type, Drate, gust) VALUES(?, 'DELUXE', 62.5, ?)", {room, gust});
    database().exec("INSERT INTO Master(rcard, roomno, gust, gname2, fname, lname, nat, Passport_No) "
                    "VALUES('R10001', 10001, 1, 'MR.', 'JOHN', 'SMITH', 'UNITED KINGDOM', 'P123')");
    const QStringList rows = exchange::occupiedRoomRows(database());
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], "0");
    EXPECT_EQ(rows[1], "305    62.5       DELUXE");
    EXPECT_EQ(exchange::roomOfRow(rows[2]), 10001);

    frmCurrencyToday& slipForm = form<frmCurrencyToday>();
    slipForm.cmdNew_Click();
    slipForm.txtGuestName->setPlainText("TYPED");
    frmrlistExchange& p = form<frmrlistExchange>();
    p.List1->setCurrentRow(2);
    p.List1_DblClick();
    EXPECT_EQ(slipForm.txtRoomNo->text(), "10001");
    EXPECT_EQ(slipForm.txtregno->text(), "R10001");
    EXPECT_EQ(slipForm.txtPassport->text(), "P123");
    EXPECT_EQ(slipForm.cboCountrName->currentText(), "UNITED KINGDOM");
    EXPECT_EQ(slipForm.txtGuestName->toPlainText(), "MR. JOHN SMITH");
    // The row "0" keeps the room and name and empties the rest.
    p.List1->setCurrentRow(0);
    p.List1_KeyEnter();
    EXPECT_EQ(slipForm.txtRoomNo->text(), "10001");
    EXPECT_TRUE(slipForm.txtregno->text().isEmpty());
    EXPECT_TRUE(slipForm.cboCountrName->currentText().isEmpty());
}

// The guest's name taken into the slip joins the title, first and last name
// by single blanks; a part never stored (NULL) joins as an empty text, so
// the rest of the name still comes in. A room occupied in the room list but
// with no stay in house sets only the room number.
TEST_F(Exchange, ThePickerJoinsTheNamePartsAMissingOneAsEmptyText)
{
    database().exec("INSERT INTO rlist(Room_No, Room_Type, Drate, gust) VALUES(301, 'DELUXE', NULL, 1), "
                    "(302, 'DELUXE', 62.5, 1), (303, 'DELUXE', 62.5, 1), (304, 'DELUXE', 62.5, 1)");
    database().exec("INSERT INTO Master(rcard, roomno, gust, gname2, fname, lname, nat, Passport_No) "
                    "VALUES('R301', 301, 1, NULL, 'JOHN', 'SMITH', 'UNITED KINGDOM', 'P301'), "
                    "('R302', 302, 1, 'MS.', 'ANN', NULL, NULL, NULL), "
                    "('R303', 303, 1, 'MR.', 'LEE', 'WONG', 'CHINA', 'P303'), "
                    "('R304', 304, 0, 'MR.', 'GONE', 'AWAY', 'CHINA', 'P304')");
    EXPECT_EQ(exchange::occupiedRoomRows(database()),
              (QStringList{"0", "301           DELUXE", "302    62.5       DELUXE", "303    62.5       DELUXE",
                           "304    62.5       DELUXE"}));
    const struct {
        int row;
        const char* room;
        const char* rcard;
        const char* passport;
        const char* nat;
        const char* name;
    } cases[] = {
        {1, "301", "R301", "P301", "UNITED KINGDOM", " JOHN SMITH"},
        {2, "302", "R302", "", "", "MS. ANN "},
        {3, "303", "R303", "P303", "CHINA", "MR. LEE WONG"},
        {4, "304", "KEPT", "KEPT", "KEPT", "KEPT"},  // no stay in house: the room alone
    };
    frmCurrencyToday& slipForm = form<frmCurrencyToday>();
    frmrlistExchange& p = form<frmrlistExchange>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        slipForm.cmdNew_Click();
        slipForm.txtregno->setText("KEPT");
        slipForm.txtPassport->setText("KEPT");
        slipForm.cboCountrName->setEditText("KEPT");
        slipForm.txtGuestName->setPlainText("KEPT");
        p.List1->setCurrentRow(c.row);
        p.List1_DblClick();
        EXPECT_EQ(slipForm.txtRoomNo->text(), c.room);
        EXPECT_EQ(slipForm.txtregno->text(), c.rcard);
        EXPECT_EQ(slipForm.txtPassport->text(), c.passport);
        EXPECT_EQ(slipForm.cboCountrName->currentText(), c.nat);
        EXPECT_EQ(slipForm.txtGuestName->toPlainText(), c.name);
    }
}

// Enter in the older entry's empty room box opens the occupied-room picker;
// the room Enter takes there comes into that entry's room box, and no
// exchange slip is loaded to take it; the row "0" leaves the box empty.
TEST_F(Exchange, TheOlderEntrysPickerHandsTheRoomBackToIt)
{
    database().exec("INSERT INTO rlist(Room_No, Room_Type, Drate, gust) VALUES(305, 'DELUXE', 62.5, 1)");
    database().exec("INSERT INTO Master(rcard, roomno, gust, gname2, fname, lname, nat, Passport_No) "
                    "VALUES('R305', 305, 1, 'MR.', 'JOHN', 'SMITH', 'UNITED KINGDOM', 'P305')");
    frmForeignCurrency& f = test::openForm<frmForeignCurrency>();
    QApplication::setActiveWindow(f.window());
    f.cmdNew_Click();
    auto picker = [] { return static_cast<frmrlistExchange*>(forms::findInstance(typeid(frmrlistExchange))); };
    for (const int down : {0, 1}) {
        SCOPED_TRACE(down);
        f.txtRoomNo->clear();
        f.txtRoomNo->setFocus();
        QTest::keyClick(f.txtRoomNo, Qt::Key_Return);
        test::settle();
        frmrlistExchange* p = picker();
        ASSERT_TRUE(p && p->isVisible());
        QApplication::setActiveWindow(p->window());
        p->List1->setFocus();
        for (int i = 0; i < down; ++i)
            QTest::keyClick(p->List1, Qt::Key_Down);
        QTest::keyClick(p->List1, Qt::Key_Return);
        test::settle();
        EXPECT_FALSE(picker() && picker()->isVisible());
        EXPECT_EQ(f.txtRoomNo->text(), down ? "305" : "");
        EXPECT_EQ(forms::findInstance(typeid(frmCurrencyToday)), nullptr);
        QApplication::setActiveWindow(f.window());
    }
}

TEST_F(Exchange, TheReportTotalsEveryLineOfTheRangeInOneStatement)
{
    // A slip of USD 100 in its first line and 50 pounds in its second.
    exchange::SlipData d = slip("USD Below $100", "100", "84.5");
    d.lines[1] = {"Pound", "50", "104", "5200"};
    exchange::saveSlip(database(), d);
    exchange::SlipData outside = slip("Pound", "7", "104");
    outside.date = QDate(2024, 3, 16);
    // Saved on its own day, the next one.
    setBusinessDate(outside.date);
    exchange::saveSlip(database(), outside);
    setBusinessDate(QDate(2024, 3, 15));
    exchange::saveSlip(database(), slip("Some Other Money", "1", "1"));

    const QVector<exchange::CategoryTotal> t = exchange::categoryTotals(database(), QDate(2024, 3, 1), QDate(2024, 3, 15));
    EXPECT_EQ(t[4].foreign.toString(), "100");   // USD Below $100
    EXPECT_EQ(t[4].taka.toString(), "8450");
    EXPECT_EQ(t[2].foreign.toString(), "50");    // Pound, from the second line
    EXPECT_EQ(t[2].taka.toString(), "5200");
    EXPECT_EQ(t[0].foreign.toString(), "0");

    test::expectSameStatementCount(
        database(), [&](int n) {
            database().exec("DELETE FROM CurrencyEntry");
            for (int i = 0; i < n; ++i)
                exchange::saveSlip(database(), slip("Pound", "1", "100"));
        },
        [&] { exchange::categoryTotals(database(), QDate(2024, 3, 1), QDate(2024, 3, 15)); });
}

// The exchange report as the clerk runs it by the keys, worked by hand: a
// range typed day by day takes its two end days and not the day after; the
// totals are the range's whole, by category; Currency Wise, its list empty
// until the clerk types, selects the slips of the description he typed (an
// apostrophe in it), and the totals stay the range's.
TEST_F(Exchange, TheExchangeReportByTheKeysTotalsTheRangeAndSelectsTheTypedCurrency)
{
    addCurrency("EO", "Euro d'Or", "90");
    const auto saved = [this](const char* guest, QDate day, exchange::SlipData d) {
        setBusinessDate(day);
        d.date = day;
        d.guestName = QString::fromLatin1(guest);
        ASSERT_EQ(exchange::saveSlip(database(), d).kind, exchange::SlipSaveResult::Saved);
    };
    saved("ANNA", QDate(2024, 3, 14), slip("USD Below $100", "100", "84.5"));      // 8450
    saved("BERT", QDate(2024, 3, 15), slip("Euro d'Or", "3", "90"));               // 270
    exchange::SlipData two = slip("Pound", "12.5", "104.25");                      // 1303.125
    two.lines[1] = {"USD Below $100", "20", "84.5", "1690"};
    two.total = "2993.125";
    saved("CARL", QDate(2024, 3, 15), two);
    saved("DORA", QDate(2024, 3, 16), slip("Pound", "7", "104.25"));
    setBusinessDate(QDate(2024, 3, 17));

    frmCurrencyReport& f = test::openForm<frmCurrencyReport>();
    QApplication::setActiveWindow(f.window());
    test::settle();
    for (QDateEdit* d : {f.date1st, f.date2nd}) {
        d->setFocus();
        test::settle();
        d->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(d, d == f.date1st ? "14" : "15");
        QTest::keyClick(d, Qt::Key_Tab);
        test::settle();
    }
    const auto formulaOf = [](const char* name) {
        for (const report::Formula& fm : report::lastRequest().formulas)
            if (fm.name == QLatin1String(name))
                return fm.value;
        return QString("(none)");
    };
    const auto rangeTotals = [&] {
        EXPECT_EQ(formulaOf("forTitle"), "From : 14-Mar-2024 To 15-Mar-2024");
        EXPECT_EQ(formulaOf("forUSDBelowF"), "120");     // 100 and the second line's 20
        EXPECT_EQ(formulaOf("forUSDBelowB"), "10140");   // 8450 + 1690
        EXPECT_EQ(formulaOf("forPoundF"), "12.5");       // not the 16th's 7
        EXPECT_EQ(formulaOf("forPoundB"), "1303.125");
        EXPECT_EQ(formulaOf("forEuroBelowF"), "0");
    };
    const auto guestsOnThePage = [] {
        QStringList on;
        const QString page = report::lastDocument().text();
        for (const char* g : {"ANNA", "BERT", "CARL", "DORA"})
            if (page.contains(QLatin1String(g)))
                on << QString::fromLatin1(g);
        return on;
    };
    QTest::keyClick(&f, Qt::Key_O, Qt::AltModifier);
    QTest::qWait(200);   // an access key clicks the button a moment later
    test::settle();
    rangeTotals();
    EXPECT_EQ(guestsOnThePage(), QStringList({"ANNA", "BERT", "CARL"}));
    EXPECT_TRUE(report::lastDocument().text().contains("11,713.13")) << report::lastDocument().text().toStdString();
    report::closePreviews();

    QApplication::setActiveWindow(f.window());
    QTest::mouseClick(f.OptionConditional, Qt::LeftButton);
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), f.cboCurrencyName1);
    EXPECT_EQ(f.cboCurrencyName1->currentText(), "");
    QTest::keyClicks(f.cboCurrencyName1, "Euro d'Or");
    QTest::keyClick(&f, Qt::Key_O, Qt::AltModifier);
    QTest::qWait(200);
    test::settle();
    rangeTotals();
    EXPECT_EQ(guestsOnThePage(), QStringList({"BERT"}));
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join(" | ").toStdString();
}

TEST_F(Exchange, TheReportFormHandsTheTotalsAndLastDateSetsTheDatesUnderSingleToo)
{
    exchange::SlipData d = slip("USD Below $100", "100", "84.5");
    d.lines[1] = {"Pound", "50", "104", "5200"};
    exchange::saveSlip(database(), d);
    frmCurrencyReport& f = form<frmCurrencyReport>();
    // The administrator's window at level Single.
    f.applyPreset({{"dates", QVariantMap{{"date1st", G().BusinessDate}, {"date2nd", G().BusinessDate}}},
                   {"enabled", QVariantMap{{"date1st", false}, {"date2nd", false}}}});
    // "Last Date" sets both held dates to the day before the business date.
    ASSERT_TRUE(f.cmdLastDate->isEnabled());
    f.cmdLastDate->click();
    EXPECT_EQ(f.date1st->date(), G().BusinessDate.addDays(-1));
    EXPECT_EQ(f.date2nd->date(), G().BusinessDate.addDays(-1));
    EXPECT_FALSE(f.date1st->isEnabled());
    f.applyPreset({{"dates", QVariantMap{{"date1st", G().BusinessDate}, {"date2nd", G().BusinessDate}}}});
    f.OptionConditional_Click();
    f.cboCurrencyName1->setEditText("Pound");
    f.Command2_Click();
    const report::ReportRequest& r = report::lastRequest();
    const auto formula = [&](const char* name) {
        for (const report::Formula& f : r.formulas)
            if (f.name == QLatin1String(name))
                return f.value;
        return QString();
    };
    EXPECT_EQ(r.templateName, "rptCurrencyReport.rpt");
    EXPECT_EQ(formula("forPoundF"), "50");
    EXPECT_EQ(formula("forUSDBelowB"), "8450");
    EXPECT_EQ(formula("forEuroAboveF"), "0");
    EXPECT_EQ(formula("forTitle"), "From : 15-Mar-2024 To 15-Mar-2024");
    // Currency Wise finds the slip by its second line.
    EXPECT_EQ(report::lastDocument().text().count("JOHN SMITH"), 1);
}

// The older entry works out Total BDT at every key the clerk types into the
// rate or the amount. A figure whose product is past what Total BDT takes
// shows no product and no message while he types (it showed a failure box
// at every key); leaving the box refuses it naming Total BDT and its bound,
// the box left keeps the focus, marked, and the save refuses it too. A figure
// past its own box's bound is refused by that box's reader, naming the box,
// as the box is left and again at the save.
TEST_F(Exchange, AFigureWhoseTakaIsPastTotalBdtsBoundIsRefusedNamingItNotAtEveryKey)
{
    const QString total = QStringLiteral("Total BDT (Tk.) must be a number from 0 to 999999999999 ...!!!");
    const QString rate = QStringLiteral("Currency Rate (Tk.) must be a number from 0 to 999999999999.99 ...!!!");
    const QString amount = QStringLiteral("Amount $ must be a number from 0 to 999999999999.99 ...!!!");
    struct Case {
        const char* what;
        bool rate;          // typed into Currency Rate, else into Amount $
        const char* typed;
        const char* other;  // the other box
        QString onLeave;    // what leaving the box says; empty: nothing
        QString onSave;
    } cases[] = {
        {"a rate past its bound", true, "99999999999999", "100", rate, rate},
        {"a rate whose Taka is past", true, "99999999999", "100", total, total},
        {"an amount past its bound", false, "99999999999999", "84.25", amount, amount},
        {"the largest amount", false, "999999999999.99", "84.25", total, total},
        {"one past the largest", false, "1000000000000.00", "84.25", amount, amount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmForeignCurrency& f = test::openForm<frmForeignCurrency>();
        QApplication::setActiveWindow(f.window());
        f.cmdNew_Click();
        f.cboCurrencyName->setCurrentIndex(f.cboCurrencyName->findText("USD"));
        QLineEdit* box = c.rate ? f.txtCurrencyRate : f.txtAmount;
        QLineEdit* other = c.rate ? f.txtAmount : f.txtCurrencyRate;
        other->setText(QString::fromLatin1(c.other));
        box->clear();
        box->setFocus();
        QApplication::processEvents();
        prompts.clear();
        for (QChar ch : QString::fromLatin1(c.typed)) {
            QKeyEvent key(QEvent::KeyPress, ch == QLatin1Char('.') ? Qt::Key_Period : Qt::Key_0 + (ch.unicode() - '0'),
                          Qt::NoModifier, QString(ch));
            QApplication::sendEvent(box, &key);
        }
        EXPECT_EQ(box->text(), c.typed);
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join(" | ").toStdString();
        EXPECT_TRUE(f.txtBDT->text().isEmpty()) << f.txtBDT->text().toStdString();
        // Left for the room box, as Enter in the amount leaves it.
        f.txtRoomNo->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(prompts.texts(), c.onLeave.isEmpty() ? QStringList() : QStringList{c.onLeave})
            << prompts.texts().join(" | ").toStdString();
        if (!c.onLeave.isEmpty()) {
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_TRUE(entry::isMarkedRefused(box));
        }
        prompts.clear();
        f.cmdSave_Click();
        EXPECT_EQ(prompts.texts(), QStringList{c.onSave}) << prompts.texts().join(" | ").toStdString();
        EXPECT_EQ(box->text(), c.typed);
        forms::unloadAll();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM CurrencyEntry"), 0);

    // The largest product Total BDT takes is shown and saved.
    frmForeignCurrency& f = test::openForm<frmForeignCurrency>();
    f.cmdNew_Click();
    f.cboCurrencyName->setCurrentIndex(f.cboCurrencyName->findText("USD"));
    f.txtCurrencyRate->setText("2");
    f.txtAmount->setText("499999999999.5");
    EXPECT_EQ(f.txtBDT->text(), "999999999999");
    f.txtRemarks->setText("NILL");
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"One record is saved...!!!"}) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(Money::fromSql(database().scalar("SELECT TotalTaka FROM CurrencyEntry")).toString(), "999999999999");
}

// The slip's foreign amount typed key by key, then left (Enter moves to the
// remarks): a figure past the box's own bound is refused as it is left,
// naming the box and its bound, the box keeping the focus, marked, and what
// was typed; a figure within it whose Taka is past the Taka's bound is
// refused naming that box. Nothing is said while he types, and the save
// refuses the same again.
TEST_F(Exchange, TheSlipRefusesAForeignAmountPastItsBoundAsTheBoxIsLeft)
{
    const QString own = QStringLiteral("Foreign Currency Amount 1 must be a number from 0 to 999999999999.99 ...!!!");
    const QString taka = QStringLiteral("Currency in Bangladeshi Taka must be a number from 0 to 999999999999 ...!!!");
    struct Case {
        const char* what;
        const char* typed;
        QString said;  // on leaving and at the save; empty: nothing
        const char* takaShown;
    } cases[] = {
        {"fourteen digits", "99999999999999", own, ""},
        {"one past the largest", "1000000000000.00", own, ""},
        {"the largest, its Taka past", "999999999999.99", taka, ""},
        {"an amount within both", "100", {}, "10425"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmCurrencyToday& f = test::openForm<frmCurrencyToday>();
        QApplication::setActiveWindow(f.window());
        f.cmdNew_Click();
        f.txtGuestName->setPlainText("JOHN SMITH");
        f.cboCountrName->setEditText("UNITED KINGDOM");
        f.cboCurrencyName[0]->setCurrentIndex(f.cboCurrencyName[0]->findText("Pound"));
        f.cboCurrencyName_Click(1);
        QLineEdit* box = f.txtFoAmount[0];
        box->setFocus();
        QApplication::processEvents();
        prompts.clear();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), c.typed);
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join(" | ").toStdString();
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(prompts.texts(), c.said.isEmpty() ? QStringList() : QStringList{c.said})
            << prompts.texts().join(" | ").toStdString();
        EXPECT_EQ(f.txtCuAmount[0]->text(), c.takaShown);
        EXPECT_EQ(box->text(), c.typed);
        if (!c.said.isEmpty()) {
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_TRUE(entry::isMarkedRefused(box));
            prompts.clear();
            f.cmdSave_Click();
            EXPECT_EQ(prompts.texts(), QStringList{c.said}) << prompts.texts().join(" | ").toStdString();
        }
        forms::unloadAll();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM CurrencyEntry"), 0);
}

TEST_F(Exchange, TheOlderEntryStoresNamedColumnsOfItsOwnSlipAndAnAuditRow)
{
    frmForeignCurrency& f = form<frmForeignCurrency>();
    f.cmdNew_Click();
    f.cboCurrencyName->setCurrentIndex(f.cboCurrencyName->findText("USD"));
    f.txtCurrencyRate->setText("84.25");
    f.txtAmount->setText("100");
    EXPECT_EQ(f.txtBDT->text(), "8425");
    f.txtAmount->clear();
    f.txtAmount_LostFocus();
    EXPECT_EQ(f.txtAmount->text(), "0.00");
    f.txtAmount->setText("100");
    f.txtRoomNo->setText("305");
    f.txtRemarks->setText("NILL");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "One record is saved...!!!");
    EXPECT_EQ(prompts.lastTitle(), "Information");
    EXPECT_EQ(prompts.shown().back().icon, ui::Icon::None);
    RecordSet rs = database().query("SELECT FEId, CurName1, Rate1, Foreign1, BanglaTaka1, TotalTaka, RoomNo, Remarks, "
                                    "EntryBy FROM CurrencyEntry");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text(0), "0000000001");
    EXPECT_EQ(rs.text(1), "USD Below $100");
    EXPECT_EQ(Money::fromSql(rs.value(2)).toString(), "84.25");
    EXPECT_EQ(Money::fromSql(rs.value(4)).toString(), "8425");
    EXPECT_EQ(Money::fromSql(rs.value(5)).toString(), "8425");
    EXPECT_EQ(rs.integer(6), 305);
    EXPECT_EQ(rs.text(8), "CASHIER1");
    EXPECT_EQ(database().scalar("SELECT fldAction FROM tblAudit WHERE fldDetails = 'Foreign Currency Form'").toString(),
              "Change USD, Amount= 100");
    EXPECT_FALSE(f.cmdSave->isEnabled());
}

// A slip saved on a workstation still showing a day that another one has
// closed is refused with the closed day's words and stores nothing; the
// workstation moves on to the open day, and the next save stores the slip
// dated by it.
TEST_F(Exchange, ASlipOnAClosedDayIsRefusedAndTheNextSaveDatesItByTheOpenDay)
{
    frmCurrencyToday& f = form<frmCurrencyToday>();
    f.cmdNew_Click();
    f.txtGuestName->setPlainText("JOHN SMITH");
    f.cboCountrName->setEditText("UNITED KINGDOM");
    f.cboCurrencyName[0]->setCurrentIndex(f.cboCurrencyName[0]->findText("USD Below $100"));
    f.cboCurrencyName_Click(1);
    f.txtFoAmount[0]->setText("100");
    database().exec("UPDATE tblDate SET SDATE = ?", {QDate(2024, 3, 16)});
    prompts.clear();
    f.cmdSave->click();
    EXPECT_EQ(prompts.texts().join("|").toStdString(), "The day 15-Mar-2024 is closed; the business date is 16-Mar-2024.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM CurrencyEntry"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
    EXPECT_EQ(G().BusinessDate, QDate(2024, 3, 16));
    prompts.clear();
    f.cmdSave->click();
    EXPECT_EQ(prompts.texts().join("|").toStdString(), "Record has been saved successfully");
    EXPECT_EQ(count("SELECT COUNT(*) FROM CurrencyEntry WHERE Date = ?", {QDate(2024, 3, 16)}), 1);
}

// The older entry stores the exchange on the day its date picker gives,
// the clerk's own choice, an earlier day already closed too; its audit row
// is the business date's. On a workstation still showing a closed day it is
// refused with that day's words and stores nothing.
TEST_F(Exchange, TheOlderEntryStoresThePickedDayAndItsAuditRowOnTheBusinessDate)
{
    const QDate earlier(2024, 3, 10);
    frmForeignCurrency& f = form<frmForeignCurrency>();
    f.cmdNew_Click();
    f.cboCurrencyName->setCurrentIndex(f.cboCurrencyName->findText("USD"));
    f.txtCurrencyRate->setText("84.25");
    f.txtAmount->setText("100");
    f.txtRemarks->setText("NILL");
    f.DTPdate->setDate(earlier);
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "One record is saved...!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM CurrencyEntry WHERE Date = ?", {earlier}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Foreign Currency Form' AND fldDate = ?",
                    {QDate(2024, 3, 15)}),
              1);

    database().exec("UPDATE tblDate SET SDATE = ?", {QDate(2024, 3, 16)});
    f.cmdNew_Click();
    f.cboCurrencyName->setCurrentIndex(f.cboCurrencyName->findText("USD"));
    f.txtCurrencyRate->setText("84.25");
    f.txtAmount->setText("50");
    f.txtRemarks->setText("NILL");
    prompts.clear();
    f.cmdSave->click();
    EXPECT_EQ(prompts.texts().join("|").toStdString(), "The day 15-Mar-2024 is closed; the business date is 16-Mar-2024.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM CurrencyEntry"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 1);
}

// The older entry's room box is read whole: "305abc" is no room 305 in house.
// What is no room number at all (past the largest, 32768 too) is refused
// naming the box and its bound, the box marked; a number of no room in house
// only gets the form's own words, and the entry is saved with it.
TEST_F(Exchange, TheOlderEntrysRoomBoxIsReadWhole)
{
    database().exec("INSERT INTO rlist(Room_No, Room_Type, Drate, gust) VALUES(305, 'DELUXE', 62.5, 1)");
    frmForeignCurrency& f = test::openForm<frmForeignCurrency>();
    f.cmdNew_Click();
    const QString notInHouse = QStringLiteral("The Room Number is Not a Valid Number...!!!");
    for (const char* typed : {"305abc", "1e18", "NaN", "inf", "-5", "3,0,5", "305.5", "40000", "32768", "32767", "306"}) {
        SCOPED_TRACE(typed);
        f.txtRoomNo->setText(QString::fromLatin1(typed));
        const QString refusal = entry::typedRefusal(f.txtRoomNo);
        prompts.clear();
        f.txtRoomNo_LostFocus();
        const bool aNumber = QByteArray(typed) == "32767" || QByteArray(typed) == "306";
        EXPECT_EQ(aNumber, refusal.isEmpty());
        EXPECT_EQ(prompts.texts(), QStringList{aNumber ? notInHouse : refusal});
        if (QByteArray(typed) == "32768") {
            EXPECT_TRUE(refusal.contains(QLatin1String("32767"))) << refusal.toStdString();
        }
        if (!aNumber) {
            EXPECT_TRUE(entry::isMarkedRefused(f.txtRoomNo));
        }
    }
    f.txtRoomNo->setText(" 305 ");
    prompts.clear();
    f.txtRoomNo_LostFocus();
    EXPECT_TRUE(prompts.shown().isEmpty());

    // A vacant room's number is only warned of: the entry stores it.
    f.txtRoomNo->setText("306");
    f.txtRoomNo_LostFocus();
    f.cboCurrencyName->setCurrentIndex(f.cboCurrencyName->findText("GBP"));
    f.cboCurrencyName_Click();
    f.txtAmount->setText("10");
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"One record is saved...!!!"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM CurrencyEntry WHERE RoomNo = 306"), 1);
}

// The currency list's Refresh and the older entry's Refresh load the window
// afresh: opened through the opener, the new one shows (none is refused).
TEST_F(Exchange, TheRefreshButtonsShowTheWindowLoadedAfresh)
{
    ASSERT_TRUE(windows::open(QStringLiteral("frmCurrencyEntry")));
    frmCurrencyEntry& list = form<frmCurrencyEntry>();
    list.cmdRefresh->click();
    QWidget* fresh = forms::findInstance(typeid(frmCurrencyEntry));
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, &list);
    EXPECT_TRUE(fresh->isVisible());

    ASSERT_TRUE(windows::open(QStringLiteral("frmForeignCurrency")));
    frmForeignCurrency& entry = form<frmForeignCurrency>();
    entry.cmdNew_Click();
    entry.cmdcancle->click();
    auto* again = static_cast<frmForeignCurrency*>(forms::findInstance(typeid(frmForeignCurrency)));
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, &entry);
    EXPECT_TRUE(again->isVisible());
    EXPECT_FALSE(again->cmdSave->isEnabled());
}

TEST_F(Exchange, TheSlipWindowShowsItsCaptions)
{
    frmCurrencyToday& f = form<frmCurrencyToday>();
    EXPECT_EQ(f.windowTitle(), "Foreign Exchange");
    test::expectCaptions(&f, {{"", "SL No. :"},
                              {"", "Date :"},
                              {"txtGuestName", "Guest Name :"},
                              {"txtRoomNo", "Room No :"},
                              {"txtregno", "Registration No :"},
                              {"cboCountrName", "Country :"},
                              {"txtPassport", "Passport No :"},
                              {"cboCurrencyName1", "Currency Description"},
                              {"txtFoAmount1", "Foreign Currency Amount"},
                              {"txtExAmount1", "Exchange Rate Taka"},
                              {"txtCuAmount1", "Currency in Bangladeshi Taka"},
                              {"txtTotalBDT", "Total Amount :"},
                              {"txtRemarks", "Remarks :"},
                              {"txtSlNo", "Search Previous"},
                              {"cmdNew", "&New"},
                              {"cmdSave", "&Save"},
                              {"cmdMore", "&More"},
                              {"cmdprint", "&Report View"},
                              {"cmdClose", "&Close"}});
}

// Three lines of one save: each its own description, amount, rate and Taka,
// the total their sum; More keeps the descriptions of lines 2 and 3 with
// amounts of 0, and the next row carries the slip's number and guest.
TEST_F(Exchange, ASlipOfThreeLinesStoresEachLineAndMoreKeepsTheGuest)
{
    frmCurrencyToday& f = form<frmCurrencyToday>();
    f.cmdNew_Click();
    f.txtGuestName->setPlainText("ANNA O'NEIL");
    f.cboCountrName->setEditText("IRELAND");
    f.txtPassport->setText(" P123 ");
    const auto line = [&](int n, const char* currency, const char* amount) {
        QComboBox* c = f.cboCurrencyName[n - 1];
        c->setCurrentIndex(c->findText(currency));
        f.cboCurrencyName_Click(n);
        f.txtFoAmount[n - 1]->setText(amount);
        f.txtFoAmount_LostFocus(n);
    };
    line(1, "USD Below $100", "100");
    line(2, "Pound", "2");
    line(3, "USD Below $100", "12.5");
    EXPECT_EQ(f.txtCuAmount[1]->text(), "208.5");
    EXPECT_EQ(f.txtCuAmount[2]->text(), "1056.25");
    EXPECT_EQ(f.txtTotalBDT->text(), "9714.75");
    f.cmdSave_Click();
    ASSERT_EQ(prompts.texts(), QStringList{"Record has been saved successfully"});

    f.cmdMore_Click();
    EXPECT_EQ(f.cboCurrencyName[1]->currentText(), "Pound");
    EXPECT_EQ(f.txtFoAmount[1]->text(), "0");
    EXPECT_TRUE(f.txtTotalBDT->text().isEmpty());
    line(1, "Pound", "1");
    f.cmdSave_Click();

    RecordSet rs = database().query(
        "SELECT FEId, Date, EntryTime, GuestName, RoomNo, RegNo, Country, PassportNo, CurName1, CurName2, CurName3, "
        "Foreign1, Foreign2, Foreign3, Rate1, Rate2, Rate3, BanglaTaka1, BanglaTaka2, BanglaTaka3, TotalTaka, "
        "EntryBy FROM CurrencyEntry ORDER BY TotalTaka DESC");
    ASSERT_EQ(rs.rowCount(), 2);
    const auto money = [&](const char* column) { return Money::fromSql(rs.value(column)).toString(); };
    EXPECT_EQ(rs.text("FEId"), "0000000001");
    EXPECT_EQ(variantDate(rs.value("Date")), QDate(2024, 3, 15));
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d [AP]M$").match(rs.text("EntryTime")).hasMatch())
        << rs.text("EntryTime").toStdString();
    EXPECT_EQ(rs.text("GuestName"), "ANNA O'NEIL");
    EXPECT_EQ(rs.integer("RoomNo"), 0);
    EXPECT_EQ(rs.text("RegNo"), "");
    EXPECT_EQ(rs.text("PassportNo"), "P123");
    EXPECT_EQ((QStringList{rs.text("CurName1"), rs.text("CurName2"), rs.text("CurName3")}),
              (QStringList{"USD Below $100", "Pound", "USD Below $100"}));
    EXPECT_EQ((QStringList{money("Foreign1"), money("Foreign2"), money("Foreign3")}), (QStringList{"100", "2", "12.5"}));
    EXPECT_EQ((QStringList{money("Rate1"), money("Rate2"), money("Rate3")}), (QStringList{"84.5", "104.25", "84.5"}));
    EXPECT_EQ((QStringList{money("BanglaTaka1"), money("BanglaTaka2"), money("BanglaTaka3")}),
              (QStringList{"8450", "208.5", "1056.25"}));
    EXPECT_EQ(money("TotalTaka"), "9714.75");
    EXPECT_EQ(rs.text("EntryBy"), "CASHIER1");
    rs.moveNext();
    EXPECT_EQ(rs.text("FEId"), "0000000001");
    EXPECT_EQ(rs.text("GuestName"), "ANNA O'NEIL");
    EXPECT_EQ(rs.text("Country"), "IRELAND");
    EXPECT_EQ((QStringList{rs.text("CurName1"), rs.text("CurName2"), rs.text("CurName3")}),
              (QStringList{"Pound", "Pound", "USD Below $100"}));
    EXPECT_EQ((QStringList{money("Foreign2"), money("Foreign3"), money("TotalTaka")}), (QStringList{"0", "0", "104.25"}));
}

// Currency Wise lists a slip by its first line, or by a further line that
// exchanged money: the descriptions More keeps with amounts of 0 list no
// slip, and no description chosen lists none.
TEST_F(Exchange, CurrencyWiseListsTheSlipsThatExchangedTheCurrency)
{
    addCurrency("IEP", "Pound's Irish", "90");
    exchange::SlipData both = slip("USD Below $100", "100", "84.5");
    both.lines[1] = {"Pound", "50", "104.25", "5212.5"};
    exchange::saveSlip(database(), both);
    exchange::SlipData kept = slip("USD Above $100", "200", "85");
    kept.guestName = "KEPT LINES";
    kept.lines[1] = {"Pound", "0", "0", "0"};
    kept.lines[2] = {"Pound's Irish", "0", "0", "0"};
    exchange::saveSlip(database(), kept);
    exchange::saveSlip(database(), slip("Pound's Irish", "3", "90"));
    const QDate day(2024, 3, 15);
    const auto listed = [&](const QString& description) {
        const exchange::Selection s = exchange::reportSelection(day, day, &description);
        QStringList guests;
        RecordSet rs = database().query(s.sql, s.params);
        for (int r = 0; r < rs.rowCount(); ++r)
            guests << variantText(rs.at(r, "GuestName")) + "/" + variantText(rs.at(r, "CurName1"));
        return guests.join(", ");
    };
    EXPECT_EQ(listed("Pound"), "JOHN SMITH/USD Below $100");
    EXPECT_EQ(listed("Pound's Irish"), "JOHN SMITH/Pound's Irish");
    EXPECT_EQ(listed("USD Above $100"), "KEPT LINES/USD Above $100");
    EXPECT_EQ(listed(""), "");
    EXPECT_EQ(listed(QString()), "");
    const exchange::Selection all = exchange::reportSelection(day, day, nullptr);
    EXPECT_EQ(database().query(all.sql, all.params).rowCount(), 3);
    const exchange::Selection reversed = exchange::reportSelection(day, day.addDays(-1), nullptr);
    EXPECT_EQ(database().query(reversed.sql, reversed.params).rowCount(), 0);
}

// A box holding a figure it refuses, and the clerk clicks with the mouse:
// Save says the refusal once (the leave says it, and the click it came with
// is not carried out on top of it), the box keeping the focus and what was
// typed; Close closes the window whatever the box holds, saying nothing.
TEST_F(Exchange, AClickOnSaveFromARefusedBoxSaysItOnceAndCloseIsNeverRefused)
{
    struct Case {
        const char* what;
        std::function<QWidget*()> open;       // the window, its box holding the figure, the focus in it
        const char* save;
        const char* close;
        QString said;
    } cases[] = {
        {"Currency Today's Amount 1",
         [] {
             frmCurrencyToday& f = test::openForm<frmCurrencyToday>();
             QApplication::setActiveWindow(f.window());
             f.cmdNew_Click();
             f.txtGuestName->setPlainText("JOHN SMITH");
             f.cboCountrName->setEditText("UNITED KINGDOM");
             f.cboCurrencyName[0]->setCurrentIndex(f.cboCurrencyName[0]->findText("Pound"));
             f.cboCurrencyName_Click(1);
             f.txtFoAmount[0]->setFocus();
             QApplication::processEvents();
             QTest::keyClicks(f.txtFoAmount[0], "99999999999999");
             return static_cast<QWidget*>(&f);
         },
         "cmdSave", "cmdClose", "Foreign Currency Amount 1 must be a number from 0 to 999999999999.99 ...!!!"},
        {"the older entry's Amount $",
         [] {
             frmForeignCurrency& f = test::openForm<frmForeignCurrency>();
             QApplication::setActiveWindow(f.window());
             f.cmdNew_Click();
             f.cboCurrencyName->setCurrentIndex(f.cboCurrencyName->findText("USD"));
             f.txtCurrencyRate->setText("84.25");
             f.txtAmount->clear();
             f.txtAmount->setFocus();
             QApplication::processEvents();
             QTest::keyClicks(f.txtAmount, "99999999999999");
             return static_cast<QWidget*>(&f);
         },
         "cmdSave", "cmdClose", "Amount $ must be a number from 0 to 999999999999.99 ...!!!"},
        {"the older entry's Room No",
         [] {
             frmForeignCurrency& f = test::openForm<frmForeignCurrency>();
             QApplication::setActiveWindow(f.window());
             f.cmdNew_Click();
             f.cboCurrencyName->setCurrentIndex(f.cboCurrencyName->findText("USD"));
             f.txtCurrencyRate->setText("84.25");
             f.txtAmount->setText("100");
             f.txtRoomNo->setFocus();
             QApplication::processEvents();
             QTest::keyClicks(f.txtRoomNo, "101abc");
             return static_cast<QWidget*>(&f);
         },
         "cmdSave", "cmdClose", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.clear();
        QWidget* w = c.open();
        QPointer<QWidget> window = w;
        QWidget* box = QApplication::focusWidget();
        ASSERT_NE(box, nullptr);
        const QString typed = qobject_cast<QLineEdit*>(box) ? qobject_cast<QLineEdit*>(box)->text() : QString();
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join(" | ").toStdString();
        auto* save = w->findChild<QPushButton*>(QString::fromLatin1(c.save));
        auto* close = w->findChild<QPushButton*>(QString::fromLatin1(c.close));
        ASSERT_TRUE(save && close);
        ASSERT_TRUE(save->isEnabled());

        QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
        QApplication::processEvents();
        ASSERT_EQ(prompts.texts().size(), 1) << prompts.texts().join(" | ").toStdString();
        if (!c.said.isEmpty()) {
            EXPECT_EQ(prompts.texts().first(), c.said);
        }
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(qobject_cast<QLineEdit*>(box)->text(), typed);
        EXPECT_EQ(count("SELECT COUNT(*) FROM CurrencyEntry"), 0);

        // Close, from the same box still holding it.
        prompts.clear();
        QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
        QApplication::processEvents();
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join(" | ").toStdString();
        EXPECT_TRUE(!window || !window->isVisible());
        forms::unloadAll();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM CurrencyEntry"), 0);
}

// A row of the currency master reached by the keys fills the boxes as a
// click on it does, the focus left in the grid; the focus coming into the
// grid fills nothing.
TEST_F(Exchange, TheCurrencyMasterFillsItsBoxesFromARowReachedByTheKeys)
{
    frmCurrencyEntry& f = test::openForm<frmCurrencyEntry>();
    ASSERT_EQ(f.DataGrid1->rowCount(), 2);   // by code: GBP, USD
    test::settle();
    f.DataGrid1->setFocus(Qt::TabFocusReason);
    test::settle();
    EXPECT_EQ(f.cboType->text(), "");
    EXPECT_FALSE(f.cmdUpdate->isEnabled());
    f.DataGrid1->setCurrentCell(0, 0);
    QTest::keyClick(f.DataGrid1, Qt::Key_Down);
    test::settle();
    EXPECT_EQ(f.cboType->text(), "USD");
    EXPECT_EQ(f.txtItemName->text(), "USD Below $100");
    EXPECT_EQ(f.txtKitchenType->text(), "84.5");
    EXPECT_TRUE(f.cboType->isReadOnly());
    EXPECT_TRUE(f.cmdUpdate->isEnabled());
    // The focus stays in the grid (a click goes on to the description): the
    // clerk walks back by the keys.
    EXPECT_EQ(QApplication::focusWidget(), f.DataGrid1);
    QTest::keyClick(f.DataGrid1, Qt::Key_Up);
    test::settle();
    EXPECT_EQ(f.cboType->text(), "GBP");
    EXPECT_EQ(f.txtKitchenType->text(), "104.25");
    EXPECT_EQ(QApplication::focusWidget(), f.DataGrid1);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// The currency master as the clerk meets it: a row clicked fills the boxes
// and locks its code; New Entry keeps the code and Buy/Exch. and empties the
// rest; the boxes walk with Enter; a description with an apostrophe is
// stored as typed; in the grid Enter moves to the next cell; the update's
// question takes No on Enter.
TEST_F(Exchange, TheCurrencyMasterFillsItsBoxesFromTheGridAndEnterMovesOn)
{
    frmCurrencyEntry& f = test::openForm<frmCurrencyEntry>();
    ASSERT_EQ(f.DataGrid1->rowCount(), 2);   // by code: GBP, USD
    test::settle();
    QTest::mouseClick(f.DataGrid1->viewport(), Qt::LeftButton, {},
                      f.DataGrid1->visualItemRect(f.DataGrid1->item(0, 0)).center());
    test::settle();
    EXPECT_EQ(f.cboType->text(), "GBP");
    EXPECT_EQ(f.txtKitchenType->text(), "104.25");
    EXPECT_TRUE(f.cboType->isReadOnly());
    EXPECT_TRUE(f.cmdUpdate->isEnabled());
    EXPECT_TRUE(f.txtItemName->hasFocus());

    f.DataGrid1->setFocus();
    test::settle();
    QTest::keyClick(f.DataGrid1, Qt::Key_Return);
    EXPECT_EQ(f.DataGrid1->currentRow(), 0);
    EXPECT_EQ(f.DataGrid1->currentColumn(), 1);

    f.txtItemId->setText("200");   // unscripted, the question takes its default, as Enter does
    f.cmdUpdate_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Do you want to edit this item...???"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Currency WHERE CurRate = 200"), 0);

    f.cmdNewEntry_Click();
    EXPECT_EQ(f.cboType->text(), "GBP");
    EXPECT_EQ(f.txtKitchenType->text(), "104.25");
    EXPECT_TRUE(f.txtItemName->text().isEmpty());
    EXPECT_TRUE(f.txtItemId->text().isEmpty());
    EXPECT_FALSE(f.cboType->isReadOnly());
    f.cboType->clear();
    QTest::keyClicks(f.cboType, " EUR ");
    QTest::keyClick(f.cboType, Qt::Key_Return);
    QTest::keyClicks(f.txtItemName, "Euro d'or");
    QTest::keyClick(f.txtItemName, Qt::Key_Return);
    QTest::keyClicks(f.txtUnitPrice, "France ");
    QTest::keyClick(f.txtUnitPrice, Qt::Key_Return);
    EXPECT_TRUE(f.txtKitchenType->hasFocus());
    QTest::keyClick(f.txtKitchenType, Qt::Key_Return);
    QTest::keyClicks(f.txtItemId, "120");
    QTest::keyClick(f.txtItemId, Qt::Key_Return);
    EXPECT_TRUE(f.cmdEditEntry->hasFocus());
    prompts.clear();
    QTest::mouseClick(f.cmdEditEntry, Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), QStringList{});
    RecordSet rs = database().query("SELECT CurName, CurRemarks, CurCountry, CurrRateSale, CurRate FROM Currency "
                                    "WHERE CurName = 'EUR'");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text("CurRemarks"), "Euro d'or");
    EXPECT_EQ(rs.text("CurCountry"), "France ");
    EXPECT_EQ(rs.money("CurrRateSale"), test::amount("104.25"));
    EXPECT_EQ(rs.money("CurRate"), test::amount("120"));
    EXPECT_EQ(form<frmCurrencyEntry>().DataGrid1->rowCount(), 3);
}

// A rate typed wrongly into the currency master is refused naming its box,
// and that box takes the focus, at Save and at Update alike; nothing is
// stored and the rows stand as they were.
TEST_F(Exchange, ARefusedRateOfTheCurrencyMasterKeepsTheFocusInItsOwnBox)
{
    const struct {
        bool saleRate;
        const char* typed;
        const char* message;
    } cases[] = {
        {false, "12abc", "Buy/Exch. must be a number from 0 to 999999999999 ...!!!"},
        {false, "-1", "Buy/Exch. must be a number from 0 to 999999999999 ...!!!"},
        {true, "12abc", "Sale Rate must be a number from 0 to 999999999999 ...!!!"},
        {true, "abc", "Sale Rate must be a number from 0 to 999999999999 ...!!!"},
    };
    // Every refusal leaves the window as it is: one window for all cases.
    frmCurrencyEntry& f = test::openForm<frmCurrencyEntry>();
    QApplication::setActiveWindow(f.window());
    test::settle();
    for (const auto& c : cases) {
        for (const bool update : {false, true}) {
            SCOPED_TRACE(std::string(c.typed) + (c.saleRate ? " as Sale Rate" : " as Buy/Exch.")
                         + (update ? ", Update" : ", Save"));
            f.CommandEdit_Click();
            if (update) {
                QTest::mouseClick(f.DataGrid1->viewport(), Qt::LeftButton, {},
                                  f.DataGrid1->visualItemRect(f.DataGrid1->item(0, 0)).center());
            } else {
                QTest::mouseClick(f.cmdNewEntry, Qt::LeftButton);
                f.cboType->clear();
                QTest::keyClicks(f.cboType, "EUR");
                QTest::keyClick(f.cboType, Qt::Key_Return);
                QTest::keyClicks(f.txtItemName, "Euro");
                QTest::keyClick(f.txtItemName, Qt::Key_Return);
                QTest::keyClicks(f.txtUnitPrice, "France");
                QTest::keyClick(f.txtUnitPrice, Qt::Key_Return);
            }
            test::settle();
            QLineEdit* box = c.saleRate ? f.txtItemId : f.txtKitchenType;
            QLineEdit* other = c.saleRate ? f.txtKitchenType : f.txtItemId;
            box->clear();
            QTest::keyClicks(box, QString::fromLatin1(c.typed));
            other->clear();
            QTest::keyClicks(other, "90");
            prompts.clear();
            if (update)
                prompts.answer(ui::Answer::Yes);
            QTest::mouseClick(update ? f.cmdUpdate : f.cmdEditEntry, Qt::LeftButton);
            test::settle();
            QStringList expected{QString::fromLatin1(c.message)};
            if (update)
                expected.prepend("Do you want to edit this item...???");
            EXPECT_EQ(prompts.texts(), expected);
            EXPECT_TRUE(box->hasFocus());
            EXPECT_EQ(box->text(), QString::fromLatin1(c.typed));
            EXPECT_EQ(count("SELECT COUNT(*) FROM Currency"), 2);
            EXPECT_EQ(count("SELECT COUNT(*) FROM Currency WHERE CurRate = 90 OR CurrRateSale = 90"), 0);
        }
    }
}

// The currency master's Save as the clerk meets it: the boxes are tested in
// the window's order (Sale Rate first, Code last), each empty one said once
// as a Warning with the information icon and OK alone, the focus sent to
// it, nothing stored; a code of blanks passes and is stored empty.
TEST_F(Exchange, TheCurrencyMastersSaveSaysTheFirstEmptyBoxInItsOrder)
{
    const struct {
        const char* code;
        const char* name;
        const char* country;
        const char* buy;
        const char* sale;
        const char* message;   // empty: saved
        const char* focus;
    } cases[] = {
        {"", "", "", "", "", "Insert the (Bye Rate)...!!!", "txtItemId"},
        {"", "", "", "", "90", "Insert the (Currency Name)...!!!", "txtItemName"},
        {"", "Euro", "", "", "90", "Insert the (Country Name) In Taka...!!!", "txtUnitPrice"},
        {"", "Euro", "France", "", "90", "Insert the (Sale Rate)...!!!", "txtKitchenType"},
        {"", "Euro", "France", "88", "90", "Insert the (Currency Code) Food or Beverage...!!!", "cboType"},
        // A blank is no empty text: the name is tested untrimmed.
        {"EUR", " ", "France", "88", "90", "", ""},
        {"   ", "Franc", "Swiss", "70", "71", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.message) + " / " + c.code + "|" + c.name);
        forms::unloadAll();
        frmCurrencyEntry& f = test::openForm<frmCurrencyEntry>();
        QApplication::setActiveWindow(f.window());
        test::settle();
        QTest::mouseClick(f.cmdNewEntry, Qt::LeftButton);
        const std::pair<QLineEdit*, const char*> typed[] = {{f.cboType, c.code},      {f.txtItemName, c.name},
                                                            {f.txtUnitPrice, c.country}, {f.txtKitchenType, c.buy},
                                                            {f.txtItemId, c.sale}};
        for (const auto& [box, text] : typed)
            QTest::keyClicks(box, QString::fromLatin1(text));
        prompts.clear();
        QTest::mouseClick(f.cmdEditEntry, Qt::LeftButton);
        test::settle();
        if (!*c.message) {
            EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join(" | ").toStdString();
            RecordSet rs = database().query("SELECT CurName, CurRemarks, CurCountry, CurrRateSale, CurRate FROM Currency "
                                            "WHERE CurCountry = ?",
                                            {QString::fromLatin1(c.country)});
            ASSERT_EQ(rs.rowCount(), 1);
            EXPECT_EQ(rs.text("CurName"), QString::fromLatin1(c.code).trimmed());
            EXPECT_EQ(rs.text("CurRemarks"), QString::fromLatin1(c.name));
            EXPECT_EQ(rs.money("CurrRateSale"), test::amount(c.buy));
            EXPECT_EQ(rs.money("CurRate"), test::amount(c.sale));
            continue;
        }
        ASSERT_EQ(prompts.shown().size(), 1);
        const auto& s = prompts.shown().front();
        EXPECT_EQ(s.text, QString::fromLatin1(c.message));
        EXPECT_EQ(s.title, "Warning");
        EXPECT_EQ(s.icon, ui::Icon::Information);
        EXPECT_EQ(s.buttons, ui::Buttons::Ok);
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.focus));
        EXPECT_EQ(count("SELECT COUNT(*) FROM Currency"), 2);
    }
}

// Update and Delete of a row taken from the grid: each question asked as a
// Message with the question icon, Enter (its default, No) changing nothing;
// Yes changes the row by its code (description and country trimmed) or
// deletes it, and the window opens afresh.
TEST_F(Exchange, TheCurrencyMastersUpdateAndDeleteAskFirstAndActOnTheTakenCode)
{
    const auto takeFirstRow = [this]() -> frmCurrencyEntry& {
        frmCurrencyEntry& f = test::openForm<frmCurrencyEntry>();
        QApplication::setActiveWindow(f.window());
        test::settle();
        QTest::mouseClick(f.DataGrid1->viewport(), Qt::LeftButton, {},
                          f.DataGrid1->visualItemRect(f.DataGrid1->item(0, 0)).center());   // GBP
        test::settle();
        return f;
    };
    const struct {
        bool remove;
        const char* question;
    } cases[] = {{false, "Do you want to edit this item...???"}, {true, "Do you want to delete this item...???"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        for (const bool yes : {false, true}) {
            frmCurrencyEntry& f = takeFirstRow();
            ASSERT_EQ(f.cboType->text(), "GBP");
            f.txtItemName->selectAll();
            QTest::keyClicks(f.txtItemName, " Pound Sterling ");
            f.txtUnitPrice->selectAll();
            QTest::keyClicks(f.txtUnitPrice, " UK ");
            f.txtKitchenType->selectAll();
            QTest::keyClicks(f.txtKitchenType, "105.5");
            prompts.clear();
            if (yes)
                prompts.answer(ui::Answer::Yes);
            QTest::mouseClick(c.remove ? f.Cmddelete : f.cmdUpdate, Qt::LeftButton);
            test::settle();
            ASSERT_EQ(prompts.shown().size(), 1);
            const auto& s = prompts.shown().front();
            EXPECT_EQ(s.text, QString::fromLatin1(c.question));
            EXPECT_EQ(s.title, "Message");
            EXPECT_EQ(s.icon, ui::Icon::Question);
            RecordSet rs = database().query("SELECT CurRemarks, CurCountry, CurrRateSale, CurRate FROM Currency "
                                            "WHERE CurName = 'GBP'");
            if (!yes || !c.remove) {
                ASSERT_EQ(rs.rowCount(), 1);
            }
            if (!yes) {
                EXPECT_EQ(rs.text("CurRemarks"), "Pound");
                EXPECT_EQ(rs.money("CurrRateSale"), test::amount("104.25"));
                EXPECT_EQ(f.cboType->text(), "GBP");   // the window stays as it was
            } else if (c.remove) {
                EXPECT_EQ(rs.rowCount(), 0);
                EXPECT_EQ(count("SELECT COUNT(*) FROM Currency"), 1);
            } else {
                EXPECT_EQ(rs.text("CurRemarks"), "Pound Sterling");
                EXPECT_EQ(rs.text("CurCountry"), "UK");
                EXPECT_EQ(rs.money("CurrRateSale"), test::amount("105.5"));
                EXPECT_EQ(rs.money("CurRate"), test::amount("104.25"));
            }
            if (yes) {
                frmCurrencyEntry& again = form<frmCurrencyEntry>();
                EXPECT_TRUE(again.cboType->text().isEmpty());
                EXPECT_FALSE(again.cmdUpdate->isEnabled());
                EXPECT_FALSE(again.Cmddelete->isEnabled());
            }
            forms::unloadAll();
        }
        // Put the deleted or changed row back for the next case.
        database().exec("DELETE FROM Currency WHERE CurName = 'GBP'");
        addCurrency("GBP", "Pound", "104.25");
    }
}

// The older entry's two questions for an empty box, each answer: OK (and
// Enter, the default) sends the clerk to the empty box, Cancel to Close;
// nothing is stored either way. Remarks left empty by Tab read "NILL".
TEST_F(Exchange, TheOlderEntrysEmptyBoxQuestionsSendTheFocusByTheAnswer)
{
    frmForeignCurrency& f = test::openForm<frmForeignCurrency>();
    QApplication::setActiveWindow(f.window());
    const struct {
        bool currency;  // the currency left empty, else the amount
        std::optional<ui::Answer> answer;  // none: the default, as Enter
        const char* message;
    } cases[] = {
        {true, ui::Answer::Ok, "Please select the currency name...!!!"},
        {true, ui::Answer::Cancel, "Please select the currency name...!!!"},
        {true, std::nullopt, "Please select the currency name...!!!"},
        {false, ui::Answer::Ok, "Please insert the amount...!!!"},
        {false, ui::Answer::Cancel, "Please insert the amount...!!!"},
        {false, std::nullopt, "Please insert the amount...!!!"},
    };
    // The amount box empty at the save: never visited, as a box the currency
    // pick did not send the clerk into.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.message) + (c.answer ? (*c.answer == ui::Answer::Ok ? " OK" : " Cancel") : " Enter"));
        QTest::mouseClick(f.cmdNew, Qt::LeftButton);
        test::settle();
        if (!c.currency)
            f.cboCurrencyName->setCurrentIndex(f.cboCurrencyName->findText("USD"));
        f.txtRemarks->setFocus();
        test::settle();
        QTest::keyClick(f.txtRemarks, Qt::Key_Tab);
        test::settle();
        EXPECT_EQ(f.txtRemarks->text(), "NILL");
        prompts.clear();
        if (c.answer)
            prompts.answer(*c.answer);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        test::settle();
        EXPECT_EQ(prompts.texts(), QStringList{QString::fromLatin1(c.message)});
        QWidget* expected = c.answer == ui::Answer::Cancel ? static_cast<QWidget*>(f.cmdClose)
                            : c.currency                   ? static_cast<QWidget*>(f.cboCurrencyName)
                                                           : static_cast<QWidget*>(f.txtAmount);
        EXPECT_TRUE(expected->hasFocus()) << expected->objectName().toStdString();
        EXPECT_TRUE(f.cmdSave->isEnabled());
        EXPECT_EQ(count("SELECT COUNT(*) FROM CurrencyEntry"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Foreign Currency Form'"), 0);
        f.cmdNew->setEnabled(true);
    }
}

// The older entry's currency is chosen from its list: the first code taken
// by Down in the emptied list after New puts its rate into the rate box and
// sends the clerk on to the amount; a code typed whole and left by Tab or
// Enter is typing, which chooses nothing and leaves the rate box empty.
TEST_F(Exchange, TheOlderEntrysCurrencyChosenFromItsListTakesItsRateAndATypedCodeNone)
{
    frmForeignCurrency& f = test::openForm<frmForeignCurrency>();
    QApplication::setActiveWindow(f.window());
    const struct {
        const char* typed;  // empty: Down instead
        Qt::Key key;
        const char* rate;
        bool toAmount;
    } cases[] = {
        {"USD", Qt::Key_Tab, "", false},
        {"USD", Qt::Key_Return, "", false},
        {"", Qt::Key_Down, "104.25", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " key " + std::to_string(int(c.key)));
        QTest::mouseClick(f.cmdNew, Qt::LeftButton);
        test::settle();
        ASSERT_TRUE(f.cboCurrencyName->hasFocus());
        if (*c.typed)
            QTest::keyClicks(f.cboCurrencyName, c.typed);
        QTest::keyClick(QApplication::focusWidget(), c.key);
        test::settle();
        EXPECT_EQ(f.txtCurrencyRate->text(), c.rate);
        EXPECT_EQ(f.txtAmount->hasFocus(), c.toAmount);
        EXPECT_TRUE(prompts.shown().isEmpty());
        f.cmdNew->setEnabled(true);
    }
}

// The older entry's amount box left empty by Tab reads "0.00", and the save
// then passes the amount test: the row holds an amount and a Taka of 0.
TEST_F(Exchange, TheOlderEntrysAmountLeftEmptyIsNoughtAndSaves)
{
    frmForeignCurrency& f = test::openForm<frmForeignCurrency>();
    QApplication::setActiveWindow(f.window());
    QTest::mouseClick(f.cmdNew, Qt::LeftButton);
    test::settle();
    f.cboCurrencyName->setCurrentIndex(f.cboCurrencyName->findText("USD"));
    f.cboCurrencyName_Click();
    test::settle();
    ASSERT_TRUE(f.txtAmount->hasFocus());
    QTest::keyClick(f.txtAmount, Qt::Key_Tab);
    test::settle();
    EXPECT_EQ(f.txtAmount->text(), "0.00");
    prompts.clear();
    QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(prompts.texts(), QStringList{"One record is saved...!!!"});
    RecordSet rs = database().query("SELECT CurName1, Rate1, Foreign1, BanglaTaka1, TotalTaka, Remarks FROM CurrencyEntry");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text("CurName1"), "USD Below $100");
    EXPECT_EQ(rs.money("Foreign1"), Money());
    EXPECT_EQ(rs.money("BanglaTaka1"), Money());
    EXPECT_EQ(rs.money("TotalTaka"), Money());
    EXPECT_EQ(database().scalar("SELECT fldAction FROM tblAudit WHERE fldDetails = 'Foreign Currency Form'").toString(),
              "Change USD, Amount= 0");
}

// The room box of the slip left every way opens the occupied-room picker:
// Esc closes it keeping what was typed; the arrow and Enter take a row and
// close it; a double click takes a row and leaves it open.
TEST_F(Exchange, TheSlipsRoomBoxLeftEveryWayOpensThePickerAndItsKeysTakeOrKeep)
{
    database().exec("INSERT INTO rlist(Room_No, Room_Type, Drate, gust) VALUES(305, 'DELUXE', 62.5, 1), "
                    "(306, 'DELUXE', 62.5, 1)");
    database().exec("INSERT INTO Master(rcard, roomno, gust, gname2, fname, lname, nat, Passport_No) "
                    "VALUES('R305', 305, 1, 'MR.', 'JOHN', 'SMITH', 'UNITED KINGDOM', 'P305'), "
                    "('R306', 306, 1, 'MS.', 'ANN', 'LEE', 'CHINA', 'P306')");
    frmCurrencyToday& f = test::openForm<frmCurrencyToday>();
    QApplication::setActiveWindow(f.window());
    QTest::mouseClick(f.cmdNew, Qt::LeftButton);
    test::settle();
    auto picker = [] { return static_cast<frmrlistExchange*>(forms::findInstance(typeid(frmrlistExchange))); };
    enum class Leave { Tab, Enter, Click };
    for (const Leave how : {Leave::Tab, Leave::Enter, Leave::Click}) {
        SCOPED_TRACE(int(how));
        QApplication::setActiveWindow(f.window());
        f.txtRoomNo->setFocus();
        test::settle();
        f.txtRoomNo->clear();
        QTest::keyClicks(f.txtRoomNo, "999");
        switch (how) {
        case Leave::Tab: QTest::keyClick(f.txtRoomNo, Qt::Key_Tab); break;
        case Leave::Enter: QTest::keyClick(f.txtRoomNo, Qt::Key_Return); break;
        case Leave::Click: QTest::mouseClick(f.txtPassport, Qt::LeftButton); break;
        }
        test::settle();
        frmrlistExchange* p = picker();
        ASSERT_TRUE(p && p->isVisible());
        ASSERT_EQ(p->List1->count(), 3);
        EXPECT_EQ(p->List1->currentRow(), 0);
        QApplication::setActiveWindow(p->window());
        p->List1->setFocus();
        QTest::keyClick(p->List1, Qt::Key_Escape);
        test::settle();
        EXPECT_FALSE(picker() && picker()->isVisible());
        EXPECT_EQ(f.txtRoomNo->text(), "999");
    }
    // Enter on the second room takes it and closes the picker.
    QApplication::setActiveWindow(f.window());
    f.txtRoomNo->setFocus();
    test::settle();
    QTest::keyClick(f.txtRoomNo, Qt::Key_Tab);
    test::settle();
    frmrlistExchange* p = picker();
    ASSERT_TRUE(p);
    QApplication::setActiveWindow(p->window());
    p->List1->setFocus();
    QTest::keyClick(p->List1, Qt::Key_Down);
    QTest::keyClick(p->List1, Qt::Key_Down);
    QTest::keyClick(p->List1, Qt::Key_Return);
    test::settle();
    EXPECT_FALSE(picker() && picker()->isVisible());
    EXPECT_EQ(f.txtRoomNo->text(), "306");
    EXPECT_EQ(f.txtregno->text(), "R306");
    EXPECT_EQ(f.txtPassport->text(), "P306");
    EXPECT_EQ(f.cboCountrName->currentText(), "CHINA");
    EXPECT_EQ(f.txtGuestName->toPlainText(), "MS. ANN LEE");
    // A double click on the first room takes it and the picker stays.
    QApplication::setActiveWindow(f.window());
    f.txtRoomNo->setFocus();
    test::settle();
    QTest::keyClick(f.txtRoomNo, Qt::Key_Tab);
    test::settle();
    p = picker();
    ASSERT_TRUE(p);
    QApplication::setActiveWindow(p->window());
    test::settle();
    const QRect row = p->List1->visualItemRect(p->List1->item(1));
    ASSERT_TRUE(row.isValid()) << p->List1->count();
    QTest::mouseClick(p->List1->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(p->List1->viewport(), Qt::LeftButton, {}, row.center());
    test::settle();
    EXPECT_TRUE(picker() && picker()->isVisible());
    EXPECT_EQ(f.txtRoomNo->text(), "305");
    EXPECT_EQ(f.txtregno->text(), "R305");
}

// The slip's search box by keys: entering it empties it, a number typed and
// left by any way comes out in ten digits (an empty box as "0"), Enter moves
// to "&Report View", and that prints the slip of the number, every row of it.
TEST_F(Exchange, TheSearchBoxByKeysFormatsTheNumberAndReportViewPrintsThatSlip)
{
    exchange::saveSlip(database(), slip("Pound", "50", "104.25"));
    frmCurrencyToday& f = test::openForm<frmCurrencyToday>();
    QApplication::setActiveWindow(f.window());
    enum class Leave { Tab, BackTab, Enter, Click };
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"1", "0000000001"}, {"12", "0000000012"}, {"", "0"}, {" 7 ", "0000000007"}};
    for (const auto& c : cases)
        for (const Leave how : {Leave::Tab, Leave::BackTab, Leave::Enter, Leave::Click}) {
            SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(int(how)));
            QApplication::setActiveWindow(f.window());
            f.txtSlNo->setFocus(Qt::MouseFocusReason);  // the clerk clicks into it
            test::settle();
            EXPECT_TRUE(f.txtSlNo->text().isEmpty());  // entering empties it
            QTest::keyClicks(f.txtSlNo, QString::fromLatin1(c.typed));
            switch (how) {
            case Leave::Tab: QTest::keyClick(f.txtSlNo, Qt::Key_Tab); break;
            case Leave::BackTab: QTest::keyClick(f.txtSlNo, Qt::Key_Backtab, Qt::ShiftModifier); break;
            case Leave::Enter: QTest::keyClick(f.txtSlNo, Qt::Key_Return); break;
            // Only New, Report View and Close take a click here: New would
            // preset the box anew, so the click is on Report View.
            case Leave::Click: QTest::mouseClick(f.cmdprint, Qt::LeftButton); break;
            }
            test::settle();
            EXPECT_EQ(f.txtSlNo->text(), QString::fromLatin1(c.shown));
            report::closePreviews();
            if (how == Leave::Enter) {
                EXPECT_TRUE(f.cmdprint->hasFocus());
            }
        }
    QApplication::setActiveWindow(f.window());
    f.txtSlNo->setFocus(Qt::MouseFocusReason);
    test::settle();
    QTest::keyClicks(f.txtSlNo, "1");
    QTest::keyClick(f.txtSlNo, Qt::Key_Return);
    QTest::keyClick(f.cmdprint, Qt::Key_Space);
    test::settle();
    EXPECT_EQ(report::lastRequest().templateName, "rptForeignExchangeSlip.rpt");
    const RecordSet rs = database().query(report::lastRequest().selection, report::lastRequest().params);
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text("FEId"), "0000000001");
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// A currency's rate comes with a pick from its list (the arrow keys or a
// click in the open list), never with a description typed in: typed and
// left by Enter, Tab, Shift+Tab or a click elsewhere, the rate box keeps
// what it held. Then Enter walks the line to the remarks and on to Save.
TEST_F(Exchange, TheSlipLooksARateUpOnAPickNotOnATypedDescription)
{
    frmCurrencyToday& f = test::openForm<frmCurrencyToday>();
    QApplication::setActiveWindow(f.window());
    QTest::mouseClick(f.cmdNew, Qt::LeftButton);
    test::settle();
    QComboBox* c = f.cboCurrencyName[0];
    enum class Leave { Enter, Tab, BackTab, Click };
    for (const Leave how : {Leave::Enter, Leave::Tab, Leave::BackTab, Leave::Click})
        for (const char* typed : {"Pound", "USD Below $100"}) {
            SCOPED_TRACE(std::string(typed) + " " + std::to_string(int(how)));
            QApplication::setActiveWindow(f.window());
            c->setFocus();
            test::settle();
            c->setEditText(QString());
            f.txtExAmount[0]->clear();
            QTest::keyClicks(c, QString::fromLatin1(typed));
            switch (how) {
            case Leave::Enter: QTest::keyClick(c, Qt::Key_Return); break;
            case Leave::Tab: QTest::keyClick(c, Qt::Key_Tab); break;
            case Leave::BackTab: QTest::keyClick(c, Qt::Key_Backtab, Qt::ShiftModifier); break;
            case Leave::Click: QTest::mouseClick(f.txtRemarks, Qt::LeftButton); break;
            }
            test::settle();
            EXPECT_EQ(c->currentText(), QString::fromLatin1(typed));
            EXPECT_EQ(f.txtExAmount[0]->text(), "");
            if (how == Leave::Enter) {
                EXPECT_TRUE(f.txtFoAmount[0]->hasFocus());
            }
        }
    // An entry of the list its typed beginning opens, taken by Enter, is a pick.
    QApplication::setActiveWindow(f.window());
    c->setFocus();
    test::settle();
    c->setEditText(QString());
    f.txtExAmount[0]->clear();
    QTest::keyClicks(c, "po");
    QTest::keyClick(c, Qt::Key_Down);
    test::settle();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    test::settle();
    EXPECT_EQ(c->currentText(), "Pound");
    EXPECT_EQ(f.txtExAmount[0]->text(), "104.25");
    // The arrow keys pick: each entry reached brings its rate.
    QApplication::setActiveWindow(f.window());
    c->setFocus();
    test::settle();
    c->setEditText(QString());
    c->setCurrentIndex(-1);
    f.txtExAmount[0]->clear();
    QTest::keyClick(c, Qt::Key_Down);
    test::settle();
    EXPECT_EQ(c->currentText(), "Pound");
    EXPECT_EQ(f.txtExAmount[0]->text(), "104.25");
    QTest::keyClick(c, Qt::Key_Down);
    test::settle();
    EXPECT_EQ(c->currentText(), "USD Below $100");
    EXPECT_EQ(f.txtExAmount[0]->text(), "84.5");

    // Enter: the amount, the remarks, Save; Enter on Save saves.
    QTest::keyClick(c, Qt::Key_Return);
    test::settle();
    ASSERT_TRUE(f.txtFoAmount[0]->hasFocus());
    QTest::keyClicks(f.txtFoAmount[0], "100");
    EXPECT_EQ(f.txtCuAmount[0]->text(), "8450");
    EXPECT_EQ(f.txtTotalBDT->text(), "8450");
    QTest::keyClick(f.txtFoAmount[0], Qt::Key_Return);
    test::settle();
    ASSERT_TRUE(f.txtRemarks->hasFocus());
    f.txtGuestName->setPlainText("JOHN SMITH");
    f.cboCountrName->setEditText("UNITED KINGDOM");
    QTest::keyClick(f.txtRemarks, Qt::Key_Return);
    test::settle();
    ASSERT_TRUE(f.cmdSave->hasFocus());
    QTest::keyClick(f.cmdSave, Qt::Key_Return);
    test::settle();
    EXPECT_EQ(prompts.texts(), QStringList{"Record has been saved successfully"});
    RecordSet rs = database().query("SELECT CurName1, Foreign1, Rate1, BanglaTaka1, TotalTaka FROM CurrencyEntry");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text("CurName1"), "USD Below $100");
    EXPECT_EQ(Money::fromSql(rs.value("Rate1")).toString(), "84.5");
    EXPECT_EQ(Money::fromSql(rs.value("BanglaTaka1")).toString(), "8450");
    EXPECT_EQ(Money::fromSql(rs.value("TotalTaka")).toString(), "8450");
}

// After a save, New and More empty the lists they clear: Down then takes the
// first entry and its rate, not the one after the entry picked before.
TEST_F(Exchange, DownInAListTheSlipEmptiedTakesTheFirstEntry)
{
    frmCurrencyToday& f = test::openForm<frmCurrencyToday>();
    QApplication::setActiveWindow(f.window());
    ASSERT_GE(f.cboCountrName->count(), 2);
    const QString firstCountry = f.cboCountrName->itemText(0);
    QComboBox* currency = f.cboCurrencyName[0];
    const auto down = [&](QComboBox* c) {
        c->setFocus();
        test::settle();
        EXPECT_EQ(c->currentText(), "") << c->objectName().toStdString();
        QTest::keyClick(c, Qt::Key_Down);
        test::settle();
        return c->currentText();
    };
    const auto saveOne = [&] {
        f.txtGuestName->setPlainText("JOHN SMITH");
        f.cboCountrName->setCurrentIndex(1);
        currency->setCurrentIndex(1);
        f.cboCurrencyName_Click(1);
        f.txtFoAmount[0]->setText("10");
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        test::settle();
        report::closePreviews();
        QApplication::setActiveWindow(f.window());
    };
    enum class Clear { New, More };
    for (const Clear how : {Clear::New, Clear::More}) {
        SCOPED_TRACE(int(how));
        QTest::mouseClick(f.cmdNew, Qt::LeftButton);
        test::settle();
        saveOne();
        QTest::mouseClick(how == Clear::New ? f.cmdNew : f.cmdMore, Qt::LeftButton);
        test::settle();
        if (how == Clear::New) {
            EXPECT_EQ(down(f.cboCountrName), firstCountry);
        }
        EXPECT_EQ(down(currency), "Pound");
        EXPECT_EQ(f.txtExAmount[0]->text(), "104.25");
    }
}
