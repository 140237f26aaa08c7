// The reservation's advance taken as the banquet clerk takes it: the
// booking picked on the function sheet, its advance button, the amount typed
// and Enter, a pay mode clicked, its account or room picked from the list by
// the keys, Save, and Enter on each box the program shows. Every row each pay
// mode stores is read whole (an empty text told from NULL), the commission of
// a half poisa worked by hand, and the printed receipt read on its page.

#include "banquetfixture.h"

#include "banquets/windows/frmadvpayhall.h"
#include "banquets/windows/frmfunction.h"
#include "banquets/windows/frmfunmaster.h"
#include "core/helpers.h"
#include "desktop/forms.h"
#include "desktop/reportlaunch.h"
#include "reportengine/reportlayout.h"
#include "support/storedrows.h"
#include "support/windowtest.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace hotel;
using namespace hotel::banquets;

namespace {

class AdvanceByKeys : public BanquetTest {
protected:
    void prepare() override
    {
        BanquetTest::prepare();
        report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
        report::useReportDatabase(&database());
        // The routed card account takes 2.5 %: 1001 gives a commission of
        // 25.025, a half poisa.
        addAccount("HA0131", "AMEX CREDIT CARD (CBL)", 2.5);
        test::addRoom(database(), {.no = 101});
        test::StaySpec s;
        s.room = 101;
        test::addStay(database(), s);
    }
    void TearDown() override
    {
        report::closePreviews();
        report::useReportDatabase(nullptr);
        forms::unloadAll();
        BanquetTest::TearDown();
    }

    // The booking picked in the sheet's list and its advance button pressed.
    frmadvpayhall& advanceOf(qint64 booking)
    {
        frmfunction& sheet = test::openForm<frmfunction>();
        QListWidgetItem* row = nullptr;
        for (int i = 0; i < sheet.ListViewBookingNo->count(); ++i)
            if (LeadingNumber(sheet.ListViewBookingNo->item(i)->text()) == double(booking))
                row = sheet.ListViewBookingNo->item(i);
        EXPECT_NE(row, nullptr);
        sheet.ListViewBookingNo->setCurrentItem(row);
        QTest::mouseClick(sheet.ListViewBookingNo->viewport(), Qt::LeftButton, {},
                          sheet.ListViewBookingNo->visualItemRect(row).center());
        test::settle();
        auto* adv = advanceKeysPress<frmadvpayhall>(sheet.cmdadv);
        EXPECT_NE(adv, nullptr);
        return *adv;
    }

    // A pay mode clicked on its round mark, where the button takes the click.
    static void clickMode(QRadioButton* mode)
    {
        ASSERT_TRUE(mode->isVisible());
        QTest::mouseClick(mode, Qt::LeftButton, {}, QPoint(6, mode->height() / 2));
        test::settle();
        ASSERT_TRUE(mode->isChecked()) << qPrintable(mode->text());
    }

    // The amount typed key by key, then Enter.
    static void typeAmount(BanquetAdvanceDialog& d, const QString& amount)
    {
        d.txtAmount->setFocus();
        test::settle();
        d.txtAmount->selectAll();
        QTest::keyClicks(d.txtAmount, amount);
        QTest::keyClick(d.txtAmount, Qt::Key_Return);
        test::settle();
    }

