// Every banquet save made from a window opened on one day and saved after
// the day was closed on another workstation, once this one has moved on to
// the new day: what it stores is dated the new business date, never the day
// the window showed when it opened; where the window's own closed-date guard
// reads the day it showed, the save is refused and writes nothing.

#include "billwindowfixture.h"

#include "banquets/windows/frmadvpayhall.h"
#include "banquets/windows/frmfunbillprint.h"
#include "banquets/windows/frmfunbillreceive.h"
#include "banquets/windows/frmfundel.h"
#include "banquets/windows/frmfundetail.h"
#include "banquets/windows/frmfunction.h"
#include "banquets/windows/frmfunlist.h"
#include "banquets/windows/frmfunmaster.h"
#include "desktop/forms.h"
#include "desktop/reportlaunch.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <functional>

using namespace hotel;
using namespace hotel::banquets;

namespace {

// Adds to the bill window fixture the typing steps that several cases share and a reader for
// stored dates. The typing helpers call the windows' handlers themselves, in the order a clerk's
// typing would bring them on, and stop just before Save so that the day can move on in between.
class BanquetSaveDays : public BillWindowFixture {
protected:
    // Takes the first column of every row, so each query must select its date first. No rows gives
    // an empty list, which is how the test sees that a refused save wrote nothing.
    QList<QDate> datesOf(const QString& sql, const Params& p)
    {
        QList<QDate> out;
        RecordSet rs = database().query(sql, p);
        for (; !rs.eof(); rs.moveNext())
            out << variantDate(rs.value(0));
        return out;
    }
    // An item typed into an items window after New, ready for Save.
    void typeItem(FunctionItemsWindow& w, qint64 owner)
    {
        // New comes first, then the owner's number and its lookup, then meal, item type and item,
        // each pick followed by its own handler before the next is made. findText gives -1 for a
        // text not in the list, and setting that index clears the choice, so the three texts must
        // exist in the fixture's data. The owner is a booking or a function, depending on the
        // window passed in.
        w.cmdNew_Click();
        w.Text1[0]->setText(QString::number(owner));
        w.lookup();
        w.cbodtime->setCurrentIndex(w.cbodtime->findText("DINNER"));
        w.cbodtime_Click();
        w.cboItemType->setCurrentIndex(w.cboItemType->findText("FOOD"));
        w.cboItemType_Click();
        w.cboItemName->setCurrentIndex(w.cboItemName->findText("DINNER BUFFET"));
        w.cboItemName_Click();
        w.Text1[2]->setText("100");
        w.total();
        w.cboHallName->setCurrentIndex(0);
        w.cboHallName_LostFocus();
    }
    void typeCashAdvance(BanquetAdvanceDialog& d, qint64 number)
    {
        d.takeNumber(QString::number(number), QStringLiteral("MR. RAHMAN"), QStringLiteral("N/A"));
        d.txtAmount->setText("500");
        d.txtAmount_Enter();
        d.optcash_Click();
    }
};

}  // namespace

