/*
 * Runs the police export for one chosen day and shows the file it wrote. Form_Load proposes the
 * day, and cmdExecute_Click passes it on with the police code, the export folder and the text in
 * txtData, then reads the written file back into that same box. A failed export keeps the form
 * open; a successful one unloads it after the message.
 */
#include "frmtestpesk.h"
#include "core/businessdate.h"


#include "admin/adminsettings.h"
#include "admin/policeexport.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace hotel {

using formkit::make;

frmTestPesk::frmTestPesk(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmTestPesk"));
    setWindowTitle(QStringLiteral("CSV"));
    DTPdate = make<QDateEdit>(this, "DTPdate");
    DTPdate->setCalendarPopup(true);
    DTPdate->setDisplayFormat(longDateFormat());
    txtData = make<QPlainTextEdit>(this, "txtData");
    cmdExecute = make<QPushButton>(this, "cmdExecute", QStringLiteral("&Execute"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(DTPdate);
    lay->addWidget(txtData, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(cmdExecute);
    row->addWidget(cmdClose);
    lay->addLayout(row);
    onClick(cmdExecute, this, &frmTestPesk::cmdExecute_Click, QStringLiteral("The CSV report could not be created"));
    onClick(cmdClose, this, &frmTestPesk::cmdClose_Click);
}

void frmTestPesk::Form_Load()
{
    move(x(), 0);
    // Proposes the day before the stored business date: with 5 March stored, the box opens on 4
    // March.
    DTPdate->setDate(storedBusinessDate(db()).addDays(-1));
}

void frmTestPesk::cmdExecute_Click()
{
    Database& d = db();
    admin::PoliceExportResult r;
    {
        BusyPointer busy;
        r = admin::exportPoliceCsv(d, DTPdate->date(), admin::policeCode(d), admin::policeExportFolder(d),
                                   txtData->toPlainText());
    }
    if (!r.ok) {
        ui::msgBox(QStringLiteral("The CSV report could not be created: ") + r.failure, ui::Icon::Critical,
                   QStringLiteral("Error..."));
        return;
    }
    // The file is read back for display only, so failing to open it does not turn the finished
    // export into an error. Latin-1 maps each byte to one character, so no byte is lost in
    // decoding.
    QFile f(r.file);
    if (f.open(QIODevice::ReadOnly))
        txtData->setPlainText(QString::fromLatin1(f.readAll()));
    ui::msgBox(QStringLiteral("CSV report created successfully ...!!!"), ui::Icon::Information, QStringLiteral("Message"));
    Unload();
}

void frmTestPesk::cmdClose_Click() { Unload(); }

}  // namespace hotel
