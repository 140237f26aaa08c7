// Every registered window, opened as a menu item opens it inside a main
// window of a 1366 x 768 screen, shows the whole text of its labels: no
// label is narrower than its text, nor cut by the frame it stands in; and
// it lies wholly inside the main window's area, where its load puts it,
// also when another window is maximised there; and once it shows a frame it
// kept hidden (the Multi Payment rows, the banquet advance's pay modes), it
// grows so that no control is squashed.

#include "desktop/forms.h"
#include "core/globals.h"
#include "core/sitesettings.h"
#include "admin/windows/frmnightaudit.h"
#include "desktop/reportpreview.h"
#include "giftshop/giftshop.h"
#include "laundry/laundrydesk.h"
#include "outlets/outlet.h"
#include "pos/paymodes.h"
#include "spa/spadesk.h"
#include "areatest.h"
#include "support/builders.h"
#include "support/textshown.h"
#include "support/testdb.h"

#include <map>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLayout>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <QTreeView>
#include <QLineEdit>
#include <QRadioButton>
#include <QLabel>
#include <QMdiArea>
#include <QScrollArea>
#include <QScrollBar>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>

using namespace hotel;
using hotel::test::bringForward;
using hotel::test::DbTest;
using hotel::test::settle;

namespace {

// The width a label's text takes: its longest line, with the label's margin and indent.
int textWidth(const QLabel* l)
{
    const QFontMetrics fm(l->font());
    int widest = 0;
    for (const QString& line : l->text().split(QLatin1Char('\n'))) {
        QString shown = line;
        if (l->textFormat() != Qt::PlainText)  // "&Refresh" shows as "Refresh"
            shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        widest = qMax(widest, fm.horizontalAdvance(shown));
    }
    const int indent = l->indent() < 0 ? (l->frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0)
                                       : l->indent();
    return widest + 2 * l->margin() + indent;
}

// The part of the widget's width that the frames around it let show.
int shownWidth(const QWidget* l, const QWidget* window)
{
    QRect r = qobject_cast<const QLabel*>(l) ? l->contentsRect() : l->rect();
    r.moveTopLeft(l->mapTo(window, r.topLeft()));
    for (const QWidget* p = l->parentWidget(); p && p != window; p = p->parentWidget()) {
        QRect pr = p->rect();
        pr.moveTopLeft(p->mapTo(window, QPoint(0, 0)));
        r &= pr;
    }
    return qMax(0, r.width());
}

// "window: label text (needs N px, shows M)" for every label cut.
QStringList cutLabels(QWidget* window, const QString& name)
{
    QStringList out;
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(window) || l->text().trimmed().isEmpty() || l->wordWrap() || !l->pixmap().isNull())
            continue;
        if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
            continue;
        const int needs = textWidth(l), shows = shownWidth(l, window);
        if (needs > shows + 1)
            out << QStringLiteral("%1: \"%2\" needs %3 px, shows %4")
                       .arg(name, l->text().simplified())
                       .arg(needs)
                       .arg(shows);
    }
    // A read-only text box that cannot scroll is a label of several lines:
    // each line fits its width and all of them its height.
    for (QPlainTextEdit* b : window->findChildren<QPlainTextEdit*>()) {
        if (!b->isVisibleTo(window) || !b->isReadOnly() || b->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            continue;
        QStringList lines = b->toPlainText().split(QLatin1Char('\n'));
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        if (lines.isEmpty())
            continue;
        const QFontMetrics fm(b->font());
        const int margin = int(b->document()->documentMargin());
        int widest = 0;
        for (const QString& line : lines)
            widest = qMax(widest, fm.horizontalAdvance(line));
        const QSize needs(widest + 2 * margin, int(lines.size()) * fm.lineSpacing() + 2 * margin);
        const QSize shows(qMin(b->viewport()->width(), shownWidth(b, window)), b->viewport()->height());
        if (needs.width() > shows.width() + 1 || needs.height() > shows.height() + 1)
            out << QStringLiteral("%1: \"%2\" needs %3 x %4 px, shows %5 x %6")
                       .arg(name, b->toPlainText().simplified())
                       .arg(needs.width())
                       .arg(needs.height())
                       .arg(shows.width())
                       .arg(shows.height());
    }
    return out;
}

