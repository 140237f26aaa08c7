// The year's statements' indexes (the folio lines' by date with the summed
// columns, each outlet's bills' by date and by number) reach a database
// made before them at its next start.

#include "core/db.h"
#include "core/schema.h"
#include "support/testdb.h"

using namespace hotel;
using hotel::test::DbTest;

class RevenueIndexes : public DbTest {};

TEST_F(RevenueIndexes, ADatabaseMadeBeforeThemGetsThemAtItsNextStart)
{
    Database& d = database();
    const bool sqlite = d.backend() == Backend::SQLite;
    const QString name = sqlite ? QStringLiteral("name") : QStringLiteral("indexname");
    const QString listed =
        (sqlite ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'")
                : QStringLiteral("SELECT indexname FROM pg_indexes WHERE schemaname = current_schema()"))
        + QStringLiteral(" AND (%1 LIKE 'ix\\_%\\_revenue' ESCAPE '\\' OR %1 LIKE 'ix\\_%\\_tips' ESCAPE '\\')").arg(name);
    const RecordSet made = d.query(listed);
    QStringList indexes;
    for (int r = 0; r < made.rowCount(); ++r)
        indexes << variantText(made.at(r, 0));
    // The folio lines' and the five outlets' four tables each.
    ASSERT_EQ(indexes.size(), 1 + 5 * 4) << indexes.join(", ").toStdString();
    for (const QString& i : indexes)
        d.exec("DROP INDEX " + i);
    // The statements' later tables go with them, to be made again.
    for (const char* t : {"tblDaySums", "tblDaySumMark", "tblDaySumDay", "tblDaySumWatch", "tblDaySumCheck"})
        d.exec(QStringLiteral("DROP TABLE %1").arg(QString::fromLatin1(t)));
    d.exec("UPDATE tblSchemaVersion SET fldVersion = 2 WHERE fldModule = 'statements'");
    d.exec("UPDATE tblSchemaVersion SET fldVersion = 11 WHERE fldModule = 'outlets'");
    schema::upgrade(d);
    EXPECT_EQ(schema::installedVersion(d, "statements"), 6);
    EXPECT_EQ(schema::installedVersion(d, "outlets"), 19);
    for (const QString& i : indexes)
        EXPECT_NO_THROW(d.exec("DROP INDEX " + i)) << i.toStdString();
}
