/*
 * Enters, finds and changes sales calls, with the mode of work kept in which fields and buttons
 * are enabled. New unlocks the fields for Save; Modify lists a company's calls, and picking a line
 * loads that call into the same fields and keeps its id in m_call for Update. Save and Update read
 * the fields through callFields, leave the checking and storing to the sales functions and act on
 * the kind of result they return. The company list is filled when its box gains the focus, not
 * when the form loads.
 */
#include "frmsalesmact.h"

#include "frmsalesmatkreport.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/linepick.h"
#include "desktop/ui.h"
#include "sales/salescalls.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace hotel {

using ui::Answer;
using ui::Buttons;
using ui::Icon;

namespace {

// Item data role under which a list line carries its call id, so that picking a line never has to
// parse the id out of its text.
constexpr int kCallRole = Qt::UserRole + 1;
const char* const kVidTag = "hotelVid";

using formkit::named;

}  // namespace

frmSalesMAct::frmSalesMAct(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmSalesMAct"));
    setWindowTitle(QStringLiteral("Sales Marketing Activities Entry"));
    setPlacement(Placement::TopLeft);

    cboCIName = named(new QComboBox(this), "cboCIName");
    cboCIName->setEditable(true);
    // With NoInsert, a name typed and ended with Enter stays in the edit line and does not become
    // an item of the list.
    cboCIName->setInsertPolicy(QComboBox::NoInsert);
    txtCName = named(new QPlainTextEdit(this), "txtCName");
    cboContactPerson = named(new QComboBox(this), "cboContactPerson");
    cboContactPerson->setEditable(true);
    cboContactPerson->setInsertPolicy(QComboBox::NoInsert);
    DTPicker1 = named(new QDateEdit(this), "DTPicker1");
    DTPicker2 = named(new QDateEdit(this), "DTPicker2");
    for (QDateEdit* d : {DTPicker1, DTPicker2}) {
        d->setDisplayFormat(longDateFormat());
        d->setCalendarPopup(true);
    }
    txtPVisit = named(new QPlainTextEdit(this), "txtPVisit");
    txtVReport = named(new QPlainTextEdit(this), "txtVReport");
    txtNReport = named(new QLineEdit(this), "txtNReport");
    txtRemarks = named(new QLineEdit(this), "txtRemarks");
    cboCaller = named(new QComboBox(this), "cboCaller");
    cboCaller->addItems(sales::callKinds());
    // Adding items to an empty combo selects the first one, so the choice is cleared after
    // addItems. Index -1 stands for no kind chosen, and Save, Update and Modify all pass it on as
    // an empty string.
    cboCaller->setCurrentIndex(-1);
    List1 = named(new QListWidget(this), "List1");
    // A fixed-width font keeps the columns of the call lines under the header label, which uses
    // the same font. The style hint picks a similar font where no family of this name is
    // installed.
    QFont mono(QStringLiteral("Monospace"));
    mono.setStyleHint(QFont::TypeWriter);
    List1->setFont(mono);

    cmdNew = formkit::button(this, "cmdNew", "&New");
    cmdSave = formkit::button(this, "cmdSave", "&Save");
    cmdcancle = formkit::button(this, "cmdcancle", "&Refresh");
    cmdEdit = formkit::button(this, "cmdEdit", "&Modify");
    cmdUpdate = formkit::button(this, "cmdUpdate", "&Update");
    cmdClose = formkit::button(this, "cmdClose", "&Close");
    cmdprint = formkit::button(this, "cmdprint", "&Preview");

    auto* grid = new QGridLayout;
    int row = 0;
    // Places a caption and its box side by side. row is captured by reference and moves on after
    // the box: the first call fills grid row 0 and leaves row at 1.
    auto add = [&](const char* caption, QWidget* w) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
        grid->addWidget(w, row++, 1);
    };
    add("Company ID. Name", cboCIName);
    add("Company Name & Address", txtCName);
    add("Visit Date", DTPicker1);
    add("Contact Person Name & Designation", cboContactPerson);
    add("Brief Result of The Meeting", txtPVisit);
    add("Next Course of Action", txtVReport);
    add("Next Visit Date ", DTPicker2);
    add("Visit Report", txtNReport);
    add("Remarks", txtRemarks);
    add("Call Name", cboCaller);
    auto* list = new QVBoxLayout;
    auto* head = new QLabel(QStringLiteral(" Id          Date           Company"), this);
    head->setFont(mono);
    list->addWidget(head);
    list->addWidget(List1);
    auto* body = new QHBoxLayout;
    body->addLayout(grid, 3);
    body->addLayout(list, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdNew, cmdSave, cmdcancle, cmdEdit, cmdUpdate, cmdprint, cmdClose})
        buttons->addWidget(b);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(body);
    lay->addLayout(buttons);

    // Enter moves on as Tab does; the name-and-address box keeps its Enter.
    entry::enterMovesTo(cboCIName, txtCName);
    entry::enterOrder({DTPicker1, cboContactPerson, txtPVisit, txtVReport, DTPicker2, txtNReport, txtRemarks, cboCaller,
                       cmdSave});
    // Lets eventFilter see the box gain the focus; without that, the company list would never be
    // filled.
    cboCIName->installEventFilter(this);
    // Tab follows the same entry order as Enter: the visit date comes before
    // the contact, Save after the call kind; then the buttons as they stand
    // and the call list.
    QWidget* const order[] = {cboCIName, txtCName,   DTPicker1, cboContactPerson, txtPVisit, txtVReport,
                              DTPicker2, txtNReport, txtRemarks, cboCaller,       cmdSave,   cmdcancle,
                              cmdEdit,   cmdUpdate,  cmdprint,  cmdClose,         List1,     cmdNew};
    // Each call places one widget directly after the one before it, so the pairs must be set from
    // front to back: 18 widgets make 17 calls.
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    onClick(cmdNew, this, &frmSalesMAct::cmdNew_Click);
    onClick(cmdSave, this, &frmSalesMAct::cmdSave_Click);
    onClick(cmdcancle, this, &frmSalesMAct::cmdcancle_Click);
    onClick(cmdEdit, this, &frmSalesMAct::cmdEdit_Click);
    onClick(cmdUpdate, this, &frmSalesMAct::cmdUpdate_Click);
    onClick(cmdClose, this, &frmSalesMAct::cmdClose_Click);
    onClick(cmdprint, this, &frmSalesMAct::cmdprint_Click);
    formkit::onPick(List1, guardedCall(this, &frmSalesMAct::List1_Click));
    // A company picked from the list, never a name typed and committed by
    // Enter or Tab: typing leaves the address, contacts and remarks alone.
    formkit::onPick(cboCIName, guardedCall(this, &frmSalesMAct::cboCIName_Click));
}

