/*
 * Hands the window registry one opener for each banquet window, keyed by a name string, so a
 * caller that holds only the name can open the window. The openers are lambdas that are passed on
 * and not called here, so registering builds no form. All but one take no argument and go through
 * showForm. The report parameter window takes a QVariant, which it applies before it is shown.
 */
#include "banquetwindows.h"

#include "frmadvpayhall.h"
#include "frmfunbillprint.h"
#include "frmfunbillprintdup.h"
#include "frmfunbillreceive.h"
#include "frmfuncom.h"
#include "frmfundel.h"
#include "frmfunreppara.h"
#include "frmfuncontrol.h"
#include "frmfundetail.h"
#include "frmfunction.h"
#include "frmfunlist.h"
#include "frmfunmaster.h"
#include "frmfunmenu.h"
#include "frmfunreport.h"
#include "frmfunsearch.h"
#include "frmfunshift.h"
#include "frmhallmenutype.h"
#include "frmnewfunmanu.h"

#include "desktop/forms.h"

namespace hotel::banquets {

// The names are plain strings that the compiler does not check against their callers, while the
// class in showForm is checked. A name changed here must be changed wherever it is asked for. The
// letter case is mixed (frmfunlist but frmFunSearch), so copy it exactly.
void registerBanquetWindows()
{
    windows::registerWindow(QStringLiteral("frmfunction"), [] { showForm<frmfunction>(); });
    windows::registerWindow(QStringLiteral("frmfundetail"), [] { showForm<frmfundetail>(); });
    // Has no header of its own name among the includes; its class comes in with one of the others,
    // as do frmadvpayhallReg, frmfunregsshift and frmFunReBill.
    windows::registerWindow(QStringLiteral("frmfundtldtl"), [] { showForm<frmfundtldtl>(); });
    windows::registerWindow(QStringLiteral("frmfunmaster"), [] { showForm<frmfunmaster>(); });
    windows::registerWindow(QStringLiteral("frmfunlist"), [] { showForm<frmfunlist>(); });
    windows::registerWindow(QStringLiteral("frmFunSearch"), [] { showForm<frmFunSearch>(); });
    // No menu item opens the chart; it is reached by its name.
    windows::registerWindow(QStringLiteral("frmFunControl"), [] { showForm<frmFunControl>(); });
    windows::registerWindow(QStringLiteral("frmfunreport"), [] { showForm<frmfunreport>(); });
    windows::registerWindow(QStringLiteral("frmfunmenu"), [] { showForm<frmfunmenu>(); });
    windows::registerWindow(QStringLiteral("frmNewFunManu"), [] { showForm<frmNewFunManu>(); });
    windows::registerWindow(QStringLiteral("frmHallMenuType"), [] { showForm<frmHallMenuType>(); });
    windows::registerWindow(QStringLiteral("frmfuncom"), [] { showForm<frmfuncom>(); });
    windows::registerWindow(QStringLiteral("frmadvpayhall"), [] { showForm<frmadvpayhall>(); });
    windows::registerWindow(QStringLiteral("frmadvpayhallReg"), [] { showForm<frmadvpayhallReg>(); });
    windows::registerWindow(QStringLiteral("frmfunshift"), [] { showForm<frmfunshift>(); });
    windows::registerWindow(QStringLiteral("frmfunregsshift"), [] { showForm<frmfunregsshift>(); });
    windows::registerWindow(QStringLiteral("frmFunBillPrint"), [] { showForm<frmFunBillPrint>(); });
    windows::registerWindow(QStringLiteral("frmFunBillReceive"), [] { showForm<frmFunBillReceive>(); });
    windows::registerWindow(QStringLiteral("frmFunReBill"), [] { showForm<frmFunReBill>(); });
    windows::registerWindow(QStringLiteral("frmFunDel"), [] { showForm<frmFunDel>(); });
    windows::registerWindow(QStringLiteral("frmFunBillPrintDup"), [] { showForm<frmFunBillPrintDup>(); });
    // The administrator's window presets (and may lock) the two dates.
    windows::registerWindow(QStringLiteral("frmFunRepPara"), [](const QVariant& how) {
        frmFunRepPara& f = form<frmFunRepPara>();
        // Applied before the show, so the window comes up with its dates already set. A QVariant
        // that holds no map gives an empty one here.
        f.applyPreset(how.toMap());
        forms::show(&f);
    });
}

}  // namespace hotel::banquets