    // A list's entry picked as the keys pick it: the list opened with F4,
    // Down until the entry is current, Enter.
    static void pickByKeys(QComboBox* box, const QString& entry)
    {
        box->setFocus();
        test::settle();
        QTest::keyClick(box, Qt::Key_F4);
        test::settle();
        QAbstractItemView* list = box->view();
        ASSERT_TRUE(list->isVisible());
        for (int i = 0; i <= box->count() && list->currentIndex().data().toString() != entry; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        ASSERT_EQ(list->currentIndex().data().toString(), entry);
        QTest::keyClick(list, Qt::Key_Return);
        test::settle();
    }

    // Save pressed with the mouse, each box it shows answered by Enter; the
    // receipt's page kept (and what the last page printed held when the box
    // came up) and its preview closed, the dialog in front again.
    QStringList save(BanquetAdvanceDialog& d)
    {
        QStringList answered;
        pageAtBox.clear();
        {
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, [this] {
                if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) && pageAtBox.isEmpty())
                    pageAtBox = report::lastDocument().text() + QStringLiteral(" ");
            });
            watch.start(1);
            test::EnterOnRealBoxes enter(prompts);
            QTest::mouseClick(d.cmdSave, Qt::LeftButton);
            test::settle();
            answered = enter.answered;
        }
        page = report::lastDocument().text();
        report::closePreviews();
        advanceKeysFront(d);
        return answered;
    }
    QString page, pageAtBox;

    // The advance dialog of the kind, as the last button opened it.
    template <class Dialog>
    static Dialog* advanceKeysFind()
    {
        return static_cast<Dialog*>(forms::findInstance(typeid(Dialog)));
    }
    // A window brought in front again.
    static void advanceKeysFront(QWidget& w)
    {
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        test::settle();
    }
    // An advance button clicked, and the dialog it opened brought in front.
    template <class Dialog>
    static Dialog* advanceKeysPress(QPushButton* advance)
    {
        QTest::mouseClick(advance, Qt::LeftButton);
        test::settle();
        Dialog* d = advanceKeysFind<Dialog>();
        if (d)
            advanceKeysFront(*d);
        return d;
    }
    // The registration form opened in front.
    static frmfunmaster& advanceKeysRegistrationForm()
    {
        frmfunmaster& reg = test::openForm<frmfunmaster>();
        QApplication::setActiveWindow(reg.window());
        return reg;
    }
    // A function picked by a click on its line of the registration form.
    static void advanceKeysPickFunction(frmfunmaster& reg, const QString& number)
    {
        const QList<QListWidgetItem*> found = reg.ListViewBookingNo->findItems(number, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << qPrintable(number);
        QTest::mouseClick(reg.ListViewBookingNo->viewport(), Qt::LeftButton, {},
                          reg.ListViewBookingNo->visualItemRect(found.first()).center());
        test::settle();
    }
    // A function registered for the host and company.
    RegistrationResult advanceKeysRegister(const QString& host, const QString& company)
    {
        Registration r = registrationOf(0);
        r.host = host;
        r.companyName = company;
        return registerFunction(database(), r, ctx);
    }
    // The amount emptied and typed again, then Save clicked, with only what
    // the Save shows in the prompts.
    void advanceKeysRetypeAndSave(BanquetAdvanceDialog& d, const char* typed)
    {
        d.txtAmount->setFocus();
        d.txtAmount->selectAll();
        QTest::keyClick(d.txtAmount, Qt::Key_Backspace);
        QTest::keyClicks(d.txtAmount, QString::fromLatin1(typed));
        prompts.clear();
        QTest::mouseClick(d.cmdSave, Qt::LeftButton);
        test::settle();
    }

    QStringList advances()
    {
        return test::storedRows(database(), "SELECT * FROM tblfunadvance ORDER BY advid", {}, {"time"});
    }
    QStringList receipts()
    {
        return test::storedRows(database(), "SELECT * FROM tblMoneyReceipt ORDER BY fldReceiptNo", {}, {"time"});
    }
    QStringList cityRows()
    {
        return test::storedRows(database(), "SELECT * FROM city ORDER BY ItemId", {}, {"itemid"});
    }
};

}  // namespace

