/*
 * Binds the name of each laundry window to a function that opens its form, so a caller needs only
 * the name. The catalogue and report windows take their names from their definitions, and the same
 * names are tied to their form classes. The bill update form is the one opened behind a permission
 * test.
 */
#include "laundrywindows.h"

#include "frmhkbillupdate.h"
#include "frmhkmenu.h"
#include "frmhkordertake.h"
#include "frmhkreport.h"
#include "frmhldorder.h"

#include "desktop/formkit.h"
#include "desktop/forms.h"
#include "core/globals.h"
#include "desktop/ui.h"
#include "laundry/billupdate.h"

namespace hotel::laundry {

void registerLaundryWindows()
{
    windows::registerWindow(QStringLiteral("frmHKOrderTake"), [] { showForm<frmHKOrderTake>(); });
    windows::registerWindow(QStringLiteral("frmHLDOrder"), [] { showForm<frmHLDOrder>(); });
    windows::registerWindow(laundryCatalogue().window, [] { showForm<frmHKMenu>(); });
    windows::nameWindowClass<frmHKMenu>(laundryCatalogue().window);
    windows::nameWindowClass<frmHKreport>(laundryReportForm().window);
    // The hub hands over the pickers' dates and whether they may be changed.
    windows::registerWindow(laundryReportForm().window, windows::PreparingFactory([](const QVariant& how) {
                                auto& f = form<frmHKreport>();
                                // Applied before the form is shown, so it appears with the hub's
                                // values already set.
                                formkit::applyPreset(&f, how.toMap());
                                forms::show(&f);
                            }));
    windows::registerWindow(QStringLiteral("frmHKBillUpdate"), [] {
        // Opened only through the prompt's housekeeping password or the option.
        if (!mayUpdateBills(db(), G().UserId.toString(), G().PasswordGrant)) {
            ui::msgBox(QStringLiteral("Sorry, you have no permission to update this bill ...!!!"), ui::Icon::Information,
                       QStringLiteral("Warning"));
            return;
        }
        // A grant serves one opening: cleared here, it cannot admit the next one, while a refused
        // attempt returns above and leaves it as it was.
        G().PasswordGrant = 0;
        showForm<frmHKBillUpdate>();
    });
}

}  // namespace hotel::laundry
