// A day closed at another workstation while a window that books on the
// business date stays open: its save says so before it reads a box, so the
// clerk is sent to the new day, not asked to mend an entry the closed day
// then refuses. One table, each row a window's save pressed with a box left
// as a clerk might leave it, first on the open day (refused in the window's
// own words) and then on the day closed meanwhile (the closed day alone,
// nothing written, the workstation on the new day). The desks' own windows
// are held by tests/outlets/test_closeddayfirst.cpp.

#include "accounts/windows/frmadvpayment.h"
#include "accounts/windows/frmdeleteaccledger2.h"
#include "admin/windows/frmtaka.h"
#include "arrivals/windows/frmhotel3.h"
#include "accounts/windows/frmcreditentry.h"
#include "core/businessdate.h"
#include "core/globals.h"
#include "exchange/windows/frmcurrencytoday.h"
#include "exchange/windows/frmforeigncurrency.h"
#include "folio/windows/frmholdbillreceive.h"
#include "frontoffice/windows/frmhotel2.h"
#include "inventory/windows/frmmaterialopening.h"
#include "inventory/windows/frmmaterialreceive.h"
#include "nightaudit/windows/frmshiftclose.h"
#include "reservations/windows/frmhotel1.h"
#include "roomchart/windows/frmRoomChange.h"
#include "sales/windows/frmvendor.h"
#include "support/builders.h"
#include "support/windowtest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <functional>

using namespace hotel;

namespace {

// The open day each row starts on; the closing moves the date one day on, to 31 March 2024.
const QDate kClosedDaySaveDay(2024, 3, 30);

// One window's case: `open` brings it up, `leaveWrong` spoils a box and `press` runs the save. The
// last two run twice on the same window, once for each day, so they must bear repeating.
struct ClosedDaySaveRow {
    const char* what;
    std::function<QWidget*()> open;
    std::function<void(QWidget*)> leaveWrong;
    std::function<void(QWidget*)> press;
    // Their rows are counted before the first press and after the second, and the two counts must
    // agree.
    QStringList tables;  // what the save would write
    // Counts every message of the first press, so a window that asks a question and then refuses
    // needs 2.
    int openDayMessages = 1;  // on the open day: its refusal (after its question, where it asks first)
};

// Builds a row for a form whose save takes no argument. W is named by the caller, which lets a
// plain lambda convert to the std::function. `openDayMessages` keeps its default of 1.
template <class W>
ClosedDaySaveRow closedDaySaveRow(const char* what, std::function<void(W&)> wrong, void (W::*save)(),
                                  QStringList tables)
{
    // The row holds bare QWidget pointers so that one table can hold every form type. The casts
    // back to W hold because `press` and `leaveWrong` are only handed what this same row's `open`
    // returned.
    return {what, [] { return static_cast<QWidget*>(&test::openForm<W>()); },
            [wrong](QWidget* w) { wrong(*static_cast<W*>(w)); }, [save](QWidget* w) { (static_cast<W*>(w)->*save)(); },
            std::move(tables)};
}

}  // namespace

class ClosedDaySaves : public test::DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        G().UserId = QStringLiteral("CASHIER");
    }
    // One total over all the named tables, so a single comparison shows a row added to one of
    // them.
    int closedDaySaveRows(const QStringList& tables)
    {
        int n = 0;
        for (const QString& t : tables)
            n += int(variantNumber(database().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t))));
        return n;
    }
};

