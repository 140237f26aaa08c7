/*
 * Defers the desk's warm-up through the event loop, holding the desk by reference, so it must
 * outlive the wait.
 */
#include "deskwarmup.h"
#include "desktop/formkit.h"

#include "core/globals.h"
#include "pos/deskwarm.h"

#include <QTimer>
#include <QWidget>

namespace hotel {

void warmWhenOpen(QWidget* window, const pos::Desk& d)
{
    runLater(window, [&d] {
        if (Database* connection = G().DbConnection)
            pos::warmDesk(*connection, d);
    });
}

}  // namespace hotel
