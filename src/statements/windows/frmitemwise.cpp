/*
 * Lets the user pick a service and a date range and launches a print of its lines. Form_Load fills
 * the combo and m_codes together, and the chosen code, the shown name and the two dates then go
 * into the request. Choosing a service also decides whether the room-wise button shows, and that
 * button asks one more question before it prints.
 */
#include "frmitemwise.h"

#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/reportlaunch.h"
#include "desktop/ui.h"
#include "desktop/widgethelpers.h"
#include "statements/itemwise.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace hotel {

using formkit::named;

frmItemWise::frmItemWise(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmItemWise"));
    setWindowTitle(QStringLiteral("Single Item Revenue Report"));
    cboItemName = named(new QComboBox(this), "cboItemName");
    date1st = formkit::dateBox(this, "date1st");
    date2nd = formkit::dateBox(this, "date2nd");
    cmdpreview = formkit::button(this, "cmdpreview", "&Preview");
    cmdPreview2 = formkit::button(this, "cmdPreview2", "&Room Wise");
    // Hidden until cboItemName_Click finds a service that offers the room-wise print.
    cmdPreview2->setVisible(false);
    cmdExit = formkit::button(this, "cmdExit", "&Cancel");

    auto* g = new QGridLayout(this);
    g->addWidget(heading(QStringLiteral("Select The Service Name"), this), 0, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Item Name"), this), 1, 0);
    g->addWidget(cboItemName, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Date between"), this), 2, 0);
    g->addWidget(date1st, 2, 1);
    g->addWidget(date2nd, 2, 2);
    g->addWidget(cmdpreview, 3, 1);
    g->addWidget(cmdPreview2, 3, 2);
    g->addWidget(cmdExit, 3, 3);

    // The activated signal comes from a choice by the user, not from setCurrentIndex, so filling
    // and clearing the combo in Form_Load does not run the handler.
    onSignal(cboItemName, qOverload<int>(&QComboBox::activated), this,
            guardedCall(this, &frmItemWise::cboItemName_Click));
    onClick(cmdpreview, this, &frmItemWise::cmdpreview_Click);
    onClick(cmdPreview2, this, &frmItemWise::cmdPreview2_Click);
    onClick(cmdExit, this, &frmItemWise::cmdExit_Click);
}

void frmItemWise::Form_Load()
{
    CenterForm(this, 0);
    // Starts from a new code list before each fill, so the codes belong to the entries now loaded.
    m_codes = clsComboCode();
    m_codes.FillCombo(cboItemName, reports::itemWiseServicesQuery(), std::nullopt, false,
                      reports::itemWiseServicesParams());
    // With no entry selected the combo's text is empty, and both print buttons do nothing until a
    // service is chosen.
    cboItemName->setCurrentIndex(-1);
    date1st->setDate(G().BusinessDate);
    date2nd->setDate(G().BusinessDate);
}

// The test goes by the shown name and not by the code, so renaming a service can change whether
// the button appears.
void frmItemWise::cboItemName_Click() { cmdPreview2->setVisible(reports::offersRoomWise(cboItemName->currentText())); }

void frmItemWise::cmdpreview_Click()
{
    if (cboItemName->currentText().isEmpty())
        return;
    // Created after the empty check, so the pointer turns busy only when a report is really
    // launched.
    BusyPointer busy;
    report::ReportLaunch(
        reports::itemWiseRequest(chosenCode(), cboItemName->currentText(), date1st->date(), date2nd->date()));
}

void frmItemWise::cmdPreview2_Click()
{
    if (cboItemName->currentText().isEmpty())
        return;
    // Asked before the hourglass: the answer picks the lines.
    const bool all = ui::msgBox(QStringLiteral("Yes to (Room Rent) No to (Half Day Charge)"), ui::Icon::Information,
                                QStringLiteral("Message"), ui::Buttons::YesNo, ui::Answer::Yes) == ui::Answer::Yes;
    BusyPointer busy;
    // The argument is the opposite of the answer: Yes (room rent) passes false and No (half day
    // charge) passes true.
    report::ReportLaunch(reports::roomWiseRequest(!all, date1st->date(), date2nd->date()));
}

void frmItemWise::cmdExit_Click() { Unload(); }

}  // namespace hotel
