/*
 * Corrects, deletes or recodes one posted folio line at a time. A search by room or registration
 * fills the grid, and a click on a row copies that line into the edit boxes and remembers its room
 * and its amounts as shown. The three action buttons check that state, ask where needed, and pass
 * everything on as one LineCorrection from edits(). Their result goes through shown(), which words
 * a refusal or lets the search run again. A site code word typed in the PW box unlocks the dates
 * and the service name.
 */
#include "frmserviceupdateguest.h"

#include "folio/foliolines.h"

#include "core/context.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/sitesettings.h"
#include "desktop/linepick.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace hotel {

using namespace folio;

frmServiceUpdateGuest::frmServiceUpdateGuest()
{
    setWindowTitle(QStringLiteral("Service Update Form"));
    setObjectName(QStringLiteral("frmServiceUpdateGuest"));
    auto* g = new QGridLayout(this);
    auto edit = [this] { return new QLineEdit(this); };
    // Date boxes start locked; txtPW_KeyPress opens them when the word matches.
    auto date = [this] {
        auto* d = new QDateEdit(this);
        d->setCalendarPopup(true);
        d->setEnabled(false);
        return d;
    };
    OptRM = new QRadioButton(QStringLiteral("Room #"), this);
    OptReg = new QRadioButton(QStringLiteral("Registration #"), this);
    OptRM->setChecked(true);
    TextRoomNo = edit();
    txtRegistration = edit();
    // Matches the room option being the one checked at the start; the two option handlers swap
    // which box is open.
    txtRegistration->setEnabled(false);
    DTPicker1 = date();
    DTPicker2 = date();
    DTPdateUpdate = date();
    cmdShow = new QPushButton(QStringLiteral("&Show"), this);
    txtPW = edit();
    txtPW->setObjectName(QStringLiteral("txtPW"));
    txtPW->setEchoMode(QLineEdit::Password);
    txtPW->setStyleSheet(QStringLiteral("lineedit-password-character: 35;"));   // each character a "#"
    txtPW->setToolTip(whereSiteSettingsAreSet());
    txtSname = edit();
    txtSname->setReadOnly(true);
    // MSFlexGridSearch_Click reads these columns back by number, so a change of order here has to
    // be made there and in showLines as well.
    MSFlexGridSearch = new QTableWidget(0, 11, this);
    MSFlexGridSearch->setHorizontalHeaderLabels(
        {"Room #", "Date", "Service Name", "Gross", "Amount", "Service", "Tax", "ItemId", "Credit", "BillNo", "B"});
    MSFlexGridSearch->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGridSearch->setEnabled(false);
    txtServiceRoom = new QComboBox(this);
    txtGross = edit();
    txtGross->setEnabled(false);
    txtGross->setReadOnly(true);
    txtAmount = edit();
    txtService = edit();
    txtTax = edit();
    txtCredit = edit();
    txtCredit->setReadOnly(true);
    txtBillNo = edit();
    LabelInvoice = new QLabel(QStringLiteral("..."), this);
    lblRegNo = new QLabel(this);
    txtDnln = new QComboBox(this);
    txtDnln->addItems({"BREAKFAST", "LUNCH", "DINNER", "SNACKS"});
    // Adding items selects the first one, so the choice is taken back: a meal must be picked on
    // purpose before a line is recoded.
    txtDnln->setCurrentIndex(-1);
    Cmddelete = new QPushButton(QStringLiteral("&Delete"), this);
    cmdSave = new QPushButton(QStringLiteral("&Update"), this);
    cmdNew = new QPushButton(QStringLiteral("&Cancle"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdRestaurant = new QPushButton(QStringLiteral("&Rest. Edit"), this);

    // Each control carries its form's name.
    const std::pair<QWidget*, const char*> names[] = {
        {OptRM, "OptRM"},           {OptReg, "OptReg"},         {TextRoomNo, "TextRoomNo"},
        {txtRegistration, "txtRegistration"}, {DTPicker1, "DTPicker1"}, {DTPicker2, "DTPicker2"},
        {DTPdateUpdate, "DTPdateUpdate"}, {cmdShow, "cmdShow"},  {txtSname, "txtSname"},
        {MSFlexGridSearch, "MSFlexGridSearch"}, {txtServiceRoom, "txtServiceRoom"}, {txtGross, "txtGross"},
        {txtAmount, "txtAmount"},   {txtService, "txtService"}, {txtTax, "txtTax"},
        {txtCredit, "txtCredit"},   {txtBillNo, "txtBillNo"},   {LabelInvoice, "LabelInvoice"},
        {lblRegNo, "lblRegNo"},     {txtDnln, "txtDnln"},       {Cmddelete, "Cmddelete"},
        {cmdSave, "cmdSave"},       {cmdNew, "cmdNew"},         {cmdClose, "cmdClose"},
        {cmdRestaurant, "cmdRestaurant"}};
    for (const auto& [w, name] : names)
        w->setObjectName(QString::fromLatin1(name));

    g->addWidget(heading(QStringLiteral("Service Update"), this), 0, 0, 1, 8);
    g->addWidget(OptRM, 1, 0);
    g->addWidget(TextRoomNo, 1, 1);
    g->addWidget(DTPicker1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("To"), this), 1, 3);
    g->addWidget(DTPicker2, 1, 4);
    g->addWidget(cmdShow, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("PW :"), this), 1, 6);
    g->addWidget(txtPW, 1, 7);
    g->addWidget(OptReg, 2, 0);
    g->addWidget(txtRegistration, 2, 1);
    g->addWidget(txtSname, 3, 0, 1, 8);
    g->addWidget(MSFlexGridSearch, 4, 0, 1, 8);
    const std::pair<const char*, QWidget*> fields[] = {
        {"Room : ", txtServiceRoom}, {"Date : ", DTPdateUpdate}, {"Gross : ", txtGross}, {"Amount : ", txtAmount},
        {"Service :", txtService}, {"VAT : ", txtTax},           {"Credit : ", txtCredit}, {"Bill # : ", txtBillNo}};
    // Four label and box pairs to a grid row, starting at row 5. VAT is number 5 counted from 0,
    // so it lands in row 6 with its label in column 2 and its box in column 3.
    int i = 0;
    for (const auto& [label, w] : fields) {
        g->addWidget(new QLabel(QString::fromLatin1(label), this), 5 + i / 4, (i % 4) * 2);
        g->addWidget(w, 5 + i / 4, (i % 4) * 2 + 1);
        ++i;
    }
    g->addWidget(LabelInvoice, 7, 0);
    g->addWidget(lblRegNo, 7, 1);
    g->addWidget(Cmddelete, 8, 0);
    g->addWidget(cmdSave, 8, 1);
    g->addWidget(cmdNew, 8, 2);
    g->addWidget(cmdClose, 8, 3);
    g->addWidget(new QLabel(QStringLiteral("Restaurant : "), this), 9, 0);
    g->addWidget(txtDnln, 9, 1);
    g->addWidget(cmdRestaurant, 9, 2);

    entry::rowBox(TextRoomNo, QStringLiteral("Room #"), entry::kLargestRoomNo);
    // A new amount in whole poisa, what the line holds, as shown, may stay;
    // the service charge and the VAT to the millionth, as the service entry
    // works them out.
    entry::moneyBox(txtAmount, QStringLiteral("Amount"), AmountFloor::Any, entry::WhenEmpty::Refused);
    entry::exactMoneyBox(txtService, QStringLiteral("Service"), AmountFloor::Any, entry::WhenEmpty::Refused);
    entry::exactMoneyBox(txtTax, QStringLiteral("VAT"), AmountFloor::Any, entry::WhenEmpty::Refused);

    // The boxes of the line's room and amounts show light blue while they
    // have the focus.
    entry::tintOnFocus({txtServiceRoom, txtAmount, txtService, txtTax}, QColor(192, 192, 255));
    formkit::onEnter(TextRoomNo, [this] { TextRoomNo_KeyPress(); }, formkit::asField);
    formkit::onEnter(DTPicker1, [this] { DTPicker1_KeyDown(); }, formkit::asField);
    formkit::onEnter(DTPicker2, [this] { cmdShow->setFocus(); }, formkit::asField);
    formkit::onEnter(txtRegistration, [this] { cmdShow->setFocus(); }, formkit::asField);
    // Leaving the registration box looks up its room, so the room box is filled by the time Show
    // has the focus.
    formkit::onLeave(txtRegistration, [this] { txtRegistration_LostFocus(); }, formkit::asField);
    formkit::onFocus(txtSname, [this] { txtSname_GotFocus(); }, formkit::asField);
    formkit::onEnter(txtAmount, [this] { txtService->setFocus(); }, formkit::asField);
    formkit::onEnter(txtService, [this] { txtTax->setFocus(); }, formkit::asField);
    formkit::onEnter(txtDnln, [this] { cmdRestaurant->setFocus(); }, formkit::asField);
    formkit::onKey(txtPW, [this](QKeyEvent*) {
        txtPW_KeyPress();
        return false;
    });
    onSignal(OptRM, &QRadioButton::clicked, this, [this] { OptRM_Click(); });
    onSignal(OptReg, &QRadioButton::clicked, this, [this] { OptReg_Click(); });
    formkit::onPick(MSFlexGridSearch, [this](int row) { ui::guarded([&] { MSFlexGridSearch_Click(row); }); });
    // The activated signal comes from a choice by the user, not from setCurrentIndex. Filling the
    // box from a clicked row therefore does not replace the line's own registration with the one
    // the room has now.
    onSignal(txtServiceRoom, QOverload<int>::of(&QComboBox::activated), this,
            [this](int) { ui::guarded([this] { txtServiceRoom_Click(); }); });
    onClick(cmdShow, this, &frmServiceUpdateGuest::cmdShow_Click);
    onClick(cmdSave, this, &frmServiceUpdateGuest::cmdSave_Click);
    onClick(Cmddelete, this, &frmServiceUpdateGuest::Cmddelete_Click);
    onClick(cmdRestaurant, this, &frmServiceUpdateGuest::cmdRestaurant_Click);
    onClick(cmdNew, this, &frmServiceUpdateGuest::cmdNew_Click);
    onClick(cmdClose, this, &frmServiceUpdateGuest::cmdClose_Click);
}

