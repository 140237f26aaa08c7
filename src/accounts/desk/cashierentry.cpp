#include "cashierentry.h"

#include "accounts/accountsettings.h"
#include "accounts/cityposting.h"
#include "core/audit.h"
#include "core/businessdate.h"
#include "core/globals.h"
#include "folio/moneyreceipt.h"
#include "folio/payment.h"

namespace hotel::accounts {

const QStringList& entryTypes()
{
    static const QStringList t = {QStringLiteral("DEBIT"), QStringLiteral("CREDIT")};
    return t;
}

const QStringList& creditTypes()
{
    static const QStringList t = {QStringLiteral("Credit Card"), QStringLiteral("Cash"), QStringLiteral("Bank Check"),
                                  QStringLiteral("Adjustment")};
    return t;
}

NumberRange amountRange() { return NumberRange::from(Money(), kMostEntered, 2); }

std::optional<Money> parseAmount(const QString& text) { return Money::parseTyped(text, amountRange()); }

QString maskedCardWithExpiry(const CashierEntry& e)
{
    return folio::maskedCardNumber(e.cardGroups) + QLatin1Char('(') + e.expiryMonth + QLatin1Char('/') + e.expiryYear
        + QLatin1Char(')');
}

namespace {

CashierEntryResult refuse(CashierEntryResult::Kind k)
{
    CashierEntryResult r;
    r.kind = k;
    return r;
}

struct Ledger {
    QString no, name, ledger;
};

std::optional<Ledger> ledgerOf(Database& db, const QString& name)
{
    const RecordSet rs = db.query(
        QStringLiteral("SELECT CA_NO, CA_NAME, CA_LEDGER FROM ca_list WHERE CA_NAME = ? ORDER BY CA_NO"), {name});
    if (rs.isEmpty())
        return std::nullopt;
    return Ledger{rs.text("CA_NO"), rs.text("CA_NAME"), rs.text("CA_LEDGER")};
}

CashierEntryResult saveOnce(Database& db, const PastDayKey<PastDayRight::CashierEntry>& pickedDay,
                            const CashierEntry& e, Money amount, const QString& ledgerName,
                            const QDate& shownDay)
{
    Transaction t(db);
    // The receipt is dated the business date read under the day close's
    // lock, before any other: a day closed meanwhile refuses the entry.
    const HeldBusinessDate day = businessDateForSave(db, shownDay);
    const std::optional<Ledger> ledger = ledgerOf(db, ledgerName);
    if (!ledger)
        return refuse(CashierEntryResult::UnknownAccount);
    const bool debit = e.entryType == QLatin1String("DEBIT");

    // A credit by a card-collection card type books on the card's scheme;
    // any other card type, one that names no account among them, is a plain
    // credit.
    std::optional<Ledger> cardType;
    std::optional<CardRouting> route;
    if (!debit && !e.cardTypeName.trimmed().isEmpty()) {
        cardType = ledgerOf(db, e.cardTypeName.trimmed());
        if (cardType && isInSet(db, cardType->no, settingSets::cardCollectionTypes()))
            route = cardRouting(db, cardType->no, caller::cashier());
    }

    // Every receipt says what it was for: a card its masked number, a cheque
    // its number and bank, the others the remarks and the credit type.
    folio::MoneyReceipt m;
    m.company = ledgerName;
    m.taka = amount;
    m.words = folio::receiptWords(amount);
    m.chequeDate = QDate(1900, 1, 1);
    m.userId = variantText(G().UserId);
    if (!debit && e.creditType == QLatin1String("Credit Card")) {
        m.onAccountOf = maskedCardWithExpiry(e);
        m.payMode = e.cardTypeName.trimmed();
    } else if (!debit && e.creditType == QLatin1String("Bank Check")) {
        m.onAccountOf = e.chequeNo;
        m.payMode = QStringLiteral("Bank Cheque");
        m.bankName = e.bankName;
        m.chequeDate = e.chequeDate.isValid() ? e.chequeDate : QDate(1900, 1, 1);
    } else {
        m.onAccountOf = e.remarks;
        m.payMode = debit ? QStringLiteral("DEBIT") : e.creditType;
    }
    // Its number drawn in its own insert, where it always was drawn: before
    // the ledger rows.
    const std::optional<QString> receiptNo = folio::insertNumberedReceipt(db, cashierReceiptPrefix(), day, m);
    if (!receiptNo)
        return refuse(CashierEntryResult::ReceiptsUsedUp);

    CityEntry base;
    base.acNo = ledger->no;
    base.acName = ledger->name;
    // The reference as the box holds it, blanks and all: only Enter in the
    // empty box puts "0" there, which the clerk then sees.
    base.billNo = e.refBillNo;
    base.date = e.date;
    base.perticular = e.remarks;
    base.ref = QStringLiteral("0");
    base.ledgerType = ledger->ledger;
    base.userId = variantText(G().UserId);
    base.sourceKind = source::cashier();

    std::vector<CityEntry> rows;
    if (debit) {
        base.by = QStringLiteral("CHARGE");
        base.dr = amount;
        rows.push_back(base);
    } else {
        base.by = QStringLiteral("PAYMENT");
        base.cr = amount;
        base.crType = e.creditType;
        if (route) {
            CityEntry scheme = base;
            scheme.acNo = route->scheme;
            scheme.acName = route->schemeName;
            scheme.card = e.cardTypeName.trimmed();
            scheme.shiftId = 5;  // card collections on the scheme and card type carry no shift
            CityEntry card = scheme;
            card.acNo = cardType->no;
            card.acName = e.cardTypeName.trimmed();
            CityEntry own = base;
            own.card = e.cardTypeName.trimmed();
            own.shiftId = int(G().ShiftId);
            rows = {scheme, card, own};
        } else {
            base.person = e.adjustType;
            base.type = QStringLiteral("Beverage");
            base.shiftId = int(G().ShiftId);
            rows.push_back(base);
        }
    }
    {
        // The ledger rows on the day the date picker gives, a closed one too;
        // the receipt and the audit row on the business date held.
        const PastDayWrite entryDay(db, day, pickedDay, e.date);
        post(db, rows);
    }

    // On the day the entry is booked, as its receipt and ledger rows are.
    ClerkContext clerk = clerkContext();
    clerk.businessDate = day.dateFor(db);
    writeAudit(db, clerk, QStringLiteral("Debit/Credit Entry Form"),
               e.entryType + QStringLiteral(" - ") + e.amountText.trimmed() + QStringLiteral("Tk."),
               QStringLiteral("Bill No-") + base.billNo);
    t.commit();
    CashierEntryResult r;
    r.receiptNo = *receiptNo;
    r.rows = int(rows.size());
    return r;
}

}  // namespace

CashierEntryResult saveCashierEntry(Database& db, const CashierEntry& e)
{
    return saveCashierEntry(db, e, G().BusinessDate);
}

CashierEntryResult saveCashierEntry(Database& db, const CashierEntry& e, const QDate& shownDay)
{
    const QString ledgerName = e.ledgerName.trimmed();
    if (e.amountText.trimmed().isEmpty() || e.entryType.trimmed().isEmpty() || ledgerName.isEmpty())
        return refuse(CashierEntryResult::Incomplete);
    if (!entryTypes().contains(e.entryType))
        return refuse(CashierEntryResult::BadEntryType);
    if (e.entryType == QLatin1String("CREDIT") && !creditTypes().contains(e.creditType))
        return refuse(CashierEntryResult::BadCreditType);
    const std::optional<Money> amount = parseAmount(e.amountText);
    if (!amount || amountFault(*amount) != AmountFault::None)
        return refuse(CashierEntryResult::BadAmount);
    CashierEntryResult r;
    const PastDayKey<PastDayRight::CashierEntry> pickedDay;
    db.retrying([&] { r = saveOnce(db, pickedDay, e, *amount, ledgerName, shownDay); });
    return r;
}

QStringList cashierLedgerNames(Database& db)
{
    return namesOf(db,
                   QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO NOT IN (SELECT AccountNo FROM "
                                  "CityAccountSettings WHERE SetName = ?) ORDER BY CA_NAME"),
                   {settingSets::cashierLedgerExcluded()});
}

bool isCardBank(Database& db, const QString& ledgerAccountNo)
{
    return isInSet(db, ledgerAccountNo, settingSets::cashierCardBanks());
}

QStringList cashierCardTypeNames(Database& db, const QString& ledgerAccountNo)
{
    if (isCardBank(db, ledgerAccountNo))
        return namesOf(db,
                       QStringLiteral("SELECT a.CA_NAME FROM ca_list a JOIN CityCardTypes t ON t.CardType = a.CA_NO "
                                      "WHERE t.BankAccount = ? ORDER BY a.CA_NAME"),
                       {ledgerAccountNo});
    return namesOf(db,
                   QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO IN (SELECT AccountNo FROM "
                                  "CityAccountSettings WHERE SetName = ?) ORDER BY CA_NAME"),
                   {settingSets::generalCardTypes()});
}

QStringList cashierBankNames(Database& db)
{
    return namesOf(db,
                   QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO IN (SELECT AccountNo FROM "
                                  "CityAccountSettings WHERE SetName = ?) ORDER BY CA_NO"),
                   {QStringLiteral("ChequeBanks")});
}

}  // namespace hotel::accounts
