/*
 * Runs the account window as two paths over the same boxes: New then Save creates an account,
 * Modify then Update changes one found by its number. Enabling and disabling buttons carries the
 * progress between clicks, and m_numberPreviewed tells whether the number shown may still be
 * replaced. Both paths gather the boxes through detailsOf, hand them to the accounts functions and
 * turn the kind that comes back into a message and a focus. The ledger type decides whether the
 * two card routing boxes are open.
 */
#include "frmcompany.h"

#include "ledgerpieces.h"
#include "accounts/cityreports.h"

#include "accounts/accountmaster.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace hotel {

using accounts::AccountDetails;
using accounts::AccountSaveResult;

namespace {

const QString kMessage = QStringLiteral("Message");


}  // namespace

frmcompany::frmcompany(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmcompany"));
    setWindowTitle(QStringLiteral("Company Information"));
    auto box = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    Text1 = box("Text1");
    Text2 = box("Text2");
    Text3 = box("Text3");
    Text4 = box("Text4");
    // The card commission is a percentage, read by its kind at the save and
    // the update; an empty box is none.
    entry::percentBox(Text4, QStringLiteral("Card Commission"));
    cboLedgerType = new QComboBox(this);
    cboLedgerType->setObjectName(QStringLiteral("cboLedgerType"));
    // Editable, so a type outside the five offered can be typed or loaded from a row. That is why
    // the code reads currentText here and never the index.
    cboLedgerType->setEditable(true);
    cboLedgerType->addItems({QStringLiteral("CREDIT CARD"), QStringLiteral("COMPANY"), QStringLiteral("IN HOUSE"),
                             QStringLiteral("BANK"), QStringLiteral("OTHERS")});
    // Filling an empty combo box selects its first item; -1 leaves it blank, so boxesFilled
    // refuses the save until a type is given.
    cboLedgerType->setCurrentIndex(-1);
    cboCardScheme = new QComboBox(this);
    cboCardScheme->setObjectName(QStringLiteral("cboCardScheme"));
    cboCardBank = new QComboBox(this);
    cboCardBank->setObjectName(QStringLiteral("cboCardBank"));
    cmdNew = button("cmdNew", "&New");
    cmdSave = button("cmdSave", "&Save");
    cmdEdit = button("cmdEdit", "&Modify");
    cmdUpdate = button("cmdUpdate", "&Update");
    cmdcancle = button("cmdcancle", "&Refresh");
    cmdClose = button("cmdClose", "&Close");
    cmdComList = button("cmdComList", "Com &List");

    auto* g = new QGridLayout(this);
    g->addWidget(heading(QStringLiteral("Company Information (Accounts)"), this), 0, 0, 1, 7);
    const QStringList labels{QStringLiteral("Company Code "), QStringLiteral("Company Name "),
                             QStringLiteral("Company Address "), QStringLiteral("Ledger Type "),
                             QStringLiteral("Card Commission "), QStringLiteral("Card Scheme "),
                             QStringLiteral("Card Bank ")};
    // Runs parallel to labels: the loop puts label i and field i on grid row i + 1, so Text4, at
    // index 4, sits on row 5 beside "Card Commission". A new field needs an entry in both lists, a
    // higher loop count and a lower row for the buttons.
    QWidget* fields[] = {Text1, Text2, Text3, cboLedgerType, Text4, cboCardScheme, cboCardBank};
    for (int i = 0; i < 7; ++i) {
        g->addWidget(new QLabel(labels[i], this), i + 1, 0);
        g->addWidget(fields[i], i + 1, 1, 1, 6);
    }
    int c = 0;
    for (QPushButton* b : {cmdNew, cmdSave, cmdEdit, cmdUpdate, cmdcancle, cmdClose, cmdComList})
        g->addWidget(b, 8, c++);
    // Connected only after the list is filled and its index reset, so building the list does not
    // run the handler.
    onSignal(cboLedgerType, &QComboBox::currentTextChanged, this, [this] { cboLedgerType_Change(); });

    onClick(cmdNew, this, &frmcompany::cmdNew_Click);
    onClick(cmdSave, this, &frmcompany::cmdSave_Click, QStringLiteral("Save"));
    onClick(cmdEdit, this, &frmcompany::cmdEdit_Click);
    onClick(cmdUpdate, this, &frmcompany::cmdUpdate_Click, QStringLiteral("Update"));
    onClick(cmdcancle, this, &frmcompany::cmdcancle_Click);
    onClick(cmdClose, this, &frmcompany::cmdClose_Click);
    onClick(cmdComList, this, &frmcompany::cmdComList_Click);
    entry::greyOnFocus({Text2, Text3, cboLedgerType});
    formkit::onEnter(Text2, [this] { Text3->setFocus(); });
    formkit::onLeave(Text2, [this] { Text2_LostFocus(); });
    formkit::onEnter(Text3, [this] { cboLedgerType->setFocus(); });
    formkit::onEnter(cboLedgerType, [this] { cboLedgerType_KeyPress(); });
    formkit::onEnter(cboCardScheme, [this] { cboCardBank->setFocus(); });
    // Enter ends on Save when it is enabled and otherwise on Update, the same preference
    // cboLedgerType_KeyPress has for other accounts.
    formkit::onEnter(cboCardBank, [this] { (cmdSave->isEnabled() ? cmdSave : cmdUpdate)->setFocus(); });
}

