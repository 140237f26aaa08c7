// The first save of a booking, the rooms added to it, and the road of a clerk
// from a new booking to its take-over at registration.
#include "resformfixture.h"

#include "frontoffice/windows/frmhotel2.h"
#include "reservations/windows/frmadsearch.h"
#include "reservations/windows/frmadvancelist.h"
#include "reservations/windows/frmrlistres.h"

#include "core/audit.h"
#include "desktop/entry.h"
#include "desktop/statusnote.h"
#include "core/helpers.h"

#include <QApplication>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QTest>
#include <QLabel>
#include <QImage>
#include <QPixmap>
#include <atomic>
#include <thread>
#include <QDateEdit>

using namespace hotel;
using namespace hotel::reservations;

class Save : public ReservationFormTest {
protected:
    QString formula(const char* name) { return report::formulaValue(report::lastRequest().formulas, name); }

    // Picks a room in the vacant-room list that leaving the room box opened.
    void pickRoom(frmhotel1& f, int room)
    {
        f.txtRoomNo_LostFocus();
        frmrlistRes& list = form<frmrlistRes>();
        for (int i = 0; i < list.List1->count(); ++i)
            if (roomOfLine(list.List1->item(i)->text()) == room)
                list.List1->setCurrentRow(i);
        list.cmdClose_Click();
    }
    static int roomOfLine(const QString& line) { return int(LeadingNumber(line.left(4))); }
};

// The road of a new user: a booking of a company's guest on its negotiated
// rate, a room added, found again with Edit, one room cancelled, an advance
// refunded, and the first room taken over at registration.
TEST_F(Save, AClerksBookingFromNewToItsTakeOverAtRegistration)
{
    addRoom(101);
    addRoom(102);
    addCompany();
    ASSERT_TRUE(windows::open("frmhotel1"));
    frmhotel1& f = newBooking(0, QDate(2024, 4, 2), 3, "ACME LTD");
    EXPECT_EQ(f.windowTitle(), "Reservation Ertry");
    // The company's terms and contacts, and its offer on the room type.
    EXPECT_EQ(f.txtService->text(), "5");
    EXPECT_EQ(f.txtVAT->text(), "7.5");
    EXPECT_EQ(f.txtCaller->count(), 3);
    EXPECT_EQ(f.txtCaller->itemText(1), "ALPHA");
    EXPECT_EQ(f.CompanyCatalogId, "CAT-9");
    EXPECT_EQ(f.txtEtd->text(), "15");
    EXPECT_EQ(f.txtDiscountTk->text(), "15");
    EXPECT_EQ(f.txtRate->text(), "85");
    EXPECT_EQ(hotel::frmhotel1::tag(f.txtRate), "100");
    EXPECT_EQ(f.txtRemarks->text(), "Corporate rate, breakfast included");
    // Choosing a contact brings that contact's own mobile and e-mail.
    f.txtCaller->setCurrentIndex(1);
    EXPECT_EQ(f.txtPhone->text(), "01700000001");
    EXPECT_EQ(f.txtAddress->text(), "alpha@acme.test");
    pickRoom(f, 101);
    EXPECT_EQ(f.txtRoomNo->text(), "101");

    prompts.answer(ui::Answer::No);  // no further rooms: the letter prints
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Would you like to make multi reservation ...???"});
    // The question is no confirmation: the main window's status line is.
    EXPECT_EQ(ui::lastStatusNote(), "Saved: reservation 00000001-01");
    EXPECT_EQ(f.txtregno->text(), "00000001");
    EXPECT_EQ(frmhotel1::tag(f.txtregno), "00000001-01");
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub WHERE RegProof = '00000001-01' AND roomno = 101 AND Conf = '1' "
                    "AND fldSign = 1 AND fldCondition = 'Y' AND ar = 0 AND CatalogId = 'CAT-9' AND Service = 5"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE CardNo = '00000001-01'"), 3);
    // A business source left unchosen is stored as the empty text.
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub WHERE RegProof = '00000001-01' AND VendorId = ''"), 1);
    EXPECT_EQ(text("SELECT fld2 || fld3 || fld4 FROM tblRaseControl WHERE fldRoom = 101 AND fldMonth = 4"), "R1R1R1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldDetails = 'Booking Form' AND fldAction = 'Add a Bookong' "
                    "AND fldWhat = 'Bok No-00000001'"),
              1);
    EXPECT_EQ(report::lastRequest().templateName, "rptConfirmation.rpt");
    EXPECT_EQ(formula("forConfNo"), "00000001-01");
    EXPECT_EQ(formula("forRoomRate"), "BDT  6800 ++");
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_TRUE(f.cmdMore->isEnabled());
    EXPECT_FALSE(f.txtFName->isEnabled());

    // One more room of the same booking.
    f.cmdMore_Click();
    EXPECT_EQ(f.txtRoomNo->text(), "0");
    EXPECT_FALSE(f.cmdSave2->isHidden());
    f.txtFName->setText("JANE");
    prompts.answer(ui::Answer::Yes);
    f.cmdSave2_Click();
    EXPECT_EQ(frmhotel1::tag(f.txtregno), "00000001-02");
    EXPECT_EQ(ui::lastStatusNote(), "Saved: reservation 00000001-02");
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub WHERE RegProof = '00000001-02' AND fldSign = 2 AND roomno = 0"), 1);
    EXPECT_EQ(f.ListRese->count(), 2);

    // Edit: the booking lists, the second room picked.
    prompts.onDialog([](QDialog& d) {
        auto& list = dynamic_cast<frmadvancelist&>(d);
        EXPECT_EQ(list.windowTitle(), "List Of Advance Booking.....");
        EXPECT_EQ(list.List1->count(), 2);
        list.List1->setCurrentRow(1);
        EXPECT_TRUE(list.List1->currentItem()->text().startsWith("00000001-02  02-Apr-2024  JANE SMITH"));
        list.List1_DblClick();
        return int(QDialog::Accepted);
    });
    f.cmdEdit_Click();
    EXPECT_TRUE(f.cmdEdit->isHidden());
    EXPECT_FALSE(f.cmdUpdate->isHidden());
    ASSERT_EQ(f.ListRese->count(), 2);
    f.ListRese->setCurrentRow(1);
    EXPECT_EQ(frmhotel1::tag(f.txtregno), "00000001-02");
    EXPECT_EQ(f.txtFName->text(), "JANE");

    // Cancel that room only.
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    f.Cmddelete_Click();
    EXPECT_FALSE(f.FrameReseCancel->isHidden());
    f.txtReseCancel->setText("Guest's plans changed");
    prompts.answer(ui::Answer::No);
    f.cmdOK_Click();
    EXPECT_EQ(prompts.texts(), (QStringList{"Are You Sure to cancel reservation..?",
                                            "Yes to group reservation cancel, No to single reservation cancel ...!!!",
                                            "Booking has been canceled"}));
    EXPECT_EQ(text("SELECT fldCondition || CancelReason FROM reseSub WHERE RegProof = '00000001-02'"),
              "NGuest's plans changed");
    EXPECT_EQ(text("SELECT fldCondition FROM reseSub WHERE RegProof = '00000001-01'"), "Y");
    EXPECT_EQ(f.txtregno->text(), "");

    // An advance on the first room, refunded.
    addAdvance(7, "00000001-01", 5000);
    f.txtReservation->setText("1");
    f.txtReservation_KeyPress();
    EXPECT_EQ(f.txtregno->text(), "00000001");
    EXPECT_EQ(frmhotel1::tag(f.txtregno), "00000001-01");
    prompts.clear();
    f.Cmddelete_Click();
    EXPECT_EQ(prompts.lastText(), "Sorry, this reservation has advance amount ...!!!");
    prompts.answer(ui::Answer::Yes);
    f.cmdRefund_Click();
    ASSERT_EQ(f.lstAdvance->count(), 1);
    EXPECT_EQ(f.lstAdvance->item(0)->text(), "000007  00000001-01  (Tk. 5000)");
    EXPECT_EQ(f.lblRefId->text(), "000007");
    prompts.answer(ui::Answer::Yes);
    f.cmdOK2_Click();
    EXPECT_EQ(prompts.lastText(), "Advance amount refund successfully ...!!!");
    EXPECT_EQ(text("SELECT refund || refUserId FROM r1 WHERE itemid = 7"), "1CLERK");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Refund a payment'"), 1);

    // Registration takes room -01 over by the confirmation number.
    frmhotel2& reg = form<frmhotel2>();
    reg.txtReservation->setText("1");
    reg.txtReservation_KeyPress();
    EXPECT_EQ(frmhotel2::tag(reg.txtadreg), "00000001-01");
    EXPECT_EQ(reg.txt1[15]->text(), "101");
    EXPECT_EQ(reg.txt1[1]->text(), "JOHN");
}

