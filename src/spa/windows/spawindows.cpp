#include "spawindows.h"

#include "frmspaorder.h"
#include "frmspamenu.h"
#include "frmspareport.h"

#include "frmsparebill.h"

#include "pos/rebillreads.h"
#include "desktop/formkit.h"
#include "desktop/forms.h"
#include "core/globals.h"
#include "desktop/ui.h"

namespace hotel::spa {

void registerSpaWindows()
{
    windows::registerWindow(QStringLiteral("frmSPAOrder"), [] { showForm<frmSPAOrder>(); });
    // Opened only by a user holding the rebill's right (or just past the rebill password).
    windows::registerWindow(QStringLiteral("frmSPARebill"), [] {
        if (!pos::mayOpenRebill(db(), spaDesk(), G().UserId.toString(), G().PasswordGrant)) {
            ui::msgBox(QStringLiteral("Sorry, you have no permission to rebill ...!!!"), ui::Icon::Information,
                       QStringLiteral("Warning"));
            return;
        }
        G().PasswordGrant = 0;
        showForm<frmSPARebill>();
    });
    // The administrator's hub may hand over the pickers' dates and locks.
    windows::registerWindow(QStringLiteral("frmSPAreport"), windows::PreparingFactory([](const QVariant& how) {
                                auto& w = form<frmSPAreport>();
                                formkit::applyPreset(&w, how.toMap());
                                forms::show(&w);
                            }));
    windows::registerWindow(spaCatalogue().window, [] { showForm<frmSPAMenu>(); });
    windows::nameWindowClass<frmSPAMenu>(spaCatalogue().window);
}

}  // namespace hotel::spa
