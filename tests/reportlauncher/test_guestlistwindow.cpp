// The guest-list launcher as the front office meets it: the main window's
// twelve guest-list items each leaving their own frame, the preview printing
// the first visible frame's list for every guest or one company's, the daily
// guest list with or without rates by the user's right, and each list printing
// the rows the date-range launcher prints for the report of the same name.

#include "rdfixture.h"

#include "desktop/reportlaunch.h"
#include "desktop/reportpreview.h"
#include "reportlauncher/windows/frmguestlist.h"
#include "reportlauncher/windows/frmparameter.h"
#include "shell/windows/frmmdihotel.h"
#include "support/builders.h"
#include "support/staybuilder.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

using namespace hotel;

namespace {

const QDate kGuestListWindowDay(2024, 3, 1);
// Most bookings arrive on this day, so that a list left at the business day would miss them.
const QDate kGuestListWindowNextDay = kGuestListWindowDay.addDays(1);

class GuestListWindow : public ReportDeskTest {
protected:
    GuestListWindow() : ReportDeskTest(kGuestListWindowDay) {}

    void prepare() override
    {
        // The fixture's own preparation runs first, and the rate and companies are added on top of
        // it. The two names fill the company boxes of the frames.
        ReportDeskTest::prepare();
        database().exec("UPDATE srt2 SET rate = 84.5");
        for (const char* c : {"ACME LIMITED", "GLOBEX"})
            database().exec("INSERT INTO MKTVendors(IDName, FullName) VALUES(?, ?)", {c, c});
    }

    // Logs in a front-office user with every report item and the rate right
    // as given, and loads the main window.
    frmMDIHotel& asClerk(const char* rateRight = "1")
    {
        // The user and the rights are stored, and the login globals set, before the main window is
        // asked for, as it is loaded on their strength. The stored name is in small letters and
        // the login in capitals. A rateRight of \"0\" takes away the rates alone and leaves the
        // report items.
        addUser("clerk", "pw", "User", {{"menu_Report", "123456789EFGHIJKLMNOPQ"}, {"mnuDlyGst", rateRight}});
        G().UserId = "CLERK";
        G().UserPassword = "pw";
        return form<frmMDIHotel>();
    }

    // A reservation room: guest's first name, arrival and departure, company,
    // state (arrived, active), pick-up and drop.
    void booking(int regno, const char* guest, const QDate& arrival, const QDate& departure,
                 const char* company = "N/A", int arrived = 0, const char* condition = "Y", const char* pickup = "NO",
                 const char* drop = "NO", const QDate& entry = QDate(2024, 2, 20))
    {
        // The defaults describe an active booking not yet arrived, without company or transfers.
        // The entry date of 20 February lies before the ranges used below, so a booking enters a
        // posting-date range only when a test gives it another date.
        test::ReservationSpec r;
        r.regno = regno;
        r.arrival = arrival;
        r.departure = departure;
        r.first = QString::fromLatin1(guest);
        test::addReservation(database(), r);
        // The update goes by Regno, so a number must be used once per test.
        seed("UPDATE reseSub SET Compay_Name = ?, ar = ?, fldCondition = ?, Pickup = ?, dropoff = ?, "
             "entry = ? WHERE Regno = ?",
             {company, arrived, condition, pickup, drop, entry, regno});
    }

    // A stay and its guest row: guest's first name, arrival, departure, in
    // house or gone, company, drop and the rent.
    void stay(int room, const char* guest, const QDate& arrival, const QDate& departure, int inHouse = 1,
              const char* company = "N/A", const char* drop = "NO", test::Taka rate = 60, test::Taka taka = 5000)
    {
        test::StayRow s;
        s.rcard = QStringLiteral("R%1").arg(room);
        s.fname = QString::fromLatin1(guest);
        s.company = QString::fromLatin1(company);
        s.arrival = arrival;
        // The room itself must exist besides the stay: the hotel's rooms are what the occupancy is
        // measured against.
        test::addRoom(database(), room);
        test::addStay(database(), room, s);
        // Dates, state, drop, rate and rent are written to both tables, since a stay that differs
        // between them would give different answers to different lists.
        for (const char* t : {"Master", "MasterSub"})
            seed(QStringLiteral("UPDATE %1 SET doar = ?, dod = ?, gust = ?, PickupDrop = ?, rate = ?, "
                                "taka = ?, person = 1 WHERE roomno = ?")
                     .arg(QLatin1String(t)),
                 {arrival, departure, inHouse, drop, rate.value.toSql(), taka.value.toSql(), room});
    }

