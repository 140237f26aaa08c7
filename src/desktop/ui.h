#pragma once
// Message boxes, input boxes and modal dialogs all pass through one Prompter, so
// that tests can answer them and read what was shown. The program installs the
// screen prompter; tests install ScriptedPrompter.
//
// No prompt may wait for the user while a transaction holds rows locked (other
// workstations would wait with it): ask first, then open the transaction. The
// scripted prompter notes every prompt shown while a transaction was open, so
// that the test fixtures fail such a test; the screen prompter only warns on
// stderr and goes on.

#include "core/progress.h"

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <deque>
#include <functional>
#include <optional>

class QDialog;
class QObject;
class QWidget;

namespace hotel {
class DbError;
}

namespace hotel::ui {

enum class Icon { None, Information, Warning, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

// The answers a box offers, in their order on the box.
QVector<Answer> buttonsOf(Buttons buttons);

class Prompter {
public:
    virtual ~Prompter() = default;
    // `defaultButton` is one of the box's buttons; `detail` is the technical
    // text behind the message (a database's own words), shown on request.
    virtual Answer message(const QString& title, const QString& text, Icon icon, Buttons buttons,
                           Answer defaultButton, const QString& detail) = 0;
    // The typed text, or the empty text when cancelled.
    virtual QString input(const QString& title, const QString& prompt, const QString& initial) = 0;
    // Runs a modal dialog; returns QDialog::Accepted or QDialog::Rejected.
    virtual int exec(QDialog& dialog) = 0;
};

// Shows real windows.
class ScreenPrompter : public Prompter {
public:
    Answer message(const QString& title, const QString& text, Icon icon, Buttons buttons, Answer defaultButton,
                   const QString& detail) override;
    QString input(const QString& title, const QString& prompt, const QString& initial) override;
    int exec(QDialog& dialog) override;
};

// Answers from a script and records everything asked.
class ScriptedPrompter : public Prompter {
public:
    struct Shown {
        QString kind;   // "message", "input" or "dialog"
        QString window; // the registered window that asked (the focus's), empty when none had it
        QString title;
        QString text;
        Icon icon = Icon::None;
        Buttons buttons = Buttons::Ok;
        Answer defaultButton = Answer::Ok;
        QString detail;  // a message's technical detail
        bool failure = false;  // a failure box: what guarded() stopped
    };
    // A failure box, whatever its window titles it, or a box titled
    // "Error..." (a report or a file that failed, told where it failed).
    static bool isFailure(const Shown& s)
    {
        return s.kind == QLatin1String("message") && (s.failure || s.title == QLatin1String("Error..."));
    }

    void answer(Answer a) { m_answers.push_back(a); }
    // A standing answer: a box whose text is `text`, when no scripted answer
    // is left, is answered `a` instead of its default, until the answer is
    // forgotten (clear() keeps it). For a fixture whose tests all answer one
    // question alike.
    void answerAlways(const QString& text, Answer a) { m_standing.insert(text, a); }
    void forgetAnswerAlways(const QString& text) { m_standing.remove(text); }
    void type(const QString& text) { m_inputs.push_back(text); }
    // The next modal dialog is handed to f, which sets its controls and
    // returns its result (QDialog::Accepted or Rejected).
    void onDialog(std::function<int(QDialog&)> f) { m_dialogs.push_back(std::move(f)); }

    const QVector<Shown>& shown() const { return m_shown; }
    QString lastText() const { return m_shown.isEmpty() ? QString() : m_shown.last().text; }
    QString lastTitle() const { return m_shown.isEmpty() ? QString() : m_shown.last().title; }
    QStringList texts() const;
    void clear() { m_shown.clear(); m_answers.clear(); m_inputs.clear(); m_dialogs.clear(); }
    // Called for every message box after it is recorded and before it is
    // answered (a test that shows the box for real, to see it in front).
    void onEveryMessage(std::function<void(const Shown&)> f) { m_everyMessage = std::move(f); }
    // Scripted answers that nothing asked for.
    int unusedAnswers() const { return int(m_answers.size() + m_inputs.size() + m_dialogs.size()); }

    // The prompts shown while a transaction was open, since the last take;
    // clear() keeps them, so that a test cannot wipe them by accident.
    QVector<Shown> takeShownDuringTransaction();

    // A failure box ("Error...": what a guarded handler stopped) is part of
    // the script only when the test says it comes, naming what it says:
    // each call lets through one box whose text holds `text`. The boxes
    // that none let through, since the last take, and the texts expected
    // that no box said (notShown); both are then reset, and clear() keeps
    // them. The boxes and the texts are those of every scripted prompter of
    // the process: a test that answers through a prompter of its own for a
    // while still fails on a failure box it did not script.
    void expectError(const QString& text) { errorsExpectedOfAll() << text; }
    int errorsExpected() const { return int(errorsExpectedOfAll().size()); }
    QVector<Shown> takeUnexpectedErrors(QStringList* notShown = nullptr);
    // A test's start: no box or text of an earlier one counts.
    static void forgetErrors()
    {
        errorsOfAll().clear();
        errorsExpectedOfAll().clear();
        questionsOfAll().clear();
    }
    // Every question (a box of two or three buttons) that any scripted
    // prompter of the process was asked since the last take, with its
    // buttons and the default it offered; then reset. clear() keeps them.
    static QVector<Shown> takeQuestions();

