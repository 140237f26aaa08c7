#include "profilehandover.h"

#include "handover.h"

namespace hotel::frontoffice {

namespace ho = handover;

QString knownCompany(Database& db, const QString& name)
{
    return db.exists(QStringLiteral("SELECT 1 FROM MKTVendors WHERE FullName = ?"), {name}) ? name
                                                                                             : QStringLiteral("N/A");
}

static QString nationalityOf(const GuestProfile& p)
{
    return p.home.country.isEmpty() ? QStringLiteral("N/A") : p.home.country;
}

QVariantMap registrationFromProfile(Database& db, const GuestProfile& page, int profileId)
{
    return {
        {ho::kNew, true},
        {QStringLiteral("cboTitle"), page.title},
        {ho::txt1(1), page.firstName},
        {ho::txt1(0), page.lastName},
        {ho::txt1(2), page.passport},
        {ho::txt1(3), page.passportPlace},
        {QStringLiteral("txtDesignation"), page.designation},
        {QStringLiteral("Combo1"), nationalityOf(page)},
        {QStringLiteral("cboMF"), registrationSexCode(page.sex)},
        {QStringLiteral("Combo4"), page.occupation},
        {QStringLiteral("dtpBirthDate"), page.birth},
        {ho::txt1(7), page.home.address},
        {ho::txt1(11), page.home.city},
        {QStringLiteral("cboGuestInfo"), page.home.mobile},
        {QStringLiteral("txtregno"), page.home.email},
        {ho::txt1(28), page.remarks},
        {QStringLiteral("cboCompany"), knownCompany(db, page.company)},
        {ho::kProfileId, profileId},
        {ho::kFocus, ho::txt1(0)},
    };
}

QVariantMap reservationFromProfile(Database& db, const GuestProfile& page)
{
    return {
        {ho::kNew, true},
        {QStringLiteral("cboTitle"), page.title},
        {QStringLiteral("txtLName"), page.lastName},
        {QStringLiteral("txtFName"), page.firstName},
        {QStringLiteral("txtCompany"), knownCompany(db, page.company)},
        {QStringLiteral("txtPassport"), page.passport},
        {QStringLiteral("cboNational"), nationalityOf(page)},
        {QStringLiteral("txtPhone"), page.office.mobile},
        {QStringLiteral("txtAddress"), page.office.email},
        {QStringLiteral("txtRemarks"), page.remarks},
        {ho::kFocus, QStringLiteral("cboBilling")},
    };
}

std::optional<ProfileAddress> companyAddress(Database& db, const QString& name)
{
    RecordSet rs = db.query(QStringLiteral("SELECT Addr1, Addr11, Post1, Country1, City1, Phone, Fax, Email "
                                           "FROM MKTVendors WHERE FullName = ? ORDER BY VID"),
                            {name.trimmed()});
    if (rs.isEmpty())
        return std::nullopt;
    auto v = [&rs](const char* c) {
        const QString column = QLatin1String(c);
        return rs.isNull(column) ? QStringLiteral("N/A") : rs.text(column);
    };
    ProfileAddress a;
    a.address = v("Addr1") + QStringLiteral(", ") + v("Addr11");
    a.postalCode = v("Post1");
    a.state = v("Post1");
    QString country = v("Country1");
    while (country.endsWith(QLatin1Char(' ')))
        country.chop(1);
    a.country = country;
    a.city = v("City1");
    a.telephone = v("Phone");
    a.mobile = v("Phone");
    a.fax = v("Fax");
    a.email = v("Email");
    return a;
}

}  // namespace hotel::frontoffice
