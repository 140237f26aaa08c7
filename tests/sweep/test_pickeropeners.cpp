// Every picker and search that hands its choice back to the window that
// opened it, confirmed after the clerk closed that window: the choice goes
// nowhere. The opener is not loaded again (hidden, filled with a choice
// nobody made there, shown so at its next opening), nothing is stored, and
// no message comes that the opening did not bring. A row per picker, each
// opened as its opener opens it and confirmed as the clerk confirms it.

#include "core/recordset.h"
#include "desktop/forms.h"
#include "desktop/windowinstance.h"
#include "frontoffice/windows/frmhservice.h"
#include "shell/windows/startup.h"
#include "support/windowwalk.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <vector>

using namespace hotel;

namespace {

struct PickerOpenerRow {
    const char* picker;  // its registered name, or the name its class gives it
    const char* opener;  // the registered window that opens it
    // Rows the picker's list needs, before the opener opens.
    std::function<void(Database&)> seed;
    // The opener's own way to the picker; none: the opener's button opens it by name.
    std::function<void(QWidget& opener)> openPicker;
    // The clerk's confirmation on the picker.
    std::function<void(QWidget& picker)> confirm;
    // What the picker's opening says (a list with nothing in it).
    QStringList openingSays = {};
};

template <class T>
T* pickerOpenerChild(QWidget& w, const char* name)
{
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    if (!c)
        ADD_FAILURE() << "no control " << name << " on " << w.objectName().toStdString();
    return c;
}

// Enter on the picker's list, its first line standing chosen.
std::function<void(QWidget&)> pickerOpenerEnterOn(const char* list)
{
    return [list](QWidget& picker) {
        auto* l = pickerOpenerChild<QListWidget>(picker, list);
        if (!l)
            return;
        ASSERT_GT(l->count(), 0) << "the list has no line to take";
        if (!l->currentItem())
            l->setCurrentRow(0);
        l->setFocus();
        QTest::keyClick(l, Qt::Key_Return);
    };
}

// The picker's button pressed by the clerk.
std::function<void(QWidget&)> pickerOpenerClick(const char* button)
{
    return [button](QWidget& picker) {
        if (auto* b = pickerOpenerChild<QPushButton>(picker, button))
            QTest::mouseClick(b, Qt::LeftButton);
    };
}

// The rows of every table the database holds, by table.
QMap<QString, qint64> pickerOpenerRowCounts(Database& db)
{
    const QString tables = db.dialect().backend() == Backend::SQLite
        ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'")
        : QStringLiteral("SELECT table_name AS name FROM information_schema.tables WHERE table_schema = current_schema() "
                         "AND table_type = 'BASE TABLE'");
    QMap<QString, qint64> counts;
    const RecordSet names = db.query(tables);
    for (const RecordRow& t : names.each()) {
        const QString name = t.text(QStringLiteral("name"));
        counts.insert(name.toLower(), variantNumber(db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(name))));
    }
    return counts;
}

