/*
 * Passes the boxes and dialogs that forms ask for to whichever Prompter is installed at the time
 * of the call. The screen one opens Qt windows and turns the button pressed into an Answer; the
 * scripted one records the request, then takes its reply from the front of a queue. guarded()
 * reports errors through msgBox, so a script sees those boxes too and must allow for them.
 */
#include "ui.h"

#include "db.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QStringList>

namespace hotel::ui {

// The object pointed to must outlive its time here: call setPrompter(nullptr) before it is
// destroyed, or the next box uses a dead pointer.
static Prompter* g_prompter = nullptr;

void setPrompter(Prompter* p) { g_prompter = p; }

Prompter& prompter()
{
    static ScreenPrompter screen;
    return g_prompter ? *g_prompter : screen;
}

Answer msgBox(const QString& text, Icon icon, const QString& title, Buttons buttons)
{
    // The title comes first here but the text comes first in msgBox. Both are QString, so a
    // swapped pair would still compile.
    return prompter().message(title, text, icon, buttons);
}

QString inputBox(const QString& prompt, const QString& title, const QString& initial)
{
    return prompter().input(title, prompt, initial);
}

int execDialog(QDialog& dialog) { return prompter().exec(dialog); }

// The error is not thrown again, so a caller with more to do after the body must test for false.
// Anything thrown that is neither a DbError nor a std::exception passes through to the caller.
bool guarded(const std::function<void()>& body)
{
    try {
        body();
        return true;
    } catch (const DbError& e) {
        msgBox(QStringLiteral("The database refused the operation; nothing was saved.\n\n") + e.message(),
               Icon::Critical, QStringLiteral("Error..."));
    } catch (const std::exception& e) {
        msgBox(QString::fromUtf8(e.what()), Icon::Critical, QStringLiteral("Error..."));
    }
    return false;
}

// ---------------------------------------------------------------- screen

Answer ScreenPrompter::message(const QString& title, const QString& text, Icon icon, Buttons buttons)
{
    QMessageBox::Icon qi = QMessageBox::NoIcon;
    switch (icon) {
    case Icon::Information: qi = QMessageBox::Information; break;
    case Icon::Warning: qi = QMessageBox::Warning; break;
    case Icon::Critical: qi = QMessageBox::Critical; break;
    case Icon::Question: qi = QMessageBox::Question; break;
    case Icon::None: break;
    }
    QMessageBox::StandardButtons sb = QMessageBox::Ok;
    switch (buttons) {
    case Buttons::Ok: sb = QMessageBox::Ok; break;
    case Buttons::OkCancel: sb = QMessageBox::Ok | QMessageBox::Cancel; break;
    case Buttons::YesNo: sb = QMessageBox::Yes | QMessageBox::No; break;
    case Buttons::YesNoCancel: sb = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case Buttons::RetryCancel: sb = QMessageBox::Retry | QMessageBox::Cancel; break;
    }
    QMessageBox box(qi, title, text, sb, QApplication::activeWindow());
    switch (box.exec()) {
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    // Ok arrives here. A YesNo box has no Ok button, so any other result from it is read as No,
    // the answer that declines.
    default: return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
}

QString ScreenPrompter::input(const QString& title, const QString& prompt, const QString& initial)
{
    bool ok = false;
    QString s = QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Normal, initial, &ok);
    // A caller that tests isEmpty() cannot tell Cancel from OK pressed on an empty line.
    return ok ? s : QString();
}

int ScreenPrompter::exec(QDialog& dialog) { return dialog.exec(); }

// ---------------------------------------------------------------- scripted

QStringList ScriptedPrompter::texts() const
{
    QStringList l;
    for (const Shown& s : m_shown)
        l << s.text;
    return l;
}

Answer ScriptedPrompter::message(const QString& title, const QString& text, Icon icon, Buttons buttons)
{
    // Recorded before the reply is chosen, so unscripted boxes are listed too. Replies go strictly
    // by order and are not checked against the buttons: with Yes and No queued for two boxes, an
    // unexpected box in front takes the Yes and the first expected one gets the No.
    m_shown.push_back({QStringLiteral("message"), title, text, icon, buttons});
    if (!m_answers.empty()) {
        Answer a = m_answers.front();
        m_answers.pop_front();
        return a;
    }
    // Unscripted: the box's default button.
    switch (buttons) {
    case Buttons::YesNo:
    case Buttons::YesNoCancel: return Answer::Yes;
    // Cancel lets a caller that loops while the answer is Retry come to an end.
    case Buttons::RetryCancel: return Answer::Cancel;
    default: return Answer::Ok;
    }
}

QString ScriptedPrompter::input(const QString& title, const QString& prompt, const QString& initial)
{
    m_shown.push_back({QStringLiteral("input"), title, prompt, Icon::None, Buttons::OkCancel});
    // An input box with nothing scripted reads as cancelled.
    if (m_inputs.empty())
        return QString();
    QString s = m_inputs.front();
    m_inputs.pop_front();
    return s;
}

int ScriptedPrompter::exec(QDialog& dialog)
{
    // The dialog's object name is kept as the text, so texts() can tell dialogs apart even when
    // their titles match.
    m_shown.push_back({QStringLiteral("dialog"), dialog.windowTitle(), dialog.objectName(), Icon::None, Buttons::Ok});
    if (m_dialogs.empty())
        return QDialog::Rejected;
    // Taken off the queue before it runs, because f may itself open a dialog; that one must get
    // the next entry, not this one again.
    auto f = std::move(m_dialogs.front());
    m_dialogs.pop_front();
    return f(dialog);
}

}  // namespace hotel::ui
