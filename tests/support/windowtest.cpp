#include "windowtest.h"

#include "desktop/application.h"
#include "desktop/entry.h"
#include "desktop/forms.h"
#include "desktop/reportlaunch.h"
#include "desktop/reportpreview.h"
#include "core/schema.h"
#include "shell/windows/startup.h"
#include "support/questions.h"
#include "support/templog.h"

#include <QApplication>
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

void FailureWatch::start()
{
    m_failures = ui::failuresStopped();
    m_atNotify = ui::Application::stoppedFailures();
    stoppedAtNotifyExpected = 0;
    ui::ScriptedPrompter::forgetErrors();
    auto log = std::make_shared<TempErrorLog>();
    m_unexpectedLines = [raw = log.get()] { return raw->linesOf(QStringLiteral("unexpected exception")); };
    m_log = log;
}

void FailureWatch::check(ui::ScriptedPrompter& prompts)
{
    const int expected = prompts.errorsExpected();
    QStringList notShown;
    for (const auto& s : prompts.takeUnexpectedErrors(&notShown))
        ADD_FAILURE() << "An error box the test did not script (prompts.expectError(text)): \"" << s.text.toStdString()
                      << "\"" << (s.detail.isEmpty() ? std::string() : " (" + s.detail.toStdString() + ")");
    for (const QString& text : notShown)
        ADD_FAILURE() << "An error box the test scripted was not shown (prompts.expectError(text)): \""
                      << text.toStdString() << "\"";
    const int stopped = ui::failuresStopped() - m_failures;
    if (stopped > expected)
        ADD_FAILURE() << stopped << " failures were stopped by a guard, " << expected << " scripted";
    const int atNotify = ui::Application::stoppedFailures() - m_atNotify;
    if (atNotify > stoppedAtNotifyExpected)
        ADD_FAILURE() << atNotify << " exceptions reached the application object through Qt's own code: connect "
                         "the handler through onSignal (desktop/formkit.h)";
    if (m_unexpectedLines) {
        const QStringList lines = m_unexpectedLines();
        if (lines.size() > expected)
            ADD_FAILURE() << "The error log has " << lines.size() << " unexpected-exception lines, " << expected
                          << " scripted:\n" << lines.join(QLatin1Char('\n')).toStdString();
    }
    m_unexpectedLines = nullptr;
    m_log.reset();
    m_failures = ui::failuresStopped();
    m_atNotify = ui::Application::stoppedFailures();
}

static QStringList moduleNames()
{
    QStringList names;
    for (const schema::Module& m : schema::modules())
        names << m.name;
    return names;
}

void DbTest::prepare()
{
    // The database comes from registerSchemas() alone, as in a logic test.
    DatabaseTest::prepare();
    ui::setPrompter(&prompts);
    failures.start();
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
    failOnQuestionDefaults();
    failOnUntypedReads();
    // Nothing of one test's previews or printing reaches the next.
    report::closePreviews();
    report::setPrintHandler(nullptr);
    forms::unloadAll();
    failures.check(prompts);
    ui::setPrompter(nullptr);
    DatabaseTest::TearDown();
}

void UiTest::SetUp()
{
    resetProgramValues();
    ui::setPrompter(&prompts);
    failures.start();
    listenForUntypedReads();
}

void UiTest::TearDown()
{
    failOnPromptsInTransactions(prompts);
    failOnQuestionDefaults();
    failOnUntypedReads();
    forms::unloadAll();
    failures.check(prompts);
    ui::setPrompter(nullptr);
    resetProgramValues();
}

bool countedOnceShown(report::frmReportPreview* p)
{
    for (int i = 0; i < 200 && p->countToCome(); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return !p->countToCome();
}

}  // namespace hotel::test
