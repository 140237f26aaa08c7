// Table bookings with an advance: the save with its ledger rows (one
// transaction, the number drawn at the save, an unknown account refused),
// update, refund and cancel of a booking that may be missing, the booking
// form as a cashier drives it, the advance picker and the advance report.

#include "support/storedrows.h"
#include "orderfixture.h"
#include "outletkeys.h"

#include "outlets/tablebooking.h"
#include "desktop/windowinstance.h"
#include "support/bookingwindows.h"
#include "support/failing.h"
#include "support/listclicks.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTest>
#include <array>
#include <map>
#include <thread>

using namespace hotel;
using namespace hotel::outlets;
using hotel::test::outletOf;

namespace {

class TableBookings : public OrderTest {
protected:
    void prepare() override
    {
        OrderTest::prepare();
        for (const auto& [no, name, ledger] : std::vector<std::tuple<QString, QString, QString>>{
                 {"HA0131", "CITY AMEX", "CREDIT CARD"},
                 {"HA0136", "CITY VISA", "CREDIT CARD"},
                 {"HA0019", "JCB CARD", "CREDIT CARD"},
                 {"HA0118", "BANK ASIA MASTER", "CREDIT CARD"},
                 {"HA0301", "O'NEIL TRADERS", "COMPANY"}})
            database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER) VALUES(?, ?, ?)", {no, name, ledger});
    }

    Booking booking(const QString& payMode = "Cash", const QString& chargeTo = {}, const QString& advance = "1000")
    {
        Booking b;
        b.bookingDate = QDate(2024, 3, 30);
        b.today = QDate(2024, 3, 30);
        b.table = "T-4";
        b.time = "7 PM - 10 PM";
        b.guestName = "Mr. O'Hara";
        b.company = "ACME LTD";
        b.advanceText = advance;
        b.status = "Tentative";
        b.remarks = "Birthday party";
        b.payMode = payMode;
        b.chargeTo = chargeTo;
        return b;
    }

    // A field typed where the focus is, then Enter.
    static void tableBookingsTypeAndEnter(const QString& text)
    {
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }

    qint64 saved(const Booking& b)
    {
        const BookingResult r = saveBooking(database(), restaurant(), b, clerk());
        EXPECT_EQ(r.kind, BookingResult::Saved);
        return r.id;
    }
};

}  // namespace

TEST_F(TableBookings, ACashBookingIsOneRowWithEveryColumnAndNoLedgerRow)
{
    EXPECT_EQ(bookingListLines(database(), restaurant()), QStringList{"000000   The list is empty"});
    EXPECT_EQ(nextBookingPreview(database(), restaurant()), 1);
    const qint64 id = saved(booking("Cash", "ACME LTD", "1,500.50"));
    EXPECT_EQ(id, 1);
    const RecordSet rs = database().query(
        "SELECT fldToday, fldBookingDate, fldTableNo, fldGuestName, fldAdvPayment, fldStatus, fldMenu, fldCancel, "
        "fldRefund, fldClose, fldCancelDate, fldRefundDate, fldBillNo, fldUser, fldPayMode, fldChargeTo "
        "FROM tblRestaurantAdvance");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.value(0).toDate(), QDate(2024, 3, 30));
    EXPECT_EQ(rs.text(2), "T-4");
    EXPECT_EQ(rs.text(3), "Mr. O'Hara");
    EXPECT_EQ(rs.money(4), Money::parse("1500.5"));
    EXPECT_EQ(rs.text(6), "One Thousand Five Hundred Taka Only");
    for (int c : {7, 8, 9})
        EXPECT_EQ(rs.text(c), "N");
    EXPECT_EQ(rs.value(10).toDate(), QDate(1900, 1, 1));
    EXPECT_EQ(rs.value(11).toDate(), QDate(1900, 1, 1));
    EXPECT_EQ(variantNumber(rs.value(12)), 0);
    EXPECT_EQ(rs.text(13), "CASHIER");
    EXPECT_EQ(rs.text(14), "Cash");
    EXPECT_EQ(rs.text(15), "ACME LTD");
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
    // Who cancelled, refunded or closed it: nobody yet, the empty text (not NULL).
    for (const char* by : {"fldCancelBy", "fldRefundBy", "fldCloseBy"}) {
        const QVariant v = database().scalar(QStringLiteral("SELECT %1 FROM tblRestaurantAdvance").arg(QLatin1String(by)));
        EXPECT_FALSE(v.isNull()) << by;
        EXPECT_EQ(v.toString(), "") << by;
    }
    EXPECT_EQ(bookingListLines(database(), restaurant()), QStringList{"000001  30-Mar-2024  T-4"});

    // The fine-dining form takes no pay mode and keeps the words alone.
    const BookingResult fine = saveBooking(database(), outletOf("finedining"), booking(QString(), {}, "2500"), clerk());
    ASSERT_EQ(fine.kind, BookingResult::Saved);
    EXPECT_EQ(database().scalar("SELECT fldMenu FROM tblRestaurantAdvance WHERE fldAdvanceId = ?", {fine.id}).toString(),
              "Two Thousand Five Hundred");
}

