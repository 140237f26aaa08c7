/*
 * Keeps company details in one form that is either creating or editing. New shows a previewed id
 * and opens the boxes for Save; Edit asks for an id, fills the boxes from the stored record and
 * opens them for Update. Both writes take their values from detailsOf, after the post code and the
 * rate have been accepted. The enabled buttons limit what can follow, and m_editing tells the
 * focus handlers of the two list boxes which of the two states holds.
 */
#include "frmcompanyentry.h"

#include "accounts/companydetails.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace hotel {

using namespace formkit;

namespace {

// A number read whole, as the program reads every number typed (Money::parse).
bool isNumber(const QString& t) { return Money::parse(t).has_value(); }

// The most a post code or a company's number holds.
constexpr qint64 kMostNumber = 999'999'999;



}  // namespace

frmCompanyEntry::frmCompanyEntry(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmCompanyEntry"));
    setWindowTitle(QStringLiteral("New Company Entry"));
    setPlacement(Placement::fromCorner(2500, 50));
    auto* g = new QGridLayout(this);
    g->addWidget(heading(QStringLiteral("Company Information"), this), 0, 0, 1, 2);
    int row = 1;
    // Holds row by reference and moves it on with each call, so the order of the calls below is
    // the order on screen, and the buttons land on the row after the last field.
    auto line = [&](QWidget* w, const char* caption) {
        g->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
        g->addWidget(w, row++, 1);
    };
    auto box = [&](const char* name, const char* caption) {
        auto* e = make<QLineEdit>(this, name);
        line(e, caption);
        return e;
    };
    txtCom_id = box("txtCom_id", "Company Id. ");
    // Locked because cmdUpdate_Click uses this number as its key; only New, a save, a found record
    // and the clearing write to it.
    txtCom_id->setReadOnly(true);
    txtCom_name = box("txtCom_name", "Company Name ");
    txtAddress = box("txtAddress", "Address ");
    txtPostCode = box("txtPostCode", "Post Code ");
    txtPhone = box("txtPhone", "Phone No. ");
    txtFax = box("txtFax", "Fax No. ");
    txtEmail = box("txtEmail", "E-mail ");
    txtKperson = box("txtKperson", "Key Person ");
    txtCperson = box("txtCperson", "Contact Person ");
    cboSigment = make<QComboBox>(this, "cboSigment");
    line(cboSigment, "Sigment ");
    cboGroup = make<QComboBox>(this, "cboGroup");
    line(cboGroup, "Group ");
    txtRate = box("txtRate", "Rate ");
    // The post code is a whole number, the rate to the places the column
    // keeps; both are read by their kind at the save and the update.
    entry::countBox(txtPostCode, QStringLiteral("Post Code"), 0, kMostNumber);
    entry::exactMoneyBox(txtRate, QStringLiteral("Rate"), AmountFloor::ZeroOrMore, entry::WhenEmpty::Refused);
    cmdNew = make<QPushButton>(this, "cmdNew", QStringLiteral("New"));
    cmdSave = make<QPushButton>(this, "cmdSave", QStringLiteral("Save"));
    cmdEdit = make<QPushButton>(this, "cmdEdit", QStringLiteral("Edit"));
    cmdUpdate = make<QPushButton>(this, "cmdUpdate", QStringLiteral("Update"));
    cmdcancle = make<QPushButton>(this, "cmdcancle", QStringLiteral("Cancle"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("Close"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdNew, cmdSave, cmdEdit, cmdUpdate, cmdcancle, cmdClose})
        buttons->addWidget(b);
    g->addLayout(buttons, row, 0, 1, 2);

    // The Tab order starts at New, then the number box and the entry.
    QWidget* tabs[] = {cmdNew,      txtCom_id, txtCom_name, txtAddress, txtPostCode, txtPhone, txtFax,
                       txtEmail,    txtKperson, txtCperson, cboSigment, cboGroup,    txtRate,  cmdSave,
                       cmdEdit,     cmdUpdate, cmdcancle,   cmdClose};
    // Links each widget to its neighbour: 18 widgets give 17 links, and the i + 1 bound keeps the
    // last step inside the array.
    for (size_t i = 0; i + 1 < std::size(tabs); ++i)
        setTabOrder(tabs[i], tabs[i + 1]);
    // The Enter key has its own chain, separate from Tab: it runs through the entry boxes only and
    // ends on Save or Update.
    const QList<QPair<QWidget*, QWidget*>> order = {
        {txtCom_name, txtAddress}, {txtAddress, txtPostCode}, {txtPostCode, txtPhone}, {txtPhone, txtFax},
        {txtFax, txtEmail},        {txtEmail, txtKperson},    {txtKperson, txtCperson}, {txtCperson, cboSigment},
        {cboSigment, cboGroup},    {cboGroup, txtRate}};
    for (const auto& p : order) {
        // Copied into a local so the lambda keeps the pointer itself. p refers into a list that is
        // gone when the constructor returns, long before a key is pressed.
        QWidget* next = p.second;
        onEnter(p.first, [next] { next->setFocus(); });
    }
    onEnter(txtRate, [this] { (cmdSave->isEnabled() ? cmdSave : cmdUpdate)->setFocus(); });
    onLeave(txtCom_name, [this] { txtCom_name_LostFocus(); });
    onLeave(txtPostCode, [this] { txtPostCode_LostFocus(); });
    onLeave(txtRate, [this] { txtRate_LostFocus(); });
    // Both handlers query the database from a focus event and so run inside ui::guarded; the leave
    // handlers above work on the boxes alone.
    onFocus(cboSigment, [this] { ui::guarded([this] { cboSigment_GotFocus(); }); });
    onFocus(cboGroup, [this] { ui::guarded([this] { cboGroup_GotFocus(); }); });
    onClick(cmdNew, this, &frmCompanyEntry::cmdNew_Click);
    onClick(cmdSave, this, &frmCompanyEntry::cmdSave_Click, QStringLiteral("The company could not be saved"));
    onClick(cmdEdit, this, &frmCompanyEntry::cmdEdit_Click);
    onClick(cmdUpdate, this, &frmCompanyEntry::cmdUpdate_Click, QStringLiteral("The company could not be saved"));
    onClick(cmdcancle, this, &frmCompanyEntry::cmdcancle_Click);
    onClick(cmdClose, this, &frmCompanyEntry::cmdClose_Click);
}

// Leaves the entry boxes closed and both writing buttons off, so work has to begin with New or
// Edit.
void frmCompanyEntry::Form_Load()
{
    prcEnableFields(false);
    cmdSave->setEnabled(false);
    cmdUpdate->setEnabled(false);
}

// The id box is left out on purpose of the list: being read-only, it needs no switching.
void frmCompanyEntry::prcEnableFields(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtCom_name, txtAddress, txtPostCode, txtPhone, txtFax, txtEmail,
                                                      txtKperson, txtCperson, cboSigment, cboGroup, txtRate})
        w->setEnabled(on);
}

