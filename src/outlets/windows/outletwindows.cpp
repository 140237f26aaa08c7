/*
 * Enters the outlets' windows in the window registry under the names their descriptions give. The
 * row number is a template argument, so two outlets using the same window class still get separate
 * types and separate instances. registerOutletWindows() walks the rows at start-up and
 * registerRow() handles one of them, while orderWindowType() goes the other way, from an outlet to
 * the type of its order window.
 */
#include "outletwindows.h"

#include "pos/rebillreads.h"
#include "core/globals.h"
#include "desktop/ui.h"

#include <stdexcept>
#include <utility>

namespace hotel::outlets {

namespace {

template <class W>
void nameClass(const QString& window)
{
    // An empty name means the outlet has no such window, and its class is then left unnamed.
    if (!window.isEmpty())
        windows::nameWindowClass<W>(window);
}

template <int Row>
void registerRow()
{
    // The template is made for every row up to kOutletRows, but the number of outlets is known
    // only at run time. With three outlets, rows 3 to 7 return here, before at() would be asked
    // for a row that does not exist.
    if (Row >= outletDescriptions().size())
        return;
    const Outlet& o = outletDescriptions().at(Row);
    // The part is tested before its window name is read, as an outlet may lack the whole part or
    // just the name. The opener captures nothing: Row is fixed in its type, so it holds no
    // reference to o.
    if (o.catalogue && !required(o.catalogue).window.isEmpty())
        windows::registerWindow(required(o.catalogue).window, [] { showForm<ForOutlet<OutletMenuWindow, Row>>(); });
    if (o.buffets && !required(o.buffets).window.isEmpty())
        windows::registerWindow(required(o.buffets).window, [] { showForm<ForOutlet<BuffetMenuWindow, Row>>(); });
    if (o.tables && !required(o.tables).splitWindow.isEmpty())
        windows::registerWindow(required(o.tables).splitWindow, [] { showForm<ForOutlet<BillSplitWindow, Row>>(); });
    if (!o.orders.window.isEmpty())
        windows::registerWindow(o.orders.window, [] { showForm<ForOutlet<OrderWindow, Row>>(); });
    if (o.bookings && !required(o.bookings).window.isEmpty())
        windows::registerWindow(required(o.bookings).window, [] { showForm<ForOutlet<TableBookingWindow, Row>>(); });
    // This opener takes values from its caller: prepare() hands them to the row's instance before
    // the window is shown.
    if (o.reports && !required(o.reports).window.isEmpty())
        windows::registerWindow(required(o.reports).window, windows::PreparingFactory([](const QVariant& how) {
                                    auto& w = form<ForOutlet<RestReportWindow, Row>>();
                                    w.prepare(how.toMap());
                                    forms::show(&w);
                                }));
    if (o.rebill && !required(o.rebill).window.isEmpty())
        windows::registerWindow(required(o.rebill).window, [] {
            // Fetched again by row, since the lambda captures nothing and runs long after
            // registerRow() has returned.
            const Outlet& outlet = outletDescriptions().at(Row);
            // Opened only through the prompt's rebill password or the right.
            if (!pos::mayOpenRebill(db(), outlet, G().UserId.toString(), G().PasswordGrant)) {
                ui::msgBox(QStringLiteral("Sorry, you have no permission to rebill ...!!!"), ui::Icon::Information,
                           QStringLiteral("Warning"));
                return;
            }
            // The grant is spent by this opening, so one password entry opens the window once. A
            // refusal above returns earlier and leaves it as it was.
            G().PasswordGrant = 0;
            showForm<ForOutlet<OutletRebillWindow, Row>>();
        });
    if (o.bookings && !required(o.bookings).pickerWindow.isEmpty())
        windows::registerWindow(required(o.bookings).pickerWindow, [] { showForm<ForOutlet<AdvancePickerWindow, Row>>(); });
    if (o.tables && !required(o.tables).changeWindow.isEmpty())
        windows::registerWindow(required(o.tables).changeWindow, windows::PreparingFactory([](const QVariant& how) {
                                    auto& w = form<ForOutlet<TableChangeWindow, Row>>();
                                    w.prepare(how.toMap());
                                    forms::show(&w);
                                }));
    // Each window's class is its name's from the start: refused past the
    // opener before the name first opens.
    nameClass<ForOutlet<OutletMenuWindow, Row>>(o.catalogue ? required(o.catalogue).window : QString());
    // The same test as at registration, with an empty name standing for an absent part, which
    // nameClass() then skips.
    nameClass<ForOutlet<BuffetMenuWindow, Row>>(o.buffets ? required(o.buffets).window : QString());
    nameClass<ForOutlet<BillSplitWindow, Row>>(o.tables ? required(o.tables).splitWindow : QString());
    nameClass<ForOutlet<OrderWindow, Row>>(o.orders.window);
    nameClass<ForOutlet<TableBookingWindow, Row>>(o.bookings ? required(o.bookings).window : QString());
    nameClass<ForOutlet<RestReportWindow, Row>>(o.reports ? required(o.reports).window : QString());
    nameClass<ForOutlet<OutletRebillWindow, Row>>(o.rebill ? required(o.rebill).window : QString());
    nameClass<ForOutlet<AdvancePickerWindow, Row>>(o.bookings ? required(o.bookings).pickerWindow : QString());
    nameClass<ForOutlet<TableChangeWindow, Row>>(o.tables ? required(o.tables).changeWindow : QString());
}

template <int... Rows>
void registerRows(std::integer_sequence<int, Rows...>)
{
    (registerRow<Rows>(), ...);
}

template <int... Rows>
std::type_index orderWindowOfRow(int row, std::integer_sequence<int, Rows...>)
{
    // Turns a run-time row into a compile-time type through a table with one entry per row, built
    // on the first call. The row is not checked here; the caller keeps it below kOutletRows.
    static const std::type_index types[] = {std::type_index(typeid(ForOutlet<OrderWindow, Rows>))...};
    return types[row];
}

}  // namespace

// Finds the row by address, not by content: a copy of an outlet matches no row and ends in the
// exception, so callers must pass the element of outletDescriptions() itself.
std::type_index orderWindowType(const Outlet& o)
{
    const QVector<Outlet>& rows = outletDescriptions();
    for (int row = 0; row < rows.size() && row < kOutletRows; ++row)
        if (&rows.at(row) == &o)
            return orderWindowOfRow(row, std::make_integer_sequence<int, kOutletRows>{});
    throw std::logic_error("an outlet that is no row of the outlet descriptions has no order window");
}

void registerOutletWindows()
{
    // Checked before anything is registered: with a limit of 8, eight outlets pass and a ninth
    // stops start-up instead of silently having no windows.
    if (outletDescriptions().size() > kOutletRows)
        throw std::logic_error("more outlet rows than the outlet windows are made for: raise kOutletRows");
    registerRows(std::make_integer_sequence<int, kOutletRows>{});
    // Registered once, outside the rows, because one instance serves every outlet; prepare()
    // receives the opener's values on each opening.
    windows::registerWindow(QStringLiteral("frmRestAdvanceReport"), windows::PreparingFactory([](const QVariant& how) {
                                auto& w = form<frmRestAdvanceReport>();
                                w.prepare(how.toMap());
                                forms::show(&w);
                            }));
    windows::nameWindowClass<frmRestAdvanceReport>(QStringLiteral("frmRestAdvanceReport"));
}

}  // namespace hotel::outlets
