#include "salesfixture.h"

#include "reportengine/report.h"
#include "sales/windows/daysheetwindow.h"
#include "sales/windows/frmbusinessreport.h"
#include "sales/windows/frmsalesmact.h"
#include "sales/windows/frmsalesmatkreport.h"
#include "sales/windows/frmsalesmenu.h"
#include "sales/windows/frmvendor.h"
#include "shell/windows/frmmdihotel.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

using namespace hotel;
using ui::Answer;

class CallWindows : public SalesTest {
protected:
    void prepare() override
    {
        SalesTest::prepare();
        report::useReportDatabase(&database());
        m_acme = addCompany("ACME LIMITED", "ACME", "RAHIM", "1212");
        addContact(m_acme, "ZAHID", "CFO", "1");
        addContact(m_acme, "KAMAL", "CEO", "2");
    }
    // New, the company picked from its list, the texts of a call.
    frmSalesMAct& enterCall(frmSalesMAct& f, const QString& company)
    {
        f.cmdNew_Click();
        f.cboCIName_GotFocus();
        f.cboCIName->setCurrentIndex(f.cboCIName->findText(company));
        f.cboCIName_Click();
        f.txtPVisit->setPlainText("MET THE GM");
        f.txtVReport->setPlainText("SEND RATES");
        return f;
    }
    // The sales call entry opened from the sales menu, shown in front.
    frmSalesMAct& callWindowsOpenSalesCalls()
    {
        form<frmSalesMenu>().cmdSalesCalls_Click();
        frmSalesMAct& f = form<frmSalesMAct>();
        f.show();
        f.activateWindow();
        QApplication::processEvents();
        return f;
    }
    // New pressed by the space bar, which puts the focus in the company box.
    static void callWindowsNewByKeys(frmSalesMAct& f)
    {
        f.cmdNew->setFocus();
        QTest::keyClick(f.cmdNew, Qt::Key_Space);
        ASSERT_EQ(QApplication::focusWidget(), f.cboCIName);
    }
    qint64 m_acme = 0;
};

// The road of a sales executive: a tele-sales call saved, found by Modify and
// corrected, then printed by executive.
TEST_F(CallWindows, ATeleSalesCallIsSavedModifiedAndPrintedByExecutive)
{
    frmSalesMenu& menu = form<frmSalesMenu>();
    menu.cmdTeleSalesCalls_Click();
    frmSalesMAct& f = form<frmSalesMAct>();
    EXPECT_EQ(f.windowTitle(), "Tele-Sales Calls Entry");
    EXPECT_EQ(f.cboCaller->currentText(), "Tele-Sales Calls");
    enterCall(f, "ACME LIMITED");
    EXPECT_EQ(f.txtCName->toPlainText(), "ACME, HOUSE 1, ROAD 2");
    EXPECT_EQ(f.cboContactPerson->currentText(), "KAMAL, CEO");  // by name
    EXPECT_EQ(f.txtRemarks->text(), "1212");                    // the post code
    f.DTPicker2->setDate(QDate(2024, 3, 20));
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"One record is saved...!!!"}));
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_TRUE(f.cmdNew->isEnabled());
    RecordSet call = database().query("SELECT * FROM tblMAct");
    ASSERT_EQ(call.rowCount(), 1);
    EXPECT_EQ(call.integer("Com_Id"), m_acme);
    EXPECT_EQ(call.text("CName"), "Tele-Sales Calls");
    EXPECT_EQ(call.text("Remarks"), "1212");
    const qint64 id = call.integer("fldId");

    // Modify: a number is no company; the whole register name is.
    prompts.clear();
    prompts.type("12345");
    f.cmdEdit_Click();
    EXPECT_FALSE(f.cmdUpdate->isEnabled());
    EXPECT_EQ(prompts.shown().size(), 1);  // the input box only
    prompts.type("ACME LIMITED");
    f.cmdEdit_Click();
    ASSERT_EQ(f.List1->count(), 1);
    EXPECT_EQ(f.List1->item(0)->text(), QString("%1  15-Mar-2024  ACME LIMITED").arg(id, 5, 10, QChar('0')));
    EXPECT_FALSE(f.cboCIName->isEnabled());
    EXPECT_TRUE(f.cmdUpdate->isEnabled());
    f.List1->setCurrentRow(0);
    f.List1_Click();
    EXPECT_EQ(f.callNumber(), id);
    EXPECT_EQ(f.txtPVisit->toPlainText(), "MET THE GM");
    f.txtPVisit->setPlainText("MET THE GM AND THE CFO");
    f.DTPicker2->setDate(QDate(2024, 4, 2));
    f.txtNReport->setText("PROMISING");
    prompts.clear();
    f.cmdUpdate_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"One record is updated...!!!"}));
    call = database().query("SELECT * FROM tblMAct");
    EXPECT_EQ(call.text("Pvisit"), "MET THE GM AND THE CFO");
    EXPECT_EQ(call.date("NVDate"), QDate(2024, 4, 2));
    EXPECT_EQ(call.text("NVReport"), "PROMISING");

    // Printed by executive.
    f.cmdprint_Click();
    frmSalesMATKReport& r = form<frmSalesMATKReport>();
    EXPECT_EQ(r.windowTitle(), "Sales Report");
    EXPECT_TRUE(r.OptAllCall->isChecked());
    EXPECT_TRUE(r.cboUser->isHidden());
    EXPECT_EQ(r.cboUser->count(), 1);
    r.OptionSalesReportby->setChecked(true);
    r.OptionSalesReportby_Click();
    EXPECT_FALSE(r.cboUser->isHidden());
    EXPECT_TRUE(r.cboCIName->isHidden());
    r.cboUser->setEditText("RAHIM");
    r.cmdview_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptSalesByExecutive.rpt");
    const QString page = report::lastDocument().text();
    EXPECT_TRUE(page.contains("Caller Name: RAHIM"));
    EXPECT_TRUE(page.contains("MET THE GM AND THE CFO"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
}

TEST_F(CallWindows, OpenedFromTheMenuItemNoKindIsChosenAndSaveIsRefused)
{
    ASSERT_TRUE(windows::open("frmSalesMAct"));
    frmSalesMAct& f = form<frmSalesMAct>();
    EXPECT_EQ(f.windowTitle(), "Sales Marketing Activities Entry");
    EXPECT_EQ(f.cboCaller->currentIndex(), -1);
    EXPECT_FALSE(f.cboCIName->isEnabled());
    EXPECT_FALSE(f.cmdSave->isEnabled());
    enterCall(f, "ACME LIMITED");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"Please Insert the Proper Value..."}));
    EXPECT_EQ(prompts.lastTitle(), "EMPTY");
    // Modify finds nothing without a call kind.
    prompts.clear();
    prompts.type("ACME LIMITED");
    prompts.answer(Answer::No);
    f.cmdEdit_Click();
    EXPECT_EQ(prompts.lastText(), "Sorry Record Not Found, Continue ?");
    // A company the view does not know cannot be saved.
    f.cboCaller->setCurrentIndex(0);
    f.cboCIName->setEditText("NOT LISTED");
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"This is not a listed company ...!!!"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMAct"), 0);
}

