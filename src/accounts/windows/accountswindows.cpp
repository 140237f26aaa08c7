/*
 * Ties window names to factories that show the matching form, so a window can be opened by its
 * name. Registering opens nothing; a form appears when its factory runs. Most factories only show
 * the form, while the advance window and the guest ledger also take a value from the opener.
 */
#include "accountswindows.h"

#include "frmaccounts_report.h"
#include "frmaccountsreport.h"
#include "frmadvpayment.h"
#include "frmadvreport.h"
#include "frmcitycollection.h"
#include "frmcityguestmodify.h"
#include "frmcompany.h"
#include "frmcompanyentry.h"
#include "frmcreditentry.h"
#include "frmdeleteaccledger2.h"
#include "frmduecardlist.h"
#include "frmfrontoffice.h"
#include "frmfrontofficenew.h"
#include "frmguestledger.h"
#include "frmmoneyreceipt.h"
#include "frmrefrenceentry.h"

#include "accounts/desk/ledgeredit.h"
#include "desktop/forms.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <typeindex>

namespace hotel::accounts {

void registerAccountsWindows()
{
    // The factories capture nothing and hold no pointer to a form, so a form closed in the
    // meantime leaves nothing dangling here.
    windows::registerWindow(QStringLiteral("frmcreditentry"), [] { showForm<frmcreditentry>(); });
    windows::registerWindow(QStringLiteral("frmcompany"), [] { showForm<frmcompany>(); });
    // The advance window reads the booking once, when it loads.
    windows::registerWindow(QStringLiteral("frmadvpayment"), windows::PreparingFactory([](const QVariant& how) {
                                // Has to be asked before showForm, because afterwards an instance
                                // exists in either case and the booking would never be set. A
                                // window already open keeps the booking it has.
                                const bool fresh = !forms::findInstance(typeid(frmadvpayment));
                                frmadvpayment& f = showForm<frmadvpayment>();
                                if (fresh) {
                                    // A value that is no map reads as an empty one, so regno and
                                    // key then arrive as empty texts.
                                    const QVariantMap m = how.toMap();
                                    f.setBooking(m.value(QStringLiteral("regno")).toString(),
                                                 m.value(QStringLiteral("key")).toString());
                                }
                            }));
    windows::registerWindow(QStringLiteral("frmFrontOfficeNew"), [] { showForm<frmFrontOfficeNew>(); });
    // The older collection reads the user's level at every opening, whichever
    // entry of the administrator's window opened it.
    windows::registerWindow(QStringLiteral("frmfrontoffice"), [] { showForm<frmfrontoffice>().applyRight(); });
    windows::registerWindow(QStringLiteral("frmDeleteAccLedger2"), [] { showForm<frmDeleteAccLedger2>(); });
    // The older editor asks no right: its access word is its lock.
    windows::registerWindow(QStringLiteral("frmDeleteAccLedger"), [] { showForm<frmDeleteAccLedger>(); });
    windows::registerWindow(QStringLiteral("frmCityCollection"), [] { showForm<frmCityCollection>(); });
    windows::registerWindow(QStringLiteral("frmDueCardList"), [] { showForm<frmDueCardList>(); });
    windows::registerWindow(QStringLiteral("frmCityGuestModify"), [] { showForm<frmCityGuestModify>(); });
    windows::registerWindow(QStringLiteral("frmGuestLedger"), windows::PreparingFactory([](const QVariant& how) {
                                frmGuestLedger& f = showForm<frmGuestLedger>();
                                // Unlike the advance window, this one takes a preset at every
                                // opening that brings one, even when it is already open. Without a
                                // value the form is left as it stands.
                                if (how.isValid())
                                    f.applyPreset(how);
                            }));
    windows::registerWindow(QStringLiteral("frmMoneyReceipt"), [] { showForm<frmMoneyReceipt>(); });
    windows::registerWindow(QStringLiteral("frmadvreport"), [] { showForm<frmadvreport>(); });
    windows::registerWindow(QStringLiteral("frmCompanyEntry"), [] { showForm<frmCompanyEntry>(); });
    windows::registerWindow(QStringLiteral("frmRefrenceEntry"), [] { showForm<frmRefrenceEntry>(); });
    // This name and the next differ by one underscore and open two different forms.
    windows::registerWindow(QStringLiteral("frmAccountsReport"), [] { showForm<frmAccountsReport>(); });
    windows::registerWindow(QStringLiteral("frmAccounts_Report"), [] { showForm<frmAccounts_Report>(); });
}

}  // namespace hotel::accounts
