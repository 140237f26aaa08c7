/*
 * Lists city ledger rows by date range or by account and lets the clerk correct or delete the
 * picked one. One class serves two windows: m_style.older selects the face, the column headings
 * and where the row's key is kept. Choosing a listing locks the grid and the buttons, the access
 * word unlocks them, Show fills the grid, and a click copies the row into the boxes. Edit and
 * Delete gather those boxes through edit(), hand them to the accounts functions, then clear the
 * selection and list again. The Enter key leads through the same steps.
 */
#include "frmdeleteaccledger2.h"

#include "accounts/desk/ledgeredit.h"
#include "desktop/entry.h"
#include "core/sitesettings.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/placement.h"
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

#include <limits>

namespace hotel {

using namespace formkit;
using accounts::LedgerEditResult;

namespace {
const QString kWarning = QStringLiteral("Warning");
// Names the dynamic property in which the company box carries its account number, beside the name
// the clerk sees.
const char* kTag = "Tag";
}  // namespace

// Both public constructors hand over to the one taking a Style, so the two windows share their
// widgets, wiring and handlers and differ where m_style.older is tested.
frmDeleteAccLedger2::frmDeleteAccLedger2(QWidget* parent) : frmDeleteAccLedger2(Style{}, parent) {}

frmDeleteAccLedger::frmDeleteAccLedger(QWidget* parent) : frmDeleteAccLedger2(Style{true}, parent) {}

// The order matters here: the widgets are made first, then placed by one of the two layouts, then
// wired, because the layouts and the connections use the pointers assigned above them.
frmDeleteAccLedger2::frmDeleteAccLedger2(Style style, QWidget* parent) : Form(parent), m_style(style)
{
    setObjectName(m_style.older ? QStringLiteral("frmDeleteAccLedger") : QStringLiteral("frmDeleteAccLedger2"));
    setWindowTitle(QStringLiteral("Delete Company Ledger"));
    OptAll = make<QRadioButton>(this, "OptAll", QStringLiteral("By Date Range Wise"));
    OptByCom = make<QRadioButton>(this, "OptByCom", QStringLiteral("By Company Wise"));
    date1 = make<QDateEdit>(this, "date1");
    date2 = make<QDateEdit>(this, "date2");
    if (m_style.older)
        for (QDateEdit* d : {date1, date2})
            d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    cboCompanyName = make<QComboBox>(this, "cboCompanyName");
    cboCompanyName->setEditable(true);
    lblComId = make<QLabel>(this, "lblComId");
    lblPW = make<QLabel>(this, "lblPW", QStringLiteral("Password :"));
    Text1 = make<QLineEdit>(this, "Text1");
    Text1->setEchoMode(QLineEdit::Password);
    Text1->setStyleSheet(QStringLiteral("lineedit-password-character: 35;"));   // each character a "#"
    Text1->setToolTip(whereSiteSettingsAreSet());
    cmdGo = make<QPushButton>(this, "cmdGo", QStringLiteral("&Show"));
    DataGrid1 = make<QTableWidget>(this, "DataGrid1");
    // Cells cannot be typed into; a correction goes through the boxes below the grid, where it is
    // checked before it is saved.
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lblDate = make<QLabel>(this, "lblDate", QStringLiteral("..."));
    lblBillNo = make<QLabel>(this, "lblBillNo", QStringLiteral("..."));
    txtRefNo = make<QLineEdit>(this, "txtRefNo");
    // In the newer editor this box holds the row's number, which edit() parses back into the key,
    // so typing over it would aim the change at another row. The older editor keeps its key in
    // m_pickedKey and can leave the reference open.
    txtRefNo->setReadOnly(!m_style.older);
    lblRef = make<QLabel>(this, "lblRef", m_style.older ? QStringLiteral("Ref No. :") : QStringLiteral("Item Id :"));
    // The names run opposite to the contents: txtCr holds the debit and txtDr the credit, in the
    // captions, in DataGrid1_Click and in cmdEdit_Click alike. Changing one of these places alone
    // would swap the two sides of a ledger row.
    txtCr = make<QLineEdit>(this, "txtCr");
    txtDr = make<QLineEdit>(this, "txtDr");
    // The row's two amounts as the clerk corrects them, in whole poisa, of
    // either sign (a correction may undo); read by their kind at Edit.
    entry::moneyBox(txtCr, QStringLiteral("Debit"), AmountFloor::Any);
    entry::moneyBox(txtDr, QStringLiteral("Credit"), AmountFloor::Any);
    txtAccName = make<QComboBox>(this, "txtAccName");
    txtAccName->setEditable(true);
    cmdEdit = make<QPushButton>(this, "cmdEdit", QStringLiteral("&Edit"));
    Cmddelete = make<QPushButton>(this, "Cmddelete", QStringLiteral("&Delete"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));

    auto* g = new QGridLayout(this);
    // The heading spans the full width of the layout that follows: ten columns in the older face,
    // four in the newer.
    g->addWidget(heading(QStringLiteral("Delete/Update Company Ledger List"), this), 0, 0, 1, m_style.older ? 10 : 4);
    if (m_style.older)
        layOutOlder(g);
    else
        layOutRowEditor(g);

    onSignal(OptAll, &QRadioButton::clicked, this, guardedCall(this, &frmDeleteAccLedger2::OptAll_Click));
    onSignal(OptByCom, &QRadioButton::clicked, this, guardedCall(this, &frmDeleteAccLedger2::OptByCom_Click));
    formkit::onPick(cboCompanyName, guardedCall(this, &frmDeleteAccLedger2::cboCompanyName_Click));
    // Entering a date chooses the range listing, entering the name the account's.
    for (QDateEdit* day : {date1, date2})
        onFocus(day, [this] {
            // Without this test, going from the first date to the second would run OptAll_Click
            // again, which empties the grid and sends the focus back to the first date.
            // OptAll_Click checks the button before it moves the focus, so its own move stops here
            // too.
            if (!OptAll->isChecked())
                ui::guarded([this] { OptAll_Click(); });
        });
    onFocus(cboCompanyName, [this] {
        // The same test for the account listing: coming back to the name while it is already
        // chosen keeps the rows and the unlocked buttons.
        if (!OptByCom->isChecked())
            ui::guarded([this] { OptByCom_Click(); });
    });
    onEnter(date1, [this] { date2->setFocus(); });
    onEnter(date2, [this] {
        Text1->show();
        Text1->setEnabled(true);
        Text1->setFocus();
    });
    // Despite its name, Text1_KeyPress runs on Enter and not at each key, so the word is compared
    // once it is typed in full.
    onEnter(Text1, [this] { ui::guarded([this] { Text1_KeyPress(); }); });
    formkit::onPick(DataGrid1, [this](int row) { DataGrid1_Click(row); });
    onClick(cmdGo, this, &frmDeleteAccLedger2::cmdGo_Click);
    onClick(Cmddelete, this, &frmDeleteAccLedger2::Cmddelete_Click, QStringLiteral("The row could not be deleted"));
    onClick(cmdEdit, this, &frmDeleteAccLedger2::cmdEdit_Click, QStringLiteral("The row could not be changed"));
    onClick(cmdClose, this, &frmDeleteAccLedger2::cmdClose_Click);
}

// The newer face, on a grid of four columns. The box beside "Debit :" is txtCr and the one beside
// "Credit :" is txtDr, as they are filled and read elsewhere.
void frmDeleteAccLedger2::layOutRowEditor(QGridLayout* g)
{
    g->addWidget(OptAll, 1, 0);
    g->addWidget(date1, 1, 1);
    g->addWidget(date2, 1, 2);
    g->addWidget(OptByCom, 2, 0);
    g->addWidget(cboCompanyName, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Company Id"), this), 2, 2);
    g->addWidget(lblComId, 2, 3);
    g->addWidget(lblPW, 3, 0);
    g->addWidget(Text1, 3, 1);
    g->addWidget(cmdGo, 3, 2);
    g->addWidget(DataGrid1, 4, 0, 1, 4);
    g->addWidget(lblDate, 5, 0);
    g->addWidget(lblBillNo, 5, 1);
    g->addWidget(lblRef, 6, 0);
    g->addWidget(txtRefNo, 6, 1);
    g->addWidget(new QLabel(QStringLiteral("Debit :"), this), 7, 0);
    g->addWidget(txtCr, 7, 1);
    g->addWidget(new QLabel(QStringLiteral("Credit :"), this), 7, 2);
    g->addWidget(txtDr, 7, 3);
    g->addWidget(new QLabel(QStringLiteral("Account Name :"), this), 8, 0);
    g->addWidget(txtAccName, 8, 1, 1, 3);
    g->addWidget(cmdEdit, 9, 1);
    g->addWidget(Cmddelete, 9, 2);
    g->addWidget(cmdClose, 9, 3);
}

// The older editor's face: the range read "<first> To <last>" with the access
// word and Show at the top right, the grid 10815 by 3975 twips, under it one
// line of the reference, the credit, the debit, the date and the bill, and
// under that the account name with the buttons at the right. Tab follows
// that line as it reads.
void frmDeleteAccLedger2::layOutOlder(QGridLayout* g)
{
    g->addWidget(OptAll, 1, 0);
    g->addWidget(date1, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("To"), this), 1, 2);
    g->addWidget(date2, 1, 3);
    g->addWidget(lblPW, 1, 6);
    g->addWidget(Text1, 1, 7, 1, 2);
    g->addWidget(cmdGo, 1, 9);
    g->addWidget(OptByCom, 2, 0);
    g->addWidget(cboCompanyName, 2, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Company Id"), this), 2, 4);
    g->addWidget(lblComId, 2, 5);
    // A twip is 1/1440 inch, so at 96 dots per inch 10815 by 3975 twips come to 721 by 265 pixels.
    // It is a minimum, and the grid may grow with the window.
    DataGrid1->setMinimumSize(twipsToPixels(10815), twipsToPixels(3975));
    g->addWidget(DataGrid1, 3, 0, 1, 10);
    g->addWidget(lblRef, 4, 0);
    g->addWidget(txtRefNo, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("Credit :"), this), 4, 2);
    g->addWidget(txtDr, 4, 3);
    g->addWidget(new QLabel(QStringLiteral("Debit :"), this), 4, 4);
    g->addWidget(txtCr, 4, 5);
    g->addWidget(lblDate, 4, 6, 1, 2);
    g->addWidget(lblBillNo, 4, 8, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Account Name :"), this), 5, 0);
    g->addWidget(txtAccName, 5, 1, 1, 5);
    g->addWidget(cmdEdit, 5, 7);
    g->addWidget(Cmddelete, 5, 8);
    g->addWidget(cmdClose, 5, 9);
    // Each call puts its second widget right after its first, so the calls must run as a chain
    // from left to right: reference, credit, debit, account name.
    setTabOrder(txtRefNo, txtDr);
    setTabOrder(txtDr, txtCr);
    setTabOrder(txtCr, txtAccName);
}

// Both dates start at the business date, so an untouched range covers that single day. The same
// account names fill the company box, which chooses a listing, and the account box, which belongs
// to the picked row.
void frmDeleteAccLedger2::Form_Load()
{
    move(0, 0);
    date1->setDate(G().BusinessDate);
    date2->setDate(G().BusinessDate);
    const RecordSet names = db().query(QStringLiteral("SELECT DISTINCT CA_NAME FROM ca_list ORDER BY CA_NAME"));
    for (const RecordRow& r : names.each()) {
        cboCompanyName->addItem(r.text("CA_NAME"));
        txtAccName->addItem(r.text("CA_NAME"));
    }
    // Qt makes the first item added to an empty combo box current. Setting -1 keeps the first
    // account from looking as if the clerk had chosen it.
    cboCompanyName->setCurrentIndex(-1);
    txtAccName->setCurrentIndex(-1);
    // setChecked does not emit clicked, so OptByCom_Click and its lock() do not run here; that is
    // why the two buttons are disabled directly below.
    OptByCom->setChecked(true);
    cmdEdit->setEnabled(false);
    Cmddelete->setEnabled(false);
}

// Takes the window back to its state before the access word. Both listing choices call it, so rows
// of the former listing do not stay on screen under the new choice, and Text1_KeyPress has to
// enable the grid and the buttons again.
void frmDeleteAccLedger2::lock()
{
    DataGrid1->setRowCount(0);
    cmdEdit->setEnabled(false);
    Cmddelete->setEnabled(false);
    DataGrid1->setEnabled(false);
    lblPW->show();
    Text1->show();
}

void frmDeleteAccLedger2::OptAll_Click()
{
    // Needed when the call comes from a date gaining the focus, where no click has set the button.
    // It emits no clicked signal, so the handler does not call itself.
    OptAll->setChecked(true);
    lock();
    date1->setFocus();
}

void frmDeleteAccLedger2::OptByCom_Click()
{
    OptByCom->setChecked(true);
    lock();
    // The older editor leaves its grid open to picking on the account list;
    // Edit and Delete still wait for the access word.
    if (m_style.older)
        DataGrid1->setEnabled(true);
    cboCompanyName->setFocus();
}

// Looks up the account number for the picked name and keeps it in the property. cmdGo_Click lists
// by that number and not by the text in the box, so in the account listing this has to run before
// Show.
void frmDeleteAccLedger2::cboCompanyName_Click()
{
    const QString no = accounts::accountNoOf(db(), cboCompanyName->currentText());
    if (!no.isEmpty()) {
        cboCompanyName->setProperty(kTag, no);
        lblComId->setText(no);
    }
    Text1->show();
    Text1->setEnabled(true);
    Text1->setFocus();
}

// Undoes what lock() disabled once the word matches. With another word it returns early, leaving
// the widgets as they were and the focus in the box for a new try.
void frmDeleteAccLedger2::Text1_KeyPress()
{
    if (!accounts::ledgerAccessCodeMatches(db(), Text1->text()))
        return;
    cmdEdit->setEnabled(true);
    Cmddelete->setEnabled(true);
    DataGrid1->setEnabled(true);
    cmdGo->setFocus();
}

// Reads the rows for the checked listing, fills the grid, then rewrites some cells. Grid row r and
// record r must stay in step through the loop, since the key and the texts are fetched by the same
// index.
void frmDeleteAccLedger2::cmdGo_Click()
{
    const RecordSet rows = OptAll->isChecked()
        ? accounts::ledgerRowsByDate(db(), date1->date(), date2->date())
        : accounts::ledgerRowsOfAccount(db(), cboCompanyName->property(kTag).toString());
    // Each editor heads its columns with the names its list selects: the
    // older one spells them as its query does ("Bill_No", "AC_Name").
    const QStringList headers =
        m_style.older ? QStringList{QStringLiteral("Date"), QStringLiteral("Bill_No"), QStringLiteral("Ref"),
                                    QStringLiteral("Dr"), QStringLiteral("Cr"), QStringLiteral("AC_Name")}
                      : QStringList{QStringLiteral("DATE"), QStringLiteral("BILL_NO"), QStringLiteral("ItemId"),
                                    QStringLiteral("DR"), QStringLiteral("CR"), QStringLiteral("AC_NAME")};
    fillGrid(DataGrid1, headers, rows);
    for (int r = 0; r < DataGrid1->rowCount(); ++r) {
        if (QTableWidgetItem* it = DataGrid1->item(r, 0)) {
            it->setText(ShortDate(rows.at(r, "DATE").toDate()));
            // The key goes on the date cell because the older editor shows the reference, not the
            // item number, in column 2. DataGrid1_Click reads it back from here, so the visible
            // text need not hold it.
            it->setData(Qt::UserRole, rows.at(r, "ItemId"));   // the row's key
        }
        if (QTableWidgetItem* it = DataGrid1->item(r, 2); it && m_style.older)
            it->setText(variantText(rows.at(r, "REF")));
    }
    // Pixel widths in the order of the headings, 681 together. The loop's 6 must match both this
    // array and the header lists.
    const int widths[] = {67, 80, 67, 80, 80, 307};
    for (int c = 0; c < 6; ++c)
        DataGrid1->setColumnWidth(c, widths[c]);
}

// Copies the clicked row into the boxes that edit() reads later. A missing cell gives an empty
// text, and a missing date cell gives the key 0, which stands for no row.
void frmDeleteAccLedger2::DataGrid1_Click(int row)
{
    auto cell = [&](int c) { return DataGrid1->item(row, c) ? DataGrid1->item(row, c)->text() : QString(); };
    lblDate->setText(cell(0));
    lblBillNo->setText(cell(1));
    txtRefNo->setText(cell(2));
    // Column 3 is the debit and column 4 the credit, so they go into txtCr and txtDr in that
    // order.
    txtCr->setText(cell(3));
    txtDr->setText(cell(4));
    txtAccName->setEditText(cell(5));
    txtAccName->setProperty(kTag, cell(5));
    m_pickedKey = DataGrid1->item(row, 0) ? qint64(variantNumber(DataGrid1->item(row, 0)->data(Qt::UserRole))) : 0;
}

accounts::LedgerRowEdit frmDeleteAccLedger2::edit() const
{
    // The newer editor's Ref. No. is the row's number, locked and set by the
    // grid click, read whole; the older one types a reference kept as text.
    const qint64 rowNo =
        entry::wholeIn(txtRefNo->text(), 1, std::numeric_limits<qint64>::max() / Money::kUnitsPerTaka).value_or(0);
    // The amounts travel here as typed text; cmdEdit_Click adds the parsed values afterwards.
    // rowNo is 0 when the box holds no whole number in range: "57" gives 57, an empty box gives 0.
    accounts::LedgerRowEdit e{rowNo, lblDate->text(), lblBillNo->text(),
                              txtCr->text(), txtDr->text(), txtAccName->currentText(), {}};
    // The older editor's reference must not serve as the key. If the clerk picks the row with key
    // 57 and its reference reads "1042", rowNo comes out as 1042; this puts 57 back as the key and
    // passes "1042" on as text.
    if (m_style.older) {
        e.itemId = m_pickedKey;
        e.ref = txtRefNo->text();
    }
    return e;
}

// Returns the boxes to the state nothingPicked() recognises: the bill label must read exactly
// "..." again and the reference must be empty. The handlers call it after edit() has taken its
// copy, since it wipes what edit() reads.
void frmDeleteAccLedger2::prcClearSelection()
{
    lblBillNo->setText(QStringLiteral("..."));
    lblDate->clear();
    m_pickedKey = 0;
    txtRefNo->clear();
    txtCr->clear();
    txtDr->clear();
    formkit::emptyList(txtAccName);
}

bool frmDeleteAccLedger2::nothingPicked()
{
    // Both signs are required, because a ledger row may lack a reference. With an empty reference
    // and the bill "B-12" a row counts as picked; with an empty reference and "..." it does not.
    if (txtRefNo->text().trimmed().isEmpty() && lblBillNo->text() == QLatin1String("...")) {
        ui::msgBox(QStringLiteral("Please select a record...!!!"), ui::Icon::Information, kWarning);
        return true;
    }
    return false;
}

void frmDeleteAccLedger2::Cmddelete_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    if (nothingPicked())
        return;
    // No is the default answer. Declining also drops the selection and lists again, so the next
    // attempt starts with a fresh pick.
    if (ui::msgBox(QStringLiteral("Are you sure to Delete the record...???"), ui::Icon::Question, kWarning,
                   ui::Buttons::YesNo, ui::Answer::No)
        != ui::Answer::Yes) {
        prcClearSelection();
        cmdGo_Click();
        return;
    }
    // The row can disappear between the listing and this call, for instance through another desk,
    // and Vanished reports that. edit() is evaluated here, before prcClearSelection() empties the
    // boxes.
    const LedgerEditResult r = accounts::deleteLedgerRow(db(), edit());
    if (r.kind == LedgerEditResult::Vanished)
        ui::msgBox(QStringLiteral("This record is no longer in the city ledger; nothing was deleted."),
                   ui::Icon::Information, kWarning);
    else
        ui::msgBox(QStringLiteral("One record is deleted...!!!"), ui::Icon::Information, QStringLiteral("Delete"));
    prcClearSelection();
    cmdGo_Click();
}

void frmDeleteAccLedger2::cmdEdit_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    if (nothingPicked())
        return;
    // The amounts and the account are checked before the question, the
    // amounts by their boxes' kind, refused naming the box; the change gets
    // each as it was read (a sign included), the audit row the boxes' texts.
    const std::optional<Money> debit = entry::typedValue(txtCr);
    // A refused amount ends the handler before the question and without clearing, so the clerk's
    // other corrections stay in the boxes.
    if (!debit)
        return;
    const std::optional<Money> credit = entry::typedValue(txtDr);
    if (!credit)
        return;
    // Taken once, before the question, so the confirmed change is the one that was checked. The
    // parsed amounts are then set beside the texts edit() collected.
    accounts::LedgerRowEdit e = edit();
    e.debit = *debit;
    e.credit = *credit;
    // An unknown name is caught before the clerk is asked to confirm, and the boxes keep their
    // contents for mending. The switch below still answers UnknownAccount, which changeLedgerRow
    // can report by itself.
    const QString no = accounts::accountNoOf(db(), e.accountName);
    if (no.isEmpty()) {
        ui::msgBox(QStringLiteral("No account of the city ledger has this name; nothing was changed."),
                   ui::Icon::Information, kWarning);
        return;
    }
    txtAccName->setProperty(kTag, no);
    if (ui::msgBox(QStringLiteral("Are you sure to Edit the record...???"), ui::Icon::Question, kWarning,
                   ui::Buttons::YesNo, ui::Answer::No)
        != ui::Answer::Yes) {
        prcClearSelection();
        cmdGo_Click();
        return;
    }
    const LedgerEditResult r = accounts::changeLedgerRow(db(), e);
    // Each outcome shown here, failures included, goes on to the clearing and the new listing
    // below, so the grid is read afresh from the database and a further try needs a new pick.
    switch (r.kind) {
    case LedgerEditResult::Done:
        ui::msgBox(QStringLiteral("One record is updated...!!!"), ui::Icon::Information, QStringLiteral("Update"));
        break;
    case LedgerEditResult::Vanished:
        ui::msgBox(QStringLiteral("This record is no longer in the city ledger; nothing was changed."),
                   ui::Icon::Information, kWarning);
        break;
    case LedgerEditResult::UnknownAccount:
        ui::msgBox(QStringLiteral("No account of the city ledger has this name; nothing was changed."),
                   ui::Icon::Information, kWarning);
        break;
    case LedgerEditResult::BadAmount:
        ui::msgBox(QStringLiteral("Please Insert Numeric Value...Example..1340"), ui::Icon::Information,
                   QStringLiteral("NUMBER"));
        break;
    }
    prcClearSelection();
    cmdGo_Click();
}

// Asks first, with No as the default, so a stray Enter on the question leaves the window open.
void frmDeleteAccLedger2::cmdClose_Click()
{
    if (ui::msgBox(QStringLiteral("Are you sure to EXIT the form...???"), ui::Icon::Question, kWarning,
                   ui::Buttons::YesNo, ui::Answer::No)
        == ui::Answer::Yes)
        Unload();
}

}  // namespace hotel
