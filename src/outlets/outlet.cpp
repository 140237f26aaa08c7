#include "outlet.h"

namespace hotel::outlets {

static Outlet describeMainRestaurant()
{
    Outlet o;
    o.key = QStringLiteral("restaurant");
    o.menuOutlet = QStringLiteral("Restaurant");
    o.outletChoices = {QStringLiteral("Restaurant")};
    o.menuWindow = QStringLiteral("frmRestMenu");
    o.menuCaption = QStringLiteral("Restaurant Menu Entry _|_  Restaurant...");
    o.kitchens = {"Thai",   "Chinese", "Continental", "Japanese",   "Korean",
                  "Bangladeshi", "Indian", "Hard Drink", "Soft Drink", "Others"};
    o.defaultKitchen = QStringLiteral("Bangladeshi");
    o.serviceTypes = {"Restaurant", "Room Service", "Bar-B-Q", "Coffee Shop", "Cocktail", "Buffet Menu", "Others"};
    o.defaultServiceType = QStringLiteral("Restaurant");
    o.menuPrintTitle = QStringLiteral("Restaurant Menu");
    o.inventoryButtons = {{QStringLiteral("cmdOpeningStock"), QStringLiteral("&Opening Stock"),
                           QStringLiteral("frmMaterialOpening")},
                          {QStringLiteral("cmdMaterialReceive"), QStringLiteral("&Material Receive"),
                           QStringLiteral("frmMaterialReceive")}};
    o.inventoryButtonsShown = false;
    o.membershipColumn = QStringLiteral("Dis1");
    o.membershipLabel = QStringLiteral("Kallum Tesp Disc. % ");
    o.salesTable = QStringLiteral("sales");
    o.splitTable = QStringLiteral("salesSeperator");
    o.splitWindow = QStringLiteral("frmRestaurantSplit");
    o.orderSplitWindow = o.splitWindow;
    o.splitCaption = QStringLiteral("Restaurant Bill Split _|_ Restaurant...");
    o.splitHeading = QStringLiteral("Restaurant Bill Separator");
    o.splitTransferCaption = QStringLiteral("&Transfer To Restaurant");
    o.splitAuditDetails = QStringLiteral("Restaurant Bill Split");
    o.splitAuditAction = QStringLiteral("Seperate a (Zemira) bill# : ");
    o.buffetWindow = QStringLiteral("frmBuffetMenu");
    return o;
}

const QVector<Outlet>& outletDescriptions()
{
    static const QVector<Outlet> all = {describeMainRestaurant()};
    return all;
}

const Outlet& mainRestaurant() { return outletDescriptions().front(); }

}  // namespace hotel::outlets