TEST_F(AdvanceByKeys, EachPayModeStoresItsRowsWhole)
{
    const qint64 booking = book(marriage());
    frmadvpayhall& d = advanceOf(booking);
    ASSERT_EQ(d.Label3->text(), "1");
    const QStringList saved{"Record has been saved successfully"};

    // Cash, 1500.50: its receipt's words are of 1500, the half to the even Taka.
    typeAmount(d, "1500.50");
    clickMode(d.optcash);
    EXPECT_EQ(save(d), saved);
    // The receipt is printed before the save says it is saved.
    EXPECT_TRUE(pageAtBox.contains("B202601050001")) << qPrintable(pageAtBox);
    EXPECT_TRUE(page.contains("Amount (Taka)                   : 1,500.50")) << qPrintable(page);
    EXPECT_TRUE(page.contains("In words                        : One Thousand Five Hundred Taka Only")) << qPrintable(page);

    // A card on the routed account at 2.5 %, 1001: a commission of 25.025,
    // written 25.03 as the money pattern rounds a half, away from zero.
    typeAmount(d, "1001");
    clickMode(d.optcredit);
    pickByKeys(d.cbodata, "AMEX CREDIT CARD (CBL)");
    EXPECT_TRUE(d.cmdSave->hasFocus());
    EXPECT_EQ(save(d), saved);
    EXPECT_TRUE(pageAtBox.contains("B202601050002")) << qPrintable(pageAtBox);
    EXPECT_TRUE(page.contains("Pay mode                        : AMEX CREDIT CARD (CBL)")) << qPrintable(page);

    // A company, 2000: no receipt.
    typeAmount(d, "2000");
    clickMode(d.optcomcredit);
    pickByKeys(d.cbodata, "ACME TRADING");
    EXPECT_EQ(save(d), saved);

    // A cheque drawn on Sonali Bank, on the bank account, 3000.
    typeAmount(d, "3000");
    clickMode(d.OptBankCheque);
    d.Combo4->setFocus();
    QTest::keyClicks(d.Combo4->lineEdit(), "SONALI BANK");
    d.txtChequeNo->setFocus();
    QTest::keyClicks(d.txtChequeNo, "CQ-77");
    pickByKeys(d.cboBankCheque, "CHEQUE ACCOUNT");
    EXPECT_EQ(save(d), saved);
    EXPECT_TRUE(pageAtBox.contains("B202601050003")) << qPrintable(pageAtBox);
    EXPECT_TRUE(page.contains("Bank                            : SONALI BANK")) << qPrintable(page);

    // Room 101's guest, 700: no receipt, no ledger row.
    typeAmount(d, "700");
    clickMode(d.optroomcredit);
    pickByKeys(d.cbodata, "101");
    EXPECT_EQ(save(d), saved);
    EXPECT_FALSE(d.cmdSave->isEnabled());

    const QString common = "userid=CLERK | time=? | ";
    const QString open = "refund=0 | refdate=01/01/1990 | refuserid= | fldorigin=BOOKING";
    EXPECT_EQ(advances(),
              (QStringList{
                  "advid=1 | date=01/05/2026 | bookingno=1 | amount=1500.5 | paytype=Cash | chargeto=Cash | " + common +
                      "close=0 | transfer=0 | scode=FA001 | " + open,
                  "advid=2 | date=01/05/2026 | bookingno=1 | amount=1001 | paytype=Credit Card | "
                  "chargeto=AMEX CREDIT CARD (CBL) | " + common + "close=0 | transfer=0 | scode=FC001 | " + open,
                  "advid=3 | date=01/05/2026 | bookingno=1 | amount=2000 | paytype=Credit | chargeto=ACME TRADING | " +
                      common + "close=0 | transfer=0 | scode=FC002 | " + open,
                  "advid=4 | date=01/05/2026 | bookingno=1 | amount=3000 | paytype=Bank Cheque | "
                  "chargeto=Payment By: CHEQUE ACCOUNT | " + common + "close=0 | transfer=0 | scode=FC004 | " + open,
                  "advid=5 | date=01/05/2026 | bookingno=1 | amount=700 | paytype=Room Transfer | chargeto=101 | " +
                      common + "close=1 | transfer=1 | scode=FR001 | " + open}));

    const QString head = "date=01/05/2026 | fldreceiptno=";
    const QString host = " | fldguestname=MR. RAHMAN | fldcompany=N/A | roomno=0 | rcard=1 | ";
    EXPECT_EQ(receipts(),
              (QStringList{head + "B202601050001" + host +
                               "taka=1500.5 | takainword=One Thousand Five Hundred Taka Only | onaccountof= | "
                               "paymode=Cash Payment | bankname= | checkdate=01/01/1900 | userid=CLERK",
                           head + "B202601050002" + host +
                               "taka=1001 | takainword=One Thousand One Taka Only | onaccountof=AMEX CREDIT CARD (CBL) | "
                               "paymode=AMEX CREDIT CARD (CBL) | bankname= | checkdate=01/01/1900 | userid=CLERK",
                           // The cheque's number is kept on its receipt.
                           head + "B202601050003" + host +
                               "taka=3000 | takainword=Three Thousand Taka Only | onaccountof=CQ-77 | paymode=Cheque | "
                               "bankname=SONALI BANK | checkdate=01/05/2026 | userid=CLERK"}));

    // The card's scheme, bank and commission rows, then each chosen
    // account's own; a cheque's bank account is charged once.
    const auto city = [](const QString& no, const QString& name, const QString& text, const QString& by,
                         const QString& dr, const QString& cr, const QString& crType, const QString& ledger,
                         const QString& card, int advance) {
        return "ac_no=" + no + " | ac_name=" + name + " | perticular=" + text + " | ref=1 | bill_no=1 | by=" + by +
               " | dr=" + dr + " | cr=" + cr + " | cr_type=" + crType + " | date=01/05/2026 | ledgertype=" + ledger +
               " | type=FOOD | person=NULL | card=" + card + " | itemid=? | fldshiftid=2 | userid=NULL | s1id=" +
               QString::number(advance) + " | sourcekind=BANQUET ADVANCE | outlet=NULL";
    };
    const QString amex = "AMEX CREDIT CARD (CBL)", posting = "From Banquet Posting";
    EXPECT_EQ(cityRows(),
              (QStringList{
                  city("HA0001", "AMEX CREDIT CARD", posting, "CHARGE", "1001", "0", "NULL", "Credit Card", amex, 2),
                  city("HA0138", "CITY BANK LIMITED (CARD)", posting, "CHARGE", "1001", "0", "", "Credit Card", amex, 2),
                  city("HA0138", "CITY BANK LIMITED (CARD)", amex + " (Bank Commission 2.50%)", "PAYMENT", "0", "25.03",
                       "ADJUSTMENT", "Credit Card", amex, 2),
                  city("HA0131", amex, posting, "CHARGE", "1001", "0", "NULL", "Credit Card", "NULL", 2),
                  city("HA0300", "ACME TRADING", posting, "CHARGE", "2000", "0", "NULL", "Company Credit", "NULL", 3),
                  city("HA0117", "CHEQUE ACCOUNT", posting, "CHARGE", "3000", "0", "NULL", "Bank Cheque", "NULL", 4)}));

    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM s1", {}, {"time"}),
              QStringList{"itemid=1 | date=01/05/2026 | billno=202403300101 | roomno=101 | name=SMITH JOHN | passno=N | "
                          "sname=Adv. for booking no. 1 | ammount=700 | credit=0 | dollarrate=0 | trno=1 | checkorate=0 | "
                          "bfast=N | nat=BRITISH | fldadd=N | cto=0 | payment=N | close=0 | sel=0 | st=0 | nameco=N/A | "
                          "balance=0 | print=0 | service=0 | tax=0 | scode=CR001 | trbillno=1 | paid_out=0 | "
                          "gtype=WALK-IN | userid=CLERK | time=? | regno=1 | fldshiftid=2 | mgremarks=N/A | "
                          "gstremarks=N/A"});
}

