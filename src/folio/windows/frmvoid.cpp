/*
 * Builds the dialog, takes one folio line into its labels, and runs the void, its undoing or the
 * remark save on that line. The labels are the dialog's only record of the line: openFor writes
 * them, and act reads the item id and card back from them. The three action buttons differ only in
 * the save function they hand to act, which does the rest in the same way.
 */
#include "frmvoid.h"
#include "desktop/entry.h"
#include "folio/foliolines.h"

#include "frmservicesplit.h"
#include "folio/linevoid.h"
#include "core/context.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/ui.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace hotel {

frmVoid::frmVoid()
{
    setWindowTitle(QStringLiteral("Void/UndoVoid/Remarks"));
    setObjectName(QStringLiteral("frmVoid"));
    auto* g = new QGridLayout(this);
    lblRcard = new QLabel(QStringLiteral("Rcard"), this);
    lblItemid = new QLabel(QStringLiteral("Itemid"), this);
    lblTrno = new QLabel(QStringLiteral("Trno"), this);
    lblService = new QLabel(this);
    txtManagementRemarks = new QLineEdit(this);
    txtGuestRemarks = new QLineEdit(this);
    cmdVoid = new QPushButton(QStringLiteral("&Void"), this);
    cmdUndoVoid = new QPushButton(QStringLiteral("&Undo Void"), this);
    cmdRemarks = new QPushButton(QStringLiteral("&Save Remarks"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    g->addWidget(lblRcard, 0, 0);
    g->addWidget(lblItemid, 0, 1);
    g->addWidget(lblTrno, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Service :"), this), 1, 0);
    g->addWidget(lblService, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Management Remarks"), this), 2, 0);
    g->addWidget(txtManagementRemarks, 2, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Guest Remarks"), this), 3, 0);
    g->addWidget(txtGuestRemarks, 3, 1, 1, 3);
    g->addWidget(cmdVoid, 4, 0);
    g->addWidget(cmdUndoVoid, 4, 1);
    g->addWidget(cmdRemarks, 4, 2);
    g->addWidget(cmdClose, 4, 3);
    onClick(cmdVoid, this, &frmVoid::cmdVoid_Click);
    onClick(cmdUndoVoid, this, &frmVoid::cmdUndoVoid_Click);
    onClick(cmdRemarks, this, &frmVoid::cmdRemarks_Click);
    onClick(cmdClose, this, &frmVoid::cmdClose_Click);
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{lblRcard, "lblRcard"}, {lblItemid, "lblItemid"}, {lblTrno, "lblTrno"},
                           {lblService, "lblService"}, {txtManagementRemarks, "txtManagementRemarks"},
                           {txtGuestRemarks, "txtGuestRemarks"}, {cmdVoid, "cmdVoid"}, {cmdUndoVoid, "cmdUndoVoid"},
                           {cmdRemarks, "cmdRemarks"}, {cmdClose, "cmdClose"}});
}

void frmVoid::Form_Load() { move(333, 133); }

// Has to run before an action button is used, since until then the labels hold only their
// placeholder words. The remark boxes are not filled from the line.
void frmVoid::openFor(qint64 itemid, const QString& rcard, const QString& trno, const QString& service)
{
    lblItemid->setText(QString::number(itemid));
    lblRcard->setText(rcard);
    lblTrno->setText(trno);
    lblService->setText(service);
}

// The save is any callable taking the database, the clerk and a LineVoid and giving back a
// LineVoidResult.
template <class F>
void frmVoid::act(F save)
{
    // Both remarks go along whichever button was pressed, as the boxes stand at the click.
    const folio::LineVoid line{entry::shownWhole(lblItemid), lblRcard->text(), txtManagementRemarks->text(),
                               txtGuestRemarks->text()};
    const folio::LineVoidResult r = save(db(), clerkContext(), line);
    if (r.kind == folio::LineVoidResult::NoLine)
        ui::msgBox(QStringLiteral("Sorry No Record..."), ui::Icon::Information, QStringLiteral("Message"));
    // The message is built from a list of item ids, here just the one line.
    if (r.kind == folio::LineVoidResult::NotOpen)
        ui::msgBox(folio::linesNotOpenMessage({line.itemid}), ui::Icon::Information, QStringLiteral("Warning"));
    // The split folio may have been closed meanwhile, so it is looked up afresh and skipped if not
    // found. This runs after a refusal too, as the line may have changed since the list was read.
    if (QWidget* w = forms::findInstance(typeid(frmServiceSplit)))
        static_cast<frmServiceSplit*>(w)->cmdRefresh_Click();
    // A refused save also ends here, so what was typed in the remark boxes is gone with the
    // dialog.
    Unload();
}

void frmVoid::cmdVoid_Click() { act(folio::voidLine); }
void frmVoid::cmdUndoVoid_Click() { act(folio::undoVoidLine); }
void frmVoid::cmdRemarks_Click() { act(folio::saveLineRemarks); }
void frmVoid::cmdClose_Click() { Unload(); }

}  // namespace hotel