TEST_F(Save, SeveralRoomsAtOnceAreOneRowEachUnderOneNumber)
{
    Booking b = booking(101, QDate(2024, 4, 2), 2);
    b.rooms = "3";
    const BookingResult r = saveBooking(database(), clerk(), b);
    ASSERT_EQ(r.kind, BookingResult::Saved);
    EXPECT_EQ(r.keys, (QStringList{"00000001-01", "00000001-02", "00000001-03"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub WHERE Regno = 1 AND roomno = 0 AND Conf = '1' AND fldSign = 1"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN"), 6);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRaseControl"), 0);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT fldId) FROM tblAudit WHERE fldWhat = 'Bok No-00000001'"), 3);
    // The audit numbers go on after the block: the next row takes the next number.
    const qint64 next = writeAudit(database(), "X", "Y", "Z");
    EXPECT_EQ(next, count("SELECT MAX(fldId) FROM tblAudit WHERE fldWhat = 'Bok No-00000001'") + 1);
    b.rooms = " 2 ";
    EXPECT_EQ(saveBooking(database(), clerk(), b).keys.size(), 2);
    // The second booking's number follows.
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub WHERE Regno = 2"), 2);
}

TEST_F(Save, AMultiRoomSaveSendsAConstantNumberOfStatements)
{
    int rooms = 0;
    test::expectSameStatementCount(
        database(), [&](int n) { rooms = n; },
        [&] {
            Booking b = booking(0, QDate(2024, 4, 2), 4);
            b.rooms = QString::number(rooms);
            ASSERT_EQ(saveBooking(database(), clerk(), b).kind, BookingResult::Saved);
        },
        2, 30);
    int nights = 0;
    addRoom(101);
    test::expectSameStatementCount(
        database(), [&](int n) { nights = n; },
        [&] {
            database().exec("DELETE FROM reseSub");
            ASSERT_EQ(saveBooking(database(), clerk(), booking(101, QDate(2024, 4, 2), nights)).kind, BookingResult::Saved);
        },
        2, 25);  // within one month and across it
}

// The saves book under the clerk's context they are given: its user, shift
// and date, whatever the program-wide values hold (another thread, another
// process, a test).
TEST_F(Save, TheSavesBookUnderTheClerkTheyAreGiven)
{
    addRoom(101);
    const ClerkContext night{QDate(2024, 3, 31), QStringLiteral("NIGHT"), 3, database().workstation()};
    setBusinessDate(night.businessDate);  // the saves book on the business date as it stands
    Booking two = booking(0, QDate(2024, 4, 2), 2);
    two.rooms = "2";
    const BookingResult r = saveBooking(database(), night, two);
    ASSERT_EQ(r.kind, BookingResult::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub WHERE user_id = 'NIGHT' AND fldShiftId = 3 AND entry = ?",
                    {QDate(2024, 3, 31)}),
              2);
    ASSERT_EQ(reservations::addRoom(database(), night, r.regnoText, booking(101, QDate(2024, 4, 2), 1)).kind,
              BookingResult::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub WHERE user_id = 'NIGHT'"), 3);
    ASSERT_EQ(cancelBooking(database(), night, r.regnoText, r.keys[0], false, "Plans changed").kind, BookingResult::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub WHERE CancelUser = 'NIGHT' AND CanDate = ?", {QDate(2024, 3, 31)}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldUser = 'NIGHT' AND fldDate = ?", {QDate(2024, 3, 31)}), 4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldUser <> 'NIGHT'"), 0);
}

