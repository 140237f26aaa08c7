// The older service update: one registration's lines of a date range, open
// or checked out, behind the ledger editor's access word; its amount boxes;
// the update's audit naming the searched registration; a deleted payment
// line taking its city rows.

#include "foliofixture.h"
#include "desktop/entry.h"
#include "accounts/cityposting.h"
#include "folio/linecorrection.h"
#include "folio/windows/frmserviceupdatenew.h"
#include "support/builders.h"
#include "support/captions.h"
#include "support/storedrows.h"
#include "support/windowtest.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>

using namespace hotel;
using namespace hotel::folio;

namespace {

const char* kRcard = "000000000015";

class ServiceUpdateNewTest : public FolioTest {
protected:
    qint64 line(const QDate& date, int close = 0, hotel::test::Taka amount = 1000, const char* code = "SR002")
    {
        test::FolioLineSpec l;
        l.room = 124;
        l.billno = QString::fromLatin1(kRcard);
        l.ammount = amount;
        const bool none = amount.value.isZero();
        l.service = none ? 0 : 150;
        l.tax = none ? Money() : 172.5_tk;
        l.credit = none ? 1000 : 0;
        l.scode = QString::fromLatin1(code);
        l.sname = QStringLiteral("Laundry");
        l.date = date;
        l.close = close;
        return test::addFolioLine(database(), l);
    }
    // The window unlocked by the access word and searched for registration 15.
    frmServiceUpdateNew& searched(const QDate& from, const QDate& to)
    {
        frmServiceUpdateNew& w = form<frmServiceUpdateNew>();
        w.txtPW->setText(QStringLiteral("palm"));
        w.txtPW_KeyPress();
        w.TextRoomNo->setText(QStringLiteral("15"));
        w.TextRoomNo_LostFocus();
        w.DTPicker1->setDate(from);
        w.DTPicker2->setDate(to);
        w.cmdShow_Click();
        return w;
    }
};

}  // namespace

