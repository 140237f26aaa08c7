/*
 * Edits one user at a time: identity, password, personal data and the rights to menus and their
 * items. LoadedUserId decides what a save means: empty stands for a new user, otherwise it is the
 * id the boxes were loaded from. Find_User turns a stored row into ticks and userRecord turns the
 * ticks back, both walking the table admin::menuRights(), from which buildMenus also makes the
 * boxes. The form starts locked; New User or View All User unlocks it, and Cancel or a finished
 * save or delete locks and clears it again.
 */
#include "frmuserpesk.h"

#include "frmreports.h"
#include "frmsearch.h"

#include "admin/usermenus.h"
#include "core/sitesettings.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/password.h"
#include "desktop/ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace hotel {

using formkit::make;

namespace {

const QString kEntryError = QStringLiteral("Entry error");
const QString kOverflow = QStringLiteral("Data Overflow");
const QString kEmpty = QStringLiteral("Empty field can't be stored");

QString caption(const QString& stored)
{
    // A stored caption is written as a box's text: "&&" is the box's own way
    // of showing one "&" (a single one would mark an access key and draw as
    // an underlined blank).
    return stored;
}

// A number as the program reads one typed (Money::parse): "1500" or "12.5",
// never "Nan", "Inf" or "1e5", which are names (a clerk may be called Nan).
bool isNumber(const QString& s) { return Money::parse(s).has_value(); }

}  // namespace