TEST_F(CallWindows, TheListShowsTheCallsWhoseNextVisitLiesAfterTheBusinessDate)
{
    auto call = [&](QDate next) {
        database().exec("INSERT INTO tblMAct(Com_Id, comIdName, Vdate, NVDate, CName, UserId) "
                        "VALUES(?, 'ACME LIMITED', ?, ?, 'Sales Calls', 'KARIM')",
                        {m_acme, QDate(2024, 3, 1), next});
    };
    call(QDate(2024, 3, 15));
    call(QDate(2024, 3, 16));
    database().exec("INSERT INTO tblMAct(fldId, Com_Id, comIdName, Vdate, NVDate, CName, UserId) "
                    "VALUES(123456, ?, 'ACME LIMITED', ?, ?, 'Sales Calls', 'KARIM')",
                    {m_acme, QDate(2024, 3, 2), QDate(2024, 5, 1)});
    frmSalesMAct& f = form<frmSalesMAct>();
    ASSERT_EQ(f.List1->count(), 2);
    EXPECT_TRUE(f.List1->item(0)->text().endsWith("  01-Mar-2024  ACME LIMITED"));
    EXPECT_EQ(f.List1->item(1)->text(), "123456  02-Mar-2024  ACME LIMITED");
    f.List1->setCurrentRow(1);
    f.List1_Click();
    EXPECT_EQ(f.callNumber(), 123456);
    EXPECT_TRUE(f.cmdUpdate->isEnabled());
}

TEST_F(CallWindows, TheCompanyWiseReportCarriesTheHeadingOfTheCompanyPicked)
{
    database().exec("UPDATE MKTVendors SET FullName = 'O''HARA', Addr1 = 'O''CONNELL ST' WHERE VID = ?", {m_acme});
    frmSalesMATKReport& r = form<frmSalesMATKReport>();
    EXPECT_EQ(r.date1->date(), QDate(2024, 3, 15));
    r.cboCIName->setCurrentIndex(r.cboCIName->findText("ACME LIMITED"));
    r.cboCIName_Click();
    EXPECT_EQ(r.heading().name, "O'HARA");
    EXPECT_EQ(r.heading().address, "O'CONNELL ST,  ROAD 2");
    r.cmdview_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptCompanyWiseSales.rpt");
    EXPECT_TRUE(report::lastDocument().text().contains("O'CONNELL ST,  ROAD 2"));
}

