#pragma once
// Opening a window afresh: an open instance is closed (whatever it showed is
// dropped) and a new one is created and loaded, as the sales menu's buttons
// do with the day sheets and the sales call entry.

#include "desktop/forms.h"

namespace hotel {

template <class T>
T& freshForm()
{
    if (QWidget* w = forms::findInstance(typeid(T))) {
        // Forget it first: the closed window is destroyed only later.
        forms::storeInstance(typeid(T), nullptr);
        static_cast<T*>(w)->Unload();
    }
    return form<T>();
}

}  // namespace hotel