TEST_F(TableBookings, TheAdvanceIsANumberAndItsWordsRoundHalvesToEven)
{
    const struct {
        const char* typed;
        const char* amount;
        const char* words;
    } cases[] = {
        {"1,500", "1500", "One Thousand Five Hundred Taka Only"},
        {"1500.50", "1500.5", "One Thousand Five Hundred Taka Only"},
        {"1501.5", "1501.5", "One Thousand Five Hundred Two Taka Only"},
        {"0", "0", "Taka Only"},
        // An empty or blank box is no advance typed: 0, as the form's box reads it.
        {"", "0", "Taka Only"},
        {"   ", "0", "Taka Only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(bookingAdvance(c.typed));
        EXPECT_EQ(*bookingAdvance(c.typed), Money::parse(c.amount).value());
        EXPECT_EQ(bookingWords(*bookingAdvance(c.typed)), c.words);
    }
    // Read whole, in whole poisa: none of these is an advance, never the
    // number its leading digits form.
    for (const char* typed : {"15OO", "1500.755", "abc", "-20", "1500abc", "1,5,00"}) {
        SCOPED_TRACE(typed);
        EXPECT_FALSE(bookingAdvance(typed));
    }
}

// The save refuses what is no advance; nothing is written for a refusal, no
// number is drawn. A booking may be without an advance, on the ledger too,
// whose charge is then of 0.
TEST_F(TableBookings, TheSaveRefusesATextThatIsNoAdvanceAndTakesAnAdvanceOfNothing)
{
    const struct {
        const char* payMode;
        const char* chargeTo;
        const char* advance;
        BookingResult::Kind kind;
    } cases[] = {
        {"Credit", "ACME LTD", "15OO", BookingResult::NotAnAdvance},
        {"Credit", "ACME LTD", "1500.755", BookingResult::NotAnAdvance},
        {"Credit", "ACME LTD", "abc", BookingResult::NotAnAdvance},
        {"Cash", "", "15OO", BookingResult::NotAnAdvance},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.payMode, c.advance).toStdString());
        EXPECT_EQ(saveBooking(database(), restaurant(), booking(c.payMode, c.chargeTo, c.advance), clerk()).kind, c.kind);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblRestaurantAdvance"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
    }
    // Cash without an advance is a booking, and so is a company's: its one
    // charge is of 0. "1,500" on the ledger is 1500.
    saved(booking("Cash", "", "0"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
    saved(booking("Credit", "ACME LTD", "0"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE AC_NAME = 'ACME LTD' AND DR = 0"), 1);
    saved(booking("Credit", "ACME LTD", "1,500"));
    EXPECT_EQ(money("SELECT SUM(DR) FROM city"), Money::fromTaka(1500));
    // The update reads the advance the same way.
    const qint64 id = saved(booking());
    Booking changed = booking("Cash", "", "1200.755");
    EXPECT_EQ(updateBooking(database(), restaurant(), id, changed).kind, BookingResult::NotAnAdvance);
    EXPECT_EQ(money("SELECT fldAdvPayment FROM tblRestaurantAdvance WHERE fldAdvanceId = ?", {id}), Money::fromTaka(1000));
}

// A company's booking without an advance is saved from the form as any
// other, its charge of 0 on the company's account.
TEST_F(TableBookings, TheFormSavesACompanysBookingWithoutAnAdvance)
{
    auto& w = form<frmRestAdvance>();
    w.cmdNew_Click();
    w.txtTableNo->setText("T-4");
    w.txtTime->setText("7 PM");
    w.txtGuestName->setText("Guest");
    w.txtCompany->setEditText("ACME LTD");
    setBookingNoteText(w.txtRemarks, "Party");
    w.cboPay->setCurrentText("Credit");
    w.cboPay_LostFocus();
    w.cbocharge->setCurrentText("ACME LTD");
    w.txtAdvancePayment->setText("0");
    prompts.clear();
    w.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"One reservation is saved ...!!!"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRestaurantAdvance WHERE fldAdvPayment = 0 AND fldPayMode = 'Credit'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE AC_NAME = 'ACME LTD' AND DR = 0 AND CR = 0"), 1);
}

TEST_F(TableBookings, TheLedgerRowsOfEachPayMode)
{
    struct Row {
        const char* acNo;
        const char* acName;
        const char* by;
        const char* dr;
        const char* cr;
        const char* perticular;
        const char* crType;
        bool s1Null;
    };
    const struct {
        const char* payMode;
        const char* chargeTo;
        const char* advance;
        std::vector<Row> rows;
    } cases[] = {
        {"Cash", "", "1000", {}},
        {"Credit", "ACME LTD", "5000", {{"HA0200", "ACME LTD", "CHARGE", "5000", "0", "Birthday party", "", false}}},
        {"Credit Card", "CITY AMEX", "1000",
         {{"HA0001", "AMEX CREDIT CARD", "CHARGE", "1000", "0", "Birthday party", "", false},
          {"HA0138", "CITY BANK LIMITED (CARD)", "CHARGE", "1000", "0", "Birthday party", "", false},
          {"HA0138", "CITY BANK LIMITED (CARD)", "PAYMENT", "0", "28", "AMEX CREDIT CARD (Bank Commission 2.80%)",
           "ADJUSTMENT", false},
          {"HA0131", "CITY AMEX", "CHARGE", "1000", "0", "Birthday party", "", false}}},
        {"Credit Card", "CITY VISA", "2000",
         {{"HA0003", "VISA CREDIT CARD", "CHARGE", "2000", "0", "Birthday party", "", false},
          {"HA0138", "CITY BANK LIMITED (CARD)", "CHARGE", "2000", "0", "Birthday party", "", false},
          {"HA0138", "CITY BANK LIMITED (CARD)", "PAYMENT", "0", "30", "VISA CREDIT CARD (Bank Commission 1.50%)",
           "ADJUSTMENT", false},
          {"HA0136", "CITY VISA", "CHARGE", "2000", "0", "Birthday party", "", false}}},
        {"Credit Card", "JCB CARD", "1000",
         {{"HA0006", "JCB CREDIT CARD", "CHARGE", "1000", "0", "Birthday party", "", true},
          {"HA0023", "PRIME BANK LTD. (CARD)", "CHARGE", "1000", "0", "Birthday party", "", true},
          {"HA0023", "PRIME BANK LTD. (CARD)", "PAYMENT", "0", "28", "JCB CREDIT CARD (Bank Commission 2.80%)",
           "ADJUSTMENT", true},
          {"HA0019", "JCB CARD", "CHARGE", "1000", "0", "Birthday party", "", false}}},
        // Routed to HA0139, whose two rows carry the name the restaurant's
        // booking routing gives that account, not the account master's.
        {"Credit Card", "BRAC VISA", "1000",
         {{"HA0003", "VISA CREDIT CARD", "CHARGE", "1000", "0", "Birthday party", "", false},
          {"HA0139", "DUTCH BANGLA BANK LTD. (CARD)", "CHARGE", "1000", "0", "Birthday party", "", false},
          {"HA0139", "DUTCH BANGLA BANK LTD. (CARD)", "PAYMENT", "0", "15", "VISA CREDIT CARD (Bank Commission 1.50%)",
           "ADJUSTMENT", false},
          {"HA0135", "BRAC VISA", "CHARGE", "1000", "0", "Birthday party", "", false}}},
        {"Credit Card", "BANK ASIA MASTER", "1000",
         {{"HA0118", "BANK ASIA MASTER", "CHARGE", "1000", "0", "Birthday party", "", false}}},
        {"M-Banking", "BKASH", "700", {{"HA0116", "BKASH", "CHARGE", "700", "0", "Birthday party", "", false}}},
        {"Bank Cheque", "ACME LTD", "300", {{"HA0200", "ACME LTD", "CHARGE", "300", "0", "Birthday party", "", false}}},
    };
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER) VALUES('HA0135', 'BRAC VISA', 'CREDIT CARD')");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.payMode) + " " + c.chargeTo);
        database().exec("DELETE FROM city");
        const qint64 id = saved(booking(c.payMode, c.chargeTo, c.advance));
        const RecordSet rs = database().query(
            "SELECT AC_NO, AC_NAME, BY, DR, CR, PERTICULAR, COALESCE(CR_Type, ''), S1Id, REF, BILL_NO, DATE, "
            "LedgerType, fldShiftId, SourceKind, Outlet FROM city ORDER BY ItemId");
        ASSERT_EQ(rs.rowCount(), int(c.rows.size()));
        for (int i = 0; i < rs.rowCount(); ++i) {
            const Row& w = c.rows[size_t(i)];
            EXPECT_EQ(rs.at(i, 0).toString(), w.acNo);
            EXPECT_EQ(rs.at(i, 1).toString(), w.acName);
            EXPECT_EQ(rs.at(i, 2).toString(), w.by);
            EXPECT_EQ(Money::fromSql(rs.at(i, 3)), Money::parse(w.dr).value());
            EXPECT_EQ(Money::fromSql(rs.at(i, 4)), Money::parse(w.cr).value());
            EXPECT_EQ(rs.at(i, 5).toString(), w.perticular);
            EXPECT_EQ(rs.at(i, 6).toString(), w.crType);
            EXPECT_EQ(rs.at(i, 7).isNull(), w.s1Null);
            EXPECT_EQ(variantNumber(rs.at(i, 8)), id);
            EXPECT_EQ(rs.at(i, 9).toString(), "T-4");
            EXPECT_EQ(rs.at(i, 10).toDate(), QDate(2024, 3, 30));
            EXPECT_EQ(variantNumber(rs.at(i, 12)), 1);
            EXPECT_EQ(rs.at(i, 13).toString(), "TABLE ADVANCE");
            EXPECT_EQ(rs.at(i, 14).toString(), "RESTAURANT");
        }
    }
}

// A routed card advance at each outlet whose booking form takes one: the
// four rows, each as the outlet's form writes it (the remarks as typed).
TEST_F(TableBookings, EachOutletsCardAdvanceWritesTheFourRowsItsFormWrites)
{
    struct Row {
        const char *acNo, *acName, *by, *dr, *cr, *perticular, *card;
    };
    // The same at the restaurant, the bakery and the bar: one routing of
    // the card accounts, the commission at the route's rate.
    const std::vector<Row> rows = {
        {"HA0001", "AMEX CREDIT CARD", "CHARGE", "1000", "0", "Birthday party ", "AMEX CREDIT CARD"},
        {"HA0138", "CITY BANK LIMITED (CARD)", "CHARGE", "1000", "0", "Birthday party ", "AMEX CREDIT CARD"},
        {"HA0138", "CITY BANK LIMITED (CARD)", "PAYMENT", "0", "28", "AMEX CREDIT CARD (Bank Commission 2.80%)",
         "AMEX CREDIT CARD"},
        {"HA0131", "CITY AMEX", "CHARGE", "1000", "0", "Birthday party ", ""}};
    const QStringList cardDesks = {"restaurant", "bakery", "bar"};
    for (const Outlet& o : outletDescriptions()) {
        if (!o.bookings)
            continue;
        SCOPED_TRACE(o.id.key.toStdString());
        const bool takesCards = required(o.bookings).payModes.contains("Credit Card");
        ASSERT_EQ(takesCards, cardDesks.contains(o.id.key));
        if (!takesCards)
            continue;
        database().exec("DELETE FROM city");
        Booking b = booking("Credit Card", "CITY AMEX", "1000");
        b.remarks = "Birthday party ";
        const BookingResult r = saveBooking(database(), o, b, clerk());
        ASSERT_EQ(r.kind, BookingResult::Saved);
        const RecordSet rs = database().query(
            "SELECT AC_NO, AC_NAME, BY, DR, CR, PERTICULAR, COALESCE(Card, ''), REF, BILL_NO, LedgerType FROM city "
            "ORDER BY ItemId");
        ASSERT_EQ(rs.rowCount(), int(rows.size()));
        for (int i = 0; i < rs.rowCount(); ++i) {
            const Row& w = rows[size_t(i)];
            SCOPED_TRACE(i);
            EXPECT_EQ(rs.at(i, 0).toString(), w.acNo);
            EXPECT_EQ(rs.at(i, 1).toString(), w.acName);
            EXPECT_EQ(rs.at(i, 2).toString(), w.by);
            EXPECT_EQ(Money::fromSql(rs.at(i, 3)), Money::parse(w.dr).value());
            EXPECT_EQ(Money::fromSql(rs.at(i, 4)), Money::parse(w.cr).value());
            EXPECT_EQ(rs.at(i, 5).toString(), w.perticular);
            EXPECT_EQ(rs.at(i, 6).toString(), w.card);
            EXPECT_EQ(variantNumber(rs.at(i, 7)), r.id);
            EXPECT_EQ(rs.at(i, 8).toString(), "T-4");
            EXPECT_EQ(rs.at(i, 9).toString(), "CREDIT CARD");
        }
    }
}

TEST_F(TableBookings, AnUnknownChargeToAccountRefusesAndWritesNothing)
{
    const BookingResult r = saveBooking(database(), restaurant(), booking("Credit", "NO SUCH LTD"), clerk());
    EXPECT_EQ(r.kind, BookingResult::UnknownAccount);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRestaurantAdvance"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
}

TEST_F(TableBookings, ABookingFailingAtItsThirdLedgerRowLeavesNothing)
{
    test::failWhen(database(), "INSERT", "city", "NEW.CR > 0");
    EXPECT_ANY_THROW(saveBooking(database(), restaurant(), booking("Credit Card", "CITY AMEX"), clerk()));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRestaurantAdvance"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
}

TEST_F(TableBookings, TwoCashiersWhoSawTheSameNumberGetTwoBookings)
{
    // Both pressed New on an empty table and saw 000001, then saved at once.
    EXPECT_EQ(nextBookingPreview(database(), restaurant()), 1);
    const Booking b = booking("Credit", "ACME LTD");
    const ClerkContext c = clerk();
    qint64 ids[2] = {0, 0};
    QString errors[2];
    std::vector<std::thread> threads;
    for (int i = 0; i < 2; ++i)
        threads.emplace_back([&, i] {
            try {
                auto db = Database::open(settings());
                ids[i] = saveBooking(*db, restaurant(), b, c).id;
            } catch (const std::exception& e) {
                errors[i] = QString::fromStdString(e.what());
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(errors[0], QString());
    EXPECT_EQ(errors[1], QString());
    EXPECT_EQ(std::min(ids[0], ids[1]), 1);
    EXPECT_EQ(std::max(ids[0], ids[1]), 2);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT fldAdvanceId) FROM tblRestaurantAdvance"), 2);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT REF) FROM city"), 2);
}

TEST_F(TableBookings, UpdateRefundAndCancelSayWhenNoBookingHasTheNumber)
{
    const qint64 id = saved(booking("Credit", "ACME LTD"));
    Booking changed = booking();
    changed.advanceText = "1200";
    changed.status = "Confirm";
    EXPECT_EQ(updateBooking(database(), restaurant(), id, changed).kind, BookingResult::Done);
    EXPECT_EQ(database().scalar("SELECT fldMenu FROM tblRestaurantAdvance").toString(), "One Thousand Two Hundred");
    // The ledger keeps the advance of the save.
    EXPECT_EQ(database().scalarMoney("SELECT SUM(DR) FROM city"), Money::fromTaka(1000));
    for (qint64 missing : {qint64(0), id + 1}) {
        EXPECT_EQ(updateBooking(database(), restaurant(), missing, changed).kind, BookingResult::Missing);
        EXPECT_EQ(refundBooking(database(), restaurant(), missing, clerk()).kind, BookingResult::Missing);
        EXPECT_EQ(cancelBooking(database(), restaurant(), missing, clerk()).kind, BookingResult::Missing);
    }
    // An advance not refunded stops the cancel; refunded, the booking goes.
    EXPECT_EQ(cancelBooking(database(), restaurant(), id, clerk()).kind, BookingResult::HasAdvance);
    EXPECT_EQ(refundBooking(database(), restaurant(), id, clerk()).kind, BookingResult::Done);
    EXPECT_EQ(bookingListLines(database(), restaurant()).size(), 1);
    EXPECT_FALSE(bookingListLines(database(), restaurant()).front().startsWith("000000"));
    EXPECT_EQ(cancelBooking(database(), restaurant(), id, clerk()).kind, BookingResult::Done);
    EXPECT_EQ(bookingListLines(database(), restaurant()), QStringList{"000000   The list is empty"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 1);
}

// A routed card booking's four ledger rows stay as the save wrote them,
// column by column, through an update of its advance, its refund and its
// cancellation.
TEST_F(TableBookings, ACardBookingsLedgerRowsStayWholeThroughUpdateRefundAndCancel)
{
    const qint64 id = saved(booking("Credit Card", "CITY AMEX", "1000"));
    const QString ledger = QStringLiteral("SELECT * FROM city ORDER BY ItemId");
    const QStringList written = test::storedRows(database(), ledger);
    ASSERT_EQ(written.size(), 4);
    Booking changed = booking("Credit Card", "CITY AMEX", "1500");
    changed.remarks = "Anniversary";
    EXPECT_EQ(updateBooking(database(), restaurant(), id, changed).kind, BookingResult::Done);
    EXPECT_EQ(test::storedRows(database(), ledger), written);
    EXPECT_EQ(refundBooking(database(), restaurant(), id, clerk()).kind, BookingResult::Done);
    EXPECT_EQ(test::storedRows(database(), ledger), written);
    EXPECT_EQ(cancelBooking(database(), restaurant(), id, clerk()).kind, BookingResult::Done);
    EXPECT_EQ(test::storedRows(database(), ledger), written);
}

TEST_F(TableBookings, TheChargeToListsFollowTheirSets)
{
    EXPECT_TRUE(bookingChargeToNames(database(), "Cash").isEmpty());
    const QStringList cards = bookingChargeToNames(database(), "Credit Card");
    EXPECT_TRUE(cards.contains("CITY AMEX"));
    EXPECT_TRUE(cards.contains("JCB CARD"));
    EXPECT_FALSE(cards.contains("ACME LTD"));
    const QStringList companies = bookingChargeToNames(database(), "Credit");
    EXPECT_TRUE(companies.contains("ACME LTD"));
    EXPECT_TRUE(companies.contains("O'NEIL TRADERS"));
    EXPECT_FALSE(companies.contains("CITY AMEX"));
    EXPECT_FALSE(companies.contains("BKASH"));
    EXPECT_EQ(bookingChargeToNames(database(), "M-Banking"), QStringList{"BKASH"});
}

// ---- the advance picker

TEST_F(TableBookings, ThePickerListsTheDaysOpenAdvancesAndPicksOnlyAnOpenOne)
{
    EXPECT_EQ(openAdvanceLines(database(), restaurant(), QDate(2024, 3, 30)), QStringList{"000000List is empty"});
    const qint64 today = saved(booking());
    Booking later = booking();
    later.bookingDate = QDate(2024, 3, 31);
    saved(later);
    const qint64 refunded = saved(booking());
    refundBooking(database(), restaurant(), refunded, clerk());
    EXPECT_EQ(openAdvanceLines(database(), restaurant(), QDate(2024, 3, 30)), QStringList{"000001  30-Mar-2024  T-4"});

    const auto picked = pickAdvance(database(), restaurant(), "000001  30-Mar-2024  T-4");
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->id, today);
    EXPECT_EQ(picked->amount, Money::fromTaka(1000));
    EXPECT_FALSE(pickAdvance(database(), restaurant(), "000000List is empty"));
    EXPECT_FALSE(pickAdvance(database(), restaurant(), bookingNumberText(refunded)));
    // Closed on another workstation after the list was filled: not handed over.
    database().exec("UPDATE tblRestaurantAdvance SET fldClose = 'Y' WHERE fldAdvanceId = ?", {today});
    EXPECT_FALSE(pickAdvance(database(), restaurant(), "000001  30-Mar-2024  T-4"));
}

TEST_F(TableBookings, AnAdvanceNumberPast32767IsPickedWhole)
{
    database().exec("INSERT INTO tblNumber(fldKey, fldLast) VALUES('RestaurantAdvance', 40000)");
    const qint64 id = saved(booking());
    EXPECT_GT(id, 32767);
    const auto picked = pickAdvance(database(), restaurant(), openAdvanceLines(database(), restaurant(), QDate(2024, 3, 30)).front());
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->id, id);
}

