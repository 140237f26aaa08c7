/*
 * Lists the in-house stays, narrows them by one search parameter and loads the chosen one into the
 * registration form. cboParameter_Click decides which of three inputs is showing, and the searches
 * extend the kInHouse query and hand their rows to fill(), which writes one text line per stay. Ok
 * goes the other way: prcLoadForEdit takes the room number out of the line, reads the full Master
 * row again and copies it into frmhotel2. The line text is the only link between list and row, so
 * the format in fill() and listLineRoom() must agree. Form_Load has to run first, since it reads
 * the dollar rate used in that copy.
 */
#include "frmreglist.h"
#include "core/listlineroom.h"

#include "core/typedprefix.h"
#include "core/dollarrate.h"
#include "frmhotel2.h"
#include "frontoffice/ratecalc.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"
#include "desktop/widgethelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace hotel {

using frontoffice::numText;

// In-house stays, the house account left out.
static const char* const kInHouse = "SELECT roomno, fname, lname, Passport_No, room, taka FROM Master "
                                    "WHERE gust = 1 AND roomno <> 2000";

// The combo box, the text box and the date box sit side by side in the search row. Only the text
// box starts visible; cboParameter_Click swaps them afterwards.
frmreglist::frmreglist()
{
    setWindowTitle(QStringLiteral("Registration List"));
    auto* v = new QVBoxLayout(this);
    auto* search = new QHBoxLayout;
    cboParameter = new QComboBox(this);
    cboParameter->addItems({"Registration No.", "Room Type", "Room No.", "Last Name", "First Name", "Company Name",
                            "Country", "Passport No.", "Arrival Date", "Departure Date"});
    cboParameter->setCurrentIndex(-1);
    cboCompany = new QComboBox(this);
    cboCompany->setEditable(true);
    // Typed text can be searched for without becoming an entry of the list.
    cboCompany->setInsertPolicy(QComboBox::NoInsert);
    cboCompany->hide();
    txtArea = new QLineEdit(this);
    dtpArvDep = new QDateEdit(this);
    dtpArvDep->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    dtpArvDep->hide();
    cmdSearch = new QPushButton(QStringLiteral("..."), this);
    search->addWidget(cboParameter);
    search->addWidget(cboCompany);
    search->addWidget(txtArea);
    search->addWidget(dtpArvDep);
    search->addWidget(cmdSearch);
    v->addLayout(search);
    List1 = new QListWidget(this);
    v->addWidget(List1);
    auto* b = new QHBoxLayout;
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    b->addWidget(cmdOk);
    b->addWidget(cmdClose);
    v->addLayout(b);
    // activated fires only when the user picks an entry, not when code changes the index. Filling
    // or resetting the lists therefore starts no search.
    onSignal(cboParameter, &QComboBox::activated, this, guardedCall(this, &frmreglist::cboParameter_Click));
    onSignal(cboCompany, &QComboBox::activated, this, guardedCall(this, &frmreglist::cboCompany_Click));
    onSignal(cmdSearch, &QPushButton::clicked, this, guardedCall(this, &frmreglist::cmdSearch_Click));
    for (QWidget* w : std::initializer_list<QWidget*>{List1, txtArea, dtpArvDep})
        w->installEventFilter(this);
    onSignal(List1, &QListWidget::itemDoubleClicked, this, guardedCall(this, &frmreglist::cmdOk_Click));
    onSignal(cmdOk, &QPushButton::clicked, this, guardedCall(this, &frmreglist::cmdOk_Click));
    onSignal(cmdClose, &QPushButton::clicked, this, guardedCall(this, &frmreglist::cmdClose_Click));
    // The controls made without a name carry the names the form knows them by.
    formkit::nameControls({{List1, "List1"}, {cboParameter, "cboParameter"}, {cboCompany, "cboCompany"},
                           {txtArea, "txtArea"}, {dtpArvDep, "dtpArvDep"}, {cmdSearch, "cmdSearch"}, {cmdOk, "cmdOk"},
                           {cmdClose, "cmdClose"}});
}

// Sees events of the list, the text box and the date box before they do. The focus case returns
// false so that the text box still takes the focus normally; a handled Enter returns true and
// stops there.
bool frmreglist::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn && o == txtArea) {
        ui::guarded([this] { txtArea_GotFocus(); });
        return false;
    }
    if (!entry::isEnterKey(e))
        return QDialog::eventFilter(o, e);
    if (o == List1)
        ui::guarded([this] { cmdOk_Click(); });
    else if (o == txtArea || o == dtpArvDep)
        ui::guarded([this] { txtArea_KeyPress(); });
    else
        return QDialog::eventFilter(o, e);
    return true;
}

