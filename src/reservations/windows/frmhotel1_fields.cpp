// The reservation form's load, display, room list, look-ups and entry fields.
#include "frmhotel1.h"

#include "frmrlistres.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/rows.h"
#include "desktop/widgethelpers.h"
#include "desktop/ui.h"
#include "reservations/booking.h"
#include "reservations/bookingrates.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QAbstractItemView>
#include <QTimeEdit>
#include <QTimer>

namespace hotel {

using namespace reservations;

namespace {

// A typed box read by its kind with no message, 0 when it holds no number:
// only where nothing is written from it (which rack rate the adults take, a
// date the nights move); the save refuses such a box naming it.
double num(const QLineEdit* e) { return entry::typedPeek(e).value_or(Money()).toDouble(); }
// Nothing typed into the box yet ("N/A" is the form's own mark for that).
bool blank(const QLineEdit* e)
{
    // Case is ignored, so "n/a" typed by hand counts as blank just like the form's own "N/A".
    const QString t = e->text().trimmed();
    return t.isEmpty() || t.compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0;
}
// The booking number the form shows ("00000012") and the ids its lists keep
// as tags: the program's own texts, read by their leading number.
double storedNumber(const QString& s) { return LeadingNumber(s); }
// The booking number box, read whole: a text that is not one booking's
// number finds none (0).
double storedNumber(const QLineEdit* e)
{
    return double(entry::wholeIn(e->text().trimmed(), 0, 999999999999).value_or(0));
}

// Shows a text in a combo box: its list entry when there is one.
void setComboText(QComboBox* c, const QString& s)
{
    // MatchFixedString compares the whole text without regard to case, so "guest" selects the
    // entry "GUEST" and the box then shows the list's spelling.
    const int i = c->findText(s, Qt::MatchFixedString);
    if (i >= 0)
        c->setCurrentIndex(i);
    else if (c->isEditable()) {
        // The index goes to -1 first because changing it rewrites the edit line; set the other way
        // round, the text just shown would be wiped.
        c->setCurrentIndex(-1);
        c->setEditText(s);
    } else {
        // A box that cannot be edited has no place for an unlisted text, so it ends with nothing
        // selected.
        c->setCurrentIndex(-1);
    }
}

// Text boxes paint their background with the Base role and combo boxes may use Button, so both are
// set. The palette is a copy and takes effect only once it is handed back to the widget.
void whiten(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Button, Qt::white);
    w->setPalette(p);
}

}  // namespace

// ------------------------------------------------------------------ load

void frmhotel1::Form_Load()
{
    // Fills the lists, reads the user's rate right and the hotel's settings, then leaves the form
    // idle: entry fields disabled, cmdNew enabled and Save, More, Update, Delete and the advance
    // button off. Fields are enabled later by ENADSA(true), for instance when a room is picked.
    Database& d = db();
    UpgradeFlag = 0;
    cboNational->clear();
    cboNational->addItem(QStringLiteral("N/A"));
    fillList(d, cboNational, QStringLiteral("SELECT Nat FROM tblCountry ORDER BY Nat"));
    lblUser->setText(variantText(G().UserId));
    cmdSave->setEnabled(false);
    // The type 'Folio' is kept out of the list, so it is not offered as a type to book.
    fillList(d, cboRType, QStringLiteral("SELECT Roomno_type FROM type WHERE Roomno_type <> 'Folio' ORDER BY Roomno_type"));
    {
        // Qt selects the first item added to an empty combo box and signals the change. The block
        // keeps that from counting as a pick of a company, which would overwrite the service
        // charge and VAT.
        const QSignalBlocker block(txtCompany);
        RecordSet companies = d.query(QStringLiteral("SELECT DISTINCT FullName FROM MKTVendors ORDER BY FullName"));
        for (const RecordRow& row : companies.each())
            if (!row.isNull("FullName")) {
                txtCompany->addItem(row.text("FullName"));
                cboCompanyNew->addItem(row.text("FullName"));
            }
        // The company box is set to "N/A" when left empty: it carries the entry
        // even when no company of that name is stored.
        if (txtCompany->findText(QStringLiteral("N/A"), Qt::MatchFixedString) < 0)
            txtCompany->insertItem(0, QStringLiteral("N/A"));
        // Filling the list has left an entry current; -1 puts the box back to nothing chosen. It
        // stays inside the block so that this change is silent as well.
        txtCompany->setCurrentIndex(-1);
        // The search list is offered, not chosen: its first company would
        // otherwise show as picked.
        formkit::emptyList(cboCompanyNew);
    }
    // The rate right is read as the registration form reads it: pp 1 lets the
    // clerk type rent and discounts, 0 locks them.
    RecordSet user = d.query(QStringLiteral("SELECT status, pp FROM tblUser WHERE user_id = ?"), {variantText(G().UserId)});
    // When the user has no row, or pp holds something other than "1" or "0", the three boxes keep
    // the read-only state they already have.
    if (!user.isEmpty()) {
        const QString pp = user.text("pp").trimmed();
        if (pp == QLatin1String("1") || pp == QLatin1String("0"))
            for (QLineEdit* e : {txtRate, txtEtd, txtDiscountTk})
                e->setReadOnly(pp == QLatin1String("0"));
    }
    txtToday->setDate(G().BusinessDate);
    DTPicker1->setDate(G().BusinessDate);
    RecordSet srt = d.query(QStringLiteral("SELECT service, tax, rate FROM srt2"));
    // With no row in srt2 the three settings keep the values they had, which are 0 on the first
    // load. Clear and txtCompany_Click fall back on these values for the service charge and VAT.
    if (!srt.isEmpty()) {
        settingsService = Money::fromSql(srt.value("service"));
        settingsVat = Money::fromSql(srt.value("tax"));
        settingsDollar = Money::fromSql(srt.value("rate"));
    }
    fillList(d, cboRefrenceBy, QStringLiteral("SELECT DISTINCT Local FROM re_list ORDER BY Local"));
    cmdNew->setEnabled(true);
    cmdUpdate->setEnabled(false);
    cmdUpdate->hide();
    Cmddelete->setEnabled(false);
    // cmdEdit shown with cmdUpdate hidden means no stored room is being changed.
    // txtRemarks_KeyPress and cboRType_LostFocus read this state back from cmdEdit, so the two
    // buttons must be switched together, as ListRese_Click does.
    cmdEdit->show();
    cmdMore->setEnabled(false);
    cmdSave2->hide();
    CmdAdvPayment->setEnabled(false);
    cboSmoking->addItems({QStringLiteral("Smoking"), QStringLiteral("Non Smoking")});
    cboSmoking->setCurrentIndex(-1);
    ENADSA(false);
    cboRType->setCurrentIndex(-1);
    txtregno->setEnabled(false);
    txtToday->setEnabled(false);
    txtRate->setEnabled(false);
    // Label6's tag carries the booking day as text. Display_rec replaces it with the stored entry
    // date, and letterForm turns it back into a date.
    setTag(Label6, ShortDate(G().BusinessDate));
    // The tag of txtRate is the rack rate the rent is measured from, kept apart from the rent
    // shown in the box; booking() hands it to the save.
    setTag(txtRate, QStringLiteral("0"));
}

