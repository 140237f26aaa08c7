#include "purge.h"

#include "core/businessdate.h"
#include "core/helpers.h"
#include "folio/foliolines.h"

#include <QVector>

namespace hotel::admin {

namespace {

struct Delete {
    QString table;
    QString condition;       // with ? for the purge date, as often as `dates` says
    int dates = 1;
    QString needs;           // a further table the condition reads; skipped without it
};

const char* const kOpenLines = "date <= ? AND ((paid = 'Y' AND closer = 'Y') OR cancel = 'Y')";

// In the order they run. Of the outlets, the main restaurant's settled bills,
// order lines and bill headers go; every other outlet's tables (and the gift
// shop's) are left as they are. A bill header goes once no line of its
// outlet's lines carries its number, after those lines were purged.
QVector<Delete> deletes()
{
    auto header = [](const char* table, const char* lines) {
        return Delete{QString::fromLatin1(table),
                      QStringLiteral("date <= ? AND NOT EXISTS (SELECT 1 FROM %1 l WHERE l.kotno = %2.kotno)")
                          .arg(QLatin1String(lines), QLatin1String(table)),
                      1, QString::fromLatin1(lines)};
    };
    auto fixed = [](const char* table, const char* condition, const char* needs = nullptr) {
        return Delete{QString::fromLatin1(table), QString::fromLatin1(condition), 1, QString::fromLatin1(needs)};
    };
    QVector<Delete> d;
    for (const char* t : {"bill", "bill1", "billBar", "entry", "tblfun_dtl_dtl", "tblfun_mst_mst", "tblfunadvance",
                          "tblfunbill", "tblfundetail"})
        d << fixed(t, "date <= ?");
    d << fixed("tblfunmaster", "bookingdate <= ?");
    d << fixed("tblfunreceive", "date <= ?");
    // The settlements of a closed day kept aside for the function cash sheet
    // when they were deleted go with the settlements they stand for.
    d << fixed("tblfunreceiveremoved", "date <= ?");
    d << fixed("tblGen_Store_Tran", "Tran_Date <= ?");
    d << fixed("tblgeneral_goods_stock_opening", "open_date <= ?");
    d << fixed("tblGoods_Issue", "Tdate <= ?");
    d << fixed("tblMessage", "date <= ?");
    d << fixed("user2", "reg IN (SELECT rcard FROM Master WHERE gust = 0 AND date <= ?)", "Master");
    d << fixed("r1", "transfer = 1 AND close = 1 AND date <= ?");
    d << fixed("s1", "close = 1 AND date <= ?");
    for (const char* t : {"sales", "sales1", "salesBar"})
        d << fixed(t, kOpenLines);
    d << fixed("tbldayclose", "date <= ?");
    d << fixed("PreviousGuest", "SDATE <= ?");
    d << header("tbldiscount", "sales");
    d << header("tbldiscount1", "sales1");
    d << header("tblDiscountBar", "salesBar");
    d << fixed("tblstatus", "sdate <= ?");
    return d;
}

bool isBanquetChild(const QString& t)
{
    return t.startsWith(QLatin1String("tblfun"), Qt::CaseInsensitive) && t.compare(QLatin1String("tblfunmaster"), Qt::CaseInsensitive) != 0;
}

// The columns of a table, lower-cased; empty when the database has no such
// table. Asked outside any transaction, where a refused statement harms nothing.
QStringList columnsOf(Database& db, const QString& table)
{
    try {
        const RecordSet rs = db.query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table));
        QStringList cols;
        for (const QString& c : rs.columns())
            cols << c.toLower();
        return cols.isEmpty() ? QStringList{QStringLiteral("?")} : cols;
    } catch (const DbError&) {
        return {};
    }
}

}  // namespace

QStringList purgedTables()
{
    QStringList l;
    for (const Delete& d : deletes())
        l << d.table;
    return l;
}

QString purgeFirstQuestion(const QDate& d)
{
    return QStringLiteral("Are you sure to delete all data upto ") + ShortDate(d) + QStringLiteral(" ??");
}

QString purgeSecondQuestion(const QDate& d)
{
    return QStringLiteral("You will lose all data upto ") + ShortDate(d) + QStringLiteral(". Continue??");
}

PurgeResult purgeData(Database& db, const QDate& purgeDate)
{
    PurgeResult r;
    // What this database has, read before the transaction: a table an outlet
    // not installed would own is left out, not failed on.
    struct Planned {
        QString sql;
        Params params;
        QString table;
    };
    QVector<Planned> plan;
    const QStringList master = columnsOf(db, QStringLiteral("tblfunmaster"));
    const bool functionsDated = !master.isEmpty() && master.contains(QStringLiteral("fundate"))
                                && master.contains(QStringLiteral("bookingno"));
    for (const Delete& d : deletes()) {
        const QString& table = d.table;
        const QStringList cols = columnsOf(db, table);
        if (cols.isEmpty() || (!d.needs.isEmpty() && columnsOf(db, d.needs).isEmpty())) {
            r.tablesSkipped << table;
            continue;
        }
        QString condition = d.condition;
        Params p;
        for (int k = 0; k < d.dates; ++k)
            p << purgeDate;
        // A banquet row stays while its function lies after the purge date.
        if (functionsDated) {
            if (table.compare(QLatin1String("tblfunmaster"), Qt::CaseInsensitive) == 0) {
                condition += QStringLiteral(" AND (fundate IS NULL OR fundate <= ?)");
                p << purgeDate;
            } else if (isBanquetChild(table) && cols.contains(QStringLiteral("bookingno"))) {
                condition += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM tblfunmaster m WHERE m.bookingno = %1.bookingno "
                                            "AND m.fundate > ?)")
                                 .arg(table);
                p << purgeDate;
            }
        }
        plan.push_back({QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, condition), p, table});
    }

    db.retrying([&] {
        Transaction t(db);
        r.kind = PurgeResult::Purged;
        r.rowsDeleted = 0;
        // The open day is never purged: the date must lie before it, as
        // held against a close.
        const ClerkContext clerk = clerkForSave(db, clerkContext());
        const QDate business = clerk.businessDate;
        if (!business.isValid() || purgeDate >= business) {
            r.kind = PurgeResult::NotBeforeBusinessDate;
            return;
        }
        // The folio's closed lines go through the folio's own line writer.
        for (const Planned& p : plan)
            r.rowsDeleted += p.table == QLatin1String("s1") ? folio::purgeClosedLines(db, purgeDate)
                                                            : db.exec(p.sql, p.params);
        t.commit();
    });
    return r;
}

}  // namespace hotel::admin
