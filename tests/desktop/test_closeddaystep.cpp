// A window's save that books on the business date says a day closed at
// another workstation before it reads a box (ui::dayStillOpen() as its first
// step): otherwise the clerk is sent to mend an entry the closed day then
// refuses anyway. The tables of tests/outlets/test_closeddayfirst.cpp and
// tests/sweep/test_closeddaysaves.cpp hold that the step comes first in the
// windows they name; the scan below holds that a new window's save takes it
// at all. It finds the writers that hold the business date (every function
// of the logic folders that reads it under the close's lock, and every one
// that calls such a function, by name), then every handler of a window that
// calls one, and fails where neither the handler (or the lambda the call is
// in) nor every caller of it in its own window takes the step before the
// call. The few that keep no such step are listed below with why.

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <functional>
#include "support/sourcefiles.h"

namespace {

// One function defined at the top level of a source file: its body with
// comments and string literals blanked (positions kept).
struct DayStepFunction {
    QString file;   // from src/
    QString owner;  // the class of a member ("frmX" of frmX::cmdSave_Click), else the file
    QString name;
    QString space;  // its innermost named namespace ("pos" of hotel::pos), else ""
    QString body;
    bool window = false;
};

// Comments and the text of string and character literals turned to
// blanks, so that a call named in a comment or a message is no call.
QString dayStepCode(const QString& text)
{
    QString out = text;
    enum { Code, Line, Block, Str, Chr } st = Code;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        const QChar n = i + 1 < out.size() ? out[i + 1] : QChar();
        switch (st) {
        case Code:
            if (c == u'/' && n == u'/')
                st = Line, out[i] = u' ';
            else if (c == u'/' && n == u'*')
                st = Block, out[i] = u' ';
            else if (c == u'"')
                st = Str;
            else if (c == u'\'' && !(i > 0 && out[i - 1].isLetterOrNumber()))
                st = Chr;
            break;
        case Line:
            if (c == u'\n')
                st = Code;
            else
                out[i] = u' ';
            break;
        case Block:
            if (c == u'*' && n == u'/')
                out[i] = out[i + 1] = u' ', ++i, st = Code;
            else if (c != u'\n')
                out[i] = u' ';
            break;
        case Str:
        case Chr:
            if (c == u'\\')
                out[i] = u' ', out[i + 1] = u' ', ++i;
            else if (c == (st == Str ? u'"' : u'\''))
                st = Code;
            else if (c != u'\n')
                out[i] = u' ';
            break;
        }
    }
    return out;
}

// The functions of one file: a definition's head starts at the first
// column and its body ends at the first closing brace there (the tree's
// format).
QList<DayStepFunction> dayStepFunctions(const QString& file, const QString& text, bool window)
{
    static const QRegularExpression head(QStringLiteral("^[A-Za-z_~].*\\("));
    static const QRegularExpression named(QStringLiteral("(?:(\\w+)\\s*::\\s*)?(~?\\w+)\\s*$"));
    static const QRegularExpression space(QStringLiteral("^namespace\\s+(?:\\w+::)*(\\w+)\\s*\\{"));
    const QStringList lines = dayStepCode(text).split(QLatin1Char('\n'));
    QList<DayStepFunction> found;
    QString inSpace;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& l = lines[i];
        if (const QRegularExpressionMatch sm = space.match(l); sm.hasMatch())
            inSpace = sm.captured(1) == QLatin1String("hotel") ? QString() : sm.captured(1);
        if (!head.match(l).hasMatch() || l.startsWith(QLatin1String("namespace")) || l.startsWith(QLatin1String("using")) ||
            l.trimmed().endsWith(QLatin1Char(';')))
            continue;
        if (l.trimmed().endsWith(QLatin1Char('}')) && l.contains(QLatin1Char('{'))) {  // a one-line definition
            const QRegularExpressionMatch m = named.match(l.section(QLatin1Char('('), 0, 0));
            if (m.hasMatch())
                found.append({file, m.captured(1).isEmpty() ? file : m.captured(1), m.captured(2), inSpace,
                              l.mid(l.indexOf(QLatin1Char('{'))), window});
            continue;
        }
        qsizetype open = i;
        while (open < lines.size() && !lines[open].trimmed().endsWith(QLatin1Char('{')) &&
               !lines[open].trimmed().endsWith(QLatin1Char(';')))
            ++open;
        if (open == lines.size() || lines[open].trimmed().endsWith(QLatin1Char(';')))
            continue;
        qsizetype close = open + 1;
        while (close < lines.size() && !lines[close].startsWith(QLatin1Char('}')))
            ++close;
        QString header;
        for (qsizetype k = i; k <= open; ++k)
            header += lines[k] + QLatin1Char(' ');
        const QRegularExpressionMatch m = named.match(header.section(QLatin1Char('('), 0, 0));
        if (m.hasMatch())
            found.append({file, m.captured(1).isEmpty() ? file : m.captured(1), m.captured(2), inSpace,
                          lines.mid(open + 1, close - open - 1).join(QLatin1Char('\n')), window});
        i = close;
    }
    return found;
}

