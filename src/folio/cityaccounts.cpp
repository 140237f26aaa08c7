/*
 * Reads city ledger accounts for folio payments and hands finished rows on for posting. The list
 * readers share one helper that runs a select and returns its texts; set membership, tested in the
 * SQL, decides which accounts a list shows. accountNoOfName turns a listed name back into a
 * number, and paymentAccount takes such a number to find the commission and card routing. Account
 * data is not kept between calls, so a changed setting shows at the next read.
 */
#include "cityaccounts.h"

#include "accounts/cityposting.h"
#include "core/rows.h"

namespace hotel::folio {

namespace {

// Null names are dropped but duplicates stay, so the list follows the select's order and may be
// shorter than the rows read.
QStringList names(Database& db, const QString& sql, const Params& params)
{
    QStringList out;
    const RecordSet rs = db.query(sql, params);
    // The read's one column, whatever it is named.
    for (const RecordRow& row : rs.each())
        if (!row.field(0).isNull())
            out << variantText(row.field(0));
    return out;
}

// Each use of this text in a select brings one bound mark with it. Where %1 stands twice, arg()
// fills both places, and the caller must bind two set names in the order the places appear.
QString inSet() { return QStringLiteral("SELECT AccountNo FROM CityAccountSettings WHERE SetName = ?"); }

}  // namespace

bool isInSet(Database& db, const QString& accountNo, const QString& set)
{
    return db.exists(QStringLiteral("SELECT 1 FROM CityAccountSettings WHERE AccountNo = ? AND SetName = ?"),
                     {accountNo, set});
}

QStringList cardAccountNames(Database& db)
{
    // The first name bound is the set to take from, the second the set to leave out; swapped, the
    // list would show mobile-banking accounts that are not card types.
    return names(db,
                 QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO IN (%1) AND CA_NO NOT IN (%1) "
                                "ORDER BY CA_NAME")
                     .arg(inSet()),
                 {sets::cardTypes(), sets::mobileBanking()});
}

QStringList companyAccountNames(Database& db)
{
    // Six marks stand for six names, so a set added to the exclusion needs both a mark and a name.
    return names(db,
                 QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO NOT IN (SELECT AccountNo FROM "
                                "CityAccountSettings WHERE SetName IN (?, ?, ?, ?, ?, ?)) ORDER BY CA_NAME"),
                 {sets::cardSchemes(), sets::reserved(), sets::bankCards(), sets::mobileBanking(),
                  sets::chequeAccount(), sets::cardTypes()});
}

QStringList chequeAccountNames(Database& db)
{
    return names(db, QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO IN (%1) ORDER BY CA_NO").arg(inSet()),
                 {sets::chequeAccount()});
}

QStringList chequeBankNames(Database& db)
{
    return names(db,
                 QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO IN (%1) AND CA_NO NOT IN (%1) ORDER BY CA_NO")
                     .arg(inSet()),
                 {sets::chequeBanks(), sets::bankCards()});
}

QStringList mobileBankingNames(Database& db)
{
    return names(db, QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO IN (%1) ORDER BY CA_NO").arg(inSet()),
                 {sets::mobileBanking()});
}

std::optional<QString> accountNoOfName(Database& db, const QString& name)
{
    // MIN without a GROUP BY gives back a row even when no account matches, with NULL in it; the
    // null test below turns that into nullopt.
    const QVariant v = db.scalar(QStringLiteral("SELECT MIN(CA_NO) FROM ca_list WHERE CA_NAME = ?"), {name});
    if (v.isNull())
        return std::nullopt;
    return variantText(v);
}

std::optional<PaymentAccount> paymentAccount(Database& db, const QString& accountNo)
{
    // The aliases a, t, s and b must match those in the FROM text below. DeliveredName is read
    // from two joins of the same table, so each gets a name of its own.
    static const Columns kAccount =
        Columns(QStringLiteral("ca_list"), QStringLiteral("a"), {"CA_NO", "CA_ADJUST"})
            .join(QStringLiteral("CityCardTypes"), QStringLiteral("t"), {"SchemeAccount", "BankAccount"})
            .join(QStringLiteral("CityAccountSettings"), QStringLiteral("s"), {"DeliveredName AS schemeName"})
            .join(QStringLiteral("CityAccountSettings"), QStringLiteral("b"), {"DeliveredName AS bankName"});
    // The outer joins keep an account that is not a card type. The set names are tested in the ON
    // clauses, because in the WHERE they would drop every account without a scheme or bank row.
    // The marks bind in text order: scheme set, bank set, account.
    const RecordSet rs = db.query(
        kAccount.select("FROM ca_list a "
                       "LEFT JOIN CityCardTypes t ON t.CardType = a.CA_NO "
                       "LEFT JOIN CityAccountSettings s ON s.AccountNo = t.SchemeAccount AND s.SetName = ? "
                       "LEFT JOIN CityAccountSettings b ON b.AccountNo = t.BankAccount AND b.SetName = ? "
                       "WHERE a.CA_NO = ?"),
        {sets::cardSchemes(), sets::bankCards(), accountNo});
    if (rs.isEmpty())
        return std::nullopt;
    PaymentAccount a;
    a.accountNo = rs.text("CA_NO");
    a.commissionPct = rs.isNull("CA_ADJUST") ? Money() : Money::fromSql(rs.value("CA_ADJUST"));
    // A missing CityCardTypes row and a row without a scheme account look the same here: the route
    // stays empty, even if a bank account was read.
    if (!rs.isNull("SchemeAccount"))
        a.route = CardRoute{rs.text("SchemeAccount"), rs.text("schemeName"), rs.text("BankAccount"), rs.text("bankName")};
    return a;
}

// Fields are copied one by one, so a field added to CityRow reaches the ledger only when it is
// copied here as well. The source kind is set here for every row and is not the caller's to
// choose.
void insertCityRows(Database& db, const std::vector<CityRow>& rows)
{
    // The city ledger's posting service writes the rows, marked as a folio
    // payment's, so that a void of the line finds exactly them.
    std::vector<accounts::CityEntry> entries;
    entries.reserve(rows.size());
    for (const CityRow& r : rows) {
        accounts::CityEntry e;
        e.acNo = r.acNo;
        e.acName = r.acName;
        e.ref = r.ref;
        e.billNo = r.billNo;
        e.by = r.by;
        e.dr = r.dr;
        e.cr = r.cr;
        e.date = r.date;
        e.perticular = r.perticular;
        e.crType = r.crType;
        e.card = r.card;
        e.ledgerType = r.ledgerType;
        e.shiftId = r.shiftId;
        e.s1Id = r.s1Id;
        e.type = r.type;
        e.sourceKind = accounts::source::folio();
        entries.push_back(e);
    }
    accounts::post(db, entries);
}

}  // namespace hotel::folio
