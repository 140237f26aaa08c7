#include "reservationwindows.h"

#include "frmadsearch.h"
#include "frmadvancelist.h"
#include "frmhotel1.h"
#include "frmrlistres.h"
#include "common/ui.h"

namespace hotel::reservations {

void registerReservationWindows()
{
    windows::registerWindow(QStringLiteral("frmhotel1"), [] { showForm<frmhotel1>(); });
    windows::registerWindow(QStringLiteral("frmadsearch"), [] { showForm<frmadsearch>(); });
    windows::registerWindow(QStringLiteral("frmrlistRes"), [] { showForm<frmrlistRes>(); });
    windows::registerWindow(QStringLiteral("frmrlistResSub"), [] { showForm<frmrlistResSub>(); });
    // The booking lists hand their pick to the reservation form, as its Edit does.
    windows::registerWindow(QStringLiteral("frmadvancelist"), [] {
        frmhotel1& f = showForm<frmhotel1>();
        f.cmdEdit_Click();
    });
}

}  // namespace hotel::reservations
