#include "giftshopwindows.h"

#include "frmgfmenu.h"
#include "frmgforder.h"
#include "frmgfreport.h"

#include "frmgiftshoprebill.h"

#include "pos/rebillreads.h"
#include "desktop/formkit.h"
#include "desktop/forms.h"
#include "core/globals.h"
#include "desktop/ui.h"

namespace hotel::giftshop {

void registerGiftShopWindows()
{
    windows::registerWindow(QStringLiteral("frmGFOrder"), [] { showForm<frmGFOrder>(); });
    windows::registerWindow(giftShopCatalogue().window, [] { showForm<frmGFMenu>(); });
    windows::nameWindowClass<frmGFMenu>(giftShopCatalogue().window);
    windows::nameWindowClass<frmGFReport>(giftShopReportForm().window);
    // The administrator's hub may hand over the pickers' dates and locks.
    windows::registerWindow(giftShopReportForm().window, windows::PreparingFactory([](const QVariant& how) {
                                auto& f = form<frmGFReport>();
                                formkit::applyPreset(&f, how.toMap());
                                forms::show(&f);
                            }));
    // Opened only by a user holding the rebill's right (or just past the rebill password).
    windows::registerWindow(QStringLiteral("frmGiftShopRebill"), [] {
        if (!pos::mayOpenRebill(db(), giftShopDesk(), G().UserId.toString(), G().PasswordPurpose)) {
            ui::msgBox(QStringLiteral("Sorry, you have no permission to rebill ...!!!"), ui::Icon::Information,
                       QStringLiteral("Warning"));
            return;
        }
        G().PasswordPurpose = 0;
        showForm<frmGiftShopRebill>();
    });
}

}  // namespace hotel::giftshop
