// The field-edit log's report window: its captions, the state it opens in,
// what its options enable and the rows each choice prints.

#include "adminfixture.h"

#include "admin/logreports.h"
#include "admin/windows/frmuserreport.h"
#include "desktop/reportlaunch.h"
#include "reportengine/report.h"
#include "reportengine/reportlayout.h"
#include "support/captions.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QApplication>

using namespace hotel;

class EditLog : public AdminTest {
protected:
    void prepare() override
    {
        AdminTest::prepare();
        report::useReportDatabase(&database());
        report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
        report::setPrintHandler([](const report::ReportDocument&) { return true; });
        addUser("clerk1", "pw", "User");
    }
    void TearDown() override
    {
        forms::unloadAll();
        report::closePreviews();
        report::useReportDatabase(nullptr);
        report::setPrintHandler(nullptr);
        AdminTest::TearDown();
    }
    void logged(const QDate& day, const QString& user, const QString& module, const QString& field)
    {
        seed("INSERT INTO tblDataEditReport(fldDate, fldTime, fldReference, fldModule, fldFieldName, fldDataWas, "
             "fldDateUpdate, fldUserId) VALUES(?, '10:00', 'R1', ?, ?, 'was', '', ?)",
             {day, module, field, user});
    }
    // The changes a selection prints, as "user/module/field" in its order.
    QString printed(const admin::LogSelection& s)
    {
        QStringList out;
        RecordSet rs = database().query(s.sql, s.params);
        for (int r = 0; r < rs.rowCount(); ++r)
            out << variantText(rs.at(r, "fldUserId")) + "/" + variantText(rs.at(r, "fldModule")) + "/"
                    + variantText(rs.at(r, "fldFieldName"));
        return out.join(", ");
    }
};

TEST_F(EditLog, TheWindowShowsItsCaptions)
{
    frmUserReportSP& f = form<frmUserReportSP>();
    EXPECT_EQ(f.windowTitle(), "User Report");
    test::expectCaptions(&f, {{"", "Select The Parameter"},
                              {"date1st", "Date between"},
                              {"date2nd", "To"},
                              {"OptionAll", "All"},
                              {"OptCondition1st", "Condition 1st"},
                              {"OptCondition2nd", "Condition 2nd"},
                              {"OptCondition3rd", "Condition 3rd"},
                              {"OptCondition4th", "Condition 4th"},
                              {"CboUserId", "User Id"},
                              {"CboFormName2", "Form"},
                              {"CboField", "Field"},
                              {"cmdpreview", "&Preview"},
                              {"cmdExit", "&Close"}});
    EXPECT_EQ(f.date1st->displayFormat(), "dd-MMM-yyyy");
    EXPECT_EQ(f.date2nd->displayFormat(), "dd-MMM-yyyy");
}