// Builds the boxes, then the rights, then the buttons, and last wires the checks and keys. The
// wiring comes at the end because it captures pointers to boxes that must exist by then.
frmUserPesk::frmUserPesk(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmUserPesk"));
    setWindowTitle(QStringLiteral("User Permission ..."));

    FrameUserIdPassword = make<QGroupBox>(this, "FrameUserIdPassword", QStringLiteral("User Id && Password"));
    auto* g1 = new QGridLayout(FrameUserIdPassword);
    txtUserID = make<QLineEdit>(FrameUserIdPassword, "txtUserID");
    cboStatus = make<QComboBox>(FrameUserIdPassword, "cboStatus");
    cboStatus->addItems({QStringLiteral("Administrator"), QStringLiteral("User")});
    // No status and no validity shown until New User or a picked user gives them.
    formkit::emptyList(cboStatus);
    txtPassword = make<QLineEdit>(FrameUserIdPassword, "txtPassword");
    txtConfirmPW = make<QLineEdit>(FrameUserIdPassword, "txtConfirmPW");
    txtPassword->setEchoMode(QLineEdit::Password);
    txtConfirmPW->setEchoMode(QLineEdit::Password);
    changePassword = make<QCheckBox>(FrameUserIdPassword, "changePassword", QStringLiteral("Can change password at first log on"));
    cboValidity = make<QComboBox>(FrameUserIdPassword, "cboValidity");
    cboValidity->addItems({QStringLiteral("No"), QStringLiteral("Yes")});
    formkit::emptyList(cboValidity);
    CheckGuestRoomrentUpdate = make<QCheckBox>(FrameUserIdPassword, "CheckGuestRoomrentUpdate", QStringLiteral("Guest roomrent update"));
    CheckMarketingComRefSerVATUpdate = make<QCheckBox>(FrameUserIdPassword, "CheckMarketingComRefSerVATUpdate",
                                                       QStringLiteral("Marketing Company Reference/Service/VAT Update"));
    CheckConfirmation = make<QCheckBox>(FrameUserIdPassword, "CheckConfirmation", QStringLiteral("Backdate Rebill && Void"));
    // A label is added at row and its field at row++, so the pair shares a line and a new pair can
    // be put between others without renumbering.
    int row = 0;
    g1->addWidget(new QLabel(QStringLiteral("Enter a User Id"), FrameUserIdPassword), row, 0);
    g1->addWidget(txtUserID, row++, 1);
    g1->addWidget(new QLabel(QStringLiteral("Status"), FrameUserIdPassword), row, 0);
    g1->addWidget(cboStatus, row++, 1);
    g1->addWidget(new QLabel(QStringLiteral("Enter a Password"), FrameUserIdPassword), row, 0);
    g1->addWidget(txtPassword, row++, 1);
    g1->addWidget(new QLabel(QStringLiteral("Confirm Password"), FrameUserIdPassword), row, 0);
    g1->addWidget(txtConfirmPW, row++, 1);
    g1->addWidget(changePassword, row++, 0, 1, 2);
    g1->addWidget(new QLabel(QStringLiteral("Validity"), FrameUserIdPassword), row, 0);
    g1->addWidget(cboValidity, row++, 1);
    for (QCheckBox* c : {CheckGuestRoomrentUpdate, CheckMarketingComRefSerVATUpdate, CheckConfirmation})
        g1->addWidget(c, row++, 0, 1, 2);

    FramePersonalInformation = make<QGroupBox>(this, "FramePersonalInformation", QStringLiteral("Personal Information"));
    auto* g2 = new QGridLayout(FramePersonalInformation);
    txtUserName = make<QLineEdit>(FramePersonalInformation, "txtUserName");
    txtDesignation = make<QLineEdit>(FramePersonalInformation, "txtDesignation");
    dtpJdate = make<QDateEdit>(FramePersonalInformation, "dtpJdate");
    dtpJdate->setCalendarPopup(true);
    dtpJdate->setDisplayFormat(longDateFormat());
    cboDepartment = make<QComboBox>(FramePersonalInformation, "cboDepartment");
    // Editable, so that a department outside the five listed can be typed, and Find_User can show
    // one that is stored.
    cboDepartment->setEditable(true);
    cboDepartment->addItems({QStringLiteral("Food And Beverage"), QStringLiteral("Front Office"),
                             QStringLiteral("House Keeping"), QStringLiteral("IT"), QStringLiteral("Maintenance")});
    g2->addWidget(new QLabel(QStringLiteral("User Name"), FramePersonalInformation), 0, 0);
    g2->addWidget(txtUserName, 0, 1);
    g2->addWidget(new QLabel(QStringLiteral("User Designation"), FramePersonalInformation), 1, 0);
    g2->addWidget(txtDesignation, 1, 1);
    g2->addWidget(new QLabel(QStringLiteral("Joining Date"), FramePersonalInformation), 2, 0);
    g2->addWidget(dtpJdate, 2, 1);
    g2->addWidget(new QLabel(QStringLiteral("User Department"), FramePersonalInformation), 3, 0);
    g2->addWidget(cboDepartment, 3, 1);

    FramePermission = make<QGroupBox>(this, "FramePermission", QStringLiteral("Permission"));
    FramePermissionReports = make<QGroupBox>(this, "FramePermissionReports", QStringLiteral("Permission Reports"));
    // buildMenus connects CheckAdmin to CheckAdmin_Click, which uses cmdReports. That button is
    // made only further down, so nothing may toggle CheckAdmin in between.
    buildMenus(FramePermission, FramePermissionReports);

    cmdNew = make<QPushButton>(this, "cmdNew", QStringLiteral("New User"));
    cmdOk = make<QPushButton>(this, "cmdOk", QStringLiteral("Save/Update"));
    Cmddelete = make<QPushButton>(this, "Cmddelete", QStringLiteral("Delete"));
    cmdSearch = make<QPushButton>(this, "cmdSearch", QStringLiteral("View All User"));
    cmdCancel = make<QPushButton>(this, "cmdCancel", QStringLiteral("Cancel"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("C&lose"));
    cmdReports = make<QPushButton>(this, "cmdReports", QStringLiteral("&Control Panel"));
    onClick(cmdNew, this, &frmUserPesk::cmdNew_Click);
    onClick(cmdOk, this, &frmUserPesk::cmdOk_Click, QStringLiteral("The user could not be saved"));
    onClick(Cmddelete, this, &frmUserPesk::Cmddelete_Click, QStringLiteral("The user could not be deleted"));
    onClick(cmdSearch, this, &frmUserPesk::cmdSearch_Click);
    onClick(cmdCancel, this, &frmUserPesk::cmdCancel_Click);
    onClick(cmdClose, this, &frmUserPesk::cmdClose_Click);
    onClick(cmdReports, this, &frmUserPesk::cmdReports_Click);

    auto* left = new QVBoxLayout;
    left->addWidget(FrameUserIdPassword);
    left->addWidget(FramePersonalInformation);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdNew, cmdOk, Cmddelete, cmdSearch, cmdCancel, cmdClose, cmdReports})
        buttons->addWidget(b);
    auto* right = new QVBoxLayout;
    right->addWidget(FramePermission, 3);
    right->addWidget(FramePermissionReports, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right, 1);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top, 1);
    lay->addLayout(buttons);

    // Checks when a box is left; a refused box keeps the focus.
    const std::pair<QWidget*, bool (frmUserPesk::*)()> checks[] = {
        {txtUserID, &frmUserPesk::txtUserID_Validate},     {txtUserName, &frmUserPesk::txtUserName_Validate},
        {txtDesignation, &frmUserPesk::txtDesignation_Validate}, {cboStatus, &frmUserPesk::cboStatus_Validate},
        {txtPassword, &frmUserPesk::txtPassword_Validate}, {txtConfirmPW, &frmUserPesk::txtConfirmPW_Validate},
        {dtpJdate, &frmUserPesk::dtpJdate_Validate}};
    for (const auto& [w, check] : checks) {
        // Named copies, because a lambda cannot capture a structured binding before C++20.
        QWidget* box = w;
        auto fn = check;
        formkit::onLeave(box, [this, box, fn] {
            // A check may open a message box or move the focus, which makes boxes lose focus
            // again; m_validating stops that from starting a second check inside the first. While
            // the form is not visible, leaving a box checks nothing.
            if (m_validating || !isVisible())
                return;
            m_validating = true;
            // The focus goes back while m_validating is still set, so the box that had just
            // received it is not checked, and cannot complain, on being left.
            if (!(this->*fn)())
                box->setFocus();
            m_validating = false;
        });
    }
    // A typed digit is refused in the name, designation and status.
    const std::pair<QWidget*, const char*> noDigits[] = {{txtUserName, "User name should not be digit"},
                                                         {txtDesignation, "User designation should not be digit"},
                                                         {cboStatus, "User status should not be digit"}};
    // Returning true swallows the key, so the digit does not reach the box. Only single typed
    // characters are looked at; a user name that is a number as a whole is caught by
    // txtUserName_Validate.
    for (const auto& [w, text] : noDigits) {
        const QString message = QString::fromLatin1(text);
        formkit::onKey(w, [message](QKeyEvent* k) {
            if (k->text().size() == 1 && k->text()[0].isDigit()) {
                ui::msgBox(message, ui::Icon::Information, QStringLiteral("Entry Error"));
                return true;
            }
            return false;
        });
    }
    // Enter moves on, Esc cancels, in the boxes typed into; the tick at the
    // end of the order takes neither (Esc there keeps what was entered).
    const QList<QWidget*> order = {txtUserName, txtDesignation, dtpJdate, cboDepartment, txtUserID,
                                   cboStatus,   txtPassword,    txtConfirmPW, changePassword};
    // The bound i + 1 < order.size() gives a handler to each box but the last, which serves only
    // as a target. Enter merely moves the focus, so the check of the box being left still runs and
    // may bring the focus back.
    for (int i = 0; i + 1 < order.size(); ++i) {
        QWidget* next = order[i + 1];
        formkit::onKey(order[i], [this, next](QKeyEvent* k) {
            if (formkit::isEnter(k)) {
                next->setFocus();
                return true;
            }
            if (k->key() == Qt::Key_Escape) {
                ui::guarded([this] { cmdCancel_Click(); });
                return true;
            }
            return false;
        });
    }
    // The Tab key follows the same order as Enter, so both lists of steps come from the one list
    // above.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

