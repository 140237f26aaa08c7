#pragma once

// A name the clerk typed in part ("ab", "perf"), compared with the stored
// names it begins: without regard to letter case on both databases, as the
// database compares every other text. A text column compares so by its own
// collation (NOCASE, citext), but a part of it (SUBSTR) is a plain text,
// which both databases compare letter by letter: "ab" would find nothing
// for "ABDUL KARIM". The typed text is compared over its whole length,
// blanks included, and bound as a value; the expression comes from code.
//
//   db.query("SELECT ... WHERE " + typedPrefixSql("repname"), typedPrefixParams(typed));

#include <QString>
#include <QVariantList>

namespace hotel {

// The condition: `expr` begins with the typed text. Two values follow it,
// in this order: typedPrefixParams.
QString typedPrefixSql(const QString& expr);
QVariantList typedPrefixParams(const QString& typed);

}  // namespace hotel