TEST_F(ServiceUpdateNewTest, TheWindowCarriesItsCaptions)
{
    frmServiceUpdateNew& w = form<frmServiceUpdateNew>();
    const QStringList wrong = test::wrongCaptions(w, {{"", "Service Update Form"},
                                                      {"=", "Service Update"},
                                                      {"=", "Enter the registration #"},
                                                      {"=", "To"},
                                                      {"=", "PW :"},
                                                      {"=", "Gross : "},
                                                      {"=", "Amount : "},
                                                      {"=", "Service :"},
                                                      {"=", "VAT : "},
                                                      {"=", "Room : "},
                                                      {"=", "Credit : "},
                                                      {"=", "Bill # : "},
                                                      {"=", "Date : "},
                                                      {"=", "Restaurant : "},
                                                      {"=", "..."}});
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
    test::expectCaptions(&w, {{"", "Service Update Form"},
                              {"", "Room #"},
                              {"", "Date"},
                              {"", "Service Name"},
                              {"", "Gross"},
                              {"", "Amount"},
                              {"", "Service"},
                              {"", "Tax"},
                              {"", "ItemId"},
                              {"", "Credit"},
                              {"", "BillNo"}});
    for (const auto& [button, text] : std::initializer_list<std::pair<QPushButton*, const char*>>{
             {w.cmdShow, "&Show"}, {w.cmdRestaurant, "&Rest. Edit"}, {w.cmdSave, "&Update"},
             {w.Cmddelete, "&Delete"}, {w.cmdNew, "&Cancle"}, {w.cmdClose, "&Close"}})
        EXPECT_EQ(button->text(), text);
    EXPECT_EQ(w.DTPicker1->displayFormat(), "dd-MMM-yyyy");
    EXPECT_EQ(w.DTPicker2->displayFormat(), "dd-MMM-yyyy");
    EXPECT_EQ(w.DTPdateUpdate->displayFormat(), "MM/dd/yyyy");
    EXPECT_EQ(w.txtPW->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(w.txtPW->styleSheet().contains("lineedit-password-character: 35"));   // "#"
    // Ten columns on show, the meal periods in their order, none chosen.
    int shown = 0;
    for (int c = 0; c < w.MSFlexGridSearch->columnCount(); ++c)
        shown += w.MSFlexGridSearch->isColumnHidden(c) ? 0 : 1;
    EXPECT_EQ(shown, 10);
    ASSERT_EQ(w.txtDnln->count(), 4);
    EXPECT_EQ(w.txtDnln->itemText(0), "BREAKFAST");
    EXPECT_EQ(w.txtDnln->itemText(3), "SNACKS");
    EXPECT_EQ(w.txtDnln->currentIndex(), -1);
}

TEST_F(ServiceUpdateNewTest, TheAmountBoxesWorkOutServiceAndVatAndSplitAGrossBack)
{
    struct Case {
        const char* gross;
        int s, v;
        const char *amount, *service, *tax;
    } cases[] = {
        {"1322.5", 15, 15, "1000", "150", "172.5"},
        // (1 + s/100)(1 + v/100), not a fixed 1.3225: 1322.5 / 1.265.
        {"1322.5", 10, 15, "1045.45", "104.54", "172.5"},
        {"0", 10, 15, "0", "0", "0"},
        {"-1265", 10, 15, "-1000", "-100", "-165"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gross);
        const LineAmounts a = amountsOfGross(M(c.gross), c.s, c.v);
        EXPECT_EQ(a.amount, M(c.amount));
        EXPECT_EQ(a.service, M(c.service));
        EXPECT_EQ(a.tax, M(c.tax));
    }
    const LineAmounts net = amountsOfNet(M("200"), 10, 15);
    EXPECT_EQ(net.service, M("20"));
    EXPECT_EQ(net.tax, M("33"));
    // 10 % of 1000.149999 is 100.0149999: short of the half; 15 % of
    // 1100.159999 is 165.02399985.
    const LineAmounts fine = amountsOfNet(M("1000.149999"), 10, 15);
    EXPECT_EQ(fine.service, M("100.01"));
    EXPECT_EQ(fine.tax, M("165.02"));

    // The window reads srt2 (10 and 15 here) when it opens.
    frmServiceUpdateNew& w = form<frmServiceUpdateNew>();
    w.txtGross->setText(QStringLiteral("1322.5"));
    w.txtGross_LostFocus();
    EXPECT_EQ(w.txtAmount->text(), "1045.45");
    EXPECT_EQ(w.txtService->text(), "104.54");
    EXPECT_EQ(w.txtTax->text(), "172.5");
    w.txtAmount->setText(QStringLiteral("200"));
    w.txtAmount_LostFocus();
    EXPECT_EQ(w.txtService->text(), "20");
    EXPECT_EQ(w.txtTax->text(), "33");
    EXPECT_EQ(w.txtGross->text(), "1322.5");
    w.txtGross->setText(QStringLiteral("12a"));
    w.txtGross_LostFocus();
    EXPECT_EQ(shownMessagesOf(prompts).value(0), "Warning: Please enter the Numeric Kye...!!!");
    EXPECT_EQ(w.txtAmount->text(), "200");
    // The words name no box: the box is marked, keeps the focus and the text.
    for (const char* typed : {"12a", "0.005", "1e3", "10%", ""}) {
        SCOPED_TRACE(typed);
        prompts.clear();
        w.txtGross->setText(QString::fromLatin1(typed));
        w.txtGross_LostFocus();
        EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Warning: Please enter the Numeric Kye...!!!"});
        EXPECT_EQ(w.txtGross->text(), QString::fromLatin1(typed));
        EXPECT_TRUE(entry::isMarkedRefused(w.txtGross));
        EXPECT_EQ(w.txtAmount->text(), "200");
    }
    // A number past the bound the correction takes is refused naming the box
    // and that bound, not as no number at all.
    for (const char* typed : {"1000000000.01", "-1000000001", "5000000000"}) {
        SCOPED_TRACE(typed);
        prompts.clear();
        w.txtGross->setText(QString::fromLatin1(typed));
        const QString refusal = entry::typedRefusal(w.txtGross);
        EXPECT_TRUE(refusal.contains(QLatin1String("Gross"))) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(QLatin1String("1,000,000,000")) || refusal.contains(QLatin1String("1000000000")))
            << refusal.toStdString();
        w.txtGross_LostFocus();
        ASSERT_EQ(prompts.texts(), QStringList{refusal});
        EXPECT_TRUE(entry::isMarkedRefused(w.txtGross));
        EXPECT_EQ(w.txtAmount->text(), "200");
    }
    w.txtGross->setText(QStringLiteral("1000000000"));
    prompts.clear();
    w.txtGross_LostFocus();
    EXPECT_TRUE(prompts.shown().isEmpty());
    // Grouped digits are read whole: "1,322.5" is 1322.5, not 1.
    w.txtGross->setText(QStringLiteral("1,322.5"));
    w.txtGross_LostFocus();
    EXPECT_EQ(w.txtAmount->text(), "1045.45");
}

