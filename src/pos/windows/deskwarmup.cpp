#include "deskwarmup.h"

#include "core/globals.h"
#include "pos/deskwarm.h"

#include <QTimer>
#include <QWidget>

namespace hotel {

void warmWhenOpen(QWidget* window, const pos::Desk& d)
{
    QTimer::singleShot(0, window, [&d] {
        if (Database* connection = G().DbConnection)
            pos::warmDesk(*connection, d);
    });
}

}  // namespace hotel
