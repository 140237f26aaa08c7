#include "core/businessdate.h"
#include "desktop/entry.h"
#include "desktop/forms.h"
#include "desktop/widgethelpers.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/settings.h"
#include "support/questions.h"
#include "support/testdb.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest-spi.h>

#include <vector>

using namespace hotel;
using hotel::test::UiTest;
using hotel::test::settle;

namespace {
int loads = 0;
class frmDemo : public Form {
public:
    void Form_Load() override { ++loads; }
};

// A window whose load fails the first time, as when the server is gone.
bool failNextLoad = false;
int failingLoads = 0;
class frmFailsOnce : public Form {
public:
    void Form_Load() override
    {
        ++failingLoads;
        if (failNextLoad) {
            failNextLoad = false;
            throw DbError("server closed the connection unexpectedly", "SELECT 1", DbErrorKind::ConnectionLost);
        }
        loaded = true;
    }
    bool loaded = false;
};
}  // namespace

class Desktop : public UiTest {};

TEST_F(Desktop, AWindowWhoseLoadFailsIsNotKeptHalfLoaded)
{
    failNextLoad = true;
    failingLoads = 0;
    EXPECT_THROW(form<frmFailsOnce>(), DbError);
    EXPECT_EQ(forms::findInstance(typeid(frmFailsOnce)), nullptr);
    frmFailsOnce& f = form<frmFailsOnce>();
    EXPECT_EQ(failingLoads, 2);  // loaded again, not found half-loaded
    EXPECT_TRUE(f.loaded);
}

TEST_F(Desktop, OpeningAWindowByNameShowsAFailedLoadAndOpensItNextTime)
{
    windows::registerWindow("frmFailsOnce", [] { showForm<frmFailsOnce>(); });
    failNextLoad = true;
    failingLoads = 0;
    EXPECT_FALSE(windows::open("frmFailsOnce"));
    prompts.expectError("The window could not be opened: the connection to the database was lost.");
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.lastTitle(), "Error...");
    EXPECT_EQ(prompts.lastText(), "The window could not be opened: the connection to the database was lost.");
    EXPECT_TRUE(prompts.shown()[0].detail.contains("server closed the connection"));
    EXPECT_EQ(forms::findInstance(typeid(frmFailsOnce)), nullptr);

    EXPECT_TRUE(windows::open("frmFailsOnce"));
    auto* f = static_cast<frmFailsOnce*>(forms::findInstance(typeid(frmFailsOnce)));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->loaded);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(prompts.shown().size(), 1);
    windows::unregisterWindow("frmFailsOnce");
}

TEST_F(Desktop, OneInstancePerWindowCreatedOnFirstUse)
{
    loads = 0;
    frmDemo& a = form<frmDemo>();
    frmDemo& b = form<frmDemo>();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(loads, 1);
    forms::unloadAll();
    form<frmDemo>();
    EXPECT_EQ(loads, 2);  // unloaded, so loaded afresh
}

TEST_F(Desktop, RegistryOpensInstalledWindowsAndNamesTheOthers)
{
    bool opened = false;
    windows::registerWindow("frmDemoWindow", [&] { opened = true; });
    EXPECT_TRUE(windows::open("FRMDEMOWINDOW"));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_FALSE(windows::open("frmNotBuiltYet"));
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.lastText(), windows::notInstalledText());
}

TEST_F(Desktop, ScriptedPrompterAnswersAndRecords)
{
    prompts.answer(ui::Answer::No);
    EXPECT_EQ(ui::msgBox("Close?", ui::Icon::Question, "Exit", ui::Buttons::YesNo, ui::Answer::Yes), ui::Answer::No);
    ui::ScriptedPrompter::takeQuestions();  // the test's own question: none of the program's
    EXPECT_EQ(ui::msgBox("Saved", ui::Icon::Information, "Cofirmation"), ui::Answer::Ok);
    prompts.type("4711");
    EXPECT_EQ(ui::inputBox("Room no", "Delete"), "4711");
    EXPECT_EQ(ui::inputBox("Room no", "Delete"), "");  // cancelled
    QDialog dlg;
    dlg.setWindowTitle("Pick");
    prompts.onDialog([](QDialog& d) { return d.windowTitle() == "Pick" ? QDialog::Accepted : QDialog::Rejected; });
    EXPECT_EQ(ui::execDialog(dlg), QDialog::Accepted);
    EXPECT_EQ(ui::execDialog(dlg), QDialog::Rejected);
    ASSERT_EQ(prompts.shown().size(), 6);
    EXPECT_EQ(prompts.shown()[0].title, "Exit");
    EXPECT_EQ(prompts.shown()[1].title, "Cofirmation");
    EXPECT_EQ(prompts.unusedAnswers(), 0);
}

