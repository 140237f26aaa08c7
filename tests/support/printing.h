#pragma once
// How a failed expectation shows the project's values: a text in quotes, a
// list one item a line, an amount as it is written. Once for every test
// file: test files are compiled in batches (a unity build), where two
// definitions of one printer would clash. GoogleTest finds a printer by the
// value's namespace, so each stands in its type's.

#include "core/money.h"

#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << l.join(QLatin1Char('\n')).toStdString(); }

namespace hotel {
inline void PrintTo(const Money& m, std::ostream* os) { *os << m.toString().toStdString(); }
}  // namespace hotel