TEST_F(TableBookings, ThePickerHandsTheAdvanceToTheOrderWindow)
{
    const qint64 id = saved(booking());
    auto& order = form<frmRestOrder>();
    order.lblAdvId->clear();
    order.lblAdvance->clear();
    auto& picker = form<frmRestAdvanceList>();
    ASSERT_EQ(picker.lstBooking->count(), 1);
    EXPECT_EQ(picker.SelectedAdvanceId, id);
    picker.lstBooking_KeyPress(Qt::Key_Return);
    EXPECT_EQ(order.lblAdvId->text(), QString::number(id));
    EXPECT_EQ(order.lblAdvance->text(), "1000");
}

// The picker as the cashier uses it, by keys and clicks: Enter at once takes
// the first advance; Escape and "Close" leave the order window's labels as
// they were; with no advance, a double click on the empty entry only closes.
TEST_F(TableBookings, ThePickerByKeysAndClicksHandsOverOnlyWhatItPicks)
{
    const qint64 first = saved(booking());
    Booking second = booking("Cash", {}, "2500");
    second.table = "T-9";
    saved(second);
    auto& order = form<frmRestOrder>();
    auto openPicker = [&] {
        order.lblAdvId->setText("7");
        order.lblAdvance->setText("70");
        EXPECT_TRUE(windows::open("frmRestAdvanceList"));
        auto* p = static_cast<frmRestAdvanceList*>(windows::instanceOf("frmRestAdvanceList"));
        EXPECT_NE(p, nullptr);
        if (p) {
            QApplication::setActiveWindow(p->window());
            p->lstBooking->setFocus();
        }
        return p;
    };
    enum class PickerWay { Enter, Escape, Close };
    struct Case {
        PickerWay way;
        const char* id;
        const char* amount;
    } cases[] = {
        {PickerWay::Escape, "7", "70"},
        {PickerWay::Close, "7", "70"},
        {PickerWay::Enter, "", "1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.way));
        auto* p = openPicker();
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->lstBooking->count(), 2);
        EXPECT_EQ(p->lstBooking->item(0)->text(), bookingNumberText(first) + "  30-Mar-2024  T-4");
        switch (c.way) {
        case PickerWay::Enter: QTest::keyClick(p->lstBooking, Qt::Key_Return); break;
        case PickerWay::Escape: QTest::keyClick(p->lstBooking, Qt::Key_Escape); break;
        case PickerWay::Close: QTest::mouseClick(p->cmdClose, Qt::LeftButton); break;
        }
        test::settle();
        EXPECT_EQ(windows::instanceOf("frmRestAdvanceList"), nullptr);
        EXPECT_EQ(order.lblAdvId->text(), *c.id ? QString::fromLatin1(c.id) : QString::number(first));
        EXPECT_EQ(order.lblAdvance->text(), c.amount);
    }
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join('|').toStdString();

    database().exec("DELETE FROM tblRestaurantAdvance");
    auto* p = openPicker();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->lstBooking->count(), 1);
    QListWidgetItem* empty = p->lstBooking->item(0);
    const QRect at = p->lstBooking->visualItemRect(empty);
    // A double click is a click and then the second press.
    QTest::mouseClick(p->lstBooking->viewport(), Qt::LeftButton, {}, at.center());
    QTest::mouseDClick(p->lstBooking->viewport(), Qt::LeftButton, {}, at.center());
    test::settle();
    EXPECT_EQ(windows::instanceOf("frmRestAdvanceList"), nullptr);
    EXPECT_EQ(order.lblAdvId->text(), "7");
    EXPECT_EQ(order.lblAdvance->text(), "70");
}

// Every outlet's advance report names its own outlet under each option: a
// copied description that kept another outlet's name fails here, and a new
// outlet fails until its titles are written into the table.
TEST_F(TableBookings, EveryOutletsAdvanceReportNamesItsOwnOutlet)
{
    const std::map<QString, std::array<const char*, 3>> titles = {
        {"restaurant", {"Restaurant All Advance", "Restaurant Balance Advance", "Restaurant Refund Advance"}},
        {"bar", {"Bar All Advance (Tolvex Bar)", "Bar Balance Advance (Tolvex Bar)", "Bar Refund Advance (Tolvex Bar)"}},
        {"bakery", {"Bakery All Advance", "Bakery Balance Advance", "Bakery Refund Advance"}},
        {"finedining",
         {"Restaurant (Velmor) All Advance", "Restaurant (Velmor) Balance Advance", "Restaurant (Velmor) Refund Advance"}},
        // the pool bar's advances are the restaurant's book
        {"poolbar", {"Restaurant All Advance", "Restaurant Balance Advance", "Restaurant Refund Advance"}},
    };
    const AdvanceReportKind kinds[] = {AdvanceReportKind::All, AdvanceReportKind::Balance, AdvanceReportKind::Refund};
    for (const Outlet& o : outletDescriptions()) {
        if (!o.bookings)
            continue;
        const auto expected = titles.find(o.id.key);
        ASSERT_NE(expected, titles.end()) << "no advance titles for " << o.id.key.toStdString();
        for (std::size_t k = 0; k < 3; ++k) {
            const auto r = advanceReport(o, kinds[k], QDate(2025, 1, 1), QDate(2025, 1, 31));
            ASSERT_TRUE(r) << o.id.key.toStdString();
            EXPECT_EQ(report::formulaValue(r->formulas, "forOutletName"), expected->second[k])
                << o.id.key.toStdString();
        }
    }
    const auto bar = advanceReport(outletOf("bar"), AdvanceReportKind::All, QDate(2025, 1, 1), QDate(2025, 1, 31));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->templateName, "rptRestCollection_KAdv.rpt");
    EXPECT_TRUE(bar->selection.contains("FROM vwRestaurantCollection_K WHERE SL = 2")) << bar->selection.toStdString();
}

// The advance in words each outlet's booking form stores: at the save, and
// after an update of the amount.
TEST_F(TableBookings, EachOutletsAdvanceInWordsIsStoredAsItsFormWritesIt)
{
    const std::map<QString, std::array<const char*, 2>> words = {
        {"restaurant", {"One Thousand Five Hundred Taka Only", "One Thousand Two Hundred"}},
        {"bakery", {"One Thousand Five Hundred Taka Only", "One Thousand Two Hundred"}},
        {"bar", {"One Thousand Five Hundred", "One Thousand Two Hundred"}},
        {"finedining", {"One Thousand Five Hundred", "One Thousand Two Hundred"}},
        {"poolbar", {"One Thousand Five Hundred", "One Thousand Two Hundred"}},
    };
    for (const Outlet& o : outletDescriptions()) {
        if (!o.bookings)
            continue;
        SCOPED_TRACE(o.id.key.toStdString());
        const auto expected = words.find(o.id.key);
        ASSERT_NE(expected, words.end());
        const QStringList& modes = required(o.bookings).payModes;
        const BookingResult r =
            saveBooking(database(), o, booking(modes.isEmpty() ? QString() : modes.first(), {}, "1500.50"), clerk());
        ASSERT_EQ(r.kind, BookingResult::Saved);
        const QString menu =
            QStringLiteral("SELECT fldMenu FROM %1 WHERE fldAdvanceId = ?").arg(required(o.bookings).advanceTable);
        EXPECT_EQ(database().scalar(menu, {r.id}).toString(), expected->second[0]);
        Booking changed = booking();
        changed.advanceText = "1200";
        ASSERT_EQ(updateBooking(database(), o, r.id, changed).kind, BookingResult::Done);
        EXPECT_EQ(database().scalar(menu, {r.id}).toString(), expected->second[1]);
    }
}

