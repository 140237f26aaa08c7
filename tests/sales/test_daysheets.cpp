#include "salesfixture.h"
#include "support/storedrows.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "reportengine/report.h"
#include "sales/daysheet.h"
#include "sales/windows/daysheetwindow.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QApplication>

using namespace hotel;
using namespace hotel::sales;
using ui::Answer;

// ---------------------------------------------------------------- the six descriptions

TEST(SheetDescriptions, TheSixSheetsAreDataOnOneEngine)
{
    struct Expected {
        const char* form;
        const char* caption;
        const char* table;
        const char* templ;
        int data;
        QList<int> dates;
        QList<int> inserts;
        bool emptyLoadOpensEditor;
        bool emptyRefreshClears;
        QStringList captions;
    };
    const Expected expected[] = {
        {"frmSalesReservation", "Sales Reservation Entry", "tblMActReservation", "rptMarketingReservation.rpt", 6,
         {3, 4}, {3, 4}, false, false,
         {"Sl.", "Reservation No.", "Company Name", "Arrivat Date", "Departure Date", "No of Rooms", "No of Nights"}},
        {"frmSalesBanquetLeads", "Sales Banquet Leads Entry", "tblMActBanquetLeads", "rptMarketingBanquetLeads.rpt", 4,
         {}, {3, 4}, true, false,
         {"Sl.", "Query received from", "Brief of the query", "Next course of action or follow up",
          "Tentantive or Confirmed"}},
        {"frmSalesCommentsOrObservations", "Sales Comments Or Observations Entry", "tblMActComments", "rptComments.rpt",
         1, {}, {1}, true, true, {"Sl.", "Comments or Observations"}},
        {"frmSalesOfferLetters", "Sales Offer Letters Entry", "tblMActOfferLetters", "rptOfferLetters.rpt", 4, {},
         {3, 4}, true, true,
         {"Sl.", "Person Name & Designation", "Company Name", "Discount Offered", "Next Course of action"}},
        {"frmSalesGuestEntertainments", "Sales Guest Entertainments Entry", "tblMActGuestEntertainment",
         "rptGuestEntertainment.rpt", 5, {}, {3, 4}, true, true,
         {"Sl.", "Person Name & Designation", "Company Name", "Type of Entertainment", "No. of Guests",
          "Next Course of action"}},
        {"frmSalesOtherActivities", "Sales Other Activities Entry", "tblMActOtherActivities", "rptOtherActivities.rpt",
         5, {}, {3, 4}, true, true,
         {"Sl.", "Person Name & Designation", "Company Name", "Type of Activities", "Brief Result",
          "Next Course of action"}},
    };
    ASSERT_EQ(sheets::all().size(), int(std::size(expected)));
    for (int i = 0; i < sheets::all().size(); ++i) {
        const SheetDescription& s = sheets::all()[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(e.form);
        EXPECT_EQ(s.form, e.form);
        EXPECT_EQ(s.caption, e.caption);
        EXPECT_EQ(s.table, e.table);
        EXPECT_EQ(s.templateName, e.templ);
        EXPECT_EQ(s.dataColumns(), e.data);
        EXPECT_EQ(s.dateColumns, e.dates);
        EXPECT_EQ(s.insertColumns, e.inserts);
        EXPECT_EQ(s.emptyLoadOpensEditor, e.emptyLoadOpensEditor);
        EXPECT_EQ(s.emptyRefreshClears, e.emptyRefreshClears);
        QStringList captions;
        for (const QString& c : s.captions())
            captions << c.trimmed();
        EXPECT_EQ(captions, e.captions);
    }
    // The spaces of a caption widen its column.
    EXPECT_EQ(sheets::reservation().captions()[2], "Company Name" + QString(20, ' '));
    EXPECT_EQ(sheets::comments().captions()[1], QString(15, ' ') + "Comments or Observations" + QString(100, ' '));
}

// ---------------------------------------------------------------- the engine's rows

class DayRows : public SalesTest {
protected:
    void TearDown() override
    {
        afterSerialsReadHook() = nullptr;
        SalesTest::TearDown();
    }
    const QDate day{2024, 3, 15};
    static GridLine line(qint64 loaded, QStringList cells, qint64 shown = 0)
    {
        return {loaded, std::move(cells), shown};
    }
    QString serials(const SheetDescription& s, const QDate& d)
    {
        QStringList l;
        for (const SheetEntry& e : loadDay(database(), s, d))
            l << QString::number(e.slNo);
        return l.join(',');
    }
};

// A new row is stored under the number the grid shows for it; only a number
// the day already holds (or another new row of the save took) is replaced,
// by the day's largest serial plus one, so that no stored entry is written
// over.
TEST_F(DayRows, NewRowsKeepTheGridsNumberUnlessTheDayHoldsIt)
{
    const SheetDescription& s = sheets::banquetLeads();
    struct Case {
        const char* name;
        QVector<GridLine> before;  // stored first by RAHIM
        QVector<GridLine> grid;    // then saved by KARIM
        QList<qint64> newSerials;
        const char* after;         // SlNo:QueryReceivedFrom:UserId, by serial
    };
    const Case cases[] = {
        {"an empty day keeps the shown numbers past a skipped row",
         {},
         {line(0, {"A", "", "X", ""}, 1), line(0, {"B", "", "", ""}, 2), line(0, {"C", "", "Y", ""}, 3)},
         {1, 3},
         "1:A:KARIM,3:C:KARIM"},
        {"a number another workstation stored meanwhile is not written over",
         {line(0, {"A", "", "X", ""}, 1), line(0, {"OTHER", "", "X", ""}, 2)},
         {line(1, {"A", "", "X", ""}, 1), line(0, {"B", "", "X", ""}, 2)},
         {3},
         "1:A:RAHIM,2:OTHER:RAHIM,3:B:KARIM"},
        {"the gap a delete left is taken by the row showing it",
         {line(0, {"A", "", "X", ""}, 1), line(0, {"C", "", "Y", ""}, 3)},
         {line(0, {"B", "", "X", ""}, 2)},
         {2},
         "1:A:RAHIM,2:B:KARIM,3:C:RAHIM"},
        {"a row showing no number takes the largest plus one",
         {line(0, {"A", "", "X", ""}, 1), line(0, {"C", "", "Y", ""}, 3)},
         {line(1, {"A", "", "X", ""}, 1), line(3, {"C", "", "Y", ""}, 3), line(0, {"D", "", "Z", ""})},
         {4},
         "1:A:RAHIM,3:C:RAHIM,4:D:KARIM"},
        {"a held number moved on does not take the next row's number",
         {line(0, {"A", "", "X", ""}, 1)},
         {line(0, {"B", "", "X", ""}, 1), line(0, {"C", "", "X", ""}, 2)},
         {2, 3},
         "1:A:RAHIM,2:B:KARIM,3:C:KARIM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        database().exec("DELETE FROM tblMActBanquetLeads");
        if (!c.before.isEmpty())
            saveDay(database(), s, day, c.before, "RAHIM");
        const SheetSaveResult r = saveDay(database(), s, day, c.grid, "KARIM");
        EXPECT_EQ(r.newSerials, c.newSerials);
        QStringList rows;
        const RecordSet rs = database().query(
            "SELECT SlNo, QueryReceivedFrom, UserId FROM tblMActBanquetLeads WHERE EntryDate = ? ORDER BY SlNo", {day});
        for (RecordSet row = rs; !row.eof(); row.moveNext())
            rows << QString("%1:%2:%3").arg(row.integer("SlNo")).arg(row.text("QueryReceivedFrom"), row.text("UserId"));
        EXPECT_EQ(rows.join(','), c.after);
    }
    // Another day numbers from 1.
    saveDay(database(), s, day.addDays(1), {line(0, {"", "", "X", ""})}, "RAHIM");
    EXPECT_EQ(serials(s, day.addDays(1)), "1");
}

TEST_F(DayRows, LoadedRowsAreWrittenBackWholeWithTheirUserAndNewOnesOnlyWithAnInsertColumn)
{
    const SheetDescription& s = sheets::reservation();
    saveDay(database(), s, day, {line(0, {"R1", "ACME", "03/20/2024", "", "2", "3"})}, "KARIM");
    RecordSet rs = database().query("SELECT * FROM tblMActReservation");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.date("ArrivalDate"), QDate(2024, 3, 20));
    EXPECT_TRUE(rs.isNull("DepartureDate"));
    const SheetSaveResult r = saveDay(database(), s, day,
                                      {line(1, {"", "", "", "", "", ""}), line(0, {"R2", "ZETA", "", "", "1", "1"})},
                                      "RAHIM");
    EXPECT_EQ(r.lines, 2);
    EXPECT_EQ(r.rewritten, 1);
    EXPECT_EQ(r.inserted, 0);  // no date: not worth storing
    rs = database().query("SELECT * FROM tblMActReservation");
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text("RegNo"), "");   // emptied, not deleted
    EXPECT_EQ(rs.text("UserId"), "KARIM");
    EXPECT_TRUE(rs.isNull("ArrivalDate"));
}