// Each row is pressed twice on one open window. The first press proves that the box really is
// refused on an open day; without it, the second could not show that the closed day is told ahead
// of that refusal.
TEST_F(ClosedDaySaves, EachWindowThatBooksOnTheDaySaysADayClosedMeanwhileBeforeABoxLeftWrong)
{
    const std::vector<ClosedDaySaveRow> rows = {
        closedDaySaveRow<frmMaterialReceive>(
            "the material receive with the quantity 2x and no item",
            [](frmMaterialReceive& f) { f.txtQuantity->setText("2x"); }, &frmMaterialReceive::cmdSave_Click,
            {"tblStock_Tran"}),
        closedDaySaveRow<frmMaterialOpening>(
            "the material opening with the quantity 2x and no item",
            [](frmMaterialOpening& f) { f.txtQuantity->setText("2x"); }, &frmMaterialOpening::cmdSave_Click,
            {"tblStock_Opening", "tblStock_Tran"}),
        closedDaySaveRow<frmcreditentry>(
            "the cashier's entry with the amount 12abc", [](frmcreditentry& f) { f.txtAmount->setText("12abc"); },
            &frmcreditentry::cmdSave_Click, {"tblMoneyReceipt", "city"}),
        closedDaySaveRow<frmCurrencyToday>(
            "the exchange slip with the first amount 1o", [](frmCurrencyToday& f) { f.txtFoAmount[0]->setText("1o"); },
            &frmCurrencyToday::cmdSave_Click, {"CurrencyEntry"}),
        {"the reservation's cash advance with the amount 12abc",
         [this] {
             // The advance needs a reservation to belong to: number 31 is handed to the window
             // padded to eight digits, and its key adds "-01".
             test::addReservation(database(), {.regno = 31, .room = 204, .last = "SMITH", .first = "JOHN"});
             // EXPECT and not ASSERT, since a lambda that returns a value can't hold gtest's
             // ASSERT macros.
             EXPECT_TRUE(windows::open("frmadvpayment", QVariantMap{{"regno", "00000031"}, {"key", "00000031-01"}}));
             frmadvpayment& f = form<frmadvpayment>();
             // A good amount and the cash option are entered first, so the 12abc put in later
             // replaces an amount the window has already taken.
             f.txtAmount->setText("1000");
             f.txtAmount_KeyDown();
             f.optcash->setChecked(true);
             f.optcash_Click();
             return static_cast<QWidget*>(&f);
         },
         [](QWidget* w) { static_cast<frmadvpayment*>(w)->txtAmount->setText("12abc"); },
         [](QWidget* w) { static_cast<frmadvpayment*>(w)->cmdSave_Click(); },
         {"tblMoneyReceipt", "city"}},
        closedDaySaveRow<frmHoldBillReceive>(
            "the held-bill receipt with the amount 12abc",
            [](frmHoldBillReceive& f) {
                f.txtAmount->setEnabled(true);
                f.txtAmount->setText("12abc");
            },
            &frmHoldBillReceive::cmdSave_Click, {"city", "s1", "tblAudit"}),
        closedDaySaveRow<frmVendor>("the company with its boxes empty", [](frmVendor&) {}, &frmVendor::cmdSave_Click,
                                    {"MKTVendors"}),
        closedDaySaveRow<frmVendor>("the company's Update with its boxes empty", [](frmVendor&) {},
                                    &frmVendor::cmdUpdate_Click, {"MKTVendors"}),
        closedDaySaveRow<frmhotel2>("the check-in with its boxes empty", [](frmhotel2&) {}, &frmhotel2::cmdSave_Click,
                                    {"Master", "tblAudit"}),
        closedDaySaveRow<frmhotel2>("the check-in's cancel with no stay called", [](frmhotel2&) {},
                                    &frmhotel2::cmdCheckInCancle_Click, {"Master", "tblAudit"}),
        closedDaySaveRow<frmhotel1>("the reservation with its boxes empty", [](frmhotel1&) {}, &frmhotel1::cmdSave_Click,
                                    {"reseSub", "tblAudit"}),
        closedDaySaveRow<frmhotel3>("the sharing guest with its boxes empty", [](frmhotel3&) {},
                                    &frmhotel3::cmdSave_Click, {"MasterSub", "tblAudit"}),
        closedDaySaveRow<frmForeignCurrency>("the older exchange entry with its boxes empty", [](frmForeignCurrency&) {},
                                             &frmForeignCurrency::cmdSave_Click, {"CurrencyEntry", "tblAudit"}),
        [] {
            // Built in a lambda called on the spot, because closedDaySaveRow has no parameter for
            // the message count.
            ClosedDaySaveRow r = closedDaySaveRow<frmRoomChange>("the room change with its boxes empty (its question first)",
                                                                 [](frmRoomChange&) {}, &frmRoomChange::cmdChange1_Click,
                                                                 {"Master", "tblAudit"});
            // The question and then the refusal.
            r.openDayMessages = 2;
            return r;
        }(),
        closedDaySaveRow<frmDeleteAccLedger2>("the ledger edit with nothing picked", [](frmDeleteAccLedger2&) {},
                                              &frmDeleteAccLedger2::cmdEdit_Click, {"city", "tblAudit"}),
        closedDaySaveRow<frmtaka>("the dollar rate's Update with the rate 12abc", [](frmtaka& f) { f.Text1->setText("12abc"); },
                                  &frmtaka::cmdUpdate_Click, {"tblAudit"}),
        {"the shift close's Enter (its question first)", [] { return static_cast<QWidget*>(&test::openForm<frmShiftClose>()); },
         [](QWidget*) {}, [](QWidget* w) { static_cast<frmShiftClose*>(w)->txtFront_KeyDown(Qt::Key_Return); },
         {"tblDepartment"}},
    };
    // Names both days, 30 and 31 March, and is compared whole below.
    const QString dayClosed = dayClosedMessage(kClosedDaySaveDay, kClosedDaySaveDay.addDays(1));
    for (const ClosedDaySaveRow& row : rows) {
        SCOPED_TRACE(row.what);
        forms::unloadAll();
        // The row before left the workstation on 31 March, so the day is put back before the next
        // window opens.
        setBusinessDate(kClosedDaySaveDay);
        QWidget* w = row.open();
        // Counted after the opening, so that rows written while setting up, such as the advance's
        // reservation, are not laid to the save.
        const int before = closedDaySaveRows(row.tables);

        row.leaveWrong(w);
        // Cleared after the box is spoiled, so that only what the save itself says is counted.
        prompts.clear();
        row.press(w);
        // Only the number of messages is held here, not their wording; the list is printed if it
        // differs.
        EXPECT_EQ(prompts.texts().size(), row.openDayMessages) << prompts.texts().join(" | ").toStdString();
        EXPECT_FALSE(prompts.texts().contains(dayClosed));

        // The day is closed over a second connection, as another workstation would do it. Only the
        // table changes: the open window isn't told, and G().BusinessDate still holds 30 March
        // until the save looks.
        connectAgain()->exec("UPDATE tblDate SET SDATE = ?", {kClosedDaySaveDay.addDays(1)});
        // Spoiled again in case the first press changed the box; the closed day must win over an
        // entry that is still wrong.
        row.leaveWrong(w);
        prompts.clear();
        row.press(w);
        // The whole list is compared, so a refusal or a question beside the closed day's message
        // fails the row.
        EXPECT_EQ(prompts.texts(), QStringList{dayClosed});
        // The update above touched only the database, so it is the save that moved the workstation
        // on.
        EXPECT_EQ(G().BusinessDate, kClosedDaySaveDay.addDays(1));
        // Covers both presses: neither the refusal nor the closed day may leave a row behind.
        EXPECT_EQ(closedDaySaveRows(row.tables), before);
        forms::unloadAll();
    }
}
