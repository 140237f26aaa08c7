#pragma once
// The tables of the folio posting: the city ledger and its account master,
// the installation's account sets and card routing, the currencies, the
// money receipts, and the widening of the folio ledger's service charge and
// VAT so that an unrounded amount (54.99945) is stored as computed.

namespace hotel::folio {

void registerFolioSchema();

}  // namespace hotel::folio
