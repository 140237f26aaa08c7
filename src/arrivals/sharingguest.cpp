#include "sharingguest.h"

#include "core/businessdate.h"

#include "frontoffice/registration.h"

namespace hotel::arrivals {

QString personLimitText(int guests)
{
    return QStringLiteral("You can not save the additional guest more then %1 Person").arg(guests);
}

QStringList guestLines(Database& db, int roomNo)
{
    RecordSet rs = db.query(QStringLiteral("SELECT NewRegNo, gname2, fname, lname FROM MasterSub WHERE gust = 1 AND roomno = ?"),
                            {roomNo});
    QStringList lines;
    for (int i = 0; i < rs.rowCount(); ++i)
        lines << variantText(rs.at(i, "NewRegNo")) + QStringLiteral("   ") + variantText(rs.at(i, "gname2")) +
                     QLatin1Char(' ') + variantText(rs.at(i, "fname")) + QLatin1Char(' ') + variantText(rs.at(i, "lname"));
    return lines;
}

int inHouseGuests(Database& db, int roomNo)
{
    return int(variantNumber(
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM MasterSub WHERE roomno = ? AND gust = 1"), {roomNo})));
}

const QStringList& guestFormColumns()
{
    // "close" is the stay's close value (the mobile number is "mobile").
    static const QStringList c = QStringLiteral(
        "lname fname Passport_No place dpi birth occuption haddr nameco local purpose fromc doar toar no_of_night "
        "roomno person extra payment rate room discount taka dis dod tod entry mobile remarks rcard nat gtype "
        "gname1 gname2 VisaNo VisaIssuePlace VisaIssueDate PickupDrop DropTime NewRegNo Designation NewType MFC "
        "close fldStatus fldID").split(QLatin1Char(' '));
    return c;
}

RecordSet readGuest(Database& db, const QString& guestNo)
{
    return db.query(QStringLiteral("SELECT ") + guestFormColumns().join(QStringLiteral(", ")) +
                        QStringLiteral(" FROM MasterSub WHERE NewRegNo = ?"),
                    {guestNo});
}

std::function<void()>& afterGuestsCountedHook()
{
    static std::function<void()> hook;
    return hook;
}

SharingGuestResult saveSharingGuest(Database& db, const ClerkContext& clerk, const SharingGuestData& d)
{
    SharingGuestResult r;
    db.retrying([&] {
        r = SharingGuestResult{};
        Transaction t(db);
        // The guest's day and its audit row's, before any other lock.
        const HeldBusinessDate day = businessDateForSave(db, clerk.businessDate);
        // The room first, as every save takes it, then the stay's row: a
        // second workstation adding a guest to the same room waits here and
        // then counts this one too.
        db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE Room_No = ?"), {d.roomNo});
        if (db.exec(QStringLiteral("UPDATE Master SET gust = gust WHERE roomno = ? AND gust = 1"), {d.roomNo}) == 0) {
            r.kind = SharingGuestResult::NoStay;
            return;
        }
        r.guests = int(variantNumber(
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM MasterSub WHERE roomno = ? AND gust = 1"), {d.roomNo})));
        if (auto& hook = afterGuestsCountedHook())
            hook();
        // Only reaching the persons refuses: a room already holding more
        // guests than its persons (a guest moved in) takes one more.
        if (r.guests == d.persons) {
            r.kind = SharingGuestResult::PersonLimit;
            return;
        }
        // Entered on the day held; its entry date is the entry box's, a
        // guest's entry as the form showed it, or the day held where the box
        // shows the business date (which a day closed meanwhile left behind).
        Row guest = d.guest;
        guest.set(QStringLiteral("date"), day.dateFor(db));
        if (d.enteredToday)
            guest.set(QStringLiteral("entry"), day.dateFor(db));
        r.guestNo = frontoffice::insertNumberedGuest(db, guest);
        frontoffice::auditRegistration(db, clerk, QStringLiteral("Add a registration, Guest Type: ") + d.guestType,
                                       QStringLiteral("Reg No-") + d.rcard + QStringLiteral(", Taka-") + d.takaText);
        t.commit();
    });
    return r;
}

}  // namespace hotel::arrivals
