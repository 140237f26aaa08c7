/*
 * Seeds the ledger accounts a derived test starts from and offers helpers to add accounts, count
 * rows and read the city table back. The reports folder, the user and the shift are shared state
 * set in prepare(), after the base has prepared; TearDown() resets the folder before the base
 * takes the rest down. A subclass that overrides either has to call this one too.
 */
#pragma once
// A database with the card-type accounts, a company and a bank the cashier
// and the advances book on, a clerk on shift 2 and the business day
// 17 December 2026.

#include "core/db.h"
#include "core/globals.h"
#include "core/money.h"
#include "reportengine/report.h"
#include "support/staybuilder.h"
#include "support/testdb.h"
#include "support/readers.h"

#include <gtest/gtest.h>

using hotel::test::amount;
using hotel::test::formula;

class AccountsTest : public hotel::test::DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        hotel::report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
        hotel::G().UserId = QStringLiteral("CLERK");
        hotel::G().ShiftId = 2;
        setBusinessDate(QDate(2026, 12, 17));
        addAccount("HA0131", "AMEX CREDIT CARD (CBL)", 3.5);
        addAccount("HA0129", "MASTER CREDIT CARD (PBL)", 1.5);
        addAccount("HA0124", "NEXUS CREDIT CARD (DBBL)", 2.5);
        addAccount("HA0114", "MASTER CARD (SCB)", 2.0);
        // An empty variant stands for an account with no card commission, as distinct from a
        // commission of zero.
        addAccount("HA0116", "BKASH", QVariant());
        addAccount("HA0117", "CHEQUE ACCOUNT", QVariant(), "BANK");
        addAccount("HA0300", "ACME TRADING", QVariant(), "COMPANY");
    }

    void TearDown() override
    {
        hotel::report::setReportsFolder(QString());
        DbTest::TearDown();
    }

    // The percentage goes into CA_ADJUST, and each account gets the address "Dhaka", which the
    // statement tests read back.
    void addAccount(const QString& no, const QString& name, const QVariant& pct,
                    const QString& ledger = QStringLiteral("CREDIT CARD"))
    {
        database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_ADDRESS, CA_LEDGER, CA_ADJUST) VALUES(?,?,?,?,?)",
                        {no, name, QStringLiteral("Dhaka"), ledger, pct});
    }
    int count(const QString& sql, const hotel::Params& p = {})
    {
        return static_cast<int>(hotel::variantNumber(database().scalar(sql, p)));
    }
    // The city rows in the order written.
    hotel::RecordSet cityRows()
    {
        return database().query("SELECT AC_NO, AC_NAME, BY, DR, CR, CR_Type, PERTICULAR, Card, fldShiftId, S1Id, REF, "
                                "BILL_NO, LedgerType, TYPE, PERSON, UserId, SourceKind FROM city ORDER BY ItemId");
    }
};
