/*
 * Ties window names to the code that opens them, so a window can be opened by name without knowing
 * its class. Four names show their form as it is; the report's takes a value from the caller
 * first.
 */
#include "exchangewindows.h"

#include "frmcurrencyentry.h"
#include "frmcurrencyreport.h"
#include "frmcurrencytoday.h"
#include "frmforeigncurrency.h"
#include "frmrlistexchange.h"

#include "desktop/forms.h"

namespace hotel::exchange {

void registerExchangeWindows()
{
    windows::registerWindow(QStringLiteral("frmCurrencyEntry"), [] { showForm<frmCurrencyEntry>(); });
    windows::registerWindow(QStringLiteral("frmCurrencyToday"), [] { showForm<frmCurrencyToday>(); });
    windows::registerWindow(QStringLiteral("frmrlistExchange"), [] { showForm<frmrlistExchange>(); });
    windows::registerWindow(QStringLiteral("frmForeignCurrency"), [] { showForm<frmForeignCurrency>(); });
    // The administrator's window presets the options and the dates before it shows.
    windows::registerWindow(QStringLiteral("frmCurrencyReport"), [](const QVariant& how) {
        frmCurrencyReport& f = form<frmCurrencyReport>();
        // A value that holds no map reads as an empty one.
        f.applyPreset(how.toMap());
        forms::show(&f);
    });
}

}  // namespace hotel::exchange
