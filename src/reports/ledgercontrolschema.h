#pragma once
// The guest ledger control sheet's and the in-house summary bill's work
// tables (one set of rows per workstation) and the views they and their
// prints read: module "ledgercontrol".

namespace hotel::reports {
void registerLedgerControlSchema();
}
