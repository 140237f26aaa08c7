/*
 * Lists, changes and deletes rows of the city table, and lists, loads and updates the cases of
 * CityCollection. A ledger change or delete runs in one transaction with its audit row: the clerk
 * is taken first, the row is looked up again, and the commit comes last, so a refusal returns
 * before it. Typed amounts are parsed before the transaction opens. Refusals come back as result
 * kinds, and Done or Updated is set only after the commit.
 */
#include "ledgeredit.h"

#include "core/businessdate.h"

#include "accounts/cityposting.h"
#include "cashierentry.h"
#include "core/audit.h"
#include "core/helpers.h"
#include "core/rows.h"
#include "core/sitesettings.h"
#include "roomchart/roomchartschema.h"

namespace hotel::accounts {

bool ledgerAccessCodeMatches(Database& db, const QString& typed)
{
    // The typed code is put in capitals first, so "ab1" and "AB1" are compared alike.
    return siteCodeMatches(db, QString::fromLatin1(roomchart::kVacantDirtyCode), typed.toUpper());
}

namespace {

// "SELECT <a listed row's columns> FROM city WHERE ", for a condition to follow.
QString listSelect()
{
    // Built on the first call and shared by both row lists, so they return the same columns.
    static const Columns kListed(QStringLiteral("city"), {"DATE", "BILL_NO", "ItemId", "DR", "CR", "AC_NAME", "REF"});
    return kListed.select(QStringLiteral("FROM city WHERE "));
}

QString auditWhat(const LedgerRowEdit& e)
{
    // An unset ref falls back to the row's ItemId; the amounts are the texts as given, not the
    // parsed values. Item 51 with no ref, drText "1,500" and an empty crText gives "Ref No-51, Dr
    // Amount=1,500, Cr Amount=".
    return QStringLiteral("Ref No-") + (e.ref ? *e.ref : QString::number(e.itemId)) + QStringLiteral(", Dr Amount=") + e.drText
        + QStringLiteral(", Cr Amount=") + e.crText;
}

QString auditAction(const char* what, const LedgerRowEdit& e)
{
    return QString::fromLatin1(what) + QStringLiteral(", Posting Date: ") + e.dateText + QStringLiteral(", RegNo: ")
        + e.billText;
}

const QString kLedgerAuditTitle = QStringLiteral("City Delete/Update Form");

// The row as it stands now: gone refuses the change.
std::optional<LedgerEditResult::Kind> refusal(Database& db, const LedgerRowEdit& e)
{
    const RecordSet rs = db.query(QStringLiteral("SELECT DATE FROM city WHERE ItemId = ?"), {e.itemId});
    if (rs.isEmpty())
        return LedgerEditResult::Vanished;
    return std::nullopt;
}

}  // namespace

RecordSet ledgerRowsByDate(Database& db, const QDate& from, const QDate& to)
{
    // Both end days are included. The order is by ItemId, not by date, so a row with an earlier
    // DATE can stand after a later one.
    return db.query(listSelect() + QStringLiteral("DATE >= ? AND DATE <= ? ORDER BY ItemId"),
                    {from, to});
}

RecordSet ledgerRowsOfAccount(Database& db, const QString& accountNo)
{
    return db.query(listSelect() + QStringLiteral("AC_NO = ? ORDER BY ItemId"),
                    {accountNo.trimmed()});
}

QString accountNoOf(Database& db, const QString& name)
{
    // Where several accounts share the name, the order puts the lowest CA_NO first. An unknown
    // name gives an empty text, which changeLedgerRow takes as UnknownAccount.
    return variantText(db.scalar(QStringLiteral("SELECT CA_NO FROM ca_list WHERE CA_NAME = ? ORDER BY CA_NO"),
                                 {name.trimmed()}));
}

std::optional<Money> amountOrZero(const QString& text)
{
    // A blank box counts as zero, because parseAmount refuses a text that is no number. "1,500"
    // gives 1500, while "abc" or a negative amount gives nullopt.
    if (text.trimmed().isEmpty())
        return Money();
    return parseAmount(text);
}

// A part of a collection case: of either sign (a minus undoes part of what
// was settled), in whole poisa; an empty text is none.
static std::optional<Money> collectionPartOrZero(const QString& text)
{
    if (text.trimmed().isEmpty())
        return Money();
    // The range reaches equally far on both sides of zero, so a minus amount passes here where
    // parseAmount would refuse it.
    return Money::parseTyped(text, NumberRange::from(-kMostEntered, kMostEntered, 2));
}

LedgerEditResult changeLedgerRow(Database& db, const LedgerRowEdit& e)
{
    // An amount already set in debit or credit wins, and its text is then not parsed, so that text
    // cannot cause BadAmount.
    const std::optional<Money> dr = e.debit ? e.debit : amountOrZero(e.drText);
    const std::optional<Money> cr = e.credit ? e.credit : amountOrZero(e.crText);
    if (!dr || !cr)
        return {LedgerEditResult::BadAmount};
    LedgerEditResult r;
    // Every way out assigns r anew, so if the block is run again no result of an earlier run is
    // left over. The account and the row are looked up inside it for the same reason.
    db.retrying([&] {
        Transaction t(db);
        // The audit row's day, held before any other lock.
        const ClerkContext clerk = clerkForSave(db, clerkContext());
        // The account number follows from the name, so giving another account's name passes that
        // account's number to changeRow. This check comes before the row's, so an unknown name is
        // reported even when the row is gone too.
        const QString no = accountNoOf(db, e.accountName);
        if (no.isEmpty()) {
            r = {LedgerEditResult::UnknownAccount};
            return;
        }
        if (const auto refused = refusal(db, e)) {
            r = {*refused};
            return;
        }
        if (changeRow(db, e.itemId, *dr, *cr, no, e.accountName.trimmed(), e.ref) == 0) {
            r = {LedgerEditResult::Vanished};
            return;
        }
        // Written before the commit, in the same transaction, so the change and its audit row are
        // kept together.
        writeAudit(db, clerk, kLedgerAuditTitle, auditAction("Update a City", e), auditWhat(e));
        t.commit();
        r = {LedgerEditResult::Done};
    });
    return r;
}

LedgerEditResult deleteLedgerRow(Database& db, const LedgerRowEdit& e)
{
    // No amount or account is checked here: the texts of the edit go only into the audit row, so
    // an unreadable amount does not stop a delete.
    LedgerEditResult r;
    db.retrying([&] {
        Transaction t(db);
        // Taken first, as in changeLedgerRow, so both take their locks in the same order.
        const ClerkContext clerk = clerkForSave(db, clerkContext());
        if (const auto refused = refusal(db, e)) {
            r = {*refused};
            return;
        }
        if (removeRow(db, e.itemId) == 0) {
            r = {LedgerEditResult::Vanished};
            return;
        }
        writeAudit(db, clerk, kLedgerAuditTitle, auditAction("Delete a City", e), auditWhat(e));
        t.commit();
        r = {LedgerEditResult::Done};
    });
    return r;
}

// ---- collection cases

QStringList dueCollectionLines(Database& db)
{
    static const Columns kCase(QStringLiteral("CityCollection"), {"fldId", "date", "Ca_Name", "GuestName"});
    const RecordSet rs = db.query(kCase.select("FROM CityCollection WHERE IsClose = 'N' ORDER BY fldId"));
    QStringList out;
    // The case number is padded with zeros to eight digits, so case 42 starts its line with
    // "00000042"; a longer number is not cut. Two spaces part the fields.
    for (int i = 0; i < rs.rowCount(); ++i)
        out << QStringLiteral("%1").arg(qint64(variantNumber(rs.at(i, "fldId"))), 8, 10, QLatin1Char('0'))
                   + QStringLiteral("  ") + LongDate(rs.at(i, "date").toDate()) + QStringLiteral("  ")
                   + variantText(rs.at(i, "Ca_Name")) + QStringLiteral("  ") + variantText(rs.at(i, "GuestName"));
    return out;
}

std::optional<CollectionCase> loadCollection(Database& db, qint64 id)
{
    // The case is found by fldId alone, whatever its IsClose, so a closed case loads as well.
    static const Columns kCase(QStringLiteral("CityCollection"),
                               {"billno", "GuestName", "Ca_No", "Ca_Name", "AccountNo", "PayMode", "CheqNo", "CheqDate",
                                "BankName", "Received", "ReceiptDate", "ReceiptNo", "RefNo", "CardAmount", "Commission",
                                "CardName", "CardNo", "ExpDate", "BadDebit", "Adjustment", "Remarks", "DR_Amt",
                                "PostedBy", "EditBy"});
    const RecordSet rs = db.query(kCase.select("FROM CityCollection WHERE fldId = ?"), {id});
    if (rs.isEmpty())
        return std::nullopt;
    auto money = [&](const char* c) {
        const QVariant v = rs.value(QString::fromLatin1(c));
        // A NULL amount is read as zero, so an unfilled part of a case needs no special handling
        // by the caller.
        return v.isNull() ? Money() : Money::fromSql(v);
    };
    auto text = [&](const char* c) { return rs.text(QString::fromLatin1(c)); };
    auto date = [&](const char* c) { return rs.value(QString::fromLatin1(c)).toDate(); };
    CollectionCase k;
    k.id = id;
    k.billNo = text("billno");
    k.guestName = text("GuestName");
    k.caNo = text("Ca_No");
    k.caName = text("Ca_Name");
    k.accountNo = text("AccountNo");
    k.payMode = text("PayMode");
    k.chequeNo = text("CheqNo");
    k.chequeDate = date("CheqDate");
    k.bankName = text("BankName");
    k.received = money("Received");
    k.receiptDate = date("ReceiptDate");
    k.receiptNo = text("ReceiptNo");
    k.refNo = text("RefNo");
    k.cardAmount = money("CardAmount");
    k.commission = money("Commission");
    k.cardName = text("CardName");
    k.cardNo = text("CardNo");
    k.expDate = date("ExpDate");
    k.badDebit = money("BadDebit");
    k.adjustment = money("Adjustment");
    k.remarks = text("Remarks");
    k.debit = money("DR_Amt");
    k.postedBy = text("PostedBy");
    k.editBy = text("EditBy");
    return k;
}

QString maskedCardNo(const QString& number)
{
    const QString t = number.trimmed();
    QString out;
    // The digits are counted first, so the second pass knows how many are still to come and masks
    // while more than four remain. "1234-5678-9012-3456" becomes "XXXX-XXXX-XXXX-3456". A number
    // of four digits or fewer stays as it is, and so does one already masked, which lets a loaded
    // case be saved again unchanged.
    int digitsLeft = 0;
    for (const QChar c : t)
        if (c.isDigit())
            ++digitsLeft;
    for (const QChar c : t) {
        if (c.isDigit()) {
            out += digitsLeft > 4 ? QLatin1Char('X') : c;
            --digitsLeft;
        } else {
            out += c;
        }
    }
    return out;
}

CollectionUpdateResult updateCollection(Database& db, const CollectionUpdate& u, const QString& userId)
{
    if (u.id <= 0)
        return {CollectionUpdateResult::NoCase};
    // All five parts are parsed before any is stored, so one unreadable part refuses the whole
    // update.
    const std::optional<Money> received = collectionPartOrZero(u.receivedText),
                               card = collectionPartOrZero(u.cardAmountText),
                               commission = collectionPartOrZero(u.commissionText),
                               bad = collectionPartOrZero(u.badDebitText),
                               adjustment = collectionPartOrZero(u.adjustmentText);
    if (!received || !card || !commission || !bad || !adjustment)
        return {CollectionUpdateResult::BadAmount};
    CollectionUpdateResult r;
    db.retrying([&] {
        Transaction t(db);
        // The values are bound by position: a column added to the SET list needs its value at the
        // same place, with u.id last. The bill, guest, account name, debit and PostedBy of the
        // case are not touched; EditBy takes userId.
        const int n = db.exec(
            QStringLiteral("UPDATE CityCollection SET AccountNo = ?, PayMode = ?, CheqNo = ?, CheqDate = ?, Received = ?, "
                           "BankName = ?, ReceiptDate = ?, ReceiptNo = ?, RefNo = ?, CardAmount = ?, Commission = ?, "
                           "CardName = ?, CardNo = ?, ExpDate = ?, BadDebit = ?, Adjustment = ?, Remarks = ?, EditBy = ? "
                           "WHERE fldId = ?"),
            {u.accountNo, u.payMode, u.chequeNo, u.chequeDate, received->toSql(), u.bankName, u.receiptDate, u.receiptNo,
             u.refNo, card->toSql(), commission->toSql(), u.cardName, maskedCardNo(u.cardNo), u.expDate, bad->toSql(),
             adjustment->toSql(), u.remarks, userId, u.id});
        // No row has this fldId any more, so nothing was changed and the commit is skipped.
        if (n == 0) {
            r = {CollectionUpdateResult::Vanished};
            return;
        }
        t.commit();
        r = {CollectionUpdateResult::Updated};
    });
    return r;
}

}  // namespace hotel::accounts