// The company report is headed by the company whose calls it prints, picked
// or typed: a company picked and then typed over, or typed and left by Enter,
// heads its own calls; a name that is no company's heads nothing.
TEST_F(CallWindows, TheCompanyReportIsHeadedByTheCompanyItPrints)
{
    addCompany("BETA TRADERS", "BETA", "RAHIM", "3434");
    database().exec("UPDATE MKTVendors SET Addr1 = 'PLOT 9', Phone = '0181' WHERE IDName = 'BETA TRADERS'");
    ASSERT_TRUE(windows::open("frmSalesMATKReport"));
    frmSalesMATKReport& r = form<frmSalesMATKReport>();
    r.activateWindow();
    test::settle();
    const struct {
        const char* picked;  // picked from the list first, or nothing
        const char* typed;   // then typed over it
        Qt::Key leave;
        const char* name;
        const char* address;
        const char* phone;
    } cases[] = {
        {"ACME LIMITED", nullptr, Qt::Key_unknown, "ACME", "HOUSE 1,  ROAD 2", "0171,  N/A,  a@b.c"},
        {"ACME LIMITED", "BETA TRADERS", Qt::Key_unknown, "BETA", "PLOT 9,  ROAD 2", "0181,  N/A,  a@b.c"},
        {nullptr, "BETA TRADERS", Qt::Key_Return, "BETA", "PLOT 9,  ROAD 2", "0181,  N/A,  a@b.c"},
        {"BETA TRADERS", "NOBODY LTD", Qt::Key_Tab, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.picked ? c.picked : "-") + " / " + (c.typed ? c.typed : "-"));
        QTest::mouseClick(r.OptAllCall, Qt::LeftButton);
        test::settle();
        ASSERT_EQ(QApplication::focusWidget(), r.cboCIName);
        if (c.picked) {
            QTest::keyClick(r.cboCIName, Qt::Key_Home);
            while (r.cboCIName->currentText() != QLatin1String(c.picked) && r.cboCIName->currentIndex() + 1 < r.cboCIName->count())
                QTest::keyClick(r.cboCIName, Qt::Key_Down);
            ASSERT_EQ(r.cboCIName->currentText(), c.picked);
        }
        if (c.typed) {
            r.cboCIName->lineEdit()->selectAll();
            QTest::keyClicks(r.cboCIName, c.typed);
        }
        if (c.leave != Qt::Key_unknown)
            QTest::keyClick(r.cboCIName, c.leave);
        test::settle();
        QTest::mouseClick(r.cmdview, Qt::LeftButton);
        test::settle();
        const report::ReportRequest& req = report::lastRequest();
        EXPECT_EQ(req.templateName, "rptCompanyWiseSales.rpt");
        EXPECT_EQ(report::formulaValue(req.formulas, "forComName"), c.name);
        EXPECT_EQ(report::formulaValue(req.formulas, "forComAddress"), c.address);
        EXPECT_EQ(report::formulaValue(req.formulas, "forComPhone"), c.phone);
        EXPECT_TRUE(prompts.shown().isEmpty()) << qPrintable(prompts.lastText());
        r.activateWindow();
        test::settle();
    }
}

// ---- the sales menu

TEST_F(CallWindows, TheSalesMenuOpensEachSheetAfreshAndTheCallsInTheirKind)
{
    frmSalesMenu& menu = form<frmSalesMenu>();
    EXPECT_EQ(menu.windowTitle(), "  Sales Menu");
    EXPECT_EQ(menu.cmdSalesCalls->text(), "&Sales Calles");
    EXPECT_EQ(menu.cmdTeleSalesCalls->text(), "&Tete Sales Calls");
    menu.cmdBanquetLeads_Click();
    frmSalesBanquetLeads* first = &form<frmSalesBanquetLeads>();
    first->DtpEntryDate->setDate(QDate(2024, 1, 1));
    menu.cmdBanquetLeads_Click();
    frmSalesBanquetLeads& again = form<frmSalesBanquetLeads>();
    EXPECT_EQ(again.DtpEntryDate->date(), QDate(2024, 3, 15));  // a fresh sheet on the business date
    menu.cmdResrvation_Click();
    menu.cmdOfferLeads_Click();
    menu.cmdGueastEntertainments_Click();
    menu.cmdOtherActivities_Click();
    menu.cmdComments_Click();
    for (std::type_index t : {std::type_index(typeid(frmSalesReservation)), std::type_index(typeid(frmSalesOfferLetters)),
                              std::type_index(typeid(frmSalesGuestEntertainments)),
                              std::type_index(typeid(frmSalesOtherActivities)),
                              std::type_index(typeid(frmSalesCommentsOrObservations))}) {
        QWidget* w = forms::findInstance(t);
        ASSERT_NE(w, nullptr) << t.name();
        EXPECT_FALSE(w->isHidden()) << t.name();
    }
    EXPECT_EQ(form<frmSalesOtherActivities>().windowTitle(), "Sales Other Activities Entry");
    menu.cmdSalesCalls_Click();
    EXPECT_EQ(form<frmSalesMAct>().windowTitle(), "Sales Calls Entry");
    EXPECT_EQ(form<frmSalesMAct>().cboCaller->currentText(), "Sales Calls");
    menu.cmdTeleSalesCalls_Click();
    EXPECT_EQ(form<frmSalesMAct>().cboCaller->currentText(), "Tele-Sales Calls");
    // The sales report window opens without a word.
    prompts.clear();
    menu.cmdReports_Click();
    EXPECT_TRUE(prompts.texts().isEmpty());
    EXPECT_NE(forms::findInstance(typeid(frmBusinessReport)), nullptr);
}