// Sets the starting state: Save and Update stay closed until New or Modify opens them, the
// commission starts at 0, and both routing lists are read from the database.
void frmcompany::Form_Load()
{
    move(0, 0);
    m_numberPreviewed = false;
    Text1->setReadOnly(true);
    Text4->setText(QStringLiteral("0"));
    cmdSave->setEnabled(false);
    cmdUpdate->setEnabled(false);
    for (const auto& [box, list] : {std::pair{cboCardScheme, accounts::cardSchemeChoices(db())},
                                    std::pair{cboCardBank, accounts::cardBankChoices(db())}}) {
        box->clear();
        // The item shows the name and carries the account number as its data. chosen and showRoute
        // work on that data, so it must stay the second argument.
        for (const accounts::RouteChoice& c : list)
            box->addItem(c.name, c.accountNo);
        box->setCurrentIndex(-1);
    }
    // No change of the ledger text is certain to happen during loading, so the handler is called
    // directly to give the routing boxes their first enabled state.
    cboLedgerType_Change();
}

// Follows each change of the text, keystrokes and setEditText included, so while a preview is
// showing the number is looked up again for each letter typed. Disabling a routing box does not
// clear its selection.
void frmcompany::cboLedgerType_Change()
{
    const bool card = accounts::isCardLedger(cboLedgerType->currentText());
    cboCardScheme->setEnabled(card);
    cboCardBank->setEnabled(card);
    // A card and any other account draw from different series: the number
    // a new entry shows follows its ledger type.
    if (m_numberPreviewed)
        Text1->setText(accounts::previewAccountNo(db(), cboLedgerType->currentText()));
}

QString frmcompany::chosen(QComboBox* box) const
{
    return box->currentIndex() < 0 ? QString() : box->currentData().toString();
}

// findData looks for the account number kept with each item and gives -1 when the list lacks it.
// An account without a route, or with a scheme that is not offered, therefore shows an empty box
// instead of the previous account's choice.
void frmcompany::showRoute(const QString& accountNo)
{
    const auto route = accounts::cardRouteOf(db(), accountNo);
    cboCardScheme->setCurrentIndex(route ? cboCardScheme->findData(route->first) : -1);
    cboCardBank->setCurrentIndex(route ? cboCardBank->findData(route->second) : -1);
}

void frmcompany::Text2_LostFocus() { Text2->setText(Text2->text().toUpper()); }

// Bound to Enter, not to each key. Typing "credit card" and pressing Enter turns the text into
// "CREDIT CARD"; that change also runs cboLedgerType_Change, so the routing boxes have their state
// before the focus is moved, which matters because a disabled box cannot take it.
void frmcompany::cboLedgerType_KeyPress()
{
    cboLedgerType->setEditText(cboLedgerType->currentText().toUpper());
    // A card goes on to its routing first.
    if (accounts::isCardLedger(cboLedgerType->currentText()))
        cboCardScheme->setFocus();
    else if (cmdSave->isEnabled())
        cmdSave->setFocus();
    else
        cmdUpdate->setFocus();
}

// Empties the name, address and routing, but leaves the ledger type and the commission as they
// stand: both carry over into the new account unless changed.
void frmcompany::cmdNew_Click()
{
    // The number shown is only a preview: the save takes the next free one
    // under the numbering lock, so two workstations never share a number,
    // and shows the one it wrote.
    Text2->clear();
    Text3->clear();
    cboCardScheme->setCurrentIndex(-1);
    cboCardBank->setCurrentIndex(-1);
    cmdNew->setEnabled(false);
    cmdSave->setEnabled(true);
    Text1->setText(accounts::previewAccountNo(db(), cboLedgerType->currentText()));
    // From here a change of ledger type replaces the number shown, until a save or a found account
    // clears the flag.
    m_numberPreviewed = true;
    Text2->setFocus();
}

