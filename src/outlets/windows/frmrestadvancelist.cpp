/*
 * Lets a user choose an open advance for an order window, and starts an outlet's advance report.
 * In the picker a row's text is also its data: selecting a row turns its first six characters into
 * SelectedAdvanceId, and double click or Enter act on that id, not on the row. The chosen advance
 * is read again before two labels of the order window are filled, and the picker then closes. The
 * report form finds its outlet by number, which prepare may replace after construction, and makes
 * a request from the dates and the checked option.
 */
#include "frmrestadvancelist.h"
#include "core/businessdate.h"

#include "outletwindows.h"

#include "outlets/tablebooking.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/linepick.h"
#include "desktop/reportlaunch.h"
#include "desktop/ui.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <typeindex>

namespace hotel {

using namespace outlets;

AdvancePickerWindow::AdvancePickerWindow(const Outlet& outlet) : m_outlet(outlet)
{
    setObjectName(required(outlet.bookings).pickerWindow);
    setWindowTitle(required(outlet.bookings).pickerCaption);
    resize(360, 300);
    setPlacement(Placement::TopCentre);
    lstBooking = formkit::make<QListWidget>(this, "lstBooking");
    cmdClose = formkit::button(this, "cmdClose", required(outlet.bookings).pickerCloseCaption);
    auto* v = new QVBoxLayout(this);
    v->addWidget(lstBooking);
    v->addWidget(cmdClose);
    formkit::onPick(lstBooking, [this] { lstBooking_Click(); });
    onSignal(lstBooking, &QListWidget::itemDoubleClicked, this, [this] { ui::guarded([this] { lstBooking_DblClick(); }); });
    formkit::onEnter(lstBooking, [this] { ui::guarded([this] { lstBooking_KeyPress(Qt::Key_Return); }); }, formkit::asField);
    onClick(cmdClose, this, &AdvancePickerWindow::cmdClose_Click);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    onSignal(escape, &QShortcut::activated, this, [this] { Form_KeyPress(Qt::Key_Escape); });
}

void AdvancePickerWindow::Form_Load()
{
    // Zeroed before the list is read, so an id chosen in an earlier load cannot be handed over
    // when no row gets selected.
    SelectedAdvanceId = 0;
    lstBooking->clear();
    // front() below needs at least one line, so an outlet without open advances has to be told by
    // a row, not by an empty list. A row that starts with 000000 is left unselected, and the id
    // stays 0.
    const QStringList lines = openAdvanceLines(db(), m_outlet, G().BusinessDate);
    lstBooking->addItems(lines);
    // The selection put on the first advance chooses it.
    if (!lines.front().startsWith(QLatin1String("000000"))) {
        lstBooking->setCurrentRow(0);
        lstBooking_Click();
    }
}

void AdvancePickerWindow::lstBooking_Click()
{
    const QListWidgetItem* item = lstBooking->currentItem();
    // "000123 ..." gives 123. No current row, or six characters that are not a number, gives 0,
    // which prcPickAdvance takes as no choice.
    SelectedAdvanceId = item ? item->text().left(6).toLongLong() : 0;
}

void AdvancePickerWindow::lstBooking_DblClick() { prcPickAdvance(); }

void AdvancePickerWindow::lstBooking_KeyPress(int key)
{
    if (entry::isEnterKey(key))
        prcPickAdvance();
}

void AdvancePickerWindow::Form_KeyPress(int key)
{
    if (key == Qt::Key_Escape)
        cmdClose_Click();
}

// Handed to the outlet's own order window only while the advance is still
// open: one advance never reaches two bills.
void AdvancePickerWindow::prcPickAdvance()
{
    if (SelectedAdvanceId > 0) {
        const auto picked = pickAdvance(db(), m_outlet, bookingNumberText(SelectedAdvanceId));
        // The cast is not checked at run time, so orderWindowType has to name a class derived from
        // OrderWindow. With no such window found, nothing is handed over and the picker just
        // closes.
        auto* order = static_cast<OrderWindow*>(forms::findInstance(outlets::orderWindowType(m_outlet)));
        if (picked && order) {
            order->lblAdvId->setText(QString::number(picked->id));
            order->lblAdvance->setText(picked->amount.toString());
        }
    }
    Unload();
}

void AdvancePickerWindow::cmdClose_Click() { Unload(); }

// ---- the advance report

AdvanceReportWindow::AdvanceReportWindow(const Outlet& outlet) : m_outlet(outlet)
{
    setObjectName(QStringLiteral("frmRestAdvanceReport"));
    setWindowTitle(QStringLiteral("Advance Payment Report"));
    setPlacement(Placement::fromCorner(2500, 2000));
    AdvanceReportOutlet = required(outlet.bookings).reportOutlet;
    auto date = [this](const char* name) { return formkit::dateBox(this, name); };
    d1 = date("d1");
    d2 = date("d2");
    auto option = [this](const char* name, const char* caption) {
        auto* o = formkit::make<QRadioButton>(this, name);
        o->setText(QString::fromLatin1(caption));
        return o;
    };
    OptAllAdvance = option("OptAllAdvance", "All Advance Report");
    OptBalanceAdvance = option("OptBalanceAdvance", "All Balance Advance");
    OptRefundAdvance = option("OptRefundAdvance", "All Refund Advance");
    // One option is checked from the start, and radio buttons under one parent exclude each other,
    // so cmdview_Click finds exactly one kind.
    OptAllAdvance->setChecked(true);
    cmdview = formkit::button(this, "cmdview", QStringLiteral("&Preview"));
    cmdClose = formkit::button(this, "cmdClose", QStringLiteral("&Close"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Outlet Advance Report"), this), 0, 0, 1, 3);
    g->addWidget(d1, 1, 0);
    g->addWidget(new QLabel(QStringLiteral("TO"), this), 1, 1);
    g->addWidget(d2, 1, 2);
    g->addWidget(OptAllAdvance, 2, 0, 1, 3);
    g->addWidget(OptBalanceAdvance, 3, 0, 1, 3);
    g->addWidget(OptRefundAdvance, 4, 0, 1, 3);
    g->addWidget(cmdview, 5, 0);
    g->addWidget(cmdClose, 5, 2);
    onClick(cmdview, this, &AdvanceReportWindow::cmdview_Click);
    onClick(cmdClose, this, &AdvanceReportWindow::cmdClose_Click);
}

void AdvanceReportWindow::Form_Load()
{
    const QDate day = storedBusinessDate(db());
    d1->setDate(day);
    d2->setDate(day);
}

void AdvanceReportWindow::prepare(const QVariantMap& how)
{
    // Without the key the number set in the constructor stays. A value that is no number becomes
    // 0.
    if (how.contains(QStringLiteral("outlet")))
        AdvanceReportOutlet = how.value(QStringLiteral("outlet")).toInt();
}

void AdvanceReportWindow::cmdview_Click()
{
    // Stays null when no outlet has the number; with two matches the last would win, as the loop
    // runs on. The pointer is used after the loop, so outletDescriptions() has to return a lasting
    // container.
    const Outlet* outlet = nullptr;
    for (const Outlet& o : outletDescriptions())
        if (o.bookings && required(o.bookings).reportOutlet == AdvanceReportOutlet)
            outlet = &o;
    const AdvanceReportKind kind = OptBalanceAdvance->isChecked() ? AdvanceReportKind::Balance
        : OptRefundAdvance->isChecked()                         ? AdvanceReportKind::Refund
                                                                : AdvanceReportKind::All;
    // An unknown outlet and an outlet for which advanceReport gives nothing both end as an empty
    // request, so one message serves both.
    const auto request = outlet ? advanceReport(*outlet, kind, d1->date(), d2->date()) : std::nullopt;
    if (!request) {
        ui::msgBox(QStringLiteral("This outlet has no advance report ...!!!"), ui::Icon::Information,
                   QStringLiteral("Warning"));
        return;
    }
    report::ReportLaunch(*request);
}

void AdvanceReportWindow::cmdClose_Click() { Unload(); }

}  // namespace hotel