// A call of a body that is not of a member (a.f(), p->f()): its name, its
// place and the namespace or class that names it ("pos" of pos::f(), ""
// when none does).
struct DayStepCall {
    QString name;
    qsizetype at = 0;
    QString qualifier;
};

QList<DayStepCall> dayStepCalls(const QString& body)
{
    static const QRegularExpression call(QStringLiteral("(?<![.>\\w:])((?:\\w+\\s*::\\s*)*)(\\w+)\\s*\\("));
    QList<DayStepCall> calls;
    for (auto it = call.globalMatch(body); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString q = m.captured(1);
        q.remove(QRegularExpression(QStringLiteral("\\s")));
        calls.append({m.captured(2), m.capturedStart(2), q.section(QStringLiteral("::"), -2, -2)});
    }
    return calls;
}

// Where the code that runs with the call at `at` begins: the body of the
// innermost lambda around it, else the function's body (0).
qsizetype dayStepRunStart(const QString& body, qsizetype at)
{
    int depth = 0;
    for (qsizetype i = at - 1; i >= 0; --i) {
        if (body[i] == u'}') {
            ++depth;
        } else if (body[i] == u'{' && depth > 0) {
            --depth;
        } else if (body[i] == u'{') {
            // A lambda's body follows "]", "](...)" or "](...) mutable -> T".
            qsizetype k = i - 1;
            while (k >= 0 && (body[k].isSpace() || body[k].isLetterOrNumber() || QStringLiteral("_:<>&*,-").contains(body[k])))
                --k;
            if (k >= 0 && body[k] == u')') {
                int paren = 0;
                for (; k >= 0; --k) {
                    if (body[k] == u')')
                        ++paren;
                    else if (body[k] == u'(' && --paren == 0)
                        break;
                }
                --k;
                while (k >= 0 && body[k].isSpace())
                    --k;
            }
            if (k >= 0 && body[k] == u']') {
                // A lambda that takes all by reference ("[&]") runs with the
                // code around it (guarded(), a print launched now); any other
                // is kept to run later, on its own.
                const qsizetype open = body.lastIndexOf(QLatin1Char('['), k);
                const QString capture = body.mid(open + 1, k - open - 1).simplified();
                if (capture != QLatin1String("&") && !capture.startsWith(QLatin1String("&,")))
                    return i + 1;
            }
        }
    }
    return 0;
}

// Functions that reach a hold by name only: pos::guardBill holds the bill
// and never the day (it passes the bill guard no day to hold).
const QSet<QString>& dayStepNoHold()
{
    static const QSet<QString> names = {QStringLiteral("guardBill")};
    return names;
}

