#pragma once
// The folio posting's small world: a logged-in clerk on business date
// 17 December 2026, house rates of 10 % and 15 %, rooms and in-house stays,
// city-ledger accounts, and readers of the rows a posting writes.

#include "core/context.h"
#include "core/money.h"
#include "reportengine/report.h"
#include "folio/handover.h"
#include "folio/posting.h"
#include "support/builders.h"
#include "support/staybuilder.h"
#include "support/testdb.h"

#include <QDir>
#include <QFileInfo>

class FolioTest : public hotel::test::DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        hotel::folio::resetPostingValues();
        addUser("CLERK", "secret", "User");
        hotel::G().UserId = QStringLiteral("CLERK");
        hotel::G().ShiftId = 2;
        setBusinessDate(QDate(2026, 12, 17));
        database().exec("UPDATE srt2 SET service = 10, tax = 15, rate = 110");
        hotel::report::useReportDatabase(&database());
        hotel::report::setReportsFolder(
            QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
    }
    void TearDown() override
    {
        hotel::folio::afterStaysReadHook() = nullptr;
        hotel::folio::resetPostingValues();
        DbTest::TearDown();
    }

    // A room with an in-house stay whose card number is 2026121500 + room.
    void addGuestRoom(int room, hotel::test::StayRow s = {})
    {
        hotel::test::addRoom(database(), room);
        if (s.rcard.isEmpty())
            s.rcard = QStringLiteral("20261215%1").arg(room, 4, 10, QLatin1Char('0'));
        hotel::test::addStay(database(), room, s);
    }
    // `size` more in-house rooms of the group (from room 300 up), each with a
    // charge of 10: the growing data of the round-trip tests.
    void growGroup(int size, qint64 group)
    {
        for (int i = 0; i < size; ++i, ++m_nextGroupRoom) {
            hotel::test::StayRow s;
            s.group = group;
            addGuestRoom(m_nextGroupRoom, s);
            hotel::folio::postToFolio(database(), clerk(), charge(m_nextGroupRoom, "SR002", "TRANS", "10"));
        }
    }
    int m_nextGroupRoom = 300;

    // The clerk of the saves: the fixture's user, shift and business date.
    static hotel::ClerkContext clerk() { return hotel::clerkContext(); }
    static QString rcardOf(int room) { return QStringLiteral("20261215%1").arg(room, 4, 10, QLatin1Char('0')); }

    void addAccount(const QString& no, const QString& name, const QVariant& commissionPct = 0.0,
                    const QString& ledger = QStringLiteral("CREDIT CARD"))
    {
        database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_ADDRESS, CA_LEDGER, CA_ADJUST) VALUES(?,?,?,?,?)",
                        {no, name, QStringLiteral("Dhaka"), ledger, commissionPct});
    }

    int count(const QString& sql, const hotel::Params& p = {})
    {
        return static_cast<int>(hotel::variantNumber(database().scalar(sql, p)));
    }
    hotel::Money money(const QString& sql, const hotel::Params& p = {})
    {
        return hotel::Money::fromSql(database().scalar(sql, p));
    }
    // A whole row by a condition.
    hotel::RecordSet row(const QString& table, const QString& where, const hotel::Params& p = {})
    {
        return database().query(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(table, where), p);
    }

    // A cash payment of 500 on 10 December, a week before the business date,
    // on the room's folio; returns its item.
    qint64 cashPaymentOfTheTenth(int room)
    {
        hotel::test::FolioLineSpec l;
        l.room = room;
        l.billno = rcardOf(room);
        l.scode = QStringLiteral("SP004");
        l.credit = 500;
        l.date = QDate(2026, 12, 10);
        return hotel::test::addFolioLine(database(), l);
    }

    static hotel::Money M(const char* text) { return *hotel::Money::parse(QString::fromLatin1(text)); }

    // The values of a charge to the room, as the form gathers them.
    hotel::folio::PostingData charge(int room, const QString& code, const QString& group, const char* amount,
                                     const char* service = "0", const char* tax = "0")
    {
        hotel::folio::PostingData d;
        d.roomNo = room;
        d.roomText = QString::number(room);
        d.guestNames = QStringLiteral("MR.  JOHN  SMITH\n");
        d.passports = QStringLiteral("P1234567\n");
        d.company = QStringLiteral("N/A");
        d.narration = QStringLiteral("Transport");
        d.date = QDate(2026, 12, 17);
        d.amountText = QString::fromLatin1(amount);
        d.amount = M(amount);
        d.service = M(service);
        d.tax = M(tax);
        d.billNo = QStringLiteral("77");
        d.code = code;
        d.group = group;
        d.receiptGuestName = QStringLiteral("MR.  JOHN  SMITH");
        return d;
    }
    hotel::folio::PostingData pay(int room, const QString& payWord, const QString& code, const char* amount,
                                  const QString& side = QStringLiteral("Debit"))
    {
        hotel::folio::PostingData d = charge(room, code, QStringLiteral("LAUN"), amount);
        d.payment = true;
        d.payWord = payWord;
        d.settleSide = side;
        d.narration = QStringLiteral("Payment (Final) ");
        d.billNo = QStringLiteral("Nil");
        d.chequeDate = QDate(1900, 1, 1);
        return d;
    }
};
