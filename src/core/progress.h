#pragma once
// Work that takes a while says how far it has gone (a long report or export,
// a year's statement, the day close, a backup), so that the user sees it
// moving rather than a busy pointer alone. Logic reports through a
// progress::Task; what shows it is the reporter installed: the desktop's
// progress window (ui.h, ScreenProgress), which comes up only once the work
// has run for about a second, or a test's recorder (ui::ScriptedProgress).
// With none installed nothing is shown. Logic stays free of any screen.

#include <QString>
#include <QStringList>
#include <QVector>

namespace hotel::progress {

class Reporter {
public:
    virtual ~Reporter() = default;
    // `total` steps to come, 0 when not known.
    virtual void begin(const QString& title, int total) = 0;
    virtual void step(int done, int total, const QString& text) = 0;
    virtual void end() = 0;
};

// Records what the work reported, for a test.
class Recorder : public Reporter {
public:
    struct Task {
        QString title;
        int total = 0;       // as begun
        int steps = 0;       // steps reported
        int lastDone = 0;
        int lastTotal = 0;
        QStringList texts;   // the texts reported, each once in a row
        bool ended = false;
    };
    void begin(const QString& title, int total) override;
    void step(int done, int total, const QString& text) override;
    void end() override;
    const QVector<Task>& tasks() const { return m_tasks; }
    QStringList titles() const;
    void clear() { m_tasks.clear(); }

private:
    QVector<Task> m_tasks;
};

void setReporter(Reporter* r);  // not owned; nullptr: nothing is reported
Reporter* reporter();

// One piece of work, reported from its making to its end; tasks inside a
// task report as steps of the outer one (only the outermost is shown).
class Task {
public:
    explicit Task(const QString& title, int total = 0);
    ~Task();
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    void setTotal(int total);
    // `done` of the total so far; `text` says what is being done (empty:
    // as before).
    void step(int done, const QString& text = {});
    // One step further.
    void next(const QString& text = {}) { step(m_done + 1, text); }
    int done() const { return m_done; }

private:
    Reporter* m_to = nullptr;  // null for a task inside another
    int m_total = 0;
    int m_done = 0;
};

}  // namespace hotel::progress
