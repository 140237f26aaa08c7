/*
 * Finds a departed stay and prints its bills again. A registration number typed or handed over
 * stands in Text1; cmdBillMake_Click looks the stay up and keeps its card in G().CheckoutRcard and
 * its room in CheckoutRoomNo, and printDuplicate builds the guest, company and total bills from
 * those two, the selected guests and the company box. The buttons keep the order of calls: those
 * three open after a found look-up and close again when Text1 changes. The grid is a separate
 * path, which copies the lines of the folio in Text1 and reads them back for this workstation.
 */
#include "frmfuplicate.h"

#include "core/dollarrate.h"
#include "folio/duplicatebill.h"
#include "core/audit.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace hotel {

using namespace folio;

// 0 until a look-up has found a stay; a look-up that finds none leaves the earlier room standing,
// while the card is cleared.
int frmfuplicate::CheckoutRoomNo = 0;

frmfuplicate::frmfuplicate()
{
    setWindowTitle(QStringLiteral("Duplicate Bill..."));
    setObjectName(QStringLiteral("frmfuplicate"));
    // At the top of the main window, centred across it.
    setPlacement(Placement::TopCentre);
    auto* g = new QGridLayout(this);
    Label1 = new QLabel(QStringLiteral("Duplicate Bill"), this);
    Label2 = new QLabel(QStringLiteral("Please Enter The Reg.No"), this);
    Label3 = new QLabel(QStringLiteral("Please Enter The Reg.No - 2"), this);
    Label18 = new QLabel(QStringLiteral("Company Name"), this);
    lblMessegeTitle = new QLabel(this);
    lblMessege = new QLabel(this);
    Text1 = new QLineEdit(this);
    Text2 = new QLineEdit(this);
    cboCompany = new QComboBox(this);
    cboCompany->setObjectName(QStringLiteral("cboCompany"));
    // Editable, so that a company missing from the master can be shown and typed; printDuplicate
    // takes the text, not the chosen entry.
    cboCompany->setEditable(true);
    lstGuestPesk = new QListWidget(this);
    lstGuestPesk->setSelectionMode(QAbstractItemView::MultiSelection);
    DataGrid1 = new QTableWidget(0, 9, this);
    DataGrid1->setHorizontalHeaderLabels({"DATE", "BILLNO", "ROOMNO", "SNAME", "AMMOUNT", "CREDIT", "SERVICE", "TAX", "CTO"});
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto button = [this](const char* caption) { return new QPushButton(QString::fromLatin1(caption), this); };
    cmdBillMake = button("Go");
    cmdGo = button("Go");
    cmdguest = button("Guest Bill");
    cmdcomp = button("Company Bill");
    cmdTotalBill = button("Total Bill");
    cmdGroupBill = button("Group Bill");
    cmdGroupSummary = button("Group Symmary Bill");
    cmdClose = button("C&lose");
    g->addWidget(Label1, 0, 0, 1, 4);
    g->addWidget(Label2, 1, 0);
    g->addWidget(Text1, 1, 1);
    g->addWidget(Label3, 2, 0);
    g->addWidget(Text2, 2, 1);
    g->addWidget(cmdBillMake, 1, 2, 2, 1);
    g->addWidget(lblMessegeTitle, 3, 0);
    g->addWidget(lblMessege, 3, 1, 1, 3);
    g->addWidget(Label18, 4, 0);
    g->addWidget(cboCompany, 4, 1, 1, 3);
    g->addWidget(lstGuestPesk, 5, 0, 1, 4);
    g->addWidget(cmdGo, 6, 0);
    g->addWidget(DataGrid1, 7, 0, 1, 4);
    // Three buttons to a row from grid row 8 on: the fifth, cmdGroupSummary, has c = 4 and lands
    // in row 8 + 4 / 3 = 9, column 4 % 3 = 1.
    int c = 0;
    for (QPushButton* b : {cmdguest, cmdcomp, cmdTotalBill, cmdGroupBill, cmdGroupSummary, cmdClose})
        g->addWidget(b, 8 + c / 3, c % 3), ++c;
    onClick(cmdBillMake, this, &frmfuplicate::cmdBillMake_Click);
    onClick(cmdGo, this, &frmfuplicate::cmdGo_Click);
    onClick(cmdguest, this, &frmfuplicate::cmdguest_Click);
    onClick(cmdcomp, this, &frmfuplicate::cmdcomp_Click);
    onClick(cmdTotalBill, this, &frmfuplicate::cmdTotalBill_Click);
    onClick(cmdGroupBill, this, &frmfuplicate::cmdGroupBill_Click);
    onClick(cmdGroupSummary, this, &frmfuplicate::cmdGroupSummary_Click);
    onClick(cmdClose, this, &frmfuplicate::cmdClose_Click);
    // textChanged fires for setText() as well as for typing, so a number the program puts into
    // Text1 also closes the three bill buttons.
    onSignal(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, cmdBillMake})
        w->installEventFilter(this);
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{Label1, "Label1"}, {Label2, "Label2"}, {Label3, "Label3"}, {Label18, "Label18"},
                           {lblMessegeTitle, "lblMessegeTitle"}, {lblMessege, "lblMessege"}, {Text1, "Text1"},
                           {Text2, "Text2"}, {lstGuestPesk, "lstGuestPesk"}, {DataGrid1, "DataGrid1"},
                           {cmdBillMake, "cmdBillMake"}, {cmdGo, "cmdGo"}, {cmdguest, "cmdguest"},
                           {cmdcomp, "cmdcomp"}, {cmdTotalBill, "cmdTotalBill"}, {cmdGroupBill, "cmdGroupBill"},
                           {cmdGroupSummary, "cmdGroupSummary"}, {cmdClose, "cmdClose"}});
}

