/*
 * Fills the description by which the shared item catalogue works on the laundry and minibar items:
 * table, order, lists, captions and messages. It is built once, on the first call of
 * laundryCatalogue, and handed out by const reference from then on.
 */
#include "catalogue.h"

namespace hotel::laundry {

namespace {

pos::ItemCatalogue describeLaundryCatalogue()
{
    pos::ItemCatalogue c;
    c.table = QStringLiteral("Menu_HK");
    c.keepsKind = true;
    c.order = QStringLiteral("foodtype, repname");
    c.searchByService = true;
    c.newListsServicesOnly = true;
    // The label asks for five characters, but the order forms take any id.
    c.idLength = 0;
    c.defaultGroup = QStringLiteral("NILL");
    c.defaultKind = QStringLiteral("Others");
    c.trail = pos::CatalogueTrail::Audit;
    c.auditDetails = QStringLiteral("Housekeeping Menu");
    c.printTemplate = QStringLiteral("rptRestMenu_HK.rpt");
    c.printTitle = QStringLiteral("House Keeping Menu");
    c.printSearchTitle = QStringLiteral("{search} MENU");
    c.printTitleUpper = true;
    c.window = QStringLiteral("frmHKMenu");
    c.caption = QStringLiteral("Menu Entry....");
    c.subHeading = QStringLiteral("(Laundry/Mini Bar)");
    c.serviceCaption = QStringLiteral("Service");
    c.nameCaption = QStringLiteral("Service Name");
    c.groupCaption = QStringLiteral("Service Type");
    c.kindCaption = QStringLiteral("Type");
    c.idCaption = QStringLiteral("Item Id (5 Digit)");
    c.searchCaption = QStringLiteral("Search By Service");
    c.services = {QStringLiteral("LAUNDRY"), QStringLiteral("MINI BAR")};
    // Each entry opens with the name of a service from the list above, followed by that service's
    // two lists, so a renamed service has to be changed in both places.
    c.serviceLists = {{QStringLiteral("LAUNDRY"), {"GENTS", "LADIES", "KIDS", "OTHERS"}, {"LAUNDRY", "DRY CLEANING", "PRESS"}},
                      {QStringLiteral("MINI BAR"), {"FOOD", "BEVERAGE", "OTHERS"}, {"FOOD", "BEVERAGE"}}};
    // Captions and widths pair by position, six of each: "Item Id" is the sixth and takes 750.
    c.gridCaptions = {"Service", "Service Name", "Unit Price", "Service Type", "Type", "Item Id"};
    c.gridWidths = {1500, 2900, 1150, 1550, 1550, 750};
    c.idCheckInEntryOnly = true;
    c.idEnterToUpdate = true;
    c.refusedServicePicksFirst = true;
    c.notFoundMessage = QStringLiteral("No item has the Item Id {id}...!!!");
    return c;
}

}  // namespace

const pos::ItemCatalogue& laundryCatalogue()
{
    // A local static, so the reference stays valid for callers that keep it.
    static const pos::ItemCatalogue c = describeLaundryCatalogue();
    return c;
}

}  // namespace hotel::laundry
