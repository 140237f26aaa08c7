#include "saleswindows.h"

#include "daysheetwindow.h"
#include "frmbusinessreport.h"
#include "frmsalesmact.h"
#include "frmsalesmatkreport.h"
#include "frmsalesmenu.h"
#include "frmvendor.h"
#include "desktop/forms.h"

namespace hotel::sales {

void registerSalesWindows()
{
    windows::registerWindow(QStringLiteral("frmVendor"), [] { showForm<frmVendor>(); });
    windows::registerWindow(QStringLiteral("frmSalesMAct"), [] { showForm<frmSalesMAct>(); });
    windows::registerWindow(QStringLiteral("frmSalesMATKReport"), [] { showForm<frmSalesMATKReport>(); });
    // Never unloaded by its openers: an open one comes forward with its dates.
    windows::registerWindow(QStringLiteral("frmBusinessReport"), [] { showForm<frmBusinessReport>(); });
    windows::registerWindow(QStringLiteral("frmSalesReservation"), [] { showForm<frmSalesReservation>(); });
    windows::registerWindow(QStringLiteral("frmSalesBanquetLeads"), [] { showForm<frmSalesBanquetLeads>(); });
    windows::registerWindow(QStringLiteral("frmSalesCommentsOrObservations"),
                            [] { showForm<frmSalesCommentsOrObservations>(); });
    windows::registerWindow(QStringLiteral("frmSalesOfferLetters"), [] { showForm<frmSalesOfferLetters>(); });
    windows::registerWindow(QStringLiteral("frmSalesGuestEntertainments"),
                            [] { showForm<frmSalesGuestEntertainments>(); });
    windows::registerWindow(QStringLiteral("frmSalesOtherActivities"), [] { showForm<frmSalesOtherActivities>(); });
    // The main window loads the sales menu hidden ("load-hidden"); nothing
    // shows it.
    windows::registerWindow(QStringLiteral("frmSalesMenu"), [](const QVariant& how) {
        frmSalesMenu& f = form<frmSalesMenu>();
        if (how.toString() != QLatin1String("load-hidden"))
            forms::show(&f);
    });
}

}  // namespace hotel::sales
