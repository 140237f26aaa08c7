// The split folio's windows' captions, each window's as one table: the split
// folio window, the line void dialog and the adjustment picker, as the
// cashier reads them (misspellings, access letters and blanks kept).
#include "formfixture.h"
#include "folio/windows/frmadjustmentsplit.h"
#include "folio/windows/frmservicesplit.h"
#include "folio/windows/frmvoid.h"
#include "support/captions.h"

#include <QListWidget>
#include <QTableWidget>

using namespace hotel;
using hotel::test::expectCaptions;
using hotel::test::wrongCaptions;

namespace {

// Opens each of the split folio's three windows through the form fixture and compares the texts on
// it with a table of expected captions. The main window is checked in two passes, one collecting
// the differences and one asserting directly, and its pending bill table is read cell by cell. The
// two dialogs need one table each.
class SplitCaptions : public ServiceFormTest {};

}  // namespace

TEST_F(SplitCaptions, TheSplitFolioWindow)
{
    frmServiceSplit& w = form<frmServiceSplit>();
    // This call hands back the differences as a list and does not fail by itself. The check after
    // it prints them all joined, so one run shows every wrong caption.
    const QStringList wrong = wrongCaptions(w, {
        {"", "Guest Folio"},
        {"=", "OR"},
        {"=", " Room #    Search By Reg. #   Service Name"},
        {"=", "Total Balance: "},
        {"=", "Amount "},
        {"=", "Charge To"},
        {"=", "Pay Mode "},
        {"lblAllSelect", "All Select"},
        {"lblAllDeSelect", "All De Select"},
        {"cmdSeperate", "&Service Split"},
        {"cmdUpdate", "&Update"},
        {"cmdPreview", "SP Pre&view"},
        {"cmdGuestBill", "&Guest Bill"},
        {"cmdCompanyBill", "&Company Bill"},
        {"cmdDuplicateBill", "&Duplicate Bill"},
        {"cmdCheckOut", "Check&out"},
        {"cmdServiceEntry", "&Service Entry"},
        {"cmdRefresh", "&Refresh"},
        {"cmdNew", "&New"},
        {"cmdClose", "&Close"},
        {"cmdOk", ""},
        {"cmdCancal", ""},
    });
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
    expectCaptions(&w, {
        {"", "Room #"}, {"", "Bill No."}, {"", "Date"}, {"", "Service Name"}, {"", "Amount"},
        {"", "Credit"}, {"", "Service"}, {"", "Govt.Tax"}, {"", "Paymode"}, {"", "&Receive"},
    });
    // The headings of this table are ordinary cells in row 0, not a header of the widget, so they
    // are read as items.
    EXPECT_EQ(w.msgBillPending->item(0, 0)->text(), "Bill No.");
    EXPECT_EQ(w.msgBillPending->item(0, 1)->text(), "Balance");
}

TEST_F(SplitCaptions, TheLineVoidDialog)
{
    expectCaptions(&form<frmVoid>(), {
        {"", "Void/UndoVoid/Remarks"},
        {"", "Rcard"},
        {"", "Itemid"},
        {"", "Trno"},
        {"", "Service :"},
        {"", "Management Remarks"},
        {"", "Guest Remarks"},
        {"", "&Void"},
        {"", "&Undo Void"},
        {"", "&Save Remarks"},
        {"", "&Close"},
    });
}

TEST_F(SplitCaptions, TheAdjustmentPicker)
{
    expectCaptions(&form<frmAdjustmentSplit>(), {
        {"", "Adjustment Split Bill..."},
        {"cmdOk", "&Adjustment"},
        {"cmdClose", "&Close"},
    });
    // The list is looked up by its object name, so renaming it fails here even when every caption
    // is right.
    EXPECT_NE(form<frmAdjustmentSplit>().findChild<QListWidget*>(QStringLiteral("ListService")), nullptr);
}