// The advance button of a sheet that shows no booking hands over an empty
// number: Save says there is no booking before it looks at the amount, even
// one changed to letters after the pay mode was chosen, and writes nothing.
TEST_F(AdvanceByKeys, AnEmptyNumberIsToldBeforeAnAmountThatIsNoNumber)
{
    book(marriage());
    frmfunction& sheet = test::openForm<frmfunction>();
    ASSERT_EQ(sheet.txt[0]->text(), "");
    auto* adv = advanceKeysPress<frmadvpayhall>(sheet.cmdadv);
    ASSERT_NE(adv, nullptr);
    ASSERT_EQ(adv->Label3->text(), "");
    typeAmount(*adv, "100");
    clickMode(adv->optcash);
    for (const char* typed : {"abc", "", "100"}) {
        SCOPED_TRACE(typed);
        advanceKeysRetypeAndSave(*adv, typed);
        EXPECT_EQ(prompts.texts(), QStringList{"Booking No not found"});
        EXPECT_EQ(prompts.lastTitle(), "Incomplete data");
    }
    EXPECT_EQ(advances(), QStringList{});
    EXPECT_EQ(receipts(), QStringList{});
}

// Bank Cheque widens the dialog to show the cheque's details and lists the one
// cheque account, whose pick enables Save with the bank and the number still
// empty; Credit Card after it narrows the dialog again to the width of every
// other mode and hides the details, which show as typed when Bank Cheque is
// chosen again; the emptied account box stays where Credit Card showed it.
TEST_F(AdvanceByKeys, BankChequeWidensTheDialogAndEveryOtherModeNarrowsItAgain)
{
    const qint64 booking = book(marriage());
    frmadvpayhall& d = advanceOf(booking);
    QWidget* window = qobject_cast<QMdiSubWindow*>(d.parentWidget()) ? d.parentWidget() : &d;
    typeAmount(d, "100");
    clickMode(d.optcash);
    const int narrow = window->width();

    clickMode(d.OptBankCheque);
    const int wide = window->width();
    EXPECT_GT(wide, narrow);
    EXPECT_TRUE(d.FrameBank->isVisible());
    EXPECT_FALSE(d.cbodata->isVisible());
    ASSERT_EQ(d.cboBankCheque->count(), 1);
    EXPECT_EQ(d.cboBankCheque->itemText(0), "CHEQUE ACCOUNT");
    pickByKeys(d.cboBankCheque, "CHEQUE ACCOUNT");
    EXPECT_TRUE(d.cmdSave->isEnabled());
    d.Combo4->setFocus();
    QTest::keyClicks(d.Combo4->lineEdit(), "SONALI BANK");

    for (QRadioButton* mode : {d.optcredit, d.optcomcredit, d.optroomcredit, d.optcash}) {
        SCOPED_TRACE(mode->text().toStdString());
        clickMode(mode);
        EXPECT_EQ(window->width(), narrow);
        EXPECT_FALSE(d.FrameBank->isVisible());
        clickMode(d.OptBankCheque);
        EXPECT_EQ(window->width(), wide);
        EXPECT_EQ(d.Combo4->currentText(), "SONALI BANK");
        EXPECT_FALSE(d.cmdSave->isEnabled());
        // Shown by the modes that list accounts, kept by Bank Cheque.
        EXPECT_EQ(d.cbodata->isVisible(), mode != d.optcash);
        EXPECT_EQ(d.cbodata->count(), 0);
    }
}

