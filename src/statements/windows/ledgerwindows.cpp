#include "ledgerwindows.h"

#include "frmsalesreport.h"

#include "desktop/forms.h"

namespace hotel::reports {

void registerLedgerWindows()
{
    // The main menu and the night-audit centre only show it.
    windows::registerWindow(QStringLiteral("frmSalesReport"), [](const QVariant&) { forms::show(&form<frmSalesReport>()); });
}

}  // namespace hotel::reports