// Packs the boxes for both createAccount and updateAccount. Name and address go as typed,
// untrimmed. A commission that cannot be read would turn into zero here without a word, so a
// caller must first get a value from entry::typedValue on that box.
static AccountDetails detailsOf(QLineEdit* name, QLineEdit* address, QComboBox* ledger, QLineEdit* pct,
                                QString scheme, QString bank)
{
    AccountDetails d;
    d.cardScheme = std::move(scheme);
    d.cardBank = std::move(bank);
    d.name = name->text();
    d.address = address->text();
    d.ledger = ledger->currentText();
    d.adjustPct = entry::typedPeek(pct).value_or(Money());  // as boxesFilled read it
    return d;
}

// The focus goes to the first routing box without a choice: to the scheme if that is empty, and to
// the bank if only the scheme was picked.
void frmcompany::refuseRoute()
{
    ui::msgBox(QStringLiteral("A card account needs its Card Scheme and its Card Bank ...!!!"), ui::Icon::Information,
               kMessage);
    (chosen(cboCardScheme).isEmpty() ? cboCardScheme : cboCardBank)->setFocus();
}

bool frmcompany::boxesFilled()
{
    struct Need { QWidget* box; bool empty; const char* text; };
    const Need needs[] = {
        {Text2, Text2->text().trimmed().isEmpty(), "Sorry A Company Must Have A Name"},
        // An address or ledger type of spaces passes, as typed; the name is
        // stored trimmed, so a name of spaces is none.
        {Text3, Text3->text().isEmpty(), "Sorry A Company Must Have Address"},
        {cboLedgerType, cboLedgerType->currentText().isEmpty(), "Sorry A Company Must Have Ledger Type"},
    };
    for (const Need& n : needs) {
        if (!n.empty)
            continue;
        // OK leads back to the empty box, any other answer to the Close button. Either way the
        // loop ends at the first empty box, so a form with three gaps gives one message per
        // attempt.
        if (ui::msgBox(QString::fromLatin1(n.text), ui::Icon::Information, kMessage, ui::Buttons::OkCancel,
                       ui::Answer::Ok)
            == ui::Answer::Ok)
            n.box->setFocus();
        else
            cmdClose->setFocus();
        return false;
    }
    // Read last, once the texts are there: a commission that is no acceptable percentage also
    // makes the result false and stops the save.
    return entry::typedValue(Text4).has_value();
}

// Only a Saved result closes the Save button. After any refusal the boxes keep their text and Save
// stays enabled, so the entry can be mended and sent again.
void frmcompany::cmdSave_Click()
{
    // A day closed meanwhile is said before any box is read.
    if (!ui::dayStillOpen() || !boxesFilled())
        return;
    const AccountSaveResult r = accounts::createAccount(db(), detailsOf(Text2, Text3, cboLedgerType, Text4, chosen(cboCardScheme), chosen(cboCardBank)));
    switch (r.kind) {
    case AccountSaveResult::Saved:
        m_numberPreviewed = false;
        // The stored number replaces the preview; the two differ when another workstation took the
        // previewed number first.
        Text1->setText(r.accountNo);
        ui::msgBox(QStringLiteral("One record is saved...!!!"), ui::Icon::Information, QStringLiteral("Information"));
        cmdSave->setEnabled(false);
        cmdNew->setEnabled(true);
        return;
    case AccountSaveResult::NameTaken:
        ui::msgBox(QStringLiteral("This company name already exist, please check the company list...!!!"),
                   ui::Icon::Information, QStringLiteral("Warning"));
        Text2->setFocus();
        return;
    case AccountSaveResult::NumbersUsedUp:
        ui::msgBox(QStringLiteral("Every account number up to HA9999 is in use; nothing was saved ...!!!"),
                   ui::Icon::Critical, QStringLiteral("Warning"));
        return;
    case AccountSaveResult::CardNumbersUsedUp:
        ui::msgBox(QStringLiteral("Every card account number the Credit Card lists read is in use; nothing was "
                                  "saved ...!!!"),
                   ui::Icon::Critical, QStringLiteral("Warning"));
        return;
    case AccountSaveResult::NoCardRoute:
        refuseRoute();
        return;
    // Both switches name the same seven kinds and have no default, so a compiler that checks enum
    // switches can point out a kind added later.
    case AccountSaveResult::NoName:
    case AccountSaveResult::Vanished:
        break;
    }
    ui::msgBox(QStringLiteral("Sorry A Company Must Have A Name"), ui::Icon::Information, kMessage);
    Text2->setFocus();
}