    // The first column of the last report's detail rows (as laid out and exported).
    static QStringList detail(int column)
    {
        // The column counts from 0. Rows of another kind are passed over, and a column beyond the
        // row's end gives an empty value, not a crash.
        QStringList out;
        for (const report::ReportTable::Row& r : report::lastDocument().table.rows)
            if (r.kind == report::ReportTable::Row::Detail)
                out << variantText(r.values.value(column));
        return out;
    }
    static QVector<QVariantList> detailRows()
    {
        // Whole rows, in print order, for comparing two reports value by value.
        QVector<QVariantList> out;
        for (const report::ReportTable::Row& r : report::lastDocument().table.rows)
            if (r.kind == report::ReportTable::Row::Detail)
                out << r.values;
        return out;
    }
    // Reads the latest request, so a formula must be checked before the next preview replaces it.
    static QString formula(const char* name) { return report::formulaValue(report::lastRequest().formulas, name); }
    static QStringList visibleFrames(frmGuestList& f)
    {
        // isHidden() asks about the frame's own state. isVisible() would also be false whenever
        // the window around it is not shown. The names come in the order of frames(), not in the
        // order in which they were shown.
        QStringList out;
        for (QGroupBox* g : f.frames())
            if (!g->isHidden())
                out << g->objectName();
        return out;
    }
};

}  // namespace

TEST_F(GuestListWindow, ExpectedArrivalShowsTheDateAndArrivalFramesAndListsTheBookingsOfTheDateChosen)
{
    // The first two bookings belong on the list; the other three fail one condition each: state,
    // arrival already made, or date.
    booking(1, "ANNA", kGuestListWindowNextDay, kGuestListWindowNextDay.addDays(2));
    booking(2, "BORIS", kGuestListWindowNextDay, kGuestListWindowNextDay.addDays(3), "GLOBEX");
    booking(3, "CLARA", kGuestListWindowNextDay, kGuestListWindowNextDay.addDays(1), "N/A", 0, "N");  // cancelled
    booking(4, "DAVID", kGuestListWindowNextDay, kGuestListWindowNextDay.addDays(1), "N/A", 1);       // arrived already
    booking(5, "EMMA", kGuestListWindowNextDay.addDays(1), kGuestListWindowNextDay.addDays(3));      // the day after
    frmMDIHotel& m = asClerk();
    m.choose("mnuABWR");
    // Checked before form<frmGuestList>() is called, so that it is the menu item that must have
    // loaded the window.
    ASSERT_NE(forms::findInstance(typeid(frmGuestList)), nullptr);
    frmGuestList& f = form<frmGuestList>();
    EXPECT_EQ(visibleFrames(f), QStringList({"FrameDate", "FrameExp"}));
    // The dates of hidden frames count too: each date box starts at the business day, not at the
    // computer's date.
    for (QDateEdit* d : f.findChildren<QDateEdit*>())
        EXPECT_EQ(d->date(), kGuestListWindowDay) << qPrintable(d->parentWidget()->objectName());

    f.DTPDate->setDate(kGuestListWindowNextDay);
    f.cmdPreview->click();
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(report::lastRequest().templateName, "reservationexp.rpt");
    // This list has a single date box, in FrameDate, so the date picked serves as both ends of the
    // range.
    EXPECT_EQ(formula("forTitle"), "From 02-Mar-2024 To 02-Mar-2024");
    const QString text = report::lastDocument().text();
    EXPECT_TRUE(text.contains("ANNA")) << qPrintable(text);
    EXPECT_TRUE(text.contains("BORIS"));
    for (const char* absent : {"CLARA", "DAVID", "EMMA"})
        EXPECT_FALSE(text.contains(absent)) << absent;
    // The names alone would not reveal a booking printed twice; the number of rows does.
    EXPECT_EQ(detailRows().size(), 2);

    // Another item with the window open: its frame alone, and its list; the
    // dates picked stay, the window is not loaded again.
    f.DTPDate->setDate(kGuestListWindowNextDay.addDays(5));
    m.choose("mnuCheckinlist");
    // The same object, not merely an equal one: the item reuses the open window.
    EXPECT_EQ(&form<frmGuestList>(), &f);
    EXPECT_EQ(visibleFrames(f), QStringList({"FrameCheckIn"}));
    f.cmdPreview->click();
    EXPECT_EQ(report::lastRequest().templateName, "rptDailyCheckIn.rpt");
    m.choose("mnuABWR");
    // Going to another item and back keeps 7 March, which a reload would have set back to 1 March.
    EXPECT_EQ(f.DTPDate->date(), kGuestListWindowNextDay.addDays(5));
    EXPECT_EQ(visibleFrames(f), QStringList({"FrameDate", "FrameExp"}));
}

