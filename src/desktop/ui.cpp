#include "desktop/ui.h"

#include "core/businessdate.h"
#include "core/db.h"
#include "core/errorlog.h"
#include "core/globals.h"
#include "desktop/datetick.h"
#include "desktop/filedialog.h"
#include "desktop/forms.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QInputDialog>
#include <QMainWindow>
#include <QPointer>
#include <QScopedValueRollback>

#include <QScreen>
#include <QTimer>
#include <QMessageBox>
#include <QProgressDialog>
#include <QThread>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <stdexcept>

namespace hotel::ui {

static Prompter* g_prompter = nullptr;

void setPrompter(Prompter* p) { g_prompter = p; }

Prompter& prompter()
{
    static ScreenPrompter screen;
    return g_prompter ? *g_prompter : screen;
}

QVector<Answer> buttonsOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return {Answer::Ok};
    case Buttons::OkCancel: return {Answer::Ok, Answer::Cancel};
    case Buttons::YesNo: return {Answer::Yes, Answer::No};
    case Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::RetryCancel: return {Answer::Retry, Answer::Cancel};
    }
    return {Answer::Ok};
}

namespace {
int g_messagesShown = 0;
}

int messagesShown() { return g_messagesShown; }

Answer msgBox(const QString& text, Icon icon, const QString& title)
{
    return msgBox(text, icon, title, Buttons::Ok, Answer::Ok);
}

Answer msgBox(const QString& text, Icon icon, const QString& title, Buttons buttons, Answer defaultButton,
              const QString& detail)
{
    if (!buttonsOf(buttons).contains(defaultButton))
        throw std::logic_error(
            QStringLiteral("The box \"%1\" names a default it does not offer").arg(text).toStdString());
    ++g_messagesShown;
    return prompter().message(title, text, icon, buttons, defaultButton, detail);
}

QString inputBox(const QString& prompt, const QString& title, const QString& initial)
{
    ++g_messagesShown;
    return prompter().input(title, prompt, initial);
}

// A dialog centred across its screen by the size it opens at, at the top it has.
static void centreOnItsScreen(QDialog& dialog)
{
    const QScreen* s = dialog.screen();
    if (!s || dialog.isVisible())
        return;
    if (!dialog.testAttribute(Qt::WA_Resized))
        dialog.adjustSize();
    const QRect screen = s->availableGeometry();
    dialog.move(screen.left() + qMax(0, (screen.width() - dialog.frameGeometry().width()) / 2), dialog.y());
}

int execDialog(QDialog& dialog)
{
    // A registered dialog runs only as its opening's (windows::open).
    if (!windows::mayShow(&dialog))
        return QDialog::Rejected;
    // A list that read the files it shows would drop the database's locks
    // (desktop/filedialog.h).
    if (!listsFilesByName(dialog))
        throw std::logic_error(QStringLiteral("The dialog %1 lists files other than by name: a file dialog is a "
                                              "ui::FileDialog, a print dialog a ui::PrintDialog")
                                   .arg(dialog.objectName())
                                   .toStdString());
    // A dialog its load centres (CenterForm) is centred across its screen
    // by the size it opens at, at the top its load gave it: the load knows
    // neither.
    if (dialog.property(forms::kCentredAcross).toBool())
        centreOnItsScreen(dialog);
    ++g_messagesShown;
    return prompter().exec(dialog);
}

QString failureText(const DbError& e, const QString& action)
{
    // A closed day, a full disk and a database file replaced under the
    // workstation are told whole, in their own words.
    if (e.kind() == DbErrorKind::DayClosed || e.kind() == DbErrorKind::DiskFull
        || e.kind() == DbErrorKind::FileReplaced)
        return e.message();
    QString text = (action.isEmpty() ? QStringLiteral("The operation could not be completed") : action)
        + QStringLiteral(": ") + e.plainReason() + QLatin1Char('.');
    if (e.duringWrite())
        text += QStringLiteral(" Nothing was saved.");
    if (e.kind() == DbErrorKind::Damaged)
        text += QStringLiteral("\n\n") + damagedDatabaseAdvice();
    return text;
}

namespace {
std::atomic<int> g_failuresStopped{0};
// Set while guarded() shows its failure box, so that the script records it
// as one whatever its title.
bool g_showingFailure = false;

constexpr const char* kFailureTitle = "hotelFailureTitle";
constexpr const char* kFailureIcon = "hotelFailureIcon";

// The handlers running, innermost last (the GUI thread's): a guarded() with
// no context of its own shows the box of the handler it runs in.
QVector<QPointer<QObject>>& handlerContexts()
{
    static QVector<QPointer<QObject>> contexts;
    return contexts;
}

FailureBox currentFailureBox()
{
    const QVector<QPointer<QObject>>& contexts = handlerContexts();
    for (auto i = contexts.crbegin(); i != contexts.crend(); ++i)
        if (*i)
            return failureBoxOf(i->data());
    return {QStringLiteral("Error..."), Icon::Critical};
}

void showFailure(const QString& text, const QString& detail = {})
{
    const FailureBox box = currentFailureBox();
    const QScopedValueRollback showing(g_showingFailure, true);
    msgBox(text, box.icon, box.title, Buttons::Ok, Answer::Ok, detail);
}
}  // namespace

