#include "schemas.h"

#include "shell/shellschema.h"
#include "core/coreschema.h"
#include "reportengine/reportschema.h"
#include "core/sitesettings.h"
#include "admin/admin.h"
#include "exchange/exchange.h"
#include "accounts/accounts.h"
#include "folio/folio.h"
#include "reservations/reservations.h"
#include "frontoffice/frontoffice.h"
#include "frontoffice/profileschema.h"
#include "rooms/roomreports.h"
#include "rooms/rooms.h"
#include "outlets/outlets.h"
#include "sales/sales.h"
#include "roomchart/roomchartschema.h"
#include "nightaudit/nightaudit.h"
#include "arrivals/arrivalsschema.h"
#include "banquets/banquets.h"
#include "inventory/inventory.h"
#include "laundry/laundrydesk.h"
#include "giftshop/giftshop.h"
#include "spa/spadesk.h"
#include "statements/reports.h"
#include "statements/ledgercontrolschema.h"
#include "reportlauncher/reportdeskschema.h"
#include "reservationcharts/availabilityschema.h"

namespace hotel::shell {

void registerSchemas()
{
    registerCoreSchema();
    registerSiteSettingsSchema();
    registerReportSchema();
    registerRooms();
    registerFrontOffice();
    arrivals::registerArrivalsSchema();
    admin::registerAdmin();
    // The exchange desk owns the currencies the folio takes in payment.
    exchange::registerExchange();
    registerFolio();
    // Sales owns the company contacts the reservations read.
    sales::registerSales();
    // The city ledger books the folio's payments and adds its own settings.
    registerAccounts();
    reservations::registerReservations();
    rooms::registerRoomViews();
    roomchart::registerRoomChartSchema();
    frontoffice::registerProfileSchema();
    outlets::registerOutlets();
    // The stock views read the outlets' order lines.
    inventory::registerInventory();
    banquets::registerBanquets();
    // The laundry desk posts through the folio and answers its pending-bill question.
    laundry::registerLaundry();
    nightaudit::registerNightAudit();
    // The revenue statements read every subsystem's tables and views.
    reports::registerReports();
    reports::registerLedgerControlSchema();
    // The SPA desk (it posts through the folio and answers its pending-bill
    // question) and the gift shop replace the revenue statements' empty
    // posting views with their own.
    spa::registerSpa();
    giftshop::registerGiftShop();
    reportdesk::registerReportDeskSchema();
    // The availability chart reads the rooms, the stays and the day close's nights.
    availability::registerAvailabilitySchema();
    registerShellSchema();
}

}  // namespace hotel::shell