TEST_F(GuestListWindow, EachItemLeavesItsOwnFrameAndThePreviewPrintsItsTemplate)
{
    struct Case {
        const char* item;
        const char* frame;
        const char* templ;
    };
    // Eleven items with one frame each. The twelfth, mnuABWR, leaves two frames and has its own
    // test above.
    const Case cases[] = {
        {"mnuABWOR", "FrameAdvance", "reservation.rpt"},
        {"mnuEntryDateWisw", "FramePosting", "reservationexp_Pesk.rpt"},
        {"mnuBookingCancel", "FrameReseCancel", "reservation_Cancel.rpt"},
        {"mnuPickupList", "FramePickupList", "reservationPickup.rpt"},
        {"mnuDropListRes", "FramePickupListRes", "reservationDrop.rpt"},
        {"mnuNoShowReport", "FrameNoShow", "reservationeNoShow.rpt"},
        {"mnuGuestdep", "FrameDep", "rptExpDepList.rpt"},
        {"mnuCheckinlist", "FrameCheckIn", "rptDailyCheckIn.rpt"},
        {"mnuCheckoutlist", "FrameCheckOut", "rptDailyCheckOut.rpt"},
        {"mnuDropList", "FrameDropList", "rptDropList.rpt"},
        {"mnuDGL", "FrameDailyGuest", "rptDailyGuestListWithOutRate.rpt"},
    };
    frmMDIHotel& m = asClerk();
    // The items run one after the other on the same window, so each must also hide the frame that
    // the one before it left open.
    for (const Case& c : cases) {
        m.choose(QString::fromLatin1(c.item));
        frmGuestList& f = form<frmGuestList>();
        EXPECT_EQ(visibleFrames(f), QStringList({c.frame})) << c.item;
        f.cmdPreview->click();
        // The request shows what was asked for and the document what was laid out; checking both
        // catches a preview that kept the report before.
        EXPECT_EQ(report::lastRequest().templateName, c.templ) << c.item;
        EXPECT_EQ(report::lastDocument().templateName, c.templ) << c.item;
    }
    EXPECT_TRUE(prompts.shown().isEmpty());

    // The preview takes the first visible frame of its order, whatever else shows.
    frmGuestList& f = form<frmGuestList>();
    // FrameDep is named last here, yet its list is printed: the order in which the preview looks
    // through the frames decides, not the order given.
    f.showFrames({"FrameDropList", "FrameCheckIn", "FrameDep"});
    f.cmdPreview->click();
    EXPECT_EQ(report::lastRequest().templateName, "rptExpDepList.rpt");
    // FrameDate only holds a date and stands for no list by itself.
    f.showFrames({"FrameDate"});
    // Previews from the items above are still open, so the count is compared with its earlier
    // value rather than with zero.
    const int before = int(report::openPreviews().size());
    f.cmdPreview->click();  // no report frame: nothing
    EXPECT_EQ(int(report::openPreviews().size()), before);
}

