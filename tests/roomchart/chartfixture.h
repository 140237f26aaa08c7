#pragma once
// The room chart's small world: the registration tests' clerk, rooms and
// reservations (fofixture.h), in-house stays and folio lines written straight
// into the tables by column name (support/builders.h).

#include "frontoffice/fofixture.h"
#include "support/ledger.h"

#include <QStringList>

using Stay = hotel::test::StaySpec;

class ChartTest : public FrontOfficeTest {
protected:
    static Stay stayIn(int room)
    {
        Stay s;
        s.room = room;
        return s;
    }

    // An in-house stay with its first guest; the room turns occupied with the
    // guest type as its status. Returns the card number.
    QString addStay(const Stay& s)
    {
        Stay withGuest = s;
        if (withGuest.guestNo.isEmpty())
            withGuest.guestNo = nextGuestNo();
        return hotel::test::addStay(database(), withGuest);
    }

    // A further guest sharing the room's stay.
    void addGuest(int room, const QString& last, const QString& first, const QString& title = QStringLiteral("MRS."),
                  const QString& company = QStringLiteral("N/A"), const QString& nationality = QStringLiteral("BRITISH"))
    {
        const QString rcard = hotel::variantText(
            database().scalar("SELECT rcard FROM Master WHERE gust = 1 AND roomno = ?", {room}));
        database().exec("INSERT INTO MasterSub(date, lname, fname, gname2, roomno, room, rcard, gust, gtype, doar, dod, "
                        "nameco, nat, NewRegNo) SELECT date, ?, ?, ?, roomno, room, rcard, 1, gtype, doar, dod, ?, ?, ? "
                        "FROM Master WHERE rcard = ?",
                        {last, first, title, company, nationality, nextGuestNo(), rcard});
    }

    qint64 addLine(const hotel::test::Line& l) { return hotel::test::addLine(database(), l); }

    QString text(const QString& sql, const hotel::Params& p = {}) { return hotel::variantText(database().scalar(sql, p)); }

private:
    QString nextGuestNo() { return QStringLiteral("%1").arg(++m_guest, 12, 10, QLatin1Char('0')); }
    qint64 m_guest = 0;
};