// "window: box "text" needs N px, shows M" for every text a list box shows
// or lists wider than its field, and every grid caption wider than its
// column.
QStringList cutBoxesAndCaptions(QWidget* window, const QString& name)
{
    QStringList out;
    for (QComboBox* c : window->findChildren<QComboBox*>())
        if (c->isVisibleTo(window))
            for (const QString& cut : test::cutComboTexts(c, qMin(test::comboTextRoom(c), shownWidth(c, window))))
                out << name + QStringLiteral(": ") + cut;
    auto captions = [&](QAbstractItemView* v, QHeaderView* h) {
        if (!v->isVisibleTo(window) || !h || h->isHidden() || !v->model())
            return;
        const QFontMetrics fm(h->font());
        const int margin = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int i = 0; i < h->count(); ++i) {
            if (h->isSectionHidden(i) || h->sectionSize(i) <= 0)
                continue;
            const QString caption = v->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
            if (caption.trimmed().isEmpty())
                continue;
            int widest = 0;
            for (const QString& line : caption.split(QLatin1Char('\n')))
                widest = qMax(widest, fm.horizontalAdvance(line));
            const int needs = widest + margin;
            if (needs > h->sectionSize(i) + 1)
                out << QStringLiteral("%1: %2 caption \"%3\" needs %4 px, shows %5")
                           .arg(name, v->objectName(), caption.simplified())
                           .arg(needs)
                           .arg(h->sectionSize(i));
        }
    };
    for (QTableView* t : window->findChildren<QTableView*>())
        captions(t, t->horizontalHeader());
    for (QTreeView* t : window->findChildren<QTreeView*>())
        captions(t, t->header());
    return out;
}

}  // namespace

namespace {

void press(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent down(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(w, &up);
    settle();
}

// Chooses `text` in a list box as the keyboard does: the arrow key onto it,
// then Enter.
void chooseByKeys(QComboBox* box, const QString& text)
{
    const int i = box->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    box->setFocus();
    box->setCurrentIndex(i - 1);
    press(box, i == 0 ? Qt::Key_Home : Qt::Key_Down);
    ASSERT_EQ(box->currentText(), text);
    press(box, Qt::Key_Return);
}

// The height a control needs to show itself whole: what its layout may not
// take it below (its size hint where it may not shrink, else its minimum
// hint), as far as the control lets itself be that high.
int neededHeight(const QWidget* w)
{
    const bool shrinks = w->sizePolicy().verticalPolicy() & QSizePolicy::ShrinkFlag;
    int need = shrinks ? w->minimumSizeHint().height() : w->sizeHint().height();
    need = qMax(need, w->minimumHeight());
    return qMin(need, w->maximumHeight());
}

// "state: control needs N px high, shows M" for every visible box, list,
// button and label of the window squashed below its height.
QStringList squashedControls(QWidget* window, const QString& state)
{
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)
            || qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSpinBox*>(w)
            || (qobject_cast<QLabel*>(w) && !static_cast<QLabel*>(w)->text().trimmed().isEmpty());
        // A box's own line edit is the box's.
        if (!control || qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            continue;
        if (w->height() + 1 < neededHeight(w))
            out << QStringLiteral("%1: %2 %3 needs %4 px high, shows %5")
                       .arg(state, QString::fromLatin1(w->metaObject()->className()), w->objectName())
                       .arg(neededHeight(w))
                       .arg(w->height());
    }
    return out;
}

// Whether a list opens as Alt+Down opens it, and as a click on it does.
bool opensByKeysAndMouse(QComboBox* box)
{
    box->setFocus();
    press(box, Qt::Key_Down, Qt::AltModifier);
    const bool byKeys = box->view()->isVisible();
    box->hidePopup();
    settle();
    // On its arrow, which opens an editable list too.
    const QPointF at(box->width() - 6, box->height() / 2.0);
    QMouseEvent click(QEvent::MouseButtonPress, at, box->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(box, &click);
    settle();
    const bool byMouse = box->view()->isVisible();
    box->hidePopup();
    settle();
    return byKeys && byMouse;
}

// Whether the layout or one of its layouts places `w`.
bool laysOut(QLayout* l, QWidget* w)
{
    if (!l)
        return false;
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* item = l->itemAt(i);
        if (item->widget() == w || laysOut(item->layout(), w))
            return true;
    }
    return false;
}

// A frame by its name, its caption, or the first named control it holds.
QString frameName(const QWidget* f)
{
    if (!f->objectName().isEmpty())
        return f->objectName();
    if (auto* g = qobject_cast<const QGroupBox*>(f); g && !g->title().trimmed().isEmpty())
        return QStringLiteral("the %1 frame").arg(g->title().simplified());
    for (const QWidget* c : f->findChildren<QWidget*>())
        if (!c->objectName().isEmpty() && !c->objectName().startsWith(QLatin1String("qt_")))
            return QStringLiteral("the frame of ") + c->objectName();
    return QStringLiteral("a frame");
}

// A button the clerk works with: one the window names, not a piece of a
// box, a list, a tab bar or a scroll bar.
bool isWindowButton(const QAbstractButton* b)
{
    if (b->objectName().isEmpty() || b->objectName().startsWith(QLatin1String("qt_")))
        return false;
    for (const QWidget* p = b->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) || qobject_cast<const QTabBar*>(p)
            || qobject_cast<const QScrollBar*>(p) || qobject_cast<const QCalendarWidget*>(p))
            return false;
    return true;
}