int failuresStopped() { return g_failuresStopped.load(); }

void setFailureBox(QWidget* window, const FailureBox& box)
{
    window->setProperty(kFailureTitle, box.title);
    window->setProperty(kFailureIcon, int(box.icon));
}

FailureBox failureBoxOf(const QObject* context)
{
    for (const QObject* o = context; o; o = o->parent()) {
        const QVariant title = o->property(kFailureTitle);
        if (!title.isValid())
            continue;
        const auto* w = qobject_cast<const QWidget*>(o);
        return {title.toString().isEmpty() && w ? w->windowTitle() : title.toString(),
                Icon(o->property(kFailureIcon).toInt())};
    }
    return {QStringLiteral("Error..."), Icon::Critical};
}

bool guarded(const QObject* context, const std::function<void()>& body, const QString& action)
{
    handlerContexts().push_back(QPointer<QObject>(const_cast<QObject*>(context)));
    struct Pop {
        ~Pop() { handlerContexts().pop_back(); }
    } pop;
    return guarded(body, action);
}

namespace {
// Not a failure: the day was closed at another workstation. This one moves
// on to the new date at once, so that the next save books on it, instead of
// at the next refresh.
void tellDayClosed(const DayClosedError& e)
{
    G().BusinessDate = e.businessDate();
    msgBox(e.message(), Icon::Information, QStringLiteral("Warning"));
    // The date read afresh is told to every window that shows it, as the
    // main window's beat tells it: a box or label left on the closed day
    // would date the next save by it.
    businessDateRead();
}
}  // namespace

bool dayStillOpen()
{
    if (!G().DbConnection)
        return true;
    try {
        refuseClosedDay(*G().DbConnection, G().BusinessDate);
        return true;
    } catch (const DayClosedError& e) {
        tellDayClosed(e);
    }
    return false;
}

bool guarded(const std::function<void()>& body, const QString& action)
{
    try {
        body();
        return true;
    } catch (const DayClosedError& e) {
        tellDayClosed(e);
    } catch (const DbError& e) {
        // Counted before the box: a box's own handlers may run while it is up.
        ++g_failuresStopped;
        showFailure(failureText(e, action), e.message());
    } catch (const std::exception& e) {
        ++g_failuresStopped;
        // A database failure was logged where it happened; anything else
        // is a fault the administrator should hear of.
        const QString what = QString::fromUtf8(e.what());
        errorlog::unexpectedException(action.isEmpty() ? QStringLiteral("a handler") : action, what);
        showFailure(action.isEmpty() ? what : action + QStringLiteral(".\n\n") + what);
    }
    return false;
}

// ---------------------------------------------------------------- the front

static bool isPopupLike(const QWidget* w)
{
    const Qt::WindowType t = w->windowType();
    return t == Qt::Popup || t == Qt::ToolTip || t == Qt::SplashScreen || t == Qt::Desktop;
}

// A box or dialog that waits for an answer; a window of the program made
// modal (Room Type Entry) is a working window and comes and goes as one.
static bool isPrompt(const QWidget* w) { return w && qobject_cast<const QDialog*>(w) && w->isModal(); }

QWidget* promptOver(const QWidget* w)
{
    QWidget* m = QApplication::activeModalWidget();
    if (!m || !m->isVisible() || !isPrompt(m))
        return nullptr;
    if (w && (m == w || m == w->window() || m->isAncestorOf(w)))
        return nullptr;
    return m;
}

namespace {

// The one filter behind keepPromptsInFront().
class PromptsInFront : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if ((t != QEvent::Show && t != QEvent::ZOrderChange && t != QEvent::WindowActivate) || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow() || isPopupLike(w))
            return false;
        if (t == QEvent::Show && isPrompt(w)) {
            // Once it is on the screen: the box itself takes the front.
            later(w);
            return false;
        }
        QWidget* m = promptOver(w);
        if (!m || m->isAncestorOf(w))
            return false;
        // Another window came up while a box waits: the box goes over it at
        // once (the stack without a window manager) and takes the activation
        // back once this one is done (with one).
        if (t != QEvent::Show)
            m->raise();
        later(m);
        return false;
    }

private:
    void later(QWidget* w)
    {
        QTimer::singleShot(0, w, [p = QPointer<QWidget>(w)] {
            if (!p || !p->isVisible())
                return;
            p->raise();
            if (QApplication::activeWindow() != p)
                p->activateWindow();
        });
    }
};

}  // namespace

