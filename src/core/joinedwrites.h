#pragma once
// Writes of one save that go to the server as one statement where it takes
// them so: PostgreSQL runs each write as a part of one WITH, all in the one
// statement, so a save over the network pays one round trip for them
// instead of one each; SQLite, in the process, runs them one by one in the
// order given, where a statement costs no round trip. The check-out sends
// the stay's departure, its guests', the room's and the check-out log's
// rows so.
//
// What the parts must be, so that together they leave what they leave one
// by one: plain INSERT, UPDATE or DELETE statements (none of them a WITH),
// each to a table of its own that no other part writes, and none reading a
// table another part writes (the parts read the rows as they stood before
// the statement). Nothing is returned of them. A table of one writer
// (Database::WriterScope) is written by that writer, never here; the
// database refuses it all the same.
//
//   sendWrites(db, {{"UPDATE rlist SET gust = 0 WHERE Room_No = ?", {room}},
//                   {"INSERT INTO user2(UserId, reg) VALUES(?, ?)", {user, card}}});

#include "core/db.h"

#include <QString>
#include <vector>

namespace hotel {

struct JoinedWrite {
    QString sql;
    Params params;
};

// The statement PostgreSQL runs the parts as, with their values in order;
// empty where each is sent alone.
std::pair<QString, Params> joinedWritesSql(const Dialect& dialect, const std::vector<JoinedWrite>& writes);

void sendWrites(Database& db, const std::vector<JoinedWrite>& writes);

}  // namespace hotel