// The service and VAT boxes are read whole, as the rate and room are.
TEST_F(Save, AServiceOrVatThatIsNoPercentageIsRefused)
{
    addRoom(101);
    for (const char* typed : {"12abc", "abc", "150", "-1", "1e1"}) {
        SCOPED_TRACE(typed);
        Booking b = booking(101, QDate(2024, 4, 2), 2);
        b.vat = typed;
        EXPECT_EQ(saveBooking(database(), clerk(), b).kind, BookingResult::NotNumeric);
        b = booking(101, QDate(2024, 4, 2), 2);
        b.service = typed;
        EXPECT_EQ(saveBooking(database(), clerk(), b).kind, BookingResult::NotNumeric);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub"), 0);
    Booking b = booking(101, QDate(2024, 4, 2), 2);
    b.service = " 7.5 ";
    b.vat = "";
    ASSERT_EQ(saveBooking(database(), clerk(), b).kind, BookingResult::Saved);
    EXPECT_EQ(Money::fromSql(database().scalar("SELECT Service FROM reseSub")), Money::fromPoisa(750));
    EXPECT_EQ(Money::fromSql(database().scalar("SELECT VAT FROM reseSub")), Money());
}

// The rent is stored as typed, by the save and by the update: a third
// place is kept, never rounded away before its Taka is worked out.
TEST_F(Save, ARentPastTheCentIsStoredAsTyped)
{
    addRoom(101);
    Booking b = booking(101, QDate(2024, 4, 2), 2);
    b.rate = "85.125";
    const BookingResult r = saveBooking(database(), clerk(), b);
    ASSERT_EQ(r.kind, BookingResult::Saved);
    EXPECT_EQ(Money::fromSql(database().scalar("SELECT rate FROM reseSub")), *Money::parse("85.125"));
    // The update writes the rent and the rack rate to the cent, an exact
    // half to the even cent.
    const struct {
        const char *typed, *rate;
    } updates[] = {{"49.995", "50"}, {"85.125", "85.12"}, {"85.135", "85.14"}, {"4500.456", "4500.46"}, {"90", "90"}};
    for (const auto& u : updates) {
        SCOPED_TRACE(u.typed);
        b.rate = u.typed;
        b.rackRate = u.typed;
        ASSERT_EQ(updateRoom(database(), clerk(), r.regnoText, r.keys[0], b).kind, BookingResult::Saved);
        EXPECT_EQ(Money::fromSql(database().scalar("SELECT rate FROM reseSub")), *Money::parse(u.rate));
        EXPECT_EQ(text("SELECT RakeRate FROM reseSub"), u.rate);
    }
}

// The bill-to flag is the billing text upper-cased, compared as it stands,
// by the first save and by the update alike.
TEST_F(Save, TheBillToFlagIsCompanyOnlyForTheWordInAnyCase)
{
    addRoom(101);
    const struct {
        const char* billing;
        int flag;
    } cases[] = {{"COMPANY", 1}, {"company", 1}, {"Company", 1}, {"GUEST", 0}, {"guest", 0},
                 {" COMPANY", 0}, {"COMPANY ", 0}, {"CORPORATE", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.billing);
        database().exec("DELETE FROM reseSub");
        Booking b = booking(101, QDate(2024, 4, 2), 2);
        b.billing = c.billing;
        const BookingResult r = saveBooking(database(), clerk(), b);
        ASSERT_EQ(r.kind, BookingResult::Saved);
        EXPECT_EQ(count("SELECT roomc FROM reseSub"), c.flag);
        // The update of the row from the opposite flag writes it again.
        database().exec("UPDATE reseSub SET roomc = ?", Params({1 - c.flag}));
        ASSERT_EQ(updateRoom(database(), clerk(), r.regnoText, r.keys[0], b).kind, BookingResult::Saved);
        EXPECT_EQ(count("SELECT roomc FROM reseSub"), c.flag);
    }
}

TEST_F(Save, EntriesThatCannotBeStoredAreRefusedBeforeWriting)
{
    static const char* const kDiscountPct =
        "Discount (%) must be a number from -999999999999.99 to 100, with at most 2 decimals ...!!!";
    static const char* const kDiscount =
        "Discount must be a number from -999999999999.99 to 999999999999.99, with at most 2 decimals ...!!!";
    addRoom(101);
    struct Case {
        const char* what;
        std::function<void(Booking&)> spoil;
        BookingResult::Kind kind;
        const char* refusal;  // the box named; empty where the refusal names none
    } cases[] = {
        {"no rooms", [](Booking& b) { b.rooms = "0"; }, BookingResult::NoRooms, ""},
        {"rooms not a number", [](Booking& b) { b.rooms = "x"; }, BookingResult::NoRooms, ""},
        {"rate not a number", [](Booking& b) { b.rate = "85$"; }, BookingResult::NotNumeric,
         "Room Rent must be a number from 0 to 999999999999.99 ...!!!"},
        {"room not a number", [](Booking& b) { b.room = "10I"; }, BookingResult::NotNumeric,
         "Room No must be a number from 0 to 32767, without decimals ...!!!"},
        {"negative nights", [](Booking& b) { b.nights = "-2"; }, BookingResult::NotNumeric,
         "Nights must be a number from 0 to 999, without decimals ...!!!"},
        {"a departure years away", [](Booking& b) { b.departure = QDate(2124, 4, 2); }, BookingResult::NotNumeric,
         ""},
        // Read whole, never by the leading digits, and refused naming the box.
        {"rooms of leading digits", [](Booking& b) { b.rooms = "12abc"; }, BookingResult::NoRooms, ""},
        {"rooms with decimals", [](Booking& b) { b.rooms = "2.5"; }, BookingResult::NoRooms, ""},
        {"nights of leading digits", [](Booking& b) { b.nights = "12abc"; }, BookingResult::NotNumeric,
         "Nights must be a number from 0 to 999, without decimals ...!!!"},
        {"nights with an exponent", [](Booking& b) { b.nights = "1e18"; }, BookingResult::NotNumeric,
         "Nights must be a number from 0 to 999, without decimals ...!!!"},
        {"nights past the longest booking", [](Booking& b) { b.nights = "1000"; }, BookingResult::NotNumeric,
         "Nights must be a number from 0 to 999, without decimals ...!!!"},
        {"adults not a number", [](Booking& b) { b.adults = "NaN"; }, BookingResult::NotNumeric,
         "Adult must be a number from 0 to 999, without decimals ...!!!"},
        {"children infinite", [](Booking& b) { b.children = "inf"; }, BookingResult::NotNumeric,
         "Child must be a number from 0 to 999, without decimals ...!!!"},
        {"infants negative", [](Booking& b) { b.infants = "-5"; }, BookingResult::NotNumeric,
         "Infant must be a number from 0 to 999, without decimals ...!!!"},
        {"rate of broken grouping", [](Booking& b) { b.rate = "1,5,0"; }, BookingResult::NotNumeric,
         "Room Rent must be a number from 0 to 999999999999.99 ...!!!"},
        {"rate empty", [](Booking& b) { b.rate = ""; }, BookingResult::NotNumeric, "Room Rent must be a number from 0 to 999999999999.99 ...!!!"},
        // A rent per night is never negative.
        {"rate negative", [](Booking& b) { b.rate = "-85"; }, BookingResult::NotNumeric, "Room Rent must be a number from 0 to 999999999999.99 ...!!!"},
        {"service of leading digits", [](Booking& b) { b.service = "12abc"; }, BookingResult::NotNumeric,
         "Ser. must be a number from 0 to 100 ...!!!"},
        // The discount is stored as text and read again at the check-in.
        {"discount % of leading digits", [](Booking& b) { b.discountPct = "12abc"; }, BookingResult::NotNumeric, kDiscountPct},
        {"discount % with an exponent", [](Booking& b) { b.discountPct = "1e3"; }, BookingResult::NotNumeric, kDiscountPct},
        {"discount % past the whole rent", [](Booking& b) { b.discountPct = "150"; }, BookingResult::NotNumeric, kDiscountPct},
        {"discount in Bengali digits", [](Booking& b) { b.discountAmount = "\u09EA\u09EB\u09E6\u09E6"; },
         BookingResult::NotNumeric, kDiscount},
        {"discount of leading digits", [](Booking& b) { b.discountAmount = "12abc"; }, BookingResult::NotNumeric, kDiscount},
        {"discount with an exponent", [](Booking& b) { b.discountAmount = "1e3"; }, BookingResult::NotNumeric, kDiscount},
        // A room the room master does not hold is no room to book.
        {"a grouped room", [](Booking& b) { b.room = "4,500"; }, BookingResult::NoSuchRoom, ""},
        {"a room not in the master", [](Booking& b) { b.room = "4500"; }, BookingResult::NoSuchRoom, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Booking b = booking(101, QDate(2024, 4, 2), 2);
        c.spoil(b);
        const BookingResult r = saveBooking(database(), clerk(), b);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.refusal, c.refusal);
        EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
    }
    // On the form: the message, and nothing written.
    frmhotel1& f = newBooking(101, QDate(2024, 4, 2), 2);
    f.txtRate->setText("abc");
    prompts.clear();
    ui::clearStatusNote();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Please Put Numeric Value.\nRoom Rent must be a number from 0 to "
                                           "999999999999.99 ...!!!"});
    f.txtRate->setText("85");
    f.txtPhone->clear();
    f.txtRemarks->clear();
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Data is not Full.\nPlease Fill the Empty Field..."});
    EXPECT_EQ(prompts.lastTitle(), "EMPTY");
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub"), 0);
    EXPECT_EQ(ui::lastStatusNote(), "");  // a refused save notes nothing
    EXPECT_TRUE(f.cmdSave->isEnabled());
    // The refusal names no field: every empty one is marked, each until the
    // clerk types into it, and the focus is on the first in the form's order
    // (the cell number before the remarks); a filled one is not marked.
    EXPECT_EQ(f.focusWidget(), f.txtPhone);
    EXPECT_TRUE(entry::isMarkedRefused(f.txtPhone));
    EXPECT_TRUE(entry::isMarkedRefused(f.txtRemarks));
    EXPECT_FALSE(entry::isMarkedRefused(f.txtFName));
    const QColor before = f.txtFName->palette().color(QPalette::Base);
    EXPECT_NE(f.txtRemarks->palette().color(QPalette::Base), before);
    EXPECT_NE(f.txtPhone->palette().color(QPalette::Base), before);
    // A key typed into it, as the clerk types (an edit, not the program's setText).
    QKeyEvent key(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, QStringLiteral("0"));
    QApplication::sendEvent(f.txtPhone, &key);
    EXPECT_EQ(f.txtPhone->text(), "0");
    EXPECT_FALSE(entry::isMarkedRefused(f.txtPhone));
    EXPECT_EQ(f.txtPhone->palette().color(QPalette::Base), before);
    EXPECT_TRUE(entry::isMarkedRefused(f.txtRemarks));  // until it is typed into too
}

