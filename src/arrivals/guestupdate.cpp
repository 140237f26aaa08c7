#include "guestupdate.h"

#include "core/businessdate.h"

#include "frontoffice/registration.h"

#include <functional>

namespace hotel::arrivals {

namespace {

QStringList words(const char* s) { return QString::fromLatin1(s).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// The columns both commands write: the guest's particulars and his stay dates.
const char* kParticulars =
    "lname fname Passport_No place dpi birth occuption haddr nameco local purpose fromc doar toar dod tod entry "
    "mobile remarks nat";
const char* kContact = "gname1 gname2 VisaNo VisaIssuePlace VisaIssueDate PickupDrop DropTime";

void finish(Database& db, const ClerkContext& clerk, const GuestCorrection& c)
{
    db.exec(QStringLiteral("UPDATE rlist SET status = ? WHERE Room_No = ?"), {c.guestType, c.roomNo});
    frontoffice::auditRegistration(db, clerk, QStringLiteral("Update a Registration"),
                                   QStringLiteral("Reg No-") + c.rcard + QStringLiteral(", Taka-") + c.takaText);
}

}  // namespace

const QStringList& updateColumns()
{
    static const QStringList c = words(kParticulars) + QStringList{QStringLiteral("gtype")} + words(kContact) +
        words("Designation MFC MM YYYY fldStatus");
    return c;
}

const QStringList& roomMasterColumns()
{
    static const QStringList c = words(kParticulars) + words(kContact);
    return c;
}

const QStringList& trimmedColumns()
{
    // The boxes typed as free text lose their outer blanks; the lists' texts,
    // the visa and drop boxes and the e-mail are written as they stand, as
    // the sharing guest's check-in wrote them.
    static const QStringList c =
        words("lname fname Passport_No place occuption haddr fromc toar tod entry remarks fldStatus");
    return c;
}

Row pickColumns(const Row& row, const QStringList& columns)
{
    Row out;
    for (const QString& c : columns) {
        QVariant v = row.value(c);
        if (v.typeId() == QMetaType::QString && trimmedColumns().contains(c))
            v = v.toString().trimmed();
        out.set(c, v);
    }
    return out;
}

namespace {

// The room's lock, the command's write (false: its row is gone), then the
// room status and the audit row, in one transaction.
CorrectionResult correct(Database& db, const ClerkContext& clerk, const GuestCorrection& c,
                         const std::function<bool()>& write)
{
    CorrectionResult r;
    db.retrying([&] {
        r = CorrectionResult{};
        Transaction t(db);
        businessDateForSave(db, clerk.businessDate);  // the audit row's day, before any other lock
        db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE Room_No = ?"), {c.roomNo});
        if (!write()) {
            r.kind = CorrectionResult::Gone;
            return;
        }
        finish(db, clerk, c);
        t.commit();
    });
    return r;
}

}  // namespace

CorrectionResult updateSharingGuest(Database& db, const ClerkContext& clerk, const GuestCorrection& c)
{
    return correct(db, clerk, c, [&] {
        Row guest = pickColumns(c.guest, updateColumns());
        // The guest row and the stay's rows carry the clerk who corrected
        // them last, until the check-out writes who checked them out.
        const QString by = clerk.userId.trimmed();
        guest.set(QStringLiteral("CheckOutBy"), by);
        if (updateRows(db, QStringLiteral("MasterSub"), guest, QStringLiteral("NewRegNo = ?"), {c.guestNo.trimmed()}) == 0)
            return false;
        // Every in-house row of the room takes the guest's drop wish and grade.
        db.exec(QStringLiteral("UPDATE Master SET PickupDrop = ?, CheckOutBy = ?, fldStatus = ? "
                               "WHERE gust = 1 AND roomno = ?"),
                {guest.value(QStringLiteral("PickupDrop")), by, guest.value(QStringLiteral("fldStatus")), c.roomNo});
        return true;
    });
}

CorrectionResult copyGuestToStay(Database& db, const ClerkContext& clerk, const GuestCorrection& c)
{
    return correct(db, clerk, c, [&] {
        // One stay row, the room's first in house: the guest's own stay when
        // it is among them. A room that holds two stays keeps the other
        // stay's particulars.
        const RecordSet first = db.query(
            QStringLiteral("SELECT rcard FROM Master WHERE gust = 1 AND roomno = ? "
                           "ORDER BY CASE WHEN rcard = ? THEN 0 ELSE 1 END, rcard LIMIT 1"),
            {c.roomNo, c.rcard.trimmed()});
        if (first.isEmpty())
            return false;
        return updateRows(db, QStringLiteral("Master"), pickColumns(c.guest, roomMasterColumns()),
                          QStringLiteral("gust = 1 AND roomno = ? AND rcard = ?"),
                          {c.roomNo, first.text(QStringLiteral("rcard"))})
            > 0;
    });
}

}  // namespace hotel::arrivals
