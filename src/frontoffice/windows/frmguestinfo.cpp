/*
 * Runs the guest directory's entry form and the small dialog that finds a guest by contact number.
 * The form opens with its boxes disabled until New; Save and Update both gather the boxes through
 * entryOf, check the result and pass it to the directory functions. The dialog writes the guest it
 * finds straight into the form's boxes, with the entry's number in the hidden txtId. Update
 * depends on that number and refuses without it, so a guest has to be found before it can be
 * changed.
 */
#include "frmguestinfo.h"

#include "desktop/entry.h"
#include "frontoffice/guestdirectory.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"
#include "desktop/widgethelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace hotel {

using namespace frontoffice;

namespace {

constexpr int kCompanyLength = 18;

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

}  // namespace

frmGuestInfo::frmGuestInfo()
{
    setObjectName(QStringLiteral("frmGuestInfo"));
    setWindowTitle(QStringLiteral("Guest Information"));
    auto line = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    txtgname = line("txtgname");
    txtNationalId = line("txtNationalId");
    txtDesg = line("txtDesg");
    cbocomname = new QComboBox(this);
    cbocomname->setObjectName(QStringLiteral("cbocomname"));
    cbocomname->setEditable(true);
    // Without this, Enter in the editable box would add whatever was typed to the list of
    // companies.
    cbocomname->setInsertPolicy(QComboBox::NoInsert);
    txtGContactNo = line("txtGContactNo");
    txtAddre1 = line("txtAddre1");
    txtAddre2 = line("txtAddre2");
    txtEmail = line("txtEmail");
    txtId = line("txtId");
    txtId->hide();
    auto* grid = new QGridLayout;
    // The order here is the order of the rows on the form; a new box needs a line here and its
    // place in the Enter order below.
    const std::pair<const char*, QWidget*> rows[] = {
        {"Guest Name:", txtgname},        {"National ID:", txtNationalId},     {"Designation:", txtDesg},
        {"Company Name:", cbocomname},    {"Contact No:", txtGContactNo},      {"Mailing Address1:", txtAddre1},
        {"Mailing Address2:", txtAddre2}, {"Email Address:", txtEmail}};
    int r = 0;
    for (const auto& [label, w] : rows) {
        grid->addWidget(new QLabel(QString::fromLatin1(label), this), r, 0);
        grid->addWidget(w, r, 1);
        ++r;
    }
    cmdNew = makeButton(this, "cmdNew", "&New");
    cmdSave = makeButton(this, "cmdSave", "&Save");
    cmdUpdate = makeButton(this, "cmdUpdate", "&Update");
    Cmddelete = makeButton(this, "Cmddelete", "&Delete");
    cmdSearch = makeButton(this, "cmdSearch", "&Search");
    cmdFind = makeButton(this, "cmdFind", "&Find");
    cmdCancel = makeButton(this, "cmdCancel", "&Cancel");
    cmdExit = makeButton(this, "cmdExit", "&Exit");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdNew, cmdSave, cmdUpdate, Cmddelete, cmdSearch, cmdFind, cmdCancel, cmdExit})
        buttons->addWidget(b);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(heading(QStringLiteral("Guest Infromation"), this));
    outer->addLayout(grid);
    outer->addLayout(buttons);

    // Enter moves along the boxes as the Tab key does; the company has rules
    // of its own.
    const QList<QWidget*> order = {txtgname, txtNationalId, txtDesg, cbocomname, txtGContactNo,
                                   txtAddre1, txtAddre2, txtEmail, cmdSave};
    // Stops one short of the end, since each step needs a next widget: Save is only a target,
    // reached by Enter in the e-mail box.
    for (int i = 0; i + 1 < order.size(); ++i) {
        if (order[i] == cbocomname)
            continue;
        QWidget* next = order[i + 1];
        formkit::onEnter(order[i], [this, next] { focusTo(next); }, formkit::asField);
    }
    // The Tab key takes the same way, Save after the e-mail box, then the
    // other buttons; left to the order they were made, Tab went from the
    // e-mail box to New, past Save.
    tabInReadingOrder(order + QList<QWidget*>{cmdNew, cmdUpdate, Cmddelete, cmdSearch, cmdFind, cmdCancel, cmdExit});
    formkit::onEnter(cbocomname, [this] { cbocomname_KeyPress(); }, formkit::asField);
    formkit::onLeave(cbocomname, [this] { cbocomname_LostFocus(); }, formkit::asField);
    // Comes for text set by code as well as for typing, so a company filled in by the search
    // dialog passes the same check. The flag keeps the handler out while it empties the box
    // itself.
    onSignal(cbocomname, &QComboBox::editTextChanged, this, [this] {
        if (!m_clearing)
            cbocomname_Change();
    });
    onClick(cmdNew, this, &frmGuestInfo::cmdNew_Click);
    onClick(cmdSave, this, &frmGuestInfo::cmdSave_Click);
    onClick(cmdUpdate, this, &frmGuestInfo::cmdUpdate_Click);
    onClick(cmdSearch, this, &frmGuestInfo::cmdSearch_Click);
    onClick(cmdFind, this, &frmGuestInfo::cmdFind_Click);
    onClick(cmdCancel, this, &frmGuestInfo::cmdCancel_Click);
    onClick(cmdExit, this, &frmGuestInfo::cmdExit_Click);
}

