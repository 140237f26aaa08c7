#include "registration.h"

#include "frontofficeschema.h"
#include "common/audit.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "reservations/chartmarks.h"
#include "reservations/roomnights.h"

#include <QLocale>
#include <QTime>

namespace hotel::frontoffice {

static QString dayText(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }

static QString twelveDigits(qint64 n) { return QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0')); }

QString previewRcard(Database& db, const QDate& businessDate)
{
    const QString day = dayText(businessDate);
    const QVariant last = db.scalar(QStringLiteral("SELECT MAX(rcard) FROM Master WHERE rcard LIKE ?"),
                                    {day + QLatin1Char('%')});
    if (last.isNull())
        return day + QStringLiteral("0001");
    return twelveDigits(qint64(LeadingNumber(variantText(last))) + 1);
}

QString nextRcard(Database& db, const QDate& businessDate)
{
    const QString day = dayText(businessDate);
    const qint64 n = db.nextNumber(QStringLiteral("Master.rcard.") + day,
                                   QStringLiteral("SELECT COALESCE(MAX(rcard), ?) FROM Master WHERE rcard LIKE ?"),
                                   {day + QStringLiteral("0000"), day + QLatin1Char('%')});
    return twelveDigits(n);
}

QString nextGuestNo(Database& db)
{
    return twelveDigits(
        db.nextNumber(QStringLiteral("MasterSub.NewRegNo"), QStringLiteral("SELECT MAX(NewRegNo) FROM MasterSub")));
}

qint64 newGroupNumber(Database& db)
{
    return db.nextNumber(QStringLiteral("Master.DD.edit"),
                         QStringLiteral("SELECT COALESCE(MAX(DD), 100000000) FROM Master WHERE DD > 100000000"));
}

static QString marks(int n)
{
    QStringList m;
    for (int i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QLatin1Char(','));
}

void insertStay(Database& db, const Params& master, const QString& guestNo)
{
    if (master.size() != masterColumns().size())
        throw DbError(QStringLiteral("A stay row needs %1 values, not %2").arg(masterColumns().size()).arg(master.size()));
    Transaction t(db);
    db.exec(QStringLiteral("INSERT INTO Master(%1) VALUES(%2)")
                .arg(masterColumns().join(QLatin1Char(',')), marks(int(master.size()))),
            master);
    Params guest = master;
    guest.insert(col::dropTime + 1, guestNo);
    db.exec(QStringLiteral("INSERT INTO MasterSub(%1) VALUES(%2)")
                .arg(masterSubColumns().join(QLatin1Char(',')), marks(int(guest.size()))),
            guest);
    t.commit();
}

void writeRoomNights(Database& db, const QString& rcard, const QString& roomType, const QDate& from, const QDate& to)
{
    reservations::writeRoomNights(db, rcard, roomType, from, to);
}

QString stayMark(const QString& rcard)
{
    return QStringLiteral("G") + QString::number(qint64(LeadingNumber(rcard.trimmed())));
}

void writeChartMarks(Database& db, const QString& rcard, int room, const QString& roomType, const QDate& from,
                     int nights)
{
    reservations::writeChartMarks(db, stayMark(rcard), room, roomType, from, nights);
}

void clearChartMarks(Database& db, const QString& rcard, int room, const QDate& from, int nights)
{
    reservations::clearChartMarks(db, stayMark(rcard), room, from, nights);
}

int moveAdvances(Database& db, const QString& regProof, const QString& rcard, int room, const QString& guestName)
{
    Transaction t(db);
    // Hold the reservation's advances, so that a second check-in of the same
    // reservation waits here and then finds them moved.
    db.exec(QStringLiteral("UPDATE r1 SET transfer = transfer WHERE RegProof = ?"), {regProof});
    const double total = variantNumber(db.scalar(
        QStringLiteral("SELECT SUM(amount) FROM r1 WHERE RegProof = ? AND transfer = 0 AND refund = 0"), {regProof}));
    if (total <= 0) {
        t.commit();
        return 0;
    }
    RecordSet adv = db.query(QStringLiteral("SELECT date, billno, amount, paytype, userid, time, scode FROM r1 "
                                            "WHERE RegProof = ? AND transfer = 0 AND refund = 0 ORDER BY itemid"),
                             {regProof});
    int lines = 0;
    for (adv.moveFirst(); !adv.eof(); adv.moveNext()) {
        const qint64 id = db.nextId(QStringLiteral("s1"), QStringLiteral("itemid"));
        const QVariant billno = adv.value(QStringLiteral("billno"));
        db.exec(QStringLiteral("INSERT INTO s1 VALUES(%1)").arg(marks(35)),
                {id, adv.value(QStringLiteral("date")), rcard.trimmed(), room, guestName, QStringLiteral("Nill"),
                 QStringLiteral("Advance Payment"), 0, adv.value(QStringLiteral("amount")), 0, QStringLiteral("N"), 0,
                 QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"), 0, adv.value(QStringLiteral("paytype")),
                 0, 0, 0, QStringLiteral("Nill"), 0, 0, 0, 0, adv.value(QStringLiteral("scode")), billno, 0,
                 QStringLiteral("Reservation"), adv.value(QStringLiteral("userid")), adv.value(QStringLiteral("time")),
                 billno, G().ShiftId, QStringLiteral("N/A"), QStringLiteral("N/A")});
        ++lines;
    }
    db.exec(QStringLiteral("UPDATE r1 SET transfer = 1, close = 1 WHERE RegProof = ?"), {regProof});
    t.commit();
    return lines;
}

void auditRegistration(Database& db, const QString& action, const QString& what)
{
    writeAudit(db, QStringLiteral("Registration Form"), action, what);
}

QString editModule() { return QStringLiteral("Registration Front"); }

void editLogSnapshot(Database& db, const QString& rcard, const QString& field, const QString& was)
{
    WorkTable w(db, QStringLiteral("tblDataEditSub"));
    Params p = w.params();
    p << rcard.trimmed() << field;
    if (db.exists(QStringLiteral("SELECT 1 FROM tblDataEditSub WHERE %1 AND fldReference = ? AND fldFieldName = ?")
                      .arg(w.condition()),
                  p))
        return;
    w.insert({QStringLiteral("fldDate"), QStringLiteral("fldTime"), QStringLiteral("fldReference"),
              QStringLiteral("fldModule"), QStringLiteral("fldFieldName"), QStringLiteral("fldDataWas"),
              QStringLiteral("fldDateUpdate"), QStringLiteral("fldUserId")},
             {G().BusinessDate, QLocale::c().toString(QTime::currentTime(), QStringLiteral("hh:mm:ss AP")),
              rcard.trimmed(), editModule(), field, was, QString(), variantText(G().UserId)});
}

void editLogNewValue(Database& db, const QString& rcard, const QString& field, const QString& now)
{
    WorkTable w(db, QStringLiteral("tblDataEditSub"));
    Params p{now};
    p << w.params() << editModule() << field << rcard.trimmed();
    db.exec(QStringLiteral("UPDATE tblDataEditSub SET fldDateUpdate = ? WHERE %1 AND fldModule = ? "
                           "AND fldFieldName = ? AND fldReference = ?")
                .arg(w.condition()),
            p);
}

void editLogReport(Database& db)
{
    Transaction t(db);
    WorkTable w(db, QStringLiteral("tblDataEditSub"));
    Params p = w.params();
    p << editModule();
    RecordSet rows = db.query(QStringLiteral("SELECT fldDate, fldTime, fldReference, fldModule, fldFieldName, "
                                             "fldDataWas, fldDateUpdate, fldUserId FROM tblDataEditSub "
                                             "WHERE %1 AND fldModule = ? ORDER BY fldFieldName")
                                  .arg(w.condition()),
                              p);
    for (const QVariantList& r : rows.rows())
        db.exec(QStringLiteral("INSERT INTO tblDataEditReport(fldDate, fldTime, fldReference, fldModule, "
                               "fldFieldName, fldDataWas, fldDateUpdate, fldUserId) VALUES(?,?,?,?,?,?,?,?)"),
                r);
    editLogClear(db);
    t.commit();
}

void editLogClear(Database& db)
{
    WorkTable w(db, QStringLiteral("tblDataEditSub"));
    Params p = w.params();
    p << editModule();
    db.exec(QStringLiteral("DELETE FROM tblDataEditSub WHERE %1 AND fldModule = ?").arg(w.condition()), p);
}

QDate dateOfText(const QString& s)
{
    const QString t = s.trimmed();
    for (const char* f : {"MM/dd/yyyy", "M/d/yyyy", "dd-MMM-yyyy", "yyyy-MM-dd"}) {
        QDate d = QLocale::c().toDate(t, QString::fromLatin1(f));
        if (d.isValid())
            return d;
    }
    return QDate();
}

QString timeText(const QTime& t) { return QLocale::c().toString(t, QStringLiteral("h:mm:ss AP")); }

}  // namespace hotel::frontoffice
