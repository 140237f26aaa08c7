#pragma once
// A bill at every selling desk, and the desks' windows brought to it as the
// cashier brings them: a bill settled in cash for each rebill window to
// pick, and an open bill for each bill tab to recall, price and print.
//
//     test::seedEveryDesksBills(database(), day);
//     OrderWindow* w = test::billTabPrinted(prompts, "finedining");
//     DeskOrderWindow* c = test::counterBillPrinted("frmSPAOrder", "101");

#include "desktop/reportlaunch.h"
#include "desktop/windowinstance.h"
#include "laundry/laundrydesk.h"
#include "outlets/outlet.h"
#include "outlets/windows/frmrestorder.h"
#include "pos/windows/deskorderwindow.h"
#include "spa/spadesk.h"
#include "support/billtabruns.h"
#include "support/deskbills.h"
#include "support/windowtest.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <utility>

namespace hotel::test {

// At every selling desk on `day`: bill 57 settled in cash (500, its header
// beside it) and bill 41 open at table 5 (one line of 500). The laundry's and
// the SPA's open bills are room 101's, their line an item of their own
// catalogue (written here), as their bill tabs price only those.
inline void seedEveryDesksBills(Database& db, const QDate& day)
{
    for (const pos::Desk* d : everySellingDesk()) {
        Row settled;
        settled.set("tableno", "5")
            .set("Roomno", 0)
            .set("chargeto", "0")
            .set("date", day)
            .set("kotno", 57)
            .set("waiterno", "W1")
            .set("totalprice", Money::fromTaka(500))
            .set("amount", Money::fromTaka(500))
            .set("paymode", "Cash")
            .set("paid", "1")
            .set("time", "TEST")
            .set("scode", "SBA01")
            .set("userid", "ADMIN")
            .set("kotmain", "12");
        insertRow(db, d->bills.settledTable, settled);
        Row header;
        header.set("kotno", 57)
            .set("totalcost", Money::fromTaka(500))
            .set("service", Money())
            .set("tax", Money())
            .set("drate", Money())
            .set("damount", Money())
            .set("ttotal", Money::fromTaka(500));
        insertRow(db, d->bills.headerTable, header);
        openDeskBill(db, *d, {.bill = 41, .price = Money::fromTaka(500), .day = day});
    }
    db.exec("INSERT INTO Menu_HK(repid, repname, price, itemcost, kitchen, foodtype, serType) VALUES(?, ?, ?, ?, ?, ?, ?)",
            {QStringLiteral("LB901"), QStringLiteral("Shirt Wash"), 500, 0, QStringLiteral("GENTS"),
             QStringLiteral("LAUNDRY"), QStringLiteral("LAUNDRY")});
    db.exec("INSERT INTO MenuSPA(repid, repname, price, foodtype, kitchen) VALUES(?, ?, ?, ?, ?)",
            {QStringLiteral("M901"), QStringLiteral("Foot Massage"), 500, QStringLiteral("SPA"), QStringLiteral("SPA")});
    for (const auto& [lines, item] : {std::pair{laundry::laundryDesk().orders.linesTable, QStringLiteral("LB901")},
                                      std::pair{spa::spaDesk().orders.linesTable, QStringLiteral("M901")}})
        db.exec(QStringLiteral("UPDATE %1 SET tableno = ?, roomno = ?, itemcode = ? WHERE kotno = ?").arg(lines),
                {QStringLiteral("101"), 101, item, 41});
}

// The outlet's order window opened by its menu name, table 5's bill recalled,
// priced and printed along its bill tab (test::recallAndPrint); null where
// the outlet or its window is not there.
inline OrderWindow* billTabPrinted(ui::ScriptedPrompter& prompts, const QString& outletKey)
{
    const outlets::Outlet* o = nullptr;
    for (const outlets::Outlet& each : outlets::outletDescriptions())
        if (each.id.key == outletKey)
            o = &each;
    if (!o)
        return nullptr;
    windows::open(o->orders.window);
    settle();
    auto* w = dynamic_cast<OrderWindow*>(windows::instanceOf(o->orders.window));
    if (!w)
        return nullptr;
    recallAndPrint(prompts, *o, *w, {.table = QStringLiteral("5")});
    settle();
    return w;
}

// A counter desk's order window opened by its menu name, the bill of the
// table or room recalled by its keys, its food discount "0" and Enter,
// "Process" and the print; the preview closed.
inline DeskOrderWindow* counterBillPrinted(const QString& window, const QString& table)
{
    windows::open(window);
    settle();
    auto* w = dynamic_cast<DeskOrderWindow*>(windows::instanceOf(window));
    if (!w)
        return nullptr;
    w->Pesk->setCurrentIndex(1);
    settle();
    w->txtPrTableNo->setFocus();
    QTest::keyClicks(w->txtPrTableNo, table);
    QTest::keyClick(w->txtPrTableNo, Qt::Key_Return);
    settle();
    w->txtFoodDis->setFocus();
    w->txtFoodDis->selectAll();
    QTest::keyClicks(w->txtFoodDis, QStringLiteral("0"));
    QTest::keyClick(w->txtFoodDis, Qt::Key_Return);
    settle();
    QTest::keyClick(w->cmdOk, Qt::Key_Space);
    settle();
    QTest::mouseClick(w->cmdBillPrint, Qt::LeftButton);
    settle();
    report::closePreviews();
    settle();
    return w;
}

}  // namespace hotel::test
