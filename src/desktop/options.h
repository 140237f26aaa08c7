#pragma once
// Clearing options (radio buttons): leaving none of a set chosen.

#include <QAbstractButton>
#include <QButtonGroup>

#include <initializer_list>

namespace hotel::formkit {

// Leaves `option` unchosen. The chosen option of an exclusive set cannot be
// unchosen (the set keeps one chosen): neither the option of an exclusive
// button group nor one among auto-exclusive siblings lets go when told
// setChecked(false). Each exclusivity is lifted for the moment and put back
// as it was, so that the set goes on choosing one at a time.
inline void clearOption(QAbstractButton* option)
{
    if (!option || !option->isChecked())
        return;
    QButtonGroup* group = option->group();
    const bool groupExclusive = group && group->exclusive();
    const bool autoExclusive = option->autoExclusive();
    if (groupExclusive)
        group->setExclusive(false);
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(autoExclusive);
    if (groupExclusive)
        group->setExclusive(true);
}

inline void clearOptions(std::initializer_list<QAbstractButton*> options)
{
    for (QAbstractButton* o : options)
        clearOption(o);
}

template <class Range>
void clearOptions(const Range& options)
{
    for (auto* o : options)
        clearOption(o);
}

}  // namespace hotel::formkit
