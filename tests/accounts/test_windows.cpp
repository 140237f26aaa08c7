// The cashier's windows as a clerk uses them: an advance taken on a booking,
// a ledger row corrected behind the access code, a collection case loaded
// from the due list, a receipt found and reprinted, the ledger's workbook.

#include "accountsfixture.h"

#include "desktop/entry.h"
#include "accounts/accountmaster.h"
#include "accounts/cityposting.h"
#include "accounts/cityreports.h"
#include "accounts/windows/accountswindows.h"
#include "accounts/windows/frmaccountsreport.h"
#include "accounts/windows/frmadvpayment.h"
#include "accounts/windows/frmadvreport.h"
#include "accounts/windows/frmcitycollection.h"
#include "accounts/windows/frmcreditentry.h"
#include "accounts/windows/frmcityguestmodify.h"
#include "accounts/windows/frmduecardlist.h"
#include "accounts/windows/frmmoneyreceipt.h"
#include "accounts/windows/frmaccounts_report.h"
#include "accounts/windows/frmcompany.h"
#include "accounts/windows/frmcompanyentry.h"
#include "accounts/windows/frmdeleteaccledger2.h"
#include "accounts/windows/frmfrontoffice.h"
#include <QLayout>
#include "accounts/windows/frmfrontofficenew.h"
#include "accounts/windows/frmrefrenceentry.h"
#include "accounts/windows/frmguestledger.h"
#include "desktop/forms.h"
#include "core/businessdate.h"
#include "core/globals.h"
#include "core/placement.h"
#include "folio/moneyreceipt.h"
#include "folio/windows/frmfrontrebillback.h"
#include "folio/windows/frmserviceupdatenew.h"
#include "outlets/windows/outletwindows.h"
#include "desktop/reportlaunch.h"
#include "core/sitesettings.h"
#include "support/builders.h"
#include "support/captions.h"
#include "support/cityrows.h"
#include "support/storedrows.h"
#include "support/windowtest.h"

#include <QMap>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QTest>
#include <QDateEdit>
#include <QGroupBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QScreen>
#include <QTemporaryDir>

#include <functional>

using namespace hotel;
using namespace hotel::accounts;
using namespace hotel::test;

class AccountWindows : public AccountsTest {
protected:
    void prepare() override
    {
        AccountsTest::prepare();
        report::useReportDatabase(&database());
        report::setPrintHandler([](const report::ReportDocument&) { return true; });
        registerAccountsWindows();
    }
    void TearDown() override
    {
        report::closePreviews();
        forms::unloadAll();
        report::setPrintHandler(nullptr);
        report::useReportDatabase(nullptr);
        AccountsTest::TearDown();
    }
    // The cashier's charge of 500 to ACME TRADING on the 17th that the
    // ledger editors' tests work on.
    static CityEntry acmeCharge()
    {
        CityEntry e;
        e.acNo = "HA0300";
        e.acName = "ACME TRADING";
        e.billNo = "B7";
        e.by = "CHARGE";
        e.dr = Money::fromTaka(500);
        e.date = QDate(2026, 12, 17);
        e.sourceKind = source::cashier();
        return e;
    }
};

TEST_F(AccountWindows, ACardAdvanceIsSavedWithItsRowsAndItsReceiptPrintsAfterwards)
{
    addReservation(database(), {.regno = 31, .room = 204, .last = "SMITH", .first = "JOHN"});
    ASSERT_TRUE(windows::open("frmadvpayment", QVariantMap{{"regno", "00000031"}, {"key", "00000031-01"}}));
    frmadvpayment& f = form<frmadvpayment>();
    EXPECT_EQ(f.Label3->text(), "00000031");
    EXPECT_FALSE(f.cmdSave->isEnabled());
    f.txtAmount->setText("abc");
    f.txtAmount_KeyDown();
    EXPECT_EQ(prompts.lastText(), "Amount should be numeric.");
    EXPECT_EQ(prompts.lastTitle(), "Error");
    EXPECT_EQ(prompts.shown().last().icon, ui::Icon::None);
    EXPECT_TRUE(entry::isMarkedRefused(f.txtAmount));  // the words name no box
    EXPECT_EQ(f.txtAmount->text(), "abc");
    EXPECT_TRUE(f.optcash->isHidden());
    f.txtAmount->setText("1,000");
    f.txtAmount_KeyDown();
    EXPECT_FALSE(f.optcash->isHidden());
    f.optcredit->setChecked(true);
    f.optcredit_Click();
    EXPECT_FALSE(f.cmdSave->isEnabled());
    f.cbodata->setCurrentText("AMEX CREDIT CARD (CBL)");
    f.cbodata_Click();
    ASSERT_TRUE(f.cmdSave->isEnabled());
    f.txtrem->setText("57");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Record has been saved successfully");
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE SourceKind = 'ADVANCE'"), 4);
    EXPECT_EQ(report::lastRequest().templateName, "rptPaymentR.rpt");
    EXPECT_TRUE(report::lastDocument().text().contains("F202612170001"));
    EXPECT_FALSE(f.cmdSave->isEnabled());

    // Cash: ticking and unticking the marks gates the Save.
    f.optcash->setChecked(true);
    f.optcash_Click();
    EXPECT_TRUE(f.cmdSave->isEnabled());
    f.adv->setChecked(true);
    f.adv_Click();
    f.part->setChecked(true);
    f.part_Click();
    EXPECT_FALSE(f.adv->isChecked());
    EXPECT_TRUE(f.cmdSave->isEnabled());
    f.part->setChecked(false);
    f.part_Click();
    EXPECT_FALSE(f.cmdSave->isEnabled());

    // Letters typed into the amount after the pay modes showed: the save
    // says so in the same words, and writes nothing.
    f.optcash->setChecked(true);
    f.optcash_Click();
    f.txtAmount->setText("12abc");
    prompts.clear();
    f.cmdSave_Click();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.lastText(), "Amount should be numeric.");
    EXPECT_EQ(prompts.lastTitle(), "Error");
    EXPECT_EQ(prompts.shown().last().icon, ui::Icon::None);
    EXPECT_EQ(count("SELECT COUNT(*) FROM r1"), 1);
}

// The advance's Save stays greyed until the chosen pay mode has what it
// needs, at each step a clerk takes with the keys and the mouse; the advance
// then saves, and a Cash tick taken back greys Save again.
TEST_F(AccountWindows, TheAdvancesSaveOpensOnlyOnceItsPayModeHasWhatItNeeds)
{
    addReservation(database(), {.regno = 31, .room = 204, .last = "SMITH", .first = "JOHN"});
    ASSERT_TRUE(windows::open("frmadvpayment", QVariantMap{{"regno", "00000031"}, {"key", "00000031-01"}}));
    frmadvpayment& f = form<frmadvpayment>();
    EXPECT_FALSE(f.cmdSave->isEnabled());
    QTest::keyClicks(f.txtAmount, QStringLiteral("1000"));
    EXPECT_FALSE(f.cmdSave->isEnabled());
    QTest::keyClick(f.txtAmount, Qt::Key_Return);
    ASSERT_TRUE(f.optcredit->isVisible());
    EXPECT_FALSE(f.cmdSave->isEnabled());
    QTest::mouseClick(f.optcredit, Qt::LeftButton, {}, QPoint(6, f.optcredit->height() / 2));
    ASSERT_TRUE(f.optcredit->isChecked());
    EXPECT_FALSE(f.cmdSave->isEnabled());
    f.cbodata->setCurrentIndex(f.cbodata->findText("AMEX CREDIT CARD (CBL)"));
    ASSERT_TRUE(f.cmdSave->isEnabled());
    QTest::keyClicks(f.txtrem, QStringLiteral("57"));
    QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    EXPECT_EQ(prompts.lastText(), "Record has been saved successfully");
    EXPECT_EQ(count("SELECT COUNT(*) FROM r1"), 1);
    EXPECT_FALSE(f.cmdSave->isEnabled());
    // Cash untick after a tick.
    QTest::mouseClick(f.optcash, Qt::LeftButton, {}, QPoint(6, f.optcash->height() / 2));
    EXPECT_TRUE(f.cmdSave->isEnabled());
    QTest::mouseClick(f.adv, Qt::LeftButton, {}, QPoint(6, f.adv->height() / 2));
    QTest::mouseClick(f.adv, Qt::LeftButton, {}, QPoint(6, f.adv->height() / 2));
    EXPECT_FALSE(f.cmdSave->isEnabled());
}

