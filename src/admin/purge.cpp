#include "purge.h"

#include "common/audit.h"
#include "common/helpers.h"


namespace hotel::admin {

namespace {

struct Delete {
    const char* table;
    const char* condition;       // with ? for the purge date, as often as `dates` says
    int dates;
    const char* needs = nullptr; // a further table the condition reads; skipped without it
};

// In the order they run. An outlet's bill headers are tested against that
// outlet's own lines, after its lines were purged.
const Delete kDeletes[] = {
    {"bill", "date <= ?", 1},
    {"bill1", "date <= ?", 1},
    {"billBar", "date <= ?", 1},
    {"entry", "date <= ?", 1},
    {"tblfun_dtl_dtl", "date <= ?", 1},
    {"tblfun_mst_mst", "date <= ?", 1},
    {"tblfunadvance", "date <= ?", 1},
    {"tblfunbill", "date <= ?", 1},
    {"tblfundetail", "date <= ?", 1},
    {"tblfunmaster", "bookingdate <= ?", 1},
    {"tblfunreceive", "date <= ?", 1},
    {"tblGen_Store_Tran", "Tran_Date <= ?", 1},
    {"tblgeneral_goods_stock_opening", "open_date <= ?", 1},
    {"tblGoods_Issue", "Tdate <= ?", 1},
    {"tblMessage", "date <= ?", 1},
    {"user2", "reg IN (SELECT rcard FROM Master WHERE gust = 0 AND date <= ?)", 1, "Master"},
    {"r1", "transfer = 1 AND close = 1 AND date <= ?", 1},
    {"s1", "close = 1 AND date <= ?", 1},
    {"sales", "date <= ? AND ((paid = 'Y' AND closer = 'Y') OR cancel = 'Y')", 1},
    {"sales1", "date <= ? AND ((paid = 'Y' AND closer = 'Y') OR cancel = 'Y')", 1},
    {"salesBar", "date <= ? AND ((paid = 'Y' AND closer = 'Y') OR cancel = 'Y')", 1},
    {"tbldayclose", "date <= ?", 1},
    {"PreviousGuest", "SDATE <= ?", 1},
    {"tbldiscount", "date <= ? AND NOT EXISTS (SELECT 1 FROM sales l WHERE l.kotno = tbldiscount.kotno)", 1, "sales"},
    {"tbldiscount1", "date <= ? AND NOT EXISTS (SELECT 1 FROM sales1 l WHERE l.kotno = tbldiscount1.kotno)", 1,
     "sales1"},
    {"tblDiscountBar", "date <= ? AND NOT EXISTS (SELECT 1 FROM salesBar l WHERE l.kotno = tblDiscountBar.kotno)", 1,
     "salesBar"},
    {"tblstatus", "sdate <= ?", 1},
};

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
    for (const Delete& d : kDeletes)
        l << QString::fromLatin1(d.table);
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
    };
    QVector<Planned> plan;
    const QStringList master = columnsOf(db, QStringLiteral("tblfunmaster"));
    const bool functionsDated = !master.isEmpty() && master.contains(QStringLiteral("fundate"))
                                && master.contains(QStringLiteral("bookingno"));
    for (const Delete& d : kDeletes) {
        const QString table = QString::fromLatin1(d.table);
        const QStringList cols = columnsOf(db, table);
        if (cols.isEmpty() || (d.needs && columnsOf(db, QString::fromLatin1(d.needs)).isEmpty())) {
            r.tablesSkipped << table;
            continue;
        }
        QString condition = QString::fromLatin1(d.condition);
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
        plan.push_back({QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, condition), p});
    }

    db.retrying([&] {
        Transaction t(db);
        r.kind = PurgeResult::Purged;
        r.rowsDeleted = 0;
        // The open day is never purged: the date must lie before it.
        const QDate business = variantDate(db.scalar(QStringLiteral("SELECT SDATE FROM tblDate")));
        if (!business.isValid() || purgeDate >= business) {
            r.kind = PurgeResult::NotBeforeBusinessDate;
            return;
        }
        for (const Planned& p : plan)
            r.rowsDeleted += db.exec(p.sql, p.params);
        writeAudit(db, QStringLiteral("Data Delete Form"), QStringLiteral("Data Delete"),
                   QStringLiteral("Delete Up To : ") + ShortDate(purgeDate));
        t.commit();
    });
    return r;
}

}  // namespace hotel::admin