TEST_F(ServiceUpdateNewTest, TheSearchListsTheRegistrationsLinesOfTheRangeOpenOrCheckedOut)
{
    const qint64 before = line(QDate(2026, 12, 14));
    const qint64 open = line(QDate(2026, 12, 15));
    const qint64 closed = line(QDate(2026, 12, 17), 1);
    line(QDate(2026, 12, 18));
    EXPECT_EQ(everyLineOfRegistration(database(), kRcard, QDate(2026, 12, 15), QDate(2026, 12, 17)).size(), 2);

    frmServiceUpdateNew& w = searched(QDate(2026, 12, 15), QDate(2026, 12, 17));
    EXPECT_EQ(w.TextRoomNo->text(), kRcard);
    ASSERT_EQ(w.MSFlexGridSearch->rowCount(), 2);
    EXPECT_EQ(w.MSFlexGridSearch->item(0, 7)->text(), QString::number(open));
    EXPECT_EQ(w.MSFlexGridSearch->item(1, 7)->text(), QString::number(closed));
    // 1000 + 150 + 172.5 = 1322.5, half-even to the Taka.
    EXPECT_EQ(w.MSFlexGridSearch->item(0, 3)->text(), "1322");
    w.MSFlexGridSearch_Click(0);
    EXPECT_EQ(w.txtGross->text(), "1322");
    EXPECT_EQ(w.txtServiceRoom->currentText(), "124");
    EXPECT_EQ(w.LabelInvoice->text(), QString::number(open));
    (void)before;

    // An empty box becomes "0".
    w.TextRoomNo->clear();
    w.TextRoomNo_LostFocus();
    EXPECT_EQ(w.TextRoomNo->text(), "0");
}

