#include "roomchartwindows.h"

#include "frmRoomChange.h"
#include "frmbirthday.h"
#include "frmroomcntl.h"
#include "frmroominfo.h"
#include "frmroomstatus.h"
#include "frmroomstatusReport.h"
#include "groupwindows.h"

#include <QComboBox>

namespace hotel {

void registerRoomChart()
{
    // Reopening the chart from the main window reloads it.
    windows::registerWindow(QStringLiteral("frmroomcntl"), [] { frmroomcntl::reload(); });
    // The registration form hands over the room of the stay it shows.
    windows::registerWindow(QStringLiteral("frmRoomChange"), windows::PreparingFactory([](const QVariant& how) {
                                frmRoomChange& f = showForm<frmRoomChange>();
                                const QVariantMap m = how.toMap();
                                if (m.contains(QStringLiteral("cboSingleOccupied")))
                                    f.cboSingleOccupied->setEditText(m.value(QStringLiteral("cboSingleOccupied")).toString());
                            }));
    windows::registerWindow(QStringLiteral("frmroomstatus"), [] { showForm<frmroomstatus>(); });
    windows::registerWindow(QStringLiteral("frmroomstatusReport"), [] { showForm<frmroomstatusReport>(); });
    windows::registerWindow(QStringLiteral("frmInHouseGroupEdit"), [] { showForm<frmInHouseGroupEdit>(); });
    windows::registerWindow(QStringLiteral("frmSearchGroupRoom"), [] { showForm<frmSearchGroupRoom>(); });
    windows::registerWindow(QStringLiteral("frmAddsubroom"), [] { showForm<frmAddsubroom>(); });
    windows::registerWindow(QStringLiteral("frmRoomListAdditional"), [] { showForm<frmRoomListAdditional>(); });
    windows::registerWindow(QStringLiteral("frmbirthday"), [] { showForm<frmbirthday>(); });
    windows::registerWindow(QStringLiteral("frmroominfo"), [] { showForm<frmroominfo>(); });
}

}  // namespace hotel