bool frmSalesMAct::eventFilter(QObject* o, QEvent* e)
{
    // The list's own popup takes and gives back the focus; that is no entering.
    if (o == cboCIName && e->type() == QEvent::FocusIn
        && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
        ui::guarded([&] { cboCIName_GotFocus(); });
    // The event is not swallowed after the refill; it goes on to the base class like any other.
    return Form::eventFilter(o, e);
}

// Starts with the fields locked and Save and Update off, which leaves New, Modify or a pick in the
// list as ways to begin. The list is preset with the follow-ups for the business date.
void frmSalesMAct::Form_Load()
{
    DTPicker1->setDate(G().BusinessDate);
    DTPicker2->setDate(G().BusinessDate);
    prcEnableCallFields(false);
    cmdSave->setEnabled(false);
    cmdUpdate->setEnabled(false);
    const RecordSet due = sales::followUps(db(), G().BusinessDate);
    // qRound64 takes the nearest whole number as the id, where a plain cast would cut 41.9999 down
    // to 41.
    for (int i = 0; i < due.rowCount(); ++i)
        addCallLine(qRound64(variantNumber(due.at(i, "fldId"))), variantDate(due.at(i, "Vdate")),
                    variantText(due.at(i, "comIdName")));
}

void frmSalesMAct::addCallLine(qint64 id, const QDate& date, const QString& company)
{
    // Giving List1 as parent appends the item and makes the list its owner, so List1->clear() also
    // deletes it.
    auto* item = new QListWidgetItem(sales::callListLine(id, date, company), List1);
    item->setData(kCallRole, id);
}

void frmSalesMAct::prcEnableCallFields(bool on)
{
    // The list type is spelled out because the boxes are of different classes and the common
    // QWidget* could not be deduced. Buttons and the call list are not switched here; each caller
    // sets those for its own mode.
    for (QWidget* w : std::initializer_list<QWidget*>{cboCIName, txtCName, cboContactPerson, DTPicker1, txtPVisit,
                                                      txtVReport, DTPicker2, txtNReport, txtRemarks, cboCaller})
        w->setEnabled(on);
}

// Empties the call list together with the fields, so the lines put there by Form_Load or Modify go
// as well.
void frmSalesMAct::prcClearCallFields()
{
    List1->clear();
    formkit::clearList(cboCIName);
    txtCName->clear();
    txtPVisit->clear();
    txtVReport->clear();
    formkit::emptyList(cboContactPerson);
}

// Only appends to the box, so the caller has to clear it first or every name would appear twice
// after a second call.
void frmSalesMAct::prcFillCompanyList()
{
    const RecordSet rs = db().query(QStringLiteral("SELECT IdName FROM MKTVendors ORDER BY IdName"));
    for (const RecordRow& row : rs.each())
        cboCIName->addItem(row.text("IdName"));
}

void frmSalesMAct::cmdNew_Click()
{
    prcEnableCallFields(true);
    prcClearCallFields();
    // Moving the focus is what fills the company list: the focus-in event reaches eventFilter,
    // which calls cboCIName_GotFocus. The box must already be enabled, because a disabled widget
    // takes no focus.
    cboCIName->setFocus();
    // Comes after the focus has moved, since Qt passes the focus on by itself when the widget
    // holding it is disabled.
    cmdNew->setEnabled(false);
    cmdSave->setEnabled(true);
}

// Reads the company names again at each entry into the box, so a company stored since the last
// time is offered too.
void frmSalesMAct::cboCIName_GotFocus()
{
    formkit::clearList(cboCIName);
    prcFillCompanyList();
    formkit::emptyList(cboCIName);
}

void frmSalesMAct::cboCIName_Click()
{
    const QString name = cboCIName->currentText();
    if (name.isEmpty())
        return;
    const sales::CompanyPick p = sales::pickCompany(db(), name);
    // listed and known are judged separately. A company that is known but not listed changes the
    // remarks alone and leaves the address and contacts as they were.
    if (p.listed) {
        cboContactPerson->clear();
        txtCName->setPlainText(p.nameAndAddress);
        cboCIName->setProperty(kVidTag, p.vid);
        cboContactPerson->addItems(p.contacts);
        // Without contacts there is no item to select, and the box stays empty for a typed name.
        if (!p.contacts.isEmpty())
            cboContactPerson->setCurrentIndex(0);
    }
    // The registered post code goes into the remarks.
    if (p.known)
        txtRemarks->setText(p.postCode);
}

// Takes the fields as they stand, for both Save and Update, so a new field needs to be added here
// only once. Texts are passed on untrimmed and unchecked.
static sales::CallFields callFields(const frmSalesMAct& f)
{
    sales::CallFields c;
    c.company = f.cboCIName->currentText();
    c.nameAndAddress = f.txtCName->toPlainText();
    c.contactPerson = f.cboContactPerson->currentText();
    c.visitDate = f.DTPicker1->date();
    c.briefResult = f.txtPVisit->toPlainText();
    c.nextAction = f.txtVReport->toPlainText();
    c.nextVisit = f.DTPicker2->date();
    c.visitReport = f.txtNReport->text();
    c.remarks = f.txtRemarks->text();
    c.kind = f.cboCaller->currentIndex() >= 0 ? f.cboCaller->currentText() : QString();
    return c;
}

void frmSalesMAct::cmdSave_Click()
{
    const sales::CallResult r = sales::saveCall(db(), callFields(*this), variantText(G().UserId));
    // Both refusals return before anything is locked, so the typed call stays in the fields and
    // Save can be pressed again.
    switch (r.kind) {
    case sales::CallResult::Empty:
        ui::msgBox(QStringLiteral("Please Insert the Proper Value..."), Icon::Information, QStringLiteral("EMPTY"));
        cmdcancle->setFocus();
        return;
    case sales::CallResult::NotListed:
        ui::msgBox(QStringLiteral("This is not a listed company ...!!!"), Icon::Information, QStringLiteral("Warning"));
        return;
    // Any other kind counts as saved, so a further kind of refusal would need a case of its own
    // above.
    default: break;
    }
    ui::msgBox(QStringLiteral("One record is saved...!!!"), Icon::Information, QStringLiteral("Save"));
    // The fields are locked but not cleared, so the saved call can still be read.
    prcEnableCallFields(false);
    cmdSave->setEnabled(false);
    cmdNew->setEnabled(true);
    cmdNew->setFocus();
}

void frmSalesMAct::cmdEdit_Click()
{
    // Asks again until calls are found or the user gives up. An empty answer ends it, and so does
    // a purely numeric one such as 120; after a search without result, Yes leads back to the
    // question and No ends it.
    for (;;) {
        const QString answer = ui::inputBox(QStringLiteral("Please Enter The Company Name."), QStringLiteral("Message"));
        if (answer.isEmpty() || sales::isNumericText(answer))
            return;
        const QString kind = cboCaller->currentIndex() >= 0 ? cboCaller->currentText() : QString();
        const RecordSet calls = sales::callsOf(db(), answer, kind);
        if (calls.isEmpty()) {
            if (ui::msgBox(QStringLiteral("Sorry Record Not Found, Continue ?"), Icon::Information,
                           QStringLiteral("Message"), Buttons::YesNo, Answer::Yes)
                == Answer::Yes)
                continue;
            return;
        }
        // The mode changes only from here on, once calls were found; the returns above leave
        // fields, list and buttons untouched.
        cboCIName->setEnabled(false);
        List1->clear();
        for (int i = 0; i < calls.rowCount(); ++i)
            addCallLine(qRound64(variantNumber(calls.at(i, "fldId"))), variantDate(calls.at(i, "Vdate")),
                        variantText(calls.at(i, "comIdName")));
        List1->setFocus();
        cmdEdit->setEnabled(false);
        cmdNew->setEnabled(false);
        cmdSave->setEnabled(false);
        cmdUpdate->setEnabled(true);
        return;
    }
}

void frmSalesMAct::List1_Click()
{
    QListWidgetItem* item = List1->currentItem();
    if (!item)
        return;
    // Remembered for Update, which stores to this call whatever the list shows by then.
    m_call = item->data(kCallRole).toLongLong();
    const RecordSet rs = sales::callById(db(), m_call);
    // The call may have been removed since the list was filled. Update is then switched off, so it
    // cannot be pressed for an id without a record.
    if (rs.isEmpty()) {
        cmdUpdate->setEnabled(false);
        return;
    }
    prcEnableCallFields(true);
    // Sets the text and not an index, because the stored name need not be among the items: the
    // list is filled only when the box gains the focus.
    cboCIName->setEditText(rs.text("comIdName"));
    txtCName->setPlainText(rs.text("Com_name"));
    cboContactPerson->setEditText(rs.text("ContactPerson"));
    // A QDateEdit has no empty state, so a null date is not passed to it and the box keeps the
    // date it has.
    if (!rs.isNull("Vdate"))
        DTPicker1->setDate(rs.date("Vdate"));
    txtPVisit->setPlainText(rs.text("Pvisit"));
    txtVReport->setPlainText(rs.text("Vreport"));
    if (!rs.isNull("NVDate"))
        DTPicker2->setDate(rs.date("NVDate"));
    txtNReport->setText(rs.text("NVReport"));
    txtRemarks->setText(rs.text("Remarks"));
    // findText gives -1 for a stored kind that is not among the items, which leaves no kind
    // chosen.
    cboCaller->setCurrentIndex(cboCaller->findText(rs.text("CName")));
    // prcEnableCallFields(true) has just enabled this box too, so it is locked again afterwards: a
    // stored call keeps its company. callFields still reads the text of the locked box.
    cboCIName->setEnabled(false);
    cmdUpdate->setEnabled(true);
}

void frmSalesMAct::cmdUpdate_Click()
{
    const sales::CallResult r = sales::updateCall(db(), m_call, callFields(*this));
    switch (r.kind) {
    case sales::CallResult::Empty:
        ui::msgBox(QStringLiteral("Please Insert the Proper Value..."), Icon::Information, QStringLiteral("EMPTY"));
        DTPicker1->setFocus();
        return;
    // When the call no longer exists, the click ends without a message and the fields and buttons
    // stay as they were.
    case sales::CallResult::Vanished: return;
    default: break;
    }
    ui::msgBox(QStringLiteral("One record is updated...!!!"), Icon::Information, QStringLiteral("Update"));
    // Update stays off until Modify or a pick turns it on again. The call list is kept, so another
    // of its lines can be picked right away.
    cmdUpdate->setEnabled(false);
    cmdEdit->setEnabled(true);
    cmdNew->setEnabled(true);
    prcEnableCallFields(false);
    cmdNew->setFocus();
}

// Leaves any mode without storing anything: locks and clears the entry, puts both dates back to
// the business date and offers New and Modify again. New is enabled before it is given the focus,
// which it could not take while disabled.
void frmSalesMAct::cmdcancle_Click()
{
    prcEnableCallFields(false);
    prcClearCallFields();
    DTPicker1->setDate(G().BusinessDate);
    DTPicker2->setDate(G().BusinessDate);
    cmdSave->setEnabled(false);
    cmdUpdate->setEnabled(false);
    cmdNew->setEnabled(true);
    cmdEdit->setEnabled(true);
    cmdNew->setFocus();
}

void frmSalesMAct::cmdClose_Click() { Unload(); }

// Opens the report window by name; the call in the fields is neither saved first nor handed over.
void frmSalesMAct::cmdprint_Click() { windows::open(QStringLiteral("frmSalesMATKReport")); }

}  // namespace hotel