// The other call button while the entry is open starts it again in the
// other kind, what was typed gone; the report button brings the one report
// window forward with the period the clerk set.
TEST_F(CallWindows, SalesMenuSwitchesTheCallKindAfreshAndKeepsTheReportWindow)
{
    frmSalesMenu& menu = form<frmSalesMenu>();
    menu.cmdSalesCalls_Click();
    QPointer<frmSalesMAct> first = &form<frmSalesMAct>();
    QTest::keyClicks(first->txtRemarks, "TYPED BEFORE");
    menu.cmdTeleSalesCalls_Click();
    frmSalesMAct& again = form<frmSalesMAct>();
    EXPECT_EQ(again.windowTitle(), "Tele-Sales Calls Entry");
    EXPECT_EQ(again.cboCaller->currentText(), "Tele-Sales Calls");
    EXPECT_EQ(again.txtRemarks->text(), "");
    QTest::keyClicks(again.txtRemarks, "TELE");
    menu.cmdSalesCalls_Click();
    EXPECT_EQ(form<frmSalesMAct>().windowTitle(), "Sales Calls Entry");
    EXPECT_EQ(form<frmSalesMAct>().cboCaller->currentText(), "Sales Calls");
    EXPECT_EQ(form<frmSalesMAct>().txtRemarks->text(), "");

    menu.cmdReports_Click();
    QPointer<frmBusinessReport> report = &form<frmBusinessReport>();
    report->date1->setDate(QDate(2024, 3, 1));
    menu.cmdReports_Click();
    ASSERT_TRUE(report);
    EXPECT_EQ(&form<frmBusinessReport>(), report.data());
    EXPECT_EQ(report->date1->date(), QDate(2024, 3, 1));
    EXPECT_FALSE(report->isHidden());
    EXPECT_TRUE(prompts.texts().isEmpty());
}

// The day-sheet buttons lie beyond the window's width, out of sight; their
// access keys still press them, as those of the buttons in sight do.
TEST_F(CallWindows, EachSalesMenuButtonAnswersItsAccessKey)
{
    ASSERT_TRUE(windows::open("frmSalesMenu"));
    frmSalesMenu& menu = form<frmSalesMenu>();
    // Each sheet opened takes the activation: the keys go to the menu again.
    auto activateMenu = [&menu] {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(menu.window());
        QT_WARNING_POP
        test::settle();
    };
    const struct {
        Qt::Key key;
        std::type_index opens;
        const char* caption;
    } cases[] = {
        {Qt::Key_R, typeid(frmSalesReservation), "Sales Reservation Entry"},
        {Qt::Key_B, typeid(frmSalesBanquetLeads), "Sales Banquet Leads Entry"},
        {Qt::Key_O, typeid(frmSalesOfferLetters), "Sales Offer Letters Entry"},
        {Qt::Key_G, typeid(frmSalesGuestEntertainments), "Sales Guest Entertainments Entry"},
        {Qt::Key_A, typeid(frmSalesOtherActivities), "Sales Other Activities Entry"},
        {Qt::Key_C, typeid(frmSalesCommentsOrObservations), "Sales Comments Or Observations Entry"},
        {Qt::Key_S, typeid(frmSalesMAct), "Sales Calls Entry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        activateMenu();
        QTest::keyClick(&menu, c.key, Qt::AltModifier);
        QTest::qWait(250);  // a pressed access key clicks its button after a short show of the press
        QWidget* w = forms::findInstance(c.opens);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), c.caption);
    }
}