TEST_F(GuestListWindow, TheDailyGuestListShowsRatesOnlyForAUserWithTheRateRight)
{
    // Two stays in house with different rates and rents, whose average ends on half a poisa, and
    // one that has left. Room 103 stays a room of the hotel and so counts in the occupancy.
    stay(101, "ANNA", kGuestListWindowDay.addDays(-2), kGuestListWindowDay.addDays(2), 1, "ACME LIMITED", "NO", 60, 5000);
    stay(102, "BORIS", kGuestListWindowDay.addDays(-1), kGuestListWindowDay.addDays(1), 1, "GLOBEX", "NO", 75.5_tk, 6350.25_tk);
    stay(103, "CLARA", kGuestListWindowDay.addDays(-4), kGuestListWindowDay.addDays(-1), 0);  // gone
    {
        // The references live in a block of their own, because the windows behind them are
        // unloaded before the second login.
        frmMDIHotel& m = asClerk("1");
        m.choose("mnuDGL");
        frmGuestList& f = form<frmGuestList>();
        EXPECT_EQ(f.UserDlyGst, "1");
        ASSERT_TRUE(f.OptWithRate->isEnabled());
        // The right only makes the option available; the list without rates remains the choice
        // until the user changes it.
        EXPECT_TRUE(f.OptWithOutRate->isChecked());
        f.cmdPreview->click();
        EXPECT_EQ(report::lastRequest().templateName, "rptDailyGuestListWithOutRate.rpt");
        // The template's name alone would not prove that the rent stays off the page, so the
        // printed text is searched for it.
        EXPECT_FALSE(report::lastDocument().text().contains("6,350.25"));
        f.OptWithRate->click();
        f.cmdPreview->click();
        EXPECT_EQ(report::lastRequest().templateName, "rptDailyGuestListWithRateNew.rpt");
        EXPECT_EQ(formula("forTotalRoom"), "2");
        EXPECT_EQ(formula("forAvgRate"), "5675.12");  // 11350.25 / 2, the half to the even poisa
        EXPECT_EQ(formula("forOccupency"), "66.67");  // 2 of the hotel's 3 rooms
        EXPECT_EQ(formula("forDoller"), "84.5");
        const QString text = report::lastDocument().text();
        EXPECT_TRUE(text.contains("6,350.25")) << qPrintable(text);
        EXPECT_TRUE(text.contains("75.50"));
        EXPECT_EQ(detail(0), QStringList({"101", "102"}));
    }
    // Windows still loaded would be found again with the first login's rights. The user goes as
    // well, because asClerk() adds the same one again.
    forms::unloadAll();
    database().exec("DELETE FROM tblUser");
    {
        frmMDIHotel& m = asClerk("0");
        m.choose("mnuDGL");
        frmGuestList& f = form<frmGuestList>();
        EXPECT_FALSE(f.OptWithRate->isEnabled());
        // Set by code, since click() does nothing on a disabled button. The preview must therefore
        // test the right itself and not trust the option's state.
        f.OptWithRate->setChecked(true);  // even so: the right decides
        f.cmdPreview->click();
        EXPECT_EQ(report::lastRequest().templateName, "rptDailyGuestListWithOutRate.rpt");
    }
}

TEST_F(GuestListWindow, TheDropListsShowTheStaysAndTheBookingsToBeDropped)
{
    // The two stays differ only in the drop flag, so room 102 can be missing for that reason
    // alone.
    stay(101, "ANNA", kGuestListWindowDay.addDays(-2), kGuestListWindowNextDay, 1, "N/A", "YES");
    stay(102, "BORIS", kGuestListWindowDay.addDays(-2), kGuestListWindowNextDay, 1, "N/A", "NO");
    // These four arrive on one day, so only the departure, state and drop flag can tell them
    // apart.
    booking(1, "CLARA", kGuestListWindowDay.addDays(3), kGuestListWindowDay.addDays(5), "N/A", 0, "Y", "NO", "YES");
    booking(2, "DAVID", kGuestListWindowDay.addDays(3), kGuestListWindowDay.addDays(5), "N/A", 0, "Y", "NO", "NO");
    booking(3, "EMMA", kGuestListWindowDay.addDays(3), kGuestListWindowDay.addDays(5), "N/A", 0, "N", "NO", "YES");  // cancelled
    booking(4, "FRANK", kGuestListWindowDay.addDays(3), kGuestListWindowDay.addDays(9), "N/A", 0, "Y", "NO", "YES");  // later
    frmMDIHotel& m = asClerk();

    m.choose("mnuDropList");
    frmGuestList& f = form<frmGuestList>();
    frmGuestList::ListFrame* drop = f.listFrame("FrameDropList");
    ASSERT_NE(drop, nullptr);
    // Only the end is moved; the start stays at the business day, and the departure on 2 March
    // falls on the last day of the range.
    drop->to->setDate(kGuestListWindowNextDay);
    f.cmdPreview->click();
    EXPECT_EQ(detail(0), QStringList({"101"}));

    m.choose("mnuDropListRes");
    frmGuestList::ListFrame* res = f.listFrame("FramePickupListRes");
    // The range ends on 6 March, the day CLARA departs, so the last day counts. FRANK departs on
    // the 10th and stays out.
    res->to->setDate(kGuestListWindowDay.addDays(5));
    f.cmdPreview->click();
    EXPECT_EQ(report::lastRequest().templateName, "reservationDrop.rpt");
    const QString text = report::lastDocument().text();
    EXPECT_TRUE(text.contains("DROP LIST (RESERVATION)"));
    EXPECT_TRUE(text.contains("CLARA"));
    for (const char* absent : {"DAVID", "EMMA", "FRANK"})
        EXPECT_FALSE(text.contains(absent)) << absent;
}

