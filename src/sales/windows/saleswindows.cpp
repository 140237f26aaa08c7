#include "saleswindows.h"

#include "daysheetwindow.h"
#include "frmbusinessreport.h"
#include "frmsalesmact.h"
#include "frmsalesmatkreport.h"
#include "frmsalesmenu.h"
#include "frmvendor.h"
#include "desktop/forms.h"
#include "freshform.h"

namespace hotel::sales {

namespace {

// The sales menu's buttons open a sheet "afresh": an open one is closed and
// a new one loads on the business date. The main menu brings an open one
// forward as it is.
template <class T>
windows::PreparingFactory sheet()
{
    return [](const QVariant& how) {
        if (how.toString() == QLatin1String("afresh"))
            forms::show(&freshForm<T>());
        else
            showForm<T>();
    };
}

}  // namespace

void registerSalesWindows()
{
    windows::registerWindow(QStringLiteral("frmVendor"), [] { showForm<frmVendor>(); });
    windows::registerWindow(QStringLiteral("frmSalesMAct"), sheet<frmSalesMAct>());
    windows::registerWindow(QStringLiteral("frmSalesMATKReport"), [] { showForm<frmSalesMATKReport>(); });
    // Never unloaded by its openers: an open one comes forward with its dates.
    windows::registerWindow(QStringLiteral("frmBusinessReport"), [] { showForm<frmBusinessReport>(); });
    windows::registerWindow(QStringLiteral("frmSalesReservation"), sheet<frmSalesReservation>());
    windows::registerWindow(QStringLiteral("frmSalesBanquetLeads"), sheet<frmSalesBanquetLeads>());
    windows::registerWindow(QStringLiteral("frmSalesCommentsOrObservations"), sheet<frmSalesCommentsOrObservations>());
    windows::registerWindow(QStringLiteral("frmSalesOfferLetters"), sheet<frmSalesOfferLetters>());
    windows::registerWindow(QStringLiteral("frmSalesGuestEntertainments"), sheet<frmSalesGuestEntertainments>());
    windows::registerWindow(QStringLiteral("frmSalesOtherActivities"), sheet<frmSalesOtherActivities>());
    // The main window loads the sales menu hidden ("load-hidden"); nothing
    // shows it.
    windows::registerWindow(QStringLiteral("frmSalesMenu"), [](const QVariant& how) {
        frmSalesMenu& f = form<frmSalesMenu>();
        if (how.toString() != QLatin1String("load-hidden"))
            forms::show(&f);
    });
}

}  // namespace hotel::sales
