/*
 * Writes single rows into the tables the statements read, and reads single figures back out, for
 * test fixtures that derive from it. The three writers work alike: each opens a FixtureRows,
 * numbers its row one past the largest key in the table and inserts by column name, using the
 * shared report date when given no valid one. The readers run one scalar query and turn its result
 * into a number. A test seeds its rows first, runs a statement, then reads the work tables that
 * the statement filled.
 */
#pragma once
// The statements' small world: folio lines, restaurant bills and function
// items written by column name on a report date, and readers of the
// workstation's work-table rows by head.

#include "core/db.h"
#include "core/rows.h"
#include "support/builders.h"
#include "support/fixturerows.h"
#include "support/testdb.h"

#include <QDate>

class ReportsTest : public hotel::test::DbTest {
protected:
    // A fixed day keeps the figures independent of the clock. The year up to it spans 75 days (31
    // + 29 + 15, 2024 being a leap year). The business date is not set here; the derived fixture
    // chooses it.
    const QDate day = QDate(2024, 3, 15);

    // Tests fill this with designated initializers, such as {.scode = "SL002", .ammount = 30,
    // .date = earlier}, which C++ accepts only in declaration order, so moving a member breaks
    // those calls.
    struct Line {
        const char* scode = "SR001";
        hotel::test::Taka ammount = 0, credit = 0, service = 0, tax = 0;
        QDate date = {};
        int room = 101;
        // nullptr stores NULL, which a condition like Bfast <> 'Y' does not match, so such a line
        // drops out just as a 'Y' line does.
        const char* bfast = "N";
        const char* gtype = "FIT";
        QString billno = QStringLiteral("R1");
        const char* payment = "N";  // nullptr: no pay word
    };
    void line(const Line& l)
    {
        hotel::Database& db = database();
        const hotel::test::FixtureRows rows(db);  // the lines of earlier days too, as a fixture writes them
        // COALESCE makes the first key of an empty table 1; after a row a test numbered 900
        // itself, the next is 901.
        const qint64 id = qint64(hotel::variantNumber(db.scalar("SELECT COALESCE(MAX(itemid), 0) + 1 FROM s1")));
        hotel::insertRow(db, "s1",
                         hotel::Row{{"itemid", id},
                                    {"date", l.date.isValid() ? l.date : day},
                                    {"billno", l.billno},
                                    {"roomno", l.room},
                                    {"ammount", l.ammount.value.toSql()},
                                    {"credit", l.credit.value.toSql()},
                                    {"service", l.service.value.toSql()},
                                    {"tax", l.tax.value.toSql()},
                                    {"scode", QString::fromLatin1(l.scode)},
                                    {"Bfast", l.bfast ? QVariant(QString::fromLatin1(l.bfast)) : QVariant()},
                                    {"gtype", QString::fromLatin1(l.gtype)},
                                    {"payment", l.payment ? QVariant(QString::fromLatin1(l.payment)) : QVariant()},
                                    {"close", 0}});
    }
    // A settled restaurant bill with its header (covers in PAX).
    void bill(const char* scode, hotel::test::Taka amount, hotel::test::Taka service, hotel::test::Taka tax, int covers, const QString& pay = "CASH",
              QDate date = {})
    {
        hotel::Database& db = database();
        // A named local, so that it lives through both inserts below.
        const hotel::test::FixtureRows rows(db);
        // In an empty table the bills become 1, 2 and so on in call order, and tests name those
        // numbers in their own SQL.
        const qint64 kot = qint64(hotel::variantNumber(db.scalar("SELECT COALESCE(MAX(kotno), 0) + 1 FROM bill1")));
        const QDate d = date.isValid() ? date : day;
        // Only a null QString becomes NULL here; an empty one is stored as empty text. The total
        // price is the bare amount, since service and tax go to the header row.
        hotel::insertRow(db, "bill1",
                         hotel::Row{{"kotno", kot}, {"date", d}, {"scode", QString::fromLatin1(scode)},
                                    {"paymode", pay.isNull() ? QVariant() : QVariant(pay)}, {"totalprice", amount.value.toSql()}});
        // The header shares the bill's number and date, which tie the two rows together.
        hotel::insertRow(db, "tbldiscount",
                         hotel::Row{{"kotno", kot}, {"date", d}, {"service", service.value.toSql()}, {"tax", tax.value.toSql()}, {"PAX", covers}});
    }
    // A function item (or payment) row.
    void item(const char* type, const char* hall, hotel::test::Taka amount, hotel::test::Taka service = 0, hotel::test::Taka tax = 0,
              const char* credittype = "CASH", QDate date = {})
    {
        hotel::Database& db = database();
        const hotel::test::FixtureRows rows(db);
        const qint64 id = qint64(hotel::variantNumber(db.scalar("SELECT COALESCE(MAX(itemid), 0) + 1 FROM tblfun_dtl_dtl")));
        // Each item belongs to function 1. A null credit type is stored as NULL, which a NOT IN
        // list of credit types does not match.
        hotel::insertRow(db, "tblfun_dtl_dtl",
                         hotel::Row{{"itemid", id}, {"functionno", 1}, {"itemtype", QString::fromLatin1(type)},
                                    {"BanCon", QString::fromLatin1(hall)}, {"Amount", amount.value.toSql()}, {"service", service.value.toSql()},
                                    {"tax", tax.value.toSql()},
                                    {"credittype", credittype ? QVariant(QString::fromLatin1(credittype)) : QVariant()},
                                    {"date", date.isValid() ? date : day}});
    }

    // A column of this workstation's tblAdminRev row of a head (the n-th of
    // that fldId and name).
    double rev(double id, const char* head, const char* column, hotel::Database* db = nullptr)
    {
        // Passing another connection also switches the workstation whose rows are read.
        hotel::Database& d = db ? *db : database();
        // The id is matched within an open range, 3 finding anything between 2.99 and 3.01, so a
        // fractional id stored with rounding is still found. A column name cannot be bound, hence
        // the arg.
        return hotel::variantNumber(
            d.scalar(QStringLiteral("SELECT %1 FROM tblAdminRev WHERE fldWorkstation = ? AND fldHead = ? "
                                    "AND fldId > ? AND fldId < ?")
                         .arg(QString::fromLatin1(column)),
                     {d.workstation(), QString::fromLatin1(head), id - 0.01, id + 0.01}));
    }
    // A column of the tblSerVatPesk row of the same head.
    double serVat(double id, const char* head, const char* column)
    {
        hotel::Database& d = database();
        // Head and id stand only in tblAdminRev, so the row is reached through its order number.
        // Joining on the workstation too keeps out another workstation's row of the same order.
        return hotel::variantNumber(
            d.scalar(QStringLiteral("SELECT v.%1 FROM tblSerVatPesk v JOIN tblAdminRev a ON a.fldOrder = v.fldOrder "
                                    "AND a.fldWorkstation = v.fldWorkstation WHERE a.fldWorkstation = ? "
                                    "AND a.fldHead = ? AND a.fldId > ? AND a.fldId < ?")
                         .arg(QString::fromLatin1(column)),
                     {d.workstation(), QString::fromLatin1(head), id - 0.01, id + 0.01}));
    }
    int count(const QString& sql, const hotel::Params& p = {})
    {
        // The cast drops any fraction, so this suits counts and not money.
        return int(hotel::variantNumber(database().scalar(sql, p)));
    }
};
