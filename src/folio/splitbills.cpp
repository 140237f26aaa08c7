#include "splitbills.h"

#include "billwords.h"
#include "groupbills.h"
#include "servicecharge.h"
#include "splitfolio.h"
#include "core/audit.h"
#include "core/businessdate.h"
#include "core/helpers.h"
#include "core/numconversion.h"
#include "core/money.h"
#include "core/rows.h"

#include <functional>

namespace hotel::folio::split {

namespace {

// The stay that heads a bill.
struct BillStay {
    bool found = false;
    QString rcard, nameco, nat, passport, person, roomType, travelAgency, discountText;
    QVariant doar, toar, dod, tod;
    Money rate, discount, taka, servicePct, vatPct;
    bool upgrade = false;
};

BillStay readBillStay(Database& db, const QString& where, const QVariant& key)
{
    static const Columns kStay(QStringLiteral("Master"),
                               {"rcard", "nameco", "nat", "Passport_No", "person", "room", "TravelAgency", "doar",
                                "toar", "dod", "tod", "rate", "discount", "taka", "service", "tax", "upgrade"});
    const RecordSet rs = db.query(kStay.select(QStringLiteral("FROM Master WHERE %1 ORDER BY rcard").arg(where)), {key});
    BillStay s;
    if (rs.isEmpty())
        return s;
    s.found = true;
    s.rcard = rs.text("rcard").trimmed();
    s.nameco = rs.text("nameco");
    s.nat = rs.text("nat").trimmed();
    s.passport = rs.text("Passport_No");
    s.person = rs.text("person").trimmed();
    s.roomType = rs.text("room").trimmed();
    s.travelAgency = rs.text("TravelAgency").trimmed();
    s.doar = rs.value("doar");
    s.toar = rs.value("toar");
    s.dod = rs.value("dod");
    s.tod = rs.value("tod");
    s.rate = Money::fromSql(rs.value("rate"));
    s.discount = Money::fromSql(rs.value("discount"));
    s.discountText = s.discount.toString();
    s.taka = Money::fromSql(rs.value("taka"));
    s.servicePct = Money::fromSql(rs.value("service"));
    s.vatPct = Money::fromSql(rs.value("tax"));
    s.upgrade = rs.number("upgrade") != 0;
    return s;
}

// The night's rent with its service charge and VAT, rounded once where the
// bill shows it.
Money rentWithTaxes(const BillStay& s) { return withServiceAndVat(s.taka, s.servicePct, s.vatPct, 2, kPatternRule); }

// What every split-folio bill heads with.
void heading(Database& db, report::ReportRequest& r, const BillStay& s, int room, Money dollarRate,
             const QString& userId, const QString& templateName)
{
    r.templateName = templateName;
    // The split folio's report control keeps this title for every bill.
    r.windowTitle = QStringLiteral("Guest Billl");
    r.selection = guestBillSelection();
    r.params = {db.workstation()};
    r.formula(QStringLiteral("forRoomNo"),
              (QString::number(room) + (s.upgrade ? QStringLiteral("  Upgrade") : QString())).trimmed());
    r.formula(QStringLiteral("forOrganization"), s.nameco);
    r.formula(QStringLiteral("forArrival"), billDateTime(s.doar, s.toar));
    r.formula(QStringLiteral("forDeperture"), billDateTime(s.dod, s.tod));
    r.formula(QStringLiteral("forNumberOfPerson"), s.person);
    r.formula(QStringLiteral("forRoomType"), s.roomType);
    r.formula(QStringLiteral("forTravelAgency"), s.travelAgency);
    r.formula(QStringLiteral("forExchRate"), (QStringLiteral("TK.  ") + dollarRate.toString()).trimmed());
    r.formula(QStringLiteral("forCashier"), cashierText(db, userId));
    const bool discount = s.discount > Money();
    r.formula(QStringLiteral("forDiscount"), discount ? QStringLiteral("Discount :") : QString());
    r.formula(QStringLiteral("forDisPercent"), discount ? s.discountText + QStringLiteral(" %") : QString());
}

void setNames(report::ReportRequest& r, const QStringList& names)
{
    r.formula(QStringLiteral("forGname"), names.value(0));
    r.formula(QStringLiteral("forGname2"), names.value(1));
    r.formula(QStringLiteral("forGname3"), names.value(2));
}

// This workstation's list of ticked lines, replaced in one statement.
void storeTickedLines(Database& db, const QVector<qint64>& ticked)
{
    WorkTable(db, QStringLiteral("tblSplicitRoom")).clear();
    if (ticked.isEmpty())
        return;
    QStringList rows;
    Params p;
    for (qint64 id : ticked) {
        rows << QStringLiteral("(?, ?)");
        p << id << db.workstation();
    }
    db.exec(QStringLiteral("INSERT INTO tblSplicitRoom(roomno, fldWorkstation) VALUES %1")
                .arg(rows.join(QLatin1Char(','))),
            p);
}

// The figures these bills print go through the number patterns, which take a
// half away from zero (1234.50 prints 1,235), where the bills' own roundings
// (the totals to the poisa, the rack rate, a split bill's balance and words)
// take it to the even digit.
QString wholeText(const Money& v) { return FormatWholeGrouped(v); }
QString moneyText(const Money& v) { return FormatMoney(v); }
// A guest's balance in whole Taka followed by ".00": 1234.60 prints 1235.00.
QString wholeBalanceText(const Money& v) { return FormatWhole(v) + QStringLiteral(".00"); }
QString moneyGroupedText(const Money& v) { return FormatMoneyGrouped(v); }

// The bill total as the words spell it: the whole Taka, halves away from
// zero; "Zero/Minus" when nothing is due.
QString roomBillWords(const Money& total)
{
    const qint64 whole = FormatWhole(total).toLongLong();
    return whole > 0 ? NumConversion().NumToText(whole).trimmed() : QStringLiteral("Zero/Minus");
}

// One transaction: the stay that heads the bill is read, then `make` fills
// the lines, the request and the audit row. Without the stay nothing is
// written.
BillPrint printForStay(Database& db, const ClerkContext& clerk, const QString& where, const QVariant& key,
                       const std::function<void(const BillStay&, BillPrint&)>& make)
{
    BillPrint out;
    db.retrying([&] {
        out = BillPrint{};
        Transaction t(db);
        businessDateForSave(db, clerk.businessDate);  // the audit row's day, before any other lock
        const BillStay stay = readBillStay(db, where, key);
        if (!stay.found)
            return;
        make(stay, out);
        out.kind = BillPrint::Ready;
        t.commit();
    });
    return out;
}

// The company and the guest bill of an open folio: the same bill over two
// line sets.
BillPrint roomBill(Database& db, const ClerkContext& clerk, const RoomBillInput& in, const GuestBillInput* guest)
{
    const QString inHouse = QStringLiteral("gust = 1 AND roomno = ?");
    return printForStay(db, clerk, inHouse, in.room, [&](const BillStay& stay, BillPrint& out) {
        BillLineSet set;
        set.openOnly = true;
        set.zeroLines = true;
        set.noShowNights = false;
        if (guest) {
            storeTickedLines(db, guest->ticked);
            set.tickedList = true;
        } else {
            set.room = in.room;
            set.cto = 1;
        }
        out.figures = fillGuestBill(db, set);
        const ItemisedBill& b = out.figures;
        report::ReportRequest& r = out.request;
        heading(db, r, stay, in.room, in.dollarRate, clerk.userId, QStringLiteral("rptGuestBillBalance.rpt"));
        if (guest) {
            setNames(r, pickedGuestNames(guest->guests, guest->selected));
        } else {
            // The company bill's names go without the blanks at their ends (a
            // guest with no title is not printed two blanks in).
            QStringList names = billGuestNames(db, stay.rcard, 1);
            for (QString& n : names)
                n = n.trimmed();
            setNames(r, names);
        }
        // Each nationality of the room's guests once, an empty one too, as
        // stored: a guest without one leaves its empty place in the list.
        QStringList nats;
        const RecordSet natRows = db.query(
            QStringLiteral("SELECT DISTINCT COALESCE(nat, '') AS nat FROM MasterSub WHERE gust = 1 AND roomno = ? "
                           "ORDER BY nat"),
            {in.room});
        for (int i = 0; i < natRows.rowCount(); ++i)
            nats << variantText(natRows.at(i, "nat"));
        r.formula(QStringLiteral("forNationality"), nats.join(QStringLiteral(", ")).trimmed());
        r.formula(QStringLiteral("forPassportNo"), QString());
        r.formula(QStringLiteral("forRegistrationNo"), stay.rcard);
        r.formula(QStringLiteral("forCheckout"), QString());
        r.formula(QStringLiteral("forRakRate"), stay.rate.roundToTaka().toString(0));
        const QString marker = taxMarker(stay.servicePct, stay.vatPct);
        r.formula(QStringLiteral("forAfterDis"), guest ? QStringLiteral("Room Rent (BDT): ")
                                                       : QStringLiteral("Room Rate BDT: "));
        r.formula(QStringLiteral("forAfterDisRate"), moneyText(guest ? rentWithTaxes(stay) : stay.taka) + marker);

        // The guest bill of no line leaves its figures empty; the company
        // bill prints its zeros.
        const bool blank = guest && b.lines == 0;
        auto figure = [blank](const QString& text) { return blank ? QString() : text; };
        r.formula(QStringLiteral("forTotalAmount"), figure(wholeText(b.charges)));
        r.formula(QStringLiteral("forTotalBill"), figure(wholeText(b.billTotal)));
        r.formula(QStringLiteral("forAdjDis"), figure(moneyText(b.adjustments)));
        r.formula(QStringLiteral("forGuestRefund"), figure(wholeText(b.refunds)));
        if (!b.companyCredit.isZero()) {
            r.formula(QStringLiteral("forBalanceAmount"),
                      QStringLiteral("Company Credit: ") + wholeText(b.companyCredit) + QStringLiteral(" /="));
            r.formula(QStringLiteral("forCredit"), wholeText(b.paymentTotal - b.companyCredit));
        } else {
            r.formula(QStringLiteral("forBalanceAmount"), blank ? QStringLiteral(".00")
                                                          : guest ? wholeBalanceText(b.finalBalance)
                                                                  : moneyGroupedText(b.finalBalance));
            r.formula(QStringLiteral("forCredit"), figure(wholeText(b.paymentTotal)));
        }
        r.formula(QStringLiteral("forTakaInWord"), roomBillWords(b.billTotal));
        r.formula(QStringLiteral("forNoOfNight"), QString::number(b.roomNights));
        writeAudit(db, clerk, auditTitle(),
                   guest ? QStringLiteral("Guest Bill Preview") : QStringLiteral("Company Bill Preview"),
                   QStringLiteral("Bill Preview Room No. : ") + in.roomText);
    });
}

}  // namespace

QString taxMarker(const Money& servicePct, const Money& vatPct)
{
    if (servicePct.isZero() && vatPct.isZero())
        return QString();
    return servicePct > Money() && vatPct > Money() ? QStringLiteral(" ++") : QStringLiteral(" +");
}

QStringList pickedGuestNames(const QStringList& guests, const QVector<bool>& selected)
{
    // Of more than three guests the first three are printed, as on every bill.
    QStringList names;
    for (int i = 0; i < 3; ++i)
        names << (i < guests.size() && selected.value(i) ? guests.at(i).left(100).trimmed() : QString());
    return names;
}

BillPrint companyBill(Database& db, const ClerkContext& clerk, const RoomBillInput& in)
{
    return roomBill(db, clerk, in, nullptr);
}

BillPrint guestBill(Database& db, const ClerkContext& clerk, const GuestBillInput& in)
{
    return roomBill(db, clerk, in.room, &in);
}

BillPrint splitBillPrint(Database& db, const ClerkContext& clerk, const SplitBillInput& in)
{
    const QString rcard = in.rcard.trimmed();
    const int billNo = in.billNoText.trimmed().toInt();
    if (rcard.isEmpty() || billNo <= 0) {
        BillPrint none;
        none.kind = BillPrint::NoSplitBill;
        return none;
    }
    return printForStay(db, clerk, QStringLiteral("rcard = ?"), rcard, [&](const BillStay& stay, BillPrint& out) {
        BillLineSet set;
        set.rcard = rcard;
        set.splitBill = billNo;
        set.noShowNights = false;
        set.noShowDayBefore = false;
        set.zeroLineNights = true;
        set.roundRunning = true;
        out.figures = fillGuestBill(db, set);
        const ItemisedBill& b = out.figures;
        report::ReportRequest& r = out.request;
        heading(db, r, stay, in.room, in.dollarRate, clerk.userId, QStringLiteral("rptGuestBillDuplicate.rpt"));
        setNames(r, billGuestNames(db, rcard));
        r.formula(QStringLiteral("forNationality"), stay.nat);
        r.formula(QStringLiteral("forPassportNo"), stay.passport);
        r.formula(QStringLiteral("forRegistrationNo"),
                  stay.rcard + QStringLiteral("  Split # (") + in.billNoText + QStringLiteral(")"));
        // The rate, discount and rent head only a split bill that bills rent.
        const bool rent = b.rentLines > 0;
        if (!rent) {
            r.formula(QStringLiteral("forDiscount"), QString());
            r.formula(QStringLiteral("forDisPercent"), QString());
        }
        r.formula(QStringLiteral("forRakRate"),
                  rent ? stay.rate.roundToTaka().toString(0) + QStringLiteral(" ++") : QString());
        r.formula(QStringLiteral("forAfterDis"), rent ? QStringLiteral("Room Rent (BDT): ") : QString());
        r.formula(QStringLiteral("forAfterDisRate"), rent ? moneyText(rentWithTaxes(stay)) : QString());

        const bool none = b.lines == 0;
        auto figure = [none](const QString& text) { return none ? QString() : text; };
        r.formula(QStringLiteral("forTotalAmount"), figure(wholeText(b.charges)));
        // The split bill rounds its balance to the even Taka before the
        // pattern shows it: 1234.50 prints 1234.00, 1235.50 prints 1236.00.
        r.formula(QStringLiteral("forBalanceAmount"),
                  none ? QStringLiteral(".00") : wholeBalanceText(b.finalBalance.roundToTaka()));
        r.formula(QStringLiteral("forCredit"), figure(wholeText(b.paymentTotal)));
        r.formula(QStringLiteral("forTotalBill"), figure(wholeText(b.billTotal)));
        r.formula(QStringLiteral("forAdjDis"), figure(moneyText(b.adjustments)));
        r.formula(QStringLiteral("forGuestRefund"), figure(wholeText(b.refunds)));
        // The words of the whole Taka, halves to the even one; none when nothing is due.
        const bool due = !none && b.billTotal > Money();
        r.formula(QStringLiteral("forTakaInWord"),
                  due ? wholeTakaWords(b.billTotal).trimmed() : QString());
        r.formula(QStringLiteral("forNoOfNight"), QString::number(b.roomNights));
        writeAudit(db, clerk, auditTitle(), QStringLiteral("Split Bill Preview"),
                   QStringLiteral("Split Bill RegNo. : ") + in.rcard + QStringLiteral("(") + in.billNoText
                       + QStringLiteral(")"));
    });
}

}  // namespace hotel::folio::split