// A loaded entry another workstation deleted is not brought back.
TEST_F(DayRows, AnEntryDeletedMeanwhileIsNotWrittenAgain)
{
    const SheetDescription& s = sheets::comments();
    saveDay(database(), s, day, {line(0, {"ONE"}), line(0, {"TWO"})}, "RAHIM");
    deleteEntry(database(), s, day, 1);
    const SheetSaveResult r = saveDay(database(), s, day, {line(1, {"ONE AGAIN"}), line(2, {"TWO"})}, "RAHIM");
    EXPECT_EQ(r.rewritten, 1);
    EXPECT_EQ(serials(s, day), "2");
}

// Both grids show their new row as "1".
TEST_F(DayRows, TwoWorkstationsAddingToOneDayGetDifferentSerials)
{
    const SheetDescription& s = sheets::comments();
    std::atomic<bool> firstRead{false};
    afterSerialsReadHook() = [&] {
        if (firstRead.exchange(true))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    };
    std::thread other([&] {
        while (!firstRead.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        try {
            auto second = Database::open(settings());
            saveDay(*second, s, day, {line(0, {"FROM B"}, 1)}, "KARIM");
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    });
    saveDay(database(), s, day, {line(0, {"FROM A"}, 1)}, "RAHIM");
    other.join();
    EXPECT_EQ(serials(s, day), "1,2");
}

TEST_F(DayRows, ALoadIsOneQueryAndASaveDoesNotGrowWithItsRows)
{
    const SheetDescription& s = sheets::guestEntertainments();
    QVector<GridLine> lines;
    auto build = [&](int n) {
        database().exec("DELETE FROM tblMActGuestEntertainment");
        QVector<GridLine> stored;
        for (int i = 0; i < n; ++i)
            stored << line(0, {"P", "C", "DINNER", "4", "CALL"});
        saveDay(database(), s, day, stored, "RAHIM");
        // The grid as a load shows it, and as many rows added.
        lines.clear();
        for (const SheetEntry& e : loadDay(database(), s, day))
            lines << line(e.slNo, {"P", "C", "LUNCH", "2", "CALL"});
        for (int i = 0; i < n; ++i)
            lines << line(0, {"Q", "D", "TEA", "1", ""});
    };
    test::expectSameStatementCount(database(), build, [&] { saveDay(database(), s, day, lines, "RAHIM"); }, 3, 30);
    const qint64 before = database().statementCount();
    EXPECT_EQ(loadDay(database(), s, day).size(), 60);
    EXPECT_EQ(database().statementCount() - before, 1);
}

// ---------------------------------------------------------------- the window

class Sheet : public DayRows {
protected:
    template <class T>
    T& sheet()
    {
        return form<T>();
    }
    // An Alt letter pressed on the active window, held as long as a pressed
    // access key shows before it clicks its button.
    static void pressAccessKey(QWidget& w, Qt::Key key)
    {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        QApplication::setActiveWindow(w.window());
        QT_WARNING_POP
        test::settle();
        QTest::keyClick(&w, key, Qt::AltModifier);
        QTest::qWait(250);
        test::settle();
    }
    // Types into the current text cell and confirms with Enter.
    static void typeEnter(DaySheetWindow& f, const QString& text)
    {
        f.txtGrid->setText(text);
        f.txtGrid_KeyPress();
    }
};

TEST_F(Sheet, OpensOnTheBusinessDateWithOnlyRefreshNewRowAndClose)
{
    frmSalesReservation& f = sheet<frmSalesReservation>();
    EXPECT_EQ(f.windowTitle(), "Sales Reservation Entry");
    EXPECT_EQ(f.DtpEntryDate->date(), day);
    EXPECT_EQ(f.lblSysDate->text(), "03/15/2024");
    EXPECT_FALSE(f.fraCheckOut->isEnabled());
    EXPECT_FALSE(f.TxtFind->isEnabled());
    for (QPushButton* b : {f.Cmddelete, f.cmdadd, f.cmdprint})
        EXPECT_FALSE(b->isEnabled()) << qPrintable(b->objectName());
    for (QPushButton* b : {f.cmdRefresh, f.cmdNewRow, f.cmdClose})
        EXPECT_TRUE(b->isEnabled()) << qPrintable(b->objectName());
    EXPECT_EQ(f.Cols(), 7);
    EXPECT_EQ(f.TextMatrix(0, 3), "Arrivat Date");
    EXPECT_EQ(f.TextMatrix(1, 0), "1");
}

// Each header caption, in the header's own letters, fits its column with its
// spaces: none is cut or wrapped onto a second line.
TEST_F(Sheet, EverySheetsCaptionsFitTheirColumns)
{
    for (const SheetDescription& s : sheets::all()) {
        SCOPED_TRACE(s.form.toStdString());
        ASSERT_TRUE(windows::open(s.form));
        DaySheetWindow* f = nullptr;
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == s.form)
                f = qobject_cast<DaySheetWindow*>(w);
        ASSERT_NE(f, nullptr);
        const QStringList captions = s.captions();
        for (int c = 0; c < f->Cols(); ++c) {
            const QTableWidgetItem* head = f->msgCheckOut->item(0, c);
            ASSERT_NE(head, nullptr);
            EXPECT_GE(f->msgCheckOut->columnWidth(c), QFontMetrics(head->font()).horizontalAdvance(captions[c]))
                << qPrintable(captions[c]);
        }
        f->cmdClose_Click();
    }
}

TEST_F(Sheet, AnEmptyDayOpensTheEditorOnlyWhereTheDescriptionSaysSo)
{
    {
        frmSalesReservation& f = sheet<frmSalesReservation>();
        f.DtpEntryDate_KeyDown();
        EXPECT_EQ(f.lblRoomQuantity->text(), " Total Record = 0");
        EXPECT_EQ(f.Rows(), 2);
        EXPECT_TRUE(f.txtGrid->isHidden());
        EXPECT_FALSE(f.Cmddelete->isEnabled());
        EXPECT_TRUE(f.cmdadd->isEnabled());
    }
    frmSalesBanquetLeads& b = sheet<frmSalesBanquetLeads>();
    b.Cmddelete->setEnabled(true);
    b.DtpEntryDate_KeyDown();
    EXPECT_FALSE(b.txtGrid->isHidden());
    EXPECT_EQ(b.Row(), 1);
    EXPECT_EQ(b.Col(), 1);
    EXPECT_TRUE(b.Cmddelete->isEnabled());  // kept as it was
}

TEST_F(Sheet, EnterUpperCasesAndMovesAlongTheRowWhileAClickKeepsTheCase)
{
    frmSalesReservation& f = sheet<frmSalesReservation>();
    f.DtpEntryDate_KeyDown();
    f.setCurrentCell(1, 1);
    typeEnter(f, "  r-101 ");
    EXPECT_EQ(f.TextMatrix(1, 1), "R-101");
    EXPECT_EQ(f.Col(), 2);
    f.txtGrid->setText("acme ltd");
    f.setCurrentCell(1, 5);  // left by a click
    EXPECT_EQ(f.TextMatrix(1, 2), "acme ltd");
    // Through the date columns with Enter: the empty cells take the
    // workstation's date, not the business date.
    f.setCurrentCell(1, 2);
    f.txtGrid_KeyPress();
    EXPECT_EQ(f.Col(), 3);
    EXPECT_FALSE(f.dtpGrid->isHidden());
    EXPECT_TRUE(f.txtGrid->isHidden());
    f.dtpGrid->setDate(QDate(2024, 3, 20));
    f.dtpGrid_KeyDown();
    EXPECT_EQ(f.TextMatrix(1, 3), "03/20/2024");
    f.dtpGrid_KeyDown();
    EXPECT_EQ(f.TextMatrix(1, 4), QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
    EXPECT_NE(QDate::currentDate(), day) << "the fixture's business date must differ from the clock's";
    EXPECT_EQ(f.Col(), 5);
    EXPECT_FALSE(f.txtGrid->isHidden());
    f.setCurrentCell(1, 6);
    typeEnter(f, "3");
    EXPECT_EQ(f.Col(), 1);  // back to the first column, no row added
    EXPECT_EQ(f.Rows(), 2);
}

TEST_F(Sheet, TheOnlyColumnKeepsItsEditorOnEnter)
{
    frmSalesCommentsOrObservations& f = sheet<frmSalesCommentsOrObservations>();
    f.DtpEntryDate_KeyDown();
    typeEnter(f, "good view");
    EXPECT_EQ(f.TextMatrix(1, 1), "GOOD VIEW");
    EXPECT_EQ(f.Row(), 1);
    EXPECT_EQ(f.Col(), 1);
    EXPECT_FALSE(f.txtGrid->isHidden());
    f.setCurrentCell(1, 0);  // the serial column opens no editor
    EXPECT_EQ(f.TextMatrix(1, 0), "1");
}

// A click into another cell while editing: the editor takes the focus back
// with the cell's text selected, so that typing replaces it.
TEST_F(Sheet, AClickIntoAnotherCellSelectsItsTextForTyping)
{
    ASSERT_TRUE(windows::open("frmSalesOfferLetters"));
    frmSalesOfferLetters& f = sheet<frmSalesOfferLetters>();
    QApplication::processEvents();
    f.DtpEntryDate_KeyDown();
    typeEnter(f, "val 1");
    typeEnter(f, "val 2");
    ASSERT_EQ(f.Col(), 3);
    QTableWidget* g = f.msgCheckOut;
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(1, 2)).center());
    EXPECT_EQ(f.Col(), 2);
    EXPECT_TRUE(f.txtGrid->hasFocus());
    EXPECT_EQ(f.txtGrid->selectedText(), "VAL 2");
    QTest::keyClicks(f.txtGrid, "changed co");
    QTest::keyClick(f.txtGrid, Qt::Key_Return);
    EXPECT_EQ(f.TextMatrix(1, 2), "CHANGED CO");
}

