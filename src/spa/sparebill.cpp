#include "sparebill.h"

#include "spadesk.h"
#include "spaschema.h"

namespace hotel::spa {

pos::RebillPart spaRebillPart()
{
    pos::RebillPart p;
    p.window = QStringLiteral("frmSPARebill");
    p.caption = QStringLiteral("SPA Bill Update...");
    p.right = QStringLiteral("UserReport");
    p.auditTitle = QStringLiteral("SPA Bill Edit");
    p.auditWords = {QStringLiteral("Price: {price}, Amount: {net}, Payable: {amount}, Pay Mode: {mode}"),
                    QStringLiteral("Discount %: {discount}, Charge To: {chargeTo}")};
    p.plainModes = {QStringLiteral("Cash"), QStringLiteral("Complimentary"), QStringLiteral("Void"),
                    QStringLiteral("House Use")};
    // Its own card routing, made from the multi payment's: the installation's
    // mapping less the accounts the SPA charges alone (HA0118 to HA0121 in
    // the rebill's list).
    p.routingCaller = rebillCaller();
    p.bankParticularAccounts = {QStringLiteral("HA0131"), QStringLiteral("HA0019"), QStringLiteral("HA0122"),
                                QStringLiteral("HA0123"), QStringLiteral("HA0124")};
    p.payModes = {QStringLiteral("Cash"),          QStringLiteral("Room Transfer"), QStringLiteral("Credit"),
                  QStringLiteral("Credit Card"),   QStringLiteral("Complimentary"), QStringLiteral("House Use"),
                  QStringLiteral("Void")};
    p.backDate = false;
    p.postingSuffix = QStringLiteral(" _ SPA Service");
    p.ownRowNamesCard = true;
    p.ownRowNameAsChosen = true;  // " MASTER HA0118  _ SPA Service", its AC_NAME trimmed
    p.cardAsChosen = true;
    p.postingText = QString();
    p.gridOrder = QStringLiteral("Roomno");
    p.billColumn = QStringLiteral("SL No");
    p.chargeToEnterSaves = false;
    p.excludedRooms = {};
    p.folioCode = rebillCode();
    p.roomReason = QStringLiteral("Credit to ");
    p.accountReasonIsChargeTo = true;
    p.plainPartsZero = true;
    p.routedCardPairOnly = true;
    p.kotMainIsBill = true;
    // Its folio line's discount is the one the window shows, to the whole Taka.
    p.folioDiscountAsShown = true;
    // Its folio line names neither the SPA's outlet number nor a shift.
    p.folioLineNamesDesk = false;
    p.accountRefIsRoom = true;
    p.cardAccountSet = rebillCardSet();
    p.companyExcludedSet = rebillCompanyExcludedSet();
    pos::windowOfBillUpdate(p);
    // The label keeps the bill's earlier pay mode whatever Charge To holds.
    p.chargeToShowsGroupMaster = false;
    p.placement = Placement::TopLeft;
    return p;
}

pos::RebillResult rebillSpaBill(Database& db, const pos::Rebill& in, const ClerkContext& clerk)
{
    pos::Rebill r = in;
    r.folioTitle = spaDesk().postings.postedTitle;
    return pos::rebillBill(db, spaDesk(), r, clerk);
}

}  // namespace hotel::spa
