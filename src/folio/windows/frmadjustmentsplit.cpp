/*
 * Shows a list filled at load and answers the opener through two callbacks, picked and closed.
 * openFor stores the caller only once showForm has returned, replacing the one of an earlier
 * opening. Either button closes the window before its callback runs.
 */
#include "frmadjustmentsplit.h"

#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/ui.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

namespace hotel {

frmAdjustmentSplit::frmAdjustmentSplit()
    : frmAdjustmentSplit(Look{QStringLiteral("frmAdjustmentSplit"), QStringLiteral("Adjustment Split Bill...")})
{
}

frmAdjustmentSplit::frmAdjustmentSplit(const Look& look)
{
    setWindowTitle(look.caption);
    setObjectName(look.name);
    // At the top of the main window, centred across it.
    setPlacement(Placement::TopCentre);
    auto* g = new QGridLayout(this);
    ListService = new QListWidget(this);
    cmdOk = new QPushButton(QStringLiteral("&Adjustment"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    ListService->setObjectName(QStringLiteral("ListService"));
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    g->addWidget(ListService, 0, 0, 1, 2);
    g->addWidget(cmdOk, 1, 0);
    g->addWidget(cmdClose, 1, 1);
    formkit::onEnter(ListService, [this] { cmdOk_Click(); }, formkit::asField);
    onSignal(ListService, &QListWidget::itemDoubleClicked, this, [this] { ui::guarded([this] { cmdOk_Click(); }); });
    onClick(cmdOk, this, &frmAdjustmentSplit::cmdOk_Click);
    onClick(cmdClose, this, &frmAdjustmentSplit::cmdClose_Click);
}

void frmAdjustmentSplit::Form_Load()
{
    const RecordSet rs =
        db().query(QStringLiteral("SELECT Sname, Scode FROM tblservice_Code WHERE Sname LIKE 'D%' ORDER BY Flug"));
    ListService->clear();
    if (rs.isEmpty()) {
        ui::msgBox(QStringLiteral("Sorry No Record..."), ui::Icon::Information, QStringLiteral("Message"));
        return;
    }
    // cmdOk_Click cuts this line by position, so the two must change together. A five-character
    // Sname such as "D0001" puts the Scode at position 8, where the cut begins; with six
    // characters the cut begins on the last blank, which trimmed() drops.
    for (const RecordRow& r : rs.each())
        ListService->addItem(r.value("Sname").toString() + QStringLiteral("   ") + r.value("Scode").toString());
    ListService->setCurrentRow(0);
}

void frmAdjustmentSplit::openFor(Caller caller)
{
    frmAdjustmentSplit& f = showForm<frmAdjustmentSplit>();
    f.m_caller = std::move(caller);
}

void frmAdjustmentSplit::cmdOk_Click()
{
    // Without a current row the line is empty, and picked receives two empty texts.
    const QString line = ListService->currentItem() ? ListService->currentItem()->text() : QString();
    const QString code = line.left(6).trimmed();
    const QString name = line.mid(8, 30).trimmed();
    // Copied first because m_caller belongs to this form, which must not be relied on after
    // Unload.
    Caller c = m_caller;
    Unload();
    if (c.picked)
        c.picked(code, name);
}

void frmAdjustmentSplit::cmdClose_Click()
{
    Caller c = m_caller;
    Unload();
    if (c.closed)
        c.closed();
}

}  // namespace hotel