// The writers that hold the business date, each as "space::name": the
// holds themselves, and every function of the logic folders that calls one
// of them. A call names a function by its namespace when it gives one;
// else the function of that name in the caller's own namespace (for a
// window, its folder's), else any of that name.
class DayStepWriters {
public:
    explicit DayStepWriters(const QList<DayStepFunction>& all)
    {
        for (const QString& hold : {QStringLiteral("businessDateForSave"), QStringLiteral("businessDateForSaveWith"),
                                    QStringLiteral("businessDateForSaveAndNumber"), QStringLiteral("clerkForSave")}) {
            m_defined[hold].insert(QString());
            m_writers.insert(QStringLiteral("::") + hold);
        }
        for (const DayStepFunction& f : all)
            if (!f.window)
                m_defined[f.name].insert(f.space);
        for (bool grew = true; grew;) {
            grew = false;
            for (const DayStepFunction& f : all) {
                const QString key = f.space + QStringLiteral("::") + f.name;
                if (f.window || m_writers.contains(key))
                    continue;
                for (const DayStepCall& c : dayStepCalls(f.body))
                    if (!dayStepNoHold().contains(c.name) && isWriter(c, f.space)) {
                        m_writers.insert(key);
                        grew = true;
                        break;
                    }
            }
        }
    }
    bool isWriter(const DayStepCall& c, const QString& callerSpace) const
    {
        const auto d = m_defined.constFind(c.name);
        if (d == m_defined.constEnd())
            return false;
        if (!c.qualifier.isEmpty())
            return m_writers.contains(c.qualifier + QStringLiteral("::") + c.name);
        for (const QString& space : {callerSpace, QString()})
            if (d->contains(space))
                return m_writers.contains(space + QStringLiteral("::") + c.name);
        for (const QString& space : *d)
            if (m_writers.contains(space + QStringLiteral("::") + c.name))
                return true;
        return false;
    }
    bool contains(const QString& name) const
    {
        for (const QString& space : m_defined.value(name))
            if (m_writers.contains(space + QStringLiteral("::") + name))
                return true;
        return false;
    }

private:
    QHash<QString, QSet<QString>> m_defined;  // name: the namespaces defining it
    QSet<QString> m_writers;
};

// Every call of a window to a writer that no step covers, as
// "file: function -> writer". A call is covered when the code that runs
// with it (its lambda, else its function) takes the step before it, or,
// outside a lambda, when the function is called in its own window (class or
// file) and every such call is itself covered.
QStringList dayStepUncovered(const QList<DayStepFunction>& all, const DayStepWriters& writers)
{
    static const QRegularExpression step(QStringLiteral("\\bdayStillOpen\\s*\\("));
    QList<const DayStepFunction*> windows;
    for (const DayStepFunction& f : all)
        if (f.window)
            windows.append(&f);
    std::function<bool(const DayStepFunction&, qsizetype, int)> covered = [&](const DayStepFunction& f, qsizetype at,
                                                                            int depth) {
        const qsizetype start = dayStepRunStart(f.body, at);
        const qsizetype stepAt = f.body.indexOf(step, start);
        if (stepAt >= 0 && stepAt < at)
            return true;
        if (start > 0 || depth == 0)
            return false;
        bool called = false;
        for (const DayStepFunction* g : windows) {
            if (g == &f || (g->owner != f.owner && g->file != f.file))
                continue;
            for (const DayStepCall& c : dayStepCalls(g->body))
                if (c.name == f.name && (c.qualifier.isEmpty() || c.qualifier == f.owner)) {
                    called = true;
                    if (!covered(*g, c.at, depth - 1))
                        return false;
                }
        }
        return called;
    };
    QStringList uncovered;
    for (const DayStepFunction* f : windows) {
        // An unqualified call of a function the window defines itself is
        // the window's own (its helper is looked at where it calls out).
        QSet<QString> own;
        for (const DayStepFunction* g : windows)
            if (g->owner == f->owner || g->file == f->file)
                own.insert(g->name);
        static const QRegularExpression local(QStringLiteral("\\bauto\\s+(\\w+)\\s*=\\s*\\["));
        for (auto it = local.globalMatch(f->body); it.hasNext();)
            own.insert(it.next().captured(1));  // a lambda of its own
        QSet<QString> said;
        const QString folder = f->file.section(QLatin1Char('/'), 0, 0);
        for (const DayStepCall& c : dayStepCalls(f->body))
            if (!(own.contains(c.name) && c.qualifier.isEmpty()) && writers.isWriter(c, folder) && !said.contains(c.name) &&
                !covered(*f, c.at, 4)) {
                said.insert(c.name);
                uncovered << f->file + QStringLiteral(": ") + f->name + QStringLiteral(" -> ") + c.name;
            }
    }
    uncovered.sort();
    return uncovered;
}

