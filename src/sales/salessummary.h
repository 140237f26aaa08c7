#pragma once
// The sales summary of the sales report window: for every sales executive
// (a user whose sales permission reads as a number of at least 1) the sales
// calls and tele-sales calls dated in the period, and the rows of five of the
// day sheets (banquet leads, offer letters, guest entertainments, other
// activities, comments) entered in it by that user. Both ends included.
//
// One selection gives one row per executive with the seven counts; the window
// prints it and salesSummary reads it, so the report and the figures are one
// query, however many rows the tables hold.

#include "core/db.h"
#include "reportengine/report.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace hotel::sales {

struct SalesSummaryLine {
    QString userId;
    QString userName;
    int salesCalls = 0;
    int teleSalesCalls = 0;
    int banquetLeads = 0;
    int offerLetters = 0;
    int guestEntertainments = 0;
    int otherActivities = 0;
    int comments = 0;
};

// One line per executive, by user id.
QVector<SalesSummaryLine> salesSummary(Database& db, const QDate& from, const QDate& to);

// The summary's print: rptSalesSummary.rpt over the same selection (columns
// UserId, UserName, SalesCalls, TeleSalesCalls, BanquetLeads, OfferLetters,
// GuestEntertainments, OtherActivities, Comments, Total), the period as
// forTitle.
report::ReportRequest salesSummaryReport(Database& db, const QDate& from, const QDate& to);

}  // namespace hotel::sales
