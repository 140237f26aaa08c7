#include "revenueheads.h"

#include "outlets/outlet.h"

namespace hotel::reports {

namespace {

const QStringList kHouse = {QStringLiteral("2000")};

// A folio-ledger charge: live lines of the codes, every room.
Source ledger(QStringList codes)
{
    Source s;
    s.relation = QStringLiteral("s1");
    s.figure = QStringLiteral("ammount");
    s.codes = std::move(codes);
    s.notVoided = true;
    return s;
}

// A folio-ledger charge of the room heads: the house account left out.
Source roomLedger(QStringList codes)
{
    Source s = ledger(std::move(codes));
    s.roomsLeftOut = kHouse;
    return s;
}

// An adjustment: the credit of live lines, the house account left out.
Source adjustment(QStringList codes)
{
    Source s = roomLedger(std::move(codes));
    s.figure = QStringLiteral("credit");
    return s;
}

// Settled bills of a sales view, the free pay words left out.
Source sales(const QString& view, QStringList codes = {})
{
    Source s;
    s.relation = view;
    s.figure = QStringLiteral("ammount");
    s.codes = std::move(codes);
    s.payWords = true;
    return s;
}

// Registered function items, bills settled as complimentary or void left out.
Source functionItems(QStringList types, const QString& hall = {})
{
    Source s;
    s.relation = QStringLiteral("tblfun_dtl_dtl");
    s.figure = QStringLiteral("amount");
    s.itemTypes = std::move(types);
    s.hall = hall;
    s.settledAsPaid = true;
    return s;
}

Head head(double id, int group, const char* name, Cover cover, std::vector<Source> sources,
          Sign sign = Sign::AsSummed)
{
    return Head{id, group, QString::fromUtf8(name), sign, cover, std::move(sources)};
}

QStringList codes(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* c : list)
        out << QString::fromLatin1(c);
    return out;
}

}  // namespace