TEST_F(ServiceUpdateNewTest, TheAccessWordUnlocksTheSearchAndLeavesTheChosenLinesActions)
{
    const qint64 id = line(QDate(2026, 12, 17));
    frmServiceUpdateNew& w = form<frmServiceUpdateNew>();
    EXPECT_FALSE(w.TextRoomNo->isEnabled());
    w.txtPW->setText(QStringLiteral("PAL"));
    w.txtPW_KeyPress();
    EXPECT_FALSE(w.TextRoomNo->isEnabled());
    searched(QDate(2026, 12, 17), QDate(2026, 12, 17));
    EXPECT_TRUE(w.TextRoomNo->isEnabled());
    EXPECT_TRUE(w.DTPicker1->isEnabled());
    w.MSFlexGridSearch_Click(0);
    w.txtAmount->setText(QStringLiteral("1200"));

    // A wrong word locks the search again; the line chosen before is still
    // the one Update rewrites.
    w.txtPW->setText(QStringLiteral("palms"));
    w.txtPW_KeyPress();
    EXPECT_FALSE(w.TextRoomNo->isEnabled());
    EXPECT_FALSE(w.MSFlexGridSearch->isEnabled());
    prompts.answer(ui::Answer::Yes);
    w.cmdSave_Click();
    EXPECT_EQ(money("SELECT ammount FROM s1 WHERE itemid = ?", {id}), M("1200"));
    RecordSet audit = row("tblAudit", "fldDetails = 'Service Update Form'");
    ASSERT_EQ(audit.rowCount(), 1);
    EXPECT_EQ(audit.text("fldAction"), QStringLiteral("Room No-%1, Item Name= Laundry").arg(kRcard));
    EXPECT_EQ(audit.text("fldWhat"), " Service Date=12/17/2026, Amount=1200, Service=150, VAT=172.5");
    EXPECT_EQ(database().scalar("SELECT ammount FROM S1Edit").toString(), "1000 -To- 1200");
    // The search ran again: no line is chosen until one is clicked.
    EXPECT_EQ(w.LabelInvoice->text(), "...");
    w.cmdSave_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Service Update Form'"), 1);
}

TEST_F(ServiceUpdateNewTest, DeletingACardPaymentTakesItsCityRowsAndAnEarlierDaysLineNeedsNoRight)
{
    const qint64 card = line(QDate(2026, 12, 17), 0, 0, "SP006");
    const qint64 old = line(QDate(2026, 12, 16));
    accounts::CityEntry e;
    e.acNo = QStringLiteral("HA0131");
    e.acName = QStringLiteral("AMEX CARD");
    e.by = QStringLiteral("CHARGE");
    e.dr = M("1000");
    e.date = QDate(2026, 12, 17);
    e.s1Id = card;
    e.sourceKind = accounts::source::folio();
    accounts::post(database(), {e, e});

    frmServiceUpdateNew& w = searched(QDate(2026, 12, 16), QDate(2026, 12, 17));
    ASSERT_EQ(w.MSFlexGridSearch->rowCount(), 2);
    w.MSFlexGridSearch_Click(0);
    ASSERT_EQ(w.LabelInvoice->text(), QString::number(card));
    prompts.answer(ui::Answer::Yes);
    w.Cmddelete_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE itemid = ?", {card}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM city WHERE S1Id = ?", {card}), 0);
    EXPECT_EQ(database().scalar("SELECT fldAction FROM tblAudit WHERE fldDetails = 'Service Delete Form'").toString(),
              QStringLiteral("Room No-%1, Item Name= Laundry").arg(kRcard));

    // A line of the day before, for a user without the back-date right:
    // updated on its own day, then deleted, each with its audit row.
    ASSERT_EQ(w.MSFlexGridSearch->rowCount(), 1);
    G().BackDateRight = 0;
    w.MSFlexGridSearch_Click(0);
    ASSERT_EQ(w.LabelInvoice->text(), QString::number(old));
    w.txtAmount->setText(QStringLiteral("900"));
    prompts.answer(ui::Answer::Yes);
    w.cmdSave_Click();
    EXPECT_EQ(money("SELECT ammount FROM s1 WHERE itemid = ?", {old}), M("900"));
    EXPECT_EQ(database().scalar("SELECT date FROM s1 WHERE itemid = ?", {old}).toDate(), QDate(2026, 12, 16));
    w.MSFlexGridSearch_Click(0);
    prompts.answer(ui::Answer::Yes);
    w.Cmddelete_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE itemid = ?", {old}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails IN ('Service Update Form', 'Service Delete Form')"), 3);
}

// It asks no right of its own: a user without the ledger's modify code
// opens it, locked until the access word is typed.
TEST_F(ServiceUpdateNewTest, ItOpensForAnyUserLockedByItsAccessWord)
{
    database().exec("UPDATE tbluser SET status = 'User', menu_Account = '' WHERE user_id = 'CLERK'");
    windows::open(QStringLiteral("frmServiceUpdateNew"));
    auto* w = static_cast<frmServiceUpdateNew*>(forms::findInstance(typeid(frmServiceUpdateNew)));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->TextRoomNo->isEnabled());
}

