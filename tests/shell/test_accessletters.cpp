// No two controls that a clerk meets together on a window answer the same
// Alt letter: a second button, option, tick or labelled box on the same
// letter turns Alt+letter into a move of the focus between them, and the
// command never runs (the room set-up's Close, whose Alt+C only moved the
// focus to an added button's C). Every registered window is opened as a
// menu opens it; on a window with tabs, each page is met with what stands
// outside the tabs, never with another page. The pairs the windows' own
// design gives one letter are the table's exceptions.

#include "desktop/forms.h"
#include "desktop/reportpreview.h"
#include "areatest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>

#include <iterator>

using namespace hotel;
using hotel::test::settle;

namespace {

class AccessLetters : public test::AreaTest {};

// Two captions of one window that its design gives the same letter.
struct SharedLetter {
    const char* window;  // as registered
    char letter;
    const char* first;   // the two captions, in either order
    const char* second;
};

// The reservation form is met under its own name and as the booking lists'
// edit (frmadvancelist); the outlets' order windows each carry the same
// buttons of one design.
const SharedLetter kSharedByDesign[] = {
    {"frmadsearch", 'N', "&Next", "&New"},
    {"frmadvancelist", 'H', "Searc&h Reservation", "Searc&h Registration"},
    {"frmadvancelist", ' ', "& &Advance Payment Receive", "& &Payment Report"},
    {"frmadvancelist", 'F', "Re&fresh", "Con&f"},
    {"frmbuffetmenu", 'M', "&Modify", "&Menu Delete"},
    {"frmbuffetmenu", 'D', "Item &Delete", "&Drop Item"},
    {"frmcityguestmodify", 'C', "&City Ledger Modify", "&Close"},
    {"frmcurrencyentry", 'R', "&Refresh", "&Report View"},
    {"frmdaylongmain", 'R', "&Refresh", "&Reporting"},
    {"frmfrontrebillback", 'S', "&Save", "&Show Data"},
    {"frmfunction", 'S', "&Save", "&Search"},
    {"frmfunction", 'C', "B. &Cancel", "&C&lose"},
    {"frmgforder", 'R', "Bill &Receive", "&Refresh"},
    {"frmgforder", 'C', "&Close Order", "&Continue Order"},
    {"frmgforder", 'C', "&Close Order", "Item &Cancel"},
    {"frmgforder", 'C', "&Continue Order", "Item &Cancel"},
    {"frmgfreport", 'L', "&Last Date", "C&lose"},
    {"frmhkreport", 'L', "&Last Date", "C&lose"},
    {"frmhldorder", 'R', "Bill &Receive", "&Refresh"},
    {"frmhldorder", 'C', "&Close Order", "&Continue Order"},
    {"frmhldorder", 'C', "&Close Order", "Item &Cancel"},
    {"frmhldorder", 'C', "&Continue Order", "Item &Cancel"},
    {"frmhotel1", 'H', "Searc&h Reservation", "Searc&h Registration"},
    {"frmhotel1", ' ', "& &Advance Payment Receive", "& &Payment Report"},
    {"frmhotel1", 'F', "Re&fresh", "Con&f"},
    {"frmhotel2", 'N', "&New", "&No Show"},
    {"frmhotel2", 'C', "&Check In", "&Cancel"},
    {"frmhotel2", 'C', "&Check In", "RM. &Change"},
    {"frmhotel2", 'C', "&Check In", "&Close"},
    {"frmhotel2", 'C', "&Cancel", "RM. &Change"},
    {"frmhotel2", 'C', "&Cancel", "&Close"},
    {"frmhotel2", 'C', "RM. &Change", "&Close"},
    {"frmhotel3", 'C', "&Check In", "&Cancel"},
    {"frmhotel3", 'C', "&Check In", "&Change"},
    {"frmhotel3", 'C', "&Check In", "&Close"},
    {"frmhotel3", 'C', "&Cancel", "&Change"},
    {"frmhotel3", 'C', "&Cancel", "&Close"},
    {"frmhotel3", 'C', "&Change", "&Close"},
    {"frminhousegroupedit", 'C', "&Click for Guest List", "&Close"},
    {"frmmaterialopening", 'C', "&Cancel", "&Close"},
    {"frmmaterialreceive", 'C', "&Cancel", "&Close"},
    {"frmmaterialrecipe", 'C', "&Code Entry", "&Cancel"},
    {"frmrestmenuk", 'M', "&Menu Print", "&Material Receive"},
    {"frmrestorder", 'P', "&Process", "Bill &Print"},
    {"frmrestorder", 'B', "&Bill Preview", "&Bill Receive"},
    {"frmrestorder", 'B', "&Bill Preview", "&Bill Split"},
    {"frmrestorder", 'B', "&Bill Receive", "&Bill Split"},
    {"frmrestorder", 'C', "&Continue", "Item &Cancel"},
    {"frmrestorder", 'C', "&Continue", "&Change"},
    {"frmrestorder", 'C', "Item &Cancel", "&Change"},
    {"frmrestorderb", 'P', "&Process", "Bill &Print"},
    {"frmrestorderb", 'B', "&Bill Preview", "&Bill Receive"},
    {"frmrestorderb", 'B', "&Bill Preview", "&Bill Split"},
    {"frmrestorderb", 'B', "&Bill Receive", "&Bill Split"},
    {"frmrestorderb", 'C', "&Continue", "Item &Cancel"},
    {"frmrestorderb", 'C', "&Continue", "&Change"},
    {"frmrestorderb", 'C', "Item &Cancel", "&Change"},
    {"frmrestorderk", 'P', "&Process", "Bill &Print"},
    {"frmrestorderk", 'B', "&Bill Preview", "&Bill Receive"},
    {"frmrestorderk", 'C', "&Continue", "Item &Cancel"},
    {"frmrestorderk", 'C', "&Continue", "&Change"},
    {"frmrestorderk", 'C', "Item &Cancel", "&Change"},
    {"frmrestorderr", 'P', "&Process", "Bill &Print"},
    {"frmrestorderr", 'B', "&Bill Preview", "&Bill Receive"},
    {"frmrestorderr", 'B', "&Bill Preview", "&Bill Split"},
    {"frmrestorderr", 'B', "&Bill Receive", "&Bill Split"},
    {"frmrestorderr", 'C', "&Continue", "Item &Cancel"},
    {"frmrestorderr", 'C', "&Continue", "&Change"},
    {"frmrestorderr", 'C', "Item &Cancel", "&Change"},
    {"frmrestorders", 'P', "&Process", "Bill &Print"},
    {"frmrestorders", 'B', "&Bill Preview", "&Bill Receive"},
    {"frmrestorders", 'B', "&Bill Preview", "&Bill Split"},
    {"frmrestorders", 'B', "&Bill Receive", "&Bill Split"},
    {"frmrestorders", 'C', "&Continue", "Item &Cancel"},
    {"frmrestorders", 'C', "&Continue", "&Change"},
    {"frmrestorders", 'C', "Item &Cancel", "&Change"},
    {"frmrestreportb", 'R', "&Re Bill Posting", "&Refresh"},
    {"frmroomlist", 'C', "&Change Guest", "&Close"},
    {"frmroomlistadditional", 'C', "&Change Guest", "&Close"},
    {"frmservicesplit", 'S', "&Service Split", "&Service Entry"},
    {"frmservicesplit", 'C', "&Company Bill", "&Close"},
    {"frmserviceupdate", 'C', "&Cancle", "&Close"},
    {"frmserviceupdateguest", 'C', "&Cancle", "&Close"},
    {"frmserviceupdatenew", 'C', "&Cancle", "&Close"},
    {"frmspaorder", 'R', "Bill &Receive", "&Refresh"},
    {"frmspaorder", 'C', "&Close Order", "&Continue Order"},
    {"frmspaorder", 'C', "&Close Order", "Item &Cancel"},
    {"frmspaorder", 'C', "&Continue Order", "Item &Cancel"},
};

// The letter Alt answers for `caption` ("&Close" gives C, "Sales && Marketing" none).
QChar letterOf(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i)
        if (caption[i] == QLatin1Char('&')) {
            if (caption[i + 1] != QLatin1Char('&'))
                return caption[i + 1].toUpper();
            ++i;
        }
    return {};
}

