#pragma once
// The menu rights of a user row (tblUser): which items of each top menu of
// the main window the user may open, kept as a short text of item codes per
// menu. The user editor frmUserPesk has one check box per top menu and per
// item; menuRights() describes them all, permissionText() turns ticked boxes
// into the stored text and permissionBoxes() a stored text back into ticks.
//
// The rule: an unticked top box stores "0"; a ticked one stores "1" or "0"
// for the item of code "1", then the codes of the other ticked items in code
// order. Codes are "1" to "9", then "E", "F", "G" onward. So the front desk
// with Registration and Service Entry ticked is "025", with all twelve items
// "123456789EFG", with only its top box ticked "0", and with only Foreign
// Exchange "0E" (whose leading number 0 the main window reads as no right).

#include <QString>
#include <QStringList>
#include <QVector>

namespace hotel::admin {

struct MenuItemBox {
    QChar code;
    QString box;        // the check box's name on the user editor
    QString caption;
    bool hidden = false;  // not shown; its stored value still goes in and out
    // A hidden box shows when the installation shows this main-window item
    // or menu (kShownMenuItemsKey), so that the right can be granted.
    QString shownWith;
};

struct MenuRight {
    QString column;       // the tblUser column
    QStringList topBoxes; // one box, or the two of the Reports menu
    QString topCaption;   // of the first top box
    QString frame;        // the "Sub Menu" frame of the first top box
    bool hidden = false;  // the top box and its frame are not shown
    QString shownWith;    // hidden: the main window's menu that shows them (kShownMenuItemsKey)
    // The main window's menu these rights open, where its caption is not the
    // top box's (the outlet's name): "Fine dine" for "Velmor".
    QString menuCaption;
    QVector<MenuItemBox> items;  // in code order
};

// The thirteen permission texts, in the order the loading reads them:
// menu_Account, Menu_HK, menu_FDesk, menu_Ban, menu_BC, menu_Res1, menu_Bar,
// mnu_Rest3, menu_Res4, menu_Res5, menu_Store, menu_SPA, menu_Report.
const QVector<MenuRight>& menuRights();
const MenuRight* menuRight(const QString& column);

// The codes in order: "1".."9", "E".."Z" ("A" to "D" are not used).
QChar codeAt(int index);

// The stored text of a menu from its top box and the codes of its ticked items.
QString permissionText(bool topTicked, const QString& tickedCodes);

struct Ticks {
    bool top = false;
    QString codes;        // the codes to tick, in code order, each once
};
// How a stored text loads: anything but "0" ticks the top box, then every
// character that is a code of the menu ticks its item. An empty text ticks
// the top box and nothing else.
Ticks permissionBoxes(const MenuRight& menu, const QString& stored);

// The two plain flags: menu_general needs both "General Menu" and "Change
// Password"; every other flag is its box.
inline QString flagText(bool ticked) { return ticked ? QStringLiteral("1") : QStringLiteral("0"); }
inline bool flagTicked(const QString& stored) { return stored != QLatin1String("0"); }

}  // namespace hotel::admin