// The whole form run by real keys: the access word typed and taken at the
// key after it, the registration number typed and left by Enter, the
// pickers' Enter keys, a line clicked, its amount typed and left by Tab, and
// Update answered by Enter. The line read back whole changes only in what
// Update writes; the audit row carries the searched registration.
TEST_F(ServiceUpdateNewTest, TheFormRunByKeysRewritesOnlyWhatUpdateWrites)
{
    const qint64 id = line(QDate(2026, 12, 17));
    frmServiceUpdateNew& w = test::openForm<frmServiceUpdateNew>();
    QApplication::setActiveWindow(w.window());
    w.txtPW->setFocus();
    test::settle();
    QTest::keyClicks(w.txtPW, "palm");
    EXPECT_FALSE(w.TextRoomNo->isEnabled());  // the word is taken at the next key
    QTest::keyClick(w.txtPW, Qt::Key_Return);
    test::settle();
    ASSERT_TRUE(w.TextRoomNo->isEnabled());
    ASSERT_EQ(QApplication::focusWidget(), w.TextRoomNo);
    w.DTPicker1->setDate(QDate(2026, 12, 1));
    QTest::keyClicks(w.TextRoomNo, "15");
    QTest::keyClick(w.TextRoomNo, Qt::Key_Return);
    test::settle();
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(w.TextRoomNo->text(), kRcard);
    EXPECT_EQ(w.DTPicker1->date(), QDate(2026, 12, 17));
    EXPECT_EQ(w.DTPicker2->date(), QDate(2026, 12, 17));
    EXPECT_EQ(QApplication::focusWidget(), w.cmdShow);
    // Enter in the first picker sets the second to the workstation's day.
    w.DTPicker1->setFocus();
    test::settle();
    QTest::keyClick(w.DTPicker1, Qt::Key_Return);
    test::settle();
    EXPECT_EQ(w.DTPicker2->date(), QDate::currentDate());
    EXPECT_EQ(QApplication::focusWidget(), w.DTPicker2);
    w.DTPicker2->setDate(QDate(2026, 12, 17));
    QTest::keyClick(w.DTPicker2, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), w.cmdShow);
    QTest::keyClick(w.cmdShow, Qt::Key_Return);
    test::settle();
    ASSERT_EQ(w.MSFlexGridSearch->rowCount(), 1);
    const QString before = test::storedRows(database(), "SELECT * FROM s1 WHERE itemid = ?", {id}).value(0);
    QTest::mouseClick(w.MSFlexGridSearch->viewport(), Qt::LeftButton, {},
                      w.MSFlexGridSearch->visualItemRect(w.MSFlexGridSearch->item(0, 2)).center());
    test::settle();
    ASSERT_EQ(w.LabelInvoice->text(), QString::number(id));
    ASSERT_EQ(QApplication::focusWidget(), w.txtAmount);
    QTest::keyClick(w.txtAmount, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.txtAmount, "200");
    QTest::keyClick(w.txtAmount, Qt::Key_Tab);
    test::settle();
    EXPECT_EQ(w.txtService->text(), "20");  // srt2 here: 10 and 15
    EXPECT_EQ(w.txtTax->text(), "33");
    w.txtBillNo->setFocus();
    QTest::keyClick(w.txtBillNo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.txtBillNo, "V77");
    prompts.clear();
    QTest::mouseClick(w.cmdSave, Qt::LeftButton);
    test::settle();
    ASSERT_EQ(prompts.shown().size(), 1) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(prompts.shown()[0].text, "Are you sure to update the record...???");
    EXPECT_EQ(prompts.shown()[0].title, "Warning");
    EXPECT_EQ(prompts.shown()[0].defaultButton, ui::Answer::Yes);
    const QString after = test::storedRows(database(), "SELECT * FROM s1 WHERE itemid = ?", {id}).value(0);
    EXPECT_EQ(test::changedColumns(before, after),
              (QStringList{"ammount=1000 -> 200", "trno=NULL -> CLERK", "service=150 -> 20", "tax=172.5 -> 33",
                           "trbillno=NULL -> V77"}))
        << before.toStdString() << "\n"
        << after.toStdString();
    EXPECT_EQ(test::storedRows(database(), "SELECT fldDetails, fldAction, fldDate, fldUser, fldWhat FROM tblAudit"),
              QStringList{QStringLiteral("flddetails=Service Update Form | fldaction=Room No-%1, Item Name= Laundry | "
                                         "flddate=12/17/2026 | flduser=CLERK | "
                                         "fldwhat= Service Date=12/17/2026, Amount=200, Service=20, VAT=33")
                              .arg(kRcard)});
}

