#include "reservationwindows.h"

#include "frmadsearch.h"
#include "frmadvancelist.h"
#include "frmhotel1.h"
#include "frmrlistres.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace hotel::reservations {

void registerReservationWindows()
{
    // "confirmation-details" prints the detailed confirmation letter of the
    // booking on the form, which none of its buttons offers.
    // Other windows may hand over a new booking to start ("cmdNew_Click")
    // and texts for named boxes (the room chart gives "txtRoomNo").
    windows::registerWindow(QStringLiteral("frmhotel1"), [](const QVariant& how) {
        frmhotel1& f = showForm<frmhotel1>();
        if (how.toString() == QLatin1String("confirmation-details")) {
            ui::guarded([&f] { f.prcConfirmationDetails(); });
            return;
        }
        const QVariantMap values = how.toMap();
        if (values.value(QStringLiteral("cmdNew_Click")).toBool())
            ui::guarded([&f] { f.cmdNew_Click(); });
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if (auto* e = f.findChild<QLineEdit*>(it.key()))
                e->setText(it.value().toString());
            else if (auto* c = f.findChild<QComboBox*>(it.key()))
                c->setCurrentText(it.value().toString());
            else if (auto* d = f.findChild<QDateEdit*>(it.key()))
                d->setDate(it.value().toDate());
        }
        if (values.contains(QStringLiteral("focus")))
            f.focusNamed(values.value(QStringLiteral("focus")).toString());
    });
    windows::registerWindow(QStringLiteral("frmadsearch"), [] { showForm<frmadsearch>(); });
    windows::registerWindow(QStringLiteral("frmrlistRes"), [] { showForm<frmrlistRes>(); });
    windows::registerWindow(QStringLiteral("frmrlistResSub"), [] { showForm<frmrlistResSub>(); });
    // The reservation form's Edit: the booking lists hand their pick to it.
    windows::registerWindow(QStringLiteral("frmadvancelist"), [] {
        if (windows::open(QStringLiteral("frmhotel1")))
            form<frmhotel1>().editFromTheLists();
    });
}

}  // namespace hotel::reservations