TEST_F(CallWindows, TheMainWindowLoadsTheSalesMenuHiddenOnlyForAUserWithoutSalesRights)
{
    auto salesMenuLoaded = [] { return forms::findInstance(typeid(frmSalesMenu)) != nullptr; };
    addUser("NOSALES", "pw", "User", {{"menu_BC", "0"}});
    login("NOSALES", "pw");
    {
        frmMDIHotel& m = form<frmMDIHotel>();
        EXPECT_FALSE(m.isTopMenuVisible("mnuSalesAndMarketing"));
        ASSERT_TRUE(salesMenuLoaded());
        EXPECT_TRUE(form<frmSalesMenu>().isHidden());
    }
    forms::unloadAll();
    login("RAHIM", "pw");
    {
        frmMDIHotel& m = form<frmMDIHotel>();
        EXPECT_TRUE(m.isTopMenuVisible("mnuSalesAndMarketing"));
        EXPECT_FALSE(salesMenuLoaded());
        // "Company Marketing" and "Sales Activities" open their windows by name.
        m.choose("mnuCompany_Entry");
        EXPECT_NE(forms::findInstance(typeid(frmVendor)), nullptr);
        m.choose("mnuMarketingActivities");
        EXPECT_NE(forms::findInstance(typeid(frmSalesMAct)), nullptr);
    }
    forms::unloadAll();
    addUser("BOSS", "pw", "Administrator");
    login("BOSS", "pw");
    form<frmMDIHotel>();
    EXPECT_FALSE(salesMenuLoaded());
}

// The two sales report windows set up their period the same way: the boxes
// date1 and date2 by name, shown "dd-MMM-yyyy" with a calendar, labelled
// "Between" and "To", both the business date at load; a first date after the
// second previews an empty report, with no refusal.
TEST_F(CallWindows, BothReportWindowsSetUpTheirPeriodAlike)
{
    auto check = [&](QWidget& w, const std::function<void()>& preview) {
        SCOPED_TRACE(w.objectName().toStdString());
        for (const char* name : {"date1", "date2"}) {
            auto* d = w.findChild<QDateEdit*>(QString::fromLatin1(name));
            ASSERT_NE(d, nullptr) << name;
            EXPECT_EQ(d->displayFormat(), "dd-MMM-yyyy");
            EXPECT_TRUE(d->calendarPopup());
            EXPECT_EQ(d->date(), QDate(2024, 3, 15));
        }
        QStringList labels;
        for (const QLabel* l : w.findChildren<QLabel*>())
            labels << l->text();
        EXPECT_TRUE(labels.contains("Between"));
        EXPECT_TRUE(labels.contains("To"));
        w.findChild<QDateEdit*>("date1")->setDate(QDate(2024, 3, 20));
        prompts.clear();
        preview();
        EXPECT_TRUE(prompts.shown().isEmpty());
    };
    frmBusinessReport& b = form<frmBusinessReport>();
    check(b, [&] { b.cmdPreview_Click(); });
    frmSalesMATKReport& m = form<frmSalesMATKReport>();
    check(m, [&] {
        m.OptionSalesCall->setChecked(true);
        m.cmdview_Click();
    });
    EXPECT_EQ(report::lastRequest().templateName, "rptSalesCall.rpt");
}

// A call typed by keys alone, Tab out of the name-and-address box and Enter
// elsewhere, reaches every box in the entry order and Save; the multi-line
// boxes keep no tab or line break of the keys that moved on.
TEST_F(CallWindows, TabAndEnterWalkTheBoxesInEntryOrderToSave)
{
    frmSalesMAct& f = callWindowsOpenSalesCalls();
    ASSERT_NO_FATAL_FAILURE(callWindowsNewByKeys(f));
    QTest::keyClick(f.cboCIName, Qt::Key_Down);  // the one company
    struct Step {
        const char* typed;
        Qt::Key key;
        QWidget* next;
    };
    const Step steps[] = {
        {"", Qt::Key_Return, f.txtCName},   {"", Qt::Key_Tab, f.DTPicker1},
        {"", Qt::Key_Return, f.cboContactPerson}, {"", Qt::Key_Return, f.txtPVisit},
        {"MET THE GM", Qt::Key_Return, f.txtVReport}, {"SEND RATES", Qt::Key_Return, f.DTPicker2},
        {"", Qt::Key_Return, f.txtNReport}, {"GOOD", Qt::Key_Return, f.txtRemarks},
        {"", Qt::Key_Return, f.cboCaller},  {"", Qt::Key_Return, f.cmdSave},
    };
    for (const Step& s : steps) {
        QWidget* at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr);
        SCOPED_TRACE(at->objectName().toStdString());
        QTest::keyClicks(at, s.typed);
        QTest::keyClick(at, s.key);
        ASSERT_EQ(QApplication::focusWidget(), s.next);
    }
    QTest::keyClick(f.cmdSave, Qt::Key_Space);
    EXPECT_EQ(prompts.texts(), QStringList({"One record is saved...!!!"}));
    RecordSet call = database().query("SELECT Com_name, ContactPerson, Pvisit, Vreport, NVReport FROM tblMAct");
    ASSERT_EQ(call.rowCount(), 1);
    EXPECT_EQ(call.text("Com_name"), "ACME, HOUSE 1, ROAD 2");
    EXPECT_EQ(call.text("ContactPerson"), "KAMAL, CEO");
    EXPECT_EQ(call.text("Pvisit"), "MET THE GM");
    EXPECT_EQ(call.text("Vreport"), "SEND RATES");
    EXPECT_EQ(call.text("NVReport"), "GOOD");
}

