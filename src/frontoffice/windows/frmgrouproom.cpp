#include "frmgrouproom.h"
#include "desktop/formkit.h"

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

GroupRoomSheet::GroupRoomSheet(const QString& caption, const QString& banner)
{
    setWindowTitle(caption);
    setWindowFlag(Qt::Window);
    auto* g = new QGridLayout(this);
    auto* frame = new QGroupBox(this);
    auto* fl = new QGridLayout(frame);
    fl->addWidget(new QLabel(banner, frame), 0, 0);
    g->addWidget(frame, 0, 0, 1, 4);
    List1 = new QListWidget(this);
    List1->setSelectionMode(QAbstractItemView::MultiSelection);
    g->addWidget(List1, 1, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Master Folio:"), this), 2, 0);
    txtMasterRoom = new QLineEdit(this);
    g->addWidget(txtMasterRoom, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Room Rate:"), this), 2, 2);
    txtMasterRRate = new QLineEdit(this);
    g->addWidget(txtMasterRRate, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Folio #"), this), 3, 0);
    Check1 = new QCheckBox(QStringLiteral("Set Room Rent"), this);
    g->addWidget(Check1, 4, 0);
    txtGroupRate = new QLineEdit(this);
    txtGroupRate->hide();
    g->addWidget(txtGroupRate, 4, 1);
    chkTransMaster = new QCheckBox(QStringLiteral("Transfer To Master Room Rent"), this);
    chkTransMaster->setChecked(true);
    g->addWidget(chkTransMaster, 5, 0, 1, 2);
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    g->addWidget(cmdOk, 6, 2);
    g->addWidget(cmdClose, 6, 3);
    onSignal(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    onSignal(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    onSignal(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

void GroupRoomSheet::Check1_Click()
{
    if (Check1->isChecked()) {
        txtGroupRate->show();
    } else {
        txtGroupRate->clear();
        txtGroupRate->hide();
    }
}

void GroupRoomSheet::cmdOk_Click()
{
    if (Check1->isChecked() && txtGroupRate->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Insert group room rate"), ui::Icon::None, QString());
        return;
    }
    hide();
    frmhotel2& reg = form<frmhotel2>();
    reg.cmdSave->setEnabled(true);
    reg.cmdSave->setFocus();
}

void GroupRoomSheet::cmdClose_Click() { Unload(); }

frmgrouproom::frmgrouproom() : GroupRoomSheet(QStringLiteral("Group Room..."), QStringLiteral("Group Check-In")) {}

frmgrouproomRes::frmgrouproomRes()
    : GroupRoomSheet(QStringLiteral("Group Room...(From Reservation)"), QStringLiteral("Group Check-In"))
{
}

void frmgrouproomRes::cmdClose_Click()
{
    List1->clear();
    Unload();
}

}  // namespace hotel