// The part of `w` that its parents up to `window` let show, in the
// window's coordinates. What a scroll area holds shows as it is scrolled
// to: its own area, not the viewport, is the bound there.
QRect shownRect(const QWidget* w, const QWidget* window)
{
    QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(p->parentWidget()) && p->objectName() == QLatin1String("qt_scrollarea_viewport"))
            return r;
        r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    }
    return r & window->rect();
}

// "window: button ... cut" for every shown button that the window's size or
// its frames cut, and "window: button ... under X" for every one that a
// control stacked above it overlaps (so that a click on it reaches the
// other, and the clerk sees the other's caption).
// The buttons a window's design places wholly beyond its own face: shown,
// so that their access keys press them, but never seen.
bool placedOutOfSightByDesign(const QString& window, const QString& button)
{
    static const QSet<QString> outOfSight = {
        QStringLiteral("frmsalesmenu: cmdResrvation"),       QStringLiteral("frmsalesmenu: cmdBanquetLeads"),
        QStringLiteral("frmsalesmenu: cmdOfferLeads"),       QStringLiteral("frmsalesmenu: cmdGueastEntertainments"),
        QStringLiteral("frmsalesmenu: cmdOtherActivities"),  QStringLiteral("frmsalesmenu: cmdComments"),
    };
    return outOfSight.contains(QStringLiteral("%1: %2").arg(window, button));
}

QStringList hiddenButtons(QWidget* window, const QString& name)
{
    QStringList out;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(window) || !isWindowButton(b))
            continue;
        const QString what = QStringLiteral("%1: %2 \"%3\"").arg(name, b->objectName(), b->text().remove(QLatin1Char('&')));
        const QRect full(b->mapTo(window, QPoint(0, 0)), b->size());
        const QRect shown = shownRect(b, window);
        if (shown.isEmpty() && placedOutOfSightByDesign(name, b->objectName()))
            continue;
        if (shown != full) {
            out << QStringLiteral("%1 is cut: shows %2 x %3 of %4 x %5")
                       .arg(what)
                       .arg(shown.width())
                       .arg(shown.height())
                       .arg(full.width())
                       .arg(full.height());
            continue;
        }
        // Whatever is drawn over the button is a later sibling of the
        // button or of one of its frames, or lies within one.
        for (const QWidget* at = b; at && at != window; at = at->parentWidget()) {
            const QWidget* parent = at->parentWidget();
            // Within a scroll area, what lies over its viewport (its scroll
            // bars) lies over where it is scrolled to, not over the button.
            if (!parent || at->objectName() == QLatin1String("qt_scrollarea_viewport"))
                break;
            bool later = false;
            for (QObject* o : parent->children()) {
                if (o == at) {
                    later = true;
                    continue;
                }
                auto* above = qobject_cast<QWidget*>(o);
                if (!later || !above || above->isWindow() || !above->isVisibleTo(window))
                    continue;
                const QRect overlap = shownRect(above, window) & shown;
                if (overlap.width() > 1 && overlap.height() > 1)
                    out << QStringLiteral("%1 is under %2").arg(what, frameName(above));
            }
        }
    }
    return out;
}

// Every desk whose pay modes list Multi Payment.
std::vector<const pos::Desk*> desksWithMultiPayment()
{
    std::vector<const pos::Desk*> all;
    for (const outlets::Outlet& o : outlets::outletDescriptions())
        all.push_back(&o);
    for (const pos::Desk* d : {&spa::spaDesk(), &laundry::laundryDesk(), &giftshop::giftShopDesk()})
        all.push_back(d);
    std::vector<const pos::Desk*> out;
    for (const pos::Desk* d : all)
        if (pos::listedPayModes(*d).contains(QStringLiteral("Multi Payment")))
            out.push_back(d);
    return out;
}

}  // namespace

class WindowSizes : public DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        setBusinessDate(QDate(2026, 3, 2));
        addUser("admin", "pw", "Administrator", {});
        G().UserId = QStringLiteral("ADMIN");
        G().UserPassword = QStringLiteral("pw");
        // The main window's working area on a 1366 x 768 screen: the menu bar,
        // the toolbar and the status line take about a hundred pixels.
        area.resize(1366, 668);
        area.show();
        forms::setMdiArea(&area);
    }
    void TearDown() override
    {
        forms::unloadAll();
        forms::setMdiArea(nullptr);
        DbTest::TearDown();
    }
    // What the windows list as they open, as a working hotel has it: items
    // of the catalogue with long names, a waiter, a company.
    void seedListTexts()
    {
        Database& db = database();
        db.exec("INSERT INTO tblCountry(Nat) VALUES('BRITISH'), ('BOSNIA AND HERZEGOVINA')");
        db.exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0200', 'ACME TRADING LTD', "
                "'COMPANY', NULL), ('HA0126', 'EBL VISA', 'CREDIT CARD', 3.5), ('HA0116', 'BKASH', 'M-BANKING', NULL)");
        db.exec("INSERT INTO Menu(repid, repname, price, itemcost, kitchen, foodtype, serType, outlet) VALUES"
                "('SF001', 'CHICKEN BIRYANI SPECIAL', 500, 0, 'Indian', 'FOOD', 'Restaurant', 'Restaurant'), "
                "('GS001', 'BRASS BOAT LARGE', 600, 0, 'Others', 'GIFT SHOP', NULL, NULL)");
        db.exec("INSERT INTO Menu_HK(repid, repname, price, itemcost, kitchen, foodtype, serType) "
                "VALUES('LL001', 'Saree Silk Wash', 200, 0, 'LADIES', 'LAUNDRY', 'LAUNDRY')");
        db.exec("INSERT INTO tblWaiter(waiterno, Name) VALUES(1, 'RAHIM')");
        test::addRoom(db, {.no = 101});
        test::addStay(db, {.room = 101});
    }
    QMdiArea area;
};

