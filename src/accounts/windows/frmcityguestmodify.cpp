/*
 * Shows a small menu whose buttons open other windows by name through windows::open. Four of its
 * seven buttons are wired to a click; the other three are laid out but disabled. The two ledger
 * choices close the menu once their window is asked for, while the front office choice leaves it
 * standing.
 */
#include "frmcityguestmodify.h"

#include "accounts/desk/ledgeredit.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace hotel {

using namespace formkit;

frmCityGuestModify::frmCityGuestModify(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmCityGuestModify"));
    setWindowTitle(QStringLiteral("Parameter"));
    // At the top of the main window's work area, centred across it.
    setPlacement(Placement::TopCentre);
    cmdLaundry = make<QPushButton>(this, "cmdLaundry", QStringLiteral("&City Ledger Modify"));
    cmdFrontBack = make<QPushButton>(this, "cmdFrontBack", QStringLiteral("&Front Office Payment Update Backdate"));
    cmdMinibar = make<QPushButton>(this, "cmdMinibar", QStringLiteral("&Guest Ledger Modify"));
    // The outlets' back-date payment updates name correction windows the
    // system does not have: they keep their places, switched off.
    cmdRestBack2 = make<QPushButton>(this, "cmdRestBack2", QStringLiteral("Bar Payment Update Backdate"));
    cmdRestBack = make<QPushButton>(this, "cmdRestBack", QStringLiteral("Restaurant Payment Update Backdate"));
    cmdRestBack3 = make<QPushButton>(this, "cmdRestBack3", QStringLiteral("Pool Bar Payment Update Backdate"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    // These three also have no onClick below, so enabling one alone would give a button that does
    // nothing.
    for (QPushButton* b : {cmdRestBack2, cmdRestBack, cmdRestBack3})
        b->setEnabled(false);
    auto* g = new QGridLayout(this);
    g->addWidget(cmdLaundry, 0, 0);
    g->addWidget(cmdFrontBack, 0, 1);
    g->addWidget(cmdMinibar, 0, 2);
    g->addWidget(cmdRestBack2, 1, 0);
    g->addWidget(cmdRestBack, 1, 1);
    g->addWidget(cmdRestBack3, 1, 2);
    g->addWidget(cmdClose, 2, 2);
    // Twips run 15 to a pixel at 96 dpi: 6645 / 15 = 443 and 4020 / 15 = 268.
    resize(443, 268);   // 6645 x 4020 twips
    onClick(cmdLaundry, this, &frmCityGuestModify::cmdLaundry_Click);
    onClick(cmdFrontBack, this, &frmCityGuestModify::cmdFrontBack_Click);
    onClick(cmdMinibar, this, &frmCityGuestModify::cmdMinibar_Click);
    onClick(cmdClose, this, &frmCityGuestModify::cmdClose_Click);
}

// Unload comes last, so nothing of the form is touched after it has been told to go.
void frmCityGuestModify::cmdLaundry_Click()
{
    windows::open(QStringLiteral("frmDeleteAccLedger2"));
    Unload();
}

// Has no Unload, unlike the two ledger choices: the menu stays up and another choice can follow.
void frmCityGuestModify::cmdFrontBack_Click() { windows::open(QStringLiteral("frmFrontRebillBack")); }

void frmCityGuestModify::cmdMinibar_Click()
{
    windows::open(QStringLiteral("frmServiceUpdateNew"));
    Unload();
}

void frmCityGuestModify::cmdClose_Click() { Unload(); }

}  // namespace hotel