// Reloading after typing: what the editor held belongs to the old grid and
// is written into no cell of the new one.
TEST_F(Sheet, EditorsAreResetWhenTheDayIsLoadedAgain)
{
    saveDay(database(), sheets::banquetLeads(), day, {line(0, {"KEEP", "B", "X", ""})}, "RAHIM");
    ASSERT_TRUE(windows::open("frmSalesBanquetLeads"));
    frmSalesBanquetLeads& f = sheet<frmSalesBanquetLeads>();
    f.DtpEntryDate_KeyDown();
    f.txtGrid->setText("STALE");
    f.cmdRefresh_Click();
    f.setCurrentCell(1, 2);
    EXPECT_EQ(f.TextMatrix(1, 1), "KEEP");
    f.cmdadd_Click();
    EXPECT_EQ(text("SELECT QueryReceivedFrom FROM tblMActBanquetLeads"), "KEEP");
    // Typed into the open editor, then Alt+R: Enter in the editor afterwards
    // writes nothing into the refreshed rows.
    QTest::keyClick(f.DtpEntryDate, Qt::Key_Return);
    ASSERT_TRUE(f.txtGrid->isVisible());
    QTest::keyClicks(f.txtGrid, "stale");
    pressAccessKey(f, Qt::Key_R);
    EXPECT_TRUE(f.txtGrid->isHidden());
    QTest::keyClick(f.txtGrid, Qt::Key_Return);
    EXPECT_EQ(f.TextMatrix(1, 1), "KEEP");
    f.cmdadd_Click();
    EXPECT_EQ(text("SELECT QueryReceivedFrom FROM tblMActBanquetLeads"), "KEEP");
}

