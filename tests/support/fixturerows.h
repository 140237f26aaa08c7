#pragma once
// Rows the tests' support writes as a fixture does (the builders, a test's
// own rows of earlier days): while a FixtureRows is open, a statement sent
// outside a transaction passes the database's own refusals
// (Database::setFixtureSeeding); in a transaction begun meanwhile they hold,
// as in every save. It may not begin the seeding inside a transaction (that
// transaction's own rows would pass), so a builder runs outside a test's own
// transaction. A test's body runs with the seeding ended
// (DatabaseTest::SetUp), as at a workstation. Nested, the outer one decides.

#include "core/db.h"

namespace hotel::test {

class FixtureRows {
public:
    explicit FixtureRows(Database& db) : m_db(db), m_was(Database::fixtureSeeding())
    {
        if (!m_was)
            Database::setFixtureSeeding(m_db, true);
    }
    ~FixtureRows()
    {
        if (!m_was)
            Database::setFixtureSeeding(m_db, false);
    }
    FixtureRows(const FixtureRows&) = delete;
    FixtureRows& operator=(const FixtureRows&) = delete;

private:
    Database& m_db;
    bool m_was;
};

}  // namespace hotel::test