TEST_F(TableBookings, TheAdvanceReportOfEachOption)
{
    const struct {
        AdvanceReportKind kind;
        const char* title;
        const char* filter;
    } cases[] = {
        {AdvanceReportKind::All, "Restaurant All Advance", "SL = 2 AND Date"},
        {AdvanceReportKind::Balance, "Restaurant Balance Advance", "LOWER(Refund) <> 'y'"},
        {AdvanceReportKind::Refund, "Restaurant Refund Advance", "LOWER(Refund) = 'y'"},
    };
    for (const auto& c : cases) {
        const auto r = advanceReport(restaurant(), c.kind, QDate(2025, 1, 1), QDate(2025, 1, 31));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->templateName, "rptRestCollectionAdv.rpt");
        EXPECT_EQ(report::formulaValue(r->formulas, "forDate"), "From 01-Jan-2025 To 31-Jan-2025");
        EXPECT_EQ(report::formulaValue(r->formulas, "forOutletName"), c.title);
        EXPECT_TRUE(r->selection.contains(c.filter)) << r->selection.toStdString();
    }
    // The advances are read by the day they were taken.
    const qint64 id = saved(booking());
    refundBooking(database(), restaurant(), id, clerk());
    const auto r = advanceReport(restaurant(), AdvanceReportKind::Refund, QDate(2024, 3, 30), QDate(2024, 3, 30));
    EXPECT_EQ(database().query(r->selection, r->params).rowCount(), 1);
    const auto none = advanceReport(restaurant(), AdvanceReportKind::Balance, QDate(2024, 3, 30), QDate(2024, 3, 30));
    EXPECT_EQ(database().query(none->selection, none->params).rowCount(), 0);
    // A refund mark stored in small letters is a refund on both databases.
    seed(QStringLiteral("UPDATE %1 SET fldRefund = 'y' WHERE fldAdvanceId = ?").arg(restaurant().bookings->advanceTable),
         {id});
    EXPECT_EQ(database().query(r->selection, r->params).rowCount(), 1);
    EXPECT_EQ(database().query(none->selection, none->params).rowCount(), 0);
}

// ---- the booking form

TEST_F(TableBookings, TheFormRefusesAnEmptyFieldThenSavesAndStartsAfresh)
{
    auto& w = form<frmRestAdvance>();
    EXPECT_FALSE(w.cmdSave->isEnabled());
    w.cmdNew_Click();
    EXPECT_EQ(w.lblRestAdvPayId->text(), "000001");
    w.txtTableNo->setText("T-4");
    w.txtTime->setText("7 PM");
    w.txtGuestName->setText("Guest");
    w.txtCompany->setEditText("ACME LTD");
    w.cmdSave_Click();
    EXPECT_EQ(prompts.shown().back().text, "Table payment amount is empty ...!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRestaurantAdvance"), 0);
    w.txtAdvancePayment->setText("1000");
    setBookingNoteText(w.txtRemarks, "   ");
    w.cboPay->setCurrentText("Credit Card");
    w.cboPay_LostFocus();
    EXPECT_TRUE(w.cbocharge->isVisibleTo(&w));
    w.cbocharge->setCurrentText("CITY AMEX");
    w.cmdSave_Click();
    EXPECT_EQ(prompts.shown().back().text, "One reservation is saved ...!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 4);
    EXPECT_EQ(database().scalar("SELECT fldRemarks FROM tblRestaurantAdvance").toString(), "");
    EXPECT_FALSE(w.cmdSave->isEnabled());
    EXPECT_EQ(w.lstBooking->item(0)->text(), "000001  30-Mar-2024  T-4");

    // Cancel while the advance stands is refused without a question.
    w.cmdModify_Click();
    w.lstBooking->setCurrentRow(0);
    w.lstBooking_Click();
    EXPECT_EQ(w.txtTableNo->text(), "T-4");
    const auto before = prompts.shown().size();
    w.cmdBookingCancel_Click();
    EXPECT_EQ(prompts.shown().size(), before + 1);
    EXPECT_EQ(prompts.shown().back().text, "Sorry, this booking has advance amount ...!!!");
}

// An advance box of blanks passes the save's empty check and is an advance of
// 0; an advance emptied before Update, which runs no check of the save, is 0
// as well: neither is refused as no number.
TEST_F(TableBookings, ABlankOrEmptiedAdvanceIsAnAdvanceOfNothing)
{
    const qint64 id = saved(booking());
    TableBookingWindow* w = test::openBookingWindow(QStringLiteral("frmRestAdvanceR"));
    ASSERT_NE(w, nullptr);
    w->cmdNew_Click();
    w->txtTableNo->setText("T-5");
    w->txtTime->setText("7 PM");
    w->txtGuestName->setText("Guest");
    w->txtCompany->setEditText("ACME LTD");
    w->txtAdvancePayment->setText("   ");
    setBookingNoteText(w->txtRemarks, "Party");
    prompts.clear();
    w->cmdSave_Click();
    test::settle();
    EXPECT_EQ(prompts.texts(), QStringList{"One reservation is saved ...!!!"});
    EXPECT_EQ(money("SELECT fldAdvPayment FROM tblRestaurantAdvance WHERE fldTableNo = 'T-5'"), Money());

    w = test::bookingWindowNamed(QStringLiteral("frmRestAdvanceR"));
    ASSERT_NE(w, nullptr);
    w->cmdModify_Click();
    test::clickRow(w->lstBooking, test::listedRow(w->lstBooking, bookingNumberText(id) + "  30-Mar-2024  T-4"));
    ASSERT_EQ(w->txtAdvancePayment->text(), "1000");
    w->txtAdvancePayment->clear();
    prompts.clear();
    w->cmdUpdate_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"One reservation is updated ...!!!"});
    EXPECT_EQ(money("SELECT fldAdvPayment FROM tblRestaurantAdvance WHERE fldAdvanceId = ?", {id}), Money());
}

TEST_F(TableBookings, ABackDatedBookingDateReturnsToTheBusinessDate)
{
    auto& w = form<frmRestAdvance>();
    w.cmdNew_Click();
    w.dtpBookingDate->setDate(QDate(2024, 3, 29));
    w.dtpBookingDate_LostFocus();
    EXPECT_EQ(prompts.shown().back().text, "Advance date should not back date... !!!");
    EXPECT_EQ(w.dtpBookingDate->date(), QDate(2024, 3, 30));
}

TEST_F(TableBookings, TheAdvanceReportFormPrintsItsOpenersOutletOrSaysItHasNone)
{
    windows::open("frmRestAdvanceReport", QVariantMap{{"outlet", 99}});
    auto& w = form<frmRestAdvanceReport>();
    EXPECT_EQ(w.AdvanceReportOutlet, 99);
    w.cmdview_Click();
    EXPECT_EQ(prompts.lastText(), "This outlet has no advance report ...!!!");
    w.prepare({{"outlet", 1}});
    w.OptRefundAdvance->setChecked(true);
    w.cmdview_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptRestCollectionAdv.rpt");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forOutletName"), "Restaurant Refund Advance");
}

// The booking form's and the advance report form's captions, and what the
// booking form holds open or shut when it opens.
TEST_F(TableBookings, TheBookingAndReportFormsShowTheirCaptions)
{
    auto labelsOf = [](const QWidget& w) {
        QStringList out;
        for (const QLabel* l : w.findChildren<QLabel*>())
            out << l->text();
        return out;
    };
    auto& w = form<frmRestAdvance>();
    EXPECT_EQ(w.windowTitle(), "Restaurant Advance _|_ Restaurant...");
    const QStringList labels = labelsOf(w);
    for (const char* text : {"Restaurant Advance Payment Form", "Today", "Booking Date", "Table Number",
                             "Start To End Time", "Host/Guest Name", "Company Name", "Advance Payment",
                             "Mode of Payment", "Charge to", "Reservation Status", "Details", "Remarks",
                             "List of Restaurant Table Booking"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(text))) << text;
    QStringList modes;
    for (int i = 0; i < w.cboPay->count(); ++i)
        modes << w.cboPay->itemText(i);
    EXPECT_EQ(modes, (QStringList{"Cash", "Credit Card", "Credit", "Bank Cheque", "M-Banking"}));
    EXPECT_FALSE(w.cboPay->isEditable());
    EXPECT_EQ(w.OptTentative->text(), "Tentative");
    EXPECT_EQ(w.OptConfirm->text(), "Confirm");
    EXPECT_TRUE(w.OptTentative->isChecked());
    EXPECT_EQ(w.dtpToday->displayFormat(), "dd-MMM-yyyy");
    EXPECT_EQ(w.dtpBookingDate->displayFormat(), "dd-MMM-yyyy");
    EXPECT_FALSE(w.cbocharge->isVisibleTo(&w));
    EXPECT_FALSE(w.lblCharge->isVisibleTo(&w));
    EXPECT_FALSE(w.lstBooking->isEnabled());
    const struct {
        QPushButton* button;
        const char* caption;
        bool enabled;
    } buttons[] = {
        {w.cmdNew, "&New", true},
        {w.cmdSave, "&Save", false},
        {w.cmdModify, "&Modify", true},
        {w.cmdUpdate, "&Update", false},
        {w.cmdBookingCancel, "&Booking Cancel", false},
        {w.cmdAdvanceRefund, "Advance &Refund", false},
        {w.cmdpreview, "&Preview", true},
        {w.cmdClose, "&Close", true},
    };
    for (const auto& b : buttons) {
        EXPECT_EQ(b.button->text(), b.caption);
        EXPECT_EQ(b.button->isEnabled(), b.enabled) << b.caption;
    }

    auto& r = form<frmRestAdvanceReport>();
    EXPECT_EQ(r.windowTitle(), "Advance Payment Report");
    const QStringList reportLabels = labelsOf(r);
    for (const char* text : {"Outlet Advance Report", "TO"})
        EXPECT_TRUE(reportLabels.contains(QString::fromLatin1(text))) << text;
    EXPECT_EQ(r.OptAllAdvance->text(), "All Advance Report");
    EXPECT_EQ(r.OptBalanceAdvance->text(), "All Balance Advance");
    EXPECT_EQ(r.OptRefundAdvance->text(), "All Refund Advance");
    EXPECT_TRUE(r.OptAllAdvance->isChecked());
    EXPECT_EQ(r.cmdview->text(), "&Preview");
    EXPECT_EQ(r.cmdClose->text(), "&Close");
    EXPECT_EQ(r.d1->displayFormat(), "dd-MMM-yyyy");
    EXPECT_EQ(r.d2->displayFormat(), "dd-MMM-yyyy");
}

// Each outlet's advance picker as its own form gives it: its caption and its
// close button (the bar's with its access letter), opened as its menu opens
// it, at the top of the work area centred across it. A new outlet with
// bookings fails until its row is written here.
TEST_F(TableBookings, EachOutletsPickerShowsItsCaptionAndItsCloseButton)
{
    const std::map<QString, std::pair<const char*, const char*>> expected = {
        {"restaurant", {"Advance List _|_ Restaurant...", "Close"}},
        {"bakery", {"Advance List _|_ (Bakery)", "Close"}},
        {"bar", {"Advance List _|_Tolvex  Bar ...", "&Close"}},
        {"finedining", {"Advance List _|_ Velmor", "Close"}},
        {"poolbar", {"Advance List _|_ Qird", "Close"}},
    };
    int seen = 0;
    for (const outlets::Outlet& o : outlets::outletDescriptions()) {
        if (!o.bookings)
            continue;
        SCOPED_TRACE(o.id.key.toStdString());
        const auto it = expected.find(o.id.key);
        ASSERT_NE(it, expected.end());
        ++seen;
        ASSERT_TRUE(windows::open(o.bookings->pickerWindow));
        QWidget* picker = nullptr;
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == o.bookings->pickerWindow)
                picker = w;
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->windowTitle(), QString::fromUtf8(it->second.first));
        ASSERT_NE(dynamic_cast<Form*>(picker), nullptr);
        EXPECT_EQ(dynamic_cast<Form*>(picker)->placement(), Placement::TopCentre);
        auto* close = picker->findChild<QPushButton*>("cmdClose");
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->text(), QString::fromUtf8(it->second.second));
        forms::unloadAll();
    }
    EXPECT_EQ(seen, int(expected.size()));
}

