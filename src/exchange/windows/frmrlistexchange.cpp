/*
 * Lists the occupied rooms and passes the one taken to whoever asked for it. Loading fills the
 * list and marks its first row; Enter or a double click then runs prcTakeRoom, which reads the
 * room out of the row's text, looks up its guest and hands both to takeInto, or writes them into a
 * loaded frmCurrencyToday when no callback is set. An opener that wants the room itself has to set
 * takeInto before a row is taken, as frmForeignCurrency does right after opening this window.
 */
#include "frmrlistexchange.h"

#include "frmcurrencytoday.h"

#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace hotel {

frmrlistExchange::frmrlistExchange() : Form(nullptr)
{
    setObjectName(QStringLiteral("frmrlistExchange"));
    setWindowTitle(QStringLiteral("List of Occupied Room"));
    // A working window with its title bar at the top of the work area,
    // centred across it, whichever form opened it.
    setPlacement(Placement::TopCentre);
    List1 = formkit::make<QListWidget>(this, "List1");
    cmdClose = formkit::make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(List1, 1);
    lay->addWidget(cmdClose);
    onClick(cmdClose, this, &frmrlistExchange::cmdClose_Click);
    onSignal(List1, &QListWidget::itemDoubleClicked, this, guardedCall(this, &frmrlistExchange::List1_DblClick));
    formkit::onKey(List1, [this](QKeyEvent* k) {
        if (!formkit::isEnter(k))
            return false;
        ui::guarded([this] { List1_KeyEnter(); });
        return true;
    });
}

void frmrlistExchange::Form_Load()
{
    List1->addItems(exchange::occupiedRoomRows(db()));
    // With a row marked, Enter works at once; an empty list still has no current item, which
    // prcTakeRoom tests for.
    List1->setCurrentRow(0);
}

void frmrlistExchange::prcTakeRoom()
{
    if (!List1->currentItem())
        return;
    const int room = exchange::roomOfRow(List1->currentItem()->text());
    // Room 0 has no in-house guest, so nothing is looked up for it.
    const std::optional<exchange::InHouseGuest> guest =
        room != 0 ? exchange::inHouseGuest(db(), room) : std::nullopt;
    // The callback gets room 0 as well and has to deal with it itself; frmForeignCurrency ignores
    // it.
    if (takeInto) {
        takeInto(room, guest);
        return;
    }
    // A slip form closed meanwhile is not loaded again to take it.
    frmCurrencyToday* opener = loadedForm<frmCurrencyToday>();
    if (!opener)
        return;
    frmCurrencyToday& slip = *opener;
    // The slip's room number and guest name stay as they are here.
    if (room == 0) {
        slip.txtregno->clear();
        slip.txtPassport->clear();
        formkit::emptyList(slip.cboCountrName);
        return;
    }
    slip.txtRoomNo->setText(QString::number(room));
    if (!guest)
        return;
    slip.txtregno->setText(guest->rcard);
    slip.txtPassport->setText(guest->passport);
    slip.cboCountrName->setEditText(guest->nationality);
    slip.txtGuestName->setPlainText(guest->name);
}

void frmrlistExchange::List1_KeyEnter()
{
    // The room is read from List1's current row, so it is taken before the form unloads.
    prcTakeRoom();
    Unload();
}

void frmrlistExchange::List1_DblClick() { prcTakeRoom(); }

void frmrlistExchange::cmdClose_Click() { Unload(); }

void frmrlistExchange::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        Unload();
        return;
    }
    Form::keyPressEvent(e);
}

}  // namespace hotel
