/*
 * Builds the one sheet behind both group check-in dialogs and hands control back to the
 * registration form. Ok does not save anything: it checks the group rate, hides the sheet with its
 * entries still in place and makes the registration form's Save ready, whose check-in then reads
 * them. Close unloads the sheet instead. The two derived sheets differ in title, the folio label
 * and what Close does.
 */
#include "frmgrouproom.h"
#include "desktop/formkit.h"
#include "desktop/forms.h"

#include "frmgrouproomres.h"
#include "frmhotel2.h"
#include "desktop/ui.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace hotel {

GroupRoomSheet::GroupRoomSheet(const QString& caption, const QString& banner, bool folioLabel)
{
    setWindowTitle(caption);
    setWindowFlag(Qt::Window);
    auto* outer = new QGridLayout(this);
    auto* frame = new QGroupBox(banner, this);
    outer->addWidget(frame, 0, 0);
    auto* g = new QGridLayout(frame);
    List1 = new QListWidget(frame);
    // In this mode a click switches one line on or off and leaves the others, so several rooms are
    // picked without holding a key.
    List1->setSelectionMode(QAbstractItemView::MultiSelection);
    g->addWidget(List1, 1, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Master Folio:"), frame), 2, 0);
    txtMasterRoom = new QLineEdit(frame);
    g->addWidget(txtMasterRoom, 2, 1);
    // The master room's rent travels with the sheet but is not shown.
    auto* rateLabel = new QLabel(QStringLiteral("Room Rate:"), frame);
    g->addWidget(rateLabel, 2, 2);
    txtMasterRRate = new QLineEdit(frame);
    g->addWidget(txtMasterRRate, 2, 3);
    rateLabel->hide();
    txtMasterRRate->hide();
    if (folioLabel)
        g->addWidget(new QLabel(QStringLiteral("Folio #"), frame), 3, 0);
    Check1 = new QCheckBox(QStringLiteral("Set Room Rent"), frame);
    g->addWidget(Check1, 4, 0);
    txtGroupRate = new QLineEdit(frame);
    txtGroupRate->hide();
    g->addWidget(txtGroupRate, 4, 1);
    chkTransMaster = new QCheckBox(QStringLiteral("Transfer To Master Room Rent"), frame);
    chkTransMaster->setChecked(true);
    g->addWidget(chkTransMaster, 5, 0, 1, 2);
    cmdOk = new QPushButton(QStringLiteral("&Ok"), frame);
    cmdClose = new QPushButton(QStringLiteral("&Close"), frame);
    g->addWidget(cmdOk, 6, 2);
    g->addWidget(cmdClose, 6, 3);
    // The clicked signal comes from the user's click and not from setChecked, so code that ticks
    // the box has to show the rate box itself.
    onSignal(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    onSignal(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    // The call is virtual and made at the click, so the reservation's sheet gets its own Close
    // although the connection is made here.
    onSignal(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{List1, "List1"}, {txtMasterRoom, "txtMasterRoom"}, {txtMasterRRate, "txtMasterRRate"},
                           {txtGroupRate, "txtGroupRate"}, {Check1, "Check1"}, {chkTransMaster, "chkTransMaster"},
                           {cmdOk, "cmdOk"}, {cmdClose, "cmdClose"}});
}

void GroupRoomSheet::Check1_Click()
{
    if (Check1->isChecked()) {
        txtGroupRate->show();
    } else {
        // Emptied as well as hidden, so that no rate typed earlier stays behind in a box the clerk
        // can not see.
        txtGroupRate->clear();
        txtGroupRate->hide();
    }
}

void GroupRoomSheet::cmdOk_Click()
{
    // Leaves before the sheet is hidden, so the clerk can type the missing rate or untick the box.
    if (Check1->isChecked() && txtGroupRate->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Insert group room rate"), ui::Icon::None, QString());
        return;
    }
    hide();
    // A registration form closed meanwhile is not loaded again.
    frmhotel2* opener = loadedForm<frmhotel2>();
    if (!opener)
        return;
    frmhotel2& reg = *opener;
    // Enabled before it is given the focus below, as a disabled button does not take it.
    reg.cmdSave->setEnabled(true);
    // The registration form that showed the dialog is brought forward, so
    // that the focus is on its Save, not on whichever window the hidden
    // dialog leaves active.
    if (reg.isVisible())
        windows::open(QStringLiteral("frmhotel2"));
    reg.cmdSave->setFocus();
}

void GroupRoomSheet::cmdClose_Click() { Unload(); }

frmgrouproom::frmgrouproom() : GroupRoomSheet(QStringLiteral("Group Room..."), QStringLiteral("Group Check-In"), true) {}

frmgrouproomRes::frmgrouproomRes()
    : GroupRoomSheet(QStringLiteral("Group Room...(From Reservation)"), QStringLiteral("Group Check-In"), false)
{
}

void frmgrouproomRes::cmdClose_Click()
{
    List1->clear();
    Unload();
}

}  // namespace hotel