// At opening "All" is chosen, the four frames are disabled and every box is
// empty; the user lists are upper case. A condition enables its own frame
// only and keeps what was chosen; "All" empties the boxes. Choosing a module
// lists its fields, typing one lists nothing new.
TEST_F(EditLog, TheOptionsEnableTheirFramesAndTheModuleListsItsFields)
{
    frmUserReportSP& f = form<frmUserReportSP>();
    EXPECT_TRUE(f.OptionAll->isChecked());
    EXPECT_EQ(f.date1st->date(), QDate(2024, 3, 15));
    EXPECT_EQ(f.date2nd->date(), QDate(2024, 3, 15));
    for (QGroupBox* frame : {f.Frame1, f.Frame2, f.Frame3, f.Frame4})
        EXPECT_FALSE(frame->isEnabled()) << frame->objectName().toStdString();
    for (QComboBox* c : {f.CboUserId, f.CboFormName2, f.CboUserId2, f.CboFormName3, f.CboFormName4, f.CboField})
        EXPECT_TRUE(c->currentText().isEmpty()) << c->objectName().toStdString();
    EXPECT_EQ(f.CboField->count(), 0);
    QStringList users;
    for (int i = 0; i < f.CboUserId->count(); ++i)
        users << f.CboUserId->itemText(i);
    EXPECT_EQ(users, (QStringList{"BOSS", "CLERK1"}));
    EXPECT_EQ(f.CboUserId2->count(), 2);
    EXPECT_EQ(f.CboFormName4->itemText(0), "Reservation Front");
    EXPECT_EQ(f.CboFormName4->itemText(1), "Registration Front");

    f.OptCondition_Click(1);
    f.CboUserId->setEditText("CLERK1");
    EXPECT_TRUE(f.Frame1->isEnabled());
    f.OptCondition_Click(4);
    EXPECT_FALSE(f.Frame1->isEnabled());
    EXPECT_TRUE(f.Frame4->isEnabled());
    EXPECT_EQ(f.CboUserId->currentText(), "CLERK1");

    f.CboFormName4->setCurrentIndex(1);
    f.CboFormName4_Click();
    ASSERT_EQ(f.CboField->count(), 14);
    EXPECT_EQ(f.CboField->itemText(0), "Discount");
    EXPECT_EQ(f.CboField->itemText(13), "Check Out Date");
    f.CboFormName4->setCurrentIndex(0);
    f.CboFormName4_Click();
    ASSERT_EQ(f.CboField->count(), 18);
    EXPECT_EQ(f.CboField->itemText(17), "Reservation Cancel");
    f.CboFormName4->setEditText("Registration front");
    EXPECT_EQ(f.CboField->count(), 18);
    // A module's whole name typed in and committed with Enter is typing, not
    // a pick: the list stays the reservation's.
    f.CboFormName4->setEditText(QString());
    QTest::keyClicks(f.CboFormName4, "Registration Front");
    QTest::keyClick(f.CboFormName4, Qt::Key_Return);
    EXPECT_EQ(f.CboFormName4->currentText(), "Registration Front");
    EXPECT_EQ(f.CboField->count(), 18);

    f.OptionAll_Click();
    for (QComboBox* c : {f.CboUserId, f.CboFormName4})
        EXPECT_TRUE(c->currentText().isEmpty()) << c->objectName().toStdString();
    for (QGroupBox* frame : {f.Frame1, f.Frame2, f.Frame3, f.Frame4})
        EXPECT_FALSE(frame->isEnabled()) << frame->objectName().toStdString();
}

