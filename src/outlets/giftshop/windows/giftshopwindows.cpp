/*
 * Ties three window names to callbacks that show the matching gift shop form; a form is shown when
 * its callback runs, not at registration.
 */
#include "giftshopwindows.h"

#include "frmgfmenu.h"
#include "frmgforder.h"
#include "frmgfreport.h"

#include "common/forms.h"

namespace hotel::giftshop {

void registerGiftShopWindows()
{
    windows::registerWindow(QStringLiteral("frmGFOrder"), [] { showForm<frmGFOrder>(); });
    windows::registerWindow(QStringLiteral("frmGFMenu"), [] { showForm<frmGFMenu>(); });
    windows::registerWindow(QStringLiteral("frmGFReport"), [] { showForm<frmGFReport>(); });
}

}  // namespace hotel::giftshop
