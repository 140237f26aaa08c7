#include "frmfunreport.h"

#include "funwin.h"

#include "banquets/prints.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/reportlaunch.h"
#include "desktop/ui.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace hotel {

using namespace banquets;
using formkit::make;

frmfunreport::frmfunreport(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmfunreport"));
    setWindowTitle(QStringLiteral("Function Report"));
    // At the top of the main window's area, centred across it.
    setPlacement(Placement::TopCentre);
    auto* g = new QGridLayout(this);
    Text1 = make<QLineEdit>(this, "Text1");
    cmdpreview = make<QPushButton>(this, "cmdpreview", QStringLiteral("Preview"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("Close"));
    lblSetMenu = make<QLabel>(this, "lblSetMenu", QStringLiteral("Set Menu Preview"));
    cmdSetMenu = make<QPushButton>(this, "cmdSetMenu", QStringLiteral("Preview"));
    g->addWidget(new QLabel(QStringLiteral("Enter Booking No and press view"), this), 0, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Enter Bill No."), this), 1, 0);
    g->addWidget(Text1, 1, 1);
    g->addWidget(cmdpreview, 1, 2);
    g->addWidget(lblSetMenu, 2, 0);
    g->addWidget(cmdSetMenu, 2, 2);
    g->addWidget(cmdClose, 3, 2);
    // The set-menu print is hidden in the delivered layout.
    lblSetMenu->setVisible(false);
    cmdSetMenu->setVisible(false);
    cmdpreview->setEnabled(false);
    onSignal(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    formkit::onKey(Text1, [this](QKeyEvent* k) {
        if (!formkit::isEnter(k))
            return false;
        if (cmdpreview->isEnabled())
            cmdpreview->setFocus();
        return true;
    });
    onClick(cmdpreview, this, &frmfunreport::cmdpreview_Click, QStringLiteral("The order sheet could not be printed"));
    onClick(cmdSetMenu, this, &frmfunreport::cmdSetMenu_Click);
    onSignal(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
}

void frmfunreport::Text1_Change()
{
    cmdpreview->setEnabled(Money::parse(Text1->text()).has_value());
}

void frmfunreport::cmdpreview_Click()
{
    const OrderSheet s = orderSheet(db(), Text1->text());
    if (s.kind == OrderSheet::NotFound) {
        ui::msgBox(QStringLiteral("Booking No not found"), ui::Icon::None, QStringLiteral("Try again"));
        return;
    }
    BusyPointer busy;
    report::ReportLaunch(s.request);
}

void frmfunreport::cmdSetMenu_Click()
{
    BusyPointer busy;
    report::ReportLaunch(setMenuSheet(Text1->text()));
}

}  // namespace hotel
