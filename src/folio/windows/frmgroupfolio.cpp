/*
 * Books a folio number for one reservation, or frees one, through a small dialog. openFor is the
 * way in: it puts the reservation number in lblResNo, and cmdSave_Click later reads it back from
 * that label, so the label is the form's record of which reservation it works for. Save and cancel
 * both take the folio from the combo box text through folioTyped, and both leave the dialog open.
 * The list is filled in Form_Load alone, so a save or cancel does not change what it offers.
 */
#include "frmgroupfolio.h"

#include "folio/foliobooking.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QLineEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace hotel {

using namespace folio;

frmGroupFolio::frmGroupFolio()
{
    setWindowTitle(QStringLiteral("Group Folio"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Reservation No. :"), this), 0, 0);
    lblResNo = new QLabel(this);
    g->addWidget(lblResNo, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Select The Folio :"), this), 1, 0);
    cboFolio = new QComboBox(this);
    // Editable, so a folio outside the free list can still be typed or shown. This has to come
    // before the next line, because a combo box that is not editable has no lineEdit() and returns
    // null.
    cboFolio->setEditable(true);
    entry::rowBox(cboFolio->lineEdit(), QStringLiteral("Folio"), entry::kLargestRoomNo);
    g->addWidget(cboFolio, 1, 1);
    cmdSave = new QPushButton(QStringLiteral("&Save Filio"), this);
    cmdCancel = new QPushButton(QStringLiteral("&Folio Cancel"), this);
    cmdClose = new QPushButton(QStringLiteral("C&lose"), this);
    g->addWidget(cmdSave, 2, 0);
    g->addWidget(cmdCancel, 2, 1);
    g->addWidget(cmdClose, 2, 2);
    onClick(cmdSave, this, &frmGroupFolio::cmdSave_Click);
    onClick(cmdCancel, this, &frmGroupFolio::cmdCancel_Click);
    onClick(cmdClose, this, &frmGroupFolio::cmdClose_Click);
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{lblResNo, "lblResNo"}, {cboFolio, "cboFolio"}, {cmdSave, "cmdSave"},
                           {cmdCancel, "cmdCancel"}, {cmdClose, "cmdClose"}});
}

void frmGroupFolio::Form_Load()
{
    cboFolio->clear();
    for (int f : freeFolios(db()))
        cboFolio->addItem(QString::number(f));
    formkit::emptyList(cboFolio);
}

void frmGroupFolio::openFor(const QString& reservationNo)
{
    if (reservationNo.trimmed().isEmpty()) {
        ui::msgBox(QStringLiteral("Please, select a reservation ...!!!"), ui::Icon::Information, QStringLiteral("Warning"));
        return;
    }
    frmGroupFolio& f = form<frmGroupFolio>();
    f.lblResNo->setText(reservationNo);
    // A result of 0 means no folio is booked, and the box is then left alone. Otherwise, say for
    // folio 12, the text is written straight into the edit line, which works even though a booked
    // number is not among the free ones listed.
    if (const int booked = folioOfReservation(db(), reservationNo))
        f.cboFolio->setEditText(QString::number(booked));
    forms::show(&f);
}

// The folio typed or chosen, read by its kind ("12abc" is no folio, not folio 12).
static std::optional<qint64> folioTyped(QComboBox* cboFolio)
{
    return entry::typedWhole(cboFolio->lineEdit());
}

void frmGroupFolio::cmdSave_Click()
{
    const QString text = cboFolio->currentText();
    // Tested before the parsing, so an empty box gets this message.
    if (text.isEmpty()) {
        ui::msgBox(QStringLiteral("Please, select a room ...!!!"), ui::Icon::Information, QStringLiteral("Warning"));
        return;
    }
    const std::optional<qint64> typed = folioTyped(cboFolio);
    if (!typed)
        return;
    const int folioNo = int(*typed);
    // bookFolio decides the outcome, and each result has its own message.
    switch (bookFolio(db(), folioNo, lblResNo->text())) {
    case FolioBooking::Saved:
        ui::msgBox(QStringLiteral("Folio has been saved ...!!!"), ui::Icon::Information, QStringLiteral("Message"));
        return;
    case FolioBooking::BookedByAnother:
        ui::msgBox(QStringLiteral("Folio %1 is booked by another reservation ...!!!").arg(folioNo),
                   ui::Icon::Information, QStringLiteral("Warning"));
        return;
    case FolioBooking::NotAFolio:
        // Quotes the box text as typed, where the case above shows the parsed number.
        ui::msgBox(QStringLiteral("%1 is not a folio number ...!!!").arg(text), ui::Icon::Information,
                   QStringLiteral("Warning"));
        return;
    }
}

void frmGroupFolio::cmdCancel_Click()
{
    const QString text = cboFolio->currentText();
    if (text.isEmpty()) {
        ui::msgBox(QStringLiteral("Please, select a room ...!!!"), ui::Icon::Information, QStringLiteral("Warning"));
        return;
    }
    // Without a whole number nothing is cancelled.
    const std::optional<qint64> typed = folioTyped(cboFolio);
    if (!typed)
        return;
    cancelFolio(db(), int(*typed));
    ui::msgBox(QStringLiteral("Folio has been canceled ...!!!"), ui::Icon::Information, QStringLiteral("Message"));
}

void frmGroupFolio::cmdClose_Click()
{
    // Closed for good: the next opening reads the free folios afresh.
    forms::storeInstance(typeid(*this), nullptr);
    Unload();
}

}  // namespace hotel
