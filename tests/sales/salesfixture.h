/*
 * Seeds the test database before a sales test and offers helpers that insert and count rows by
 * plain SQL, without going through the sales code under test. The ids tie the helpers together:
 * addCompany returns the VID that addContact and addOffer need, while addStay and staysOf know a
 * company only by its short name. A fixture that overrides prepare calls this one first, and one
 * that overrides TearDown calls this one last.
 */
#pragma once
// The sales tests' small world: a logged-in sales executive, a business date,
// the rate settings, two room types, and companies, contacts, offers and
// stays written by column name.

#include "core/db.h"
#include "core/globals.h"
#include "reportengine/report.h"
#include "support/builders.h"
#include "support/testdb.h"

#include <QDate>

class SalesTest : public hotel::test::DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        hotel::report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
        addUser("RAHIM", "pw", "User", {{"menu_BC", "123"}, {"Mm", "0"}});
        login("RAHIM", "pw");
        setBusinessDate(QDate(2024, 3, 15));
        // Without an existing row in srt2 this changes nothing and raises no error. At 80 taka to
        // the dollar, the DELUXE rate of 100 below comes to 8000 taka and SUITE's 84.5 to 6760.
        database().exec("UPDATE srt2 SET service = 10, tax = 15, rate = 80");
        database().exec("INSERT INTO type(Roomno_type, rate, shortname, rate2) VALUES('DELUXE', 100, 'DLX', 120)");
        database().exec("INSERT INTO type(Roomno_type, rate, shortname, rate2) VALUES('SUITE', 84.5, 'STE', 150)");
        database().exec("INSERT INTO type(Roomno_type, rate, shortname, rate2) VALUES('FOLIO', 0, 'FOL', 0)");
        // The company master as these tests build it, without the company
        // "N/A" of private guests that a new database holds (the front
        // office's schema tests keep that one).
        database().exec("DELETE FROM MKTVendors");
    }

    void TearDown() override
    {
        // The folder is set through a free function and is not tied to this fixture object, so it
        // is cleared here before the next test.
        hotel::report::setReportsFolder(QString());
        DbTest::TearDown();
    }

    void login(const QString& id, const QString& password)
    {
        // The globals are set directly: the password is not checked against the stored user, and
        // an id given as rahim is kept as RAHIM.
        hotel::G().UserId = id.toUpper();
        hotel::G().UserPassword = password;
    }

    int count(const QString& sql, const hotel::Params& p = {})
    {
        return static_cast<int>(hotel::variantNumber(database().scalar(sql, p)));
    }
    QString text(const QString& sql, const hotel::Params& p = {})
    {
        return hotel::variantText(database().scalar(sql, p));
    }

    // A company as a saved one looks: every field filled.
    qint64 addCompany(const QString& regName, const QString& shortName, const QString& owner = "RAHIM",
                      const QString& post = "1212")
    {
        // IDName holds the register name and FullName the short one. The owner is bound twice, as
        // ComOwner and as UserId. No tblAudit row is written, so a test can still expect an empty
        // audit table afterwards.
        database().exec("INSERT INTO MKTVendors(IDName, FullName, Addr1, Addr11, Post1, Country1, City1, Addr2, "
                        "Addr22, Post2, Country2, City2, Phone, Fax, Email, Web, BusinessType, ComOwner, UserId, "
                        "Service, VAT) VALUES(?, ?, 'HOUSE 1', 'ROAD 2', ?, 'BANGLADESH', 'DHAKA', 'N/A', 'N/A', "
                        "'N/A', 'N/A', 'N/A', '0171', 'N/A', 'a@b.c', 'N/A', 'BANK', ?, ?, 10, 15)",
                        {regName, shortName, post, owner, owner});
        return qRound64(hotel::variantNumber(
            database().scalar("SELECT VID FROM MKTVendors WHERE IDName = ?", {regName})));
    }
    qint64 addContact(qint64 vid, const QString& name, const QString& desig, const QString& mobile)
    {
        database().exec("INSERT INTO MKTVendorsContactPerson(Name, Desig, Mobile, HPhone, Email, DOB, VID) "
                        "VALUES(?, ?, ?, 'N/A', 'N/A', ?, ?)",
                        {name, desig, mobile, QDate(1980, 1, 1), vid});
        // Takes the highest id of the company, not a search by name, so two contacts with one name
        // still give the later one as long as ids ascend.
        return qRound64(hotel::variantNumber(
            database().scalar("SELECT MAX(ID) FROM MKTVendorsContactPerson WHERE VID = ?", {vid})));
    }
    qint64 addOffer(qint64 vid, const QString& type, double pct, hotel::test::Taka amount)
    {
        database().exec("INSERT INTO MKTDiscount(SType, DisPct, DisAmount, FromDate, ToDate, VID, Desription) "
                        "VALUES(?, ?, ?, ?, ?, ?, 'CORPORATE')",
                        {type, pct, amount.value.toSql(), QDate(2024, 1, 1), QDate(2024, 12, 31), vid});
        // Company and type single out the offer only while the company has one offer of that type.
        return qRound64(hotel::variantNumber(
            database().scalar("SELECT DisID FROM MKTDiscount WHERE VID = ? AND SType = ?", {vid, type})));
    }
    // A stay of a company in Master, MasterSub and the guest history.
    void addStay(const QString& rcard, const QString& company)
    {
        const hotel::test::FixtureRows rows(database());
        // A table name cannot be bound as a parameter, so it goes into the SQL text; the values
        // stay bound.
        for (const char* t : {"Master", "MasterSub"})
            database().exec(QString("INSERT INTO %1(rcard, nameco, roomno, gust) VALUES(?, ?, 101, 1)").arg(t),
                            {rcard, company});
        database().exec("INSERT INTO PreviousGuest(SDATE, rcard, nameco) VALUES(?, ?, ?)",
                        {QDate(2024, 3, 14), rcard, company});
    }
    int staysOf(const QString& company)
    {
        // One addStay counts as 3 here, one row in each table.
        return count("SELECT COUNT(*) FROM Master WHERE nameco = ?", {company})
            + count("SELECT COUNT(*) FROM MasterSub WHERE nameco = ?", {company})
            + count("SELECT COUNT(*) FROM PreviousGuest WHERE nameco = ?", {company});
    }
};