// Makes a top box and a sub-menu frame for every menu in admin::menuRights(), besides the fixed
// General and Admin boxes, and enters them by name in m_boxes, m_frames and m_frameOfTop. Loading,
// saving and locking reach the rights through those maps. A name in m_frameOfTop needs its entries
// in the other two, because UnlockUserFields and Find_User use the looked-up box and frame without
// a null test. The cells are only collected here; fitRights places them in the grids.
void frmUserPesk::buildMenus(QWidget* permissions, QWidget* reports)
{
    auto* grid = new QGridLayout;
    m_moduleRights.grid = grid;
    auto* inner = new QWidget;
    inner->setLayout(grid);
    // Puts a top box and its frame, if it has one, into one cell, so that fitRights moves them
    // together. The top box is kept beside the cell because its hidden state decides whether the
    // cell is shown.
    auto addTop = [&](QCheckBox* top, QGroupBox* frame) {
        auto* cell = new QWidget(inner);
        auto* col = new QVBoxLayout(cell);
        col->setContentsMargins(0, 0, 0, 0);
        col->addWidget(top);
        if (frame)
            col->addWidget(frame);
        col->addStretch();
        m_moduleRights.cells.push_back({cell, top});
    };

    CheckGeneral = make<QCheckBox>(inner, "CheckGeneral", QStringLiteral("General Menu"));
    CheckUserMgt = make<QCheckBox>(inner, "CheckUserMgt", QStringLiteral("Change Password"));
    CheckAdmin = make<QCheckBox>(inner, "CheckAdmin", QStringLiteral("Administration  Setup"));
    CheckDailyGuestListRate = make<QCheckBox>(inner, "CheckDailyGuestListRate", QStringLiteral("Daily Guest List (Rate)"));
    CheckExptArrivalWithHK = make<QCheckBox>(inner, "CheckExptArrivalWithHK", QStringLiteral("Daylong Permission"));
    // The box is hidden, yet Find_User loads it and userRecord saves it, so a stored flag survives
    // an update that never showed it.
    CheckExptArrivalWithHK->setVisible(false);
    auto* general = make<QGroupBox>(inner, "FrameGeneral", QStringLiteral("Sub Menu"));
    (new QVBoxLayout(general))->addWidget(CheckUserMgt);
    m_frames.insert(QStringLiteral("FrameGeneral"), general);
    m_frameOfTop.insert(QStringLiteral("CheckGeneral"), QStringLiteral("FrameGeneral"));
    m_boxes.insert(QStringLiteral("CheckGeneral"), CheckGeneral);
    m_boxes.insert(QStringLiteral("CheckUserMgt"), CheckUserMgt);
    addTop(CheckGeneral, general);
    // clicked comes only from the clerk, not from setChecked. With toggled, the loads and clears
    // of the boxes would run TopBox_Click as well, and its clearing of the sub menu would mix with
    // their own ticks.
    onSignal(CheckGeneral, &QCheckBox::clicked, this, [this] { TopBox_Click(QStringLiteral("CheckGeneral")); });
    addTop(CheckAdmin, nullptr);
    // Ticked or unticked, by the clerk or by a load or clear of the boxes.
    onSignal(CheckAdmin, &QCheckBox::toggled, this, [this] { CheckAdmin_Click(); });

    // The report rights scroll in a box of their own, so that the module
    // rights above take the window's height.
    auto* repInner = new QWidget;
    auto* repGrid = new QGridLayout(repInner);
    m_reportRights.grid = repGrid;
    // At most two report cells stand side by side, one for each of the two Reports top boxes.
    m_reportRights.most = 2;
    for (const admin::MenuRight& m : admin::menuRights()) {
        // The Reports menu is the one whose rights are split over several top boxes with a frame
        // each; its frames are numbered from the position t, so t = 0 gives FrameReportsMenu1.
        // Other menus take their frame name and caption from the table.
        const bool isReports = m.column == QLatin1String("menu_Report");
        QWidget* parent = isReports ? reports : inner;
        for (int t = 0; t < m.topBoxes.size(); ++t) {
            const QString topName = m.topBoxes[t];
            const QString frameName = isReports ? QStringLiteral("FrameReportsMenu%1").arg(t + 1) : m.frame;
            auto* top = new QCheckBox(caption(isReports ? QStringLiteral("Reports Menu - %1").arg(t + 1) : m.topCaption), parent);
            top->setObjectName(topName);
            if (!m.menuCaption.isEmpty())
                top->setToolTip(QStringLiteral("The rights of the main window's \"%1\" menu").arg(m.menuCaption));
            auto* frame = new QGroupBox(QStringLiteral("Sub Menu"), parent);
            frame->setObjectName(frameName);
            auto* fl = new QVBoxLayout(frame);
            // For the Reports menu an item is skipped when the frame and the item's half disagree.
            // In the first frame (t = 0) item k = 11 stays, as both sides of the test are true,
            // while k = 12 is skipped; in the second frame it is the other way round. So each item
            // gets one box.
            for (int k = 0; k < m.items.size(); ++k) {
                const admin::MenuItemBox& item = m.items[k];
                // The Reports menu's first frame holds codes 1 to G (twelve), the second H to R.
                if (isReports && (t == 0) != (k < 12))
                    continue;
                auto* b = new QCheckBox(caption(item.caption), frame);
                b->setObjectName(item.box);
                fl->addWidget(b);
                if (item.hidden)
                    b->setVisible(false);
                // Hidden items are entered too, because Find_User and userRecord look up the box
                // of every item without a null test.
                m_boxes.insert(item.box, b);
            }
            m_boxes.insert(topName, top);
            m_frames.insert(frameName, frame);
            m_frameOfTop.insert(topName, frameName);
            // Hidden menus are built all the same, so that Form_Load can bring them back and their
            // stored rights still pass through a load and a save.
            if (m.hidden) {
                top->setVisible(false);
                frame->setVisible(false);
            }
            if (isReports) {
                auto* cell = new QWidget(repInner);
                auto* col = new QVBoxLayout(cell);
                col->setContentsMargins(0, 0, 0, 0);
                col->addWidget(top);
                col->addWidget(frame);
                m_reportRights.cells.push_back({cell, top});
            } else {
                addTop(top, frame);
            }
            onSignal(top, &QCheckBox::clicked, this, [this, topName] { TopBox_Click(topName); });
        }
    }
    // The flags that belong to no menu stand in one widget, which fitRights keeps below the last
    // row of cells.
    m_moduleRights.under = new QWidget(inner);
    auto* flags = new QVBoxLayout(m_moduleRights.under);
    flags->setContentsMargins(0, 0, 0, 0);
    flags->addWidget(CheckDailyGuestListRate);
    flags->addWidget(CheckExptArrivalWithHK);

    auto* scroll = new QScrollArea(permissions);
    scroll->setWidget(inner);
    (new QVBoxLayout(permissions))->addWidget(scroll);
    auto* repScroll = new QScrollArea(reports);
    repScroll->setWidget(repInner);
    (new QVBoxLayout(reports))->addWidget(repScroll);
    // The rights scroll down, never sideways: their cells take as many
    // columns as the width shows whole.
    for (auto [area, rights] : {std::pair{scroll, &m_moduleRights}, std::pair{repScroll, &m_reportRights}}) {
        area->setWidgetResizable(true);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The viewport has no useful width yet, so 0 asks for the largest number of columns; the
        // first resize corrects it.
        fitRights(*rights, 0);
        QWidget* view = area->viewport();
        // The captured rights point into members of this form, and the view is a child of it, so
        // both live as long as the hook can be called. Most resizes change nothing, because
        // fitRights returns early while the column count stays the same.
        formkit::EventHook::install(
            view, QEvent::Resize,
            [rights, view](QEvent*) {
                fitRights(*rights, view->width());
                return false;
            },
            {});
    }
}

