// Windows of their own (Group Function, the group sheets of a check-in, Room
// Type Entry, the pickers) open inside the main window's work area, below its
// menu bar, as the working windows do; a preview printed from one of them
// comes up over it with the main window; every registered window opens where
// its load places it (one table, a row a window); and Tab leaves a date box.

#include "desktop/forms.h"
#include "core/globals.h"
#include "desktop/reportpreview.h"
#include "folio/windows/frmpament.h"
#include "exchange/windows/frmcurrencytoday.h"
#include "accounts/windows/frmadvpayment.h"
#include "banquets/windows/frmfunlist.h"
#include "banquets/windows/frmfunmaster.h"
#include "exchange/windows/frmrlistexchange.h"
#include "frontoffice/windows/frmhotel2.h"
#include "frontoffice/windows/frmrlist.h"
#include "arrivals/windows/frmadbooking.h"
#include "reservations/windows/frmhotel1.h"
#include "reservations/windows/frmrlistres.h"
#include "shell/windows/frmfirststart.h"
#include "support/builders.h"
#include "support/testdb.h"

#include <QApplication>
#include <QDialog>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QSet>

#include <optional>

using namespace hotel;
using hotel::test::DbTest;

namespace {

// Counts the times a window is raised.
class RaiseCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::ZOrderChange)
            ++raised;
        return false;
    }
    int raised = 0;
};

}  // namespace

class WindowPlaces : public DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        setBusinessDate(QDate(2026, 3, 2));
        addUser("admin", "pw", "Administrator", {});
        G().UserId = QStringLiteral("ADMIN");
        G().UserPassword = QStringLiteral("pw");
        main.menuBar()->addMenu(QStringLiteral("&Front Office"));
        area = new QMdiArea;
        main.setCentralWidget(area);
        main.setGeometry(QRect(0, 0, 1366, 740));
        main.show();
        forms::setMdiArea(area);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        report::closePreviews();
        forms::unloadAll();
        forms::setMdiArea(nullptr);
        DbTest::TearDown();
    }
    // The work area on the screen.
    QRect work() const
    {
        const QWidget* v = area->viewport();
        return QRect(v->mapToGlobal(QPoint(0, 0)), v->size());
    }
    // The windows of their own that opening `name` brought up.
    QList<Form*> openOwn(const QString& name)
    {
        const QWidgetList tops = QApplication::topLevelWidgets();
        const QSet<QWidget*> before(tops.begin(), tops.end());
        windows::open(name);
        QApplication::processEvents();
        QList<Form*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Form*>(w); f && !before.contains(w) && f->isVisible())
                out << f;
        return out;
    }
    QMainWindow main;
    QMdiArea* area = nullptr;
};

TEST_F(WindowPlaces, EveryWindowOfItsOwnOpensInsideTheWorkAreaBelowTheMenuBar)
{
    test::addRoom(database(), {.no = 101});
    test::addStay(database(), {.room = 101});
    const int menuBottom = main.menuBar()->mapToGlobal(QPoint(0, main.menuBar()->height())).y();
    ASSERT_GT(menuBottom, 0);
    QStringList misplaced;
    QSet<QString> seen;
    // The ones the walk met first, then every registered window.
    QStringList names{QStringLiteral("frmGroupCheckout"), QStringLiteral("frmgrouproomRes"),
                      QStringLiteral("frmgrouproom"), QStringLiteral("frmroomtype")};
    names += windows::registeredNames();
    for (const QString& name : names) {
        for (Form* f : openOwn(name)) {
            if (qobject_cast<report::frmReportPreview*>(f))
                continue;
            seen << name.toLower();
            const QPoint at = f->frameGeometry().topLeft();
            if (!work().contains(at) || at.y() < menuBottom)
                misplaced << QStringLiteral("%1 (%2) at %3,%4").arg(name, f->windowTitle()).arg(at.x()).arg(at.y());
        }
        report::closePreviews();
        forms::unloadAll();
        QApplication::processEvents();
    }
    for (const char* walked : {"frmgroupcheckout", "frmroomtype"})
        EXPECT_TRUE(seen.contains(QLatin1String(walked))) << walked;
    EXPECT_GT(seen.size(), 5);
    EXPECT_TRUE(misplaced.isEmpty()) << misplaced.join(QLatin1Char('\n')).toStdString();
}