const HeadTable& revenueStatementHeads()
{
    static const HeadTable heads = [] {
        // The bills of every outlet that names the main restaurant's posting view.
        const QString restaurant = required(outlets::mainRestaurant().reports).postingView;
        const QStringList food = codes({"FOOD", "BEVERAGE"});
        const QStringList halls = codes({"BANQUET HALL", "CONFERENCE HALL"});
        Source roomCharge = roomLedger(codes({"SR001", "SN001"}));
        roomCharge.positiveToday = true;
        return HeadTable{
            // ---- rooms
            head(1, 1, "Room Charge", Cover::None, {roomCharge}),
            head(1.1, 1, "Extra Bed", Cover::None, {roomLedger(codes({"SM003"}))}),
            head(2, 1, "Adjustment", Cover::None, {adjustment(codes({"DR001", "DM003", "DN001"}))}, Sign::Negated),
            // ---- food and beverage
            head(3, 2, "Restaurant Sales", Cover::Persons, {sales(restaurant, codes({"SBA01", "SLA01", "SDA01", "SSA01"}))}),
            head(3.1, 2, "Room Service Sales", Cover::Persons,
                 {sales(restaurant, codes({"SBA02", "SLA02", "SDA02", "SSA02"}))}),
            head(3.2, 2, "Outside Catering", Cover::Persons,
                 {sales(restaurant, codes({"SBA04", "SLA04", "SDA04", "SSA04"}))}),
            head(3.2, 2, "Tolvex Bar Sales", Cover::Persons, {sales(QStringLiteral("vwAllSalesTips_K"))}),
            head(5, 2, "Banquet Food & Beverage", Cover::Lines,
                 {ledger(codes({"SBA05"})), functionItems(food, QStringLiteral("BAN"))}),
            head(6, 2, "Conference Food & Beverage", Cover::Lines,
                 {ledger(codes({"SBA06"})), functionItems(food, QStringLiteral("CON"))}),
            head(7, 2, "Adjustment", Cover::None,
                 {adjustment(codes({"DRS01", "DRS02", "DTA01", "DRS04", "DBQ01", "DCN01", "DJS05", "DBR01"}))},
                 Sign::Negated),
            // ---- halls and equipment
            head(8, 3, "Banquet Hall Rent", Cover::Lines,
                 {ledger(codes({"SC001"})), functionItems(halls, QStringLiteral("BAN"))}),
            head(9, 3, "Conference Hall Rent", Cover::Lines,
                 {ledger(codes({"JSC01"})), functionItems(halls, QStringLiteral("CON"))}),
            head(10, 3, "Equipments", Cover::Lines,
                 {ledger(codes({"JSS01"})), functionItems(codes({"EQUIPEMENT", "OTHERS"}))}),
            head(11, 3, "Adjustment", Cover::None, {adjustment(codes({"DC001", "DJC01", "DJS01", "DDL01"}))},
                 Sign::Negated),
            // ---- minibar and laundry
            head(12, 4, "Mini-Fridge", Cover::Lines, {ledger(codes({"SM001"}))}),
            head(13, 4, "Laundry", Cover::Lines, {ledger(codes({"SL002"}))}),
            head(14, 4, "Adjustment", Cover::None, {adjustment(codes({"DM001", "DL002"}))}, Sign::Negated),
            // ---- other services
            head(15, 7, "Transport Charge", Cover::Lines, {ledger(codes({"SR002"}))}),
            head(19, 7, "Telephone", Cover::Lines, {ledger(codes({"SP001", "SP002", "SP003"}))}),
            head(20, 7, "Business Center", Cover::Lines, {ledger(codes({"BC001"}))}),
            head(21, 7, "Driver Accommodation", Cover::Lines, {ledger(codes({"JSS06"}))}),
            head(23, 7, "Health Club", Cover::Lines, {ledger(codes({"JSS13"}))}),
            head(24, 7, "Swimming Pool", Cover::Lines, {ledger(codes({"SSW01"}))}),
            head(25, 7, "SPA Service", Cover::Lines, {sales(QStringLiteral("vwAllSalesTipsSPA"))}),
            // A voided gift-shop line is no sale, like every other voided line.
            head(25.1, 7, "Gift Shop", Cover::Lines, {ledger(codes({"JSS03"}))}),
            head(26, 7, "Misc. Charge", Cover::Lines, {ledger(codes({"SM002"}))}),
            head(28, 7, "Adjustment", Cover::None,
                 {adjustment(codes({"DP001", "DP002", "DP003", "DBC01", "DJS05", "DJS06", "DJS08", "DJS11", "DJS12",
                                    "DJS13", "DSW01", "DJS04", "DM002", "DR002", "DJS03"}))},
                 Sign::Negated),
        };
    }();
    return heads;
}