// The cells, as many a row as `width` shows whole (0: as many as they may
// take), the menus this installation hides left out; what stands under them
// below. Placed again only when the count a row changes, or `again`.
void frmUserPesk::fitRights(RightsCells& r, int width, bool again)
{
    QVector<QWidget*> shown;
    int widest = 0;
    for (const auto& [cell, top] : r.cells) {
        // isHidden() tells whether the top box itself was hidden. isVisible() would be false for
        // all of them before the window is on screen, and every cell would be dropped.
        if (top->isHidden()) {
            r.grid->removeWidget(cell);
            cell->hide();
            continue;
        }
        shown << cell;
        // The widest cell sets the measure for all columns, so whichever cell lands in a column
        // fits there.
        widest = qMax(widest, cell->sizeHint().width());
    }
    const int gap = qMax(0, r.grid->horizontalSpacing());
    const QMargins m = r.grid->contentsMargins();
    int columns = r.most;
    // A row of n cells has n - 1 gaps, hence one gap is added to the width before dividing. With
    // width 640, margins of 11 on each side, gap 6 and widest 200, (640 - 22 + 6) / 206 gives 3.
    // The result is held between 1 and r.most, so a narrow view still shows one column and the
    // divisions below are never by zero.
    if (width > 0 && widest > 0)
        columns = qBound(1, (width - m.left() - m.right() + gap) / (widest + gap), r.most);
    // The same count does not prove the same cells: when menus have been shown or hidden since,
    // the caller must pass again to have them placed anew.
    if (columns == r.columns && !again)
        return;
    r.columns = columns;
    // All cells are taken out before one is put back, so no cell keeps its place from the former
    // column count.
    for (QWidget* cell : shown)
        r.grid->removeWidget(cell);
    for (int i = 0; i < shown.size(); ++i) {
        // Cells fill the grid row by row: with 3 columns, index 4 goes to row 1, column 1.
        r.grid->addWidget(shown[i], i / columns, i % columns);
        // A cell hidden on an earlier pass, while its menu was hidden, has to be shown again
        // explicitly.
        shown[i]->show();
    }
    if (r.under) {
        r.grid->removeWidget(r.under);
        // The row is the number of cells divided by the columns, rounded up: 7 cells in 3 columns
        // fill rows 0 to 2, and (7 + 2) / 3 gives row 3. The widget spans all columns.
        r.grid->addWidget(r.under, int(shown.size() + columns - 1) / columns, 0, 1, columns);
    }
}

void frmUserPesk::Form_Load()
{
    move(0, 0);
    // The boxes of the menus and items this installation shows on the main
    // window, hidden as delivered, so that their rights can be granted.
    const QStringList shown = shownMenuItems(db());
    // Only entries marked hidden are looked at, and they are shown when the name in shownWith is
    // among the items of the main window, whatever its case. A menu and its items are decided
    // separately, so a shown menu can still hold hidden items.
    for (const admin::MenuRight& m : admin::menuRights()) {
        if (m.hidden && shown.contains(m.shownWith, Qt::CaseInsensitive)) {
            for (const QString& top : m.topBoxes)
                if (QWidget* w = m_boxes.value(top))
                    w->setVisible(true);
            if (QWidget* f = m_frames.value(m.frame))
                f->setVisible(true);
        }
        for (const admin::MenuItemBox& item : m.items)
            if (item.hidden && shown.contains(item.shownWith, Qt::CaseInsensitive))
                if (QWidget* b = m_boxes.value(item.box))
                    b->setVisible(true);
    }
    // The menus shown now take their cells. The window opens as large as
    // the work area lets it: the module rights' scroll box takes the height,
    // so an administrator sees the modules, not a strip, and their cells
    // take as many columns as the width shows.
    fitRights(m_moduleRights, 0, true);
    resize(2000, 2000);
    // A person's joining day is a calendar day: the workstation's today, the
    // bound the box's own check holds it to (a business date ahead of the
    // calendar, the day closed before midnight, would open the box on a date
    // its own check refuses).
    dtpJdate->setDate(QDate::currentDate());
    // The form opens locked, with New User, Delete and View All User as the ways on. The focus
    // therefore goes to a button, as the disabled boxes cannot take it.
    LockUserFields();
    cmdNew->setFocus();
}

