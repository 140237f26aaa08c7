// Every desk that sells, with a settled bill of the day in its tables: each
// of its windows that prints, reports, duplicates, rebills or books is
// opened, every report option is chosen and double-clicked, the duplicate
// box takes the bill's number and every button is pressed. No action may end
// in the error box ("Error...": the database refused a statement, or a path
// read a part the desk's description lacks) or abort the program, which the
// checked build does on an empty optional part read. The banquet bills
// through windows of its own (it is no desk description): its print,
// receive, rebill and duplicate windows are a parallel row.

#include "outletfixture.h"

#include "core/rows.h"
#include "core/schema.h"
#include "laundry/catalogue.h"
#include "laundry/laundrydesk.h"
#include "laundry/reports.h"
#include "giftshop/catalogue.h"
#include "giftshop/giftshop.h"
#include "giftshop/reports.h"
#include "spa/spacatalogue.h"
#include "spa/spadesk.h"
#include "desktop/reportlaunch.h"
#include "outlets/outletkeys.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>

#include <functional>

using namespace hotel;
using hotel::test::outletOf;

namespace {

const QDate kDeskActionDay(2024, 3, 30);
const qint64 kBill = 41;

// The desk of a column and the windows it sells through that its
// description does not name (the SPA's, the gift shop's and the laundry's
// report forms and catalogues have descriptions of their own).
struct Column {
    std::function<const pos::Desk&()> desk;
    std::function<QStringList()> otherWindows;
};

Column columnOf(const QString& key)
{
    if (key == QLatin1String("spa"))
        return {spa::spaDesk, [] { return QStringList{QStringLiteral("frmSPAreport"), spa::spaCatalogue().window}; }};
    if (key == QLatin1String("giftshop"))
        return {giftshop::giftShopDesk,
                [] { return QStringList{giftshop::giftShopReportForm().window, giftshop::giftShopCatalogue().window}; }};
    if (key == QLatin1String("housekeeping"))
        return {laundry::laundryDesk,
                [] { return QStringList{laundry::laundryReportForm().window, laundry::laundryCatalogue().window}; }};
    return {[key]() -> const pos::Desk& { return outletOf(key); }, [] { return QStringList(); }};
}

// The windows of a description's parts that print, report, rebill or book.
QStringList printingWindowsOf(const pos::Desk& d)
{
    QStringList w = {d.orders.window};
    if (d.catalogue)
        w << d.catalogue->window;
    if (d.reports)
        w << d.reports->window;
    if (d.rebill)
        w << d.rebill->window;
    if (d.bookings)
        w << d.bookings->window << d.bookings->pickerWindow;
    w.removeAll(QString());
    w.removeDuplicates();
    return w;
}

// A value for each column a bill's tables may have, by its lower-case name;
// what a table does not declare is left out.
QVariant valueFor(const QString& column, const pos::Desk& d, bool settledRow)
{
    static const QHash<QString, QVariant> plain = {
        {"kotno", kBill},       {"date", kDeskActionDay},          {"tableno", "5"},        {"roomno", 0},
        {"waiterno", "1"},      {"itemcode", "F0001"},   {"itemname", "Chicken Curry"},
        {"quentity", 1},        {"unitprice", 1000},     {"totalprice", 1000},    {"closer", "Y"},
        {"cancel", "N"},        {"billprint", "Y"},      {"totalcost", 1000},     {"gtotal", 1000},
        {"service", 100},       {"tax", 165},            {"stotal", 1100},        {"ttotal", 1265},
        {"serp", "10"},         {"taxp", "15"},          {"kotmain", "1"},        {"sin", 1},
        {"flug", 1},            {"userid", "CASHIER"},   {"amount", 1265},        {"paymode", "Cash"},
        {"fldcash", 1265},      {"person", 2},           {"pax", 2},              {"foodtype", "FOOD"},
        {"grosstotal", 1000},   {"nettotal", 1000},      {"food", 0},             {"beverage", 0},
        {"tips", 0},            {"damount", 0},          {"drate", 0},            {"disamount", 0},
        {"discount", 0},        {"entrytime", "10:30"},  {"lineid", kBill * 10},  {"fldstring", "Cash Sales"},
        {"chargeto", "0"},      {"time", "RESTAURANT(LUNCH)"}};
    const QString c = column.toLower();
    if (c == QLatin1String("paid"))
        return settledRow ? QVariant("1") : QVariant("Y");
    if (c == QLatin1String("staffno"))
        return d.orders.staffNo;
    if (c == QLatin1String("scode"))
        return d.postings.folioCode.isEmpty() ? QVariant("SBA01") : QVariant(d.postings.folioCode);
    return plain.value(c);
}

void seedSettledBill(Database& db, const pos::Desk& d)
{
    const QStringList tables = {d.orders.linesTable, d.bills.linesTable, d.bills.headerTable, d.bills.settledTable,
                                d.bills.discountTable};
    QSet<QString> done;
    for (const QString& table : tables) {
        if (table.isEmpty() || done.contains(table.toLower()))
            continue;
        done.insert(table.toLower());
        Row row;
        for (const schema::Column& c : schema::declaredColumns(table)) {
            const QVariant v = valueFor(c.name, d, table == d.bills.settledTable);
            if (v.isValid())
                row.set(c.name, v);
        }
        insertRow(db, table, row);
    }
}

bool isLeftAlone(const QAbstractButton* b)
{
    // Leaving, removing and cancelling neither print nor book.
    static const QRegularExpression away(QStringLiteral("close|exit|quit|delete|remove|cancel"),
                                         QRegularExpression::CaseInsensitiveOption);
    return away.match(b->objectName()).hasMatch() || away.match(b->text()).hasMatch();
}

}  // namespace