// A registered function's advance taken from the registration form as the
// clerk takes it: the function picked from the list, its Advance button, the
// dialog under its own caption with the function's number; the cash advance
// and its receipt carry the function's number, host and company, and the
// receipt takes the next number of the one banquet series after a
// reservation's receipt of the day.
TEST_F(AdvanceByKeys, ARegisteredFunctionsAdvanceIsTakenFromTheRegistrationForm)
{
    const qint64 booking = book(marriage());
    typeAmount(advanceOf(booking), "500");
    clickMode(advanceOf(booking).optcash);
    ASSERT_EQ(save(advanceOf(booking)), QStringList{"Record has been saved successfully"});
    forms::unloadAll();

    const RegistrationResult registered = advanceKeysRegister("MR. KARIM", "ACME TRADING");
    ASSERT_EQ(registered.kind, RegistrationResult::Saved);
    frmfunmaster& reg = advanceKeysRegistrationForm();
    // Today's list holds the functions from the business date on.
    const QString no = QString::number(registered.functionNo);
    ASSERT_NO_FATAL_FAILURE(advanceKeysPickFunction(reg, no));
    ASSERT_TRUE(reg.cmdadv->isEnabled());
    auto* d = advanceKeysPress<frmadvpayhallReg>(reg.cmdadv);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Advance Payment (Banquet Registration)");
    EXPECT_EQ(d->Label1->text(), "Advance Booking Payment");
    EXPECT_EQ(d->Label2->text(), "    Booking No:");
    EXPECT_EQ(d->Label3->text(), no);
    EXPECT_EQ(d->Label3->property("tag").toString(), no);
    typeAmount(*d, "750");
    clickMode(d->optcash);
    EXPECT_EQ(save(*d), QStringList{"Record has been saved successfully"});

    const QStringList stored = advances();
    ASSERT_EQ(stored.size(), 2);
    EXPECT_TRUE(stored.at(1).startsWith("advid=2 | date=01/05/2026 | bookingno=" + no + " | amount=750 | paytype=Cash"))
        << qPrintable(stored.at(1));
    EXPECT_TRUE(stored.at(1).endsWith("fldorigin=FUNCTION")) << qPrintable(stored.at(1));
    const QStringList printed = receipts();
    ASSERT_EQ(printed.size(), 2);
    EXPECT_EQ(printed.at(1), "date=01/05/2026 | fldreceiptno=B202601050002 | fldguestname=MR. KARIM | "
                             "fldcompany=ACME TRADING | roomno=0 | rcard=" + no +
                                 " | taka=750 | takainword=Seven Hundred Fifty Taka Only | onaccountof= | "
                                 "paymode=Cash Payment | bankname= | checkdate=01/01/1900 | userid=CLERK");
}