// Asks again after each miss for as long as the answer is Yes. The boxes are filled only once a
// row is found, so an empty answer or a given-up search leaves the form as it was.
void frmcompany::cmdEdit_Click()
{
    for (;;) {
        const QString no = ui::inputBox(QStringLiteral("Please Enter The Company Code"), kMessage);
        if (no.isEmpty())
            return;
        const RecordSet rs = db().query(
            QStringLiteral("SELECT CA_NO, CA_NAME, CA_ADDRESS, CA_LEDGER, CA_ADJUST FROM ca_list WHERE CA_NO = ?"), {no});
        if (rs.isEmpty()) {
            if (ui::msgBox(QStringLiteral("Sorry Record Not Found, Continue ?"), ui::Icon::Information, kMessage,
                           ui::Buttons::YesNo, ui::Answer::Yes)
                == ui::Answer::Yes)
                continue;
            return;
        }
        // Must be cleared before the ledger type is set below: setEditText runs
        // cboLedgerType_Change, which would otherwise write a preview over the number of the
        // account just found.
        m_numberPreviewed = false;
        Text1->setText(rs.at(0, "CA_NO").toString());
        Text2->setText(rs.at(0, "CA_NAME").toString());
        Text3->setText(rs.at(0, "CA_ADDRESS").toString());
        cboLedgerType->setEditText(rs.at(0, "CA_LEDGER").toString());
        const QVariant adjust = rs.at(0, "CA_ADJUST");
        // A NULL commission is shown as 0, the same value Form_Load puts in the box.
        Text4->setText(adjust.isNull() ? QStringLiteral("0") : Money::fromSql(adjust).toString());
        // Takes its account from the number box, so it has to follow the filling of Text1.
        showRoute(Text1->text());
        cmdEdit->setEnabled(false);
        cmdUpdate->setEnabled(true);
        return;
    }
}

void frmcompany::cmdUpdate_Click()
{
    // The Update asks for no address or ledger type: a found account is
    // stored as its boxes show it, empty boxes too.
    if (!entry::typedValue(Text4).has_value())
        return;
    // Text1 tells which account is changed. The box is read-only, so the clerk cannot type over
    // that key, while the name beside it may be changed freely.
    const AccountSaveResult r =
        accounts::updateAccount(db(), Text1->text(), detailsOf(Text2, Text3, cboLedgerType, Text4, chosen(cboCardScheme), chosen(cboCardBank)));
    switch (r.kind) {
    case AccountSaveResult::Saved:
        ui::msgBox(QStringLiteral("One record is updated...!!!"), ui::Icon::Information, QStringLiteral("Information"));
        cmdUpdate->setEnabled(false);
        cmdEdit->setEnabled(true);
        return;
    case AccountSaveResult::NameTaken:
        ui::msgBox(QStringLiteral("This company name already exist, please check the company list...!!!"),
                   ui::Icon::Information, QStringLiteral("Warning"));
        Text2->setFocus();
        return;
    case AccountSaveResult::Vanished:
        ui::msgBox(QStringLiteral("The account %1 is no longer in the list; nothing was renamed ...!!!").arg(Text1->text()),
                   ui::Icon::Critical, QStringLiteral("Warning"));
        return;
    case AccountSaveResult::NoCardRoute:
        refuseRoute();
        return;
    case AccountSaveResult::NoName:
    case AccountSaveResult::NumbersUsedUp:
    case AccountSaveResult::CardNumbersUsedUp:
        ui::msgBox(QStringLiteral("Sorry A Company Must Have A Name"), ui::Icon::Information, kMessage);
        Text2->setFocus();
        return;
    }
}

// Starts over by unloading the form and opening it again by name instead of resetting each box. No
// member is used after Unload.
void frmcompany::cmdcancle_Click()
{
    Unload();
    windows::open(QStringLiteral("frmcompany"));
}

void frmcompany::cmdClose_Click() { Unload(); }

// Lists the stored accounts of all ledger types by name; an entry still in the boxes is not on it
// until saved.
void frmcompany::cmdComList_Click()
{
    report::ReportRequest r;
    r.templateName = QStringLiteral("repCompany.rpt");
    r.selection = QStringLiteral("SELECT * FROM ca_list ORDER BY CA_NAME");
    accounts::pieces::launch(r);
}

}  // namespace hotel