namespace {

// The 24 heads; `vat` only renames head 13.
HeadTable serviceVatHeads(bool vat)
{
    const QString restaurant = required(outlets::mainRestaurant().reports).postingView;
    auto paid = [](Source s) {
        s.payWords = true;
        return s;
    };
    // Function items of a hall: hall rent, equipment and payments have heads
    // (or no place) of their own, so an item counts once in the statement.
    auto hallFood = [](const char* hall) {
        Source s = functionItems({}, QString::fromLatin1(hall));
        s.itemTypesLeftOut = codes({"BANQUET HALL", "CONFERENCE HALL", "EQUIPEMENT", "PAYMENT"});
        return s;
    };
    // The adjustments of the outlets, halls and services: posted on any room,
    // the house account of held bills included (only the room heads leave it out).
    auto anyRoomAdjustment = [](QStringList list) {
        Source s = adjustment(std::move(list));
        s.roomsLeftOut.clear();
        return s;
    };
    Source roomCharge = roomLedger(codes({"SR001", "SM003", "SN001"}));
    return HeadTable{
        head(1, 1, "Room Charge", Cover::None, {roomCharge}),
        head(2, 1, "Adjustment", Cover::None, {adjustment(codes({"DR001", "DM003", "DN001"}))}, Sign::Negated),
        head(3, 2, "Restaurant", Cover::Lines, {sales(restaurant, codes({"SBA01", "SLA01", "SDA01", "SSA01", "SBF01"}))}),
        head(4, 2, "Fribo Bar", Cover::Lines, {sales(restaurant, codes({"SBA02", "SLA02", "SDA02", "SSA02"}))}),
        head(5, 2, "Bakery", Cover::Lines, {sales(restaurant, codes({"SBA03", "SLA03", "SDA03", "SSA03"}))}),
        head(6, 2, "Takeaway", Cover::Lines, {sales(restaurant, codes({"SBA04", "SLA04", "SDA04", "SSA04"}))}),
        head(7, 2, "Banquet (F & B)", Cover::Lines,
             {sales(restaurant, codes({"SBA05", "SLA05", "SDA05", "SSA05"})), hallFood("Ban")}),
        head(8, 2, "Beverage", Cover::Lines, {paid(ledger(codes({"JSS05"})))}),
        head(9, 2, "Equipments", Cover::Lines, {paid(ledger(codes({"JSS01"}))), functionItems(codes({"EQUIPEMENT"}))}),
        // Only bills without a code.
        head(10, 2, "Ball Room", Cover::Lines, {sales(restaurant, {QStringLiteral("")})}),
        head(11, 2, "Conference Room (F & B)", Cover::Lines,
             {sales(restaurant, codes({"SBA06", "SLA06", "SDA06", "SSA06"})), hallFood("Con")}),
        head(12, 2, "Banquet Hall Rent", Cover::Lines,
             {paid(ledger(codes({"SC001"}))), functionItems(codes({"BANQUET HALL"}))}),
        head(13, 2, vat ? "Conference Room Rent" : "Conference Hall Rent", Cover::Lines,
             {paid(ledger(codes({"JSC01"}))), functionItems(codes({"CONFERENCE HALL"}))}),
        head(14, 2, "Adjustment", Cover::None,
             {anyRoomAdjustment(
                 codes({"DRS01", "DRS02", "DTA01", "DBQ01", "DCN01", "DC001", "DJS05", "DBR01", "DJC01", "DJS01"}))},
             Sign::Negated),
        head(15, 3, "Mini-Fridge", Cover::None, {ledger(codes({"SM001"}))}),
        head(16, 3, "Laundry", Cover::None, {ledger(codes({"SL002"}))}),
        head(17, 3, "Telephone", Cover::None, {ledger(codes({"SP001", "SP002", "SP003"}))}),
        head(18, 3, "Gift Shop", Cover::None, {sales(QStringLiteral("vwAllSalesGFTips"))}),
        head(19, 3, "SPA", Cover::None, {ledger(codes({"JSS04"}))}),
        head(20, 3, "Fitness Center", Cover::None, {ledger(codes({"JSS13"}))}),
        head(21, 3, "Business Center", Cover::None, {ledger(codes({"BC001"}))}),
        head(22, 3, "Transport Charge", Cover::None, {ledger(codes({"SR002"}))}),
        head(23, 3, "Misc. Charge", Cover::None, {ledger(codes({"SM002"}))}),
        // The minibar adjustment is taken off the VAT as off the service
        // charge, and every telephone adjustment code goes with DP001.
        head(24, 3, "Adjustment", Cover::None,
             {anyRoomAdjustment(codes({"DL002", "DP001", "DP002", "DP003", "DJS03", "DJS04", "DJS13", "DBC01", "DR002", "DM002",
                                "DM001"}))},
             Sign::Negated),
    };
}

}  // namespace

const HeadTable& serviceChargeHeads()
{
    static const HeadTable heads = serviceVatHeads(false);
    return heads;
}

const HeadTable& vatHeads()
{
    static const HeadTable heads = serviceVatHeads(true);
    return heads;
}

}  // namespace hotel::reports