// ------------------------------------------------------------------ public procedures

void frmhotel1::ENADSA(bool tf)
{
    // The list holds the entry fields only. The booking number, today's date, the advance, the
    // room lists and the buttons are not in it and keep their own state. Enabling is also separate
    // from the read-only lock set at load: an enabled txtRate can still refuse typing.
    for (QWidget* w : std::initializer_list<QWidget*>{
             txtChargeCode, txtFName,   txtLName,      DTPicker1,   txtDep_date, txtFlt,       txtNo_Night, txtEtd,
             txtPassport,   txtCaller,  txtCompany,    txtAddress,  cboNational, cboPayMethod, txtPhone,    cboBilling,
             txtRemarks,    txtNoOfRoom, cboRType,     cboGrade,    cboRefrenceBy, txtRoomNo,  txtAdult,    txtRate,
             txtDiscountTk, cboTitle,   cboPickup,     cboDrop,     txtfltETD,   cboSmoking,   txtService,  txtVAT,
             txtChild,      txtInfant,  txtInclusion,  dtpArrivalTime, dtpDepartureTime})
        w->setEnabled(tf);
}

// Empties values but enables or disables nothing, so a caller pairs it with ENADSA and sets the
// buttons itself. It also empties txtregno and cboGuest, so whatever is needed from them has to be
// read before the call.
void frmhotel1::Clear()
{
    ContactPickEmail.clear();
    for (QLineEdit* e : {txtChargeCode, txtregno, txtFName, txtLName, txtFlt, txtNo_Night})
        e->clear();
    txtDep_date->setDate(QDate::currentDate());
    txtEtd->clear();
    txtPassport->clear();
    {
        // Without the blocks, emptying the company or the contact could pass for a pick and run
        // the look-ups on a half-cleared form.
        const QSignalBlocker a(txtCaller), b(txtCompany);
        formkit::emptyList(txtCaller);
        txtCompany->setCurrentIndex(-1);
    }
    for (QLineEdit* e : {txtAddress, txtPhone, txtRemarks, txtNoOfRoom, txtRate, txtAdvance, txtRoomNo})
        e->clear();
    formkit::emptyList(cboNational);
    formkit::emptyList(cboGrade);
    formkit::emptyList(cboBilling);
    txtAdult->clear();
    formkit::emptyList(cboRType);
    formkit::emptyList(cboRefrenceBy);
    for (QComboBox* c : {cboTitle, cboPickup, cboDrop})
        formkit::emptyList(c);
    txtfltETD->clear();
    txtDiscountTk->clear();
    txtReservation->clear();
    formkit::emptyList(cboCompanyNew);
    formkit::emptyList(cboGuest);
    lblRoomNo->clear();
    formkit::emptyList(cboSmoking);
    // The service charge and VAT are not left empty: they return to the hotel's own rates,
    // dropping any terms a company pick or a stored booking had put there.
    txtService->setText(settingsService.toString());
    txtVAT->setText(settingsVat.toString());
    txtChild->clear();
    txtInfant->clear();
    txtInclusion->clear();
    formkit::emptyList(cboPayMethod);
    setTag(txtRate, QStringLiteral("0"));
    dtpArrivalTime->setTime(QTime::currentTime());
    dtpDepartureTime->setTime(QTime(12, 0));
    {
        // Removing rows moves the list's current row, which would signal a room pick in the middle
        // of the clearing.
        const QSignalBlocker l(ListRese);
        ListRese->clear();
    }
}