void keepPromptsInFront()
{
    static PromptsInFront* filter = nullptr;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new PromptsInFront(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

QWidget* promptParent()
{
    // Never a minimised window (the main window while a day closes): a
    // window manager hides a box with the window it belongs to, and the
    // program would wait on a box nobody sees. Then the box stands alone.
    const auto onScreen = [](QWidget* w) { return w && w->isVisible() && !w->window()->isMinimized(); };
    if (QWidget* m = QApplication::activeModalWidget(); onScreen(m))
        return m;
    if (QWidget* a = QApplication::activeWindow(); onScreen(a))
        return a;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && onScreen(w))
            return w;
    return nullptr;
}

// ---------------------------------------------------------------- screen

// A prompt while rows are locked keeps other workstations waiting for as long
// as the box stays open. The program goes on (the user still has to answer),
// but says so where a developer or an administrator will see it.
static void warnIfInTransaction(const char* kind, const QString& text)
{
    if (openTransactionCount() > 0)
        std::fprintf(stderr, "warning: %s shown while a transaction is open: %s\n", kind, qPrintable(text));
}

static QMessageBox::StandardButton standardButton(Answer a)
{
    switch (a) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Retry: return QMessageBox::Retry;
    }
    return QMessageBox::Ok;
}

Answer ScreenPrompter::message(const QString& title, const QString& text, Icon icon, Buttons buttons,
                               Answer defaultButton, const QString& detail)
{
    warnIfInTransaction("a message box", text);
    QMessageBox::Icon qi = QMessageBox::NoIcon;
    switch (icon) {
    case Icon::Information: qi = QMessageBox::Information; break;
    case Icon::Warning: qi = QMessageBox::Warning; break;
    case Icon::Critical: qi = QMessageBox::Critical; break;
    case Icon::Question: qi = QMessageBox::Question; break;
    case Icon::None: break;
    }
    QMessageBox::StandardButtons sb;
    for (Answer a : buttonsOf(buttons))
        sb |= standardButton(a);
    keepPromptsInFront();
    QMessageBox box(qi, title, text, sb, promptParent());
    box.setDefaultButton(standardButton(defaultButton));
    if (!detail.isEmpty())
        box.setDetailedText(detail);
    switch (box.exec()) {
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    default: return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
}

QString ScreenPrompter::input(const QString& title, const QString& prompt, const QString& initial)
{
    warnIfInTransaction("an input box", prompt);
    bool ok = false;
    keepPromptsInFront();
    QString s = QInputDialog::getText(promptParent(), title, prompt, QLineEdit::Normal, initial, &ok);
    return ok ? s : QString();
}

int ScreenPrompter::exec(QDialog& dialog)
{
    warnIfInTransaction("a dialog", dialog.windowTitle());
    keepPromptsInFront();
    return dialog.exec();
}

// ---------------------------------------------------------------- scripted

QStringList ScriptedPrompter::texts() const
{
    QStringList l;
    for (const Shown& s : m_shown)
        l << s.text;
    return l;
}

QVector<ScriptedPrompter::Shown>& ScriptedPrompter::questionsOfAll()
{
    static QVector<Shown> questions;
    return questions;
}

QVector<ScriptedPrompter::Shown> ScriptedPrompter::takeQuestions()
{
    QVector<Shown> out;
    out.swap(questionsOfAll());
    return out;
}

// The registered window a widget is in: its name, or the empty text.
static QString registeredWindowOf(QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && windows::isInstalled(w->objectName()))
            return w->objectName();
    return {};
}

// The registered window that asks: the one the focus is in; where no window
// is active (offscreen), the one whose window holds the focus it would give
// back; else the one registered window shown. Empty when none is known.
static QString askingWindow()
{
    if (QString name = registeredWindowOf(QApplication::focusWidget()); !name.isEmpty())
        return name;
    QStringList found, shown;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        if (QString name = registeredWindowOf(top->focusWidget()); !name.isEmpty() && !found.contains(name))
            found << name;
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        widgets.prepend(top);
        for (QWidget* w : widgets)
            if (w->isVisible() && !w->objectName().isEmpty() && windows::isInstalled(w->objectName())
                && !shown.contains(w->objectName()))
                shown << w->objectName();
    }
    if (found.size() == 1)
        return found.first();
    return shown.size() == 1 ? shown.first() : QString();
}

QVector<ScriptedPrompter::Shown>& ScriptedPrompter::errorsOfAll()
{
    static QVector<Shown> errors;
    return errors;
}

QStringList& ScriptedPrompter::errorsExpectedOfAll()
{
    static QStringList expected;
    return expected;
}

