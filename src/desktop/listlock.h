#pragma once
// A list locked: where a bill's first line fixes what a list holds, the list
// stays where it stands, enabled, in its place in the Tab order, its text in
// the normal colours, and its leave runs as ever; only what would change its
// entry is refused. An editable list's text takes no typing; no list steps
// through its entries by Up, Down, Page Up, Page Down or a typed letter, nor
// by the wheel, and neither F4 nor a press on it opens its pop-up (a press
// still gives it the focus). A disabled list would instead be greyed, skipped
// by Tab and never left, so a leave the window runs there would be lost.

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "desktop/formkit.h"

namespace hotel::formkit {

inline bool listLocked(const QComboBox* list) { return list->property("formkitListLocked").toBool(); }

inline void lockList(QComboBox* list, bool locked)
{
    if (!list->property("formkitListLockHooked").toBool()) {
        list->setProperty("formkitListLockHooked", true);
        EventHook::install(list, QEvent::KeyPress, [list](QEvent* e) {
            if (!listLocked(list))
                return false;
            const auto* key = static_cast<QKeyEvent*>(e);
            const int k = key->key();
            if (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown
                || k == Qt::Key_F4)
                return true;
            // Home and End move along an editable list's text; a list with no
            // text box steps to its first or last entry by them.
            if (k == Qt::Key_Home || k == Qt::Key_End)
                return !list->isEditable();
            // A letter typed into a list with no text box steps to the entry
            // it begins; an editable list's read-only text refuses it itself.
            return !list->isEditable() && !key->text().isEmpty() && key->text().at(0).isPrint();
        }, asField);
        EventHook::install(list, QEvent::Wheel, [list](QEvent*) { return listLocked(list); }, asField);
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick})
            EventHook::install(list, t, [list](QEvent*) {
                if (!listLocked(list))
                    return false;
                list->setFocus(Qt::MouseFocusReason);
                return true;
            }, {});
    }
    list->setProperty("formkitListLocked", locked);
    if (QLineEdit* text = list->lineEdit())
        text->setReadOnly(locked);
}

}  // namespace hotel::formkit