// The calls that take no step, each with why.
struct DayStepException {
    const char* why;
    QStringList calls;
};

const QList<DayStepException>& dayStepExceptions()
{
    static const QList<DayStepException> list = {
        {"the service entry window follows the business date on its half-second timer: a day closed elsewhere moves "
         "the entry and its check-outs to the new day, with a note, instead of refusing them",
         {"folio/windows/frmservice_checkout.cpp: cmdCheckOut_Click -> checkOutRoom",
          "folio/windows/frmservice_checkout.cpp: cmdCheckoutMaster_Click -> checkOutMasterRoom",
          "folio/windows/frmservice_checkout.cpp: cmdHold_Click -> holdRoomBill"}},
        {"the banquet print, receive and items say a closed day first in their own words and title (\"Date already "
         "closed.Check the date\", \"Day Closed\"), through IsBusinessDate",
         {"banquets/windows/frmfunbillprint.cpp: cmdpreview_Click -> printFunctionBill",
          "banquets/windows/frmfunbillreceive.cpp: cmdSave_Click -> settleFunctionBill",
          "banquets/windows/frmfundetail.cpp: cmdSave_Click -> saveItem"}},
        {"a desk's field of the one order window (pos::DeskOrderConfig), run by that window's handler after its step "
         "(pos/windows/deskorderwindow.cpp; the SPA's and the laundry's Ok meet no day, okHoldsTheDay)",
         {"giftshop/windows/frmgforder.cpp: bindLines -> addLine", "giftshop/windows/frmgforder.cpp: frmGFOrder -> settleBill",
          "giftshop/windows/frmgforder.cpp: okBill -> okBill", "laundry/windows/frmhldorder.cpp: bindLines -> addLine",
          "laundry/windows/frmhldorder.cpp: frmHLDOrder -> settleBill", "spa/windows/frmspaorder.cpp: bindLines -> addLine",
          "spa/windows/frmspaorder.cpp: frmSPAOrder -> settleBill"}},
        {"the first start stores the first business date: there is no day before it to be closed",
         {"shell/windows/frmfirststart.cpp: cmdOk_Click -> createInstallation"}},
    };
    return list;
}

QList<DayStepFunction> dayStepTree()
{
    QList<DayStepFunction> all;
    for (const hotel::test::SourceFile& file : hotel::test::sourceFiles({QStringLiteral("*.cpp")}))
        all << dayStepFunctions(file.path, file.text, file.path.contains(QLatin1String("/windows/")));
    return all;
}

}  // namespace

TEST(ClosedDayStep, EveryWindowSaveThatHoldsTheDayTakesTheStepOrIsListedWithWhy)
{
    const QList<DayStepFunction> all = dayStepTree();
    ASSERT_GT(all.size(), 1000);
    const DayStepWriters writers(all);
    // The writers the desks and the front office pass are found.
    for (const char* w : {"settleBill", "rebillBill", "saveBooking", "postToFolio", "checkOutRoom", "saveSlip"})
        EXPECT_TRUE(writers.contains(QString::fromLatin1(w))) << w;
    const QStringList uncovered = dayStepUncovered(all, writers);
    QStringList listed;
    for (const DayStepException& e : dayStepExceptions())
        listed << e.calls;
    QStringList fresh, gone;
    for (const QString& u : uncovered)
        if (!listed.contains(u))
            fresh << u;
    for (const QString& l : listed)
        if (!uncovered.contains(l))
            gone << l;
    EXPECT_EQ(fresh.join(QLatin1Char('\n')).toStdString(), "")
        << "a save that books on the business date: take `if (!ui::dayStillOpen()) return;` first, or list it with why";
    EXPECT_EQ(gone.join(QLatin1Char('\n')).toStdString(), "") << "listed, but now taking the step or gone: unlist it";
}