void ScriptedPrompter::record(const Shown& s)
{
    m_shown.push_back(s);
    if (openTransactionCount() > 0)
        m_duringTransaction.push_back(s);
    if (isFailure(s))
        errorsOfAll().push_back(s);
    if (s.kind == QLatin1String("message") && buttonsOf(s.buttons).size() > 1)
        questionsOfAll().push_back(s);
}

QVector<ScriptedPrompter::Shown> ScriptedPrompter::takeUnexpectedErrors(QStringList* notShown)
{
    QVector<Shown> out;
    QStringList expected = errorsExpectedOfAll();
    for (const Shown& s : errorsOfAll()) {
        const auto said = std::find_if(expected.begin(), expected.end(),
                                       [&](const QString& text) { return s.text.contains(text); });
        if (said == expected.end())
            out.push_back(s);
        else
            expected.erase(said);
    }
    if (notShown)
        *notShown = expected;
    errorsOfAll().clear();
    errorsExpectedOfAll().clear();
    return out;
}

QVector<ScriptedPrompter::Shown> ScriptedPrompter::takeShownDuringTransaction()
{
    QVector<Shown> out;
    out.swap(m_duringTransaction);
    return out;
}

Answer ScriptedPrompter::message(const QString& title, const QString& text, Icon icon, Buttons buttons,
                                 Answer defaultButton, const QString& detail)
{
    record({QStringLiteral("message"), askingWindow(), title, text, icon, buttons, defaultButton, detail,
            g_showingFailure});
    if (m_everyMessage)
        m_everyMessage(m_shown.last());
    if (!m_answers.empty()) {
        Answer a = m_answers.front();
        m_answers.pop_front();
        return a;
    }
    if (const auto standing = m_standing.constFind(text); standing != m_standing.constEnd())
        return *standing;
    return defaultButton;
}

QString ScriptedPrompter::input(const QString& title, const QString& prompt, const QString& initial)
{
    record({QStringLiteral("input"), askingWindow(), title, prompt, Icon::None, Buttons::OkCancel, Answer::Ok, {}});
    if (m_inputs.empty())
        return QString();
    QString s = m_inputs.front();
    m_inputs.pop_front();
    return s;
}

int ScriptedPrompter::exec(QDialog& dialog)
{
    record({QStringLiteral("dialog"), askingWindow(), dialog.windowTitle(), dialog.objectName(), Icon::None,
            Buttons::Ok, Answer::Ok, {}});
    if (m_dialogs.empty())
        return QDialog::Rejected;
    auto f = std::move(m_dialogs.front());
    m_dialogs.pop_front();
    return f(dialog);
}

// ---------------------------------------------------------------- progress

struct ScreenProgress::Window {
    QProgressDialog dialog;
};

ScreenProgress::ScreenProgress() = default;

ScreenProgress::~ScreenProgress() { delete m_window; }

void ScreenProgress::begin(const QString& title, int total)
{
    m_title = title;
    m_text.clear();
    m_done = 0;
    m_total = total;
    m_running.start();
    m_shown.invalidate();
}

void ScreenProgress::step(int done, int total, const QString& text)
{
    m_done = done;
    m_total = total;
    if (!text.isEmpty())
        m_text = text;
    update(false);
}

void ScreenProgress::end()
{
    if (m_window && QThread::currentThread() == m_window->dialog.thread())
        m_window->dialog.hide();
    m_running.invalidate();
}

void ScreenProgress::update(bool force)
{
    if (!m_running.isValid() || (!force && m_running.elapsed() < 1000))
        return;
    // Work on another thread (a report laid out beside the reading) shows nothing of its own.
    if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    if (m_shown.isValid() && m_shown.elapsed() < 150 && !force)
        return;
    if (!m_window) {
        m_window = new Window;
        QProgressDialog& d = m_window->dialog;
        d.setObjectName(QStringLiteral("dlgProgress"));
        d.setCancelButton(nullptr);
        d.setMinimumDuration(0);
        d.setAutoClose(false);
        d.setAutoReset(false);
        d.setWindowModality(Qt::ApplicationModal);
    }
    QProgressDialog& d = m_window->dialog;
    d.setWindowTitle(m_title);
    d.setLabelText(m_text.isEmpty() ? m_title : m_text);
    d.setRange(0, m_total > 0 ? m_total : 0);
    if (m_total > 0)
        d.setValue(qBound(0, m_done, m_total));
    if (!d.isVisible())
        d.show();
    m_shown.restart();
    // Inside a save's transaction no other handler may run (a timer's
    // statement would join the save): the window is only painted then.
    if (G().DbConnection && G().DbConnection->inTransaction())
        d.repaint();
    else
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void useScreenProgress()
{
    // Kept to the process's end: its window must not outlive the application object's teardown order.
    static auto* screen = new ScreenProgress;
    progress::setReporter(screen);
}

}  // namespace hotel::ui