// Advance Refund as each outlet's own form ends it, with a booking picked
// and with none: the main restaurant's, the bar's, the bakery's and fine
// dining's forms start afresh (the number, the list and the buttons back to
// their opening state); the pool bar's keeps the booking in hand, so that
// Booking Cancel can follow at once. A new outlet with bookings fails until
// its row is written here.
TEST_F(TableBookings, EachOutletsAdvanceRefundStartsAfreshOrKeepsTheBookingInHand)
{
    const std::map<QString, bool> startsAfresh = {
        {"restaurant", true}, {"bar", true}, {"bakery", true}, {"finedining", true}, {"poolbar", false},
    };
    int seen = 0;
    for (const Outlet& o : outletDescriptions()) {
        if (!o.bookings)
            continue;
        SCOPED_TRACE(o.id.key.toStdString());
        const auto afresh = startsAfresh.find(o.id.key);
        ASSERT_NE(afresh, startsAfresh.end());
        ++seen;
        const QStringList& modes = required(o.bookings).payModes;
        const BookingResult saved =
            saveBooking(database(), o, booking(modes.isEmpty() ? QString() : modes.first()), clerk());
        ASSERT_EQ(saved.kind, BookingResult::Saved);
        const QString number = bookingNumberText(saved.id);

        TableBookingWindow* w = test::openBookingWindow(o.bookings->window);
        ASSERT_NE(w, nullptr);

        // No booking picked: the warning, then the form as the window leaves it.
        QTest::mouseClick(w->cmdModify, Qt::LeftButton);
        ASSERT_TRUE(w->cmdAdvanceRefund->isEnabled());
        QTest::mouseClick(w->cmdAdvanceRefund, Qt::LeftButton);
        EXPECT_EQ(prompts.lastText(), "Select one reservation to refund ...!!!");
        EXPECT_EQ(w->lstBooking->isEnabled(), !afresh->second);
        EXPECT_EQ(w->cmdAdvanceRefund->isEnabled(), !afresh->second);

        // A booking picked and refunded.
        QTest::mouseClick(w->cmdModify, Qt::LeftButton);
        QListWidgetItem* row = test::listedRow(w->lstBooking, number + "  30-Mar-2024  T-4");
        ASSERT_NE(row, nullptr);
        test::clickRow(w->lstBooking, row);
        ASSERT_EQ(w->lblRestAdvPayId->text(), number);
        QTest::mouseClick(w->cmdAdvanceRefund, Qt::LeftButton);
        EXPECT_EQ(prompts.lastText(), "One reservation amount is refund ...!!!");
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE fldAdvanceId = ? AND fldRefund = 'Y' "
                                       "AND fldRefundBy = 'CASHIER'")
                            .arg(o.bookings->advanceTable),
                        {saved.id}),
                  1);
        EXPECT_EQ(w->lblRestAdvPayId->text(), afresh->second ? QString() : number);
        EXPECT_EQ(w->lstBooking->isEnabled(), !afresh->second);
        EXPECT_EQ(w->cmdBookingCancel->isEnabled(), !afresh->second);
        EXPECT_EQ(w->cmdNew->isEnabled(), true);
        forms::unloadAll();
    }
    EXPECT_EQ(seen, int(startsAfresh.size()));
}

// A booking form opened on one day and saved after another workstation
// closed it, once this one has moved on: the advance's ledger rows are dated
// the new business date, not the day the form's "Today" showed when it was
// cleared; a day the clerk chose there is kept. At every desk whose bookings
// post to the ledger.
TEST_F(TableBookings, TheLedgerRowsOfAFormOpenedBeforeTheDayMovedOnAreDatedTheNewDayOrTheOneChosen)
{
    const QDate opened(2024, 3, 30);
    const QDate next = opened.addDays(1);
    int seen = 0;
    for (const Outlet& o : outletDescriptions()) {
        if (!o.bookings || !required(o.bookings).payModes.contains("Credit"))
            continue;
        ++seen;
        for (const bool chosen : {false, true}) {
            SCOPED_TRACE(o.id.key.toStdString() + (chosen ? " a day chosen" : " the day left"));
            setBusinessDate(opened);
            database().exec("DELETE FROM city");
            TableBookingWindow* w = test::openBookingWindow(o.bookings->window);
            ASSERT_NE(w, nullptr);
            w->cmdNew_Click();
            w->txtTableNo->setText("T-4");
            w->txtTime->setText("7 PM");
            w->txtGuestName->setText("Guest");
            w->txtCompany->setEditText("ACME LTD");
            setBookingNoteText(w->txtRemarks, "Party");
            w->cboPay->setCurrentText("Credit");
            w->cboPay_LostFocus();
            w->cbocharge->setCurrentText("ACME LTD");
            w->txtAdvancePayment->setText("500");
            const QDate later = next.addDays(5);
            if (chosen)
                w->dtpToday->setDate(later);
            setBusinessDate(next);  // closed on another workstation; this one has moved on
            prompts.clear();
            w->cmdSave_Click();
            EXPECT_EQ(prompts.texts(), QStringList{"One reservation is saved ...!!!"});
            const RecordSet rs = database().query("SELECT DATE FROM city WHERE AC_NAME = 'ACME LTD'");
            ASSERT_EQ(rs.rowCount(), 1);
            EXPECT_EQ(variantDate(rs.value(0)), chosen ? later : next);
            forms::unloadAll();
        }
    }
    EXPECT_GT(seen, 0);
}

// A cashier types a booking key by key, Enter moving him on, and saves it.
TEST_F(TableBookings, EnterLeadsTheCashierThroughABookingToTheSave)
{
    auto& w = form<frmRestAdvance>();
    QApplication::setActiveWindow(&w);
    w.cmdNew_Click();
    w.dtpBookingDate->setFocus();
    const std::pair<QWidget*, const char*> steps[] = {
        {w.dtpBookingDate, ""}, {w.txtTableNo, "T-9"}, {w.txtTime, "8 PM"}, {w.txtGuestName, "Mr. Rahim"},
        {w.txtCompany, "ACME LTD"}, {w.txtAdvancePayment, "500"}, {w.cboPay, ""}, {w.OptTentative, ""},
        {w.txtRemarks, "Window"}};
    const QWidget* next[] = {w.txtTableNo, w.txtTime, w.txtGuestName, w.txtCompany, w.txtAdvancePayment,
                             w.cboPay, w.OptTentative, w.txtRemarks, w.cmdSave};
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(steps[i].first->objectName().toStdString());
        ASSERT_EQ(QApplication::focusWidget(), steps[i].first);
        QTest::keyClicks(QApplication::focusWidget(), steps[i].second);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), next[i]);
    }
    QTest::keyClick(w.cmdSave, Qt::Key_Space);
    EXPECT_EQ(prompts.lastText(), "One reservation is saved ...!!!");
    for (const auto& [column, value] :
         std::vector<std::pair<QString, QString>>{{"fldTableNo", "T-9"}, {"fldTime", "8 PM"}, {"fldGuestName", "Mr. Rahim"},
                                                  {"fldCompany", "ACME LTD"}, {"fldRemarks", "Window"},
                                                  {"fldPayMode", "Cash"}, {"fldStatus", "Tentative"}})
        EXPECT_EQ(database().scalar("SELECT " + column + " FROM tblRestaurantAdvance").toString(), value) << column.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
}

// "Confirm" clicked before the pay mode: Enter in the pay mode still puts
// the keyboard on "Tentative", whose Enter goes on to the remarks ("Confirm"
// has none), and the status saved is the one clicked, the mark unmoved.
TEST_F(TableBookings, EnterInThePayModeLandsOnTentativeWhateverIsChosen)
{
    auto& w = test::openForm<frmRestAdvance>();
    w.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window()));
    w.cmdNew_Click();
    for (const auto& [box, text] : std::vector<std::pair<QLineEdit*, const char*>>{
             {w.txtTableNo, "T-3"}, {w.txtTime, "9 PM"}, {w.txtGuestName, "Mr. Karim"}, {w.txtAdvancePayment, "700"}})
        box->setText(QString::fromLatin1(text));
    w.txtCompany->setEditText("ACME LTD");
    QTest::mouseClick(w.OptConfirm, Qt::LeftButton);
    ASSERT_TRUE(w.OptConfirm->isChecked());
    w.cboPay->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), w.cboPay);
    QTest::keyClick(w.cboPay, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.OptTentative);
    EXPECT_TRUE(w.OptConfirm->isChecked());
    EXPECT_FALSE(w.OptTentative->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.txtRemarks);
    QTest::keyClicks(w.txtRemarks, "Corner");
    QTest::keyClick(w.txtRemarks, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), w.cmdSave);
    QTest::keyClick(w.cmdSave, Qt::Key_Space);
    EXPECT_EQ(prompts.lastText(), "One reservation is saved ...!!!");
    EXPECT_EQ(database().scalar("SELECT fldStatus FROM tblRestaurantAdvance").toString(), "Confirm");
}

// After Modify the cashier walks the list with the arrow keys as with the
// mouse: each line reached shows its booking, and Modify itself (the focus
// put on the list) shows none. A booking stored "Confirm" comes back so; New
// clears both options and keeps that status for a save without a click.
TEST_F(TableBookings, TheListShowsTheBookingReachedByKeyOrClickAndNewKeepsItsStatus)
{
    const qint64 first = saved(booking());
    Booking confirmed = booking();
    confirmed.table = "T-7";
    confirmed.status = "Confirm";
    const qint64 second = saved(confirmed);
    auto& w = form<frmRestAdvance>();
    QApplication::setActiveWindow(&w);
    QTest::mouseClick(w.cmdModify, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), w.lstBooking);
    EXPECT_EQ(w.lblRestAdvPayId->text(), "");
    EXPECT_EQ(w.txtTableNo->text(), "");
    const struct {
        Qt::Key key;
        qint64 id;
        const char* table;
        QRadioButton* chosen;
    } steps[] = {
        {Qt::Key_Down, first, "T-4", w.OptTentative},
        {Qt::Key_Down, second, "T-7", w.OptConfirm},
        {Qt::Key_Up, first, "T-4", w.OptTentative},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.table);
        QTest::keyClick(w.lstBooking, s.key);
        EXPECT_EQ(w.lblRestAdvPayId->text(), bookingNumberText(s.id));
        EXPECT_EQ(w.txtTableNo->text(), s.table);
        EXPECT_TRUE(s.chosen->isChecked());
    }
    test::clickRow(w.lstBooking, w.lstBooking->item(1));
    EXPECT_EQ(w.lblRestAdvPayId->text(), bookingNumberText(second));
    EXPECT_TRUE(w.OptConfirm->isChecked());
    EXPECT_EQ(w.BookingStatus, "Confirm");

    QTest::mouseClick(w.cmdNew, Qt::LeftButton);
    EXPECT_FALSE(w.OptTentative->isChecked());
    EXPECT_FALSE(w.OptConfirm->isChecked());
    w.txtTableNo->setText("T-9");
    w.txtTime->setText("8 PM");
    w.txtGuestName->setText("Guest");
    w.txtCompany->setEditText("ACME LTD");
    w.txtAdvancePayment->setText("100");
    setBookingNoteText(w.txtRemarks, "Window");
    prompts.clear();
    QTest::mouseClick(w.cmdSave, Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), QStringList{"One reservation is saved ...!!!"});
    EXPECT_EQ(database().scalar("SELECT fldStatus FROM tblRestaurantAdvance WHERE fldTableNo = 'T-9'").toString(),
              "Confirm");
}

