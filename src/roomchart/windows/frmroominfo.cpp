/*
 * Lays out a form of fixed captions above an empty description frame; its one action is the Close
 * button, which unloads the form.
 */
#include "frmroominfo.h"

#include "desktop/formkit.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace hotel {

frmroominfo::frmroominfo()
{
    setWindowTitle(QStringLiteral("Room Status Information"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(heading(QStringLiteral("Room Information"), this));
    // These labels are kept in no member, so they stay the fixed texts given here.
    for (const char* caption : {"Room number", "The Room is vacant", " Room Rent in Dollar ($)", " Room Rent in Taka (T)",
                                " Room Status"})
        v->addWidget(new QLabel(QString::fromLatin1(caption), this));
    // The stretch of 1 gives this frame the spare height when the form grows.
    v->addWidget(new QGroupBox(QStringLiteral("Room Description"), this), 1);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    v->addWidget(cmdClose);
    onSignal(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{cmdClose, "cmdClose"}});
}

void frmroominfo::cmdClose_Click() { Unload(); }

}  // namespace hotel
