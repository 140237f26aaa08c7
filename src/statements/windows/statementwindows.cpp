#include "statementwindows.h"

#include "frmitemwise.h"
#include "frmrecappara.h"
#include "frmrevenuefnb.h"
#include "frmrevenuereport.h"

#include "desktop/formkit.h"
#include "desktop/forms.h"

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
    // The recap menu and the administrator's menu open these with nothing
    // preset; an opener's preset applies by control name.
    windows::registerWindow(QStringLiteral("frmRevenueFNB"), [](const QVariant& how) {
        frmRevenueFNB& f = form<frmRevenueFNB>();
        formkit::applyPreset(&f, how.toMap());
        forms::show(&f);
    });
    windows::registerWindow(QStringLiteral("frmItemWise"), [](const QVariant& how) {
        frmItemWise& f = form<frmItemWise>();
        formkit::applyPreset(&f, how.toMap());
        forms::show(&f);
    });
}

}  // namespace hotel::reports
