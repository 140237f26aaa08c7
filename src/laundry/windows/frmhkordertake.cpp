/*
 * Offers two buttons: one opens the laundry order form by its window name and gives way to it, the
 * other just unloads the chooser.
 */
#include "frmhkordertake.h"

#include "frmhldorder.h"

#include "desktop/formkit.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace hotel {

frmHKOrderTake::frmHKOrderTake(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmHKOrderTake"));
    setWindowTitle(QStringLiteral("H.Keeping Order Entry"));
    cmdLaundry = formkit::make<QPushButton>(this, "cmdLaundry", QStringLiteral("&Laundry"));
    cmdClose = formkit::make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    auto* l = new QHBoxLayout(this);
    l->addWidget(cmdLaundry);
    l->addWidget(cmdClose);
    onClick(cmdLaundry, this, &frmHKOrderTake::cmdLaundry_Click);
    onClick(cmdClose, this, &frmHKOrderTake::cmdClose_Click);
}

void frmHKOrderTake::cmdLaundry_Click()
{
    // The chooser unloads only when the open reports success, so a failed open leaves it on
    // screen.
    if (windows::open(QStringLiteral("frmHLDOrder")))
        Unload();
}

void frmHKOrderTake::cmdClose_Click() { Unload(); }

}  // namespace hotel