// Notes the target in m_focus before moving the focus; a null target only resets the note.
void frmGuestInfo::focusTo(QWidget* w)
{
    m_focus = w;
    if (w)
        w->setFocus();
}

void frmGuestInfo::Form_Load()
{
    move(87, 0);
    cbocomname->clear();
    cbocomname->addItems(guestInfoCompanies(db()));
    // Filling an empty combo box selects its first entry, so the selection is taken back;
    // otherwise the form would open with a company already chosen.
    cbocomname->setCurrentIndex(-1);
    SetGuestInfoButtons(false);
    SetGuestInfoFields(false);
}

// Save is shown or hidden, while Delete and Cancel stay in view and are only enabled or disabled.
// Update is not switched here: Find, a finished update and the search dialog set it.
void frmGuestInfo::SetGuestInfoButtons(bool on)
{
    cmdSave->setVisible(on);
    Cmddelete->setEnabled(on);
    cmdCancel->setEnabled(on);
}

void frmGuestInfo::SetGuestInfoFields(bool on)
{
    // The list type is spelled out because the line edits and the combo box are different pointer
    // types, from which a plain braced list can not deduce one.
    for (QWidget* w : std::initializer_list<QWidget*>{txtgname, txtNationalId, txtDesg, cbocomname, txtGContactNo,
                                                      txtAddre1, txtAddre2, txtEmail})
        w->setEnabled(on);
}

// Refuses an apostrophe as soon as it appears, whether typed or pasted. The whole entry is
// emptied, not just the one character, so the clerk starts the name again.
void frmGuestInfo::cbocomname_Change()
{
    if (!cbocomname->currentText().contains(QLatin1Char('\'')))
        return;
    ui::msgBox(QStringLiteral("You can't use the character ' here."), ui::Icon::Warning, QStringLiteral("Message"));
    // Raised only around the emptying, so that a text change it causes does not lead back into
    // this handler.
    m_clearing = true;
    formkit::emptyList(cbocomname);
    m_clearing = false;
}

// Enter in the company box has three outcomes. "nill" in whatever case is rewritten as "NILL" and
// goes on without a lookup, a company the directory knows goes on to the contact number, and
// another name opens frmfuncom while the focus is not moved on from here.
void frmGuestInfo::cbocomname_KeyPress()
{
    if (cbocomname->currentText().toUpper() == QLatin1String("NILL")) {
        cbocomname->setEditText(QStringLiteral("NILL"));
        focusTo(txtGContactNo);
        return;
    }
    if (isKnownGuestInfoCompany(db(), cbocomname->currentText()))
        focusTo(txtGContactNo);
    else
        windows::open(QStringLiteral("frmfuncom"));
}

// An empty company becomes "NILL", the same mark the Enter handler accepts without a lookup.
void frmGuestInfo::cbocomname_LostFocus()
{
    if (cbocomname->currentText().isEmpty())
        cbocomname->setEditText(QStringLiteral("NILL"));
    // Reads the text again after the filling above. A name of 18 characters passes; one of 19
    // brings the message and sends the focus back to the box.
    if (cbocomname->currentText().size() > kCompanyLength) {
        ui::msgBox(QStringLiteral("Company Name is too long.\nName not more than 18 Characters..."),
                   ui::Icon::Information, QStringLiteral("LENGTH"));
        focusTo(cbocomname);
    }
}

// The one place where the boxes become an entry, so Save and Update can not differ in what they
// read. The texts are taken as typed, and the two address lines are joined into the single stored
// address.
static GuestInfoEntry entryOf(const frmGuestInfo& f)
{
    GuestInfoEntry e;
    // The hidden number of the entry the search loaded, read whole; none is 0 (a new entry).
    e.id = int(entry::wholeIn(f.txtId->text(), 1, std::numeric_limits<int>::max()).value_or(0));
    e.nationalId = f.txtNationalId->text();
    e.name = f.txtgname->text();
    e.designation = f.txtDesg->text();
    e.company = f.cbocomname->currentText();
    e.contact = f.txtGContactNo->text();
    e.address = joinedAddress(f.txtAddre1->text(), f.txtAddre2->text());
    e.email = f.txtEmail->text();
    return e;
}

void frmGuestInfo::cmdNew_Click()
{
    // The boxes are enabled before the focus moves, as a disabled box can not take it.
    SetGuestInfoButtons(true);
    SetGuestInfoFields(true);
    focusTo(txtgname);
}

