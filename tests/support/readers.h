#pragma once
// The readers a test's expectations share: an amount as a test writes it,
// and a report's formula by name. Once, here: test files are compiled in
// batches (a unity build), where a file's own copy would clash with its
// neighbour's.

#include "core/money.h"
#include "reportengine/report.h"
#include "reportengine/reportlayout.h"

#include <QString>
#include <stdexcept>
#include <string>

namespace hotel::test {

// An amount as a test writes it ("4500.00"); a text that is no amount stops
// the test.
inline Money amount(const char* text)
{
    const std::optional<Money> m = Money::parse(QString::fromLatin1(text));
    if (!m)
        throw std::invalid_argument(std::string("not an amount: ") + text);
    return *m;
}

// A formula's value as the report request carries it; one the request does
// not carry reads "<no formula NAME>", so that it is never taken for an
// empty one.
inline QString formula(const report::ReportRequest& r, const QString& name)
{
    bool found = false;
    const QString value = report::formulaValue(r.formulas, name, &found);
    return found ? value : QStringLiteral("<no formula %1>").arg(name);
}

}  // namespace hotel::test
