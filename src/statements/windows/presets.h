#pragma once
// The revenue windows' presets, applied by control name ("visible": control
// -> bool, "ticked": option names, "enabled": control -> bool). Unlike
// formkit::applyPreset, preset dates are not applied: these windows show the
// date they load.

#include "desktop/formkit.h"

#include <QVariantMap>
#include <QWidget>

namespace hotel::reports {

inline void applyPreset(QWidget* form, QVariantMap how)
{
    how.remove(QStringLiteral("dates"));
    formkit::applyPreset(form, how);
}

}  // namespace hotel::reports