// The registration form's function number emptied by Cancel before its
// advance button is pressed: the dialog's number label is empty, and Save
// says "Booking No not found" under "Incomplete data", an information box,
// whatever the amount, writing nothing.
TEST_F(AdvanceByKeys, ARegisteredFunctionsEmptiedNumberIsToldAndNothingIsWritten)
{
    const RegistrationResult registered = registerFunction(database(), registrationOf(0), ctx);
    ASSERT_EQ(registered.kind, RegistrationResult::Saved);
    frmfunmaster& reg = advanceKeysRegistrationForm();
    const QString no = QString::number(registered.functionNo);
    ASSERT_NO_FATAL_FAILURE(advanceKeysPickFunction(reg, no));
    // Cancel empties the boxes; Advance stays on.
    QTest::mouseClick(reg.cmdCancel, Qt::LeftButton);
    test::settle();
    ASSERT_EQ(reg.txtfunctionno->text(), "");
    ASSERT_TRUE(reg.cmdadv->isEnabled());
    auto* d = advanceKeysPress<frmadvpayhallReg>(reg.cmdadv);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->Label3->text(), "");
    typeAmount(*d, "500");
    clickMode(d->optcash);
    for (const char* typed : {"500", "abc"}) {
        SCOPED_TRACE(typed);
        advanceKeysRetypeAndSave(*d, typed);
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.shown()[0].text, "Booking No not found");
        EXPECT_EQ(prompts.shown()[0].title, "Incomplete data");
        EXPECT_EQ(prompts.shown()[0].icon, ui::Icon::Information);
    }
    EXPECT_EQ(advances(), QStringList{});
    EXPECT_EQ(receipts(), QStringList{});
    EXPECT_EQ(cityRows(), QStringList{});
}

