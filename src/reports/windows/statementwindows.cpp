#include "statementwindows.h"

#include "frmrecappara.h"
#include "frmrevenuereport.h"

#include "common/forms.h"

namespace hotel::reports {

void registerStatementWindows()
{
    // The night-audit centre and the recap menu preset the options and the
    // picker before it shows.
    windows::registerWindow(QStringLiteral("frmRevenueReport"), [](const QVariant& how) {
        frmRevenueReport& f = form<frmRevenueReport>();
        f.applyPreset(how.toMap());
        forms::show(&f);
    });
    windows::registerWindow(QStringLiteral("frmRecapPara"), [](const QVariant& how) {
        frmRecapPara& f = form<frmRecapPara>();
        f.applyPreset(how.toMap());
        forms::show(&f);
    });
}

}  // namespace hotel::reports
