/*
 * Holds each question that was asked against a table of expected buttons and default answers, and
 * fails the running test where they differ. failOnQuestionDefaults takes the recorded questions
 * and passes each one to questionFault, which looks its row up by window and text and puts any
 * difference into words. Rows are regular expressions matched against the whole text, and a row of
 * the asking window goes before a row for any window. A question with no row is a failure too, so
 * a new question needs its row in makeTable. The table and the compiled patterns are built on
 * first use and then kept.
 */
#include "support/questions.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace hotel::test {

namespace {

using ui::Answer;
using ui::Buttons;

// A row whose text is fixed, asked from any window.
QuestionRow exact(const QString& text, Buttons buttons, Answer enter)
{
    // Escaped because dots and question marks are wildcards and repeats in a pattern: unescaped,
    // "Are You Sure.....?" would take only four or five characters after "Sure" and so refuse its
    // own text, which has six. The empty window makes the row count for any window.
    return {QString(), QRegularExpression::escape(text), buttons, enter};
}
// A row whose text has a part that varies (a room, a date, an id).
QuestionRow like(const QString& pattern, Buttons buttons, Answer enter) { return {QString(), pattern, buttons, enter}; }
// A row of one window's own.
QuestionRow in(const QString& window, QuestionRow row)
{
    // Only the window changes, so a row from exact() or from like() can be passed in;
    // questionRowOf then gives the row to that window alone.
    row.window = window;
    return row;
}

// Shared by two window rows and the general row, which differ in window and answer but not in
// wording. It is compared letter for letter, so its spelling has to stay that of the question as
// asked.
const QString kNotFound = QStringLiteral("Sorry item not foud,do you want to continue ?");
// A piece of pattern, so it belongs in like(); exact() would escape its brackets. It needs at
// least one character and takes letters, digits, slashes, blanks and hyphens. A date left empty,
// or written with dots or colons, matches no row and is reported as a question missing from the
// table.
const QString kDate = QStringLiteral("[0-9A-Za-z/ -]+");

QVector<QuestionRow> makeTable()
{
    const Buttons YesNo = Buttons::YesNo, OkCancel = Buttons::OkCancel;
    const Answer Yes = Answer::Yes, No = Answer::No, Ok = Answer::Ok;
    return {
        // ---- questions whose description names No as the default
        exact("Are you sure to your payment style...???", YesNo, No),
        exact("Would you like to save it ... !!!", YesNo, No),
        exact("Yes to shift close, No to exit ...", YesNo, No),
        exact("Would you like to close this shift ...?", YesNo, No),
        exact("Do you want to change the shift ?", YesNo, No),
        like("Are you sure to close the day for  " + kDate + " \\.\\.\\.\\?\\?\\?", YesNo, No),
        like("Are you sure to add room rent for the date " + kDate + " \\.\\.\\.\\.\\.\\?", YesNo, No),
        like("The Room [0-9]+ is booked for the date, do you want to show detail\\.\\.\\.\\?\\?\\?", YesNo, No),
        exact("Would you like to make multi reservation ...???", YesNo, No),
        exact("Yes to group reservation cancel, No to single reservation cancel ...!!!", YesNo, No),
        exact("Are you sure to refund the advance payment ...???", YesNo, No),
        exact("Do you want to edit this item...???", YesNo, No),
        exact("Do you want to delete this item...???", YesNo, No),
        exact("Do you want to Cancel this item...???", YesNo, No),
        exact("Do you want to cancel this table...???", YesNo, No),
        exact("Do you want to continue this table...???", YesNo, No),
        exact("Do you like to select a room ? ", YesNo, No),
        exact("Are you sure to seperate the bill ?", YesNo, No),
        exact("Do you want to delete the record...???", YesNo, No),
        exact("Are you sure to Delete the record...???", YesNo, No),
        exact("Are you sure to Edit the record...???", YesNo, No),
        exact("Are you sure to EXIT the form...???", YesNo, No),

        // ---- the arrival question: Cancel, which leaves the chart as it was
        exact("'YES' to check-in this reservation\n'NO' to save information in profile", Buttons::YesNoCancel,
              Answer::Cancel),

        // ---- the item look-up's not-found question: each desk's own. The
        // bar's and the bakery's questions answer No; the others name no
        // default and take their first button.
        in("frmRestOrderK", exact(kNotFound, YesNo, No)),
        in("frmRestOrderB", exact(kNotFound, YesNo, No)),
        exact(kNotFound, YesNo, Yes),
        // So do the bakery settlement's amount questions, which elsewhere
        // name no default; fine dining's name none and take their first button.
        in("frmRestOrderB", exact("Amount is Empty\nDo You Want To Put Amount?", YesNo, No)),
        in("frmRestOrderB", exact("Amount Is not Full.\nDo You Receive the partial Amount...?", YesNo, No)),
        in("frmRestOrderR", exact("Amount is Empty\nDo You Want To Put Amount?", YesNo, Yes)),
        in("frmRestOrderR", exact("Amount Is not Full.\nDo You Receive the partial Amount...?", YesNo, Yes)),

        // ---- questions that name no default: their first button
        exact("Sorry Record Not Found, Continue ?", YesNo, Yes),
        exact("Sorry Record Not Foud, Continue ?.", YesNo, Yes),
        exact("Sorry Record Not Foud, Continue ?", YesNo, Yes),
        exact("Sorry record not found, continue ?.", YesNo, Yes),
        exact("Sorry record not foud ...!!!", YesNo, Yes),
        exact(" Sorry Record Not Found Try Again", YesNo, Yes),
        like("Are you sure to delete all data upto .+ \\?\\?", YesNo, Yes),
        like("You will lose all data upto .+\\. Continue\\?\\?", YesNo, Yes),
        exact("This new User has no permission.\n\nDo you like to give him/her permission ?", YesNo, Yes),
        exact("Are you sure you want to create a new User", YesNo, Yes),
        exact("Are you sure you want to update the User information", YesNo, Yes),
        like("Are you sure you want to delete '.*' .*", YesNo, Yes),
        exact("Do you want to reverse check in the Guest...???", YesNo, Yes),
        exact("Do you want to change your password ? ", YesNo, Yes),
        exact("Are You Sure You Want to Update..?", YesNo, Yes),
        exact("Are You Sure You Want to Delete..?", YesNo, Yes),
        exact("Are You Sure to cancel reservation..?", YesNo, Yes),
        exact("Are you sure to refund ..?", YesNo, Yes),
        exact("Yes to (With Rate) and No to (Without Rate) ...???", YesNo, Yes),
        exact("Sorry Guest Must Have National,Continue Without National..?", YesNo, Yes),
        exact("Do you wan to upgrade the room ?", YesNo, Yes),
        exact("Are You Sure.....?", YesNo, Yes),
        like("These settings are typed but not saved:\n\n(.|\n)*\n\nClose without saving them\\?", YesNo, Yes),
        exact("Amount is Empty\nDo You Want To Put Amount?", YesNo, Yes),
        exact("Amount is Empty\r\nDo You Want To Put Amount?", YesNo, Yes),
        exact("Amount Is not Full.\nDo You Receive the partial Amount...?", YesNo, Yes),
        exact("Amount Is not Full.\r\nDo You Receive the partial Amount...?", YesNo, Yes),
        exact("Are you sure to Single-Checkout from this group ...???", YesNo, Yes),
        exact("Do you want to select New Master Room", YesNo, Yes),
        like("Guest have a refund to room no: [0-9]+", YesNo, Yes),
        like("Your payment not recived to room no: [0-9]+", YesNo, Yes),
        like("Do you want to hold the bill of room no: [0-9]+", YesNo, Yes),
        exact("Are you sure to update the record...???", YesNo, Yes),
        exact("Are you sure to delete the record...???", YesNo, Yes),
        exact("Are You Sure You Want Update", YesNo, Yes),
        exact("Are You Sure to cancel this booking..?", YesNo, Yes),
        exact("Please Select a Room First.\r\nWould you like to see the Room List Now?", YesNo, Yes),
        exact("Sorry Please Set The Mode Of Payment First \r\nWould You Like To Set It Now?", YesNo, Yes),
        exact("Are you sure to update the data ...!!!", YesNo, Yes),
        exact("DishCode is Empty.\r\nPlease Enter a new Recipe code.", YesNo, Yes),
        exact("The Recipe ID is not a valid one.\r\nDo You Want To Enter A Valid Recipe Code?", YesNo, Yes),
        exact("Do you want to receive partial amnount?", YesNo, Yes),
        exact("Are you sure to delete this item?", YesNo, Yes),
        exact("Are you sure to delete the item?", YesNo, Yes),
        exact("Are you sure to delete the bill sattlement?", YesNo, Yes),
        exact("Are you sure to refund the advance..?", YesNo, Yes),
        exact("Do you want to change the room ?", YesNo, Yes),
        exact("Do you want to keep the rate same ?", YesNo, Yes),
        like("Are you sure to make the room # .* vacant dirty\\.\\.\\.!!!", YesNo, Yes),
        exact("Yes to (Room Rent) No to (Half Day Charge)", YesNo, Yes),

        // ---- messages with OK and Cancel, which name no default: OK
        exact("you must select a Roomtype", OkCancel, Ok),
        exact("Please Enter The Room Type", OkCancel, Ok),
        exact("Please Enter The Short name", OkCancel, Ok),
        exact("Please Enter The Room Rate", OkCancel, Ok),
        exact("Please Enter The Room Rate 2 ", OkCancel, Ok),
        exact("Record Already Exits", OkCancel, Ok),
        exact("Sorry Record Not Found", OkCancel, Ok),
        exact("Sorry Record Not Found..", OkCancel, Ok),
        exact("Please Enter The Room No", OkCancel, Ok),
        exact("Please enter the registration #...", OkCancel, Ok),
        like(" sorry wrong password try again\n\n(.|\n)*", OkCancel, Ok),
        exact("No Group Record Found", OkCancel, Ok),
        exact("you should select the nationality of this GUEST", OkCancel, Ok),
        exact("Please select the currency name...!!!", OkCancel, Ok),
        exact("Please insert the amount...!!!", OkCancel, Ok),
        exact("Please set Mode of Payement", OkCancel, Ok),
        exact("Please select a membership type...!!", OkCancel, Ok),
        exact("Sorry A Company Must Have A Name", OkCancel, Ok),
        exact("Sorry A Company Must Have Address", OkCancel, Ok),
        exact("Sorry A Company Must Have Ledger Type", OkCancel, Ok),
    };
}

bool matchesWhole(const QString& pattern, const QString& text)
{
    // Kept between calls because one look-up may try every row of the table. The key is the
    // pattern alone, so rows of different windows with the same wording share one compiled
    // expression.
    static QHash<QString, QRegularExpression> compiled;
    auto it = compiled.find(pattern);
    if (it == compiled.end())
        it = compiled.insert(pattern, QRegularExpression(QRegularExpression::anchoredPattern(pattern)));
    // The anchoring makes a part of the text not enough: the row "Sorry Record Not Found" does not
    // match "Sorry Record Not Found..", which has a row of its own. A pattern that does not
    // compile matches nothing.
    return it->match(text).hasMatch();
}

QString answerName(Answer a)
{
    switch (a) {
    case Answer::Ok: return QStringLiteral("OK");
    case Answer::Cancel: return QStringLiteral("Cancel");
    case Answer::Yes: return QStringLiteral("Yes");
    case Answer::No: return QStringLiteral("No");
    case Answer::Retry: return QStringLiteral("Retry");
    }
    // Reached only by a value outside the cases above; the message is then still written, with a
    // mark in place of the name.
    return QStringLiteral("?");
}

// For the failure message only, in the order ui::buttonsOf gives them, joined as in "Yes/No".
QString buttonsName(Buttons b)
{
    QStringList names;
    for (Answer a : ui::buttonsOf(b))
        names << answerName(a);
    return names.join(QLatin1Char('/'));
}

}  // namespace