// A registered function's card and room-credit advances, with the
// registration form moved on to another function and then closed before each
// Save: the advance rows, the card's four city rows, the receipt's card
// number and the folio line carry the number the dialog was opened for.
TEST_F(AdvanceByKeys, ARegisteredFunctionsCardAndRoomAdvancesKeepTheNumberTheDialogWasOpenedFor)
{
    const RegistrationResult a = registerFunction(database(), registrationOf(0), ctx);
    ASSERT_EQ(a.kind, RegistrationResult::Saved);
    const RegistrationResult b = advanceKeysRegister("MR. KARIM", "ACME TRADING");
    ASSERT_EQ(b.kind, RegistrationResult::Saved);
    const QString no = QString::number(b.functionNo);

    frmfunmaster& reg = advanceKeysRegistrationForm();
    ASSERT_NO_FATAL_FAILURE(advanceKeysPickFunction(reg, no));
    ASSERT_EQ(reg.txtfunctionno->text(), no);
    QTest::mouseClick(reg.cmdadv, Qt::LeftButton);
    test::settle();
    auto* d = advanceKeysFind<frmadvpayhallReg>();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->Label3->text(), no);
    ASSERT_NO_FATAL_FAILURE(advanceKeysPickFunction(reg, QString::number(a.functionNo)));
    ASSERT_EQ(reg.txtfunctionno->text(), QString::number(a.functionNo));
    advanceKeysFront(*d);

    typeAmount(*d, "1001");
    clickMode(d->optcredit);
    pickByKeys(d->cbodata, "AMEX CREDIT CARD (CBL)");
    EXPECT_EQ(save(*d), QStringList{"Record has been saved successfully"});
    reg.close();
    test::settle();
    ASSERT_NE(forms::findInstance(typeid(frmadvpayhallReg)), nullptr);
    advanceKeysFront(*d);
    typeAmount(*d, "700");
    clickMode(d->optroomcredit);
    pickByKeys(d->cbodata, "101");
    EXPECT_EQ(save(*d), QStringList{"Record has been saved successfully"});

    EXPECT_EQ(test::storedRows(database(), "SELECT bookingno, amount, paytype FROM tblfunadvance "
                                           "ORDER BY advid"),
              (QStringList{"bookingno=" + no + " | amount=1001 | paytype=Credit Card",
                           "bookingno=" + no + " | amount=700 | paytype=Room Transfer"}));
    EXPECT_EQ(test::storedRows(database(), "SELECT AC_NO, REF, BILL_NO FROM city ORDER BY ItemId"),
              (QStringList{"ac_no=HA0001 | ref=" + no + " | bill_no=" + no, "ac_no=HA0138 | ref=" + no + " | bill_no=" + no,
                           "ac_no=HA0138 | ref=" + no + " | bill_no=" + no,
                           "ac_no=HA0131 | ref=" + no + " | bill_no=" + no}));
    EXPECT_EQ(test::storedRows(database(), "SELECT Rcard, fldGuestName, fldCompany FROM tblMoneyReceipt"),
              QStringList{"rcard=" + no + " | fldguestname=MR. KARIM | fldcompany=ACME TRADING"});
    EXPECT_EQ(test::storedRows(database(), "SELECT roomno, Sname, ammount, trno, trbillno, regno FROM s1"),
              QStringList{"roomno=101 | sname=Adv. for booking no. " + no + " | ammount=700 | trno=" + no +
                          " | trbillno=" + no + " | regno=" + no});
}

// The registration form's advance button pressed again, on another function,
// while the dialog is open: the number label takes the new number, caption
// and tag, and the amount, the mode and the account picked stay; the Save
// then takes the advance on the new number, the receipt naming the host and
// company the form showed with it. An amount that is no number, with Enter,
// is told "Amount should be numeric." under "Error" and shows no mode.
TEST_F(AdvanceByKeys, TheAdvanceButtonPressedAgainReplacesTheNumberAndKeepsWhatWasTyped)
{
    const RegistrationResult a = registerFunction(database(), registrationOf(0), ctx);
    const RegistrationResult b = advanceKeysRegister("MR. O'HARA", "ACME TRADING");
    ASSERT_EQ(b.kind, RegistrationResult::Saved);
    const QString first = QString::number(a.functionNo), next = QString::number(b.functionNo);

    frmfunmaster& reg = advanceKeysRegistrationForm();
    const auto advanceButtonOn = [&](const QString& number) {
        reg.activateWindow();
        QApplication::setActiveWindow(reg.window());
        test::settle();
        ASSERT_NO_FATAL_FAILURE(advanceKeysPickFunction(reg, number));
        ASSERT_EQ(reg.txtfunctionno->text(), number);
        QTest::mouseClick(reg.cmdadv, Qt::LeftButton);
        test::settle();
    };
    advanceButtonOn(first);
    auto* d = advanceKeysFind<frmadvpayhallReg>();
    ASSERT_NE(d, nullptr);
    advanceKeysFront(*d);
    prompts.clear();
    typeAmount(*d, "12abc");
    EXPECT_EQ(prompts.texts(), QStringList{"Amount should be numeric."});
    EXPECT_EQ(prompts.lastTitle(), "Error");
    EXPECT_FALSE(d->optcash->isVisible());
    typeAmount(*d, "1001");
    clickMode(d->optcredit);
    pickByKeys(d->cbodata, "AMEX CREDIT CARD (CBL)");
    ASSERT_TRUE(d->cmdSave->isEnabled());

    advanceButtonOn(next);
    ASSERT_EQ(forms::findInstance(typeid(frmadvpayhallReg)), d);
    EXPECT_EQ(d->Label3->text(), next);
    EXPECT_EQ(d->Label3->property("tag").toString(), next);
    EXPECT_EQ(d->txtAmount->text(), "1001");
    EXPECT_TRUE(d->optcredit->isChecked());
    EXPECT_EQ(d->cbodata->currentText(), "AMEX CREDIT CARD (CBL)");
    EXPECT_TRUE(d->cmdSave->isEnabled());
    advanceKeysFront(*d);
    EXPECT_EQ(save(*d), QStringList{"Record has been saved successfully"});
    EXPECT_EQ(test::storedRows(database(), "SELECT bookingno, amount, paytype, fldOrigin FROM tblfunadvance"),
              QStringList{"bookingno=" + next + " | amount=1001 | paytype=Credit Card | fldorigin=FUNCTION"});
    EXPECT_EQ(test::storedRows(database(), "SELECT Rcard, fldGuestName, fldCompany, PayMode, OnAccountOf FROM "
                                           "tblMoneyReceipt"),
              QStringList{"rcard=" + next + " | fldguestname=MR. O'HARA | fldcompany=ACME TRADING | "
                          "paymode=AMEX CREDIT CARD (CBL) | onaccountof=AMEX CREDIT CARD (CBL)"});
}