// The picker standing open: its registered instance, or the window of its
// name.
QWidget* pickerOpenerFind(const char* name)
{
    const QString n = QString::fromLatin1(name);
    if (QWidget* w = windows::instanceOf(n); w && w->isVisible())
        return w;
    if (n.compare(QLatin1String("frmhService"), Qt::CaseInsensitive) == 0)
        return frmhService::instance();
    for (QWidget* w : QApplication::allWidgets())
        if (w->isVisible() && w->objectName().compare(n, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

std::vector<PickerOpenerRow> pickerOpenerRows()
{
    return {
        // The registration's vacant-room list.
        {"frmrlist", "frmhotel2", [](Database& db) { test::addRoom(db, {.no = 102}); }, {},
         pickerOpenerEnterOn("List1")},
        // The registration's arrival list, a booking arriving today on it.
        {"frmAdbooking", "frmhotel2",
         [](Database& db) {
             test::addReservation(db, {.regno = 31, .arrival = QDate(2026, 3, 2), .departure = QDate(2026, 3, 4)});
         },
         {}, pickerOpenerEnterOn("List1")},
        // The registration's service routing of its room 101, shown beside it.
        {"frmhService", "frmhotel2",
         [](Database& db) {
             for (const QString& group : frmhService::serviceGroups())
                 db.exec(QStringLiteral("INSERT INTO Cto1(SERNAME, cto, ROOMNO) SELECT ?, 0, 101 "
                                        "WHERE NOT EXISTS (SELECT 1 FROM Cto1 WHERE ROOMNO = 101 AND SERNAME = ?)"),
                         {group, group});
         },
         [](QWidget& opener) {
             // The registration's room, as the room list puts it there.
             if (auto* room = pickerOpenerChild<QLineEdit>(opener, "txt1_15"))
                 room->setText(QStringLiteral("101"));
             windows::open(QStringLiteral("frmhService"), QStringLiteral("modeless"));
         },
         pickerOpenerClick("Command1")},
        // The reservation's booking search: Multi Check hands the number over.
        {"frmadsearch", "frmhotel1", {}, {}, pickerOpenerClick("cmdMultiCheck")},
        // The reservation's vacant-room list.
        {"frmrlistRes", "frmhotel1", {}, {}, pickerOpenerEnterOn("List1")},
        // The exchange slip's in-house list.
        {"frmrlistExchange", "frmCurrencyToday", {}, {}, pickerOpenerEnterOn("List1")},
        // The foreign-currency form's in-house list, opened by Enter in its
        // empty room box (its boxes open with New): the pick is handed to the
        // form itself.
        {"frmrlistExchange", "frmForeignCurrency", {},
         [](QWidget& opener) {
             if (auto* add = pickerOpenerChild<QPushButton>(opener, "cmdNew"))
                 QTest::mouseClick(add, Qt::LeftButton);
             if (auto* room = pickerOpenerChild<QLineEdit>(opener, "txtRoomNo")) {
                 room->setFocus();
                 QTest::keyClick(room, Qt::Key_Return);
             }
         },
         pickerOpenerEnterOn("List1")},
        // The function registration's list of today's bookings.
        {"frmfunlist", "frmfunmaster",
         [](Database& db) {
             db.exec(QStringLiteral("INSERT INTO tblfunmaster(bookingno, bookby, comname, ar, bCancel, fundate) "
                                    "VALUES(41, 'HOST', 'ACME', 0, 'Y', ?)"),
                     {QDate(2026, 3, 2)});
         },
         {}, pickerOpenerEnterOn("lstfun")},
        // The in-house group's master-room search.
        {"frmSearchGroupRoom", "frmInHouseGroupEdit", {}, {},
         [](QWidget& picker) {
             if (auto* room = pickerOpenerChild<QLineEdit>(picker, "txtSearchMaster")) {
                 room->setFocus();
                 QTest::keyClicks(room, QStringLiteral("101"));
             }
             pickerOpenerClick("cmdOk")(picker);
         }},
        // The guest information's search by contact.
        {"frmSearchGuest", "frmGuestInfo", {}, {},
         [](QWidget& picker) {
             if (auto* contact = pickerOpenerChild<QLineEdit>(picker, "txtSearchGuest")) {
                 contact->setFocus();
                 QTest::keyClicks(contact, QStringLiteral("0171"));
             }
             pickerOpenerClick("cmdOk")(picker);
         }},
        // The split bill's discount adjustment, offered as its pay box takes
        // "Discount" and is left.
        {"frmAdjustmentSplit", "frmServiceSplit",
         [](Database& db) {
             db.exec(QStringLiteral("INSERT INTO tblservice_Code(Scode, Sname, Flug) VALUES('DS901', 'DISC', 1)"));
         },
         [](QWidget& opener) {
             auto* amount = pickerOpenerChild<QLineEdit>(opener, "txtAmount");
             auto* pay = pickerOpenerChild<QComboBox>(opener, "cboPay");
             if (!amount || !pay)
                 return;
             amount->show();
             amount->setFocus();
             QTest::keyClicks(amount, QStringLiteral("100"));
             QTest::keyClick(amount, Qt::Key_Return);
             test::settle();
             ASSERT_TRUE(pay->hasFocus());
             pay->setCurrentIndex(pay->findText(QStringLiteral("Discount")));
             QTest::keyClick(pay, Qt::Key_Tab);
         },
         pickerOpenerEnterOn("ListService")},
    };
}

class PickerOpeners : public test::RegisteredWindowWalk {};

}  // namespace

// The last shard runs it (the sweep's shards are dealt by what each takes).
TEST_F(PickerOpeners, APickConfirmedAfterItsOpenerClosedGoesNowhere)
{
    if (!test::lastShardRunsHere())
        GTEST_SKIP();
    shell::registerAll();
    for (const PickerOpenerRow& r : pickerOpenerRows()) {
        SCOPED_TRACE(std::string(r.picker) + " from " + r.opener);
        closeAll();
        prompts.clear();
        if (r.seed)
            r.seed(database());
        const QString openerName = QString::fromLatin1(r.opener);
        ASSERT_TRUE(windows::open(openerName));
        test::settle();
        QPointer<QWidget> opener = windows::instanceOf(openerName);
        ASSERT_TRUE(opener);
        test::activateWindowOf(opener);
        if (r.openPicker)
            r.openPicker(*opener);
        else
            windows::open(QString::fromLatin1(r.picker));
        test::settle();
        QPointer<QWidget> picker = pickerOpenerFind(r.picker);
        ASSERT_TRUE(picker) << "the picker did not open";
        EXPECT_EQ(prompts.texts(), r.openingSays);
        prompts.clear();

        // The clerk closes the opener's window (in the working area, its frame).
        if (auto* sub = qobject_cast<QMdiSubWindow*>(opener->parentWidget()))
            sub->close();
        else
            opener->close();
        test::settle();
        ASSERT_FALSE(windows::instanceOf(openerName)) << "the opener did not close";
        const QMap<QString, qint64> before = pickerOpenerRowCounts(database());

        test::activateWindowOf(picker);
        r.confirm(*picker);
        test::settle();

        EXPECT_FALSE(windows::instanceOf(openerName)) << "the closed opener was loaded again";
        EXPECT_EQ(pickerOpenerRowCounts(database()), before);
        EXPECT_EQ(prompts.texts(), QStringList());
    }
}
