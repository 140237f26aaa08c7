// A window whose button starts it afresh on the same instance (a Refresh or
// a Cancel that runs its load again) stands afterwards as a window opened
// anew: every box, tick, choice and list the clerk or a shown record filled
// before is what a fresh instance shows. A value the load does not set
// survives the restart, and the next New and Save would store it. What a
// window keeps across its restart on purpose is listed in its row (and a
// Refresh that only empties the boxes keeps what its window says it keeps).

#include "core/globals.h"
#include "desktop/forms.h"
#include "shell/windows/startup.h"
#include "support/windowtest.h"
#include "support/windowwalk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <string>
#include <vector>

using namespace hotel;

namespace {

struct InPlaceRestartRow {
    const char* window;               // its registered name
    const char* button;               // the button (or label) that starts it afresh in place
    std::vector<const char*> kept;    // controls the restart keeps on purpose
    bool pastPassword = false;        // opened as its password prompt opens it
};

const std::vector<InPlaceRestartRow> kInPlaceRestartRows = {
    {"frmRestOrder", "cmdRef2", {}},
    {"frmRestOrderB", "cmdRef2", {}},
    {"frmRestOrderK", "cmdRef2", {}},
    {"frmRestOrderR", "cmdRef2", {}},
    {"frmRestOrderS", "cmdRef2", {}},
    {"frmSPAOrder", "cmdRef2", {}},
    {"frmGFOrder", "cmdRef2", {}},
    {"frmHLDOrder", "cmdRef2", {}},
    {"frmRestRebill", "cmdRef", {}, true},
    {"frmRestRebillB", "cmdRef", {}, true},
    {"frmRestRebillK", "cmdRef", {}, true},
    {"frmRestRebillR", "cmdRef", {}, true},
    {"frmRestRebillS", "cmdRef", {}, true},
    {"frmSPARebill", "cmdRef", {}, true},
    {"frmGiftShopRebill", "cmdRef", {}, true},
    {"frmGFMenu", "cmdRefresh", {}},
    {"frmRestReport", "cmdRefresh", {}},
    {"frmRestReportB", "cmdRefresh", {}},
    {"frmRestReportK", "cmdRefresh", {}},
    {"frmRestReportS", "cmdRefresh", {}},
    {"frmfunmenu", "cmdRefresh", {}},
    {"frmfunction", "cmdCancel", {}},
    {"frmFunBillPrint", "cmdCancel", {}},
    // The items window's Refresh empties its boxes; its lists keep their texts.
    {"frmfundetail", "cmdCancel", {"cboHallName", "cboItemName", "cbodtime", "cboItemType"}},
    {"frmfundtldtl", "cmdCancel", {"cboHallName", "cboItemName", "cbodtime", "cboItemType"}},
    // The message board's boxes are written afresh from the board each time
    // it is shown; the panels' captions are fixed texts nothing writes.
    {"frmroomcntl", "lblRefresh",
     {"txtFront", "txtHK", "txtFNB", "txtGuestInfo", "txtStayInfo", "txtStayInfoSub", "txtPayInfo", "txtPayInfoSub",
      "txtRemarks", "txtReference", "txtReferenceSub", "txtOthers", "txtOthersSub", "txtRoomInfo",
      // the clock its timer rewrites every second
      "Text18"}},
};

// A control's state as the clerk sees it: its text, tick, choice, lines and
// whether it takes input.
QString inPlaceRestartStateOf(QWidget* w)
{
    QString s = w->isEnabled() ? QStringLiteral("on") : QStringLiteral("off");
    if (w->isHidden())
        s += QStringLiteral(" hidden");
    if (auto* e = qobject_cast<QLineEdit*>(w))
        s += (e->isReadOnly() ? QStringLiteral(" locked") : QString()) + QStringLiteral(" text=") + e->text();
    else if (auto* c = qobject_cast<QComboBox*>(w))
        s += QStringLiteral(" index=%1 text=%2 lines=%3").arg(c->currentIndex()).arg(c->currentText()).arg(c->count());
    else if (auto* d = qobject_cast<QDateTimeEdit*>(w))
        s += QStringLiteral(" date=") + d->dateTime().toString(Qt::ISODate);
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        s += QStringLiteral(" text=") + t->toPlainText();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        s += QStringLiteral(" text=") + p->toPlainText();
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (b->isCheckable())
            s += QStringLiteral(" ticked=%1").arg(b->isChecked());
        s += QStringLiteral(" caption=") + b->text();
    } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        s += QStringLiteral(" tab=%1").arg(tabs->currentIndex());
    } else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
        if (v->model())
            s += QStringLiteral(" lines=%1").arg(v->model()->rowCount());
        s += QStringLiteral(" current=%1").arg(v->currentIndex().row());
    }
    return s;
}

