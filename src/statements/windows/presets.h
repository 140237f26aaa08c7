#pragma once
// The revenue windows' presets, applied by control name ("visible": control
// -> bool, "ticked": option names, "enabled": control -> bool). Unlike
// formkit::applyPreset, preset dates are not applied: these windows show the
// date they load.

#include <QRadioButton>
#include <QVariantMap>
#include <QWidget>

namespace hotel::reports {

inline void applyPreset(QWidget* form, const QVariantMap& how)
{
    const QVariantMap visible = how.value(QStringLiteral("visible")).toMap();
    for (auto it = visible.cbegin(); it != visible.cend(); ++it)
        if (QWidget* w = form->findChild<QWidget*>(it.key()))
            w->setVisible(it.value().toBool());
    for (const QString& t : how.value(QStringLiteral("ticked")).toStringList())
        if (auto* o = form->findChild<QRadioButton*>(t))
            o->setChecked(true);
    const QVariantMap enabled = how.value(QStringLiteral("enabled")).toMap();
    for (auto it = enabled.cbegin(); it != enabled.cend(); ++it)
        if (QWidget* w = form->findChild<QWidget*>(it.key()))
            w->setEnabled(it.value().toBool());
}

}  // namespace hotel::reports