void frmServiceUpdateGuest::Form_Load()
{
    move(0, 0);
    resize(685, 508);  // 10275 x 7620 twips; the opener widens it to what its controls need
    DTPicker1->setDate(G().BusinessDate);
    DTPicker2->setDate(G().BusinessDate);
    DTPdateUpdate->setDate(G().BusinessDate);
    txtServiceRoom->clear();
    for (int r : inHouseRooms(db()))
        txtServiceRoom->addItem(QString::number(r));
    // The first room added becomes the current one; without this the box would open showing a room
    // nobody chose.
    txtServiceRoom->setCurrentIndex(-1);
}

// The room box is emptied and locked because in this mode txtRegistration_LostFocus fills it.
void frmServiceUpdateGuest::OptReg_Click()
{
    TextRoomNo->clear();
    TextRoomNo->setEnabled(false);
    txtRegistration->setEnabled(true);
    txtRegistration->setFocus();
}

void frmServiceUpdateGuest::OptRM_Click()
{
    txtRegistration->clear();
    txtRegistration->setEnabled(false);
    TextRoomNo->setEnabled(true);
    TextRoomNo->setFocus();
}

void frmServiceUpdateGuest::TextRoomNo_KeyPress()
{
    // Enter sets the range to the business date, the date access word or not.
    DTPicker1->setDate(G().BusinessDate);
    DTPicker2->setDate(G().BusinessDate);
    // A locked date box cannot take the focus, so without the access word Enter goes straight to
    // Show.
    if (DTPicker1->isEnabled())
        DTPicker1->setFocus();
    else
        cmdShow->setFocus();
}