    // Unscripted (no standing answer, no scripted one), a message box answers
    // with its default button, as Enter does, an input box as cancelled and
    // a dialog as rejected.
    Answer message(const QString& title, const QString& text, Icon icon, Buttons buttons, Answer defaultButton,
                   const QString& detail) override;
    QString input(const QString& title, const QString& prompt, const QString& initial) override;
    int exec(QDialog& dialog) override;

private:
    void record(const Shown& s);

    QVector<Shown> m_shown;
    QVector<Shown> m_duringTransaction;
    static QVector<Shown>& errorsOfAll();
    static QStringList& errorsExpectedOfAll();
    static QVector<Shown>& questionsOfAll();
    std::deque<Answer> m_answers;
    QHash<QString, Answer> m_standing;
    std::deque<QString> m_inputs;
    std::deque<std::function<int(QDialog&)>> m_dialogs;
    std::function<void(const Shown&)> m_everyMessage;
};

void setPrompter(Prompter* p);   // not owned; nullptr restores the screen prompter
Prompter& prompter();

// ---------------------------------------------------------------- the front
// A box or dialog that waits for an answer is always the window in front: it
// is raised and activated once shown, and while it is up any other window of
// the program that is shown, raised or activated (a preview coming forward
// once the handler that printed is done, the window a closed preview returns
// to, the main window the window manager gives back after a dialog) goes
// behind it again. Without a window manager the stack is what the program
// raises; with one, what it activates; both are kept. One filter over the
// program does it (installed once, by the first window shown or box asked),
// so no window or box has its own rule.
void keepPromptsInFront();

// The window a box is shown over: the modal box already up, else the active
// window, else the main window; so that a window manager keeps the box over
// it even when nothing is active (just after a dialog has closed). None of
// them while minimised: then nullptr, and the box stands on its own.
QWidget* promptParent();

// The modal box or dialog the program waits on, when it is not `w` itself
// nor inside `w`'s window; nullptr otherwise (a window of the program made
// modal is no prompt).
QWidget* promptOver(const QWidget* w);

// ---------------------------------------------------------------- progress
// Beside the prompts, what long work reports (progress.h) goes to one of these.

// A progress window over the working window, shown once the work has run for
// about a second (short work shows nothing), with its title, what it is doing
// and a bar (moving to and fro while the total is not known). The screen is
// brought up to date a few times a second; input waits until the work is done.
class ScreenProgress : public progress::Reporter {
public:
    ScreenProgress();
    ~ScreenProgress() override;
    void begin(const QString& title, int total) override;
    void step(int done, int total, const QString& text) override;
    void end() override;

private:
    void update(bool force);
    struct Window;
    Window* m_window = nullptr;
    QElapsedTimer m_running, m_shown;
    QString m_title, m_text;
    int m_done = 0, m_total = 0;
};

// Records what the work reported, for a test (progress::Recorder; logic
// tests use that one directly).
using ScriptedProgress = progress::Recorder;

// The screen's progress window as the reporter (the program does this at its
// start); tests install a ScriptedProgress with progress::setReporter().
void useScreenProgress();

// The calls forms use. A box of OK alone:
Answer msgBox(const QString& text, Icon icon = Icon::Information, const QString& title = QStringLiteral("Message"));
// Any box, a question of two or three buttons above all: it names the button
// Enter chooses, one of its own (another is a logic error), so that no
// question takes its first button unasked.
Answer msgBox(const QString& text, Icon icon, const QString& title, Buttons buttons, Answer defaultButton,
              const QString& detail = {});
QString inputBox(const QString& prompt, const QString& title, const QString& initial = {});
int execDialog(QDialog& dialog);
// How many message, input boxes and dialogs were shown since the start: a
// handler that showed one has said where the focus goes.
int messagesShown();

// Runs a handler body; a database or other error is shown ("Error..." title)
// instead of ending the program. Returns false when something failed.
//
// The message says what failed in the user's words: `action` names it ("The
// room could not be saved"; empty: "The operation could not be completed"),
// followed by the reason (DbError::plainReason()), and "Nothing was saved."
// only when the failure hit a write. The database's own text is the detail.
// A save refused for a day closed meanwhile (DayClosedError) is shown as a
// "Warning" in its own words, and the workstation's business date moves on
// to the date the save found.
bool guarded(const std::function<void()>& body, const QString& action = {});
// The same for a handler of `context` (a control or a window): its failure
// box is the one the nearest window around it declares (setFailureBox), and
// so is that of every guarded() run inside the handler.
bool guarded(const QObject* context, const std::function<void()>& body, const QString& action = {});

// How a window titles its failure boxes: "Error..." with the critical icon
// unless it declares otherwise, for itself and every control in it.
struct FailureBox {
    QString title;  // empty: the window's own caption when the box is shown
    Icon icon = Icon::Critical;
};
void setFailureBox(QWidget* window, const FailureBox& box);
// The failure box a handler of `context` shows (the default when none is
// declared around it).
FailureBox failureBoxOf(const QObject* context);

// A save's first step, before it reads a box: true while the day the
// workstation shows (G().BusinessDate) is still the business date; a day
// closed meanwhile is told as guarded() tells it, the workstation moving on
// to the new date, and the answer is false.
bool dayStillOpen();
// How many failures guarded() has stopped since the start (a day closed
// meanwhile is no failure): every handler's, the application object's
// last net included.
int failuresStopped();
// The message text guarded() shows for a database failure.
QString failureText(const DbError& e, const QString& action = {});

}  // namespace hotel::ui