// A control with a letter: a button, option or tick; a frame; a label that
// hands the focus to its box.
struct Lettered {
    QWidget* widget;
    QString caption;
    QChar letter;
};

// Shown on its page: nothing between it and the form is hidden, but for the
// pages of a tab widget that another tab may have in front.
bool shownOnItsPage(QWidget* w, QWidget* form)
{
    for (QWidget* c = w; c && c != form; c = c->parentWidget()) {
        const auto* stack = qobject_cast<QStackedWidget*>(c->parentWidget());
        const bool page = stack && qobject_cast<QTabWidget*>(stack->parentWidget());
        if (c->isHidden() && !page)
            return false;
    }
    return true;
}

// The tab pages `w` stands on, each told by its tab widget.
QHash<const QTabWidget*, QWidget*> pagesOf(QWidget* w, QWidget* form)
{
    QHash<const QTabWidget*, QWidget*> pages;
    for (QWidget* c = w; c && c != form; c = c->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(c->parentWidget()))
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                pages.insert(tabs, c);
    return pages;
}

// Met together: no tab widget holds the two on different pages.
bool metTogether(QWidget* a, QWidget* b, QWidget* form)
{
    const auto pa = pagesOf(a, form), pb = pagesOf(b, form);
    for (auto it = pa.cbegin(); it != pa.cend(); ++it)
        if (pb.contains(it.key()) && pb.value(it.key()) != it.value())
            return false;
    return true;
}

