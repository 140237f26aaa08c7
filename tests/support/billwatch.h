#pragma once
// Every write to a desk's bill tables goes through the bill's guard: on in
// every desk, outlet and banquet test through their fixtures. It hears each
// statement the test's database sends; a write (INSERT, UPDATE, DELETE) to
// one of a registered desk's bill tables (its order lines, bill header,
// discount inputs, printable lines) must name the bill it writes by its
// bound number (kotno = ?, kotno IN (...), an inserted kotno), and that bill
// must be one the guard has held (pos::billGuardHeardHook) since the path
// began, or a new bill the path made itself (its first line, before it has
// anything to hold). The settlement holds the bill's lines itself, a settled
// bill's rebill holds it by its settled row;
// the purge of bills done with before a date names none. What a test writes
// itself, outside a transaction, only makes its bills known. A write by line id alone, a write to a bill the guard
// never held (a move of lines with its own UPDATE), fails the test, naming
// the path and the statement. And the guard hears only registered desks: a
// desk that never calls pos::registerDesk fails the first test it writes in.
//
// A test that walks paths one by one calls path("name") before each: the
// bills held so far are forgotten, so each path must hold its own, and
// heard() tells whether the path passed the guard at all.

#include "core/db.h"
#include "pos/billguard.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <utility>
#include <gtest/gtest.h>

namespace hotel::test {

class BillWriteWatch {
public:
    void start(Database& db)
    {
        m_db = &db;
        readDesks();
        m_seen.clear();
        path(QStringLiteral("the test"));
        pos::billGuardHeardHook() = [this](const pos::Desk& d, qint64 bill) {
            readDesks();
            if (!m_keys.contains(d.id.key))
                m_faults << QStringLiteral("%1: the guard held a bill of the desk \"%2\", which is not registered "
                                           "(pos::registerDesk)")
                                .arg(m_path, d.id.key);
            m_held.insert(bill);
            m_seen.insert(bill);
            m_heard = true;
        };
        db.setStatementObserver([this](const QString& sql, const Params& params) { hear(sql, params); });
    }

    // The registered desks' tables, read again when a test registers one.
    void readDesks()
    {
        if (m_keys == pos::registeredDeskKeys())
            return;
        m_tables.clear();
        m_keys = pos::registeredDeskKeys();
        for (const pos::Desk& d : pos::registeredDesks())
            for (const QString& t : {d.orders.linesTable, d.bills.headerTable, d.bills.discountTable, d.bills.linesTable})
                if (!t.isEmpty())
                    m_tables.insert(t.toLower());
        m_settledTables.clear();
        for (const pos::Desk& d : pos::registeredDesks())
            if (!d.bills.settledTable.isEmpty())
                m_settledTables.insert(d.bills.settledTable.toLower());
    }

    // Fails the test on every write it saw past the guard; stops watching.
    void stop()
    {
        if (!m_db)
            return;
        m_db->setStatementObserver(nullptr);
        pos::billGuardHeardHook() = nullptr;
        m_db = nullptr;
        for (const QString& f : m_faults)
            ADD_FAILURE() << f.toStdString();
        m_faults.clear();
    }

    void path(const QString& name)
    {
        m_path = name;
        m_held.clear();
        m_made.clear();
        m_heard = false;
    }
    bool heard() const { return m_heard; }
    const QStringList& faults() const { return m_faults; }
    QStringList takeFaults() { return std::exchange(m_faults, {}); }