// The charge-to box follows the last pay mode left: a company, then a card
// twice holds the card accounts once each, the first chosen; Cash hides the
// box but keeps the name it shows, which the booking stores beside "Cash"
// while the ledger gets nothing.
TEST_F(TableBookings, TheChargeToBoxFollowsThePayModeLeftAndCashKeepsItsName)
{
    auto& w = form<frmRestAdvance>();
    w.cmdNew_Click();
    auto leaveWith = [&](const char* mode) {
        w.cboPay->setCurrentText(mode);
        w.cboPay_LostFocus();
    };
    leaveWith("Credit");
    EXPECT_EQ(w.cbocharge->currentText(), w.cbocharge->itemText(0));
    leaveWith("Credit Card");
    leaveWith("Credit Card");
    QStringList shown;
    for (int i = 0; i < w.cbocharge->count(); ++i)
        shown << w.cbocharge->itemText(i);
    EXPECT_EQ(shown, bookingChargeToNames(database(), "Credit Card"));
    EXPECT_EQ(shown.removeDuplicates(), 0);
    EXPECT_EQ(w.cbocharge->currentIndex(), 0);

    leaveWith("Credit");
    w.cbocharge->setCurrentText("ACME LTD");
    leaveWith("Cash");
    EXPECT_FALSE(w.cbocharge->isVisibleTo(&w));
    EXPECT_EQ(w.cbocharge->currentText(), "ACME LTD");
    w.txtTableNo->setText("T-4");
    w.txtTime->setText("7 PM");
    w.txtGuestName->setText("Guest");
    w.txtCompany->setEditText("ACME LTD");
    w.txtAdvancePayment->setText("500");
    setBookingNoteText(w.txtRemarks, "Party");
    prompts.clear();
    w.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"One reservation is saved ...!!!"});
    const RecordSet rs = database().query("SELECT fldPayMode, fldChargeTo FROM tblRestaurantAdvance");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text("fldPayMode"), "Cash");
    EXPECT_EQ(rs.text("fldChargeTo"), "ACME LTD");
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
}

// Booking Cancel of a refunded booking, its question answered each way: No
// cancels nothing and leads to New, the window started afresh; Yes marks the
// booking cancelled on the business date by the user, and it leaves the list.
TEST_F(TableBookings, TheCancelQuestionAnsweredEachWay)
{
    const qint64 id = saved(booking());
    ASSERT_EQ(refundBooking(database(), restaurant(), id, clerk()).kind, BookingResult::Done);
    auto& w = form<frmRestAdvance>();
    QApplication::setActiveWindow(&w);
    const struct {
        ui::Answer answer;
        const char* cancel;
        QStringList listed;
    } cases[] = {
        {ui::Answer::No, "N", {"000001  30-Mar-2024  T-4"}},
        {ui::Answer::Yes, "Y", {"000000   The list is empty"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cancel);
        QTest::mouseClick(w.cmdModify, Qt::LeftButton);
        test::clickRow(w.lstBooking, w.lstBooking->item(0));
        ASSERT_EQ(w.lblRestAdvPayId->text(), "000001");
        prompts.clear();
        prompts.answer(c.answer);
        QTest::mouseClick(w.cmdBookingCancel, Qt::LeftButton);
        EXPECT_EQ(prompts.shown().front().text, "Are You Sure to cancel this booking..?");
        EXPECT_EQ(prompts.shown().front().title, "Message");
        EXPECT_EQ(database().scalar("SELECT fldCancel FROM tblRestaurantAdvance").toString(), c.cancel);
        QStringList listed;
        for (int i = 0; i < w.lstBooking->count(); ++i)
            listed << w.lstBooking->item(i)->text();
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(w.lblRestAdvPayId->text(), "");
        EXPECT_FALSE(w.cmdBookingCancel->isEnabled());
        if (c.answer == ui::Answer::No) {
            EXPECT_EQ(prompts.shown().size(), 1);
            EXPECT_EQ(QApplication::focusWidget(), w.cmdNew);
        } else {
            EXPECT_EQ(prompts.lastText(), "One booking is canceled ...!!!");
        }
    }
    const RecordSet rs = database().query("SELECT fldCancelDate, fldCancelBy FROM tblRestaurantAdvance");
    EXPECT_EQ(variantDate(rs.value("fldCancelDate")), QDate(2024, 3, 30));
    EXPECT_EQ(rs.text("fldCancelBy"), "CASHIER");
}

// A booking date before the business date is refused however the cashier
// leaves the picker: Tab, Shift+Tab, Enter or a click on another box; the
// picker returns to the business date and keeps the focus.
TEST_F(TableBookings, ABackDateIsRefusedWhicheverWayThePickerIsLeft)
{
    ASSERT_TRUE(windows::open("frmRestAdvance"));
    auto& w = form<frmRestAdvance>();
    QApplication::setActiveWindow(&w);
    w.cmdNew_Click();
    const struct {
        const char* how;
        std::function<void()> leave;
    } ways[] = {
        {"tab", [&] { QTest::keyClick(w.dtpBookingDate, Qt::Key_Tab); }},
        {"backtab", [&] { QTest::keyClick(w.dtpBookingDate, Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"enter", [&] { QTest::keyClick(w.dtpBookingDate, Qt::Key_Return); }},
        {"click", [&] { QTest::mouseClick(w.txtGuestName, Qt::LeftButton); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        w.dtpBookingDate->setFocus();
        w.dtpBookingDate->setDate(QDate(2024, 3, 29));
        prompts.clear();
        way.leave();
        EXPECT_EQ(prompts.texts(), QStringList{"Advance date should not back date... !!!"});
        EXPECT_EQ(w.dtpBookingDate->date(), QDate(2024, 3, 30));
        EXPECT_EQ(QApplication::focusWidget(), w.dtpBookingDate);
    }
}

// Each outlet's company box as its own form has it: a list of the
// marketing companies that also takes typing, or a box typed into alone
// (fine dining, the pool bar), which lists nothing; what is typed is the
// booking's company either way.
TEST_F(TableBookings, EachOutletsCompanyBoxListsTheMarketingCompaniesWhereItsFormDoes)
{
    const std::map<QString, bool> listed = {
        {"restaurant", true}, {"bar", true}, {"bakery", true}, {"finedining", false}, {"poolbar", false},
    };
    database().exec("INSERT INTO MKTVendors(FullName) VALUES('GLOBEX TRADING')");
    int seen = 0;
    for (const Outlet& o : outletDescriptions()) {
        if (!o.bookings)
            continue;
        SCOPED_TRACE(o.id.key.toStdString());
        const auto expected = listed.find(o.id.key);
        ASSERT_NE(expected, listed.end());
        ++seen;
        TableBookingWindow* w = test::openBookingWindow(o.bookings->window);
        ASSERT_NE(w, nullptr);
        QStringList items;
        for (int i = 0; i < w->txtCompany->count(); ++i)
            items << w->txtCompany->itemText(i);
        if (expected->second)
            EXPECT_TRUE(items.contains("GLOBEX TRADING")) << items.join(", ").toStdString();
        else
            EXPECT_EQ(items, QStringList{});
        EXPECT_TRUE(w->txtCompany->isEditable());
        forms::unloadAll();
    }
    EXPECT_EQ(seen, int(listed.size()));
}

// The Details and Remarks boxes as each outlet's own form has them: fine
// dining's take several lines, the others' one. At each, by the keys: Enter
// in Details does nothing (no new line in a multi-line box), Tab and
// Shift+Tab leave Remarks with no tab typed into it, Enter there goes on to
// Save, and the save stores the remarks as typed, wrapped or not. A new
// outlet with bookings fails until its row is written here.
TEST_F(TableBookings, EachOutletsDetailsAndRemarksTakeTheLinesItsFormGivesThem)
{
    const std::map<QString, bool> multiLine = {
        {"restaurant", false}, {"bar", false}, {"bakery", false}, {"finedining", true}, {"poolbar", false},
    };
    const QString remarks = "Window table for six, a birthday cake at nine, no nuts in any dish";
    int seen = 0;
    for (const Outlet& o : outletDescriptions()) {
        if (!o.bookings)
            continue;
        SCOPED_TRACE(o.id.key.toStdString());
        const auto expected = multiLine.find(o.id.key);
        ASSERT_NE(expected, multiLine.end());
        ++seen;
        QPointer<TableBookingWindow> w = test::openBookingWindow(o.bookings->window);
        ASSERT_NE(w, nullptr);
        QApplication::setActiveWindow(w->window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w->window()));
        QTest::mouseClick(w->cmdNew, Qt::LeftButton);
        for (QWidget* box : {w->txtMenuDetails, w->txtRemarks}) {
            SCOPED_TRACE(box->objectName().toStdString());
            EXPECT_EQ(qobject_cast<QPlainTextEdit*>(box) != nullptr, expected->second);
            EXPECT_EQ(qobject_cast<QLineEdit*>(box) != nullptr, !expected->second);
            if (expected->second) {
                EXPECT_GE(box->height(), 2 * w->txtTableNo->height());
            }
        }

        w->txtMenuDetails->setFocus();
        QTest::keyClick(w->txtMenuDetails, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), w->txtMenuDetails);
        EXPECT_EQ(bookingNoteText(w->txtMenuDetails), "N/A");

        w->txtTableNo->setText("T-7");
        w->txtTime->setText("8 PM");
        w->txtGuestName->setText("Guest");
        w->txtCompany->setEditText("ACME LTD");
        w->txtAdvancePayment->setText("0");
        if (w->cboPay->count() > 0)
            w->cboPay->setCurrentIndex(0);
        w->txtRemarks->setFocus();
        QTest::keyClicks(w->txtRemarks, remarks.left(20));
        QTest::keyClick(w->txtRemarks, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), w->txtRemarks);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        ASSERT_EQ(QApplication::focusWidget(), w->txtRemarks);
        QTest::keyClick(w->txtRemarks, Qt::Key_Backtab);
        EXPECT_NE(QApplication::focusWidget(), w->txtRemarks);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), w->txtRemarks);
        QTest::keyClick(w->txtRemarks, Qt::Key_End);
        QTest::keyClicks(w->txtRemarks, remarks.mid(20));
        EXPECT_EQ(bookingNoteText(w->txtRemarks), remarks);
        QTest::keyClick(w->txtRemarks, Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), w->cmdSave);
        QTest::keyClick(w->cmdSave, Qt::Key_Space);
        EXPECT_EQ(prompts.lastText(), "One reservation is saved ...!!!");
        EXPECT_EQ(database()
                      .scalar(QStringLiteral("SELECT fldRemarks FROM %1 WHERE fldTableNo = ?").arg(o.bookings->advanceTable),
                              {QStringLiteral("T-7")})
                      .toString(),
                  remarks);
        database().exec(QStringLiteral("DELETE FROM %1").arg(o.bookings->advanceTable));
        forms::unloadAll();
    }
    EXPECT_EQ(seen, int(multiLine.size()));
}