// The advance takes no amount of 0 or less, nor one past what the ledger
// keeps: the refusal names the box and the pay modes stay hidden.
TEST_F(AccountWindows, AnAdvanceOfNoughtOrPastTheLedgerIsRefusedNamingTheBox)
{
    addReservation(database(), {.regno = 31, .room = 204, .last = "SMITH", .first = "JOHN"});
    ASSERT_TRUE(windows::open("frmadvpayment", QVariantMap{{"regno", "00000031"}, {"key", "00000031-01"}}));
    frmadvpayment& f = form<frmadvpayment>();
    const struct {
        const char* typed;
        const char* said;
    } cases[] = {{"0", "The Amount must be more than 0 ...!!!"},
                 {"0.00", "The Amount must be more than 0 ...!!!"},
                 {"1000000000000", "Amount must be a number from 0 to 999999999999.99, with at most 2 decimals ...!!!"},
                 {"99999999999999999999", "Amount must be a number from 0 to 999999999999.99, with at most 2 decimals ...!!!"},
                 {"12.345", "Amount must be a number from 0 to 999999999999.99, with at most 2 decimals ...!!!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        f.txtAmount->setText(c.typed);
        f.txtAmount_KeyDown();
        EXPECT_EQ(prompts.lastText(), c.said);
        EXPECT_TRUE(f.optcash->isHidden());
        EXPECT_EQ(f.focusWidget(), f.txtAmount);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM r1") + count("SELECT COUNT(*) FROM tblMoneyReceipt"), 0);
}

TEST_F(AccountWindows, AnAdvanceWithoutABookingIsRefusedBeforeItsAmountIsRead)
{
    ASSERT_TRUE(windows::open("frmadvpayment", QVariantMap{{"regno", ""}, {"key", ""}}));
    frmadvpayment& f = form<frmadvpayment>();
    for (const char* typed : {"1000", "abc"}) {
        SCOPED_TRACE(typed);
        f.txtAmount->setText(typed);
        f.optcash_Click();
        prompts.clear();
        f.cmdSave_Click();
        EXPECT_EQ(prompts.lastText(), "Booking No not found");
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM r1") + count("SELECT COUNT(*) FROM tblMoneyReceipt"), 0);
}

TEST_F(AccountWindows, TheRowEditorUnlocksWithTheCodeAndReportsARowGoneMeanwhile)
{
    CityEntry e = acmeCharge();
    post(database(), {e});
    frmDeleteAccLedger2& f = hotel::test::openForm<frmDeleteAccLedger2>();
    f.cboCompanyName->setCurrentText("ACME TRADING");
    f.cboCompanyName_Click();
    EXPECT_EQ(f.lblComId->text(), "HA0300");
    f.Text1->setText("wrong");
    f.Text1_KeyPress();
    EXPECT_FALSE(f.cmdEdit->isEnabled());
    f.Text1->setText("palm");
    f.Text1_KeyPress();
    ASSERT_TRUE(f.cmdEdit->isEnabled());
    f.cmdGo_Click();
    ASSERT_EQ(f.DataGrid1->rowCount(), 1);
    f.DataGrid1_Click(0);
    EXPECT_EQ(f.lblBillNo->text(), "B7");
    f.txtCr->setText("1,500");
    prompts.answer(ui::Answer::Yes);
    f.cmdEdit_Click();
    EXPECT_EQ(prompts.lastText(), "One record is updated...!!!");
    EXPECT_EQ(balance(database(), "HA0300"), Money::fromTaka(1500));

    f.DataGrid1_Click(0);
    database().exec("DELETE FROM city");
    prompts.answer(ui::Answer::Yes);
    f.Cmddelete_Click();
    EXPECT_EQ(prompts.lastText(), "This record is no longer in the city ledger; nothing was deleted.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction LIKE 'Delete a City%'"), 0);
}

TEST_F(AccountWindows, TheCashiersReportAndAdvanceWindowsCarryTheirCaptions)
{
    const QStringList advance = wrongCaptions(hotel::test::openForm<frmadvpayment>(), {
        {"", "Advance Payment (Reservation)"},
        {"=", "Advance Booking Payment"}, {"=", "Booking No:"}, {"=", "Amount (TK):"}, {"=", "M/R No. :"},
        {"=", "Cheque No. :"}, {"=", "Bank Name :"}, {"=", "Cheque Date :"},
        {"optcash", "Cash"}, {"optcredit", "Credit Card"}, {"optcomcredit", "Company Credit"},
        {"optroomcredit", "Room Credit"}, {"OptBankCheque", "Bank Cheque"}, {"OptbKash", "M-Banking"},
        {"adv", "Adv"}, {"part", "Part"},
    });
    EXPECT_TRUE(advance.isEmpty()) << advance.join("; ").toStdString();
    const QStringList search = wrongCaptions(hotel::test::openForm<frmMoneyReceipt>(), {
        {"", "Money Receipt Search ..."},
        {"OptDate", "By Date"}, {"OptMRNo", "MR No."}, {"OptRegistration", "By Registration"},
        {"OptReservation", "By Reservation"}, {"DTPdate", "dd-MMM-yyyy"}, {"cmdSearch", "&Search"},
        {"=", "Taka :"}, {"=", "Received By"}, {"cmdpreview", "&Preview"}, {"cmdClose", "&Close"},
    });
    EXPECT_TRUE(search.isEmpty()) << search.join("; ").toStdString();
    const QStringList ledger = wrongCaptions(hotel::test::openForm<frmGuestLedger>(), {
        {"", "Guest Ledger"},
        {"OptionCurrent", "Current"}, {"OptionPrevious", "Previous"}, {"dtpFirst", "dd-MMM-yyyy"},
        {"OptionAllGuestLedger", "All guest ledger"}, {"OptionCompanyWise", "Company wise guest ledger"},
        {"OptRevenueWise", "Revenue wise (High Balance)"}, {"frameCompany", "Select the company name"},
        {"cmdpreview", "&Preview"}, {"cmdClose", "&Close"},
    });
    EXPECT_TRUE(ledger.isEmpty()) << ledger.join("; ").toStdString();
    const QStringList report = wrongCaptions(hotel::test::openForm<frmadvreport>(), {
        {"", "Advance Payment Report"},
        {"=", "Reservation Advance Report"}, {"d1", "dd-MMM-yyyy"}, {"=", "TO"}, {"d2", "dd-MMM-yyyy"},
        {"OptAllAdvance", "All Reservation Advance"}, {"OptBalanceAdvance", "All Balance Advance"},
        {"OptRefundAdvance", "All Refund Advance"}, {"cmdview", "&Preview"}, {"cmdClose", "&Close"},
    });
    EXPECT_TRUE(report.isEmpty()) << report.join("; ").toStdString();
    const QStringList collection = wrongCaptions(hotel::test::openForm<frmFrontOfficeNew>(), {
        {"", "Front Office Collection"},
        {"OptDateRange", "Select The Date"}, {"OptDateTimeRange", "Date && Time Range"},
        {"=", "Select The Shift :"}, {"=", "User :"}, {"=", "Total Amount "}, {"=", "Net Amount "},
        {"cmdShow", "&Show"}, {"cmdprint", "&Print"}, {"cmdLastDate", "&Last Date"}, {"cmdClose", "&Close"},
    });
    EXPECT_TRUE(collection.isEmpty()) << collection.join("; ").toStdString();
    const QStringList launcher = wrongCaptions(hotel::test::openForm<frmCityGuestModify>(), {
        {"", "Parameter"},
        {"cmdLaundry", "&City Ledger Modify"}, {"cmdFrontBack", "&Front Office Payment Update Backdate"},
        {"cmdMinibar", "&Guest Ledger Modify"}, {"cmdClose", "&Close"},
    });
    EXPECT_TRUE(launcher.isEmpty()) << launcher.join("; ").toStdString();
}

TEST_F(AccountWindows, TheDebitAndCreditEntryCarriesItsCaptions)
{
    const QStringList wrong = wrongCaptions(hotel::test::openForm<frmcreditentry>(), {
        {"", "Debit/Credit Entry"},
        {"=", "Ledger Name"}, {"=", "Type of Entry"}, {"=", "Date"}, {"=", "Credit Type"}, {"=", "Card Type"},
        {"FrameCard", "Card No :"}, {"=", "Bank Name :"}, {"=", "Cheque No. :"}, {"=", "Cheque Date :"},
        {"=", "Ref. Bill No"}, {"=", "Amount"}, {"=", "Remarks"}, {"Frame2", "Adjustment Type"},
        {"OptTAX", "TAX"}, {"OptTDS", "TDS"}, {"OptVDS", "AIT"}, {"OptVATCoupon", "VAT"},
        {"OptMiscellaneous", "Miscellaneous"}, {"OptOverCharged", "Over Charged"}, {"OptDiscount", "Discount"},
        {"OptCommission", "Commission"},
        {"cmdNew", "&New"}, {"cmdSave", "&Save"}, {"cmdRefresh", "Re&fresh"}, {"cmdClose", "&Close"},
    });
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("; ").toStdString();
}

TEST_F(AccountWindows, ACreditLocksTheEntryDateUntilTheCardTypeIsEnteredAndADebitUnlocksIt)
{
    frmcreditentry& f = hotel::test::openForm<frmcreditentry>();
    f.cmdNew_Click();
    ASSERT_TRUE(f.txtdate->isEnabled());
    f.cboType->setCurrentIndex(f.cboType->findText("CREDIT"));
    EXPECT_FALSE(f.txtdate->isEnabled());
    EXPECT_FALSE(f.cboCR_type->isHidden());
    f.cboType->setCurrentIndex(f.cboType->findText("DEBIT"));
    EXPECT_TRUE(f.txtdate->isEnabled());
    EXPECT_TRUE(f.cboCR_type->isHidden());
    f.cboType->setCurrentIndex(f.cboType->findText("CREDIT"));
    ASSERT_FALSE(f.txtdate->isEnabled());
    f.cboCard_GotFocus();
    EXPECT_TRUE(f.txtdate->isEnabled());
}

// The entry type walked by the arrow keys keeps the focus until the clerk
// leaves it: passing CREDIT on the way says nothing and moves nowhere; the
// type left then goes on to the credit type (a credit) or the date (a debit).
TEST_F(AccountWindows, TheEntryTypeWalkedByTheArrowsKeepsTheFocusUntilItIsLeft)
{
    const struct {
        const char* what;
        std::vector<Qt::Key> arrows;
        const char* chosen;
        Qt::Key leave;
        const char* next;
    } cases[] = {
        {"Down, Down, Tab", {Qt::Key_Down, Qt::Key_Down}, "CREDIT", Qt::Key_Tab, "cboCR_type"},
        {"Down, Down, Up, Tab", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, "DEBIT", Qt::Key_Tab, "txtdate"},
        {"Down, Down, Enter", {Qt::Key_Down, Qt::Key_Down}, "CREDIT", Qt::Key_Return, "cboCR_type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmcreditentry& f = hotel::test::openForm<frmcreditentry>();
        hotel::test::activateWindowOf(&f);
        QTest::mouseClick(f.cmdNew, Qt::LeftButton, {}, f.cmdNew->rect().center());
        hotel::test::settle();
        QTest::keyClicks(f.cboCompany, "ACME TRADING");
        QTest::keyClick(f.cboCompany, Qt::Key_Tab);
        hotel::test::settle();
        ASSERT_TRUE(f.cboType->hasFocus());
        prompts.clear();
        for (Qt::Key k : c.arrows) {
            QTest::keyClick(f.cboType, k);
            hotel::test::settle();
            EXPECT_TRUE(f.cboType->hasFocus());
        }
        EXPECT_EQ(f.cboType->currentText(), c.chosen);
        QTest::keyClick(f.cboType, c.leave);
        hotel::test::settle();
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.next);
        EXPECT_EQ(f.cboCR_type->isHidden(), QLatin1String(c.chosen) == QLatin1String("DEBIT"));
        forms::unloadAll();
    }
}

namespace {

// The debit/credit entry as the clerk reaches its credit type: New, a
// ledger named and left with Enter, CREDIT chosen and Enter pressed; the
// focus then stands in the credit-type box.
frmcreditentry& creditEntryAtItsCreditType(const QString& ledger)
{
    frmcreditentry& f = hotel::test::openForm<frmcreditentry>();
    f.cmdNew_Click();
    hotel::test::settle();
    f.cboCompany->setEditText(ledger);
    QTest::keyClick(f.cboCompany->lineEdit(), Qt::Key_Return);
    hotel::test::settle();
    f.cboType->setCurrentIndex(f.cboType->findText("CREDIT"));
    hotel::test::settle();
    QTest::keyClick(f.cboType, Qt::Key_Return);
    hotel::test::settle();
    return f;
}

}  // namespace

// The credit type is not left empty, whichever way the clerk leaves it: the
// form says so and keeps the focus there, and the click that left it does
// nothing (a Save saves nothing). Chosen, it is left for the bill number.
TEST_F(AccountWindows, AnEmptyCreditTypeIsRefusedHoweverItIsLeftAndTheFocusStaysInIt)
{
    struct Case {
        const char* what;
        std::function<void(frmcreditentry&)> leave;
    };
    const Case cases[] = {
        {"Enter", [](frmcreditentry& f) { QTest::keyClick(f.cboCR_type, Qt::Key_Return); }},
        {"Enter on the number pad",
         [](frmcreditentry& f) { QTest::keyClick(f.cboCR_type, Qt::Key_Enter, Qt::KeypadModifier); }},
        {"Tab", [](frmcreditentry& f) { QTest::keyClick(f.cboCR_type, Qt::Key_Tab); }},
        {"Shift+Tab", [](frmcreditentry& f) { QTest::keyClick(f.cboCR_type, Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"a click on the amount",
         [](frmcreditentry& f) { QTest::mouseClick(f.txtAmount, Qt::LeftButton, {}, f.txtAmount->rect().center()); }},
        {"a click on Save",
         [](frmcreditentry& f) { QTest::mouseClick(f.cmdSave, Qt::LeftButton, {}, f.cmdSave->rect().center()); }},
        {"the focus moved by the program", [](frmcreditentry& f) { f.txtRemarks->setFocus(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmcreditentry& f = creditEntryAtItsCreditType("ACME TRADING");
        f.txtAmount->setText("500");
        ASSERT_TRUE(f.cboCR_type->hasFocus());
        prompts.clear();
        c.leave(f);
        hotel::test::settle();
        EXPECT_EQ(shownMessagesOf(prompts), QStringList{"EMPTY: Please Select Credit Type...."});
        EXPECT_TRUE(f.cboCR_type->hasFocus());
        EXPECT_EQ(f.cboCR_type->currentText(), "");
        EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
        forms::unloadAll();
    }
    {
        // Close is no leaving: the window goes with nothing said.
        frmcreditentry& f = creditEntryAtItsCreditType("ACME TRADING");
        ASSERT_TRUE(f.cboCR_type->hasFocus());
        prompts.clear();
        QTest::mouseClick(f.cmdClose, Qt::LeftButton, {}, f.cmdClose->rect().center());
        hotel::test::settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
        EXPECT_FALSE(forms::findInstance(typeid(frmcreditentry)));
    }
    for (const char* key : {"Enter", "Tab"}) {
        SCOPED_TRACE(key);
        frmcreditentry& f = creditEntryAtItsCreditType("ACME TRADING");
        f.cboCR_type->setCurrentIndex(f.cboCR_type->findText("Cash"));
        prompts.clear();
        QTest::keyClick(f.cboCR_type, QString(key) == "Enter" ? Qt::Key_Return : Qt::Key_Tab);
        hotel::test::settle();
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
        EXPECT_TRUE(f.txtRBillNo->hasFocus());
        forms::unloadAll();
    }
}

// The card-type box is offered with a credit on one of the six card banks
// alone, holding that bank's own card types; a credit on any other account
// shows no card type and books one plain credit row.
TEST_F(AccountWindows, TheCardTypeIsOfferedOnlyForACardBanksCredit)
{
    addAccount("HA0133", "MASTER CREDIT CARD (CBL)", 2.0);
    addAccount("HA0136", "VISA CREDIT CARD (CBL)", 2.0);
    {
        frmcreditentry& f = creditEntryAtItsCreditType("ACME TRADING");
        EXPECT_TRUE(f.cboCard->isHidden());
        EXPECT_TRUE(f.Label9->isHidden());
        EXPECT_TRUE(f.FrameCard->isHidden());
        f.cboCR_type->setCurrentIndex(f.cboCR_type->findText("Cash"));
        QTest::keyClick(f.cboCR_type, Qt::Key_Return);
        QTest::keyClicks(f.txtRBillNo, "R9");
        f.txtAmount->setText("700");
        f.txtRemarks->setText("paid");
        prompts.clear();
        f.cmdSave_Click();
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
        EXPECT_EQ(cityRowsOf(database(), "R9"),
                  QStringList{cityRow("HA0300", "ACME TRADING", "paid", "0.00", "700.00", "COMPANY")});
        report::closePreviews();
        forms::unloadAll();
    }
    frmcreditentry& f = creditEntryAtItsCreditType("CITY BANK LIMITED (CARD)");
    EXPECT_FALSE(f.cboCard->isHidden());
    EXPECT_FALSE(f.Label9->isHidden());
    EXPECT_FALSE(f.FrameCard->isHidden());
    f.cboCR_type->setCurrentIndex(f.cboCR_type->findText("Credit Card"));
    QTest::mouseClick(f.cboCard, Qt::LeftButton, {}, f.cboCard->rect().center());
    hotel::test::settle();
    f.cboCard->hidePopup();
    hotel::test::settle();
    QStringList offered;
    for (int i = 0; i < f.cboCard->count(); ++i)
        offered << f.cboCard->itemText(i);
    EXPECT_EQ(offered, (QStringList{"AMEX CREDIT CARD (CBL)", "MASTER CREDIT CARD (CBL)", "VISA CREDIT CARD (CBL)"}));
}

// A ledger name typed with blanks around it is the account the save posts
// to (the save looks the name up trimmed): a card bank's so typed offers the
// card type, as the bank's name typed bare does, so its collection is not
// booked as a plain credit without its card rows.
TEST_F(AccountWindows, ALedgerNameTypedWithBlanksAroundItOffersWhatTheAccountTheSavePostsToOffers)
{
    addAccount("HA0136", "VISA CREDIT CARD (CBL)", 2.0);
    for (const char* typed : {"CITY BANK LIMITED (CARD) ", " CITY BANK LIMITED (CARD)", "ACME TRADING "}) {
        SCOPED_TRACE(typed);
        frmcreditentry& f = creditEntryAtItsCreditType(QString::fromLatin1(typed));
        const bool bank = QString::fromLatin1(typed).contains("BANK");
        EXPECT_EQ(f.FrameCard->isHidden(), !bank);
        EXPECT_EQ(f.cboCard->isHidden(), !bank);
        forms::unloadAll();
    }
}

// The Ledger Name as the clerk types it after New: "bay", which no ledger
// begins with, then Down and Enter keep "bay" (Down stepped to the list's
// first ledger, "ACME TRADING", unseen), and the save of a 500 debit names
// the ledger it does not know and books nothing; "acm", Down and Enter take
// "ACME TRADING", listed, and the same save books the debit on it.
TEST_F(AccountWindows, DownWhereTheLedgerNameTypedListsNothingKeepsItAndTheSaveRefusesIt)
{
    struct Case {
        const char* typed;
        const char* ledger;  // the box's text once Down and Enter are pressed
        QStringList said;
        QStringList rows;
    };
    const Case cases[] = {
        {"bay", "bay", {"EMPTY: No account is named \"bay\"; nothing was saved."}, {}},
        {"acm", "ACME TRADING", {}, {cityRow("HA0300", "ACME TRADING", "", "500.00", "0.00", "COMPANY")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        frmcreditentry& f = hotel::test::openForm<frmcreditentry>();
        QTest::mouseClick(f.cmdNew, Qt::LeftButton, {}, f.cmdNew->rect().center());
        hotel::test::settle();
        ASSERT_TRUE(f.cboCompany->hasFocus());
        ASSERT_EQ(f.cboCompany->itemText(0), "ACME TRADING");
        for (const char* ch = c.typed; *ch; ++ch) {
            keyAsTyped(f.cboCompany, *ch);
            hotel::test::settle();
        }
        keyAsTyped(f.cboCompany, Qt::Key_Down);
        hotel::test::settle();
        if (QLatin1String(c.typed) == QLatin1String(c.ledger)) {
            EXPECT_EQ(f.cboCompany->currentText(), c.ledger);
            EXPECT_EQ(f.cboCompany->currentIndex(), -1);
        }
        keyAsTyped(f.cboCompany, Qt::Key_Return);
        hotel::test::settle();
        EXPECT_EQ(f.cboCompany->currentText(), c.ledger);
        f.cboType->setCurrentIndex(f.cboType->findText("DEBIT"));
        QTest::keyClicks(f.txtRBillNo, "R7");
        QTest::keyClicks(f.txtAmount, "500");
        prompts.clear();
        QTest::mouseClick(f.cmdSave, Qt::LeftButton, {}, f.cmdSave->rect().center());
        hotel::test::settle();
        EXPECT_EQ(shownMessagesOf(prompts), c.said);
        EXPECT_EQ(cityRowsOf(database(), "R7"), c.rows);
        report::closePreviews();
        forms::unloadAll();
    }
}

TEST_F(AccountWindows, TheCollectionFormCarriesItsCaptions)
{
    const QStringList wrong = wrongCaptions(hotel::test::openForm<frmCityCollection>(), {
        {"", "City Collection"},
        {"=", "Bank Cheque & Credit Card Collection"},
        {"=", "Ledger No."}, {"=", "Bill No."}, {"=", "Guest Name"}, {"=", "Company Name"},
        {"=", "On Account Of"}, {"=", "Pay Mode"}, {"=", "Cheque No."}, {"=", "Cheque Date"},
        {"=", "Received (BDT)"}, {"=", "Bank Name"}, {"=", "Reeceipt Date"}, {"=", "Reeceipt No."},
        {"=", "Ref. No."}, {"=", "Amount (BDT)"}, {"=", "C.C Commis. (BDT)"}, {"=", "Card Name"},
        {"=", "Card No."}, {"=", "Exp. Date"}, {"=", "Bad Debit (BDT)"}, {"=", "Adjustment (BDT)"},
        {"=", "Remarks"}, {"=", "Calculation"}, {"=", "Debit :"}, {"=", "Credit :"},
        {"=", "Post By :"}, {"=", "Edit By :"},
        {"cmdRefresh", "&Refresh"}, {"cmdDueList", "&Due List"}, {"cmdUpdate", "&Update"}, {"cmdClose", "&Close"},
    });
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("; ").toStdString();
}

TEST_F(AccountWindows, ACaseChosenInTheDueListLoadsIntoTheCollectionForm)
{
    database().exec("INSERT INTO CityCollection(fldId, date, billno, GuestName, Ca_No, Ca_Name, Received, Adjustment, "
                    "DR_Amt, IsClose) VALUES(12, ?, 'B12', 'JOHN', 'HA0300', 'ACME TRADING', 1000, 50, 2000, 'N')",
                    {QDate(2026, 12, 1)});
    frmCityCollection& c = hotel::test::openForm<frmCityCollection>();
    c.cmdUpdate_Click();
    EXPECT_EQ(prompts.lastText(), "There is not any data to update, please select a data ...!!!");
    c.cmdDueList_Click();
    frmDueCardList& list = form<frmDueCardList>();
    ASSERT_EQ(list.List1->count(), 1);
    list.cmdOk_Click();
    frmCityCollection& loaded = form<frmCityCollection>();
    EXPECT_EQ(loaded.txtLedgerNo->text(), "00000012");
    EXPECT_EQ(loaded.txtBillNo->text(), "B12");
    EXPECT_EQ(loaded.lblCredit->text(), "1050");
    loaded.txtReceivedAmt->setText("2,000");
    loaded.cmdUpdate_Click();
    EXPECT_EQ(prompts.lastText(), "Record has been updated successfully");
    EXPECT_EQ(variantNumber(database().scalar("SELECT Received FROM CityCollection WHERE fldId = 12")), 2000);
    EXPECT_TRUE(form<frmCityCollection>().txtLedgerNo->text().isEmpty());
}

// The due list opens at the top of the main window, centred; it lists the
// due collections only, by number, and Ok, Enter and a double-click each
// hand the chosen one (its first eight digits) to the collection form and
// close the list; Esc only closes it.
TEST_F(AccountWindows, TheDueListHandsTheChosenCollectionOnByOkEnterOrDoubleClick)
{
    const struct {
        qint64 id;
        const char* guest;
        const char* closed;
    } rows[] = {{123456789, "LONG", "N"}, {7, "SEVEN", "N"}, {9, "SHUT", "Y"}, {8, nullptr, "N"}};
    for (const auto& r : rows)
        database().exec("INSERT INTO CityCollection(fldId, date, billno, GuestName, Ca_No, Ca_Name, Received, "
                        "Adjustment, DR_Amt, IsClose) VALUES(?, ?, 'B', ?, 'HA0300', 'ACME TRADING', 0, 0, 100, ?)",
                        {r.id, QDate(2026, 12, 1), r.guest ? QVariant(QString::fromLatin1(r.guest)) : QVariant(),
                         QString::fromLatin1(r.closed)});
    enum class Way { Ok, Enter, DoubleClick, Esc };
    const struct {
        Way way;
        int row;
        const char* handed;  // nullptr: nothing handed
    } ways[] = {{Way::Ok, 0, "00000007"}, {Way::Enter, 1, "00000008"}, {Way::DoubleClick, 2, "12345678"},
                {Way::Esc, 1, nullptr}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.row);
        frmCityCollection& c = hotel::test::openForm<frmCityCollection>();
        c.txtLedgerNo->clear();
        c.cmdDueList_Click();
        frmDueCardList& list = form<frmDueCardList>();
        EXPECT_EQ(list.placement(), Placement::TopCentre);
        QStringList lines;
        for (int i = 0; i < list.List1->count(); ++i)
            lines << list.List1->item(i)->text();
        EXPECT_EQ(lines, (QStringList{"00000007  01-Dec-2026  ACME TRADING  SEVEN", "00000008  01-Dec-2026  ACME TRADING  ",
                                      "123456789  01-Dec-2026  ACME TRADING  LONG"}));
        EXPECT_EQ(list.List1->currentRow(), 0);
        QPointer<frmDueCardList> open(&list);
        list.List1->setCurrentRow(w.row);
        switch (w.way) {
        case Way::Ok: QTest::mouseClick(list.cmdOk, Qt::LeftButton); break;
        case Way::Enter: QTest::keyClick(list.List1, Qt::Key_Return); break;
        case Way::DoubleClick: emit list.List1->itemDoubleClicked(list.List1->item(w.row)); break;
        case Way::Esc: QTest::keyClick(&list, Qt::Key_Escape); break;
        }
        hotel::test::settle();
        EXPECT_TRUE(!open || !open->isVisible());
        EXPECT_EQ(form<frmCityCollection>().txtLedgerNo->text(), w.handed ? w.handed : "");
    }
}

// The city transaction report opens at the top of the main window, centred,
// on the business date with All Ledger chosen; each option clicked prints
// its own ledger type's rows of the period, the seven left-out accounts
// never, and a period that ends before it starts still opens the preview.
TEST_F(AccountWindows, TheCityTransactionReportPrintsTheChosenLedgerTypeOfThePeriod)
{
    const QDate day = G().BusinessDate;
    const struct {
        const char* account;
        const char* ledger;
        int daysBack;
    } rows[] = {{"HA0300", "Company Credit", 0}, {"HA0301", "Complimentary", 0}, {"HA0302", "House Use", 1},
                {"HA0303", "OTHERS", 0},         {"HA0001", "Credit Card", 0},   {"HA0139", "Credit Card", 0},
                {"HA0019", "Credit Card", 0},    {"HA0304", "Bank Cheque", 2}};
    for (const auto& r : rows) {
        CityEntry e = acmeCharge();
        e.acNo = QString::fromLatin1(r.account);
        e.ledgerType = QString::fromLatin1(r.ledger);
        e.date = day.addDays(-r.daysBack);
        const hotel::test::FixtureRows seeded(database());
        post(database(), {e});
    }
    frmAccountsReport& f = hotel::test::openForm<frmAccountsReport>();
    EXPECT_EQ(f.placement(), Placement::TopCentre);
    EXPECT_EQ(f.DTPicker1->date(), day);
    EXPECT_EQ(f.DTPicker2->date(), day);
    ASSERT_TRUE(f.OptAllLedger->isChecked());
    auto accountsPrinted = [&] {
        QStringList printed;
        const RecordSet rs = database().query(report::lastRequest().selection, report::lastRequest().params);
        for (int i = 0; i < rs.rowCount(); ++i)
            printed << variantText(rs.at(i, "AC_NO"));
        printed.sort();
        return printed;
    };
    QTest::mouseClick(f.cmdShow, Qt::LeftButton);
    EXPECT_EQ(report::lastRequest().templateName, "rptCityLedger.rpt");
    EXPECT_EQ(report::lastRequest().windowTitle, "Accounts Report");
    EXPECT_EQ(report::lastRequest().windowState, report::WindowState::Maximised);
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forDate"),
              "Date from " + day.toString("dd-MMM-yyyy") + " To " + day.toString("dd-MMM-yyyy"));
    EXPECT_EQ(accountsPrinted(), (QStringList{"HA0019", "HA0300", "HA0301", "HA0303"}));
    f.DTPicker1->setDate(day.addDays(-2));
    const struct {
        QRadioButton* option;
        QStringList accounts;
    } options[] = {{f.OptCreditCard, {"HA0019"}},   {f.OptCompanyCredit, {"HA0300"}}, {f.OptComplementary, {"HA0301"}},
                   {f.OptHouseUse, {"HA0302"}},     {f.OptEntertainment, {}},         {f.OptBankCheque, {"HA0304"}},
                   {f.OptAllLedger, {"HA0019", "HA0300", "HA0301", "HA0302", "HA0303", "HA0304"}}};
    for (const auto& o : options) {
        SCOPED_TRACE(o.option->text().toStdString());
        QTest::mouseClick(o.option, Qt::LeftButton);
        ASSERT_TRUE(o.option->isChecked());
        QTest::mouseClick(f.cmdShow, Qt::LeftButton);
        EXPECT_EQ(accountsPrinted(), o.accounts);
    }
    f.DTPicker1->setDate(day.addDays(1));
    QTest::mouseClick(f.cmdShow, Qt::LeftButton);
    EXPECT_TRUE(report::lastRequest().params.contains(QVariant(day.addDays(1))));
    EXPECT_EQ(accountsPrinted(), QStringList{});
}

TEST_F(AccountWindows, AReceiptIsFoundAndReprinted)
{
    folio::MoneyReceipt m;
    m.date = QDate(2026, 12, 17);
    m.number = "C202612170001";
    m.company = "ACME TRADING";
    m.taka = Money::fromTaka(1340);
    m.payMode = "Cash";
    m.userId = "CLERK";
    m.chequeDate = QDate(1900, 1, 1);
    folio::insertMoneyReceipt(database(), m);
    frmMoneyReceipt& f = hotel::test::openForm<frmMoneyReceipt>();
    f.cmdSearch_Click();
    ASSERT_EQ(f.ListPesk->count(), 1);
    EXPECT_EQ(f.lblTaka->text(), "1340");
    EXPECT_EQ(f.lblUserId->text(), "CLERK");
    f.cmdpreview_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptPayment.rpt");
    EXPECT_TRUE(report::lastDocument().text().contains("C202612170001"));
}

TEST_F(AccountWindows, TheLedgerWindowWritesTransactionXlsAndSaysWhere)
{
    QTemporaryDir dir;
    setSiteSetting(database(), QString::fromLatin1(kExportFolderKey), dir.path());
    frmAccounts_Report& f = hotel::test::openForm<frmAccounts_Report>();
    EXPECT_FALSE(f.cmdShow->isEnabled());
    f.option_Click(f.optDailyTran);
    EXPECT_TRUE(f.cmdShow->isEnabled());
    EXPECT_FALSE(f.DTPicker1->isHidden());
    f.cmdExport_Click();
    EXPECT_TRUE(QFile::exists(dir.filePath("Transaction.xls")));
    EXPECT_EQ(prompts.lastText(), "Export path is '" + dir.path());
    f.cmdShow_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptDailyTransection.rpt");
    f.option_Click(f.optCompanyLedger);
    EXPECT_FALSE(f.cboCompany->isHidden());
    f.cboCompany->setCurrentText("ACME TRADING");
    f.cmdShow_Click();
    EXPECT_EQ(report::lastRequest().templateName, "repcityLedgerBalance.rpt");
    EXPECT_TRUE(report::lastDocument().text().contains("HA0300 (ACME TRADING)"));
}

// The ORDER BY frame stays hidden whatever is chosen; each of its options,
// clicked, only opens Show, with no report option chosen yet.
TEST_F(AccountWindows, TheLedgerWindowsOrderOptionsOnlyOpenShowInTheirHiddenFrame)
{
    for (int which = 0; which < 3; ++which) {
        frmAccounts_Report& f = hotel::test::openForm<frmAccounts_Report>();
        QRadioButton* order[] = {f.optTotal, f.optComName, f.optComCode};
        EXPECT_EQ(order[which]->text(), (QStringList{"Amount", "Name", "Code"}[which]));
        ASSERT_FALSE(f.cmdShow->isEnabled());
        order[which]->click();
        EXPECT_TRUE(f.cmdShow->isEnabled()) << order[which]->objectName().toStdString();
        EXPECT_TRUE(f.Frame1->isHidden());
        f.close();
        QApplication::processEvents();
    }
}

// Each report choice shows its own boxes and leaves the others its table
// does not name as the choice before left them: the two day pickers, never
// hidden at opening, stay up under SUMMARY CASH, and the ledger-type list and
// the Complimentary box stay up after LEDGER REPORT (CURRENT).
TEST_F(AccountWindows, TheLedgerWindowsChoicesShowTheirBoxesAndLeaveTheRestAsTheyWere)
{
    frmAccounts_Report& f = hotel::test::openForm<frmAccounts_Report>();
    EXPECT_EQ(f.placement(), Placement::TopCentre);  // the top of the main window, centred across it
    const auto shown = [&f] {
        const std::pair<const char*, QWidget*> boxes[] = {
            {"Label1", f.Label1},       {"Label3", f.Label3},       {"DTPicker1", f.DTPicker1},
            {"DTPdate", f.DTPdate},     {"dtpLedger", f.dtpLedger}, {"cboCompany", f.cboCompany},
            {"cboLedger", f.cboLedger}, {"chkComplementary", f.chkComplementary},
            {"FramePara", f.FramePara}, {"Frame1", f.Frame1}};
        QStringList out;
        for (const auto& [name, w] : boxes)
            if (!w->isHidden())
                out << QString::fromLatin1(name);
        return out.join(' ');
    };
    EXPECT_EQ(shown(), "DTPdate dtpLedger");
    const struct {
        QRadioButton* option;
        const char* shown;
    } steps[] = {
        {f.OptSummaryCash, "Label1 DTPicker1 DTPdate dtpLedger"},
        {f.optDailyLedger, "Label1 DTPicker1 cboLedger chkComplementary FramePara"},
        {f.OptSummaryCash, "Label1 DTPicker1 cboLedger chkComplementary FramePara"},
        {f.OptPrevious, "DTPicker1 DTPdate"},
        {f.OptLedgerNew, "DTPicker1 dtpLedger"},
        {f.optCompanyLedger, "Label1 Label3 DTPicker1 cboCompany"},
        {f.optDailyTran, "Label1 DTPicker1"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.option->text().toStdString());
        s.option->click();
        EXPECT_EQ(shown(), QString::fromLatin1(s.shown));
    }
}

TEST_F(AccountWindows, TheHubOpensTheGuestLedgerWithOneKindShown)
{
    ASSERT_TRUE(windows::open("frmGuestLedger",
                              QVariantMap{{"visible", QVariantMap{{"OptionCompanyWise", true},
                                                                  {"OptionAllGuestLedger", false},
                                                                  {"OptRevenueWise", false}}},
                                          {"ticked", QStringList{"OptionCompanyWise"}}}));
    frmGuestLedger& g = form<frmGuestLedger>();
    EXPECT_TRUE(g.OptionCompanyWise->isChecked());
    EXPECT_TRUE(g.OptionAllGuestLedger->isHidden());
    EXPECT_FALSE(g.frameCompany->isHidden());
    g.cmdpreview_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptGuestLedger.rpt");
}

// The guest ledger's date box is the closed day "Previous" prints: it shows
// only beside that choice, so the day the clerk sees beside the button is
// the day the report says it is as on.
// The closed day's date is up as the window opens (the current day is
// chosen, and printed); "Current" hides it, "Previous" shows it.
TEST_F(AccountWindows, TheGuestLedgersDateIsUpAtOpeningAndFollowsTheDayChosen)
{
    struct Case {
        const char* what;
        QRadioButton* frmGuestLedger::*click;
        bool dateShown;
        const char* asOn;
    } cases[] = {
        {"as it opens: the current day", nullptr, true, "As on 17-Dec-2026"},
        {"the current day chosen", &frmGuestLedger::OptionCurrent, false, "As on 17-Dec-2026"},
        {"the closed day", &frmGuestLedger::OptionPrevious, true, "As on 16-Dec-2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmGuestLedger& g = hotel::test::openForm<frmGuestLedger>();
        if (c.click)
            (g.*c.click)->click();
        EXPECT_EQ(g.dtpFirst->isVisibleTo(&g), c.dateShown);
        EXPECT_EQ(g.dtpFirst->text(), "16-Dec-2026");
        g.cmdpreview_Click();
        EXPECT_TRUE(report::lastDocument().text().contains(c.asOn)) << report::lastDocument().text().toStdString();
        report::closePreviews();
        forms::unloadAll();
    }
}

// The collection grid's line number, room and bill columns hold their
// headings and values whole, as the grid measures them: a four-digit room
// and a twelve-digit registration card are not cut.
TEST_F(AccountWindows, TheCollectionGridShowsItsRoomsAndBillNumbersWhole)
{
    addUser("CLERK", "pw", "Cashier");
    const QDate day(2026, 12, 17);
    for (int room : {204, 1204}) {
        const qint64 id = addFolioLine(database(), {.room = room, .scode = "SP004", .credit = 700, .date = day});
        seed("UPDATE s1 SET payment = 'Cash', userid = 'CLERK', fldShiftId = 1, billno = ? WHERE itemid = ?",
             {QStringLiteral("20261215%1").arg(room, 4, 10, QLatin1Char('0')), id});
    }
    frmFrontOfficeNew& f = hotel::test::openForm<frmFrontOfficeNew>();
    f.cmdShow_Click();
    ASSERT_EQ(f.FlxGrid1->rowCount(), 2);
    EXPECT_EQ(f.FlxGrid1->item(1, 1)->text(), "1204");
    EXPECT_EQ(f.FlxGrid1->item(1, 2)->text(), "202612151204");
    const QHeaderView* header = f.FlxGrid1->horizontalHeader();
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(f.FlxGrid1->horizontalHeaderItem(c)->text().toStdString());
        EXPECT_GE(f.FlxGrid1->columnWidth(c), header->sectionSizeHint(c));
        for (int r = 0; r < f.FlxGrid1->rowCount(); ++r) {
            const QString text = f.FlxGrid1->item(r, c)->text();
            // The text and the cell's margins on both sides.
            EXPECT_GE(f.FlxGrid1->columnWidth(c), f.FlxGrid1->fontMetrics().horizontalAdvance(text) + 6) << text.toStdString();
        }
    }
    EXPECT_EQ(f.FlxGrid1->columnWidth(3), 200);
}

TEST_F(AccountWindows, TheCollectionShowsTheBuiltRangeAndAnEmptyBuildEmptiesTheGrid)
{
    addUser("CLERK", "pw", "Cashier");
    const QDate day(2026, 12, 17);
    const qint64 id = addFolioLine(database(), {.room = 204, .scode = "SP004", .credit = 700, .date = day});
    seed("UPDATE s1 SET payment = 'Cash', userid = 'CLERK', fldShiftId = 1 WHERE itemid = ?", {id});
    frmFrontOfficeNew& f = hotel::test::openForm<frmFrontOfficeNew>();
    EXPECT_FALSE(f.cmdprint->isEnabled());
    EXPECT_EQ(f.cboUser->currentText(), "All User");
    f.DT1->setDate(day.addDays(-30));   // a cashier gets the business day whatever the pickers say
    f.cmdShow_Click();
    ASSERT_EQ(f.FlxGrid1->rowCount(), 1);
    EXPECT_EQ(f.FlxGrid1->item(0, 0)->text(), "1");
    EXPECT_EQ(f.FlxGrid1->item(0, 4)->text(), "700");
    EXPECT_EQ(f.Text2->text(), "700");
    EXPECT_EQ(f.Text3->text(), "700");
    ASSERT_TRUE(f.cmdprint->isEnabled());
    f.DT1->setDate(day.addDays(-5));   // the title is the range built, not the pickers'
    f.cmdprint_Click();
    EXPECT_FALSE(f.cmdprint->isEnabled());
    EXPECT_EQ(report::lastRequest().templateName, "rptFrontOfficeCash.rpt");
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forTitle"), "From 17-Dec-2026 To 17-Dec-2026");
    EXPECT_EQ(report::lastRequest().windowState, report::WindowState::Maximised);

    seed("DELETE FROM s1");
    f.cmdShow_Click();
    EXPECT_EQ(f.FlxGrid1->rowCount(), 0);
    EXPECT_EQ(f.Text2->text(), "0");
    EXPECT_EQ(f.Text3->text(), "0");
    f.cmdLastDate_Click();
    EXPECT_EQ(f.DT2->date(), day.addDays(-1));
}

// A business source as a clerk keys it: New after HA0009, the boxes along
// the Enter chain (upper-cased there, the designation trimmed, the empty
// contact boxes "NIL"), saved trimmed with every column; Modify's search by
// a number typed in lower case; the update stores the boxes untrimmed.
TEST_F(AccountWindows, ABusinessSourceKeyedAlongTheEnterChainIsStoredWhole)
{
    for (int i = 1; i <= 9; ++i)
        database().exec("INSERT INTO re_list(CA_NO, Local) VALUES(?, ?)",
                        {QStringLiteral("HA%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("SOURCE %1").arg(i)});
    frmRefrenceEntry& r = hotel::test::openForm<frmRefrenceEntry>();
    QApplication::setActiveWindow(r.window());
    QTest::mouseClick(r.cmdNew, Qt::LeftButton);
    hotel::test::settle();
    EXPECT_EQ(r.txt1->text(), "HA0010");
    EXPECT_FALSE(r.txt1->isEnabled());
    ASSERT_EQ(QApplication::focusWidget(), r.txt2);
    // Enter on an empty designation names the name, and goes back to it.
    QTest::keyClicks(r.txt2, " o'hara tours ");
    QTest::keyClick(r.txt2, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), r.txt7);
    QTest::keyClick(r.txt7, Qt::Key_Return);
    EXPECT_EQ(prompts.lastText(), "A Refrence must have a name");
    EXPECT_EQ(prompts.lastTitle(), "Refrence Name");
    ASSERT_EQ(QApplication::focusWidget(), r.txt2);
    QTest::keyClick(r.txt2, Qt::Key_Return);
    const struct {
        QLineEdit* box;
        const char* typed;
        const char* shown;  // after its Enter
    } keyed[] = {
        {r.txt7, " agent ", "AGENT"}, {r.txtAddress, "gulshan 1 ", "GULSHAN 1 "}, {r.txt4, "", "NIL"},
        {r.txt5, "mr rahman", "MR RAHMAN"}, {r.txt6, "", "NIL"},
    };
    for (const auto& k : keyed) {
        ASSERT_EQ(QApplication::focusWidget(), k.box) << k.box->objectName().toStdString();
        QTest::keyClicks(k.box, QString::fromLatin1(k.typed));
        QTest::keyClick(k.box, Qt::Key_Return);
        EXPECT_EQ(k.box->text(), k.shown) << k.box->objectName().toStdString();
    }
    ASSERT_EQ(QApplication::focusWidget(), r.cmdSave);
    prompts.clear();
    QTest::keyClick(r.cmdSave, Qt::Key_Space);
    hotel::test::settle();
    EXPECT_EQ(prompts.texts(), QStringList{"The record have been saved successfully"});
    EXPECT_EQ(prompts.lastTitle(), "Saved");
    EXPECT_EQ(QApplication::focusWidget(), r.cmdNew);
    const QString whole = "SELECT CA_NO, Local, CA_Desig, CA_ADDRESS, contno, contper, rem FROM re_list WHERE CA_NO = 'HA0010'";
    EXPECT_EQ(database().query(whole).rows(),
              (QList<QVariantList>{{"HA0010", "O'HARA TOURS", "AGENT", "GULSHAN 1", "NIL", "MR RAHMAN", "NIL"}}));

    // Modify: the search step, a number in lower case, then the update.
    QTest::mouseClick(r.cmdEdit, Qt::LeftButton);
    hotel::test::settle();
    EXPECT_EQ(r.txt2->text(), "");
    ASSERT_EQ(QApplication::focusWidget(), r.txt1);
    QTest::keyClicks(r.txt1, "ha0010");
    QTest::keyClick(r.txt1, Qt::Key_Return);
    hotel::test::settle();
    EXPECT_EQ(r.txt1->text(), "HA0010");
    EXPECT_FALSE(r.txt1->isEnabled());
    EXPECT_EQ(r.cmdEdit->text(), "Update");
    ASSERT_EQ(QApplication::focusWidget(), r.txt2);
    EXPECT_EQ(r.txt2->text(), "O'HARA TOURS");
    r.txt2->selectAll();
    QTest::keyClicks(r.txt2, " blue sky ");  // no Enter: kept as typed
    prompts.clear();
    QTest::mouseClick(r.cmdEdit, Qt::LeftButton);
    hotel::test::settle();
    EXPECT_EQ(prompts.texts(), QStringList{"Refrence information updated successfully"});
    EXPECT_EQ(r.cmdEdit->text(), "Edit");
    EXPECT_FALSE(r.txt2->isEnabled());
    EXPECT_EQ(database().query(whole).rows(),
              (QList<QVariantList>{{"HA0010", " blue sky ", "AGENT", "GULSHAN 1", "NIL", "MR RAHMAN", "NIL"}}));
}

// A new business source takes its number from the largest stored one in
// text order: its two letters, whatever they are, and its last four plus one.
TEST_F(AccountWindows, ABusinessSourcesNumberFollowsTheLargestStoredNumberWhateverItsLetters)
{
    struct Case {
        QStringList stored;
        const char* next;
    } cases[] = {
        {{}, "HA0001"},
        {{"AB0100", "HA0007"}, "HA0008"},
        {{"HA0041"}, "HA0042"},
        {{"HA0041", "HB0003"}, "HB0004"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        database().exec("DELETE FROM re_list");
        for (const QString& no : c.stored)
            database().exec("INSERT INTO re_list(CA_NO, Local) VALUES(?, ?)", {no, QStringLiteral("SOURCE ") + no});
        forms::unloadAll();
        frmRefrenceEntry& r = hotel::test::openForm<frmRefrenceEntry>();
        r.cmdNew_Click();
        EXPECT_EQ(r.txt1->text(), c.next);
        r.txt2->setText("SKY TOURS");
        r.txtAddress->setText("DHAKA");
        prompts.clear();
        r.cmdSave_Click();
        EXPECT_EQ(prompts.texts(), QStringList{"The record have been saved successfully"});
        EXPECT_EQ(r.txt1->text(), c.next);
        EXPECT_EQ(variantText(database().scalar("SELECT Local FROM re_list WHERE CA_NO = ?", {QString(c.next)})),
                  "SKY TOURS");
    }
}

TEST_F(AccountWindows, ABusinessSourceAndACompanyAreSavedUnderTheNextNumber)
{
    frmRefrenceEntry& r = hotel::test::openForm<frmRefrenceEntry>();
    r.cmdNew_Click();
    EXPECT_EQ(r.txt1->text(), "HA0001");
    r.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Please enter at least Refrence name and address");
    r.txt2->setText("green travels");
    r.txtEnter(r.txt2);
    EXPECT_EQ(r.txt2->text(), "GREEN TRAVELS");
    r.txtAddress->setText("Dhaka");
    r.txtEnter(r.txt4);
    EXPECT_EQ(r.txt4->text(), "NIL");
    r.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "The record have been saved successfully");
    EXPECT_EQ(variantText(database().scalar("SELECT Local FROM re_list WHERE CA_NO = 'HA0001'")), "GREEN TRAVELS");
    r.cmdEdit_Click();
    r.txt1->setText("ha0009");
    r.txtEnter(r.txt1);
    EXPECT_EQ(prompts.lastText(), "No Refrence found with this ID");
    r.txt1->setText("ha0001");
    r.txtEnter(r.txt1);
    EXPECT_TRUE(r.blnEditMode);
    EXPECT_EQ(r.txt1->text(), "HA0001");

    database().exec("INSERT INTO tblcom_sigment(Sigment) VALUES('CORPORATE')");
    database().exec("INSERT INTO tblBusiness_Group(Group_name) VALUES('LOCAL')");
    frmCompanyEntry& c = hotel::test::openForm<frmCompanyEntry>();
    c.cmdNew_Click();
    EXPECT_EQ(c.txtCom_id->text(), "1");
    c.txtCom_name->setText("o'neil ltd");
    c.txtCom_name_LostFocus();
    c.txtAddress->setText("Dhaka");
    // What is no number is refused in the form's words, and the box is
    // emptied and marked.
    const struct {
        QLineEdit* box;
        void (frmCompanyEntry::*leave)();
        const char* words;
    } refused[] = {
        {c.txtPostCode, &frmCompanyEntry::txtPostCode_LostFocus, "Post Code must br Numeric"},
        {c.txtRate, &frmCompanyEntry::txtRate_LostFocus, "Rate must be Numeric"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.words);
        r.box->clear();
        QTest::keyClicks(r.box, QStringLiteral("12a"));
        prompts.clear();
        (c.*r.leave)();
        EXPECT_EQ(prompts.lastText(), r.words);
        EXPECT_EQ(r.box->text(), "");
        EXPECT_TRUE(entry::isMarkedRefused(r.box));
    }
    c.txtPostCode->setText("1212");
    c.cboSigment_GotFocus();
    c.cboGroup_GotFocus();
    c.cboSigment->setCurrentIndex(0);
    c.cboGroup->setCurrentIndex(0);
    c.txtRate->setText("2.5");
    c.cmdSave_Click();
    EXPECT_EQ(variantText(database().scalar("SELECT Com_name FROM tblCompany_Details WHERE Com_id = 1")), "O'NEIL LTD");
    EXPECT_EQ(variantText(database().scalar("SELECT Com_sigment FROM tblCompany_Details WHERE Com_id = 1")), "CORPORATE");
    // The boxes left empty are stored as empty texts, not as NULL.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblCompany_Details WHERE Com_id = 1 AND Com_phone = '' AND Com_fax = ''"
                    " AND Com_email = '' AND Com_kperson = '' AND Com_cperson = ''"),
              1);
    // Edit takes the id whole: "1.9" is no company 1.
    c.cmdcancle_Click();
    prompts.clear();
    prompts.type("1.9");
    prompts.answer(ui::Answer::No);
    c.cmdEdit_Click();
    EXPECT_EQ(prompts.lastText(), "Sorry Record Not Found, Continue ?");
    EXPECT_TRUE(c.txtCom_name->text().isEmpty());
    prompts.type(" 1 ");
    c.cmdEdit_Click();
    EXPECT_EQ(c.txtCom_name->text(), "O'NEIL LTD");
    // An Update of a company removed meanwhile writes nothing and says
    // nothing: the edit stays open.
    database().exec("DELETE FROM tblCompany_Details");
    prompts.clear();
    c.cmdUpdate_Click();
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_TRUE(c.cmdUpdate->isEnabled());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblCompany_Details"), 0);
}

// The company details as a clerk keys them: New, then every box along the
// Enter chain, the lists chosen by Down; the rate's Enter goes on to Save,
// and the row is stored whole. An edit adds the lists' items again behind
// the loaded choice each time a list is entered.
TEST_F(AccountWindows, CompanyDetailsKeyedAlongTheEnterChainAreStoredWhole)
{
    database().exec("INSERT INTO tblcom_sigment(Sigment) VALUES('CORPORATE')");
    database().exec("INSERT INTO tblcom_sigment(Sigment) VALUES('GOVERNMENT')");
    database().exec("INSERT INTO tblBusiness_Group(Group_name) VALUES('LOCAL')");
    database().exec("INSERT INTO tblBusiness_Group(Group_name) VALUES('FOREIGN')");
    database().exec("INSERT INTO tblCompany_Details(Com_id, Com_name) VALUES(41, 'OLD')");
    frmCompanyEntry& c = hotel::test::openForm<frmCompanyEntry>();
    QApplication::setActiveWindow(c.window());
    // The Tab order starts at New, then the number box.
    c.cmdNew->setFocus();
    QTest::keyClick(c.cmdNew, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), c.txtCom_id);
    QTest::mouseClick(c.cmdNew, Qt::LeftButton);
    hotel::test::settle();
    EXPECT_EQ(c.txtCom_id->text(), "42");
    ASSERT_EQ(QApplication::focusWidget(), c.txtCom_name);
    const struct {
        QWidget* box;
        const char* typed;  // nullptr: a list, chosen by Down
        int downs;
    } keyed[] = {
        {c.txtCom_name, "   ", 0},  {c.txtAddress, "1 o'hara rd", 0}, {c.txtPostCode, "1212", 0},
        {c.txtPhone, "", 0},        {c.txtFax, "02-55", 0},           {c.txtEmail, "", 0},
        {c.txtKperson, "Mr. Kay", 0}, {c.txtCperson, "", 0},          {c.cboSigment, nullptr, 2},
        {c.cboGroup, nullptr, 2},   {c.txtRate, "10.50", 0},
    };
    for (const auto& k : keyed) {
        ASSERT_EQ(QApplication::focusWidget(), k.box) << k.box->objectName().toStdString();
        if (k.typed)
            QTest::keyClicks(k.box, QString::fromLatin1(k.typed));
        for (int i = 0; i < k.downs; ++i)
            QTest::keyClick(k.box, Qt::Key_Down);
        QTest::keyClick(k.box, Qt::Key_Return);
        hotel::test::settle();
    }
    ASSERT_EQ(QApplication::focusWidget(), c.cmdSave);
    QTest::keyClick(c.cmdSave, Qt::Key_Space);
    hotel::test::settle();
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), c.cmdNew);
    EXPECT_FALSE(c.txtCom_name->isEnabled());
    EXPECT_EQ(c.txtAddress->text(), "1 o'hara rd");
    const RecordSet row = database().query("SELECT * FROM tblCompany_Details WHERE Com_id = 42");
    ASSERT_EQ(row.rowCount(), 1);
    const std::pair<const char*, const char*> texts[] = {
        {"Com_name", "   "}, {"Com_address", "1 o'hara rd"}, {"Com_phone", ""}, {"Com_fax", "02-55"},
        {"Com_email", ""}, {"Com_kperson", "Mr. Kay"}, {"Com_cperson", ""}, {"Com_sigment", "GOVERNMENT"},
        {"Com_group", "LOCAL"}};
    for (const auto& [column, text] : texts) {
        EXPECT_FALSE(row.at(0, column).isNull()) << column;
        EXPECT_EQ(variantText(row.at(0, column)), text) << column;
    }
    EXPECT_EQ(row.at(0, "Com_postcode").toLongLong(), 1212);
    EXPECT_EQ(Money::fromSql(row.at(0, "Com_rate")), Money::fromPoisa(1050));

    prompts.type("42");
    QTest::mouseClick(c.cmdEdit, Qt::LeftButton);
    hotel::test::settle();
    ASSERT_TRUE(c.cmdUpdate->isEnabled());
    EXPECT_EQ(c.cboSigment->currentText(), "GOVERNMENT");
    for (int entered = 1; entered <= 2; ++entered) {
        c.txtCperson->setFocus();
        QTest::keyClick(c.txtCperson, Qt::Key_Return);
        hotel::test::settle();
        ASSERT_EQ(QApplication::focusWidget(), c.cboSigment);
        // The save left the two items of the entry, the edit added two.
        EXPECT_EQ(c.cboSigment->count(), 2 * (entered + 2));
        EXPECT_EQ(c.cboSigment->currentText(), "GOVERNMENT");
    }
    c.cboSigment->setCurrentIndex(0);
    prompts.clear();
    QTest::mouseClick(c.cmdUpdate, Qt::LeftButton);
    hotel::test::settle();
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(variantText(database().scalar("SELECT Com_sigment FROM tblCompany_Details WHERE Com_id = 42")),
              "CORPORATE");
    EXPECT_EQ(QApplication::focusWidget(), c.cmdNew);
}

// The segment and group lists, emptied and filled as they are entered, stand
// on no entry until the clerk chooses one: a company saved with what the
// clerk passed by was stored under the first segment and group. A choice
// made, the list entered again starts over on none.
TEST_F(AccountWindows, CompanyDetailsListsStandOnNoEntryUntilTheClerkChoosesOne)
{
    database().exec("INSERT INTO tblcom_sigment(Sigment) VALUES('CORPORATE')");
    database().exec("INSERT INTO tblBusiness_Group(Group_name) VALUES('LOCAL')");
    frmCompanyEntry& c = hotel::test::openForm<frmCompanyEntry>();
    hotel::test::activateWindowOf(&c);
    QTest::mouseClick(c.cmdNew, Qt::LeftButton);
    hotel::test::settle();
    c.txtAddress->setText("Dhaka");
    c.txtPostCode->setText("1212");
    c.txtRate->setText("2");
    QTest::keyClicks(c.txtCom_name, "ACME");
    c.txtCperson->setFocus();
    QTest::keyClick(c.txtCperson, Qt::Key_Return);
    hotel::test::settle();
    for (QComboBox* list : {c.cboSigment, c.cboGroup}) {
        ASSERT_EQ(QApplication::focusWidget(), list);
        EXPECT_EQ(list->count(), 1) << list->objectName().toStdString();
        EXPECT_EQ(list->currentText(), "") << list->objectName().toStdString();
        QTest::keyClick(list, Qt::Key_Return);
        hotel::test::settle();
    }
    ASSERT_EQ(QApplication::focusWidget(), c.txtRate);
    QTest::keyClick(c.txtRate, Qt::Key_Return);
    hotel::test::settle();
    ASSERT_EQ(QApplication::focusWidget(), c.cmdSave);
    QTest::keyClick(c.cmdSave, Qt::Key_Space);
    hotel::test::settle();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().first().text, "Please Insert the Proper Value...");
    EXPECT_EQ(prompts.shown().first().title, "EMPTY");
    EXPECT_EQ(prompts.shown().first().icon, ui::Icon::Information);
    EXPECT_EQ(QApplication::focusWidget(), c.txtCom_name);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblCompany_Details"), 0);

    c.cboSigment->setFocus();
    hotel::test::settle();
    QTest::keyClick(c.cboSigment, Qt::Key_Down);
    EXPECT_EQ(c.cboSigment->currentText(), "CORPORATE");
    QTest::keyClick(c.cboSigment, Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(c.txtCperson, Qt::Key_Tab);
    hotel::test::settle();
    ASSERT_EQ(QApplication::focusWidget(), c.cboSigment);
    EXPECT_EQ(c.cboSigment->currentText(), "");
}

// The company's post code and rate are read whole on Save and on Update: a
// text that is no number of its box is refused naming it, and nothing is
// written (Update once stored "12abc" as a rate of 12).
TEST_F(AccountWindows, ACompanysPostCodeOrRateThatIsNoNumberIsRefusedOnSaveAndUpdate)
{
    database().exec("INSERT INTO tblcom_sigment(Sigment) VALUES('CORPORATE')");
    database().exec("INSERT INTO tblBusiness_Group(Group_name) VALUES('LOCAL')");
    frmCompanyEntry& c = hotel::test::openForm<frmCompanyEntry>();
    auto fill = [&] {
        c.txtCom_name->setText("ACME");
        c.txtAddress->setText("Dhaka");
        c.txtPostCode->setText("1212");
        c.cboSigment_GotFocus();
        c.cboGroup_GotFocus();
        c.cboSigment->setCurrentIndex(0);
        c.cboGroup->setCurrentIndex(0);
        c.txtRate->setText("2.5");
    };
    c.cmdNew_Click();
    fill();
    c.cmdSave_Click();
    ASSERT_EQ(count("SELECT COUNT(*) FROM tblCompany_Details"), 1);
    const QString stored = "SELECT Com_postcode, Com_rate FROM tblCompany_Details";
    const auto before = database().query(stored).rows();
    const QString postCode = "Post Code must be a number from 0 to 999999999, without decimals ...!!!";
    const QString rate = "Rate must be a number from 0 to 999999999999.99 ...!!!";
    const struct {
        const char* box;
        const char* typed;
        QString refusal;
    } cases[] = {
        {"txtRate", "12abc", rate},  {"txtRate", "1e18", rate},         {"txtRate", "NaN", rate},
        {"txtRate", "inf", rate},    {"txtRate", "-5", rate},           {"txtRate", "1,5,0", rate},
        {"txtRate", "1000000000000", rate}, {"txtPostCode", "12a", postCode}, {"txtPostCode", "12.5", postCode},
        {"txtPostCode", "-1", postCode},    {"txtPostCode", "abc", postCode},
    };
    for (const auto& k : cases) {
        for (bool update : {false, true}) {
            SCOPED_TRACE(std::string(k.box) + " = '" + k.typed + (update ? "' (Update)" : "' (Save)"));
            if (update)
                c.txtCom_id->setText("1");
            else
                c.cmdNew_Click();
            fill();
            c.findChild<QLineEdit*>(k.box)->setText(QString::fromLatin1(k.typed));
            prompts.clear();
            update ? c.cmdUpdate_Click() : c.cmdSave_Click();
            EXPECT_EQ(prompts.texts(), QStringList{k.refusal});
            EXPECT_EQ(count("SELECT COUNT(*) FROM tblCompany_Details"), 1);
            EXPECT_EQ(database().query(stored).rows(), before);
        }
    }
}

// The launcher leads to the ledgers' correction forms only: the outlets'
// back-date buttons keep their places, switched off, and pressed they open
// nothing. The row editor leaves the launcher closed, and comes back as
// the one instance; the back-date correction stays beside it.
TEST_F(AccountWindows, TheModifyLauncherLeadsToTheRowEditorAndLeavesTheOutletsBackDateButtonsOff)
{
    frmCityGuestModify& l = hotel::test::openForm<frmCityGuestModify>();
    const struct {
        QPushButton* button;
        const char* caption;
    } outletButtons[] = {
        {l.cmdRestBack2, "Bar Payment Update Backdate"},
        {l.cmdRestBack, "Restaurant Payment Update Backdate"},
        {l.cmdRestBack3, "Pool Bar Payment Update Backdate"},
    };
    for (const auto& b : outletButtons) {
        SCOPED_TRACE(b.caption);
        EXPECT_EQ(b.button->text(), b.caption);
        EXPECT_FALSE(b.button->isHidden());
        EXPECT_FALSE(b.button->isEnabled());
        QTest::mouseClick(b.button, Qt::LeftButton, {}, b.button->rect().center());
        b.button->click();
    }
    EXPECT_FALSE(forms::findInstance(typeid(frmRestRebill)));
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    // The back-date rebill is installed and opens for a user of no
    // city-ledger code: it asks no right of its own.
    database().exec("UPDATE tbluser SET status = 'User', menu_Account = '' WHERE user_id = ?", {G().UserId});
    l.cmdFrontBack_Click();
    EXPECT_TRUE(forms::findInstance(typeid(frmFrontRebillBack)));
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    l.cmdLaundry_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget* editor = forms::findInstance(typeid(frmDeleteAccLedger2));
    EXPECT_TRUE(editor);
    EXPECT_FALSE(forms::findInstance(typeid(frmCityGuestModify)));
    hotel::test::openForm<frmCityGuestModify>().cmdLaundry_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(forms::findInstance(typeid(frmDeleteAccLedger2)), editor);
    EXPECT_FALSE(forms::findInstance(typeid(frmCityGuestModify)));
    // The back-date correction pressed twice is the one window; the guest
    // ledger's editor opens and the launcher goes.
    frmCityGuestModify& again = hotel::test::openForm<frmCityGuestModify>();
    QWidget* rebill = forms::findInstance(typeid(frmFrontRebillBack));
    QTest::mouseClick(again.cmdFrontBack, Qt::LeftButton, {}, again.cmdFrontBack->rect().center());
    hotel::test::settle();
    EXPECT_EQ(forms::findInstance(typeid(frmFrontRebillBack)), rebill);
    EXPECT_TRUE(forms::findInstance(typeid(frmCityGuestModify)));
    QTest::mouseClick(again.cmdMinibar, Qt::LeftButton, {}, again.cmdMinibar->rect().center());
    hotel::test::settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(forms::findInstance(typeid(frmServiceUpdateNew)));
    EXPECT_FALSE(forms::findInstance(typeid(frmCityGuestModify)));
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
}

TEST_F(AccountWindows, TheOlderCollectionCarriesItsCaptions)
{
    const QDate day(2026, 12, 17);
    G().BusinessDate = day;
    G().UserId = QStringLiteral("ANNA");
    database().exec("INSERT INTO tbUserPermission(UserId, ReportName, Permission) VALUES('ANNA', 'Front Office Cash', 2)");
    addFolioLine(database(), {.room = 204, .scode = "SP004", .credit = 700, .date = day});
    windows::open(QStringLiteral("frmfrontoffice"));
    auto* f = dynamic_cast<frmfrontoffice*>(forms::findInstance(typeid(frmfrontoffice)));
    ASSERT_NE(f, nullptr);
    // At the top of the screen, centred across it.
    EXPECT_EQ(f->y(), 0);
    EXPECT_LE(qAbs(f->x() - (f->screen()->geometry().width() - f->x() - f->width())), 1) << f->x();
    f->cmdShow_Click();
    const QStringList wrong = wrongCaptions(*f, {{"", "Front Office Collection"},
                                                 {"Label1", "Front Office Collection"},
                                                 {"OptDateTimeRange", "Date && Time Range"},
                                                 {"OptDateRange", "Date Range Only"},
                                                 {"DT1", "dd-MMM-yyyy"},
                                                 {"DT2", "dd-MMM-yyyy"},
                                                 {"cmdShow", "&Show"},
                                                 {"cmdLastDate", "&Last Date"},
                                                 {"cmdprint", "&Print"},
                                                 {"cmdClose", "&Close"},
                                                 {"=", "To"},
                                                 {"=", "Total Amount "},
                                                 {"=", "Net Amount "}});
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("; ").toStdString();
    expectCaptions(f, {{"FlxGrid1", "Sl No."},
                       {"FlxGrid1", "Room No."},
                       {"FlxGrid1", "Bill No."},
                       {"FlxGrid1", "Description"},
                       {"FlxGrid1", "Transiant"},
                       {"FlxGrid1", "City Account"},
                       {"FlxGrid1", "Others"},
                       {"FlxGrid1", "Amount"},
                       {"FlxGrid1", "CheckNo"}});
    EXPECT_EQ(f->OptDateTimeRange->text().replace("&&", "&"), "Date & Time Range");
    // The title runs across the top, above the period, the grid and the buttons.
    f->layout()->activate();
    for (QWidget* w : std::initializer_list<QWidget*>{f->OptDateRange, f->DT1, f->OptDateTimeRange, f->FlxGrid1,
                                                      f->cmdShow, f->cmdClose})
        EXPECT_LT(f->Label1->geometry().bottom(), w->geometry().top()) << w->objectName().toStdString();
}

TEST_F(AccountWindows, TheOlderCollectionTakesItsPeriodFromTheUsersLevelAtEachOpening)
{
    const QDate day(2026, 12, 17);
    G().BusinessDate = day;
    G().UserId = QStringLiteral("ANNA");
    database().exec("INSERT INTO tbUserPermission(UserId, ReportName, Permission) VALUES('ANNA', 'Front Office Cash', 1)");
    const qint64 today = addFolioLine(database(), {.room = 204, .scode = "SP004", .credit = 700, .date = day});
    const qint64 before = addFolioLine(database(), {.room = 204, .scode = "SP004", .credit = 300, .date = day.addDays(-1)});
    seed("UPDATE s1 SET payment = 'Cash', time = '10:00:00 AM' WHERE itemid IN (?, ?)", {today, before});

    // The label opens it with nothing preset: the level still holds.
    windows::open(QStringLiteral("frmfrontoffice"));
    auto* f = dynamic_cast<frmfrontoffice*>(forms::findInstance(typeid(frmfrontoffice)));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->DT1->isEnabled());
    EXPECT_FALSE(f->OptDateRange->isEnabled());
    EXPECT_FALSE(f->cmdLastDate->isEnabled());
    EXPECT_TRUE(f->OptDateRange->isChecked());
    f->DT1->setDate(day.addDays(-1));   // set all the same: the business date counts
    f->cmdShow_Click();
    ASSERT_EQ(f->FlxGrid1->rowCount(), 1);
    EXPECT_EQ(f->Text2->text(), "700");
    f->cmdprint_Click();
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forTitle"), "From 17-Dec-2026 To 17-Dec-2026");
    EXPECT_EQ(report::lastRequest().windowTitle, "Front Office Cash");

    // Raised to any dates, the next opening reads it again.
    database().exec("UPDATE tbUserPermission SET Permission = 2 WHERE UserId = 'ANNA'");
    windows::open(QStringLiteral("frmfrontoffice"));
    EXPECT_TRUE(f->DT1->isEnabled());
    f->DT1->setDate(day.addDays(-1));
    f->cmdShow_Click();
    EXPECT_EQ(f->FlxGrid1->rowCount(), 2);
    EXPECT_EQ(f->Text2->text(), "1000");
}

// Its access word is its only lock: a user without the ledger's modify code
// opens it and, the word typed, changes a row.
TEST_F(AccountWindows, TheOlderLedgerEditorChangesThePickedOneOfTwoEqualRows)
{
    CityEntry e = acmeCharge();
    e.ref = "41";
    post(database(), {e, e});
    G().BusinessDate = QDate(2026, 12, 17);
    G().UserId = QStringLiteral("ANNA");
    database().exec("INSERT INTO tbluser(user_id, status, menu_Account) VALUES('ANNA', 'User', '4')");
    windows::open(QStringLiteral("frmDeleteAccLedger"));
    auto* f = dynamic_cast<frmDeleteAccLedger*>(forms::findInstance(typeid(frmDeleteAccLedger)));
    ASSERT_NE(f, nullptr);

    f->cboCompanyName->setCurrentText("ACME TRADING");
    f->cboCompanyName_Click();
    f->Text1->setText("palm");
    f->Text1_KeyPress();
    f->cmdGo_Click();
    ASSERT_EQ(f->DataGrid1->rowCount(), 2);
    EXPECT_EQ(f->DataGrid1->item(0, 2)->text(), "41");
    f->DataGrid1_Click(1);
    EXPECT_EQ(f->txtRefNo->text(), "41");
    f->txtRefNo->setText("MR-7");
    f->txtCr->setText("600");
    prompts.answer(ui::Answer::Yes);
    f->cmdEdit_Click();
    EXPECT_EQ(prompts.lastText(), "One record is updated...!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE DR = 600 AND REF = 'MR-7' AND AC_NO = 'HA0300'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE DR = 500 AND REF = '41'"), 1);
}

TEST_F(AccountWindows, TheOlderLedgerEditorCarriesItsCaptions)
{
    CityEntry e = acmeCharge();
    e.ref = "41";
    post(database(), {e});
    G().BusinessDate = QDate(2026, 12, 17);
    G().UserId = QStringLiteral("ANNA");
    database().exec("INSERT INTO tbluser(user_id, status, menu_Account) VALUES('ANNA', 'User', '34')");
    windows::open(QStringLiteral("frmDeleteAccLedger"));
    auto* f = dynamic_cast<frmDeleteAccLedger*>(forms::findInstance(typeid(frmDeleteAccLedger)));
    ASSERT_NE(f, nullptr);
    f->cboCompanyName->setCurrentText("ACME TRADING");
    f->cboCompanyName_Click();
    f->cmdGo_Click();
    ASSERT_EQ(f->DataGrid1->rowCount(), 1);
    EXPECT_TRUE(f->Text1->styleSheet().contains("lineedit-password-character: 35"));   // "#"
    // The list's columns are headed as its query names them.
    expectCaptions(f, {{"", "Delete Company Ledger"},
                       {"OptAll", "By Date Range Wise"},
                       {"OptByCom", "By Company Wise"},
                       {"lblPW", "Password :"},
                       {"cmdGo", "&Show"},
                       {"cmdEdit", "&Edit"},
                       {"Cmddelete", "&Delete"},
                       {"cmdClose", "&Close"},
                       {"lblRef", "Ref No. :"},
                       {"lblBillNo", "..."},
                       {"DataGrid1", "Date"},
                       {"DataGrid1", "Bill_No"},
                       {"DataGrid1", "Ref"},
                       {"DataGrid1", "Dr"},
                       {"DataGrid1", "Cr"},
                       {"DataGrid1", "AC_Name"}});
    const QStringList wrong = wrongCaptions(*f, {{"=", "Delete/Update Company Ledger List"},
                                                 {"date1", "dd-MMM-yyyy"},
                                                 {"date2", "dd-MMM-yyyy"},
                                                 {"=", "Company Id"},
                                                 {"=", "Debit :"},
                                                 {"=", "Credit :"},
                                                 {"=", "Account Name :"},
                                                 {"=", "To"}});
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("; ").toStdString();
}

// The card commission of an account is a percentage read whole: "3.5abc" is
// no commission of 3.5 %. It is refused naming the box and nothing is saved;
// an empty box is no commission.
TEST_F(AccountWindows, ACardCommissionThatIsNoPercentageIsRefusedNamingTheBox)
{
    frmcompany& f = hotel::test::openForm<frmcompany>();
    const int before = count("SELECT COUNT(*) FROM ca_list");
    for (const char* typed : {"3.5abc", "1e18", "abc", "NaN", "inf", "-5", "1,5,0", "101", "3.125", "10%"}) {
        SCOPED_TRACE(typed);
        f.cmdNew_Click();
        f.Text2->setText("NEW CARD BANK");
        f.Text3->setText("Dhaka");
        f.cboLedgerType->setEditText("CREDIT CARD");
        f.Text4->setText(QString::fromLatin1(typed));
        prompts.clear();
        f.cmdSave_Click();
        EXPECT_EQ(prompts.texts(), QStringList{"Card Commission must be a number from 0 to 100, with at most 2 decimals ...!!!"});
        EXPECT_EQ(count("SELECT COUNT(*) FROM ca_list"), before);
        EXPECT_EQ(f.Text4->text(), typed);
    }
    f.Text4->setText(" 3.5 ");
    // A card account is saved with its routing.
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "A card account needs its Card Scheme and its Card Bank ...!!!");
    f.cboCardScheme->setCurrentIndex(f.cboCardScheme->findData(QStringLiteral("HA0002")));
    f.cboCardBank->setCurrentIndex(f.cboCardBank->findData(QStringLiteral("HA0025")));
    f.cmdSave_Click();
    EXPECT_EQ(Money::fromSql(database().scalar("SELECT CA_ADJUST FROM ca_list WHERE CA_NAME = 'NEW CARD BANK'")),
              Money::fromPoisa(350));
}

// The Card Scheme and Card Bank lists hold the named accounts of their sets
// only: the scheme number the delivered set keeps free (HA0004) shows no
// empty row between VISA and DINERS CLUB until an account is made under it.
TEST_F(AccountWindows, TheCardListsHoldNoEmptyRow)
{
    frmcompany& f = test::openForm<frmcompany>();
    QStringList schemes;
    for (int i = 0; i < f.cboCardScheme->count(); ++i)
        schemes << f.cboCardScheme->itemText(i);
    EXPECT_FALSE(schemes.contains(QString())) << schemes.join(" | ").toStdString();
    EXPECT_EQ(schemes.indexOf("DINERS CLUB CREDIT CARD"), schemes.indexOf("VISA CREDIT CARD") + 1);
    for (int i = 0; i < f.cboCardBank->count(); ++i)
        EXPECT_FALSE(f.cboCardBank->itemText(i).isEmpty()) << i;
    database().exec("INSERT INTO ca_list(CA_NO, CA_NAME, CA_LEDGER) VALUES('HA0004', 'UNION PAY CREDIT CARD', 'CREDIT CARD')");
    f.Form_Load();
    EXPECT_GE(f.cboCardScheme->findData(QStringLiteral("HA0004")), 0);
}

// New shows the number the account will take, from the series of its ledger
// type, and the save shows the one it wrote; a found account's number is not
// replaced by a preview.
TEST_F(AccountWindows, NewShowsTheNumberTheAccountWillTake)
{
    frmcompany& f = test::openForm<frmcompany>();
    f.cboLedgerType->setEditText("COMPANY");
    f.cmdNew_Click();
    const QString company = f.Text1->text();
    EXPECT_TRUE(company.startsWith("HA")) << company.toStdString();
    EXPECT_EQ(company, accounts::previewAccountNo(database(), "COMPANY"));
    f.cboLedgerType->setEditText("CREDIT CARD");
    EXPECT_EQ(f.Text1->text(), accounts::nextCardAccountNo(database()));
    f.cboLedgerType->setEditText("COMPANY");
    EXPECT_EQ(f.Text1->text(), company);
    f.Text2->setText("GREEN TRAVELS");
    f.Text3->setText("Dhaka");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "One record is saved...!!!");
    EXPECT_EQ(f.Text1->text(), company);
    EXPECT_EQ(variantText(database().scalar("SELECT CA_NAME FROM ca_list WHERE CA_NO = ?", {company})), "GREEN TRAVELS");
    f.cboLedgerType->setEditText("OTHERS");
    EXPECT_EQ(f.Text1->text(), company);  // saved: the box keeps the number written

    f.cmdNew_Click();
    EXPECT_NE(f.Text1->text(), company);
    prompts.type(company);
    f.cmdEdit_Click();
    EXPECT_EQ(f.Text1->text(), company);
    f.cboLedgerType->setEditText("BANK");
    EXPECT_EQ(f.Text1->text(), company);  // the found account keeps its number
}

