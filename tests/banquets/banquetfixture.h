/*
 * Prepares a database with accounts and menu items for the banquet tests and gives them builders
 * for the values that the banquet functions take. prepare() seeds the rows and calls day(), which
 * sets the business date and the clerk context ctx that the builders and book() read. The usual
 * path is to build a reservation, save it with book(), and pass the returned number on to the
 * registration, item or advance builder. Those builders fill values in memory and write nothing,
 * so the test itself must save them. count() and money() then read back what was stored.
 */
#pragma once
// The banquet office's small world: a clerk on shift 2, the business day
// 5 January 2026, the card, company and cheque accounts of the advance
// dialog, an item master with hall rent and dinner, and helpers that book a
// function and take an advance the way the windows do.

#include "banquets/advances.h"
#include "banquets/items.h"
#include "banquets/registration.h"
#include "banquets/reservation.h"
#include "core/context.h"
#include "core/db.h"
#include "core/globals.h"
#include "core/money.h"
#include "support/builders.h"
#include "support/billwatchedtest.h"
#include "support/cityrows.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

// The city rows of a 1000 advance on the routed "AMEX CREDIT CARD (CBL)" at
// its 3.5 %: the scheme's, the bank's and the account's under the banquet's
// word, the commission named by the account with its rate.
inline QStringList amexAdvanceRows()
{
    using hotel::test::cityRow;
    // The third row alone has its amount in the second money column: the commission, 1000.00 at
    // 3.5 % = 35.00. It stands under the bank's account and not under the card account that names
    // it. The rate must agree with the one prepare() gives HA0131.
    return {cityRow("HA0001", "AMEX CREDIT CARD", "From Banquet Posting", "1000.00", "0.00", "Credit Card"),
            cityRow("HA0138", "CITY BANK LIMITED (CARD)", "From Banquet Posting", "1000.00", "0.00", "Credit Card"),
            cityRow("HA0138", "CITY BANK LIMITED (CARD)", "AMEX CREDIT CARD (CBL) (Bank Commission 3.50%)", "0.00", "35.00",
                    "Credit Card"),
            cityRow("HA0131", "AMEX CREDIT CARD (CBL)", "From Banquet Posting", "1000.00", "0.00", "Credit Card")};
}

class BanquetTest : public hotel::test::BillWatchedTest {
protected:
    // Every write to a desk's bill passes its guard (support/billwatch.h).
    BanquetTest() : BillWatchedTest(QStringLiteral("CLERK"), QDate(2026, 1, 5)) {}
    // The base class prepares first, so that the shift, the date and the rows set here come on top
    // of its own.
    void prepare() override
    {
        BillWatchedTest::prepare();
        // The same shift is written as a literal in day(). Change both together, or the global and
        // ctx will disagree about who is on duty.
        hotel::G().ShiftId = 2;
        day(QDate(2026, 1, 5));
        addAccount("HA0131", "AMEX CREDIT CARD (CBL)", 3.5);
        // A null QVariant leaves CA_ADJUST empty: of the four accounts just HA0131 carries a
        // commission rate.
        addAccount("HA0019", "JCB CARD (PBL)", QVariant());
        addAccount("HA0117", "CHEQUE ACCOUNT", QVariant());
        addAccount("HA0300", "ACME TRADING", QVariant());
        addMenuItem("FN00001", "HALL RENT BANQUET", "50000", "BANQUET HALL");
        addMenuItem("FN00002", "DINNER BUFFET", "1200", "FOOD");
        addMenuItem("FN00003", "SOFT DRINKS", "80", "BEVERAGE");
    }

    // Moves the stored business date and ctx together. A test that changes the day should do it
    // through this method, as setBusinessDate() alone would leave ctx on the old date. Values
    // built earlier keep the date they were given.
    void day(const QDate& d)
    {
        setBusinessDate(d);
        ctx = hotel::ClerkContext{d, QStringLiteral("CLERK"), 2, database().workstation()};
    }

