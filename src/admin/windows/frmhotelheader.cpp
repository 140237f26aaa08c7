/*
 * Lets the hotel's name and address lines be corrected: Form_Load fills the shared boxes from the
 * database, and cmdSave_Click writes their values back and leaves the window open.
 */
#include "frmhotelheader.h"

#include "desktop/formkit.h"
#include "core/globals.h"
#include "reportengine/reportschema.h"
#include "desktop/ui.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace hotel {

frmHotelHeader::frmHotelHeader(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmHotelHeader"));
    setWindowTitle(QStringLiteral("Hotel Name and Address"));
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdClose = new QPushButton(QStringLiteral("C&lose"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    auto* form = new QFormLayout;
    // The boxes are placed here but stay unfilled until Form_Load, which has the database to read
    // from.
    header.addTo(this, form);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(heading(QStringLiteral("Hotel Name and Address"), this));
    lay->addLayout(form);
    lay->addLayout(buttons);

    onClick(cmdSave, this, &frmHotelHeader::cmdSave_Click, QStringLiteral("The hotel's name and address could not be saved"));
    onClick(cmdClose, this, &frmHotelHeader::cmdClose_Click);
}

void frmHotelHeader::Form_Load() { header.show(report::hotelHeader(db())); }

void frmHotelHeader::cmdSave_Click()
{
    // The confirmation must follow the write: if the write throws, the message is skipped and no
    // success is reported.
    report::setHotelHeader(db(), header.values());
    ui::msgBox(QStringLiteral("Record has been saved successfully"), ui::Icon::Information, QStringLiteral("Save"));
}

void frmHotelHeader::cmdClose_Click() { Unload(); }

}  // namespace hotel