QList<Lettered> letteredOf(QWidget* form)
{
    QList<Lettered> found;
    auto add = [&](QWidget* w, const QString& caption) {
        const QChar l = letterOf(caption);
        if (!l.isNull() && shownOnItsPage(w, form))
            found.append({w, caption, l});
    };
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
        add(b, b->text());
    for (QGroupBox* g : form->findChildren<QGroupBox*>())
        add(g, g->title());
    for (QLabel* l : form->findChildren<QLabel*>())
        if (l->buddy())
            add(l, l->text());
    return found;
}

// The pairs of lettered controls of `form` met together on one letter.
QList<std::pair<Lettered, Lettered>> sharedPairs(QWidget* form, int* walked = nullptr)
{
    const QList<Lettered> lettered = letteredOf(form);
    if (walked)
        *walked += int(lettered.size());
    QList<std::pair<Lettered, Lettered>> pairs;
    for (qsizetype i = 0; i < lettered.size(); ++i)
        for (qsizetype j = i + 1; j < lettered.size(); ++j)
            if (lettered[i].letter == lettered[j].letter && metTogether(lettered[i].widget, lettered[j].widget, form))
                pairs.append({lettered[i], lettered[j]});
    return pairs;
}

// The row of the table that gives `a` and `b` of `window` the letter, or -1.
int sharedByDesign(const QString& window, QChar letter, const QString& a, const QString& b)
{
    for (int i = 0; i < int(std::size(kSharedByDesign)); ++i) {
        const SharedLetter& s = kSharedByDesign[i];
        if (window.compare(QString::fromLatin1(s.window), Qt::CaseInsensitive) == 0
            && letter == QLatin1Char(s.letter)
            && ((a == QString::fromUtf8(s.first) && b == QString::fromUtf8(s.second))
                || (a == QString::fromUtf8(s.second) && b == QString::fromUtf8(s.first))))
            return i;
    }
    return -1;
}

}  // namespace

