#pragma once
// The permits past the closed day, as the hotel's books allow them: each
// right, what it is for, the tables its writer may write on a closed day,
// and whether its days may run over more than one day. Written out here,
// not read from the program: the permits the program opens are held to it
// (the tests' hook on every permit opened, testdb.cpp) and each table the
// database lets through under a right is checked against it
// (test_dbguards).

#include "core/businessdate.h"

#include <QStringList>

#include <vector>

namespace hotel::test {

struct DeclaredPastDayPermit {
    PastDayRight right;
    const char* task;
    QStringList tables;  // by name, letter case ignored
    bool span;           // from a first day up to the day before the business date; otherwise one day
};

inline const std::vector<DeclaredPastDayPermit>& declaredPastDayPermits()
{
    static const std::vector<DeclaredPastDayPermit> permits = {
        {PastDayRight::AdvancesMoved, "a booking's advances posted to the stay on the days they were taken",
         {QStringLiteral("s1")}, true},
        {PastDayRight::Rebill, "the main restaurant's Back Date rebill, on the settled bill's own date",
         {QStringLiteral("s1"), QStringLiteral("city")}, false},
        {PastDayRight::ServiceModify, "the service modify's date right, on the date the correction gives the line",
         {QStringLiteral("s1")}, false},
        {PastDayRight::OlderServiceUpdate, "the older service update, as the service modify", {QStringLiteral("s1")}, false},
        {PastDayRight::FrontOfficeRebill,
         "the older front-office rebill, the receiving room's line and the ledger rows on the payment's date",
         {QStringLiteral("s1"), QStringLiteral("city")}, false},
        {PastDayRight::EarlierBillToRoom, "a desk's bill of an earlier day settled to a room, on the bill's own date",
         {QStringLiteral("s1")}, false},
        {PastDayRight::OlderExchangeEntry, "the older exchange entry, on the day its date picker gives",
         {QStringLiteral("CurrencyEntry")}, false},
        {PastDayRight::CashierEntry, "the cashier's debit or credit entry, on the day its date picker gives",
         {QStringLiteral("city")}, false},
        {PastDayRight::OpeningRow, "a new account's opening row, on the day before the business date",
         {QStringLiteral("city")}, false},
        {PastDayRight::TableAdvanceDay, "a table-booking advance's ledger rows, on the day its Today picker gives",
         {QStringLiteral("city")}, false},
        {PastDayRight::EarlierBillToLedger, "a desk's bill of an earlier day settled to an account, its ledger rows on "
         "the bill's own date", {QStringLiteral("city")}, false},
    };
    return permits;
}

// A test that walks the rights, or writes a closed day as one writer would,
// opens any right by its value: the program's writers open only their own,
// each with its key (PastDayKey).
struct PastDayWriteForTests {
    static PastDayWrite open(Database& db, const HeldBusinessDate& held, PastDayRight why, const QDate& from,
                             const QDate& to)
    {
        return PastDayWrite(db, held, why, from, to);
    }
    static PastDayWrite open(Database& db, const HeldBusinessDate& held, PastDayRight why, const QDate& day)
    {
        return PastDayWrite(db, held, why, day, day);
    }
};

inline const DeclaredPastDayPermit* declaredPastDayPermit(PastDayRight right)
{
    for (const DeclaredPastDayPermit& p : declaredPastDayPermits())
        if (p.right == right)
            return &p;
    return nullptr;
}

}  // namespace hotel::test