// The pixels of a widget as it is drawn that are the mark's pink, or near it
// (a list's face is drawn as a shaded button of its colour).
static int pinkPixels(QWidget* w)
{
    const QImage img = w->grab().toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 200 && c.red() - c.green() > 18 && c.red() - c.blue() > 18 && qAbs(c.green() - c.blue()) < 12)
                ++n;
        }
    return n;
}

// Each box and list the save requires, left empty alone on a booking that is
// otherwise whole (the Company Name list as New leaves it, with nothing
// picked), is named as the clerk sees it: the refusal, the field pink while it
// has the focus, which the window gives it with the focus frame drawn, and
// no other field marked. The form is the active window, so its fields turn
// grey and white as the focus comes and goes, as at the desk.
TEST_F(Save, EachRequiredFieldLeftEmptyAloneIsMarkedAndFocusedWithItsFrame)
{
    addRoom(101);
    ASSERT_TRUE(windows::open("frmhotel1"));
    frmhotel1& f = form<frmhotel1>();
    f.resize(1312, 700);
    QApplication::setActiveWindow(f.window());
    QApplication::processEvents();
    struct Case {
        const char* what;
        QWidget* field;
    };
    const Case cases[] = {
        {"first name", f.txtFName},      {"last name", f.txtLName},     {"flight", f.txtFlt},
        {"nights", f.txtNo_Night},       {"discount %", f.txtEtd},      {"passport", f.txtPassport},
        {"e-mail", f.txtAddress},        {"cell number", f.txtPhone},   {"remarks", f.txtRemarks},
        {"room rent", f.txtRate},        {"room", f.txtRoomNo},         {"adults", f.txtAdult},
        {"contact person", f.txtCaller}, {"company name", f.txtCompany}, {"country", f.cboNational},
        {"paymode", f.cboBilling},       {"room type", f.cboRType},
    };
    QList<QWidget*> all;
    for (const Case& c : cases)
        all << c.field;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        newBooking(101, QDate(2024, 4, 2), 2);
        QApplication::setActiveWindow(f.window());  // the room's picker, closed, had it
        QApplication::processEvents();
        for (QWidget* w : all)
            ASSERT_FALSE(entry::isMarkedRefused(w)) << "left marked by the case before";
        if (auto* e = qobject_cast<QLineEdit*>(c.field))
            e->clear();
        else if (auto* list = qobject_cast<QComboBox*>(c.field); list->isEditable())
            list->setEditText(QString());
        else
            list->setCurrentIndex(-1);  // as New leaves it
        const int pinkBefore = pinkPixels(c.field);
        f.cmdSave->setFocus();  // the clerk pressed Save
        QApplication::processEvents();
        prompts.clear();
        f.cmdSave_Click();
        QApplication::processEvents();
        EXPECT_EQ(prompts.texts(), QStringList{"Data is not Full.\nPlease Fill the Empty Field..."});
        EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub"), 0);
        EXPECT_EQ(QApplication::focusWidget(), c.field->focusProxy() ? c.field->focusProxy() : c.field);
        EXPECT_TRUE(entry::isMarkedRefused(c.field));
        for (QWidget* w : all) {
            if (w != c.field) {
                EXPECT_FALSE(entry::isMarkedRefused(w)) << w->objectName().toStdString();
            }
        }
        // Pink as drawn, though the window turned it grey as it took the focus.
        EXPECT_GT(pinkPixels(c.field), pinkBefore + 40);
        // The frame: the style draws it for a focused field once the focus
        // was moved by the keyboard, as the program moved it here.
        EXPECT_TRUE(c.field->hasFocus());
        EXPECT_TRUE(c.field->window()->testAttribute(Qt::WA_KeyboardFocusChange));
        // Mended by the clerk, the field is no longer marked and turns white
        // once he leaves it. The room box takes its room from the vacant-room
        // list only (it is read-only while it has the focus).
        if (c.field == f.txtRoomNo) {
            pickRoom(f, 101);
            EXPECT_EQ(f.txtRoomNo->text(), "101");
        } else if (auto* e = qobject_cast<QLineEdit*>(c.field)) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
            QApplication::sendEvent(e, &key);
        } else {
            auto* list = qobject_cast<QComboBox*>(c.field);
            if (list->isEditable())
                list->setEditText(QStringLiteral("X"));
            else
                list->setCurrentIndex(0);
        }
        EXPECT_FALSE(entry::isMarkedRefused(c.field));
        f.cmdSave->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(pinkPixels(c.field), 0);
    }
}

