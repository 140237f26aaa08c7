/*
 * Ties each arrivals window name to a factory that builds and shows the window, so windows::open
 * can reach it by name alone.
 */
#include "arrivalswindows.h"

#include "frmadbooking.h"
#include "frmdaylongmain.h"
#include "frmdaylongreport.h"
#include "frmhotel3.h"
#include "frmroomlist.h"

namespace hotel::arrivals {

void registerArrivalsWindows()
{
    windows::registerWindow(QStringLiteral("frmAdbooking"), [] { showForm<frmAdbooking>(); });
    windows::registerWindow(QStringLiteral("frmAdbookingNoShow"), [] { showForm<frmAdbookingNoShow>(); });
    // The registration form hands over the stay it shows.
    windows::registerWindow(QStringLiteral("frmhotel3"), windows::PreparingFactory([](const QVariant& how) {
                                // The form is fetched first and shown last, so it already holds
                                // the stay from the caller's map when it appears.
                                frmhotel3& f = form<frmhotel3>();
                                f.takeStay(how.toMap());
                                forms::show(&f);
                            }));
    windows::registerWindow(QStringLiteral("frmRoomList"), [] { showForm<frmRoomList>(); });
    windows::registerWindow(QStringLiteral("frmDaylongMain"), [] { showForm<frmDaylongMain>(); });
    windows::registerWindow(QStringLiteral("frmDaylongReport"), [] { showForm<frmDaylongReport>(); });
}

}  // namespace hotel::arrivals
