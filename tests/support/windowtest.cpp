#include "windowtest.h"

#include "desktop/entry.h"
#include "desktop/forms.h"
#include "desktop/reportlaunch.h"
#include "core/schema.h"
#include "shell/windows/startup.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QSet>
#include <QStringList>

namespace hotel::test {

// No prompt may wait for the user while rows are locked: a test that showed
// one inside a transaction fails, naming it.
static void failOnPromptsInTransactions(ui::ScriptedPrompter& prompts)
{
    for (const auto& s : prompts.takeShownDuringTransaction())
        ADD_FAILURE() << "A " << s.kind.toStdString() << " was shown while a transaction was open: \""
                      << s.text.toStdString() << "\" (" << s.title.toStdString() << ")";
}

// Every window declares each box it reads as a number a typed box: in any
// window test, a typable box read by another reader (amountAccepted,
// poisaAccepted, numberAccepted, boxAmount, wholeOr0) fails the test, naming
// the window, the box and the reader. So a box added later to a window
// cannot be read past its kind unnoticed.

// A window of the program's own (a box a test made on its own is none).
static bool programWindow(const QWidget* form)
{
    return QString::fromLatin1(form->metaObject()->className()).startsWith(QLatin1String("hotel::"));
}

// The window a box belongs to: its form, below the main window's area.
static const QWidget* formOf(const QWidget* w)
{
    while (w->parentWidget() && !qobject_cast<const QMdiSubWindow*>(w->parentWidget()) && !w->isWindow())
        w = w->parentWidget();
    return w;
}

static QString formName(const QWidget* form)
{
    return QString::fromLatin1(form->metaObject()->className()).section(QStringLiteral("::"), -1);
}

static QStringList& untypedReads()
{
    static QStringList reads;
    return reads;
}

static void listenForUntypedReads()
{
    untypedReads().clear();
    entry::setUntypedReadHook([](const QLineEdit* box, const char* reader) {
        const QWidget* form = formOf(box);
        if (!programWindow(form))
            return;
        const QString read = QStringLiteral("%1.%2 %3").arg(formName(form), box->objectName(), QString::fromLatin1(reader));
        if (!untypedReads().contains(read))
            untypedReads() << read;
    });
}

static void failOnUntypedReads()
{
    entry::setUntypedReadHook(nullptr);
    for (const QString& read : untypedReads())
        ADD_FAILURE() << "The box " << read.toStdString()
                      << " was read as a number past its window's typed boxes: declare it a typed box "
                         "(desktop/entry.h) and read it with entry::typedValue";
    untypedReads().clear();
}

static QStringList moduleNames()
{
    QStringList names;
    for (const schema::Module& m : schema::modules())
        names << m.name;
    return names;
}

void DbTest::SetUp()
{
    // The database comes from registerSchemas() alone, as in a logic test.
    DatabaseTest::SetUp();
    ui::setPrompter(&prompts);
    listenForUntypedReads();
    static bool checked = false;
    const QStringList schemas = checked ? QStringList() : moduleNames();
    shell::registerAll();
    if (!checked) {
        checked = true;
        for (const QString& name : moduleNames())
            if (!schemas.contains(name))
                ADD_FAILURE() << "The schema module \"" << name.toStdString()
                              << "\" is registered with the windows (registerAll) only: register it in "
                                 "shell::registerSchemas() (src/shell/schemas.cpp), where every test finds it";
    }
}

void DbTest::TearDown()
{
    failOnPromptsInTransactions(prompts);
    failOnUntypedReads();
    // Nothing of one test's previews or printing reaches the next.
    report::closePreviews();
    report::setPrintHandler(nullptr);
    forms::unloadAll();
    ui::setPrompter(nullptr);
    DatabaseTest::TearDown();
}

void UiTest::SetUp()
{
    resetProgramValues();
    ui::setPrompter(&prompts);
    listenForUntypedReads();
}

void UiTest::TearDown()
{
    failOnPromptsInTransactions(prompts);
    failOnUntypedReads();
    forms::unloadAll();
    ui::setPrompter(nullptr);
    resetProgramValues();
}

}  // namespace hotel::test
