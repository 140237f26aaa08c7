#include "reportdeskwindows.h"

#include "frmdglrep.h"
#include "frmgroupguestlist.h"
#include "frmguestlist.h"
#include "frmmarketingreport.h"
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
    // A guest-list item names the frames to leave visible, its own last.
    windows::registerWindow(QStringLiteral("frmGuestList"), [](const QVariant& how) {
        frmGuestList& f = form<frmGuestList>();
        f.showFrames(how.toStringList());
        forms::show(&f);
    });
    windows::registerWindow(QStringLiteral("frmMarketingReport"), [] { showForm<frmMarketingReport>(); });
    windows::registerWindow(QStringLiteral("frmdglrep"), [] { showForm<frmdglrep>(); });
    windows::registerWindow(QStringLiteral("frmGroupGuestList"), [] { showForm<frmGroupGuestList>(); });
    // Nothing in the program opens the older group list; it stays reachable by name.
    windows::registerWindow(QStringLiteral("fmrGroupGuestList"), [] { showForm<fmrGroupGuestList>(); });
}

}  // namespace hotel::reportdesk
