#pragma once
// The guest ledger control sheet's and the in-house summary bill's work
// tables (one set of rows per workstation) and the views they and their
// prints read: module "ledgercontrol".

namespace hotel::reports {
// The lines of a stay's in-house bill: its head row carries each one's text
// in fldLine1 .. fldLine30 (fldLine31 is written by no line).
inline constexpr int kBillLines = 30;

void registerLedgerControlSchema();
}
