#pragma once
// The outlets by their description's key, for tests that take every desk as
// a column of their table, and those the tests of one outlet name.

#include "outlets/outlet.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace hotel::test {

inline const outlets::Outlet& outletOf(const QString& key)
{
    for (const outlets::Outlet& o : outlets::outletDescriptions())
        if (o.id.key == key)
            return o;
    throw std::logic_error("no outlet " + key.toStdString());
}

inline const outlets::Outlet& bar() { return outletOf(QStringLiteral("bar")); }
inline const outlets::Outlet& poolBar() { return outletOf(QStringLiteral("poolbar")); }
inline const outlets::Outlet& fineDining() { return outletOf(QStringLiteral("finedining")); }

// The row of a table of desks (each row's `outlet` its description's key)
// that is the desk's; null where the table has no row for it.
template <class Row, std::size_t N>
const Row* rowOfOutlet(const Row (&rows)[N], const QString& key)
{
    for (const Row& r : rows)
        if (key == QLatin1String(r.outlet))
            return &r;
    return nullptr;
}

inline std::vector<QString> outletKeys()
{
    std::vector<QString> keys;
    for (const outlets::Outlet& o : outlets::outletDescriptions())
        keys.push_back(o.id.key);
    return keys;
}

}  // namespace hotel::test