TEST_F(GuestListWindow, CompanyWiseListsOneCompanyAndAsksForOneWhenNoneIsChosen)
{
    booking(1, "ANNA", kGuestListWindowNextDay, kGuestListWindowNextDay.addDays(2), "ACME LIMITED");
    booking(2, "BORIS", kGuestListWindowNextDay, kGuestListWindowNextDay.addDays(2), "GLOBEX");
    // Other capitals and a trailing blank: this booking must be found together with ANNA's under
    // one typed name.
    booking(3, "CLARA", kGuestListWindowNextDay, kGuestListWindowNextDay.addDays(2), "Acme Limited ");
    stay(101, "DAVID", kGuestListWindowDay.addDays(-1), kGuestListWindowNextDay, 1, "ACME LIMITED");
    stay(102, "EMMA", kGuestListWindowDay.addDays(-1), kGuestListWindowNextDay, 1, "GLOBEX");
    frmMDIHotel& m = asClerk();

    m.choose("mnuABWOR");
    frmGuestList& f = form<frmGuestList>();
    frmGuestList::ListFrame* advance = f.listFrame("FrameAdvance");
    ASSERT_NE(advance, nullptr);
    // The marketing master's companies, with the "N/A" of private guests that every database holds.
    EXPECT_EQ(advance->cboCompany->count(), 3);
    // The box opens only with the company option, so that a name cannot be picked while the list
    // is still for everyone.
    EXPECT_FALSE(advance->cboCompany->isEnabled());
    advance->to->setDate(kGuestListWindowNextDay);
    advance->OptCompany->click();
    EXPECT_TRUE(advance->cboCompany->isEnabled());
    f.cmdPreview->click();  // no company chosen: a message, no report
    // Choosing the option without a name must not fall back to the list of all guests.
    EXPECT_EQ(shownMessagesOf(prompts), QStringList({"Guest List: Select a Company, Then Click Preview"}));
    EXPECT_TRUE(report::openPreviews().isEmpty());

    // Typed text is accepted without picking an entry, and in small letters it still matches both
    // spellings stored.
    advance->cboCompany->setEditText("acme limited");
    f.cmdPreview->click();
    EXPECT_EQ(report::lastRequest().templateName, "reservation.rpt");
    // The title shows the name as typed, not as the marketing master writes it.
    EXPECT_EQ(formula("forTitle"), "From 01-Mar-2024 To 02-Mar-2024 (acme limited)");
    QString text = report::lastDocument().text();
    EXPECT_TRUE(text.contains("ANNA"));
    EXPECT_TRUE(text.contains("CLARA"));
    EXPECT_FALSE(text.contains("BORIS"));

    // The daily guest list of a company: its guests, and its stays' figures.
    m.choose("mnuDGL");
    frmGuestList::ListFrame* daily = f.listFrame("FrameDailyGuest");
    daily->OptCompany->click();
    // This time the name is picked from the entries instead of typed; either way must filter.
    daily->cboCompany->setCurrentIndex(daily->cboCompany->findText("GLOBEX"));
    f.cmdPreview->click();
    EXPECT_EQ(detail(0), QStringList({"102"}));
    // Only room 102 is GLOBEX's, so the figure covers the company's stays and not both rooms in
    // house.
    EXPECT_EQ(formula("forTotalRoom"), "1");
    // All again: every guest.
    daily->OptAll->click();
    f.cmdPreview->click();
    EXPECT_EQ(detail(0), QStringList({"101", "102"}));
}