void frmServiceUpdateGuest::DTPicker1_KeyDown()
{
    // The range ends on the workstation's calendar date, which may be a day
    // after the business date.
    DTPicker2->setDate(QDate::currentDate());
    DTPicker2->setFocus();
}

// The room found here is used twice later: cmdShow_Click checks it against the group rooms, and
// edits() passes it on as the searched room.
void frmServiceUpdateGuest::txtRegistration_LostFocus()
{
    TextRoomNo->setText(QString::number(roomOfRegistration(db(), txtRegistration->text())));
}

// Runs for the Show button and again after each successful correction, so the grid is read afresh
// from the same search boxes. The date range counts in a room search; a registration search lists
// without it.
void frmServiceUpdateGuest::cmdShow_Click()
{
    Database& d = db();
    // A room typed for the search is read whole ("12abc" is no room, not room
    // 12); the registration search fills the box itself.
    int room = 0;
    if (OptRM->isChecked()) {
        const std::optional<qint64> typed = entry::typedWhole(TextRoomNo);
        if (!typed)
            return;
        room = int(*typed);
    } else {
        // Reads the box without a refusal message, since the clerk did not type in it; a text that
        // is no number becomes room 0.
        room = int(entry::typedPeek(TextRoomNo).value_or(Money()).millionths() / Money::kUnitsPerTaka);
    }
    // The check covers both kinds of search and comes before any line is read.
    if (!groupRoomAllowed(d, room)) {
        ui::msgBox(QStringLiteral("This room is not GROUP ROOM..."), ui::Icon::Information, QStringLiteral("Message"));
        return;
    }
    showLines(OptRM->isChecked()
                  ? postedLinesOfRoom(d, room, DTPicker1->date(), DTPicker2->date())
                  : postedLinesOfRegistration(d, txtRegistration->text()));
}