// Company Entry as a clerk keys it: New numbers from the largest number in
// text order, whatever its two letters; the name is upper-cased on leaving
// its box and stored trimmed (a name of spaces is none); the address and the
// ledger type are stored as typed, spaces and all.
TEST_F(AccountWindows, CompanyEntryKeyedNumbersFromTheLargestAndStoresTheRowAsTyped)
{
    database().exec("DELETE FROM ca_list WHERE CA_NO > 'HA0140'");
    struct Case {
        const char* largest;  // a row put in before New, or none
        const char* name;
        const char* address;
        const char* ledger;
        const char* number;       // what New shows and the save writes
        const char* storedName;   // nullptr: refused with the name's message
    };
    const Case cases[] = {
        {nullptr, "  acme travels  ", "   ", "company", "HA0141", "ACME TRAVELS"},
        {nullptr, "   ", "Dhaka", "BANK", "HA0142", nullptr},
        {nullptr, "blue  sky", "Gulshan 2 ", "   ", "HA0142", "BLUE  SKY"},
        {"HB0007", "red hill", "Agrabad", "others", "HB0008", "RED HILL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        if (c.largest)
            database().exec("INSERT INTO ca_list(CA_NO, CA_NAME) VALUES(?, 'OLD ACCOUNT')", {QString::fromLatin1(c.largest)});
        frmcompany& g = test::openForm<frmcompany>();  // afresh: the previous case closed it
        prompts.clear();
        QApplication::setActiveWindow(g.window());
        QTest::mouseClick(g.cmdNew, Qt::LeftButton);
        hotel::test::settle();
        EXPECT_EQ(g.Text1->text(), c.number);
        ASSERT_EQ(QApplication::focusWidget(), g.Text2);
        // Name, address and ledger type are light grey while keyed, white
        // once left.
        const std::pair<QWidget*, const char*> keyed[] = {{g.Text2, c.name}, {g.Text3, c.address},
                                                          {g.cboLedgerType, c.ledger}};
        for (const auto& [box, typed] : keyed) {
            ASSERT_TRUE(box == QApplication::focusWidget() || box->isAncestorOf(QApplication::focusWidget()))
                << box->objectName().toStdString();
            EXPECT_EQ(box->palette().color(QPalette::Base), QColor(192, 192, 192)) << box->objectName().toStdString();
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(box->palette().color(QPalette::Base), QColor(Qt::white)) << box->objectName().toStdString();
        }
        EXPECT_EQ(QApplication::focusWidget(), g.cmdSave);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        if (!c.storedName) {
            EXPECT_EQ(prompts.texts(), QStringList{"Sorry A Company Must Have A Name"});
            EXPECT_EQ(QApplication::focusWidget(), g.Text2);  // Enter takes OK
            EXPECT_EQ(count("SELECT COUNT(*) FROM ca_list WHERE CA_NO = ?", {QString::fromLatin1(c.number)}), 0);
            g.cmdClose_Click();
            hotel::test::settle();
            continue;
        }
        EXPECT_EQ(prompts.texts(), QStringList{"One record is saved...!!!"});
        const RecordSet row = database().query(
            "SELECT CA_NO, CA_NAME, CA_ADDRESS, CA_LEDGER, CA_ADJUST, contno, contper, rem FROM ca_list WHERE CA_NO = ?",
            {QString::fromLatin1(c.number)});
        ASSERT_EQ(row.rowCount(), 1);
        EXPECT_EQ(row.text("CA_NAME"), c.storedName);
        EXPECT_EQ(row.text("CA_ADDRESS"), c.address);
        EXPECT_EQ(row.text("CA_LEDGER"), QString::fromLatin1(c.ledger).toUpper());
        EXPECT_EQ(Money::fromSql(row.at(0, "CA_ADJUST")), Money());
        EXPECT_FALSE(row.at(0, "CA_ADJUST").isNull());
        for (const char* col : {"contno", "contper", "rem"})
            EXPECT_TRUE(row.at(0, col).isNull()) << col;
        g.cmdClose_Click();
        hotel::test::settle();
    }
}

// A day closed at another workstation while Company Entry stays open: the
// Save says so before it reads a box, the workstation moves on to the new
// day and nothing is written; on the new day the opening row is dated the
// day before it, as the Save held it.
TEST_F(AccountWindows, CompanyEntrysSaveSaysADayClosedMeanwhileFirstAndDatesTheOpeningByTheHeldDay)
{
    frmcompany& f = test::openForm<frmcompany>();
    const QDate shown = G().BusinessDate;
    const int accounts = count("SELECT COUNT(*) FROM ca_list");
    f.cmdNew_Click();
    f.Text2->clear();  // no name: refused in the form's words on the open day
    connectAgain()->exec("UPDATE tblDate SET SDATE = ?", {shown.addDays(1)});
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList{dayClosedMessage(shown, shown.addDays(1))});
    EXPECT_EQ(G().BusinessDate, shown.addDays(1));
    EXPECT_EQ(count("SELECT COUNT(*) FROM ca_list"), accounts);

    f.Text2->setText("GREEN TRAVELS");
    f.Text3->setText("Dhaka");
    f.cboLedgerType->setEditText("COMPANY");
    prompts.clear();
    f.cmdSave_Click();
    ASSERT_EQ(prompts.texts(), QStringList{"One record is saved...!!!"});
    EXPECT_EQ(variantDate(database().scalar("SELECT DATE FROM city WHERE AC_NO = ?", {f.Text1->text()})), shown);
}

