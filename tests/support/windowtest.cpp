#include "windowtest.h"

#include "desktop/forms.h"
#include "desktop/reportlaunch.h"
#include "core/schema.h"
#include "shell/windows/startup.h"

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
}

void UiTest::TearDown()
{
    failOnPromptsInTransactions(prompts);
    forms::unloadAll();
    ui::setPrompter(nullptr);
    resetProgramValues();
}

}  // namespace hotel::test