// Each case runs in two halves around a change of day: the window opens and is filled in on 5
// January, the business date moves to the 6th, and only then is Save pressed. A save that goes
// through must have stored the 6th in every date read back; a guarded one must show its message
// and leave no row.
TEST_F(BanquetSaveDays, EverySaveFromAWindowOpenedBeforeTheDayMovedOnStoresTheNewBusinessDate)
{
    const QDate opened(2026, 1, 5);
    const QDate next = opened.addDays(1);
    const QString dayClosed = QStringLiteral("Date already closed.Check the date");
    struct Case {
        const char* what;
        std::function<void()> open;                // on the day the window opens
        // Fetches the window by its type with form<T>(), so it has to act on the one that open
        // left filled in.
        std::function<void()> save;                // after the day moved on
        std::function<QList<QDate>()> stored;      // the dates of the rows the save wrote
        QString refusal = {};                      // or the window's own guard refuses
    };
    // Captured by reference: open sets the number when it runs and stored reads it after the save,
    // so the queries follow the case in hand.
    qint64 booking = 0, function = 0;
    lastItem = 5000;  // the bill rows written straight in, above the items the saves number
    const Case cases[] = {
        {"a booking on the function sheet",
         [&] {
             frmfunction& f = test::openForm<frmfunction>();
             f.cmdNew_Click();
             // A function date apart from both 5 and 6 January, so it cannot be mistaken for the
             // booking date under test.
             f.fundate->setDate(QDate(2026, 2, 10));
             f.txt[15]->setText("1");
             f.txt_LostFocus(15);
             f.txt[2]->setText("80");
             f.txt_Enter(2);
             f.cboevent->setEditText("PARTY");
             for (int i : {6, 7, 8, 10, 11, 12, 13})
                 f.txt[i]->setText("N/A");
             // Replaces the "N/A" the loop has just put in field 6; the stored query finds the row
             // by this name.
             f.txt[6]->setText("MR. SHEET");
         },
         [] { form<frmfunction>().cmdSave_Click(); },
         [&] {
             return datesOf("SELECT bookingdate FROM tblfunmaster WHERE bookby = ?", {QStringLiteral("MR. SHEET")});
         }},
        {"an item of a booking",
         [&] {
             booking = book(marriage());
             typeItem(test::openForm<frmfundetail>(), booking);
         },
         [] { form<frmfundetail>().cmdSave_Click(); },
         [&] { return datesOf("SELECT date FROM tblfundetail WHERE bookingno = ?", {booking}); }, dayClosed},
        {"an item of a registered function",
         [&] {
             Registration r = registrationOf(0);
             r.functionDate = QDate();
             r.bookingDate = QDate();
             function = registerFunction(database(), r, ctx).functionNo;
             typeItem(test::openForm<frmfundtldtl>(), function);
         },
         [] { form<frmfundtldtl>().cmdSave_Click(); },
         [&] { return datesOf("SELECT date FROM tblfun_dtl_dtl WHERE functionno = ?", {function}); }, dayClosed},
        {"a registration without reservation (its function and booking dates too)",
         [&] {
             frmfunmaster& f = test::openForm<frmfunmaster>();
             f.cmdNew_Click();
             // With 0 days the end date is the function date, so all four dates read back must be
             // the 6th; with 3 days the end date would be the 9th.
             f.txtnoofday->setText("0");
             f.txtperson->setText("40");
             f.txthostname->setText("MR. WALKIN");
             f.cboHallName->setCurrentIndex(0);
             f.cboHallName_Click();
         },
         [] { form<frmfunmaster>().cmdSave_Click(); },
         [&] {
             // UNION ALL keeps equal dates as separate entries, four for the one row, and each
             // placeholder needs its own copy of the name.
             return datesOf("SELECT date FROM tblfun_mst_mst WHERE host = ? UNION ALL "
                            "SELECT functiondate FROM tblfun_mst_mst WHERE host = ? UNION ALL "
                            "SELECT functionenddate FROM tblfun_mst_mst WHERE host = ? UNION ALL "
                            "SELECT bookingdate FROM tblfun_mst_mst WHERE host = ?",
                            {QStringLiteral("MR. WALKIN"), QStringLiteral("MR. WALKIN"), QStringLiteral("MR. WALKIN"),
                             QStringLiteral("MR. WALKIN")});
         }},
        {"a registration of today's booking (its carried items too)",
         [&] {
             Reservation r = marriage();
             r.functionDate = opened;
             r.bookedBy = QStringLiteral("MR. TODAY");
             booking = book(r);
             ASSERT_EQ(saveItem(database(), reservationItems(),
                                item(booking, "DINNER", "FOOD", "DINNER BUFFET", "1200", "100"), ctx)
                           .kind,
                       ItemResult::Added);
             frmfunmaster& f = test::openForm<frmfunmaster>();
             f.cmdReservation_Click();
             form<frmfunlist>().cmdOk_Click();
         },
         [] { form<frmfunmaster>().cmdSave_Click(); },
         [&] {
             // Payment lines are left out; what is checked is the registration's own row and the
             // food item carried over from the booking.
             return datesOf("SELECT date FROM tblfun_mst_mst WHERE bookingno = ? UNION ALL "
                            "SELECT date FROM tblfun_dtl_dtl WHERE bookingno = ? AND itemtype <> 'PAYMENT'",
                            {booking, booking});
         }},
        {"a booking's advance",
         [&] {
             booking = book(marriage());
             typeCashAdvance(test::openForm<frmadvpayhall>(), booking);
         },
         [] { form<frmadvpayhall>().cmdSave_Click(); },
         [&] {
             // Advances of bookings and of functions share this table and its bookingno column, so
             // the origin is needed to tell booking 1 from function 1.
             return datesOf("SELECT date FROM tblfunadvance WHERE bookingno = ? AND fldOrigin = ?",
                            {booking, origin::booking()});
         }},
        {"a registered function's advance",
         [&] {
             function = registerFunction(database(), registrationOf(0), ctx).functionNo;
             typeCashAdvance(test::openForm<frmadvpayhallReg>(), function);
         },
         [] { form<frmadvpayhallReg>().cmdSave_Click(); },
         [&] {
             return datesOf("SELECT date FROM tblfunadvance WHERE bookingno = ? AND fldOrigin = ?",
                            {function, origin::function()});
         }},
        {"a function's bill",
         [&] {
             // The billing cases set their function numbers by hand, 70 to 73, one to a case, so
             // that they do not read each other's bills or receipts.
             function = 70;
             addFunction(function, {{"FOOD", "DINNER", 2000}});
             frmFunBillPrint& f = test::openForm<frmFunBillPrint>();
             for (int r = 0; r < f.grdFun->rowCount(); ++r)
                 if (f.grdFun->item(r, 0)->text() == QString::number(function))
                     f.grdFun_Click(r);
         },
         [] { form<frmFunBillPrint>().cmdpreview_Click(); },
         [&] { return datesOf("SELECT date FROM tblfunbill WHERE functionno = ?", {function}); }, dayClosed},
        {"a function bill's receipt",
         [&] {
             function = 71;
             addFunction(function, {{"FOOD", "DINNER", 2000}});
             ASSERT_EQ(printBill(function).kind, FunctionBillResult::Printed);
             frmFunBillReceive& f = test::openForm<frmFunBillReceive>();
             for (int r = 0; r < f.DG1->rowCount(); ++r)
                 if (f.DG1->item(r, 0)->text() == QString::number(function))
                     f.DG1_Click(r);
             f.Text1_Enter();
             f.cboPayMode->setCurrentText("CASH");
             f.cboPayMode_Click();
             f.cboPayMode_Enter();
         },
         [] { form<frmFunBillReceive>().cmdSave_Click(); },
         [&] { return datesOf("SELECT date FROM tblfunreceive WHERE functionno = ?", {function}); }, dayClosed},
        {"a booking's advances refunded",
         [&] {
             booking = book(marriage());
             ASSERT_EQ(saveBanquetAdvance(database(), reservationAdvance(),
                                          advance(booking, "700", BanquetPayMode::Cash), ctx)
                           .kind,
                       BanquetAdvanceResult::Saved);
             frmfunction& f = test::openForm<frmfunction>();
             for (int r = 0; r < f.ListViewBookingNo->count(); ++r)
                 if (f.ListViewBookingNo->item(r)->text().trimmed() == QString::number(booking))
                     f.ListViewBookingNo->setCurrentRow(r);
             f.ListViewBookingNo_Click();
         },
         [&] {
             // The answer is queued before the click, as the question comes up inside that call.
             prompts.answer(ui::Answer::Yes);
             form<frmfunction>().cmdRefund_Click();
         },
         [&] { return datesOf("SELECT refDate FROM tblfunadvance WHERE bookingno = ?", {booking}); }},
        {"a function bill rebilled",
         [&] {
             function = 72;
             addFunction(function, {{"FOOD", "DINNER", 2000}});
             const FunctionBillResult b = printBill(function);
             ASSERT_EQ(b.kind, FunctionBillResult::Printed);
             ASSERT_EQ(settle(function, b.figures.grandTotal.toString(), "CASH").kind, SettlementResult::Saved);
             frmFunReBill& f = test::openForm<frmFunReBill>();
             for (int r = 0; r < f.DG1->rowCount(); ++r)
                 if (f.DG1->item(r, 0)->text() == QString::number(function))
                     f.DG1_Click(r);
             f.Text1_Enter();
             f.cboPayMode->setCurrentText("CREDIT");
             f.cboPayMode_Click();
             f.cboPayMode_Enter();
             f.cboChargeTo->setCurrentText("ACME TRADING");
             f.cboChargeTo_Enter();
         },
         [] { form<frmFunReBill>().cmdSave_Click(); },
         [&] {
             // The cash receipt of the 5th stays in the table when the rebill is refused, so only
             // later dates count; without that condition the list expected to be empty would hold
             // the 5th.
             return datesOf("SELECT date FROM tblfunreceive WHERE functionno = ? AND date > ?", {function, opened});
         },
         dayClosed},
        {"a function's settlement deleted (what its closed day received, removed)",
         [&] {
             function = 73;
             addFunction(function, {{"FOOD", "DINNER", 2000}});
             const FunctionBillResult b = printBill(function);
             ASSERT_EQ(b.kind, FunctionBillResult::Printed);
             ASSERT_EQ(settle(function, b.figures.grandTotal.toString(), "CASH").kind, SettlementResult::Saved);
             // Bill and settlement are both made on the 5th, so a removal date of the 6th can only
             // come from the delete.
             test::openForm<frmFunDel>().Text1->setText(QString::number(function));
         },
         [&] {
             prompts.answer(ui::Answer::Yes);
             form<frmFunDel>().Command1_Click();
         },
         [&] { return datesOf("SELECT fldRemovedOn FROM tblfunreceiveremoved WHERE functionno = ?", {function}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All windows go first, then the day is set back to the 5th, since the case before left it
        // on the 6th; only a window opened after that shows the old day. Clearing the prompts
        // keeps an earlier case's message from standing in for this one's. Rows of earlier cases
        // stay in the database, which is why the queries are narrowed to one name or number.
        forms::unloadAll();
        day(opened);
        prompts.clear();
        c.open();
        day(next);  // closed on another workstation; this one has moved on
        c.save();
        const QList<QDate> dates = c.stored();
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(prompts.lastText(), c.refusal);
            EXPECT_TRUE(dates.isEmpty());
            continue;
        }
        // Without this an empty list would pass, as the loop below would have nothing to compare.
        // The prompts shown are printed with a failure to help tell why no row was written.
        ASSERT_FALSE(dates.isEmpty()) << prompts.texts().join(" | ").toStdString();
        for (const QDate& d : dates)
            EXPECT_EQ(d, next);
    }
}
