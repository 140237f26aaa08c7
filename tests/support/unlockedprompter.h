#pragma once
// A prompter for fixtures: it hands every message box, input box and dialog to
// the test's script, and fails the test when one is shown while a transaction
// is open on any connection, that is while a save holds rows locked.

#include "common/db.h"
#include "common/ui.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace hotel::test {

class UnlockedPrompter : public ui::Prompter {
public:
    explicit UnlockedPrompter(ui::ScriptedPrompter& script) : m_script(script) {}

    ui::Answer message(const QString& title, const QString& text, ui::Icon icon, ui::Buttons buttons) override
    {
        check(text);
        return m_script.message(title, text, icon, buttons);
    }
    QString input(const QString& title, const QString& prompt, const QString& initial) override
    {
        check(prompt);
        return m_script.input(title, prompt, initial);
    }
    int exec(QDialog& dialog) override
    {
        check(dialog.windowTitle());
        return m_script.exec(dialog);
    }

private:
    static void check(const QString& what)
    {
        if (openTransactionCount() > 0)
            ADD_FAILURE() << "shown while a transaction is open: " << what.toStdString();
    }
    ui::ScriptedPrompter& m_script;
};

}  // namespace hotel::test