// Needs the booking number in txtregno and the room key in its tag, both set before the call. If
// no row matches the pair, it returns before touching anything, so the fields and buttons keep
// showing what they showed before. On a match, look-ups that fill fields run first and the
// booking's stored values are laid over them.
void frmhotel1::Display_rec()
{
    Database& d = db();
    RecordSet rs = d.query(
        QStringLiteral("SELECT Last_name, First_name, flt, No_Ngihts, Departure_Date, flte, PassportNo, Caller_Name, "
                       "Compay_Name, address, phone, remark, rate, roomno, Arrival_Date, Nationality, room, person, "
                       "roomc, RoomType, RegnoSecond, GuestTitle, fltETD, Pickup, dropoff, Conf, Upgrade, Smoking, "
                       "Service, VAT, entry, ChargeCode, VendorId, CatalogId, Child, Infant, ArrivalTime, "
                       "DepartureTime, RakeRate, PayMethod, Inclusions, fldStatus FROM reseSub "
                       "WHERE Regno = ? AND RegProof = ?"),
        {qint64(storedNumber(txtregno)), tag(txtregno).trimmed()});
    if (rs.isEmpty())
        return;
    auto v = [&rs](const char* c) { return rs.text(QString::fromLatin1(c)); };
    // The default replaces only a NULL. A column stored as an empty text is shown empty, so the
    // two cases stay apart on screen.
    auto orDefault = [&rs](const char* c, const QString& def) {
        const QString col = QString::fromLatin1(c);
        return rs.isNull(col) ? def : rs.text(col);
    };
    // Several columns hold something other than their names suggest, and booking() shows the use
    // of their boxes: RegnoSecond is the discount percentage, room the discount amount, person the
    // adults, Conf the number of rooms, address the e-mail, VendorId the business source and
    // fldStatus the grade.
    txtLName->setText(v("Last_name"));
    txtFName->setText(v("First_name"));
    txtFlt->setText(v("flt"));
    txtNo_Night->setText(v("No_Ngihts"));
    txtDep_date->setDate(rs.date(QStringLiteral("Departure_Date")));
    txtEtd->setText(v("RegnoSecond"));
    txtPassport->setText(v("PassportNo"));
    // The company: its pick fills the company's terms, which the booking's
    // own values below then overwrite.
    // The stored company, nationality and business source are looked up
    // without blanks around them: a booking typed "ACME " is ACME's.
    RecordSet company = d.query(QStringLiteral("SELECT FullName, VID FROM MKTVendors WHERE FullName = ?"),
                                {v("Compay_Name").trimmed()});
    if (company.isEmpty()) {
        setComboText(txtCompany, QStringLiteral("N/A"));
    } else {
        setComboText(txtCompany, company.text("FullName"));
        // The tag of txtCaller is the company's VID, by which the contact look-ups here and in
        // txtCaller_Click find their rows; a NULL VID becomes "0".
        setTag(txtCaller, company.isNull("VID") ? QStringLiteral("0") : company.text("VID"));
    }
    {
        RecordSet names = d.query(QStringLiteral("SELECT Name FROM MKTVendorsContactPerson WHERE VID = ? ORDER BY Name"),
                                  {int(storedNumber(tag(txtCaller).trimmed()))});
        // The list is filled silently, since adding the first entry would already signal a pick.
        // The pick is then run once, by the call after this block.
        const QSignalBlocker block(txtCaller);
        txtCaller->clear();
        txtCaller->addItem(QStringLiteral("N/A"));
        for (const RecordRow& row : names.each())
            txtCaller->addItem(row.text("Name"));
        txtCaller->setCurrentIndex(0);
    }
    // With "N/A" current this brings the mobile and e-mail of the company's first contact and
    // notes the e-mail in ContactPickEmail. The booking's own caller, e-mail and phone are written
    // next, so this call has to stay ahead of them; after them it would replace the stored values.
    txtCaller_Click();
    txtCaller->setEditText(v("Caller_Name"));
    txtAddress->setText(v("address"));
    txtPhone->setText(v("phone"));
    txtRemarks->setText(v("remark"));
    txtRate->setText(Money::fromSql(rs.value(QStringLiteral("rate"))).toString());
    txtRoomNo->setText(v("roomno"));
    lblRoomNo->setText(v("roomno"));
    DTPicker1->setDate(rs.date(QStringLiteral("Arrival_Date")));
    // A nationality that is not in tblCountry is shown as "N/A" rather than as the stored text.
    const bool knownNation =
        d.exists(QStringLiteral("SELECT 1 FROM tblCountry WHERE Nat = ?"), {v("Nationality").trimmed()});
    setComboText(cboNational, knownNation ? v("Nationality").trimmed() : QStringLiteral("N/A"));
    txtDiscountTk->setText(v("room"));
    setComboText(cboRType, v("RoomType"));
    txtAdult->setText(v("person"));
    txtAdvance->setText(v("roomc"));
    setComboText(cboTitle, v("GuestTitle"));
    txtfltETD->setText(v("fltETD"));
    setComboText(cboPickup, v("Pickup"));
    setComboText(cboDrop, v("dropoff"));
    txtNoOfRoom->setText(v("Conf"));
    // Any value but 0 here stops prcRoomTypeRate from putting the type's list rate over the stored
    // rent when the room type box is left. NULL counts as not upgraded.
    UpgradeFlag = rs.isNull(QStringLiteral("Upgrade")) ? 0 : qint16(rs.integer(QStringLiteral("Upgrade")));
    setComboText(cboSmoking, orDefault("Smoking", QString()));
    // The booking's own rates, whatever the company's are now.
    txtService->setText(Money::fromSql(rs.value(QStringLiteral("Service"))).toString());
    txtVAT->setText(Money::fromSql(rs.value(QStringLiteral("VAT"))).toString());
    setTag(Label6, ShortDate(rs.date(QStringLiteral("entry"))));
    txtChargeCode->setText(orDefault("ChargeCode", QStringLiteral("N/A")));
    if (d.exists(QStringLiteral("SELECT 1 FROM re_list WHERE Local = ?"), {v("VendorId").trimmed()}))
        setComboText(cboRefrenceBy, v("VendorId").trimmed());
    else if (cboRefrenceBy->count() > 0)
        cboRefrenceBy->setCurrentIndex(0);
    CompanyCatalogId = orDefault("CatalogId", QStringLiteral("N/A"));
    txtChild->setText(orDefault("Child", QStringLiteral("0")));
    txtInfant->setText(orDefault("Infant", QStringLiteral("0")));
    // The times are stored as HH:mm:ss texts, and a NULL is shown as noon.
    dtpArrivalTime->setTime(QTime::fromString(orDefault("ArrivalTime", QStringLiteral("12:00:00")), "HH:mm:ss"));
    dtpDepartureTime->setTime(QTime::fromString(orDefault("DepartureTime", QStringLiteral("12:00:00")), "HH:mm:ss"));
    // The rack rate comes from the booking and not from the type table, so a later change of the
    // type's rate does not alter it until the rate is looked up again.
    setTag(txtRate, orDefault("RakeRate", QStringLiteral("0")));
    setComboText(cboPayMethod, orDefault("PayMethod", QStringLiteral("N/A")));
    txtInclusion->setText(orDefault("Inclusions", QStringLiteral("N/A")));
    setComboText(cboGrade, orDefault("fldStatus", QStringLiteral("LOCAL")));
    // The column roomc is read a second time, now as a number: 1 selects COMPANY and 0 selects
    // GUEST. With any other number the billing box keeps what it showed.
    const qint64 billTo = rs.integer(QStringLiteral("roomc"));
    if (billTo == 1)
        setComboText(cboBilling, QStringLiteral("COMPANY"));
    else if (billTo == 0)
        setComboText(cboBilling, QStringLiteral("GUEST"));

    // From here the buttons treat the form as a stored room: it can be updated or deleted but not
    // saved as new. cboGuest_Click, which uses the display only as a template, has to set them
    // again afterwards.
    cmdUpdate->setEnabled(true);
    Cmddelete->setEnabled(true);
    cmdEdit->setEnabled(false);
    cmdSave->setEnabled(false);
    cmdNew->setEnabled(false);
    cmdSearch->setEnabled(false);
}

