#include "spawindows.h"

#include "frmspaorder.h"

#include "frmsparebill.h"

#include "outlets/rebill.h"
#include "common/forms.h"
#include "common/globals.h"
#include "common/ui.h"

namespace hotel::spa {

void registerSpaWindows()
{
    windows::registerWindow(QStringLiteral("frmSPAOrder"), [] { showForm<frmSPAOrder>(); });
    // Opened only by a user holding the rebill's right (or just past the rebill password).
    windows::registerWindow(QStringLiteral("frmSPARebill"), [] {
        if (!outlets::mayOpenRebill(db(), spaDesk(), G().UserId.toString(), G().PasswordPurpose)) {
            ui::msgBox(QStringLiteral("Sorry, you have no permission to rebill ...!!!"), ui::Icon::Information,
                       QStringLiteral("Warning"));
            return;
        }
        G().PasswordPurpose = 0;
        showForm<frmSPARebill>();
    });
}

}  // namespace hotel::spa