// A private guest's booking ("N/A", no company of the sales master) keeps
// the hotel's service charge and VAT, and the stay checked in from it
// carries them; a company of the sales master brings its own.
TEST_F(Save, APrivateGuestBooksAtTheHotelsRatesAndACompanyAtItsOwn)
{
    addRoom(101);
    addRoom(102);
    addCompany();
    frmhotel1& f = newBooking(101, QDate(2024, 4, 2), 2);
    EXPECT_EQ(f.txtCompany->currentText(), "N/A");
    EXPECT_EQ(f.txtService->text(), "10");
    EXPECT_EQ(f.txtVAT->text(), "15");
    prompts.answer(ui::Answer::No);
    f.cmdSave_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub WHERE roomno = 101 AND Service = 10 AND VAT = 15"), 1);

    frmhotel2& reg = form<frmhotel2>();
    reg.txtReservation->setText(f.txtregno->text());
    reg.txtReservation_KeyPress();
    EXPECT_EQ(reg.txtService->text(), "10");
    EXPECT_EQ(reg.txtTax->text(), "15");
    EXPECT_EQ(reg.cboGuestInfo->text(), "0");  // the booking's phone is not taken for the mobile

    forms::unloadAll();
    frmhotel1& g = newBooking(102, QDate(2024, 4, 2), 2, "ACME LTD");
    EXPECT_EQ(g.txtService->text(), "5");
    EXPECT_EQ(g.txtVAT->text(), "7.5");
    // Back to no company: the hotel's rates again.
    g.txtCompany->setCurrentIndex(g.txtCompany->findText("N/A"));
    EXPECT_EQ(g.txtService->text(), "10");
    EXPECT_EQ(g.txtVAT->text(), "15");
}

