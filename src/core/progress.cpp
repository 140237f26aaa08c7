#include "core/progress.h"

namespace hotel::progress {

namespace {
Reporter* g_reporter = nullptr;
int g_depth = 0;  // tasks under way: only the outermost reports
}  // namespace

void setReporter(Reporter* r) { g_reporter = r; }
Reporter* reporter() { return g_reporter; }

Task::Task(const QString& title, int total) : m_total(qMax(0, total))
{
    if (g_depth++ == 0 && g_reporter) {
        m_to = g_reporter;
        m_to->begin(title, m_total);
    }
}

Task::~Task()
{
    --g_depth;
    if (m_to && m_to == g_reporter)
        m_to->end();
}

void Task::setTotal(int total) { m_total = qMax(0, total); }

void Task::step(int done, const QString& text)
{
    m_done = done;
    if (m_to && m_to == g_reporter)
        m_to->step(m_done, m_total, text);
}

void Recorder::begin(const QString& title, int total)
{
    Task t;
    t.title = title;
    t.total = total;
    m_tasks << t;
}

void Recorder::step(int done, int total, const QString& text)
{
    if (m_tasks.isEmpty() || m_tasks.last().ended)
        return;
    Task& t = m_tasks.last();
    ++t.steps;
    t.lastDone = done;
    t.lastTotal = total;
    if (!text.isEmpty() && (t.texts.isEmpty() || t.texts.last() != text))
        t.texts << text;
}

void Recorder::end()
{
    if (!m_tasks.isEmpty())
        m_tasks.last().ended = true;
}

QStringList Recorder::titles() const
{
    QStringList out;
    for (const Task& t : m_tasks)
        out << t.title;
    return out;
}

}  // namespace hotel::progress
