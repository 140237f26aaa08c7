#pragma once
// What the revenue windows share: controls named as the program names them,
// and the openers' presets applied by control name ("visible": control ->
// bool, "ticked": option names, "enabled": control -> bool).

#include <QRadioButton>
#include <QVariantMap>
#include <QWidget>

namespace hotel::reports {

template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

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
