/*
 * Lists payment lines and gives the chosen one another pay mode. A grid pick copies the row into
 * hidden boxes, Enter in the credit box unlocks the pay mode, and leaving the pay mode decides
 * whether a charge-to entry is needed. Save then hands the line id, the mode and the charge-to
 * text to folio::saveRebill and acts on the kind it returns: a refusal leaves the boxes as they
 * stand for another try, while a save clears them and loads the list again.
 */
#include "frmfrontrebill.h"
#include "core/listlineroom.h"

#include "folio/splitpayment.h"
#include "core/context.h"
#include "desktop/entry.h"
#include "desktop/linepick.h"
#include "desktop/textfit.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <limits>

namespace hotel {

frmFrontRebill::frmFrontRebill()
{
    setWindowTitle(QStringLiteral("Front Office Rebill ..."));
    setObjectName(QStringLiteral("frmFrontRebill"));
    auto* g = new QGridLayout(this);
    // The seven columns are matched by position in three places: these headings, the cells in
    // list() and the fields in DataGrid1_Click. A column added or moved must change in all of
    // them, and in the loops that count to 7.
    DataGrid1 = new QTableWidget(0, 7, this);
    DataGrid1->setHorizontalHeaderLabels({"IdNumber", "Date", "Bill No", "Room #", "Payment Details", "Amount", "Pay Mode"});
    textfit::captionsWhole(DataGrid1);
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The loop goes over the addresses of the members because none of them points to a box yet;
    // each is created here, owned by the form and kept hidden.
    for (QLineEdit** e : {&txtId, &txtdate, &txtBillNo, &txtRoomNo, &txtPayDetail, &txtAmount, &txtPayMode}) {
        *e = new QLineEdit(this);
        (*e)->hide();
    }
    txtCredit = new QLineEdit(this);
    txtCredit->setReadOnly(true);
    txtRoomSearch = new QLineEdit(this);
    entry::rowBox(txtRoomSearch, QStringLiteral("Room #"), entry::kLargestRoomNo);
    lblPayStyle = new QLabel(this);
    Label3 = new QLabel(QStringLiteral("Charge To "), this);
    cboPay = new QComboBox(this);
    // chargeToItems compares these texts exactly, so a renamed mode must be renamed there too.
    // "Cash" and "FC" have no charge-to list.
    cboPay->addItems({"Cash", "Card", "Com", "RT", "FC", "M-Banking"});
    cbocharge = new QComboBox(this);
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdRef = new QPushButton(QStringLiteral("&Refresh"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    g->addWidget(DataGrid1, 0, 0, 1, 4);
    g->addWidget(lblPayStyle, 1, 0);
    g->addWidget(new QLabel(QStringLiteral("CR. Amount "), this), 2, 0);
    g->addWidget(txtCredit, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Pay Mode "), this), 3, 0);
    g->addWidget(cboPay, 3, 1);
    g->addWidget(Label3, 4, 0);
    g->addWidget(cbocharge, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("Enter The Room #"), this), 5, 0);
    g->addWidget(txtRoomSearch, 5, 1);
    g->addWidget(cmdSave, 6, 0);
    g->addWidget(cmdRef, 6, 1);
    g->addWidget(cmdClose, 6, 2);
    formkit::onEnter(txtCredit, [this] { txtCredit_KeyPress(); }, formkit::asField);
    // Moving the focus to Save also leaves this box, so cboPay_LostFocus runs and, for a mode such
    // as "Card", takes the focus on to cbocharge.
    formkit::onEnter(cboPay, [this] {
        cmdSave->setEnabled(true);
        cmdSave->setFocus();
    }, formkit::asField);
    formkit::onLeave(cboPay, [this] { cboPay_LostFocus(); }, formkit::asField);
    // Enter with no entry chosen does nothing, so the focus moves on to Save only with a charge-to
    // picked.
    formkit::onEnter(cbocharge, [this] {
        if (cbocharge->currentIndex() >= 0) {
            cmdSave->setEnabled(true);
            cmdSave->setFocus();
        }
    }, formkit::asField);
    formkit::onLeave(cbocharge, [this] { cbocharge_LostFocus(); }, formkit::asField);
    formkit::onEnter(txtRoomSearch, [this] { txtRoomSearch_KeyPress(); }, formkit::asField);
    formkit::onPick(DataGrid1, [this](int row) { DataGrid1_Click(row); });
    onClick(cmdSave, this, &frmFrontRebill::cmdSave_Click);
    onClick(cmdRef, this, &frmFrontRebill::cmdRef_Click);
    onClick(cmdClose, this, &frmFrontRebill::cmdClose_Click);
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{DataGrid1, "DataGrid1"}, {txtCredit, "txtCredit"}, {txtRoomSearch, "txtRoomSearch"},
                           {lblPayStyle, "lblPayStyle"}, {Label3, "Label3"}, {cboPay, "cboPay"},
                           {cbocharge, "cbocharge"}, {cmdSave, "cmdSave"}, {cmdRef, "cmdRef"}, {cmdClose, "cmdClose"},
                           {txtId, "txtId"}, {txtdate, "txtdate"}, {txtBillNo, "txtBillNo"}, {txtRoomNo, "txtRoomNo"},
                           {txtPayDetail, "txtPayDetail"}, {txtAmount, "txtAmount"}, {txtPayMode, "txtPayMode"}});
}

// Runs again after each save, so it sets the steps back to their start: the pay mode waits for
// Enter in the credit box, the charge-to stays hidden until a mode asks for it, and Save waits for
// Enter in one of the two combos.
void frmFrontRebill::Form_Load()
{
    move(0, 0);
    list(G().BusinessDate, 0);
    DataGrid1->setEnabled(DataGrid1->rowCount() > 0);
    cboPay->setEnabled(false);
    cboPay->setCurrentIndex(-1);
    cbocharge->hide();
    Label3->hide();
    cmdSave->setEnabled(false);
}

void frmFrontRebill::list(const QDate& day, int room)
{
    const QVector<folio::RebillLine> lines = folio::rebillLines(db(), day, room);
    DataGrid1->setRowCount(0);
    for (const folio::RebillLine& l : lines) {
        const int r = DataGrid1->rowCount();
        DataGrid1->insertRow(r);
        // The id is written as plain digits because it makes a round trip: the grid click copies
        // it into txtId, and lineId reads it back for the save.
        const QString cells[] = {QString::number(l.itemid), l.date.toString(QStringLiteral("MM/dd/yyyy")), l.billno,
                                 QString::number(l.room), l.sname, l.credit.toString(), l.payment};
        for (int c = 0; c < 7; ++c)
            DataGrid1->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
}

void frmFrontRebill::DataGrid1_Click(int row)
{
    if (row < 0 || row >= DataGrid1->rowCount())
        return;
    QLineEdit* fields[] = {txtId, txtdate, txtBillNo, txtRoomNo, txtPayDetail, txtAmount, txtPayMode};
    // item() is used without a null check, which holds because list() puts an item in every cell
    // of the rows it adds.
    for (int c = 0; c < 7; ++c)
        fields[c]->setText(DataGrid1->item(row, c)->text());
    lblPayStyle->setText(txtPayMode->text());
    txtCredit->setText(txtAmount->text());
    txtCredit->setFocus();
}

// The amount is read-only, so Enter here only confirms the line and opens the next step.
void frmFrontRebill::txtCredit_KeyPress()
{
    cboPay->setEnabled(true);
    cboPay->setFocus();
}

void frmFrontRebill::cboPay_LostFocus()
{
    const QString mode = cboPay->currentText();
    if (cboPay->currentIndex() < 0) {
        ui::msgBox(QStringLiteral("Pay Type Is Empty"), ui::Icon::Information, QStringLiteral("PAY"));
        cmdRef->setFocus();
        return;
    }
    const std::optional<QStringList> offered = chargeToItems(mode);
    if (!offered) {
        // Whether the box is hidden is also state: cmdSave_Click and cbocharge_LostFocus read it
        // to tell if this mode takes a charge-to.
        cbocharge->hide();
        Label3->hide();
        return;
    }
    const QStringList& items = *offered;
    cbocharge->clear();
    cbocharge->addItems(items);
    // The first entry is preselected only when the list has one and m_chargeToFirstChosen is set.
    // With three accounts and the flag off the index is -1, and the clerk has to choose.
    cbocharge->setCurrentIndex(items.isEmpty() || !m_chargeToFirstChosen ? -1 : 0);
    if (!m_chargeToFirstChosen)
        formkit::emptyList(cbocharge);
    cbocharge->show();
    Label3->show();
    cbocharge->setFocus();
}

// No value and an empty list mean different things to cboPay_LostFocus. No value says the mode
// takes no charge-to, and the box is hidden; an empty list says it takes one but none is on offer,
// and the box is shown without an entry.
std::optional<QStringList> frmFrontRebill::chargeToItems(const QString& mode)
{
    Database& d = db();
    if (mode == QLatin1String("Card"))
        return folio::rebillCardAccounts(d);
    if (mode == QLatin1String("M-Banking"))
        return folio::rebillMobileAccounts(d);
    if (mode == QLatin1String("Com"))
        return folio::rebillCompanyAccounts(d);
    // An own room of 0 leaves out no real room, so the line's own room may be listed; saveRebill
    // answers that choice with OwnRoom.
    if (mode == QLatin1String("RT"))
        return folio::split::transferRooms(d, 0);
    return std::nullopt;
}

// The entry chosen is read again as the box is left: a room released or an
// account renamed at another workstation since the list was read is refused
// here, the box left with no entry and the focus kept in it.
void frmFrontRebill::cbocharge_LostFocus()
{
    if (cbocharge->isHidden() || cbocharge->currentIndex() < 0)
        return;
    const QString entry = cbocharge->currentText();
    // toLongLong succeeds only if the whole text is a number: "204" is looked up as a room in
    // house, "204 CLUB" as an account name. Only the success flag is used here, not the value.
    bool number = false;
    entry.trimmed().toLongLong(&number);
    Database& d = db();
    bool known = false;
    QString text, title;
    if (number) {
        known = d.exists(QStringLiteral("SELECT 1 FROM rlist WHERE Room_No = ? AND Gust = 1"),
                         {listLineRoom(entry.trimmed())});
        text = QStringLiteral("This Room no. is not Exsist or Checked Out.");
        title = QStringLiteral("EMPTY");
    } else {
        known = d.exists(QStringLiteral("SELECT 1 FROM ca_list WHERE CA_NAME = ?"), {entry});
        text = QStringLiteral("This Company Name Is Not Exsist.\r\nPlease Put the Right Company Name..");
        title = QStringLiteral("COMPANY NAME");
    }
    if (known)
        return;
    ui::msgBox(text, ui::Icon::Information, title);
    cbocharge->setCurrentIndex(-1);
    cbocharge->setFocus();
}

void frmFrontRebill::txtRoomSearch_KeyPress()
{
    // An empty box keeps the lines now listed.
    if (txtRoomSearch->text().isEmpty())
        return;
    // The room is its digits alone: "12abc" is no room, not room 12.
    if (const std::optional<qint64> room = entry::typedWhole(txtRoomSearch))
        list(G().BusinessDate, int(*room));
}

// The id of the line the grid click chose (its hidden box), read whole; none
// chosen is 0, which the save takes as nothing chosen.
static qint64 lineId(const QLineEdit* box)
{
    // The upper bound is the largest id that still fits in a qint64 when multiplied by
    // kUnitsPerTaka.
    return entry::wholeIn(box->text(), 1, std::numeric_limits<qint64>::max() / Money::kUnitsPerTaka).value_or(0);
}

void frmFrontRebill::cmdSave_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    // A change from "Card" to "Cash" hides the box but leaves its entries in place, so the old
    // account must be held back here; an empty text is sent instead.
    const bool needsCharge = !cbocharge->isHidden();
    const folio::RebillResult r = folio::saveRebill(db(), clerkContext(),
                                                    {lineId(txtId), cboPay->currentText(),
                                                     needsCharge ? cbocharge->currentText() : QString()},
                                                    m_style);
    // Only Saved goes on to the clearing below. There is no default case, so a new kind needs its
    // own return here, or it would clear the form as if the line had been saved.
    switch (r.kind) {
    case folio::RebillResult::Saved:
        break;
    // No message: the form simply stays as it is when the line or another choice is still open.
    case folio::RebillResult::NothingChosen:
        return;
    case folio::RebillResult::NoLine:
        ui::msgBox(QStringLiteral("Sorry No Record..."), ui::Icon::Information, QStringLiteral("Message"));
        return;
    case folio::RebillResult::NoAccount:
        ui::msgBox(QStringLiteral("This Company Name Is Not Exsist.\r\nPlease Put the Right Company Name.."),
                   ui::Icon::Information, QStringLiteral("COMPANY NAME"));
        return;
    case folio::RebillResult::NoReceivingStay:
        ui::msgBox(QStringLiteral("This Room no. is not Exsist or Checked Out."), ui::Icon::Information,
                   QStringLiteral("EMPTY"));
        return;
    case folio::RebillResult::NoRouting:
        ui::msgBox(QStringLiteral("This room has no routing for its food charges; nothing was changed."),
                   ui::Icon::Information, QStringLiteral("EMPTY"));
        return;
    case folio::RebillResult::NotOffered:
        ui::msgBox(QStringLiteral("This account is not offered for this pay mode; nothing was changed."),
                   ui::Icon::Information, QStringLiteral("COMPANY NAME"));
        return;
    case folio::RebillResult::OwnRoom:
        ui::msgBox(QStringLiteral("A payment cannot be transferred to its own room; nothing was changed."),
                   ui::Icon::Information, QStringLiteral("EMPTY"));
        return;
    case folio::RebillResult::BackDate:
        ui::msgBox(QStringLiteral("This payment is dated before the business date; nothing was changed."),
                   ui::Icon::Information, QStringLiteral("Warning"));
        return;
    }
    // Back as Refresh opens it: the room typed for the search goes too.
    Clear();
    txtRoomSearch->clear();
    // Comes after Clear, and lists the business date afresh so that the saved line shows its new
    // state.
    Form_Load();
}

// Leaves out txtRoomSearch, which the save empties by itself. The entries of cbocharge stay too,
// as cboPay_LostFocus refills the list before showing it again.
void frmFrontRebill::Clear()
{
    for (QLineEdit* e : {txtId, txtdate, txtBillNo, txtRoomNo, txtPayDetail, txtAmount, txtPayMode, txtCredit})
        e->clear();
    cboPay->setCurrentIndex(-1);
    cbocharge->setCurrentIndex(-1);
    lblPayStyle->clear();
}

void frmFrontRebill::cmdRef_Click()
{
    // A fresh window through its own opening (the closing instance is never
    // the one the opening finds).
    const QString name = objectName();
    // The name was copied beforehand, because the form's own members must not be read after
    // Unload. It has to match the name the window is registered under, or the opening finds
    // nothing.
    Unload();
    windows::open(name);
}

void frmFrontRebill::cmdClose_Click() { Unload(); }

}  // namespace hotel