TEST_F(Sheet, SaveCountsEveryRowAndStoresOnlyThoseWorthStoring)
{
    frmSalesOfferLetters& f = sheet<frmSalesOfferLetters>();
    f.DtpEntryDate_KeyDown();
    typeEnter(f, "mr kamal, gm");
    f.setCurrentCell(1, 4);
    typeEnter(f, "call again");
    f.cmdNewRow_Click();
    f.cmdNewRow_Click();
    f.setCurrentCell(3, 1);
    typeEnter(f, "only a person");
    EXPECT_EQ(f.TextMatrix(3, 0), "3");
    prompts.clear();
    f.cmdadd_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"Record is Save/Updated for all: 3"}));
    EXPECT_EQ(prompts.lastTitle(), "Save/Update ");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMActOfferLetters"), 1);
    EXPECT_EQ(text("SELECT NextFollowup FROM tblMActOfferLetters"), "CALL AGAIN");
    EXPECT_EQ(text("SELECT UserId FROM tblMActOfferLetters"), "RAHIM");
    // The grid is cleared and shut until a day is loaded again.
    EXPECT_EQ(f.Rows(), 2);
    EXPECT_FALSE(f.msgCheckOut->isEnabled());
    EXPECT_FALSE(f.cmdadd->isEnabled());
    EXPECT_FALSE(f.TxtFind->isEnabled());
    EXPECT_EQ(f.lblRoomQuantity->text(), "Total Record");
    f.cmdNewRow_Click();
    EXPECT_EQ(f.Rows(), 2);
}