// A company's register name typed whole into the company box and left by
// Enter or Tab is typing, not a pick: the name and address, the contacts and
// the remarks stay as they were; Save still finds the company by the name.
TEST_F(CallWindows, ACompanyTypedAndLeftByTheKeysIsNoPick)
{
    for (const Qt::Key leave : {Qt::Key_Return, Qt::Key_Tab}) {
        SCOPED_TRACE(int(leave));
        database().exec("DELETE FROM tblMAct");
        frmSalesMAct& f = callWindowsOpenSalesCalls();
        ASSERT_NO_FATAL_FAILURE(callWindowsNewByKeys(f));
        f.txtRemarks->setText("CALL BEFORE NOON");
        QTest::keyClicks(f.cboCIName, "ACME LIMITED");
        QTest::keyClick(f.cboCIName, leave);
        test::settle();
        EXPECT_EQ(QApplication::focusWidget(), f.txtCName);
        EXPECT_EQ(f.cboCIName->currentText(), "ACME LIMITED");
        EXPECT_EQ(f.txtCName->toPlainText(), "");
        EXPECT_EQ(f.cboContactPerson->count(), 0);
        EXPECT_EQ(f.txtRemarks->text(), "CALL BEFORE NOON");
        f.txtPVisit->setPlainText("MET THE GM");
        f.txtVReport->setPlainText("SEND RATES");
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        EXPECT_EQ(prompts.texts(), QStringList({"One record is saved...!!!"}));
        prompts.clear();
        const RecordSet call = database().query("SELECT Com_Id, comIdName, Com_name, ContactPerson, Remarks FROM tblMAct");
        ASSERT_EQ(call.rowCount(), 1);
        EXPECT_EQ(call.integer("Com_Id"), m_acme);
        EXPECT_EQ(call.text("comIdName"), "ACME LIMITED");
        EXPECT_EQ(call.text("Com_name"), "");
        EXPECT_EQ(call.text("ContactPerson"), "");
        EXPECT_EQ(call.text("Remarks"), "CALL BEFORE NOON");
    }
}

// A call typed by the keys, blanks around its texts, is stored column by
// column with each text's blanks taken off, as every text of the insert is.
TEST_F(CallWindows, ACallTypedWithBlanksIsStoredTrimmedColumnByColumn)
{
    frmSalesMAct& f = callWindowsOpenSalesCalls();
    ASSERT_NO_FATAL_FAILURE(callWindowsNewByKeys(f));
    QTest::keyClick(f.cboCIName, Qt::Key_Down);
    QTest::keyClick(f.cboCIName, Qt::Key_End);
    QTest::keyClicks(f.cboCIName, " ");  // a blank after the picked name
    ASSERT_EQ(f.cboCIName->currentText(), "ACME LIMITED ");
    f.cboCIName_Click();
    f.DTPicker1->setDate(QDate(2024, 3, 14));
    f.DTPicker2->setDate(QDate(2024, 3, 22));
    const struct {
        QWidget* box;
        const char* typed;
    } typing[] = {{f.txtPVisit, " MET THE GM "}, {f.txtVReport, "SEND RATES "}, {f.txtNReport, " GOOD"}};
    for (const auto& t : typing) {
        t.box->setFocus();
        QTest::keyClicks(t.box, t.typed);
    }
    f.txtRemarks->setFocus();
    QTest::keyClick(f.txtRemarks, Qt::Key_End);
    QTest::keyClicks(f.txtRemarks, " ");
    f.cmdSave->setFocus();
    QTest::keyClick(f.cmdSave, Qt::Key_Space);
    EXPECT_EQ(prompts.texts(), QStringList({"One record is saved...!!!"}));
    const RecordSet call = database().query("SELECT * FROM tblMAct");
    ASSERT_EQ(call.rowCount(), 1);
    EXPECT_EQ(call.integer("Com_Id"), m_acme);
    EXPECT_EQ(call.text("comIdName"), "ACME LIMITED");
    EXPECT_EQ(call.text("Com_name"), "ACME, HOUSE 1, ROAD 2");
    EXPECT_EQ(call.text("ContactPerson"), "KAMAL, CEO");
    EXPECT_EQ(call.date("Vdate"), QDate(2024, 3, 14));
    EXPECT_EQ(call.text("Pvisit"), "MET THE GM");
    EXPECT_EQ(call.text("Vreport"), "SEND RATES");
    EXPECT_EQ(call.date("NVDate"), QDate(2024, 3, 22));
    EXPECT_EQ(call.text("NVReport"), "GOOD");
    EXPECT_EQ(call.text("Remarks"), "1212");
    EXPECT_EQ(call.text("CName"), "Sales Calls");
    EXPECT_EQ(call.text("UserId"), "RAHIM");
}

