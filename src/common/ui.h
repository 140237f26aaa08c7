#pragma once
// Message boxes, input boxes and modal dialogs all pass through one Prompter, so
// that tests can answer them and read what was shown. The program installs the
// screen prompter; tests install ScriptedPrompter.

#include <QString>
#include <QVector>
#include <deque>
#include <functional>

class QDialog;
class QWidget;

namespace hotel::ui {

enum class Icon { None, Information, Warning, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

class Prompter {
public:
    virtual ~Prompter() = default;
    virtual Answer message(const QString& title, const QString& text, Icon icon, Buttons buttons) = 0;
    // The typed text, or the empty text when cancelled.
    virtual QString input(const QString& title, const QString& prompt, const QString& initial) = 0;
    // Runs a modal dialog; returns QDialog::Accepted or QDialog::Rejected.
    virtual int exec(QDialog& dialog) = 0;
};

// Shows real windows.
class ScreenPrompter : public Prompter {
public:
    Answer message(const QString& title, const QString& text, Icon icon, Buttons buttons) override;
    QString input(const QString& title, const QString& prompt, const QString& initial) override;
    int exec(QDialog& dialog) override;
};

// Answers from a script and records everything asked.
class ScriptedPrompter : public Prompter {
public:
    struct Shown {
        QString kind;   // "message", "input" or "dialog"
        QString title;
        QString text;
        Icon icon = Icon::None;
        Buttons buttons = Buttons::Ok;
    };

    void answer(Answer a) { m_answers.push_back(a); }
    void type(const QString& text) { m_inputs.push_back(text); }
    // The next modal dialog is handed to f, which sets its controls and
    // returns its result (QDialog::Accepted or Rejected).
    void onDialog(std::function<int(QDialog&)> f) { m_dialogs.push_back(std::move(f)); }

    const QVector<Shown>& shown() const { return m_shown; }
    QString lastText() const { return m_shown.isEmpty() ? QString() : m_shown.last().text; }
    QString lastTitle() const { return m_shown.isEmpty() ? QString() : m_shown.last().title; }
    QStringList texts() const;
    void clear() { m_shown.clear(); m_answers.clear(); m_inputs.clear(); m_dialogs.clear(); }
    // Scripted answers that nothing asked for.
    int unusedAnswers() const { return int(m_answers.size() + m_inputs.size() + m_dialogs.size()); }

    Answer message(const QString& title, const QString& text, Icon icon, Buttons buttons) override;
    QString input(const QString& title, const QString& prompt, const QString& initial) override;
    int exec(QDialog& dialog) override;

private:
    QVector<Shown> m_shown;
    std::deque<Answer> m_answers;
    std::deque<QString> m_inputs;
    std::deque<std::function<int(QDialog&)>> m_dialogs;
};

void setPrompter(Prompter* p);   // not owned; nullptr restores the screen prompter
Prompter& prompter();

// The calls forms use.
Answer msgBox(const QString& text, Icon icon = Icon::Information, const QString& title = QStringLiteral("Message"),
              Buttons buttons = Buttons::Ok);
QString inputBox(const QString& prompt, const QString& title, const QString& initial = {});
int execDialog(QDialog& dialog);

// Runs a handler body; a database or other error is shown ("Error..." title)
// instead of ending the program. Returns false when something failed.
bool guarded(const std::function<void()>& body);

}  // namespace hotel::ui