// The reservation leads of a day: a row passed along by Enter takes the
// picker's day in both date cells; a row whose departure cell was never
// entered stores no departure; a row with no date is counted by Save and not
// stored. The preview lists the stored rows by serial number.
TEST_F(Sheet, TheReservationLeadsStoreARowOnlyWithADate)
{
    frmSalesReservation& f = sheet<frmSalesReservation>();
    f.DtpEntryDate_KeyDown();
    f.setCurrentCell(1, 1);
    typeEnter(f, "r-15");
    typeEnter(f, "acme");
    ASSERT_EQ(f.Col(), 3);
    EXPECT_FALSE(f.dtpGrid->isHidden());
    f.dtpGrid_KeyDown();
    f.dtpGrid_KeyDown();
    ASSERT_EQ(f.Col(), 5);
    typeEnter(f, "2");
    typeEnter(f, "3 nights");
    EXPECT_EQ(f.Col(), 1);

    f.cmdNewRow_Click();
    f.setCurrentCell(2, 1);
    typeEnter(f, "r-16");
    typeEnter(f, "zeta");
    f.dtpGrid->setDate(QDate(2024, 4, 1));
    f.setCurrentCell(2, 5);  // left by a click: the arrival only
    f.cmdNewRow_Click();
    f.setCurrentCell(3, 1);
    f.txtGrid->setText("r-17 ");
    f.setCurrentCell(3, 2);
    f.txtGrid->setText("beta");
    f.setCurrentCell(3, 5);  // no date cell entered
    prompts.clear();
    f.cmdadd_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"Record is Save/Updated for all: 3"}));
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT SlNo, RegNo, Com_Name, ArrivalDate, DepartureDate, NoOfRooms, NoOfNights, EntryDate, "
                               "UserId FROM tblMActReservation ORDER BY SlNo"),
              QStringList({QStringLiteral("slno=1 | regno=R-15 | com_name=ACME | arrivaldate=%1 | departuredate=%1 | "
                                          "noofrooms=2 | noofnights=3 NIGHTS | entrydate=03/15/2024 | userid=RAHIM")
                               .arg(QDate::currentDate().toString("MM/dd/yyyy")),
                           QStringLiteral("slno=2 | regno=R-16 | com_name=ZETA | arrivaldate=04/01/2024 | "
                                          "departuredate=NULL | noofrooms= | noofnights= | entrydate=03/15/2024 | "
                                          "userid=RAHIM")}));
    f.DtpEntryDate_KeyDown();
    f.cmdprint_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptMarketingReservation.rpt");
    EXPECT_EQ(report::lastRequest().windowTitle, "Sales Report");
    EXPECT_TRUE(report::lastRequest().formulas.isEmpty());
    QStringList serials;
    const RecordSet listed = database().query(report::lastRequest().selection, report::lastRequest().params);
    for (const RecordRow& r : listed.each())
        serials << r.text("SlNo");
    EXPECT_EQ(serials, QStringList({"1", "2"}));
}

// The picker moved to another day after loading: Save writes the day loaded.
TEST_F(Sheet, SaveAfterChangingThePickerWritesTheLoadedDay)
{
    frmSalesOtherActivities& f = sheet<frmSalesOtherActivities>();
    f.DtpEntryDate_KeyDown();
    f.setCurrentCell(1, 3);
    typeEnter(f, "seminar");
    f.DtpEntryDate->setDate(day.addDays(5));
    f.cmdadd_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMActOtherActivities WHERE EntryDate = ?", {day}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMActOtherActivities WHERE EntryDate = ?", {day.addDays(5)}), 0);
}

// After a delete the grid holds one blank row numbered 1: saving it must not
// blank the stored entry 1.
TEST_F(Sheet, DeleteThenSaveLeavesTheOtherEntriesAlone)
{
    saveDay(database(), sheets::comments(), day, {line(0, {"FIRST"}), line(0, {"SECOND"})}, "RAHIM");
    frmSalesCommentsOrObservations& f = sheet<frmSalesCommentsOrObservations>();
    f.DtpEntryDate_KeyDown();
    EXPECT_EQ(f.lblRoomQuantity->text(), " Total Record = 2");
    f.setCurrentCell(2, 1);
    prompts.answer(Answer::Yes);
    f.Cmddelete_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"Do you want to delete the record...???", "Record is deleted...!!"}));
    EXPECT_EQ(prompts.shown()[0].defaultButton, Answer::No);
    EXPECT_EQ(f.Rows(), 2);
    EXPECT_EQ(f.TextMatrix(1, 0), "1");
    f.cmdadd_Click();
    EXPECT_EQ(text("SELECT Comments FROM tblMActComments WHERE SlNo = 1"), "FIRST");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMActComments"), 1);
}

