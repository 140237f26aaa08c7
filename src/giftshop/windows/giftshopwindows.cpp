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
    // Opened by the administrator's hub, whose "Giftshop Rebill" entry asks no right.
    windows::registerWindow(QStringLiteral("frmGiftShopRebill"), [] { showForm<frmGiftShopRebill>(); });
}

}  // namespace hotel::giftshop