class PressEveryAction : public OutletTest {
protected:
    void prepare() override
    {
        OutletTest::prepare();
        report::setPrintHandler([](const report::ReportDocument&) { return true; });
        database().exec("INSERT INTO tblWaiter(waiterno, Name) VALUES(1, 'RAHIM')");
    }

    // The error boxes shown since the last look, each named by where it came from.
    void collectErrors(const QString& where)
    {
        const auto& shown = prompts.shown();
        for (; m_seen < shown.size(); ++m_seen)
            if (ui::ScriptedPrompter::isFailure(shown[m_seen]))
                errors << where + QStringLiteral(": ") + shown[m_seen].text + QLatin1Char(' ') + shown[m_seen].detail;
    }

    void pressEverything(const QString& window, QWidget* w)
    {
        const QPointer<QWidget> alive(w);
        for (QLineEdit* e : w->findChildren<QLineEdit*>(QStringLiteral("txtDuplicate")))
            e->setText(QString::number(kBill));
        QVector<QPointer<QAbstractButton>> options, buttons;
        for (QRadioButton* r : w->findChildren<QRadioButton*>())
            options << r;
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (!isLeftAlone(b))
                buttons << b;
        for (const QPointer<QAbstractButton>& r : options) {
            if (!alive || !r || !r->isVisibleTo(w) || !r->isEnabled())
                continue;
            const QString where = window + QLatin1Char(' ') + r->objectName();
            r->click();
            collectErrors(where);
            if (!r)
                continue;
            const QPointF at(2, 2);
            QMouseEvent press(QEvent::MouseButtonPress, at, r->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QMouseEvent dbl(QEvent::MouseButtonDblClick, at, r->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
            QApplication::sendEvent(r, &press);
            QApplication::sendEvent(r, &dbl);
            collectErrors(where + QStringLiteral(" (double click)"));
            ++actions;
        }
        for (const QPointer<QAbstractButton>& b : buttons) {
            if (!alive || !b || !b->isVisibleTo(w) || !b->isEnabled())
                continue;
            const QString where = window + QLatin1Char(' ') + b->objectName();
            b->click();
            collectErrors(where);
            ++actions;
        }
    }

    // Opens each window and presses every action of it; none may end in the
    // error box.
    void pressEveryActionOf(const QStringList& names);

    QStringList errors;
    int actions = 0;

private:
    int m_seen = 0;
};

class EveryDesk : public PressEveryAction, public ::testing::WithParamInterface<QString> {};

TEST_P(EveryDesk, EveryActionThatPrintsReportsDuplicatesRebillsOrBooksRuns)
{
    const Column column = columnOf(GetParam());
    const pos::Desk& d = column.desk();
    seedSettledBill(database(), d);
    // The cashier may rebill without the password prompt.
    if (d.rebill && !d.rebill->right.isEmpty())
        database().exec("INSERT INTO tbUserPermissionAdmin(UserId, OptionName, Permission) VALUES('CASHIER', ?, 1)",
                        {d.rebill->right});
    QStringList names = printingWindowsOf(d) + column.otherWindows();
    names.removeDuplicates();
    pressEveryActionOf(names);
}

// The banquet's row: a function settled today (the rebill's list), one
// printed and not yet received (the receive list) and one not printed (the
// print list).
using EveryDeskBanquet = PressEveryAction;

TEST_F(EveryDeskBanquet, EveryActionThatPrintsReportsDuplicatesRebillsOrBooksRuns)
{
    setBusinessDate(kDeskActionDay);
    for (const qint64 fn : {kBill, kBill + 1, kBill + 2}) {
        const bool settled = fn == kBill, printed = fn != kBill + 2;
        database().exec("INSERT INTO tblfun_mst_mst(date, functionno, functiondate, functiontype, bookingno, "
                        "bookingdate, person, host, comname, comaddr, comcontno, close, paid, BanCon) "
                        "VALUES(?, ?, ?, 'MARRIAGE', 0, ?, 100, 'HOST', 'N/A', 'N/A', 'N/A', ?, ?, 'BAN')",
                        {kDeskActionDay, fn, kDeskActionDay, kDeskActionDay, settled ? 1 : 0, settled ? 1 : 0});
        database().exec("INSERT INTO tblfun_dtl_dtl(itemid, functionno, itemtype, itemcode, itemname, unitprice, "
                        "person, shiftcount, totalamount, credit, dtime, date, close, paid, BanCon) "
                        "VALUES(?, ?, 'FOOD', 'FN1', 'ITEM', 1000, 1, 1, 1000, 0, 'DINNER', ?, ?, ?, 'BAN')",
                        {fn, fn, kDeskActionDay, settled ? 1 : 0, settled ? 1 : 0});
        if (printed)
            database().exec("INSERT INTO tblfunbill(date, functionno, totalprice, discountrate, discountamount, "
                            "afterdiscount, scrate, scharge, taxrate, taxamt, grandtotal, paid, close, PayMode, "
                            "chargeTo) VALUES(?, ?, 1000, 0, 0, 1000, 0, 0, 0, 0, 1000, 1, ?, ?, '')",
                            {kDeskActionDay, fn, settled ? 1 : 0, settled ? QStringLiteral("CASH") : QString()});
        if (settled)
            database().exec("INSERT INTO tblfunreceive(date, functionno, billtotal, billnet, amount, billdisrate, "
                            "billdisamount, paymode, chargeto, posted, rcvtime, scode, rcvuser) "
                            "VALUES(?, ?, 1000, 1000, 1000, 0, 0, 'CASH', 'CASH', 1, '10:00', 'SF001', 'CASHIER')",
                            {kDeskActionDay, fn});
    }
    pressEveryActionOf({QStringLiteral("frmFunBillPrint"), QStringLiteral("frmFunBillReceive"),
                        QStringLiteral("frmFunReBill"), QStringLiteral("frmFunBillPrintDup")});
}

void PressEveryAction::pressEveryActionOf(const QStringList& names)
{
    for (const QString& name : names) {
        const QSet<QWidget*> before = [] {
            const QWidgetList l = QApplication::topLevelWidgets();
            return QSet<QWidget*>(l.begin(), l.end());
        }();
        windows::open(name);
        collectErrors(name + QStringLiteral(" (opening)"));
        QVector<QPointer<QWidget>> opened;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!before.contains(w) && w->isVisible())
                opened << w;
        EXPECT_FALSE(opened.isEmpty()) << qPrintable(name) << " did not open";
        for (const QPointer<QWidget>& w : opened)
            if (w)
                pressEverything(name, w);
        forms::unloadAll();
        report::closePreviews();
    }
    EXPECT_GT(actions, 0);
    EXPECT_EQ(errors, QStringList());
}

INSTANTIATE_TEST_SUITE_P(Desks, EveryDesk,
                         ::testing::Values(QStringLiteral("restaurant"), QStringLiteral("bakery"), QStringLiteral("bar"),
                                           QStringLiteral("finedining"), QStringLiteral("poolbar"), QStringLiteral("spa"),
                                           QStringLiteral("giftshop"), QStringLiteral("housekeeping")),
                         [](const ::testing::TestParamInfo<QString>& i) { return i.param.toStdString(); });
