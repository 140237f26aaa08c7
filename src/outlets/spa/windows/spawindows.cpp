/*
 * Registers the SPA's windows under the names they are opened by. Registration only stores the
 * callbacks; a form is fetched and shown when its callback runs.
 */
#include "spawindows.h"

#include "frmspaorder.h"
#include "frmspamenu.h"
#include "frmspareport.h"

#include "common/formkit.h"
#include "common/forms.h"

namespace hotel::spa {

void registerSpaWindows()
{
    windows::registerWindow(QStringLiteral("frmSPAOrder"), [] { showForm<frmSPAOrder>(); });
    // The administrator's hub may hand over the pickers' dates and locks.
    windows::registerWindow(QStringLiteral("frmSPAreport"), windows::PreparingFactory([](const QVariant& how) {
                                auto& w = form<frmSPAreport>();
                                // Applied before the show, so the window first appears with its
                                // preset.
                                formkit::applyPreset(&w, how.toMap());
                                forms::show(&w);
                            }));
    windows::registerWindow(QStringLiteral("frmSPAMenu"), [] { showForm<frmSPAMenu>(); });
}

}  // namespace hotel::spa