// Clearing a combo box removes its items and not just the choice; the lists come back when the box
// gets the focus or when Edit loads a record.
void frmCompanyEntry::prcClearFields()
{
    for (QLineEdit* e : {txtCom_id, txtCom_name, txtAddress, txtPostCode, txtPhone, txtFax, txtEmail, txtKperson,
                         txtCperson, txtRate})
        e->clear();
    cboSigment->clear();
    cboGroup->clear();
}

// The order matters: prcClearFields empties the id box too, so the preview is written after it,
// and the name box can take the focus only once it is enabled.
void frmCompanyEntry::cmdNew_Click()
{
    prcEnableFields(true);
    prcClearFields();
    txtCom_id->setText(QString::number(accounts::previewCompanyId(db())));
    txtCom_name->setFocus();
    cmdNew->setEnabled(false);
    cmdSave->setEnabled(true);
}

namespace {

// The id is not part of the record; the update passes it separately. The post code is read as
// Money like other typed numbers and divided by the units in one taka to become a plain whole
// number again. A post code or rate that cannot be read would become zero here, so numbersAccepted
// has to come first.
accounts::CompanyDetails detailsOf(const frmCompanyEntry& f)
{
    accounts::CompanyDetails c;
    c.name = f.txtCom_name->text();
    c.address = f.txtAddress->text();
    // Both read by their kind; the save and the update accept them first.
    c.postCode = entry::typedPeek(f.txtPostCode).value_or(Money()).millionths() / Money::kUnitsPerTaka;
    c.phone = f.txtPhone->text();
    c.fax = f.txtFax->text();
    c.email = f.txtEmail->text();
    c.keyPerson = f.txtKperson->text();
    c.contactPerson = f.txtCperson->text();
    c.segment = f.cboSigment->currentText();
    c.group = f.cboGroup->currentText();
    c.rate = entry::typedPeek(f.txtRate).value_or(Money());
    return c;
}

}  // namespace