// A failure box is part of the script only as the text the test names; the
// boxes of a prompter a test sets for a while count with the fixture's, and
// a named box that never came is told as well.
TEST_F(Desktop, AFailureBoxIsScriptedByWhatItSaysOnEveryPrompter)
{
    struct Case {
        const char* what;
        QStringList expected;  // the texts the test names
        QStringList shown;     // the failure boxes shown
        QStringList unexpected;
        QStringList notShown;
    };
    const Case cases[] = {
        {"named and shown", {"out of paper"}, {"The bill could not be printed: out of paper"}, {}, {}},
        {"shown, another named", {"no such room"}, {"The bill could not be printed: out of paper"},
         {"The bill could not be printed: out of paper"}, {"no such room"}},
        {"named once, shown twice", {"out of paper"}, {"out of paper", "out of paper"}, {"out of paper"}, {}},
        {"named, none shown", {"out of paper"}, {}, {}, {"out of paper"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& text : c.expected)
            prompts.expectError(text);
        // A prompter of the test's own for the boxes.
        ui::ScriptedPrompter own;
        ui::setPrompter(&own);
        for (const QString& text : c.shown)
            ui::msgBox(text, ui::Icon::Critical, QStringLiteral("Error..."));
        ui::setPrompter(&prompts);
        QStringList notShown;
        QStringList unexpected;
        for (const ui::ScriptedPrompter::Shown& s : prompts.takeUnexpectedErrors(&notShown))
            unexpected << s.text;
        EXPECT_EQ(unexpected, c.unexpected);
        EXPECT_EQ(notShown, c.notShown);
        EXPECT_EQ(prompts.errorsExpected(), 0);
    }
}

TEST_F(Desktop, AnUnscriptedBoxAnswersWithItsDefaultButton)
{
    struct Case {
        ui::Buttons buttons;
        ui::Answer wanted;
    } cases[] = {
        {ui::Buttons::Ok, ui::Answer::Ok},
        {ui::Buttons::YesNo, ui::Answer::Yes},
        {ui::Buttons::YesNo, ui::Answer::No},
        {ui::Buttons::OkCancel, ui::Answer::Cancel},
        {ui::Buttons::YesNoCancel, ui::Answer::Cancel},
        {ui::Buttons::RetryCancel, ui::Answer::Retry},
    };
    for (const Case& c : cases) {
        prompts.clear();
        EXPECT_EQ(ui::msgBox("Sure?", ui::Icon::Question, "Message", c.buttons, c.wanted), c.wanted);
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.shown()[0].defaultButton, c.wanted);
        EXPECT_EQ(prompts.shown()[0].buttons, c.buttons);
    }
    // A box of OK alone offers OK.
    prompts.clear();
    EXPECT_EQ(ui::msgBox("Saved"), ui::Answer::Ok);
    EXPECT_EQ(prompts.shown().at(0).buttons, ui::Buttons::Ok);
    // A default the box does not offer is the caller's fault, and nothing is asked.
    prompts.clear();
    EXPECT_THROW(ui::msgBox("Sure?", ui::Icon::Question, "Message", ui::Buttons::YesNo, ui::Answer::Cancel),
                 std::logic_error);
    EXPECT_THROW(ui::msgBox("Sure?", ui::Icon::Question, "Message", ui::Buttons::Ok,
                            ui::Answer::Yes), std::logic_error);
    EXPECT_TRUE(prompts.shown().isEmpty());
    // A scripted answer still wins over the default.
    prompts.answer(ui::Answer::Yes);
    EXPECT_EQ(ui::msgBox("Sure?", ui::Icon::Question, "Message", ui::Buttons::YesNo, ui::Answer::No), ui::Answer::Yes);
    // Every question above is the test's own, none of the program's.
    ui::ScriptedPrompter::takeQuestions();
}