TEST_F(WindowSizes, EveryRegisteredWindowOpensWideEnoughForItsLabels)
{
    const QStringList names = windows::registeredNames();
    ASSERT_GT(names.size(), 100);
    QStringList cut;
    int shown = 0;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QWidgetList tops = QApplication::topLevelWidgets();
        const QSet<QWidget*> before(tops.begin(), tops.end());
        windows::open(name);
        QApplication::processEvents();
        QList<QWidget*> opened;
        for (QMdiSubWindow* s : area.subWindowList())
            if (s->isVisible())
                opened << s;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != &area && !before.contains(w))
                opened << w;
        shown += opened.isEmpty() ? 0 : 1;
        for (QWidget* w : opened)
            cut << cutLabels(w, name);
        report::closePreviews();
        forms::unloadAll();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!before.contains(w) && w != &area && w->isVisible())
                w->close();
        QApplication::processEvents();
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " labels are cut:\n" << cut.join(QLatin1Char('\n')).toStdString();
    // Most windows open on an empty database; a few need what it lacks.
    EXPECT_GT(shown, names.size() * 3 / 4) << shown << " of " << names.size() << " windows opened";
}

// Every registered window shows each text its list boxes hold whole, the
// one shown and the ones listed ("RESTAURANT(LUNCH)", not "TAURANT(LUNCH)"),
// and each caption of its grids whole in its column ("Order No", not
// "Order Nc").
TEST_F(WindowSizes, EveryRegisteredWindowShowsItsListTextsAndGridCaptionsWhole)
{
    seedListTexts();
    QStringList cut;
    for (const QString& name : windows::registeredNames()) {
        SCOPED_TRACE(name.toStdString());
        const QWidgetList tops = QApplication::topLevelWidgets();
        const QSet<QWidget*> before(tops.begin(), tops.end());
        windows::open(name);
        QApplication::processEvents();
        QList<QWidget*> opened;
        for (QMdiSubWindow* s : area.subWindowList())
            if (s->isVisible())
                opened << s;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != &area && !before.contains(w))
                opened << w;
        for (QWidget* w : opened)
            cut << cutBoxesAndCaptions(w, name);
        report::closePreviews();
        forms::unloadAll();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!before.contains(w) && w != &area && w->isVisible())
                w->close();
        QApplication::processEvents();
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " texts are cut:\n" << cut.join(QLatin1Char('\n')).toStdString();
}

// User Management opens as tall as the area lets it, and its module rights
// take that height: most of the area, not a strip of a hundred and fifty
// pixels to scroll through.
TEST_F(WindowSizes, TheUserEditorsModuleRightsTakeTheWindowsHeight)
{
    ASSERT_TRUE(windows::open(QStringLiteral("frmUserPesk")));
    QApplication::processEvents();
    QWidget* w = nullptr;
    for (QMdiSubWindow* sub : area.subWindowList())
        if (sub->widget() && sub->widget()->objectName() == QLatin1String("frmUserPesk"))
            w = sub->widget();
    ASSERT_NE(w, nullptr);
    auto* rights = w->findChild<QWidget*>("FramePermission");
    ASSERT_NE(rights, nullptr);
    EXPECT_GT(rights->height(), area.viewport()->height() / 2) << rights->height() << " of " << w->height() << " reports " << w->findChild<QWidget*>("FramePermissionReports")->height();
    EXPECT_TRUE(QRect(QPoint(0, 0), area.viewport()->size()).contains(w->parentWidget()->geometry()));
    // The rights scroll down only: their columns fit the area's width, none
    // is cut at the right or reached by scrolling sideways.
    // So they do in a window made narrower, the cells a row fewer.
    for (int width : {0, 800}) {
        if (width > 0) {
            w->parentWidget()->resize(width, w->parentWidget()->height());
            QApplication::processEvents();
        }
        for (const char* frame : {"FramePermission", "FramePermissionReports"}) {
            auto* scroll = w->findChild<QWidget*>(frame)->findChild<QScrollArea*>();
            ASSERT_NE(scroll, nullptr) << frame;
            EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << frame << " at " << width;
            EXPECT_LE(scroll->widget()->minimumSizeHint().width(), scroll->viewport()->width()) << frame << " at " << width;
        }
    }
}