// ---- states

void frmUserPesk::LockUserFields()
{
    // While locked, every sub-menu frame is disabled, whatever its top box shows; UnlockUserFields
    // goes by the ticks instead.
    for (QGroupBox* f : m_frames)
        f->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{txtUserID, txtPassword, txtConfirmPW, txtUserName, txtDesignation,
                                                      cboStatus, cboValidity, cboDepartment, dtpJdate})
        w->setEnabled(false);
    // These four buttons have two opposite states: Save/Update is enabled only while the fields
    // are unlocked, and the other three only while they are locked. UnlockUserFields sets the
    // reverse and must be kept in step.
    Cmddelete->setEnabled(true);
    cmdNew->setEnabled(true);
    cmdSearch->setEnabled(true);
    cmdOk->setEnabled(false);
}

void frmUserPesk::UnlockUserFields()
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtUserID, txtPassword, txtConfirmPW, txtUserName, txtDesignation,
                                                      cboStatus, cboValidity, cboDepartment, dtpJdate})
        w->setEnabled(true);
    Cmddelete->setEnabled(false);
    cmdNew->setEnabled(false);
    cmdSearch->setEnabled(false);
    cmdOk->setEnabled(true);
    // A sub menu opens only under a ticked top box, the same rule that TopBox_Click and Find_User
    // keep.
    for (auto it = m_frameOfTop.cbegin(); it != m_frameOfTop.cend(); ++it)
        frame(it.value())->setEnabled(box(it.key())->isChecked());
}

// Sets what a new user starts with: status User, validity Yes, department Front Office and no
// rights. Emptying LoadedUserId is what turns the next save into a creation, so this must not run
// between loading a user and saving the changes.
void frmUserPesk::ClearUserFields()
{
    for (QLineEdit* e : {txtUserID, txtUserName, txtDesignation, txtPassword, txtConfirmPW})
        e->clear();
    cboDepartment->setEditText(QStringLiteral("Front Office"));
    cboDepartment->setCurrentIndex(cboDepartment->findText(QStringLiteral("Front Office")));
    cboStatus->setCurrentIndex(cboStatus->findText(QStringLiteral("User")));
    cboValidity->setCurrentIndex(cboValidity->findText(QStringLiteral("Yes")));
    // Reaches every check box of the form, hidden ones included, so a box added later is cleared
    // without being named here. Unticking CheckAdmin also hides cmdReports, since that box is
    // connected through toggled.
    for (QCheckBox* c : findChildren<QCheckBox*>())
        c->setChecked(false);
    for (auto it = m_frameOfTop.cbegin(); it != m_frameOfTop.cend(); ++it)
        frame(it.value())->setEnabled(false);
    LoadedUserId.clear();
}

// Opens or closes the sub menu with its top box. Unticking also clears the items, so no item stays
// ticked under a menu that is off; ticking again starts with none. A name without a box or frame
// is ignored.
void frmUserPesk::TopBox_Click(const QString& topBox)
{
    QCheckBox* top = box(topBox);
    QGroupBox* f = frame(m_frameOfTop.value(topBox));
    if (!top || !f)
        return;
    f->setEnabled(top->isChecked());
    if (!top->isChecked())
        for (QCheckBox* c : f->findChildren<QCheckBox*>())
            c->setChecked(false);
}

void frmUserPesk::CheckAdmin_Click() { cmdReports->setVisible(CheckAdmin->isChecked()); }

// ---- boxes <-> row

admin::UserRecord frmUserPesk::userRecord() const
{
    // The counterpart of Find_User: each column written here is read back there. A column added on
    // one side only would be lost or reset at the next update.
    admin::UserRecord u;
    u.userId = txtUserID->text().trimmed();
    u.status = cboStatus->currentText();
    u.joiningDate = dtpJdate->date();
    auto& c = u.columns;
    c.insert(QStringLiteral("change_password"), admin::flagText(changePassword->isChecked()));
    c.insert(QStringLiteral("user_name"), txtUserName->text().trimmed());
    c.insert(QStringLiteral("designation"), txtDesignation->text().trimmed());
    c.insert(QStringLiteral("department"), cboDepartment->currentText().trimmed());
    // Two boxes share this one column, so it is set only when both are ticked; General Menu alone,
    // without Change Password, is stored as not granted.
    c.insert(QStringLiteral("menu_general"), admin::flagText(CheckGeneral->isChecked() && CheckUserMgt->isChecked()));
    c.insert(QStringLiteral("menu_Admin"), admin::flagText(CheckAdmin->isChecked()));
    for (const admin::MenuRight& m : admin::menuRights()) {
        // The Reports menu has two top boxes but one column, so either tick counts. The codes of
        // the ticked items are joined in table order: items with codes 1 and 3 give "13".
        // permissionText then makes the column's text from both parts.
        bool top = false;
        for (const QString& t : m.topBoxes)
            top = top || box(t)->isChecked();
        QString codes;
        for (const admin::MenuItemBox& item : m.items)
            if (box(item.box)->isChecked())
                codes += item.code;
        c.insert(m.column, admin::permissionText(top, codes));
    }
    // The three flags are stored as their boxes show them.
    c.insert(QStringLiteral("pp"), admin::flagText(CheckGuestRoomrentUpdate->isChecked()));
    // A validity list with nothing selected has an empty text and is therefore stored like No.
    c.insert(QStringLiteral("p"), admin::flagText(cboValidity->currentText() == QLatin1String("Yes")));
    c.insert(QStringLiteral("Mm"), admin::flagText(CheckMarketingComRefSerVATUpdate->isChecked()));
    c.insert(QStringLiteral("mnuDailyGst"), admin::flagText(CheckConfirmation->isChecked()));
    c.insert(QStringLiteral("mnuExpt"), admin::flagText(CheckExptArrivalWithHK->isChecked()));
    c.insert(QStringLiteral("mnuDlyGst"), admin::flagText(CheckDailyGuestListRate->isChecked()));
    return u;
}

