#pragma once
// The launcher's money reports: the daily collection reports (the money
// collected over a period, with refunds, bank commission and, in the full
// report, tax deductions, other adjustments and the card settlements per
// acquiring bank), the food and beverage summary of the outlets and the
// card commission totals the full report prints.
//
// The totals are computed here, each in one statement whatever the number of
// lines; the parameter row and the summary's work table are this
// workstation's. Logic only.

#include "core/db.h"
#include "core/money.h"
#include "reportengine/report.h"

#include <QDate>
#include <QVector>

namespace hotel::reportdesk {

// The refunds paid out over a period (both ends included), each source summed
// and rounded to the whole Taka before they are added: the folio's refund
// lines (not voided, the house account left out), the reservation advances
// refunded, the restaurant's and the bar's table bookings refunded (what was
// handed back when the booking records it, else the advance) and the banquet
// advances refunded. A source not installed adds nothing.
Money refundTotal(Database& db, const QDate& from, const QDate& to);

// The city ledger's adjustments of a period, the card-scheme accounts left
// out: all of them, the bank commissions of card settlements among them
// (TYPE "FOOD"), and the tax deductions (PERSON TAX, VAT, TDS or AIT).
struct Commissions {
    Money all, food, tax;
    Money other() const { return all - food - tax; }
};
Commissions commissions(Database& db, const QDate& from, const QDate& to);

// One card group of the card settlements: its charges to the card accounts,
// the bank commission of those cards and the net.
struct CardGroupTotal {
    int group = 0;
    QString formula;  // the group's formula stem: "for1VisaMasterCity"
    Money charges, commission;
    Money net() const { return charges - commission; }
};
// prcCardCommission: every configured group (tblCardCommissionGroup), in
// group order, over the period; a group without ledger rows gives zeros.
QVector<CardGroupTotal> prcCardCommission(Database& db, const QDate& from, const QDate& to);

// Selectors 17 and 20: the daily collection report and the full one. Writes
// this workstation's ParaDate row first (the exchange summary reads it);
// `cards` is what the full report printed of the card groups.
report::ReportRequest dailyCollection(Database& db, bool full, const QDate& from, const QDate& to,
                                      QVector<CardGroupTotal>* cards = nullptr);

// prcFnbAllOutlet: this workstation's rows of tblFNBAlloutlet rebuilt for the
// period in one transaction: the main restaurant, the bar, the banquet.
// A failure rolls back (the earlier rows stay) and throws DbError.
void prcFnbAllOutlet(Database& db, const QDate& from, const QDate& to);
// Selector 23: the summary rebuilt, then its request.
report::ReportRequest fnbSummary(Database& db, const QDate& from, const QDate& to);

}  // namespace hotel::reportdesk
