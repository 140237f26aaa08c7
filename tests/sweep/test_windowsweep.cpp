// Every registered window, opened as a menu opens it, takes what a clerk may
// type into each of its boxes: "4,500", "1,000.5", "12abc", "1e3", "-1",
// "0.005", "99999999999999", "", "10%" and Bengali digits, each typed key by
// key, the box left by Tab, Enter or a click into another box, the window's
// save buttons pressed (their questions answered by the scripted prompts),
// and the window closed with the box focused. The boxes are every tab
// page's (each page is visited once as the window opens), those New opens
// where the window has it, and before each save the window's other empty
// boxes are given a plain value, so that a save wanting them goes on to
// store the box under test. Held for every window:
// - nothing ends the program, no exception escapes a handler and no guard
//   stops one (an "Error..." box, a failure stopped, an unexpected-exception
//   line in the error log: the window fixture fails each);
// - every refusal names a box: the focus goes into a field, or a field is
//   marked, or the message names a caption of the window;
// - a box keeps what was typed, or refuses it: neither its key filter nor
//   its leave handler turns the text into another number (a part of it, or
//   0);
// - what a save stores from the box is the whole value or nothing: a
//   statement that stored the box's value (seen by a save with "73" typed)
//   stores the typed text's whole value, or is not sent.
// The windows that still break the last two rules are named below, each
// with the box and why; a window not named there fails.
//
// The dialogs and helper windows the registered windows open are swept the
// same way (sweptDialogs below), each made as its window makes it.
//
// One test per window, so that the sweep runs in shards side by side
// (tests/CMakeLists.txt); a window whose sweep takes several times any
// other's is swept in parts, each a test of its own (kPartedWindows).

#include "core/globals.h"
#include "desktop/entry.h"
#include "desktop/formkit.h"
#include "desktop/forms.h"
#include "desktop/linepick.h"
#include "desktop/optionfocus.h"
#include "desktop/reportlaunch.h"
#include "folio/windows/frmadjustmentsplit.h"
#include "folio/windows/frmgroupsubdue.h"
#include "folio/windows/frmnewmasterroom.h"
#include "folio/windows/frmpament.h"
#include "folio/windows/frmroomrent.h"
#include "outlets/outlet.h"
#include "outlets/windows/frmrestaurantmodule.h"
#include "outlets/windows/frmrestppaymode.h"
#include "shell/windows/frmlogin.h"
#include "shell/windows/startup.h"
#include "support/drawn.h"
#include "support/builders.h"
#include "support/walkmasters.h"
#include "support/testdb.h"
#include "support/typedboxes.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDateTimeEdit>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

using namespace hotel;
using hotel::test::DbTest;
using hotel::test::settle;