void frmGuestInfo::cmdSave_Click()
{
    const GuestInfoEntry e = entryOf(*this);
    // The first address line is passed on its own because the entry holds only the joined address,
    // in which the two lines are no longer apart.
    const QString missing = missingGuestInfoField(e, txtAddre1->text());
    if (!missing.isEmpty()) {
        ui::msgBox(missing, ui::Icon::None, QString());
        return;
    }
    addGuestInfo(db(), e);
    ui::msgBox(QStringLiteral("Guest information saved successfully"), ui::Icon::None, QString());
    // Hides Save once the entry is stored, so a second click can not add the same guest again; New
    // shows it again.
    SetGuestInfoButtons(false);
}

void frmGuestInfo::cmdUpdate_Click()
{
    const GuestInfoEntry e = entryOf(*this);
    // entryOf gives 0 when txtId holds no whole number from 1 up, which is the case until a search
    // has loaded a guest.
    if (e.id <= 0) {
        ui::msgBox(QStringLiteral("Please find a guest then update ...!!!"), ui::Icon::Information,
                   QStringLiteral("Message"));
        return;
    }
    // False means the entry was not there to change. The boxes keep their texts and Update stays
    // enabled, so nothing the clerk typed is lost.
    if (!updateGuestInfo(db(), e)) {
        ui::msgBox(QStringLiteral("This guest information is no longer in the directory, nothing was saved ...!!!"),
                   ui::Icon::Information, QStringLiteral("Warning"));
        return;
    }
    ui::msgBox(QStringLiteral("Record Updated"), ui::Icon::None, QString());
    // Update rests after a success until Find or the search dialog enables it again.
    cmdUpdate->setEnabled(false);
}

void frmGuestInfo::cmdFind_Click()
{
    windows::open(QStringLiteral("frmSearchGuest"));
    // Turns the form from adding to changing: a found guest is written back through Update, not
    // through Save.
    cmdUpdate->setEnabled(true);
    cmdSave->setEnabled(false);
}

void frmGuestInfo::cmdSearch_Click() { windows::open(QStringLiteral("frmGuestInfoSearch")); }

void frmGuestInfo::cmdCancel_Click() { SetGuestInfoButtons(false); }

void frmGuestInfo::cmdExit_Click() { Unload(); }

// ------------------------------------------------------------------ the search dialog

frmSearchGuest::frmSearchGuest()
{
    setObjectName(QStringLiteral("frmSearchGuest"));
    setWindowTitle(QStringLiteral("Search View"));
    txtSearchGuest = new QLineEdit(this);
    txtSearchGuest->setObjectName(QStringLiteral("txtSearchGuest"));
    cmdOk = makeButton(this, "cmdOk", "&OK");
    cmdCancel = makeButton(this, "cmdCancel", "&Cancel");
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(new QLabel(QStringLiteral("Enter You Guest Contact Number"), this));
    outer->addWidget(txtSearchGuest);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    outer->addLayout(buttons);
    formkit::onEnter(txtSearchGuest, [this] { cmdOk->setFocus(); }, formkit::asField);
    onClick(cmdOk, this, &frmSearchGuest::cmdOk_Click);
    onClick(cmdCancel, this, &frmSearchGuest::cmdCancel_Click);
}

void frmSearchGuest::Form_Load()
{
    CenterForm(this, 0);
    // Has to follow CenterForm: it keeps the centred x and replaces only the height on the screen
    // with 120.
    move(x(), 120);
}

// Looks the contact number up and fills the guest form directly. Without a match the form's boxes
// stay as they were, and after the message the dialog closes just as it does after a match.
void frmSearchGuest::cmdOk_Click()
{
    // A guest form closed meanwhile is not loaded again to take it.
    frmGuestInfo* opener = loadedForm<frmGuestInfo>();
    if (!opener) {
        Unload();
        return;
    }
    frmGuestInfo& d = *opener;
    const std::optional<GuestInfoEntry> e = findGuestInfoByContact(db(), txtSearchGuest->text());
    if (!e) {
        ui::msgBox(QStringLiteral("Sorry Invalid Data"), ui::Icon::None, QString());
    } else {
        // This number ties the boxes to the directory entry: cmdUpdate_Click reads it back through
        // entryOf to know which guest to change.
        d.txtId->setText(QString::number(e->id));
        d.txtNationalId->setText(e->nationalId);
        d.txtgname->setText(e->name);
        d.txtDesg->setText(e->designation);
        d.cbocomname->setEditText(e->company);
        d.txtGContactNo->setText(e->contact);
        // Joined again, the two lines give the address as stored.
        const auto [line1, line2] = addressLines(e->address);
        d.txtAddre1->setText(line1);
        d.txtAddre2->setText(line2);
        d.txtEmail->setText(e->email);
    }
    // The dialog is hidden here, not unloaded, so its box is emptied for the next search.
    hide();
    txtSearchGuest->clear();
    d.cmdFind->setEnabled(false);
    d.cmdUpdate->setEnabled(true);
}

void frmSearchGuest::cmdCancel_Click() { Unload(); }

}  // namespace hotel