// Coming back into the company box by Shift+Tab or a click empties it, so
// the call cannot be saved until a company is picked again.
TEST_F(CallWindows, ComingBackIntoTheCompanyBoxEmptiesItAndSaveWaitsForAPick)
{
    frmSalesMAct& f = callWindowsOpenSalesCalls();
    for (const bool byClick : {false, true}) {
        SCOPED_TRACE(byClick ? "click" : "Shift+Tab");
        enterCall(f, "ACME LIMITED");
        f.txtCName->setFocus();
        QApplication::processEvents();
        if (byClick)
            QTest::mouseClick(f.cboCIName->lineEdit(), Qt::LeftButton);
        else
            QTest::keyClick(f.txtCName, Qt::Key_Backtab, Qt::ShiftModifier);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), f.cboCIName);
        EXPECT_EQ(f.cboCIName->currentText(), "");
        EXPECT_EQ(f.cboCIName->count(), 1) << "the list is filled again";
        EXPECT_EQ(f.txtCName->toPlainText(), "ACME, HOUSE 1, ROAD 2") << "the address stays";
        prompts.clear();
        f.cmdSave->setFocus();
        QTest::keyClick(f.cmdSave, Qt::Key_Space);
        EXPECT_EQ(prompts.texts(), QStringList({"Please Insert the Proper Value..."}));
        EXPECT_EQ(QApplication::focusWidget(), f.cmdcancle);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblMAct"), 0);
        f.cmdcancle_Click();
    }
}

// Each option, clicked, shows the box it reads: the company box beside the
// company report, the one user box beside whichever executive report is
// chosen; a report of all calls leaves the user box as it was.
TEST_F(CallWindows, EachReportOptionShowsItsBoxBesideIt)
{
    ASSERT_TRUE(windows::open("frmSalesMATKReport"));
    frmSalesMATKReport& r = form<frmSalesMATKReport>();
    r.activateWindow();
    test::settle();
    const struct {
        QRadioButton* option;
        bool companyShown, userShown;
        QWidget* focused;
    } steps[] = {
        {r.OptionSalesFollowupby, false, true, r.cboUser},
        {r.OptionSalesCall, false, true, nullptr},
        {r.OptionSalesReportby, false, true, r.cboUser},
        {r.OptionSalesFollowUp, false, true, nullptr},
        {r.OptAllCall, true, false, r.cboCIName},
        {r.OptionSalesFollowupby, false, true, r.cboUser},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.option->text().toStdString());
        r.cboUser->setEditText("RAHIM");
        QTest::mouseClick(s.option, Qt::LeftButton);
        test::settle();
        ASSERT_TRUE(s.option->isChecked());
        EXPECT_EQ(r.cboCIName->isVisible(), s.companyShown);
        EXPECT_EQ(r.cboUser->isVisible(), s.userShown);
        if (s.focused) {
            EXPECT_EQ(QApplication::focusWidget(), s.focused);
        }
        if (s.focused == r.cboUser) {
            EXPECT_EQ(r.cboUser->currentText(), "");
            const int middle = r.cboUser->geometry().center().y();
            EXPECT_GE(middle, s.option->geometry().top());
            EXPECT_LE(middle, s.option->geometry().bottom());
        }
    }
}