void frmCompanyEntry::cmdSave_Click()
{
    // Phone, fax, e-mail and the two persons may stay empty; these seven may not. The texts are
    // not trimmed, so a box holding only spaces counts as filled. Whichever one is empty, the
    // focus goes to the name.
    for (const QString& t : {txtCom_id->text(), txtCom_name->text(), txtAddress->text(), txtPostCode->text(),
                             cboSigment->currentText(), cboGroup->currentText(), txtRate->text()})
        if (t.isEmpty()) {
            ui::msgBox(QStringLiteral("Please Insert the Proper Value..."), ui::Icon::Information, QStringLiteral("EMPTY"));
            txtCom_name->setFocus();
            return;
        }
    if (!numbersAccepted())
        return;
    const accounts::DetailsSaveResult r = accounts::createCompanyDetails(db(), detailsOf(*this));
    // The id shown so far was a preview; from here the box shows the one the save returned.
    txtCom_id->setText(QString::number(r.id));
    prcEnableFields(false);
    cmdSave->setEnabled(false);
    // Enabled before it is given the focus, since a disabled button cannot take it. The saved
    // values stay in view until the next New clears them.
    cmdNew->setEnabled(true);
    cmdNew->setFocus();
}

void frmCompanyEntry::cmdEdit_Click()
{
    for (;;) {
        const QString answer = ui::inputBox(QStringLiteral("Please Enter The Company Id."), QStringLiteral("Message"));
        // Text such as "abc" ends the edit here without a message. "1.9" is a number and passes,
        // but gives no whole id below and so ends in the "not found" question, as do 0 and
        // anything above kMostNumber, all without a query.
        if (answer.trimmed().isEmpty() || !isNumber(answer))
            return;
        // A number that is no whole id names no company: "1.9" is not company 1.
        const std::optional<qint64> typedId = entry::wholeIn(answer.trimmed(), 1, kMostNumber);
        const std::optional<accounts::CompanyDetails> c =
            typedId ? accounts::companyDetails(db(), *typedId) : std::optional<accounts::CompanyDetails>();
        if (!c) {
            if (ui::msgBox(QStringLiteral("Sorry Record Not Found, Continue ?"), ui::Icon::Information,
                           QStringLiteral("Message"), ui::Buttons::YesNo, ui::Answer::Yes)
                == ui::Answer::Yes)
                continue;
            return;
        }
        txtCom_id->setText(QString::number(*typedId));
        txtCom_name->setText(c->name);
        txtAddress->setText(c->address);
        txtPostCode->setText(QString::number(c->postCode));
        txtPhone->setText(c->phone);
        txtFax->setText(c->fax);
        txtEmail->setText(c->email);
        txtKperson->setText(c->keyPerson);
        txtCperson->setText(c->contactPerson);
        // The items must be in the list before findText can match the stored name. A segment that
        // is not among them gives -1 and leaves the box without a choice.
        cboSigment->addItems(accounts::companySegments(db()));
        cboSigment->setCurrentIndex(cboSigment->findText(c->segment));
        cboGroup->addItems(accounts::businessGroups(db()));
        cboGroup->setCurrentIndex(cboGroup->findText(c->group));
        txtRate->setText(c->rate.toString());
        prcEnableFields(true);
        txtCom_name->setFocus();
        // While a record is open only Update, Cancle and Close remain, so a New or a second Edit
        // cannot replace the boxes halfway.
        cmdEdit->setEnabled(false);
        cmdNew->setEnabled(false);
        cmdSave->setEnabled(false);
        cmdUpdate->setEnabled(true);
        // Tells the focus handlers not to clear the lists, which would drop the segment and group
        // just loaded.
        m_editing = true;
        return;
    }
}