// The screen's box takes the default it is given: Enter, pressed on the real
// box, chooses it.
TEST_F(Desktop, EnterOnTheScreensBoxChoosesTheDefaultItWasGiven)
{
    struct Case {
        ui::Buttons buttons;
        ui::Answer enter;
    } cases[] = {{ui::Buttons::YesNo, ui::Answer::No},       {ui::Buttons::YesNo, ui::Answer::Yes},
                 {ui::Buttons::YesNoCancel, ui::Answer::Cancel}, {ui::Buttons::YesNoCancel, ui::Answer::No},
                 {ui::Buttons::OkCancel, ui::Answer::Ok},    {ui::Buttons::OkCancel, ui::Answer::Cancel}};
    for (const Case& c : cases) {
        hotel::test::EnterOnRealBoxes enter(prompts);
        EXPECT_EQ(ui::msgBox("Sure?", ui::Icon::Question, "Message", c.buttons, c.enter), c.enter);
        EXPECT_EQ(enter.answered, QStringList{"Sure?"});
    }
}

TEST_F(Desktop, GuardedSaysWhatFailedInTheUsersWords)
{
    struct Case {
        const char* what;
        DbErrorKind kind;
        bool write;
        QString action;
        QString expected;
    } cases[] = {
        {"a refused read", DbErrorKind::Other, false, {},
         "The operation could not be completed: the database refused it."},
        {"a refused write", DbErrorKind::Other, true, {},
         "The operation could not be completed: the database refused it. Nothing was saved."},
        {"a time-out while saving a room", DbErrorKind::Timeout, true, "The room could not be saved",
         "The room could not be saved: the server did not answer in time. Nothing was saved."},
        {"a lost connection while reading", DbErrorKind::ConnectionLost, false, "The list could not be shown",
         "The list could not be shown: the connection to the database was lost."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.clear();
        EXPECT_FALSE(ui::guarded(
            [&] {
                DbError e("ERROR: duplicate key value violates unique constraint \"pk\"", "INSERT INTO t", c.kind);
                e.setDuringWrite(c.write);
                throw e;
            },
            c.action));
        prompts.expectError(c.expected);
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.lastTitle(), "Error...");
        EXPECT_EQ(prompts.lastText(), c.expected);
        // The database's own words are the detail, not the message.
        EXPECT_FALSE(prompts.lastText().contains("duplicate key"));
        EXPECT_TRUE(prompts.shown()[0].detail.contains("duplicate key"));
    }
    prompts.clear();
    prompts.expectError("The printer is out of paper");
    EXPECT_FALSE(ui::guarded([] { throw std::runtime_error("The printer is out of paper"); }, "The bill could not be printed"));
    EXPECT_EQ(prompts.lastText(), "The bill could not be printed.\n\nThe printer is out of paper");
    EXPECT_TRUE(ui::guarded([] {}));
    EXPECT_EQ(prompts.shown().size(), 1);
}

// A save refused because another workstation closed the day is no failure:
// it is told as a warning in its own words, whatever the action, and this
// workstation moves on to the date the save found.
TEST_F(Desktop, AClosedDayIsAWarningAndMovesTheWorkstationsDate)
{
    G().BusinessDate = QDate(2026, 12, 18);
    const DayClosedError closed(QDate(2026, 12, 18), QDate(2026, 12, 19));
    EXPECT_FALSE(ui::guarded([&] { throw closed; }, "The posting could not be saved"));
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.lastTitle(), "Warning");
    EXPECT_EQ(prompts.lastText(), "The day 18-Dec-2026 is closed; the business date is 19-Dec-2026.");
    EXPECT_EQ(G().BusinessDate, QDate(2026, 12, 19));
    EXPECT_EQ(ui::failureText(closed, "The posting could not be saved"),
              "The day 18-Dec-2026 is closed; the business date is 19-Dec-2026.");
}

TEST_F(Desktop, EntryConventions)
{
    QWidget w;
    auto* lay = new QVBoxLayout(&w);
    auto* a = new QLineEdit(&w);
    auto* b = new QLineEdit(&w);
    lay->addWidget(a);
    lay->addWidget(b);
    entry::enterOrder({a, b});
    entry::greyOnFocus(a);
    entry::defaultOnLeave(a);
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    a->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(a->hasFocus());
    EXPECT_EQ(a->palette().color(QPalette::Base), entry::focusColour());
    entry::pressEnter(a);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), b);
    entry::leave(a);
    EXPECT_EQ(a->text(), "N/A");
    EXPECT_EQ(a->palette().color(QPalette::Base), QColor(Qt::white));
    a->setText("typed");
    entry::leave(a);
    EXPECT_EQ(a->text(), "typed");
}