// Typed text has no column to be compared with until a parameter is chosen, so the focus is sent
// back to that choice.
void frmreglist::txtArea_GotFocus()
{
    if (cboParameter->currentText().isEmpty())
        cboParameter->setFocus();
}

// When the guarded Form_Load reports failure the dialog is not shown at all, and the local object
// is destroyed on return.
void frmreglist::showModal()
{
    frmreglist dlg;
    if (!ui::guarded([&] { dlg.Form_Load(); }))
        return;
    ui::execDialog(dlg);
}

// Replaces the whole list. Each line starts with the room number, because prcLoadForEdit reads it
// back from there: room 205 of type Deluxe with 5 spaces gives "205", five blanks, "Deluxe", five
// blanks and the taka amount. The first line is made current so that Ok has a stay to act on at
// once.
void frmreglist::fill(const RecordSet& rs, int spaces)
{
    List1->clear();
    const QString gap(spaces, QLatin1Char(' '));
    for (int i = 0; i < rs.rowCount(); ++i)
        List1->addItem(variantText(rs.at(i, "roomno")) + gap + variantText(rs.at(i, "room")) + gap
                       + numText(Money::fromSql(rs.at(i, "taka"))));
    if (List1->count() > 0)
        List1->setCurrentRow(0);
}

// An empty house only shows a message; the dollar rate and the date are still set, so the dialog
// stays usable. The date box starts at the business date, not at the computer's own date.
void frmreglist::Form_Load()
{
    CenterForm(this, 0);
    RecordSet rs = db().query(QString::fromLatin1(kInHouse) + QStringLiteral(" ORDER BY roomno"));
    if (rs.isEmpty())
        ui::msgBox(QStringLiteral("Sorry No Record..."), ui::Icon::Information, QStringLiteral("Message"));
    else
        fill(rs, 5);
    m_dollarRate = hotel::dollarRate(db());
    dtpArvDep->setDate(G().BusinessDate);
}

void frmreglist::prcFillCompanyList()
{
    cboCompany->clear();
    // "N/A" first, the stays of no company; the companies after it.
    cboCompany->addItem(QStringLiteral("N/A"));
    fillList(db(), cboCompany, QStringLiteral("SELECT FullName FROM MKTVendors ORDER BY FullName"));
}

// "N/A" is an ordinary value here: choosing it searches for stays whose nat column holds that very
// text.
void frmreglist::prcFillCountryList()
{
    cboCompany->clear();
    cboCompany->addItem(QStringLiteral("N/A"));
    fillList(db(), cboCompany, QStringLiteral("SELECT Nat FROM tblCountry ORDER BY Nat"));
}

// Unlike the company and country lists, this one gets no "N/A" entry, and the query leaves the
// type 'FOLIO' out.
void frmreglist::prcFillRoomTypeList()
{
    cboCompany->clear();
    FillComboFromTable(db(), cboCompany, QStringLiteral("Roomno_type"), QStringLiteral("type"),
                       QStringLiteral("WHERE Roomno_type <> 'FOLIO' ORDER BY Roomno_type"));
}

// Leaves exactly one of the three inputs visible. Company, country and room type share cboCompany,
// which is refilled on each choice, so its contents always belong to the parameter shown.
void frmreglist::cboParameter_Click()
{
    const QString p = cboParameter->currentText();
    // The order matters: filling an empty combo box selects its first entry, and setting the index
    // to -1 clears the edit text. The hint therefore has to be written last, or it would be lost.
    auto listValue = [this](void (frmreglist::*fillList)(), const char* hint) {
        (this->*fillList)();
        cboCompany->setCurrentIndex(-1);
        cboCompany->setEditText(QString::fromLatin1(hint));
        cboCompany->show();
        txtArea->hide();
        dtpArvDep->hide();
    };
    if (p == QLatin1String("Company Name")) {
        listValue(&frmreglist::prcFillCompanyList, "Enter the company name here");
    } else if (p == QLatin1String("Country")) {
        listValue(&frmreglist::prcFillCountryList, "Enter the country name here");
    } else if (p == QLatin1String("Room Type")) {
        listValue(&frmreglist::prcFillRoomTypeList, "Enter the room type here");
    } else if (p == QLatin1String("Arrival Date") || p == QLatin1String("Departure Date")) {
        // Arrival and departure share this box, and the date in it is kept when switching between
        // them.
        dtpArvDep->show();
        txtArea->hide();
        cboCompany->hide();
    } else {
        // The remaining parameters are typed. The text box is cleared so that text entered for one
        // column is not searched for in another.
        formkit::emptyList(cboCompany);
        cboCompany->hide();
        dtpArvDep->hide();
        txtArea->clear();
        txtArea->show();
    }
}

