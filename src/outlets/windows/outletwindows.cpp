#include "outletwindows.h"

#include "outlets/rebill.h"
#include "common/globals.h"
#include "common/ui.h"

#include <stdexcept>
#include <utility>

namespace hotel::outlets {

namespace {

template <int Row>
void registerRow()
{
    if (Row >= outletDescriptions().size())
        return;
    const Outlet& o = outletDescriptions().at(Row);
    if (!o.menuWindow.isEmpty())
        windows::registerWindow(o.menuWindow, [] { showForm<ForOutlet<OutletMenuWindow, Row>>(); });
    if (!o.buffetWindow.isEmpty())
        windows::registerWindow(o.buffetWindow, [] { showForm<ForOutlet<BuffetMenuWindow, Row>>(); });
    if (!o.splitWindow.isEmpty())
        windows::registerWindow(o.splitWindow, [] { showForm<ForOutlet<BillSplitWindow, Row>>(); });
    if (!o.orderWindow.isEmpty())
        windows::registerWindow(o.orderWindow, [] { showForm<ForOutlet<OrderWindow, Row>>(); });
    if (!o.bookingWindow.isEmpty())
        windows::registerWindow(o.bookingWindow, [] { showForm<ForOutlet<TableBookingWindow, Row>>(); });
    if (!o.reportWindow.isEmpty())
        windows::registerWindow(o.reportWindow, windows::PreparingFactory([](const QVariant& how) {
                                    auto& w = form<ForOutlet<RestReportWindow, Row>>();
                                    w.prepare(how.toMap());
                                    forms::show(&w);
                                }));
    if (!o.rebillWindow.isEmpty())
        windows::registerWindow(o.rebillWindow, [] {
            const Outlet& outlet = outletDescriptions().at(Row);
            // Opened only through the prompt's rebill password or the right.
            if (!mayOpenRebill(db(), outlet, G().UserId.toString(), G().PasswordPurpose)) {
                ui::msgBox(QStringLiteral("Sorry, you have no permission to rebill ...!!!"), ui::Icon::Information,
                           QStringLiteral("Warning"));
                return;
            }
            G().PasswordPurpose = 0;
            showForm<ForOutlet<RebillWindow, Row>>();
        });
    if (!o.pickerWindow.isEmpty())
        windows::registerWindow(o.pickerWindow, [] { showForm<ForOutlet<AdvancePickerWindow, Row>>(); });
    if (!o.tableChangeWindow.isEmpty())
        windows::registerWindow(o.tableChangeWindow, windows::PreparingFactory([](const QVariant& how) {
                                    auto& w = form<ForOutlet<TableChangeWindow, Row>>();
                                    w.prepare(how.toMap());
                                    forms::show(&w);
                                }));
}

template <int... Rows>
void registerRows(std::integer_sequence<int, Rows...>)
{
    (registerRow<Rows>(), ...);
}

}  // namespace

void registerOutletWindows()
{
    if (outletDescriptions().size() > kOutletRows)
        throw std::logic_error("more outlet rows than the outlet windows are made for: raise kOutletRows");
    registerRows(std::make_integer_sequence<int, kOutletRows>{});
    windows::registerWindow(QStringLiteral("frmRestAdvanceReport"), windows::PreparingFactory([](const QVariant& how) {
                                auto& w = form<frmRestAdvanceReport>();
                                w.prepare(how.toMap());
                                forms::show(&w);
                            }));
}

}  // namespace hotel::outlets