namespace {
void typeInto(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}
// A click as the window system delivers it: the focus comes first, then the press.
void clickInto(QWidget* w)
{
    w->setFocus(Qt::MouseFocusReason);
    const QPointF at(w->width() - 4, w->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
    QApplication::processEvents();
}
}  // namespace

// A box holding a placeholder or a default selects it when entered, by the
// mouse or by the program, so that typing replaces it ("N/ABD998877" was
// what came of typing a passport number into "N/A"); a box holding a real
// value is entered as always.
TEST_F(Desktop, APlaceholderIsSelectedWhenEnteredSoTypingReplacesIt)
{
    Form w;
    auto* lay = new QVBoxLayout(&w);
    struct Case {
        const char* holds;
        const char* typed;
        const char* after;
    } cases[] = {{"N/A", "BD998877", "BD998877"}, {"0", "12", "12"},   {"00", "3", "3"},
                 {"00.00", "1500", "1500"},       {"12", "3", "123"}, {"", "5", "5"}};
    QList<QLineEdit*> boxes;
    for (const Case& c : cases) {
        auto* e = new QLineEdit(QString::fromLatin1(c.holds), &w);
        lay->addWidget(e);
        boxes << e;
    }
    auto* withDefault = new QLineEdit(&w);
    lay->addWidget(withDefault);
    entry::defaultOnLeave(withDefault, QStringLiteral("NILL"));
    forms::show(&w);
    QApplication::setActiveWindow(&w);
    withDefault->setFocus();  // the boxes are entered from elsewhere
    QApplication::processEvents();
    for (int i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(cases[i].holds);
        clickInto(boxes[i]);
        ASSERT_TRUE(boxes[i]->hasFocus());
        typeInto(boxes[i], QString::fromLatin1(cases[i].typed));
        EXPECT_EQ(boxes[i]->text(), cases[i].after);
    }
    // Entered by the program (Enter in the box before, a refusal's focus).
    withDefault->setText("NILL");
    withDefault->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    typeInto(withDefault, "Late check-out");
    EXPECT_EQ(withDefault->text(), "Late check-out");
}

TEST_F(Desktop, SettingsFileEnvironmentAndCommandLine)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("hotel.ini");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[database]\ndriver=postgres\nhost=db1\nport=6000\nname=kal\nuser=tarn\n[report]\nhost=db2\n");
    }
    AppSettings s = loadSettings({"hotel", "--settings", file});
    EXPECT_EQ(s.database.backend, Backend::PostgreSQL);
    EXPECT_EQ(s.database.host, "db1");
    EXPECT_EQ(s.database.port, 6000);
    EXPECT_EQ(s.database.database, "kal");
    EXPECT_EQ(s.report.host, "db2");
    EXPECT_EQ(s.report.user, "tarn");  // the report connection defaults to the database's

    s = loadSettings({"hotel", "--settings=" + file, "--pg-host", "db9", "--driver", "sqlite", "--sqlite-path",
                      dir.filePath("x.db")});
    EXPECT_EQ(s.database.backend, Backend::SQLite);
    EXPECT_EQ(s.database.host, "db9");
    EXPECT_EQ(s.database.sqlitePath, dir.filePath("x.db"));

    EXPECT_THROW(loadSettings({"hotel", "--settings", dir.filePath("nofolder/missing.ini")}), std::runtime_error);
    EXPECT_THROW(loadSettings({"hotel", "--settings", file, "--driver", "oracle"}), std::runtime_error);
    if (geteuid() != 0) {  // root reads any file
        QFile::setPermissions(file, QFileDevice::Permissions());
        EXPECT_THROW(loadSettings({"hotel", "--settings", file}), std::runtime_error);
    }
}

// The fixtures' own check: a test that shows a prompt while a transaction is
// open fails, naming the prompt. Run here on a fixture of its own, so that the
// failure it reports can be caught and looked at.
namespace {
class AsksWhileSaving : public hotel::test::DbTest {
public:
    void TestBody() override {}
    void run(bool askFirst)
    {
        SetUp();
        if (askFirst)
        {
            ui::msgBox("Delete the room?", ui::Icon::Question, "Message", ui::Buttons::YesNo, ui::Answer::Yes);
            ui::ScriptedPrompter::takeQuestions();  // the test's own question: none of the program's
        }
        {
            Transaction t(database());
            database().exec("INSERT INTO tblDate(SDATE) VALUES(?)", {QDate(2026, 1, 2)});
            if (!askFirst)
                ui::inputBox("Delete the room?", "Message");
            t.commit();
        }
        ui::msgBox("Room deleted");
        TearDown();
    }
};
}  // namespace