// Loads a user into the boxes and makes the form stand for that user. An empty id returns false
// and leaves the boxes as they are; an unknown id returns false with the boxes cleared. The
// password boxes stay empty after a load, which cmdOk_Click takes to mean that no new password was
// given.
bool frmUserPesk::Find_User(const QString& userId)
{
    if (userId.isEmpty())
        return false;
    const std::optional<admin::UserRecord> u = admin::findUser(db(), userId);
    // Cleared before filling, so that no tick or text of the user shown before remains. It also
    // empties LoadedUserId, which is why that is set only afterwards.
    ClearUserFields();
    if (!u)
        return false;
    txtUserID->setText(u->userId);
    LoadedUserId = u->userId;
    // A stored status outside the list gives index -1, so the box shows nothing and
    // cboStatus_Validate refuses it until one is chosen.
    cboStatus->setCurrentIndex(cboStatus->findText(u->status));
    changePassword->setChecked(admin::flagTicked(u->column(QStringLiteral("change_password"))));
    txtUserName->setText(u->column(QStringLiteral("user_name")));
    txtDesignation->setText(u->column(QStringLiteral("designation")));
    cboDepartment->setEditText(u->column(QStringLiteral("department")));
    if (u->joiningDate.isValid())
        dtpJdate->setDate(u->joiningDate);
    // These pairs must match the box and column pairs in userRecord; otherwise loading and saving
    // a user would move a flag into another column.
    const std::pair<QCheckBox*, const char*> flags[] = {{CheckConfirmation, "mnuDailyGst"},
                                                        {CheckExptArrivalWithHK, "mnuExpt"},
                                                        {CheckDailyGuestListRate, "mnuDlyGst"},
                                                        {CheckMarketingComRefSerVATUpdate, "Mm"},
                                                        {CheckGuestRoomrentUpdate, "pp"},
                                                        {CheckAdmin, "menu_Admin"}};
    for (const auto& [b, col] : flags)
        b->setChecked(admin::flagTicked(u->column(QString::fromLatin1(col))));
    const bool general = admin::flagTicked(u->column(QStringLiteral("menu_general")));
    CheckGeneral->setChecked(general);
    CheckUserMgt->setChecked(general);
    cboValidity->setCurrentIndex(cboValidity->findText(admin::flagTicked(u->column(QStringLiteral("p"))) ? QStringLiteral("Yes")
                                                                                                          : QStringLiteral("No")));
    for (const admin::MenuRight& m : admin::menuRights()) {
        // permissionBoxes takes the stored text apart again into the top tick and the item codes.
        // All top boxes of a menu get the same tick, so for Reports both are ticked even if only
        // one was when it was saved.
        const admin::Ticks t = admin::permissionBoxes(m, u->column(m.column));
        for (const QString& top : m.topBoxes)
            box(top)->setChecked(t.top);
        for (const admin::MenuItemBox& item : m.items)
            box(item.box)->setChecked(t.codes.contains(item.code));
    }
    // setChecked sends no clicked signal, so TopBox_Click has not run for the loaded ticks and the
    // frames must be enabled here.
    for (auto it = m_frameOfTop.cbegin(); it != m_frameOfTop.cend(); ++it)
        frame(it.value())->setEnabled(box(it.key())->isChecked());
    return true;
}

// ---- checks

bool frmUserPesk::lengthCheck(QWidget* w, const QString& text, int max)
{
    // Spaces at the ends do not count, and a text of exactly max characters passes: with max 20,
    // the twenty-first character is refused.
    if (text.trimmed().size() <= max)
        return true;
    ui::msgBox(QStringLiteral("Maximum allowed length %1").arg(max), ui::Icon::Critical, kOverflow);
    w->setFocus();
    return false;
}

// A text of spaces only counts as empty.
bool frmUserPesk::emptyCheck(QWidget* w, const QString& text)
{
    if (!text.trimmed().isEmpty())
        return true;
    ui::msgBox(kEmpty, ui::Icon::Warning, kEntryError);
    w->setFocus();
    return false;
}

// Length and emptiness come first, so the database is asked only about an id that could be stored.
// LoadedUserId goes along, empty for a new user, so that a loaded user's own id can be told from
// somebody else's.
bool frmUserPesk::txtUserID_Validate()
{
    if (!lengthCheck(txtUserID, txtUserID->text(), 20) || !emptyCheck(txtUserID, txtUserID->text()))
        return false;
    if (admin::userIdTaken(db(), txtUserID->text(), LoadedUserId)) {
        ui::msgBox(QStringLiteral("Duplicate user_id"), ui::Icon::Critical, kEntryError);
        return false;
    }
    return true;
}

bool frmUserPesk::txtUserName_Validate()
{
    if (!lengthCheck(txtUserName, txtUserName->text(), 50))
        return false;
    // The number test passes over an empty box, so that emptyCheck below gives the fitting
    // message.
    if (!txtUserName->text().trimmed().isEmpty() && isNumber(txtUserName->text())) {
        ui::msgBox(QStringLiteral("Enter Character as User name"), ui::Icon::Information, kEntryError);
        return false;
    }
    return emptyCheck(txtUserName, txtUserName->text());
}

