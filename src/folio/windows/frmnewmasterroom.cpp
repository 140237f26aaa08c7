#include "frmnewmasterroom.h"
#include "core/listlineroom.h"

#include "frmservice.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace hotel {

frmNewMasterRoom::frmNewMasterRoom()
{
    setWindowTitle(QStringLiteral("New Master Room"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Select New Master Room"), this), 0, 0, 1, 2);
    auto* subs = new QGroupBox(QStringLiteral("Sub Rooms"), this);
    auto* sv = new QVBoxLayout(subs);
    lstNewSubroom = new QListWidget(subs);
    sv->addWidget(lstNewSubroom);
    g->addWidget(subs, 1, 0, 3, 1);
    txtNewMasterRoom = new QLineEdit(this);
    txtNewMasterRoom->setEnabled(false);
    g->addWidget(txtNewMasterRoom, 1, 1);
    chkNewMTransfer = new QCheckBox(QStringLiteral("Transfer to Master Room"), this);
    g->addWidget(chkNewMTransfer, 2, 1);
    chkNewSetRRent = new QCheckBox(QStringLiteral("Set Room Rent"), this);
    txtNewRRentSet = new QLineEdit(this);
    txtNewRRentSet->setObjectName(QStringLiteral("txtNewRRentSet"));
    // The group's new rent: read whole, refused naming the box, never taken
    // for no rent at all.
    entry::exactMoneyBox(txtNewRRentSet, QStringLiteral("Room Rent"), AmountFloor::ZeroOrMore, entry::WhenEmpty::Refused);
    auto* rent = new QHBoxLayout;
    rent->addWidget(chkNewSetRRent);
    rent->addWidget(txtNewRRentSet);
    g->addLayout(rent, 3, 1);
    cmdNewMOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdNewMCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    g->addWidget(cmdNewMOk, 4, 0);
    g->addWidget(cmdNewMCancel, 4, 1);
    onSignal(lstNewSubroom, &QListWidget::itemChanged, this, [this] { lstNewSubroom_Click(); });
    onClick(cmdNewMOk, this, &frmNewMasterRoom::cmdNewMOk_Click);
    onClick(cmdNewMCancel, this, &frmNewMasterRoom::cmdNewMCancel_Click);
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{lstNewSubroom, "lstNewSubroom"}, {txtNewMasterRoom, "txtNewMasterRoom"},
                           {chkNewMTransfer, "chkNewMTransfer"}, {chkNewSetRRent, "chkNewSetRRent"},
                           {cmdNewMOk, "cmdNewMOk"}, {cmdNewMCancel, "cmdNewMCancel"}});
}

void frmNewMasterRoom::Form_Load() { setFixedSize(420, 260); }

// The last ticked entry in list order wins; unticking leaves the box as it was.
void frmNewMasterRoom::lstNewSubroom_Click()
{
    for (int i = 0; i < lstNewSubroom->count(); ++i) {
        QListWidgetItem* item = lstNewSubroom->item(i);
        if (item->checkState() == Qt::Checked)
            txtNewMasterRoom->setText(listLineRoomText(item->text()));
    }
}

void frmNewMasterRoom::cmdNewMOk_Click()
{
    // A rent to set that reads as none is refused here, where the clerk can
    // mend it: taken as no rent, the group would move keeping its old rent
    // with no word. Without the transfer the rent is never read (nothing
    // moves), so the Ok goes on as it would with no rent ticked.
    if (chkNewMTransfer->isChecked() && chkNewSetRRent->isChecked() && !entry::typedValue(txtNewRRentSet))
        return;
    hide();
    if (auto* s = static_cast<frmservice*>(forms::findInstance(typeid(frmservice)))) {
        s->optCounterMaster->setChecked(true);
        s->cmdCheckoutMaster->setVisible(true);
        s->cmdCheckoutMaster->setEnabled(true);
        s->focusTo(s->cmdCheckoutMaster);
        s->cmdCheckOut->setVisible(false);
    }
}

void frmNewMasterRoom::cmdNewMCancel_Click()
{
    forms::storeInstance(typeid(*this), nullptr);
    Unload();
}

}  // namespace hotel