void frmreglist::cboCompany_Click() { prcSearchByListItem(); }

// The parameters with a list are matched as whole values; the others go to the search by typed
// start or by date.
void frmreglist::cmdSearch_Click()
{
    const QString p = cboParameter->currentText();
    // With no parameter chosen the button searches nothing and leaves the
    // focus where the click put it.
    if (p.isEmpty())
        return;
    if (p == QLatin1String("Room Type") || p == QLatin1String("Country") || p == QLatin1String("Company Name"))
        prcSearchByListItem();
    else
        prcSearchByParameter();
}

// Enter with no parameter chosen moves the focus to the parameter box, whereas the search button
// does nothing in that case.
void frmreglist::txtArea_KeyPress() { prcSearchByParameter(); }

// Compares the whole value, not its start. Any parameter other than company or country falls
// through to the room column, so this may be called only while one of the three list parameters is
// chosen.
void frmreglist::prcSearchByListItem()
{
    const QString value = cboCompany->currentText();
    if (value.isEmpty())
        return;
    const QString p = cboParameter->currentText();
    const QString column = p == QLatin1String("Company Name") ? QStringLiteral("nameco")
        : p == QLatin1String("Country")                       ? QStringLiteral("nat")
                                                              : QStringLiteral("room");
    // kInHouse already ends in a WHERE clause, so the condition is joined with AND. The column
    // name comes from the fixed choices above and is placed in the text, while the user's value is
    // bound to the question mark. Country with "N/A" becomes "AND nat = ? ORDER BY roomno".
    RecordSet rs = db().query(QString::fromLatin1(kInHouse) + QStringLiteral(" AND %1 = ? ORDER BY roomno").arg(column),
                              {value});
    if (rs.isEmpty()) {
        notFound(true);
        return;
    }
    fill(rs, 5);
}

// Dates are compared for equality, typed text by its first characters. A search without rows
// leaves through notFound(), so fill() is never given an empty result here.
void frmreglist::prcSearchByParameter()
{
    const QString p = cboParameter->currentText();
    if (p.isEmpty()) {
        cboParameter->setFocus();
        return;
    }
    static const QHash<QString, QString> prefixColumns = {{"Last Name", "lname"},
                                                           {"First Name", "fname"},
                                                           {"Passport No.", "Passport_No"},
                                                           {"Registration No.", "rcard"},
                                                           {"Room No.", "roomno"}};
    RecordSet rs;
    if (p == QLatin1String("Arrival Date") || p == QLatin1String("Departure Date")) {
        const QString column = p == QLatin1String("Arrival Date") ? QStringLiteral("doar") : QStringLiteral("dod");
        rs = db().query(QString::fromLatin1(kInHouse) + QStringLiteral(" AND %1 = ? ORDER BY roomno").arg(column),
                        {dtpArvDep->date()});
    } else if (prefixColumns.contains(p)) {
        // The first characters of the column equal the typed text; a number
        // column is compared as its text.
        const QString column = prefixColumns.value(p);
        // roomno is a number, so it is turned into text before its start is compared. Typing 20
        // then finds rooms 20, 201 and 2005, but not 2000, which kInHouse excludes.
        const QString expr = column == QLatin1String("roomno") ? QStringLiteral("CAST(roomno AS VARCHAR(12))") : column;
        const QString typed = txtArea->text();
        rs = db().query(QString::fromLatin1(kInHouse)
                            + QStringLiteral(" AND ") + typedPrefixSql(expr) + QStringLiteral(" ORDER BY roomno"),
                        typedPrefixParams(typed));
    } else {
        // A parameter with neither a date nor a prefix column, such as Country, runs no query and
        // leaves the list unchanged.
        return;
    }
    if (rs.isEmpty()) {
        notFound(false);
        return;
    }
    fill(rs, 4);
}