// A preview printed while a window of its own is in front comes up in the
// work area, active, with the main window raised over that window.
TEST_F(WindowPlaces, APreviewPrintedFromAWindowOfItsOwnComesUpOverIt)
{
    const QList<Form*> own = openOwn(QStringLiteral("frmroomtype"));
    ASSERT_EQ(own.size(), 1);
    own.first()->activateWindow();
    QApplication::setActiveWindow(own.first());
    RaiseCounter counter;
    main.installEventFilter(&counter);
    report::ReportDocument doc;
    doc.title = QStringLiteral("Group Bill");
    doc.pages.resize(1);
    report::frmReportPreview* p = report::openPreview(doc, report::WindowState::Normal);
    QApplication::processEvents();
    main.removeEventFilter(&counter);
    ASSERT_NE(p, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(p->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(area->activeSubWindow(), sub);
    EXPECT_GT(counter.raised, 0);
    EXPECT_EQ(QApplication::activeWindow(), &main);
}

// A window of its own opened from a working window comes up below that
// window's title bar, never over it: Room Type Entry from Room Entry, and the
// folio's Payment dialog from Service Entry, which is placed in the work area
// (its place taken from the area's corner), not over the menu and tool bars.
TEST_F(WindowPlaces, AWindowOfItsOwnOpensBelowItsOpenersTitleBar)
{
    auto openerTop = [&](const QString& name) {
        windows::open(name);
        QApplication::processEvents();
        QMdiSubWindow* opener = area->activeSubWindow();
        if (!opener)
            return -1;
        opener->move(0, 0);  // at the area's top, where a window of its own opens
        QApplication::processEvents();
        return opener->widget()->mapToGlobal(QPoint(0, 0)).y();
    };
    const int roomEntryTop = openerTop(QStringLiteral("frmroomentry"));
    ASSERT_GT(roomEntryTop, work().top());
    const QList<Form*> own = openOwn(QStringLiteral("frmroomtype"));
    ASSERT_EQ(own.size(), 1);
    EXPECT_GE(own.first()->frameGeometry().top(), roomEntryTop);
    EXPECT_TRUE(work().contains(own.first()->frameGeometry()));
    forms::unloadAll();
    QApplication::processEvents();

    const int serviceTop = openerTop(QStringLiteral("frmservice"));
    ASSERT_GT(serviceTop, work().top());
    QRect dialogAt;
    prompts.onDialog([&](QDialog& d) {
        dialogAt = d.frameGeometry();
        return int(QDialog::Rejected);
    });
    frmpament::showModal();
    ASSERT_TRUE(dialogAt.isValid());
    EXPECT_GE(dialogAt.top(), serviceTop);
    EXPECT_TRUE(work().contains(dialogAt.topLeft()));
}

// A picker filling a form's boxes opens as a working window, with its title
// bar: the occupied-room list at the top of the work area, centred across
// it, and wholly inside it at 1366 x 768, also once a double click has taken
// a room and left the list open; the vacant-room list of the registration
// form centred across it, 1200 twips below its top; today's arrivals and
// yesterday's no-shows centred across the area, 2000 twips below its top.
TEST_F(WindowPlaces, APickerOpensWithItsTitleBarWhereItsLoadPlacesIt)
{
    test::addRoom(database(), {.no = 101});
    test::addRoom(database(), {.no = 102});
    test::addStay(database(), {.room = 102});
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(windows::open(QStringLiteral("frmCurrencyToday")));
    QApplication::processEvents();
    frmCurrencyToday& slip = form<frmCurrencyToday>();
    // Where the sub-window stands against the work area: "" at `below` its
    // top edge, centred across it (a pixel either way for an odd width) and
    // wholly inside it.
    auto offTopCentre = [&](QWidget* picker, int below = 0) {
        auto* sub = qobject_cast<QMdiSubWindow*>(picker->parentWidget());
        if (!sub)
            return QStringLiteral("no title bar: not a working window");
        const QRect at(sub->mapToGlobal(QPoint(0, 0)), sub->size());
        QStringList out;
        if (!work().contains(at))
            out << QStringLiteral("reaches out of the work area");
        if (at.top() != work().top() + below)
            out << QStringLiteral("top %1, the area's %2").arg(at.top()).arg(work().top());
        if (qAbs((at.left() - work().left()) - (work().right() - at.right())) > 1)
            out << QStringLiteral("left margin %1, right margin %2")
                       .arg(at.left() - work().left())
                       .arg(work().right() - at.right());
        return out.join(QStringLiteral("; "));
    };
    slip.cmdNew_Click();
    slip.txtRoomNo->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(slip.txtRoomNo->hasFocus());
    slip.txtregno->setFocus();  // the room box left: the list opens
    QApplication::processEvents();
    auto* rooms = static_cast<frmrlistExchange*>(forms::findInstance(typeid(frmrlistExchange)));
    ASSERT_NE(rooms, nullptr);
    ASSERT_TRUE(rooms->isVisible());
    EXPECT_EQ(offTopCentre(rooms), "");
    rooms->List1->setCurrentRow(1);
    rooms->List1_DblClick();
    QApplication::processEvents();
    EXPECT_TRUE(rooms->isVisible());
    EXPECT_EQ(slip.txtRoomNo->text(), "102");
    EXPECT_EQ(offTopCentre(rooms), "");
    forms::unloadAll();
    QApplication::processEvents();

    ASSERT_TRUE(windows::open(QStringLiteral("frmhotel2")));
    QApplication::processEvents();
    frmhotel2& reg = form<frmhotel2>();
    reg.txt1[15]->setFocus();
    QApplication::processEvents();
    reg.txt1_KeyDown(15);  // Enter in the room box
    QApplication::processEvents();
    auto* vacant = static_cast<frmrlist*>(forms::findInstance(typeid(frmrlist)));
    ASSERT_NE(vacant, nullptr);
    ASSERT_TRUE(vacant->isVisible());
    EXPECT_EQ(offTopCentre(vacant, twipsToPixels(1200)), "");
    vacant->cmdClose_Click();
    QApplication::processEvents();
    prompts.answer(ui::Answer::Ok);  // "Sorry No Record Found": no arrival today
    reg.cmdReservation_Click();
    QApplication::processEvents();
    auto* arrivals = static_cast<frmAdbooking*>(forms::findInstance(typeid(frmAdbooking)));
    ASSERT_NE(arrivals, nullptr);
    ASSERT_TRUE(arrivals->isVisible());
    EXPECT_EQ(offTopCentre(arrivals, 133), "");  // 2000 twips
    arrivals->cmdcancle_Click();
    QApplication::processEvents();
    prompts.answer(ui::Answer::Ok);  // "Sorry No Record Found": no booking due yesterday
    reg.cmdNoShow_Click();
    QApplication::processEvents();
    auto* noShows = static_cast<frmAdbookingNoShow*>(forms::findInstance(typeid(frmAdbookingNoShow)));
    ASSERT_NE(noShows, nullptr);
    ASSERT_TRUE(noShows->isVisible());
    EXPECT_EQ(offTopCentre(noShows, 133), "");
    forms::unloadAll();
    QApplication::processEvents();
}

// The booking form's vacant-room list opens at the top of the work area,
// 1305 twips from its left, over the form it fills, with its title bar.
TEST_F(WindowPlaces, TheVacantRoomListOfABookingOpensAtTheTopOfTheArea)
{
    test::addRoom(database(), {.no = 101});
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(windows::open(QStringLiteral("frmhotel1")));
    QApplication::processEvents();
    frmhotel1& f = form<frmhotel1>();
    f.cmdNew_Click();
    QApplication::processEvents();
    auto* bookingSub = qobject_cast<QMdiSubWindow*>(f.parentWidget());
    ASSERT_NE(bookingSub, nullptr);
    EXPECT_GT(bookingSub->width() + 300, area->viewport()->width()) << "no side of the booking is free";
    f.txtRoomNo_LostFocus();
    QApplication::processEvents();
    auto* list = static_cast<frmrlistRes*>(forms::findInstance(typeid(frmrlistRes)));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    auto* sub = qobject_cast<QMdiSubWindow*>(list->parentWidget());
    ASSERT_NE(sub, nullptr);
    const QRect at(sub->mapToGlobal(QPoint(0, 0)), sub->size());
    EXPECT_TRUE(work().contains(at));
    EXPECT_EQ(at.topLeft(), work().topLeft() + QPoint(twipsToPixels(1305), 0));
    EXPECT_GT(list->mapTo(sub, QPoint(0, 0)).y(), 0) << "no title bar above the list";
    forms::unloadAll();
    QApplication::processEvents();
}

// Function Registration's list of the day's bookings, a window of its own,
// opens inside the work area where its row of the window places puts it
// (the top, centred); and each of the registration's boxes has a caption beside it,
// but the number of shifts and the company code, which the form keeps
// without one.
TEST_F(WindowPlaces, TheFunctionOrderListOpensAtTheTopAndEachBoxHasItsCaption)
{
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(windows::open(QStringLiteral("frmfunmaster")));
    QApplication::processEvents();
    frmfunmaster& f = form<frmfunmaster>();
    f.cmdReservation->click();
    QApplication::processEvents();
    QWidget* list = forms::findInstance(typeid(frmfunlist));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    const QRect at = list->frameGeometry();
    EXPECT_TRUE(work().contains(at)) << "outside the work area";
    const auto global = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    QList<QWidget*> boxes;
    for (QLineEdit* e : f.findChildren<QLineEdit*>())
        if (e->isVisibleTo(&f) && !qobject_cast<QComboBox*>(e->parentWidget()))
            boxes << e;
    boxes << f.txtCompany << f.cboHallName;
    for (QWidget* b : boxes) {
        // Its caption: a label on its row, to its left.
        bool captioned = false;
        for (const QLabel* l : f.findChildren<QLabel*>())
            if (l->isVisibleTo(&f) && !l->text().trimmed().isEmpty()) {
                const QRect lr = global(l), br = global(b);
                captioned = captioned || (lr.right() <= br.left() && lr.center().y() >= br.top() && lr.center().y() <= br.bottom());
            }
        const bool uncaptioned = b == f.txtshiftcount || b == f.txtcomcode;
        EXPECT_EQ(captioned, !uncaptioned) << b->objectName().toStdString()
                                           << (uncaptioned ? " has a caption" : " has no caption");
    }
    forms::unloadAll();
    QApplication::processEvents();
}

// First start: Tab from the business date goes on to the next box (the
// hotel's name), Shift+Tab back to the password again; the date's parts are
// not stops on the way, so what is typed next lands in the box it is meant for.
TEST_F(WindowPlaces, TabLeavesTheFirstStartsBusinessDateForTheNextBox)
{
    frmFirstStart f;
    f.show();
    QApplication::setActiveWindow(&f);
    auto tab = [](bool back) {
        QWidget* at = QApplication::focusWidget();
        QKeyEvent k(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        QApplication::sendEvent(at, &k);
        QApplication::processEvents();
        return QApplication::focusWidget();
    };
    auto within = [](QWidget* outer, QWidget* w) { return w && (w == outer || outer->isAncestorOf(w)); };
    f.txtConfirm->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), f.txtConfirm);
    EXPECT_TRUE(within(f.dtpBusinessDate, tab(false)));
    QWidget* next = tab(false);
    EXPECT_FALSE(within(f.dtpBusinessDate, next)) << "Tab stayed in the date";
    EXPECT_TRUE(qobject_cast<QLineEdit*>(next)) << (next ? next->metaObject()->className() : "nothing");
    EXPECT_TRUE(within(f.dtpBusinessDate, tab(true)));
    EXPECT_EQ(tab(true), f.txtConfirm);
}

// The sharing-guest form opens at the area's top left corner, the day-use
// reports and the room-rate categorisation at its top, centred across it by
// the size they open at.
TEST_F(WindowPlaces, TheSharingGuestFormAndTheDaylongReportOpenAtTheirPlaces)
{
    struct Case {
        const char* name;
        bool centred;
    } cases[] = {{"frmhotel3", false}, {"frmDaylongReport", true}, {"frmRRCategorization", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(windows::open(QString::fromLatin1(c.name)));
        QApplication::processEvents();
        ASSERT_EQ(area->subWindowList().size(), 1);
        const QMdiSubWindow* sub = area->subWindowList().front();
        const QRect at(sub->mapToGlobal(QPoint(0, 0)), sub->size());
        EXPECT_EQ(at.top(), work().top());
        EXPECT_EQ(at.left() - work().left(), c.centred ? (work().width() - at.width()) / 2 : 0);
        forms::unloadAll();
        QApplication::processEvents();
    }
}

// Every window its load centres opens centred across the area it opens in
// (the work area for one of its own), by the size it opens at, at the top
// its load gives: walked over every registered window at 1366x768.
TEST_F(WindowPlaces, EveryCentredWindowOpensCentredAcrossTheAreaAtItsTop)
{
    main.setGeometry(QRect(0, 0, 1366, 768));
    QApplication::processEvents();
    test::addRoom(database(), {.no = 101});
    test::addStay(database(), {.room = 101});
    // The tops their loads give, in pixels of the area (15 twips a pixel).
    const QHash<QString, int> tops{{QStringLiteral("frmtaka"), 67},
                                   {QStringLiteral("frmroomtype"), 0},
                                   {QStringLiteral("frmsearchguest"), 120},
                                   {QStringLiteral("frmrecappara"), 133},
                                   {QStringLiteral("frmmaterialinventoryreport"), 133},
                                   {QStringLiteral("frmfunshift"), 33},
                                   {QStringLiteral("frmfunregsshift"), 33}};
    QStringList misplaced;
    QSet<QString> seen;
    for (const QString& name : windows::registeredNames()) {
        const QWidgetList tops0 = QApplication::topLevelWidgets();
        const QSet<QWidget*> before(tops0.begin(), tops0.end());
        windows::open(name);
        QApplication::processEvents();
        // Each centred window, its frame on the screen and the room it opens
        // in: the area, or for a window of its own the part of the area on
        // the screen (all of it on the clerk's screen, which the main window
        // fills).
        struct Opened {
            Form* form;
            QRect at, room;
        };
        QList<Opened> opened;
        for (QMdiSubWindow* sub : area->subWindowList())
            if (auto* f = qobject_cast<Form*>(sub->widget()); f && sub->isVisible())
                opened.append({f, QRect(sub->mapToGlobal(QPoint(0, 0)), sub->size()), work()});
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Form*>(w); f && !before.contains(w) && f->isVisible())
                opened.append({f, f->frameGeometry(), work().intersected(f->screen()->availableGeometry())});
        for (const auto& [f, at, room] : opened) {
            if (!f->property(forms::kCentredAcross).toBool())
                continue;
            seen << name.toLower();
            const int left = room.left() + qMax(0, (room.width() - at.width()) / 2);
            bool right = at.left() == left && room.contains(at.topLeft());
            if (const auto top = tops.constFind(name.toLower()); top != tops.constEnd())
                right = right && at.top() == qMin(room.top() + *top, room.bottom() + 1 - at.height());
            if (!right)
                misplaced << QStringLiteral("%1 at %2,%3 size %4x%5 (centred left %6)")
                                 .arg(name)
                                 .arg(at.left())
                                 .arg(at.top())
                                 .arg(at.width())
                                 .arg(at.height())
                                 .arg(left);
        }
        report::closePreviews();
        forms::unloadAll();
        QApplication::processEvents();
    }
    for (const QString& known : tops.keys())
        EXPECT_TRUE(seen.contains(known)) << known.toStdString();
    EXPECT_TRUE(misplaced.isEmpty()) << misplaced.join(QLatin1Char('\n')).toStdString();
}

// The banquet office's and the SPA back office's windows open at their own
// places whatever window is open before them: the function sheet, the items
// of a reservation and of a registration, the registration, the search, the
// SPA catalogue and its reports in the area's top left corner, the control
// chart at its top, centred across it.
TEST_F(WindowPlaces, TheBanquetAndSpaWindowsOpenAtTheirPlacesWhateverIsOpenBefore)
{
    const struct {
        const char* name;
        bool centred;
    } cases[] = {{"frmfunction", false},
                 {"frmfundetail", false},
                 {"frmfundtldtl", false},
                 {"frmfunmaster", false},
                 {"frmFunSearch", false},
                 {"frmFunControl", true},
                 {"frmSPAMenu", false},
                 {"frmSPAreport", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(windows::open(QStringLiteral("frmfunreport")));
        ASSERT_TRUE(windows::open(QString::fromLatin1(c.name)));
        QApplication::processEvents();
        const QMdiSubWindow* sub = nullptr;
        for (const QMdiSubWindow* s : area->subWindowList())
            if (s->widget() && s->widget()->objectName() == QLatin1String(c.name))
                sub = s;
        ASSERT_NE(sub, nullptr);
        const QRect at(sub->mapToGlobal(QPoint(0, 0)), sub->size());
        EXPECT_EQ(at.top(), work().top());
        EXPECT_EQ(at.left() - work().left(), c.centred ? qMax(0, (work().width() - at.width()) / 2) : 0);
        forms::unloadAll();
        QApplication::processEvents();
    }
}

// The banquet windows open where their forms put them in the work area: the
// registration and both item windows in its top left corner, the order sheet
// and the masters at its top centred across it, the advance dialogs at its
// top with their right edge at its middle.
TEST_F(WindowPlaces, TheBanquetWindowsOpenAtTheirPlaces)
{
    main.setGeometry(QRect(0, 0, 1366, 768));
    QApplication::processEvents();
    enum class Across { Left, Centred, EndingAtMiddle };
    const struct {
        const char* name;
        Across across;
    } cases[] = {{"frmfunmaster", Across::Left},      {"frmfundtldtl", Across::Left},
                 {"frmfundetail", Across::Left},      {"frmfunreport", Across::Centred},
                 {"frmfunmenu", Across::Centred},     {"frmNewFunManu", Across::Centred},
                 {"frmHallMenuType", Across::Centred}, {"frmfuncom", Across::Centred},
                 {"frmadvpayhall", Across::EndingAtMiddle}, {"frmadvpayhallReg", Across::EndingAtMiddle}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(windows::open(QString::fromLatin1(c.name)));
        QApplication::processEvents();
        ASSERT_EQ(area->subWindowList().size(), 1);
        const QMdiSubWindow* sub = area->subWindowList().front();
        const QRect at(sub->mapToGlobal(QPoint(0, 0)), sub->size());
        EXPECT_EQ(at.top(), work().top());
        const int left = c.across == Across::Left      ? 0
            : c.across == Across::Centred              ? (work().width() - at.width()) / 2
                                                       : work().width() / 2 - at.width();
        EXPECT_EQ(at.left() - work().left(), left);
        forms::unloadAll();
        QApplication::processEvents();
    }
}

namespace {

// Whether a row says where its window opens: inside the main window's area
// or as a window of its own (where one desk's window differs from another's).
enum class Opens { Unsaid, InArea, OfItsOwn };

// Where a registered window opens, as its load places it, and what its
// opener hands it first.
struct WindowPlacesRow {
    const char* name;  // registered name, lower case
    Placement place;   // its load's place, the design's twips as data
    int grant = 0;     // the password grant its prompt gives before it opens (the rebills)
    const char* how = nullptr;  // what its opener hands it
    Opens opens = Opens::Unsaid;
};

// Every registered window. A window whose load sets no place opens where the
// area puts it (Cascaded).
const WindowPlacesRow kWindowPlacesRows[] = {
    {"fmrgroupguestlist", Placement::TopCentre},
    {"frmaccounts_report", Placement::TopCentre},
    {"frmaccountsreport", Placement::TopCentre},
    {"frmadbooking", Placement::centredAt(2000)},
    {"frmadbookingnoshow", Placement::centredAt(2000)},
    {"frmaddsubroom", Placement::Cascaded},
    {"frmadjustment", Placement::TopCentre},
    {"frmadsearch", Placement::fromCorner(0, 50)},
    {"frmadvancelist", Placement::fromCorner(3000, 0)},  // a dialog, placed on the screen
    {"frmadvpayhall", Placement::TopEndingAtCentre},
    {"frmadvpayhallreg", Placement::TopEndingAtCentre},
    {"frmadvpayment", Placement::fromCorner(2000, 1200)},
    {"frmadvreport", Placement::centredAt(2000)},
    {"frmbackupdatabase", Placement::TopCentre},
    {"frmbirthday", Placement::fromCorner(2000, 2000)},
    {"frmbuffetmenu", Placement::TopLeft},
    {"frmbusinessreport", Placement::TopCentre},
    {"frmcitycollection", Placement::TopLeft},
    {"frmcityguestmodify", Placement::TopCentre},
    {"frmcompany", Placement::TopLeft},
    {"frmcompanyentry", Placement::fromCorner(2500, 50)},
    {"frmcontrol", Placement::TopLeft},
    {"frmcreditentry", Placement::TopLeft},
    {"frmcurrencyentry", Placement::TopLeft},
    {"frmcurrencyreport", Placement::TopCentre},
    {"frmcurrencytoday", Placement::TopLeft},
    {"frmdaylongmain", Placement::TopLeft},
    {"frmdaylongreport", Placement::TopCentre},
    {"frmdeleteaccledger", Placement::TopLeft},
    {"frmdeleteaccledger2", Placement::TopLeft},
    {"frmdeletealldata", Placement::TopCentre},
    {"frmdglrep", Placement::Cascaded},
    {"frmduecardlist", Placement::TopCentre},
    {"frmempentry", Placement::TopLeft},
    {"frmforeigncurrency", Placement::TopCentre},
    {"frmfrontoffice", Placement::TopCentre},
    {"frmfrontofficenew", Placement::TopCentre},
    {"frmfrontrebill", Placement::TopLeft},
    {"frmfrontrebillback", Placement::TopLeft},
    {"frmfunbillprint", Placement::TopCentre},
    {"frmfunbillprintdup", Placement::TopCentre},
    {"frmfunbillreceive", Placement::TopCentre},
    {"frmfuncom", Placement::TopCentre},
    {"frmfuncontrol", Placement::TopCentre},
    {"frmfunction", Placement::TopLeft},
    {"frmfundel", Placement::TopCentre},
    {"frmfundetail", Placement::TopLeft},
    {"frmfundtldtl", Placement::TopLeft},
    {"frmfunlist", Placement::TopCentre},
    {"frmfunmaster", Placement::TopLeft},
    {"frmfunmenu", Placement::TopCentre},
    {"frmfunrebill", Placement::TopCentre},
    {"frmfunregsshift", Placement::centredAt(500)},
    {"frmfunreport", Placement::TopCentre},
    {"frmfunreppara", Placement::TopCentre},
    {"frmfunsearch", Placement::TopLeft},
    {"frmfunshift", Placement::centredAt(500)},
    {"frmfuplicate", Placement::TopCentre},
    {"frmgfmenu", Placement::TopLeft},
    {"frmgforder", Placement::TopLeft},
    {"frmgfreport", Placement::TopCentre},
    {"frmgiftshoprebill", Placement::TopCentre, 2},
    {"frmgroupcheckout", Placement::TopCentre},
    {"frmgroupfolio", Placement::Cascaded, 0, "1"},
    {"frmgroupguestlist", Placement::TopCentre},
    {"frmgrouproom", Placement::Cascaded},
    {"frmguestinfo", Placement::fromCorner(1305, 0)},
    {"frmguestinfosearch", Placement::TopLeft},
    {"frmguestledger", Placement::TopCentre},
    {"frmguestlist", Placement::centredAt(1000)},
    {"frmguestprofile", Placement::TopLeft},
    {"frmhallmenutype", Placement::TopCentre},
    {"frmhkbillupdate", Placement::TopCentre, 3},
    {"frmhkmenu", Placement::TopLeft},
    {"frmhkordertake", Placement::Cascaded},
    {"frmhkreport", Placement::TopCentre},
    {"frmhldorder", Placement::TopLeft},
    {"frmholdbillreceive", Placement::TopCentre},
    {"frmhotel1", Placement::Cascaded},
    {"frmhotel2", Placement::TopLeft},
    {"frmhotel3", Placement::TopLeft},
    {"frmhotelheader", Placement::Cascaded},
    {"frmhservice", Placement::Cascaded},
    {"frminhousegroupedit", Placement::TopCentre},
    {"frmitemwise", Placement::TopCentre},
    {"frmloginserviceip", Placement::Cascaded},
    {"frmmarketingreport", Placement::Cascaded},
    {"frmmaterialinventoryreport", Placement::centredAt(2000)},
    {"frmmaterialopening", Placement::fromCorner(1500, 50)},
    {"frmmaterialreceive", Placement::fromCorner(1500, 50)},
    {"frmmaterialrecipe", Placement::fromCorner(1500, 10)},
    {"frmmembership", Placement::TopLeft},
    {"frmmessage", Placement::fromCorner(2500, 50)},
    {"frmmoneyreceipt", Placement::TopCentre},
    {"frmnewfunmanu", Placement::TopCentre},
    {"frmnewroomcontrol", Placement::TopLeft},
    {"frmnightaudit", Placement::TopLeft},
    {"frmparameter", Placement::TopCentre},
    {"frmpassword", Placement::TopCentre},
    {"frmpw", Placement::TopCentre},
    {"frmrecappara", Placement::centredAt(2000)},
    {"frmrefrenceentry", Placement::fromCorner(1305, 0)},
    {"frmreglist", Placement::TopCentre},
    {"frmregsearch", Placement::TopLeft},
    {"frmreports", Placement::TopLeft},
    {"frmrestadvance", Placement::TopLeft},
    {"frmrestadvanceb", Placement::TopLeft},
    {"frmrestadvancek", Placement::TopLeft},
    {"frmrestadvancelist", Placement::TopCentre},
    {"frmrestadvancelistb", Placement::TopCentre},
    {"frmrestadvancelistk", Placement::TopCentre},
    {"frmrestadvancelistr", Placement::TopCentre},
    {"frmrestadvancelists", Placement::TopCentre},
    {"frmrestadvancer", Placement::TopLeft},
    {"frmrestadvancereport", Placement::fromCorner(2500, 2000)},
    {"frmrestadvances", Placement::TopLeft},
    {"frmrestaurantsplit", Placement::TopLeft},
    {"frmrestaurantsplitb", Placement::TopLeft},
    {"frmrestmenu", Placement::TopLeft},
    {"frmrestmenub", Placement::TopLeft},
    {"frmrestmenuk", Placement::TopLeft},
    {"frmrestmenur", Placement::TopLeft},
    {"frmrestmenus", Placement::TopLeft},
    {"frmrestorder", Placement::TopLeft},
    {"frmrestorderb", Placement::TopLeft},
    {"frmrestorderk", Placement::TopLeft},
    {"frmrestorderr", Placement::TopLeft},
    {"frmrestorders", Placement::TopLeft},
    {"frmrestrebill", Placement::TopCentre, 2},
    {"frmrestrebillb", Placement::TopCentre, 2},
    {"frmrestrebillk", Placement::TopCentre, 2},
    {"frmrestrebillr", Placement::TopCentre, 2},
    {"frmrestrebills", Placement::TopCentre, 2},
    {"frmrestreport", Placement::TopLeft},
    {"frmrestreportb", Placement::TopLeft},
    {"frmrestreportk", Placement::TopLeft},
    {"frmrestreportr", Placement::TopLeft},
    {"frmrestreports", Placement::TopLeft},
    {"frmrevenuefnb", Placement::TopCentre},
    {"frmrevenuereport", Placement::TopCentre},
    {"frmrlist", Placement::centredAt(1200)},
    {"frmrlistexchange", Placement::TopCentre},
    {"frmrlistres", Placement::fromCorner(1305, 0)},
    {"frmrlistressub", Placement::fromCorner(3000, 1200)},
    {"frmroomchange", Placement::TopLeft},
    {"frmroomcntl", Placement::TopLeft},
    {"frmroomentry", Placement::TopCentre},
    {"frmroominfo", Placement::Cascaded},
    {"frmroomlist", Placement::TopCentre},
    {"frmroomlistadditional", Placement::centredAt(800)},
    {"frmroomstatus", Placement::TopCentre},
    {"frmroomstatusreport", Placement::TopCentre},
    {"frmroomtype", Placement::TopCentre},
    {"frmrrcategorization", Placement::TopCentre},
    {"frmsalesbanquetleads", Placement::fromCorner(1305, 0)},
    {"frmsalescommentsorobservations", Placement::fromCorner(1305, 0)},
    {"frmsalesguestentertainments", Placement::fromCorner(1305, 0)},
    {"frmsalesmact", Placement::TopLeft},
    {"frmsalesmatkreport", Placement::TopCentre},
    {"frmsalesmenu", Placement::TopLeft},
    {"frmsalesofferletters", Placement::fromCorner(1305, 0)},
    {"frmsalesotheractivities", Placement::fromCorner(1305, 0)},
    {"frmsalesreport", Placement::TopCentre},
    {"frmsalesreservation", Placement::fromCorner(1305, 0)},
    {"frmsearchgrouproom", Placement::centredAboveMiddle(2000)},
    {"frmsearchguest", Placement::centredAt(1800)},
    {"frmservice", Placement::TopLeft},
    {"frmservicesplit", Placement::TopLeft},
    {"frmserviceupdate", Placement::TopLeft},
    {"frmserviceupdateguest", Placement::TopLeft},
    {"frmserviceupdatenew", Placement::TopLeft},
    {"frmshiftclose", Placement::TopCentre},
    {"frmsitesettings", Placement::Cascaded},
    {"frmspamenu", Placement::TopLeft},
    {"frmspaorder", Placement::TopLeft},
    {"frmsparebill", Placement::TopLeft, 2},
    {"frmspareport", Placement::TopLeft},
    // Each outlet's Change Form: the fine dining's and the pool bar's in the
    // area, the others windows of their own.
    {"frmtablechange", Placement::TopCentre, 0, nullptr, Opens::OfItsOwn},
    {"frmtablechangeb", Placement::TopCentre, 0, nullptr, Opens::OfItsOwn},
    {"frmtablechangek", Placement::TopCentre, 0, nullptr, Opens::OfItsOwn},
    {"frmtablechanger", Placement::TopCentre, 0, nullptr, Opens::InArea},
    {"frmtablechanges", Placement::TopCentre, 0, nullptr, Opens::InArea},
    {"frmtaka", Placement::centredAt(1000)},
    {"frmtestpesk", Placement::TopLeft},
    {"frmuserpesk", Placement::TopLeft},
    {"frmuserreport", Placement::TopCentre},
    {"frmuserreportsp", Placement::TopCentre},
    {"frmvendor", Placement::TopLeft},
    {"frmvoid", Placement::fromCorner(5000, 2000)},
};

// Design twips in pixels, 15 to a pixel.
int windowPlacesPixels(int twips) { return qRound(twips / 15.0); }

// Where a window of `size` stands in `room` at `p` (its top left corner),
// moved inside the room as far as it fits; nullopt where only the area
// decides (the cascade of a working window, beside its opener).
std::optional<QPoint> windowPlacesExpected(const Placement& p, const QSize& size, const QRect& room, bool ownWindow)
{
    const int centred = room.left() + qMax(0, (room.width() - size.width()) / 2);
    QPoint at;
    switch (p.kind) {
    case Placement::Kind::Cascaded:
        if (!ownWindow)
            return std::nullopt;
        at = room.topLeft();  // a window of its own: the area's top left
        break;
    case Placement::Kind::Centred:
        at = QPoint(centred, room.top() + windowPlacesPixels(p.topTwips));
        break;
    case Placement::Kind::CentredAboveMiddle:
        at = QPoint(centred, room.top() + (room.height() - size.height()) / 2 - windowPlacesPixels(p.topTwips));
        break;
    case Placement::Kind::At:
        at = room.topLeft() + QPoint(windowPlacesPixels(p.leftTwips), windowPlacesPixels(p.topTwips));
        break;
    case Placement::Kind::TopEndingAtCentre:
        at = QPoint(room.left() + qMax(0, room.width() / 2 - size.width()), room.top());
        break;
    }
    at.setX(qMax(room.left(), qMin(at.x(), room.left() + room.width() - size.width())));
    at.setY(qMax(room.top(), qMin(at.y(), room.top() + room.height() - size.height())));
    return at;
}

}  // namespace

// Every registered window opens where its load puts it, once another
// window is open (the company master, in the area's top left corner): a
// working window within the work area, a window of its own within the work
// area below the title bar of the window in front, a dialog the prompter
// runs on its screen, as its load's place is the screen's; one whose row
// says so in the area or as a window of its own. A window
// whose load gives no place is placed by the area alone: it opens elsewhere
// when the window open before it stands elsewhere (a dialog asks for no
// place). At 1366 x 768.
TEST_F(WindowPlaces, EveryRegisteredWindowOpensWhereItsLoadPutsIt)
{
    main.setGeometry(QRect(0, 0, 1366, 768));
    QApplication::processEvents();
    test::addRoom(database(), {.no = 101});
    test::addStay(database(), {.room = 101});
    QHash<QString, const WindowPlacesRow*> rows;
    for (const WindowPlacesRow& r : kWindowPlacesRows)
        rows.insert(QString::fromLatin1(r.name), &r);
    QStringList unlisted, misplaced, unopened;
    for (const QString& name : windows::registeredNames())
        if (!rows.contains(name))
            unlisted << name;
    EXPECT_TRUE(unlisted.isEmpty()) << "registered windows with no place: " << unlisted.join(QStringLiteral(", ")).toStdString();

    // The room a window of its own opens in: the work area on the screen,
    // below the title bar of the working window in front where it fits there.
    auto ownRoom = [&](const QWidget* w) {
        QRect room = work().intersected(w->screen()->availableGeometry());
        if (const QMdiSubWindow* front = area->activeSubWindow(); front && front->widget()) {
            const int top = front->widget()->mapToGlobal(QPoint(0, 0)).y();
            if (top > room.top() && room.bottom() - top + 1 >= w->frameGeometry().height())
                room.setTop(top);
        }
        return room;
    };
    struct Seen {
        QString what;
        QRect at, room;
        bool own = false, dialog = false, askedPlace = false;
        int slack = 1;  // pixels either way across: a window of its own, its frame's margin more
    };
    // Opens `r` after the window before it, that one's bottom right corner
    // moved to `before` in the area (at its own place when null), and reads
    // where it lies.
    auto openAfter = [&](const WindowPlacesRow& r, std::optional<QPoint> before) {
        const QString name = QString::fromLatin1(r.name);
        const QString first = QString::fromLatin1(name == QLatin1String("frmcompany") ? "frmfunreport" : "frmcompany");
        EXPECT_TRUE(windows::open(first)) << first.toStdString();
        QApplication::processEvents();
        if (QMdiSubWindow* sub = area->activeSubWindow(); before && sub)
            sub->move(before->x() - sub->width(), before->y() - sub->height());  // its bottom right corner there
        QApplication::processEvents();
        const QList<QMdiSubWindow*> subsBefore = area->subWindowList();
        const QWidgetList topsBefore = QApplication::topLevelWidgets();
        std::optional<Seen> seen;
        prompts.onDialog([&](QDialog& d) {
            if (!seen)
                seen = Seen{d.objectName(), d.frameGeometry(), d.screen()->availableGeometry(), true, true,
                            d.testAttribute(Qt::WA_Moved) || d.property(forms::kCentredAcross).toBool()};
            return int(QDialog::Rejected);
        });
        G().PasswordGrant = r.grant;
        windows::open(name, r.how ? QVariant(QString::fromLatin1(r.how)) : QVariant());
        QApplication::processEvents();
        if (!seen)
            for (QMdiSubWindow* sub : area->subWindowList())
                if (!subsBefore.contains(sub) && sub->isVisible() && sub->widget()) {
                    seen = Seen{sub->widget()->objectName(), sub->geometry(), QRect(QPoint(0, 0), area->viewport()->size())};
                    break;
                }
        if (!seen)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<Form*>(w); f && !topsBefore.contains(w) && f->isVisible()) {
                    // Its frame where it was placed, by the size it had there: its
                    // frame's margins are known only once it shows, so that it is
                    // centred by that size or by its frame's.
                    seen = Seen{f->objectName(), QRect(f->frameGeometry().topLeft(), f->size()), ownRoom(f), true};
                    seen->slack += f->frameGeometry().width() - f->width();
                    break;
                }
        G().PasswordGrant = 0;
        prompts.clear();
        report::closePreviews();
        forms::unloadAll();
        QApplication::processEvents();
        return seen;
    };
    auto shown = [](const Seen& s) {
        return QStringLiteral("%1 at %2,%3 size %4x%5")
            .arg(s.what)
            .arg(s.at.left() - s.room.left())
            .arg(s.at.top() - s.room.top())
            .arg(s.at.width())
            .arg(s.at.height());
    };
    for (const WindowPlacesRow& r : kWindowPlacesRows) {
        const QString name = QString::fromLatin1(r.name);
        const std::optional<Seen> seen = openAfter(r, std::nullopt);
        if (!seen) {
            unopened << name;
            continue;
        }
        if (r.opens != Opens::Unsaid && seen->own != (r.opens == Opens::OfItsOwn))
            misplaced << name + (seen->own ? QStringLiteral(": a window of its own, where it opens in the area")
                                           : QStringLiteral(": in the area, where it is a window of its own"));
        if (seen->dialog && r.place == Placement::Cascaded) {
            // Left where the platform puts a dialog: its load gives no place.
            if (seen->askedPlace)
                misplaced << name + QStringLiteral(": its load places the dialog");
            continue;
        }
        const std::optional<QPoint> want = windowPlacesExpected(r.place, seen->at.size(), seen->room, seen->own);
        if (want) {
            if (qAbs(seen->at.left() - want->x()) > seen->slack || seen->at.top() != want->y())
                misplaced << QStringLiteral("%1: %2, its place %3,%4")
                                 .arg(name, shown(*seen))
                                 .arg(want->x() - seen->room.left())
                                 .arg(want->y() - seen->room.top());
            continue;
        }
        // Beside its opener, a window of its own may stand level with the
        // opener's title bar: within the work area.
        const QRect whole = seen->own ? work() : seen->room;
        if (!whole.contains(seen->at)) {
            misplaced << QStringLiteral("%1: %2, out of the area").arg(name, shown(*seen));
            continue;
        }
        if (r.place != Placement::Cascaded)
            continue;
        // The window before it in the area's far corner: the area puts it elsewhere.
        const QSize roomSize = area->viewport()->size();
        const std::optional<Seen> again = openAfter(r, QPoint(roomSize.width(), roomSize.height()));
        if (again && again->at.topLeft() == seen->at.topLeft())
            misplaced << QStringLiteral("%1: %2 whatever is open before it").arg(name, shown(*seen));
    }
    EXPECT_TRUE(unopened.isEmpty()) << "opened no window: " << unopened.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(misplaced.isEmpty()) << misplaced.join(QLatin1Char('\n')).toStdString();
}

// A working window whose mode widens it narrows again with the mode that
// does not need the room: the reservation advance, wide with the cheque's
// details and narrow with cash, in the work area at 1366 x 768.
TEST_F(WindowPlaces, AWorkingWindowWidenedByAModeNarrowsAgain)
{
    main.setGeometry(QRect(0, 0, 1366, 768));
    QApplication::processEvents();
    test::addReservation(database(), {.regno = 31, .room = 204, .last = "SMITH", .first = "JOHN"});
    ASSERT_TRUE(windows::open(QStringLiteral("frmadvpayment"),
                              QVariantMap{{QStringLiteral("regno"), QStringLiteral("00000031")},
                                          {QStringLiteral("key"), QStringLiteral("00000031-01")}}));
    QApplication::processEvents();
    auto* f = static_cast<frmadvpayment*>(forms::findInstance(typeid(frmadvpayment)));
    ASSERT_NE(f, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    ASSERT_NE(sub, nullptr);
    auto choose = [&](QRadioButton* mode) {
        mode->click();
        QApplication::processEvents();
        QApplication::processEvents();
        return sub->width();
    };
    const int narrow = choose(f->optcash);
    const int wide = choose(f->OptBankCheque);
    EXPECT_GT(wide, narrow);
    EXPECT_GE(f->width(), 686);  // 10290 twips
    for (QRadioButton* mode : {f->optcash, f->optcredit, f->optcash}) {
        SCOPED_TRACE(mode->text().toStdString());
        EXPECT_EQ(choose(mode), narrow);
        EXPECT_EQ(choose(f->OptBankCheque), wide);
    }
    EXPECT_EQ(choose(f->optcash), narrow);
    EXPECT_EQ(f->width(), qMax(438, f->minimumSizeHint().width()));  // 6570 twips, or what its layout needs
}