    void addAccount(const QString& no, const QString& name, const QVariant& pct)
    {
        // Removing the number first makes the call repeatable: a test may add the same account
        // again with another name or rate and still have one row for it.
        database().exec("DELETE FROM ca_list WHERE CA_NO = ?", {no});
        database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_ADDRESS, CA_LEDGER, CA_ADJUST) VALUES(?,?,?,?,?)",
                        {no, name, QStringLiteral("Dhaka"), QStringLiteral("CREDIT CARD"), pct});
    }
    // Unlike addAccount(), this does not clear the code first, so pass one that is not yet in the
    // table. The code is also stored as exCode.
    void addMenuItem(const QString& code, const QString& name, const QString& rate, const QString& type)
    {
        database().exec("INSERT INTO tblfunmenu(itemcode, itemname, rate, itemtype, exCode) VALUES(?,?,?,?,?)",
                        {code, name, rate, type, code});
    }

    // The marriage of the story: 10 January 2026 for 3 days.
    hotel::banquets::Reservation marriage()
    {
        hotel::banquets::Reservation r;
        // The booking date follows ctx while the function date is fixed, so after day() has moved
        // on the two lie closer together than the five days of the default.
        r.bookingDate = ctx.businessDate;
        r.functionDate = QDate(2026, 1, 10);
        r.functionTime = QStringLiteral("18:00:00");
        // One text holds all four shifts, separated by commas without spaces. registrationOf()
        // repeats it, as it does the days, persons and host, so a change here belongs there too.
        r.shift = QStringLiteral("MORNING,LUNCH,DINNER,EVENING");
        r.event = QStringLiteral("MARRIAGE");
        r.minPersons = QStringLiteral("100");
        r.maxPersons = QStringLiteral("100");
        r.setupFor = QStringLiteral("100");
        r.functionType = QStringLiteral("N/A");
        r.bookedBy = QStringLiteral("MR. RAHMAN");
        r.contactPerson = QStringLiteral("N/A");
        r.inCharge = QStringLiteral("N/A");
        r.payMode = QStringLiteral("SELF");
        r.functionMode = QStringLiteral("CONFIRM");
        r.otherInstructions = QStringLiteral("N/A");
        r.companyName = QStringLiteral("N/A");
        r.companyAddress = QStringLiteral("N/A");
        r.companyPhone = QStringLiteral("N/A");
        r.hotelContact = QStringLiteral("N/A");
        r.setupInstruction = QStringLiteral("N/A");
        r.notice = QStringLiteral("N/A");
        r.days = QStringLiteral("3");
        r.endTime = QStringLiteral("23:00:00");
        return r;
    }
    qint64 book(const hotel::banquets::Reservation& r)
    {
        const auto res = hotel::banquets::saveReservation(database(), r, ctx);
        // An ASSERT cannot be used in a function that returns a value. After a refused save the
        // test therefore carries on, with whatever number the result holds.
        EXPECT_EQ(res.kind, hotel::banquets::ReservationResult::Saved);
        return res.bookingNo;
    }
    hotel::banquets::ItemEntry item(qint64 owner, const QString& slot, const QString& type, const QString& name,
                                    const QString& price, const QString& persons)
    {
        hotel::banquets::ItemEntry e;
        e.owner = owner;
        e.slot = slot;
        e.serviceTime = QStringLiteral("19:00");
        e.itemType = type;
        e.itemName = name;
        e.unitPrice = price;
        e.persons = persons;
        // The hall is fixed, with the same code that registrationOf() uses; a test for another
        // hall sets both hall fields on the returned entry.
        e.hallCode = QStringLiteral("BAN");
        e.hallText = QStringLiteral("BANQUET HALL");
        e.entryDate = ctx.businessDate;
        return e;
    }
    // The number is turned into text because the advance takes it and the amount as typed. The
    // account may be left out and is then an empty name.
    hotel::banquets::BanquetAdvance advance(qint64 number, const QString& amount,
                                            hotel::banquets::BanquetPayMode mode, const QString& account = {})
    {
        hotel::banquets::BanquetAdvance a;
        a.numberText = QString::number(number);
        a.amountText = amount;
        a.mode = mode;
        a.accountName = account;
        a.host = QStringLiteral("MR. RAHMAN");
        a.company = QStringLiteral("N/A");
        return a;
    }
    hotel::banquets::Registration registrationOf(qint64 bookingNo)
    {
        hotel::banquets::Registration r;
        r.date = ctx.businessDate;
        r.functionDate = QDate(2026, 1, 10);
        r.days = QStringLiteral("3");
        r.functionType = QStringLiteral("N/A");
        r.shift = QStringLiteral("MORNING,LUNCH,DINNER,EVENING");
        r.shiftCount = QStringLiteral("0");
        r.bookingNo = bookingNo;
        // Fixed to the day that prepare() sets, unlike r.date, which follows ctx. It matches
        // marriage() booked on the default day; for a booking made after day() has moved the date,
        // set this field as well.
        r.bookingDate = QDate(2026, 1, 5);
        r.persons = QStringLiteral("100");
        r.host = QStringLiteral("MR. RAHMAN");
        r.companyName = QStringLiteral("N/A");
        r.hallCode = QStringLiteral("BAN");
        return r;
    }
    int count(const QString& sql, const hotel::Params& p = {})
    {
        // The cast drops any fraction, so use this for whole numbers such as COUNT(*) and money()
        // for amounts.
        return static_cast<int>(hotel::variantNumber(database().scalar(sql, p)));
    }
    hotel::Money money(const QString& sql, const hotel::Params& p = {})
    {
        return database().scalarMoney(sql, p);
    }

    // Holds no usable date or clerk until prepare() has called day().
    hotel::ClerkContext ctx;
};
