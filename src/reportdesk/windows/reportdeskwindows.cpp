#include "reportdeskwindows.h"

#include "frmparameter.h"

namespace hotel::reportdesk {

void registerReportDeskWindows()
{
    // Each opener sets the selector first; its presets apply to the launcher
    // as it stands (created and loaded on first use).
    windows::registerWindow(QStringLiteral("frmparameter"), [](const QVariant& how) {
        frmparameter& f = form<frmparameter>();
        f.applyPreset(how.toMap());
        forms::show(&f);
    });
}

}  // namespace hotel::reportdesk