// Modify finds an account by its number and Update stores its boxes as
// they show, an emptied address and ledger type too, with no question; the
// new name reaches its ledger rows of every date, their ledger type kept.
TEST_F(AccountWindows, CompanyUpdateStoresTheBoxesAsShownAndRenamesEveryLedgerRow)
{
    accounts::AccountDetails d;
    d.name = "BLUE TOURS";
    d.address = "Banani";
    d.ledger = "COMPANY";
    d.adjustPct = Money::fromPoisa(250);
    const QString no = accounts::createAccount(database(), d).accountNo;
    CityEntry e = acmeCharge();
    e.acNo = no;
    e.acName = "BLUE TOURS";
    e.ledgerType = "COMPANY";
    post(database(), {e});

    frmcompany& f = test::openForm<frmcompany>();
    QApplication::setActiveWindow(f.window());
    // The number as typed: with a blank before it no account has it, and
    // No leaves the form as it was.
    prompts.type(" " + no);
    prompts.answer(ui::Answer::No);
    QTest::mouseClick(f.cmdEdit, Qt::LeftButton);
    hotel::test::settle();
    EXPECT_EQ(prompts.texts(), (QStringList{"Please Enter The Company Code", "Sorry Record Not Found, Continue ?"}));
    EXPECT_EQ(f.Text2->text(), "");
    EXPECT_TRUE(f.cmdEdit->isEnabled());
    prompts.type(no);
    QTest::mouseClick(f.cmdEdit, Qt::LeftButton);
    hotel::test::settle();
    EXPECT_EQ(f.Text1->text(), no);
    EXPECT_EQ(f.Text2->text(), "BLUE TOURS");
    EXPECT_EQ(f.Text3->text(), "Banani");
    EXPECT_EQ(f.cboLedgerType->currentText(), "COMPANY");
    EXPECT_EQ(f.Text4->text(), "2.5");
    EXPECT_FALSE(f.cmdEdit->isEnabled());
    ASSERT_TRUE(f.cmdUpdate->isEnabled());

    f.Text2->setFocus();
    f.Text2->selectAll();
    QTest::keyClicks(f.Text2, "blue 'o' tours");
    QTest::keyClick(f.Text2, Qt::Key_Return);  // left: upper-cased
    f.Text3->clear();
    f.cboLedgerType->setEditText(QString());
    prompts.clear();
    QTest::mouseClick(f.cmdUpdate, Qt::LeftButton);
    hotel::test::settle();
    EXPECT_EQ(prompts.texts(), QStringList{"One record is updated...!!!"});
    const RecordSet row =
        database().query("SELECT CA_NAME, CA_ADDRESS, CA_LEDGER, CA_ADJUST FROM ca_list WHERE CA_NO = ?", {no});
    ASSERT_EQ(row.rowCount(), 1);
    EXPECT_EQ(row.text("CA_NAME"), "BLUE 'O' TOURS");
    EXPECT_EQ(row.text("CA_ADDRESS"), "");
    EXPECT_EQ(row.text("CA_LEDGER"), "");
    EXPECT_EQ(Money::fromSql(row.at(0, "CA_ADJUST")), Money::fromPoisa(250));
    const RecordSet rows = database().query("SELECT AC_NAME, LedgerType FROM city WHERE AC_NO = ?", {no});
    ASSERT_EQ(rows.rowCount(), 2);
    for (int i = 0; i < rows.rowCount(); ++i) {
        EXPECT_EQ(variantText(rows.at(i, "AC_NAME")), "BLUE 'O' TOURS") << i;
        EXPECT_EQ(variantText(rows.at(i, "LedgerType")), "COMPANY") << i;
    }
    EXPECT_TRUE(f.cmdEdit->isEnabled());
    EXPECT_FALSE(f.cmdUpdate->isEnabled());

    // Refresh brings the window back as it opens: empty boxes, commission
    // "0", Save and Update off.
    f.cmdNew_Click();
    f.Text2->setText("HALF TYPED");
    f.cmdcancle_Click();
    hotel::test::settle();
    frmcompany& fresh = form<frmcompany>();
    EXPECT_EQ(fresh.Text1->text(), "");
    EXPECT_EQ(fresh.Text2->text(), "");
    EXPECT_EQ(fresh.Text4->text(), "0");
    EXPECT_TRUE(fresh.cmdNew->isEnabled());
    EXPECT_FALSE(fresh.cmdSave->isEnabled());
    EXPECT_FALSE(fresh.cmdUpdate->isEnabled());
}