// Lists only rooms with ar 0 and a fldCondition other than 'N'; a NULL fldCondition fails the SQL
// comparison and is left out too. It then shows the first room listed. With no such room it
// returns early, leaving the list and the displayed room as they were.
void frmhotel1::prcCullectIdSub()
{
    RecordSet rs = db().query(QStringLiteral("SELECT RegProof FROM reseSub WHERE ar = 0 AND fldCondition <> 'N' AND "
                                             "Regno = ? ORDER BY RegProof"),
                              {qint64(storedNumber(txtregno))});
    if (rs.isEmpty())
        return;
    {
        // The list is rebuilt silently, so no room is displayed until all the keys are in. Ending
        // the block with no current row makes the selection of row 0 a real change.
        const QSignalBlocker block(ListRese);
        ListRese->clear();
        for (const RecordRow& row : rs.each())
            ListRese->addItem(row.text("RegProof"));
        ListRese->setCurrentRow(-1);
    }
    // Selecting the first room runs the room pick.
    ListRese->setCurrentRow(0);
    ListRese_Click();
}

void frmhotel1::prcCullectId()
{
    // The room is displayed first and the focus set last, so focus changes made during the display
    // do not take it off the list.
    prcCullectIdSub();
    focusTo(ListRese);
}

// The one path by which a room in the list becomes the room on screen for changing.
// prcCullectIdSub goes through it for the first room.
void frmhotel1::ListRese_Click()
{
    QListWidgetItem* item = ListRese->currentItem();
    if (!item)
        return;
    // The list entry is the room key, and its first eight characters are the booking number:
    // "00000012-01" gives the tag "00000012-01" and the text "00000012". Both must be set before
    // Display_rec, which searches by the two together.
    setTag(txtregno, item->text());
    txtregno->setText(item->text().left(8));
    Display_rec();
    ENADSA(true);
    cmdEdit->hide();
    cmdUpdate->show();
}

void frmhotel1::lstAdvance_Click()
{
    QListWidgetItem* item = lstAdvance->currentItem();
    // A line of the advance list begins with a six-character id, which is kept in lblRefId. With
    // nothing selected the label is emptied, so no earlier id lingers.
    lblRefId->setText(item ? item->text().left(6) : QString());
}

void frmhotel1::prcListRooms()
{
    // Unlike prcCullectIdSub this takes every room stored under the number, whatever its
    // condition, and neither selects nor displays one.
    RecordSet rs = db().query(QStringLiteral("SELECT RegProof FROM reseSub WHERE Regno = ? ORDER BY RegProof"),
                              {qint64(storedNumber(txtregno))});
    if (rs.isEmpty())
        return;
    const QSignalBlocker block(ListRese);
    ListRese->clear();
    for (const RecordRow& row : rs.each())
        ListRese->addItem(row.text("RegProof"));
}

// ------------------------------------------------------------------ company, contact, past booking

void frmhotel1::txtCompany_Click()
{
    Database& d = db();
    // The rows come in VID order and only the first is read, so when several companies share a
    // name the one with the lowest VID supplies the terms.
    static const Columns kCompany(QStringLiteral("MKTVendors"), {"VID", "Service", "VAT", "CatalogId"});
    RecordSet rs = d.query(kCompany.select("FROM MKTVendors WHERE FullName = ? ORDER BY VID"),
                           {txtCompany->currentText().trimmed()});
    // A company the sales master keeps brings its own service charge and VAT;
    // any other (the private guest's "N/A") books at the hotel's rates.
    txtService->setText(settingsService.toString());
    txtVAT->setText(settingsVat.toString());
    // "0" stands for no company found. It replaces the previous company's VID, which would
    // otherwise still steer the contact look-up below.
    setTag(txtCaller, QStringLiteral("0"));
    // The contact box keeps a name the clerk typed, not a contact person of
    // the list the previous company's pick filled ("N/A" names nobody).
    const QString shownContact = txtCaller->currentText();
    // This has to be judged before the list is cleared, because the test is whether the shown name
    // stands in the previous company's list.
    const bool previousContact =
        txtCaller->findText(shownContact) >= 0 && shownContact.trimmed() != QLatin1String("N/A");
    const QString typedContact = previousContact ? QString() : shownContact;
    {
        const QSignalBlocker block(txtCaller);
        txtCaller->clear();
        txtCaller->setCurrentIndex(-1);
    }
    if (!rs.isEmpty()) {
        setTag(txtCaller, rs.text("VID"));
        // One value is enough for both boxes to be taken from the company. Only when Service and
        // VAT are both NULL do the hotel's rates set above remain.
        if (!rs.isNull("Service") || !rs.isNull("VAT")) {
            txtService->setText(Money::fromSql(rs.value("Service")).toString());
            txtVAT->setText(Money::fromSql(rs.value("VAT")).toString());
        }
        CompanyCatalogId = rs.isNull("CatalogId") ? QStringLiteral("N/A") : rs.text("CatalogId");
    }
    RecordSet names = d.query(QStringLiteral("SELECT Name FROM MKTVendorsContactPerson WHERE VID = ? ORDER BY Name"),
                              {int(storedNumber(tag(txtCaller).trimmed()))});
    if (names.isEmpty()) {
        // A company with no contacts (the private guest's "N/A"): the E-mail
        // and the contact person the clerk typed stay; what the previous
        // company's contact pick put there goes, as it would not be this
        // booking's.
        if (!ContactPickEmail.isEmpty() && txtAddress->text() == ContactPickEmail)
            txtAddress->clear();
        ContactPickEmail.clear();
        const QSignalBlocker block(txtCaller);
        txtCaller->setEditText(typedContact);
        return;
    }
    // A contact without an e-mail leaves the box alone in txtCaller_Click, so the old address is
    // removed first; otherwise one belonging to the previous company could stay beside the new
    // one.
    txtAddress->clear();
    {
        // The fill is silent and "N/A" ends up current, so the pick after the block runs once, on
        // the finished list.
        const QSignalBlocker block(txtCaller);
        txtCaller->addItem(QStringLiteral("N/A"));
        for (const RecordRow& row : names.each())
            txtCaller->addItem(row.text("Name"));
        txtCaller->setCurrentIndex(0);
    }
    txtCaller_Click();  // the selection's pick
}