const QVector<QuestionRow>& questionTable()
{
    // Never changed once built, so the row pointers questionRowOf hands out stay good while tests
    // run.
    static const QVector<QuestionRow> table = makeTable();
    return table;
}

// Null when no row matches. For the item not-found text, frmRestOrderK gets its own row, with No;
// a window without such a row gets the general one, with Yes.
const QuestionRow* questionRowOf(const QString& window, const QString& text)
{
    const QuestionRow* anyWindow = nullptr;
    for (const QuestionRow& r : questionTable()) {
        if (!matchesWhole(r.pattern, text))
            continue;
        if (!r.window.isEmpty() && r.window == window)
            return &r;
        // Remembered rather than returned, since the asking window's own row may stand further
        // down.
        if (r.window.isEmpty() && !anyWindow)
            anyWindow = &r;
    }
    return anyWindow;
}

// Empty when the question was asked as its row says.
QString questionFault(const ui::ScriptedPrompter::Shown& asked)
{
    const QuestionRow* row = questionRowOf(asked.window, asked.text);
    const QString where = asked.window.isEmpty() ? QString() : QStringLiteral(" (in %1)").arg(asked.window);
    // Must come before the comparison below, which reads through the row.
    if (!row)
        return QStringLiteral("The question \"%1\"%2 is not in the table of questions (tests/support/questions.cpp): "
                              "add it with its buttons and the default its description gives")
            .arg(asked.text, where);
    // Both must agree: the right default with other buttons is a fault too. The texts are filled
    // in by one arg() call, so a percent sign and digit inside a question are not taken for a
    // place to fill.
    if (row->buttons != asked.buttons || row->enter != asked.defaultButton)
        return QStringLiteral("The question \"%1\"%2 was asked with %3, default %4; its row gives %5, default %6")
            .arg(asked.text, where, buttonsName(asked.buttons), answerName(asked.defaultButton),
                 buttonsName(row->buttons), answerName(row->enter));
    return {};
}

void failOnQuestionDefaults()
{
    // ADD_FAILURE does not end the function, so one call reports every faulty question and not
    // just the first.
    for (const ui::ScriptedPrompter::Shown& s : ui::ScriptedPrompter::takeQuestions())
        if (const QString fault = questionFault(s); !fault.isEmpty())
            ADD_FAILURE() << fault.toStdString();
}

}  // namespace hotel::test