// The pay modes stand where they first showed whatever each choice shows or
// hides after them (the lists, the ticks, the cheque frame, the wider window
// of a cheque, the note beside Save): a click where Cash stood chooses Cash.
// The save leaves the window open with its mode chosen and Save greyed.
TEST_F(AccountWindows, TheAdvancesPayModesKeepTheirPlacesAsTheyAreChosen)
{
    addReservation(database(), {.regno = 31, .room = 204, .last = "SMITH", .first = "JOHN"});
    ASSERT_TRUE(windows::open("frmadvpayment", QVariantMap{{"regno", "00000031"}, {"key", "00000031-01"}}));
    frmadvpayment& f = form<frmadvpayment>();
    QTest::keyClicks(f.txtAmount, QStringLiteral("1500"));
    QTest::keyClick(f.txtAmount, Qt::Key_Return);
    hotel::test::settle();
    QRadioButton* const modes[] = {f.optcash, f.optcredit, f.optcomcredit, f.optroomcredit, f.OptBankCheque, f.OptbKash};
    QMap<QString, QPoint> at;
    for (QRadioButton* m : modes)
        at[m->objectName()] = m->mapTo(&f, QPoint(6, m->height() / 2));
    for (QRadioButton* chosen : {f.optcredit, f.OptBankCheque, f.optroomcredit, f.OptbKash, f.optcomcredit, f.optcash,
                                 f.OptBankCheque}) {
        SCOPED_TRACE(chosen->objectName().toStdString());
        // Clicked where the mode stood when the modes first showed.
        QWidget* under = f.childAt(at[chosen->objectName()]);
        ASSERT_NE(under, nullptr);
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&f, at[chosen->objectName()]));
        hotel::test::settle();
        EXPECT_TRUE(chosen->isChecked());
        for (QRadioButton* m : modes)
            EXPECT_EQ(m->mapTo(&f, QPoint(6, m->height() / 2)), at[m->objectName()]) << m->objectName().toStdString();
    }
    // From the wide window of a cheque, a click where Cash stood.
    QWidget* hit = f.childAt(at["optcash"]);
    ASSERT_EQ(hit, f.optcash);
    QTest::mouseClick(f.optcash, Qt::LeftButton, {}, f.optcash->mapFrom(&f, at["optcash"]));
    hotel::test::settle();
    ASSERT_TRUE(f.optcash->isChecked());
    ASSERT_TRUE(f.cmdSave->isEnabled());
    QTest::keyClicks(f.txtrem, QStringLiteral("88"));
    QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    EXPECT_EQ(prompts.lastText(), "Record has been saved successfully");
    EXPECT_EQ(count("SELECT COUNT(*) FROM r1 WHERE scode = 'CA001' AND paytype = 'Cash' AND amount = 1500 "
                    "AND remarks = '88' AND RegProof = '00000031-01'"),
              1);
    EXPECT_TRUE(f.optcash->isChecked());
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_EQ(f.txtAmount->text(), "1500");
}

// A debit of 500 on ACME TRADING with the reference and the remarks left
// empty. Walked with Enter, the reference becomes "0" and the remarks
// "Nill" in their boxes, and so they are stored; saved by a click straight
// from the amount, the remarks and the reference are stored empty as left.
TEST_F(AccountWindows, EnterTurnsAnEmptyReferenceIntoNoughtAndEmptyRemarksIntoNill)
{
    for (const bool byEnter : {true, false}) {
        SCOPED_TRACE(byEnter ? "Enter" : "click");
        database().exec("DELETE FROM city");
        frmcreditentry& f = hotel::test::openForm<frmcreditentry>();
        f.window()->show();
        f.window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
        QTest::mouseClick(f.cmdNew, Qt::LeftButton, {}, f.cmdNew->rect().center());
        hotel::test::settle();
        f.cboCompany->setEditText("ACME TRADING");
        QTest::keyClick(f.cboCompany->lineEdit(), Qt::Key_Return);
        hotel::test::settle();
        f.cboType->setCurrentIndex(f.cboType->findText("DEBIT"));
        hotel::test::settle();
        f.txtRBillNo->setFocus();
        hotel::test::settle();
        if (byEnter) {
            QTest::keyClick(f.txtRBillNo, Qt::Key_Return);
            EXPECT_EQ(f.txtRBillNo->text(), "0");
            EXPECT_TRUE(f.txtAmount->hasFocus());
            QTest::keyClicks(f.txtAmount, "500");
            QTest::keyClick(f.txtAmount, Qt::Key_Return);
            EXPECT_TRUE(f.txtRemarks->hasFocus());
            QTest::keyClick(f.txtRemarks, Qt::Key_Return);
            EXPECT_EQ(f.txtRemarks->text(), "Nill");
            EXPECT_TRUE(f.cmdSave->hasFocus());
        } else {
            QTest::keyClicks(f.txtAmount, "500");
        }
        prompts.clear();
        QTest::mouseClick(f.cmdSave, Qt::LeftButton, {}, f.cmdSave->rect().center());
        hotel::test::settle();
        EXPECT_EQ(shownMessagesOf(prompts), QStringList());
        // Left some other way the empty reference stays empty: only Enter
        // puts "0" into the box, where the clerk sees it.
        EXPECT_EQ(cityRowsOf(database(), byEnter ? "0" : ""),
                  QStringList{cityRow("HA0300", "ACME TRADING", byEnter ? "Nill" : "", "500.00", "0.00", "COMPANY")});
        EXPECT_EQ(variantText(database().scalar("SELECT fldWhat FROM tblAudit ORDER BY fldId DESC")),
                  byEnter ? "Bill No-0" : "Bill No-");
        report::closePreviews();
        forms::unloadAll();
    }
}

// The older collection run by keys for a user who may report any dates:
// Enter from the first date to the second and on to Show, Enter on Show
// builds the period and puts the focus on Print, Enter on Print prints it
// and greys Print until the next show. The row built reads back whole.
TEST_F(AccountWindows, TheOlderCollectionRunByKeysBuildsItsRowsAndPrintsOnce)
{
    const QDate day(2026, 12, 17);
    G().BusinessDate = day;
    G().UserId = QStringLiteral("ANNA");
    database().exec("INSERT INTO tbUserPermission(UserId, ReportName, Permission) VALUES('ANNA', 'Front Office Cash', 2)");
    const qint64 id = addFolioLine(database(), {.room = 204, .scode = "SP004", .credit = 700, .date = day.addDays(-1)});
    seed("UPDATE s1 SET payment = 'Cash', time = '16/12/2026 10:15:30 AM', trbillno = 'V9', billno = '000000000031', "
         "Sname = 'Cash Payment', name = 'JOHN SMITH' WHERE itemid = ?",
         {id});
    windows::open(QStringLiteral("frmfrontoffice"));
    auto* f = dynamic_cast<frmfrontoffice*>(forms::findInstance(typeid(frmfrontoffice)));
    ASSERT_NE(f, nullptr);
    QApplication::setActiveWindow(f->window());
    // A click on an option sends the focus to its first picker.
    QTest::mouseClick(f->OptDateTimeRange, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(QApplication::focusWidget(), f->dtpTime1);
    QTest::mouseClick(f->OptDateRange, Qt::LeftButton);
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), f->DT1);
    f->DT1->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(f->DT1, "16");
    QTest::keyClick(f->DT1, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), f->DT2);
    QTest::keyClick(f->DT2, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), f->cmdShow);
    EXPECT_FALSE(f->cmdprint->isEnabled());
    QTest::keyClick(f->cmdShow, Qt::Key_Return);
    test::settle();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(f->Text2->text(), "700");
    EXPECT_EQ(f->Text3->text(), "700");
    ASSERT_EQ(f->FlxGrid1->rowCount(), 1);
    EXPECT_EQ(f->FlxGrid1->item(0, 0)->text(), "1");
    ASSERT_EQ(QApplication::focusWidget(), f->cmdprint);
    EXPECT_EQ(storedRows(database(),
                         "SELECT roomno, billno, Description, transiant, city_account, others, amount, agent, trbillno, "
                         "FC, date, time, MBanking FROM front_cash WHERE fldWorkstation = ?",
                         {database().workstation()}),
              QStringList{"roomno=204 | billno=000000000031 | description=Cash Payment | transiant=700 | "
                          "city_account=0 | others=0 | amount=0 | agent=0 | trbillno=V9 | fc=0 | date=12/16/2026 | "
                          "time=10:15:30 AM | mbanking=0"});
    QTest::keyClick(f->cmdprint, Qt::Key_Return);
    test::settle();
    EXPECT_EQ(report::formulaValue(report::lastRequest().formulas, "forTitle"), "From 16-Dec-2026 To 17-Dec-2026");
    EXPECT_FALSE(f->cmdprint->isEnabled());
}

// The older ledger editor run by keys and clicks: the account chosen with
// the Down key, the access word typed and Enter, Enter on Show, a row
// clicked, its debit typed over. Edit asked and answered by Enter (No, the
// default) changes nothing and empties the fields; asked again and answered
// Yes, it changes the row's debit alone. The audit row reads back whole.
// Close answered by Enter (No) leaves the window open.
TEST_F(AccountWindows, TheOlderLedgerEditorRunByKeysChangesTheRowOnlyOnYes)
{
    post(database(), {acmeCharge()});
    G().BusinessDate = QDate(2026, 12, 17);
    G().UserId = QStringLiteral("ANNA");
    database().exec("INSERT INTO tbluser(user_id, status, menu_Account) VALUES('ANNA', 'User', '4')");
    windows::open(QStringLiteral("frmDeleteAccLedger"));
    auto* f = dynamic_cast<frmDeleteAccLedger*>(forms::findInstance(typeid(frmDeleteAccLedger)));
    ASSERT_NE(f, nullptr);
    QApplication::setActiveWindow(f->window());
    f->cboCompanyName->setFocus();
    test::settle();
    while (f->cboCompanyName->currentText() != QLatin1String("ACME TRADING")
           && f->cboCompanyName->currentIndex() < f->cboCompanyName->count() - 1)
        QTest::keyClick(f->cboCompanyName, Qt::Key_Down);
    test::settle();
    ASSERT_EQ(f->lblComId->text(), "HA0300");
    ASSERT_EQ(QApplication::focusWidget(), f->Text1);
    QTest::keyClicks(f->Text1, "Palm");
    QTest::keyClick(f->Text1, Qt::Key_Return);
    test::settle();
    ASSERT_TRUE(f->cmdEdit->isEnabled());
    ASSERT_EQ(QApplication::focusWidget(), f->cmdGo);
    QTest::keyClick(f->cmdGo, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(f->DataGrid1->rowCount(), 1);
    const QString sql = QStringLiteral("SELECT * FROM city WHERE AC_NO = 'HA0300'");
    const QStringList before = storedRows(database(), sql);
    auto pickAndType = [&] {
        QTest::mouseClick(f->DataGrid1->viewport(), Qt::LeftButton, {},
                          f->DataGrid1->visualItemRect(f->DataGrid1->item(0, 1)).center());
        test::settle();
        ASSERT_EQ(f->lblBillNo->text(), "B7");
        f->txtCr->setFocus();
        QTest::keyClick(f->txtCr, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f->txtCr, "600");
    };
    pickAndType();
    prompts.clear();
    QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
    test::settle();
    ASSERT_EQ(prompts.shown().size(), 1) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(prompts.shown()[0].text, "Are you sure to Edit the record...???");
    EXPECT_EQ(prompts.shown()[0].defaultButton, ui::Answer::No);
    EXPECT_EQ(storedRows(database(), sql), before);
    EXPECT_EQ(f->lblBillNo->text(), "...");
    EXPECT_TRUE(f->txtCr->text().isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);

    pickAndType();
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    QTest::mouseClick(f->cmdEdit, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(shownMessagesOf(prompts).value(1), "Update: One record is updated...!!!");
    const QStringList after = storedRows(database(), sql);
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(changedColumns(before.value(0), after.value(0)), QStringList{"dr=500 -> 600"});
    EXPECT_EQ(storedRows(database(), "SELECT fldDetails, fldAction, fldDate, fldUser, fldWhat FROM tblAudit"),
              QStringList{"flddetails=City Delete/Update Form | fldaction=Update a City, Posting Date: 12/17/2026, "
                          "RegNo: B7 | flddate=12/17/2026 | flduser=ANNA | fldwhat=Ref No-, Dr Amount=600, Cr Amount=0"});

    prompts.clear();
    QTest::mouseClick(f->cmdClose, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(prompts.texts(), QStringList{"Are you sure to EXIT the form...???"});
    EXPECT_NE(forms::findInstance(typeid(frmDeleteAccLedger)), nullptr);
}

namespace {

// A key as the keyboard sends it: to the control that holds the focus.
void pressKey(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget* at = QApplication::focusWidget();
    ASSERT_NE(at, nullptr);
    QTest::keyClick(at, key, mods);
    hotel::test::settle();
}

void typeKeys(const char* text)
{
    for (const char* ch = text; *ch; ++ch) {
        QWidget* at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr);
        QTest::keyClick(at, *ch);
        hotel::test::settle();
    }
}

// The debit/credit entry after New, shown and active, its ledger named and
// left by Enter: the focus stands in the entry type.
frmcreditentry& creditEntryAtItsEntryType(const QString& ledger)
{
    frmcreditentry& f = hotel::test::openForm<frmcreditentry>();
    f.window()->show();
    f.window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.window()));
    QTest::mouseClick(f.cmdNew, Qt::LeftButton, {}, f.cmdNew->rect().center());
    hotel::test::settle();
    f.cboCompany->setEditText(ledger);
    QTest::keyClick(f.cboCompany->lineEdit(), Qt::Key_Return);
    hotel::test::settle();
    return f;
}

}  // namespace