// The post code and the rate, read by their kind, refused naming the box.
bool frmCompanyEntry::numbersAccepted()
{
    // Stops at the first refusal, so with both boxes wrong only the post code is reported. What
    // counts is whether a value came back, so a post code of 0 passes.
    return entry::typedValue(txtPostCode) && entry::typedValue(txtRate);
}

// Checks just the two numbers; the other boxes are handed on as they stand, without the empty-box
// test the save makes.
void frmCompanyEntry::cmdUpdate_Click()
{
    if (!numbersAccepted())
        return;
    const accounts::DetailsSaveResult r =
        // The id box shows the number the edit found, not typed.
        accounts::updateCompanyDetails(db(), entry::shownWhole(txtCom_id), detailsOf(*this));
    // A company removed meanwhile: nothing is written and the edit stays
    // open, its Update still enabled, with no word (no success is shown).
    if (r.kind == accounts::DetailsSaveResult::Vanished)
        return;
    cmdUpdate->setEnabled(false);
    cmdEdit->setEnabled(true);
    cmdNew->setEnabled(true);
    prcEnableFields(false);
    cmdNew->setFocus();
    // Dropped here and in cmdcancle_Click, or the next New would still be treated as an edit when
    // a list box gets the focus.
    m_editing = false;
}

// Writes nothing: it empties the boxes, id included, and returns to the state Form_Load sets,
// whether an entry or an edit was under way.
void frmCompanyEntry::cmdcancle_Click()
{
    prcEnableFields(false);
    prcClearFields();
    cmdSave->setEnabled(false);
    cmdUpdate->setEnabled(false);
    cmdNew->setEnabled(true);
    cmdEdit->setEnabled(true);
    cmdNew->setFocus();
    m_editing = false;
}

void frmCompanyEntry::cmdClose_Click() { Unload(); }

// Like cboGroup_GotFocus, reads its choices on each focus, so one added elsewhere meanwhile is
// offered without reopening the form.
void frmCompanyEntry::cboSigment_GotFocus()
{
    if (m_editing) {
        cboSigment->addItems(accounts::companySegments(db()));
        return;
    }
    // Emptied and filled again, the list stands on no segment until the
    // clerk chooses one.
    cboSigment->clear();
    cboSigment->addItems(accounts::companySegments(db()));
    emptyList(cboSigment);
}

void frmCompanyEntry::cboGroup_GotFocus()
{
    if (m_editing) {
        cboGroup->addItems(accounts::businessGroups(db()));
        return;
    }
    cboGroup->clear();
    cboGroup->addItems(accounts::businessGroups(db()));
    emptyList(cboGroup);
}

void frmCompanyEntry::txtCom_name_LostFocus()
{
    if (!txtCom_name->text().isEmpty())
        txtCom_name->setText(txtCom_name->text().toUpper());
}

// A box left with what is no number at all gets the form's own words and
// is emptied; a number its kind does not take is said naming the box, which
// keeps the text for the clerk to mend.
static void numberLeft(QLineEdit* box, const QString& words, const QString& title)
{
    // An empty box is left alone here, as the check before the write deals with it. In the post
    // code box "1207" passes, "12.5" is a number but not a whole one and keeps its text, and "12a"
    // is no number and is emptied.
    if (box->text().isEmpty() || entry::typedPeek(box))
        return;
    if (isNumber(box->text())) {
        entry::typedValue(box);
        return;
    }
    ui::msgBox(words, ui::Icon::Information, title);
    // Emptied before the focus returns, so leaving the box again passes the empty test above and
    // does not repeat the message.
    box->clear();
    entry::focusField(box);
}

void frmCompanyEntry::txtPostCode_LostFocus()
{
    numberLeft(txtPostCode, QStringLiteral("Post Code must br Numeric"), QStringLiteral("NUMERIC"));
}

void frmCompanyEntry::txtRate_LostFocus()
{
    numberLeft(txtRate, QStringLiteral("Rate must be Numeric"), QStringLiteral("NUMBER"));
}

}  // namespace hotel