TEST_F(GuestListWindow, EachListPrintsTheRowsOfTheLaunchersReportOfTheSameName)
{
    // Something for every list between 27 February and 2 March.
    const QDate first(2024, 2, 27), last = kGuestListWindowNextDay;
    // ANNA and EMMA are active bookings whose arrival day has passed without their coming. CLARA
    // is the cancelled one, and DAVID has arrived. ANNA and BORIS want a pick-up.
    booking(1, "ANNA", QDate(2024, 2, 28), QDate(2024, 3, 2), "N/A", 0, "Y", "YES", "NO", QDate(2024, 2, 27));
    booking(2, "BORIS", kGuestListWindowNextDay, QDate(2024, 3, 4), "N/A", 0, "Y", "YES");
    booking(3, "CLARA", kGuestListWindowNextDay, QDate(2024, 3, 3), "N/A", 0, "N", "NO", "NO", QDate(2024, 2, 29));
    booking(4, "DAVID", QDate(2024, 2, 29), QDate(2024, 3, 1), "N/A", 1);
    booking(5, "EMMA", QDate(2024, 2, 27), QDate(2024, 3, 5));
    // FRANK and HENRY have a drop; HENRY has left, while FRANK and GRACE are in house with
    // departures on 2 and 1 March.
    stay(101, "FRANK", QDate(2024, 2, 27), kGuestListWindowNextDay, 1, "N/A", "YES");
    stay(102, "GRACE", QDate(2024, 2, 28), kGuestListWindowDay, 1);
    stay(103, "HENRY", QDate(2024, 2, 25), QDate(2024, 2, 29), 0, "N/A", "YES");
    seed("UPDATE MasterSub SET doar = ? WHERE roomno = 103", {QDate(2024, 2, 25)});

    struct Case {
        const char* frame;
        int selector;
    };
    // Pairs a frame with the number that makes the launcher print the same list. The reservation
    // drop and daily guest frames are not among them.
    const Case cases[] = {{"FrameDep", 5},     {"FrameExp", 1},       {"FrameAdvance", 10}, {"FramePosting", 18},
                          {"FrameReseCancel", 14}, {"FramePickupList", 6}, {"FrameNoShow", 4},   {"FrameCheckIn", 2},
                          {"FrameCheckOut", 3}, {"FrameDropList", 9}};
    G().ParamCaller = 0;
    frmparameter& launcher = form<frmparameter>();
    // Both windows are loaded directly, without a login or the main window, which is why the
    // frames are shown by showFrames() and not by a menu item.
    frmGuestList& f = form<frmGuestList>();
    for (const Case& c : cases) {
        // FrameExp has one date for both ends, so the launcher is given the same day twice; the
        // other lists run from 27 February to 2 March.
        const bool exp = QLatin1String(c.frame) == QLatin1String("FrameExp");
        const QDate from = exp ? kGuestListWindowNextDay : first, to = exp ? kGuestListWindowNextDay : last;
        G().ParamReportNo = c.selector;
        launcher.date1->setDate(from);
        launcher.date2->setDate(to);
        launcher.cmdpreview->click();
        // Template and rows are copied now, because the guest list's preview below replaces the
        // last document.
        const QString templ = report::lastDocument().templateName;
        const QVector<QVariantList> expected = detailRows();

        f.showFrames(exp ? QStringList{"FrameDate", "FrameExp"} : QStringList{QString::fromLatin1(c.frame)});
        frmGuestList::ListFrame* l = f.listFrame(QString::fromLatin1(c.frame));
        ASSERT_NE(l, nullptr) << c.frame;
        if (exp)
            f.DTPDate->setDate(from);
        // A frame need not have both date boxes, so either pointer may be null and is checked
        // before use.
        if (l->from)
            l->from->setDate(from);
        if (l->to)
            l->to->setDate(to);
        f.cmdPreview->click();
        EXPECT_EQ(report::lastDocument().templateName, templ) << c.frame;
        // Values and order must both agree, so a different sorting in one of the two windows fails
        // as well.
        EXPECT_EQ(detailRows(), expected) << c.frame;
        EXPECT_FALSE(expected.isEmpty()) << c.frame << ": the case proves nothing without rows";
    }
    EXPECT_TRUE(prompts.shown().isEmpty());
}