// Yes empties the input that was used and puts the focus where the next attempt starts; No offers
// Close. The chosen parameter is kept in both cases.
void frmreglist::notFound(bool listSearch)
{
    if (ui::msgBox(QStringLiteral("Sorry Record Not Foud, Continue ?."), ui::Icon::Information, QStringLiteral("Message"),
                   ui::Buttons::YesNo, ui::Answer::Yes)
        == ui::Answer::Yes) {
        if (listSearch) {
            formkit::emptyList(cboCompany);
            cboCompany->setFocus();
        } else {
            txtArea->clear();
            cboParameter->setFocus();
        }
    } else {
        cmdClose->setFocus();
    }
    // Whatever the answer, the list goes back to all in-house stays, so it does not keep the
    // result of an earlier search.
    prcShowAllInHouse();
}

void frmreglist::prcShowAllInHouse()
{
    RecordSet rs = db().query(QString::fromLatin1(kInHouse) + QStringLiteral(" ORDER BY roomno"));
    if (rs.isEmpty()) {
        ui::msgBox(QStringLiteral("Sorry No Record"), ui::Icon::Information, QStringLiteral("Message"));
        return;
    }
    fill(rs, 5);
}

void frmreglist::cmdOk_Click() { prcLoadForEdit(); }

// Clears Option2 on the registration form before the dialog ends; reject() then finishes the modal
// run.
void frmreglist::cmdClose_Click()
{
    form<frmhotel2>().Option2->setChecked(false);
    reject();
    close();
}