// The shapes a change would add next, each found or passed as it should be.
TEST(ClosedDayStep, TheScanFindsASaveWithoutTheStepAndPassesOneWithIt)
{
    const QString logic = QStringLiteral(
        "Result saveThing(Database& db, const ClerkContext& clerk)\n{\n"
        "    Transaction t(db);\n    const auto day = businessDateForSave(db, clerk.businessDate);\n}\n"
        "Result saveOuter(Database& db)\n{\n    return saveThing(db, clerkContext());\n}\n"
        "QString readThing(Database& db)\n{\n    return db.text(); // businessDateForSave(db, d)\n}\n");
    const struct {
        const char* what;
        const char* window;
        QStringList uncovered;
    } cases[] = {
        {"a handler without the step", "void frmX::cmdSave_Click()\n{\n    if (!boxesRight())\n        return;\n"
                                       "    saveThing(db(), clerkContext());\n}\n",
         {"w/windows/x.cpp: cmdSave_Click -> saveThing"}},
        {"a writer reached through another", "void frmX::cmdSave_Click()\n{\n    saveOuter(db());\n}\n",
         {"w/windows/x.cpp: cmdSave_Click -> saveOuter"}},
        {"the step after the save", "void frmX::cmdSave_Click()\n{\n    saveThing(db(), clerkContext());\n"
                                    "    ui::dayStillOpen();\n}\n",
         {"w/windows/x.cpp: cmdSave_Click -> saveThing"}},
        {"the step first", "void frmX::cmdSave_Click()\n{\n    if (!ui::dayStillOpen())\n        return;\n"
                           "    saveThing(db(), clerkContext());\n}\n",
         {}},
        {"a helper whose one caller takes it", "void frmX::store()\n{\n    saveThing(db(), clerkContext());\n}\n"
                                               "void frmX::cmdSave_Click()\n{\n    if (!ui::dayStillOpen())\n"
                                               "        return;\n    store();\n}\n",
         {}},
        {"a helper with a caller that does not", "void frmX::store()\n{\n    saveThing(db(), clerkContext());\n}\n"
                                                 "void frmX::cmdSave_Click()\n{\n    if (!ui::dayStillOpen())\n"
                                                 "        return;\n    store();\n}\n"
                                                 "void frmX::cmdOk_Click()\n{\n    store();\n}\n",
         {"w/windows/x.cpp: store -> saveThing"}},
        {"a lambda without it, its constructor with it",
         "frmX::frmX()\n{\n    ui::dayStillOpen();\n    connect(b, &QPushButton::clicked, this, [this] {\n"
         "        saveThing(db(), clerkContext());\n    });\n}\n",
         {"w/windows/x.cpp: frmX -> saveThing"}},
        {"a lambda run now, the step before it", "void frmX::cmdSave_Click()\n{\n    if (!ui::dayStillOpen())\n"
                                                 "        return;\n    ui::guarded([&] { saveThing(db(), clerkContext()); });\n}\n",
         {}},
        {"a lambda run now, no step", "void frmX::cmdSave_Click()\n{\n    ui::guarded([&, this] {\n"
                                      "        saveThing(db(), clerkContext());\n    });\n}\n",
         {"w/windows/x.cpp: cmdSave_Click -> saveThing"}},
        {"a lambda that takes it", "frmX::frmX()\n{\n    connect(b, &QPushButton::clicked, this, [this](bool) {\n"
                                   "        if (!ui::dayStillOpen())\n            return;\n"
                                   "        saveThing(db(), clerkContext());\n    });\n}\n",
         {}},
        {"a reader, and a member of the same name",
         "void frmX::cmdFind_Click()\n{\n    readThing(db());\n    list->saveThing(1);\n"
         "    // saveThing(db(), clerkContext());\n    say(\"saveThing(\");\n}\n",
         {}},
    };
    for (const auto& c : cases) {
        QList<DayStepFunction> all = dayStepFunctions(QStringLiteral("w/thing.cpp"), logic, false);
        ASSERT_EQ(all.size(), 3);
        all << dayStepFunctions(QStringLiteral("w/windows/x.cpp"), QString::fromLatin1(c.window), true);
        EXPECT_EQ(dayStepUncovered(all, DayStepWriters(all)), c.uncovered) << c.what;
    }
}
