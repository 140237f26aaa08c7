// Every connection of the program's code to a signal runs its handler
// guarded (onSignal, desktop/formkit.h): what a handler throws is stopped at
// the handler, shown and logged, and never unwinds through Qt's own code.
// The helper's own behaviour, then a scan of the sources: a connection made
// past it fails, naming the file and the line.

#include "desktop/application.h"
#include "desktop/formkit.h"
#include "support/windowtest.h"

#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

#include <stdexcept>
#include "support/sourcefiles.h"

using namespace hotel;

namespace {

class Connections : public test::UiTest {};

class Handlers : public QWidget {
public:
    QStringList ran;
    void noArguments() { ran << QStringLiteral("none"); }
    void index(int i)
    {
        ran << QString::number(i);
        if (i == 2)
            throw std::runtime_error("no such entry");
    }
};

}  // namespace

// The handler takes as many of the signal's arguments as it declares; a
// member function runs on its context; a throw, from any of them, is stopped
// at the handler (never at the application object) and named in the box by
// the action the connection gives.
TEST_F(Connections, AHandlerTakesTheArgumentsItDeclaresAndItsFailureIsStoppedAtIt)
{
    Handlers w;
    auto* combo = new QComboBox(&w);
    combo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    auto* box = new QLineEdit(&w);
    onSignal(combo, &QComboBox::activated, &w, &Handlers::index);
    onSignal(combo, &QComboBox::activated, &w, &Handlers::noArguments);
    onSignal(box, &QLineEdit::textChanged, &w, [&w](const QString& t) { w.ran << t; });
    onSignal(box, &QLineEdit::textChanged, &w, [](const QString& t) {
        if (t == QLatin1String("x"))
            throw std::overflow_error("Money: amount out of range");
    }, QStringLiteral("The line could not be priced"));
    onSignal(box, &QLineEdit::textChanged, [&w] { w.ran << QStringLiteral("sender's"); });

    const int atNotify = ui::Application::stoppedFailures();
    const int stopped = ui::failuresStopped();
    emit combo->activated(1);
    box->setText(QStringLiteral("y"));
    EXPECT_EQ(w.ran, QStringList({"1", "none", "y", "sender's"}));
    EXPECT_TRUE(prompts.shown().isEmpty());

    prompts.expectError("no such entry");
    prompts.expectError("The line could not be priced");
    emit combo->activated(2);
    box->setText(QStringLiteral("x"));
    EXPECT_EQ(ui::failuresStopped(), stopped + 2);
    EXPECT_EQ(ui::Application::stoppedFailures(), atNotify);
    EXPECT_EQ(shownMessagesOf(prompts),
              QStringList({"Error...: no such entry", "Error...: The line could not be priced.\n\nMoney: amount out of range"}));
    // Every handler of a signal ran, the ones after a failed one too.
    EXPECT_EQ(w.ran, QStringList({"1", "none", "y", "sender's", "2", "none", "x", "sender's"}));
}

namespace {

// A call of Qt's connect, qualified or not; not a member or a function of
// another class of that name.
const QRegularExpression& connectCall()
{
    static const QRegularExpression call(QStringLiteral(R"((?<![\w.>:])(?:QObject\s*::\s*)?connect\s*\()"));
    return call;
}

const QRegularExpression& laterCall()
{
    static const QRegularExpression call(QStringLiteral(R"(\b(singleShot|invokeMethod)\s*\()"));
    return call;
}

// Every connect( call under src/ outside the helper, and every timer or
// queued call of a window's code past runLater, as "file:line".
QStringList bareConnections()
{
    // A logic library links no window kit; what it connects is listed
    // here with the reason it cannot throw.
    static const QStringList allowed = {
        // Closing the report engine's own connection at quit: a reset and a
        // clear, nothing that throws.
        QStringLiteral("reportengine/report.cpp"),
    };
    // The night audit tells the main window, which it may not link, to show
    // the new date by the name of its timer handler: a direct call.
    static const QStringList allowedLater = {QStringLiteral("nightaudit/windows/nightauditwindows.cpp")};
    const QDir src(QStringLiteral(HOTEL_SOURCE_DIR "/src"));
    QStringList found;
    QDirIterator it(src.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = src.relativeFilePath(path);
        if (rel == QLatin1String("desktop/formkit.h"))
            continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            const QString code = lines[i].section(QStringLiteral("//"), 0, 0);
            if (code.contains(connectCall()) && !allowed.contains(rel))
                found << rel + QLatin1Char(':') + QString::number(i + 1);
            // A window's code run later by a timer or a queued call goes
            // through runLater; Qt's own slot (an event loop's quit) needs
            // no guard.
            if (rel.contains(QLatin1String("/windows/")) && code.contains(laterCall())
                && !code.contains(QLatin1String("&QEventLoop::quit")) && !allowedLater.contains(rel))
                found << rel + QLatin1Char(':') + QString::number(i + 1);
        }
    }
    return found;
}

}  // namespace

