#pragma once
// The one table from window to right. Every registered window has a row;
// the main window's check (frmMDIHotel::openingRefusal) reads it for every
// opening, whichever menu, toolbar button, hub entry or window opens it, or
// windows::open by name. A row lists the ways the right may be held: any one
// of them opens the window. A window that another window opens, without a
// right of its own, takes the right of the window it is opened from.
//
// A row's note says why a window is open to all, why it checks itself, or
// which right a deliberate hand-over skips.

#include <QString>
#include <QVector>

namespace hotel::shell {

struct Grant {
    enum class Kind {
        Menu,        // the menu items and toolbar buttons that open the window, as the user's gating enables them
        HubEntry,    // an entry of the administrator's window (`name`: its control), on the hub's own rights
        HubReport,   // a report option of the administrator's window (`name`: its control), by the report's level
        OpenedFrom,  // opened by a button of the window `name`: whoever may open that one may open this one
        OpenToAll,   // every user who has logged in
        OwnCheck,    // the window's opening checks its own right (and says so itself)
        AdministratorOnly,  // the menus open it for an Administrator alone, or nothing opens it (the note says)
    };
    Kind kind;
    QString name;
};

struct WindowRight {
    QString window;
    QVector<Grant> grants;
    QString note;
};

// Every row; windows in the case the registry compares (any).
const QVector<WindowRight>& windowRights();
// The row of a window (letter case ignored), or nullptr.
const WindowRight* windowRightOf(const QString& window);

// The window a menu or toolbar command opens ("frmhotel1", or the window of
// a command of its own such as "@guestlist:FrameAdvance"); empty for a
// command that opens no window of the registry.
QString windowOfCommand(const QString& command);

}  // namespace hotel::shell