void frmhotel1::txtCaller_Click()
{
    // The chosen contact's own mobile and e-mail; the "N/A" entry brings the
    // company's first contact.
    const QString name = txtCaller->currentText().trimmed();
    const int vid = int(storedNumber(tag(txtCaller).trimmed()));
    // The sorting puts the named contact first and the rest by ID, and only the first row is used.
    // With contacts of ID 4 and 7, picking the second sorts it as 0 ahead of the other's 1, so ID
    // 7 is read; "N/A" matches neither, both sort as 1, and ID 4 is read.
    RecordSet rs = db().query(QStringLiteral("SELECT Mobile, Email FROM MKTVendorsContactPerson WHERE VID = ? "
                                             "ORDER BY CASE WHEN Name = ? THEN 0 ELSE 1 END, ID"),
                              {vid, name});
    if (rs.isEmpty())
        return;
    // A contact with no mobile or e-mail (NULL or empty) leaves the box as the
    // clerk typed it: picking the contact never empties the E-mail.
    if (!rs.isNull("Mobile") && !rs.text("Mobile").trimmed().isEmpty())
        txtPhone->setText(rs.text("Mobile"));
    if (!rs.isNull("Email") && !rs.text("Email").trimmed().isEmpty()) {
        txtAddress->setText(rs.text("Email"));
        // Copied from the box rather than from the row, because txtCompany_Click later compares it
        // with the box. If the clerk has edited the e-mail since, the two differ and the edited
        // text is kept.
        ContactPickEmail = txtAddress->text();
    }
}

void frmhotel1::cboCompanyNew_Click()
{
    // Each company pick makes a new picker, which ties the lines of cboGuest to their RegProof
    // keys. It belongs to the form and lives on after this handler, because cboGuest_Click asks it
    // for the chosen key. Deleting the null pointer of the first pick does nothing.
    delete GuestPicker;
    GuestPicker = new clsComboCode;
    GuestPicker->setAdoConn(&db());
    // In SQL, joining a text with NULL gives NULL, so each part is wrapped in COALESCE; a guest
    // stored without a title or first name would otherwise appear as an empty line.
    GuestPicker->FillCombo(cboGuest,
                           QStringLiteral("SELECT RegProof, COALESCE(GuestTitle, '') || ' ' || COALESCE(First_name, '') || ' ' || "
                                          "COALESCE(Last_name, '') "
                                          "FROM reseSub WHERE Compay_Name = ? ORDER BY First_name"),
                           std::nullopt, false, {cboCompanyNew->currentText().trimmed()});
    // No guest is chosen for the clerk: a pick loads a whole past booking, so it has to be made on
    // purpose.
    cboGuest->setCurrentIndex(-1);
    focusTo(cboGuest);
}

void frmhotel1::cboGuest_Click()
{
    // Depends on cboCompanyNew_Click having run, since that creates the picker. The key is read
    // before Clear, which empties cboGuest and with it the choice.
    const QString code = GuestPicker->GetCode().trimmed();
    if (code.isEmpty())
        return;
    Clear();
    ENADSA(true);
    setTag(txtregno, code);
    // The past booking's key and number stand here only for the search that follows.
    txtregno->setText(code.left(8));
    Display_rec();
    // The number is exchanged after the display, not before, because Display_rec finds its row by
    // it. With "00000013" as the next number, the key becomes "00000013-01", the first room of a
    // new booking holding the past guest's details.
    const QString next = previewRegno(db());
    txtregno->setText(next);
    setTag(txtregno, next + QStringLiteral("-01"));
    // Reverses the button state Display_rec has just set for a stored room: Save is on and Update
    // and Delete are off, so the details go into a new booking and not over the past one.
    cmdNew->setEnabled(false);
    cmdSave->setEnabled(true);
    cmdEdit->setEnabled(false);
    cmdUpdate->setEnabled(false);
    Cmddelete->setEnabled(false);
    cmdSearch->setEnabled(false);
    focusTo(cboTitle);
}

// ------------------------------------------------------------------ rates

void frmhotel1::prcRoomTypeRate()
{
    RecordSet rs = db().query(QStringLiteral("SELECT rate FROM type WHERE Roomno_type = ?"), {cboRType->currentText().trimmed()});
    // A type the table does not know empties the box, so an unknown type does not stay on the form
    // with a rate that is not its own.
    if (rs.isEmpty()) {
        formkit::emptyList(cboRType);
        return;
    }
    // For an upgrade both the rent and the rack rate in the tag stay as they were, so the guest
    // keeps the rate of the booking. Otherwise both take the type's list rate, and any discount is
    // worked in when its box is left.
    if (UpgradeFlag == 0) {
        const QString rate = Money::fromSql(rs.value("rate")).toString();
        txtRate->setText(rate);
        setTag(txtRate, rate);
    }
}

// Picks the rack rate for the adults in the box from the type's two rates. The inner call needs
// its namespace, because this method of the same name hides the free function. *rack is written
// only when the type exists, so callers test *found before using it.
void frmhotel1::rackRateByAdults(bool* found, Money* rack)
{
    RecordSet rs = db().query(QStringLiteral("SELECT rate, rate2 FROM type WHERE Roomno_type = ?"),
                              {cboRType->currentText().trimmed()});
    *found = !rs.isEmpty();
    if (*found)
        *rack = reservations::rackRateByAdults(rs.money("rate"), rs.money("rate2"), num(txtAdult));
}

// The rent rules work from what the clerk typed, read by the box's kind: a
// text it cannot read ("12abc", "1e3", "99999999999999", Bengali digits,
// "0.005") is refused naming its box and left as typed, never worked out as
// a rent of 0 with a 100 % discount. A box left empty holds no number: a
// rent of 0.
void frmhotel1::txtRate_LostFocus()
{
    const std::optional<Money> rent = blank(txtRate) ? std::optional<Money>(Money()) : entry::typedValue(txtRate);
    if (!rent)
        return;
    bool found = false;
    Money rack;
    rackRateByAdults(&found, &rack);
    if (!found)
        return;
    // The rent leads here: the percentage and the discount are worked out from it and the rack
    // rate. The leave handlers of the other two boxes go the opposite way and set the rent.
    const RentBoxes b = rentTyped(*rent, rack);
    // Against a rack rate of 0 there is nothing to measure the rent by: it
    // stays as the clerk typed it ("70.50" is not rewritten "70.5").
    if (!rack.isZero() || *rent == rack)
        txtRate->setText(b.rent);
    txtEtd->setText(b.percentage);
    txtDiscountTk->setText(b.discount);
}

