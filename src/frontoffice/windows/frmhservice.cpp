#include "frmhservice.h"

#include "frmhotel2.h"
#include "frontoffice/registration.h"
#include "rooms/roomrecords.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "desktop/forms.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace hotel {

static QPointer<frmhService> g_open;

const QStringList& frmhService::serviceGroups()
{
    static const QStringList g = {"ROOM", "FOOD",  "Bev",  "TEL",   "Fax",  "Copy", "MBAR",
                                  "LAUN", "Opening Balance(Personal)", "Limo", "Tips", "EMAIL",
                                  "CONF", "Telex", "RSERV", "Misc.", "SST",  "Rivc", "Snac",
                                  "Trans", "Paid Out", "Economy", "Lake"};
    return g;
}

frmhService::frmhService()
{
    setWindowTitle(QStringLiteral("Service"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("Confirmation On Service Screen"), this));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Room No."), this));
    txtRoomNo = new QLineEdit(this);
    txtRoomNo->setReadOnly(true);
    row->addWidget(txtRoomNo);
    v->addLayout(row);
    Option1 = new QRadioButton(QStringLiteral("Company Bill"), this);
    Option2 = new QRadioButton(QStringLiteral("Guest Bill"), this);
    v->addWidget(new QLabel(QStringLiteral("Acc. Company"), this));
    v->addWidget(Option1);
    v->addWidget(new QLabel(QStringLiteral("Acc. Personal"), this));
    v->addWidget(Option2);
    List1 = new QListWidget(this);
    for (const QString& g : serviceGroups()) {
        auto* item = new QListWidgetItem(g, List1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    List1->setEnabled(false);
    v->addWidget(List1);
    auto* buttons = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("&Ok"), this);
    cmdcancle = new QPushButton(QStringLiteral("&Cancel"), this);
    buttons->addWidget(Command1);
    buttons->addWidget(cmdcancle);
    v->addLayout(buttons);
    onSignal(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    onSignal(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    onClick(Command1, this, &frmhService::Command1_Click);
    onSignal(cmdcancle, &QPushButton::clicked, this, [this] { cmdcancle_Click(); });
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{txtRoomNo, "txtRoomNo"}, {Option1, "Option1"}, {Option2, "Option2"}, {List1, "List1"},
                           {Command1, "Command1"}, {cmdcancle, "cmdcancle"}});
}

frmhService* frmhService::instance() { return g_open.data(); }

void frmhService::showModal()
{
    frmhService dlg;
    g_open = &dlg;
    dlg.Form_Load();
    ui::execDialog(dlg);
    g_open = nullptr;
}

void frmhService::showModeless()
{
    if (!g_open) {
        auto* dlg = new frmhService;
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        g_open = dlg;
        dlg->Form_Load();
    }
    g_open->show();
    g_open->raise();
}

static int roomShown(const QString& text)
{
    return int(entry::wholeIn(text, 1, entry::kLargestRoomNo).value_or(0));
}

void frmhService::Form_Load()
{
    // The registration's room read whole: a text that is no room shows "0",
    // which Register refuses with its own message.
    const frmhotel2* reg = loadedForm<frmhotel2>();
    txtRoomNo->setText(QString::number(roomShown(reg ? reg->txt1[15]->text() : QString())));
    for (int i = 0; i < List1->count(); ++i)
        List1->item(i)->setCheckState(Qt::Unchecked);
    Option2->setChecked(true);
}

void frmhService::Option1_Click() { List1->item(0)->setCheckState(Qt::Checked); }

void frmhService::Option2_Click()
{
    for (int i = 0; i < List1->count(); ++i)
        List1->item(i)->setCheckState(Qt::Unchecked);
}

// Whether the room has a routing row for every one of the groups (names
// compare without regard to letter case).
void frmhService::Command1_Click()
{
    const int room = roomShown(txtRoomNo->text());
    if (room == 0) {
        ui::msgBox(QStringLiteral("You can not Register without ( ROOM # ) ...!!!"), ui::Icon::Information,
                   QStringLiteral("Warning"));
        cmdcancle->setFocus();
        return;
    }
    QStringList groups, company;
    for (int i = 0; i < List1->count(); ++i) {
        groups << List1->item(i)->text();
        if (List1->item(i)->checkState() == Qt::Checked)
            company << List1->item(i)->text();
    }
    // Every listed group of the room, or none: a room without one of the
    // routing rows keeps all its earlier flags. Checked first, so that the
    // message is shown with nothing locked, and again under the lock.
    const bool written = rooms::hasEveryRoutingRow(db(), room, groups) && rooms::setRouting(db(), room, groups, company);
    if (!written) {
        ui::msgBox(QStringLiteral("3021\nEither BOF or EOF is True, or the current record has been deleted. "
                                  "Requested operation requires a current record."),
                   ui::Icon::Warning, QStringLiteral("Attention Please.."));
        return;
    }
    // A registration form closed meanwhile is not loaded again.
    frmhotel2* reg = loadedForm<frmhotel2>();
    if (reg)
        reg->Option1->setChecked(true);
    done(QDialog::Accepted);
    close();
    if (reg)
        reg->cmdRoomRantModify->setFocus();
}

// The registration's "Mode of Payments" cleared, where the registration form
// is still open (a registration form closed meanwhile is not loaded again).
static void clearModeOfPayments()
{
    if (frmhotel2* reg = loadedForm<frmhotel2>())
        reg->Option1->setChecked(false);
}

void frmhService::cmdcancle_Click()
{
    clearModeOfPayments();
    done(QDialog::Rejected);
    close();
}

// Closed any way but Ok (the title bar's close among them) it is a Cancel:
// the registration's "Mode of Payments" would otherwise stay set with no
// routing written, and the stay be saved on the room's last routing, the
// previous guest's company bill among them.
void frmhService::closeEvent(QCloseEvent* e)
{
    if (result() != QDialog::Accepted)
        clearModeOfPayments();
    QDialog::closeEvent(e);
}

void frmhService::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        cmdcancle_Click();
        return;
    }
    // The dialog has no default button: Enter on "Guest Bill" moves on to Ok
    // and a focused button takes Enter itself; anywhere else Enter does
    // nothing. Left to the dialog, Enter on "Company Bill" pressed Ok and
    // wrote the room's routing.
    if (entry::isEnterKey(e->key())) {
        if (Option2->hasFocus())
            Command1->setFocus();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace hotel
