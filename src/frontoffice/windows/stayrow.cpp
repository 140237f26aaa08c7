/*
 * Turns the controls of a stay form and the caller's description into one Row, with no database
 * access of its own. Money and number boxes go through the small readers at the top, so that they
 * share one reading of the text, while plain texts, lists and dates are taken straight from their
 * controls. The business date, user and shift come from the global state, and a last pass settles
 * the null texts before the row is returned.
 */
#include "stayrow.h"

#include "frontoffice/registration.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/entry.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTime>
#include <QTimeEdit>

namespace hotel {

using frontoffice::dateOfText;
using frontoffice::timeText;

// The controls are dereferenced unchecked, so each one used here, and each txt1 box whose index
// appears below, must exist before the call. Nothing is written back to the form.
Row stayRow(const StayControls& c, const StayRowDescription& d)
{
    auto text = [&](int i) { return c.txt1[i]->text(); };
    // A typed box by its kind, as the form's save test accepted it ("1,500"
    // is 1500); a box the program wrote keeps its leading number.
    auto money = [&](int i) {
        const QLineEdit* box = c.txt1[i];
        // A typed box whose text yields no amount counts as zero here instead of stopping the
        // build.
        return entry::typedBox(box) ? entry::typedPeek(box).value_or(Money()) : enteredAmount(text(i));
    };
    // For columns stored as plain numbers: the int() around it below cuts any fraction, so 2.9
    // nights would be stored as 2. Amounts use the next reader, which avoids the detour through
    // double.
    auto num = [&](int i) { return money(i).toDouble(); };
    // An amount of the form, exactly as typed.
    auto amount = [&](int i) { return money(i).toSql(); };
    // Three columns use this date: for 14 March, MM gets 3 and YYYY gets 3 * 100 + 14 = 314, a
    // month-and-day key without the year.
    const QDate birth = c.dtpBirthDate->date();
    // Box 26 is free text, so it may hold no valid date; the row then takes the business date.
    const QDate entry = dateOfText(text(26));
    const QString company = c.cboCompany->currentText();
    // Box 22 fills both taka and Total, and box 20 gives its text to room and its "tag" property
    // to NewType. The etime column is the computer's clock, while date is the business date.
    Row row{
        {QStringLiteral("date"), G().BusinessDate},
        {QStringLiteral("lname"), text(0)},
        {QStringLiteral("fname"), text(1)},
        {QStringLiteral("Passport_No"), text(2)},
        {QStringLiteral("dpi"), c.dtpPpIssueDate->date()},
        {QStringLiteral("place"), text(3)},
        {QStringLiteral("nat"), c.Combo1->currentText()},
        {QStringLiteral("birth"), birth},
        {QStringLiteral("occuption"), c.Combo4->currentText()},
        {QStringLiteral("haddr"), text(7).trimmed()},
        {QStringLiteral("nameco"),
         company.isEmpty() && d.companyNotGivenWhenEmpty ? QStringLiteral("N/A") : company},
        {QStringLiteral("local"), c.cboRefrenceBy->currentText()},
        {QStringLiteral("doar"), c.dtpCheckInDate->date()},
        {QStringLiteral("fromc"), text(11)},
        {QStringLiteral("dod"), c.dtpCheckOutDate->date()},
        {QStringLiteral("tod"), timeText(c.dtpCheckOutTime->time())},
        {QStringLiteral("purpose"), c.Combo3->currentText()},
        {QStringLiteral("stay"), 0},
        {QStringLiteral("roomno"), int(num(15))},
        {QStringLiteral("roomc"), 0},
        {QStringLiteral("person"), d.persons},
        {QStringLiteral("room"), text(20)},
        {QStringLiteral("rate"), amount(19)},
        {QStringLiteral("dis"), amount(23)},
        {QStringLiteral("discount"), amount(21)},
        {QStringLiteral("entry"), entry.isValid() ? entry : G().BusinessDate},
        {QStringLiteral("mobile"), d.mobile},
        {QStringLiteral("toar"), timeText(c.dtpCheckInTime->time())},
        {QStringLiteral("close"), d.close},
        {QStringLiteral("taka"), amount(22)},
        {QStringLiteral("rcard"), d.rcard},
        {QStringLiteral("gust"), 1},
        {QStringLiteral("gtype"), c.Combo2->currentText()},
        {QStringLiteral("tod2"), d.departureText},
        {QStringLiteral("Checko"), d.offerUsd.toSql()},
        {QStringLiteral("remarks"), text(28).trimmed()},
        {QStringLiteral("extra"), num(17)},
        {QStringLiteral("payment"), d.payment},
        {QStringLiteral("Total"), amount(22)},
        {QStringLiteral("no_of_night"), int(num(14))},
        {QStringLiteral("userid"), variantText(G().UserId)},
        {QStringLiteral("etime"), timeText(QTime::currentTime())},
        {QStringLiteral("gname1"), c.txtregno->text()},
        {QStringLiteral("gname2"), c.cboTitle->currentText()},
        {QStringLiteral("VisaNo"), c.txtVisaNo->text()},
        {QStringLiteral("VisaIssuePlace"), c.txtVisaIssuePlace->text()},
        {QStringLiteral("VisaIssueDate"), c.dtpVisaIssueDate->date()},
        {QStringLiteral("PickupDrop"), c.cboDrop->currentText()},
        {QStringLiteral("DropTime"), c.txtDrop->text()},
        {QStringLiteral("Designation"), c.txtDesignation->text()},
        {QStringLiteral("upgrade"), d.upgrade},
        {QStringLiteral("shift"), int(G().ShiftId)},
        {QStringLiteral("service"), d.service.toSql()},
        {QStringLiteral("tax"), d.tax.toSql()},
        {QStringLiteral("NewType"), c.txt1[20]->property("tag").toString().trimmed()},
        {QStringLiteral("MFC"), c.cboMF->currentText().trimmed()},
        {QStringLiteral("DD"), d.group},
        {QStringLiteral("MM"), birth.month()},
        {QStringLiteral("YYYY"), birth.month() * 100 + birth.day()},
        {QStringLiteral("TravelAgency"), d.travelAgency},
        {QStringLiteral("CheckOutBy"), QStringLiteral("N/A")},
        {QStringLiteral("RegReference"), d.reference.trimmed()},
        {QStringLiteral("NoPost"), d.noPost},
        {QStringLiteral("fldID"), d.profile},
        {QStringLiteral("fldStatus"), c.cboGrade->currentText()},
    };
    // A list with nothing chosen gives no text at all: the row stores the
    // empty text for it, as for an empty box, never NULL.
    const QStringList columns = row.columns();
    for (const QString& column : columns) {
        const QVariant v = row.value(column);
        // The type test keeps dates and numbers out: an invalid date also converts to a null text
        // and would be overwritten. Strings the caller left unset in the description are caught
        // here too.
        if (v.typeId() == QMetaType::QString && v.toString().isNull())
            row.set(column, QStringLiteral(""));
    }
    return row;
}

}  // namespace hotel