TEST_F(EditLog, EachChoicePrintsItsRowsOfTheRange)
{
    const QDate d1(2024, 3, 1), d2(2024, 3, 10);
    logged(d1, "CLERK1", "Registration Front", "Person");
    logged(d1, "CLERK1", "Registration Front", "Taka");
    logged(d2, "BOSS", "Registration Front", "Person");
    logged(d2, "", "Reservation Front", "Person");
    logged(d2, "O'HARA", "Reservation Front", "No Post");
    logged(d2.addDays(1), "CLERK1", "Registration Front", "Person");
    using F = admin::EditFilter;
    EXPECT_EQ(printed(admin::dataEditSelection(d1, d2, F::All)),
              "CLERK1/Registration Front/Person, CLERK1/Registration Front/Taka, BOSS/Registration Front/Person, "
              "/Reservation Front/Person, O'HARA/Reservation Front/No Post");
    EXPECT_EQ(printed(admin::dataEditSelection(d1, d2, F::FieldInModule, "Registration Front", "Person")),
              "CLERK1/Registration Front/Person, BOSS/Registration Front/Person");
    EXPECT_EQ(printed(admin::dataEditSelection(d1, d2, F::FieldInModule, "Reservation Front", "No Post")),
              "O'HARA/Reservation Front/No Post");
    EXPECT_EQ(printed(admin::dataEditSelection(d1, d2, F::User, "O'HARA")), "O'HARA/Reservation Front/No Post");
    EXPECT_EQ(printed(admin::dataEditSelection(d1, d2, F::UserInModule, "CLERK1", "Registration Front")),
              "CLERK1/Registration Front/Person, CLERK1/Registration Front/Taka");
    EXPECT_EQ(printed(admin::dataEditSelection(d2, d2, F::Module, "Reservation Front")),
              "/Reservation Front/Person, O'HARA/Reservation Front/No Post");
    // An empty user id selects the changes logged without one, however the
    // empty box's text reaches the selection.
    EXPECT_EQ(printed(admin::dataEditSelection(d1, d2, F::User, QString())), "/Reservation Front/Person");
    EXPECT_EQ(printed(admin::dataEditSelection(d1, d2, F::User, QStringLiteral(""))), "/Reservation Front/Person");
    // A first date after the last one prints nothing; texts are used untrimmed.
    EXPECT_EQ(printed(admin::dataEditSelection(d2, d1, F::All)), "");
    EXPECT_EQ(printed(admin::dataEditSelection(d1, d2, F::User, "CLERK1 ")), "");
    EXPECT_EQ(admin::dataEditTitle(d1, d2), "Report Date From 01-Mar-2024 To 10-Mar-2024");

    // The window hands the report its template, title and the chosen rows.
    frmUserReportSP& f = form<frmUserReportSP>();
    f.date1st->setDate(d1);
    f.date2nd->setDate(d2);
    f.OptCondition_Click(1);
    f.CboUserId->setEditText(QString());
    f.cmdpreview_Click();
    const report::ReportRequest& r = report::lastRequest();
    EXPECT_EQ(r.templateName, "rptUserReport.rpt");
    EXPECT_EQ(r.windowTitle, "User Report...");
    EXPECT_EQ(report::formulaValue(r.formulas, "forDate"), "Report Date From 01-Mar-2024 To 10-Mar-2024");
    EXPECT_EQ(printed({r.selection, r.params}), "/Reservation Front/Person");
}

