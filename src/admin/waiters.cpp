/*
 * Turns the texts typed for a staff member into rows of tblWaiter, and a guest message into a row
 * of tblMessage. Adding and editing read the id through one helper, then look for a duplicate and
 * write inside one transaction, so a refusal returns before the commit. Deleting and messages are
 * single calls that open no transaction here.
 */
#include "waiters.h"

namespace hotel::admin {

namespace {

// Parsed as 64 bits so that the range is tested before the value is narrowed: " 12 " gives 12,
// while "2147483648" parses but is refused. On false, id keeps the value it had.
bool wholeId(const QString& text, int& id)
{
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    if (!ok || n < kLeastWaiterId || n > kMostWaiterId)
        return false;
    id = int(n);
    return true;
}

}  // namespace

WaiterSaveResult addWaiter(Database& db, const WaiterTexts& t)
{
    WaiterSaveResult r;
    if (t.id.isEmpty())
        r.kind = WaiterSaveResult::IdEmpty;
    else if (t.name.isEmpty())
        r.kind = WaiterSaveResult::NameEmpty;
    else if (t.address.isEmpty())
        r.kind = WaiterSaveResult::AddressEmpty;
    int id = 0;
    if (r.kind == WaiterSaveResult::Saved && !wholeId(t.id, id))
        r.kind = WaiterSaveResult::BadId;
    if (r.kind != WaiterSaveResult::Saved)
        return r;
    db.retrying([&] {
        Transaction tx(db);
        // Set anew at the start of the lambda, so that a refusal from an earlier attempt does not
        // outlive it.
        r.kind = WaiterSaveResult::Saved;
        if (db.exists(QStringLiteral("SELECT 1 FROM tblWaiter WHERE waiterno = ?"), {id})) {
            r.kind = WaiterSaveResult::DuplicateId;
            return;
        }
        db.exec(QStringLiteral("INSERT INTO tblWaiter(waiterno, Name, Address) VALUES(?, ?, ?)"), {id, t.name, t.address});
        tx.commit();
    });
    return r;
}

WaiterSaveResult updateWaiter(Database& db, int oldId, const WaiterTexts& t)
{
    WaiterSaveResult r;
    int id = 0;
    if (!wholeId(t.id, id)) {
        r.kind = WaiterSaveResult::BadId;
        return r;
    }
    db.retrying([&] {
        Transaction tx(db);
        r.kind = WaiterSaveResult::Saved;
        // An id left as it was skips this test, or the row would be found as its own duplicate.
        if (id != oldId && db.exists(QStringLiteral("SELECT 1 FROM tblWaiter WHERE waiterno = ?"), {id})) {
            r.kind = WaiterSaveResult::DuplicateId;
            return;
        }
        // No row changed means that none has oldId any more.
        if (db.exec(QStringLiteral("UPDATE tblWaiter SET waiterno = ?, Name = ?, Address = ? WHERE waiterno = ?"),
                    {id, t.name, t.address, oldId})
            == 0) {
            r.kind = WaiterSaveResult::NotFound;
            return;
        }
        tx.commit();
    });
    return r;
}

WaiterSaveResult deleteWaiter(Database& db, int id)
{
    WaiterSaveResult r;
    if (db.exec(QStringLiteral("DELETE FROM tblWaiter WHERE waiterno = ?"), {id}) == 0)
        r.kind = WaiterSaveResult::NotFound;
    return r;
}

void saveMessage(Database& db, const MessageData& d)
{
    WorkTable(db, QStringLiteral("tblMessage"))
        .insert({QStringLiteral("user_Name"), QStringLiteral("message"), QStringLiteral("date"), QStringLiteral("hr"),
                 QStringLiteral("mint")},
                {d.forWhom, d.message, d.date, d.hour.toInt(), d.minute.toInt()});
}

}  // namespace hotel::admin
