// Every registered window is shown only through the one checked opener
// (windows::open, which asks the rights table): a scan of the sources finds
// each place that shows a registered window's class in any other way, so a
// window shown past the check fails here even where no test clicks the
// button that shows it. A registered window's class is one a registration
// (a file that calls registerWindow) shows; the registration itself, and a
// window's own functions (its reload through reloadForm, the opener its
// registration calls), may show it. A show the scan lets pass is still
// refused when it runs outside its opening (windows::mayShow).
//
// A second scan holds the rights table to the windows: a row that says a
// window is opened from another names a window whose sources open it.

#include "shell/windowrights.h"
#include "outlets/outlet.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

using namespace hotel;

namespace {

const QString kSources = QStringLiteral(HOTEL_SOURCE_DIR "/src");

QString readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// Every source file of src/, by its path below src/.
QHash<QString, QString> sources()
{
    QHash<QString, QString> files;
    QDirIterator it(kSources, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(kSources).relativeFilePath(path), readFile(path));
    }
    return files;
}

bool registers(const QString& text) { return text.contains(QLatin1String("windows::registerWindow(")); }

// The window classes the registrations show: what they hand to form<>,
// showForm<> and the like (an outlet's ForOutlet<X, Row> gives X), and the
// classes whose own openers they call.
QSet<QString> registeredClasses(const QStringList& registrations)
{
    static const QRegularExpression templ(QStringLiteral(R"(\b\w+<\s*(?:ForOutlet<\s*)?([A-Za-z_]\w*))"));
    static const QRegularExpression opener(QStringLiteral(R"(\b([A-Za-z_]\w*)::(?:show\w*|reload|openFor)\s*\()"));
    QSet<QString> classes;
    for (const QString& text : registrations) {
        for (const QRegularExpression* re : {&templ, &opener}) {
            auto m = re->globalMatch(text);
            while (m.hasNext())
                classes.insert(m.next().captured(1));
        }
    }
    // Template parameters and the kit's own names are no windows.
    for (const char* notAWindow : {"T", "QString", "QVariant", "QVariantMap", "QStringList", "windows", "forms", "Row"})
        classes.remove(QString::fromLatin1(notAWindow));
    QSet<QString> windows;
    for (const QString& c : classes)
        if (c.startsWith(QLatin1String("frm")) || c.startsWith(QLatin1String("fmr")) || c.endsWith(QLatin1String("Window")))
            windows.insert(c);
    return windows;
}

// The class whose function the line lies in: the last definition that starts
// at the line's beginning ("void frmX::cmdY_Click()", "frmX::frmX(...)").
QString enclosingClass(const QStringList& lines, int at)
{
    static const QRegularExpression def(QStringLiteral(R"(^[A-Za-z_][^;]*?\b([A-Za-z_]\w*)::~?[A-Za-z_]\w*\s*\()"));
    for (int i = at; i >= 0; --i) {
        const QString& l = lines[i];
        if (l.isEmpty() || l.at(0).isSpace() || l.startsWith(QLatin1String("//")))
            continue;
        const auto m = def.match(l);
        if (m.hasMatch())
            return m.captured(1);
        if (l.startsWith(QLatin1String("namespace")) || l.startsWith(QLatin1Char('}')))
            continue;
    }
    return {};
}

struct Finding {
    QString where;  // file:line
    QString what;   // the class shown
};

