#pragma once
// The administration tests' small world: a logged-in Administrator, a
// business date, rights rows written by name, and stand-ins for the windows
// the administrator's window opens that record what they were handed.

#include "accounts/windows/accountswindows.h"
#include "reservationcharts/windows/availabilitywindows.h"
#include "admin/rights.h"
#include "admin/windows/adminwindows.h"
#include "admin/windows/frmnightaudit.h"
#include "banquets/windows/banquetwindows.h"
#include "exchange/windows/exchangewindows.h"
#include "laundry/windows/laundrywindows.h"
#include "outlets/windows/outletwindows.h"
#include "spa/windows/spawindows.h"
#include "reportlauncher/windows/reportdeskwindows.h"
#include "desktop/forms.h"
#include "support/testdb.h"
#include "statements/windows/statementwindows.h"

#include <QVariantMap>

class AdminTest : public hotel::test::DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        addUser("BOSS", "pw", "Administrator");
        login("BOSS");
        setBusinessDate(QDate(2024, 3, 15));
    }
    void TearDown() override
    {
        removeStandIns();
        DbTest::TearDown();
    }

    void login(const QString& id) { hotel::G().UserId = id.toUpper(); }

    int count(const QString& sql, const hotel::Params& p = {})
    {
        return static_cast<int>(hotel::variantNumber(database().scalar(sql, p)));
    }

    // ---- rights rows
    void reportRight(const QString& user, const QString& report, const QVariant& level)
    {
        database().exec("INSERT INTO tbUserPermission(UserId, ReportName, Permission) VALUES(?, ?, ?)",
                        {user, report, level});
    }
    void moduleRight(const QString& user, const QString& module, const QString& flag)
    {
        database().exec("INSERT INTO tbUserPermissionFr(UserId, ReportName, fldAdd, fldEdit, fldDelete) "
                        "VALUES(?, ?, ?, ?, ?)",
                        {user, module, flag, flag, flag});
    }
    void adminOption(const QString& user, const QString& option, int permission)
    {
        database().exec("INSERT INTO tbUserPermissionAdmin(UserId, OptionName, Permission) VALUES(?, ?, ?)",
                        {user, option, permission});
    }
    QStringList moduleRow(const QString& user, const QString& module)
    {
        hotel::RecordSet rs = database().query(
            "SELECT fldAdd, fldEdit, fldDelete FROM tbUserPermissionFr WHERE UserId = ? AND ReportName = ?",
            {user, module});
        if (rs.isEmpty())
            return {};
        return {rs.text(0), rs.text(1), rs.text(2)};
    }

    // ---- the administrator's window
    hotel::frmNightAudit& hub() { return hotel::form<hotel::frmNightAudit>(); }
    // Refresh closes the window and loads a new one.
    hotel::frmNightAudit& refreshed()
    {
        hub().cmdRefresh_Click();
        return hub();
    }

    // Windows not installed yet, standing in to record what they are handed.
    struct Opened {
        QString window;
        QVariantMap how;
    };
    QVector<Opened> opened;
    void standIn(const QStringList& names)
    {
        for (const QString& n : names) {
            hotel::windows::registerWindow(n, [this, n](const QVariant& how) { opened.push_back({n, how.toMap()}); });
            m_standIns << n;
        }
    }
    // Back to the registry as the program has it.
    void removeStandIns()
    {
        for (const QString& w : m_standIns)
            hotel::windows::unregisterWindow(w);
        m_standIns.clear();
        // The installed windows a stand-in took the place of come back.
        hotel::admin::registerAdminWindows();
        hotel::exchange::registerExchangeWindows();
        hotel::accounts::registerAccountsWindows();
        hotel::banquets::registerBanquetWindows();
        hotel::outlets::registerOutletWindows();
        hotel::reports::registerStatementWindows();
        hotel::reportdesk::registerReportDeskWindows();
        hotel::availability::registerAvailabilityWindows();
        hotel::spa::registerSpaWindows();
        hotel::laundry::registerLaundryWindows();
    }
    Opened lastOpened() const { return opened.isEmpty() ? Opened{} : opened.last(); }

private:
    QStringList m_standIns;
};
