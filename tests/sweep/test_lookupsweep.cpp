// Every registered window's look-ups: the boxes a window opens for finding a
// record it then loads (its Edit, Modify, Search, Find, Show or Change), each
// given a number key by key and left by Enter, then by Tab, as a clerk looks
// a record up. The window sweep types into the boxes a window opens with;
// these open only after such a button, and what they load is read there.
// Held for every window, besides what the window fixture fails on (an
// "Error..." box, a failure stopped, an unexpected-exception line in the
// error log, a box read as a number past its window's typed boxes):
// - no exception escapes a handler;
// - the window's look-up boxes are typed boxes where they are read as
//   numbers (the fixture's watch of untyped reads names the box).

#include "core/globals.h"
#include "desktop/forms.h"
#include "desktop/reportlaunch.h"
#include "shell/windows/startup.h"
#include "arrivals/windows/frmdaylongmain.h"
#include "arrivals/windows/frmhotel3.h"
#include "banquets/windows/frmfunmaster.h"
#include "frontoffice/windows/frmhotel2.h"
#include "support/builders.h"
#include "support/testdb.h"
#include "support/windowwalk.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <stdexcept>

using namespace hotel;
using hotel::test::DbTest;
using hotel::test::settle;

namespace {

// The captions (without their access letter) and names of the buttons that
// open a window's boxes for a look-up.
bool opensALookUp(const QAbstractButton* b)
{
    QString c = b->text();
    c.remove(QLatin1Char('&'));
    c = c.trimmed();
    for (const char* caption : {"Edit", "Edit Entry", "Modify", "Search", "Find", "Show", "Change"})
        if (c.compare(QLatin1String(caption), Qt::CaseInsensitive) == 0)
            return true;
    const QString n = b->objectName();
    for (const char* name : {"cmdEdit", "cmdEditEntry", "cmdModify", "cmdSearch", "cmdFind"})
        if (n.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A line box the clerk can type into now, not the inner box of a list or a
// spin box.
bool typableNow(const QLineEdit* e, const QWidget* window)
{
    if (qobject_cast<QComboBox*>(e->parentWidget()) || qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
        return false;
    return e->isVisibleTo(window) && e->isEnabled() && !e->isReadOnly();
}

QList<QLineEdit*> typableBoxes(const QWidget* window)
{
    QList<QLineEdit*> out;
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        if (typableNow(e, window))
            out << e;
    return out;
}

}  // namespace

// The last shard runs the look-ups: the sweep's costs are dealt to the
// others first (test_windowsweep.cpp), and these are short.
class LookUpSweep : public test::RegisteredWindowWalk {
protected:
    int lookUps = 0;
};

TEST_F(LookUpSweep, EveryWindowsLookUpBoxesTakeANumberByEnterAndTab)
{
    if (!test::lastShardRunsHere())
        GTEST_SKIP() << "the last shard runs the look-ups";
    shell::registerAll();
    for (const QString& name : windows::registeredNames()) {
        QPointer<QWidget> window = openRegistered(name);
        if (!window)
            continue;  // a window that needs what the database lacks, or a report run at once
        int buttons = 0;
        for (QAbstractButton* b : window->findChildren<QPushButton*>())
            if (opensALookUp(b))
                ++buttons;
        for (int i = 0; i < buttons; ++i) {
            window = openRegistered(name);
            if (!window)
                break;
            QList<QAbstractButton*> found;
            for (QAbstractButton* b : window->findChildren<QPushButton*>())
                if (opensALookUp(b))
                    found << b;
            if (i >= found.size())
                break;
            QPointer<QAbstractButton> button = found[i];
            if (!button->isEnabled() || !button->isVisibleTo(window))
                continue;
            const QList<QLineEdit*> open = typableBoxes(window);
            const QSet<QLineEdit*> openBefore(open.begin(), open.end());
            const QString what = QStringLiteral("%1/%2").arg(name, button->objectName());
            step(what + QStringLiteral(" clicked"), [&] { button->click(); });
            if (!window)
                continue;
            QList<QPointer<QLineEdit>> opened;
            for (QLineEdit* e : typableBoxes(window))
                if (!openBefore.contains(e))
                    opened << e;
            for (const QPointer<QLineEdit>& box : opened) {
                if (!box || !window || !typableNow(box, window))
                    continue;
                ++lookUps;
                const QString at = what + QLatin1Char('/') + box->objectName();
                step(at + QStringLiteral(" typed and entered"), [&] {
                    box->setFocus(Qt::TabFocusReason);
                    QTest::keyClicks(box, QStringLiteral("1"));
                    if (box)
                        QTest::keyClick(box, Qt::Key_Return);
                });
                if (box && window && typableNow(box, window))
                    step(at + QStringLiteral(" typed and left by Tab"), [&] {
                        box->setFocus(Qt::TabFocusReason);
                        box->selectAll();
                        QTest::keyClicks(box, QStringLiteral("2"));
                        if (box)
                            QTest::keyClick(box, Qt::Key_Tab);
                    });
            }
        }
        prompts.clear();
    }
    closeAll();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    // The walk reached look-ups: a registration's Edit opens its function number.
    EXPECT_GT(lookUps, 0);
}

namespace {

// An entry's letters in another case, where no entry of the list is that
// text letter for letter ("suite" for "SUITE", "SUITE" for "Suite").
QString otherCaseOf(const QComboBox* list, const QString& entry)
{
    QString other = entry.toLower();
    if (other == entry)
        other = entry.toUpper();
    if (other == entry || list->findText(other, Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0)
        return {};
    return other;
}

// The first entry of the list that has letters of another case to type.
QString typedInOtherCase(const QComboBox* list)
{
    for (int i = 0; i < list->count(); ++i)
        if (const QString other = otherCaseOf(list, list->itemText(i)); !other.isEmpty())
            return other;
    return {};
}

// The class of a window, without its namespaces: its name in the table below.
QString windowClassOf(const QWidget* window)
{
    return QString::fromLatin1(window->metaObject()->className()).section(QStringLiteral("::"), -1);
}

// Lists whose own rule rewrites the typed text as they are left, so that the
// text left is the rule's, never the platform's entry: "window/box" (left
// any way) or "window/box key", and why.
const QSet<QString>& rewriteTheirText()
{
    static const QSet<QString> boxes{
        // The registration's and the reservation's title is upper-cased as
        // it is left ("mrs." is "MRS.").
        QStringLiteral("frmhotel2/cboTitle"),
        QStringLiteral("frmhotel1/cboTitle"),
        // Enter upper-cases the ledger type, which is then the entry of
        // those letters and taken as it ("credit card" is "CREDIT CARD").
        QStringLiteral("frmcompany/cboLedgerType Enter"),
        // The sharing guest's company is kept in capitals as it is left
        // ("acme ltd" is "ACME LTD").
        QStringLiteral("frmhotel3/cboCompany"),
        // The booking's billing is kept in capitals as it is left ("guest"
        // is "GUEST").
        QStringLiteral("frmhotel1/cboBilling"),
        // The booking's pay method, pickup and drop are upper-cased as they
        // are left ("n/a" is "N/A", "yes" is "YES").
        QStringLiteral("frmhotel1/cboPayMethod"),
        QStringLiteral("frmhotel1/cboPickup"),
        QStringLiteral("frmhotel1/cboDrop"),
        // The sharing guest's title and occupation are kept in capitals as
        // they are left ("mr." is "MR.").
        QStringLiteral("frmhotel3/cboTitle"),
        QStringLiteral("frmhotel3/Combo4"),
    };
    return boxes;
}

// Lists that still take an entry of other letters for the typed text, each
// with how: "window/box key". Found once their lists carried their names;
// the walk fails on any other, and on one named here that keeps the text.
const QSet<QString>& stillTakeAnEntryOfOtherLetters()
{
    static const QSet<QString> boxes{
        // The sharing guest's purpose of visit: Enter takes "TOURIST" for
        // "tourist" and reports it picked.
        QStringLiteral("frmhotel3/Combo3 Enter"),
    };
    return boxes;
}

}  // namespace

// Every registered window's editable lists, each given one of its entries'
// texts in another letter case, key by key, and left by Tab, then by Enter:
// the list keeps the text as typed and reports no entry chosen from it (a
// typed text is never taken for an entry of other letters).
TEST_F(LookUpSweep, EveryWindowsListsKeepATextTypedInAnotherCaseThanAnEntry)
{
    if (!test::lastShardRunsHere())
        GTEST_SKIP() << "the last shard runs the look-ups";
    shell::registerAll();
    QStringList wrong;
    int walked = 0;
    int stillTaken = 0;
    for (const QString& name : windows::registeredNames()) {
        QPointer<QWidget> window = openRegistered(name);
        if (!window)
            continue;
        QStringList boxNames;
        for (QComboBox* c : window->findChildren<QComboBox*>())
            if (c->isEditable() && !c->objectName().isEmpty())
                boxNames << c->objectName();
        for (const QString& boxName : boxNames) {
            for (Qt::Key leaveBy : {Qt::Key_Tab, Qt::Key_Return}) {
                window = openRegistered(name);
                if (!window)
                    break;
                QPointer<QComboBox> box = window->findChild<QComboBox*>(boxName);
                if (!box || !box->isEditable() || !box->isVisibleTo(window) || !box->isEnabled())
                    break;
                const QString typed = typedInOtherCase(box);
                if (typed.isEmpty())
                    break;
                const QString at = QStringLiteral("%1/%2").arg(windowClassOf(window), boxName);
                const QString how = leaveBy == Qt::Key_Tab ? QStringLiteral("Tab") : QStringLiteral("Enter");
                if (rewriteTheirText().contains(at) || rewriteTheirText().contains(at + QLatin1Char(' ') + how))
                    continue;
                int picks = 0;
                QObject::connect(box, &QComboBox::activated, box, [&picks] { ++picks; });
                step(at + QStringLiteral(" typed and left by ") + how, [&] {
                    box->setFocus(Qt::TabFocusReason);
                    settle();
                    if (!box || !box->lineEdit())
                        return;
                    box->lineEdit()->clear();
                    QTest::keyClicks(box->lineEdit(), typed);
                    if (box && box->lineEdit())
                        QTest::keyClick(box->lineEdit(), leaveBy);
                });
                if (!box)
                    continue;
                ++walked;
                const bool kept = box->currentText() == typed && picks == 0;
                if (stillTakeAnEntryOfOtherLetters().contains(at + QLatin1Char(' ') + how)) {
                    if (kept)
                        wrong << at + QLatin1Char(' ') + how + QStringLiteral(" keeps the typed text now: take it off");
                    else
                        ++stillTaken;
                    continue;
                }
                if (!kept)
                    wrong << QStringLiteral("%1 \"%2\" left by %3: \"%4\", %5 pick(s)")
                                 .arg(at, typed, how, box->currentText())
                                 .arg(picks);
            }
        }
        prompts.clear();
    }
    closeAll();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
    // The walk reached lists: the sales offer's room type is one.
    EXPECT_GT(walked, 0);
    EXPECT_EQ(stillTaken, int(stillTakeAnEntryOfOtherLetters().size()))
        << "a list named as still taking an entry was not reached";
}

// Every company list of every window, as it stands once the window is open
// and the list has the focus (some fill their list then): a list that offers
// the master's companies offers every one of them, after the no-company
// "N/A" a window puts first, the master's own "N/A" (the private guests'
// company) among them.
TEST_F(LookUpSweep, EveryCompanyListOffersEveryCompanyOfTheMaster)
{
    if (!test::lastShardRunsHere())
        GTEST_SKIP() << "the last shard runs the look-ups";
    Database& db = database();
    ASSERT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM MKTVendors WHERE FullName = 'N/A'")).toInt(), 1);
    for (const char* company : {"ABC TOURS", "ZED TRADING"})
        db.exec(QStringLiteral("INSERT INTO MKTVendors(IDName, FullName) VALUES(?, ?)"),
                {QString::fromLatin1(company).left(3), QString::fromLatin1(company)});
    shell::registerAll();
    QStringList wrong, walked;
    for (const QString& name : windows::registeredNames()) {
        QPointer<QWidget> window = openRegistered(name);
        if (!window)
            continue;
        QStringList boxNames;
        for (QComboBox* c : window->findChildren<QComboBox*>())
            if (!c->objectName().isEmpty())
                boxNames << c->objectName();
        for (const QString& boxName : boxNames) {
            window = openRegistered(name);
            if (!window)
                break;
            QPointer<QComboBox> box = window->findChild<QComboBox*>(boxName);
            if (!box)
                continue;
            const QString at = QStringLiteral("%1/%2").arg(name, boxName);
            if (box->isVisibleTo(window) && box->isEnabled())
                step(at + QStringLiteral(" focused"), [&] {
                    box->setFocus(Qt::TabFocusReason);
                    settle();
                });
            if (!box)
                continue;
            QStringList items;
            for (int i = 0; i < box->count(); ++i)
                items << box->itemText(i);
            if (!items.contains(QStringLiteral("ZED TRADING")))
                continue;
            walked << at;
            // The no-company entry a window puts before the master's rows.
            const bool ownNone = items.value(0) == QLatin1String("N/A")
                || (items.value(0) == QLatin1String("All") && items.value(1) == QLatin1String("N/A"));
            if (!items.contains(QStringLiteral("ABC TOURS")) || items.count(QStringLiteral("N/A")) < (ownNone ? 2 : 1))
                wrong << at + QStringLiteral(": ") + items.join(QStringLiteral(" | "));
        }
        prompts.clear();
    }
    closeAll();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
    // The walk reached the company lists of the service entry, the guest
    // profile, the past-guest search and the banquet windows.
    for (const char* list : {"frmservice/cboCompany", "frmguestprofile/cboCompany", "frmregsearch/Combo2",
                             "frmfunsearch/Combo2", "frmfunction/cbocomname"})
        EXPECT_TRUE(walked.contains(QString::fromLatin1(list))) << list << "\n"
                                                                << walked.join(QLatin1Char('\n')).toStdString();
}

// The company lists the walk above does not reach: the registration's, the
// sharing guest's and the day use's, and the banquet master's (filled when
// its locked box takes the focus), each as its window fills it.
TEST_F(LookUpSweep, TheCompanyListsTheWalkMissesOfferEveryCompanyOfTheMaster)
{
    database().exec(QStringLiteral("INSERT INTO MKTVendors(IDName, FullName) VALUES('ABC', 'ABC TOURS')"));
    shell::registerAll();
    const struct {
        const char* list;
        std::function<QComboBox*()> filled;
    } lists[] = {
        {"frmhotel2/cboCompany", [] { return test::openForm<frmhotel2>().cboCompany; }},
        {"frmhotel3/cboCompany", [] { return test::openForm<frmhotel3>().cboCompany; }},
        {"frmDaylongMain/cboCompany", [] { return test::openForm<frmDaylongMain>().cboCompany; }},
        {"frmfunmaster/txtCompany",
         [] {
             frmfunmaster& f = test::openForm<frmfunmaster>();
             f.txtCompany->setEnabled(true);
             f.txtCompany->setFocus(Qt::TabFocusReason);
             settle();
             return f.txtCompany;
         }},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.list);
        closeAll();
        QComboBox* box = nullptr;
        step(QString::fromLatin1(l.list), [&] { box = l.filled(); });
        ASSERT_TRUE(box);
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        EXPECT_EQ(items, (QStringList{"N/A", "ABC TOURS", "N/A"}));
    }
    closeAll();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
