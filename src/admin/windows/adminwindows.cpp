#include "adminwindows.h"

#include "frmnightaudit.h"
#include "frmtaka.h"

namespace hotel::admin {

void registerAdminWindows()
{
    // The main window's "Admin" item hands over "report-centre": the
    // module-rights buttons are hidden each time it opens the window.
    windows::registerWindow(QStringLiteral("frmNightAudit"), [](const QVariant& how) {
        frmNightAudit& f = form<frmNightAudit>();
        if (how.toString() == QLatin1String("report-centre"))
            f.hideRightsEditor();
        forms::show(&f);
    });
    windows::registerWindow(QStringLiteral("frmtaka"), [] { showForm<frmtaka>(); });
}

}  // namespace hotel::admin