// Delete and Rest. Edit asked by their questions and answered No write
// nothing; Rest. Edit with no meal says so and puts the focus on the list.
TEST_F(ServiceUpdateNewTest, EachQuestionAnsweredNoWritesNothing)
{
    const qint64 id = line(QDate(2026, 12, 17));
    frmServiceUpdateNew& w = searched(QDate(2026, 12, 17), QDate(2026, 12, 17));
    QApplication::setActiveWindow(w.window());
    w.MSFlexGridSearch_Click(0);
    const QStringList before = test::storedRows(database(), "SELECT * FROM s1 WHERE itemid = ?", {id});
    prompts.clear();
    QTest::mouseClick(w.cmdRestaurant, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Warning: Please select the restaurant service...!!!"});
    EXPECT_EQ(QApplication::focusWidget(), w.txtDnln);
    w.txtDnln->setCurrentIndex(w.txtDnln->findText("SNACKS"));
    for (QPushButton* b : {w.cmdSave, w.Cmddelete, w.cmdRestaurant}) {
        SCOPED_TRACE(b->objectName().toStdString());
        prompts.clear();
        prompts.answer(ui::Answer::No);
        QTest::mouseClick(b, Qt::LeftButton);
        test::settle();
        ASSERT_EQ(prompts.shown().size(), 1) << prompts.texts().join(" | ").toStdString();
        EXPECT_EQ(prompts.shown()[0].text, b == w.Cmddelete ? "Are you sure to delete the record...???"
                                                            : "Are you sure to update the record...???");
        EXPECT_EQ(test::storedRows(database(), "SELECT * FROM s1 WHERE itemid = ?", {id}), before);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
    }
    // Answered Yes, the meal edit writes the meal word and its code, with the
    // service and VAT the amount box worked out when the first click left it
    // (srt2 here: 10 and 15).
    prompts.clear();
    QTest::mouseClick(w.cmdRestaurant, Qt::LeftButton);
    test::settle();
    EXPECT_EQ(database().scalar("SELECT Sname FROM s1 WHERE itemid = ?", {id}).toString(), "SNACKS");
    EXPECT_EQ(database().scalar("SELECT scode FROM s1 WHERE itemid = ?", {id}).toString(), "SS001");
    EXPECT_EQ(test::storedRows(database(), "SELECT fldDetails, fldWhat FROM tblAudit"),
              QStringList{"flddetails=Restaurant Update Form | fldwhat=Service Date=12/17/2026, Amount=1000, "
                          "Service=100, VAT=165"});
}

// The registration box left by each way a clerk leaves it: a number becomes
// twelve digits, an empty box "0", any other text stays as typed; none of
// them is a message.
TEST_F(ServiceUpdateNewTest, TheRegistrationBoxIsFormedHoweverItIsLeft)
{
    struct Case {
        const char *typed, *shown;
    };
    const Case cases[] = {{"15", "000000000015"}, {"", "0"}, {"12abc", "12abc"}, {"123456789012", "123456789012"}};
    for (const char* way : {"Tab", "Shift+Tab", "a click on the amount"})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(way) + " after '" + c.typed + "'");
            forms::unloadAll();
            frmServiceUpdateNew& w = test::openForm<frmServiceUpdateNew>();
            QApplication::setActiveWindow(w.window());
            w.txtPW->setFocus();
            QTest::keyClicks(w.txtPW, "PALM");
            QTest::keyClick(w.txtPW, Qt::Key_Return);
            test::settle();
            ASSERT_EQ(QApplication::focusWidget(), w.TextRoomNo);
            QTest::keyClicks(w.TextRoomNo, QString::fromLatin1(c.typed));
            prompts.clear();
            const std::string wy(way);
            if (wy == "Tab")
                QTest::keyClick(w.TextRoomNo, Qt::Key_Tab);
            else if (wy == "Shift+Tab")
                QTest::keyClick(w.TextRoomNo, Qt::Key_Backtab, Qt::ShiftModifier);
            else
                QTest::mouseClick(w.txtAmount, Qt::LeftButton);
            test::settle();
            EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
            EXPECT_EQ(w.TextRoomNo->text(), QString::fromLatin1(c.shown));
        }
}
// Opened, the form waits in the access-word box. The word guards the
// search alone: typed or mistyped, it switches the registration box and the
// range pickers (and, mistyped, the grid), never the line's date picker,
// which stays open throughout.
TEST_F(ServiceUpdateNewTest, ItOpensInTheAccessWordBoxWhichLocksTheSearchAlone)
{
    frmServiceUpdateNew& w = test::openForm<frmServiceUpdateNew>();
    QApplication::setActiveWindow(w.window());
    test::settle();
    ASSERT_EQ(QApplication::focusWidget(), w.txtPW);
    const auto states = [&w] {
        QStringList on;
        for (QWidget* c : std::initializer_list<QWidget*>{w.TextRoomNo, w.DTPicker1, w.DTPicker2, w.DTPdateUpdate})
            if (c->isEnabled())
                on << c->objectName();
        return on;
    };
    EXPECT_EQ(states(), QStringList({"DTPdateUpdate"}));
    QTest::keyClicks(w.txtPW, "palm");
    QTest::keyClick(w.txtPW, Qt::Key_Return);
    test::settle();
    EXPECT_EQ(states(), QStringList({"TextRoomNo", "DTPicker1", "DTPicker2", "DTPdateUpdate"}));
    w.txtPW->setFocus();
    test::settle();
    QTest::keyClick(w.txtPW, Qt::Key_X);   // "PALM" still: taken again
    QTest::keyClick(w.txtPW, Qt::Key_Y);   // "PALMX": locked
    test::settle();
    EXPECT_EQ(states(), QStringList({"DTPdateUpdate"}));
    EXPECT_FALSE(w.MSFlexGridSearch->isEnabled());
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join(" | ").toStdString();
}

