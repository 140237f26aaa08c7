#include "sharingguest.h"

#include "frontoffice/registration.h"

namespace hotel::arrivals {

QString personLimitText(int guests)
{
    return QStringLiteral("You can not save the additional guest more then %1 Person").arg(guests);
}

QString noStayText() { return QStringLiteral("This room has no guest in house...!!!"); }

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
        if (r.guests >= d.persons) {
            r.kind = SharingGuestResult::PersonLimit;
            return;
        }
        r.guestNo = frontoffice::nextGuestNo(db);
        frontoffice::insertGuest(db, d.guest, r.guestNo);
        frontoffice::auditRegistration(db, clerk, QStringLiteral("Add a registration, Guest Type: ") + d.guestType,
                                       QStringLiteral("Reg No-") + d.rcard + QStringLiteral(", Taka-") + d.takaText);
        t.commit();
    });
    return r;
}

}  // namespace hotel::arrivals
