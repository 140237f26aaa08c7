#pragma once
// A statement that the database refuses part-way through a save, the same way
// on both backends: a trigger that raises "disk full" on the rows of a table
// that meet a condition, so that a test can show that a save failing there
// leaves nothing of itself behind.

#include "core/db.h"

#include <QString>

namespace hotel::test {

// Makes every `event` ("INSERT", "UPDATE", "DELETE") on `table` fail for the
// rows where `condition` holds (written over NEW. or OLD. columns, e.g.
// "NEW.fldID = 7"). Call once per test database.
inline void failWhen(Database& db, const QString& event, const QString& table, const QString& condition)
{
    if (db.backend() == Backend::SQLite) {
        db.exec(QStringLiteral("CREATE TRIGGER t_fail BEFORE %1 ON %2 WHEN %3 BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                    .arg(event, table, condition));
    } else {
        const QString row = event == QLatin1String("DELETE") ? QStringLiteral("OLD") : QStringLiteral("NEW");
        db.exec(QStringLiteral("CREATE FUNCTION f_fail() RETURNS trigger AS $$ BEGIN IF %1 THEN RAISE EXCEPTION "
                               "'disk full'; END IF; RETURN %2; END $$ LANGUAGE plpgsql")
                    .arg(condition, row));
        db.exec(QStringLiteral("CREATE TRIGGER t_fail BEFORE %1 ON %2 FOR EACH ROW EXECUTE FUNCTION f_fail()")
                    .arg(event, table));
    }
}

}  // namespace hotel::test