// The gross box, entered by a click, is tinted like the amount boxes and
// shows its text red; a gross split back, however the box is left, turns
// the text black again; one refused keeps the box red with the focus. The
// line's text is blue.
TEST_F(ServiceUpdateNewTest, TheGrossBoxShowsRedWhileFocusedAndSplitsBackHoweverItIsLeft)
{
    const auto textColour = [](QWidget* w) { return w->palette().color(QPalette::Active, QPalette::Text); };
    for (const char* way : {"Tab", "Shift+Tab", "Enter", "a click on the bill number"}) {
        SCOPED_TRACE(way);
        forms::unloadAll();
        frmServiceUpdateNew& w = test::openForm<frmServiceUpdateNew>();
        QApplication::setActiveWindow(w.window());
        test::settle();
        EXPECT_EQ(textColour(w.txtSname), QColor(Qt::blue));
        EXPECT_EQ(entry::focusTint(w.txtGross), QColor(192, 192, 255));
        QTest::mouseClick(w.txtGross, Qt::LeftButton);
        test::settle();
        ASSERT_EQ(QApplication::focusWidget(), w.txtGross);
        EXPECT_EQ(textColour(w.txtGross), QColor(Qt::red));
        QTest::keyClicks(w.txtGross, "1322.5");
        const std::string wy(way);
        if (wy == "Tab")
            QTest::keyClick(w.txtGross, Qt::Key_Tab);
        else if (wy == "Shift+Tab")
            QTest::keyClick(w.txtGross, Qt::Key_Backtab, Qt::ShiftModifier);
        else if (wy == "Enter")
            QTest::keyClick(w.txtGross, Qt::Key_Return);
        else
            QTest::mouseClick(w.txtBillNo, Qt::LeftButton);
        test::settle();
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(" | ").toStdString();
        EXPECT_NE(QApplication::focusWidget(), w.txtGross);
        if (wy == "Enter") {
            EXPECT_EQ(QApplication::focusWidget(), w.cmdSave);
        }
        // srt2 here: 10 and 15.
        EXPECT_EQ(w.txtAmount->text(), "1045.45");
        EXPECT_EQ(w.txtService->text(), "104.54");
        EXPECT_EQ(w.txtTax->text(), "172.5");
        EXPECT_EQ(w.txtGross->text(), "1322.5");
        EXPECT_EQ(textColour(w.txtGross), QColor(Qt::black));
    }
    frmServiceUpdateNew& w = form<frmServiceUpdateNew>();
    QTest::mouseClick(w.txtGross, Qt::LeftButton);
    test::settle();
    QTest::keyClick(w.txtGross, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.txtGross, "12abc");
    prompts.clear();
    QTest::keyClick(w.txtGross, Qt::Key_Tab);
    test::settle();
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Warning: Please enter the Numeric Kye...!!!"});
    EXPECT_EQ(QApplication::focusWidget(), w.txtGross);
    EXPECT_EQ(textColour(w.txtGross), QColor(Qt::red));
}