// The entry type left every way the keys leave it: DEBIT goes on to the
// date, whose Enter goes on to the reference; CREDIT to the credit type,
// the date locked. Then a card credit on a card bank as the keys walk it:
// the card type named and Enter go on to the card number, each full group
// to the next and the full expiry year to the reference; the entry is
// booked on the business date and the receipt carries the card typed.
TEST_F(AccountWindows, TheEntryTypeDateAndCardBoxesWalkOnAsTheClerkLeavesThem)
{
    struct Leave {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    };
    const Leave leaves[] = {{"Enter", Qt::Key_Return, Qt::NoModifier},
                            {"Enter on the number pad", Qt::Key_Enter, Qt::KeypadModifier},
                            {"Tab", Qt::Key_Tab, Qt::NoModifier},
                            {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier}};
    for (const Leave& l : leaves) {
        SCOPED_TRACE(l.what);
        frmcreditentry& f = creditEntryAtItsEntryType("ACME TRADING");
        ASSERT_TRUE(f.cboType->hasFocus());
        typeKeys("D");
        EXPECT_EQ(f.cboType->currentText(), "DEBIT");
        pressKey(l.key, l.mods);
        EXPECT_TRUE(f.txtdate->hasFocus()) << QApplication::focusWidget()->objectName().toStdString();
        EXPECT_TRUE(f.txtdate->isEnabled());
        pressKey(Qt::Key_Return);
        EXPECT_TRUE(f.txtRBillNo->hasFocus()) << QApplication::focusWidget()->objectName().toStdString();
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
        forms::unloadAll();
    }
    {
        // Enter in the empty entry type walks on to the date too.
        frmcreditentry& f = creditEntryAtItsEntryType("ACME TRADING");
        pressKey(Qt::Key_Return);
        EXPECT_TRUE(f.txtdate->hasFocus());
        EXPECT_EQ(f.cboType->currentText(), "");
        forms::unloadAll();
    }

    frmcreditentry& f = creditEntryAtItsEntryType("CITY BANK LIMITED (CARD)");
    typeKeys("C");
    EXPECT_EQ(f.cboType->currentText(), "CREDIT");
    EXPECT_TRUE(f.cboType->hasFocus());  // until the clerk leaves it
    EXPECT_FALSE(f.txtdate->isEnabled());
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(f.cboCR_type->hasFocus());
    typeKeys("C");
    EXPECT_EQ(f.cboCR_type->currentText(), "Credit Card");
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(f.txtRBillNo->hasFocus());
    QTest::mouseClick(f.cboCard->lineEdit(), Qt::LeftButton, {}, f.cboCard->lineEdit()->rect().center());
    hotel::test::settle();
    ASSERT_TRUE(f.cboCard->hasFocus());
    EXPECT_TRUE(f.txtdate->isEnabled());
    typeKeys("AMEX CREDIT CARD (CBL)");
    pressKey(Qt::Key_Return);
    EXPECT_FALSE(f.FrameCard->isHidden());
    ASSERT_TRUE(f.txtCard1->hasFocus()) << QApplication::focusWidget()->objectName().toStdString();
    typeKeys("1234");
    EXPECT_TRUE(f.txtCard2->hasFocus());
    typeKeys("56789012");
    EXPECT_TRUE(f.txtCard4->hasFocus());
    typeKeys("3456");
    EXPECT_TRUE(f.txtMM->hasFocus());
    typeKeys("08");
    EXPECT_TRUE(f.txtYY->hasFocus());
    typeKeys("28");
    ASSERT_TRUE(f.txtRBillNo->hasFocus()) << QApplication::focusWidget()->objectName().toStdString();
    typeKeys("R5");
    pressKey(Qt::Key_Return);
    typeKeys("1500");
    pressKey(Qt::Key_Return);
    typeKeys("card");
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(f.cmdSave->hasFocus());
    QTest::mouseClick(f.cmdSave, Qt::LeftButton, {}, f.cmdSave->rect().center());
    hotel::test::settle();
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(cityRowsOf(database(), "R5"),
              (QStringList{cityRow("HA0001", "AMEX CREDIT CARD", "card", "0.00", "1500.00", "CREDIT CARD"),
                           cityRow("HA0131", "AMEX CREDIT CARD (CBL)", "card", "0.00", "1500.00", "CREDIT CARD"),
                           cityRow("HA0138", "CITY BANK LIMITED (CARD)", "card", "0.00", "1500.00", "CREDIT CARD")}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE BILL_NO = 'R5' AND DATE = ? AND Card = ?",
                    {G().BusinessDate, QStringLiteral("AMEX CREDIT CARD (CBL)")}),
              3);
    EXPECT_EQ(variantText(database().scalar("SELECT OnAccountOf FROM tblMoneyReceipt")), "XXXX-XXXX-XXXX-3456(08/28)");

    // New, and a cash credit on a company: one plain credit row, no card
    // row of the card typed before.
    report::closePreviews();
    f.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    ASSERT_TRUE(f.cmdNew->isEnabled());
    QTest::mouseClick(f.cmdNew, Qt::LeftButton, {}, f.cmdNew->rect().center());
    hotel::test::settle();
    f.cboCompany->setEditText("ACME TRADING");
    QTest::keyClick(f.cboCompany->lineEdit(), Qt::Key_Return);
    hotel::test::settle();
    ASSERT_TRUE(f.cboType->hasFocus()) << QApplication::focusWidget()->objectName().toStdString();
    // A list takes the letters typed within a moment as one word: the clerk
    // typed the earlier entry's a while ago.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    typeKeys("C");
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(f.cboCR_type->hasFocus()) << QApplication::focusWidget()->objectName().toStdString();
    typeKeys("Ca");
    EXPECT_EQ(f.cboCR_type->currentText(), "Cash");
    pressKey(Qt::Key_Return);
    // The reference is stored as the box holds it, blanks and all.
    typeKeys(" R6 ");
    pressKey(Qt::Key_Return);
    typeKeys("700");
    pressKey(Qt::Key_Return);
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(f.cmdSave->hasFocus());
    prompts.clear();
    QTest::mouseClick(f.cmdSave, Qt::LeftButton, {}, f.cmdSave->rect().center());
    hotel::test::settle();
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(cityRowsOf(database(), " R6 "),
              QStringList{cityRow("HA0300", "ACME TRADING", "Nill", "0.00", "700.00", "COMPANY")});
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE BILL_NO = ' R6 ' AND (Card IS NULL OR Card = '')"), 1);
    EXPECT_EQ(variantText(database().scalar("SELECT fldWhat FROM tblAudit ORDER BY fldId DESC")), "Bill No- R6 ");
}

// Advances taken in one window with the keys, cash and then card: each
// r1 row read back whole, numbered in turn, dated the business day, the
// booking's number and room key, the M/R number as typed, not refunded;
// the card's account has no commission set, so its commission row is of
// 0.00 and says so.
TEST_F(AccountWindows, TwoAdvancesInOneWindowAreStoredWholeAndNumberedInTurn)
{
    addReservation(database(), {.regno = 31, .room = 204, .last = "SMITH", .first = "JOHN"});
    seed("UPDATE ca_list SET CA_ADJUST = NULL WHERE CA_NO = 'HA0131'");
    ASSERT_TRUE(windows::open("frmadvpayment", QVariantMap{{"regno", "00000031"}, {"key", "00000031-01"}}));
    frmadvpayment& f = form<frmadvpayment>();
    f.window()->show();
    f.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    QTest::mouseClick(f.txtAmount, Qt::LeftButton, {}, f.txtAmount->rect().center());
    typeKeys("1500");
    pressKey(Qt::Key_Return);
    QTest::mouseClick(f.optcash, Qt::LeftButton, {}, QPoint(6, f.optcash->height() / 2));
    QTest::mouseClick(f.txtrem, Qt::LeftButton, {}, f.txtrem->rect().center());
    typeKeys("57");
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(f.cmdSave->hasFocus());
    pressKey(Qt::Key_Space);
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Saved: Record has been saved successfully"});
    // The receipt's preview closed, the clerk is back in the window.
    report::closePreviews();
    f.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));

    prompts.clear();
    QTest::mouseClick(f.optcredit, Qt::LeftButton, {}, QPoint(6, f.optcredit->height() / 2));
    f.cbodata->setFocus();
    typeKeys("A");
    ASSERT_EQ(f.cbodata->currentText(), "AMEX CREDIT CARD (CBL)");
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(f.txtrem->hasFocus());
    f.txtrem->selectAll();
    typeKeys("58");
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(f.cmdSave->hasFocus());
    pressKey(Qt::Key_Space);
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Saved: Record has been saved successfully"});

    EXPECT_EQ(storedRows(database(), "SELECT * FROM r1 ORDER BY itemid", {}, {"time"}),
              (QStringList{"itemid=1 | date=12/17/2026 | billno=00000031 | amount=1500 | paytype=Cash | userid=CLERK | "
                           "time=? | close=0 | transfer=0 | scode=CA001 | remarks=57 | refund=0 | fldshiftid=2 | "
                           "regproof=00000031-01 | refdate=01/01/1990 | refuserid=",
                           "itemid=2 | date=12/17/2026 | billno=00000031 | amount=1500 | "
                           "paytype=AMEX CREDIT CARD (CBL) | userid=CLERK | time=? | close=0 | transfer=0 | "
                           "scode=CC001 | remarks=58 | refund=0 | fldshiftid=2 | regproof=00000031-01 | "
                           "refdate=01/01/1990 | refuserid="}));
    // A bank cheque: its account taken at once, Save open without a click;
    // what the cheque frame holds is stored nowhere.
    report::closePreviews();
    f.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    prompts.clear();
    QTest::mouseClick(f.OptBankCheque, Qt::LeftButton, {}, QPoint(6, f.OptBankCheque->height() / 2));
    hotel::test::settle();
    EXPECT_FALSE(f.FrameBank->isHidden());
    EXPECT_TRUE(f.cboBankCheque->hasFocus());
    EXPECT_EQ(f.cboBankCheque->currentText(), "CHEQUE ACCOUNT");
    EXPECT_TRUE(f.cmdSave->isEnabled());
    QTest::keyClicks(f.txtChequeNo, "CQ-991");
    QTest::keyClicks(f.txtBankName, "SONALI BANK");
    f.cboBankCheque->setFocus();
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(f.txtrem->hasFocus());
    f.txtrem->selectAll();
    typeKeys("59");
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(f.cmdSave->hasFocus());
    pressKey(Qt::Key_Space);
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Saved: Record has been saved successfully"});
    EXPECT_EQ(test::storedRows(database(), "SELECT itemid, paytype, scode, remarks FROM r1 WHERE itemid = 3"),
              QStringList{"itemid=3 | paytype=CHEQUE ACCOUNT | scode=CC003 | remarks=59"});
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT OnAccountOf, PayMode, BankName, CheckDate FROM tblMoneyReceipt "
                               "WHERE fldReceiptNo = 'F202612170003'"),
              QStringList{"onaccountof=59 | paymode=CHEQUE ACCOUNT | bankname= | checkdate=12/17/2026"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE PERTICULAR LIKE '%CQ-991%' OR AC_NAME LIKE '%SONALI%'"), 0);

    EXPECT_EQ(cityRowsWhere(database(), "S1Id = ?", {2}),
              (QStringList{cityRow("HA0001", "AMEX CREDIT CARD", "58", "1500.00", "0.00", "Credit Card"),
                           cityRow("HA0138", "CITY BANK LIMITED (CARD)", "58", "1500.00", "0.00", "Credit Card"),
                           cityRow("HA0138", "CITY BANK LIMITED (CARD)",
                                   "AMEX CREDIT CARD (CBL) (Bank Commission 0.00%)", "0.00", "0.00", "Credit Card"),
                           cityRow("HA0131", "AMEX CREDIT CARD (CBL)", "58", "1500.00", "0.00", "Credit Card")}));
}

// A room credit by the keys: the list offers the occupied rooms alone, in
// their order (no vacant room, no "FOLIO" room), Save waits for a room
// picked; the advance stores the paying room as its pay type, under its own
// code, with no money receipt and no ledger row, and charges the paying
// room's folio.
TEST_F(AccountWindows, ARoomCreditAdvanceOffersTheOccupiedRoomsAndStoresThePayingRoom)
{
    addReservation(database(), {.regno = 32, .room = 305, .last = "SMITH", .first = "JOHN"});
    for (int room : {204, 101}) {
        addRoom(database(), {.no = room});
        addStay(database(), {.room = room});
    }
    addRoom(database(), {.no = 150, .type = "FOLIO", .gust = 1});
    addRoom(database(), {.no = 305});
    ASSERT_TRUE(windows::open("frmadvpayment", QVariantMap{{"regno", "00000032"}, {"key", "00000032-01"}}));
    frmadvpayment& f = form<frmadvpayment>();
    f.window()->show();
    f.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    QTest::mouseClick(f.txtAmount, Qt::LeftButton, {}, f.txtAmount->rect().center());
    typeKeys("2500");
    pressKey(Qt::Key_Return);
    QTest::mouseClick(f.optroomcredit, Qt::LeftButton, {}, QPoint(6, f.optroomcredit->height() / 2));
    hotel::test::settle();
    ASSERT_TRUE(f.optroomcredit->isChecked());
    QStringList offered;
    for (int i = 0; i < f.cbodata->count(); ++i)
        offered << f.cbodata->itemText(i);
    EXPECT_EQ(offered, (QStringList{"101", "204"}));
    EXPECT_TRUE(f.cbodata->isVisible());
    EXPECT_TRUE(f.cboBankCheque->isHidden());
    EXPECT_TRUE(f.adv->isHidden());
    EXPECT_FALSE(f.cmdSave->isEnabled());
    f.cbodata->setFocus();
    typeKeys("2");
    ASSERT_EQ(f.cbodata->currentText(), "204");
    EXPECT_TRUE(f.cmdSave->isEnabled());
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(f.txtrem->hasFocus());
    typeKeys("61");
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(f.cmdSave->hasFocus());
    pressKey(Qt::Key_Space);
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Saved: Record has been saved successfully"});
    EXPECT_EQ(storedRows(database(), "SELECT * FROM r1 ORDER BY itemid", {}, {"time"}),
              QStringList{"itemid=1 | date=12/17/2026 | billno=00000032 | amount=2500 | paytype=204 | userid=CLERK | "
                          "time=? | close=0 | transfer=0 | scode=CR001 | remarks=61 | refund=0 | fldshiftid=2 | "
                          "regproof=00000032-01 | refdate=01/01/1990 | refuserid="});
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMoneyReceipt"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = 204 AND scode = 'CR001' AND ammount = 2500"), 1);
    EXPECT_TRUE(f.cbodata->isHidden());
    EXPECT_FALSE(f.cmdSave->isEnabled());
}

namespace {

// The ledger editors' account as the clerk picks it: "ACME TRADING" typed
// and Enter (which takes the typed name and picks nothing: the account
// number stays unread), then its list opened by Alt+Down and the entry
// taken there by Enter.
void ledgerEditorAccountPicked(QComboBox* account, const QLabel* number)
{
    typeKeys("ACME TRADING");
    pressKey(Qt::Key_Return);
    EXPECT_EQ(number->text(), "");
    EXPECT_TRUE(account->hasFocus());
    pressKey(Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* open = account->view();
    ASSERT_TRUE(open && open->isVisible());
    QTest::keyClick(open, Qt::Key_Return);
    hotel::test::settle();
}

// The row editor as the clerk reaches a row: the account typed (Enter
// takes the typed name, which picks nothing) and picked in its open list by
// the keys, the access code typed and Enter, Show pressed from the keys, the
// first row of the list clicked.
frmDeleteAccLedger2& rowEditorAtItsFirstRow()
{
    frmDeleteAccLedger2& f = hotel::test::openForm<frmDeleteAccLedger2>();
    f.window()->show();
    f.window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.window()));
    QTest::mouseClick(f.cboCompanyName->lineEdit(), Qt::LeftButton, {}, f.cboCompanyName->lineEdit()->rect().center());
    hotel::test::settle();
    ledgerEditorAccountPicked(f.cboCompanyName, f.lblComId);
    EXPECT_EQ(f.lblComId->text(), "HA0300");
    EXPECT_TRUE(f.Text1->hasFocus());
    typeKeys("palm");
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(f.cmdGo->hasFocus());
    pressKey(Qt::Key_Space);
    EXPECT_EQ(f.DataGrid1->rowCount(), 1);
    if (f.DataGrid1->rowCount() > 0) {
        const QRect cell = f.DataGrid1->visualItemRect(f.DataGrid1->item(0, 1));
        QTest::mouseClick(f.DataGrid1->viewport(), Qt::LeftButton, {}, cell.center());
        hotel::test::settle();
    }
    return f;
}

}  // namespace

