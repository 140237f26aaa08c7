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

    o.orderWindow = QStringLiteral("frmRestOrder");
    o.orderCaption = QStringLiteral("Restaurant Order Entry _|_ Restaurant...");
    o.heading = QStringLiteral("Restaurant");
    o.menuEntry = QStringLiteral("mnuResSF");
    o.permissionCode = QStringLiteral("1");
    o.mealWindow = QStringLiteral("frmRestaurantModule");
    o.payModeWindow = QStringLiteral("frmRestpPaymode");
    o.tableChangeWindow = QStringLiteral("frmTableChange");
    o.menuShortCode = QStringLiteral("RST");
    o.menuExcludedOutlet = QStringLiteral("BAR");
    o.staffNo = 3;
    o.orderTypes = {"RESTAURANT", "ROOM SERVICE", "TAKEAWAY", "BUFFET MENU"};
    o.remarks = {"Well Done",  "Medium To Well", "Medium",    "Rare",       "Medium Rare", "Blue",
                 "Very Well Done", "No Spicy",   "More Spicy", "Less Spicy", "No Garlic"};
    o.courses = {"ALL", "1st Course", "2nd Course", "3rd Course"};
    o.waiterByName = true;

    o.headerTable = QStringLiteral("tbldiscount");
    o.discountTable = QStringLiteral("AllResDiscount");
    o.billLinesTable = QStringLiteral("SalesSub");
    o.billTable = QStringLiteral("bill1");
    o.buffetLinkTable = QStringLiteral("tblBuffetLink");
    o.challanTable = QStringLiteral("ChallanNo");
    o.advanceTable = QStringLiteral("tblRestaurantAdvance");

    o.ledgerOutlet = QStringLiteral("RESTAURANT");
    o.paidOut = 1;
    o.folioCode = QStringLiteral("SBA01");
    o.receiptPrefix = QStringLiteral("R");
    o.cityName = QStringLiteral("Restaurant");
    o.payModes = {"Cash",        "Room Transfer", "Credit",      "Credit Card", "M-Banking",    "Bank Cheque",
                  "Complimentary", "Staff Sales", "House Use",   "Void",        "Multi Payment"};
    o.cardRoutingCaller = QStringLiteral("OutletSettlement");
    o.buffetOrderType = QStringLiteral("BUFFET MENU");
    o.buffetServiceCode = QStringLiteral("SBF01");
    o.defaultServiceCode = QStringLiteral("SBA01");

    o.billTitles = {{"RESTAURANT", "Restaurant Guest Bill"},
                    {"ROOM SERVICE", "Room Service"},
                    {"TAKEAWAY", "Outside Catering"},
                    {"BUFFET MENU", "BUFFET MENU"}};
    o.billTitleOther = QStringLiteral("Restaurant Bill");
    o.settledTitleOther = QStringLiteral("Restaurant Guest Bill");
    o.postedTitle = QStringLiteral("Restaurant Bill");
    o.postedBuffetTitle = QStringLiteral("BUFFET");

    o.auditItemEdit = QStringLiteral("Rest. Item Edit");
    o.auditItemCancel = QStringLiteral("Item Cancel");
    o.auditCourse = QStringLiteral("Restaurant course update");
    o.auditPreview = QStringLiteral("Rest. Bill Preview");
    o.auditReceive = QStringLiteral("Rest. Bill Receive");
    o.auditTableChange = QStringLiteral("frmTableChange");

    o.kotTemplates = {QStringLiteral("rptRest_KOT_1.rpt"), QStringLiteral("rptRest_KOT_11.rpt")};
    o.kotSkipsFlug = 9;
    o.kotSentFlug = 1;
    o.courseTemplate = QStringLiteral("rptRestsurent_Pesk_KOT_Fire.rpt");
    o.billTemplate = QStringLiteral("rptRestsurent_Pesk.rpt");
    o.ticketOutletName = QStringLiteral("Restaurant");

    o.serviceVatFromBill = true;
    o.amountDecimals = 2;

    o.bookingWindow = QStringLiteral("frmRestAdvance");
    o.bookingCaption = QStringLiteral("Restaurant Advance _|_ Restaurant...");
    o.bookingHeading = QStringLiteral("Restaurant Advance Payment Form");
    o.bookingVoucher = QStringLiteral("rptRestAdvance.rpt");
    o.bookingSeries = QStringLiteral("RestaurantAdvance");
    o.bookingPayModes = {"Cash", "Credit Card", "Credit", "Bank Cheque", "M-Banking"};
    o.bookingRoutingCaller = QStringLiteral("TableAdvance");
    o.bookingAccountNames = {{QStringLiteral("HA0139"), QStringLiteral("DUTCH BANGLA BANK LTD. (CARD)")}};
    o.pickerWindow = QStringLiteral("frmRestAdvanceList");
    o.pickerCaption = QStringLiteral("Advance List _|_ Restaurant...");
    o.reportWindow = QStringLiteral("frmRestReport");
    o.reportCaption = QStringLiteral("Restaurant Reports _|_ Restaurant...");
    o.rebillWindow = QStringLiteral("frmRestRebill");
    o.rebillRight = QStringLiteral("RestRebill");
    o.rebillAuditTitle = QStringLiteral("Restaurant Bill Edit");
    o.rebillPlainModes = {"Cash", "Complimentary", "Void", "House Use"};
    o.rebillRoutingCaller = QStringLiteral("Rebill");
    o.rebillBankParticularAccounts = {"HA0131", "HA0019", "HA0122", "HA0123", "HA0124"};
    o.advanceReportOutlet = 1;
    o.advanceReportView = QStringLiteral("vwRestaurantCollection");
    o.advanceReportTemplate = QStringLiteral("rptRestCollectionAdv.rpt");
    o.advanceReportName = QStringLiteral("Restaurant");
    return o;
}

const QVector<Outlet>& outletDescriptions()
{
    static const QVector<Outlet> all = {describeMainRestaurant()};
    return all;
}

const Outlet& mainRestaurant() { return outletDescriptions().front(); }

}  // namespace hotel::outlets
