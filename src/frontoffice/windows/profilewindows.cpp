/*
 * Ties the names of the guest windows to the code that shows them, so that other windows can open
 * them by name alone; the registration has to run before one of these names is used.
 */
#include "profilewindows.h"

#include "frmguestinfo.h"
#include "frmguestinfosearch.h"
#include "frmguestprofile.h"
#include "frmmembership.h"
#include "frmregsearch.h"

namespace hotel::frontoffice {

void registerGuestProfileWindows()
{
    // The room chart and the past-guest search start a profile here with a
    // hand-over map.
    windows::registerWindow(QStringLiteral("frmGuestProfile"), windows::PreparingFactory([](const QVariant& how) {
                                // The form is shown first and filled afterwards. A value that is
                                // no map converts to an empty one, so opening the window without a
                                // hand-over skips takeHandOver.
                                frmGuestProfile& f = showForm<frmGuestProfile>();
                                const QVariantMap m = how.toMap();
                                if (!m.isEmpty())
                                    f.takeHandOver(m);
                            }));
    windows::registerWindow(QStringLiteral("frmregsearch"), [] { showForm<frmregsearch>(); });
    windows::registerWindow(QStringLiteral("frmMembership"), [] { showForm<frmMembership>(); });
    windows::registerWindow(QStringLiteral("frmGuestInfo"), [] { showForm<frmGuestInfo>(); });
    windows::registerWindow(QStringLiteral("frmSearchGuest"), [] { showForm<frmSearchGuest>(); });
    windows::registerWindow(QStringLiteral("frmGuestInfoSearch"), [] { showForm<frmGuestInfoSearch>(); });
}

}  // namespace hotel::frontoffice