// "&Cancle" with a line chosen and its boxes typed over: the form closes and
// a fresh one opens, locked, every box empty, waiting in the access-word box;
// nothing is written.
TEST_F(ServiceUpdateNewTest, CancleOpensAFreshFormAndWritesNothing)
{
    const qint64 id = line(QDate(2026, 12, 17));
    QPointer<frmServiceUpdateNew> old = &searched(QDate(2026, 12, 17), QDate(2026, 12, 17));
    QApplication::setActiveWindow(old->window());
    old->MSFlexGridSearch_Click(0);
    old->txtAmount->setText(QStringLiteral("5"));
    const QStringList before = test::storedRows(database(), "SELECT * FROM s1 WHERE itemid = ?", {id});
    QTest::mouseClick(old->cmdNew, Qt::LeftButton);
    test::settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    auto* w = static_cast<frmServiceUpdateNew*>(forms::findInstance(typeid(frmServiceUpdateNew)));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    QApplication::setActiveWindow(w->window());
    test::settle();
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(QApplication::focusWidget(), w->txtPW);
    EXPECT_FALSE(w->TextRoomNo->isEnabled());
    EXPECT_EQ(w->LabelInvoice->text(), "...");
    for (QLineEdit* box : {w->txtPW, w->TextRoomNo, w->txtAmount, w->txtService, w->txtTax, w->txtGross, w->txtBillNo,
                           w->txtCredit})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    // Its header and one empty row, disabled, as before the first search.
    ASSERT_EQ(w->MSFlexGridSearch->rowCount(), 1);
    for (int c = 0; c < w->MSFlexGridSearch->columnCount(); ++c)
        EXPECT_EQ(w->MSFlexGridSearch->item(0, c), nullptr) << c;
    EXPECT_FALSE(w->MSFlexGridSearch->isEnabled());
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM s1 WHERE itemid = ?", {id}), before);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
}
