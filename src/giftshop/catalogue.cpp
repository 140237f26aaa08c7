#include "catalogue.h"

#include "giftshop.h"

namespace hotel::giftshop {

namespace {

pos::ItemCatalogue describeGiftShopCatalogue()
{
    pos::ItemCatalogue c;
    c.table = QStringLiteral("Menu");
    c.rowsOf = giftShopWord();
    c.order = QStringLiteral("foodtype, repname");
    c.printOrder = QStringLiteral("repid");
    c.idLength = 5;
    c.idLengthTrimmed = false;  // the id as typed: " GS10" has five characters
    c.duplicateBeforeLength = true;
    c.defaultGroup = QStringLiteral("NILL");
    c.trail = pos::CatalogueTrail::ItemLog;
    c.logSave = QStringLiteral("Gift Shop Menu Entry");
    c.logUpdate = QStringLiteral("Gift Shop Menu Edit");
    c.logDelete = QStringLiteral("Rest. Menu Delete");
    c.printTemplate = QStringLiteral("rptRestMenu.rpt");
    c.printTitle = QStringLiteral("Gift Shop Menu");
    c.window = QStringLiteral("frmGFMenu");
    c.caption = QStringLiteral("Gift Shop Menu Entry....");
    c.shopLabel = QStringLiteral("GIFT SHOP");
    c.subHeading = QStringLiteral("(Restaurant)");
    c.serviceCaption = QStringLiteral("Item Type");
    c.nameCaption = QStringLiteral("Item Name");
    c.groupCaption = QStringLiteral("Item Type");
    c.idCaption = QStringLiteral("Item Id (5 Digit)");
    c.searchCaption = QStringLiteral("Search By Item Type");
    c.services = {giftShopWord()};
    c.groups = {QStringLiteral("Bangladeshi"), QStringLiteral("Indian"), QStringLiteral("Others")};
    // The grid is captioned by the columns its query returns: the entry row
    // names two of its boxes "Item Type" (the kind and the group), which as
    // captions would not tell the two columns apart.
    c.gridCaptions = {"foodtype", "repname", "price", "kitchen", "repid"};
    c.pickByEdit = true;
    // Its one service is chosen by New: a list of one entry opened as a
    // one-line pop-up, whose closing click was lost with what was typed next.
    c.newPicksFirstService = true;
    c.reopensAfterChange = true;
    c.idRefusalToNew = true;
    // The id box is checked however it is left, also locked on a picked item.
    c.lockedIdChecked = true;
    c.wrongLengthMessage = QStringLiteral("Your Item Id is not 5 digit...!!!");
    c.notFoundMessage = QStringLiteral("No gift shop item has this Item Id...!!!");
    return c;
}

}  // namespace

const pos::ItemCatalogue& giftShopCatalogue()
{
    static const pos::ItemCatalogue c = describeGiftShopCatalogue();
    return c;
}

}  // namespace hotel::giftshop
