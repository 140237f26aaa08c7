#pragma once
// The company details (tblCompany_Details) and the business sources
// (re_list): each saved under the next number of the safe numbering, in one
// transaction, and changed by number; a number gone meanwhile is reported.
// The business sources' names are what registration and reservations offer.
//
// Logic only.

#include "core/db.h"
#include "core/money.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace hotel::accounts {

struct CompanyDetails {
    QString name, address;
    qint64 postCode = 0;
    QString phone, fax, email, keyPerson, contactPerson, segment, group;
    Money rate;
};

struct DetailsSaveResult {
    enum Kind { Saved, Vanished };
    Kind kind = Saved;
    qint64 id = 0;
    QString number;   // a business source's "HA0001"
};

// The number New shows: the largest plus one, not reserved.
qint64 previewCompanyId(Database& db);
DetailsSaveResult createCompanyDetails(Database& db, const CompanyDetails& c);
DetailsSaveResult updateCompanyDetails(Database& db, qint64 id, const CompanyDetails& c);
std::optional<CompanyDetails> companyDetails(Database& db, qint64 id);
QStringList companySegments(Database& db);
QStringList businessGroups(Database& db);

struct BusinessSource {
    QString name, designation, address, contactNo, contactPerson, remarks;
};

QString previewSourceNo(Database& db);
DetailsSaveResult createBusinessSource(Database& db, const BusinessSource& s);
DetailsSaveResult updateBusinessSource(Database& db, const QString& number, const BusinessSource& s);
std::optional<BusinessSource> businessSource(Database& db, const QString& number);

}  // namespace hotel::accounts
