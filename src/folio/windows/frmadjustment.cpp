/*
 * Shows the split picker under its own name and caption, then stores the caller its pick goes to.
 */
#include "frmadjustment.h"

namespace hotel {

frmAdjustment::frmAdjustment()
    : frmAdjustmentSplit(Look{QStringLiteral("frmAdjustment"), QStringLiteral("Adjustment Hold Bill...")})
{
}

void frmAdjustment::openFor(Caller caller)
{
    frmAdjustment& f = showForm<frmAdjustment>();
    f.m_caller = std::move(caller);
}

}  // namespace hotel