    // The bills a write names by a bound number, and whether it names any
    // other way (a number written in, a sub-select): exposed for its own test.
    struct Named {
        QVector<QVariant> bills;
        bool unbound = false;
    };
    static Named billsNamed(const QString& statement, const Params& params)
    {
        Named n;
        const QString s = statement.simplified();
        auto paramAt = [&](qsizetype pos) {
            const qsizetype index = s.left(pos).count(QLatin1Char('?'));
            if (index < params.size())
                n.bills << params.at(index);
        };
        static const QRegularExpression compared(QStringLiteral(R"(\bkotno\s*(=|IN)\s*(\(?)\s*(\?|[^ ,)]+))"),
                                                 QRegularExpression::CaseInsensitiveOption);
        for (auto it = compared.globalMatch(s); it.hasNext();) {
            const auto m = it.next();
            if (m.captured(3) != QLatin1String("?")) {
                n.unbound = true;
                continue;
            }
            if (m.captured(1).compare(QLatin1String("IN"), Qt::CaseInsensitive) == 0) {
                const qsizetype close = s.indexOf(QLatin1Char(')'), m.capturedStart(3));
                for (qsizetype p = m.capturedStart(3); p >= 0 && p < close; p = s.indexOf(QLatin1Char('?'), p + 1))
                    paramAt(p);
            } else {
                paramAt(m.capturedStart(3));
            }
        }
        static const QRegularExpression insertSelect(
            QStringLiteral(R"(^INSERT INTO [A-Za-z_0-9]+\s*\(([^)]*)\)\s*SELECT\s+)"), QRegularExpression::CaseInsensitiveOption);
        if (const auto m = insertSelect.match(s); m.hasMatch()) {
            QStringList columns = m.captured(1).split(QLatin1Char(','));
            for (QString& c : columns)
                c = c.trimmed().toLower();
            const qsizetype at = columns.indexOf(QStringLiteral("kotno"));
            // The at-th item of the select list, at the top level.
            int depth = 0, column = 0;
            qsizetype start = m.capturedEnd();
            for (qsizetype i = start; at >= 0 && i <= s.size(); ++i) {
                const QChar c = i < s.size() ? s.at(i) : QLatin1Char(',');
                if (c == QLatin1Char('('))
                    ++depth;
                else if (c == QLatin1Char(')'))
                    --depth;
                else if (c == QLatin1Char(',') && depth == 0) {
                    if (column == at) {
                        const QString item = s.mid(start, i - start).trimmed();
                        if (item == QLatin1String("?"))
                            paramAt(s.indexOf(QLatin1Char('?'), start));
                        else if (!item.contains(QRegularExpression(QStringLiteral(R"(\bkotno\b)"),
                                                                   QRegularExpression::CaseInsensitiveOption)))
                            n.unbound = true;  // a copy of a bill's own kotno is named by its WHERE
                        break;
                    }
                    ++column;
                    start = i + 1;
                }
            }
        }
        static const QRegularExpression insert(QStringLiteral(R"(^INSERT INTO [A-Za-z_0-9]+\s*\(([^)]*)\)\s*VALUES\s*)"),
                                               QRegularExpression::CaseInsensitiveOption);
        if (const auto m = insert.match(s); m.hasMatch()) {
            QStringList columns = m.captured(1).split(QLatin1Char(','));
            for (QString& c : columns)
                c = c.trimmed().toLower();
            const qsizetype at = columns.indexOf(QStringLiteral("kotno"));
            // Each row's values in turn: (v, v, ...), (v, ...) up to what
            // follows them (ON CONFLICT ...).
            qsizetype i = m.capturedEnd();
            while (at >= 0 && i < s.size() && s.at(i) == QLatin1Char('(')) {
                int depth = 0, column = 0;
                qsizetype valueStart = i + 1;
                for (++i; i < s.size(); ++i) {
                    const QChar c = s.at(i);
                    if (c == QLatin1Char('('))
                        ++depth;
                    else if ((c == QLatin1Char(',') || c == QLatin1Char(')')) && depth == 0) {
                        if (column == at) {
                            if (s.mid(valueStart, i - valueStart).trimmed() == QLatin1String("?"))
                                paramAt(s.indexOf(QLatin1Char('?'), valueStart));
                            else
                                n.unbound = true;
                        }
                        ++column;
                        valueStart = i + 1;
                        if (c == QLatin1Char(')')) {
                            ++i;
                            break;
                        }
                    } else if (c == QLatin1Char(')'))
                        --depth;
                }
                while (i < s.size() && (s.at(i) == QLatin1Char(',') || s.at(i) == QLatin1Char(' ')))
                    ++i;
            }
        }
        return n;
    }