// The places in one file that show a registered window's class past the
// opener: a template helper given the class (showForm<>, freshForm<>,
// reloadForm<>, a window's own helper) other than form<> and loadedForm<>
// (which find the open instance; the second never loads one), the class's
// own show or opener called from elsewhere, or
// forms::show of an instance taken with form<>().
QVector<Finding> bypasses(const QString& file, const QString& text, const QSet<QString>& classes)
{
    static const QRegularExpression helper(QStringLiteral(R"(\b(\w+)<\s*(?:ForOutlet<\s*)?([A-Za-z_]\w*)\s*(?:,[^<>]*)?>\s*>?\s*\()"));
    static const QRegularExpression ownOpener(QStringLiteral(R"(\b([A-Za-z_]\w*)::(show\w*|reload|openFor)\s*\()"));
    static const QRegularExpression bound(QStringLiteral(R"(\b(?:auto|[A-Za-z_]\w*)\s*&\s*(\w+)\s*=\s*form<\s*([A-Za-z_]\w*)\s*>\s*\(\s*\))"));
    static const QRegularExpression shown(QStringLiteral(R"(forms::show\(\s*&?\s*(\w+)\s*\))"));
    QVector<Finding> found;
    const QStringList lines = text.split(QLatin1Char('\n'));
    QHash<QString, QString> boundTo;  // variable -> class, taken with form<>()
    for (int i = 0; i < lines.size(); ++i) {
        const QString& l = lines[i];
        const QString trimmed = l.trimmed();
        if (trimmed.startsWith(QLatin1String("//")) || trimmed.startsWith(QLatin1Char('*')))
            continue;
        QStringList shownHere;
        auto h = helper.globalMatch(l);
        while (h.hasNext()) {
            const auto m = h.next();
            if (m.captured(1) != QLatin1String("form") && m.captured(1) != QLatin1String("loadedForm")
                && classes.contains(m.captured(2)))
                shownHere << m.captured(2);
        }
        auto o = ownOpener.globalMatch(l);
        while (o.hasNext()) {
            const auto m = o.next();
            if (classes.contains(m.captured(1)))
                shownHere << m.captured(1);
        }
        auto b = bound.globalMatch(l);
        while (b.hasNext()) {
            const auto m = b.next();
            if (classes.contains(m.captured(2)))
                boundTo.insert(m.captured(1), m.captured(2));
        }
        auto s = shown.globalMatch(l);
        while (s.hasNext()) {
            const QString var = s.next().captured(1);
            if (boundTo.contains(var))
                shownHere << boundTo.value(var);
        }
        auto inForm = QRegularExpression(QStringLiteral(R"(forms::show\(\s*&form<\s*([A-Za-z_]\w*)\s*>)")).globalMatch(l);
        while (inForm.hasNext()) {
            const QString c = inForm.next().captured(1);
            if (classes.contains(c))
                shownHere << c;
        }
        shownHere.removeDuplicates();
        if (shownHere.isEmpty())
            continue;
        const QString owner = enclosingClass(lines, i);
        for (const QString& c : shownHere)
            if (c != owner)
                found.push_back({file + QLatin1Char(':') + QString::number(i + 1), c});
    }
    return found;
}

QString listed(const QVector<Finding>& f)
{
    QStringList l;
    for (const Finding& x : f)
        l << x.where + QStringLiteral(" shows ") + x.what;
    return l.join(QLatin1Char('\n'));
}

}  // namespace