// The administrator's window opens on its chooser alone; each section it
// shows then has its entries whole ("Room Entry", not "Room En").
TEST_F(WindowSizes, EachSectionOfTheAdministratorsWindowShowsItsEntriesWhole)
{
    ASSERT_TRUE(windows::open(QStringLiteral("frmNightAudit")));
    QApplication::processEvents();
    frmNightAudit& f = form<frmNightAudit>();
    auto* sub = qobject_cast<QMdiSubWindow*>(f.parentWidget());
    ASSERT_NE(sub, nullptr);
    QStringList cut, tall;
    for (QRadioButton* o : {f.OptReports, f.OptAdmin, f.OptMarketing, f.OptFrontOffice, f.OptRestaurant,
                            f.OptHouseKeeping}) {
        o->setChecked(true);
        o->click();
        settle();
        cut << cutLabels(sub, o->text());
        // Each section's entries show whole where the window's area holds
        // them; the sections that need more are named.
        const QSize need = f.minimumSizeHint() + (sub->size() - f.size());
        if (need.height() > area.viewport()->height())
            tall << o->text();
        else
            cut << squashedControls(sub, o->text());
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
    // A section taller than its panel goes on in a second column: each
    // fits a 1366 x 768 screen's work area.
    EXPECT_TRUE(tall.isEmpty()) << tall.join(QLatin1Char(' ')).toStdString();
}

// The windows opened by a menu item that opens `name`: its sub-windows in
// the area and the windows of its own it brings up. A test closes them with
// closeOpened().
class OpenedWindows {
public:
    OpenedWindows(QMdiArea& area, const QString& name) : m_area(area)
    {
        const QWidgetList tops = QApplication::topLevelWidgets();
        m_before = QSet<QWidget*>(tops.begin(), tops.end());
        const QList<QMdiSubWindow*> subs = area.subWindowList();
        const QSet<QMdiSubWindow*> subsBefore(subs.begin(), subs.end());
        windows::open(name);
        QApplication::processEvents();
        for (QMdiSubWindow* s : area.subWindowList())
            if (s->isVisible() && !subsBefore.contains(s))
                subWindows << s;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != &area && !m_before.contains(w))
                ownWindows << w;
    }
    void close()
    {
        report::closePreviews();
        forms::unloadAll();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!m_before.contains(w) && w != &m_area && w->isVisible())
                w->close();
        QApplication::processEvents();
    }
    QList<QMdiSubWindow*> subWindows;
    QList<QWidget*> ownWindows;  // windows of their own it brought up

private:
    QMdiArea& m_area;
    QSet<QWidget*> m_before;
};

// Every registered window shows each of its buttons whole at the size it
// opens at, and no control lies over one: a button covered by another
// ("Close" laid over "New") cannot be clicked, and what it would do is not
// shown at all. Each page of a window's tabs is looked at in turn.
TEST_F(WindowSizes, EveryRegisteredWindowShowsEachButtonWholeAndUncovered)
{
    seedListTexts();
    QStringList hidden;
    int buttons = 0;
    for (const QString& name : windows::registeredNames()) {
        SCOPED_TRACE(name.toStdString());
        OpenedWindows opened(area, name);
        QList<QWidget*> windowsShown(opened.subWindows.begin(), opened.subWindows.end());
        windowsShown += opened.ownWindows;
        for (QWidget* w : windowsShown) {
            QStringList found = hiddenButtons(w, name);
            for (QTabWidget* tabs : w->findChildren<QTabWidget*>()) {
                if (!tabs->isVisibleTo(w))
                    continue;
                const int was = tabs->currentIndex();
                for (int i = 0; i < tabs->count(); ++i) {
                    if (i == was || !tabs->isTabEnabled(i))
                        continue;
                    tabs->setCurrentIndex(i);
                    settle();
                    found << hiddenButtons(w, QStringLiteral("%1 (%2)").arg(name, tabs->tabText(i).remove(QLatin1Char('&'))));
                }
                tabs->setCurrentIndex(was);
                settle();
            }
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                buttons += b->isVisibleTo(w) && isWindowButton(b) ? 1 : 0;
            found.removeDuplicates();
            hidden << found;
        }
        opened.close();
    }
    EXPECT_GT(buttons, 500);
    EXPECT_TRUE(hidden.isEmpty()) << hidden.size() << " buttons hidden:\n" << hidden.join(QLatin1Char('\n')).toStdString();
}