bool inPlaceRestartWatches(QWidget* w)
{
    return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))
        && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QDateTimeEdit*>(w)
            || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractButton*>(w)
            || qobject_cast<QAbstractItemView*>(w) || qobject_cast<QTabWidget*>(w))
        && !qobject_cast<QLineEdit*>(w->parentWidget())
        && !qobject_cast<QComboBox*>(w->parentWidget()) && !qobject_cast<QDateTimeEdit*>(w->parentWidget());
}

QMap<QString, QString> inPlaceRestartStates(QWidget* window)
{
    QMap<QString, QString> out;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (inPlaceRestartWatches(w))
            out.insert(w->objectName(), inPlaceRestartStateOf(w));
    return out;
}

// What a record shown or typed leaves in the boxes, set without running the
// window's handlers: text in every box, every tick turned, the last choice of
// every list, every date moved on. Controls the window
// hides itself are left alone.
void inPlaceRestartFill(QWidget* window)
{
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!inPlaceRestartWatches(w) || w->isHidden())
            continue;
        const QSignalBlocker quiet(w);
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setText(QStringLiteral("17"));
        }
        else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (c->count() > 0)
                c->setCurrentIndex(c->count() - 1);
            else if (c->isEditable())
                c->setEditText(QStringLiteral("17"));
        } else if (auto* d = qobject_cast<QDateTimeEdit*>(w))
            d->setDateTime(d->dateTime().addDays(3));
        else if (auto* t = qobject_cast<QTextEdit*>(w))
            t->setPlainText(QStringLiteral("17"));
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            p->setPlainText(QStringLiteral("17"));
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (b->isCheckable())
                b->setChecked(!b->isChecked());
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w))
            tabs->setCurrentIndex(tabs->count() - 1);
    }
}

class InPlaceRestarts : public test::RegisteredWindowWalk {};

TEST_F(InPlaceRestarts, EachWindowStartedAfreshInPlaceShowsWhatAFreshWindowShows)
{
    if (!test::lastShardRunsHere())
        GTEST_SKIP();
    shell::registerAll();
    const auto run = [&](const InPlaceRestartRow& row) {
        const QString name = QString::fromLatin1(row.window);
        SCOPED_TRACE(std::string(row.window) + " by " + row.button);
        prompts.clear();
        if (row.pastPassword)
            G().PasswordGrant = 2;
        QPointer<QWidget> w = openRegistered(name);
        ASSERT_TRUE(w) << "did not open";
        test::settle();
        const QMap<QString, QString> fresh = inPlaceRestartStates(w);
        auto* b = w->findChild<QWidget*>(QString::fromLatin1(row.button));
        ASSERT_TRUE(b) << "has no such button";
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << "the button cannot be clicked";
        inPlaceRestartFill(w);
        step(name + QStringLiteral(" started afresh"), [&] { QTest::mouseClick(b, Qt::LeftButton); });
        test::settle();
        ASSERT_TRUE(w) << "the window closed: a restart in place keeps its instance";
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
        const QMap<QString, QString> after = inPlaceRestartStates(w);
        for (auto it = fresh.cbegin(); it != fresh.cend(); ++it) {
            bool kept = false;
            for (const char* k : row.kept)
                kept = kept || it.key() == QLatin1String(k);
            if (!kept) {
                EXPECT_EQ(after.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
            }
        }
    };
    for (const InPlaceRestartRow& row : kInPlaceRestartRows)
        run(row);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("; ")).toStdString();
}

}  // namespace
