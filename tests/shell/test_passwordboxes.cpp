// Every password box of every registered window, opened as a menu opens it,
// shows a "*" for each character it holds, whatever mark the platform's
// style would draw; the few access-word boxes that show a "#" are the
// table's exceptions. Read as drawn: the box's displayed text.

#include "desktop/forms.h"
#include "desktop/reportpreview.h"
#include "areatest.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QSet>
#include <QSignalBlocker>

using namespace hotel;
using hotel::test::settle;

namespace {

class PasswordBoxes : public test::AreaTest {};

// The password boxes the windows are known to hold, by registered window
// (as the registry lists it) and box, with the mark each shows.
const QHash<QString, QChar>& knownPasswordBoxes()
{
    static const QHash<QString, QChar> h = {
        {"frmloginserviceip.txtPwd", '*'},
        {"frmpassword.txtPW", '*'},
        {"frmuserpesk.txtPassword", '*'},
        {"frmuserpesk.txtConfirmPW", '*'},
        {"frmpw.txtPassword", '*'},
        {"frmpw.txtNewPassword", '*'},
        {"frmpw.txtConfirmpassword", '*'},
        {"frmvendor.txtPW", '*'},
        {"frmvendor.txtUserPW", '*'},
        {"frmservice.Text29", '*'},
        {"frmroomchange.txtPW", '*'},
        {"frmshiftclose.txtFront", '*'},
        {"frmshiftclose.txtFNB", '*'},
        {"frmshiftclose.txtHK", '*'},
        {"frmrecappara.txtPW", '*'},
        {"frmserviceupdateguest.txtPW", '#'},
        {"frmserviceupdatenew.txtPW", '#'},
        {"frmdeleteaccledger.Text1", '#'},
        {"frmdeleteaccledger2.Text1", '#'},
    };
    return h;
}

// What the box draws for "ab1 X": its text set with no handler told, then
// put back as it was.
QString drawnFor(QLineEdit* box)
{
    const QSignalBlocker quiet(box);
    const QString was = box->text();
    box->setText(QStringLiteral("ab1 X"));
    const QString drawn = box->displayText();
    box->setText(was);
    return drawn;
}

}  // namespace

TEST_F(PasswordBoxes, EveryPasswordBoxOfEveryWindowShowsItsMarkForEachCharacter)
{
    QStringList wrong;
    QSet<QString> seen;
    for (const QString& name : windows::registeredNames()) {
        SCOPED_TRACE(name.toStdString());
        const QWidgetList tops = QApplication::topLevelWidgets();
        const QSet<QWidget*> before(tops.begin(), tops.end());
        const QList<QMdiSubWindow*> subsBefore = area.subWindowList();
        windows::open(name);
        settle();
        QList<QWidget*> opened;
        for (QMdiSubWindow* s : area.subWindowList())
            if (s->isVisible() && !subsBefore.contains(s) && s->widget())
                opened << s->widget();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!before.contains(w) && w->isVisible() && w != &area)
                opened << w;
        for (QWidget* form : opened)
            for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
                if (box->echoMode() != QLineEdit::Password && box->echoMode() != QLineEdit::PasswordEchoOnEdit)
                    continue;
                const QString key = name + QLatin1Char('.') + box->objectName();
                seen << key;
                const QString expected(5, knownPasswordBoxes().value(key, QLatin1Char('*')));
                const QString drawn = drawnFor(box);
                if (drawn != expected)
                    wrong << QStringLiteral("%1 draws \"%2\" (U+%3), not \"%4\"")
                                 .arg(key, drawn)
                                 .arg(drawn.isEmpty() ? 0 : drawn.at(0).unicode(), 4, 16, QLatin1Char('0'))
                                 .arg(expected);
            }
        report::closePreviews();
        forms::unloadAll();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!before.contains(w) && w != &area && w->isVisible())
                w->close();
        settle();
        prompts.clear();
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " password boxes draw another mark:\n"
                                 << wrong.join(QLatin1Char('\n')).toStdString();
    for (auto it = knownPasswordBoxes().cbegin(); it != knownPasswordBoxes().cend(); ++it)
        EXPECT_TRUE(seen.contains(it.key())) << it.key().toStdString() << " was not found";
}