// A line of the call list reached by the arrow keys is picked as a clicked
// one is: its call fills the boxes and Update writes to it.
TEST_F(CallWindows, ALineReachedByTheArrowKeysLoadsItsCall)
{
    for (const char* result : {"FIRST", "SECOND", "THIRD"})
        database().exec("INSERT INTO tblMAct(Com_Id, comIdName, Com_name, Pvisit, Vreport, Vdate, NVDate, CName, "
                        "UserId) VALUES(?, 'ACME LIMITED', 'ACME', ?, 'CALL AGAIN', ?, ?, 'Sales Calls', 'RAHIM')",
                        {m_acme, result, QDate(2024, 3, 1), QDate(2024, 3, 20)});
    ASSERT_TRUE(windows::open("frmSalesMAct"));
    frmSalesMAct& f = form<frmSalesMAct>();
    f.activateWindow();
    ASSERT_EQ(f.List1->count(), 3);
    f.List1->setFocus();
    test::settle();
    const struct {
        Qt::Key key;
        const char* loaded;
    } steps[] = {{Qt::Key_End, "THIRD"}, {Qt::Key_Up, "SECOND"}, {Qt::Key_Home, "FIRST"}, {Qt::Key_Down, "SECOND"}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.loaded);
        test::keyAsTyped(f.List1, s.key);
        test::settle();
        EXPECT_EQ(f.txtPVisit->toPlainText(), s.loaded);
        EXPECT_TRUE(f.cmdUpdate->isEnabled());
        EXPECT_FALSE(f.cboCIName->isEnabled());
    }
    f.txtPVisit->setPlainText("SECOND, CORRECTED");
    QTest::mouseClick(f.cmdUpdate, Qt::LeftButton);
    EXPECT_EQ(shownMessagesOf(prompts), QStringList({"Update: One record is updated...!!!"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMAct WHERE Pvisit = 'SECOND, CORRECTED'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMAct WHERE Pvisit IN ('FIRST', 'THIRD')"), 2);
}

// Enter in an entry box moves the focus as Tab does, the call kind's to Save
// as well.
TEST_F(CallWindows, EnterInAnEntryBoxGoesWhereTabGoes)
{
    frmSalesMAct& f = callWindowsOpenSalesCalls();
    ASSERT_NO_FATAL_FAILURE(callWindowsNewByKeys(f));
    for (QWidget* box : std::initializer_list<QWidget*>{f.cboCIName, f.DTPicker1, f.cboContactPerson, f.txtPVisit,
                                                        f.txtVReport, f.DTPicker2, f.txtNReport, f.txtRemarks,
                                                        f.cboCaller}) {
        SCOPED_TRACE(box->objectName().toStdString());
        QWidget* reached[2] = {};
        const Qt::Key keys[2] = {Qt::Key_Tab, Qt::Key_Return};
        for (int k = 0; k < 2; ++k) {
            box->setFocus();
            QApplication::processEvents();
            QTest::keyClick(QApplication::focusWidget(), keys[k]);
            QApplication::processEvents();
            reached[k] = QApplication::focusWidget();
        }
        ASSERT_NE(reached[0], nullptr);
        EXPECT_EQ(reached[1], reached[0]) << qPrintable(reached[1] ? reached[1]->objectName() : QString("none"))
                                          << " by Enter, " << qPrintable(reached[0]->objectName()) << " by Tab";
    }
}

// Where each sales window opens in the main window's area: the company
// master and the sales call entry in its top left corner, the day sheets at
// its top 1305 twips from its left edge, the call reports at its top,
// centred across it; also when another window is open already (the area
// cascades the windows that name no place of their own).
TEST_F(CallWindows, EachSalesWindowOpensWhereItsLoadPutsIt)
{
    QMainWindow main;
    QMdiArea* area = test::showWorkingArea(main);
    const struct {
        const char* window;
        int left;            // -1: centred across the area
        const char* before;  // open already, where the window is to go
    } windowsPlaced[] = {
        {"frmVendor", 0, "frmSalesReservation"},
        {"frmSalesMAct", 0, "frmSalesReservation"},
        {"frmSalesReservation", kDaySheetLeft, "frmSalesMAct"},
        {"frmSalesOtherActivities", kDaySheetLeft, "frmSalesMAct"},
        {"frmSalesMATKReport", -1, "frmSalesMAct"},
    };
    for (const auto& w : windowsPlaced) {
        SCOPED_TRACE(w.window);
        forms::unloadAll();
        test::settle();
        ASSERT_TRUE(windows::open(QString::fromLatin1(w.before)));
        test::settle();
        ASSERT_TRUE(windows::open(QString::fromLatin1(w.window)));
        test::settle();
        QMdiSubWindow* sub = area->activeSubWindow();
        ASSERT_NE(sub, nullptr);
        ASSERT_EQ(sub->widget()->objectName(), QString::fromLatin1(w.window));

        EXPECT_EQ(sub->y(), 0);
        if (w.left >= 0) {
            EXPECT_EQ(sub->x(), w.left);
        } else {
            EXPECT_LE(std::abs(sub->x() - (area->width() - sub->width()) / 2), 1);
        }
    }
}
