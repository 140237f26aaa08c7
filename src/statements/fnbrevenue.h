#pragma once
// The room and F & B revenue summary of a period: twenty heads (rooms, the
// restaurant's order types, banquet and conference, the halls and the other
// departments) as data, each with its sales, adjustment, food and beverage
// sources. A run sums every source on the head engine (one SELECT per
// relation) and replaces the workstation's rows of tblFNBRev in one
// transaction; the print lists them by fldId.
//
//   runFnbRevenue(db, {first, last});
//   report::ReportLaunch(fnbRevenueRequest(db, {first, last}));

#include "headengine.h"

#include "reportengine/report.h"

namespace hotel::reports {

// Where a head's food, beverage and gross figures come from.
enum class Gross {
    Sales,            // food and beverage 0, gross the sales amount
    FoodAndBeverage,  // food and beverage from their own sources, gross their sum
    SalesAsBeverage,  // the sales amount is beverage and gross, food 0
};

struct FnbHead {
    int id = 0;       // fldId, the printed order
    int group = 0;    // fldGroup: 1 rooms, 2 food and beverage and the halls, 3 other departments
    QString name;     // fldHead, stored as written
    bool covers = true;  // fldCover counts the sales rows (Room Revenue: 0)
    Gross gross = Gross::Sales;
    std::vector<Source> sales;        // their figures are added
    std::vector<Source> adjustments;  // credit, service and VAT taken back
    std::vector<Source> food, beverage;
};

using FnbHeadTable = std::vector<FnbHead>;

const FnbHeadTable& fnbRevenueHeads();

// One row of tblFNBRev.
struct FnbRow {
    const FnbHead* head = nullptr;
    qint64 cover = 0;
    Money food, beverage, gross, adjustment, net, tips, service, vat, total;
};

// The heads' figures over the period, both ends included.
std::vector<FnbRow> computeFnbRevenue(Database& db, const FnbHeadTable& heads, const DateSpan& period);

// Computes the heads and replaces this workstation's rows of tblFNBRev.
std::vector<FnbRow> runFnbRevenue(Database& db, const DateSpan& period);

// "Date  Between :  March - 01, 2024  To  March - 31, 2024"
QString fnbRevenueTitle(const DateSpan& period);

// The print of the workstation's rows.
report::ReportRequest fnbRevenueRequest(const Database& db, const DateSpan& period);

}  // namespace hotel::reports
