#include "receipt.h"

#include "folio/moneyreceipt.h"

#include <optional>
#include <stdexcept>

namespace hotel::pos {

QString writeReceipt(Database& db, const Desk& d, const BillReceipt& r, const ClerkContext& clerk,
                     const HeldBusinessDate& day)
{
    const std::optional<QString> no = folio::nextReceiptNo(db, d.postings.receiptPrefix, day);
    if (!no)
        throw std::runtime_error("The day's money receipt numbers are used up.");
    folio::MoneyReceipt m;
    m.date = day;
    m.number = *no;
    m.company = r.company;
    m.taka = r.amount;
    m.words = folio::receiptWords(r.amount);
    m.onAccountOf = r.onAccountOf;
    m.payMode = r.payMode;
    m.bankName = r.bankName;
    m.chequeDate = QDate(1900, 1, 1);
    m.userId = clerk.userId;
    folio::insertMoneyReceipt(db, m);
    return *no;
}

}  // namespace hotel::pos