// A window whose design gives its size opens at least at that size, and
// larger where its controls need more, within the area at 1366 x 768, each
// button whole.
TEST_F(WindowSizes, AWindowOfADrawnSizeOpensAtLeastAtItAndLargerWhereItsControlsNeedMore)
{
    seedListTexts();
    const struct {
        const char* name;
        QSize drawn;  // the design's twips at 15 a pixel
    } rows[] = {
        {"frmserviceupdateguest", {685, 508}},  // 10275 x 7620 twips
        {"frmserviceupdatenew", {685, 508}},
        {"frmdaylongmain", {994, 557}},         // 14910 x 8355
        {"frmnightaudit", {762, 513}},          // 11430 x 7695
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        OpenedWindows opened(area, QString::fromLatin1(r.name));
        ASSERT_EQ(opened.subWindows.size(), 1);
        QMdiSubWindow* sub = opened.subWindows.first();
        QWidget* f = sub->widget();
        const QSize room = area.viewport()->size() - (sub->size() - f->size());
        const QSize need = f->layout() ? f->minimumSizeHint() : QSize();
        const QSize want = r.drawn.expandedTo(need).boundedTo(room);
        EXPECT_GE(f->width(), want.width());
        EXPECT_GE(f->height(), want.height());
        EXPECT_TRUE(hiddenButtons(sub, QString::fromLatin1(r.name)).isEmpty());
        opened.close();
    }
}

TEST_F(WindowSizes, EveryRegisteredWindowLiesInsideTheAreaWhereItsLoadPutsIt)
{
    // Where the windows that place themselves say they open (the top left
    // corner of the main window's area, most of them; the booking search 50
    // twips below it; the sales day sheets at its top, 1305 twips from its
    // left edge).
    const std::map<QString, QPoint> placed = {
        {"frmempentry", {0, 0}},   {"frmnightaudit", {0, 0}}, {"frmrestmenu", {0, 0}},
        {"frmfrontrebill", {0, 0}}, {"frmcompany", {0, 0}},    {"frmserviceupdate", {0, 0}},
        // every outlet's table bookings and report form
        {"frmrestadvance", {0, 0}}, {"frmrestadvanceb", {0, 0}}, {"frmrestadvancek", {0, 0}},
        {"frmrestadvancer", {0, 0}}, {"frmrestadvances", {0, 0}}, {"frmrestreport", {0, 0}},
        {"frmrestreportb", {0, 0}}, {"frmrestreportk", {0, 0}}, {"frmrestreportr", {0, 0}},
        {"frmrestreports", {0, 0}},
        // the six sales day sheets
        {"frmSalesReservation", {87, 0}}, {"frmSalesBanquetLeads", {87, 0}},
        {"frmSalesCommentsOrObservations", {87, 0}}, {"frmSalesOfferLetters", {87, 0}},
        {"frmSalesGuestEntertainments", {87, 0}}, {"frmSalesOtherActivities", {87, 0}},
    };
    const QRect room(QPoint(0, 0), area.viewport()->size());
    enum Other { None, Open, Maximised };
    for (Other other : {None, Open, Maximised}) {
        SCOPED_TRACE(other == None ? "the area empty" : other == Open ? "another window open" : "another window maximised");
        QStringList outside, misplaced, maximised;
        int seen = 0;
        for (const QString& name : windows::registeredNames()) {
            // Another window open where the area would cascade the next
            // one past it (the room chart), or maximised (a report's
            // preview, maximised as they open).
            QPointer<QMdiSubWindow> big;
            if (other != None) {
                auto* f = new Form;
                f->setWindowTitle("Guest Bill");
                big = area.addSubWindow(f);
                big->setAttribute(Qt::WA_DeleteOnClose);
                big->setGeometry(0, 0, 700, 400);
                if (other == Maximised)
                    big->showMaximized();
                else
                    big->show();
                area.setActiveSubWindow(big);
                QApplication::processEvents();
            }
            OpenedWindows opened(area, name);
            for (QMdiSubWindow* s : opened.subWindows) {
                if (s == big || qobject_cast<report::frmReportPreview*>(s->widget()))
                    continue;
                ++seen;
                const QRect g = s->geometry();
                if (!room.contains(g))
                    outside << QStringLiteral("%1 at %2,%3 %4 x %5").arg(name).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
                if (s->isMaximized())
                    maximised << name;
                if (auto it = placed.find(name); it != placed.end() && g.topLeft() != it->second)
                    misplaced << QStringLiteral("%1 at %2,%3").arg(name).arg(g.x()).arg(g.y());
            }
            opened.close();
            if (big)
                delete big.data();
            QApplication::processEvents();
        }
        EXPECT_GT(seen, 100);
        EXPECT_TRUE(outside.isEmpty()) << outside.size() << " windows reach past the area:\n"
                                       << outside.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(misplaced.isEmpty()) << misplaced.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(maximised.isEmpty()) << maximised.join(QLatin1Char(' ')).toStdString();
    }
}