// Enter in either number box only moves to Go, and Enter on Go runs the look-up. These keys are
// reported as handled, so the button does not see the same Enter and run the look-up a second
// time. FocusIn is acted on but passed on, since the box still needs it to take the focus.
bool frmfuplicate::eventFilter(QObject* o, QEvent* e)
{
    bool handled = false;
    ui::guarded([&] {
        if (e->type() == QEvent::KeyPress && entry::isEnterKey(static_cast<QKeyEvent*>(e)->key())) {
            if (o == Text1 || o == Text2) {
                cmdBillMake->setFocus();
                handled = true;
            } else if (o == cmdBillMake) {
                cmdBillMake_Click();
                handled = true;
            }
        } else if (e->type() == QEvent::FocusIn) {
            if (o == Text1)
                Text1_GotFocus();
            else if (o == Text2)
                Text2_GotFocus();
        }
    });
    return handled || Form::eventFilter(o, e);
}

void frmfuplicate::Form_Load()
{
    CheckoutStatus = QStringLiteral("Checked Out");
    // Read once at loading: the bills printed from this window carry this rate even if the stored
    // one changes meanwhile.
    ExchangeRate = hotel::dollarRate(db());
    cboCompany->clear();
    const RecordSet names = db().query(QStringLiteral("SELECT FullName FROM MKTVendors ORDER BY FullName"));
    // "N/A", the company of private guests, heads the list, then every name
    // of the company master as stored; a master with no row leaves it empty.
    if (names.rowCount() > 0) {
        cboCompany->addItem(QStringLiteral("N/A"));
        for (const RecordRow& row : names.each())
            cboCompany->addItem(row.text("FullName"));
        cboCompany->setCurrentIndex(0);
    }
    // No look-up has been made yet, so all five bill buttons start closed.
    setBillButtons(false, true);
    cmdGo->setEnabled(true);
}

// Goes through windows::open and not straight to openWith, so that the opening rights are applied;
// the values travel as one QVariant.
frmfuplicate& frmfuplicate::handOver(const QString& rcard, bool setCheckoutRcard)
{
    windows::open(QStringLiteral("frmfuplicate"), handOverValues(rcard, setCheckoutRcard));
    return form<frmfuplicate>();
}

// The two keys must stay the ones openWith reads: without "rcard" a hand-over would count as a
// plain opening, and without "checkOut" the card would not be stored.
QVariant frmfuplicate::handOverValues(const QString& rcard, bool setCheckoutRcard)
{
    return QVariantMap{{QStringLiteral("rcard"), rcard}, {QStringLiteral("checkOut"), setCheckoutRcard}};
}