// Delete of a row that is not stored (added by New Row, or deleted by
// another workstation meanwhile) asks, deletes no entry, says "Record is
// deleted...!!" and clears the grid; a row with an empty first column is
// refused before the question.
TEST_F(Sheet, DeleteOfARowNotStoredAsksAndTouchesNoEntry)
{
    saveDay(database(), sheets::comments(), day, {line(0, {"FIRST"}), line(0, {"SECOND"})}, "RAHIM");
    frmSalesCommentsOrObservations& f = sheet<frmSalesCommentsOrObservations>();
    const QStringList asked = {"Do you want to delete the record...???", "Record is deleted...!!"};
    f.DtpEntryDate_KeyDown();
    f.cmdNewRow_Click();
    EXPECT_EQ(f.TextMatrix(3, 0), "3");
    f.setCurrentCell(3, 1);
    typeEnter(f, "not saved");
    prompts.answer(Answer::Yes);
    f.Cmddelete_Click();
    EXPECT_EQ(prompts.texts(), asked);
    EXPECT_EQ(f.Rows(), 2);
    EXPECT_EQ(serials(sheets::comments(), day), "1,2");
    prompts.clear();
    f.DtpEntryDate_KeyDown();
    database().exec("DELETE FROM tblMActComments WHERE SlNo = 2");  // another workstation
    f.setCurrentCell(2, 1);
    prompts.answer(Answer::Yes);
    f.Cmddelete_Click();
    EXPECT_EQ(prompts.texts(), asked);
    EXPECT_EQ(serials(sheets::comments(), day), "1");
    prompts.clear();
    f.DtpEntryDate_KeyDown();
    f.setCurrentCell(1, 1);
    typeEnter(f, "");
    f.Cmddelete_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"There is no record to delete...!!!"}));
    EXPECT_EQ(serials(sheets::comments(), day), "1");
}

// A day whose entries are numbered 1, 2 and 4, loaded with Alt+R and Enter:
// the serials as stored, the count of rows, the editor on the first entry.
TEST_F(Sheet, ADayWithAGapShowsItsSerialsAsStored)
{
    saveDay(database(), sheets::comments(), day, {line(0, {"ONE"}, 1), line(0, {"TWO"}, 2), line(0, {"FOUR"}, 4)},
            "RAHIM");
    ASSERT_TRUE(windows::open("frmSalesCommentsOrObservations"));
    frmSalesCommentsOrObservations& f = sheet<frmSalesCommentsOrObservations>();
    pressAccessKey(f, Qt::Key_R);
    EXPECT_EQ(f.lblRoomQuantity->text(), " Total Record = 3");
    EXPECT_TRUE(f.DtpEntryDate->hasFocus());
    QTest::keyClick(f.DtpEntryDate, Qt::Key_Return);
    ASSERT_EQ(f.Rows(), 4);
    QStringList shown;
    for (int r = 1; r < f.Rows(); ++r)
        shown << f.TextMatrix(r, 0) + ":" + f.TextMatrix(r, 1);
    EXPECT_EQ(shown, QStringList({"1:ONE", "2:TWO", "4:FOUR"}));
    EXPECT_EQ(f.lblRoomQuantity->text(), " Total Record = 3");
    EXPECT_TRUE(f.txtGrid->isVisible());
    EXPECT_EQ(f.txtGrid->text(), "ONE");
    EXPECT_TRUE(f.Cmddelete->isEnabled());
}

TEST_F(Sheet, FindGoesToTheWholeSerialNumber)
{
    QVector<GridLine> lines;
    for (int i = 0; i < 13; ++i)
        lines << line(0, {QString("C%1").arg(i + 1)});
    saveDay(database(), sheets::comments(), day, lines, "RAHIM");
    frmSalesCommentsOrObservations& f = sheet<frmSalesCommentsOrObservations>();
    f.DtpEntryDate_KeyDown();
    f.TxtFind->setText(" 3 ");
    f.TxtFind_KeyPress();
    EXPECT_EQ(f.Row(), 3);
    f.TxtFind->setText("13");
    f.TxtFind_KeyPress();
    EXPECT_EQ(f.Row(), 13);
    f.TxtFind->setText("14");
    f.TxtFind_KeyPress();
    EXPECT_EQ(f.Row(), 13);
    EXPECT_TRUE(prompts.texts().isEmpty());
}

// The road of a sales executive: today's banquet leads, filled, saved and
// previewed.
TEST_F(Sheet, TodaysBanquetLeadsAreFilledSavedAndPreviewed)
{
    ASSERT_TRUE(windows::open("frmSalesBanquetLeads"));
    frmSalesBanquetLeads& f = sheet<frmSalesBanquetLeads>();
    f.cmdRefresh_Click();
    f.DtpEntryDate_KeyDown();
    typeEnter(f, "Mr. Hasan, ABC Bank");
    typeEnter(f, "wedding for 300");
    typeEnter(f, "send menu");
    typeEnter(f, "tentative");
    f.cmdNewRow_Click();
    f.setCurrentCell(2, 1);
    typeEnter(f, "o'brien & co");
    f.setCurrentCell(2, 4);
    typeEnter(f, "confirmed");
    // A row left empty, and one past it: stored under the "4" it shows.
    f.cmdNewRow_Click();
    f.cmdNewRow_Click();
    EXPECT_EQ(f.TextMatrix(4, 0), "4");
    f.setCurrentCell(4, 3);
    typeEnter(f, "call back");
    f.cmdadd_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblMActBanquetLeads WHERE EntryDate = ? AND UserId = 'RAHIM'", {day}), 3);
    EXPECT_EQ(text("SELECT NextActionFollow FROM tblMActBanquetLeads WHERE EntryDate = ? AND SlNo = 4", {day}),
              "CALL BACK");
    f.DtpEntryDate_KeyDown();
    EXPECT_EQ(f.TextMatrix(2, 1), "O'BRIEN & CO");
    EXPECT_EQ(f.TextMatrix(1, 4), "TENTATIVE");
    f.cmdprint_Click();
    const report::ReportDocument& doc = report::lastDocument();
    EXPECT_EQ(report::lastRequest().templateName, "rptMarketingBanquetLeads.rpt");
    EXPECT_EQ(report::lastRequest().windowTitle, "Sales Report");
    const QString page = doc.text();
    EXPECT_TRUE(page.contains("BANQUET LEADS"));
    EXPECT_TRUE(page.contains("WEDDING FOR 300"));
    EXPECT_LT(page.indexOf("MR. HASAN"), page.indexOf("O'BRIEN"));
}

