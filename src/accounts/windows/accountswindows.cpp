#include "accountswindows.h"

#include "frmcompany.h"
#include "frmcreditentry.h"

#include "common/forms.h"

namespace hotel::accounts {

void registerAccountsWindows()
{
    windows::registerWindow(QStringLiteral("frmcreditentry"), [] { showForm<frmcreditentry>(); });
    windows::registerWindow(QStringLiteral("frmcompany"), [] { showForm<frmcompany>(); });
}

}  // namespace hotel::accounts
