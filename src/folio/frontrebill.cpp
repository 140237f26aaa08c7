#include "frontrebill.h"
#include "core/listlineroom.h"

#include "core/businessdate.h"

#include "cityaccounts.h"
#include "foliobalance.h"
#include "foliolines.h"
#include "staylookup.h"
#include "accounts/accountsettings.h"
#include "accounts/cityposting.h"
#include "core/audit.h"
#include "core/helpers.h"
#include "core/rows.h"

namespace hotel::folio {

namespace {

const QStringList& rebillCodes()
{
    static const QStringList c = {"SP004", "SPT05", "SP006", "SP007", "SP008", "n", "CA001", "CC001", "CC002", "CR001"};
    return c;
}

// The mark that ties a transfer-in line to the payment line whose rebill posted it.
QString transferMark(qint64 itemid) { return QStringLiteral("REBILL %1").arg(itemid); }

QStringList names(Database& db, const QString& sql, const Params& p = {})
{
    RecordSet rs = db.query(sql, p);
    QStringList out;
    // The read's one column, whatever it is named.
    for (const RecordRow& row : rs.each())
        out << variantText(row.field(0)).trimmed();
    return out;
}

// The scheme row's text: the bank's name for the single-bank schemes, the
// card account's name for the master card, the guest's for the visa card;
// the nexus card keeps the text it was delivered with.
QString schemeParticular(const accounts::CardRouting& r, const QString& account, const QString& guest)
{
    if (r.cardType == QLatin1String("HA0124"))
        return QStringLiteral("CITY BANK LIMITED (CARD)");
    if (r.scheme == QLatin1String("HA0002"))
        return account;
    if (r.scheme == QLatin1String("HA0003"))
        return guest;
    return r.bankName;
}

}  // namespace

QVector<RebillLine> rebillLines(Database& db, const QDate& day, int room)
{
    Params p{day};
    for (const QString& c : rebillCodes())
        p << c;
    static const Columns kLine(QStringLiteral("s1"), {"itemid", "date", "billno", "roomno", "Sname", "credit", "payment"});
    QString sql = kLine.select(QStringLiteral("FROM s1 WHERE date = ? AND scode IN (%1)").arg(placeholders(rebillCodes().size())));
    if (room != 0) {
        sql += QStringLiteral(" AND roomno = ?");
        p << room;
    }
    RecordSet rs = db.query(sql + QStringLiteral(" ORDER BY itemid"), p);
    QVector<RebillLine> out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.push_back({rs.integer("itemid"), rs.date("date"), rs.text("billno").trimmed(), int(rs.integer("roomno")),
                       rs.text("Sname"), rs.money("credit"), rs.text("payment")});
    return out;
}

RebillStyle olderRebillStyle()
{
    RebillStyle s;
    s.modes = QStringList{"Cash", "Card", "Com", "RT", "FC"};
    s.routingCaller = accounts::caller::rebillBack();
    s.cardSet = accounts::settingSets::rebillBackCards();
    s.companyWithheldSet = accounts::settingSets::rebillBackWithheld();
    s.otherRoomOnly = true;
    s.roomReadWhole = true;
    s.transferTextAsTyped = true;
    s.anyDay = true;
    s.schemeCardNames = true;
    s.olderAudit = true;
    return s;
}

RebillResult saveRebill(Database& db, const ClerkContext& clerk, const Rebill& in, const RebillStyle& style)
{
    if (in.itemid <= 0)
        return RebillResult{RebillResult::NothingChosen, 0};
    RebillResult out;
    db.retrying([&] {
        out = RebillResult{};
        Transaction t(db);
        const HeldBusinessDate today = businessDateForSave(db, clerk.businessDate);
        static const Columns kLine(QStringLiteral("s1"), {"date", "billno", "roomno", "credit", "name", "payment", "Sname"});
        const RecordSet line = db.query(kLine.select("FROM s1 WHERE itemid = ?"), {in.itemid});
        if (line.isEmpty()) {
            out.kind = RebillResult::NoLine;
            return;
        }
        const QDate date = line.date("date");
        // A line of an earlier day only at the older form; the day's rebill
        // lists the business date's lines.
        if (date < today.date() && !style.anyDay) {
            out.kind = RebillResult::BackDate;
            return;
        }
        // Such a line is rebilled on its own day: its transfer to a room
        // posts the receiving folio's line on it; the audit row is the
        // business date's.
        const PastDayWrite ownDate(db, today, PastDayKey<PastDayRight::FrontOfficeRebill>(), date);
        const QString billno = line.text("billno").trimmed();
        const int room = int(line.integer("roomno"));
        const Money amount = line.money("credit");
        const QString guest = line.text("name");
        const QString account = in.chargeTo.trimmed();
        const auto audit = [&] {
            if (style.olderAudit)
                writeAudit(db, clerk, QStringLiteral("Front Office Rebill"), QStringLiteral("Action: "),
                           QStringLiteral("Details: "));
            else
                writeAudit(db, clerk, QStringLiteral("Front Office Rebill"),
                           QStringLiteral("Room No.: %1, Bill No.: %2, Amount: %3").arg(room).arg(billno, amount.toString()),
                           QStringLiteral("Pamode: %1-To-%2 And %3-To-%4")
                               .arg(line.text("payment"), in.payMode, line.text("Sname"), in.chargeTo));
        };
        // A save with no pay mode of the list changes neither the line nor
        // its city rows; the audit row still says it was made.
        if (!style.modes.contains(in.payMode)) {
            audit();
            out.kind = RebillResult::Saved;
            t.commit();
            return;
        }
        QString word = in.payMode, code, text;
        if (in.payMode == QLatin1String("Cash")) {
            code = QStringLiteral("SP004");
            text = QStringLiteral("Cash Payment");
        } else if (in.payMode == QLatin1String("Card")) {
            code = QStringLiteral("SP006");
            text = QStringLiteral("Charge to ") + in.chargeTo;
        } else if (in.payMode == QLatin1String("Com") || in.payMode == QLatin1String("M-Banking")) {
            // A mobile-banking rebill is stored as a company credit.
            word = QStringLiteral("Com");
            code = QStringLiteral("SP007");
            text = QStringLiteral("Credit to ") + in.chargeTo;
        } else if (in.payMode == QLatin1String("FC")) {
            code = QStringLiteral("SP008");
            text = QStringLiteral("Payment by foreign currency");
        } else {
            code = QStringLiteral("SPT05");
            text = QStringLiteral("Transfer to ") + (style.transferTextAsTyped ? in.chargeTo : in.chargeTo.trimmed());
        }

        QString acNo, ledger;
        Money pct;
        if (in.payMode == QLatin1String("Card") || in.payMode == QLatin1String("Com")
            || in.payMode == QLatin1String("M-Banking")) {
            const RecordSet a = db.query(QStringLiteral("SELECT CA_NO, CA_ADJUST FROM ca_list WHERE CA_NAME = ?"), {account});
            if (a.isEmpty()) {
                out.kind = RebillResult::NoAccount;
                return;
            }
            acNo = a.text("CA_NO");
            pct = a.isNull("CA_ADJUST") ? Money() : Money::fromSql(a.value("CA_ADJUST"));
            const bool card = in.payMode == QLatin1String("Card");
            if ((card && !style.cardSet.isEmpty() && !isInSet(db, acNo, style.cardSet))
                || (!card && !style.companyWithheldSet.isEmpty() && isInSet(db, acNo, style.companyWithheldSet))) {
                out.kind = RebillResult::NotOffered;
                return;
            }
        }
        StayLine receiving;
        int receivingCto = 0;
        const int receivingRoom =
            in.payMode == QLatin1String("RT") ? transferRoom(style.roomReadWhole ? in.chargeTo : listLineRoomText(in.chargeTo)) : 0;
        if (in.payMode == QLatin1String("RT")) {
            if (style.otherRoomOnly && receivingRoom == room) {
                out.kind = RebillResult::OwnRoom;
                return;
            }
            db.exec(QStringLiteral("UPDATE rlist SET gust = gust WHERE Room_No = ?"), {receivingRoom});
            receiving = readStay(db, QStringLiteral("gust = 1 AND roomno = ?"), receivingRoom);
            if (receivingRoom == 0 || !receiving.found) {
                out.kind = RebillResult::NoReceivingStay;
                return;
            }
            // The transfer-in line goes to the bill the receiving room routes
            // its food to; a room with no such routing takes no transfer.
            const RecordSet routing =
                db.query(QStringLiteral("SELECT cto FROM Cto1 WHERE SERNAME = 'FOOD' AND ROOMNO = ?"), {receivingRoom});
            if (routing.isEmpty()) {
                out.kind = RebillResult::NoRouting;
                return;
            }
            receivingCto = int(routing.integer("cto"));
        }

        // Any payment line of the day is rebilled, of an open folio or a
        // closed one: the rebill's task is to correct a given bill.
        changeLines(db,
                    holdLinesWhateverTheirFolio(db, QStringLiteral("itemid = ?"), {in.itemid},
                                                ClosedLineRight::FrontOfficeRebill),
                    QStringLiteral("payment = ?, scode = ?, Sname = ?, TRno = ?"), {word, code, text, clerk.userId});
        accounts::removeLineRows(db, in.itemid);
        // A transfer-in line an earlier rebill of this line posted goes: a new
        // "RT" posts its own, any other pay mode leaves the receiving folio
        // without the charge.
        removeLines(db, holdLinesWhateverTheirFolio(db, QStringLiteral("scode = 'n' AND regno = ?"),
                                                    {transferMark(in.itemid)}, ClosedLineRight::FrontOfficeRebill));

        accounts::CityEntry base;
        base.ref = QString::number(room);
        base.billNo = billno;
        base.by = QStringLiteral("Charge");
        base.date = date;
        base.type = QStringLiteral("FOOD");
        base.shiftId = clerk.shiftId;
        base.s1Id = in.itemid;
        base.sourceKind = accounts::source::rebill();
        std::vector<accounts::CityEntry> rows;
        if (in.payMode == QLatin1String("Card")) {
            base.ledgerType = QStringLiteral("Credit Card");
            base.card = in.chargeTo;
            const QString caller = style.routingCaller.isEmpty() ? accounts::caller::rebill() : style.routingCaller;
            const auto route = accounts::cardRouting(db, acNo, caller);
            if (route) {
                const QString commissionName =
                    route->fixedPct || style.schemeCardNames ? route->schemeName : in.chargeTo.trimmed();
                std::vector<accounts::CityEntry> card =
                    accounts::cardSettlementRows(base, *route, amount, pct, commissionName);
                for (accounts::CityEntry& e : card) {
                    e.card = in.chargeTo;
                    e.type = QStringLiteral("FOOD");
                }
                card[0].perticular = schemeParticular(*route, in.chargeTo, guest);
                // Every row the rebill writes is a charge, the commission's
                // credit too, whatever the shared card rows call it.
                card[0].by = card[1].by = card[2].by = QStringLiteral("Charge");
                card[1].perticular = guest;
                card[1].crType = QVariant();
                card[0].crType = QVariant();
                if (style.schemeCardNames) {
                    // The master and visa scheme rows name the scheme's card;
                    // the single-bank schemes' the account chosen.
                    const bool shared = route->scheme == QLatin1String("HA0002") || route->scheme == QLatin1String("HA0003");
                    card[0].card = shared ? route->schemeName : in.chargeTo;
                    card[1].card = card[2].card = route->schemeName;
                }
                rows.insert(rows.end(), card.begin(), card.end());
            }
            accounts::CityEntry own = base;
            own.acNo = acNo;
            own.acName = account;
            own.dr = amount;
            own.perticular = guest;
            if (style.schemeCardNames) {
                // An account without card routing is its own card.
                own.perticular = in.chargeTo;
                own.card = route ? route->schemeName : in.chargeTo;
            }
            rows.push_back(own);
        } else if (in.payMode == QLatin1String("Com") || in.payMode == QLatin1String("M-Banking")) {
            accounts::CityEntry own = base;
            own.acNo = acNo;
            own.acName = account;
            own.dr = amount;
            own.perticular = QStringLiteral("Company Credit Payment");
            own.ledgerType = QStringLiteral("Company Credit");
            rows.push_back(own);
        }
        accounts::post(db, rows);
        out.cityRows = int(rows.size());

        if (in.payMode == QLatin1String("RT")) {
            FolioLine l;
            l.id = drawLineNumbers(db, 1);
            l.date = date;
            l.billno = receiving.rcard;
            l.room = receivingRoom;
            l.name = receiving.name;
            l.passno = receiving.passport;
            l.sname = QStringLiteral("Transfer from ") + QString::number(room);
            l.ammount = amount;
            l.nat = receiving.nat;
            l.add = receiving.address;
            l.cto = receivingCto;
            l.nameco = receiving.nameco;
            l.scode = QStringLiteral("n");
            l.trbillno = billno;
            l.gtype = receiving.gtype;
            l.more.set(QStringLiteral("sel"), room)
                .set(QStringLiteral("st"), 0)
                .set(QStringLiteral("paid_out"), 1)
                .set(QStringLiteral("regno"), transferMark(in.itemid));
            // The transfer-in line names no rate, mark, pay word, balance,
            // print or shift: those stay as the table leaves them.
            l.unwritten = {QStringLiteral("DollarRate"), QStringLiteral("TRno"),    QStringLiteral("CheckoRate"),
                           QStringLiteral("payment"),    QStringLiteral("Balance"), QStringLiteral("print"),
                           QStringLiteral("fldShiftId")};
            insertFolioLines(db, clerk, {l});
        }
        audit();
        out.kind = RebillResult::Saved;
        t.commit();
    });
    return out;
}

QStringList rebillCardAccounts(Database& db) { return cardAccountNames(db); }

QStringList rebillMobileAccounts(Database& db)
{
    return names(db, QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO IN (SELECT AccountNo FROM "
                                    "CityAccountSettings WHERE SetName = ?) ORDER BY CA_NAME"),
                 {sets::mobileBanking()});
}

QStringList rebillCompanyAccounts(Database& db) { return companyAccountNames(db); }

QStringList rebillBackCardAccounts(Database& db)
{
    return names(db, QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO IN (SELECT AccountNo FROM "
                                    "CityAccountSettings WHERE SetName = ?) ORDER BY CA_NAME"),
                 {accounts::settingSets::rebillBackCards()});
}

QStringList rebillBackCompanyAccounts(Database& db)
{
    return names(db, QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO NOT IN (SELECT AccountNo FROM "
                                    "CityAccountSettings WHERE SetName = ?) ORDER BY CA_NAME"),
                 {accounts::settingSets::rebillBackWithheld()});
}

QStringList rebillBackRooms(Database& db)
{
    return names(db, QStringLiteral("SELECT Room_No FROM rlist WHERE gust = 1 ORDER BY Room_No"));
}

}  // namespace hotel::folio