bool frmUserPesk::txtDesignation_Validate()
{
    return lengthCheck(txtDesignation, txtDesignation->text(), 30) && emptyCheck(txtDesignation, txtDesignation->text());
}

bool frmUserPesk::cboStatus_Validate()
{
    if (!lengthCheck(cboStatus, cboStatus->currentText(), 50))
        return false;
    // The comparison is exact, including case, because cmdOk_Click compares the stored text with
    // "Administrator" in the same way.
    if (cboStatus->currentText() != QLatin1String("User") && cboStatus->currentText() != QLatin1String("Administrator")) {
        ui::msgBox(QStringLiteral("Select Administrator or User"), ui::Icon::Warning, kEntryError);
        return false;
    }
    return true;
}

bool frmUserPesk::txtPassword_Validate()
{
    if (!lengthCheck(txtPassword, txtPassword->text(), admin::kPasswordMaxLength))
        return false;
    // Only a new user must be given a password. For a loaded user an empty box is accepted, as it
    // stands for no change.
    if (LoadedUserId.isEmpty())
        return emptyCheck(txtPassword, txtPassword->text());
    return true;
}

// Checks the password box first, so an empty or overlong password is reported before a mismatch.
// Both texts are compared as typed, spaces and case included.
bool frmUserPesk::txtConfirmPW_Validate()
{
    if (!txtPassword_Validate())
        return false;
    if (txtConfirmPW->text() != txtPassword->text()) {
        ui::msgBox(QStringLiteral("Incorrect password"), ui::Icon::Warning, kEntryError);
        return false;
    }
    return true;
}

bool frmUserPesk::dtpJdate_Validate()
{
    // Today itself is accepted; only a later day is refused.
    if (dtpJdate->date() > QDate::currentDate()) {
        ui::msgBox(QStringLiteral("Joining date may not be forward date!"), ui::Icon::Warning, kEntryError);
        return false;
    }
    return true;
}

// True when every column listed here holds exactly "0". The list is fixed and names menu columns
// only: the single flags, such as the guest room rent update, do not count as a right, and a menu
// with a new column has to be added here to count.
bool frmUserPesk::noRights(const admin::UserRecord& u) const
{
    for (const char* c : {"menu_general", "menu_Admin", "menu_Account", "Menu_HK", "menu_FDesk", "menu_Ban", "menu_Res1",
                          "menu_Bar", "mnu_Rest3", "menu_Res4", "menu_Res5", "menu_SPA", "menu_Store", "menu_BC",
                          "menu_Report"})
        if (u.column(QString::fromLatin1(c)) != QLatin1String("0"))
            return false;
    return true;
}

// ---- buttons

void frmUserPesk::cmdNew_Click()
{
    UnlockUserFields();
    ClearUserFields();
    // The focus comes last, since a disabled box could not take it before UnlockUserFields.
    txtUserName->setFocus();
}

// Also serves as the common ending of a successful save or delete: it brings the form back to its
// locked, empty state, dropping whatever was typed.
void frmUserPesk::cmdCancel_Click()
{
    LockUserFields();
    ClearUserFields();
    EditMode = false;
    cmdNew->setFocus();
}

void frmUserPesk::cmdClose_Click() { Unload(); }

void frmUserPesk::cmdSearch_Click()
{
    // Unlocks and clears first, so a picked user can be edited at once, and closing the window
    // without a pick leaves the form ready for a new user.
    cmdNew_Click();
    RecordSet users = db().query(QStringLiteral("SELECT user_name, designation, user_id FROM tblUser"));
    if (users.isEmpty()) {
        ui::msgBox(QStringLiteral("No record for searching"), ui::Icon::Warning, QStringLiteral("Null error"));
        return;
    }
    frmSearch search(this);
    search.prepareForUsers(users);
    // The search window is modal and its picks call Find_User on this form while it is open.
    // LoadedUserId therefore tells, once the dialog has closed, whether a user was picked.
    ui::execDialog(search);
    EditMode = !LoadedUserId.isEmpty();
}