TEST(ConnectionScan, NoSignalIsConnectedPastTheGuard)
{
    ASSERT_TRUE(QDir(QStringLiteral(HOTEL_SOURCE_DIR "/src/desktop")).exists());
    EXPECT_EQ(bareConnections().join(QLatin1Char('\n')).toStdString(), "")
        << "connect the handler through onSignal (desktop/formkit.h): a handler connected past it lets what it "
           "throws unwind through Qt's own code";
}

TEST(ConnectionScan, TheScanFindsEveryShapeOfACall)
{
    const QRegularExpression& call = connectCall();
    for (const char* text : {"connect(a, &A::b, this, f);", "QObject::connect(a, &A::b, f);", "    connect (a,"})
        EXPECT_TRUE(QString::fromLatin1(text).contains(call)) << text;
    for (const char* text : {"onSignal(a, &A::b, this, f);", "disconnect(a, nullptr);", "db.connect(x);",
                             "reconnect(x)", "Database::connect(s)"})
        EXPECT_FALSE(QString::fromLatin1(text).contains(call)) << text;
}

namespace {

// A connection to a list's, grid's or tree's click or to its current line
// moving, as "file:line", outside the kit that picks a line (desktop/
// linepick.h). The grids that edit their cells in place put the editor on
// every cell the current cell moves to, by a key as by a click: they pick
// no line.
QStringList linePicksPastTheKitInSources()
{
    static const QRegularExpression pick(QStringLiteral(
        R"(&Q(ListWidget|TableWidget|TreeWidget)::(itemClicked|itemPressed|cellClicked|cellPressed|currentRowChanged|)"
        R"(currentItemChanged|currentCellChanged|itemSelectionChanged)\b|&Q(AbstractItemView|ListView|TableView|TreeView)::)"
        R"((clicked|pressed)\b)"));
    static const QStringList cellEditors = {QStringLiteral("sales/windows/daysheetwindow.cpp"),
                                            QStringLiteral("reservationcharts/windows/frmnewroomcontrol.cpp")};
    QStringList found;
    for (const test::SourceFile& file : test::sourceFiles()) {
        if (file.path == QLatin1String("desktop/linepick.h") || cellEditors.contains(file.path))
            continue;
        const QStringList lines = file.lines();
        for (int i = 0; i < lines.size(); ++i)
            if (test::codeOf(lines[i]).contains(pick))
                found << file.path + QLatin1Char(':') + QString::number(i + 1);
    }
    return found;
}

}  // namespace

TEST(ConnectionScan, EveryListsPickGoesThroughTheLinePickKit)
{
    ASSERT_TRUE(QFile::exists(QStringLiteral(HOTEL_SOURCE_DIR "/src/desktop/linepick.h")));
    EXPECT_EQ(linePicksPastTheKitInSources().join(QLatin1Char('\n')).toStdString(), "")
        << "connect the pick through formkit::onPick (desktop/linepick.h): a list's click connected past it picks "
           "nothing by the keys, and a handler of its current line moving picks at every fill";
}