void frmhotel1::txtDiscountTk_LostFocus()
{
    // A discount that cannot be read ends the handler before the rent is looked at, so none of the
    // three boxes changes.
    const std::optional<Money> discount = entry::typedValue(txtDiscountTk);
    if (!discount)
        return;
    const std::optional<Money> rent = blank(txtRate) ? std::optional<Money>(Money()) : entry::typedValue(txtRate);
    if (!rent)
        return;
    bool found = false;
    Money rack;
    rackRateByAdults(&found, &rack);
    if (!found)
        return;
    bool unchanged = false;
    const RentBoxes b = discountTyped(*rent, *discount, rack, &unchanged);
    // When the discount changes nothing, the boxes are not rewritten and the entry simply moves on
    // to the business source.
    if (unchanged) {
        focusTo(cboRefrenceBy);
        return;
    }
    txtRate->setText(b.rent);
    txtEtd->setText(b.percentage);
}

void frmhotel1::txtEtd_LostFocus()
{
    if (cboRType->currentText().isEmpty())
        return;  // stays grey until left with a room type
    // Called for its refusal only. The value is not kept, because percentageLeft takes the box's
    // text and so can tell an empty box from a 0.
    if (!entry::typedValue(txtEtd))
        return;
    const bool noPercentage = txtEtd->text().isEmpty();
    // The typed rent matters only when no percentage was given. With a percentage in the box a
    // rent of 0 is passed and txtRate is not read at all, so a text there that cannot be read does
    // not hold up the percentage.
    const std::optional<Money> rent = !noPercentage || blank(txtRate) ? std::optional<Money>(Money()) : entry::typedValue(txtRate);
    if (!rent)
        return;
    bool found = false;
    Money rack;
    rackRateByAdults(&found, &rack);
    if (found) {
        const RentBoxes b = percentageLeft(txtEtd->text(), *rent, rack);
        txtRate->setText(b.rent);
        txtEtd->setText(b.percentage);
        txtDiscountTk->setText(b.discount);
    }
    whiten(txtEtd);
}

void frmhotel1::txtAdult_Click()
{
    // An empty, zero or unreadable number of adults changes nothing; there is no count to choose a
    // rack rate by.
    if (num(txtAdult) == 0)
        return;
    bool found = false;
    Money rack;
    rackRateByAdults(&found, &rack);
    if (!found)
        return;
    // A percentage the clerk has still to correct is not worked over.
    const std::optional<Money> percentage = entry::typedPeek(txtEtd);
    if (!percentage)
        return;
    // The number of adults can change which rack rate applies, so the rent and the discount amount
    // are worked out again from the percentage, which itself stays in force.
    const RentBoxes b = adultsClicked(*percentage, rack);
    txtRate->setText(b.rent);
    // A percentage above 0 stays as the clerk typed it ("10.50"); any other
    // reads "0" now.
    if (!(*percentage > Money()))
        txtEtd->setText(b.percentage);
    txtDiscountTk->setText(b.discount);
}

// ------------------------------------------------------------------ entry fields

void frmhotel1::text_LostFocus(QLineEdit* e)
{
    const QString t = e->text();
    // The number boxes are settled first and return, so they never receive the "N/A" that the text
    // boxes get: empty rooms or adults become "1", empty children or infants "0".
    if (e == txtNoOfRoom || e == txtAdult) {
        if (t.isEmpty())
            e->setText(QStringLiteral("1"));
        return;
    }
    if (e == txtChild || e == txtInfant) {
        if (t.isEmpty())
            e->setText(QStringLiteral("0"));
        return;
    }
    if (t.isEmpty()) {
        e->setText(QStringLiteral("N/A"));
    } else if (e == txtLName || e == txtFName || e == txtFlt || e == txtfltETD || e == txtPhone || e == txtPassport) {
        e->setText(t.toUpper());
    }
    // Leaving the passport sends the focus to the arrival date wherever the clerk was heading, so
    // this box does not follow the tab order.
    if (e == txtPassport) {
        focusTo(DTPicker1);
        // Left by a click into a list, whose list then drops down: the
        // arrival date all the same, the list closed.
        runLater(this, [this] {
            // A list that drops down is not open yet while this handler runs, so the search waits
            // for runLater. The focus is moved a second time only if a list was really closed;
            // otherwise it is left where it is by then.
            bool closed = false;
            for (QComboBox* c : findChildren<QComboBox*>())
                if (c->view() && c->view()->isVisible()) {
                    c->hidePopup();
                    closed = true;
                }
            if (closed)
                focusTo(DTPicker1);
        });
    }
}

void frmhotel1::txtCaller_LostFocus()
{
    if (txtCaller->currentText().isEmpty()) {
        {
            const QSignalBlocker block(txtCaller);
            txtCaller->addItem(QStringLiteral("N/A"));
            txtCaller->setCurrentIndex(0);
        }
        // Leaving the contact empty counts as picking "N/A", so the mobile and e-mail of the
        // company's first contact are filled in.
        txtCaller_Click();
    } else {
        txtCaller->setEditText(txtCaller->currentText().toUpper());
    }
}

void frmhotel1::txtCompany_LostFocus()
{
    if (txtCompany->currentIndex() < 0)
        setComboText(txtCompany, QStringLiteral("N/A"));
}

void frmhotel1::txtNo_Night_GotFocus()
{
    // A text still to be corrected is left as it is.
    if (const std::optional<Money> n = entry::typedPeek(txtNo_Night); n && n->isZero())
        txtNo_Night->setText(QStringLiteral("1"));
}

void frmhotel1::txtNo_Night_LostFocus()
{
    // Refused naming the box; a text that is no number is emptied, and the
    // box entered again shows "1".
    const std::optional<Money> nights = txtNo_Night->text().isEmpty() ? std::nullopt : entry::typedPeek(txtNo_Night);
    // An empty box is refused here as well, although num() reads one as 0: the departure date is
    // only moved by a number the clerk has entered.
    if (!nights) {
        // The message takes the allowed range from the box's own entry rule, so txtNo_Night has to
        // be known to typedBox, and a change of that rule shows in the message too.
        ui::msgBox(QStringLiteral("Please Put Numeric Value.\n") + numberRefusal(QStringLiteral("Nights"), entry::typedBox(txtNo_Night)->range),
                   ui::Icon::Information, QStringLiteral("NUMBER"));
        txtNo_Night->clear();
        whiten(txtNo_Night);
        entry::focusField(txtNo_Night);
        return;
    }
    // Money counts in millionths, so dividing by the units in one taka gives whole nights. An
    // arrival on 30 April with 3 nights moves the departure to 3 May.
    txtDep_date->setDate(DTPicker1->date().addDays(nights->millionths() / Money::kUnitsPerTaka));
    whiten(txtNo_Night);
}

