/*
 * Stores and reads two kinds of record, companies in tblCompany_Details and business sources in
 * re_list. A preview adds one to the largest stored number and reserves nothing; the create draws
 * the real number inside its transaction, so the two can differ and the caller takes the number
 * from DetailsSaveResult. An update is a single statement keyed by that number and reports
 * Vanished when it touches no row. The reads by number give nullopt when there is no such row.
 */
#include "companydetails.h"

#include "core/helpers.h"
#include "core/rows.h"

namespace hotel::accounts {

namespace {

// Serves the preview alone; the create numbers its row through insertNumbered.
const QString kCompanyMax = QStringLiteral("SELECT MAX(Com_id) FROM tblCompany_Details");
// The largest number in text order gives the next one: its first two
// characters, then its last four read as a number plus one, whatever the
// two letters are.
const QString kSourceMax =
    QStringLiteral("SELECT SUBSTR(m.no, LENGTH(m.no) - 3) FROM (SELECT MAX(CA_NO) AS no FROM re_list) m");

// Follows the largest CA_NO in text order, not the latest row: with "HA0950" and "HB0003" stored
// the prefix is "HB". An empty table starts with "HA".
QString sourcePrefix(Database& db)
{
    const QString prefix = variantText(db.scalar(QStringLiteral("SELECT SUBSTR(MAX(CA_NO), 1, 2) FROM re_list")));
    return prefix.isEmpty() ? QStringLiteral("HA") : prefix;
}

// Pads to at least four digits, so "HA" and 7 give "HA0007". The prefix is joined on after the
// number is formatted, so text taken from the table is never read as a format.
QString sourceNo(const QString& prefix, qint64 n) { return prefix + QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')); }

// The values are bound by position: their order must match both the column list in
// createCompanyDetails and the SET list in updateCompanyDetails. A field added here goes into
// both.
Params companyValues(const CompanyDetails& c)
{
    return {c.name, c.address, c.postCode, c.phone, c.fax, c.email, c.keyPerson, c.contactPerson, c.segment, c.group,
            c.rate.toSql()};
}

}  // namespace

qint64 previewCompanyId(Database& db) { return qint64(variantNumber(db.scalar(kCompanyMax))) + 1; }

DetailsSaveResult createCompanyDetails(Database& db, const CompanyDetails& c)
{
    // The result lives outside the retried block, and each run overwrites its id, so the id
    // returned is that of the run that committed.
    DetailsSaveResult r;
    db.retrying([&] {
        Transaction t(db);
        // The series of nextId(tblCompany_Details, Com_id), drawn in the row's own insert.
        r.id = db.insertNumbered(QStringLiteral("tblCompany_Details"), QStringLiteral("Com_id"),
                                 {QStringLiteral("Com_name"), QStringLiteral("Com_address"), QStringLiteral("Com_postcode"),
                                  QStringLiteral("Com_phone"), QStringLiteral("Com_fax"), QStringLiteral("Com_email"),
                                  QStringLiteral("Com_kperson"), QStringLiteral("Com_cperson"), QStringLiteral("Com_sigment"),
                                  QStringLiteral("Com_group"), QStringLiteral("Com_rate")},
                                 companyValues(c));
        t.commit();
    });
    return r;
}

DetailsSaveResult updateCompanyDetails(Database& db, qint64 id, const CompanyDetails& c)
{
    Params p = companyValues(c);
    // Last, for the WHERE's placeholder after the eleven values of the SET list.
    p << id;
    const int n = db.exec(QStringLiteral("UPDATE tblCompany_Details SET Com_name = ?, Com_address = ?, Com_postcode = ?, "
                                         "Com_phone = ?, Com_fax = ?, Com_email = ?, Com_kperson = ?, Com_cperson = ?, "
                                         "Com_sigment = ?, Com_group = ?, Com_rate = ? WHERE Com_id = ?"),
                          p);
    DetailsSaveResult r;
    r.id = id;
    // No row touched means the company was removed since it was read; nothing is inserted in its
    // place.
    r.kind = n == 0 ? DetailsSaveResult::Vanished : DetailsSaveResult::Saved;
    return r;
}

std::optional<CompanyDetails> companyDetails(Database& db, qint64 id)
{
    static const Columns kCompany(QStringLiteral("tblCompany_Details"),
                                  {"Com_name", "Com_address", "Com_postcode", "Com_phone", "Com_fax", "Com_email",
                                   "Com_kperson", "Com_cperson", "Com_sigment", "Com_group", "Com_rate"});
    const RecordSet rs = db.query(kCompany.select("FROM tblCompany_Details WHERE Com_id = ?"), {id});
    if (rs.isEmpty())
        return std::nullopt;
    // Filled by position in the order CompanyDetails declares its members. Nearly all are texts,
    // so swapping two of them would still compile and put values in the wrong fields. A NULL rate
    // becomes a zero amount.
    CompanyDetails c{rs.text("Com_name"),     rs.text("Com_address"),
                     qint64(rs.number("Com_postcode")),
                     rs.text("Com_phone"),    rs.text("Com_fax"),
                     rs.text("Com_email"),    rs.text("Com_kperson"),
                     rs.text("Com_cperson"),  rs.text("Com_sigment"),
                     rs.text("Com_group"),    rs.isNull("Com_rate") ? Money() : Money::fromSql(rs.value("Com_rate"))};
    return c;
}

// The query names no order, so the segments come as the database returns them, unlike the sorted
// business groups.
QStringList companySegments(Database& db)
{
    QStringList out;
    const RecordSet rs = db.query(QStringLiteral("SELECT Sigment FROM tblcom_sigment"));
    for (const RecordRow& r : rs.each())
        out << r.text("Sigment");
    return out;
}

QStringList businessGroups(Database& db)
{
    QStringList out;
    const RecordSet rs = db.query(QStringLiteral("SELECT Group_name FROM tblBusiness_Group ORDER BY Group_name"));
    for (const RecordRow& r : rs.each())
        out << r.text("Group_name");
    return out;
}

// With "HA0041" as the largest CA_NO, the prefix is "HA" and the last four characters read as 41,
// so "HA0042" is shown.
QString previewSourceNo(Database& db)
{
    return sourceNo(sourcePrefix(db), qint64(variantNumber(db.scalar(kSourceMax))) + 1);
}

DetailsSaveResult createBusinessSource(Database& db, const BusinessSource& s)
{
    DetailsSaveResult r;
    db.retrying([&] {
        Transaction t(db);
        // One series per prefix: the series of "HA" keeps its old key.
        const QString prefix = sourcePrefix(db);
        // kSourceMax reads the same largest CA_NO the prefix came from, so both halves of the
        // number belong together. "HA" draws from the key "re_list.CA_NO", while "HB" draws from
        // "re_list.CA_NO.HB".
        r.number = sourceNo(prefix, db.nextNumber(QStringLiteral("re_list.CA_NO")
                                                      + (prefix == QLatin1String("HA") ? QString() : QLatin1Char('.') + prefix),
                                                  kSourceMax));
        db.exec(QStringLiteral("INSERT INTO re_list(CA_NO, Local, CA_Desig, CA_ADDRESS, contno, contper, rem) "
                               "VALUES(?,?,?,?,?,?,?)"),
                {r.number, s.name.trimmed(), s.designation.trimmed(), s.address.trimmed(), s.contactNo.trimmed(),
                 s.contactPerson.trimmed(), s.remarks.trimmed()});
        // The drawn number and its row are committed together, so neither stands without the
        // other.
        t.commit();
    });
    return r;
}

// CA_NO is the key and stays as it is; only the six descriptive columns change. The number is
// bound last, for the WHERE.
DetailsSaveResult updateBusinessSource(Database& db, const QString& number, const BusinessSource& s)
{
    const int n = db.exec(QStringLiteral("UPDATE re_list SET Local = ?, CA_Desig = ?, CA_ADDRESS = ?, contno = ?, "
                                         "contper = ?, rem = ? WHERE CA_NO = ?"),
                          {s.name, s.designation, s.address, s.contactNo, s.contactPerson, s.remarks, number});
    DetailsSaveResult r;
    r.number = number;
    r.kind = n == 0 ? DetailsSaveResult::Vanished : DetailsSaveResult::Saved;
    return r;
}

std::optional<BusinessSource> businessSource(Database& db, const QString& number)
{
    static const Columns kSource(QStringLiteral("re_list"), {"Local", "CA_Desig", "CA_ADDRESS", "contno", "contper", "rem"});
    const RecordSet rs = db.query(kSource.select("FROM re_list WHERE CA_NO = ?"), {number});
    if (rs.isEmpty())
        return std::nullopt;
    // By position again: the columns follow the member order of BusinessSource, all of them texts.
    return BusinessSource{rs.text("Local"),  rs.text("CA_Desig"), rs.text("CA_ADDRESS"),
                          rs.text("contno"), rs.text("contper"),  rs.text("rem")};
}

}  // namespace hotel::accounts
