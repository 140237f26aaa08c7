#include "receipt.h"

#include "folio/moneyreceipt.h"

#include <optional>
#include <stdexcept>

namespace hotel::pos {

QString writeReceipt(Database& db, const Desk& d, const BillReceipt& r, const ClerkContext& clerk,
                     const HeldBusinessDate& day)
{
    folio::MoneyReceipt m;
    m.company = r.company;
    m.taka = r.amount;
    m.words = folio::receiptWords(r.amount);
    m.onAccountOf = r.onAccountOf;
    m.payMode = r.payMode;
    m.bankName = r.bankName;
    m.chequeDate = QDate(1900, 1, 1);
    m.userId = clerk.userId;
    // Its number drawn and the receipt written in one statement.
    const std::optional<QString> no = folio::insertNumberedReceipt(db, d.postings.receiptPrefix, day, m);
    if (!no)
        throw std::runtime_error("The day's money receipt numbers are used up.");
    return *no;
}

}  // namespace hotel::pos
