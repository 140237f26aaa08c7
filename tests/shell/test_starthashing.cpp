// A start registers every subsystem's tables and brings the database up to
// date. The access words delivered with the system are stored as hashes,
// which cost a good part of a second each by design: they are made when the
// step that writes them runs on a new database, and a start of a database
// that has them hashes nothing.

#include "core/password.h"
#include "core/schema.h"
#include "folio/checkout.h"
#include "nightaudit/closeaccess.h"
#include "shell/schemas.h"
#include "support/testdb.h"

using namespace hotel;
using hotel::test::DbTest;

class StartHashing : public DbTest {};

TEST_F(StartHashing, ASecondStartHashesNothing)
{
    // The test's database is one the program has already started on.
    const qint64 before = passwordHashes();
    shell::registerSchemas();
    schema::upgrade(database());
    EXPECT_EQ(passwordHashes() - before, 0);
}

class NewDatabaseHashing : public DbTest {
protected:
    bool preparedSchema() const override { return false; }
};

TEST_F(NewDatabaseHashing, ANewDatabaseHashesEachDeliveredWordOnceAndItOpensWhatItShould)
{
    const qint64 before = passwordHashes();
    shell::registerSchemas();
    EXPECT_EQ(passwordHashes() - before, 0) << "registering the modules hashes nothing";
    schema::upgrade(database());
    // Check-out, group check-out, day close, room rent, the two service
    // modify words and make vacant dirty.
    EXPECT_EQ(passwordHashes() - before, 7);
    EXPECT_EQ(folio::checkOutAccess(database(), "checkout"), folio::CheckOutAccess::CheckOut);
    EXPECT_EQ(folio::checkOutAccess(database(), "GROUPOUT"), folio::CheckOutAccess::GroupCheckOut);
    EXPECT_EQ(nightaudit::closeAccess(database(), "harpoons"), nightaudit::CloseAccess::DayClose);
    EXPECT_EQ(nightaudit::closeAccess(database(), "GLACIERS"), nightaudit::CloseAccess::RoomRent);

    const qint64 second = passwordHashes();
    shell::registerSchemas();
    schema::upgrade(database());
    EXPECT_EQ(passwordHashes() - second, 0);
}
