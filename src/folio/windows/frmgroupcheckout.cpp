/*
 * Runs a room group from one window: looking it up, taking rooms in and out, sharing out a
 * payment, printing group bills and checking out the group or one room. Enter in the room box
 * starts prcGroupLookup, which fills the locked group number, GroupRcard, GroupBalance and the
 * grid of rooms; the other handlers work from these, so their buttons stay closed until a group is
 * found. A second box, Group Room, names the room that removal and single check-out act on, typed
 * or picked in the grid. Each change of the group's rooms is followed by a new look-up.
 */
#include "frmgroupcheckout.h"
#include "core/listlineroom.h"
#include "frmservice.h"

#include "core/dollarrate.h"
#include "folio/checkout.h"
#include "folio/groupbills.h"
#include "folio/groupcheckout.h"
#include "folio/outletbills.h"
#include "desktop/entry.h"
#include "core/audit.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/linepick.h"
#include "desktop/ui.h"
#include "roomchart/guestnames.h"

#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QStyle>
#include <QVariantMap>

#include <limits>

namespace hotel {

using namespace folio;

// Static, so the room and balance of the last look-up outlive the window; cmdGroupPayment_Click
// hands them to the payment form.
int frmGroupCheckout::GroupRoomNo = 0;
Money frmGroupCheckout::GroupBalance;

namespace {
const QString kMessage = QStringLiteral("Message");
// The grid is made with one row fewer, 199, and prcSubRoomGrid stops there.
constexpr int kGridRows = 200;

// A room box read whole: anything but a room number is no room (0), and the
// handlers that act on a typed room refuse it first, naming the box.
int roomOf(const QString& typed) { return int(entry::wholeIn(typed, 1, entry::kLargestRoomNo).value_or(0)); }
// Tells a refused entry from a number, which roomOf's 0 does not: on nullopt the handlers stop
// before they write or print anything.
std::optional<int> typedRoom(QLineEdit* box)
{
    if (const std::optional<qint64> v = entry::typedWhole(box))
        return int(*v);
    return std::nullopt;
}
const QString kRoomNoBox = QStringLiteral("Room No");
const QString kGroupRoomBox = QStringLiteral("Group Room");
// The group number the lookup put into its locked box.
qint64 groupOf(const QString& shown) { return entry::wholeIn(shown, 0, std::numeric_limits<qint32>::max()).value_or(0); }
// Compares the text itself: "0" and an empty box are passed over silently, while "00" or a blank
// goes on to typedRoom.
bool emptyOrZero(const QString& typed) { return typed.isEmpty() || typed == QStringLiteral("0"); }
}  // namespace

frmGroupCheckout::frmGroupCheckout()
{
    setWindowTitle(QStringLiteral("Group Function"));
    setObjectName(QStringLiteral("frmGroupCheckout"));
    setPlacement(Placement::TopCentre);
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Group Payment Distribution  And Checkout"), this), 0, 0, 1, 4);
    txtRoomNo = new QLineEdit(this);
    // Gives the box the name and the largest number that entry works with when it is read.
    entry::rowBox(txtRoomNo, kRoomNoBox, entry::kLargestRoomNo);
    txtGroupNo = new QLineEdit(this);
    txtGroupNo->setReadOnly(true);
    // Locked, and painted so: a line box paints its ground in the base
    // colour, which it takes from the button face here.
    {
        // Each colour group has its own button colour, so the base is set for all three; with one
        // alone the box would change its look when the window loses the focus.
        QPalette p = txtGroupNo->palette();
        for (QPalette::ColorGroup cg : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(cg, QPalette::Base, p.color(cg, QPalette::Button));
        txtGroupNo->setPalette(p);
    }
    txtRoom = new QLineEdit(this);
    entry::rowBox(txtRoom, kGroupRoomBox, entry::kLargestRoomNo);
    g->addWidget(new QLabel(QStringLiteral("Room No."), this), 1, 0);
    g->addWidget(txtRoomNo, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Group No."), this), 2, 0);
    g->addWidget(txtGroupNo, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Group Room"), this), 3, 0);
    g->addWidget(txtRoom, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Sub Room Details"), this), 4, 0);
    msfgGroupSubDue = new QTableWidget(kGridRows - 1, 3, this);
    msfgGroupSubDue->setHorizontalHeaderLabels({QString(), QStringLiteral("Room No."), QStringLiteral("Balance")});
    msfgGroupSubDue->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msfgGroupSubDue->setSelectionBehavior(QAbstractItemView::SelectRows);
    msfgGroupSubDue->verticalHeader()->setVisible(false);
    // Wide enough for its captions and a balance, the scroll bar of a long
    // group included: squeezed by the room list beside it, the balance
    // column showed "Ba".
    {
        QHeaderView* h = msfgGroupSubDue->horizontalHeader();
        const QFontMetrics fm(h->font());
        // Header margin on both sides plus 8 pixels of slack, added to each column.
        const int margin = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h) + 8;
        const int widths[] = {fm.horizontalAdvance(QStringLiteral("99")) + margin,
                              fm.horizontalAdvance(QStringLiteral("Room No.")) + margin,
                              qMax(fm.horizontalAdvance(QStringLiteral("Balance")),
                                   msfgGroupSubDue->fontMetrics().horizontalAdvance(QStringLiteral("-99,99,99,999.99")))
                                  + margin};
        // The frame and the scroll bar take their width from the viewport, so they are counted
        // before the columns. With a frame of 1, a scroll bar of 16 and columns of 30, 70 and 120
        // the minimum is 2 + 16 + 220 = 238 pixels.
        int total = 2 * msfgGroupSubDue->frameWidth() + msfgGroupSubDue->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        for (int c = 0; c < 3; ++c) {
            msfgGroupSubDue->setColumnWidth(c, widths[c]);
            total += widths[c];
        }
        // Spare width goes to the balance column, so a wide window leaves no empty strip at the
        // right.
        h->setStretchLastSection(true);
        msfgGroupSubDue->setMinimumWidth(total);
    }
    g->addWidget(msfgGroupSubDue, 5, 0, 1, 2);
    lblRoomBalance = new QLabel(this);
    g->addWidget(lblRoomBalance, 6, 0, 1, 2);
    lstNewRoom = new QListWidget(this);
    lstNewRoom->setSelectionMode(QAbstractItemView::MultiSelection);
    g->addWidget(lstNewRoom, 1, 2, 5, 1);
    auto button = [this](const char* caption) { return new QPushButton(QString::fromLatin1(caption), this); };
    cmdNewRoom = button("Add New Room");
    cmdAddToGroup = button("Add To Group");
    cmdRemove = button("&Remove From Group");
    cmdGroupPayment = button("Group Payment");
    cmdPaymentDistribution = button("Payment Distribution");
    cmdGroupCheckOut = button("Group Check-Out");
    cmdSingleRMChkOut = button("&Single Room Checkout");
    cmdGroupBill = button("Group Bill Old");
    cmdGroupBillNew = button("Group Bill New");
    cmdClose = button("C&lose");
    int r = 0;
    // Only Close is open at the start: the other buttons need a group, a picked room or a filled
    // room list, and the handlers open them when these exist.
    for (QPushButton* b : {cmdNewRoom, cmdAddToGroup, cmdRemove, cmdGroupPayment, cmdPaymentDistribution,
                           cmdGroupCheckOut, cmdSingleRMChkOut, cmdGroupBill, cmdGroupBillNew, cmdClose}) {
        g->addWidget(b, 1 + r, 3);
        ++r;
        if (b != cmdClose)
            b->setEnabled(false);
    }
    onClick(cmdNewRoom, this, &frmGroupCheckout::cmdNewRoom_Click);
    onClick(cmdAddToGroup, this, &frmGroupCheckout::cmdAddToGroup_Click);
    onClick(cmdRemove, this, &frmGroupCheckout::cmdRemove_Click);
    onClick(cmdGroupPayment, this, &frmGroupCheckout::cmdGroupPayment_Click);
    onClick(cmdGroupCheckOut, this, &frmGroupCheckout::cmdGroupCheckOut_Click);
    onClick(cmdSingleRMChkOut, this, &frmGroupCheckout::cmdSingleRMChkOut_Click);
    onClick(cmdClose, this, &frmGroupCheckout::cmdClose_Click);
    onClick(cmdPaymentDistribution, this, &frmGroupCheckout::cmdPaymentDistribution_Click);
    onClick(cmdGroupBill, this, &frmGroupCheckout::cmdGroupBill_Click);
    onClick(cmdGroupBillNew, this, &frmGroupCheckout::cmdGroupBillNew_Click);
    formkit::onPick(msfgGroupSubDue, [this](int row) { ui::guarded([&] { msfgGroupSubDue_Click(row); }); });
    for (QWidget* w : std::initializer_list<QWidget*>{txtRoomNo, txtRoom})
        w->installEventFilter(this);
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{txtRoomNo, "txtRoomNo"}, {txtGroupNo, "txtGroupNo"}, {txtRoom, "txtRoom"},
                           {msfgGroupSubDue, "msfgGroupSubDue"}, {lblRoomBalance, "lblRoomBalance"},
                           {lstNewRoom, "lstNewRoom"}, {cmdNewRoom, "cmdNewRoom"}, {cmdAddToGroup, "cmdAddToGroup"},
                           {cmdRemove, "cmdRemove"}, {cmdGroupPayment, "cmdGroupPayment"},
                           {cmdPaymentDistribution, "cmdPaymentDistribution"}, {cmdGroupCheckOut, "cmdGroupCheckOut"},
                           {cmdSingleRMChkOut, "cmdSingleRMChkOut"}, {cmdGroupBill, "cmdGroupBill"},
                           {cmdGroupBillNew, "cmdGroupBillNew"}, {cmdClose, "cmdClose"}});
}

// Enter in either room box is swallowed whatever its handler decides, so it does not go on to
// press a button of the window. Other keys and events take the base form's way.
bool frmGroupCheckout::eventFilter(QObject* o, QEvent* e)
{
    bool handled = false;
    ui::guarded([&] {
        if (e->type() != QEvent::KeyPress)
            return;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (!entry::isEnterKey(key))
            return;
        if (o == txtRoomNo)
            txtRoomNo_KeyPress(key), handled = true;
        else if (o == txtRoom)
            txtRoom_KeyPress(key), handled = true;
    });
    return handled || Form::eventFilter(o, e);
}

void frmGroupCheckout::Form_Load()
{
    // Read once at loading; the old group bill is headed with this rate.
    DollarRate = hotel::dollarRate(db());
}

// ------------------------------------------------------------------ the lookup

void frmGroupCheckout::txtRoomNo_KeyPress(int key)
{
    // An empty box or "0" leaves the group on show untouched, whereas an entry that is refused
    // clears it below.
    if (!entry::isEnterKey(key) || emptyOrZero(txtRoomNo->text()))
        return;
    const std::optional<int> room = typedRoom(txtRoomNo);
    if (!room) {
        // No group stays shown for a box that names none.
        prcClearGroup();
        GroupBalance = Money();
        setGroupButtons(false);
        return;
    }
    GroupRoomNo = *room;
    // The looked-up room is also the first Group Room, so a single check-out can follow without a
    // pick in the grid.
    txtRoom->setText(QString::number(GroupRoomNo));
    roomchart::rebuildGuestNames(db());
    prcGroupLookup();
}

// Takes the shown group away: grid, balance line and group number. GroupBalance, GroupRcard and
// the buttons are not touched, so a caller that ends without a group has to see to them itself.
void frmGroupCheckout::prcClearGroup()
{
    msfgGroupSubDue->clearContents();
    msfgGroupSubDue->setRowCount(kGridRows - 1);
    lblRoomBalance->clear();
    txtGroupNo->clear();
}

// The six buttons that need only a found group. Add To Group, Remove and Single Room Checkout have
// conditions of their own and are set where these are tested.
void frmGroupCheckout::setGroupButtons(bool on)
{
    for (QPushButton* b :
         {cmdGroupBillNew, cmdGroupBill, cmdPaymentDistribution, cmdGroupPayment, cmdGroupCheckOut, cmdNewRoom})
        b->setEnabled(on);
}

// Fills the window for the room in txtRoomNo, and is run again after rooms join or leave. It
// clears first, so a room without a group does not keep the last group's figures on show.
void frmGroupCheckout::prcGroupLookup()
{
    prcClearGroup();
    const GroupLookup g = lookUpGroup(db(), roomOf(txtRoomNo->text()));
    if (!g.found) {
        GroupBalance = Money();
        setGroupButtons(false);
        ui::msgBox(QStringLiteral("This room is not a group room..."), ui::Icon::Information, kMessage);
        return;
    }
    txtGroupNo->setText(QString::number(g.groupNo));
    GroupRcard = g.rcard;
    // Two roundings of one balance: 0.40 shows as 0 and opens the single check-out, yet
    // GroupBalance keeps 0.40 for the payment form; 0.50 rounds up to 1 and closes the button.
    const Money whole = g.balance.roundHalfUpToTaka();
    lblRoomBalance->setText(QStringLiteral("Group Balance: ") + whole.toString(0));
    GroupBalance = g.balance.roundHalfUpToPoisa();
    cmdSingleRMChkOut->setEnabled(whole.isZero());
    // Removal waits for a pick in the grid or an Enter in Group Room, so a room left from an
    // earlier look-up is not removed by one click.
    cmdRemove->setEnabled(false);
    prcSubRoomGrid(g);
    setGroupButtons(true);
}

// Writes from the top row and clears nothing, so the caller empties the grid first; otherwise a
// shorter list would leave old rooms below the new ones.
void frmGroupCheckout::prcSubRoomGrid(const GroupLookup& g)
{
    int row = 0;
    for (const GroupRoomBalance& b : g.otherRooms) {
        // Rooms beyond the grid's 199 rows are not shown; the balances of the group itself do not
        // come from the grid.
        if (row >= msfgGroupSubDue->rowCount())
            break;
        msfgGroupSubDue->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
        msfgGroupSubDue->setItem(row, 1, new QTableWidgetItem(QString::number(b.room)));
        // The balance as the view gives it, with no places it does not have.
        msfgGroupSubDue->setItem(row, 2, new QTableWidgetItem(b.balance.toString()));
        ++row;
    }
}

// ------------------------------------------------------------------ distribution and bills

void frmGroupCheckout::cmdPaymentDistribution_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    if (emptyOrZero(txtRoomNo->text()))
        return;
    const std::optional<int> room = typedRoom(txtRoomNo);
    if (!room)
        return;
    // Declared outside the block so that the result outlives the busy pointer, which ends with the
    // block before any message is shown.
    DistributionResult r;
    {
        BusyPointer busy;
        r = distributeGroupPayment(db(), clerkContext(), *room);
    }
    // Any other outcome ends here, with the grid as it was and no message of completion.
    if (r.kind != DistributionResult::Distributed)
        return;
    // The grid shows the rooms' new balances; the group balance is unchanged.
    msfgGroupSubDue->clearContents();
    // Looks up again for the grid alone: prcGroupLookup would also close Remove and set the single
    // check-out button anew.
    prcSubRoomGrid(lookUpGroup(db(), roomOf(txtRoomNo->text())));
    ui::msgBox(QStringLiteral("Payment distribution completed..."), ui::Icon::Information, kMessage);
}

void frmGroupCheckout::cmdGroupBill_Click()
{
    if (emptyOrZero(txtRoomNo->text()))
        return;
    // The bill is headed by the stay of the room typed, read whole and
    // refused naming the box: the number a mistyped room begins with would
    // head the group's bill with another room's guest.
    if (!typedRoom(txtRoomNo))
        return;
    // The room is the text in the box; the card, the group number and the rate were read earlier,
    // by the look-up and at loading.
    GroupBillHeader h;
    h.roomText = txtRoomNo->text();
    h.groupRcard = GroupRcard;
    h.groupNo = groupOf(txtGroupNo->text());
    h.dollarRate = DollarRate;
    h.userId = variantText(G().UserId);
    {
        BusyPointer busy;
        report::ReportLaunch(CrPesk, groupBillReport(db(), h));
    }
    // The audit row comes after the launch, so a report that throws is not recorded as printed.
    AuditActionText = QStringLiteral("Group Bill Preview/Print");
    AuditWhatText = QStringLiteral("Bill Preview Room No. : ") + txtRoomNo->text();
    writeAudit(db(), QStringLiteral("Service Entry Form"), AuditActionText, AuditWhatText);
}

void frmGroupCheckout::cmdGroupBillNew_Click()
{
    if (emptyOrZero(txtRoomNo->text()))
        return;
    BusyPointer busy;
    // Runs before the summary is launched, for the same card that heads it, together with the
    // group number of the locked box.
    listGroupRegistrations(db(), GroupRcard, groupOf(txtGroupNo->text()));
    SummaryHeader h;
    h.rcard = GroupRcard;
    // The looked-up room's own card, under its guest and room: not the card
    // of whichever folio the service entry form handled last.
    h.registrationNo = GroupRcard;
    h.roomText = txtRoomNo->text();
    h.userId = variantText(G().UserId);
    // The hotel's business date goes with the clock's time; after midnight, with the day not yet
    // closed, the two can belong to different calendar days.
    h.businessDate = G().BusinessDate;
    h.now = QTime::currentTime();
    report::ReportLaunch(crSummary, summaryBillReport(db(), h));
}

// ------------------------------------------------------------------ the Group Room

void frmGroupCheckout::msfgGroupSubDue_Click(int row)
{
    // A grid row that was never filled has no items, so a pick there reads as empty text instead
    // of following a null pointer.
    auto cell = [&](int col) {
        const QTableWidgetItem* it = msfgGroupSubDue->item(row, col);
        return it ? it->text() : QString();
    };
    txtRoom->setText(cell(1));
    txtRoomTag = cell(2);
    // An empty row gives room 0 and closes Remove.
    cmdRemove->setEnabled(roomOf(txtRoom->text()) > 0);
    const std::optional<Money> tag = Money::parse(txtRoomTag);
    // The picked room's own balance decides, no longer the group's: 0.49 rounds to 0 and opens the
    // button, 0.50 rounds to 1 and closes it. A text that is no amount also opens it; the
    // check-out tests the balance again.
    cmdSingleRMChkOut->setEnabled(!tag || tag->roundHalfUpToTaka().isZero());
}

// Decides on Remove only: it opens for a typed room that the database has in a group, and closes
// for a refused entry or any other room. The single check-out button keeps its state.
void frmGroupCheckout::txtRoom_KeyPress(int key)
{
    if (!entry::isEnterKey(key))
        return;
    const std::optional<int> room = typedRoom(txtRoom);
    if (!room) {
        cmdRemove->setEnabled(false);
        return;
    }
    if (!isInGroup(db(), *room)) {
        cmdRemove->setEnabled(false);
        ui::msgBox(QStringLiteral("Room No.: ") + txtRoom->text() + QStringLiteral(" is not a group room..."),
                   ui::Icon::Information, kMessage);
        return;
    }
    cmdRemove->setEnabled(true);
}

// ------------------------------------------------------------------ joining and leaving

void frmGroupCheckout::cmdNewRoom_Click()
{
    // Offers the rooms without a group; with none to offer, Add To Group closes and no list is
    // built.
    const QVector<int> rooms = ungroupedRooms(db(), roomOf(txtRoomNo->text()));
    if (rooms.isEmpty()) {
        cmdAddToGroup->setEnabled(false);
        return;
    }
    lstNewRoom->clear();
    for (int r : rooms)
        lstNewRoom->addItem(QString::number(r));
    cmdAddToGroup->setEnabled(true);
}

// Puts the selected rooms into the group of the locked number box, then looks the group up again
// and refills the room list from the database, so that both show the state after the change.
void frmGroupCheckout::cmdAddToGroup_Click()
{
    QVector<int> rooms;
    for (int i = 0; i < lstNewRoom->count(); ++i)
        if (lstNewRoom->item(i)->isSelected())
            rooms << roomOf(listLineRoomText(lstNewRoom->item(i)->text()));
    // The group number is the one the look-up wrote, not a typed one; the box is read-only.
    addRoomsToGroup(db(), groupOf(txtGroupNo->text()), rooms);
    GroupRoomNo = roomOf(txtRoomNo->text());
    roomchart::rebuildGuestNames(db());
    prcGroupLookup();
    cmdNewRoom_Click();
}

// Acts on Group Room, while the look-up afterwards goes by the room box. If both name the same
// room, say 101, the look-up runs for a room that has just left its group.
void frmGroupCheckout::cmdRemove_Click()
{
    const std::optional<int> room = typedRoom(txtRoom);
    if (!room)
        return;
    removeFromGroup(db(), *room);
    ui::msgBox(QStringLiteral("This roomn is removed from group list..."), ui::Icon::Information, kMessage);
    GroupRoomNo = roomOf(txtRoomNo->text());
    roomchart::rebuildGuestNames(db());
    prcGroupLookup();
}

// ------------------------------------------------------------------ payment and check-out

void frmGroupCheckout::cmdGroupPayment_Click()
{
    // Room and amount are taken before Unload, and nothing of this window is used after it. Both
    // travel as text, for the payment tab of the service entry form to be opened with.
    const int room = GroupRoomNo;
    // The payment box takes whole poisa: the balance is handed over to the poisa.
    const QString amount = GroupBalance.roundToPoisa().toString();
    Unload();
    windows::open(QStringLiteral("frmservice"),
                  QVariantMap{{QStringLiteral("tab"), 0}, {QStringLiteral("room"), QString::number(room)},
                              {QStringLiteral("amount"), amount}});
}

void frmGroupCheckout::cmdGroupCheckOut_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    if (emptyOrZero(txtRoomNo->text()))
        return;
    // The group number of the last look-up decides what is checked out; the room box above is only
    // tested for being filled.
    const GroupCheckOutResult r = checkOutGroup(db(), clerkContext(), groupOf(txtGroupNo->text()));
    switch (r.kind) {
    case GroupCheckOutResult::Owing:
        ui::msgBox(QStringLiteral("Please make the group balance zero then check-out..."), ui::Icon::Information,
                   kMessage);
        // Owing is the one outcome that keeps the window as it is, so the clerk can go on to the
        // payment; the other two fall through to the reset.
        return;
    case GroupCheckOutResult::NoRooms:
        ui::msgBox(QStringLiteral("No group room to check-out..."), ui::Icon::Information, kMessage);
        break;
    case GroupCheckOutResult::CheckedOut:
        // The service entry's check-out tab forgets the rooms that have left.
        if (auto* service = static_cast<frmservice*>(forms::findInstance(typeid(frmservice))))
            service->roomsLeft();
        ui::msgBox(QStringLiteral("Checked-out successfully..."), ui::Icon::Information, kMessage);
        break;
    }
    // The window starts over empty, as a fresh opening does.
    txtRoomNo->clear();
    // GroupRoomNo and GroupBalance keep their last values, but the payment button that reads them
    // is closed below.
    txtRoom->clear();
    txtRoomTag.clear();
    lstNewRoom->clear();
    GroupRcard.clear();
    prcClearGroup();
    setGroupButtons(false);
    for (QPushButton* b : {cmdAddToGroup, cmdRemove, cmdSingleRMChkOut})
        b->setEnabled(false);
}

