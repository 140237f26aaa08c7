#include "frmduecardlist.h"
#include "frmcitycollection.h"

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

frmDueCardList::frmDueCardList(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmDueCardList"));
    setWindowTitle(QStringLiteral("List of Due Credit Card"));
    // At the top of the main window, centred across it.
    setPlacement(Placement::TopCentre);
    List1 = make<QListWidget>(this, "List1");
    cmdOk = make<QPushButton>(this, "cmdOk", QStringLiteral("&Ok"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    auto* g = new QGridLayout(this);
    g->addWidget(List1, 0, 0, 1, 2);
    g->addWidget(cmdOk, 1, 0);
    g->addWidget(cmdClose, 1, 1);
    onClick(cmdOk, this, &frmDueCardList::cmdOk_Click);
    onClick(cmdClose, this, &frmDueCardList::cmdClose_Click);
    onSignal(List1, &QListWidget::itemDoubleClicked, this, [this] { ui::guarded([this] { prcPickDue(); }); });
    onEnter(List1, [this] { ui::guarded([this] { prcPickDue(); }); });
}

void frmDueCardList::Form_Load()
{
    List1->addItems(accounts::dueCollectionLines(db()));
    if (List1->count() > 0)
        List1->setCurrentRow(0);
}

void frmDueCardList::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        cmdClose_Click();
    else
        Form::keyPressEvent(e);
}

void frmDueCardList::prcPickDue()
{
    const QString number = List1->currentItem() ? List1->currentItem()->text().left(8) : QString();
    if (!windows::open(QStringLiteral("frmCityCollection")))
        return;
    frmCityCollection& c = form<frmCityCollection>();
    c.txtLedgerNo->setText(number);
    c.prcCollection();
    Unload();
}

void frmDueCardList::cmdOk_Click() { prcPickDue(); }
void frmDueCardList::cmdClose_Click() { Unload(); }

}  // namespace hotel