// No window shows the date the forms keep for none given as a date: a date
// box, a box or a label of every registered window, as it opens.
TEST_F(WindowSizes, NoWindowShowsANoDateAsADate)
{
    static const QRegularExpression noDate(QStringLiteral("01-Jan-1900|01/01/1900|1900-01-01"),
                                           QRegularExpression::CaseInsensitiveOption);
    QStringList shown;
    for (const QString& name : windows::registeredNames()) {
        OpenedWindows opened(area, name);
        for (QMdiSubWindow* s : opened.subWindows) {
            auto texts = [&](auto* w, const QString& text) {
                if (w->isVisibleTo(s) && noDate.match(text).hasMatch())
                    shown << QStringLiteral("%1: %2 \"%3\"").arg(name, w->objectName(), text);
            };
            for (QDateEdit* d : s->findChildren<QDateEdit*>())
                texts(d, d->text());
            for (QLineEdit* e : s->findChildren<QLineEdit*>())
                if (!qobject_cast<QDateEdit*>(e->parentWidget()))
                    texts(e, e->text());
            for (QLabel* l : s->findChildren<QLabel*>())
                texts(l, l->text());
        }
        opened.close();
    }
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('\n')).toStdString();
}

// A label shows its caption as typed: an access-key mark of the design's
// caption ("&Refresh", "Arrival && DA") would show as a literal ampersand
// unless the label has a box to give the key to.
TEST_F(WindowSizes, NoLabelShowsAnAccessKeyMarkAsAnAmpersand)
{
    QStringList shown;
    for (const QString& name : windows::registeredNames()) {
        OpenedWindows opened(area, name);
        for (QMdiSubWindow* s : opened.subWindows)
            for (QLabel* l : s->findChildren<QLabel*>()) {
                if (!l->isVisibleTo(s) || l->buddy() || l->textFormat() == Qt::RichText
                    || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
                    continue;
                static const QRegularExpression mark(QStringLiteral("&(\\w|&)"));
                if (mark.match(l->text()).hasMatch())
                    shown << QStringLiteral("%1: \"%2\"").arg(name, l->text());
            }
        opened.close();
    }
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('\n')).toStdString();
    // The room chart's links and counter, and the refusal naming where access words are set.
    EXPECT_EQ(whereSiteSettingsAreSet().contains(QLatin1Char('&')), false);
}


// The payment rows of Multi Payment, shown when the cashier chooses it at a
// desk's bill, take the height they need: the window grows within the area
// instead of squashing its rows, and the card list opens.
TEST_F(WindowSizes, TheMultiPaymentRowsShowWholeAtEveryDeskThatHasThem)
{
    seedListTexts();
    const std::vector<const pos::Desk*> desks = desksWithMultiPayment();
    ASSERT_GE(desks.size(), 5u);
    const QRect room(QPoint(0, 0), area.viewport()->size());
    QStringList squashed, closed;
    for (const pos::Desk* d : desks) {
        const QString name = d->id.key;
        SCOPED_TRACE(name.toStdString());
        OpenedWindows opened(area, d->orders.window);
        ASSERT_EQ(opened.subWindows.size(), 1);
        QMdiSubWindow* sub = opened.subWindows.first();
        auto* frame = sub->findChild<QWidget*>(QStringLiteral("fremMultiPayment"));
        auto* pay = sub->findChild<QComboBox*>(QStringLiteral("cboPay"));
        auto* cards = sub->findChild<QComboBox*>(QStringLiteral("cboCreditCard"));
        ASSERT_TRUE(frame && pay && cards);
        bringForward(pay);
        squashed << squashedControls(sub, name + QStringLiteral(" before"));
        // The list opens once a bill is previewed or printed, which changes
        // nothing of the tab's layout.
        pay->setEnabled(true);
        chooseByKeys(pay, QStringLiteral("Multi Payment"));
        ASSERT_TRUE(frame->isVisibleTo(sub));
        squashed << squashedControls(sub, name + QStringLiteral(" Multi Payment"));
        EXPECT_TRUE(room.contains(sub->geometry()));
        EXPECT_TRUE(cards->isEnabled());
        if (!opensByKeysAndMouse(cards))
            closed << name;
        opened.close();
    }
    EXPECT_TRUE(squashed.isEmpty()) << squashed.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(closed.isEmpty()) << "the card list does not open at " << closed.join(QLatin1Char(' ')).toStdString();
}

