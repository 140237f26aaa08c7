/*
 * Lists the business date's bookings and hands the chosen one to a registration window that is
 * already loaded. Form_Load fills the list; the button, a double click and Enter all end in
 * cmdOk_Click, which fetches the booking by number, passes it to takeBooking and closes the
 * window.
 */
#include "frmfunlist.h"

#include "frmfunmaster.h"
#include "funwin.h"

#include "banquets/registration.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace hotel {

using namespace banquets;
using formkit::make;

frmfunlist::frmfunlist(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmfunlist"));
    setWindowTitle(QStringLiteral(" Function Order List"));
    // At the top, centred across.
    setPlacement(Placement::TopCentre);
    auto* v = new QVBoxLayout(this);
    lstfun = make<QListWidget>(this, "lstfun");
    cmdOk = make<QPushButton>(this, "cmdOk", QStringLiteral("&Ok"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    v->addWidget(lstfun);
    v->addWidget(cmdOk);
    v->addWidget(cmdClose);
    onClick(cmdOk, this, &frmfunlist::cmdOk_Click);
    onSignal(lstfun, &QListWidget::itemDoubleClicked, this, [this] { ui::guarded([this] { cmdOk_Click(); }); });
    formkit::onEnter(lstfun, [this] { cmdOk_Click(); });
    onSignal(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
}

void frmfunlist::Form_Load()
{
    lstfun->clear();
    const QStringList today = todaysBookings(db(), G().BusinessDate);
    // With no bookings the window stays open over an empty list, so cmdOk_Click must cope with
    // having no current row.
    if (today.isEmpty()) {
        ui::msgBox(QStringLiteral("No records found"), ui::Icon::None, QStringLiteral("Not Found"));
        return;
    }
    lstfun->addItems(today);
    // A current row from the start lets Enter or Ok work without a click first.
    lstfun->setCurrentRow(0);
}

void frmfunlist::cmdOk_Click()
{
    QListWidgetItem* it = lstfun->currentItem();
    // The row's text is the only carrier of the booking number, so it must begin with it; no
    // current row gives 0.
    const qint64 no = it ? qint64(LeadingNumber(lstfun->currentItem()->text())) : 0;  // a list row the window filled
    // The booking is read again: one registered meanwhile is not copied. A
    // registration form closed meanwhile is not loaded again to take it.
    frmfunmaster* opener = loadedForm<frmfunmaster>();
    // The function number is only a proposal: frmfunmaster's save overwrites it with the number
    // registerFunction returns.
    if (opener)
        if (const std::optional<RecordSet> b = bookingToRegister(db(), no))
            opener->takeBooking(*b, proposedFunctionNo(db()));
    Unload();
}

}  // namespace hotel
