/*
 * Lets the user take a backup by hand into a file whose name is proposed when the form loads and
 * can be edited before the click. The click reads the name back from the box, runs the backup, and
 * sorts its result into damaged, failed or written. Only a written backup gets an audit row, and
 * it also switches the button off.
 */
#include "frmbackupdatabase.h"
#include "core/businessdate.h"


#include "admin/adminsettings.h"
#include "admin/backup.h"
#include "core/audit.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"
#include "statements/daysums.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace hotel {

using formkit::make;

// Only builds the widgets and connects the clicks; the folder and the proposed name need the
// database and are filled in by Form_Load.
frmBackupDatabase::frmBackupDatabase(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmBackupDatabase"));
    setWindowTitle(QStringLiteral("Backup Database"));
    auto* frame = make<QGroupBox>(this, "Frame1");
    Label1 = make<QLabel>(frame, "Label1", QStringLiteral("Database Backup Location Name"));
    txtFileName = make<QLineEdit>(frame, "txtFileName");
    Label2 = make<QLabel>(frame, "Label2", QStringLiteral("Change Month and Date (YYYY/MM/DD)"));
    auto* fl = new QVBoxLayout(frame);
    fl->addWidget(Label1);
    fl->addWidget(txtFileName);
    fl->addWidget(Label2);
    cmdbackup = make<QPushButton>(this, "cmdbackup", QStringLiteral("&Backup Now"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(frame);
    auto* row = new QHBoxLayout;
    row->addWidget(cmdbackup);
    row->addWidget(cmdClose);
    lay->addLayout(row);
    onClick(cmdbackup, this, &frmBackupDatabase::cmdbackup_Click);
    onClick(cmdClose, this, &frmBackupDatabase::cmdClose_Click);
}

void frmBackupDatabase::Form_Load()
{
    CenterForm(this, 0);
    Database& d = db();
    const QDate business = storedBusinessDate(d);
    // Read once for both the label and the proposal, so that the two name the same folder.
    const QString folder = admin::backupFolder(d);
    Label1->setText(QStringLiteral("Location = ") + QDir::toNativeSeparators(folder));
    txtFileName->setText(QDir::toNativeSeparators(admin::backupFileName(folder, business, admin::databaseName(d))));
}

void frmBackupDatabase::cmdbackup_Click()
{
    const QString name = txtFileName->text();
    // An emptied box ends the click without a message, and the button stays usable.
    if (name.isEmpty())
        return;
    // Declared outside the block, because the result is needed after the busy pointer has gone.
    admin::BackupResult r;
    {
        // Its scope ends with the backup, so it is gone before a message box waits for the user.
        BusyPointer busy;
        // The statements' kept sums checked against their rows first (every
        // closed day's, a wait that says so), so that the copy holds sums
        // that agree with its rows.
        r = admin::backupDatabase(db(), QDir::fromNativeSeparators(name), std::nullopt,
                                  {reports::checkingDaySumsText(), [&] { reports::checkDaySums(db()); }});
    }
    // Tested before ok, so that a damaged database does not get the advice to try again.
    if (r.damaged) {
        // Trying again would not help: the file must be restored first.
        ui::msgBox(r.failure, ui::Icon::Critical, QStringLiteral("Backup"));
        return;
    }
    if (!r.ok) {
        ui::msgBox(QStringLiteral("Can't create backup. Try again."), ui::Icon::None, QString(), ui::Buttons::Ok,
                   ui::Answer::Ok, r.failure);
        return;
    }
    // Taken from the result and not from the box, since the file written can have another name
    // than the one typed.
    const QString written = QDir::toNativeSeparators(r.file);
    ui::msgBox(QStringLiteral("Backup created in %1\n\n%2")
                   .arg(QDir::toNativeSeparators(QFileInfo(r.file).absolutePath()), written),
               ui::Icon::None, QStringLiteral("Backup"));
    // Reached only after success: the failure paths return earlier and leave the button on for
    // another attempt.
    cmdbackup->setEnabled(false);
    // The backup stands whatever becomes of its audit row.
    ui::guarded([&] {
        writeAudit(db(), QStringLiteral("Database Backup Form"), QStringLiteral("Database Backup"),
                   QStringLiteral("Backup : ") + written);
    }, QStringLiteral("The backup was made, but its audit row could not be written"));
}

void frmBackupDatabase::cmdClose_Click() { Unload(); }

}  // namespace hotel