TEST_F(AccessLetters, NoTwoControlsMetTogetherOnAWindowShareALetterButWhereTheDesignGivesIt)
{
    QStringList shared;
    QSet<int> exceptionsMet;
    int windowsWalked = 0;
    int lettersWalked = 0;
    for (const QString& name : windows::registeredNames()) {
        SCOPED_TRACE(name.toStdString());
        const QWidgetList tops = QApplication::topLevelWidgets();
        const QSet<QWidget*> before(tops.begin(), tops.end());
        const QList<QMdiSubWindow*> subsBefore = area.subWindowList();
        windows::open(name);
        settle();
        QList<QWidget*> opened;
        for (QMdiSubWindow* s : area.subWindowList())
            if (s->isVisible() && !subsBefore.contains(s) && s->widget()
                && !qobject_cast<report::frmReportPreview*>(s->widget()))
                opened << s->widget();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!before.contains(w) && w->isVisible() && w != &area)
                opened << w;
        for (QWidget* form : opened) {
            ++windowsWalked;
            for (const auto& [a, b] : sharedPairs(form, &lettersWalked)) {
                if (const int row = sharedByDesign(name, a.letter, a.caption, b.caption); row >= 0) {
                    exceptionsMet << row;
                    continue;
                }
                shared << QStringLiteral("%1 (%2): Alt+%3 is \"%4\" (%5) and \"%6\" (%7)")
                              .arg(name, form->objectName(), QString(a.letter), a.caption, a.widget->objectName(),
                                   b.caption, b.widget->objectName());
            }
        }
        report::closePreviews();
        forms::unloadAll();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!before.contains(w) && w != &area && w->isVisible())
                w->close();
        settle();
        prompts.clear();
        QApplication::setActiveWindow(&area);
    }
    EXPECT_TRUE(shared.isEmpty()) << shared.size() << " letters shared:\n" << shared.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(windowsWalked, 150);
    EXPECT_GT(lettersWalked, 700);
    // Each exception of the table is met: a window mended out of it leaves its row behind.
    for (int i = 0; i < int(std::size(kSharedByDesign)); ++i)
        EXPECT_TRUE(exceptionsMet.contains(i)) << kSharedByDesign[i].window << " " << kSharedByDesign[i].first
                                               << " / " << kSharedByDesign[i].second;
}

// What the walk counts as met together, on a window of the test's own: a
// button and a frame or a label's box share with what stands outside the
// tabs and on their own page, never with another page or a hidden control,
// and "&&" is no letter.
TEST_F(AccessLetters, TheWalkMeetsTheControlsOfOnePageAndWhatStandsBesideTheTabs)
{
    QWidget form;
    new QPushButton(QStringLiteral("&Close"), &form);
    auto* tabs = new QTabWidget(&form);
    auto* first = new QWidget;
    auto* second = new QWidget;
    tabs->addTab(first, QStringLiteral("One"));
    tabs->addTab(second, QStringLiteral("Two"));
    new QPushButton(QStringLiteral("&Save"), first);
    new QPushButton(QStringLiteral("&Save"), second);
    new QCheckBox(QStringLiteral("Item &Cancel"), second);
    new QGroupBox(QStringLiteral("&Sort"), second);
    auto* box = new QLineEdit(second);
    auto* label = new QLabel(QStringLiteral("&Name"), second);
    label->setBuddy(box);
    new QRadioButton(QStringLiteral("&Next"), first);
    new QLabel(QStringLiteral("&Nothing"), first);  // no box of its own: no letter
    auto* hidden = new QPushButton(QStringLiteral("&New"), &form);
    hidden->hide();
    new QPushButton(QStringLiteral("Sales && Marketing"), &form);
    new QPushButton(QStringLiteral("&Mark"), &form);
    form.show();
    settle();

    QStringList met;
    for (const auto& [a, b] : sharedPairs(&form))
        met << a.caption + QStringLiteral(" / ") + b.caption;
    met.sort();
    EXPECT_EQ(met, QStringList({"&Close / Item &Cancel", "&Save / &Sort"}));
}
