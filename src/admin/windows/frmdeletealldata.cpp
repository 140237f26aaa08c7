/*
 * Deletes old data up to a chosen date, behind two questions and a backup taken between them. One
 * click walks through the whole sequence: the day still open, the first question, the date check,
 * the backup, the second question, the purge. Each step that refuses or fails ends the click, so
 * the purge is reached only with a backup file written in that same click. The chosen date is read
 * once and serves the questions, the backup's name and the purge alike.
 */
#include "frmdeletealldata.h"
#include "core/businessdate.h"


#include "admin/adminsettings.h"
#include "admin/backup.h"
#include "admin/purge.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace hotel {

using formkit::make;

frmDeleteAllData::frmDeleteAllData(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmDeleteAllData"));
    setWindowTitle(QStringLiteral("Delete Data from Database"));
    DT1 = make<QDateEdit>(this, "DT1");
    DT1->setCalendarPopup(true);
    DT1->setDisplayFormat(longDateFormat());
    Cmddelete = make<QPushButton>(this, "Cmddelete", QStringLiteral("&Delete Data"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    lblLocation = make<QLabel>(this, "lblLocation");
    lblWarning = make<QLabel>(this, "lblWarning", QStringLiteral("Please waite.............!!!!!!"));
    // Hidden until a click gets as far as the backup.
    lblWarning->setVisible(false);
    auto* lay = new QVBoxLayout(this);
    auto* head = heading(QStringLiteral("Delete Data From Database"), this);
    head->setObjectName(QStringLiteral("Label2"));
    lay->addWidget(head);
    auto* row = new QHBoxLayout;
    auto* l1 = new QLabel(QStringLiteral("Select date :"), this);
    l1->setObjectName(QStringLiteral("Label1"));
    row->addWidget(l1);
    row->addWidget(DT1);
    lay->addLayout(row);
    lay->addWidget(lblLocation);
    lay->addWidget(lblWarning);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Cmddelete);
    buttons->addWidget(cmdClose);
    lay->addLayout(buttons);
    onClick(Cmddelete, this, &frmDeleteAllData::Cmddelete_Click, QStringLiteral("The data could not be deleted"));
    onClick(cmdClose, this, &frmDeleteAllData::cmdClose_Click);
}

void frmDeleteAllData::Form_Load()
{
    // The business date itself is proposed, and the click refuses it while it is still the
    // business date, so an earlier day has to be picked.
    DT1->setDate(storedBusinessDate(db()));
    CenterForm(this, 0);
}

void frmDeleteAllData::Cmddelete_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    // A copy, so that the day asked about is the day purged, whatever the box shows later.
    const QDate d = DT1->date();
    // Hides the warning on every way out of the handler, early returns and exceptions included. It
    // is set up before the label is shown, so no path can leave the label standing.
    struct Done {
        QLabel* warning;
        ~Done() { warning->setVisible(false); }
    } done{lblWarning};
    if (ui::msgBox(admin::purgeFirstQuestion(d), ui::Icon::Information, QStringLiteral("Delete"), ui::Buttons::YesNo,
                   ui::Answer::Yes)
        != ui::Answer::Yes)
        return;
    // The open day is never purged; said before any backup is taken.
    if (d >= storedBusinessDate(db())) {
        // The business date itself counts as too late: with 10 May stored, 10 May is refused and 9
        // May goes on.
        ui::msgBox(QStringLiteral("The date must lie before the business date; nothing was deleted ...!!!"),
                   ui::Icon::Information, QStringLiteral("Warning"));
        return;
    }
    lblWarning->setVisible(true);
    const QString folder = admin::purgeBackupFolder(db());
    lblLocation->setText(QStringLiteral("Location = ") + QDir::toNativeSeparators(folder));
    admin::BackupResult b;
    {
        BusyPointer busy;
        // The file name is built from the purge date, not from today's date.
        b = admin::backupDatabase(db(), admin::safetyBackupFileName(folder, d));
    }
    if (!b.ok) {
        // A damaged file is named, with the way back, in the box itself.
        ui::msgBox(QStringLiteral("The safety backup could not be made; nothing was deleted ...!!!")
                       + (b.damaged ? QStringLiteral("\n\n") + b.failure : QString()),
                   ui::Icon::Critical, QStringLiteral("Error..."), ui::Buttons::Ok, ui::Answer::Ok, b.failure);
        return;
    }
    m_backup = b.file;
    // Answering no here deletes nothing but leaves the backup file in place. The button is still
    // on, and another click starts again from the first question and takes another backup.
    if (ui::msgBox(admin::purgeSecondQuestion(d), ui::Icon::Warning, QStringLiteral("Confirmation"), ui::Buttons::YesNo,
                   ui::Answer::Yes)
        != ui::Answer::Yes)
        return;
    // Off from here on, whatever comes of the deletes: a failure rolls them
    // all back and is shown, and the form must be opened again to try again.
    Cmddelete->setEnabled(false);
    admin::PurgeResult r;
    {
        BusyPointer busy;
        r = admin::purgeData(db(), d);
    }
    // purgeData gives its own answer on the date, as a backup and a question have passed since the
    // check above. Nothing was deleted in this case, so the button is switched on again for
    // another date.
    if (r.kind == admin::PurgeResult::NotBeforeBusinessDate) {
        Cmddelete->setEnabled(true);
        ui::msgBox(QStringLiteral("The date must lie before the business date; nothing was deleted ...!!!"),
                   ui::Icon::Information, QStringLiteral("Warning"));
        return;
    }
    // A purge that throws leaves the handler before this line, so success is not announced for it.
    ui::msgBox(QStringLiteral("Deleted data successfully...!!!"), ui::Icon::None, QStringLiteral("Deleted"));
}

void frmDeleteAllData::cmdClose_Click() { Unload(); }

}  // namespace hotel