void frmfuplicate::openWith(const QVariant& how)
{
    const QVariantMap m = how.toMap();
    // The key decides, not its value: a hand-over with an empty card still takes the filling path
    // below.
    if (!m.contains(QStringLiteral("rcard"))) {
        showForm<frmfuplicate>();
        return;
    }
    const QString rcard = m.value(QStringLiteral("rcard")).toString();
    frmfuplicate& f = form<frmfuplicate>();
    // The number handed over is a card number: a second number left from an
    // earlier look-up would turn Go into a look-up by it, and the window
    // still open from the last check-out would find that guest again.
    f.Text2->clear();
    f.Text1->setText(rcard);
    // Stored for a check-out only; a hold leaves G().CheckoutRcard as it was until Go is pressed
    // and sets it from the look-up.
    if (m.value(QStringLiteral("checkOut")).toBool())
        G().CheckoutRcard = rcard;
    f.cmdBillMake->setDefault(true);
    showForm<frmfuplicate>();
    // After showing, so that Go ends up with the focus and one Enter is enough for the look-up.
    f.cmdBillMake->setFocus();
}

// With group false the two group buttons are left as they are, not switched off; with group true
// they follow on like the other three.
void frmfuplicate::setBillButtons(bool on, bool group)
{
    for (QPushButton* b : {cmdguest, cmdcomp, cmdTotalBill})
        b->setEnabled(on);
    if (group)
        for (QPushButton* b : {cmdGroupBill, cmdGroupSummary})
            b->setEnabled(on);
}

// Any change of the registration number leaves the guest, company and total
// bills to the next look-up; the group bills keep their state.
void frmfuplicate::Text1_Change() { setBillButtons(false, false); }

// The two boxes are alternatives: entering one empties the other, so Go can tell from Text2 alone
// which number is meant. This also removes the name a look-up by card wrote into Text2.
void frmfuplicate::Text1_GotFocus() { Text2->clear(); }

void frmfuplicate::Text2_GotFocus() { Text1->clear(); }

void frmfuplicate::cmdBillMake_Click()
{
    if (Text1->text().isEmpty() && Text2->text().isEmpty())
        ui::msgBox(QStringLiteral("Sorry registration card is blank...!!!"), ui::Icon::Information,
                   QStringLiteral("Message"));
    // Cleared before the search, so that after a failed look-up no card of an earlier guest is
    // left for cmdGo_Click to match.
    G().CheckoutRcard.clear();
    // Taken before anything is filled in: further down Text2 receives s.gname1, and a later test
    // of the box would give the other answer. An empty Text2 means a look-up by the card in Text1.
    const bool byCard = Text2->text().isEmpty();
    const DepartedStay s = lookUpDepartedStay(db(), Text1->text(), byCard ? QString() : Text2->text());
    if (!s.found) {
        lblMessege->setStyleSheet(QStringLiteral("color: red"));
        lblMessege->setText(QStringLiteral("Sorry registration card is not valid...!!!"));
        lblMessegeTitle->setText(QStringLiteral("Record not found"));
        // A failed look-up by card closes the group bills too; one by the second number leaves
        // them as they were.
        setBillButtons(false, byCard);
        cmdClose->setFocus();
        return;
    }
    lblMessege->setStyleSheet(QStringLiteral("color: blue"));
    lblMessege->setText(QStringLiteral("Guest name is : ") + s.fname + QLatin1Char(' ') + s.lname);
    lblMessegeTitle->setText(QStringLiteral("Record is found"));
    // setEditText shows the stay's company without adding it to the list or moving to another
    // entry.
    if (byCard)
        cboCompany->setEditText(s.nameco);
    G().CheckoutRcard = s.rcard;
    // Each kind of look-up fills the box that was not used. Writing Text1 fires Text1_Change,
    // which closes the bill buttons, so they must be opened after this and not before.
    if (byCard)
        Text2->setText(s.gname1);
    else
        Text1->setText(s.rcard);
    CheckoutRoomNo = s.room;
    // Reads Text1, which after a look-up by card still holds the number searched for.
    if (byCard)
        prcAdditionalGuest();
    setBillButtons(true, byCard);
    cmdTotalBill->setFocus();
}

// Refills the guest list from the registration with every guest selected, so the clerk takes names
// off the bill instead of putting them on.
void frmfuplicate::prcAdditionalGuest()
{
    lstGuestPesk->clear();
    for (const QString& g : registrationGuests(db(), Text1->text().trimmed())) {
        lstGuestPesk->addItem(g);
        lstGuestPesk->item(lstGuestPesk->count() - 1)->setSelected(true);
    }
}