// Each question of the row editor with each answer, Enter taking its
// default No: No keeps the row and the window, empties the picked row and
// lists again; Yes deletes or changes the row and writes its audit row, or
// closes the window. Without a row picked, Delete and Edit say so.
TEST_F(AccountWindows, EachQuestionOfTheRowEditorAndEachAnswer)
{
    enum class Button { Delete, Edit, Close };
    enum class Reply { Yes, No, Enter };
    struct Case {
        const char* what;
        Button button;
        Reply reply;
        QStringList said;  // after the question
        QString dr;        // the row's debit afterwards; empty: the row is gone
        QString audit;     // the audit row's action and detail; empty: none
    };
    const Case cases[] = {
        {"Delete, Yes", Button::Delete, Reply::Yes, {"Delete: One record is deleted...!!!"}, {},
         "Delete a City, Posting Date: 12/17/2026, RegNo: B7 | Ref No-%1, Dr Amount=500, Cr Amount=0"},
        {"Delete, No", Button::Delete, Reply::No, {}, "500", {}},
        {"Delete, Enter", Button::Delete, Reply::Enter, {}, "500", {}},
        {"Edit, Yes", Button::Edit, Reply::Yes, {"Update: One record is updated...!!!"}, "750",
         "Update a City, Posting Date: 12/17/2026, RegNo: B7 | Ref No-%1, Dr Amount=750, Cr Amount=0"},
        {"Edit, No", Button::Edit, Reply::No, {}, "500", {}},
        {"Edit, Enter", Button::Edit, Reply::Enter, {}, "500", {}},
        {"Close, No", Button::Close, Reply::No, {}, "500", {}},
        {"Close, Enter", Button::Close, Reply::Enter, {}, "500", {}},
        {"Close, Yes", Button::Close, Reply::Yes, {}, "500", {}},
    };
    const char* questions[] = {"Warning: Are you sure to Delete the record...???", "Warning: Are you sure to Edit the record...???",
                               "Warning: Are you sure to EXIT the form...???"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seed("DELETE FROM city");
        seed("DELETE FROM tblAudit");
        CityEntry e = acmeCharge();
        post(database(), {e});
        const QString id = variantText(database().scalar("SELECT ItemId FROM city"));
        QPointer<frmDeleteAccLedger2> f = &rowEditorAtItsFirstRow();
        ASSERT_EQ(f->txtRefNo->text(), id);
        if (c.button == Button::Edit) {
            f->txtCr->selectAll();
            QTest::keyClicks(f->txtCr, "750");
        }
        prompts.clear();
        if (c.reply != Reply::Enter)
            prompts.answer(c.reply == Reply::Yes ? ui::Answer::Yes : ui::Answer::No);
        QPushButton* b = c.button == Button::Delete ? f->Cmddelete : c.button == Button::Edit ? f->cmdEdit : f->cmdClose;
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        hotel::test::settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(prompts.shown().isEmpty());
        EXPECT_EQ(prompts.shown().front().defaultButton, ui::Answer::No);
        EXPECT_EQ(shownMessagesOf(prompts), QStringList{questions[int(c.button)]} + c.said);
        const QVariant dr = database().scalar("SELECT DR FROM city");
        EXPECT_EQ(dr.isNull() ? QString() : FormatMoney(Money::fromSql(dr)),
                  c.dr.isEmpty() ? QString() : FormatMoney(*Money::parse(c.dr)));
        QStringList audits;
        for (RecordSet rs = database().query("SELECT fldDetails, fldAction, fldWhat, fldUser, fldDate FROM tblAudit");
             !rs.eof(); rs.moveNext()) {
            EXPECT_EQ(rs.text("fldDetails"), "City Delete/Update Form");
            EXPECT_EQ(rs.text("fldUser"), "CLERK");
            EXPECT_EQ(rs.date("fldDate"), G().BusinessDate);
            audits << rs.text("fldAction") + " | " + rs.text("fldWhat");
        }
        EXPECT_EQ(audits, c.audit.isEmpty() ? QStringList() : QStringList{c.audit.arg(id)});
        if (c.button == Button::Close) {
            EXPECT_EQ(f.isNull(), c.reply == Reply::Yes);
        } else {
            // The picked row emptied, the list read again.
            ASSERT_FALSE(f.isNull());
            EXPECT_EQ(f->lblBillNo->text(), "...");
            EXPECT_EQ(f->txtRefNo->text(), "");
            EXPECT_EQ(f->txtCr->text(), "");
            EXPECT_EQ(f->DataGrid1->rowCount(), c.dr.isEmpty() ? 0 : 1);
            // Nothing picked now: both buttons say so.
            for (QPushButton* again : {f->Cmddelete, f->cmdEdit}) {
                prompts.clear();
                QTest::mouseClick(again, Qt::LeftButton, {}, again->rect().center());
                hotel::test::settle();
                EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Warning: Please select a record...!!!"});
            }
        }
        forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A debit typed into the row editor and taken with Edit and Yes: the row
// stores the amount the box reads (grouped, with poisa, below nought as a
// correction that undoes, or nothing), and the audit row quotes the box as
// the clerk left it.
TEST_F(AccountWindows, AnEditStoresTheDebitItsBoxReadsAndItsAuditRowQuotesTheBox)
{
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"1,500", "1500"}, {"500.00", "500"}, {"-5", "-5"}, {"", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        seed("DELETE FROM city");
        seed("DELETE FROM tblAudit");
        CityEntry e = acmeCharge();
        post(database(), {e});
        const QString id = variantText(database().scalar("SELECT ItemId FROM city"));
        frmDeleteAccLedger2& f = rowEditorAtItsFirstRow();
        f.txtCr->selectAll();
        QTest::keyClick(f.txtCr, Qt::Key_Delete);
        QTest::keyClicks(f.txtCr, QString::fromLatin1(c.typed));
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        QTest::mouseClick(f.cmdEdit, Qt::LeftButton, {}, f.cmdEdit->rect().center());
        hotel::test::settle();
        EXPECT_EQ(shownMessagesOf(prompts), (QStringList{"Warning: Are you sure to Edit the record...???",
                                                         "Update: One record is updated...!!!"}));
        EXPECT_EQ(Money::fromSql(database().scalar("SELECT DR FROM city")), *Money::parse(c.stored));
        EXPECT_EQ(variantText(database().scalar("SELECT fldWhat FROM tblAudit")),
                  QStringLiteral("Ref No-%1, Dr Amount=%2, Cr Amount=0").arg(id, QString::fromLatin1(c.typed)));
        forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A case loaded from the due list and keyed along the cashier's Enter order
// with real keys, then updated: the row read back whole holds what was
// typed and picked, the edit's user, and nothing else changed (still due);
// the form comes back as it opened, its dates too.
TEST_F(AccountWindows, ACollectionKeyedAlongItsEnterOrderIsStoredWhole)
{
    seed("INSERT INTO CityCollection(fldId, date, billno, GuestName, Ca_No, Ca_Name, Received, CardAmount, Commission, "
         "Adjustment, BadDebit, DR_Amt, PostedBy, IsClose) "
         "VALUES(12, ?, 'B12', 'JOHN', 'HA0300', 'ACME TRADING', 0, 0, 0, 0, 0, 2000, 'ANNA', 'N')",
         {QDate(2026, 12, 1)});
    frmCityCollection& f = hotel::test::openForm<frmCityCollection>();
    f.window()->show();
    f.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    const QDate fresh = f.dtpChequeDate->date();
    f.cmdDueList_Click();
    form<frmDueCardList>().cmdOk_Click();
    hotel::test::settle();
    ASSERT_EQ(f.txtLedgerNo->text(), "00000012");
    EXPECT_EQ(f.lblDebit->text(), "2000");
    EXPECT_EQ(f.lblPostBy->text(), "ANNA");
    f.txtLedgerNo->setFocus();
    hotel::test::settle();
    struct Step {
        QWidget* at;
        const char* typed;  // nullptr: Enter only
    };
    const auto walk = [&](std::initializer_list<Step> steps) {
        for (const Step& st : steps) {
            SCOPED_TRACE(st.at->objectName().toStdString());
            ASSERT_EQ(QApplication::focusWidget() == st.at
                          || (qobject_cast<QComboBox*>(st.at) && st.at->isAncestorOf(QApplication::focusWidget()))
                          || (qobject_cast<QDateEdit*>(st.at) && st.at->isAncestorOf(QApplication::focusWidget())),
                      true)
                << QApplication::focusWidget()->objectName().toStdString();
            if (st.typed) {
                if (auto* e = qobject_cast<QLineEdit*>(st.at))
                    e->selectAll();
                typeKeys(st.typed);
            }
            pressKey(Qt::Key_Return);
        }
    };
    walk({{f.txtLedgerNo, nullptr}, {f.txtBillNo, nullptr}, {f.txtGuestName, nullptr}, {f.txtCompanyCode, nullptr},
          {f.txtCompanyName, nullptr}, {f.txtAccountNo, "MR 77"}, {f.cboPayMode, "Cheque"}, {f.txtChequeNo, "CQ-5"},
          {f.dtpChequeDate, nullptr}, {f.txtReceivedAmt, "1500.50"}, {f.txtBankName, "SONALI"}});
    EXPECT_TRUE(f.txtRemarks->hasFocus());
    f.dtpReceiptDate->setFocus();
    hotel::test::settle();
    walk({{f.dtpReceiptDate, nullptr}, {f.txtReeceiptNo, "F77"}, {f.txtRefNo, "REF9"}, {f.txtCardAmount, "400"},
          {f.txtCommission, "10"}, {f.cboCardName, "VISA"}, {f.txtCardNo, nullptr}, {f.dtpExpDate, nullptr},
          {f.txtAdjustment, "50"}});
    EXPECT_TRUE(f.txtRemarks->hasFocus());
    typeKeys("part paid");
    f.txtBadDebit->setText("");
    f.dtpChequeDate->setDate(QDate(2026, 12, 20));
    f.dtpReceiptDate->setDate(QDate(2026, 12, 21));
    f.dtpExpDate->setDate(QDate(2028, 8, 1));
    prompts.clear();
    QTest::mouseClick(f.cmdUpdate, Qt::LeftButton, {}, f.cmdUpdate->rect().center());
    hotel::test::settle();
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Cofirmation: Record has been updated successfully"});
    EXPECT_EQ(storedRows(database(),
                         "SELECT fldId, date, billno, GuestName, Ca_No, Ca_Name, AccountNo, PayMode, CheqNo, CheqDate, "
                         "Received, BankName, ReceiptDate, ReceiptNo, RefNo, CardAmount, Commission, CardName, CardNo, "
                         "ExpDate, BadDebit, Adjustment, Remarks, DR_Amt, PostedBy, EditBy, IsClose FROM CityCollection"),
              QStringList{"fldid=12 | date=12/01/2026 | billno=B12 | guestname=JOHN | ca_no=HA0300 | "
                          "ca_name=ACME TRADING | accountno=MR 77 | paymode=Cheque | cheqno=CQ-5 | cheqdate=12/20/2026 | "
                          "received=1500.5 | bankname=SONALI | receiptdate=12/21/2026 | receiptno=F77 | refno=REF9 | "
                          "cardamount=400 | commission=10 | cardname=VISA | cardno= | expdate=08/01/2028 | baddebit=0 | "
                          "adjustment=50 | remarks=part paid | dr_amt=2000 | postedby=ANNA | editby=CLERK | isclose=N"});
    for (QLineEdit* e : f.findChildren<QLineEdit*>()) {
        if (!qobject_cast<QAbstractSpinBox*>(e->parentWidget())) {
            EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
        }
    }
    for (QDateEdit* d : {f.dtpChequeDate, f.dtpReceiptDate, f.dtpExpDate})
        EXPECT_EQ(d->date(), fresh) << d->objectName().toStdString();
    EXPECT_EQ(f.lblCredit->text(), "");
}

// The five amounts of a case typed by keys and updated: each of either
// sign, read whole (a group comma kept in the figure, an empty box 0), and a
// text that is no amount refused naming its box, nothing written.
TEST_F(AccountWindows, ACollectionsAmountsAreStoredOfEitherSignOrRefusedNamingTheBox)
{
    seed("INSERT INTO CityCollection(fldId, date, Received, CardAmount, Commission, Adjustment, BadDebit, DR_Amt, "
         "IsClose) VALUES(12, ?, 7, 7, 7, 7, 7, 2000, 'N')",
         {QDate(2026, 12, 1)});
    frmCityCollection& f = hotel::test::openForm<frmCityCollection>();
    f.window()->show();
    f.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    const struct {
        QLineEdit* frmCityCollection::*box;
        const char* column;
        const char* typed;
        const char* stored;  // nullptr: refused, the row keeps 7
    } cases[] = {{&frmCityCollection::txtAdjustment, "Adjustment", "-50", "-50"},
                 {&frmCityCollection::txtReceivedAmt, "Received", "-1,000.25", "-1000.25"},
                 {&frmCityCollection::txtBadDebit, "BadDebit", "", "0"},
                 {&frmCityCollection::txtCommission, "Commission", "2,000", "2000"},
                 {&frmCityCollection::txtCardAmount, "CardAmount", "12abc", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        database().exec("UPDATE CityCollection SET Received = 7, CardAmount = 7, Commission = 7, Adjustment = 7, "
                        "BadDebit = 7");
        f.txtLedgerNo->setText("00000012");
        f.prcCollection();
        QLineEdit* box = f.*c.box;
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        prompts.clear();
        QTest::mouseClick(f.cmdUpdate, Qt::LeftButton, {}, f.cmdUpdate->rect().center());
        hotel::test::settle();
        const Money stored = Money::fromSql(
            database().scalar(QStringLiteral("SELECT %1 FROM CityCollection WHERE fldId = 12").arg(c.column)));
        if (c.stored) {
            EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Cofirmation: Record has been updated successfully"});
            EXPECT_EQ(stored, *Money::parse(QString::fromLatin1(c.stored)));
        } else {
            ASSERT_EQ(prompts.shown().size(), 1);
            EXPECT_TRUE(prompts.lastText().startsWith("Amount (BDT)")) << prompts.lastText().toStdString();
            EXPECT_EQ(stored, Money::fromTaka(7));
            EXPECT_EQ(f.txtLedgerNo->text(), "00000012");
        }
    }
}

// Where each cashier's window opens: the collection form, the ledger
// modify launcher, the guest ledger and the receipt search at the top,
// centred across, and the advance report a short way below the top; the
// debit and credit entry, the row editor and the collection follow-up in
// the top left corner.
TEST_F(AccountWindows, EachCashiersWindowOpensWhereItsPlaceIs)
{
    enum class At { TopCentre, TopLeft, CentredBelowTop };
    const struct {
        const char* window;
        At at;
    } cases[] = {{"frmadvreport", At::CentredBelowTop},
                 {"frmFrontOfficeNew", At::TopCentre},
                 {"frmCityGuestModify", At::TopCentre},
                 {"frmGuestLedger", At::TopCentre},
                 {"frmMoneyReceipt", At::TopCentre},
                 {"frmcreditentry", At::TopLeft},
                 {"frmDeleteAccLedger2", At::TopLeft},
                 {"frmCityCollection", At::TopLeft}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        ASSERT_TRUE(windows::open(QString::fromLatin1(c.window)));
        hotel::test::settle();
        QWidget* f = nullptr;
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == QLatin1String(c.window) && w->isVisible())
                f = w;
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->y(), c.at == At::CentredBelowTop ? kCentredBelowTop : 0);
        if (c.at != At::TopLeft) {
            EXPECT_LE(qAbs(f->x() - (f->screen()->geometry().width() - f->x() - f->width())), 1) << f->x();
        } else {
            EXPECT_EQ(f->x(), 0);
        }
        forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Two desks' receipts of one day found by date: the first shows at once;
// the arrow keys walk the list and each line shows its own receipt; the
// two-letter desk's receipt is reprinted from its line; a day without
// receipts lists "0", and choosing it empties the three labels.
TEST_F(AccountWindows, TheReceiptsFoundAreWalkedByTheKeysAndEachIsReprinted)
{
    const struct {
        const char* no;
        int taka;
        const char* payMode;
        const char* user;
    } receipts[] = {{"BQ202612170001", 800, "Cheque", "ANNA"}, {"R202612170001", 1340, "Cash", "CLERK"}};
    for (const auto& r : receipts) {
        folio::MoneyReceipt m;
        m.date = QDate(2026, 12, 17);
        m.number = QString::fromLatin1(r.no);
        m.taka = Money::fromTaka(r.taka);
        m.payMode = QString::fromLatin1(r.payMode);
        m.userId = QString::fromLatin1(r.user);
        m.chequeDate = QDate(1900, 1, 1);
        folio::insertMoneyReceipt(database(), m);
    }
    frmMoneyReceipt& f = hotel::test::openForm<frmMoneyReceipt>();
    f.window()->show();
    f.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    QTest::mouseClick(f.cmdSearch, Qt::LeftButton, {}, f.cmdSearch->rect().center());
    hotel::test::settle();
    ASSERT_EQ(f.ListPesk->count(), 2);
    const auto shown = [&] { return QStringList{f.lblTaka->text(), f.lblPayMode->text(), f.lblUserId->text()}; };
    EXPECT_EQ(shown(), (QStringList{"800", "Cheque", "ANNA"}));
    f.ListPesk->setFocus();
    pressKey(Qt::Key_Down);
    EXPECT_EQ(shown(), (QStringList{"1340", "Cash", "CLERK"}));
    pressKey(Qt::Key_Up);
    EXPECT_EQ(shown(), (QStringList{"800", "Cheque", "ANNA"}));
    QTest::mouseClick(f.cmdpreview, Qt::LeftButton, {}, f.cmdpreview->rect().center());
    hotel::test::settle();
    EXPECT_EQ(report::lastRequest().templateName, "rptPayment.rpt");
    EXPECT_TRUE(report::lastDocument().text().contains("BQ202612170001"));
    report::closePreviews();

    f.DTPdate->setDate(QDate(2026, 12, 18));
    QTest::mouseClick(f.cmdSearch, Qt::LeftButton, {}, f.cmdSearch->rect().center());
    hotel::test::settle();
    ASSERT_EQ(f.ListPesk->count(), 1);
    EXPECT_EQ(f.ListPesk->item(0)->text(), "0");
    EXPECT_EQ(shown(), (QStringList{"800", "Cheque", "ANNA"}));  // nothing chosen: the labels keep what they showed
    QTest::mouseClick(f.ListPesk->viewport(), Qt::LeftButton, {}, f.ListPesk->visualItemRect(f.ListPesk->item(0)).center());
    hotel::test::settle();
    EXPECT_EQ(shown(), (QStringList{"", "", ""}));
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
}

// The collection form's two date boxes as the clerk leaves them: a text that
// is no date is refused by the box's own words, every way it is left, and
// the focus stays in it; an empty box is left without a word; a date in the
// first goes on to the second, a date in the second opens Show and gives it
// the focus. Typing over a box replaces the character at the caret, which
// entering puts after the third.
TEST_F(AccountWindows, TheCollectionFormsDateBoxesRefuseWhatIsNoDateHoweverTheyAreLeft)
{
    struct Leave {
        const char* what;
        std::function<void(frmFrontOfficeNew&, QLineEdit*)> leave;
    };
    const Leave leaves[] = {
        {"Tab", [](frmFrontOfficeNew&, QLineEdit*) { pressKey(Qt::Key_Tab); }},
        {"Shift+Tab", [](frmFrontOfficeNew&, QLineEdit*) { pressKey(Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"Enter", [](frmFrontOfficeNew&, QLineEdit*) { pressKey(Qt::Key_Return); }},
        {"a click on the shift", [](frmFrontOfficeNew& f, QLineEdit*) {
             QTest::mouseClick(f.cboshift, Qt::LeftButton, {}, QPoint(4, f.cboshift->height() / 2));
             f.cboshift->hidePopup();
             hotel::test::settle();
         }},
    };
    const struct {
        QLineEdit* frmFrontOfficeNew::*box;
        const char* said;
    } boxes[] = {{&frmFrontOfficeNew::Text1, "DATE: Please Insert the Valid Date Value.........."},
                 {&frmFrontOfficeNew::Text4, "DATE: Please Insert the Valid Date Value........."}};
    for (const auto& b : boxes) {
        for (const Leave& l : leaves) {
            for (const char* typed : {"13/01/2026", "12abc"}) {
                SCOPED_TRACE(std::string(l.what) + " " + typed);
                frmFrontOfficeNew& f = hotel::test::openForm<frmFrontOfficeNew>();
                f.window()->show();
                f.window()->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
                QLineEdit* box = f.*b.box;
                box->setFocus();
                hotel::test::settle();
                QTest::keyClicks(box, typed);
                prompts.clear();
                l.leave(f, box);
                EXPECT_EQ(shownMessagesOf(prompts), QStringList{b.said});
                EXPECT_TRUE(box->hasFocus()) << QApplication::focusWidget()->objectName().toStdString();
                forms::unloadAll();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
    }
    frmFrontOfficeNew& f = hotel::test::openForm<frmFrontOfficeNew>();
    f.window()->show();
    f.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    prompts.clear();
    f.Text1->setFocus();
    hotel::test::settle();
    pressKey(Qt::Key_Tab);  // empty: left without a word
    EXPECT_FALSE(f.Text1->hasFocus());
    f.Text1->setText("12/17/2026");
    f.Text1->setFocus();
    hotel::test::settle();
    EXPECT_EQ(f.Text1->cursorPosition(), 3);
    typeKeys("2");  // over the "1" of the day
    EXPECT_EQ(f.Text1->text(), "12/27/2026");
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(f.Text4->hasFocus());
    f.cmdShow->setEnabled(false);
    typeKeys("12/30/2026");
    pressKey(Qt::Key_Tab);
    EXPECT_TRUE(f.cmdShow->isEnabled());
    EXPECT_TRUE(f.cmdShow->hasFocus());
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
}

// The collection form's grid as the clerk reads it after Show: the heading,
// one line per collection numbered from 1, every other line shaded from the
// first, the cheques under the column without a heading; a second Show of
// fewer lines shows only those. The date and time pickers walk on by
// Enter, and each range option puts the clerk in its first box.
TEST_F(AccountWindows, TheCollectionGridNumbersAndShadesItsLinesAndThePickersWalkOnByEnter)
{
    addUser("CLERK", "pw", "Cashier");
    const QDate day(2026, 12, 17);
    const struct {
        const char* scode;
        const char* payment;
        int credit;
    } lines[] = {{"SP004", "Cash", 100}, {"SP006", "Card", 200}, {"SP007", "Com", 300}, {"SP007", "Cheque", 400},
                 {"SP004", "Cash", 500}};
    for (const auto& l : lines) {
        const qint64 id = addFolioLine(database(), {.room = 204, .scode = l.scode, .credit = l.credit, .date = day});
        seed("UPDATE s1 SET payment = ?, userid = 'CLERK', fldShiftId = 1, trbillno = 'T' WHERE itemid = ?",
             {QString::fromLatin1(l.payment), id});
    }
    frmFrontOfficeNew& f = hotel::test::openForm<frmFrontOfficeNew>();
    f.window()->show();
    f.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    QTest::mouseClick(f.cmdShow, Qt::LeftButton, {}, f.cmdShow->rect().center());
    hotel::test::settle();
    QStringList headings;
    for (int c = 0; c < f.FlxGrid1->columnCount(); ++c)
        headings << f.FlxGrid1->horizontalHeaderItem(c)->text();
    EXPECT_EQ(headings, (QStringList{"Sl No.", "Room No.", "Bill No.", "Description", "Transiant", "City Account",
                                     "Others", "Amount", "", "CheckNo"}));
    ASSERT_EQ(f.FlxGrid1->rowCount(), 5);
    QStringList shown;
    for (int r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(f.FlxGrid1->item(r, 0)->text(), QString::number(r + 1));
        const bool shaded = f.FlxGrid1->item(r, 4)->background().color() == QColor(221, 224, 225);
        EXPECT_EQ(shaded, r % 2 == 0);
        QStringList cells;
        for (int c = 4; c <= 8; ++c)
            cells << f.FlxGrid1->item(r, c)->text();
        shown << cells.join(QLatin1Char(' '));
    }
    // The folio's payments other than cheques first, then the cheque.
    EXPECT_EQ(shown, (QStringList{"100 0 0 0 0", "0 200 0 0 0", "0 0 300 0 0", "500 0 0 0 0", "0 0 0 0 400"}));
    EXPECT_EQ(f.Text2->text(), "1500");

    seed("DELETE FROM s1 WHERE credit > 200");
    QTest::mouseClick(f.cmdShow, Qt::LeftButton, {}, f.cmdShow->rect().center());
    hotel::test::settle();
    EXPECT_EQ(f.FlxGrid1->rowCount(), 2);

    const struct {
        QWidget* from;
        QWidget* to;
    } walk[] = {{f.DT1, f.DT2}, {f.DT2, f.cmdShow}, {f.dtpTime1, f.dtpTime2}, {f.dtpTime2, f.DT1}};
    for (const auto& w : walk) {
        SCOPED_TRACE(w.from->objectName().toStdString());
        w.from->setFocus();
        hotel::test::settle();
        pressKey(Qt::Key_Return);
        EXPECT_TRUE(w.to->hasFocus()) << QApplication::focusWidget()->objectName().toStdString();
    }
    QTest::mouseClick(f.OptDateTimeRange, Qt::LeftButton, {}, QPoint(6, f.OptDateTimeRange->height() / 2));
    hotel::test::settle();
    EXPECT_TRUE(f.dtpTime1->hasFocus());
    QTest::mouseClick(f.OptDateRange, Qt::LeftButton, {}, QPoint(6, f.OptDateRange->height() / 2));
    hotel::test::settle();
    EXPECT_TRUE(f.DT1->hasFocus());
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
}

// The guest ledger's kind options as the clerk clicks them: "Company wise"
// fills the company list with the chosen day's companies, each once, shows it
// and puts the clerk in it; chosen again (after another day was chosen) it
// fills it afresh for that day; "All guest ledger" hides and empties it and
// goes to Preview; "Previous" shows the date and goes to it, "Current" hides it.
TEST_F(AccountWindows, TheGuestLedgersOptionsFillShowAndHideTheirBoxes)
{
    const QDate closed = QDate(2026, 12, 16);
    for (auto [room, company] : {std::pair{204, "O'BRIEN & CO"}, std::pair{205, "ACME"}, std::pair{206, "ACME"}}) {
        addRoom(database(), {.no = room});
        addStay(database(), {.room = room, .company = QString::fromLatin1(company)});
    }
    seed("INSERT INTO PreviusMaster(SDATE, roomno, nameco, gust) VALUES(?, 301, 'YESTERDAY LTD', 1)", {closed});
    frmGuestLedger& g = hotel::test::openForm<frmGuestLedger>();
    g.window()->show();
    g.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(g.window()));
    const auto click = [](QRadioButton* o) {
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2));
        hotel::test::settle();
    };
    const auto companies = [&] {
        QStringList l;
        for (int i = 0; i < g.cboCompany->count(); ++i)
            l << g.cboCompany->itemText(i);
        return l;
    };
    click(g.OptionCompanyWise);
    EXPECT_FALSE(g.frameCompany->isHidden());
    EXPECT_TRUE(g.cboCompany->hasFocus());
    EXPECT_EQ(companies(), (QStringList{"ACME", "O'BRIEN & CO"}));
    click(g.OptionCompanyWise);
    EXPECT_EQ(companies(), (QStringList{"ACME", "O'BRIEN & CO"}));
    click(g.OptionPrevious);
    EXPECT_TRUE(g.dtpFirst->isVisible());
    EXPECT_TRUE(g.dtpFirst->hasFocus());
    EXPECT_EQ(companies(), (QStringList{"ACME", "O'BRIEN & CO"}));  // not refilled by the day
    click(g.OptionAllGuestLedger);
    click(g.OptionCompanyWise);
    EXPECT_EQ(companies(), QStringList{"YESTERDAY LTD"});
    g.cboCompany->setEditText("YESTERDAY LTD");
    click(g.OptionAllGuestLedger);
    EXPECT_TRUE(g.frameCompany->isHidden());
    EXPECT_EQ(g.cboCompany->currentText(), "");
    EXPECT_TRUE(g.cmdpreview->hasFocus());
    click(g.OptionCurrent);
    EXPECT_FALSE(g.dtpFirst->isVisible());
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
}

// The advance report as the clerk prints it: the range typed into the two
// dates, each selection clicked and Preview pressed; the title names the
// range, the second formula the selection, and the rows are that
// selection's advances of the range (the held ones leave the refunded out,
// a kept departure).
TEST_F(AccountWindows, TheAdvanceReportPrintsEachSelectionOfTheRangeTyped)
{
    const auto advance = [&](qint64 id, const QDate& date, int transfer, int refund) {
        seed("INSERT INTO r1(itemid, date, billno, amount, paytype, userid, time, close, transfer, scode, remarks, "
             "refund, fldShiftId, RegProof, refDate, refUserId) "
             "VALUES(?, ?, '00000031', 100, 'Cash', 'CLERK', '', ?, ?, 'CA001', '', ?, 1, '00000031-01', ?, '')",
             {id, date, transfer, transfer, refund, QDate(2025, 4, 2)});
    };
    advance(1, QDate(2025, 3, 1), 0, 0);
    advance(2, QDate(2025, 3, 15), 1, 0);   // moved to a folio at check-in
    advance(3, QDate(2025, 3, 31), 0, 1);   // refunded in April
    advance(4, QDate(2025, 4, 1), 0, 0);    // after the range
    frmadvreport& f = hotel::test::openForm<frmadvreport>();
    f.d1->setDate(QDate(2025, 3, 1));
    f.d2->setDate(QDate(2025, 3, 31));
    const struct {
        QRadioButton* option;
        const char* name;
        QStringList items;
    } cases[] = {{f.OptAllAdvance, "All Reservation Advance", {"1", "2", "3"}},
                 {f.OptBalanceAdvance, "All Balance Advance", {"1"}},
                 {f.OptRefundAdvance, "All Refund Advance", {"3"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTest::mouseClick(c.option, Qt::LeftButton, {}, QPoint(6, c.option->height() / 2));
        QTest::mouseClick(f.cmdview, Qt::LeftButton, {}, f.cmdview->rect().center());
        hotel::test::settle();
        const report::ReportRequest& r = report::lastRequest();
        EXPECT_EQ(r.templateName, "rptReseAdvance.rpt");
        EXPECT_EQ(report::formulaValue(r.formulas, "forTitle"), "From 01-Mar-2025 To 31-Mar-2025");
        EXPECT_EQ(report::formulaValue(r.formulas, "forBalAdvRef"), c.name);
        QStringList items;
        for (RecordSet rs = database().query(r.selection, r.params); !rs.eof(); rs.moveNext())
            items << rs.text("itemid");
        EXPECT_EQ(items, c.items);
        report::closePreviews();
    }
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
}

// The advance report walked by the keys: it opens on the business date
// with every advance chosen; a day typed into either date and left by Tab
// or Shift+Tab stays; Alt+P previews the range, a first date after the last
// gives an empty report without a word; a click on a date's frame keeps
// the date; Alt+C unloads it, and opened again it starts from the business
// date once more.
TEST_F(AccountWindows, TheAdvanceReportIsWalkedByTheKeysFromTheBusinessDate)
{
    G().BusinessDate = QDate(2025, 3, 17);
    const auto advanceOn = [&](qint64 id, const QDate& date, int transfer) {
        seed("INSERT INTO r1(itemid, date, billno, amount, paytype, userid, time, close, transfer, scode, remarks, "
             "refund, fldShiftId, RegProof, refDate, refUserId) "
             "VALUES(?, ?, '00000031', 100, 'Cash', 'CLERK', '', ?, ?, 'CA001', '', 0, 1, '00000031-01', NULL, '')",
             {id, date, transfer, transfer});
    };
    advanceOn(1, QDate(2025, 3, 1), 0);
    advanceOn(2, QDate(2025, 3, 15), 1);
    advanceOn(3, QDate(2025, 3, 17), 0);
    const auto preview = [&](frmadvreport& f) {
        hotel::test::activateWindowOf(f.d1);
        pressKey(Qt::Key_P, Qt::AltModifier);
        QTest::qWait(250);  // a button's letter clicks it animated
        hotel::test::settle();
        const report::ReportRequest r = report::lastRequest();
        QStringList items;
        for (RecordSet rs = database().query(r.selection, r.params); !rs.eof(); rs.moveNext())
            items << rs.text("itemid");
        report::closePreviews();
        hotel::test::activateWindowOf(f.d1);
        return report::formulaValue(r.formulas, "forTitle") + " : " + report::formulaValue(r.formulas, "forBalAdvRef")
            + " : " + items.join(",");
    };
    // Clicked where a clerk clicks, on the box's text (the box's own frame
    // steps the date back in this Qt), its day chosen and typed.
    const auto typeDay = [&](QDateEdit* box, const char* day) {
        QWidget* text = box->findChild<QLineEdit*>();
        ASSERT_NE(text, nullptr);
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(4, text->height() / 2));
        hotel::test::settle();
        box->setSelectedSection(QDateTimeEdit::DaySection);
        typeKeys(day);
    };
    ASSERT_TRUE(windows::open(QStringLiteral("frmadvreport")));
    QPointer<frmadvreport> f = &form<frmadvreport>();
    hotel::test::activateWindowOf(f->d1);
    EXPECT_EQ(f->d1->date(), QDate(2025, 3, 17));
    EXPECT_EQ(f->d2->date(), QDate(2025, 3, 17));
    EXPECT_TRUE(f->OptAllAdvance->isChecked());
    EXPECT_EQ(preview(*f), "From 17-Mar-2025 To 17-Mar-2025 : All Reservation Advance : 3");
    typeDay(f->d1, "01");
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f->d2->focusProxy() ? f->d2->focusProxy() : f->d2);
    pressKey(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(f->d1->date(), QDate(2025, 3, 1));
    // A click on the second date's frame takes the focus there and keeps its date.
    QTest::mouseClick(f->d2, Qt::LeftButton, {}, QPoint(1, f->d2->height() / 2));
    hotel::test::settle();
    EXPECT_TRUE(f->d2->hasFocus());
    EXPECT_EQ(f->d2->date(), QDate(2025, 3, 17));
    f->d1->setFocus();
    EXPECT_EQ(preview(*f), "From 01-Mar-2025 To 17-Mar-2025 : All Reservation Advance : 1,2,3");
    QTest::mouseClick(f->OptBalanceAdvance, Qt::LeftButton, {}, QPoint(6, f->OptBalanceAdvance->height() / 2));
    EXPECT_EQ(preview(*f), "From 01-Mar-2025 To 17-Mar-2025 : All Balance Advance : 1,3");
    typeDay(f->d1, "20");
    QTest::mouseClick(f->OptAllAdvance, Qt::LeftButton, {}, QPoint(6, f->OptAllAdvance->height() / 2));
    EXPECT_EQ(f->d1->date(), QDate(2025, 3, 20));
    EXPECT_EQ(preview(*f), "From 20-Mar-2025 To 17-Mar-2025 : All Reservation Advance : ");
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
    pressKey(Qt::Key_C, Qt::AltModifier);
    QTest::qWait(250);
    hotel::test::settle();
    EXPECT_TRUE(f.isNull() || !f->isVisible());
    ASSERT_TRUE(windows::open(QStringLiteral("frmadvreport")));
    frmadvreport& again = form<frmadvreport>();
    EXPECT_EQ(again.d1->date(), QDate(2025, 3, 17));
    EXPECT_TRUE(again.OptAllAdvance->isChecked());
}

// Export by its letter writes the workbook of the option chosen: the
// transactions, the current balances, and for any other option (or none
// yet) the statement of the account named; a second export of a kind
// replaces its file. A folder that cannot be written says so, and never
// that the export went where it did not.
TEST_F(AccountWindows, TheLedgerWindowsExportWritesTheWorkbookOfTheOptionChosen)
{
    QTemporaryDir dir;
    setSiteSetting(database(), QString::fromLatin1(kExportFolderKey), dir.path());
    post(database(), {acmeCharge()});
    frmAccounts_Report& f = hotel::test::openForm<frmAccounts_Report>();
    hotel::test::activateWindowOf(f.cmdExport);
    const auto exportByLetter = [&] {
        hotel::test::activateWindowOf(f.cmdExport);
        pressKey(Qt::Key_E, Qt::AltModifier);
        QTest::qWait(250);  // a button's letter clicks it animated
        hotel::test::settle();
        QStringList files = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
        for (const QString& name : files)
            QFile::remove(dir.filePath(name));
        return files.join(",");
    };
    f.cboCompany->setEditText(QStringLiteral("ACME TRADING"));
    EXPECT_EQ(exportByLetter(), "repcityLedgerBalance.xls");  // no option chosen yet
    const struct {
        QRadioButton* option;
        const char* file;
    } cases[] = {{f.optDailyTran, "Transaction.xls"},          {f.optDailyLedger, "rptCompamyLedger.xls"},
                 {f.OptPrevious, "repcityLedgerBalance.xls"},  {f.optCompanyLedger, "repcityLedgerBalance.xls"},
                 {f.OptAdjustment, "repcityLedgerBalance.xls"}, {f.OptLedgerNew, "repcityLedgerBalance.xls"},
                 {f.OptSummaryCash, "repcityLedgerBalance.xls"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option->text().toStdString());
        QTest::mouseClick(c.option, Qt::LeftButton, {}, QPoint(6, c.option->height() / 2));
        hotel::test::settle();
        ASSERT_TRUE(c.option->isChecked());
        prompts.clear();
        EXPECT_EQ(exportByLetter(), c.file);
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.lastText(), "Export path is '" + dir.path());
        EXPECT_EQ(prompts.lastTitle(), "Message");
        EXPECT_EQ(prompts.shown().last().icon, ui::Icon::Information);
    }
    setSiteSetting(database(), QString::fromLatin1(kExportFolderKey), dir.filePath("missing/folder"));
    prompts.clear();
    prompts.expectError("The workbook could not be written");
    EXPECT_EQ(exportByLetter(), "");
    EXPECT_FALSE(prompts.texts().join("|").contains("Export path is")) << prompts.texts().join("|").toStdString();
    EXPECT_TRUE(f.isVisible());
}

// The row editor's date range as the clerk walks it: entering the first
// date chooses the range listing and locks the buttons and the list again;
// Enter goes on to the second date, then to the access code; the code and
// Show list the rows of the range only, in their order.
TEST_F(AccountWindows, TheRowEditorsDateRangeIsWalkedByEnterAndListsItsDaysRows)
{
    CityEntry e = acmeCharge();
    post(database(), {e});
    e.billNo = "B8";
    post(database(), {e});
    e.billNo = "B9";
    e.date = QDate(2026, 12, 16);
    {
        const hotel::test::FixtureRows seeded(database());
        post(database(), {e});
    }
    // Unlocked on the company's list first.
    frmDeleteAccLedger2& f = hotel::test::openForm<frmDeleteAccLedger2>();
    f.window()->show();
    f.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    QTest::mouseClick(f.cboCompanyName->lineEdit(), Qt::LeftButton, {}, f.cboCompanyName->lineEdit()->rect().center());
    hotel::test::settle();
    ledgerEditorAccountPicked(f.cboCompanyName, f.lblComId);
    typeKeys("palm");
    pressKey(Qt::Key_Return);
    pressKey(Qt::Key_Space);
    ASSERT_EQ(f.DataGrid1->rowCount(), 3);
    ASSERT_TRUE(f.cmdEdit->isEnabled());
    QTest::mouseClick(f.date1, Qt::LeftButton, {}, QPoint(8, f.date1->height() / 2));
    hotel::test::settle();
    EXPECT_TRUE(f.OptAll->isChecked());
    EXPECT_FALSE(f.cmdEdit->isEnabled());
    EXPECT_FALSE(f.Cmddelete->isEnabled());
    EXPECT_FALSE(f.DataGrid1->isEnabled());
    EXPECT_EQ(f.DataGrid1->rowCount(), 0);
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(f.date2->hasFocus());
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(f.Text1->hasFocus());
    f.Text1->clear();
    typeKeys("PALM");
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(f.cmdGo->hasFocus());
    pressKey(Qt::Key_Space);
    QStringList bills;
    for (int r = 0; r < f.DataGrid1->rowCount(); ++r)
        bills << f.DataGrid1->item(r, 1)->text();
    EXPECT_EQ(bills, (QStringList{"B7", "B8"}));  // the 17th's rows, by item id
    EXPECT_TRUE(f.cmdEdit->isEnabled());
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
}

// The older collection's two date boxes typed by keys and left by Tab or
// Enter: a text that is no date, blanks among them, is refused naming the
// box; a date moves on; a box with no text at all is passed over.
TEST_F(AccountWindows, TheOlderCollectionsDateBoxesRefuseWhatIsNoDate)
{
    G().BusinessDate = QDate(2026, 12, 17);
    G().UserId = QStringLiteral("ANNA");
    database().exec("INSERT INTO tbUserPermission(UserId, ReportName, Permission) VALUES('ANNA', 'Front Office Cash', 2)");
    windows::open(QStringLiteral("frmfrontoffice"));
    auto* f = dynamic_cast<frmfrontoffice*>(forms::findInstance(typeid(frmfrontoffice)));
    ASSERT_NE(f, nullptr);
    QApplication::setActiveWindow(f->window());
    const QString wrong1 = QStringLiteral("Please Insert the Valid Date Value..........");
    const QString wrong4 = QStringLiteral("Please Insert the Valid Date Value.........");
    const struct {
        const char* typed;
        bool refused;
    } cases[] = {{"12abc", true}, {"   ", true}, {"13/45/2026", true}, {"12/16/2026", false}};
    for (const auto& c : cases)
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
            SCOPED_TRACE(std::string(c.typed) + (key == Qt::Key_Tab ? " Tab" : " Enter"));
            for (QLineEdit* box : {f->Text1, f->Text4}) {
                prompts.clear();
                box->setFocus();
                test::settle();
                box->clear();
                QTest::keyClicks(box, QString::fromLatin1(c.typed));
                QTest::keyClick(box, key);
                test::settle();
                QWidget* next = box == f->Text1 ? static_cast<QWidget*>(f->Text4) : f->cmdShow;
                if (c.refused) {
                    ASSERT_EQ(prompts.shown().size(), 1);
                    EXPECT_EQ(prompts.shown()[0].text, box == f->Text1 ? wrong1 : wrong4);
                    EXPECT_EQ(prompts.shown()[0].title, "DATE");
                    EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
                    EXPECT_EQ(QApplication::focusWidget(), box);
                } else {
                    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
                    EXPECT_EQ(QApplication::focusWidget(), next);
                }
                EXPECT_EQ(box->text(), QString::fromLatin1(c.typed));
                box->clear();  // so that going on to the next box leaves it without a word
            }
        }
    // A box with no text at all says nothing.
    prompts.clear();
    f->Text1->setFocus();
    test::settle();
    f->Text1->clear();
    QTest::keyClick(f->Text1, Qt::Key_Tab);
    test::settle();
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// The two collection forms' date boxes entered by the keys as by a click:
// Tab and Shift+Tab too (where a line box would select its whole text as it
// takes the focus) leave the caret after the third character with nothing
// selected, and the next key types over the one character there.
TEST_F(AccountWindows, TheCollectionDateBoxesEnteredByTabOrShiftTabAreTypedOverFromTheFourthCharacter)
{
    G().BusinessDate = QDate(2026, 12, 17);
    G().UserId = QStringLiteral("ANNA");
    database().exec("INSERT INTO tbUserPermission(UserId, ReportName, Permission) VALUES('ANNA', 'Front Office Cash', 2)");
    enum class Form { Older, Newer };
    const struct {
        Form form;
        QLineEdit* frmFrontOfficeNew::*box;
        Qt::Key way;  // the key that enters the box; the other one left it first
    } cases[] = {
        {Form::Older, &frmFrontOfficeNew::Text1, Qt::Key_Tab},   {Form::Older, &frmFrontOfficeNew::Text4, Qt::Key_Tab},
        {Form::Older, &frmFrontOfficeNew::Text1, Qt::Key_Backtab}, {Form::Newer, &frmFrontOfficeNew::Text1, Qt::Key_Tab},
        {Form::Newer, &frmFrontOfficeNew::Text4, Qt::Key_Tab},   {Form::Newer, &frmFrontOfficeNew::Text1, Qt::Key_Backtab},
    };
    for (const auto& c : cases) {
        frmFrontOfficeNew* f = nullptr;
        if (c.form == Form::Older) {
            windows::open(QStringLiteral("frmfrontoffice"));
            f = dynamic_cast<frmfrontoffice*>(forms::findInstance(typeid(frmfrontoffice)));
        } else {
            f = &hotel::test::openForm<frmFrontOfficeNew>();
        }
        ASSERT_NE(f, nullptr);
        QLineEdit* box = f->*c.box;
        SCOPED_TRACE(f->objectName().toStdString() + " " + box->objectName().toStdString()
                     + (c.way == Qt::Key_Tab ? " Tab" : " Shift+Tab"));
        f->window()->show();
        f->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f->window()));
        f->Text1->clear();
        f->Text4->clear();
        box->setFocus();
        hotel::test::settle();
        // Left empty the other way, which says nothing, then entered again.
        if (c.way == Qt::Key_Tab)
            pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        else
            pressKey(Qt::Key_Tab);
        ASSERT_FALSE(box->hasFocus());
        box->setText(QStringLiteral("12/17/2026"));
        pressKey(c.way, c.way == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        ASSERT_TRUE(box->hasFocus()) << QApplication::focusWidget()->objectName().toStdString();
        EXPECT_EQ(box->cursorPosition(), 3);
        EXPECT_FALSE(box->hasSelectedText()) << box->selectedText().toStdString();
        typeKeys("2");  // over the "1" of the day
        EXPECT_EQ(box->text(), "12/27/2026");
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
        box->clear();
        forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

namespace {

// The older ledger editor opened, shown and active, its account's rows
// listed behind the access word typed by keys.
frmDeleteAccLedger* olderLedgerEditorListingAcme()
{
    windows::open(QStringLiteral("frmDeleteAccLedger"));
    auto* f = dynamic_cast<frmDeleteAccLedger*>(forms::findInstance(typeid(frmDeleteAccLedger)));
    EXPECT_NE(f, nullptr);
    if (!f)
        return nullptr;
    f->window()->show();
    f->window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f->window()));
    QTest::mouseClick(f->cboCompanyName->lineEdit(), Qt::LeftButton, {}, f->cboCompanyName->lineEdit()->rect().center());
    hotel::test::settle();
    ledgerEditorAccountPicked(f->cboCompanyName, f->lblComId);
    typeKeys("palm");
    pressKey(Qt::Key_Return);
    pressKey(Qt::Key_Space);
    return f;
}

}  // namespace

// Each option of the older editor chosen by a click once the access word
// was taken: both lock Edit and Delete again; the date range locks the grid
// too, the account's list leaves it open to picking. The word typed again
// unlocks them.
TEST_F(AccountWindows, TheOlderLedgerEditorsOptionsLockEditAndDeleteTheAccountsLeavesTheGridOpen)
{
    post(database(), {acmeCharge()});
    G().BusinessDate = QDate(2026, 12, 17);
    frmDeleteAccLedger* f = olderLedgerEditorListingAcme();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->cmdEdit->isEnabled());
    const struct {
        const char* option;
        bool gridOpen;
        const char* focus;
    } cases[] = {{"OptAll", false, "date1"}, {"OptByCom", true, "cboCompanyName"}, {"OptAll", false, "date1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        auto* option = f->findChild<QRadioButton*>(QString::fromLatin1(c.option));
        ASSERT_NE(option, nullptr);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        hotel::test::settle();
        EXPECT_TRUE(option->isChecked());
        EXPECT_FALSE(f->cmdEdit->isEnabled());
        EXPECT_FALSE(f->Cmddelete->isEnabled());
        EXPECT_EQ(f->DataGrid1->isEnabled(), c.gridOpen);
        EXPECT_TRUE(f->Text1->isVisible());
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.focus));
        QTest::mouseClick(f->Text1, Qt::LeftButton);
        f->Text1->clear();
        typeKeys("PaLm");
        pressKey(Qt::Key_Return);
        EXPECT_TRUE(f->cmdEdit->isEnabled());
        EXPECT_TRUE(f->Cmddelete->isEnabled());
        EXPECT_TRUE(f->DataGrid1->isEnabled());
    }
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
}

// The older editor as laid out: the access word and Show at the top right,
// the grid 10815 by 3975 twips, under it one line of the reference, the
// credit, the debit, the date and the bill, left to right, Tab walking it
// so; under that the account name with Edit, Delete and Close at the right.
TEST_F(AccountWindows, TheOlderLedgerEditorLaysItsPickedRowOnOneLineUnderTheGrid)
{
    post(database(), {acmeCharge()});
    G().BusinessDate = QDate(2026, 12, 17);
    frmDeleteAccLedger* f = olderLedgerEditorListingAcme();
    ASSERT_NE(f, nullptr);
    const auto in = [&](QWidget* w) { return QRect(w->mapTo(f, QPoint(0, 0)), w->size()); };
    EXPECT_GE(f->DataGrid1->width(), twipsToPixels(10815));
    EXPECT_GE(f->DataGrid1->height(), twipsToPixels(3975));
    EXPECT_GT(in(f->Text1).left(), in(f->date2).right());
    EXPECT_GT(in(f->cmdGo).left(), in(f->Text1).right());
    EXPECT_LT(in(f->cmdGo).bottom(), in(f->DataGrid1).top());
    QWidget* const line[] = {f->txtRefNo, f->txtDr, f->txtCr, f->lblDate, f->lblBillNo};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(line[i]->objectName().toStdString());
        EXPECT_GT(in(line[i]).top(), in(f->DataGrid1).bottom());
        EXPECT_LT(in(line[i]).top(), in(f->txtAccName).top());
        if (i > 0) {
            EXPECT_GT(in(line[i]).left(), in(line[i - 1]).right());
        }
    }
    for (QPushButton* b : {f->cmdEdit, f->Cmddelete, f->cmdClose}) {
        EXPECT_GT(in(b).left(), in(f->txtAccName).right());
        EXPECT_LT(qAbs(in(b).center().y() - in(f->txtAccName).center().y()), b->height());
    }
    f->txtRefNo->setFocus();
    hotel::test::settle();
    for (QWidget* next : {static_cast<QWidget*>(f->txtDr), static_cast<QWidget*>(f->txtCr),
                          static_cast<QWidget*>(f->txtAccName)}) {
        pressKey(Qt::Key_Tab);
        EXPECT_TRUE(next->hasFocus() || next->isAncestorOf(QApplication::focusWidget())) << next->objectName().toStdString();
    }
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
}

// Show on the account's list before any account was picked compares the
// account number with an empty text: a row booked to no account is no
// match, and the list stays empty.
TEST_F(AccountWindows, TheLedgerEditorsAccountListBeforeAnAccountIsPickedListsNothing)
{
    post(database(), {acmeCharge()});
    seed("INSERT INTO city(AC_NO, AC_NAME, BILL_NO, DR, CR, DATE) VALUES(NULL, 'WALK IN', 'B8', 100, 0, ?)",
         {QDate(2026, 12, 17)});
    for (const char* window : {"frmDeleteAccLedger", "frmDeleteAccLedger2"}) {
        SCOPED_TRACE(window);
        ASSERT_TRUE(windows::open(QString::fromLatin1(window)));
        frmDeleteAccLedger2* f = nullptr;
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == QLatin1String(window))
                f = dynamic_cast<frmDeleteAccLedger2*>(w);
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->OptByCom->isChecked());
        f->cmdGo->click();
        EXPECT_EQ(f->DataGrid1->rowCount(), 0);
        forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.lastText().toStdString();
}

