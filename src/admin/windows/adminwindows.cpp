/*
 * Ties window names, given as text, to the forms they open, so that a caller needs the name but
 * not the form's class. Registering builds no form: each name gets a callable, and the form is
 * reached when that callable runs. A name can therefore be opened only after this registration has
 * run.
 */
#include "adminwindows.h"

#include "frmbackupdatabase.h"
#include "frmdeletealldata.h"
#include "frmempentry.h"
#include "frmhotelheader.h"
#include "frmmessage.h"
#include "frmnightaudit.h"
#include "frmpassword.h"
#include "frmpw.h"
#include "frmreports.h"
#include "frmtaka.h"
#include "frmtestpesk.h"
#include "frmuserpesk.h"
#include "frmuserreport.h"

namespace hotel::admin {

void registerAdminWindows()
{
    // The main window's "Admin" item hands over "report-centre": the
    // module-rights buttons are hidden each time it opens the window.
    windows::registerWindow(QStringLiteral("frmNightAudit"), [](const QVariant& how) {
        // Held by reference, so that the buttons are hidden on the same form that is shown below.
        frmNightAudit& f = form<frmNightAudit>();
        // An invalid QVariant reads as an empty text and does not match, so opening without an
        // argument leaves the buttons as they are.
        if (how.toString() == QLatin1String("report-centre"))
            f.hideRightsEditor();
        forms::show(&f);
    });
    // The remaining windows take no argument and are just shown.
    windows::registerWindow(QStringLiteral("frmtaka"), [] { showForm<frmtaka>(); });
    windows::registerWindow(QStringLiteral("frmUserPesk"), [] { showForm<frmUserPesk>(); });
    windows::registerWindow(QStringLiteral("frmReports"), [] { showForm<frmReports>(); });
    windows::registerWindow(QStringLiteral("frmPW"), [] { showForm<frmPW>(); });
    windows::registerWindow(QStringLiteral("frmPassword"), [] { showForm<frmPassword>(); });
    windows::registerWindow(QStringLiteral("frmEmpEntry"), [] { showForm<frmEmpEntry>(); });
    windows::registerWindow(QStringLiteral("frmBackupDatabase"), [] { showForm<frmBackupDatabase>(); });
    windows::registerWindow(QStringLiteral("frmDeleteAllData"), [] { showForm<frmDeleteAllData>(); });
    windows::registerWindow(QStringLiteral("frmTestPesk"), [] { showForm<frmTestPesk>(); });
    windows::registerWindow(QStringLiteral("frmUserReport"), [] { showForm<frmUserReport>(); });
    windows::registerWindow(QStringLiteral("frmUserReportSP"), [] { showForm<frmUserReportSP>(); });
    windows::registerWindow(QStringLiteral("frmMessage"), [] { showForm<frmMessage>(); });
    windows::registerWindow(QStringLiteral("frmHotelHeader"), [] { showForm<frmHotelHeader>(); });
}

}  // namespace hotel::admin