// Each sheet as its clerk meets it, by keys: Refresh, Enter in the entry
// date, the first row typed cell by cell with Enter (the date cells passed
// with Enter), back to the first column of the same row, then Save; the
// stored row read back by its columns. The rows are the six sheets, each
// with its own columns, date columns and opening of an empty day.
TEST_F(Sheet, EachSheetsRowIsTypedByKeysAlongItsColumnsAndStoredWhole)
{
    const struct {
        const char* form;
        const char* table;
        QStringList columns;
        QList<int> dates;  // grid columns of the date picker
        bool emptyDayOpensEditor;
    } sheetsByKeys[] = {
        {"frmSalesReservation", "tblMActReservation",
         {"RegNo", "Com_Name", "ArrivalDate", "DepartureDate", "NoOfRooms", "NoOfNights"}, {3, 4}, false},
        {"frmSalesBanquetLeads", "tblMActBanquetLeads",
         {"QueryReceivedFrom", "BsrefOfTheQuery", "NextActionFollow", "Types"}, {}, true},
        {"frmSalesCommentsOrObservations", "tblMActComments", {"Comments"}, {}, true},
        {"frmSalesOfferLetters", "tblMActOfferLetters",
         {"PersonAndDesignation", "CompanyName", "DiscountOffered", "NextFollowup"}, {}, true},
        {"frmSalesGuestEntertainments", "tblMActGuestEntertainment",
         {"PersonAndDesignation", "CompanyName", "EntertainmentType", "NoOfGuest", "NextFollowup"}, {}, true},
        {"frmSalesOtherActivities", "tblMActOtherActivities",
         {"PersonAndDesignation", "CompanyName", "ActivitiesType", "BriefResult", "NextFollowup"}, {}, true},
    };
    for (const auto& s : sheetsByKeys) {
        SCOPED_TRACE(s.form);
        ASSERT_TRUE(windows::open(QString::fromLatin1(s.form)));
        DaySheetWindow* f = nullptr;
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == QLatin1String(s.form))
                f = qobject_cast<DaySheetWindow*>(w);
        ASSERT_NE(f, nullptr);
        f->activateWindow();
        test::settle();
        ASSERT_EQ(QApplication::focusWidget(), f->cmdRefresh);
        QTest::keyClick(f->cmdRefresh, Qt::Key_Space);
        test::settle();
        ASSERT_EQ(QApplication::focusWidget(), f->DtpEntryDate);
        QTest::keyClick(f->DtpEntryDate, Qt::Key_Return);
        test::settle();
        EXPECT_EQ(f->lblRoomQuantity->text(), " Total Record = 0");
        if (s.emptyDayOpensEditor) {
            EXPECT_EQ(QApplication::focusWidget(), f->txtGrid);
        } else {
            EXPECT_EQ(QApplication::focusWidget(), f->DtpEntryDate);
            EXPECT_TRUE(f->txtGrid->isHidden());
            const QPoint cell(f->msgCheckOut->columnViewportPosition(1) + 4,
                              f->msgCheckOut->rowViewportPosition(1) + 4);
            QTest::mouseClick(f->msgCheckOut->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
            test::settle();
        }
        ASSERT_EQ(f->Row(), 1);
        ASSERT_EQ(f->Col(), 1);
        for (int c = 1; c <= s.columns.size(); ++c) {
            QWidget* at = QApplication::focusWidget();
            ASSERT_EQ(at, s.dates.contains(c) ? static_cast<QWidget*>(f->dtpGrid) : f->txtGrid) << "column " << c;
            if (!s.dates.contains(c))
                QTest::keyClicks(at, QStringLiteral(" it's %1 ").arg(c));
            QTest::keyClick(at, Qt::Key_Return);
            test::settle();
        }
        EXPECT_EQ(QApplication::focusWidget(), f->txtGrid);
        EXPECT_FALSE(f->txtGrid->isHidden());
        EXPECT_EQ(f->Row(), 1);
        EXPECT_EQ(f->Col(), 1);
        EXPECT_EQ(f->Rows(), 2);
        prompts.clear();
        QTest::mouseClick(f->cmdadd, Qt::LeftButton);
        test::settle();
        EXPECT_EQ(shownMessagesOf(prompts), QStringList({"Save/Update : Record is Save/Updated for all: 1"}));
        const RecordSet row = database().query(QStringLiteral("SELECT * FROM %1").arg(QString::fromLatin1(s.table)));
        ASSERT_EQ(row.rowCount(), 1);
        EXPECT_EQ(row.integer("SlNo"), 1);
        for (int c = 1; c <= s.columns.size(); ++c) {
            SCOPED_TRACE(s.columns[c - 1].toStdString());
            if (s.dates.contains(c)) {
                EXPECT_EQ(row.date(s.columns[c - 1]), QDate::currentDate());
            } else {
                EXPECT_EQ(row.text(s.columns[c - 1]), QStringLiteral("IT'S %1").arg(c));
            }
        }
        EXPECT_EQ(row.date("EntryDate"), day);
        EXPECT_EQ(row.text("UserId"), "RAHIM");
        QTest::mouseClick(f->cmdClose, Qt::LeftButton);
        test::settle();
    }
}

