#include "regcard.h"

#include "frmhotel2.h"
#include "frontoffice/ratecalc.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/reportlaunch.h"
#include "common/ui.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTimeEdit>

namespace hotel {

static QString cardDate(const QDate& d) { return d.isValid() ? QLocale::c().toString(d, "dd-MMM-yyyy") : QString(); }
static QString cardTime(const QTime& t) { return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : QString(); }

QString maskedCardNumber(const QString& number)
{
    QString out = number.trimmed();
    int keep = 4;
    for (int i = int(out.size()) - 1; i >= 0; --i) {
        if (!out[i].isDigit())
            continue;
        if (keep > 0)
            --keep;
        else
            out[i] = QLatin1Char('*');
    }
    return out;
}

void printRegistrationCard(frmhotel2& f)
{
    if (f.txt1[15]->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Your registration form is empty...!!!"), ui::Icon::Information,
                   QStringLiteral("Warning"));
        return;
    }
    Database& d = db();
    const int room = int(LeadingNumber(f.txt1[15]->text()));

    // The note line: the group's other occupied rooms, on this workstation's
    // row of the card table.
    WorkTable message(d, QStringLiteral("tblMessage"));
    {
        Transaction t(d);
        message.clear();
        RecordSet stay = d.query(QStringLiteral("SELECT DD FROM Master WHERE gust = 1 AND DD > 0 AND roomno = ?"), {room});
        if (!stay.isEmpty()) {
            RecordSet others = d.query(QStringLiteral("SELECT roomno FROM Master WHERE gust = 1 AND DD = ? AND roomno <> ? "
                                                      "ORDER BY roomno"),
                                       {stay.value(0), room});
            QStringList rooms;
            for (const QVariantList& r : others.rows())
                rooms << variantText(r[0]);
            if (!rooms.isEmpty())
                message.insert({QStringLiteral("user_Name"), QStringLiteral("message"), QStringLiteral("date"),
                                QStringLiteral("hr"), QStringLiteral("mint")},
                               {variantText(G().UserId), QStringLiteral("Sub Rooms: ") + rooms.join(QLatin1Char(',')),
                                G().BusinessDate, 0, 0});
        }
        t.commit();
    }

    RecordSet user = d.query(QStringLiteral("SELECT user_name, designation FROM tblUser WHERE user_id = ?"),
                             {variantText(G().UserId).trimmed()});
    const QString userName = user.isEmpty() ? QString() : user.text(0);
    const QString userDesignation = user.isEmpty() ? QString() : user.text(1);

    // The profile handed over for this registration, and no other.
    const int profile = f.intProfileId;
    RecordSet pi = d.query(QStringLiteral("SELECT fldCCNO, fldCCName, fldCCED, fldPPED FROM tblProfilePersonalInfo "
                                          "WHERE fldID = ?"),
                           {profile});
    // The card goes onto paper that the guest signs and the desk files: only
    // its last four digits are shown.
    const QString ccNo = pi.isEmpty() ? QString() : maskedCardNumber(pi.text(0));
    const QString ccName = pi.isEmpty() ? QString() : pi.text(1);
    const QString ccExpiry = pi.isEmpty() ? QString() : cardDate(pi.date(2));
    const QString ppExpiry = pi.isEmpty() ? QString() : cardDate(pi.date(3));
    RecordSet addr = d.query(QStringLiteral("SELECT fldGEmail FROM tblProfileAddress WHERE fldID = ?"), {profile});
    const QString email = addr.isEmpty() ? QString() : addr.text(0);

    QString payMode;
    if (d.exists(QStringLiteral("SELECT 1 FROM Master WHERE gust = 1 AND roomno = ?"), {room})) {
        RecordSet cto = d.query(QStringLiteral("SELECT cto FROM Cto1 WHERE ROOMNO = ? AND SERNAME = 'ROOM'"), {room});
        if (!cto.isEmpty())
            payMode = cto.integer(0) == 1 ? QStringLiteral("Company") : QStringLiteral("Guest");
    }

