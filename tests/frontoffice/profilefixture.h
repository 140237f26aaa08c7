#pragma once
// The guest-profile tests' small world on top of the registration fixture:
// stays and guest rows written by column name, companies of the company
// master, and a profile page filled as a clerk fills it.

#include "fofixture.h"
#include "frontoffice/guestprofile.h"
#include "support/failing.h"

class ProfileTest : public FrontOfficeTest {
protected:
    // A row of Master, MasterSub (with its guest number) and PreviousGuest
    // for one stay, with the columns given.
    void addStayRows(const QString& rcard, const QVariantMap& columns, const QString& newRegNo = {})
    {
        const hotel::test::FixtureRows rows(database());
        for (const char* t : {"Master", "MasterSub", "PreviousGuest"}) {
            QVariantMap c = columns;
            c.insert("rcard", rcard);
            if (QLatin1String(t) == QLatin1String("MasterSub"))
                c.insert("NewRegNo", newRegNo.isEmpty() ? rcard : newRegNo);
            if (QLatin1String(t) == QLatin1String("PreviousGuest"))
                c.insert("SDATE", QDate(2024, 3, 29));
            insertRow(t, c);
        }
    }

    void insertRow(const QString& table, const QVariantMap& columns)
    {
        QStringList marks;
        hotel::Params values;
        for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
            marks << "?";
            values << it.value();
        }
        database().exec(QStringLiteral("INSERT INTO %1(%2) VALUES(%3)").arg(table, columns.keys().join(','), marks.join(',')),
                        values);
    }

    void addCompany(const QString& name, const QVariantMap& columns = {})
    {
        QVariantMap c = columns;
        c.insert("FullName", name);
        insertRow("MKTVendors", c);
    }

    // A profile as the page holds it after a clerk typed it.
    static hotel::frontoffice::GuestProfile sampleProfile()
    {
        hotel::frontoffice::GuestProfile p;
        p.title = "Mr.";
        p.firstName = "JOHN";
        p.lastName = "O'BRIEN";
        p.sex = "Male";
        p.nationality = "IRISH";
        p.occupation = "BUSINESS";
        p.birth = QDate(1970, 5, 6);
        p.maritalStatus = "Married";
        p.language = "English";
        p.passportExpiry = QDate(2030, 1, 15);
        p.passport = "P1234567";
        p.passportPlace = "DUBLIN";
        p.cardExpiry = QDate(2027, 8, 31);
        p.cardNumber = "4111 1111 1111 1234";
        p.cardName = "J O'BRIEN";
        p.designation = "CEO";
        p.remarks = "Quiet room";
        p.note = "Regular";
        p.membership = "Gold";
        p.memberId = {"0012", "", "34", "5"};
        p.validity = {"07", "26"};
        p.home = {"12 Main St", "D02", "Leinster", "IRISH", "DUBLIN", "+353 1", "+353 87", "N/A", "jo@example.org"};
        p.company = "ACME LTD";
        p.office = {"1 Dock Rd", "D01", "D01", "IRELAND", "DUBLIN", "+353 2", "+353 88", "N/A", "office@acme.example"};
        p.requests = {1, 3};
        p.preferences = {2};
        p.activities = {};
        return p;
    }

    int count(const QString& sql, const hotel::Params& p = {}) { return FrontOfficeTest::count(sql, p); }
};
