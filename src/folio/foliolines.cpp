#include "foliolines.h"

#include <QStringList>

namespace hotel::folio {

const Row& lineDefaults()
{
    static const Row defaults = [] {
        Row r;
        for (const char* c : {"name", "passno", "TRno", "Bfast", "nat", "fldAdd", "payment", "nameco", "trbillno"})
            r.set(QString::fromLatin1(c), QStringLiteral("N"));
        for (const char* c : {"ammount", "credit", "DollarRate", "CheckoRate", "cto", "close", "sel", "st", "Balance",
                              "print", "service", "tax", "paid_out"})
            r.set(QString::fromLatin1(c), 0);
        for (const char* c : {"MgRemarks", "GstRemarks"})
            r.set(QString::fromLatin1(c), QStringLiteral("N/A"));
        return r;
    }();
    return defaults;
}

qint64 postLine(Database& db, const Row& line)
{
    Transaction t(db);
    const qint64 id = db.nextId(QStringLiteral("s1"), QStringLiteral("itemid"));
    Row row = lineDefaults();
    row.merge(line).set(QStringLiteral("itemid"), id);
    insertRow(db, QStringLiteral("s1"), row);
    t.commit();
    return id;
}

// A default as the literal it is in a SELECT list: the posting's own constants,
// never input.
static QString literal(const QVariant& v)
{
    if (v.typeId() == QMetaType::QString)
        return QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    return v.toString();
}

void postLinesFrom(Database& db, const QVector<std::pair<QString, QString>>& columns, const Params& selectParams,
                   const QString& from, const Params& fromParams)
{
    QStringList names, expressions;
    for (const auto& [column, expression] : columns) {
        names << column;
        expressions << expression;
    }
    const Row& defaults = lineDefaults();
    for (int i = 0; i < defaults.size(); ++i) {
        const QString& c = defaults.columns()[i];
        if (names.contains(c, Qt::CaseInsensitive))
            continue;
        names << c;
        expressions << literal(defaults.values()[i]);
    }
    checkColumns(QStringLiteral("s1"), names);
    db.exec(QStringLiteral("INSERT INTO s1(%1) SELECT %2 %3")
                .arg(names.join(QStringLiteral(", ")), expressions.join(QStringLiteral(", ")), from),
            selectParams + fromParams);
}

}  // namespace hotel::folio
