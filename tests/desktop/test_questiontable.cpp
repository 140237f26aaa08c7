// Every question in the program's source whose text and default are written
// at the call (one text, a named button) has its row in the table of
// questions, with the same buttons and default. The window fixtures hold
// every question a test asks to the table at run time; this holds the
// questions no test reaches as well. A question whose text or default is
// worked out where it is asked (a desk's own answer, a text put together)
// is held by the run-time check alone.

#include "support/questions.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace hotel;

namespace {

// The arguments of each msgBox call in `source`, as written.
QStringList questionCallsOf(const QString& source)
{
    QStringList calls;
    const QRegularExpression start(QStringLiteral("\\bmsgBox\\s*\\("));
    for (auto it = start.globalMatch(source); it.hasNext();) {
        const auto m = it.next();
        int depth = 1;
        qsizetype i = m.capturedEnd();
        const qsizetype from = i;
        for (; i < source.size() && depth > 0; ++i) {
            const QChar c = source[i];
            if (c == QLatin1Char('"')) {
                for (++i; i < source.size() && source[i] != QLatin1Char('"'); ++i)
                    if (source[i] == QLatin1Char('\\'))
                        ++i;
            } else if (c == QLatin1Char('(')) {
                ++depth;
            } else if (c == QLatin1Char(')')) {
                --depth;
            }
        }
        calls << source.mid(from, i - from - 1);
    }
    return calls;
}

// A C++ string literal's text.
QString unescaped(const QString& literal)
{
    QString out;
    for (qsizetype i = 0; i < literal.size(); ++i) {
        if (literal[i] != QLatin1Char('\\') || i + 1 == literal.size()) {
            out += literal[i];
            continue;
        }
        const QChar e = literal[++i];
        if (e == QLatin1Char('n'))
            out += QChar(u'\n');
        else if (e == QLatin1Char('r'))
            out += QChar(u'\r');
        else if (e == QLatin1Char('t'))
            out += QChar(u'\t');
        else
            out += e;
    }
    return out;
}

ui::Buttons buttonsNamed(const QString& name)
{
    if (name == QLatin1String("OkCancel"))
        return ui::Buttons::OkCancel;
    if (name == QLatin1String("YesNo"))
        return ui::Buttons::YesNo;
    if (name == QLatin1String("YesNoCancel"))
        return ui::Buttons::YesNoCancel;
    if (name == QLatin1String("RetryCancel"))
        return ui::Buttons::RetryCancel;
    return ui::Buttons::Ok;
}

ui::Answer answerNamed(const QString& name)
{
    if (name == QLatin1String("Cancel"))
        return ui::Answer::Cancel;
    if (name == QLatin1String("Yes"))
        return ui::Answer::Yes;
    if (name == QLatin1String("No"))
        return ui::Answer::No;
    if (name == QLatin1String("Retry"))
        return ui::Answer::Retry;
    return ui::Answer::Ok;
}

// A call in a window file several desks share (the outlets' bill tab) may be
// one desk's own question: it is held where a window's own row gives it the
// buttons and the default it is written with.
bool aWindowsOwnRowHolds(const ui::ScriptedPrompter::Shown& asked)
{
    for (const hotel::test::QuestionRow& r : hotel::test::questionTable()) {
        if (r.window.isEmpty())
            continue;
        const hotel::test::QuestionRow* own = hotel::test::questionRowOf(r.window, asked.text);
        if (own && !own->window.isEmpty() && own->buttons == asked.buttons && own->enter == asked.defaultButton)
            return true;
    }
    return false;
}

}  // namespace

TEST(QuestionTable, EveryQuestionWrittenOutInTheSourceHasItsRow)
{
    // The text: one literal or several side by side; then the buttons and
    // the named default.
    const QRegularExpression written(QStringLiteral(
        "^\\s*QStringLiteral\\(((?:\\s*\"(?:[^\"\\\\]|\\\\.)*\")+)\\s*\\)\\s*,[^,]+,[^,]+,\\s*(?:ui::)?Buttons::(\\w+)\\s*,"
        "\\s*(?:ui::)?Answer::(\\w+)\\s*[,)]?"));
    const QRegularExpression anyQuestion(QStringLiteral("Buttons::(OkCancel|YesNo|YesNoCancel|RetryCancel)\\b"));
    const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    int held = 0, questions = 0;
    QDirIterator it(QStringLiteral(HOTEL_SOURCE_DIR "/src"), {QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        for (const QString& call : questionCallsOf(QString::fromUtf8(f.readAll()))) {
            if (!anyQuestion.match(call).hasMatch())
                continue;
            ++questions;
            const auto m = written.match(call);
            if (!m.hasMatch())
                continue;
            QString text;
            for (auto l = literal.globalMatch(m.captured(1)); l.hasNext();)
                text += unescaped(l.next().captured(1));
            ++held;
            ui::ScriptedPrompter::Shown asked;
            asked.kind = QStringLiteral("message");
            asked.text = text;
            asked.buttons = buttonsNamed(m.captured(2));
            asked.defaultButton = answerNamed(m.captured(3));
            const QString fault = aWindowsOwnRowHolds(asked) ? QString() : hotel::test::questionFault(asked);
            EXPECT_TRUE(fault.isEmpty()) << it.filePath().toStdString() << ": " << fault.toStdString();
        }
    }
    // Most questions are written out at their call; the walk found them.
    EXPECT_GT(questions, 100);
    EXPECT_GT(held, questions / 2);
}
