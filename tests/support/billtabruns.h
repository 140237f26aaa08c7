#pragma once
// An outlet's bill taken along its order window's bill tab as the cashier
// takes it, for the order windows' tests: the table's bill recalled, its
// food discount (with the reason it needs) and tips typed, "&Ok" (No to
// choosing a room, where the outlet asks it), "Don't Add", the service and
// VAT rates set, then the print or the preview with "Guest Bill" (or the
// choice the run names) answered in the pay-mode dialog; and the pay mode
// and charge-to chosen by Enter.
//
//     test::recallAndPrint(prompts, fineDining(), w, {.table = "5", .service = "10", .vat = "15"});
//     test::choosePayMode(w, "Room Transfer", "205");

#include "desktop/ui.h"
#include "outlets/outlet.h"
#include "outlets/windows/frmrestorder.h"
#include "outlets/windows/frmrestppaymode.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

namespace hotel::test {

struct BillTabRun {
    QString table;
    QString service = QStringLiteral("0"), vat = QStringLiteral("0");
    QString food = {};                    // the food discount typed, with its reason; empty: left as recalled
    QString reason = QStringLiteral("regular guest");  // the food discount's reason; empty: none given
    QString tips = {};                    // typed into Tips after the recall; empty: left as recalled
    bool print = true;                    // false: the preview
    std::function<void()> atDialog = {};  // looks at the window while the pay-mode dialog is open
    QString option = QStringLiteral("Option4");  // the pay-mode dialog's choice clicked: "Guest Bill" by default
};

// The next pay-mode dialog answered with the choice named ("Guest Bill" by
// default) and Ok; `atDialog`, where given, looks at the window first.
inline void answerPayModeDialog(ui::ScriptedPrompter& prompts, const QString& option = QStringLiteral("Option4"),
                                std::function<void()> atDialog = {})
{
    prompts.onDialog([atDialog = std::move(atDialog), option](QDialog& d) {
        if (atDialog)
            atDialog();
        QRadioButton* choice = d.findChild<QRadioButton*>(option);
        if (!choice)
            throw std::logic_error("the pay-mode dialog has no choice " + option.toStdString());
        choice->click();
        return int(QDialog::Accepted);
    });
}

inline void recallAndPrint(ui::ScriptedPrompter& prompts, const outlets::Outlet& o, OrderWindow& w,
                           const BillTabRun& run)
{
    w.Pesk->setCurrentIndex(1);
    w.txtPrTableNo->setText(run.table);
    w.txtPrTableNo_KeyPress();
    if (!run.tips.isEmpty())
        w.txtTips->setText(run.tips);
    if (!run.food.isEmpty()) {
        w.txtFoodDis->setText(run.food);
        w.txtRestCancel->setText(run.reason);
    }
    if (o.roomBox && o.billTab.processOffersRoom && w.cboRoomNo->currentText().isEmpty())
        prompts.answer(ui::Answer::No);  // "Do you like to select a room ? "
    w.cmdOk_Click();
    w.cmdBillPrintDont_Click();
    w.txtService->setText(run.service);
    w.cmdService_Click();
    w.txtVAT->setText(run.vat);
    w.cmdVAT_Click();
    answerPayModeDialog(prompts, run.option, run.atDialog);
    if (run.print)
        w.cmdBillPrint_Click();
    else
        w.cmdpreview_Click();
}

// The pay mode typed and Enter; a charge-to, where given, typed, Enter and
// left.
inline void choosePayMode(OrderWindow& w, const QString& mode, const QString& chargeTo = {})
{
    w.cboPay->setEditText(mode);
    w.cboPay_KeyPress();
    if (chargeTo.isEmpty())
        return;
    w.cbocharge->setEditText(chargeTo);
    w.cbocharge_KeyPress();
    w.cbocharge_LostFocus();
}

// The order window in front with the keyboard, on its bill tab, as the
// cashier has it.
inline void orderWindowOnBillTabInFront(OrderWindow& w)
{
    QWidget* top = w.window();
    top->show();
    top->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(top));
    w.Pesk->setCurrentIndex(1);
    QApplication::processEvents();
}

}  // namespace hotel::test
