#include "giftshoprebill.h"

#include "giftshop.h"

namespace hotel::giftshop {

pos::RebillPart giftShopRebillPart()
{
    pos::RebillPart p;
    p.window = QStringLiteral("frmGiftShopRebill");
    p.caption = QStringLiteral("Giftshop Bill Update...");
    // No right of its own: the administrator's hub is its one opener.
    p.auditTitle = QStringLiteral("Giftshop Bill Edit");
    p.auditWords = {QStringLiteral("Price: {price}, Amount: {net}, Payable: {amount}, Pay Mode: {mode}"),
                    QStringLiteral("Discount %: {discount}, Charge To: {chargeTo}")};
    p.plainModes = {QStringLiteral("Cash"), QStringLiteral("Complimentary"), QStringLiteral("Void"),
                    QStringLiteral("House Use")};
    p.payModes = {QStringLiteral("Cash"),          QStringLiteral("Room Transfer"), QStringLiteral("Credit"),
                  QStringLiteral("Complimentary"), QStringLiteral("House Use"),     QStringLiteral("Void")};
    p.backDate = false;
    p.postingText = QStringLiteral("Rebill Posting (Giftshop Module)");
    p.excludedRooms = {2000};
    p.cardAccountSet.clear();  // no "Credit Card" here
    p.companyExcludedSet = QStringLiteral("GiftShopNonCompanyAccounts");
    pos::windowOfBillUpdate(p);
    // The label keeps the bill's earlier pay mode whatever Charge To holds.
    p.chargeToShowsGroupMaster = false;
    return p;
}

pos::RebillResult rebillGiftShopBill(Database& db, const pos::Rebill& in, const ClerkContext& clerk)
{
    pos::Rebill r = in;
    r.folioTitle = QStringLiteral("Gift Shop");
    return pos::rebillBill(db, giftShopDesk(), r, clerk);
}

}  // namespace hotel::giftshop