// The bar's card advance read whole: the booking row (texts trimmed, the
// charge-to as the list showed it), and its four ledger rows with the table
// and the remarks as typed, the account found by its trimmed name; a
// commission of a half poisa (3 Taka at 1.50 %) is 0.05, two decimals away
// from zero as the money format gives them.
TEST_F(TableBookings, TheBarsCardAdvanceIsStoredWholeWithItsFourLedgerRows)
{
    Booking b = booking("Credit Card", "CITY VISA ", "3");
    b.table = " T-4 ";
    b.remarks = " Birthday ";
    b.guestName = " Mr. O'Hara ";
    b.status = "Confirm";
    const BookingResult r = saveBooking(database(), outletOf("bar"), b, clerk());
    ASSERT_EQ(r.kind, BookingResult::Saved);
    EXPECT_EQ(test::storedRows(database(), "SELECT fldAdvanceId, fldToday, fldBookingDate, fldTableNo, fldTime, "
                                           "fldGuestName, fldCompany, fldAdvPayment, fldStatus, fldMenu, fldRemarks, "
                                           "fldBillNo, fldTotalAmount, fldCancel, fldCancelDate, fldCancelBy, fldRefund, "
                                           "fldRefundDate, fldRefundBy, fldClose, fldCloseBy, fldUser, fldPayMode, "
                                           "fldChargeTo FROM tblRestaurantAdvanceK"),
              QStringList{QStringLiteral("fldadvanceid=%1 | fldtoday=03/30/2024 | fldbookingdate=03/30/2024 | "
                                         "fldtableno=T-4 | fldtime=7 PM - 10 PM | fldguestname=Mr. O'Hara | "
                                         "fldcompany=ACME LTD | fldadvpayment=3 | fldstatus=Confirm | fldmenu=Three | "
                                         "fldremarks=Birthday | fldbillno=0 | fldtotalamount=0 | fldcancel=N | "
                                         "fldcanceldate=01/01/1900 | fldcancelby= | fldrefund=N | "
                                         "fldrefunddate=01/01/1900 | fldrefundby= | fldclose=N | fldcloseby= | "
                                         "flduser=%2 | fldpaymode=Credit Card | fldchargeto=CITY VISA ")
                              .arg(r.id)
                              .arg(clerk().userId)});
    const QString rest = QStringLiteral(" | ref=%1 | bill_no= T-4  | date=03/30/2024 | ledgertype=CREDIT CARD | fldshiftid=1")
                             .arg(r.id);
    EXPECT_EQ(test::storedRows(database(), "SELECT AC_NO, AC_NAME, BY, DR, CR, PERTICULAR, COALESCE(CR_Type, '') AS crtype, "
                                           "COALESCE(Card, '') AS card, S1Id, REF, BILL_NO, DATE, LedgerType, fldShiftId "
                                           "FROM city ORDER BY ItemId"),
              QStringList({"ac_no=HA0003 | ac_name=VISA CREDIT CARD | by=CHARGE | dr=3 | cr=0 | perticular= Birthday  | "
                           "crtype= | card=VISA CREDIT CARD | s1id=0" + rest,
                           "ac_no=HA0138 | ac_name=CITY BANK LIMITED (CARD) | by=CHARGE | dr=3 | cr=0 | "
                           "perticular= Birthday  | crtype= | card=VISA CREDIT CARD | s1id=0" + rest,
                           "ac_no=HA0138 | ac_name=CITY BANK LIMITED (CARD) | by=PAYMENT | dr=0 | cr=0.05 | "
                           "perticular=VISA CREDIT CARD (Bank Commission 1.50%) | crtype=ADJUSTMENT | "
                           "card=VISA CREDIT CARD | s1id=0" + rest,
                           "ac_no=HA0136 | ac_name=CITY VISA | by=CHARGE | dr=3 | cr=0 | perticular= Birthday  | "
                           "crtype= | card= | s1id=0" + rest}));
}

// The bakery's Update through its window: the booking picked in the list,
// its date and advance changed; the row takes them and the advance's words,
// the pay mode, charge-to and the save's ledger rows stay; the window stays
// in Modify with its list as it was. Preview with no booking picked prints
// booking 0, titled "Money Receipt".
TEST_F(TableBookings, TheBakerysUpdateKeepsThePayModeAndLedgerAndPreviewPrintsThePickedNumber)
{
    const Outlet& bakery = outletOf("bakery");
    const BookingResult booked = saveBooking(database(), bakery, booking("Credit", "ACME LTD"), clerk());
    ASSERT_EQ(booked.kind, BookingResult::Saved);
    const QString rowSql = "SELECT * FROM tblRestaurantAdvanceB WHERE fldAdvanceId = ?";
    const QStringList before = test::storedRows(database(), rowSql, {booked.id});
    const QStringList ledger = test::storedRows(database(), "SELECT * FROM city ORDER BY ItemId");
    ASSERT_EQ(before.size(), 1);

    TableBookingWindow* w = test::openBookingWindow(bakery.bookings->window);
    ASSERT_NE(w, nullptr);

    QTest::mouseClick(w->cmdpreview, Qt::LeftButton);
    EXPECT_EQ(report::lastRequest().templateName, "rptRestAdvanceB.rpt");
    EXPECT_EQ(report::lastRequest().windowTitle, "Money Receipt");
    EXPECT_EQ(report::lastRequest().params, (QVariantList{qint64(0)}));

    QTest::mouseClick(w->cmdModify, Qt::LeftButton);
    const QString item = bookingNumberText(booked.id) + "  30-Mar-2024  T-4";
    QListWidgetItem* row = test::listedRow(w->lstBooking, item);
    ASSERT_NE(row, nullptr);
    test::clickRow(w->lstBooking, row);
    w->dtpBookingDate->setDate(QDate(2024, 4, 2));
    w->txtAdvancePayment->selectAll();
    QTest::keyClicks(w->txtAdvancePayment, "2500");
    prompts.clear();
    QTest::mouseClick(w->cmdUpdate, Qt::LeftButton);
    EXPECT_EQ(prompts.texts(), QStringList{"One reservation is updated ...!!!"});
    EXPECT_EQ(prompts.shown().front().title, "Message");

    const QStringList after = test::storedRows(database(), rowSql, {booked.id});
    ASSERT_EQ(after.size(), 1);
    QStringList changed;
    for (const QString& c : test::changedColumns(before.front(), after.front()))
        changed << c.section('=', 0, 0);
    changed.sort();
    EXPECT_EQ(changed, (QStringList{"fldadvpayment", "fldbookingdate", "fldmenu"}));
    EXPECT_EQ(database().scalar("SELECT fldMenu FROM tblRestaurantAdvanceB").toString(), "Two Thousand Five Hundred");
    EXPECT_EQ(variantDate(database().scalar("SELECT fldBookingDate FROM tblRestaurantAdvanceB")), QDate(2024, 4, 2));
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM city ORDER BY ItemId"), ledger);
    ASSERT_EQ(w->lstBooking->count(), 1);
    EXPECT_EQ(w->lstBooking->item(0)->text(), item);
    EXPECT_TRUE(w->cmdUpdate->isEnabled());
    EXPECT_FALSE(w->cmdSave->isEnabled());

    QTest::mouseClick(w->cmdpreview, Qt::LeftButton);
    EXPECT_EQ(report::lastRequest().params, (QVariantList{booked.id}));
}

// The bakery's booking form by its keys alone: Alt+N offers booking 000001
// with the booking date in hand; Enter walks the fields; the pay-mode box
// offers "Cash" on entry, the Down key "Credit Card", whose accounts the
// charge-to box then holds by name with the first chosen and the keyboard
// in it; JCB CARD picked, Enter, Enter, the remarks, Enter and the space bar
// save it. The booking row and its four ledger rows read back whole, the
// JCB card's own three without a folio line number.
TEST_F(TableBookings, TheBakerysCardBookingByItsKeysIsStoredWhole)
{
    const Outlet& bakery = outletOf("bakery");
    const QScopedValueRollback<qint16> shift(G().ShiftId, qint16(2));
    TableBookingWindow* w = test::openBookingWindow(bakery.bookings->window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Restaurant Advance _|_ (Bakery)");
    test::pressAccessLetter(*w, Qt::Key_N);
    EXPECT_EQ(w->lblRestAdvPayId->text(), "000001");
    ASSERT_EQ(QApplication::focusWidget(), w->dtpBookingDate);
    tableBookingsTypeAndEnter("");
    tableBookingsTypeAndEnter("T-2");
    tableBookingsTypeAndEnter("1 PM - 3 PM");
    tableBookingsTypeAndEnter("Mr. Karim");
    tableBookingsTypeAndEnter("ACME LTD");
    tableBookingsTypeAndEnter("1000");
    ASSERT_EQ(QApplication::focusWidget(), w->cboPay);
    EXPECT_EQ(w->cboPay->currentText(), "Cash");
    QTest::keyClick(w->cboPay, Qt::Key_Down);
    EXPECT_EQ(w->cboPay->currentText(), "Credit Card");
    QTest::keyClick(w->cboPay, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), w->cbocharge) << "the card accounts are chosen next";
    QStringList listed;
    for (int i = 0; i < w->cbocharge->count(); ++i)
        listed << w->cbocharge->itemText(i);
    EXPECT_EQ(listed, (QStringList{"BANK ASIA MASTER", "CITY AMEX", "CITY VISA", "EBL MASTER", "JCB CARD"}));
    EXPECT_EQ(w->cbocharge->currentText(), "BANK ASIA MASTER");
    w->cbocharge->setCurrentIndex(w->cbocharge->findText("JCB CARD"));
    QTest::keyClick(w->cbocharge, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), w->OptTentative);
    tableBookingsTypeAndEnter("");
    ASSERT_EQ(QApplication::focusWidget(), w->txtRemarks);
    tableBookingsTypeAndEnter("Birthday");
    ASSERT_EQ(QApplication::focusWidget(), w->cmdSave);
    prompts.clear();
    QTest::keyClick(w->cmdSave, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(prompts.texts(), QStringList{"One reservation is saved ...!!!"});
    EXPECT_EQ(prompts.shown().value(0).title, "Message");
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM tblRestaurantAdvanceB"),
              QStringList{"fldadvanceid=1 | flddate=NULL | fldname=NULL | fldadvpayment=1000 | fldclose=N | "
                          "fldcloseby= | fldcancel=N | fldrefund=N | fldrefunddate=01/01/1900 | fldrefundby= | "
                          "fldrefundamt=NULL | fldtoday=03/30/2024 | fldbookingdate=03/30/2024 | fldtableno=T-2 | "
                          "fldtime=1 PM - 3 PM | fldguestname=Mr. Karim | fldcompany=ACME LTD | fldstatus=Tentative | "
                          "fldmenu=One Thousand Taka Only | fldremarks=Birthday | fldbillno=0 | fldtotalamount=0 | "
                          "fldcanceldate=01/01/1900 | fldcancelby= | flduser=CASHIER | fldpaymode=Credit Card | "
                          "fldchargeto=JCB CARD"});
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT AC_NO, AC_NAME, REF, BILL_NO, BY, DR, DATE, CR, PERTICULAR, CR_Type, Card, "
                               "LedgerType, fldShiftId, S1Id FROM city ORDER BY ItemId"),
              (QStringList{"ac_no=HA0006 | ac_name=JCB CREDIT CARD | ref=1 | bill_no=T-2 | by=CHARGE | dr=1000 | "
                           "date=03/30/2024 | cr=0 | perticular=Birthday | cr_type=NULL | card=JCB CREDIT CARD | "
                           "ledgertype=CREDIT CARD | fldshiftid=2 | s1id=NULL",
                           "ac_no=HA0023 | ac_name=PRIME BANK LTD. (CARD) | ref=1 | bill_no=T-2 | by=CHARGE | dr=1000 | "
                           "date=03/30/2024 | cr=0 | perticular=Birthday | cr_type= | card=JCB CREDIT CARD | "
                           "ledgertype=CREDIT CARD | fldshiftid=2 | s1id=NULL",
                           "ac_no=HA0023 | ac_name=PRIME BANK LTD. (CARD) | ref=1 | bill_no=T-2 | by=PAYMENT | dr=0 | "
                           "date=03/30/2024 | cr=28 | perticular=JCB CREDIT CARD (Bank Commission 2.80%) | "
                           "cr_type=ADJUSTMENT | card=JCB CREDIT CARD | ledgertype=CREDIT CARD | fldshiftid=2 | s1id=NULL",
                           "ac_no=HA0019 | ac_name=JCB CARD | ref=1 | bill_no=T-2 | by=CHARGE | dr=1000 | "
                           "date=03/30/2024 | cr=0 | perticular=Birthday | cr_type=NULL | card=NULL | "
                           "ledgertype=CREDIT CARD | fldshiftid=2 | s1id=0"}));
}


