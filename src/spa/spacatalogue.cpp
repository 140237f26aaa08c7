/*
 * Builds the one description of the SPA item catalogue, a pos::ItemCatalogue filled with table
 * names, input rules, captions and messages. Callers reach it through spaCatalogue(), which shares
 * a single read-only object; nothing here touches the database.
 */
#include "spacatalogue.h"

namespace hotel::spa {

namespace {

// Fields not assigned here keep whatever pos::ItemCatalogue gives them by default.
pos::ItemCatalogue describeSpaCatalogue()
{
    pos::ItemCatalogue c;
    c.table = QStringLiteral("MenuSPA");
    c.order = QStringLiteral("repid");
    c.searchEmptyWhenNone = true;
    c.emptySearchIsAll = false;
    c.openBillLines = QStringLiteral("salesSPA");
    // The 3 is also written out in idCaption and wrongLengthMessage, so a new length means editing
    // both texts.
    c.idLength = 3;
    c.idLengthTrimmed = false;  // " m1" has three characters
    c.printTemplate = QStringLiteral("rptSPAMenu.rpt");
    c.printTitle = QStringLiteral("SPA Menu");
    c.window = QStringLiteral("frmSPAMenu");
    c.caption = QStringLiteral("Menu Entry....");
    c.serviceCaption = QStringLiteral("Service");
    c.nameCaption = QStringLiteral("Item/Service Name");
    c.groupCaption = QStringLiteral("Type");
    c.idCaption = QStringLiteral("Item Id (3 Digit)");
    c.searchCaption = QStringLiteral("Search By Type");
    c.services = {QStringLiteral("SPA"), QStringLiteral("GYM"), QStringLiteral("SALON")};
    // The same four names as the bill's item groups in spa.h, in another order; a name changed on
    // one side only would no longer match.
    c.groups = {QStringLiteral("MASSAGE"), QStringLiteral("FOOD"), QStringLiteral("BEVERAGE"), QStringLiteral("SPA")};
    c.groupTyped = false;
    c.gridCaptions = {"Service", "Item/Service Name", "Unit Price", "Type", "Item Id"};
    // Widths pair with gridCaptions by position: 2910 belongs to "Item/Service Name".
    c.gridWidths = {1515, 2910, 1065, 1590, 975};
    c.deleteControl = QStringLiteral("cmdDelete");
    c.printControl = QStringLiteral("cmdPrint");
    c.emptyDisablesGrid = false;
    c.pickLocksId = false;
    c.idEmptiedOnFocus = true;
    c.idRefusalTitle = QStringLiteral("Message");
    c.newPicksFirstService = true;
    c.noNameMessage = QStringLiteral("Insert the (Servise Name)...!!!");
    c.noTypeMessage = QStringLiteral("Insert the (Type)...!!!");
    c.noServiceMessage = QStringLiteral("Insert the (Type) Food or Beverage...!!!");
    // The range is only wording here; no field set in this function carries the limit.
    c.badPriceMessage = QStringLiteral("The Unit Price must be an amount in Taka from 0 to 10,000,000...!!!");
    c.wrongLengthMessage = QStringLiteral("Item ID must be 3 digit...!!!");
    c.openBillMessage = QStringLiteral("This item is on an open SPA bill and cannot be deleted...!!!");
    return c;
}

}  // namespace

const pos::ItemCatalogue& spaCatalogue()
{
    // Built on the first call, once even if threads race, so the returned reference stays valid
    // until program exit.
    static const pos::ItemCatalogue c = describeSpaCatalogue();
    return c;
}

}  // namespace hotel::spa