void frmfuplicate::cmdGo_Click()
{
    // The count of copied lines decides: with 0 the grid keeps what it shows and Go stays open for
    // another number.
    if (copyFolioLines(db(), Text1->text()) == 0) {
        ui::msgBox(QStringLiteral("Sorry Record Not Found"), ui::Icon::Information, QStringLiteral("Message"));
        return;
    }
    // One copy for each loading of the form: Form_Load opens this button again.
    cmdGo->setEnabled(false);
    // Restricted to this workstation's rows, so that copies made at other desks do not appear in
    // the grid.
    const RecordSet rs = db().query(duplicateGridSelection(), {db().workstation()});
    DataGrid1->setRowCount(rs.rowCount());
    for (int i = 0; i < rs.rowCount(); ++i)
        for (int c = 0; c < 9; ++c) {
            const QVariant v = rs.row(i).field(c);  // the grid's columns are the read's
            DataGrid1->setItem(i, c, new QTableWidgetItem(v.typeId() == QMetaType::QDate ? ShortDate(v.toDate())
                                                                                         : variantText(v)));
        }
    // Only the registration the look-up found is billed: the grid may show
    // another folio's lines, so Guest Bill opens only when that is the one.
    const bool same = !G().CheckoutRcard.isEmpty() && G().CheckoutRcard == Text1->text().trimmed();
    cmdguest->setEnabled(same);
    if (same)
        cmdguest->setFocus();
}

// The shared path of the three single bills, which differ only in kind. Card and room come from
// the last look-up, not from the boxes, so it relies on the buttons being open only while these
// belong together.
void frmfuplicate::printDuplicate(int kind)
{
    DuplicateBill in;
    in.kind = DuplicateKind(kind);
    in.rcard = G().CheckoutRcard;
    in.room = CheckoutRoomNo;
    // Of up to three guests each keeps its place on the bill, an unselected
    // one leaving its place empty; of more, the first three selected.
    const bool placed = lstGuestPesk->count() <= 3;
    for (int i = 0; i < lstGuestPesk->count(); ++i)
        if (lstGuestPesk->item(i)->isSelected())
            in.guestNames << lstGuestPesk->item(i)->text();
        else if (placed)
            in.guestNames << QString();
    in.company = cboCompany->currentText();
    in.exchangeRate = ExchangeRate;
    {
        BusyPointer busy;
        report::ReportLaunch(CrPesk, duplicateBillReport(db(), in));
    }
    // Written after the launch, so a report that throws leaves no audit row. With 1234 in Text1
    // and 5678 in Text2 the text ends in 1234(5678).
    AuditAction = duplicateBillAction(in.kind);
    AuditWhat = QStringLiteral("Duplicat Bill RegNo. : ") + Text1->text() + QLatin1Char('(') + Text2->text()
        + QLatin1Char(')');
    WriteAuditRow();
}

void frmfuplicate::cmdguest_Click() { printDuplicate(int(DuplicateKind::Guest)); }
void frmfuplicate::cmdcomp_Click() { printDuplicate(int(DuplicateKind::Company)); }
void frmfuplicate::cmdTotalBill_Click() { printDuplicate(int(DuplicateKind::Total)); }

void frmfuplicate::cmdGroupBill_Click()
{
    DuplicateGroupBill in;
    // Unlike the single bills, this takes the number standing in the box, since the group buttons
    // stay open when it is changed.
    in.rcard = Text1->text().trimmed();
    in.exchangeRate = ExchangeRate;
    in.userId = variantText(G().UserId);
    {
        BusyPointer busy;
        report::ReportLaunch(CrPesk, duplicateGroupBillReport(db(), in));
    }
    AuditAction = QStringLiteral("Group Bill Preview/Print");
    AuditWhat = QStringLiteral("Bill Preview (Duplicate) Master Room No. : ")
        + (in.room ? QString::number(in.room) : QString());
    WriteAuditRow();
}

// Uses the card and room the look-up stored; the box is only tested for being filled. No audit row
// is written here.
void frmfuplicate::cmdGroupSummary_Click()
{
    if (Text1->text().isEmpty())
        return;
    BusyPointer busy;
    report::ReportLaunch(crSummary,
                         duplicateSummaryReport(db(), G().CheckoutRcard, CheckoutRoomNo, variantText(G().UserId)));
}

void frmfuplicate::cmdClose_Click() { Unload(); }

void frmfuplicate::WriteAuditRow()
{
    writeAudit(db(), QStringLiteral("Duplicate Bill Form"), AuditAction, AuditWhat);
}

}  // namespace hotel