void frmhotel1::txtDep_date_LostFocus()
{
    // The counterpart of txtNo_Night_LostFocus: the arrival stays fixed and the nights follow the
    // departure, so 30 April to 2 May gives 2.
    txtNo_Night->setText(QString::number(DTPicker1->date().daysTo(txtDep_date->date())));
}

void frmhotel1::DTPicker1_LostFocus()
{
    // A moved arrival keeps the length of the stay and shifts the departure. Nights that are empty
    // or cannot be read count as 0 here, which puts the departure on the arrival day.
    txtDep_date->setDate(DTPicker1->date().addDays(qint64(num(txtNo_Night))));
}

void frmhotel1::txtReservation_KeyPress()
{
    QString t = txtReservation->text();
    bool isNo = false;
    const qint64 n = t.trimmed().toLongLong(&isNo);
    // Pads a number to the eight digits the booking numbers have: "12" becomes "00000012". A text
    // that is no number, or is longer than eight characters, is used as typed.
    if (isNo && t.trimmed().size() <= 8)
        t = QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'));
    txtReservation->setText(t);
    txtregno->setText(t);
    // The first room is assumed for now. If prcCullectIdSub lists rooms, its selection sets the
    // tag to the first listed key; if it lists none, Display_rec still searches for this "-01"
    // key.
    setTag(txtregno, t + QStringLiteral("-01"));
    prcCullectIdSub();
    Display_rec();
    ENADSA(true);
    cmdEdit->hide();
    cmdUpdate->show();
}

// Read-only while the box holds the focus, so keys cannot alter the room number;
// txtRoomNo_LostFocus lifts it again.
void frmhotel1::txtRoomNo_GotFocus() { txtRoomNo->setReadOnly(true); }

void frmhotel1::txtRoomNo_LostFocus()
{
    if (windows::open(QStringLiteral("frmrlistRes")))
        form<frmrlistRes>().reload();
    txtRoomNo->setReadOnly(false);
    whiten(txtRoomNo);
}

void frmhotel1::txtRoomNo_KeyPress()
{
    // Leaving the room type may have filled in a company's percentage while prcRoomTypeRate put
    // the full rate in the rent. Going to the percentage box makes sure its leave handler runs and
    // brings the rent down; with no percentage the normal order is kept.
    if (num(txtEtd) > 0)
        focusTo(txtEtd);
    else
        focusNext(txtRoomNo);
}

void frmhotel1::txtRemarks_KeyPress()
{
    // isHidden tells whether the button itself was hidden, not whether the window is on screen, so
    // the test also holds while the form is not shown. A visible cmdEdit means a new entry, whose
    // next step is one of the save buttons; otherwise it is Update.
    if (!cmdEdit->isHidden()) {
        if (cmdSave->isEnabled())
            focusTo(cmdSave);
        else if (!cmdSave2->isHidden())
            focusTo(cmdSave2);
    } else {
        focusTo(cmdUpdate);
    }
}

void frmhotel1::combo_LostFocus(QComboBox* c)
{
    const QString t = c->currentText();
    // Upper-casing does not lose the list entry, because setComboText matches without regard to
    // case. An unlisted text is kept in upper case where the box can be edited.
    auto orUpper = [c, &t](const QString& def) { setComboText(c, t.isEmpty() ? def : t.toUpper()); };
    if (c == cboBilling) {
        orUpper(QStringLiteral("GUEST"));
        // Billing, pay method, passport and arrival date form a chain of their own: each one's
        // leave handler names the next, so changing the tab order alone does not alter this path.
        focusTo(cboPayMethod);
    } else if (c == cboPayMethod) {
        orUpper(QStringLiteral("CASH"));
        focusTo(txtPassport);
    } else if (c == cboPickup || c == cboDrop) {
        orUpper(QStringLiteral("NO"));
    } else if (c == cboTitle) {
        orUpper(QStringLiteral("MR."));
    } else if (c == cboGrade) {
        // The grade has no fixed default word; an empty box takes whatever entry stands first in
        // its list.
        if (t.isEmpty() && c->count() > 0)
            c->setCurrentIndex(0);
    } else if (c == cboRefrenceBy) {
        if (t.isEmpty())
            setComboText(c, QStringLiteral("N/A"));
    } else if (c == cboSmoking) {
        if (t.isEmpty())
            setComboText(c, QStringLiteral("Non Smoking"));
    }
    whiten(c);
}

void frmhotel1::cboNational_KeyPress()
{
    // Only an empty box raises the question. On "No" the focus stays here; on "Yes" the box
    // receives "N/A" and the entry goes on to the company.
    if (cboNational->currentText().isEmpty()) {
        if (ui::msgBox(QStringLiteral("Sorry Guest Must Have National,Continue Without National..?"),
                       ui::Icon::Information, QStringLiteral("Message"), ui::Buttons::YesNo, ui::Answer::Yes)
            != ui::Answer::Yes) {
            focusTo(cboNational);
            return;
        }
        setComboText(cboNational, QStringLiteral("N/A"));
    }
    focusTo(txtCompany);
}

void frmhotel1::cboRType_KeyPress()
{
    // An unlisted type is replaced by the first entry and the focus stays, so the clerk sees the
    // replacement and needs another Enter to move on. With an empty list there is nothing to check
    // against and the text passes.
    if (cboRType->findText(cboRType->currentText(), Qt::MatchFixedString) < 0 && cboRType->count() > 0) {
        cboRType->setCurrentIndex(0);
        focusTo(cboRType);
        return;
    }
    focusNext(cboRType);
}

