#include "policeexport.h"

#include "core/helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace hotel::admin {

namespace {

QString dateField(const QVariant& v)
{
    const QDate d = variantDate(v);
    return isNoDate(d) ? QString() : d.toString(QStringLiteral("dd/MM/yyyy"));
}

// The file goes to another system whose layout is fixed: values as they
// are, but one that holds a comma, a quote or a line break, which would
// shift or split the fields, in double quotes with an inner quote doubled.
QString field(const QString& s)
{
    static const QRegularExpression needsQuotes(QStringLiteral("[,\"\r\n]"));
    if (!s.contains(needsQuotes))
        return s;
    QString q = s;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

}  // namespace

bool isPoliceCode(const QString& code)
{
    static const QRegularExpression fiveDigits(QStringLiteral("^[0-9]{5}$"));
    return fiveDigits.match(code).hasMatch();
}

QString policeExportFileName(const QString& folder, const QString& code, const QDate& day)
{
    return QDir(folder).filePath(code + QLatin1Char('-') + day.toString(QStringLiteral("yyMMdd"))
                                 + QStringLiteral("-Harnet.csv"));
}

QStringList policeFields(const QString& code, const RecordSet& row)
{
    return {code,
            row.text(QStringLiteral("fname")),
            QStringLiteral("."),
            row.text(QStringLiteral("lname")),
            row.text(QStringLiteral("CountryCode")),
            row.text(QStringLiteral("Passport_No")),
            row.text(QStringLiteral("MFC")),
            dateField(row.value(QStringLiteral("birth"))),
            row.text(QStringLiteral("ProCode")),
            dateField(row.value(QStringLiteral("doar"))),
            dateField(row.value(QStringLiteral("dod"))),
            row.text(QStringLiteral("nameco")),
            row.text(QStringLiteral("roomno")),
            QStringLiteral("N/A")};
}

QString policeLine(const QStringList& fields)
{
    QStringList q;
    for (const QString& f : fields)
        q << field(f);
    return q.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

QByteArray latin1Bytes(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text)
        out.append(c.unicode() < 256 ? char(c.unicode()) : '?');
    return out;
}

PoliceExportResult exportPoliceCsv(Database& db, const QDate& day, const QString& code, const QString& folder,
                                   const QString& boxText)
{
    PoliceExportResult r;
    // The code opens every line and the file's name: without it the police
    // get lines they cannot place.
    if (code.trimmed().isEmpty()) {
        r.failure = QStringLiteral("the hotel's code with the police is not set: set \"Hotel code with the police\" "
                                   "in the Admin window's \"Site Settings\" first");
        return r;
    }
    if (!isPoliceCode(code)) {
        r.failure = QStringLiteral("the hotel's code with the police, \"%1\", is not five digits: set \"Hotel code with "
                                   "the police\" in the Admin window's \"Site Settings\" as the police gave it")
                        .arg(code);
        return r;
    }
    r.file = policeExportFileName(folder, code, day);
    RecordSet rs = db.query(QStringLiteral("SELECT fname, lname, CountryCode, Passport_No, MFC, birth, ProCode, doar, dod, "
                                           "nameco, roomno FROM vwPreviousGuest WHERE SDATE = ? AND nat <> ? "
                                           "ORDER BY roomno"),
                            {day, QStringLiteral("BANGLADESH")});
    QString text = boxText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        text += policeLine(policeFields(code, rs));
    r.guests = rs.rowCount();

    if (!QDir().mkpath(folder)) {
        r.failure = QStringLiteral("the folder %1 cannot be made").arg(folder);
        return r;
    }
    // Written whole under a temporary name, then put in place. Guests'
    // names and passport numbers are for the owner only, as the database and
    // its backups are: the temporary file is made so before anything is
    // written into it, whatever an earlier export of the day was given.
    if (isDatabaseFile(r.file)) {
        r.failure = QStringLiteral("the file %1 is the database or one of its working files").arg(r.file);
        return r;
    }
    QSaveFile f(r.file);
    if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        r.failure = QStringLiteral("the file %1 cannot be written: %2").arg(r.file, f.errorString());
        f.cancelWriting();
        return r;
    }
    const QByteArray bytes = latin1Bytes(text);
    if (f.write(bytes) != bytes.size() || !f.commit()) {
        r.failure = QStringLiteral("the file %1 cannot be written: %2").arg(r.file, f.errorString());
        f.cancelWriting();
        return r;
    }
    restrictToOwner(r.file);
    r.ok = true;
    return r;
}

}  // namespace hotel::admin
