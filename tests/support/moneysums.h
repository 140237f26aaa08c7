#pragma once
// Amounts to the millionth whose sum a double adds up wrong, for the tests
// that every sum of money the databases make is exact: what PostgreSQL's
// NUMERIC gives, to the millionth.

#include "core/money.h"

#include <QtGlobal>

#include <vector>

namespace hotel::test {

// `n` amounts between 1 and 1,000,000 Taka, each with six places, the same
// at every run.
inline std::vector<Money> millionthAmounts(int n)
{
    std::vector<Money> out;
    quint64 x = 88172645463325252ULL;
    for (int i = 0; i < n; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        out.push_back(Money::fromMillionths(qint64(1'000'000 + x % 999'999'000'000ULL)));
    }
    return out;
}

// Their exact sum.
inline Money exactTotal(const std::vector<Money>& amounts)
{
    Money sum;
    for (const Money& m : amounts)
        sum += m;
    return sum;
}

// Their sum as doubles added in order, read as an amount: what a floating
// sum of the stored amounts gives.
inline Money floatingTotal(const std::vector<Money>& amounts)
{
    double sum = 0;
    for (const Money& m : amounts)
        sum += m.toDouble();
    return Money::fromDouble(sum);
}

}  // namespace hotel::test