// The registration form closed while its advance dialog stays open: a cash
// advance saved then still names on its receipt the host and company of the
// function the dialog was opened for, never nobody.
TEST_F(AdvanceByKeys, AReceiptAfterTheRegistrationFormClosedNamesTheFunctionsHost)
{
    const RegistrationResult registered = advanceKeysRegister("MR. KARIM", "ACME TRADING");
    ASSERT_EQ(registered.kind, RegistrationResult::Saved);
    const QString no = QString::number(registered.functionNo);
    frmfunmaster& reg = advanceKeysRegistrationForm();
    ASSERT_NO_FATAL_FAILURE(advanceKeysPickFunction(reg, no));
    QTest::mouseClick(reg.cmdadv, Qt::LeftButton);
    test::settle();
    reg.close();
    test::settle();
    auto* d = advanceKeysFind<frmadvpayhallReg>();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(forms::findInstance(typeid(frmfunmaster)), nullptr);
    advanceKeysFront(*d);
    typeAmount(*d, "1500.50");
    clickMode(d->optcash);
    EXPECT_EQ(save(*d), QStringList{"Record has been saved successfully"});
    EXPECT_EQ(receipts(), QStringList{"date=01/05/2026 | fldreceiptno=B202601050001 | fldguestname=MR. KARIM | "
                                      "fldcompany=ACME TRADING | roomno=0 | rcard=" + no +
                                      " | taka=1500.5 | takainword=One Thousand Five Hundred Taka Only | "
                                      "onaccountof= | paymode=Cash Payment | bankname= | checkdate=01/01/1900 | "
                                      "userid=CLERK"});
}

// The booking number shows on white. The account box stands beside the mode
// that fills it, where the clerk looks for it, and Bank Cheque after a mode
// leaves the emptied box where that mode put it.
TEST_F(AdvanceByKeys, TheAccountBoxStandsBesideTheModeThatFillsIt)
{
    frmadvpayhall& d = advanceOf(book(marriage()));
    EXPECT_TRUE(d.Label3->autoFillBackground());
    EXPECT_EQ(d.Label3->palette().color(QPalette::Window), QColor(Qt::white));
    typeAmount(d, "100");
    const auto besideOf = [&](QRadioButton* mode) {
        const int middle = d.cbodata->geometry().center().y();
        return middle >= mode->geometry().top() && middle <= mode->geometry().bottom();
    };
    for (QRadioButton* mode : {d.optcomcredit, d.optroomcredit, d.optcredit, d.optroomcredit}) {
        SCOPED_TRACE(mode->text().toStdString());
        clickMode(mode);
        ASSERT_TRUE(d.cbodata->isVisible());
        EXPECT_TRUE(besideOf(mode));
        clickMode(d.OptBankCheque);
        ASSERT_TRUE(d.cbodata->isVisible());
        EXPECT_EQ(d.cbodata->count(), 0);
        EXPECT_TRUE(besideOf(mode));
    }
}
