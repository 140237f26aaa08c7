#pragma once
// A connection of the driver's own on a test's database, as an
// administrator's own tool opens one: none of the program's statement
// checks, session settings, permits or error handling. Once, here: what
// the database itself refuses is tried on it from several test files.

#include "core/db.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>
#include <QVariantList>
#include <stdexcept>

namespace hotel::test {

class PlainConnection {
public:
    explicit PlainConnection(const ConnectionSettings& s) : m_name(QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(
            s.backend == Backend::SQLite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), m_name);
        if (s.backend == Backend::SQLite) {
            db.setDatabaseName(s.sqlitePath);
        } else {
            db.setHostName(s.host);
            db.setPort(s.port);
            db.setDatabaseName(s.database);
            db.setUserName(s.user);
            db.setPassword(s.password);
            if (!s.schema.isEmpty())
                db.setConnectOptions(QStringLiteral("options=-csearch_path=%1").arg(s.schema));
        }
        if (!db.open()) {
            const QString why = db.lastError().text();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(m_name);
            throw std::runtime_error(why.toStdString());
        }
        if (s.backend == Backend::SQLite)
            QSqlQuery(db).exec(QStringLiteral("PRAGMA busy_timeout = 5000"));
    }
    PlainConnection(const PlainConnection&) = delete;
    PlainConnection& operator=(const PlainConnection&) = delete;
    ~PlainConnection()
    {
        { QSqlDatabase::database(m_name).close(); }
        QSqlDatabase::removeDatabase(m_name);
    }
    // The driver's error text, empty when the statement ran.
    QString run(const QString& sql, const QVariantList& values = {})
    {
        QSqlQuery q(QSqlDatabase::database(m_name));
        bool ok = false;
        if (values.isEmpty()) {
            ok = q.exec(sql);
        } else {
            q.prepare(sql);
            for (int i = 0; i < values.size(); ++i)
                q.bindValue(i, values[i]);
            ok = q.exec();
        }
        return ok ? QString() : q.lastError().text() + QStringLiteral(" (") + q.lastError().nativeErrorCode() + ')';
    }
    // The statements in one transaction; the first error's text (the
    // statement named), empty when all ran and the transaction committed.
    QString runTogether(const QStringList& statements)
    {
        QSqlDatabase db = QSqlDatabase::database(m_name);
        if (!db.transaction())
            return db.lastError().text();
        for (const QString& sql : statements) {
            if (const QString error = run(sql); !error.isEmpty()) {
                db.rollback();
                return sql + QStringLiteral(": ") + error;
            }
        }
        return db.commit() ? QString() : db.lastError().text();
    }

private:
    QString m_name;
};

}  // namespace hotel::test