TEST_F(Save, AddedRoomsTakeTheNextCounterAndAHundredthIsRefused)
{
    struct Case {
        QStringList stored;
        const char* key;
        int sign;
    } cases[] = {{{"00000012-01", "00000012-02"}, "00000012-03", 3},
                 {{"00000012-1"}, "00000012-02", 2},
                 {{}, "00000012-00", 0},
                 {{"00000012-09"}, "00000012-10", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        database().exec("DELETE FROM reseSub");
        for (const QString& k : c.stored)
            database().exec("INSERT INTO reseSub(Regno, RegProof, fldCondition, ar) VALUES(12, ?, 'Y', 0)", {k});
        const BookingResult r = reservations::addRoom(database(), clerk(), "00000012", booking(0, QDate(2024, 4, 2), 1));
        ASSERT_EQ(r.kind, BookingResult::Saved);
        EXPECT_EQ(r.lastKey(), c.key);
        EXPECT_EQ(count("SELECT fldSign FROM reseSub WHERE RegProof = ?", {c.key}), c.sign);
    }
    database().exec("DELETE FROM reseSub");
    for (int i = 1; i <= 99; ++i)
        database().exec("INSERT INTO reseSub(Regno, RegProof, fldCondition, ar) VALUES(12, ?, 'Y', 0)",
                        {roomKey("00000012", i)});
    EXPECT_EQ(reservations::addRoom(database(), clerk(), "00000012", booking(0, QDate(2024, 4, 2), 1)).kind, BookingResult::TooManyRooms);
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub"), 99);
    Booking many = booking(0, QDate(2024, 4, 2), 1);
    many.rooms = "100";
    EXPECT_EQ(saveBooking(database(), clerk(), many).kind, BookingResult::TooManyRooms);
}

// Two workstations book room 101 for overlapping nights at the same moment.
TEST_F(Save, TwoWorkstationsCannotBookOneRoomForOverlappingNights)
{
    addRoom(101);
    std::atomic<bool> firstTested{false};
    afterRoomTestHook() = [&] {
        if (firstTested.exchange(true))
            return;
        // The first save found the room free; the other workstation tests it now.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    };
    BookingResult r1, r2;
    std::thread other([&] {
        while (!firstTested.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        try {
            auto second = Database::open(settings());
            r2 = saveBooking(*second, clerk(), booking(101, QDate(2024, 4, 3), 3));
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    });
    r1 = saveBooking(database(), clerk(), booking(101, QDate(2024, 4, 2), 3));
    other.join();
    EXPECT_EQ(r1.kind, BookingResult::Saved);
    EXPECT_EQ(r2.kind, BookingResult::Clash);
    EXPECT_EQ(r2.room, 101);
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub WHERE roomno = 101"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN"), 3);
}

// A room with no type is booked under the empty type, never NULL: its
// booking, nights and chart row are found, so a second booking clashes.
TEST_F(Save, ARoomWithNoTypeIsBookedUnderTheEmptyTypeAndHeldAgainstASecondBooking)
{
    addRoom(101, QString());
    ASSERT_EQ(saveBooking(database(), clerk(), booking(101, QDate(2024, 4, 2), 3, QString())).kind, BookingResult::Saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub WHERE roomno = 101 AND RoomType = ''"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE roomtype = ''"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRaseControl WHERE fldRoom = 101 AND fldRoomType = ''"), 1);
    const BookingResult second = saveBooking(database(), clerk(), booking(101, QDate(2024, 4, 3), 3, QString()));
    EXPECT_EQ(second.kind, BookingResult::Clash);
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub WHERE roomno = 101"), 1);
}

// Two saves of different rooms draw their numbers at the same moment.
TEST_F(Save, TwoSavesAtOnceDrawTwoNumbers)
{
    addRoom(101);
    addRoom(102);
    std::atomic<int> tested{0};
    afterRoomTestHook() = [&] {
        if (tested.fetch_add(1) == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
    };
    BookingResult r1, r2;
    std::thread other([&] {
        while (tested.load() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        try {
            auto second = Database::open(settings());
            r2 = saveBooking(*second, clerk(), booking(102, QDate(2024, 4, 2), 2));
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    });
    r1 = saveBooking(database(), clerk(), booking(101, QDate(2024, 4, 2), 2));
    other.join();
    ASSERT_EQ(r1.kind, BookingResult::Saved);
    ASSERT_EQ(r2.kind, BookingResult::Saved);
    EXPECT_NE(r1.regno, r2.regno);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT Regno) FROM reseSub"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub WHERE RegProof LIKE '%-01'"), 2);
}

// A new hotel has no company of its own yet: its private guests book under
// the company "N/A" that a new database holds, picked from the company list.
TEST_F(Save, APrivateGuestIsBookedOnANewDatabase)
{
    addRoom(101);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MKTVendors"), 1);
    frmhotel1& f = newBooking(101, QDate(2024, 4, 2), 2);
    EXPECT_EQ(f.txtCompany->count(), 1);
    EXPECT_EQ(f.txtCompany->currentText(), "N/A");
    EXPECT_EQ(f.CompanyCatalogId, "N/A");
    prompts.clear();
    prompts.answer(ui::Answer::No);
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Would you like to make multi reservation ...???"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub WHERE Compay_Name = 'N/A' AND roomno = 101 AND Last_name = 'SMITH'"), 1);
}

// Rooms booked several at once are stored with room 0, one room with its
// number; either way the save's one question is whether more rooms follow
// (an Enter there answers it, with nothing in between).
TEST_F(Save, SeveralRoomsBookedAtOnceAreStoredWithoutNumbersAndOnlyTheQuestionFollows)
{
    addRoom(101);
    for (const char* rooms : {"1", "3"}) {
        SCOPED_TRACE(rooms);
        frmhotel1& f = newBooking(101, QDate(2024, 4, 2), 2);
        f.txtNoOfRoom->setText(QString::fromLatin1(rooms));
        prompts.clear();
        prompts.answer(ui::Answer::No);
        f.cmdSave_Click();
        EXPECT_EQ(prompts.texts(), QStringList{"Would you like to make multi reservation ...???"});
        if (QLatin1String(rooms) == QLatin1String("3")) {
            EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub WHERE roomno = 0"), 3);
        }
        forms::unloadAll();
    }
}

// A booking of no room, typed as the clerk types it, is refused as a field
// left empty, with nothing written: the saved state and the question about
// more rooms would stand for a booking that holds no row, and its letter
// would be printed for a reservation that does not exist.
TEST_F(Save, ABookingOfNoRoomIsRefusedAndTheFormStaysNew)
{
    addRoom(101);
    for (const char* rooms : {"0", "00"}) {
        SCOPED_TRACE(rooms);
        ASSERT_TRUE(windows::open("frmhotel1"));
        frmhotel1& f = newBooking(101, QDate(2024, 4, 2), 2);
        f.txtNoOfRoom->setFocus();
        f.txtNoOfRoom->selectAll();
        QTest::keyClicks(f.txtNoOfRoom, QString::fromLatin1(rooms));
        ASSERT_EQ(f.txtNoOfRoom->text(), QString::fromLatin1(rooms));
        prompts.clear();
        f.cmdSave_Click();
        EXPECT_EQ(prompts.texts(), QStringList{"Data is not Full.\nPlease Fill the Empty Field..."});
        EXPECT_EQ(prompts.lastTitle(), "EMPTY");
        EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);
        EXPECT_TRUE(f.cmdSave->isEnabled());
        EXPECT_FALSE(f.cmdMore->isEnabled());
        EXPECT_TRUE(f.txtFName->isEnabled());
        EXPECT_EQ(f.focusWidget(), f.txtNoOfRoom);
        forms::unloadAll();
    }
}