// Reads the stay afresh instead of relying on the listed text, copies it field by field and then
// switches the registration form to editing. Without a current line, or when no row comes back, it
// returns with the dialog open and the form untouched.
void frmreglist::prcLoadForEdit()
{
    if (!List1->currentItem())
        return;
    const int room = listLineRoom(List1->currentItem()->text());
    // gust = 1 is tested again because the stay may have ended since the list was filled.
    RecordSet rs = db().query(QStringLiteral("SELECT * FROM Master WHERE roomno = ? AND gust = 1"), {room});
    if (rs.isEmpty())
        return;
    frmhotel2& f = form<frmhotel2>();
    // A null column is skipped: the field keeps what it held.
    auto has = [&rs](const char* c) { return !rs.isNull(QString::fromLatin1(c)); };
    auto str = [&rs](const char* c) { return rs.text(QString::fromLatin1(c)); };
    auto num = [&rs](const char* c) { return rs.money(QString::fromLatin1(c)); };
    auto text = [&](QLineEdit* e, const char* c) {
        if (has(c))
            e->setText(str(c));
    };
    auto number = [&](QLineEdit* e, const char* c) {
        if (has(c))
            e->setText(numText(num(c)));
    };
    // The lookup ignores case, but the stored spelling wins. With "MANAGER" stored and "Manager"
    // in the list, that entry is selected and the text is then rewritten as "MANAGER". A value
    // missing from the list gives index -1 and is shown as plain edit text.
    auto combo = [&](QComboBox* cb, const char* c) {
        if (!has(c))
            return;
        const QString s = str(c);
        cb->setCurrentIndex(cb->findText(s, Qt::MatchFixedString));
        if (cb->currentText() != s)
            cb->setEditText(s);
    };
    // A value that does not read as a valid date is skipped just like a null.
    auto date = [&](QDateEdit* e, const char* c) {
        if (has(c) && rs.date(QString::fromLatin1(c)).isValid())
            e->setDate(rs.date(QString::fromLatin1(c)));
    };
    // The time is stored as text, and the first format that parses wins. "2:05:09 PM" fits the
    // first one, while "14:05:09" has no AM or PM and is taken by "HH:mm:ss". The C locale keeps
    // AM and PM in English whatever the system language. Text that fits no format leaves the time
    // unchanged.
    auto time = [&](QTimeEdit* e, const char* c) {
        if (!has(c))
            return;
        for (const char* fmt : {"h:mm:ss AP", "hh:mm:ss AP", "HH:mm:ss", "H:mm:ss"}) {
            const QTime tm = QLocale::c().toTime(str(c).trimmed(), QString::fromLatin1(fmt));
            if (tm.isValid()) {
                e->setTime(tm);
                return;
            }
        }
    };
    text(f.txt1[0], "lname");
    text(f.txt1[1], "fname");
    text(f.txt1[2], "Passport_No");
    text(f.txt1[3], "place");
    date(f.dtpPpIssueDate, "dpi");
    date(f.dtpBirthDate, "birth");
    combo(f.Combo4, "occuption");
    text(f.txt1[7], "haddr");
    combo(f.cboCompany, "nameco");
    combo(f.cboRefrenceBy, "local");
    combo(f.Combo3, "purpose");
    // Company and reference are each loaded into a second box as well, so both copies start equal.
    // The arrival and departure dates are doubled in the same way below.
    combo(f.cboCompanyPesk, "nameco");
    combo(f.cboReferencePesk, "local");
    text(f.txtNoOfNight, "no_of_night");
    if (has("no_of_night"))
        f.ResCtrlNight = int(rs.integer(QStringLiteral("no_of_night")));
    if (has("roomno"))
        f.RoomNoCH = rs.integer(QStringLiteral("roomno"));
    text(f.txt1[9], "local");
    text(f.txt1[10], "purpose");
    text(f.txt1[11], "fromc");
    date(f.dtpCheckInDate, "doar");
    date(f.DTPickerArrival, "doar");
    time(f.dtpCheckInTime, "toar");
    text(f.txt1[14], "no_of_night");
    text(f.txt1[15], "roomno");
    combo(f.cboPerson, "person");
    number(f.txt1[17], "extra");
    // The extra beds come from their own column, and an update writes them
    // back there: the close mark of the stay is never shown or changed here.
    number(f.txt1[18], "payment");
    number(f.txt1[19], "rate");
    text(f.txt1[20], "room");
    number(f.txt1[21], "discount");
    number(f.txt1[22], "taka");
    number(f.txt1[23], "dis");
    date(f.dtpCheckOutDate, "dod");
    date(f.DTPickerDeparture, "dod");
    time(f.dtpCheckOutTime, "tod");
    if (has("entry"))
        f.txt1[26]->setText(ShortDate(rs.date(QStringLiteral("entry"))));
    text(f.cboGuestInfo, "mobile");
    text(f.txt1[28], "remarks");
    text(f.txt1[29], "rcard");
    // Computed, not stored: a rate of 50 at a dollar rate of 110 shows 5500.
    if (has("rate"))
        f.txtBtaka->setText(numText(num("rate").times(m_dollarRate)));
    // The opposite conversion, to two decimals: 5500 taka at 110 gives 50. A dollar rate of zero
    // leaves the box empty instead of dividing by it.
    if (has("taka"))
        f.txtNewDollerRate->setText(!m_dollarRate.isZero() ? numText(num("taka").dividedBy(m_dollarRate, 2, kRoundRule)) : QString());
    combo(f.Combo1, "nat");
    combo(f.Combo2, "gtype");
    text(f.txtregno, "gname1");
    combo(f.cboTitle, "gname2");
    text(f.txtVisaNo, "VisaNo");
    text(f.txtVisaIssuePlace, "VisaIssuePlace");
    date(f.dtpVisaIssueDate, "VisaIssueDate");
    combo(f.cboDrop, "PickupDrop");
    text(f.txtDrop, "DropTime");
    text(f.txtDesignation, "Designation");
    number(f.txtService, "service");
    number(f.txtTax, "tax");
    combo(f.cboMF, "MFC");
    if (has("TravelAgency"))
        f.intTravelAgency = int(rs.integer(QStringLiteral("TravelAgency")));
    if (has("RegReference"))
        f.strRegReference = str("RegReference");
    if (has("NoPost"))
        f.intNoPost = int(rs.integer(QStringLiteral("NoPost")));
    combo(f.cboGrade, "fldStatus");
    // From here on the form edits an existing stay: its boxes are unlocked, Save is off so that no
    // second registration is made from it, and Update is on.
    f.unLockAllTxtBox();
    f.cmdSave->setEnabled(false);
    f.cmdUpdate->setEnabled(true);
    f.cmdchange->setEnabled(true);
    f.cmdGuestInfo->setVisible(true);
    f.ABC = true;
    f.VisiPesk(true);
    // The check box follows only a stored 0 or 1. Any other number leaves it as it was, although
    // intTravelAgency has already taken that number above. NoPost is treated the same way below.
    const int ta = int(rs.integer(QStringLiteral("TravelAgency")));
    if (has("TravelAgency") && (ta == 1 || ta == 0))
        f.chkTravelAgency->setChecked(ta == 1);
    const int np = int(rs.integer(QStringLiteral("NoPost")));
    if (has("NoPost") && (np == 1 || np == 0))
        f.chkNoPost->setChecked(np == 1);
    f.cmdchange->setEnabled(true);
    // Asked for while the dialog is still open; the registration form's window remembers this box
    // and gives it the focus once it is active again.
    f.cboCompanyPesk->setFocus();
    accept();
    close();
}

}  // namespace hotel