TEST(PromptCheck, APromptWhileATransactionIsOpenFailsTheTest)
{
    AsksWhileSaving fixture;
    EXPECT_NONFATAL_FAILURE(fixture.run(false), "was shown while a transaction was open: \"Delete the room?\"");
}

TEST(PromptCheck, AskingBeforeTheTransactionOpensPasses)
{
    AsksWhileSaving fixture;
    fixture.run(true);
}

namespace {
// A test that asks one question as a window of the program would.
class AsksAQuestion : public hotel::test::DbTest {
public:
    void TestBody() override {}
    void run(const QString& text, ui::Buttons buttons, ui::Answer enter)
    {
        SetUp();
        ui::msgBox(text, ui::Icon::Question, QStringLiteral("Message"), buttons, enter);
        TearDown();
    }
};
}  // namespace

TEST(PromptCheck, AQuestionAskedWithAnotherDefaultThanItsRowFailsTheTest)
{
    struct Case {
        const char* text;
        ui::Buttons buttons;
        ui::Answer enter;
        const char* failure;  // empty: the test passes
    } cases[] = {
        {"Are you sure to your payment style...???", ui::Buttons::YesNo, ui::Answer::Yes,
         "was asked with Yes/No, default Yes; its row gives Yes/No, default No"},
        {"Are you sure to your payment style...???", ui::Buttons::YesNo, ui::Answer::No, ""},
        {"'YES' to check-in this reservation\n'NO' to save information in profile", ui::Buttons::YesNoCancel,
         ui::Answer::Yes, "default Yes; its row gives Yes/No/Cancel, default Cancel"},
        {"Sorry Record Not Found", ui::Buttons::YesNo, ui::Answer::Yes, "its row gives OK/Cancel, default OK"},
        {"The Room 101 is booked for the date, do you want to show detail...???", ui::Buttons::YesNo, ui::Answer::No,
         ""},
        {"Shall we dance?", ui::Buttons::YesNo, ui::Answer::No, "is not in the table of questions"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        AsksAQuestion fixture;
        if (*c.failure)
            EXPECT_NONFATAL_FAILURE(fixture.run(QString::fromUtf8(c.text), c.buttons, c.enter), c.failure);
        else
            fixture.run(QString::fromUtf8(c.text), c.buttons, c.enter);
    }
}

// The item look-up's not-found question is each desk's own: the bar's and
// the bakery's answer No, every other window's Yes.
TEST(PromptCheck, TheNotFoundQuestionsRowIsTheAskingWindows)
{
    const QString text = QStringLiteral("Sorry item not foud,do you want to continue ?");
    struct Case {
        const char* window;
        ui::Answer enter;
    } cases[] = {{"frmRestOrderK", ui::Answer::No}, {"frmRestOrderB", ui::Answer::No},
                 {"frmRestOrder", ui::Answer::Yes},  {"frmRestOrderR", ui::Answer::Yes},
                 {"frmRestOrderS", ui::Answer::Yes}, {"frmSPAOrder", ui::Answer::Yes},
                 {"frmGFOrder", ui::Answer::Yes},    {"", ui::Answer::Yes}};
    for (const Case& c : cases) {
        const hotel::test::QuestionRow* row = hotel::test::questionRowOf(QString::fromLatin1(c.window), text);
        ASSERT_NE(row, nullptr) << c.window;
        EXPECT_EQ(row->enter, c.enter) << c.window;
    }
    // The bakery's amount questions too; a rebill window's take their first button.
    const QString empty = QStringLiteral("Amount is Empty\nDo You Want To Put Amount?");
    ASSERT_NE(hotel::test::questionRowOf(QStringLiteral("frmRestOrderB"), empty), nullptr);
    EXPECT_EQ(hotel::test::questionRowOf(QStringLiteral("frmRestOrderB"), empty)->enter, ui::Answer::No);
    ASSERT_NE(hotel::test::questionRowOf(QStringLiteral("frmRestRebillB"), empty), nullptr);
    EXPECT_EQ(hotel::test::questionRowOf(QStringLiteral("frmRestRebillB"), empty)->enter, ui::Answer::Yes);
}

// The one test of an amount typed into a box reads its whole text: a text
// that is no number is refused naming the box, never read by its leading
// digits; the amount the save then takes is the one the test read.
TEST_F(Desktop, AnAmountBoxIsReadWholeAndATextThatIsNoNumberIsRefusedNamingIt)
{
    QLineEdit box;
    const struct {
        const char* typed;
        AmountFloor floor;
        const char* refusal;  // empty: accepted
        const char* amount;   // what boxAmount reads when accepted
    } cases[] = {
        {"1500.50", AmountFloor::AboveZero, "", "1500.5"},
        {" 1,500 ", AmountFloor::AboveZero, "", "1500"},  // grouped as typed: 1500, not 1
        {"1,23,456.50", AmountFloor::Any, "", "123456.5"},
        {"", AmountFloor::ZeroOrMore, "", "0"},
        {"N/A", AmountFloor::ZeroOrMore, "", "0"},
        {"-50", AmountFloor::Any, "", "-50"},
        {"12abc", AmountFloor::AboveZero, "Amount must be a number from 0 to 999999999999.99 ...!!!", ""},
        {" 12.5 Tk", AmountFloor::ZeroOrMore, "Amount must be a number from 0 to 999999999999.99 ...!!!", ""},
        {"1e18", AmountFloor::AboveZero, "Amount must be a number from 0 to 999999999999.99 ...!!!", ""},
        {"abc", AmountFloor::ZeroOrMore, "Amount must be a number from 0 to 999999999999.99 ...!!!", ""},
        {"NaN", AmountFloor::AboveZero, "Amount must be a number from 0 to 999999999999.99 ...!!!", ""},
        {"inf", AmountFloor::Any,
         "Amount must be a number from -999999999999.99 to 999999999999.99 ...!!!", ""},
        {"1,5,0", AmountFloor::AboveZero, "Amount must be a number from 0 to 999999999999.99 ...!!!", ""},
        {"0.0000001", AmountFloor::ZeroOrMore, "Amount must be a number from 0 to 999999999999.99 ...!!!", ""},
        {"-5", AmountFloor::ZeroOrMore, "The Amount can not be less than 0 ...!!!", ""},
        {"", AmountFloor::AboveZero, "The Amount must be more than 0 ...!!!", ""},
        {"1000000000000", AmountFloor::AboveZero, "The Amount can not be more than 9,99,99,99,99,999.99 ...!!!", ""},
        {"99999999999999999999", AmountFloor::Any, "The Amount can not be more than 9,99,99,99,99,999.99 ...!!!", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        box.setText(QString::fromLatin1(c.typed));
        prompts.clear();
        const bool accepted = entry::amountAccepted(&box, "Amount", c.floor);
        EXPECT_EQ(accepted, *c.refusal == '\0');
        EXPECT_EQ(prompts.texts(), *c.refusal ? QStringList{QString::fromLatin1(c.refusal)} : QStringList{});
        if (accepted) {
            EXPECT_EQ(entry::boxAmount(&box), *Money::parse(QString::fromLatin1(c.amount)));
        }
    }
}

// A whole number typed into a box (a room, a count) is read whole within its
// bounds, else refused naming the box.
TEST_F(Desktop, AWholeNumberBoxIsReadWholeWithinItsBounds)
{
    QLineEdit box;
    for (const char* typed : {"101abc", "1e18", "abc", "NaN", "inf", "-5", "1,0,1", "", "32768", "101.5"}) {
        SCOPED_TRACE(typed);
        box.setText(QString::fromLatin1(typed));
        prompts.clear();
        EXPECT_FALSE(entry::wholeAccepted(&box, "Room No", 1, entry::kLargestRoomNo).has_value());
        EXPECT_EQ(prompts.texts(), QStringList{"Room No must be a number from 1 to 32767, without decimals ...!!!"});
        EXPECT_FALSE(entry::wholeIn(QString::fromLatin1(typed), 1, entry::kLargestRoomNo).has_value());
    }
    box.setText(" 1,010 ");
    EXPECT_EQ(entry::wholeAccepted(&box, "Room No", 1, entry::kLargestRoomNo).value_or(-1), 1010);
}

// A working window's load puts it at the area's corner; run again while the
// window is shown (a Refresh, the reopening after a save), the window stays
// under its sub-window's title bar and the sub-window goes to the corner,
// kept within the area.
TEST_F(Desktop, AShownWindowPlacedAgainMovesItsSubWindowNotItselfWithin)
{
    QMdiArea area;
    area.resize(1000, 700);
    area.show();
    forms::setMdiArea(&area);
    QApplication::setActiveWindow(&area);
    auto* f = new Form;
    f->setWindowTitle(QStringLiteral("Menu Entry...."));
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->resize(400, 300);
    forms::show(f);
    QApplication::processEvents();
    auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    ASSERT_NE(sub, nullptr);
    const QRect within = f->geometry();
    ASSERT_GT(within.top(), 0);  // below the title bar
    sub->move(120, 80);

    f->move(0, 0);
    QApplication::processEvents();
    EXPECT_EQ(f->geometry(), within);
    EXPECT_EQ(sub->pos(), QPoint(0, 0));

    f->move(5000, 40);
    QApplication::processEvents();
    EXPECT_EQ(f->geometry(), within);
    EXPECT_EQ(sub->pos(), QPoint(area.viewport()->width() - sub->width(), 40));
    f->Unload();
    QApplication::processEvents();
    forms::setMdiArea(nullptr);
}

// Closing a working window brings back the window it was opened from (the
// Admin window that opened Room Entry), not whichever window the area would
// activate next (the room chart, older); a window closed while another was
// in front leaves that one in front.
TEST_F(Desktop, ClosingAWindowBringsBackTheWindowItWasOpenedFrom)
{
    QMdiArea area;
    area.resize(1000, 700);
    area.show();
    forms::setMdiArea(&area);
    QApplication::setActiveWindow(&area);
    auto open = [](const char* title) {
        auto* f = new Form;
        f->setWindowTitle(QString::fromLatin1(title));
        f->setAttribute(Qt::WA_DeleteOnClose);
        forms::show(f);
        QApplication::processEvents();
        return f;
    };
    auto subOf = [](Form* f) { return qobject_cast<QMdiSubWindow*>(f->parentWidget()); };
    Form* chart = open("Room Chart");
    Form* admin = open("Admin");
    Form* rooms = open("Room Entry");
    Form* folio = open("Service Entry");
    area.setActiveSubWindow(subOf(chart));
    area.setActiveSubWindow(subOf(rooms));
    QApplication::processEvents();
    rooms->Unload();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(area.activeSubWindow(), subOf(admin));

    // Service Entry, opened from Room Entry, is closed while the chart is in front.
    area.setActiveSubWindow(subOf(chart));
    QApplication::processEvents();
    folio->Unload();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(area.activeSubWindow(), subOf(chart));
    forms::setMdiArea(nullptr);
}

// A window shown again from another returns to the one that showed it last
// (Duplicate Bill, opened once from the Admin window, then from Service
// Entry's check-out), and a window whose opener has closed meanwhile
// returns to the window that one came from (the held-bill receive's
// receipt), not to whichever the area would activate next.
TEST_F(Desktop, AWindowReturnsToTheWindowThatShowedItLastOrToThatOnesOpener)
{
    QMdiArea area;
    area.resize(1000, 700);
    // The area's own choice on a close: the window active before, which
    // is never the one wanted here.
    area.setActivationOrder(QMdiArea::ActivationHistoryOrder);
    area.show();
    forms::setMdiArea(&area);
    QApplication::setActiveWindow(&area);
    auto show = [](Form* f) {
        forms::show(f);
        QApplication::processEvents();
    };
    auto open = [&](const char* title) {
        auto* f = new Form;
        f->setWindowTitle(QString::fromLatin1(title));
        f->setAttribute(Qt::WA_DeleteOnClose);
        show(f);
        return f;
    };
    auto closed = [](Form* f) {
        f->Unload();
        QApplication::processEvents();
        QApplication::processEvents();
    };
    auto subOf = [](Form* f) { return qobject_cast<QMdiSubWindow*>(f->parentWidget()); };
    Form* admin = open("Admin");
    Form* service = open("Service Entry");
    area.setActiveSubWindow(subOf(admin));
    Form* duplicate = open("Duplicate Bill");
    area.setActiveSubWindow(subOf(service));
    QApplication::processEvents();
    show(duplicate);
    ASSERT_EQ(area.activeSubWindow(), subOf(duplicate));
    closed(duplicate);
    EXPECT_EQ(area.activeSubWindow(), subOf(service));

    Form* profile = open("Guest Profile");
    area.setActiveSubWindow(subOf(service));
    QApplication::processEvents();
    Form* hold = open("Hold Bill Receive");
    Form* receipt = open("Receipt");
    // The receive's window goes while its receipt stays.
    area.setActiveSubWindow(subOf(hold));
    closed(hold);
    area.setActiveSubWindow(subOf(profile));
    area.setActiveSubWindow(subOf(receipt));
    QApplication::processEvents();
    closed(receipt);
    EXPECT_EQ(area.activeSubWindow(), subOf(service));
    forms::setMdiArea(nullptr);
}

namespace {
// A window with a frame of `rows` boxes that its handlers show later.
class frmWithFrame : public Form {
public:
    explicit frmWithFrame(int rows, bool own = false) : m_own(own)
    {
        auto* v = new QVBoxLayout(this);
        v->addWidget(new QLineEdit(this));
        frame = new QGroupBox(QStringLiteral("Payment"), this);
        auto* f = new QVBoxLayout(frame);
        for (int i = 0; i < rows; ++i)
            f->addWidget(boxes.emplace_back(new QLineEdit(frame)));
        v->addWidget(frame);
        frame->hide();
        setAttribute(Qt::WA_DeleteOnClose);
    }
    bool isTopLevelForm() const override { return m_own; }
    bool rowsWhole() const
    {
        for (QLineEdit* b : boxes)
            if (b->height() < b->sizeHint().height())
                return false;
        return true;
    }
    QGroupBox* frame;
    std::vector<QLineEdit*> boxes;

private:
    bool m_own;
};

}  // namespace

// A frame shown after the window was laid out grows the window to what its
// layout needs, within the area (moved up to stay inside it), never past
// it, and never shrinks it when the frame hides again; a window of its own
// grows within the screen.
TEST_F(Desktop, AWindowGrowsWithTheFrameItShowsWithinTheArea)
{
    QMdiArea area;
    area.resize(1000, 500);
    area.show();
    forms::setMdiArea(&area);
    const QRect room(QPoint(0, 0), area.viewport()->size());

    auto* f = new frmWithFrame(8);
    f->move(0, 150);  // where its load puts it
    forms::show(f);
    settle();
    auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    ASSERT_NE(sub, nullptr);
    const int before = sub->height();
    f->frame->show();
    settle();
    EXPECT_GT(sub->height(), before);
    EXPECT_GE(f->height(), f->minimumSizeHint().height());
    EXPECT_TRUE(f->rowsWhole());
    EXPECT_TRUE(room.contains(sub->geometry())) << sub->y() << " + " << sub->height();
    const QSize grown = sub->size();
    f->frame->hide();
    settle();
    EXPECT_EQ(sub->size(), grown);
    f->Unload();
    settle();

    // More rows than the area holds: as high as the area, inside it.
    auto* tall = new frmWithFrame(40);
    forms::show(tall);
    settle();
    tall->frame->show();
    settle();
    sub = qobject_cast<QMdiSubWindow*>(tall->parentWidget());
    EXPECT_EQ(sub->height(), room.height());
    EXPECT_TRUE(room.contains(sub->geometry()));
    tall->Unload();
    forms::setMdiArea(nullptr);
    settle();

    auto* own = new frmWithFrame(8, true);
    forms::show(own);
    settle();
    own->frame->show();
    settle();
    EXPECT_TRUE(own->rowsWhole());
    EXPECT_TRUE(own->screen()->availableGeometry().contains(own->frameGeometry()));
    own->close();
    settle();
}

// A grid's editor floats exactly over the current cell, wherever the grid
// stands in its window and however far it is scrolled; a control placed so
// takes the focus, an editor placed so leaves it where it was.
TEST_F(Desktop, AnEditorPlacedOnAGridCellCoversExactlyThatCell)
{
    QWidget window;
    window.resize(600, 400);
    auto* grid = new QTableWidget(30, 4, &window);
    grid->setGeometry(37, 53, 400, 220);
    auto* editor = new QLineEdit(&window);
    auto* picker = new QLineEdit(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    grid->setFocus();
    settle();
    for (const auto& [row, column] : {std::pair{0, 0}, std::pair{2, 1}, std::pair{25, 3}}) {
        SCOPED_TRACE(std::to_string(row) + "," + std::to_string(column));
        grid->setCurrentCell(row, column);
        grid->scrollTo(grid->model()->index(row, column));
        settle();
        const QRect cell = grid->visualRect(grid->currentIndex());
        const QRect onScreen(grid->viewport()->mapToGlobal(cell.topLeft()), cell.size());
        PlaceEditorOnCell(editor, grid);
        EXPECT_EQ(QRect(editor->mapToGlobal(QPoint(0, 0)), editor->size()), onScreen);
        EXPECT_FALSE(editor->hasFocus());
        PlaceControlOnCell(picker, grid);
        settle();
        EXPECT_EQ(QRect(picker->mapToGlobal(QPoint(0, 0)), picker->size()), onScreen);
        EXPECT_TRUE(picker->hasFocus());
        grid->setFocus();
    }
}