// The offer letters of a day holding two entries: the first emptied cell by
// cell and saved is written empty, not skipped, and can then no longer be
// deleted; a new row with only a discount, any text, is stored with the
// other cells empty; a row whose discount is typed with blanks is stored
// trimmed. Refresh of the emptied day shows one row and no open editor.
TEST_F(Sheet, TheOfferLettersWriteAnEmptiedEntryAndStoreADiscountAlone)
{
    saveDay(database(), sheets::offerLetters(), day,
            {line(0, {"MR A, GM", "ACME", "10%", "CALL"}), line(0, {"MS B", "ZETA", "", "VISIT"})}, "KARIM");
    frmSalesOfferLetters& f = sheet<frmSalesOfferLetters>();
    // The date box opens disabled with its frame: Refresh, the button the
    // sheet opens on, is the clerk's way in.
    QTest::mouseClick(f.cmdRefresh, Qt::LeftButton);
    QTest::keyClick(f.DtpEntryDate, Qt::Key_Return);
    ASSERT_EQ(f.lblRoomQuantity->text(), " Total Record = 2");
    for (int c = 1; c <= 4; ++c) {
        f.setCurrentCell(1, c);
        typeEnter(f, "");
    }
    f.setCurrentCell(2, 3);
    typeEnter(f, "  up to 15 pc ");
    f.cmdNewRow_Click();
    f.setCurrentCell(3, 3);
    typeEnter(f, "half board free");
    prompts.clear();
    f.cmdadd_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"Record is Save/Updated for all: 3"}));
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT SlNo, PersonAndDesignation, CompanyName, DiscountOffered, NextFollowup, EntryDate, "
                               "UserId FROM tblMActOfferLetters ORDER BY SlNo"),
              QStringList({"slno=1 | personanddesignation= | companyname= | discountoffered= | nextfollowup= | "
                           "entrydate=03/15/2024 | userid=KARIM",
                           "slno=2 | personanddesignation=MS B | companyname=ZETA | discountoffered=UP TO 15 PC | "
                           "nextfollowup=VISIT | entrydate=03/15/2024 | userid=KARIM",
                           "slno=3 | personanddesignation= | companyname= | discountoffered=HALF BOARD FREE | "
                           "nextfollowup= | entrydate=03/15/2024 | userid=RAHIM"}));
    QTest::keyClick(f.DtpEntryDate, Qt::Key_Return);
    f.setCurrentCell(1, 1);
    prompts.clear();
    f.Cmddelete_Click();
    EXPECT_EQ(prompts.texts(), QStringList({"There is no record to delete...!!!"}));
    EXPECT_EQ(serials(sheets::offerLetters(), day), "1,2,3");
    f.cmdprint_Click();
    EXPECT_EQ(report::lastRequest().templateName, "rptOfferLetters.rpt");
    EXPECT_EQ(report::lastRequest().windowTitle, "Sales Report");

    database().exec("DELETE FROM tblMActOfferLetters");
    f.cmdRefresh_Click();
    EXPECT_EQ(f.Rows(), 2);
    EXPECT_EQ(f.TextMatrix(1, 0), "1");
    EXPECT_TRUE(f.txtGrid->isHidden());
    EXPECT_TRUE(f.dtpGrid->isHidden());
}

// Text typed into a cell's editor and left by Tab or Shift+Tab is no cell's
// yet: Save stores what the cell held before, and a new row whose typing
// never reached its cell is not stored.
TEST_F(Sheet, TypingLeftByTabOrShiftTabIsNotTheCellsAndIsNotSaved)
{
    for (const Qt::Key leave : {Qt::Key_Tab, Qt::Key_Backtab}) {
        for (const bool newRow : {false, true}) {
            SCOPED_TRACE(std::string(leave == Qt::Key_Tab ? "Tab" : "Shift+Tab") + (newRow ? ", new row" : ""));
            database().exec("DELETE FROM tblMActOfferLetters");
            saveDay(database(), sheets::offerLetters(), day, {line(0, {"MR A, GM", "ACME", "10%", "CALL"})}, "KARIM");
            ASSERT_TRUE(windows::open("frmSalesOfferLetters", "afresh"));
            frmSalesOfferLetters& f = sheet<frmSalesOfferLetters>();
            f.activateWindow();
            test::settle();
            QTest::keyClick(f.cmdRefresh, Qt::Key_Space);
            test::settle();
            QTest::keyClick(f.DtpEntryDate, Qt::Key_Return);
            test::settle();
            ASSERT_EQ(QApplication::focusWidget(), f.txtGrid);
            if (newRow) {
                QTest::mouseClick(f.cmdNewRow, Qt::LeftButton);
                f.setCurrentCell(2, 3);
                test::settle();
                ASSERT_EQ(QApplication::focusWidget(), f.txtGrid);
            }
            QTest::keyClicks(f.txtGrid, newRow ? "15 pc" : "MR Z");  // over the text, selected on entry
            QTest::keyClick(f.txtGrid, leave, leave == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            test::settle();
            EXPECT_NE(QApplication::focusWidget(), f.txtGrid);
            EXPECT_EQ(f.TextMatrix(1, 1), "MR A, GM");
            prompts.clear();
            QTest::mouseClick(f.cmdadd, Qt::LeftButton);
            test::settle();
            EXPECT_EQ(prompts.texts(), QStringList({QStringLiteral("Record is Save/Updated for all: %1").arg(newRow ? 2 : 1)}));
            EXPECT_EQ(test::storedRows(database(), "SELECT SlNo, PersonAndDesignation, DiscountOffered, UserId "
                                                   "FROM tblMActOfferLetters ORDER BY SlNo"),
                      QStringList({"slno=1 | personanddesignation=MR A, GM | discountoffered=10% | userid=KARIM"}));
            QTest::mouseClick(f.cmdClose, Qt::LeftButton);
            test::settle();
        }
    }
}
