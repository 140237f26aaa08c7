// Windows of their own (Group Function, the group sheets of a check-in, Room
// Type Entry, the pickers) open inside the main window's work area, below its
// menu bar, as the working windows do; a preview printed from one of them
// comes up over it with the main window; and Tab leaves a date box.

#include "desktop/forms.h"
#include "core/globals.h"
#include "desktop/reportpreview.h"
#include "folio/windows/frmpament.h"
#include "exchange/windows/frmcurrencytoday.h"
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
#include <QScreen>
#include <QSet>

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
// a room and left the list open; the vacant-room list beside the
// registration form, over none of the boxes it fills; today's arrivals and
// yesterday's no-shows centred across the area, 2000 twips below its top.
TEST_F(WindowPlaces, APickerOpensWithItsTitleBarBesideTheBoxesItFills)
{
    test::addRoom(database(), {.no = 101});
    test::addRoom(database(), {.no = 102});
    test::addStay(database(), {.room = 102});
    // What of `boxes` the picker's sub-window covers; its frame as it is.
    auto covered = [&](QWidget* picker, const QList<QWidget*>& boxes) {
        QStringList out;
        auto* sub = qobject_cast<QMdiSubWindow*>(picker->parentWidget());
        if (!sub)
            return QStringList{QStringLiteral("no title bar: not a working window")};
        const QRect at(sub->mapToGlobal(QPoint(0, 0)), sub->size());
        if (!work().contains(at))
            out << QStringLiteral("reaches out of the work area");
        if (picker->mapTo(sub, QPoint(0, 0)).y() <= 0)
            out << QStringLiteral("no title bar above the list");
        for (QWidget* b : boxes)
            if (at.intersects(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())))
                out << b->objectName();
        return out;
    };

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
    QList<QWidget*> regBoxes;  // every box of the registration form the lists fill
    for (QWidget* b : reg.findChildren<QWidget*>())
        if (b->isVisibleTo(&reg) && (qobject_cast<QLineEdit*>(b) || qobject_cast<QComboBox*>(b)
                                     || qobject_cast<QDateTimeEdit*>(b) || qobject_cast<QPlainTextEdit*>(b)))
            regBoxes << b;
    ASSERT_GT(regBoxes.size(), 30);
    reg.txt1[15]->setFocus();
    QApplication::processEvents();
    reg.txt1_KeyDown(15);  // Enter in the room box
    QApplication::processEvents();
    auto* vacant = static_cast<frmrlist*>(forms::findInstance(typeid(frmrlist)));
    ASSERT_NE(vacant, nullptr);
    ASSERT_TRUE(vacant->isVisible());
    EXPECT_EQ(covered(vacant, regBoxes), QStringList{});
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

// The booking form is nearly as wide as the work area (no side of it is
// free at 1366 x 768): its vacant-room list opens where it covers none of
// the boxes the clerk is filling, the room boxes above all.
TEST_F(WindowPlaces, TheVacantRoomListCoversNoBoxOfTheBookingItFills)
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
    for (QWidget* b : std::initializer_list<QWidget*>{f.txtRoomNo, f.txtNoOfRoom, f.cboRType, f.DTPicker1, f.txtDep_date})
        EXPECT_FALSE(at.intersects(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()))) << b->objectName().toStdString();
    forms::unloadAll();
    QApplication::processEvents();
}

// Function Registration's list of the day's bookings, a window of its own,
// opens beside the registration it fills, over none of its boxes; and each
// of the registration's boxes has a caption beside it, but the number of
// shifts and the company code, which the form keeps without one.
TEST_F(WindowPlaces, TheFunctionOrderListCoversNoBoxOfTheRegistrationItFills)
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
        EXPECT_FALSE(at.intersects(global(b))) << b->objectName().toStdString();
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