// The steps build on each other: first the type is settled, then the upgrade question sets
// UpgradeFlag, then the company's terms for that type fill the discount boxes, and last
// prcRoomTypeRate sets the rent, which depends on the type and the flag.
void frmhotel1::cboRType_LostFocus()
{
    if (cboRType->currentText().isEmpty()) {
        if (ui::msgBox(QStringLiteral("you must select a Roomtype"), ui::Icon::Critical, QString(), ui::Buttons::OkCancel,
                       ui::Answer::Ok)
            == ui::Answer::Ok)
            focusTo(cboRType);
        else
            focusTo(cmdExit);
    } else if (cboRType->findText(cboRType->currentText(), Qt::MatchFixedString) < 0 && cboRType->count() > 0) {
        cboRType->setCurrentIndex(0);
        focusTo(cboRType);
    }
    // Asked only while a stored room is being changed. The answer has to be in before
    // prcRoomTypeRate at the end: "Yes" gives 1 and keeps the booked rent, "No" gives 0 and takes
    // the list rate of the type.
    if (cmdEdit->isHidden())
        UpgradeFlag = ui::msgBox(QStringLiteral("Do you wan to upgrade the room ?"), ui::Icon::Question,
                                 QStringLiteral("Message"), ui::Buttons::YesNo, ui::Answer::Yes)
                == ui::Answer::Yes
            ? 1
            : 0;
    if (!txtCompany->currentText().isEmpty()) {
        RecordSet rs = db().query(QStringLiteral("SELECT DisPct, DisAmount, Desription FROM vwMKTvandorInfo "
                                                 "WHERE FullName = ? AND SType = ?"),
                                  {txtCompany->currentText().trimmed(), cboRType->currentText().trimmed()});
        // Terms agreed for this company and this room type overwrite the percentage, the discount
        // amount and the remarks. Without such terms the first two go back to 0, so those of a
        // type chosen before do not carry over, and the remarks stay.
        if (!rs.isEmpty()) {
            txtEtd->setText(Money::fromSql(rs.value("DisPct")).toString());
            txtDiscountTk->setText(Money::fromSql(rs.value("DisAmount")).toString());
            txtRemarks->setText(rs.text("Desription"));
        } else {
            txtEtd->setText(QStringLiteral("0"));
            txtDiscountTk->setText(QStringLiteral("0"));
            for (QLineEdit* e : {txtEtd, txtRate, txtDiscountTk})
                e->setReadOnly(false);
        }
    }
    whiten(cboRType);
    prcRoomTypeRate();
}

// ------------------------------------------------------------------ values for the saves and prints

Booking frmhotel1::booking() const
{
    // Numbers are passed as the texts in the boxes, nothing being parsed or corrected here, so the
    // save can judge what was really typed. The booking number, the room key and UpgradeFlag are
    // not among the values.
    Booking b;
    b.title = cboTitle->currentText();
    b.firstName = txtFName->text();
    b.lastName = txtLName->text();
    b.grade = cboGrade->currentText();
    b.nationality = cboNational->currentText();
    b.passport = txtPassport->text();
    b.company = txtCompany->currentText();
    b.caller = txtCaller->currentText();
    b.email = txtAddress->text();
    b.phone = txtPhone->text();
    b.billing = cboBilling->currentText();
    b.payMethod = cboPayMethod->currentText();
    b.roomType = cboRType->currentText();
    b.room = txtRoomNo->text();
    b.rooms = txtNoOfRoom->text();
    b.adults = txtAdult->text();
    b.children = txtChild->text();
    b.infants = txtInfant->text();
    b.arrival = DTPicker1->date();
    b.arrivalTime = dtpArrivalTime->time();
    b.nights = txtNo_Night->text();
    b.departure = txtDep_date->date();
    b.departureTime = dtpDepartureTime->time();
    b.pickup = cboPickup->currentText();
    b.arrivalFlight = txtFlt->text();
    b.drop = cboDrop->currentText();
    b.departureFlight = txtfltETD->text();
    b.rate = txtRate->text();
    // The rack rate comes from the tag, not the box: it is "0" after Clear, the type's rate after
    // prcRoomTypeRate and the stored one after Display_rec.
    b.rackRate = tag(txtRate);
    b.discountPct = txtEtd->text();
    b.discountAmount = txtDiscountTk->text();
    b.service = txtService->text();
    b.vat = txtVAT->text();
    b.businessSource = cboRefrenceBy->currentText();
    b.chargeCode = txtChargeCode->text();
    b.inclusions = txtInclusion->text();
    b.smoking = cboSmoking->currentText();
    b.remarks = txtRemarks->text();
    // This value has no box on the form; it is what the last company pick or the displayed booking
    // left in the member.
    b.catalogId = CompanyCatalogId;
    return b;
}

void frmhotel1::copiedAsNewBooking()
{
    // letterForm reads this tag as the booking date, so a letter for the new booking carries the
    // current business day instead of the template's.
    setTag(Label6, ShortDate(G().BusinessDate));
    lblRoomNo->clear();
}

LetterForm frmhotel1::letterForm() const
{
    LetterForm f;
    f.regno = txtregno->text();
    f.key = tag(txtregno);
    // The pattern has to match the text ShortDate writes into the tag. A text in another form
    // gives an invalid date instead of an error, so the two must be changed together.
    f.bookingDate = QDate::fromString(tag(Label6), QStringLiteral("MM/dd/yyyy"));
    f.userId = lblUser->text();
    f.title = cboTitle->currentText();
    f.firstName = txtFName->text();
    f.lastName = txtLName->text();
    f.nationality = cboNational->currentText();
    f.passport = txtPassport->text();
    f.email = txtAddress->text();
    f.phone = txtPhone->text();
    f.adults = txtAdult->text();
    f.children = txtChild->text();
    f.infants = txtInfant->text();
    f.company = txtCompany->currentText();
    f.caller = txtCaller->currentText();
    f.roomType = cboRType->currentText();
    f.room = txtRoomNo->text();
    f.rate = txtRate->text();
    f.rooms = txtNoOfRoom->text();
    f.nights = txtNo_Night->text();
    f.arrival = DTPicker1->date();
    f.departure = txtDep_date->date();
    f.arrivalTime = dtpArrivalTime->time();
    f.departureTime = dtpDepartureTime->time();
    f.pickup = cboPickup->currentText();
    f.drop = cboDrop->currentText();
    f.arrivalFlight = txtFlt->text();
    f.departureFlight = txtfltETD->text();
    f.smoking = cboSmoking->currentText();
    f.billing = cboBilling->currentText();
    f.payMethod = cboPayMethod->currentText();
    f.businessSource = cboRefrenceBy->currentText();
    f.inclusions = txtInclusion->text();
    f.remarks = txtRemarks->text();
    // The rates of the booking on screen. The hotel's own, as read at load, travel beside them
    // further down, so a letter has both at hand.
    f.service = txtService->text();
    f.vat = txtVAT->text();
    // Only the value 1 counts as upgraded here, while prcRoomTypeRate treats every value other
    // than 0 as one.
    f.upgraded = UpgradeFlag == 1;
    f.settingsService = settingsService;
    f.settingsVat = settingsVat;
    f.dollarRate = settingsDollar;
    return f;
}

}  // namespace hotel