// Checks one room out of the group in three stages: looks that write nothing, the question, then
// checkOutGroupRoom, whose result is answered case by case.
void frmGroupCheckout::cmdSingleRMChkOut_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    const std::optional<int> typed = typedRoom(txtRoom);
    if (!typed)
        return;
    const int room = *typed;
    // Read-only looks first, so the question comes only for a room that can
    // leave; the check-out itself tests them all again in its transaction.
    if (!db().exists(QStringLiteral("SELECT 1 FROM s1 WHERE (Bfast IS NULL OR Bfast <> 'Y') AND close = 0 "
                                    "AND roomno = ?"),
                     {room})) {
        // Reached when the room has no open line other than those marked 'Y' in Bfast. The query
        // names NULL separately because in SQL NULL <> 'Y' is not true, and unmarked lines would
        // otherwise not count.
        ui::msgBox(QStringLiteral("Room can not check out without any service ... !!!"), ui::Icon::Information,
                   QStringLiteral("Warning"));
        return;
    }
    // An empty name means that no outlet bill is pending; otherwise the name goes into the message
    // and, with its first letter raised, into the title, so "bar" gives "Bar".
    const QString outlet = pendingOutletBill(db(), room, G().BusinessDate);
    if (!outlet.isEmpty()) {
        ui::msgBox(QStringLiteral("This room has a %1 pending bill, please close the bill ... !!!").arg(outlet),
                   ui::Icon::Information, outlet.left(1).toUpper() + outlet.mid(1));
        return;
    }
    const bool yes = ui::msgBox(QStringLiteral("Are you sure to Single-Checkout from this group ...???"),
                                ui::Icon::Critical, kMessage, ui::Buttons::YesNo, ui::Answer::Yes) == ui::Answer::Yes;
    // Closed before the answer is looked at, so a No closes it as well; a pick in the grid or a
    // new look-up can open it again.
    cmdSingleRMChkOut->setEnabled(false);
    if (!yes)
        return;
    const CheckOutResult r = checkOutGroupRoom(db(), clerkContext(), room);
    switch (r.kind) {
    case CheckOutResult::CheckedOut:
        ui::msgBox(QStringLiteral("This roomn is checked out from group list..."), ui::Icon::Information, kMessage);
        GroupRoomNo = roomOf(txtRoomNo->text());
        roomchart::rebuildGuestNames(db());
        prcGroupLookup();
        // Has to follow prcGroupLookup, which opens this button when the rounded group balance is
        // zero; Group Room still names the room that has just left.
        cmdSingleRMChkOut->setEnabled(false);
        return;
    // Possible although the button was open: a charge may have been posted since the balance was
    // read, and the check-out tests it afresh. The message is made from the balance it found.
    case CheckOutResult::Owing:
        ui::msgBox(settleDirection(r.balance, room).message, ui::Icon::Information, kMessage);
        return;
    // The same refusal as before the question, for a bill that the first look did not find.
    case CheckOutResult::PendingOutlet:
        ui::msgBox(QStringLiteral("This room has a %1 pending bill, please close the bill ... !!!").arg(r.outlet),
                   ui::Icon::Information, r.outlet.left(1).toUpper() + r.outlet.mid(1));
        return;
    case CheckOutResult::NoLines:
        ui::msgBox(QStringLiteral("Room can not check out without any service ... !!!"), ui::Icon::Information,
                   QStringLiteral("Warning"));
        return;
    default:
        return;  // no in-house stay: nothing written, nothing shown
    }
}

void frmGroupCheckout::cmdClose_Click() { Unload(); }

}  // namespace hotel