    // Each statement the database sends.
    void hear(const QString& sql, const Params& params)
    {
        readDesks();
        const QString s = sql.simplified();
        const QString verb = s.section(QLatin1Char(' '), 0, 0).toUpper();
        if (verb != QLatin1String("UPDATE") && verb != QLatin1String("INSERT") && verb != QLatin1String("DELETE"))
            return;
        static const QRegularExpression target(QStringLiteral(R"(^(?:UPDATE|INSERT INTO|DELETE FROM)\s+([A-Za-z_0-9]+))"),
                                               QRegularExpression::CaseInsensitiveOption);
        const auto m = target.match(s);
        if (!m.hasMatch())
            return;
        const QString table = m.captured(1).toLower();
        // A settled bill's rebill holds the bill by its settled row, which the
        // guard, refusing a settled bill, does not hold.
        if (m_settledTables.contains(table)) {
            static const QRegularExpression settledHold(QStringLiteral(R"(^UPDATE \S+ SET paid = paid WHERE kotno = \?$)"),
                                                        QRegularExpression::CaseInsensitiveOption);
            if (settledHold.match(s).hasMatch() && !params.isEmpty()) {
                m_held.insert(params.at(0).toLongLong());
                m_seen.insert(params.at(0).toLongLong());
            }
            return;
        }
        if (!m_tables.contains(table))
            return;
        // A hold of the bill's lines: the guard's own, or the settlement's
        // (which takes a bill the guard, refusing a settled one, would not).
        static const QRegularExpression linesHold(QStringLiteral(R"(^UPDATE \S+ SET paid = paid WHERE kotno = \?)"),
                                                  QRegularExpression::CaseInsensitiveOption);
        if (linesHold.match(s).hasMatch()) {
            if (!params.isEmpty()) {
                m_held.insert(params.at(0).toLongLong());
                m_seen.insert(params.at(0).toLongLong());
            }
            return;
        }
        // The purge of what was settled or cancelled before a date takes
        // whole bills that are done with: none is changed.
        static const QRegularExpression purge(QStringLiteral(R"(^DELETE FROM \S+ WHERE date <= \? AND )"),
                                              QRegularExpression::CaseInsensitiveOption);
        if (purge.match(s).hasMatch())
            return;
        const Named n = billsNamed(s, params);
        // What a test writes itself to set a bill up goes outside any
        // transaction; the program's writes to a bill go inside the one its
        // guard holds the bill in.
        if (openTransactionCount() == 0) {
            for (const QVariant& b : n.bills)
                m_seen.insert(b.toLongLong());
            return;
        }
        if (n.bills.isEmpty()) {
            m_faults << QStringLiteral("%1: a write that names no bill by its number: %2").arg(m_path, s);
            return;
        }
        for (const QVariant& b : n.bills) {
            const qint64 bill = b.toLongLong();
            if (m_held.contains(bill) || m_made.contains(bill))
                continue;
            // A new bill (its first line, lines moved onto a number just
            // drawn): nothing to hold yet; the path made it.
            if (!m_seen.contains(bill)) {
                m_made.insert(bill);
                m_seen.insert(bill);
                continue;
            }
            m_faults << QStringLiteral("%1: a write to the bill %2, which its guard does not hold: %3")
                            .arg(m_path, QString::number(bill), s);
        }
    }

private:
    Database* m_db = nullptr;
    QSet<QString> m_tables, m_settledTables;
    QStringList m_keys;
    QSet<qint64> m_held, m_made, m_seen;
    QString m_path;
    bool m_heard = false;
    QStringList m_faults;
};

}  // namespace hotel::test
