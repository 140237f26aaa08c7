/*
 * Ties each material window's name to a function that shows it, so that other code can open the
 * window by name alone.
 */
#include "inventorywindows.h"

#include "frmmaterialinventoryreport.h"
#include "frmmaterialopening.h"
#include "frmmaterialreceive.h"
#include "frmmaterialrecipe.h"

#include "desktop/forms.h"

namespace hotel::inventory {

void registerInventoryWindows()
{
    // A changed name must also be changed where windows::open uses it, as for frmMaterialRecipe.
    windows::registerWindow(QStringLiteral("frmMaterialOpening"), [] { showForm<frmMaterialOpening>(); });
    windows::registerWindow(QStringLiteral("frmMaterialReceive"), [] { showForm<frmMaterialReceive>(); });
    windows::registerWindow(QStringLiteral("frmMaterialRecipe"), [] { showForm<frmMaterialRecipe>(); });
    windows::registerWindow(QStringLiteral("frmMaterialInventoryReport"),
                            [] { showForm<frmMaterialInventoryReport>(); });
}

}  // namespace hotel::inventory
