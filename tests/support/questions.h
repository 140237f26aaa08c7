#pragma once
// Every question the program asks (a message box of two or three buttons),
// with its buttons and the button Enter chooses, written out by hand from
// each question's own description. The window fixtures check every question
// asked in every window test against it (failOnQuestionDefaults, run at each
// test's end): a question the table does not know, or one asked with other
// buttons or another default, fails the test that asked it. So a question
// added later cannot take the wrong default unseen.

#include "desktop/ui.h"

#include <QString>
#include <QVector>

namespace hotel::test {

struct QuestionRow {
    QString window;   // the registered window that asks; empty: any window
    QString pattern;  // the text, as a regular expression matched whole
    ui::Buttons buttons;
    ui::Answer enter;  // the default button
};

const QVector<QuestionRow>& questionTable();

// The row for a question asked from `window` with `text`: the window's own
// row where it has one, else the row for any window; nullptr when none.
const QuestionRow* questionRowOf(const QString& window, const QString& text);

// What is wrong with a question as it was asked (empty: nothing).
QString questionFault(const ui::ScriptedPrompter::Shown& asked);

// Fails the running test on each question asked since the last check whose
// default is not the table's (or that the table lacks).
void failOnQuestionDefaults();

}  // namespace hotel::test