    const Money service = LeadingMoney(f.txtService->text());
    const Money vat = LeadingMoney(f.txtTax->text());
    const QString suffix = service.isZero() && vat.isZero()     ? QString()
        : service > Money() && vat > Money()                    ? QStringLiteral(" ++")
                                                                : QStringLiteral(" +");
    const Money taka = LeadingMoney(f.txt1[22]->text());
    const Money k = f.dollarRate();
    const QString takaText = QStringLiteral("BDT  ") + FormatMoney(taka) + suffix;
    const QString usdText =
        QStringLiteral("USD  ") + FormatMoney(k.isZero() ? Money() : taka.dividedBy(k, Rounding::HalfEven)) + suffix;
    const QString guest = f.cboTitle->currentText() + QStringLiteral("  ") + f.txt1[1]->text() + QStringLiteral("  ")
        + f.txt1[0]->text();

    report::ReportRequest r;
    r.templateName = QStringLiteral("rptReservation.rpt");
    auto q = [&r](const char* name, const QString& value) { r.formula(QString::fromLatin1(name), value.trimmed()); };
    q("forRegNo", f.txt1[29]->text());
    q("forCompany", f.cboCompany->currentText());
    q("forGname", guest);
    q("forNationality", f.Combo1->currentText());
    q("forDateOfBirth", cardDate(f.dtpBirthDate->date()));
    q("forRoomNo", f.txt1[15]->text());
    q("forRoomType", f.txt1[20]->text());
    q("forRoomRate", usdText);
    q("forPassportNo", f.txt1[2]->text());
    q("forDateOfIssue", cardDate(f.dtpPpIssueDate->date()));
    q("forPlaceOfIssue", f.txt1[3]->text());
    q("forDateOfExpire", ppExpiry);  // the form holds no expiry date: the profile's passport expiry
    q("forArrivaDate", cardDate(f.dtpCheckInDate->date()));
    q("forCInTime", cardTime(f.dtpCheckInTime->time()));
    q("forDepartureDate", cardDate(f.dtpCheckOutDate->date()));
    q("forCOutTime", cardTime(f.dtpCheckOutTime->time()));
    q("forPAX", f.cboPerson->currentText());
    q("forExtraBed", f.txt1[17]->text());
    r.formula(QStringLiteral("forModeOfPayment"), payMode);
    q("forUserName", userName);
    q("forRemarks", f.txt1[28]->text());
    q("forVisaNo", f.txtVisaNo->text());
    q("forPlaceOfVisaIssue", f.txtVisaIssuePlace->text());
    q("forDateOfVisaIssue", cardDate(f.dtpVisaIssueDate->date()));
    q("forDrivingLicenseNo", f.txtregno->text());
    q("forUserDesignation", userDesignation);
    q("forMobileNo", f.cboGuestInfo->text());
    r.formula(QStringLiteral("forReportName"), QStringLiteral("REGISTRATION FORM"));
    r.formula(QStringLiteral("forRegCaption"), QStringLiteral("Registration No."));
    q("forAddress", f.txt1[7]->text());
    q("forOccupation", f.Combo4->currentText());
    q("forPPExpiryDate", ppExpiry);
    q("forCC_Number", ccNo);
    q("forCC_Name", ccName);
    q("forCC_EXP_Date", ccExpiry);
    q("forEmail", email);
    q("forGstMobile", f.cboGuestInfo->text());
    q("forAmount", takaText);
    q("forFLT_ETD", f.cboDrop->currentText());
    q("forFLT_ETD", f.txtDrop->text());  // the later slot holds
    q("forReferenceBy", f.cboRefrenceBy->currentText());
    r.selection = QStringLiteral("SELECT * FROM tblMessage WHERE ") + message.condition();
    r.params = message.params();
    r.windowTitle = QStringLiteral("Registration Report");

    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    report::ReportLaunch(f.Cr, r);
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace hotel