// A clash found by the save gets the picker's question and writes nothing.
TEST_F(Save, AClashAtTheSaveAsksThePickersQuestion)
{
    addRoom(101);
    addStay(101, QDate(2024, 3, 28), QDate(2024, 4, 3));
    frmhotel1& f = newBooking(101, QDate(2024, 4, 2), 2);
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"The Room 101 is booked for the date, do you want to show detail...???"});
    EXPECT_EQ(prompts.lastTitle(), "Warning");
    EXPECT_EQ(prompts.shown().last().defaultButton, ui::Answer::No);
    EXPECT_EQ(f.txtRoomNo->text(), "");
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNumber WHERE fldKey = 'reseSub.Regno'"), 0);
}


// The room chart hands a new booking of its room over by name.
TEST_F(Save, TheRoomChartStartsABookingOfItsRoom)
{
    addRoom(101);
    ASSERT_TRUE(windows::open("frmhotel1", QVariantMap{{"cmdNew_Click", true}, {"txtRoomNo", "101"}}));
    frmhotel1& f = form<frmhotel1>();
    EXPECT_EQ(f.txtregno->text(), "00000001");
    EXPECT_EQ(f.txtRoomNo->text(), "101");
    EXPECT_TRUE(f.cmdSave->isEnabled());
}

// Picking the private guest's company (N/A) keeps the E-mail and the
// contact person the clerk typed; a company of the sales master brings its
// own contact in their place.
TEST_F(Save, PickingNoCompanyKeepsTheTypedEmailAndContact)
{
    addCompany();
    frmhotel1& f = form<frmhotel1>();
    f.cmdNew_Click();
    f.txtAddress->setText("guest@mail.test");
    f.txtCaller->setEditText("MRS. RAHMAN");
    f.txtCompany->setCurrentIndex(f.txtCompany->findText("N/A"));
    f.txtCompany_Click();
    EXPECT_EQ(f.txtAddress->text(), "guest@mail.test");
    EXPECT_EQ(f.txtCaller->currentText(), "MRS. RAHMAN");
    f.txtCompany->setCurrentIndex(f.txtCompany->findText("ACME LTD"));
    f.txtCompany_Click();
    EXPECT_NE(f.txtCaller->currentText(), "MRS. RAHMAN");
    // From a company's contact to a company with none: the contact's name and
    // e-mail the pick brought are not this booking's and go; an e-mail the
    // clerk typed over the pick's stays.
    f.txtCaller->setCurrentIndex(f.txtCaller->findText("ALPHA"));
    f.txtCaller_Click();
    ASSERT_EQ(f.txtAddress->text(), "alpha@acme.test");
    f.txtCompany->setCurrentIndex(f.txtCompany->findText("N/A"));
    f.txtCompany_Click();
    EXPECT_EQ(f.txtAddress->text(), "");
    EXPECT_EQ(f.txtCaller->currentText(), "");
    f.txtCompany->setCurrentIndex(f.txtCompany->findText("ACME LTD"));
    f.txtCompany_Click();
    f.txtAddress->setText("own@mail.test");
    f.txtCompany->setCurrentIndex(f.txtCompany->findText("N/A"));
    f.txtCompany_Click();
    EXPECT_EQ(f.txtAddress->text(), "own@mail.test");
}

// The pixels of a box drawn in a colour well apart from its ground: its text.
static int textPixels(QWidget* w)
{
    const QImage im = w->grab().toImage();
    const int ground = qGray(w->palette().color(QPalette::Base).rgb());
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            n += qAbs(qGray(im.pixel(x, y)) - ground) > 60 ? 1 : 0;
    return n;
}

