#include "receipt.h"

#include "folio/moneyreceipt.h"

#include <optional>
#include <stdexcept>

namespace hotel::pos {

QString writeReceipt(Database& db, const Desk& d, const BillReceipt& r, const ClerkContext& clerk,
                     const HeldBusinessDate& day)
{
    // A desk whose receipt stores its texts trimmed has them so here, where
    // every receipt of a bill passes.
    auto stored = [&d](const QString& text) { return d.postings.receiptTextsTrimmed ? text.trimmed() : text; };
    folio::MoneyReceipt m;
    m.company = stored(r.company);
    m.taka = r.amount;
    m.words = folio::receiptWords(r.amount);
    m.onAccountOf = stored(r.onAccountOf);
    m.payMode = stored(r.payMode);
    m.bankName = stored(r.bankName);
    m.chequeDate = QDate(1900, 1, 1);
    m.userId = clerk.userId;
    // Its number drawn and the receipt written in one statement.
    const std::optional<QString> no = folio::insertNumberedReceipt(db, d.postings.receiptPrefix, day, m);
    if (!no)
        throw std::runtime_error("The day's money receipt numbers are used up.");
    return *no;
}

}  // namespace hotel::pos