// Checks the boxes, asks its questions, and only then calls saveUser, so each early return leaves
// the database untouched and the entries in place. The box checks are repeated here because those
// made on leaving a box do not cover a box that was never entered.
void frmUserPesk::cmdOk_Click()
{
    // A day closed meanwhile is said before a box typed wrongly or a question.
    if (!ui::dayStillOpen())
        return;
    const bool newUser = LoadedUserId.isEmpty();
    // The id is needed in both cases, the password only for a new user. The focus goes to the
    // first of the two that is empty.
    if (txtUserID->text().trimmed().isEmpty() || (newUser && txtPassword->text().trimmed().isEmpty())) {
        ui::msgBox(kEmpty, ui::Icon::Warning, kEntryError);
        (txtUserID->text().trimmed().isEmpty() ? txtUserID : txtPassword)->setFocus();
        return;
    }
    if (txtPassword->text() != txtConfirmPW->text()) {
        ui::msgBox(QStringLiteral("Incorrect password"), ui::Icon::Warning, kEntryError);
        txtConfirmPW->setFocus();
        return;
    }
    if (passwordText(txtPassword->text()).size() > admin::kPasswordMaxLength) {
        ui::msgBox(QStringLiteral("Maximum allowed length 20"), ui::Icon::Critical, kOverflow);
        txtPassword->setFocus();
        return;
    }
    admin::UserSaveData d;
    d.record = userRecord();
    // Administrators are not asked. Yes goes back to the form to grant rights; No goes on, so a
    // user without any rights can be saved deliberately.
    if (d.record.status != QLatin1String("Administrator") && noRights(d.record)) {
        if (ui::msgBox(QStringLiteral("This new User has no permission.\n\nDo you like to give him/her permission ?"),
                       ui::Icon::Question, QStringLiteral("Warning"), ui::Buttons::YesNo, ui::Answer::Yes)
            == ui::Answer::Yes) {
            CheckGeneral->setFocus();
            return;
        }
    }
    // Asked before anything is written, so no row is locked while it waits.
    const bool yes = ui::msgBox(newUser ? QStringLiteral("Are you sure you want to create a new User")
                                        : QStringLiteral("Are you sure you want to update the User information"),
                                ui::Icon::Question, QStringLiteral("Confirm Message"), ui::Buttons::YesNo,
                                ui::Answer::Yes)
                     == ui::Answer::Yes;
    if (!yes) {
        ui::msgBox(newUser ? QStringLiteral("Creating user has been Canceled")
                           : QStringLiteral("Updating user has been Canceled"),
                   ui::Icon::Information, QStringLiteral("Canceled"));
        return;
    }
    d.actingUser = variantText(G().UserId);
    // The loaded id travels beside the id in the record, so the save can find the stored user even
    // when the id in the box has been changed.
    d.loadedUserId = LoadedUserId;
    // The hash is filled in only when a password was typed; otherwise the field stays as it was
    // created. The hash is taken from the trimmed text, so spaces at the ends are not part of the
    // password.
    if (!txtPassword->text().trimmed().isEmpty())
        d.passwordHash = hashPassword(txtPassword->text().trimmed());
    using K = admin::UserSaveResult;
    // Only Created and Updated reset the form. Every other result keeps the entries, so the clerk
    // can correct them and save again.
    switch (admin::saveUser(db(), d).kind) {
    case K::Created:
        ui::msgBox(QStringLiteral("Created successfully"), ui::Icon::Information, QStringLiteral("Created"));
        cmdCancel_Click();
        return;
    case K::Updated:
        ui::msgBox(QStringLiteral("Updated successfully"), ui::Icon::Information, QStringLiteral("Created"));
        cmdCancel_Click();
        return;
    case K::EmptyId:
    case K::EmptyPassword: ui::msgBox(kEmpty, ui::Icon::Warning, kEntryError); return;
    // The answer of the save itself counts here: cmdOk_Click does not look the id up, and another
    // workstation may have taken it since the box was left.
    case K::DuplicateId:
        ui::msgBox(QStringLiteral("Duplicate user_id"), ui::Icon::Critical, kEntryError);
        txtUserID->setFocus();
        return;
    case K::NotAllowed:
        ui::msgBox(QStringLiteral("Only an Administrator can change the users ...!!!"), ui::Icon::Information,
                   QStringLiteral("Warning"));
        return;
    case K::Vanished:
        ui::msgBox(QStringLiteral("Unknown user_id"), ui::Icon::Information, QStringLiteral("Record not found"));
        return;
    case K::LastAdministrator:
        ui::msgBox(QStringLiteral("The last Administrator must stay an Administrator ...!!!"), ui::Icon::Information,
                   QStringLiteral("Warning"));
        return;
    }
}

// Deletes the user whose id is typed into the input box, not one shown on the form. The button is
// enabled only while the fields are locked, so no half-entered user is lost when cmdCancel_Click
// clears the form at the end.
void frmUserPesk::Cmddelete_Click()
{
    const QString id = ui::inputBox(QStringLiteral("Please enter Userid which you want to delete"),
                                    QStringLiteral("Search for deleting"));
    // An empty answer, which leaves nothing to look for, ends the delete without a message.
    if (id.isEmpty())
        return;
    const QString status = admin::userStatus(db(), id);
    // The id is looked up before the question, so the clerk is not asked to confirm the deletion
    // of a user who does not exist. deleteUser can still answer Unknown, because the row may go
    // while the question waits.
    if (!admin::findUser(db(), id)) {
        ui::msgBox(QStringLiteral("Unknown user_id"), ui::Icon::Information, QStringLiteral("Record not found"));
        return;
    }
    if (ui::msgBox(QStringLiteral("Are you sure you want to delete '") + status + QStringLiteral("' ") + id,
                   ui::Icon::Question, QStringLiteral("Confirm message"), ui::Buttons::YesNo, ui::Answer::Yes)
        != ui::Answer::Yes)
        return;
    using K = admin::UserDeleteResult;
    // The acting user's id goes along, and the refusals come back as results: deleting oneself,
    // deleting the last Administrator, or not being allowed to change users. None of them resets
    // the form.
    switch (admin::deleteUser(db(), variantText(G().UserId), id).kind) {
    case K::Deleted:
        ui::msgBox(QStringLiteral("Delete the user succesfully"), ui::Icon::Information, QStringLiteral("Deleted"));
        cmdCancel_Click();
        return;
    case K::Unknown:
        ui::msgBox(QStringLiteral("Unknown user_id"), ui::Icon::Information, QStringLiteral("Record not found"));
        return;
    case K::Self:
        ui::msgBox(QStringLiteral("You can not delete yourself ...!!!"), ui::Icon::Information, QStringLiteral("Warning"));
        return;
    case K::LastAdministrator:
        ui::msgBox(QStringLiteral("The last Administrator can not be deleted ...!!!"), ui::Icon::Information,
                   QStringLiteral("Warning"));
        return;
    case K::NotAllowed:
        ui::msgBox(QStringLiteral("Only an Administrator can change the users ...!!!"), ui::Icon::Information,
                   QStringLiteral("Warning"));
        return;
    }
}

void frmUserPesk::cmdReports_Click()
{
    // The control panel works on one user's rights, so an id must stand in the box first.
    if (txtUserID->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Please select one user from all user then click ...!!!"), ui::Icon::Information,
                   QStringLiteral("Message"));
        return;
    }
    // The window is opened before the user is handed over, and showUser is left out when opening
    // fails, so no rights are loaded into a form that did not open.
    if (windows::open(QStringLiteral("frmReports")))
        form<frmReports>().showUser(txtUserID->text());
}

}  // namespace hotel
