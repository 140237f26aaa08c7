#pragma once
// The main window: the MDI host of every working window, with the menu bar and
// toolbar whose items follow the logged-in user's rights, the business-date
// refresh and the exit and log-out.

#include "admin/rights.h"

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <QVector>
#include <functional>

class QAction;
class QMdiArea;
class QMenu;
class QSystemTrayIcon;
class QTimer;
class QToolBar;

namespace hotel {

// The notification-area icon; only whether it is shown matters.
class SysTray {
public:
    bool intray() const { return m_in; }
    void setIntray(bool in);

private:
    bool m_in = false;
    QSystemTrayIcon* m_icon = nullptr;
};

class frmMDIHotel : public QMainWindow {
    Q_OBJECT
public:
    frmMDIHotel();
    ~frmMDIHotel() override;
    void Form_Load() { MDIForm_Load(); }

    void MDIForm_Load();
    void SetGatedMenusVisible(bool visible);
    void GrantAllMenus();
    // Invokable: a day close asks for the new date at once.
    Q_INVOKABLE void Timer1_Timer();
    void Toolbar1_ButtonClick(int button);
    // The close question; `cancel` keeps the window open.
    void MDIForm_QueryUnload(bool& cancel);
    void WriteLogoutAuditRow();
    void mnuExit_Click();

    // A menu item or top menu by name ("mnuRegistration", "mnuFrontdesk").
    QAction* action(const QString& name) const;
    bool isTopMenuVisible(const QString& name) const;
    // The Enabled property as the load set it (a hidden item keeps it too).
    bool isItemEnabled(const QString& name) const;
    bool isButtonEnabled(int n) const;
    // Runs a menu item's command, as choosing it does.
    void choose(const QString& name);
    // Toolbar button 1..40.
    QAction* button(int n) const;
    QString buttonCaption(int n) const;
    // Every window name the menus and toolbar open.
    QStringList windowsOpened() const;
    // Why this user may not open the window, whoever opens it; empty when he
    // may (the check windows::open runs once the load has gated the menus).
    // The window's row of the rights table (shell/windowrights.h) says how
    // its right is held: a menu item or toolbar button that opens it enabled
    // for him (his top menu shown), an entry or report option of the
    // administrator's window on that window's own rights (its sections,
    // options and report levels), or the right of the window that opens it.
    // A window without a row opens for an Administrator alone.
    QString openingRefusal(const QString& window) const;

    // The menus and items hidden from every user as delivered that an
    // installation may show (the site setting kShownMenuItemsKey), in menu
    // order: control name, caption, and the menu it stands in.
    struct ShowableItem {
        QString name, caption, menu;
    };
    static QVector<ShowableItem> showableItems();

    bool roomChartLoaded() const { return m_roomChartLoaded; }
    SysTray cSysTray1;
    QString LogoutAction;
    QMdiArea* mdiArea() const { return m_area; }
    QTimer* Timer1;
    QToolBar* Toolbar1;

    // What ending the program does (tests replace it).
    std::function<void()> endProgram;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenus();
    void buildToolbar();
    void gateUser(const QHash<QString, QString>& row);
    void itemLoop(const QString& top, const QString& column, bool numeric);
    void showButtonOf(const QString& item);
    void loadRoomChart();
    void showSiteItems(const QStringList& names, bool administrator, const QHash<QString, QString>& row);
    void runCommand(const QString& item);
    void showBusinessDate();
    // Gives each toolbar button the access letter of its caption where no
    // shown top menu has that letter: the letter shows underlined and
    // Alt+letter takes the button; where a shown menu has it, the menu keeps
    // it and the button shows its caption plain.
    void letToolbarLetters();
    void endNow();
    QString refusalOf(const QString& window, int depth) const;
    bool menuOpens(const QString& window, QString& caption) const;
    bool hubReachable() const;

    QMdiArea* m_area;
    QHash<QString, QAction*> m_actions;
    QHash<QString, QAction*> m_separators;   // hidden item -> the separator hidden with it
    QHash<QString, QString> m_commands;   // item -> window or special command
    QHash<QString, QString> m_topOf;      // item -> its top menu
    QHash<QString, QString> m_codes;      // item -> the codes that enable it
    QHash<QString, int> m_buttonOf;       // item -> its toolbar button
    QVector<QAction*> m_buttons;          // [1..40]
    bool m_roomChartLoaded = false;
    bool m_administrator = false;
    admin::HubRights m_hubRights;   // the administrator's window's rights of this user, read at the load
    bool m_ending = false;
    QString m_chosen;   // the menu item or toolbar button ("Button12") whose opening runs now
    bool m_refreshFailed = false;
};

}  // namespace hotel