// The save disables the form with a box still grey from the focus (the
// passport number typed and Enter pressed): every box that holds a text
// after the save shows it, the passport number too, grey disabled text
// never drawn on the focus's grey.
TEST_F(Save, EveryBoxShowsWhatItHoldsOnceTheSaveHasDisabledTheForm)
{
    addRoom(101);
    ASSERT_TRUE(windows::open("frmhotel1"));
    frmhotel1& f = newBooking(0, QDate(2024, 4, 2), 3);
    pickRoom(f, 101);
    QApplication::setActiveWindow(f.window());
    f.txtPassport->clear();
    f.txtPassport->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(f.txtPassport, "1990123456789");
    QTest::keyClick(f.txtPassport, Qt::Key_Return);
    QApplication::processEvents();
    prompts.answer(ui::Answer::No);
    f.cmdSave->click();
    QApplication::processEvents();
    EXPECT_EQ(text("SELECT PassportNo FROM reseSub"), "1990123456789");
    EXPECT_EQ(f.txtPassport->text(), "1990123456789");
    EXPECT_FALSE(f.txtPassport->isEnabled());
    QStringList blank;
    // The form's own boxes (a list's or a date's edit is drawn by its owner).
    for (QLineEdit* e : f.findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(e->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(e->parentWidget())
            && e->isVisibleTo(&f) && !e->isEnabled() && !e->text().isEmpty() && textPixels(e) == 0)
            blank << e->objectName() + QLatin1Char('=') + e->text();
    EXPECT_TRUE(blank.isEmpty()) << blank.join(QLatin1Char(' ')).toStdString();
}

// A booking copied from an earlier one through the search window's "Add To
// Res." is a new booking: its letter is dated with the day it is saved (the
// business date), not the earlier booking's day, and the header shows no
// room of the earlier booking.
TEST_F(Save, ABookingCopiedFromAnEarlierOneIsDatedTheDayItIsSaved)
{
    addRoom(101);
    frmhotel1& f = newBooking(101, QDate(2024, 4, 2), 2);
    prompts.answer(ui::Answer::No);
    f.cmdSave->click();
    ASSERT_EQ(frmhotel1::tag(f.txtregno), "00000001-01");
    ASSERT_EQ(formula("forDate"), "30-Mar-2024");

    setBusinessDate(QDate(2024, 4, 5));
    f.cmdSearch->click();
    frmadsearch& s = form<frmadsearch>();
    s.Combo1->setCurrentText("RegProof");
    s.Text1->setText("00000001-01");
    s.cmasearch->click();
    s.cmdAddTo->click();
    EXPECT_EQ(frmhotel1::tag(f.txtregno), "00000002-01");
    EXPECT_EQ(f.txtLName->text(), "SMITH");
    EXPECT_EQ(f.lblRoomNo->text(), QString());
    EXPECT_EQ(frmhotel1::tag(f.Label6), "04/05/2024");

    f.DTPicker1->setDate(QDate(2024, 4, 10));
    f.txtNo_Night->setText("2");
    f.txtNo_Night_LostFocus();
    prompts.clear();
    prompts.answer(ui::Answer::No);
    f.cmdSave->click();
    ASSERT_EQ(frmhotel1::tag(f.txtregno), "00000002-01") << prompts.texts().join(" | ").toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub WHERE RegProof = '00000002-01' AND entry = ?", {QDate(2024, 4, 5)}), 1);
    EXPECT_EQ(report::lastRequest().templateName, "rptConfirmation.rpt");
    EXPECT_EQ(formula("forConfNo"), "00000002-01");
    EXPECT_EQ(formula("forDate"), "05-Apr-2024");
}

// The arrival date takes a day typed into it, however the clerk came into
// it: by Enter in the box before it, by Tab, or by a click on its day.
TEST_F(Save, TheArrivalDateTakesATypedDay)
{
    const char* const ways[] = {"Enter", "Tab", "click"};
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        forms::unloadAll();
        frmhotel1& f = hotel::test::openForm<frmhotel1>();
        f.cmdNew->click();
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        hotel::test::settle();
        ASSERT_EQ(f.DTPicker1->date(), QDate(2024, 3, 30));
        const QString w = QString::fromLatin1(way);
        if (w == "Enter") {
            f.txtPassport->setFocus();
            QTest::keyClicks(f.txtPassport, "P123");
            QTest::keyClick(f.txtPassport, Qt::Key_Return);
        } else if (w == "Tab") {
            f.txtPassport->setFocus();
            QTest::keyClick(f.txtPassport, Qt::Key_Tab);
        } else {
            QTest::mouseClick(f.DTPicker1, Qt::LeftButton, {}, QPoint(6, f.DTPicker1->height() / 2));
        }
        hotel::test::settle();
        ASSERT_EQ(QApplication::focusWidget(), f.DTPicker1);
        QTest::keyClicks(f.DTPicker1, "12");
        hotel::test::settle();
        EXPECT_EQ(f.DTPicker1->date(), QDate(2024, 3, 12));
        EXPECT_EQ(f.DTPicker1->text(), "12-Mar-2024");
    }
}

// "&Add More" readies the form for one more room of the booking on screen;
// the add's "Save" refuses an empty field with nothing written and the form
// still adding; a room left at 0 is stored without a chart mark; No to the
// question prints the single-room letter of the room added.
TEST_F(Save, AddMoreReadiesTheFormAndItsSaveStoresTheBookingsNextRoom)
{
    addRoom(101);
    frmhotel1& f = newBooking(101, QDate(2024, 4, 2), 2);
    prompts.answer(ui::Answer::Yes);
    f.cmdSave->click();
    ASSERT_EQ(frmhotel1::tag(f.txtregno), "00000001-01");
    ASSERT_FALSE(f.cmdMore->isHidden());
    f.cmdMore->click();
    const struct {
        QPushButton* button;
        bool enabled, shown;
    } buttons[] = {
        {f.cmdNew, false, true},     {f.cmdSave2, true, true},  {f.cmdEdit, false, true},
        {f.cmdUpdate, false, false}, {f.Cmddelete, false, true}, {f.cmdSearch, false, true},
        {f.cmdMore, false, true},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button->objectName().toStdString());
        EXPECT_EQ(b.button->isEnabled(), b.enabled);
        EXPECT_EQ(!b.button->isHidden(), b.shown);
    }
    EXPECT_EQ(f.txtRoomNo->text(), "0");
    EXPECT_EQ(f.txtLName->text(), "SMITH");  // the room stored last stays on the form
    EXPECT_TRUE(f.txtLName->isEnabled());
    EXPECT_EQ(f.focusTarget(), f.txtLName);

    for (QLineEdit* empty : {f.txtFName, f.txtRemarks, f.txtAdult}) {
        SCOPED_TRACE(empty->objectName().toStdString());
        const QString kept = empty->text();
        empty->clear();
        prompts.clear();
        f.cmdSave2->click();
        EXPECT_EQ(prompts.texts(), QStringList{"Data is not Full.\nPlease Fill the Empty Field..."});
        EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub"), 1);
        EXPECT_FALSE(f.cmdSave2->isHidden());
        EXPECT_TRUE(f.txtLName->isEnabled());
        empty->setText(kept);
    }

    f.txtFName->setText("JANE");
    prompts.clear();
    prompts.answer(ui::Answer::No);
    f.cmdSave2->click();
    EXPECT_EQ(prompts.texts(), QStringList{"Would you like to make multi reservation ...???"});
    EXPECT_EQ(frmhotel1::tag(f.txtregno), "00000001-02");
    EXPECT_EQ(count("SELECT COUNT(*) FROM reseSub WHERE RegProof = '00000001-02' AND roomno = 0 AND fldSign = 2"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE CardNo = '00000001-02'"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRaseControl WHERE fldRoom = 0"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit WHERE fldAction = 'Add a Bookong'"), 2);
    EXPECT_TRUE(f.cmdSave2->isHidden());
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_FALSE(f.txtLName->isEnabled());
    EXPECT_EQ(f.ListRese->count(), 2);
    EXPECT_EQ(report::lastRequest().templateName, "rptConfirmation.rpt");
    EXPECT_EQ(formula("forConfNo"), "00000001-02");
}