// The scan itself: what it takes for a show past the opener, and what not.
TEST(WindowGuard, TheScanFindsAWindowShownPastTheOpener)
{
    const QSet<QString> classes = registeredClasses({QStringLiteral(
        "windows::registerWindow(QStringLiteral(\"frmA\"), [] { showForm<frmA>(); });\n"
        "windows::registerWindow(QStringLiteral(\"frmB\"), [] { frmB::showModal(); });\n"
        "windows::registerWindow(QStringLiteral(\"frmC\"), [] { showForm<ForOutlet<CWindow, Row>>(); });\n")});
    EXPECT_EQ(classes, (QSet<QString>{"frmA", "frmB", "CWindow"}));
    struct Case {
        const char* what;
        const char* text;
        int found;
    };
    const Case cases[] = {
        {"showForm of another's window", "void frmX::cmdA_Click() { showForm<frmA>(); }", 1},
        {"its static show", "void frmX::cmdB_Click()\n{\n    frmB::showModal();\n}", 1},
        {"an instance taken and shown", "void frmX::go()\n{\n    frmA& a = form<frmA>();\n    a.fill();\n    forms::show(&a);\n}", 1},
        {"shown in one call", "frmX::frmX()\n{\n    onEnter(box, [] { forms::show(&form<frmA>()); });\n}", 1},
        {"a helper given the class", "void frmX::cmdA_Click() { reopenSheet<frmA>(box); }", 1},
        {"an outlet window", "void frmX::go() { showForm<ForOutlet<CWindow, Row>>(); }", 1},
        {"through the opener", "void frmX::cmdA_Click() { windows::open(QStringLiteral(\"frmA\")); }", 0},
        {"the open instance read", "void frmX::go()\n{\n    if (windows::open(QStringLiteral(\"frmA\")))\n        form<frmA>().fill();\n}", 0},
        {"the open instance found, none loaded", "void frmX::pick()\n{\n    if (frmA* a = loadedForm<frmA>())\n        a->fill();\n}", 0},
        {"a window reloading itself", "frmA& frmA::reload()\n{\n    return reloadForm<frmA>();\n}", 0},
        {"its own static show", "void frmB::showModal()\n{\n    frmB dlg;\n}", 0},
        {"a window not registered", "void frmX::pick() { showForm<frmPicker>(); }", 0},
        {"a comment", "    // showForm<frmA>() would skip the check", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bypasses(QStringLiteral("x.cpp"), QString::fromUtf8(c.text), classes).size(), c.found) << c.what;
}

TEST(WindowGuard, NoRegisteredWindowIsShownPastTheCheckedOpener)
{
    const QHash<QString, QString> files = sources();
    ASSERT_GT(files.size(), 100) << kSources.toStdString();
    QStringList registrations;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        if (registers(it.value()) && !it.key().startsWith(QLatin1String("desktop/")))
            registrations << it.value();
    const QSet<QString> classes = registeredClasses(registrations);
    // The scan knows the windows: a few that every build registers.
    for (const char* c : {"frmhotel2", "frmroomcntl", "frmMoneyReceipt", "RestReportWindow", "frmreglist"})
        EXPECT_TRUE(classes.contains(QString::fromLatin1(c))) << c;
    QVector<Finding> found;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        if (!registers(it.value()))
            found += bypasses(it.key(), it.value(), classes);
    EXPECT_TRUE(found.isEmpty()) << "open these through windows::open:\n" << listed(found).toStdString();
}

// A row that lets a window open from another names a window that opens it:
// the opener's sources name the window it hands over to. The opener's
// sources are the files of the class whose object carries the opener's
// name, or the class of that name; the report windows built from a
// description are their kit's class.
TEST(WindowGuard, EveryHandOverNamesAWindowThatOpensIt)
{
    const QHash<QString, QString> files = sources();
    ASSERT_GT(files.size(), 100);
    const QHash<QString, QStringList> describedBy = {
        {"frmHKreport", {"pos/windows/frmdeskreport"}},
        {"frmGFReport", {"pos/windows/frmdeskreport"}},
    };
    QHash<QString, QStringList> outletWindows;  // an outlet's window -> its class's files, and what its parts name
    QSet<QString> outletParts;
    for (const outlets::Outlet& o : outlets::outletDescriptions()) {
        outletWindows.insert(o.orders.window.toLower(), {"outlets/windows/frmrestorder"});
        if (o.reports)
            outletWindows.insert(o.reports->window.toLower(), {"outlets/windows/frmrestreport"});
        if (o.tables)
            outletParts << o.tables->changeWindow << o.tables->splitWindow << o.tables->orderSplitWindow;
        if (o.bookings)
            outletParts << o.bookings->window << o.bookings->pickerWindow;
        if (o.reports)
            outletParts << o.reports->advanceWindow;
    }
    auto stemsOf = [&](const QString& window) {
        QStringList stems = describedBy.value(window) + outletWindows.value(window.toLower());
        const QString named = QStringLiteral("setObjectName(QStringLiteral(\"%1\"))").arg(window);
        // Or the class of the window's name, where its functions are defined.
        const QRegularExpression defined(QStringLiteral(R"((?m)^[A-Za-z_][^\n;]*\b%1::~?\w+\s*\()").arg(window));
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            if (it.value().contains(named, Qt::CaseInsensitive)
                || (it.key().endsWith(QLatin1String(".cpp")) && it.value().contains(defined)))
                stems << it.key().section(QLatin1Char('.'), 0, 0);
        stems.removeDuplicates();
        return stems;
    };
    QStringList unknown, notOpened;
    int checked = 0;
    for (const shell::WindowRight& r : shell::windowRights())
        for (const shell::Grant& g : r.grants) {
            if (g.kind != shell::Grant::Kind::OpenedFrom)
                continue;
            const QStringList stems = stemsOf(g.name);
            if (stems.isEmpty()) {
                unknown << g.name;
                continue;
            }
            if (outletWindows.contains(g.name.toLower()) && outletParts.contains(r.window))
                continue;  // the outlet's part, which its window opens by the description's name
            // By name, or a dialog of that class made and shown on the spot.
            const QString literal = QLatin1Char('"') + r.window + QLatin1Char('"');
            const QRegularExpression made(QStringLiteral(R"(\b%1\s+\w+\s*\()").arg(r.window));
            bool opens = false;
            for (auto it = files.cbegin(); it != files.cend() && !opens; ++it)
                for (const QString& stem : stems)
                    if (it.key().startsWith(stem) && (it.value().contains(literal) || it.value().contains(made)))
                        opens = true;
            ++checked;
            if (!opens)
                notOpened << r.window + " <- " + g.name + " (" + stems.join(", ") + ")";
        }
    EXPECT_GT(checked, 60);
    EXPECT_TRUE(unknown.isEmpty()) << "no window class found for: " << unknown.join(", ").toStdString();
    EXPECT_TRUE(notOpened.isEmpty()) << "rows naming an opener whose sources do not open the window:\n"
                                     << notOpened.join("\n").toStdString();
}