namespace {

// A text typed, and the number it is when read whole (none: no number).
struct Typed {
    QString text;
    std::optional<double> whole;
};

const QList<Typed>& typedTexts()
{
    static const QList<Typed> all = {
        {QStringLiteral("4,500"), 4500},
        {QStringLiteral("1,000.5"), 1000.5},
        {QStringLiteral("12abc"), std::nullopt},
        {QStringLiteral("1e3"), std::nullopt},
        {QStringLiteral("-1"), -1},
        {QStringLiteral("0.005"), 0.005},
        {QStringLiteral("99999999999999"), 99999999999999.0},
        {QString(), std::nullopt},
        {QStringLiteral("10%"), std::nullopt},
        {QString::fromUtf8("\u09EA\u09EB\u09E6\u09E6"), 4500},  // ৪৫০০
    };
    return all;
}

// The number a text the program wrote (or stored) shows: digits of any
// script, group commas, a sign and a decimal point; none for anything else.
std::optional<double> numberShown(const QString& text)
{
    QString t;
    for (const QChar c : text.trimmed()) {
        if (c == QLatin1Char(',') || c.isSpace())
            continue;
        if (c.isDigit() && c.digitValue() >= 0)
            t += QChar(u'0' + c.digitValue());
        else
            t += c;
    }
    static const QRegularExpression number(QStringLiteral("^[-+]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    if (!number.match(t).hasMatch())
        return std::nullopt;
    return t.toDouble();
}

bool same(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

// The windows that still take a part of what was typed, or 0, and store
// it; the typed-box kinds replace their readers. Each: "window/box", why.
// The sweep fails on any other window that breaks the rule, and on an
// exception named here that no longer happens (take it off the list).
struct KnownException {
    const char* where;  // registered name (lower case) "/" box
    const char* why;
};
const std::vector<KnownException> kKnownExceptions = {
    // Found once the sweep reached the check-in's second tab page: the nights
    // box's key filter drops what is not a digit ("1e3" becomes 13) instead of
    // refusing it, and the sex list there refuses an empty entry with "This
    // field can,t be empty" naming no box.
    {"frmhotel2/txt1_14", "No Of Night's count filter drops keys instead of refusing them"},
    {"frmhotel2/cboMF", "an empty entry refused naming no box"},
};

// The windows swept in parts: each part a test of its own that sweeps the
// boxes whose names fall to it, so that no shard waits on one window's
// sweep. The parts' tests are named "<window>/part<n>of<parts>".
struct PartedWindow {
    const char* name;
    int parts;
};
constexpr PartedWindow kPartedWindows[] = {{"frmservice", 4}};

// The part a box falls to, from its name alone (the same in every process,
// whatever else the window holds).
int partOfBox(const QString& box, int parts)
{
    quint32 h = 0;
    for (QChar c : box)
        h = h * 31 + c.unicode();
    return int(h % quint32(parts));
}

bool isKnownException(const QString& window, const QString& box)
{
    for (const KnownException& k : kKnownExceptions)
        if (QString::fromLatin1(k.where) == window + QLatin1Char('/') + box)
            return true;
    return false;
}

int keyOf(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return Qt::Key_0 + (c.unicode() - u'0');
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        return Qt::Key_A + (c.unicode() - u'a');
    switch (c.unicode()) {
    case u',': return Qt::Key_Comma;
    case u'.': return Qt::Key_Period;
    case u'-': return Qt::Key_Minus;
    case u'%': return Qt::Key_Percent;
    default: return Qt::Key_unknown;
    }
}

void key(QWidget* w, int k, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    if (!w)
        return;
    QPointer<QWidget> held = w;
    QKeyEvent down(QEvent::KeyPress, k, mods, text);
    QApplication::sendEvent(w, &down);
    if (!held)
        return;
    QKeyEvent up(QEvent::KeyRelease, k, mods, text);
    QApplication::sendEvent(w, &up);
}

QString textOf(QWidget* box)
{
    if (QLineEdit* e = test::boxLine(box))
        return e->text();
    return {};
}

bool isField(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QPlainTextEdit*>(w)
        || qobject_cast<const QTextEdit*>(w);
}

// A box a clerk types into: a line box or an editable list, shown (on its
// tab page) and enabled, not read-only, not the inner box of a list or a
// spin box.
bool typable(const QWidget* w, const QWidget* window)
{
    return test::shownOnItsPage(w, window) && test::takesTyping(w);
}

// A button that saves what the window holds, by its name or caption.
bool savesByName(const QAbstractButton* b)
{
    static const QRegularExpression name(QStringLiteral("(save|update|post|^cmdok$|apply)"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression caption(QStringLiteral("^&?(save|update|post|ok)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString c = b->text();
    c.remove(QLatin1Char('&'));
    return qobject_cast<const QPushButton*>(b) && (name.match(b->objectName()).hasMatch()
                                                   || caption.match(c).hasMatch());
}

// The captions a window shows beside its boxes, which a refusal may name.
QStringList captionsOf(const QWidget* window)
{
    QStringList out;
    auto add = [&](QString t) {
        t.remove(QLatin1Char('&'));
        t = t.simplified();
        t.remove(QRegularExpression(QStringLiteral("[:.*]+$")));
        if (t.size() >= 2)
            out << t;
    };
    for (const QLabel* l : window->findChildren<QLabel*>())
        add(l->text());
    for (const QGroupBox* g : window->findChildren<QGroupBox*>())
        add(g->title());
    for (const QCheckBox* c : window->findChildren<QCheckBox*>())
        add(c->text());
    for (const QRadioButton* r : window->findChildren<QRadioButton*>())
        add(r->text());
    // A box's own name in words: txtItemId is "Item Id".
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        QString n = w->objectName();
        n.remove(QRegularExpression(QStringLiteral("^[a-z]+(?=[A-Z])")));
        n.remove(QRegularExpression(QStringLiteral("[0-9_]+")));
        n.replace(QRegularExpression(QStringLiteral("([a-z])([A-Z])")), QStringLiteral("\\1 \\2"));
        if (n.size() >= 4 && !n.startsWith(QLatin1String("qt")))
            out << n;
    }
    return out;
}

QString windowNameOf(const QWidget* w) { return w ? w->objectName() : QString(); }

// The dialogs and helper windows the registered windows open (the payment,
// the room rent, the group's dues, the adjustment and master room pickers,
// the order's pay mode and meal; not the registered ones, swept as windows), swept as their windows are: each made as
// its window makes it, with the sweep's hotel, and shown by itself.
struct SweptDialog {
    const char* name;
    std::function<QWidget*()> show;
};

template <class D, class... A>
QWidget* shownDialog(A&&... args)
{
    auto* d = new D(std::forward<A>(args)...);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->show();
    return d;
}

const std::vector<SweptDialog>& sweptDialogs()
{
    static const std::vector<SweptDialog> all = {
        {"dialog:frmpament", [] { return shownDialog<frmpament>(); }},
        {"dialog:frmRoomrent", [] { return shownDialog<frmRoomrent>(); }},
        {"dialog:frmGroupSubDue", [] { return shownDialog<frmGroupSubDue>(); }},
        {"dialog:frmRestpPaymode",
         [] {
             return shownDialog<frmRestpPaymode>(outlets::mainRestaurant(), QStringLiteral("Is it a special bill?"),
                                                 std::function<void()>());
         }},
        {"dialog:frmRestaurantModule",
         [] { return shownDialog<frmRestaurantModule>(outlets::mainRestaurant(), QStringLiteral("Dine In")); }},
        {"dialog:frmAdjustmentSplit", [] { return static_cast<QWidget*>(&showForm<frmAdjustmentSplit>()); }},
        {"dialog:frmNewMasterRoom", [] { return static_cast<QWidget*>(&showForm<frmNewMasterRoom>()); }},
    };
    return all;
}

const SweptDialog* sweptDialog(const QString& name)
{
    for (const SweptDialog& d : sweptDialogs())
        if (name == QLatin1String(d.name))
            return &d;
    return nullptr;
}

// The options a window's save wants chosen besides its boxes, which no
// plain value in a box gives: by the window's registered name, the option
// buttons the sweep clicks (after filling the boxes) before each save.
const QHash<QString, QStringList> kChosenBeforeSave = {
    // Service Entry posts nothing until a charge is chosen for the room:
    // the laundry's takes the amount as typed.
    {QStringLiteral("frmservice"), {QStringLiteral("Option11")}},
};

// The registered windows, for one test each.
std::vector<std::string> windowNames()
{
    shell::registerAll();
    std::vector<std::string> out;
    for (const QString& n : windows::registeredNames()) {
        int parts = 1;
        for (const PartedWindow& w : kPartedWindows)
            if (n == QLatin1String(w.name))
                parts = w.parts;
        if (parts == 1)
            out.push_back(n.toStdString());
        for (int part = 1; parts > 1 && part <= parts; ++part)
            out.push_back(QStringLiteral("%1/part%2of%3").arg(n).arg(part).arg(parts).toStdString());
    }
    for (const SweptDialog& d : sweptDialogs())
        out.push_back(d.name);
    return out;
}

// What sweeping a window takes, both of its tests, in milliseconds as
// measured (the mean of two runs of the whole sweep on SQLite, its four
// shards side by side); a window not named takes about the mean of the
// others. The sweep's shards (tests/CMakeLists.txt) are dealt by these
// costs rather than by count, so that no shard runs much longer than the
// others: a window's cost falls mostly on its number of boxes and how long
// its save takes. Measure again when a window's sweep grows.
struct SweepCost {
    const char* window;
    int ms;
};
constexpr SweepCost kSweepCosts[] = {
    {"frmservice/part2of4", 19300}, {"frmservice/part4of4", 16200}, {"frmservice/part1of4", 16000},
    {"frmserviceupdatenew", 14500}, {"frmservice/part3of4", 9100}, {"frmserviceupdateguest", 8900},
    {"frmhotel2", 8700}, {"frmrestorders", 5800}, {"frmrestorderr", 4500}, {"frmrestorder", 4400},
    {"frmrestorderb", 4200}, {"frmrestorderk", 3700}, {"frmhotel1", 3700}, {"frmadvancelist", 3700},
    {"frmloginserviceip", 3200}, {"frmhotel3", 2000}, {"frmvendor", 1300},
    {"frmdeleteaccledger", 1000}, {"frmdeleteaccledger2", 900}, {"frmcurrencytoday", 800},
    {"frmcitycollection", 800}, {"frmadsearch", 700},
};
constexpr int kSweepCostOfOthers = 150;
// The sweep's own two tests (its mutant windows), run by the first shard.
constexpr int kSweepCostOfMutants = 2200;

int sweepCostOf(const std::string& window)
{
    for (const SweepCost& c : kSweepCosts)
        if (window == c.window)
            return c.ms;
    return kSweepCostOfOthers;
}

// The shard this run sweeps: HOTEL_TEST_SHARD_INDEX of
// HOTEL_TEST_TOTAL_SHARDS, as the test run names them; unnamed, the whole
// sweep.
struct SweepShard {
    int index = 0;
    int total = 1;
};

SweepShard sweepShard()
{
    bool indexOk = false, totalOk = false;
    const int index = qEnvironmentVariableIntValue("HOTEL_TEST_SHARD_INDEX", &indexOk);
    const int total = qEnvironmentVariableIntValue("HOTEL_TEST_TOTAL_SHARDS", &totalOk);
    if (!totalOk && !indexOk)
        return {};
    if (!totalOk || !indexOk || total < 1 || index < 0 || index >= total)
        throw std::invalid_argument("HOTEL_TEST_SHARD_INDEX and HOTEL_TEST_TOTAL_SHARDS name no shard");
    return {index, total};
}

// The windows this shard sweeps: each window, costliest first, goes to the
// shard that has the least so far (the first starts with the sweep's own
// tests). Every shard deals the same list the same way, so each window is
// swept once.
std::vector<std::string> windowsOfThisShard()
{
    const SweepShard shard = sweepShard();
    std::vector<std::string> all = windowNames();
    std::stable_sort(all.begin(), all.end(),
                     [](const std::string& a, const std::string& b) { return sweepCostOf(a) > sweepCostOf(b); });
    std::vector<qint64> load(std::size_t(shard.total), 0);
    load[0] = kSweepCostOfMutants;
    std::vector<std::string> mine;
    for (const std::string& w : all) {
        const auto least = std::size_t(std::min_element(load.begin(), load.end()) - load.begin());
        load[least] += sweepCostOf(w);
        if (int(least) == shard.index)
            mine.push_back(w);
    }
    return mine;
}

// A statement's bound value where the probe's number was stored.
struct Carrier {
    QString sql;
    int occurrence;  // the statement's how many'th sending in the save
    int index;
};

}  // namespace

namespace {

// The faults the sweep is there to find, each on a box of its own: a leave
// handler that writes toDouble() of the text back (12abc becomes 0.00), a
// key filter that drops what is not a digit (1e3 becomes 13), a save that
// stores toInt() of the text (12abc is stored as 0), and a leave refusal
// that names no box and lets the focus go on. And the same save's toInt()
// where the sweep must reach the box first: on a tab page behind the first,
// enabled only once New is pressed, and behind a save that refuses while
// another box is empty.
class frmSweepMutants : public Form {
public:
    frmSweepMutants()
    {
        setObjectName(QStringLiteral("frmSweepMutants"));
        auto* v = new QVBoxLayout(this);
        rewritten = formkit::line(this, "txtRewritten");
        filtered = formkit::line(this, "txtFiltered");
        stored = formkit::line(this, "txtStored");
        qty = formkit::line(this, "txtQty");
        needed = formkit::line(this, "txtNeeded");
        afterNew = formkit::line(this, "txtAfterNew");
        afterNew->setEnabled(false);
        pages = formkit::make<QTabWidget>(this, "tabPages");
        pages->addTab(new QLabel(QStringLiteral("First"), pages), QStringLiteral("First"));
        auto* second = new QWidget(pages);
        onPage = formkit::line(second, "txtOnPage");
        (new QVBoxLayout(second))->addWidget(onPage);
        pages->addTab(second, QStringLiteral("Second"));
        cmdNew = formkit::button(this, "cmdNew", QStringLiteral("&New"));
        cmdSave = formkit::button(this, "cmdSave", QStringLiteral("&Save"));
        for (QWidget* w : std::initializer_list<QWidget*>{rewritten, filtered, stored, qty, needed, afterNew, pages,
                                                          cmdNew, cmdSave})
            v->addWidget(w);
        formkit::onLeave(rewritten, [this] { rewritten->setText(QString::number(rewritten->text().toDouble(), 'f', 2)); });
        formkit::onKey(filtered, [](QKeyEvent* k) {
            return k->text().size() == 1 && !k->text().at(0).isDigit() && k->text() != QLatin1String(".");
        });
        formkit::onLeave(qty, [this] {
            if (!qty->text().isEmpty() && !numberShown(qty->text()))
                ui::msgBox(QStringLiteral("Please Insert the Proper Value......"));
        });
        onClick(cmdNew, this, &frmSweepMutants::cmdNew_Click);
        onClick(cmdSave, this, &frmSweepMutants::cmdSave_Click);
    }
    void cmdNew_Click() { afterNew->setEnabled(true); }
    void cmdSave_Click()
    {
        if (needed->text().isEmpty()) {
            ui::msgBox(QStringLiteral("Please enter the Needed"));
            needed->setFocus();
            return;
        }
        db().exec(QStringLiteral("UPDATE tblWaiter SET Name = ? WHERE waiterno = 1"),
                  {QString::number(stored->text().toInt())});
        db().exec(QStringLiteral("UPDATE tblWaiter SET Name = ? WHERE waiterno = 2"),
                  {QString::number(onPage->text().toInt())});
        db().exec(QStringLiteral("UPDATE tblWaiter SET Name = ? WHERE waiterno = 3"),
                  {QString::number(afterNew->text().toInt())});
    }
    QLineEdit *rewritten, *filtered, *stored, *qty, *needed, *afterNew, *onPage;
    QTabWidget* pages;
    QPushButton *cmdNew, *cmdSave;
};

}  // namespace

class WindowSweep : public DbTest, public ::testing::WithParamInterface<std::string> {
protected:
    void prepare() override
    {
        DbTest::prepare();
        setBusinessDate(QDate(2026, 3, 2));
        addUser("admin", "pw", "Administrator", {});
        G().UserId = QStringLiteral("ADMIN");
        G().UserPassword = QStringLiteral("pw");
        Database& db = database();
        db.exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER, CA_ADJUST) VALUES('HA0200', 'ACME TRADING LTD', "
                "'COMPANY', NULL)");
        db.exec("INSERT INTO Menu(repid, repname, price, itemcost, kitchen, foodtype, serType, outlet) VALUES"
                "('SF001', 'CHICKEN BIRYANI', 500, 0, 'Indian', 'FOOD', 'Restaurant', 'Restaurant')");
        db.exec("INSERT INTO tblWaiter(waiterno, Name) VALUES(1, 'RAHIM')");
        // A currency with its rate: a foreign amount typed makes its Taka.
        db.exec("INSERT INTO Currency(CurName, CurRemarks, CurCountry, CurrRateSale, CurRate) VALUES('USD', "
                "'US DOLLAR', 'USA', 110, 109.5)");
        test::addRoom(db, {.no = 101});
        test::addRoom(db, {.no = 102});
        test::addStay(db, {.room = 101});
        test::addWalkMasters(db);
        db.setStatementObserver([this](const QString& sql, const Params& params) {
            if (m_recording && isWrite(sql))
                m_writes.push_back({sql, params});
        });
        area.resize(1366, 668);
        area.show();
        forms::setMdiArea(&area);
        QApplication::setActiveWindow(&area);
    }
    void TearDown() override
    {
        database().setStatementObserver(nullptr);
        report::closePreviews();
        forms::unloadAll();
        closeStrays();
        forms::setMdiArea(nullptr);
        DbTest::TearDown();
    }

    static bool isWrite(const QString& sql)
    {
        static const QRegularExpression write(QStringLiteral("^\\s*(INSERT|UPDATE)\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
        return write.match(sql).hasMatch();
    }

    void closeStrays()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &area && w->isVisible() && !m_before.contains(w))
                w->close();
        settle();
    }

    // Runs a step of the clerk's; an exception it lets escape is a fault.
    template <class F>
    void step(const QString& what, F&& f)
    {
        test::walkStep(faults, what, std::forward<F>(f));
    }

    // Opens the window under test; the window it shows (nullptr: none).
    QWidget* open()
    {
        const QList<QMdiSubWindow*> subs = area.subWindowList();
        const QSet<QMdiSubWindow*> subsBefore(subs.begin(), subs.end());
        const QWidgetList tops = QApplication::topLevelWidgets();
        const QSet<QWidget*> topsBefore(tops.begin(), tops.end());
        QWidget* dialog = nullptr;
        if (const SweptDialog* d = sweptDialog(m_name))
            step(QStringLiteral("opening"), [&] { dialog = d->show(); });
        else
            step(QStringLiteral("opening"), [&] { windows::open(m_name); });
        // Its window is refused past the opener from the start: a class named
        // otherwise is named as the name registers.
        if (windows::namesLearnedAtOpening().contains(m_name.toLower()))
            faults << QStringLiteral("opening: its window's class was learned at the opening; name it as %1 "
                                     "registers (windows::nameWindowClass)")
                          .arg(m_name);
        QWidget* shown = dialog;
        for (QMdiSubWindow* s : area.subWindowList())
            if (!shown && s->isVisible() && !subsBefore.contains(s) && s->widget())
                shown = s->widget();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!shown && w != &area && w->isVisible() && !topsBefore.contains(w) && qobject_cast<Form*>(w))
                shown = w;
        // The login's pause after refused attempts is the clock's: the
        // sweep's many refused ids do not wait for it.
        if (auto* login = qobject_cast<frmLoginServiceIP*>(shown))
            login->pause = nullptr;
        if (!shown)
            return nullptr;
        QPointer<QWidget> held = shown;
        // Every tab page visited once, as a clerk looks through them, and
        // back to the first.
        for (QTabWidget* tabs : shown->findChildren<QTabWidget*>()) {
            QPointer<QTabWidget> t = tabs;
            for (int i = 0; t && held && i < t->count(); ++i)
                if (t->isTabEnabled(i))
                    step(QStringLiteral("tab page %1 of %2").arg(i).arg(t->objectName()), [&] { t->setCurrentIndex(i); });
            if (t && held && t->count() > 0)
                step(QStringLiteral("back to the first page of %1").arg(t->objectName()), [&] { t->setCurrentIndex(0); });
        }
        // New, where the window has it: the boxes it opens are the clerk's.
        if (held)
            if (QAbstractButton* b = newButtonOf(held)) {
                QPointer<QAbstractButton> nb = b;
                step(QStringLiteral("New pressed"), [&] {
                    if (nb)
                        nb->click();
                });
            }
        return held;
    }

    // The window under test opened for a test that looks at it whole: a
    // window swept in parts is looked at once, with its first part (nullptr
    // for its other parts, as for a window that shows none).
    QPointer<QWidget> openWhole()
    {
        QString param = QString::fromStdString(GetParam());
        static const QRegularExpression parted(QStringLiteral("^(.+)/part(\\d+)of(\\d+)$"));
        if (const QRegularExpressionMatch m = parted.match(param); m.hasMatch()) {
            if (m.captured(2).toInt() != 1)
                return nullptr;
            param = m.captured(1);
        }
        m_name = param;
        const QWidgetList tops = QApplication::topLevelWidgets();
        m_before = QSet<QWidget*>(tops.begin(), tops.end());
        return open();
    }

    static QAbstractButton* newButtonOf(QWidget* window)
    {
        for (QAbstractButton* b : window->findChildren<QPushButton*>()) {
            QString c = b->text();
            c.remove(QLatin1Char('&'));
            if (test::shownOnItsPage(b, window) && b->isEnabled()
                && (b->objectName().compare(QLatin1String("cmdNew"), Qt::CaseInsensitive) == 0
                    || c.trimmed().compare(QLatin1String("New"), Qt::CaseInsensitive) == 0))
                return b;
        }
        return nullptr;
    }

    // The window's other boxes, left empty, given a plain value ("101": the
    // sweep's room in house, a whole amount, a code), each on its tab page
    // and left by Enter (which looks a room up), and the options its save
    // wants chosen (kChosenBeforeSave), so that a save that wants them goes
    // on to store the box under test. What they refuse is no concern of
    // this box.
    void fillOthers(QPointer<QWidget>& window, QWidget* box)
    {
        if (!window)
            return;
        QPointer<QWidget> under = box;
        auto fill = [&] {
            QList<QPointer<QWidget>> held;
            for (QWidget* w : boxesOf(window))
                held << w;
            for (const QPointer<QWidget>& w : held) {
                if (!window || !w || w == under || !typable(w, window) || !textOf(w).isEmpty())
                    continue;
                step(QStringLiteral("filling %1").arg(w->objectName()), [&] {
                    type(w, QStringLiteral("101"));
                    if (w && window && test::boxLine(w))
                        leave(window, w, 1);
                });
            }
        };
        fill();
        const auto chosen = kChosenBeforeSave.constFind(m_name);
        if (chosen != kChosenBeforeSave.constEnd() && window) {
            for (const QString& name : *chosen)
                if (auto* o = window->findChild<QAbstractButton*>(name); o && o->isEnabled() && !o->isChecked()) {
                    QPointer<QAbstractButton> held = o;
                    step(QStringLiteral("choosing %1").arg(name), [&] {
                        if (held)
                            held->click();
                    });
                }
            if (window)
                fill();
        }
        if (window && under)
            test::bringPageForward(under, window);
    }

    // The window's boxes a clerk types into, by their place in its list of children.
    static QList<QWidget*> boxesOf(QWidget* window)
    {
        QList<QWidget*> out;
        for (QWidget* w : window->findChildren<QWidget*>())
            if (typable(w, window))
                out << w;
        return out;
    }

    void type(QWidget* box, const QString& text)
    {
        QLineEdit* e = test::boxLine(box);
        if (!e)
            return;
        if (QWidget* window = box->window())
            test::bringPageForward(box, window);
        box->setFocus(Qt::TabFocusReason);
        settle();
        if (!test::boxLine(box))
            return;
        e->clear();
        for (const QChar c : text)
            key(e, keyOf(c), QString(c));
        settle();
    }

    // Leaves the box by Tab, Enter or a click into another box (or button).
    void leave(QWidget* window, QWidget* box, int how)
    {
        QWidget* inner = test::boxLine(box) ? static_cast<QWidget*>(test::boxLine(box)) : box;
        if (how == 0)
            key(inner, Qt::Key_Tab);
        else if (how == 1)
            key(inner, Qt::Key_Return);
        else {
            QWidget* other = nullptr;
            for (QWidget* w : window->findChildren<QWidget*>())
                if (w != box && w != inner && !box->isAncestorOf(w) && w->isVisibleTo(window) && w->isEnabled()
                    && (w->focusPolicy() & Qt::ClickFocus) && (typable(w, window) || qobject_cast<QPushButton*>(w))) {
                    if (!other || (typable(w, window) && !typable(other, window)))
                        other = w;
                    if (typable(w, window))
                        break;
                }
            if (other)
                other->setFocus(Qt::MouseFocusReason);
        }
    }

    // The refusals shown since `from`.
    QStringList refusalsSince(int from) const
    {
        QStringList out;
        const auto& shown = prompts.shown();
        for (int i = from; i < shown.size(); ++i)
            if (shown[i].kind == QLatin1String("message") && shown[i].buttons == ui::Buttons::Ok)
                out << shown[i].text;
        return out;
    }

    // Messages shown since `from` that refused without naming a box. A
    // refusal the window gave the probe's plain number as well is not about
    // what was typed (an empty list, a row to pick first).
    // A refusal on leaving must send the focus back into the box left
    // (`left`); one on saving into any field.
    void checkRefusals(QWidget* window, const QString& what, int from, const QStringList& probe, const QString& typed,
                       QWidget* left = nullptr)
    {
        const auto& shown = prompts.shown();
        for (int i = from; i < shown.size(); ++i) {
            const auto& s = shown[i];
            if (s.kind != QLatin1String("message") || s.buttons != ui::Buttons::Ok)
                continue;
            // A notice of what was done, or of the login's pause, refuses nothing.
            static const QRegularExpression notRefusal(
                QStringLiteral("(success|saved|updated|has been|deleted|not installed|the login waits)"),
                QRegularExpression::CaseInsensitiveOption);
            // A failure a guard stopped is no refusal: it is a fault of the
            // step that showed it (the fixture fails any the test did not
            // script, this names the step).
            if (ui::ScriptedPrompter::isFailure(s)) {
                faults << QStringLiteral("%1: the failure box \"%2\"").arg(what, s.text.simplified());
                continue;
            }
            if (notRefusal.match(s.text).hasMatch() || probe.contains(s.text))
                continue;
            if (typed.size() >= 2 && s.text.contains(typed))
                continue;  // the value refused, quoted
            if (!window)
                return;
            QWidget* focus = QApplication::focusWidget();
            if (left && focus && (focus == left || left->isAncestorOf(focus)))
                continue;
            if (!left && focus && window->isAncestorOf(focus) && (isField(focus) || isField(focus->parentWidget())))
                continue;
            bool marked = false;
            for (QWidget* w : window->findChildren<QWidget*>())
                marked = marked || entry::isMarkedRefused(w);
            if (marked)
                continue;
            bool named = false;
            for (const QString& c : captionsOf(window))
                named = named || s.text.contains(c, Qt::CaseInsensitive);
            if (!named)
                unnamed << QStringLiteral("%1: \"%2\" names no box").arg(what, s.text.simplified());
        }
    }

    // Presses each save button of the window; the statements written.
    void save(QPointer<QWidget>& window, const QString& what)
    {
        if (!window)
            return;
        m_writes.clear();
        m_recording = true;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
            if (!window)
                break;
            if (!savesByName(b) || !b->isVisibleTo(window) || !b->isEnabled())
                continue;
            QPointer<QAbstractButton> held = b;
            step(what + QStringLiteral(" saved by ") + b->objectName(), [&] {
                if (held)
                    held->click();
            });
            report::closePreviews();
        }
        m_recording = false;
    }

    // The statements and places of the probe's number in them.
    QList<Carrier> carriersOf(double probe) const
    {
        QList<Carrier> out;
        QHash<QString, int> sent;
        for (const auto& [sql, params] : m_writes) {
            const int k = sent[sql]++;
            for (int i = 0; i < params.size(); ++i)
                if (const auto n = numberShown(params[i].toString()); n && same(*n, probe))
                    out.push_back({sql, k, i});
        }
        return out;
    }

    // A carrier that stored something else than the typed text whole.
    void checkStored(const QList<Carrier>& carriers, const Typed& t, const QString& what, const QString& boxKey)
    {
        QHash<QString, int> sent;
        for (const auto& [sql, params] : m_writes) {
            const int k = sent[sql]++;
            for (const Carrier& c : carriers) {
                if (c.sql != sql || c.occurrence != k || c.index >= params.size())
                    continue;
                const QVariant v = params[c.index];
                const QString stored = v.toString().trimmed();
                if (v.isNull() || stored.compare(t.text.trimmed(), Qt::CaseInsensitive) == 0)
                    continue;
                if (t.text.isEmpty())
                    continue;  // nothing typed: the box's own default
                const auto n = numberShown(stored);
                if (t.whole && n && same(*n, *t.whole))
                    continue;
                silent << QStringLiteral("%1: stored %2 (%3)").arg(what, stored.isEmpty() ? QStringLiteral("''") : stored,
                                                                   sql.simplified().left(60));
                silentBoxes.insert(boxKey);
                return;
            }
        }
    }

    QMdiArea area;
    QString m_name;
    QSet<QWidget*> m_before;
    bool m_recording = false;
    std::vector<std::pair<QString, Params>> m_writes;
    QStringList faults, unnamed, silent;
    QSet<QString> silentBoxes;
    QString form;

    // Opens the window `name` and walks its boxes (`part` of `parts` of
    // them: those whose names fall to it).
    void sweep(const QString& name, int part = 0, int parts = 1);
    int m_part = 0, m_parts = 1;
    // Opens the window `name`, fills it to its bounds and types past each
    // bound (sweepFigures below).
    void sweepFigures(const QString& name);
    // Every list of `window` picked through the kit, entered and moved one
    // line by a key: what the key's pick did to the focus where it did not
    // keep it in the list, or picked nothing (keyPicksLeavingTheList below).
    QStringList keyPicksLeavingTheList(QPointer<QWidget>& window);
    // The editable lists of the window whose handler of a chosen entry runs
    // for a typed text that names one (typedListPicks below).
    QStringList typedListPicks(QPointer<QWidget>& window);
    QStringList figureFaults;
};

void WindowSweep::sweep(const QString& name, int part, int parts)
{
    m_name = name;
    m_part = part;
    m_parts = parts;
    const QWidgetList tops = QApplication::topLevelWidgets();
    m_before = QSet<QWidget*>(tops.begin(), tops.end());
    QPointer<QWidget> window = open();
    if (!window)
        return;  // a window that needs what the database lacks, or a report run at once
    form = windowNameOf(window);
    const int boxCount = int(boxesOf(window).size());
    int leaveHow = 0, closeHow = 0;
    for (int b = 0; b < boxCount; ++b) {
        // Each box is found afresh: a handler may have closed the window.
        auto boxAt = [&]() -> QWidget* {
            if (!window)
                window = open();
            if (!window)
                return nullptr;
            const QList<QWidget*> boxes = boxesOf(window);
            return b < boxes.size() ? boxes[b] : nullptr;
        };
        QWidget* box = boxAt();
        if (!box)
            continue;
        const QString boxName = box->objectName().isEmpty() ? QStringLiteral("box%1").arg(b) : box->objectName();
        if (partOfBox(boxName, m_parts) != m_part)
            continue;
        const QString boxKey = m_name + QLatin1Char('/') + boxName;
        // The probe: a plain number, to find the statements that store the box.
        fillOthers(window, box);
        box = boxAt();
        if (!box)
            continue;
        const int probeFrom = int(prompts.shown().size());
        step(boxKey + QStringLiteral(" with 73"), [&] {
            type(box, QStringLiteral("73"));
            if (window && test::boxLine(box))
                leave(window, box, 0);
        });
        save(window, boxKey + QStringLiteral(" with 73"));
        const QList<Carrier> carriers = carriersOf(73);
        const QStringList probeRefusals = refusalsSince(probeFrom);
        prompts.clear();
        for (const Typed& t : typedTexts()) {
            const QString what = QStringLiteral("%1 with \"%2\"").arg(boxKey, t.text);
            box = boxAt();
            if (box && window)
                fillOthers(window, box);
            prompts.clear();
            box = boxAt();
            if (!box || !window || !typable(box, window) || !test::boxLine(box))
                continue;
            QPointer<QWidget> heldBox = box;
            const int before = int(prompts.shown().size());
            // The box the focus leaves for this one, which may refuse.
            QPointer<QWidget> previous = QApplication::focusWidget();
            step(what + QStringLiteral(" typed"), [&] { type(box, t.text); });
            if (!heldBox || !window)
                continue;
            if (previous && previous != box && !box->isAncestorOf(previous))
                checkRefusals(window, what + QStringLiteral(" entered"), before, probeRefusals, QString(), previous);
            const int typed = int(prompts.shown().size());
            const QString afterTyping = textOf(box);
            const bool cut = test::boxLine(box)->maxLength() < t.text.size() && t.text.startsWith(afterTyping);
            if (afterTyping != t.text && !cut && !t.text.isEmpty() && int(prompts.shown().size()) == typed) {
                const auto n = numberShown(afterTyping);
                if (n && !(t.whole && same(*n, *t.whole))) {
                    silent << QStringLiteral("%1: its keys made it %2").arg(what, afterTyping);
                    silentBoxes.insert(boxKey);
                }
            }
            step(what + QStringLiteral(" left"), [&] { leave(window, box, leaveHow); });
            leaveHow = (leaveHow + 1) % 3;
            if (heldBox && window && int(prompts.shown().size()) == typed) {
                const QString now = textOf(heldBox);
                const auto n = numberShown(now);
                if (now != afterTyping && n && !afterTyping.isEmpty() && !(t.whole && same(*n, *t.whole))) {
                    silent << QStringLiteral("%1: its leave made it %2").arg(what, now);
                    silentBoxes.insert(boxKey);
                }
            }
            checkRefusals(window, what + QStringLiteral(" left"), typed, probeRefusals, t.text, heldBox);
            const int beforeSave = int(prompts.shown().size());
            save(window, what);
            checkStored(carriers, t, what, boxKey);
            checkRefusals(window, what + QStringLiteral(" saved"), beforeSave, probeRefusals, t.text);
            prompts.clear();
        }
        // Closed with the box focused, holding the last text typed: by its
        // X, its Close button or the program's end, in turn.
        box = boxAt();
        if (!box || !box->isVisible())
            continue;
        step(boxKey + QStringLiteral(" typed before closing"), [&] { type(box, QStringLiteral("12abc")); });
        if (!window)
            continue;
        const int how = closeHow++ % 3;
        step(boxKey + QStringLiteral(" closed"), [&] {
            if (how == 0) {
                if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
                    sub->close();
                else
                    window->close();
            } else if (how == 1) {
                QPushButton* close = nullptr;
                for (QPushButton* p : window->findChildren<QPushButton*>()) {
                    QString c = p->text();
                    c.remove(QLatin1Char('&'));
                    if (p->isVisibleTo(window) && p->isEnabled()
                        && (c.compare(QLatin1String("Close"), Qt::CaseInsensitive) == 0
                            || c.compare(QLatin1String("Exit"), Qt::CaseInsensitive) == 0))
                        close = p;
                }
                if (close)
                    close->click();
                else
                    window->close();
            } else
                forms::unloadAll();
        });
        // A refusal may keep the window: the program's end takes it.
        step(boxKey + QStringLiteral(" unloaded"), [&] { forms::unloadAll(); });
        report::closePreviews();
        closeStrays();
        prompts.clear();
        EXPECT_TRUE(window.isNull()) << qPrintable(boxKey) << " kept its window after the program's end";
    }
}

// The figures a window works out from its boxes as the clerk types (a
// product, a total, a balance): the window opened as a menu opens it (New
// pressed), every list given its first item by the Down key, and every
// typed box the largest number its kind takes; then each box a clerk types
// into typed past its bound key by key, and left by Tab. Held for every
// window, besides what the window fixture fails on (an "Error..." box, a
// failure stopped, an unexpected-exception line in the error log):
// - no message shows while the clerk types, at any key;
// - no figure the window shows (a read-only box, a label) is past the most
//   any amount is kept to (kMostEntered);
// - one Tab out of a box shows one refusal at most.
namespace {

// The largest text a typed box takes, and a text past it: nines, two more
// than the bound's whole digits (the keys pass through every magnitude on
// the way). A box of no declared kind gets the sweep's long number.
std::pair<QString, QString> boundTexts(const QLineEdit* e)
{
    const std::optional<entry::TypedBox> kind = entry::typedBox(e);
    if (!kind)
        return {QString(), QStringLiteral("99999999999999")};
    const QString most = kind->range.max.toString(kind->range.decimals);
    const qsizetype whole = most.indexOf(QLatin1Char('.')) < 0 ? most.size() : most.indexOf(QLatin1Char('.'));
    return {most, QString(whole + 2, QLatin1Char('9'))};
}

// The figures a window shows that are past any amount kept: its read-only
// boxes' and labels' numbers.
QStringList figuresPastEveryBound(const QWidget* window)
{
    QStringList out;
    const auto check = [&](const QWidget* w, const QString& text) {
        const std::optional<double> n = numberShown(text);
        if (n && std::fabs(*n) > kMostEntered.toDouble() + 0.005)
            out << QStringLiteral("%1 shows %2").arg(w->objectName(), text);
    };
    for (const QLineEdit* e : window->findChildren<QLineEdit*>())
        if (e->isReadOnly() && e->isVisibleTo(window))
            check(e, e->text());
    for (const QLabel* l : window->findChildren<QLabel*>())
        if (l->isVisibleTo(window))
            check(l, l->text());
    return out;
}

}  // namespace

// The boxes that still break a rule of the figures' sweep, each named with
// why: "window/box", what it does. The sweep fails on any other, and on one
// named here that keeps the rules now (take it off the list).
const std::vector<KnownException> kKnownFigureExceptions = {
    // Messages the windows show at every key, by their own rule: a search
    // run as the parameter is typed, and a name or designation refused at
    // each digit typed. No figure is worked out.
    {"frmbuffetmenu/txtParameter", "its search runs and answers at every key"},
    {"frmuserpesk/txtUserName", "a digit is refused at the key"},
    {"frmuserpesk/txtDesignation", "a digit is refused at the key"},
};

// The box a figure's fault is of: "window/box", before its first blank or
// colon ("frmx/txtA: a message ...", "frmx/txtA typed: ...").
QString figureFaultBox(const QString& fault)
{
    static const QRegularExpression end(QStringLiteral("[ :]"));
    return fault.section(end, 0, 0);
}

bool isKnownFigureException(const QString& fault)
{
    for (const KnownException& k : kKnownFigureExceptions)
        if (figureFaultBox(fault) == QLatin1String(k.where))
            return true;
    return false;
}

void WindowSweep::sweepFigures(const QString& name)
{
    m_name = name;
    const QWidgetList tops = QApplication::topLevelWidgets();
    m_before = QSet<QWidget*>(tops.begin(), tops.end());
    QPointer<QWidget> window = open();
    if (!window)
        return;
    form = windowNameOf(window);
    const auto messagesSince = [&](int from) {
        QStringList out;
        const auto& shown = prompts.shown();
        for (int i = from; i < shown.size(); ++i)
            if (shown[i].kind == QLatin1String("message"))
                out << shown[i].text.simplified();
        return out;
    };
    // Every list its first item, by the key a clerk picks it with.
    for (QComboBox* c : window->findChildren<QComboBox*>()) {
        QPointer<QComboBox> held = c;
        if (!window || !test::shownOnItsPage(c, window) || !c->isEnabled() || c->count() == 0 || !c->currentText().isEmpty())
            continue;
        step(QStringLiteral("picking in %1").arg(c->objectName()), [&] {
            held->setFocus(Qt::TabFocusReason);
            settle();
            if (held)
                key(held, Qt::Key_Down);
        });
    }
    // Every typed box the largest number its kind takes.
    QHash<QString, QString> most;
    if (window)
        for (QWidget* w : boxesOf(window)) {
            QLineEdit* e = test::boxLine(w);
            const QString text = e ? boundTexts(e).first : QString();
            if (text.isEmpty())
                continue;
            most.insert(w->objectName(), text);
            QPointer<QWidget> held = w;
            step(QStringLiteral("filling %1").arg(w->objectName()), [&] {
                type(w, text);
                if (held && window)
                    key(test::boxLine(held), Qt::Key_Tab);
            });
            if (!window)
                break;
        }
    prompts.clear();
    const int boxCount = window ? int(boxesOf(window).size()) : 0;
    for (int b = 0; b < boxCount && window; ++b) {
        const QList<QWidget*> boxes = boxesOf(window);
        if (b >= boxes.size())
            break;
        QPointer<QWidget> box = boxes[b];
        QLineEdit* e = test::boxLine(box);
        if (!e)
            continue;
        const QString boxName = box->objectName().isEmpty() ? QStringLiteral("box%1").arg(b) : box->objectName();
        const QString what = m_name + QLatin1Char('/') + boxName;
        const QString past = boundTexts(e).second;
        step(what + QStringLiteral(" entered"), [&] {
            test::bringPageForward(box, window);
            box->setFocus(Qt::TabFocusReason);
        });
        if (!box || !window)
            continue;
        const int typing = int(prompts.shown().size());
        QStringList shownPast;
        step(what + QStringLiteral(" typed past its bound"), [&] {
            test::boxLine(box)->clear();
            for (const QChar c : past) {
                if (!box || !test::boxLine(box))
                    return;
                key(test::boxLine(box), keyOf(c), QString(c));
                settle();
                if (window)
                    for (const QString& f : figuresPastEveryBound(window))
                        if (!shownPast.contains(f))
                            shownPast << f;
            }
        });
        for (const QString& m : messagesSince(typing))
            figureFaults << QStringLiteral("%1: a message while typing: \"%2\"").arg(what, m);
        for (const QString& f : shownPast)
            figureFaults << QStringLiteral("%1 typed: %2, past any amount kept").arg(what, f);
        if (!box || !window)
            continue;
        const int leaving = int(prompts.shown().size());
        step(what + QStringLiteral(" left by Tab"), [&] {
            if (box && test::boxLine(box))
                key(test::boxLine(box), Qt::Key_Tab);
        });
        const QStringList refusals = messagesSince(leaving);
        if (refusals.size() > 1)
            figureFaults << QStringLiteral("%1: one Tab showed %2 messages: %3")
                                .arg(what)
                                .arg(refusals.size())
                                .arg(refusals.join(QStringLiteral(" | ")));
        if (window)
            for (const QString& f : figuresPastEveryBound(window))
                if (!shownPast.contains(f))
                    figureFaults << QStringLiteral("%1 left: %2, past any amount kept").arg(what, f);
        // Back to its largest figure, put there by the program, for the
        // next box's figures.
        if (box && test::boxLine(box))
            step(what + QStringLiteral(" put back"), [&] { test::boxLine(box)->setText(most.value(boxName)); });
        prompts.clear();
    }
    step(QStringLiteral("unloaded"), [&] { forms::unloadAll(); });
    report::closePreviews();
    closeStrays();
    prompts.clear();
}

TEST_P(WindowSweep, EveryFigureWorkedOutAsTypedStaysInItsBoundWithNoMessage)
{
    // A window swept in parts has its figures swept once, with its first part.
    QString param = QString::fromStdString(GetParam());
    static const QRegularExpression parted(QStringLiteral("^(.+)/part(\\d+)of(\\d+)$"));
    if (const QRegularExpressionMatch m = parted.match(param); m.hasMatch()) {
        if (m.captured(2).toInt() != 1)
            return;
        param = m.captured(1);
    }
    sweepFigures(param);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    QStringList unknown;
    QSet<QString> known;
    for (const QString& f : figureFaults) {
        if (isKnownFigureException(f))
            known.insert(figureFaultBox(f));
        else
            unknown << f;
    }
    EXPECT_TRUE(unknown.isEmpty()) << form.toStdString() << ":\n" << unknown.join(QLatin1Char('\n')).toStdString();
    for (const KnownException& k : kKnownFigureExceptions) {
        if (QString::fromLatin1(k.where).startsWith(m_name + QLatin1Char('/'))) {
            EXPECT_TRUE(known.contains(QString::fromLatin1(k.where)))
                << k.where << " keeps the rules now: take it off the known exceptions";
        }
    }
}

TEST_P(WindowSweep, EveryBoxTakesWhatIsTypedWholeOrRefusesItNamingABox)
{
    const QString param = QString::fromStdString(GetParam());
    static const QRegularExpression parted(QStringLiteral("^(.+)/part(\\d+)of(\\d+)$"));
    if (const QRegularExpressionMatch m = parted.match(param); m.hasMatch())
        sweep(m.captured(1), m.captured(2).toInt() - 1, m.captured(3).toInt());
    else
        sweep(param);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    QStringList unknown;
    for (const QString& s : unnamed) {
        const QString box = s.section(QLatin1Char('/'), 1).section(QLatin1Char(' '), 0, 0);
        if (isKnownException(m_name, box))
            silentBoxes.insert(m_name + QLatin1Char('/') + box);
        else
            unknown << s;
    }
    for (const QString& s : silent)
        if (!isKnownException(m_name, s.section(QLatin1Char('/'), 1).section(QLatin1Char(' '), 0, 0)))
            unknown << s;
    EXPECT_TRUE(unknown.isEmpty()) << form.toStdString() << ":\n" << unknown.join(QLatin1Char('\n')).toStdString();
    for (const KnownException& k : kKnownExceptions) {
        const QString where = QString::fromLatin1(k.where);
        if (where.startsWith(m_name + QLatin1Char('/'))
            && partOfBox(where.section(QLatin1Char('/'), 1), m_parts) == m_part) {
            EXPECT_TRUE(silentBoxes.contains(QString::fromLatin1(k.where)))
                << k.where << " keeps the rule now: take it off the known exceptions";
        }
    }
}

// Every box a window colours while it has the focus is drawn in that colour,
// read from its pixels, whatever its kind (a list to pick from draws a face
// of its own that its ground does not colour).
TEST_P(WindowSweep, EveryTintedBoxIsDrawnInItsFocusColour)
{
    QPointer<QWidget> window = openWhole();
    if (!window)
        return;
    QList<QPointer<QWidget>> tinted;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (entry::focusTint(w))
            tinted << w;
    QStringList wrong;
    for (const QPointer<QWidget>& box : tinted) {
        if (!window)
            break;
        if (!box)
            continue;
        const QString what = m_name + QLatin1Char('/') + box->objectName();
        step(what + QStringLiteral(" shown"), [&] { test::bringPageForward(box, window); });
        if (!box || !window || !box->isEnabled() || !box->isVisible())
            continue;
        step(what + QStringLiteral(" entered"), [&] { box->setFocus(Qt::TabFocusReason); });
        if (!box || !(box->hasFocus() || box->isAncestorOf(QApplication::focusWidget())))
            continue;  // its entry sent the focus on
        // Too small to have an inside, or marked for a refusal meanwhile.
        if (box->width() <= 3 * test::kFrameInset || box->height() <= 3 * test::kFrameInset
            || entry::isMarkedRefused(box))
            continue;
        // What the box's entry selected is drawn in the selection's colour,
        // not the box's: read the ground past it.
        if (QLineEdit* e = test::boxLine(box))
            e->deselect();
        settle();
        if (!box)
            continue;
        const QColor tint = *entry::focusTint(box);
        if (const QColor drawn = test::drawnFace(box); drawn != tint)
            wrong << QStringLiteral("%1 (%2) is drawn %3 while it has the focus, tinted %4")
                         .arg(what, QString::fromLatin1(box->metaObject()->className()), drawn.name(), tint.name());
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

namespace {

// What a header of Qt's fills in for a section it draws, reached by a
// pointer to its protected member.
struct CaptionFitHeaderPeek : QHeaderView {
    static void styleOf(const QHeaderView* h, QStyleOptionHeader* o)
    {
        using Init = void (QHeaderView::*)(QStyleOptionHeader*) const;
        (h->*static_cast<Init>(&CaptionFitHeaderPeek::initStyleOption))(o);
    }
};

// The width a section's caption needs as the header draws it: in the
// section's own font, bold where the header draws it bold (a header that
// highlights the selected lines' sections draws their captions bold), with
// the sort indicator where the header shows one and the style's margins.
int captionFitNeeded(const QAbstractItemView* view, const QHeaderView* h, int section)
{
    const QAbstractItemModel* m = h->model();
    QStyleOptionHeader opt;
    CaptionFitHeaderPeek::styleOf(h, &opt);
    opt.section = section;
    const QVariant font = m->headerData(section, h->orientation(), Qt::FontRole);
    QFont f = font.canConvert<QFont>() ? font.value<QFont>() : h->font();
    if (h->highlightSections() && view->selectionMode() != QAbstractItemView::NoSelection)
        f.setBold(true);
    opt.fontMetrics = QFontMetrics(f);
    opt.text = m->headerData(section, h->orientation(), Qt::DisplayRole).toString();
    const QVariant icon = m->headerData(section, h->orientation(), Qt::DecorationRole);
    opt.icon = icon.value<QIcon>();
    if (opt.icon.isNull())
        opt.icon = QIcon(icon.value<QPixmap>());
    if (h->isSortIndicatorShown())
        opt.sortIndicator = QStyleOptionHeader::SortDown;
    return h->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), h).width();
}

// A view by its name; a view left unnamed by its kind and its place among
// the window's views of that kind.
QString captionFitViewName(const QWidget* window, const QAbstractItemView* v)
{
    if (!v->objectName().isEmpty())
        return v->objectName();
    const char* kind = v->metaObject()->className();
    int place = 0;
    for (const QAbstractItemView* o : window->findChildren<QAbstractItemView*>()) {
        if (o == v)
            break;
        if (qstrcmp(o->metaObject()->className(), kind) == 0)
            ++place;
    }
    return QStringLiteral("%1#%2").arg(QString::fromLatin1(kind)).arg(place + 1);
}

// Each shown column of the window's tables and trees whose caption does not
// fit it as its header draws it (wrapped or cut short): the window, the view,
// the column, its caption and the widths. A column closed (width 0) or
// hidden is not shown; a view on a tab page behind another is the clerk's.
QStringList captionsPastTheirColumns(QPointer<QWidget>& window, const QString& name)
{
    QStringList out;
    QList<QPointer<QAbstractItemView>> views;
    for (QAbstractItemView* v : window->findChildren<QAbstractItemView*>())
        views << v;
    for (const QPointer<QAbstractItemView>& v : views) {
        if (!window || !v)
            break;
        // Brought forward on its page, so that its columns are laid out as
        // the clerk sees them.
        if (test::shownOnItsPage(v, window)) {
            test::bringPageForward(v, window);
            settle();
        }
        if (!window || !v)
            continue;
        QHeaderView* h = nullptr;
        if (auto* t = qobject_cast<QTableView*>(v))
            h = t->horizontalHeader();
        else if (auto* t = qobject_cast<QTreeView*>(v))
            h = t->header();
        if (!h || !h->model() || v->window() != window->window() || !test::shownOnItsPage(v, window) || h->isHidden())
            continue;
        for (int c = 0; c < h->count(); ++c) {
            if (h->isSectionHidden(c) || h->sectionSize(c) <= 0)
                continue;
            const QString caption = h->model()->headerData(c, h->orientation(), Qt::DisplayRole).toString();
            if (caption.trimmed().isEmpty())
                continue;
            if (const int need = captionFitNeeded(v, h, c); h->sectionSize(c) < need)
                out << QStringLiteral("%1/%2: column %3 \"%4\" is %5 px, its caption needs %6")
                           .arg(name, captionFitViewName(window, v))
                           .arg(c)
                           .arg(caption.simplified())
                           .arg(h->sectionSize(c))
                           .arg(need);
        }
    }
    return out;
}

}  // namespace

// Every shown column's caption fits its column as the clerk sees it, in the
// header's own letters (bold where it draws them bold), its sort indicator
// and margins counted: none wraps onto a second line or is cut short.
TEST_P(WindowSweep, EveryColumnsCaptionFitsItsColumn)
{
    QPointer<QWidget> window = openWhole();
    if (!window)
        return;
    settle();
    QStringList wrong;
    step(QStringLiteral("captions measured"), [&] { wrong = captionsPastTheirColumns(window, m_name); });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

// A click on a date box's own frame, off its text and its calendar's
// arrow, where a clerk's click on the box may land: every date box with a
// calendar keeps its date (the box took the frame for its step buttons).
TEST_P(WindowSweep, EveryDateBoxKeepsItsDateWhenItsFrameIsClicked)
{
    QPointer<QWidget> window = openWhole();
    if (!window)
        return;
    settle();
    QStringList wrong;
    int clicked = 0;
    step(QStringLiteral("date frames clicked"), [&] {
        for (QDateTimeEdit* box : window->findChildren<QDateTimeEdit*>()) {
            const QPointer<QDateTimeEdit> d = box;
            if (!d || !d->calendarPopup() || !test::shownOnItsPage(d, window) || !d->isEnabled() || d->isReadOnly())
                continue;
            test::bringPageForward(d, window);
            d->setFocus();
            settle();
            if (!d || !d->isVisible())
                continue;
            const QDateTime before = d->dateTime();
            QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(1, d->height() / 2));
            settle();
            ++clicked;
            if (d && d->dateTime() != before)
                wrong << QStringLiteral("%1/%2: %3 became %4 at a click on its frame")
                             .arg(m_name, d->objectName(), before.toString(Qt::ISODate), d->dateTime().toString(Qt::ISODate));
        }
    });
    if (clicked)
        std::printf("[ date frames ] %s: %d\n", qPrintable(m_name), clicked);
    step(QStringLiteral("unloaded"), [&] { forms::unloadAll(); });
    report::closePreviews();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

namespace {

// The number of connections to a signal of a Qt object; Qt keeps the count
// to itself (a protected member), reached by a pointer to it.
struct LinePickSignalPeek : QObject {
    static int receiversOf(const QObject* o, const QByteArray& signal)
    {
        return (o->*(&LinePickSignalPeek::receivers))(signal.constData());
    }
};

// A view's signals that pick by the mouse, and those that tell the current
// line moved (which a fill or the window's own code moves as well).
bool linePickIsClickSignal(const QByteArray& name)
{
    static const QList<QByteArray> names = {"clicked", "pressed", "itemClicked", "itemPressed", "cellClicked",
                                            "cellPressed"};
    return names.contains(name);
}

bool linePickIsCurrentSignal(const QByteArray& name)
{
    static const QList<QByteArray> names = {"currentRowChanged", "currentItemChanged", "currentCellChanged",
                                            "currentTextChanged", "itemSelectionChanged"};
    return names.contains(name);
}

// The connections Qt makes of its own to a fresh view of the view's Qt class
// (a list connects its click to its item's click).
int linePickQtOwnReceivers(const QAbstractItemView* v, const QByteArray& signal)
{
    static QHash<QByteArray, int> known;
    const QMetaObject* qt = v->metaObject();
    static const QList<QByteArray> qtViews = {"QListWidget", "QTableWidget", "QTreeWidget",
                                              "QListView",   "QTableView",   "QTreeView"};
    while (qt && !qtViews.contains(QByteArray(qt->className())))
        qt = qt->superClass();
    if (!qt)
        return 0;
    const QByteArray key = QByteArray(qt->className()) + '/' + signal;
    if (const auto it = known.constFind(key); it != known.constEnd())
        return *it;
    std::unique_ptr<QAbstractItemView> fresh;
    const QByteArray name(qt->className());
    if (name == "QListWidget")
        fresh = std::make_unique<QListWidget>();
    else if (name == "QTableWidget")
        fresh = std::make_unique<QTableWidget>();
    else if (name == "QTreeWidget")
        fresh = std::make_unique<QTreeWidget>();
    else if (name == "QListView")
        fresh = std::make_unique<QListView>();
    else if (name == "QTableView")
        fresh = std::make_unique<QTableView>();
    else
        fresh = std::make_unique<QTreeView>();
    return known[key] = LinePickSignalPeek::receiversOf(fresh.get(), signal);
}

// The grids that edit their cells in place: every move of the current cell,
// by a key, a click or the window's own code, puts the cell's editor on it,
// which is what their click does too. Their keys already do what the click
// does; they pick no line.
struct LinePickCellEditor {
    const char* windowClass;
    const char* grid;
};
bool linePickIsCellEditor(const QWidget* window, const QAbstractItemView* v)
{
    static const LinePickCellEditor editors[] = {{"hotel::DaySheetWindow", "msgCheckOut"},
                                                 {"hotel::frmNewRoomControl", "msgCheckOut"}};
    for (const LinePickCellEditor& e : editors)
        if (window->inherits(e.windowClass) && v->objectName() == QLatin1String(e.grid))
            return true;
    return false;
}

// Every list, grid and tree of `window` (its own, not a pop-up's) whose
// click or current-line change has a handler past formkit::onPick, as
// "window/list: what".
QStringList linePicksPastTheKit(const QWidget* window, const QString& name)
{
    QStringList past;
    for (QAbstractItemView* v : window->findChildren<QAbstractItemView*>()) {
        if (qobject_cast<QHeaderView*>(v) || v->window() != window->window()
            || v->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (linePickIsCellEditor(window, v))
            continue;
        const QString where = name + QLatin1Char('/') + v->objectName();
        int clicks = 0, current = 0;
        const QMetaObject* m = v->metaObject();
        for (int i = 0; i < m->methodCount(); ++i) {
            const QMetaMethod s = m->method(i);
            if (s.methodType() != QMetaMethod::Signal)
                continue;
            const bool click = linePickIsClickSignal(s.name());
            if (!click && !linePickIsCurrentSignal(s.name()))
                continue;
            const QByteArray signal = QByteArray::number(QSIGNAL_CODE) + s.methodSignature();
            const int own = LinePickSignalPeek::receiversOf(v, signal) - linePickQtOwnReceivers(v, signal);
            (click ? clicks : current) += std::max(0, own);
        }
        const int kit = v->property(formkit::kLinePicks).toInt();
        if (clicks > kit)
            past << QStringLiteral("%1: %2 click handler(s) past formkit::onPick").arg(where).arg(clicks - kit);
        if (current > 0)
            past << QStringLiteral("%1: %2 handler(s) of its current line moving (a fill moves it too)")
                        .arg(where)
                        .arg(current);
    }
    return past;
}

}  // namespace

// Every list, grid and tree of every window whose click picks a line picks
// it by the keys as well: its click goes through formkit::onPick, which
// connects the keys that move the line with it, and no handler hears the
// current line moving on its own (a fill, or the focus Tabbing in, moves it
// where the clerk picked nothing).
TEST_P(WindowSweep, EveryListWhoseClickPicksALinePicksItByTheKeysToo)
{
    QPointer<QWidget> window = openWhole();
    if (!window)
        return;
    const QStringList past = linePicksPastTheKit(window, m_name);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(past.isEmpty()) << past.join(QLatin1Char('\n')).toStdString();
}

QStringList WindowSweep::keyPicksLeavingTheList(QPointer<QWidget>& window)
{
    QStringList wrong;
    QList<QPointer<QAbstractItemView>> lists;
    for (QAbstractItemView* v : window->findChildren<QAbstractItemView*>())
        if (v->property(formkit::kLinePicks).toInt() > 0 && !v->property(formkit::kKeysChooseOnly).toBool()
            && v->window() == window->window() && !linePickIsCellEditor(window, v))
            lists << v;
    for (const QPointer<QAbstractItemView>& v : lists) {
        if (!window)
            break;
        if (!v || !test::shownOnItsPage(v, window) || !v->isEnabled() || !v->model() || v->model()->rowCount() == 0)
            continue;
        const QString what = m_name + QLatin1Char('/') + v->objectName();
        step(what + QStringLiteral(" shown"), [&] { test::bringPageForward(v, window); });
        if (!v || !window)
            continue;
        step(what + QStringLiteral(" entered"), [&] { v->setFocus(Qt::TabFocusReason); });
        if (!v || !window || !v->hasFocus() || !v->currentIndex().isValid())
            continue;  // its entry sent the focus on, or it shows no line to go to
        // A line the key moves to: the next, the one before from the last,
        // or the one the focus came to, selected by the space bar.
        const int rows = v->model()->rowCount(v->currentIndex().parent());
        const int row = v->currentIndex().row();
        int k = Qt::Key_Space;
        if (rows > 1)
            k = row < rows - 1 ? Qt::Key_Down : Qt::Key_Up;
        else if (v->selectionModel()->isSelected(v->currentIndex()))
            continue;
        const int picks = v->property(formkit::kLinePicksRun).toInt();
        prompts.clear();
        step(what + QStringLiteral(" walked by a key"), [&] { key(v, k, k == Qt::Key_Space ? QStringLiteral(" ") : QString()); });
        if (!v || !window)
            continue;
        QWidget* now = QApplication::focusWidget();
        if (v->property(formkit::kLinePicksRun).toInt() == picks)
            wrong << QStringLiteral("%1: the key picked no line").arg(what);
        else if (now && now != v && !v->isAncestorOf(now) && formkit::windowOfControl(now) == formkit::windowOfControl(v))
            wrong << QStringLiteral("%1: the key's pick sent the focus to %2").arg(what, now->objectName());
        prompts.clear();
    }
    return wrong;
}

// A line of a list picked by a key is shown as a click shows it, with the
// focus kept in the list, whatever the click's pick does with the focus: the
// clerk walks on by the arrows to the line he wants. Every list of every
// window picked through the kit, entered, and moved to its next line by
// Down (the space bar where it has one line): the line is picked and the
// focus is still in the list.
TEST_P(WindowSweep, EveryListPickedByAKeyKeepsTheFocus)
{
    QPointer<QWidget> window = openWhole();
    if (!window)
        return;
    const QStringList wrong = keyPicksLeavingTheList(window);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

namespace {

// The editable lists whose handler of a chosen entry runs for a typed text
// that names an entry as well, when the clerk leaves the list: their forms
// run it on the leave too ("window/list", and why).
struct TypedListPickKept {
    const char* where;
    const char* why;
};
const std::vector<TypedListPickKept> kTypedListPickKept = {
    {"frmfunsearch/Combo2", "the company search runs on a click, on Enter and on the leave alike"},
    {"frmroomcntl/cboCompany", "the search by company or country runs on a click, on Enter and on the leave alike"},
};

bool typedListPickIsKept(const QString& where)
{
    return std::any_of(kTypedListPickKept.begin(), kTypedListPickKept.end(),
                       [&](const TypedListPickKept& k) { return where == QLatin1String(k.where); });
}

// The handlers of a list's chosen entry past formkit::onPick's: the
// connections to its activated beyond Qt's own (those of a fresh editable
// list) and the kit's.
int typedListPicksPastTheKit(const QComboBox* c)
{
    const QByteArray signal = QByteArray::number(QSIGNAL_CODE) + "activated(int)";
    static const int qtOwn = [&] {
        QComboBox fresh;
        fresh.setEditable(true);
        return LinePickSignalPeek::receiversOf(&fresh, signal);
    }();
    return LinePickSignalPeek::receiversOf(c, signal) - qtOwn - c->property(formkit::kListPicks).toInt();
}

// An entry's text other than the one the list stands on: a clerk's typing
// that names an entry (empty: the list has none to type).
QString typedListOtherEntry(const QComboBox* c)
{
    const QString current = c->currentIndex() >= 0 ? c->itemText(c->currentIndex()) : QString();
    for (int i = c->count() - 1; i >= 0; --i)
        if (const QString t = c->itemText(i); !t.trimmed().isEmpty() && t != current && c->findText(t) == i)
            return t;
    return {};
}

}  // namespace

// A name typed into an editable list is the clerk's typing, not his choice
// of an entry: what a chosen entry fills (a company's address, an item's
// price) is not filled by a text typed key by key that happens to name an
// entry, when the clerk leaves the list by Tab (Qt reports such a text as
// an entry chosen). Every editable list of every window with entries: no
// handler of its chosen entry is connected past formkit::onPick (which
// tells a choice from typing), unless its form runs it on the leave too
// (kTypedListPickKept); and an entry's text typed by the keys and left by
// Tab runs none of the kit's.
TEST_P(WindowSweep, EveryEditableListTypedAndLeftByTabRunsNoPick)
{
    QPointer<QWidget> window = openWhole();
    if (!window)
        return;
    const QStringList wrong = typedListPicks(window);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

QStringList WindowSweep::typedListPicks(QPointer<QWidget>& window)
{
    QStringList wrong;
    QList<QPointer<QComboBox>> lists;
    for (QComboBox* c : window->findChildren<QComboBox*>())
        if (c->window() == window->window() && c->isEditable())
            lists << c;
    for (const QPointer<QComboBox>& c : lists) {
        if (!window)
            break;
        if (!c)
            continue;
        const QString where = m_name + QLatin1Char('/') + c->objectName();
        const int past = typedListPicksPastTheKit(c);
        const bool kept = typedListPickIsKept(where);
        if (past > 0 && !kept)
            wrong << QStringLiteral("%1: %2 handler(s) of a chosen entry past formkit::onPick").arg(where).arg(past);
        if (kept && past == 0)
            wrong << QStringLiteral("%1: kept, but no handler past formkit::onPick").arg(where);
        if (c->property(formkit::kListPicks).toInt() == 0 || !typable(c, window) || c->count() == 0)
            continue;
        const QString typed = typedListOtherEntry(c);
        if (typed.isEmpty())
            continue;
        step(where + QStringLiteral(" shown"), [&] { test::bringPageForward(c, window); });
        if (!c || !window || !c->isVisible())
            continue;
        step(where + QStringLiteral(" entered"), [&] { c->setFocus(Qt::TabFocusReason); });
        if (!c || !window || !c->hasFocus())
            continue;  // its entry sent the focus on
        const int runs = c->property(formkit::kListPicksRun).toInt();
        step(where + QStringLiteral(" typed"), [&] {
            c->lineEdit()->selectAll();
            QTest::keyClicks(c->lineEdit(), typed);
        });
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->hide();
        settle();
        if (!c || !window)
            continue;
        const int afterTyping = c->property(formkit::kListPicksRun).toInt();
        step(where + QStringLiteral(" left by Tab"), [&] {
            if (c && c->hasFocus())
                key(c->lineEdit(), Qt::Key_Tab);
        });
        settle();
        prompts.clear();
        if (!c || !window)
            continue;
        if (c->property(formkit::kListPicksRun).toInt() != afterTyping)
            wrong << QStringLiteral("%1: \"%2\" typed and left by Tab ran its pick").arg(where, typed);
        else if (afterTyping != runs)
            wrong << QStringLiteral("%1: \"%2\" typed ran its pick").arg(where, typed);
    }
    return wrong;
}

// A message or a dialog coming up over a window takes the focus from the
// box the clerk is in with the window, and its answer gives it back: the
// box is neither left nor entered. Every clerk's box of every window, given
// a few letters and digits ("10a" as a clerk may have started to type), has a
// modal window come up over it and go: the box keeps its text, gets the
// focus back, and nothing is said (a leave run then would put "N/A" in an
// empty box, refuse a half-typed value or ask its question a second time).
TEST_P(WindowSweep, EveryBoxAMessageComesUpOverKeepsItsTextAndTheFocus)
{
    QPointer<QWidget> window = openWhole();
    if (!window)
        return;
    QList<QPointer<QWidget>> boxes;
    for (QWidget* w : boxesOf(window))
        boxes << w;
    QStringList wrong;
    for (const QPointer<QWidget>& box : boxes) {
        if (!window)
            break;
        if (!box || !typable(box, window))
            continue;
        const QString what = m_name + QLatin1Char('/') + box->objectName();
        step(what + QStringLiteral(" shown"), [&] { test::bringPageForward(box, window); });
        if (!box || !window || !typable(box, window))
            continue;
        step(what + QStringLiteral(" entered"), [&] { box->setFocus(Qt::TabFocusReason); });
        if (!box || !(box->hasFocus() || box->isAncestorOf(QApplication::focusWidget())))
            continue;  // its entry sent the focus on
        step(what + QStringLiteral(" typed in"), [&] { type(box, QStringLiteral("10a")); });
        settle();
        if (!box || !window || !(box->hasFocus() || box->isAncestorOf(QApplication::focusWidget()))) {
            prompts.clear();
            continue;  // its keys sent the focus on
        }
        prompts.clear();
        const QString before = textOf(box);
        QWidget* top = box->window();
        {
            QDialog over;
            over.setWindowModality(Qt::ApplicationModal);
            step(what + QStringLiteral(" a message over it"), [&] {
                over.show();
                QApplication::setActiveWindow(&over);
                settle(1);
                over.hide();
                QApplication::setActiveWindow(top);
                settle(1);
            });
        }
        if (!box || !window)
            continue;
        QStringList said;
        for (const auto& m : prompts.shown())
            said << m.text;
        if (textOf(box) != before || !said.isEmpty()
            || !(box->hasFocus() || box->isAncestorOf(QApplication::focusWidget())))
            wrong << QStringLiteral("%1: \"%2\" became \"%3\"%4%5")
                         .arg(what, before, textOf(box),
                              said.isEmpty() ? QString() : QStringLiteral(", said: ") + said.join(QStringLiteral(" | ")),
                              box->hasFocus() || box->isAncestorOf(QApplication::focusWidget())
                                  ? QString()
                                  : QStringLiteral(", the focus not given back"));
        prompts.clear();
        step(what + QStringLiteral(" emptied"), [&] {
            if (box && test::boxLine(box))
                test::boxLine(box)->clear();
        });
        prompts.clear();
    }
    step(QStringLiteral("unloaded"), [&] { forms::unloadAll(); });
    report::closePreviews();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

// The number boxes that still keep letters when left, each named with why:
// "window/box" by the name the box's kind gives it; the letters' sweep
// fails on any other, and on one named here that refuses them now (take it
// off the list). Each is read by its kind, and refused naming it, when its
// window saves.
const std::vector<KnownException> kKnownLetterExceptions = {
    {"frmadvpayhall/Amount", "the hall advance reads its amount at the save"},
    {"frmadvpayhallreg/Amount", "the hall advance reads its amount at the save"},
    {"frmadvpayment/Amount", "the advance reads its amount at the save"},
    {"frmbuffetmenu/Discount %", "the buffet composer reads its figures at the save"},
    {"frmbuffetmenu/Quantity", "the buffet composer reads its figures at the save"},
    {"frmbuffetmenu/Total Price", "the buffet composer reads its figures at the save"},
    {"frmcitycollection/Adjustment (BDT)", "the collection reads its amounts at the save"},
    {"frmcitycollection/Bad Debit (BDT)", "the collection reads its amounts at the save"},
    {"frmcitycollection/Amount (BDT)", "the collection reads its amounts at the save"},
    {"frmcitycollection/C.C Commis. (BDT)", "the collection reads its amounts at the save"},
    {"frmcitycollection/Received (BDT)", "the collection reads its amounts at the save"},
    {"frmcompany/Card Commission", "the company entry reads its commission at the save"},
    {"frmcurrencytoday/Room No", "the exchange reads its room at the save"},
    {"frmdaylongreport/Daylong No", "the daylong report reads its booking number at Preview"},
    {"dialog:frmNewMasterRoom/Room Rent", "the master room picker reads the group's rent at its Ok"},
    {"frmdeleteaccledger/Debit", "the ledger correction reads its amounts at the save"},
    {"frmempentry/Employee Id", "the waiter master reads its id at the save"},
    {"frmdeleteaccledger/Credit", "the ledger correction reads its amounts at the save"},
    {"frmdeleteaccledger2/Debit", "the ledger correction reads its amounts at the save"},
    {"frmdeleteaccledger2/Credit", "the ledger correction reads its amounts at the save"},
    {"frmfrontrebill/Room #", "the front rebill reads its room at the save"},
    {"frmfrontrebillback/Room #", "the front rebill reads its room at the save"},
    {"frmfundel/Function No", "the function cancel reads its number at the save"},
    {"frmfundetail/Booking No", "the function detail reads its figures at the save"},
    {"frmfundetail/Unit Price", "the function detail reads its figures at the save"},
    {"frmfundetail/Person / order", "the function detail reads its figures at the save"},
    {"frmfundtldtl/Function No", "the function detail reads its figures at the save"},
    {"frmfundtldtl/Unit Price", "the function detail reads its figures at the save"},
    {"frmfundtldtl/Person / order", "the function detail reads its figures at the save"},
    {"frmfunsearch/Booking No.", "the search reads the booking it copies at Add To Booking"},
    {"frmgroupcheckout/Group Room", "the group check-out reads its rooms at the save"},
    {"frmgroupcheckout/Room No", "the group check-out reads its rooms at the save"},
    {"frmroomstatus/Room No", "the room status entry reads its room at the save"},
    {"frmroomlistadditional/Sub Room", "the room separator reads its sub room at its marks"},
    {"frmhotel2/Confirmation No.", "the reservation reads its figures at the save"},
    {"frmhotel2/PAX", "the reservation reads its figures at the save"},
    {"frmhotel3/Rack Rate (US$)", "the reservation reads its rate at the save"},
    {"frminhousegroupedit/Master Room", "the group edit reads its master room at its saves"},
    {"frminhousegroupedit/Master Room Rent", "the group edit reads its rent at the master save"},
    {"frmrestadvance/Advance Payment", "the table booking reads its advance at the save"},
    {"frmrestadvanceb/Advance Payment", "the table booking reads its advance at the save"},
    {"frmrestadvancek/Advance Payment", "the table booking reads its advance at the save"},
    {"frmrestadvancer/Advance Payment", "the table booking reads its advance at the save"},
    {"frmrestadvances/Advance Payment", "the table booking reads its advance at the save"},
    {"frmroomentry/Room No", "the room master reads its figures at the save"},
    {"frmroomentry/Room Rent (Tk.)", "the room master reads its figures at the save"},
    {"frmroomentry/Room Rent ($)", "the room master reads its figures at the save"},
    {"frmroomtype/Single Rate", "the room type reads its rates at the save"},
    {"frmroomtype/Double Rate", "the room type reads its rates at the save"},
    {"frmrrcategorization/Rate Between (from)", "the rate categories read their bounds at the save"},
    {"frmrrcategorization/Rate Between (to)", "the rate categories read their bounds at the save"},
    {"frmsearchgrouproom/Master Room No", "the group search reads its room at the search"},
    {"frmservice/Room No.", "the posting reads its room at the save"},
    {"frmserviceupdate/Room No", "the posting update reads its room at the save"},
    {"frmserviceupdateguest/Amount", "the guest posting update reads its figures at the save"},
    {"frmserviceupdateguest/Room #", "the guest posting update reads its figures at the save"},
    {"frmserviceupdateguest/Service", "the guest posting update reads its figures at the save"},
    {"frmserviceupdateguest/VAT", "the guest posting update reads its figures at the save"},
};

// Every box a window declares a number's (a typed box: an amount, a
// quantity, a count, a percentage, a row's number), given letters by the
// keys ("CO": the start of a word meant for another box) and left by Tab,
// refuses them there: a message, or the box (or another field) marked. A
// box that keeps the letters without a word would stand as a number no one
// typed until a save far from it refuses, or reads it. A box whose keys
// take no letters keeps none and passes.
TEST_P(WindowSweep, EveryNumberBoxLeftWithLettersRefusesThem)
{
    QPointer<QWidget> window = openWhole();
    if (!window)
        return;
    form = windowNameOf(window);
    QList<QPointer<QWidget>> numberBoxes;
    for (QWidget* w : boxesOf(window))
        if (QLineEdit* e = test::boxLine(w); e && entry::typedBox(e))
            numberBoxes << w;
    const QString letters = QStringLiteral("CO");
    QStringList kept;
    QSet<QString> stillKept;
    for (const QPointer<QWidget>& box : numberBoxes) {
        if (!window)
            break;
        if (!box || !typable(box, window))
            continue;
        const QString what = m_name + QLatin1Char('/') + box->objectName();
        prompts.clear();
        step(what + QStringLiteral(" given letters"), [&] { type(box, letters); });
        if (!box || !window || !test::boxLine(box))
            continue;
        if (!textOf(box).contains(letters)) {
            prompts.clear();
            continue;  // its keys took none of them
        }
        const int typed = int(prompts.shown().size());
        step(what + QStringLiteral(" left by Tab"), [&] {
            if (box && test::boxLine(box))
                key(test::boxLine(box), Qt::Key_Tab);
        });
        if (!box || !window)
            continue;
        bool refused = int(prompts.shown().size()) > typed;
        for (QWidget* w : window->findChildren<QWidget*>())
            refused = refused || entry::isMarkedRefused(w);
        const QString known = m_name + QLatin1Char('/') + entry::typedBox(test::boxLine(box))->name;
        const bool listed = std::any_of(kKnownLetterExceptions.begin(), kKnownLetterExceptions.end(),
                                        [&](const KnownException& k) { return known == QString::fromLatin1(k.where); });
        if (!refused && textOf(box).contains(letters)) {
            if (listed)
                stillKept.insert(known);
            else
                kept << QStringLiteral("%1 (%2) kept \"%3\" when left, with no word")
                            .arg(what, entry::typedBox(test::boxLine(box))->name, textOf(box));
        }
        // Emptied for the next box, as the program would put it.
        if (box && test::boxLine(box))
            step(what + QStringLiteral(" emptied"), [&] { test::boxLine(box)->clear(); });
        prompts.clear();
    }
    step(QStringLiteral("unloaded"), [&] { forms::unloadAll(); });
    report::closePreviews();
    closeStrays();
    prompts.clear();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(kept.isEmpty()) << form.toStdString() << ":\n" << kept.join(QLatin1Char('\n')).toStdString();
    for (const KnownException& k : kKnownLetterExceptions) {
        if (QString::fromLatin1(k.where).startsWith(m_name + QLatin1Char('/'))) {
            EXPECT_TRUE(stillKept.contains(QString::fromLatin1(k.where)))
                << k.where << " refuses letters now: take it off the known exceptions";
        }
    }
}

namespace {
// Boxes once read by a reader of text that takes leading digits (a number
// the clerk only began, "12abc", read as 12): each is a typed box now, and
// the action that reads it refuses "12abc" naming the box. Each row: the
// window, the options chosen first, the box and the button that reads it.
struct SweepLeadingReadRow {
    const char* window;
    QStringList chosen;
    const char* box;
    const char* button;
};
const std::vector<SweepLeadingReadRow> kSweepLeadingReadRows = {
    {"frmdaylongreport", {QStringLiteral("optIndividual")}, "txtDaylongNo", "cmdpreview"},
    {"frmroomstatus", {}, "txtRoom", "cmdSave"},
};
}  // namespace

// Each such box, given "12abc" by the keys and left by Tab, is refused when
// its window reads it: one message naming the box, the focus back on it, its
// text kept, and nothing written with the 12 it begins with.
TEST_F(WindowSweep, EachBoxOnceReadByItsLeadingDigitsRefusesThemNamingItself)
{
    if (sweepShard().index != 0)
        GTEST_SKIP() << "the first shard runs the sweep's own tests";
    for (const SweepLeadingReadRow& row : kSweepLeadingReadRows) {
        const QString what = QString::fromLatin1(row.window) + QLatin1Char('/') + QString::fromLatin1(row.box);
        SCOPED_TRACE(what.toStdString());
        m_name = QString::fromLatin1(row.window);
        const QWidgetList tops = QApplication::topLevelWidgets();
        m_before = QSet<QWidget*>(tops.begin(), tops.end());
        QPointer<QWidget> window = open();
        ASSERT_TRUE(window);
        for (const QString& name : row.chosen) {
            QPointer<QAbstractButton> o = window->findChild<QAbstractButton*>(name);
            ASSERT_TRUE(o) << name.toStdString();
            step(QStringLiteral("choosing ") + name, [&] { QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2)); });
        }
        ASSERT_TRUE(window);
        QPointer<QLineEdit> box = window->findChild<QLineEdit*>(QString::fromLatin1(row.box));
        QPointer<QPushButton> button = window->findChild<QPushButton*>(QString::fromLatin1(row.button));
        ASSERT_TRUE(box && button);
        ASSERT_TRUE(entry::typedBox(box)) << "the box is no typed box";
        const QString boxName = entry::typedBox(box)->name;
        prompts.clear();
        step(what + QStringLiteral(" given 12abc"), [&] { type(box, QStringLiteral("12abc")); });
        step(what + QStringLiteral(" left by Tab"), [&] {
            if (box)
                key(box, Qt::Key_Tab);
        });
        prompts.clear();
        m_writes.clear();
        m_recording = true;
        step(what + QStringLiteral(" read by ") + QString::fromLatin1(row.button), [&] {
            if (button)
                QTest::mouseClick(button, Qt::LeftButton);
        });
        m_recording = false;
        report::closePreviews();
        ASSERT_TRUE(window && box);
        const QStringList said = refusalsSince(0);
        ASSERT_EQ(said.size(), 1) << said.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(said.front().contains(boxName)) << said.front().toStdString();
        EXPECT_EQ(box->text(), QStringLiteral("12abc"));
        EXPECT_TRUE(box->hasFocus());
        for (const auto& [sql, params] : m_writes)
            for (const QVariant& v : params)
                EXPECT_NE(v.toString().trimmed(), QStringLiteral("12")) << sql.toStdString();
        prompts.clear();
        step(QStringLiteral("unloaded"), [&] { forms::unloadAll(); });
        closeStrays();
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The sweep finds each fault it is there for, on a window it was not told of.
TEST_F(WindowSweep, FindsABoxThatTakesAPartOfWhatWasTypedOrAZero)
{
    if (sweepShard().index != 0)
        GTEST_SKIP() << "the first shard runs the sweep's own tests";
    windows::registerWindow(QStringLiteral("frmSweepMutants"), [] { showForm<frmSweepMutants>(); });
    sweep(QStringLiteral("frmSweepMutants"));
    windows::unregisterWindow(QStringLiteral("frmSweepMutants"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    const QString all = (silent + unnamed).join(QLatin1Char('\n'));
    for (const char* found : {"frmSweepMutants/txtRewritten with \"12abc\": its leave made it 0.00",
                              "frmSweepMutants/txtFiltered with \"1e3\": its keys made it 13",
                              "frmSweepMutants/txtStored with \"12abc\": stored 0",
                              "frmSweepMutants/txtOnPage with \"12abc\": stored 0",
                              "frmSweepMutants/txtAfterNew with \"12abc\": stored 0",
                              "frmSweepMutants/txtQty with \"12abc\" left: \"Please Insert the Proper Value......\" names no box"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(found))) << found << "\nfound:\n" << all.toStdString();
}

namespace {

// The faults the figures' sweep is there to find: a total worked out as
// the clerk types with no bound (shown past any amount kept), a message at
// a key, and a refusal said twice on one Tab.
class frmFigureMutants : public Form {
public:
    frmFigureMutants()
    {
        setObjectName(QStringLiteral("frmFigureMutants"));
        auto* v = new QVBoxLayout(this);
        qty = formkit::line(this, "txtQty");
        price = formkit::line(this, "txtPrice");
        twice = formkit::line(this, "txtTwice");
        total = formkit::line(this, "txtTotal");
        total->setReadOnly(true);
        entry::quantityBox(qty, QStringLiteral("Qty"), Money::fromTaka(9999));
        entry::moneyBox(price, QStringLiteral("Price"), AmountFloor::ZeroOrMore);
        for (QWidget* w : std::initializer_list<QWidget*>{qty, price, twice, total})
            v->addWidget(w);
        const auto recompute = [this] {
            total->setText(QString::number(qty->text().toDouble() * price->text().toDouble(), 'f', 2));
        };
        onSignal(qty, &QLineEdit::textChanged, this, recompute);
        onSignal(price, &QLineEdit::textChanged, this, [this, recompute] {
            if (price->text().size() > 12)
                ui::msgBox(QStringLiteral("Price out of range"));
            recompute();
        });
        formkit::onLeave(twice, [this] {
            if (twice->text().size() > 12) {
                ui::msgBox(QStringLiteral("Too large"));
                ui::msgBox(QStringLiteral("Too large"));
            }
        });
    }
    QLineEdit *qty, *price, *twice, *total;
};

}  // namespace

TEST_F(WindowSweep, FindsAFigurePastItsBoundAMessageAtAKeyAndARefusalSaidTwice)
{
    if (sweepShard().index != 0)
        GTEST_SKIP() << "the first shard runs the sweep's own tests";
    windows::registerWindow(QStringLiteral("frmFigureMutants"), [] { showForm<frmFigureMutants>(); });
    sweepFigures(QStringLiteral("frmFigureMutants"));
    windows::unregisterWindow(QStringLiteral("frmFigureMutants"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    const QString all = figureFaults.join(QLatin1Char('\n'));
    for (const char* found : {"frmFigureMutants/txtQty typed: txtTotal shows",
                              "frmFigureMutants/txtPrice: a message while typing: \"Price out of range\"",
                              "frmFigureMutants/txtTwice: one Tab showed 2 messages"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(found))) << found << "\nfound:\n" << all.toStdString();
}

namespace {

// Lists whose pick the sweep of line picks is there to find: a grid whose
// click is connected as it stands, a list that hears its current line move;
// beside a list picked through the kit.
class frmLinePickMutants : public Form {
public:
    frmLinePickMutants()
    {
        setObjectName(QStringLiteral("frmLinePickMutants"));
        auto* v = new QVBoxLayout(this);
        auto* kept = formkit::make<QListWidget>(this, "lstKept");
        auto* clicked = formkit::make<QTableWidget>(this, "grdClicked");
        auto* moved = formkit::make<QListWidget>(this, "lstMoved");
        for (QWidget* w : std::initializer_list<QWidget*>{kept, clicked, moved})
            v->addWidget(w);
        formkit::onPick(kept, [] {});
        onSignal(clicked, &QTableWidget::cellClicked, this, [] {});
        onSignal(moved, &QListWidget::currentRowChanged, this, [] {});
    }
};

}  // namespace

TEST_F(WindowSweep, FindsAListWhoseClickOrLineMovePassesTheKit)
{
    if (sweepShard().index != 0)
        GTEST_SKIP() << "the first shard runs the sweep's own tests";
    windows::registerWindow(QStringLiteral("frmLinePickMutants"), [] { showForm<frmLinePickMutants>(); });
    m_name = QStringLiteral("frmLinePickMutants");
    const QWidgetList tops = QApplication::topLevelWidgets();
    m_before = QSet<QWidget*>(tops.begin(), tops.end());
    QPointer<QWidget> window = open();
    ASSERT_TRUE(window);
    const QStringList past = linePicksPastTheKit(window, m_name);
    windows::unregisterWindow(QStringLiteral("frmLinePickMutants"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(past, QStringList({"frmLinePickMutants/grdClicked: 1 click handler(s) past formkit::onPick",
                                 "frmLinePickMutants/lstMoved: 1 handler(s) of its current line moving (a fill moves "
                                 "it too)"}));
}

namespace {

// Lists the sweep of key picks is there to find beside one it passes: a
// list whose pick sends the focus on (held in the list by the kit), one
// whose pick sends it on once the event loop runs again (which no kit can
// hold), one whose key picks nothing of its own.
class frmKeyPickMutants : public Form {
public:
    frmKeyPickMutants()
    {
        setObjectName(QStringLiteral("frmKeyPickMutants"));
        auto* v = new QVBoxLayout(this);
        auto* held = formkit::make<QTableWidget>(this, "grdHeld");
        auto* later = formkit::make<QTableWidget>(this, "grdLater");
        auto* keyless = formkit::make<QListWidget>(this, "lstKeyless");
        box = formkit::make<QLineEdit>(this, "txtAfter");
        for (QTableWidget* g : {held, later}) {
            g->setColumnCount(1);
            g->setRowCount(3);
            for (int r = 0; r < 3; ++r)
                g->setItem(r, 0, new QTableWidgetItem(QString::number(r)));
        }
        keyless->addItems({QStringLiteral("one"), QStringLiteral("two")});
        for (QWidget* w : std::initializer_list<QWidget*>{held, later, keyless, box})
            v->addWidget(w);
        formkit::onPick(held, [this] { box->setFocus(); });
        formkit::onPick(later, [this] { QTimer::singleShot(0, box, [this] { box->setFocus(); }); });
        // Counted as the kit's, its pick connected to the click alone.
        keyless->setProperty(formkit::kLinePicks, 1);
        onSignal(keyless, &QListWidget::itemClicked, this, [] {});
    }
    QLineEdit* box;
};

}  // namespace

TEST_F(WindowSweep, FindsAListWhoseKeyPickSendsTheFocusOnOrPicksNothing)
{
    if (sweepShard().index != 0)
        GTEST_SKIP() << "the first shard runs the sweep's own tests";
    windows::registerWindow(QStringLiteral("frmKeyPickMutants"), [] { showForm<frmKeyPickMutants>(); });
    m_name = QStringLiteral("frmKeyPickMutants");
    const QWidgetList tops = QApplication::topLevelWidgets();
    m_before = QSet<QWidget*>(tops.begin(), tops.end());
    QPointer<QWidget> window = open();
    ASSERT_TRUE(window);
    const QStringList wrong = keyPicksLeavingTheList(window);
    windows::unregisterWindow(QStringLiteral("frmKeyPickMutants"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(wrong, QStringList({"frmKeyPickMutants/grdLater: the key's pick sent the focus to txtAfter",
                                  "frmKeyPickMutants/lstKeyless: the key picked no line"}));
}

namespace {

// Editable lists the sweep of typed names is there to find beside one it
// passes: a list whose chosen entry is heard past the kit, one counted as
// the kit's whose handler runs for a text typed and left, and one picked
// through the kit.
class frmTypedListPickMutants : public Form {
public:
    frmTypedListPickMutants()
    {
        setObjectName(QStringLiteral("frmTypedListPickMutants"));
        auto* v = new QVBoxLayout(this);
        auto* heard = formkit::make<QComboBox>(this, "cboHeard");
        auto* counted = formkit::make<QComboBox>(this, "cboCounted");
        auto* picked = formkit::make<QComboBox>(this, "cboPicked");
        for (QComboBox* c : {heard, counted, picked}) {
            c->setEditable(true);
            c->addItems({QStringLiteral("ACME TRADING LTD"), QStringLiteral("BETA FOODS")});
            c->setCurrentIndex(-1);
            v->addWidget(c);
        }
        v->addWidget(formkit::make<QLineEdit>(this, "txtAfter"));
        onSignal(heard, &QComboBox::activated, this, [] {});
        counted->setProperty(formkit::kListPicks, 1);
        onSignal(counted, &QComboBox::activated, this, [counted] {
            counted->setProperty(formkit::kListPicksRun, counted->property(formkit::kListPicksRun).toInt() + 1);
        });
        formkit::onPick(picked, [] {});
    }
};

}  // namespace

TEST_F(WindowSweep, FindsAnEditableListWhosePickRunsForATypedName)
{
    if (sweepShard().index != 0)
        GTEST_SKIP() << "the first shard runs the sweep's own tests";
    windows::registerWindow(QStringLiteral("frmTypedListPickMutants"), [] { showForm<frmTypedListPickMutants>(); });
    m_name = QStringLiteral("frmTypedListPickMutants");
    const QWidgetList tops = QApplication::topLevelWidgets();
    m_before = QSet<QWidget*>(tops.begin(), tops.end());
    QPointer<QWidget> window = open();
    ASSERT_TRUE(window);
    const QStringList wrong = typedListPicks(window);
    windows::unregisterWindow(QStringLiteral("frmTypedListPickMutants"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(wrong, QStringList({"frmTypedListPickMutants/cboHeard: 1 handler(s) of a chosen entry past formkit::onPick",
                                  "frmTypedListPickMutants/cboCounted: \"BETA FOODS\" typed and left by Tab ran its "
                                  "pick"}));
}

namespace {

// Columns the sweep of captions is there to find beside those it passes: a
// column narrowed below its caption, one as wide as its caption in plain
// letters under a header that draws it bold, one as wide as its caption
// with no room for the sort indicator its header shows; and a column that
// fits, one closed by design, one hidden, and a tree that draws plain.
class frmCaptionFitMutants : public Form {
public:
    frmCaptionFitMutants()
    {
        setObjectName(QStringLiteral("frmCaptionFitMutants"));
        auto* v = new QVBoxLayout(this);
        const QStringList captions = {QStringLiteral("Amount Received"), QStringLiteral("Room No"),
                                      QStringLiteral("Closed"), QStringLiteral("Hidden"),
                                      QStringLiteral("Fits")};
        auto* narrowed = formkit::grid(this, "grdNarrowed", captions);
        auto* sorted = formkit::grid(this, "grdSorted", {QStringLiteral("Guest Name")});
        auto* plain = formkit::make<QTreeWidget>(this, "tvwPlain");
        plain->setHeaderLabels({QStringLiteral("Guest Name")});
        for (QWidget* w : std::initializer_list<QWidget*>{narrowed, sorted, plain})
            v->addWidget(w);
        QHeaderView* h = narrowed->horizontalHeader();
        h->setStretchLastSection(false);
        h->setSectionResizeMode(QHeaderView::Fixed);
        narrowed->setColumnWidth(0, 30);
        narrowed->setColumnWidth(1, plainWidth(h, QStringLiteral("Room No")));
        narrowed->setColumnWidth(2, 0);
        narrowed->setColumnHidden(3, true);
        narrowed->setColumnWidth(4, 200);
        sorted->horizontalHeader()->setStretchLastSection(false);
        sorted->horizontalHeader()->setHighlightSections(false);
        sorted->horizontalHeader()->setSortIndicatorShown(true);
        sorted->setColumnWidth(0, plainWidth(sorted->horizontalHeader(), QStringLiteral("Guest Name")));
        plain->header()->setStretchLastSection(false);
        plain->setColumnWidth(0, plainWidth(plain->header(), QStringLiteral("Guest Name")));
    }
    // The width a caption takes in the header's plain letters, with the
    // style's margins and no sort indicator.
    static int plainWidth(const QHeaderView* h, const QString& caption)
    {
        QStyleOptionHeader opt;
        opt.initFrom(h);
        opt.text = caption;
        return h->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), h).width();
    }
};

// The sets of options a window shows: each its options shown (on their tab
// page) and enabled, two or more, once each.
QList<QList<QPointer<QAbstractButton>>> optionSetsShown(QWidget* window)
{
    QList<QList<QPointer<QAbstractButton>>> out;
    QSet<QAbstractButton*> seen;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (seen.contains(b) || b->window() != window->window())
            continue;
        const QList<QAbstractButton*> set = ui::optionSetOf(b);
        QList<QPointer<QAbstractButton>> shown;
        for (QAbstractButton* o : set) {
            seen.insert(o);
            if (o->window() == window->window() && test::shownOnItsPage(o, window) && o->isEnabled()
                && o->focusPolicy() != Qt::NoFocus)
                shown << o;
        }
        if (shown.size() >= 2)
            out << shown;
    }
    return out;
}

bool optionSetHolds(const QList<QPointer<QAbstractButton>>& set, const QWidget* w)
{
    for (const QPointer<QAbstractButton>& o : set)
        if (o && o == w)
            return true;
    return false;
}

// The widget Tab (forward) or Shift+Tab (back) would come from into the
// set: the nearest before (after) it in the focus chain that takes Tab,
// outside the set.
QWidget* optionSetNeighbour(const QList<QPointer<QAbstractButton>>& set, QWidget* from, bool before)
{
    QWidget* w = from;
    for (int i = 0; i < 500 && w; ++i) {
        w = before ? w->previousInFocusChain() : w->nextInFocusChain();
        if (!w || w == from)
            return nullptr;
        if (!optionSetHolds(set, w) && w->window() == from->window() && w->isVisible() && w->isEnabled()
            && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            return w;
    }
    return nullptr;
}

QString optionSetNames(const QList<QPointer<QAbstractButton>>& set)
{
    QStringList n;
    for (const QPointer<QAbstractButton>& o : set)
        if (o)
            n << (o->objectName().isEmpty() ? QString(o->text()).remove(QLatin1Char('&')) : o->objectName());
    return n.join(QLatin1Char(','));
}

QAbstractButton* optionSetChosen(const QList<QPointer<QAbstractButton>>& set)
{
    for (const QPointer<QAbstractButton>& o : set)
        if (o && o->isChecked())
            return o;
    return nullptr;
}

// Each set of options of the window, a non-first option chosen by a click
// (as the window's code chooses, the focus left where it was), then entered
// from the widget before it by Tab and from the one after it by Shift+Tab:
// the focus is on the chosen option each time, and an arrow key then
// chooses another. What is wrong, each line a set; `walked` names each set
// and how it was entered.
QStringList optionSetsEnteredOffTheirChoice(QPointer<QWidget>& window, const QString& name, QStringList& faults,
                                            ui::ScriptedPrompter& prompts, QStringList& walked)
{
    QStringList wrong;
    const QList<QList<QPointer<QAbstractButton>>> sets = optionSetsShown(window);
    for (const QList<QPointer<QAbstractButton>>& set : sets) {
        if (!window)
            break;
        const QString what = QStringLiteral("%1/{%2}").arg(name, optionSetNames(set));
        QPointer<QAbstractButton> pick;
        for (int i = 1; i < set.size() && !pick; ++i)
            if (set[i] && !set[i]->isChecked())
                pick = set[i];
        if (!pick)
            continue;
        test::walkStep(faults, what + QStringLiteral(" chosen"), [&] {
            test::bringPageForward(pick, window);
            pick->click();
        });
        prompts.clear();
        settle();
        QStringList ways;
        for (const bool forward : {true, false}) {
            if (!window)
                break;
            QAbstractButton* chosen = optionSetChosen(set);
            if (!chosen || !test::shownOnItsPage(chosen, window) || !chosen->isEnabled())
                break;  // the window's code took the choice away or the set down
            QPointer<QWidget> out = optionSetNeighbour(set, chosen, forward);
            if (!out)
                continue;
            const QString how = forward ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab");
            test::walkStep(faults, what + QStringLiteral(" left"), [&] {
                if (out)
                    out->setFocus(Qt::MouseFocusReason);
            });
            prompts.clear();
            if (!out || QApplication::focusWidget() != out)
                continue;  // its entry sent the focus on
            test::walkStep(faults, what + QStringLiteral(" entered by ") + how, [&] {
                key(out, forward ? Qt::Key_Tab : Qt::Key_Backtab, {},
                    forward ? Qt::NoModifier : Qt::ShiftModifier);
            });
            prompts.clear();
            settle();
            if (!window)
                break;
            QWidget* now = QApplication::focusWidget();
            if (!optionSetHolds(set, now))
                continue;  // the box left went elsewhere
            ways << how;
            if (now != optionSetChosen(set)) {
                wrong << QStringLiteral("%1: entered by %2 on %3 while %4 is chosen")
                             .arg(what, how, now->objectName(),
                                  optionSetChosen(set) ? optionSetChosen(set)->objectName() : QStringLiteral("none"));
                continue;
            }
            QPointer<QAbstractButton> before = optionSetChosen(set);
            bool moved = false;
            for (const int k : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}) {
                test::walkStep(faults, what + QStringLiteral(" walked by an arrow"), [&] {
                    if (QWidget* f = QApplication::focusWidget())
                        key(f, k);
                });
                prompts.clear();
                settle();
                if (!window)
                    break;
                // Another option chosen is the arrow's work, the focus then
                // where that option's own handler sends it (a box it
                // readies), as a click on it sends it; the focus walked to
                // another option with the choice left behind is the fault.
                QAbstractButton* after = optionSetChosen(set);
                QWidget* focused = QApplication::focusWidget();
                if (after != before) {
                    moved = true;
                    break;
                }
                if (focused != before) {
                    moved = true;
                    if (optionSetHolds(set, focused))
                        wrong << QStringLiteral("%1: an arrow after %2 moved the focus to %3 and chose none")
                                     .arg(what, how, focused->objectName());
                    break;
                }
            }
            if (!moved && window)
                wrong << QStringLiteral("%1: no arrow after %2 chose another option").arg(what, how);
        }
        walked << QStringLiteral("%1 entered by %2").arg(what, ways.isEmpty() ? QStringLiteral("no key (not reached)")
                                                                              : ways.join(QStringLiteral(" and ")));
    }
    return wrong;
}

}  // namespace

// The keyboard enters every set of options of every window on the option
// the set shows chosen, whatever chose it, so that the arrow keys choose as
// they walk and Enter confirms what the mark shows (held once for all by
// desktop/optionfocus).
TEST_P(WindowSweep, EveryOptionSetIsEnteredOnItsChosenOption)
{
    QPointer<QWidget> window = openWhole();
    if (!window)
        return;
    QStringList walked;
    const QStringList wrong = optionSetsEnteredOffTheirChoice(window, m_name, faults, prompts, walked);
    for (const QString& w : walked)
        std::printf("[ options ] %s\n", qPrintable(w));
    step(QStringLiteral("unloaded"), [&] { forms::unloadAll(); });
    report::closePreviews();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

namespace {

// The options of a set in the order the keyboard meets them (the focus
// order), those shown and enabled when asked.
QList<QPointer<QAbstractButton>> arrowStepOrder(const QList<QPointer<QAbstractButton>>& set, QWidget* window)
{
    QList<QPointer<QAbstractButton>> out;
    if (set.isEmpty() || !set.first())
        return out;
    QWidget* start = set.first();
    QWidget* w = start;
    for (int i = 0; i < 5000 && w; ++i) {
        auto* b = qobject_cast<QAbstractButton*>(w);
        if (b && optionSetHolds(set, b) && !out.contains(b) && test::shownOnItsPage(b, window) && b->isEnabled())
            out << b;
        w = w->nextInFocusChain();
        if (w == start)
            break;
    }
    return out;
}

// Each set of options of the window, walked by the four arrows where they
// wrap: from its last option Down and Right choose its first, from its first
// Up and Left its last, however the options are laid out (a row of options
// answered Left and Right alone, and an arrow at either end did nothing).
// What is wrong, each line a set and a key; `walked` names each set.
QStringList arrowStepsOffTheSetsOrder(QPointer<QWidget>& window, const QString& name, QStringList& faults,
                                      ui::ScriptedPrompter& prompts, QStringList& walked)
{
    QStringList wrong;
    const QList<QList<QPointer<QAbstractButton>>> sets = optionSetsShown(window);
    for (const QList<QPointer<QAbstractButton>>& set : sets) {
        if (!window)
            break;
        const QList<QPointer<QAbstractButton>> order = arrowStepOrder(set, window);
        if (order.size() < 2)
            continue;
        const QString what = QStringLiteral("%1/{%2}").arg(name, optionSetNames(order));
        const struct {
            int key;
            const char* caption;
            bool fromLast;
        } steps[] = {{Qt::Key_Down, "Down", true}, {Qt::Key_Up, "Up", false},
                     {Qt::Key_Right, "Right", true}, {Qt::Key_Left, "Left", false}};
        QStringList keys;
        for (const auto& st : steps) {
            if (!window)
                break;
            QPointer<QAbstractButton> from = st.fromLast ? order.last() : order.first();
            QPointer<QAbstractButton> to = st.fromLast ? order.first() : order.last();
            if (!from || !to || !test::shownOnItsPage(from, window) || !from->isEnabled() || !test::shownOnItsPage(to, window)
                || !to->isEnabled())
                break;  // the window's code took an option away
            test::walkStep(faults, what + QStringLiteral(" chosen"), [&] {
                test::bringPageForward(from, window);
                if (!from->isChecked())
                    from->click();
                // An option that prints at its click put the preview in front.
                if (from && QApplication::activeWindow() != from->window()) {
                    QApplication::setActiveWindow(from->window());
                    settle();
                }
                if (from)
                    from->setFocus(Qt::OtherFocusReason);
            });
            prompts.clear();
            settle();
            if (!window || !from || QApplication::focusWidget() != from || !from->isChecked())
                continue;  // its click sent the focus on, or chose another
            test::walkStep(faults, what + QStringLiteral(" ") + QString::fromLatin1(st.caption),
                           [&] { key(from, st.key); });
            prompts.clear();
            settle();
            if (!window)
                break;
            keys << QString::fromLatin1(st.caption);
            QAbstractButton* chosen = optionSetChosen(set);
            if (to && chosen != to)
                wrong << QStringLiteral("%1: %2 on %3 chose %4, not %5")
                             .arg(what, QString::fromLatin1(st.caption), from ? from->objectName() : QString(),
                                  chosen ? chosen->objectName() : QStringLiteral("none"), to->objectName());
        }
        walked << QStringLiteral("%1 walked by %2").arg(what, keys.isEmpty() ? QStringLiteral("no key")
                                                                            : keys.join(QLatin1Char(' ')));
    }
    return wrong;
}

}  // namespace

// Every arrow key steps through every set of options of every window in the
// set's order, wrapping at either end and choosing as it goes, the way the
// forms' platform walks an option set (held once for all by
// desktop/optionfocus).
TEST_P(WindowSweep, EveryArrowStepsThroughItsOptionSetAndWraps)
{
    // An option that prints as it is chosen finds its template.
    const QString folder = report::reportsFolder();
    report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
    QPointer<QWidget> window = openWhole();
    if (!window)
        return report::setReportsFolder(folder);
    QStringList walked;
    const QStringList wrong = arrowStepsOffTheSetsOrder(window, m_name, faults, prompts, walked);
    report::setReportsFolder(folder);
    for (const QString& w : walked)
        std::printf("[ arrows ] %s\n", qPrintable(w));
    step(QStringLiteral("unloaded"), [&] { forms::unloadAll(); });
    report::closePreviews();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

namespace {

// A set of three options and a box on each side, its second chosen by the
// window's code as it opens, with the keyboard put on its first.
class frmOptionFocusMutants : public Form {
public:
    frmOptionFocusMutants()
    {
        setObjectName(QStringLiteral("frmOptionFocusMutants"));
        auto* v = new QVBoxLayout(this);
        auto* before = formkit::line(this, "txtBeforeOptions");
        auto* one = formkit::make<QRadioButton>(this, "optOne");
        auto* two = formkit::make<QRadioButton>(this, "optTwo");
        auto* three = formkit::make<QRadioButton>(this, "optThree");
        auto* after = formkit::line(this, "txtAfterOptions");
        for (QWidget* w : std::initializer_list<QWidget*>{before, one, two, three, after})
            v->addWidget(w);
        two->setChecked(true);
        one->setFocus();
    }
};

}  // namespace

TEST_F(WindowSweep, FindsACaptionPastItsColumnInTheHeadersOwnLetters)
{
    if (sweepShard().index != 0)
        GTEST_SKIP() << "the first shard runs the sweep's own tests";
    windows::registerWindow(QStringLiteral("frmCaptionFitMutants"), [] { showForm<frmCaptionFitMutants>(); });
    m_name = QStringLiteral("frmCaptionFitMutants");
    const QWidgetList tops = QApplication::topLevelWidgets();
    m_before = QSet<QWidget*>(tops.begin(), tops.end());
    QPointer<QWidget> window = open();
    ASSERT_TRUE(window);
    settle();
    QStringList wrong = captionsPastTheirColumns(window, m_name);
    windows::unregisterWindow(QStringLiteral("frmCaptionFitMutants"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    // The widths each needs are the style's: the test names the columns.
    for (QString& w : wrong)
        w = w.section(QStringLiteral(" is "), 0, 0);
    EXPECT_EQ(wrong, QStringList({"frmCaptionFitMutants/grdNarrowed: column 0 \"Amount Received\"",
                                  "frmCaptionFitMutants/grdNarrowed: column 1 \"Room No\"",
                                  "frmCaptionFitMutants/grdSorted: column 0 \"Guest Name\""}));
}

// Without the kit (its filter taken off the application for the moment),
// the sweep finds the keyboard on an option not chosen; with it, none.
TEST_F(WindowSweep, FindsAnOptionSetEnteredOffItsChoice)
{
    if (sweepShard().index != 0)
        GTEST_SKIP() << "the first shard runs the sweep's own tests";
    QObject* kit = QApplication::instance()->findChild<QObject*>(QString::fromLatin1(ui::kOptionFocusName),
                                                                 Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(kit);
    windows::registerWindow(QStringLiteral("frmOptionFocusMutants"), [] { showForm<frmOptionFocusMutants>(); });
    m_name = QStringLiteral("frmOptionFocusMutants");
    const QWidgetList tops = QApplication::topLevelWidgets();
    m_before = QSet<QWidget*>(tops.begin(), tops.end());
    for (const bool withKit : {false, true}) {
        if (!withKit)
            QApplication::instance()->removeEventFilter(kit);
        QPointer<QWidget> window = open();
        ASSERT_TRUE(window);
        settle();
        const bool openedOnTheChoice = QApplication::focusWidget()
            && QApplication::focusWidget()->objectName() == QLatin1String("optTwo");
        QStringList walked;
        const QStringList wrong = optionSetsEnteredOffTheirChoice(window, m_name, faults, prompts, walked);
        forms::unloadAll();
        if (!withKit) {
            QApplication::instance()->installEventFilter(kit);
            EXPECT_FALSE(openedOnTheChoice);
            EXPECT_EQ(wrong,
                      QStringList({"frmOptionFocusMutants/{optOne,optTwo,optThree}: entered by Tab on optOne while "
                                   "optThree is chosen",
                                   "frmOptionFocusMutants/{optOne,optTwo,optThree}: entered by Shift+Tab on optOne "
                                   "while optThree is chosen"}));
        } else {
            EXPECT_TRUE(openedOnTheChoice);
            EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(walked, QStringList({"frmOptionFocusMutants/{optOne,optTwo,optThree} entered by Tab and "
                                           "Shift+Tab"}));
        }
    }
    windows::unregisterWindow(QStringLiteral("frmOptionFocusMutants"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Registered, WindowSweep, ::testing::ValuesIn(windowsOfThisShard()),
                         [](const ::testing::TestParamInfo<std::string>& i) {
                             std::string n;
                             for (char c : i.param)
                                 n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return n;
                         });