// The audit trail's print (User Report): an action, a form and a detail as
// long as the program writes them print whole, over more lines where they
// need them; none is cut to "###".
TEST_F(EditLog, TheUserReportPrintsEachActionWhole)
{
    const QDate day(2024, 3, 5);
    const struct {
        const char* form;
        const char* action;
        const char* what;
    } rows[] = {
        {"Service Entry Form", "Dayclose : 10:15:30 PM", "Dayclosed : 03/05/2024"},
        {"Split Bill", "Split Bill RegNo. : 202403050101(0000012345)", "Bill Preview Room No. : 101"},
        {"Reverse Check In", "Reverse Check Out RegNo. : 202403050102", "Shift ID : 2"},
        {"Rate Setting Form", "Frontoffice Service & Tax", "Service = 10.00, Tax = 15.00, Rate = 110.000000 $=Tk. 110"},
    };
    int id = 0;
    for (const auto& r : rows)
        seed("INSERT INTO tblAudit(fldId, fldDetails, fldAction, fldDate, fldTime, fldUser, fldWhat) "
             "VALUES(?, ?, ?, ?, '10:15:30 PM', 'BOSS', ?)",
             {++id, QString::fromLatin1(r.form), QString::fromLatin1(r.action), day, QString::fromLatin1(r.what)});
    frmUserReport& f = test::openForm<frmUserReport>();
    f.date1st->setDate(day);
    f.date2nd->setDate(day);
    f.OptionAll->click();
    f.cmdpreview->click();
    const report::ReportDocument& doc = report::lastDocument();
    ASSERT_EQ(doc.templateName, "rptAudit.rpt");
    ASSERT_GT(doc.pageCount(), 0);
    QString text;
    for (int p = 0; p < doc.pageCount(); ++p) {
        for (const report::ReportItem& item : doc.pages[p].items)
            EXPECT_FALSE(item.overflow) << item.text.toStdString();
        text += doc.pageText(p);
    }
    EXPECT_FALSE(text.contains("###")) << text.toStdString();
    for (const auto& r : rows)
        for (const char* t : {r.action, r.what})
            for (const QString& word : QString::fromLatin1(t).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                EXPECT_TRUE(text.contains(word)) << word.toStdString() << " of " << t;
}

// The audit trail's window by clicks and keys: "All" prints the range by
// row number; "Condition" starts on "User Id" with both boxes empty, a
// user typed with blanks and an apostrophe is found as trimmed, an empty
// one finds the rows written without a user; "Form Name" orders by date
// and user; "All" again empties both boxes; a first date after the last
// prints nothing.
TEST_F(EditLog, TheAuditTrailsChoicesByClicksAndKeysPrintTheirRowsInTheirOrder)
{
    const QDate d1(2024, 3, 1), d2(2024, 3, 10);
    const struct {
        int id;
        QDate day;
        const char* user;
        const char* form;
    } rows[] = {
        {1, d2, "ZED", "Booking Form"},        {2, d1, "O'HARA", "Booking Form"},
        {3, d1, "ANN", "Registration Form"},   {4, d2, "ANN", "Booking Form"},
        {5, d1, "", "Booking Form"},           {6, d2.addDays(1), "ANN", "Booking Form"},
    };
    for (const auto& r : rows)
        seed("INSERT INTO tblAudit(fldId, fldDetails, fldAction, fldDate, fldTime, fldUser, fldWhat) "
             "VALUES(?, ?, 'a', ?, '10:00:00 AM', ?, 'w')",
             {r.id, QString::fromLatin1(r.form), r.day, QString::fromLatin1(r.user)});
    frmUserReport& f = test::openForm<frmUserReport>();
    QApplication::setActiveWindow(f.window());
    f.date1st->setDate(d1);
    f.date2nd->setDate(d2);
    auto ids = [&] {
        QTest::mouseClick(f.cmdpreview, Qt::LeftButton);
        test::settle();
        const report::ReportRequest& r = report::lastRequest();
        EXPECT_EQ(r.templateName, "rptAudit.rpt");
        EXPECT_EQ(report::formulaValue(r.formulas, "forFromDate"), LongDate(f.date1st->date()));
        EXPECT_EQ(report::formulaValue(r.formulas, "forTodate"), LongDate(f.date2nd->date()));
        QStringList out;
        const RecordSet rs = database().query(r.selection, r.params);
        for (int i = 0; i < rs.rowCount(); ++i)
            out << variantText(rs.at(i, "fldId"));
        report::closePreviews();  // back to the window, as the clerk is
        QApplication::setActiveWindow(f.window());
        test::settle();
        return out.join(' ');
    };
    EXPECT_TRUE(f.OptionAll->isChecked());
    EXPECT_FALSE(f.CboUserId->isEnabled());
    EXPECT_EQ(ids(), "1 2 3 4 5");

    QTest::mouseClick(f.OptionConditional, Qt::LeftButton);
    test::settle();
    EXPECT_TRUE(f.OptionUserId->isChecked());
    EXPECT_TRUE(f.CboUserId->hasFocus());
    EXPECT_TRUE(f.CboUserId->currentText().isEmpty());
    EXPECT_FALSE(f.CboFormName->isEnabled());
    EXPECT_EQ(ids(), "5");  // an empty user: the rows written without one
    QTest::keyClicks(f.CboUserId, " O'HARA ");
    EXPECT_EQ(ids(), "2");

    QTest::mouseClick(f.OptionFormName, Qt::LeftButton);
    test::settle();
    EXPECT_TRUE(f.CboUserId->currentText().isEmpty());
    EXPECT_FALSE(f.CboUserId->isEnabled());
    EXPECT_TRUE(f.CboFormName->hasFocus());
    QTest::keyClicks(f.CboFormName, "Booking Form ");
    EXPECT_EQ(ids(), "5 2 4 1");  // by date, then user

    QTest::mouseClick(f.OptionAll, Qt::LeftButton);
    test::settle();
    EXPECT_TRUE(f.CboFormName->currentText().isEmpty());
    EXPECT_FALSE(f.OptionUserId->isChecked());
    EXPECT_FALSE(f.OptionFormName->isChecked());
    QTest::mouseClick(f.OptionConditional, Qt::LeftButton);
    test::settle();
    EXPECT_TRUE(f.CboUserId->currentText().isEmpty());
    EXPECT_TRUE(f.CboFormName->currentText().isEmpty());

    QTest::mouseClick(f.OptionAll, Qt::LeftButton);
    f.date1st->setDate(d2);
    f.date2nd->setDate(d1);
    EXPECT_EQ(ids(), "");
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// Down in an emptied list box reaches its first entry, as the clerk sees
// the list: at opening, after "All" and in the field list a module fills.
TEST_F(EditLog, DownInAnEmptyBoxTakesTheFirstEntry)
{
    frmUserReportSP& f = test::openForm<frmUserReportSP>();
    QApplication::setActiveWindow(f.window());
    const auto downFrom = [&](QRadioButton* option, QComboBox* c) {
        QTest::mouseClick(option, Qt::LeftButton);
        test::settle();
        c->setFocus();
        test::settle();
        EXPECT_EQ(c->currentText(), "") << c->objectName().toStdString();
        QTest::keyClick(c, Qt::Key_Down);
        test::settle();
        return c->currentText();
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "at opening" : "after All");
        EXPECT_EQ(downFrom(f.OptCondition1st, f.CboUserId), "BOSS");
        EXPECT_EQ(downFrom(f.OptCondition2nd, f.CboFormName2), "Reservation Front");
        EXPECT_EQ(downFrom(f.OptCondition3rd, f.CboUserId2), "BOSS");
        EXPECT_EQ(downFrom(f.OptCondition3rd, f.CboFormName3), "Reservation Front");
        EXPECT_EQ(downFrom(f.OptCondition4th, f.CboFormName4), "Reservation Front");
        // The pick lists the module's fields, the box empty: Down takes the first.
        ASSERT_EQ(f.CboField->count(), 18);
        EXPECT_EQ(downFrom(f.OptCondition4th, f.CboField), "Arrival Date");
        QTest::mouseClick(f.OptionAll, Qt::LeftButton);
        test::settle();
    }
}

// The audit trail's window opens at its design size (6165 x 4335 twips), and
// Down in its emptied user box reaches the first user listed, at opening, after
// "All" and after "Form Name" emptied it.
TEST_F(EditLog, TheAuditTrailsWindowKeepsItsSizeAndDownTakesTheFirstUser)
{
    frmUserReport& f = test::openForm<frmUserReport>();
    QApplication::setActiveWindow(f.window());
    test::settle();
    EXPECT_EQ(f.size(), QSize(411, 289));
    ASSERT_GT(f.CboUserId->count(), 1);
    const QString first = f.CboUserId->itemText(0);
    for (QRadioButton* before : {f.OptionConditional, f.OptionAll, f.OptionFormName}) {
        SCOPED_TRACE(before->text().toStdString());
        QTest::mouseClick(before, Qt::LeftButton);
        test::settle();
        if (!f.OptionConditional->isChecked()) {
            QTest::mouseClick(f.OptionConditional, Qt::LeftButton);
            test::settle();
        }
        QTest::mouseClick(f.OptionUserId, Qt::LeftButton);
        test::settle();
        ASSERT_TRUE(f.CboUserId->hasFocus());
        EXPECT_EQ(f.CboUserId->currentText(), "");
        QTest::keyClick(f.CboUserId, Qt::Key_Down);
        test::settle();
        EXPECT_EQ(f.CboUserId->currentText(), first);
    }
}
