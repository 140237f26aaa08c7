#pragma once
// The tables of the administration: the three rights tables the
// administrator's window reads, the rate history srt3, the restaurant rates
// tblSetp, the company offers MKTDiscount whose amounts the rate settings
// recompute; then the marketing report rights, the waiter list tblWaiter,
// the shared settings tblAdminSetting (moved into tblSetting by version 4)
// and the police export's view vwPreviousGuest. One schema module, "admin".

namespace hotel::admin {
void registerAdminSchema();
}