// The bar's booking form by its keys alone, as its window opens at the top
// left of the work area (773 x 490): Alt+N offers booking 000001; Enter walks
// the fields; the pay mode offers the bar's five, Down twice takes "Credit",
// whose companies the charge-to box lists with the first chosen; Enter on to
// the status and the remarks, Enter to Save, and Space with no remarks is
// refused in the form's words. With them, the booking and its one company
// row read back whole: the advance worded to the even Taka (1234.5 as 1234),
// the remarks as typed for the row's particulars, the company's own ledger
// type, the form started afresh.
TEST_F(TableBookings, TheBarsCompanyBookingByItsKeysIsStoredWhole)
{
    const Outlet& bar = outletOf("bar");
    TableBookingWindow* w = test::openBookingWindow(bar.bookings->window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->pos(), QPoint(0, 0));
    EXPECT_EQ(w->size(), QSize(773, 490));
    test::pressAccessLetter(*w, Qt::Key_N);
    EXPECT_EQ(w->lblRestAdvPayId->text(), "000001");
    ASSERT_EQ(QApplication::focusWidget(), w->dtpBookingDate);
    for (const char* text : {"", "B4", "9 PM", "Mr. Lee", "ACME LTD", "1234.5"})
        tableBookingsTypeAndEnter(QString::fromLatin1(text));
    ASSERT_EQ(QApplication::focusWidget(), w->cboPay);
    QStringList modes;
    for (int i = 0; i < w->cboPay->count(); ++i)
        modes << w->cboPay->itemText(i);
    EXPECT_EQ(modes, (QStringList{"Cash", "Credit Card", "Credit", "Bank Cheque", "M-Banking"}));
    EXPECT_EQ(w->cboPay->currentText(), "Cash");
    QTest::keyClick(w->cboPay, Qt::Key_Down);
    QTest::keyClick(w->cboPay, Qt::Key_Down);
    ASSERT_EQ(w->cboPay->currentText(), "Credit");
    QTest::keyClick(w->cboPay, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), w->cbocharge);
    EXPECT_EQ(w->cbocharge->currentText(), "ACME LTD");
    QTest::keyClick(w->cbocharge, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), w->OptTentative);
    tableBookingsTypeAndEnter("");
    ASSERT_EQ(QApplication::focusWidget(), w->txtRemarks);
    tableBookingsTypeAndEnter("");
    ASSERT_EQ(QApplication::focusWidget(), w->cmdSave);
    prompts.clear();
    QTest::keyClick(w->cmdSave, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(prompts.texts(), QStringList{"Table remarks is empty ...!!!"});
    EXPECT_EQ(prompts.shown().value(0).title, "Warning");
    EXPECT_EQ(QApplication::focusWidget(), w->txtRemarks);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRestaurantAdvanceK"), 0);

    QTest::keyClicks(w->txtRemarks, "Party's");
    prompts.clear();
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(prompts.texts(), QStringList{"One reservation is saved ...!!!"});
    EXPECT_EQ(test::storedRows(database(), "SELECT fldAdvanceId, fldToday, fldBookingDate, fldTableNo, fldTime, "
                                           "fldGuestName, fldCompany, fldAdvPayment, fldStatus, fldMenu, fldRemarks, "
                                           "fldUser, fldPayMode, fldChargeTo FROM tblRestaurantAdvanceK"),
              QStringList{"fldadvanceid=1 | fldtoday=03/30/2024 | fldbookingdate=03/30/2024 | fldtableno=B4 | "
                          "fldtime=9 PM | fldguestname=Mr. Lee | fldcompany=ACME LTD | fldadvpayment=1234.5 | "
                          "fldstatus=Tentative | fldmenu=One Thousand Two Hundred Thirty Four | fldremarks=Party's | "
                          "flduser=CASHIER | fldpaymode=Credit | fldchargeto=ACME LTD"});
    EXPECT_EQ(test::storedRows(database(), "SELECT AC_NO, AC_NAME, REF, BILL_NO, BY, DR, DATE, CR, PERTICULAR, "
                                           "CR_Type, Card, LedgerType, S1Id FROM city ORDER BY ItemId"),
              QStringList{"ac_no=HA0200 | ac_name=ACME LTD | ref=1 | bill_no=B4 | by=CHARGE | dr=1234.5 | "
                          "date=03/30/2024 | cr=0 | perticular=Party's | cr_type=NULL | card=NULL | "
                          "ledgertype=COMPANY | s1id=0"});
    EXPECT_TRUE(w->lblRestAdvPayId->text().isEmpty());
    ASSERT_EQ(w->lstBooking->count(), 1);
    EXPECT_EQ(w->lstBooking->item(0)->text(), "000001  30-Mar-2024  B4");
}

// The advance report as a clerk asks it: opened by the restaurant report
// form's button, the range typed into its date boxes by the keys, an option
// clicked and "&Preview" by its access letter. Both ends of the range count,
// the advances come by the day they were taken, then by their number; a
// first date after the last lists nothing; left open, the bar's report form
// makes the next preview the bar's.
TEST_F(TableBookings, TheAdvanceReportAsTheClerkAsksItByTheKeys)
{
    const struct {
        QDate taken;
        bool refunded;
    } advances[] = {
        {QDate(2024, 3, 30), true}, {QDate(2024, 4, 2), true},  {QDate(2024, 3, 31), true},
        {QDate(2024, 3, 31), false}, {QDate(2024, 4, 1), true}, {QDate(2024, 4, 3), true},
    };
    for (const auto& a : advances) {
        const qint64 id = saved(booking());
        if (a.refunded) {
            ASSERT_EQ(refundBooking(database(), restaurant(), id, clerk()).kind, BookingResult::Done);
        }
        database().exec("UPDATE tblRestaurantAdvance SET fldToday = ? WHERE fldAdvanceId = ?", {a.taken, id});
    }
    ASSERT_TRUE(windows::open("frmRestReport"));
    auto* reports = dynamic_cast<RestReportWindow*>(windows::instanceOf("frmRestReport"));
    ASSERT_NE(reports, nullptr);
    test::activateWindowOf(reports);
    QTest::mouseClick(reports->cmdAdvanceReport, Qt::LeftButton);
    test::settle();
    auto* w = dynamic_cast<AdvanceReportWindow*>(windows::instanceOf("frmRestAdvanceReport"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->d1->date(), QDate(2024, 3, 30));
    EXPECT_EQ(w->d2->date(), QDate(2024, 3, 30));
    test::activateWindowOf(w);
    auto typeRange = [&](const char* first, const char* last) {
        w->d1->setFocus();
        test::settle();
        w->d1->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(w->d1, QString::fromLatin1(first));
        QTest::keyClick(w->d1, Qt::Key_Tab);
        test::settle();
        ASSERT_EQ(QApplication::focusWidget(), w->d2);
        w->d2->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(w->d2, QString::fromLatin1(last));
    };
    typeRange("31-Mar-2024", "02-Apr-2024");
    EXPECT_EQ(w->d1->date(), QDate(2024, 3, 31));
    EXPECT_EQ(w->d2->date(), QDate(2024, 4, 2));
    QTest::mouseClick(w->OptRefundAdvance, Qt::LeftButton);
    test::pressAccessLetter(*w, Qt::Key_P);
    ASSERT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    const report::ReportRequest r = report::lastRequest();
    report::closePreviews();
    test::activateWindowOf(w);
    EXPECT_EQ(r.templateName, "rptRestCollectionAdv.rpt");
    EXPECT_EQ(report::formulaValue(r.formulas, "forDate"), "From 31-Mar-2024 To 02-Apr-2024");
    EXPECT_EQ(report::formulaValue(r.formulas, "forOutletName"), "Restaurant Refund Advance");
    QStringList listed;
    const RecordSet advanceRows = database().query(r.selection, r.params);
    for (const RecordRow row : advanceRows.each())
        listed << row.value("Date").toDate().toString("dd") + "/" + row.text("itemid");
    EXPECT_EQ(listed, (QStringList{"31/3", "01/5", "02/2"}));

    typeRange("03-Apr-2024", "30-Mar-2024");
    test::pressAccessLetter(*w, Qt::Key_P);
    EXPECT_TRUE(database().query(report::lastRequest().selection, report::lastRequest().params).isEmpty());
    report::closePreviews();

    // The bar's report form pressed while this one stays open.
    ASSERT_TRUE(windows::open(outletOf("bar").reports->window));
    auto* barReports = dynamic_cast<RestReportWindow*>(windows::instanceOf(outletOf("bar").reports->window));
    ASSERT_NE(barReports, nullptr);
    test::activateWindowOf(barReports);
    QTest::mouseClick(barReports->cmdAdvanceReport, Qt::LeftButton);
    test::settle();
    ASSERT_EQ(windows::instanceOf("frmRestAdvanceReport"), w);
    test::activateWindowOf(w);
    QTest::mouseClick(w->cmdview, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(report::lastRequest().templateName, "rptRestCollection_KAdv.rpt");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forOutletName"), "Bar Refund Advance (Tolvex Bar)");
}
