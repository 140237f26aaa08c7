#pragma once
// The outlets' windows: one menu master, one buffet composer and one bill
// split, each given an outlet's description. Each outlet row gets its own
// instance of each window it names (its own load, its own state); the row's
// place in outletDescriptions() makes the instance's type, so form<T>() keeps
// them apart and unloads them with every other window.
//
//   form<frmRestMenu>()                       // the main restaurant's menu master
//   windows::open(required(outlets::mainRestaurant().catalogue).window)   // the same, by name

#include "frmbuffetmenu.h"
#include "frmrestadvance.h"
#include "frmrestadvancelist.h"
#include "frmrestreport.h"
#include "frmrestmenu.h"
#include "frmrestaurantsplit.h"
#include "frmrestorder.h"
#include "frmtablechange.h"
#include "outletrebill.h"
#include "outlets/outlet.h"

#include <typeindex>

namespace hotel {

// The window W of outlet row `Row`.
template <class W, int Row>
class ForOutlet : public W {
public:
    ForOutlet() : W(outlets::outletDescriptions().at(Row)) {}
};

// The main restaurant's windows, by the names the program gives them.
using frmRestMenu = ForOutlet<OutletMenuWindow, 0>;
using frmBuffetMenu = ForOutlet<BuffetMenuWindow, 0>;
using frmRestaurantSplit = ForOutlet<BillSplitWindow, 0>;
using frmRestOrder = ForOutlet<OrderWindow, 0>;
using frmTableChange = ForOutlet<TableChangeWindow, 0>;
using frmRestAdvance = ForOutlet<TableBookingWindow, 0>;
using frmRestRebill = ForOutlet<OutletRebillWindow, 0>;
using frmRestReport = ForOutlet<RestReportWindow, 0>;
using frmRestAdvanceList = ForOutlet<AdvancePickerWindow, 0>;
// One advance report for every outlet: the opener names its outlet.
using frmRestAdvanceReport = ForOutlet<AdvanceReportWindow, 0>;

namespace outlets {

// The most outlet rows the windows are made for; a row past it is reported
// at start-up.
constexpr int kOutletRows = 8;

// Registers, for every outlet row, the windows its description names.
void registerOutletWindows();

// The instance type of an outlet's own order window (ForOutlet<OrderWindow,
// its row>): a window of the outlet hands it what it picked, never the main
// restaurant's. The outlet is a row of outletDescriptions().
std::type_index orderWindowType(const Outlet& o);

}  // namespace outlets

}  // namespace hotel