void frmServiceUpdateGuest::showLines(const QVector<PostedLine>& lines)
{
    // An empty result empties the grid: no line of an earlier search stays
    // there to be chosen for a room that no longer shows it.
    MSFlexGridSearch->setRowCount(0);
    MSFlexGridSearch->setEnabled(!lines.isEmpty());
    for (const PostedLine& l : lines) {
        const int r = MSFlexGridSearch->rowCount();
        MSFlexGridSearch->insertRow(r);
        const QString cells[] = {QString::number(l.room), l.date.toString(QStringLiteral("MM/dd/yyyy")), l.sname,
                                 l.gross().toString(), l.ammount.toString(), l.service.toString(), l.tax.toString(),
                                 QString::number(l.itemid), l.credit.toString(), l.trbillno, l.billno};
        for (int c = 0; c < 11; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c < 10)  // the registration number alone keeps the grid's own alignment
                item->setTextAlignment(Qt::AlignCenter);
            MSFlexGridSearch->setItem(r, c, item);
        }
    }
    txtSname->setText(QStringLiteral("Selected Service Name"));
    // The dots mean that no line is chosen. Every new listing puts them back, so lineChosen() is
    // false until a row is clicked again and a second press cannot repeat a correction on the
    // previous line.
    LabelInvoice->setText(QStringLiteral("..."));
}

// Loads a row into the edit boxes from the text of its cells, without going back to the database.
// A row number outside the grid changes nothing.
void frmServiceUpdateGuest::MSFlexGridSearch_Click(int row)
{
    auto cell = [&](int c) { return MSFlexGridSearch->item(row, c) ? MSFlexGridSearch->item(row, c)->text() : QString(); };
    if (row < 0 || row >= MSFlexGridSearch->rowCount())
        return;
    txtServiceRoom->setCurrentIndex(txtServiceRoom->findText(cell(0)));
    if (txtServiceRoom->currentIndex() < 0)
        txtServiceRoom->setEditText(cell(0));
    DTPdateUpdate->setDate(QDate::fromString(cell(1), QStringLiteral("MM/dd/yyyy")));
    txtSname->setText(cell(2));
    txtAmount->setText(cell(4));
    txtService->setText(cell(5));
    txtTax->setText(cell(6));
    // Kept in the order amount, service, VAT, the order in which amountsRead() compares its boxes.
    m_shownAmounts = {cell(4), cell(5), cell(6)};
    LabelInvoice->setText(cell(7));
    txtCredit->setText(cell(8));
    txtBillNo->setText(cell(9));
    lblRegNo->setText(cell(10));
    const auto m = [](const QString& s) { return Money::parse(s).value_or(Money()); };
    // The parts are added first and rounded once: 100.40, 10.40 and 5.40 make 116.20 before
    // rounding, while rounding each part could end on another taka. This figure is for display;
    // edits() does not send it, and typing in the amount boxes does not change it.
    txtGross->setText((m(cell(4)) + m(cell(5)) + m(cell(6))).roundToTaka().toString());
    // Taken from the cell and not from the room box, because the box lists the in-house rooms and
    // the line's room may not be among them.
    m_lineRoom = cell(0).toInt();
    txtServiceRoom->setFocus();
}

