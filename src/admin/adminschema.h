#pragma once
// The tables of the administration: the three rights tables the
// administrator's window reads, the rate history srt3, the restaurant rates
// tblSetp, and the company offers MKTDiscount whose amounts the rate settings
// recompute. One schema module, "admin".

namespace hotel::admin {
void registerAdminSchema();
}