// The banquet's advance payment offers its pay modes once the amount is
// typed, and then a mode's list or the cheque's frame: each state shows
// every control whole, Save and Close too.
TEST_F(WindowSizes, TheBanquetAdvanceShowsItsPayModesWholeOnceTheAmountIsTyped)
{
    seedListTexts();
    for (const QString& window : {QStringLiteral("frmadvpayhall"), QStringLiteral("frmadvpayhallReg")}) {
        SCOPED_TRACE(window.toStdString());
        OpenedWindows opened(area, window);
        ASSERT_EQ(opened.subWindows.size(), 1);
        QMdiSubWindow* sub = opened.subWindows.first();
        auto* amount = sub->findChild<QLineEdit*>(QStringLiteral("txtAmount"));
        ASSERT_NE(amount, nullptr);
        QStringList squashed = squashedControls(sub, QStringLiteral("as it opens"));
        amount->setFocus();
        amount->setText(QStringLiteral("5000"));
        press(amount, Qt::Key_Return);
        auto* cheque = sub->findChild<QRadioButton*>(QStringLiteral("OptBankCheque"));
        ASSERT_TRUE(cheque && cheque->isVisibleTo(sub));
        squashed << squashedControls(sub, QStringLiteral("after the amount"));
        for (const char* mode : {"optcash", "optcredit", "OptBankCheque"}) {
            sub->findChild<QRadioButton*>(QString::fromLatin1(mode))->click();
            settle();
            squashed << squashedControls(sub, QString::fromLatin1(mode));
        }
        EXPECT_TRUE(squashed.isEmpty()) << squashed.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(QRect(QPoint(0, 0), area.viewport()->size()).contains(sub->geometry()));
        opened.close();
    }
}

// Every frame a registered window keeps hidden in its layout as it opens
// (a pay mode's rows, a search's criteria, a rate's change, a section's
// entries), shown one at a time: the window grows to what its layout then
// needs, as far as the area lets it, and stays inside the area; where that
// fits, no control is squashed below its height. The windows named below
// need more than a 1366 x 768 screen's work area already as they open, the
// frame aside (the registration forms, the guest profile): they take the
// whole height and still squash, which their layouts must mend (a second
// column or a page of their own); one mended, or a new one, fails here.
TEST_F(WindowSizes, EveryFrameAWindowShowsLaterShowsItsControlsWhole)
{
    static const QSet<QString> tallerThanTheArea = {
        "frmguestprofile with FrameValid",
        "frmhotel2 with FramePesk1",
        "frmhotel2 with FramePesk2",
        "frmhotel2 with FrameRoomRateModify",
        "frmhotel3 with FrameRoomRateModify",
    };
    seedListTexts();
    const QRect room(QPoint(0, 0), area.viewport()->size());
    QStringList squashed, outside, short_;
    QSet<QString> tall;
    int frames = 0;
    for (const QString& name : windows::registeredNames()) {
        // The administrator's window shows one section at a time (the
        // section test above).
        if (name == QLatin1String("frmnightaudit"))
            continue;
        OpenedWindows opened(area, name);
        for (QMdiSubWindow* s : opened.subWindows) {
            if (qobject_cast<report::frmReportPreview*>(s->widget()))
                continue;
            QList<QWidget*> hidden;
            for (QWidget* f : s->widget()->findChildren<QWidget*>()) {
                QWidget* p = f->parentWidget();
                const bool frame = qobject_cast<QGroupBox*>(f)
                    || (qobject_cast<QFrame*>(f) && !qobject_cast<QLabel*>(f) && !qobject_cast<QAbstractScrollArea*>(f));
                if (frame && f->isHidden() && p && laysOut(p->layout(), f))
                    hidden << f;
            }
            for (QWidget* f : hidden) {
                const QString state = QStringLiteral("%1 with %2").arg(name, frameName(f));
                f->show();
                bringForward(f);
                settle();
                if (!f->isVisibleTo(s)) {  // within another hidden frame
                    f->hide();
                    continue;
                }
                ++frames;
                const QSize decoration = s->size() - s->widget()->size();
                const QSize need = s->widget()->minimumSizeHint() + decoration;
                if (s->height() < qMin(need.height(), room.height()) || s->width() < qMin(need.width(), room.width()))
                    short_ << QStringLiteral("%1: %2 x %3, needs %4 x %5")
                                  .arg(state)
                                  .arg(s->width())
                                  .arg(s->height())
                                  .arg(need.width())
                                  .arg(need.height());
                if (!room.contains(s->geometry()))
                    outside << state;
                if (need.height() > room.height() || need.width() > room.width())
                    tall << state;
                else
                    squashed << squashedControls(s, state);
                f->hide();
                settle();
            }
        }
        opened.close();
    }
    EXPECT_GT(frames, 20);
    EXPECT_TRUE(short_.isEmpty()) << "windows that did not grow:\n" << short_.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(outside.isEmpty()) << outside.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(squashed.isEmpty()) << squashed.size() << " controls squashed:\n" << squashed.join(QLatin1Char('\n')).toStdString();
    QStringList tallList(tall.begin(), tall.end());
    tallList.sort();
    EXPECT_EQ(tall, tallerThanTheArea) << tallList.join(QLatin1Char('\n')).toStdString();
}