// Picking another room prepares to move the line. Registration and room have to change together: a
// line of room 204 with 310 picked is sent with room 310 and the registration that 310 has now.
void frmServiceUpdateGuest::txtServiceRoom_Click()
{
    lblRegNo->setText(registrationOfRoom(db(), int(entry::shownWhole(txtServiceRoom))));
    m_lineRoom = int(entry::shownWhole(txtServiceRoom));
}

// The typed word is put in capitals before it is compared. A word that stops matching locks the
// three date boxes again, but the dates already in them stay and are still used.
void frmServiceUpdateGuest::txtPW_KeyPress()
{
    const bool on = siteCodeMatches(db(), QString::fromLatin1(kServiceDateWord), txtPW->text().toUpper());
    for (QDateEdit* d : {DTPicker1, DTPicker2, DTPdateUpdate})
        d->setEnabled(on);
    if (on) {
        TextRoomNo->setEnabled(true);
        TextRoomNo->setFocus();
    }
}

// The word is tested when the name box gets the focus, so a word typed or removed later takes
// effect the next time the box is entered.
void frmServiceUpdateGuest::txtSname_GotFocus()
{
    txtSname->setReadOnly(!siteCodeMatches(db(), QString::fromLatin1(kServiceNameWord), txtPW->text().toUpper()));
}

// An amount box whose text is still the one loaded from the row passes unread, so a stored amount
// finer than a poisa, such as 100.333, does not block a change to the date or the bill number. A
// changed box must pass its own entry rule, and the first refusal ends the check.
bool frmServiceUpdateGuest::amountsRead()
{
    QLineEdit* const boxes[] = {txtAmount, txtService, txtTax};
    for (int i = 0; i < 3; ++i) {
        QLineEdit* box = boxes[i];
        if (i < m_shownAmounts.size() && box->text() == m_shownAmounts[i])
            continue;
        if (!entry::typedValue(box))
            return false;
    }
    return true;
}

// Both halves are needed: a new listing resets the label but leaves m_lineRoom as it was, and a
// line from a row without a room gives 0.
bool frmServiceUpdateGuest::lineChosen() const
{
    return m_lineRoom > 0 && LabelInvoice->text() != QLatin1String("...");
}

// Call it after lineChosen(), since the itemid is read from the label, which holds dots while no
// line is chosen. The amounts travel as typed text.
LineCorrection frmServiceUpdateGuest::edits() const
{
    LineCorrection c;
    c.itemid = entry::shownWhole(LabelInvoice);
    // The room searched for and the room the line shall have are separate values: after a search
    // for 204 and a pick of 310 they are "204" and 310.
    c.searchedRoom = TextRoomNo->text();
    c.room = m_lineRoom;
    c.rcard = lblRegNo->text();
    c.date = DTPdateUpdate->date();
    c.sname = txtSname->text();
    c.amount = txtAmount->text();
    c.service = txtService->text();
    c.tax = txtTax->text();
    c.credit = txtCredit->text();
    c.trbillno = txtBillNo->text();
    c.meal = txtDnln->currentText();
    c.auditRoomChange = m_auditRoomChange;
    c.openOnly = m_openOnly;
    return c;
}

// True for a saved correction alone. The callers list again on true, so after any refusal the
// typed values stay in the boxes for another try.
bool frmServiceUpdateGuest::shown(const CorrectionResult& r)
{
    switch (r.kind) {
    case CorrectionResult::Saved:
        return true;
    case CorrectionResult::NoLine:
        ui::msgBox(QStringLiteral("Sorry No Record..."), ui::Icon::Information, QStringLiteral("Message"));
        break;
    case CorrectionResult::NotANumber: {
        ui::msgBox(QStringLiteral("Please enter a number ...!!!"), ui::Icon::Information, QStringLiteral("Warning"));
        // The words name no box: the one refused is marked.
        const std::pair<const char*, QLineEdit*> boxes[] = {
            {"txtAmount", txtAmount}, {"txtService", txtService}, {"txtTax", txtTax}, {"txtCredit", txtCredit}};
        // The result names the refused field by its control name, so these strings must stay equal
        // to the names the correction reports; a name not listed here marks no box.
        for (const auto& [name, box] : boxes)
            if (r.field == QLatin1String(name))
                entry::focusField(box);
        break;
    }
    case CorrectionResult::NotPoisa:
        ui::msgBox(entry::poisaRefusal(QStringLiteral("Amount")), ui::Icon::Information, QStringLiteral("Message"));
        entry::focusField(txtAmount);
        break;
    case CorrectionResult::NotOpen:
        ui::msgBox(linesNotOpenMessage({entry::shownWhole(LabelInvoice)}), ui::Icon::Information,
                   QStringLiteral("Warning"));
        break;
    case CorrectionResult::RoomLeft:
        ui::msgBox(roomLeftMessage(m_lineRoom, lblRegNo->text()), ui::Icon::Information, QStringLiteral("Warning"));
        break;
    case CorrectionResult::NoMeal:
        ui::msgBox(QStringLiteral("Please select the restaurant service...!!!"), ui::Icon::Information,
                   QStringLiteral("Warning"));
        txtDnln->setFocus();
        break;
    }
    return false;
}

// The boxes are gathered into edits() after the question is answered, and the listing that follows
// a save drops the chosen line.
void frmServiceUpdateGuest::cmdSave_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    if (!lineChosen() || !amountsRead())
        return;
    if (ui::msgBox(QStringLiteral("Are you sure to update the record...???"), ui::Icon::Information,
                   QStringLiteral("Warning"), ui::Buttons::YesNo, ui::Answer::Yes)
        != ui::Answer::Yes)
        return;
    if (shown(updateLine(db(), clerkContext(), edits())))
        cmdShow_Click();
}

// The amounts are not checked here, so a half-typed amount does not stand in the way of a
// deletion.
void frmServiceUpdateGuest::Cmddelete_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    if (!lineChosen())
        return;
    if (ui::msgBox(QStringLiteral("Are you sure to delete the record...???"), ui::Icon::Information,
                   QStringLiteral("Warning"), ui::Buttons::YesNo, ui::Answer::Yes)
        != ui::Answer::Yes)
        return;
    if (shown(deleteLine(db(), clerkContext(), edits())))
        cmdShow_Click();
}

void frmServiceUpdateGuest::cmdRestaurant_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    if (!lineChosen())
        return;
    // The meal is checked before the amounts and the question. The refusal is built here as a
    // result of its own so that shown() gives the same words and focus as when the correction
    // itself reports it.
    if (mealCode(txtDnln->currentText()).isEmpty()) {
        shown(CorrectionResult{CorrectionResult::NoMeal, {}});
        return;
    }
    if (!amountsRead())
        return;
    if (ui::msgBox(QStringLiteral("Are you sure to update the record...???"), ui::Icon::Information,
                   QStringLiteral("Warning"), ui::Buttons::YesNo, ui::Answer::Yes)
        != ui::Answer::Yes)
        return;
    if (shown(recodeAsMeal(db(), clerkContext(), edits())))
        cmdShow_Click();
}

void frmServiceUpdateGuest::cmdNew_Click()
{
    // A fresh window through its own opening (the closing instance is never
    // the one the opening finds).
    const QString name = objectName();
    Unload();
    windows::open(name);
}

void frmServiceUpdateGuest::cmdClose_Click() { Unload(); }

}  // namespace hotel
