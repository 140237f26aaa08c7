#include "regformfixture.h"

#include "folio/foliolines.h"
#include "frontoffice/checkin.h"
#include "frontoffice/registration.h"
#include "frontoffice/windows/frmhservice.h"
#include "desktop/entry.h"
#include "desktop/reportlaunch.h"
#include "desktop/reportpreview.h"
#include "support/staybuilder.h"
#include "support/storedrows.h"

#include <QApplication>
#include <QTest>
#include <QDateEdit>
#include <QComboBox>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <atomic>
#include <thread>

using namespace hotel;
using namespace hotel::frontoffice;

class CheckIn : public RegistrationFormTest {};

TEST_F(CheckIn, WalkInIsCheckedInWithEveryRowItWrites)
{
    addRoom(305);
    frmhotel2& f = walkIn(305, "SMITH", "JOHN", /*company=*/true);
    EXPECT_EQ(f.txt1[29]->text(), "202403300001");  // the preview
    EXPECT_EQ(f.txt1[22]->text(), "5000");
    EXPECT_EQ(f.txtBtaka->text(), "5000");
    EXPECT_EQ(frmhotel2::tag(f.txt1[20]), "TAG305");
    ASSERT_TRUE(f.Option1->isChecked());
    prompts.clear();

    f.cmdSave_Click();
    EXPECT_TRUE(prompts.texts().contains("Record has been saved successfully"));
    EXPECT_EQ(f.txt1[29]->text(), "202403300001");
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_TRUE(f.cmdNew->isEnabled());
    EXPECT_EQ(f.focusTarget(), f.cmdNew);
    EXPECT_FALSE(f.txt1[0]->isEnabled());  // locked

    Database& d = database();
    RecordSet m = d.query("SELECT * FROM Master");
    ASSERT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.text("rcard"), "202403300001");
    EXPECT_EQ(m.text("lname"), "SMITH");
    EXPECT_EQ(m.text("nameco"), "N/A");
    EXPECT_EQ(m.integer("roomno"), 305);
    EXPECT_EQ(m.integer("gust"), 1);
    EXPECT_EQ(m.text("gtype"), "WALK-IN");
    EXPECT_EQ(m.integer("DD"), 0);
    EXPECT_EQ(m.integer("MM"), 3);
    EXPECT_EQ(m.integer("YYYY"), 305);
    EXPECT_EQ(m.text("CheckOutBy"), "N/A");
    EXPECT_EQ(m.number("taka"), 5000);
    EXPECT_EQ(m.number("Total"), 5000);
    EXPECT_EQ(m.number("service"), 10);
    EXPECT_EQ(m.number("tax"), 15);
    EXPECT_EQ(m.text("NewType"), "TAG305");
    EXPECT_EQ(m.integer("no_of_night"), 3);
    EXPECT_EQ(m.date("doar"), QDate(2024, 3, 30));
    EXPECT_EQ(m.date("dod"), QDate(2024, 4, 2));
    EXPECT_EQ(m.text("userid"), "CLERK");
    EXPECT_EQ(m.integer("person"), 2);

    RecordSet g = d.query("SELECT NewRegNo, rcard, gust, lname FROM MasterSub");
    ASSERT_EQ(g.rowCount(), 1);
    EXPECT_EQ(g.text(0), "000000000001");
    EXPECT_EQ(g.text(1), "202403300001");

    RecordSet room = d.query("SELECT gust, status FROM rlist WHERE Room_No = 305");
    EXPECT_EQ(room.integer(0), 1);
    EXPECT_EQ(room.text(1), "WALK-IN");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Cto1 WHERE ROOMNO = 305 AND SERNAME = 'ROOM' AND cto = 1"), 1);

    // Three nights from 03/30/2024: 30, 31 March and 1 April.
    RecordSet nights = d.query("SELECT date, roomtype, roomno FROM tblRoomControlTARN WHERE CardNo = ? ORDER BY date",
                               {"202403300001"});
    ASSERT_EQ(nights.rowCount(), 3);
    EXPECT_EQ(nights.date(0), QDate(2024, 3, 30));
    EXPECT_EQ(nights.text("roomtype"), "DELUXE");  // the room's type, as the form shows it
    nights.moveLast();
    EXPECT_EQ(nights.date(0), QDate(2024, 4, 1));
    EXPECT_EQ(nights.integer(2), 1);

    // The chart marks of the stay, crossing into April.
    EXPECT_EQ(d.scalar("SELECT fld30 FROM tblRaseControl WHERE fldRoom = 305 AND fldMonth = 3 AND fldYear = 2024").toString(),
              "G202403300001");
    EXPECT_EQ(d.scalar("SELECT fld1 FROM tblRaseControl WHERE fldRoom = 305 AND fldMonth = 4 AND fldYear = 2024").toString(),
              "G202403300001");

    RecordSet audit = d.query("SELECT fldDetails, fldAction, fldWhat, fldId FROM tblAudit");
    ASSERT_EQ(audit.rowCount(), 1);
    EXPECT_EQ(audit.integer(3), 1);
    EXPECT_EQ(audit.text(0), "Registration Form");
    EXPECT_EQ(audit.text(1), "Add a registration, Guest Type: WALK-IN");
    EXPECT_EQ(audit.text(2), "Reg No-202403300001, Taka-5000");

    // The card is in the preview.
    const QString card = report::lastDocument().text();
    EXPECT_TRUE(card.contains("REGISTRATION FORM")) << card.toStdString();
    EXPECT_TRUE(card.contains("MR.  JOHN  SMITH")) << card.toStdString();
    EXPECT_TRUE(card.contains("Company")) << card.toStdString();
}

// Every value is a bound parameter, so apostrophes in any text are stored
// and read back exactly as typed.
TEST_F(CheckIn, ApostrophesInEveryTextAreSavedAndReadBackExactly)
{
    addRoom(305);
    frmhotel2& f = walkIn(305, "O'BRIEN", "D'ARCY");
    const QList<std::pair<const char*, std::function<void(const QString&)>>> fields = {
        {"place", [&](const QString& v) { f.txt1[3]->setText(v); }},
        {"haddr", [&](const QString& v) { f.txt1[7]->setText(v); }},
        {"fromc", [&](const QString& v) { f.txt1[11]->setText(v); }},
        {"remarks", [&](const QString& v) { f.txt1[28]->setText(v); }},
        {"Designation", [&](const QString& v) { f.txtDesignation->setText(v); }},
        {"VisaIssuePlace", [&](const QString& v) { f.txtVisaIssuePlace->setText(v); }},
        {"nameco", [&](const QString& v) { f.cboCompany->setEditText(v); }},
        {"local", [&](const QString& v) { f.cboRefrenceBy->setEditText(v); }},
        {"occuption", [&](const QString& v) { f.Combo4->setEditText(v); }},
        {"purpose", [&](const QString& v) { f.Combo3->setEditText(v); }},
        {"mobile", [&](const QString& v) { f.cboGuestInfo->setText(v); }},
        {"gname1", [&](const QString& v) { f.txtregno->setText(v); }},
        {"DropTime", [&](const QString& v) { f.txtDrop->setText(v); }},
    };
    QHash<QString, QString> typed;
    for (const auto& [column, set] : fields) {
        const QString v = QString::fromLatin1(column).toUpper() + "'S 'QUOTED' '' TEXT";
        set(v);
        typed.insert(column, v);
    }
    prompts.clear();
    f.cmdSave_Click();
    ASSERT_TRUE(prompts.texts().contains("Record has been saved successfully")) << prompts.texts().join('|').toStdString();
    for (const char* table : {"Master", "MasterSub"}) {
        SCOPED_TRACE(table);
        RecordSet m = database().query(QStringLiteral("SELECT * FROM %1").arg(table));
        ASSERT_EQ(m.rowCount(), 1);
        EXPECT_EQ(m.text("lname"), "O'BRIEN");
        EXPECT_EQ(m.text("fname"), "D'ARCY");
        for (auto it = typed.cbegin(); it != typed.cend(); ++it)
            EXPECT_EQ(m.text(it.key()), it.value()) << it.key().toStdString();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE lname = ? AND haddr = ?", {"O'BRIEN", typed.value("haddr")}), 1);
    EXPECT_TRUE(report::lastDocument().text().contains("D'ARCY  O'BRIEN")) << report::lastDocument().text().toStdString();
}

// Once the business date's 9999th card is issued, Check In says so and
// stores nothing, rather than issue a card of another day.
TEST_F(CheckIn, ACheckInPastTheDaysLastCardIsRefusedWithAMessage)
{
    addRoom(305);
    database().exec("INSERT INTO Master(rcard, roomno, gust) VALUES('202403309999', 1, 0)");
    frmhotel2& f = walkIn(305);
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(),
              QStringList{"All 9999 registration card numbers of this day are used, the guest is not checked in ...!!!"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE gust = 1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub"), 0);
    EXPECT_TRUE(f.cmdSave->isEnabled());
}

TEST_F(CheckIn, CardNumbersFollowTheDaysLastCardAndGuestNumbersTheLargest)
{
    Database& d = database();
    EXPECT_EQ(previewRcard(d, QDate(2024, 3, 30)), "202403300001");
    d.exec("INSERT INTO Master(rcard, roomno, gust) VALUES('202403300007', 1, 0)");
    d.exec("INSERT INTO Master(rcard, roomno, gust) VALUES('202403290015', 1, 0)");
    EXPECT_EQ(previewRcard(d, QDate(2024, 3, 30)), "202403300008");
    EXPECT_EQ(nextRcard(d, QDate(2024, 3, 30)).value_or(""), "202403300008");
    EXPECT_EQ(nextRcard(d, QDate(2024, 3, 30)).value_or(""), "202403300009");  // drawn numbers are not drawn again
    EXPECT_EQ(nextRcard(d, QDate(2024, 3, 31)).value_or(""), "202403310001");
    EXPECT_EQ(nextGuestNo(d), "000000000001");
    d.exec("INSERT INTO MasterSub(NewRegNo, rcard) VALUES('000000000041', 'x')");
    EXPECT_EQ(nextGuestNo(d), "000000000042");
}

TEST_F(CheckIn, EntryCheckRefusesWithOneMessageAndWritesNothing)
{
    addRoom(101);
    struct Case {
        const char* name;
        std::function<void(frmhotel2&)> spoil;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"NoNationality", [](frmhotel2& f) { f.Combo1->setCurrentIndex(-1); f.Combo1->setEditText(""); },
         "Please Chose The Guest Nationality..."},
        {"NoGuestType", [](frmhotel2& f) { f.Combo2->setCurrentIndex(-1); f.Combo2->setEditText(""); },
         "Please Chose The Guest Type..."},
        {"RoomZero", [](frmhotel2& f) { f.txt1[15]->setText("0"); }, "Please Chose The Room..."},
        {"NoModeOfPayment", [](frmhotel2& f) { f.Option1->setChecked(false); },
         "Sorry Please Set The Mode Of Payment First \r\nWould You Like To Set It Now?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmhotel2& f = walkIn(101);
        c.spoil(f);
        prompts.clear();
        prompts.answer(ui::Answer::No);
        f.cmdSave_Click();
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.lastText(), c.message);
        EXPECT_EQ(f.saveCheck(), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Master"), 0);
        EXPECT_TRUE(f.cmdSave->isEnabled());
    }
}

// Each refusal of the check before the save with its box (title, icon,
// buttons, the answer Enter gives) and the box the focus goes to. The mode of
// payment's question stops the save whichever answer, also after an earlier
// save of the form passed the check; its Yes opens the dialog without blocking.
TEST_F(CheckIn, EachCheckBeforeTheSaveSaysItsBoxAndPutsTheFocusOnItsField)
{
    addRoom(101);
    addRoom(102);
    struct Case {
        const char* name;
        std::function<void(frmhotel2&)> spoil;
        QString text;
        ui::Buttons buttons;
        std::function<QWidget*(frmhotel2&)> focus;
    };
    const std::vector<Case> cases = {
        {"no country", [](frmhotel2& f) { f.Combo1->setCurrentIndex(-1); f.Combo1->setEditText(""); },
         "Please Chose The Guest Nationality...", ui::Buttons::Ok, [](frmhotel2& f) -> QWidget* { return f.Combo1; }},
        {"no guest type", [](frmhotel2& f) { f.Combo2->setCurrentIndex(-1); f.Combo2->setEditText(""); },
         "Please Chose The Guest Type...", ui::Buttons::Ok, [](frmhotel2& f) -> QWidget* { return f.Combo2; }},
        {"no room", [](frmhotel2& f) { f.txt1[15]->clear(); }, "Please Chose The Room...", ui::Buttons::Ok,
         [](frmhotel2& f) -> QWidget* { return f.txt1[15]; }},
        {"room 0", [](frmhotel2& f) { f.txt1[15]->setText("0"); }, "Please Chose The Room...", ui::Buttons::Ok,
         [](frmhotel2& f) -> QWidget* { return f.txt1[15]; }},
        {"no mode of payment", [](frmhotel2& f) { f.Option1->setChecked(false); },
         "Sorry Please Set The Mode Of Payment First \r\nWould You Like To Set It Now?", ui::Buttons::YesNo,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmhotel2& f = walkIn(101);
        c.spoil(f);
        prompts.clear();
        f.cmdSave_Click();  // the question answered by Enter: Yes
        ASSERT_EQ(prompts.shown().size(), 1);
        const auto& box = prompts.shown().first();
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.title, "Message");
        EXPECT_EQ(box.icon, ui::Icon::Information);
        EXPECT_EQ(box.buttons, c.buttons);
        EXPECT_EQ(box.defaultButton, c.buttons == ui::Buttons::YesNo ? ui::Answer::Yes : ui::Answer::Ok);
        if (c.focus) {
            EXPECT_EQ(f.focusTarget(), c.focus(f));
        }
        EXPECT_EQ(f.saveCheck(), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Master"), 0);
    }
    // The Yes opened the dialog, without blocking.
    ASSERT_NE(frmhService::instance(), nullptr);
    EXPECT_TRUE(frmhService::instance()->isVisible());
    EXPECT_FALSE(frmhService::instance()->isModal());
    frmhService::instance()->close();

    // A form whose last save passed the check is stopped by the question as well.
    frmhotel2& f = walkIn(102);
    f.cmdSave_Click();
    ASSERT_EQ(f.saveCheck(), 1);
    ASSERT_EQ(count("SELECT COUNT(*) FROM Master"), 1);
    frmhotel2& g = walkIn(101);
    g.Option1->setChecked(false);
    for (ui::Answer a : {ui::Answer::Yes, ui::Answer::No}) {
        prompts.clear();
        prompts.answer(a);
        g.cmdSave_Click();
        EXPECT_EQ(prompts.texts().size(), 1);
        EXPECT_EQ(g.saveCheck(), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Master"), 1);
        if (frmhService::instance()) {
            frmhService::instance()->close();
        }
    }
}

// The check before the save asks for a country, a guest type, a room and
// the mode of payment, never for the guest's name.
TEST_F(CheckIn, ALastNameNotGivenIsNoRefusal)
{
    addRoom(101);
    for (const char* last : {"  ", "N/A"}) {
        SCOPED_TRACE(last);
        database().exec("DELETE FROM Master");
        database().exec("DELETE FROM MasterSub");
        database().exec("UPDATE rlist SET gust = 0, status = 'Ok'");
        frmhotel2& f = walkIn(101);
        f.txt1[0]->setText(last);
        prompts.clear();
        f.cmdSave_Click();
        EXPECT_TRUE(prompts.texts().contains("Record has been saved successfully")) << prompts.texts().join("|").toStdString();
        EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE roomno = 101 AND gust = 1"), 1);
        forms::unloadAll();
    }
}

// The country typed is stored as typed: the entries it begins with are only
// listed below the box, and one of them is stored only when picked from
// there (Down, then Enter).
TEST_F(CheckIn, ATypedCountryIsStoredAsTypedAndAListedOneOnlyWhenPicked)
{
    struct Case {
        const char* what;
        std::vector<Qt::Key> keys;  // after "BAN" is typed
        const char* stored;
    };
    const Case cases[] = {
        {"Tab", {Qt::Key_Tab}, "BAN"},
        {"Enter", {Qt::Key_Return}, "BAN"},
        {"Down, then Tab", {Qt::Key_Down, Qt::Key_Tab}, "BAN"},
        {"Down and Enter", {Qt::Key_Down, Qt::Key_Return, Qt::Key_Tab}, "BANGLADESH"},
    };
    int room = 301;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        database().exec("DELETE FROM Master");
        addRoom(room);
        frmhotel2& f = walkIn(room++);
        QApplication::setActiveWindow(f.window());
        f.Combo1->setFocus(Qt::TabFocusReason);
        test::settle();
        ASSERT_TRUE(f.Combo1->hasFocus());
        f.Combo1->lineEdit()->clear();
        for (char ch : std::string("BAN")) {
            test::keyAsTyped(f.Combo1, ch);
            test::settle();
        }
        EXPECT_EQ(f.Combo1->currentText(), "BAN");
        for (Qt::Key k : c.keys) {
            test::keyAsTyped(QApplication::focusWidget(), k);
            test::settle();
        }
        EXPECT_EQ(f.Combo1->currentText(), c.stored);
        prompts.clear();
        f.cmdSave_Click();
        EXPECT_TRUE(prompts.texts().contains("Record has been saved successfully"));
        EXPECT_EQ(database().query("SELECT nat FROM Master").text("nat"), c.stored);
        // The card the save shows, closed before the next guest.
        report::closePreviews();
        test::settle();
    }
}

// Names, nationality, amounts and the stay's length are held to their bounds
// before anything is asked or written.
TEST_F(CheckIn, EntriesOutOfBoundsAreRefusedBeforeAnythingIsWritten)
{
    addRoom(101);
    const QString amountRange = " must be a number from 0 to 999999999999.99...!!!";
    struct Case {
        const char* name;
        std::function<void(frmhotel2&)> spoil;
        QString message;
        std::function<QWidget*(frmhotel2&)> focus;
    };
    const std::vector<Case> cases = {
        {"NationalityNotChosen", [](frmhotel2& f) { f.Combo1->setCurrentText("N/A"); },
         "Please Chose The Guest Nationality...", [](frmhotel2& f) { return f.Combo1; }},
        {"RentWithLetters", [](frmhotel2& f) { f.txt1[22]->setText("5000 TK"); }, "The Offer Rate (Taka)" + amountRange,
         [](frmhotel2& f) { return f.txt1[22]; }},
        {"NegativeRent", [](frmhotel2& f) { f.txt1[22]->setText("-1"); }, "The Offer Rate (Taka)" + amountRange,
         [](frmhotel2& f) { return f.txt1[22]; }},
        // A rent to the millionth is a rent; past it, none.
        {"RentPastTheMillionth", [](frmhotel2& f) { f.txt1[22]->setText("0.0000005"); }, "The Offer Rate (Taka)" + amountRange,
         [](frmhotel2& f) { return f.txt1[22]; }},
        {"OfferInDollarsWithLetters", [](frmhotel2& f) { f.txtNewDollerRate->setText("12abc"); },
         "The Offer Rate (US$)" + amountRange, [](frmhotel2& f) { return f.txtNewDollerRate; }},
        {"ServiceChargeWithItsSign", [](frmhotel2& f) { f.txtService->setText("10%"); },
         "The Service % must be a number from 0 to 100...!!!", [](frmhotel2& f) { return f.txtService; }},
        {"VatInBengaliDigits", [](frmhotel2& f) { f.txtTax->setText(QString::fromUtf8("\u09E7\u09EB")); },
         "The VAT % must be a number from 0 to 100...!!!", [](frmhotel2& f) { return f.txtTax; }},
        {"RentInExponentForm", [](frmhotel2& f) { f.txt1[22]->setText("1e+18"); }, "The Offer Rate (Taka)" + amountRange,
         [](frmhotel2& f) { return f.txt1[22]; }},
        {"HugeRackRate", [](frmhotel2& f) { f.txt1[19]->setText("1000000000000"); }, "The Rack Rate (US$)" + amountRange,
         [](frmhotel2& f) { return f.txt1[19]; }},
        {"DiscountAboveAHundredPercent", [](frmhotel2& f) { f.txt1[21]->setText("150"); },
         "The Discount % must be a number from -999999999999.99 to 100...!!!", [](frmhotel2& f) { return f.txt1[21]; }},
        {"ServiceChargeAboveAHundredPercent", [](frmhotel2& f) { f.txtService->setText("250"); },
         "The Service % must be a number from 0 to 100...!!!", [](frmhotel2& f) { return f.txtService; }},
        {"ChildrenNotANumber", [](frmhotel2& f) { f.txt1[17]->setText("two"); },
         "The Child must be a number from 0 to 999...!!!", [](frmhotel2& f) { return f.txt1[17]; }},
        // A count is whole: no guest is checked in as 0.005 persons, no
        // stay stores 2.5 children or 1.5 extra beds.
        {"PersonsInPoisa", [](frmhotel2& f) { f.cboPerson->setEditText("0.005"); },
         "The PAX must be a number from 0 to 999...!!!", [](frmhotel2& f) { return f.cboPerson; }},
        {"HalfAChild", [](frmhotel2& f) { f.txt1[17]->setText("2.5"); },
         "The Child must be a number from 0 to 999...!!!", [](frmhotel2& f) { return f.txt1[17]; }},
        {"HalfAnExtraBed", [](frmhotel2& f) { f.txt1[18]->setText("1.5"); },
         "The Extra Bed must be a number from 0 to 999...!!!", [](frmhotel2& f) { return f.txt1[18]; }},
        {"CheckOutBeforeCheckIn",
         [](frmhotel2& f) {
             f.dtpCheckOutDate->setDate(f.dtpCheckInDate->date().addDays(-2));
             f.dtpCheckOutDate_LostFocus();
         },
         "The Check Out Date can not be before the Check In Date...!!!", [](frmhotel2& f) { return f.txt1[14]; }},
        {"ElevenDigitNights",
         [](frmhotel2& f) {
             f.txt1[14]->setText("99999999999");
             f.txt1_LostFocus(14);
         },
         "A stay can not be longer than 999 nights...!!!", [](frmhotel2& f) { return f.txt1[14]; }},
        {"AThousandNights",
         [](frmhotel2& f) {
             f.txt1[14]->setText("1000");
             f.txt1_LostFocus(14);
         },
         "A stay can not be longer than 999 nights...!!!", [](frmhotel2& f) { return f.txt1[14]; }},
        {"NightsNotAWholeNumber", [](frmhotel2& f) { f.txt1[14]->setText("2.5"); },
         "The No Of Night must be a number from 0 to 999...!!!", [](frmhotel2& f) { return f.txt1[14]; }},        // The room box read whole: "101abc" is no room 101.
        {"RoomNo 101abc", [](frmhotel2& f) { f.txt1[15]->setText("101abc"); },
         "The Room No must be a number from 1 to 32767...!!!", [](frmhotel2& f) { return f.txt1[15]; }},
        {"RoomNo 1e18", [](frmhotel2& f) { f.txt1[15]->setText("1e18"); },
         "The Room No must be a number from 1 to 32767...!!!", [](frmhotel2& f) { return f.txt1[15]; }},
        {"RoomNo abc", [](frmhotel2& f) { f.txt1[15]->setText("abc"); },
         "The Room No must be a number from 1 to 32767...!!!", [](frmhotel2& f) { return f.txt1[15]; }},
        {"RoomNo NaN", [](frmhotel2& f) { f.txt1[15]->setText("NaN"); },
         "The Room No must be a number from 1 to 32767...!!!", [](frmhotel2& f) { return f.txt1[15]; }},
        {"RoomNo inf", [](frmhotel2& f) { f.txt1[15]->setText("inf"); },
         "The Room No must be a number from 1 to 32767...!!!", [](frmhotel2& f) { return f.txt1[15]; }},
        {"RoomNo 1,0,1", [](frmhotel2& f) { f.txt1[15]->setText("1,0,1"); },
         "The Room No must be a number from 1 to 32767...!!!", [](frmhotel2& f) { return f.txt1[15]; }},
        {"RoomNo 40000", [](frmhotel2& f) { f.txt1[15]->setText("40000"); },
         "The Room No must be a number from 1 to 32767...!!!", [](frmhotel2& f) { return f.txt1[15]; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmhotel2& f = walkIn(101);
        c.spoil(f);
        prompts.clear();
        f.cmdSave_Click();
        ASSERT_EQ(prompts.shown().size(), 1) << prompts.texts().join('|').toStdString();
        EXPECT_EQ(prompts.lastText(), c.message);
        EXPECT_EQ(prompts.lastTitle(), "Message");
        EXPECT_EQ(f.focusTarget(), c.focus(f));
        EXPECT_EQ(f.saveCheck(), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM Master"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN"), 0);
        EXPECT_TRUE(f.cmdSave->isEnabled());
    }
}

// Nights the box cannot read are refused when it is left, the text kept and
// the departure unmoved: "12abc" once moved it twelve nights on.
TEST_F(CheckIn, NightsThatAreNoNumberAreRefusedWhenLeftAndMoveNoDate)
{
    addRoom(101);
    frmhotel2& f = walkIn(101);
    const QDate departure = f.dtpCheckOutDate->date();
    for (const char* t : {"12abc", "1e3", "2.5", "-1", "4,500"}) {
        SCOPED_TRACE(t);
        f.txt1[14]->setText(QString::fromLatin1(t));
        prompts.clear();
        f.txt1_LostFocus(14);
        EXPECT_EQ(prompts.texts(), QStringList{"The No Of Night must be a number from 0 to 999...!!!"});
        EXPECT_EQ(f.txt1[14]->text(), t);
        EXPECT_TRUE(entry::isMarkedRefused(f.txt1[14]));
        EXPECT_EQ(f.dtpCheckOutDate->date(), departure);
    }
    f.txt1[14]->setText("3");
    prompts.clear();
    f.txt1_LostFocus(14);
    EXPECT_EQ(prompts.texts(), QStringList{});
    EXPECT_EQ(f.dtpCheckOutDate->date(), f.dtpCheckInDate->date().addDays(3));
}

// A grouped amount is the amount it shows, never its leading digits.
TEST_F(CheckIn, AGroupedAmountIsStoredWhole)
{
    addRoom(101, "DELUXE", 62.5_tk, 5000);
    frmhotel2& f = walkIn(101);
    f.txt1[22]->setText("4,500.50");
    f.txtService->setText(" 10 ");
    prompts.clear();
    f.cmdSave_Click();
    ASSERT_TRUE(prompts.texts().contains("Record has been saved successfully")) << prompts.texts().join('|').toStdString();
    RecordSet m = database().query("SELECT taka, service FROM Master");
    EXPECT_EQ(m.money("taka"), Money::fromPoisa(450050));
    EXPECT_EQ(m.money("service"), Money::fromTaka(10));
}

TEST_F(CheckIn, TheLongestStayAndTheLargestAmountsAreAccepted)
{
    addRoom(101, "DELUXE", 62.5_tk, 5000);
    frmhotel2& f = walkIn(101);
    f.txt1[14]->setText("999");
    f.txt1_LostFocus(14);
    f.txt1[22]->setText("999999999999.99");
    f.txt1[23]->setText("-999999999994.99");
    f.txt1[21]->setText("-19999.99");
    prompts.clear();
    f.cmdSave_Click();
    ASSERT_TRUE(prompts.texts().contains("Record has been saved successfully")) << prompts.texts().join('|').toStdString();
    RecordSet m = database().query("SELECT no_of_night, dod, taka FROM Master");
    EXPECT_EQ(m.integer(0), 999);
    EXPECT_EQ(m.date(1), QDate(2024, 3, 30).addDays(999));
    EXPECT_EQ(m.text(2).left(15), "999999999999.99");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN"), 999);
}

TEST_F(CheckIn, RoomRefusalsLeaveTheDatabaseUntouched)
{
    addRoom(101);
    addRoom(102);
    // A dirty room (made dirty after it was taken from the list).
    frmhotel2& f = walkIn(101);
    database().exec("UPDATE rlist SET status = 'Vacant Dust' WHERE Room_No = 101");
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "This room is dirty room...!!!");
    EXPECT_EQ(prompts.shown().last().icon, ui::Icon::Critical);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAudit"), 0);

    // An occupied room: another stay is in house there.
    walkIn(102).cmdSave_Click();
    frmhotel2& g = walkIn(101);
    g.txt1[15]->setText("102");
    prompts.clear();
    g.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "The room is occupied, please select another room...!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE roomno = 102"), 1);
    // The form keeps its data and saves once corrected.
    database().exec("UPDATE rlist SET status = 'Ok' WHERE Room_No = 101");
    g.txt1[15]->setText("101");
    g.cmdSave_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE roomno = 101 AND gust = 1"), 1);
}

TEST_F(CheckIn, GuestTypesBecomeTheRoomStatusAndASaleAboveRackIsOnlyWarned)
{
    addRoom(201);
    addRoom(202);
    addRoom(203, "DELUXE", 62.5_tk, 3500);
    frmhotel2& f = walkIn(201);
    f.Combo2->setCurrentText("HOUSE USE");
    f.Combo2_LostFocus();
    EXPECT_EQ(f.txt1[21]->text(), "100");
    EXPECT_EQ(f.txt1[22]->text(), "0");
    EXPECT_EQ(f.txt1[23]->text(), "5000");
    f.cmdSave_Click();
    EXPECT_EQ(database().scalar("SELECT status FROM rlist WHERE Room_No = 201").toString(), "HOUSE USE");

    frmhotel2& g = walkIn(202);
    g.Combo2->setCurrentText("COMPLIMENTARY");
    g.cmdSave_Click();
    EXPECT_EQ(database().scalar("SELECT status FROM rlist WHERE Room_No = 202").toString(), "COMPLIMENTARY");

    frmhotel2& h = walkIn(203);
    h.txt1[22]->setText("4000");  // above the rack rent of 3500
    prompts.clear();
    h.cmdSave_Click();
    EXPECT_EQ(prompts.shown().first().text, "Sale rate is greater then rake rate, Are you sure to check-in ...!!!");
    EXPECT_TRUE(prompts.texts().contains("Record has been saved successfully"));
    EXPECT_EQ(database().query("SELECT taka FROM Master WHERE roomno = 203").number(0), 4000);
    RecordSet audit = database().query("SELECT fldWhat FROM tblAudit ORDER BY fldId DESC");
    EXPECT_EQ(audit.text(0), "Reg No-202403300003, Taka-4000");
}

TEST_F(CheckIn, ReservationTakenOverByItsNumberMovesItsAdvancesToTheFolio)
{
    addRoom(305);
    addReservation(15, 1, 305, QDate(2024, 3, 30), QDate(2024, 4, 1), 50);
    addAdvance(1, "00000015-01", 2000, "Cash", "CA001");
    addAdvance(2, "00000015-01", 1500, "VISA CARD", "CC001");
    addAdvance(3, "00000015-01", 700, "Cash", "CA001", /*refund=*/1);
    addAdvance(4, "00000016-01", 900, "Cash", "CA001");  // another booking
    database().exec("INSERT INTO tblRoomControlTARN VALUES('DELUXE', ?, 1, '00000015-01')", {QDate(2024, 3, 30)});
    database().exec("INSERT INTO tblRoomControlTARN VALUES('DELUXE', ?, 1, '00000015-01')", {QDate(2024, 3, 31)});
    database().exec("UPDATE reseSub SET phone = '01711222333' WHERE RegProof = '00000015-01'");

    frmhotel2& f = form<frmhotel2>();
    f.txtReservation->setText("15");
    f.txtReservation_KeyPress();
    EXPECT_EQ(f.txtReservation->text(), "00000015");
    // Not the booking's phone: the box New emptied, given "0" by the leave
    // rule of the passport box the focus passes on its way to Option1.
    EXPECT_EQ(f.cboGuestInfo->text(), "0");
    EXPECT_EQ(f.txtadreg->text(), "15");
    EXPECT_EQ(frmhotel2::tag(f.txtadreg), "00000015-01");
    EXPECT_EQ(f.Combo2->currentText(), "RESERVATION");
    EXPECT_EQ(f.txt1[15]->text(), "305");
    EXPECT_EQ(f.txt1[1]->text(), "FIRST1");
    EXPECT_EQ(f.txt1[22]->text(), "4000");  // 50 US$ at 80
    EXPECT_EQ(f.txtBtaka->text(), "5000");
    EXPECT_EQ(f.txt1[23]->text(), QString::number(5000 - 63));  // 50 x 1.265 = 63.25 -> 63
    EXPECT_EQ(f.focusTarget(), f.Option1);
    answerModeOfPayment(false);
    f.Option1->setChecked(true);
    f.Option1_Click();
    f.cmdSave_Click();
    ASSERT_TRUE(prompts.texts().contains("Record has been saved successfully"));

    Database& d = database();
    const QString rcard = "202403300001";
    EXPECT_EQ(d.scalar("SELECT ar FROM reseSub WHERE RegProof = '00000015-01'").toInt(), 1);
    // A room taken over with no tag stores the empty text as its tag, never NULL.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE NewType = ''"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub WHERE NewType = ''"), 1);
    RecordSet lines = d.query("SELECT billno, roomno, Sname, credit, payment, scode, trbillno, regno, gtype, userid, "
                              "close, ammount, passno, nameco FROM s1 ORDER BY itemid");
    ASSERT_EQ(lines.rowCount(), 2);  // the refunded advance is not copied
    EXPECT_EQ(lines.text(0), rcard);
    EXPECT_EQ(lines.integer(1), 305);
    EXPECT_EQ(lines.text(2), "Advance Payment");
    EXPECT_EQ(lines.number(3), 2000);
    EXPECT_EQ(lines.text(4), "Cash");
    EXPECT_EQ(lines.text(5), "CA001");
    EXPECT_EQ(lines.text(6), "00000015");
    EXPECT_EQ(lines.text(7), "00000015");
    EXPECT_EQ(lines.text(8), "Reservation");
    EXPECT_EQ(lines.text(9), "CASHIER");
    EXPECT_EQ(lines.integer(10), 0);
    EXPECT_EQ(lines.text(12), "Nill");
    lines.moveNext();
    EXPECT_EQ(lines.number(3), 1500);
    EXPECT_EQ(lines.text(5), "CC001");
    // Every advance of the booked room is marked moved, the refunded one too;
    // the other booking's is not.
    EXPECT_EQ(count("SELECT COUNT(*) FROM r1 WHERE RegProof = '00000015-01' AND transfer = 1 AND close = 1"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM r1 WHERE RegProof = '00000016-01' AND transfer = 0"), 1);
    // The booking's nights are re-keyed to the stay.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE CardNo = '00000015-01'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblRoomControlTARN WHERE CardNo = ?", {rcard}), 2);
    EXPECT_EQ(d.scalar("SELECT payment FROM Master").toDouble(), 0);
}

// The tag the vacant-room list gave the room checked in before is not the
// room's that a booking brings after New: that stay stores no tag.
TEST_F(CheckIn, ABookingTakenOverAfterNewStoresNoTagOfTheRoomBefore)
{
    addRoom(305);
    addRoom(306);
    addReservation(15, 1, 306, QDate(2024, 3, 30), QDate(2024, 4, 1), 50);
    frmhotel2& f = walkIn(305);
    QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    ASSERT_TRUE(prompts.texts().contains("Record has been saved successfully"));
    QTest::mouseClick(f.cmdNew, Qt::LeftButton);
    f.txtReservation->setFocus();
    QTest::keyClicks(f.txtReservation, "15");
    QTest::keyClick(f.txtReservation, Qt::Key_Return);
    ASSERT_EQ(f.txt1[15]->text(), "306");
    answerModeOfPayment(false);
    f.Option1->setChecked(true);
    f.Option1_Click();
    prompts.clear();
    QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    ASSERT_TRUE(prompts.texts().contains("Record has been saved successfully"));
    EXPECT_EQ(test::storedRows(database(), "SELECT m.roomno, m.NewType, s.NewType AS guesttag FROM Master m "
                                           "JOIN MasterSub s ON s.rcard = m.rcard ORDER BY m.roomno"),
              QStringList({"roomno=305 | newtype=TAG305 | guesttag=TAG305", "roomno=306 | newtype= | guesttag="}));
}

// Each advance's folio line read whole, column by column: the advance's own
// day, user and time (not the clerk's), the stay's card and room, the
// guest's name, the clerk's shift, and every column the move does not name
// as every folio line has it. An advance already moved is not copied again.
TEST_F(CheckIn, EachMovedAdvancesFolioLineIsStoredWhole)
{
    addRoom(305);
    addReservation(15, 1, 305, QDate(2024, 3, 30), QDate(2024, 4, 1), 50);
    addAdvance(1, "00000015-01", 2000.5_tk, "Cash", "CA001");
    addAdvance(2, "00000015-01", 1500, "VISA CARD", "CC001");
    addAdvance(3, "00000015-01", 800, "Cash", "CA001", /*refund=*/0, /*transfer=*/1);
    {
        const test::FixtureRows taken(database());  // the second advance was taken on another day, by another clerk
        database().exec("UPDATE r1 SET userid = 'FRONT7', time = '09:15:00 PM', date = ? WHERE itemid = 2",
                        {QDate(2024, 3, 25)});
    }
    const int shiftWas = G().ShiftId;
    G().ShiftId = 3;
    frmhotel2& f = form<frmhotel2>();
    f.txtReservation->setText("15");
    f.txtReservation_KeyPress();
    answerModeOfPayment(false);
    f.Option1->setChecked(true);
    f.Option1_Click();
    f.cmdSave_Click();
    G().ShiftId = shiftWas;
    ASSERT_TRUE(prompts.texts().contains("Record has been saved successfully"));
    const QString rest = " | dollarrate=0 | trno=N | checkorate=0 | bfast=N | nat=N | fldadd=N | cto=0 | payment=%1"
                         " | close=0 | sel=0 | st=0 | nameco=Nill | balance=0 | print=0 | service=0 | tax=0"
                         " | scode=%2 | trbillno=00000015 | paid_out=0 | gtype=Reservation | userid=%3 | time=%4"
                         " | regno=00000015 | fldshiftid=3 | mgremarks=N/A | gstremarks=N/A";
    // The take-over fills no title: the name is the empty title, a blank,
    // the first name, a blank and the last name.
    const QString head = "date=%1 | billno=202403300001 | roomno=305 | name= FIRST1 LAST1 | passno=Nill"
                         " | sname=Advance Payment | ammount=0 | credit=%2";
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT " + folio::folioLineColumns().mid(1).join(", ") + " FROM s1 ORDER BY itemid"),
              QStringList({head.arg("03/20/2024", "2000.5") + rest.arg("Cash", "CA001", "CASHIER", "10:00:00 AM"),
                           head.arg("03/25/2024", "1500") + rest.arg("VISA CARD", "CC001", "FRONT7", "09:15:00 PM")}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM r1 WHERE transfer = 1 AND close = 1"), 3);
}

TEST_F(CheckIn, ReservationTakeOverRefusals)
{
    addRoom(305, "DELUXE", 62.5_tk, 5000, "Vacant Dust");
    addReservation(15, 1, 305, QDate(2024, 3, 30), QDate(2024, 4, 1));
    addReservation(16, 1, 0, QDate(2024, 3, 29), QDate(2024, 4, 1));  // a no-show
    frmhotel2& f = form<frmhotel2>();
    f.txtReservation->setText("15");
    f.txtReservation_KeyPress();
    EXPECT_EQ(prompts.lastText(),
              "This room is not ready ('Vacant Dust'/'Out Of Order'/'House Use'/'Block')\r\nMake it clear...!!!");
    EXPECT_EQ(f.txt1[1]->text(), "");
    f.txtReservation->setText("16");
    f.txtReservation_KeyPress();
    EXPECT_EQ(prompts.lastText(), "This reservation is not valid...!!!");
    EXPECT_EQ(f.txtReservation->text(), "");
}

// A confirmation number typed by keys and Enter that takes nothing over:
// each refusal's words, title and icon, and what the form keeps. A booking
// cancelled, arrived or due before the business date is no longer valid;
// a free room dirty, out of order, in house use or blocked is not ready,
// the number and the key kept. An occupied room passes (the save refuses).
TEST_F(CheckIn, ATakeOverTypedByKeysIsRefusedWithItsWarning)
{
    const QString notValid = "This reservation is not valid...!!!";
    const QString notReady = "This room is not ready ('Vacant Dust'/'Out Of Order'/'House Use'/'Block')\r\n"
                             "Make it clear...!!!";
    const struct {
        const char* what;
        const char* status;
        int gust;
        const char* change;  // applied to the booking's row, its values bound
        QVariantList values;
        QString message;     // empty: taken over
    } cases[] = {
        {"dust", "Vacant Dust", 0, "", {}, notReady},
        {"out of order", "Out Of Order", 0, "", {}, notReady},
        {"house use", "House Use", 0, "", {}, notReady},
        {"blocked", "Block", 0, "", {}, notReady},
        {"cancelled", "Ok", 0, "UPDATE reseSub SET fldCondition = ?", {"N"}, notValid},
        {"arrived", "Ok", 0, "UPDATE reseSub SET ar = ?", {1}, notValid},
        {"a no-show", "Ok", 0, "UPDATE reseSub SET Arrival_Date = ?", {QDate(2024, 3, 29)}, notValid},
        {"occupied and blocked", "Block", 1, "", {}, QString()},
    };
    int regno = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ++regno;
        const int room = 300 + regno;
        addRoom(room, "DELUXE", 62.5_tk, 5000, c.status, c.gust);
        {
            const test::FixtureRows change(database());
            database().exec("DELETE FROM reseSub");
        }
        addReservation(regno, 1, room, QDate(2024, 3, 30), QDate(2024, 4, 1));
        if (*c.change) {
            const test::FixtureRows change(database());
            database().exec(QString::fromLatin1(c.change), c.values);
        }
        frmhotel2& f = form<frmhotel2>();
        prompts.clear();
        f.txtReservation->setFocus();
        f.txtReservation->clear();
        QTest::keyClicks(f.txtReservation, QString::number(regno));
        QTest::keyClick(f.txtReservation, Qt::Key_Return);
        const QString no = QStringLiteral("%1").arg(regno, 8, 10, QLatin1Char('0'));
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompts.shown().isEmpty());
            EXPECT_EQ(f.txt1[1]->text(), "FIRST1");
            continue;
        }
        ASSERT_EQ(prompts.shown().size(), 1);
        const ui::ScriptedPrompter::Shown& m = prompts.shown().first();
        EXPECT_EQ(m.text, c.message);
        EXPECT_EQ(m.title, "Warning");
        EXPECT_EQ(m.icon, ui::Icon::Information);
        EXPECT_EQ(m.buttons, ui::Buttons::Ok);
        EXPECT_EQ(f.txt1[1]->text(), "");
        EXPECT_EQ(f.Combo2->currentText() == "RESERVATION", false);
        if (c.message == notValid) {
            EXPECT_EQ(f.txtReservation->text(), "");
            EXPECT_EQ(f.focusTarget(), f.txtReservation);
        } else {
            EXPECT_EQ(f.txtReservation->text(), no);
            EXPECT_EQ(frmhotel2::tag(f.txtadreg), no + "-01");
        }
    }
}

// A booking with every column the take-over reads, typed by keys: each box
// of the form as the take-over writes it, in the clerk's words.
TEST_F(CheckIn, ATakeOverTypedByKeysFillsEveryBoxFromTheBooking)
{
    addRoom(305, "DELUXE", 62.5_tk, 5000);
    addReservation(15, 1, 305, QDate(2024, 4, 2), QDate(2024, 4, 5), 3000);
    {
        const test::FixtureRows booking(database());
        database().exec("UPDATE reseSub SET PassportNo = 'P-77', Nationality = 'BANGLADESH', address = 'GULSHAN 2', "
                        "person = 2, No_Ngihts = 3, Compay_Name = 'ACME LTD', remark = 'LATE', RegnoSecond = 10, "
                        "room = '5'");
        database().exec("UPDATE srt2 SET rate = 1");
    }
    frmhotel2& f = form<frmhotel2>();
    f.txtReservation->setFocus();
    QTest::keyClicks(f.txtReservation, "15");
    QTest::keyClick(f.txtReservation, Qt::Key_Return);
    EXPECT_TRUE(prompts.shown().isEmpty());
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {f.txt1[1], "FIRST1"},     {f.txt1[0], "LAST1"},    {f.txt1[2], "P-77"},
        {f.txt1[7], "GULSHAN 2"},  {f.txt1[14], "3"},       {f.txt1[24], "04/05/2024"},
        {f.txt1[9], "ACME LTD"},   {f.txt1[28], "LATE"},    {f.txt1[15], "305"},
        {f.txt1[20], "DELUXE"},    {f.txt1[21], "10"},      {f.txt1[3], "N/A"},
        {f.txtVisaNo, "N/A"},      {f.txtVisaIssuePlace, "N/A"},
        {f.txt1[4], "01/01/1900"}, {f.txt1[5], "01/01/1900"}, {f.txt1[11], "N/A"},
        {f.txt1[12], "03/30/2024"},  // the business date, not the arrival
        {f.txt1[25], "12:00:00"},  {f.txt1[17], "0"},       {f.txt1[18], "0"},
        {f.txtadreg, "15"},        {f.txtregno, "0"},
        // The rents at one Taka a dollar: the type's rack rates replace the
        // booking's rate, the discount is the rack rent less 3000 x 1.265.
        {f.txtNewDollerRate, "3000"}, {f.txt1[22], "3000"}, {f.txt1[19], "62.5"},
        {f.txtBtaka, "5000"},      {f.txt1[23], "1205"},
    };
    for (const auto& [box, shown] : boxes)
        EXPECT_EQ(box->text(), QString::fromLatin1(shown)) << box->objectName().toStdString();
    const std::pair<QComboBox*, const char*> lists[] = {
        {f.Combo1, "BANGLADESH"}, {f.cboPerson, "2"},          {f.cboCompany, "ACME LTD"},
        {f.Combo4, "N/A"},        {f.cboRefrenceBy, "ACME LTD"}, {f.Combo3, "N/A"},
        {f.Combo2, "RESERVATION"},
    };
    for (const auto& [list, shown] : lists)
        EXPECT_EQ(list->currentText(), QString::fromLatin1(shown)) << list->objectName().toStdString();
    EXPECT_EQ(f.dtpCheckInDate->date(), QDate(2024, 4, 2));
    EXPECT_EQ(f.dtpCheckOutDate->date(), QDate(2024, 4, 5));
    for (QDateEdit* d : {f.dtpPpIssueDate, f.dtpBirthDate, f.dtpVisaIssueDate})
        EXPECT_EQ(d->date(), QDate(1900, 1, 1)) << d->objectName().toStdString();
    EXPECT_EQ(f.txtReservation->text(), "00000015");
    EXPECT_EQ(frmhotel2::tag(f.txtadreg), "00000015-01");
    EXPECT_EQ(f.focusTarget(), f.Option1);
}

// The confirmation number names a booking by its digits alone, as the
// reservation form reads it: "1abc", "1.9" and "1,5" take no booking 1 over.
TEST_F(CheckIn, AConfirmationNumberIsReadWholeOrRefusedNamingTheBox)
{
    addRoom(305);
    addReservation(1, 1, 305, QDate(2024, 3, 30), QDate(2024, 4, 1));
    frmhotel2& f = form<frmhotel2>();
    for (const char* typed : {"1abc", "1.9", "1,5", "-1", "1e0", "\u09E7"}) {
        SCOPED_TRACE(typed);
        f.txtReservation->setText(QString::fromUtf8(typed));
        prompts.clear();
        f.txtReservation_KeyPress();
        EXPECT_EQ(prompts.texts(), QStringList{"Confirmation No. must be a number from 1 to 99999999, without decimals ...!!!"});
        EXPECT_EQ(f.txtReservation->text(), QString::fromUtf8(typed));
        EXPECT_TRUE(entry::isMarkedRefused(f.txtReservation));
        EXPECT_EQ(f.txt1[1]->text(), "");
        EXPECT_EQ(frmhotel2::tag(f.txtadreg), "");
    }
    // Enter in the empty box, by the key: refused as well, the registration
    // being typed kept.
    f.txt1[0]->setText("SMITH");
    f.txtReservation->clear();
    f.txtReservation->setFocus();
    prompts.clear();
    QTest::keyClick(f.txtReservation, Qt::Key_Return);
    EXPECT_EQ(prompts.texts(), QStringList{"Confirmation No. must be a number from 1 to 99999999, without decimals ...!!!"});
    EXPECT_EQ(f.txt1[0]->text(), "SMITH");
    f.txtReservation->setText("1");
    prompts.clear();
    f.txtReservation_KeyPress();
    EXPECT_EQ(frmhotel2::tag(f.txtadreg), "00000001-01");
    EXPECT_EQ(f.txt1[1]->text(), "FIRST1");
}

TEST_F(CheckIn, AFailureWhileMovingAdvancesLeavesNothingMovedAndNothingSaved)
{
    addRoom(305);
    addReservation(15, 1, 305, QDate(2024, 3, 30), QDate(2024, 4, 1));
    addAdvance(1, "00000015-01", 2000, "Cash", "CA001");
    addAdvance(2, "00000015-01", 999, "Cash", "CA001");
    // The folio refuses the second line.
    Database& d = database();
    if (d.backend() == Backend::SQLite) {
        d.exec("CREATE TRIGGER t_fail BEFORE INSERT ON s1 WHEN NEW.credit = 999 BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    } else {
        d.exec("CREATE FUNCTION f_fail() RETURNS trigger AS $$ BEGIN IF NEW.credit = 999 THEN RAISE EXCEPTION 'disk full'; "
               "END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
        d.exec("CREATE TRIGGER t_fail BEFORE INSERT ON s1 FOR EACH ROW EXECUTE FUNCTION f_fail()");
    }
    frmhotel2& f = form<frmhotel2>();
    f.txtReservation->setText("15");
    f.txtReservation_KeyPress();
    answerModeOfPayment(false);
    f.Option1->setChecked(true);
    f.Option1_Click();
    prompts.expectError("the database refused it");
    EXPECT_FALSE(ui::guarded([&] { f.cmdSave_Click(); }));
    EXPECT_EQ(prompts.shown().last().title, "Error...");
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM r1 WHERE transfer = 1 OR close = 1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM rlist WHERE gust = 1"), 0);
    EXPECT_EQ(d.scalar("SELECT ar FROM reseSub").toInt(), 0);
    // The form stays ready to save again.
    EXPECT_TRUE(f.cmdSave->isEnabled());
}

// Two workstations take the same reservation over at the same moment, into
// rooms of their own: the second waits for the first, then finds the
// reservation arrived; the advances reach the first stay's folio, once.
TEST_F(CheckIn, AdvancesMoveOnceWhenTwoWorkstationsTakeOneReservationOverAtOnce)
{
    addRoom(301);
    addRoom(302);
    addReservation(15, 1, 0, QDate(2024, 3, 30), QDate(2024, 4, 1));
    addAdvance(1, "00000015-01", 2000, "Cash", "CA001");
    addAdvance(2, "00000015-01", 1500, "VISA CARD", "CC001");
    addAdvance(3, "00000015-01", 700, "Cash", "CA001", /*refund=*/1);
    auto data = [](int room) {
        CheckInData d;
        d.stay.set("date", QDate(2024, 3, 30));
        d.guestType = "RESERVATION";
        d.roomNo = room;
        d.reservationNo = "15";
        d.regProof = "00000015-01";
        d.checkIn = QDate(2024, 3, 30);
        d.checkOut = QDate(2024, 4, 1);
        d.nights = 2;
        d.guestName = "MR. FIRST1 LAST1";
        return d;
    };
    std::atomic<bool> firstChecked{false};
    afterRoomCheckedHook() = [&] {
        if (firstChecked.exchange(true))
            return;
        // The first save holds the reservation; the other workstation starts now.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    };
    CheckInResult first, second;
    std::thread other([&] {
        while (!firstChecked.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        try {
            auto db = Database::open(settings());
            second = saveSingleCheckIn(*db, clerk(), data(302));
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    });
    first = saveSingleCheckIn(database(), clerk(), data(301));
    other.join();
    ASSERT_EQ(first.kind, CheckInResult::Saved);
    EXPECT_EQ(second.kind, CheckInResult::ReservationClosed);
    RecordSet lines = database().query("SELECT billno, roomno, credit FROM s1 ORDER BY itemid");
    ASSERT_EQ(lines.rowCount(), 2);
    for (; !lines.eof(); lines.moveNext()) {
        EXPECT_EQ(lines.text(0), first.rcard);
        EXPECT_EQ(lines.integer(1), 301);
    }
    EXPECT_EQ(count("SELECT COALESCE(SUM(credit), 0) FROM s1"), 3500);
    EXPECT_EQ(count("SELECT COUNT(*) FROM r1 WHERE transfer = 1 AND close = 1"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master"), 1);
    // Without a reservation nothing is moved or marked.
    {
        Transaction t(database());
        const HeldBusinessDate today = businessDateForSave(database(), clerk().businessDate);
        EXPECT_EQ(moveAdvances(database(), today, clerk(), "", "202403300003", 306, "MR. C D"), 0);
    }
}

// The clerk's form still shows a reservation that another desk has checked in
// meanwhile: the save refuses it instead of making a second stay.
TEST_F(CheckIn, AFormStillShowingAReservationCheckedInElsewhereIsRefused)
{
    addRoom(305);
    addRoom(306);
    addReservation(15, 1, 305, QDate(2024, 3, 30), QDate(2024, 4, 1));
    addAdvance(1, "00000015-01", 2000, "Cash", "CA001");
    frmhotel2& f = form<frmhotel2>();
    f.txtReservation->setText("15");
    f.txtReservation_KeyPress();
    answerModeOfPayment(false);
    f.Option1->setChecked(true);
    f.Option1_Click();
    // The other desk takes the same reservation over into room 306.
    {
        auto other = connectAgain();
        CheckInData d;
        d.stay.set("date", QDate(2024, 3, 30));
        d.guestType = "RESERVATION";
        d.roomNo = 306;
        d.reservationNo = "15";
        d.regProof = "00000015-01";
        d.checkIn = QDate(2024, 3, 30);
        d.checkOut = QDate(2024, 4, 1);
        d.nights = 2;
        ASSERT_EQ(saveSingleCheckIn(*other, clerk(), d).kind, CheckInResult::Saved);
    }
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"This reservation is not valid...!!!"});
    EXPECT_EQ(prompts.lastTitle(), "Warning");
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE roomno = 305"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM rlist WHERE Room_No = 305 AND gust = 0"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM s1"), 1);
    EXPECT_TRUE(f.cmdSave->isEnabled());
}

// Two workstations save a check-in into the same room at the same moment.
TEST_F(CheckIn, TwoWorkstationsCannotOccupyOneRoom)
{
    addRoom(305);
    frmhotel2& f = walkIn(305);
    // The values the form gathers, as each workstation's save gets them.
    CheckInData data;
    data.stay.set("date", QDate(2024, 3, 30));
    data.guestType = "WALK-IN";
    data.roomNo = 305;
    data.reservationNo = "0";
    data.roomType = "DELUXE";
    data.checkIn = QDate(2024, 3, 30);
    data.checkOut = QDate(2024, 4, 1);
    data.nights = 2;
    (void)f;

    std::atomic<bool> firstChecked{false};
    afterRoomCheckedHook() = [&] {
        if (firstChecked.exchange(true))
            return;
        // The first save found the room free; give the other workstation time
        // to test the room too before this one writes.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    };
    CheckInResult r1, r2;
    std::thread other([&] {
        while (!firstChecked.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        try {
            auto second = Database::open(settings());  // a connection belongs to its thread
            r2 = saveSingleCheckIn(*second, clerk(), data);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    });
    r1 = saveSingleCheckIn(database(), clerk(), data);
    other.join();
    EXPECT_EQ(r1.kind, CheckInResult::Saved);
    EXPECT_EQ(r2.kind, CheckInResult::Occupied);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Master WHERE roomno = 305 AND gust = 1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterSub WHERE roomno = 305 AND gust = 1"), 1);
}

// The road of a clerk: Registration from the menu, a walk-in into a vacant
// room with its mode of payment, check in, the card in the preview.
TEST_F(CheckIn, FromTheMenuToTheCardInThePreview)
{
    addRoom(101);
    ASSERT_TRUE(windows::open("frmhotel2"));
    frmhotel2& f = walkIn(101);
    f.cmdSave_Click();
    const QList<report::frmReportPreview*> previews = report::openPreviews();
    ASSERT_FALSE(previews.isEmpty());
    EXPECT_EQ(previews.last()->report().title(), "Registration Report");
    EXPECT_TRUE(previews.last()->text().contains("JOHN  SMITH"));
    RecordSet room = database().query("SELECT gust, status FROM rlist WHERE Room_No = 101");
    EXPECT_EQ(room.integer(0), 1);
    EXPECT_EQ(room.text(1), "WALK-IN");
}

TEST_F(CheckIn, TakeOverOfAFutureReservationWithoutARoom)
{
    addReservation(15, 1, 0, QDate(2024, 4, 5), QDate(2024, 4, 7), 3000, "PENTHOUSE");
    database().exec("UPDATE srt2 SET rate = 1");
    frmhotel2& f = form<frmhotel2>();
    f.txtReservation->setText("15");
    f.txtReservation_KeyPress();
    EXPECT_EQ(f.dtpCheckInDate->date(), QDate(2024, 4, 5));
    EXPECT_EQ(f.txt1[12]->text(), "03/30/2024");
    EXPECT_EQ(f.txt1[15]->text(), "");
    EXPECT_EQ(f.focusTarget(), f.txt1[15]);
    // No room of the reserved type: the US$ rack rate stays the reservation's rate.
    EXPECT_EQ(f.txt1[19]->text(), "3000");
    EXPECT_EQ(f.txtBtaka->text(), "");
    EXPECT_EQ(f.txt1[22]->text(), "3000");

    // With a room of the type: inclusive 3000 x 1.265 = 3795 against a rack rent of 5000.
    addRoom(501, "PENTHOUSE", 5000, 5000);
    f.txtReservation->setText("15");
    f.txtReservation_KeyPress();
    EXPECT_EQ(f.txtBtaka->text(), "5000");
    EXPECT_EQ(f.txt1[23]->text(), "1205");
}

// The rate frame's worked cases from the clerk's typing to the stored stay,
// on both databases: the rent grid the frame leaves is what the check-in
// stores, to the poisa, and what is read back is the same exact amount.
TEST_F(CheckIn, TheWorkedRateCasesAreStoredAsTheRateFrameLeftThem)
{
    struct Case {
        const char* name;
        int rack;
        const char* typedTaka;
        bool seg;  // "Seg." instead of "Ok"
        const char *taka, *dis, *pct, *usd;
    };
    const Case cases[] = {
        {"TakaTypedThenOk", 5000, "4500", false, "4500", "500", "10", "56.25"},
        {"Ok1234_56_GivesWholeTaka", 1500, "1234.56", false, "1235", "266", "17.71", "15.44"},
        {"Seg1265_Gives1000", 1500, "1265", true, "1000", "500", "33.33", "12.5"},
        {"SegOnDiscountedRent", 12650, "11385", true, "9000", "3650", "28.85", "112.5"},
    };
    int room = 401;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forms::unloadAll();  // each case on a form and a vacant-room list just opened
        addRoom(room, "DELUXE", 62.5_tk, c.rack);
        frmhotel2& f = walkIn(room);
        f.cmdRoomRantModify_Click();
        f.txtBanglaTaka->setText(c.typedTaka);
        if (c.seg)
            f.cmdSec_Click();
        else
            f.cmdOk_Click();
        EXPECT_EQ(f.txt1[22]->text(), c.taka);
        EXPECT_EQ(f.txt1[23]->text(), c.dis);
        EXPECT_EQ(f.txt1[21]->text(), c.pct);
        EXPECT_EQ(f.txtNewDollerRate->text(), c.usd);
        prompts.clear();
        f.cmdSave_Click();
        ASSERT_TRUE(prompts.texts().contains("Record has been saved successfully")) << prompts.texts().join(" | ").toStdString();
        RecordSet m = database().query("SELECT taka, Total, dis, discount, Checko, service, tax FROM Master "
                                       "WHERE roomno = ? AND gust = 1",
                                       {room});
        ASSERT_FALSE(m.isEmpty());
        EXPECT_EQ(m.money("taka"), *Money::parse(c.taka));
        EXPECT_EQ(m.money("Total"), *Money::parse(c.taka));
        EXPECT_EQ(m.money("dis"), *Money::parse(c.dis));
        EXPECT_EQ(m.money("discount"), *Money::parse(c.pct));
        EXPECT_EQ(m.money("Checko"), *Money::parse(c.usd));
        EXPECT_EQ(m.money("service"), Money::fromTaka(10));
        EXPECT_EQ(m.money("tax"), Money::fromTaka(15));
        ++room;
    }
}

// "4,500" typed into the rate frame's Taka box and Ok: the stay is checked in
// at 4500 a night, never at 4.
TEST_F(CheckIn, TheRateFramesTakaIsStoredAsTypedWhole)
{
    addRoom(305);
    frmhotel2& f = walkIn(305);
    f.cmdRoomRantModify_Click();
    f.txtBanglaTaka->setText("4,500");
    f.cmdOk_Click();
    EXPECT_EQ(f.txt1[22]->text(), "4500");
    prompts.clear();
    f.cmdSave_Click();
    ASSERT_TRUE(prompts.texts().contains("Record has been saved successfully")) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(Money::fromSql(database().scalar("SELECT taka FROM Master WHERE roomno = 305")), Money::fromTaka(4500));
}

// The stay's row read back whole, column by column in its stored order, and
// the guest's row: the same values with the guest number after the drop
// time. Untouched boxes store what the form holds for them (an empty text, a
// date not given as 01/01/1900), numbers not given 0, never NULL.
TEST_F(CheckIn, TheStayAndGuestRowsAreWrittenWholeInTheirStoredOrder)
{
    addRoom(305);
    frmhotel2& f = walkIn(305, "SMITH", "JOHN", /*company=*/true);
    f.cmdSave_Click();
    const QStringList before = {
        "date=03/30/2024", "lname=SMITH", "fname=JOHN", "passport_no=P1234567", "dpi=01/01/1900", "place=",
        "nat=UNITED KINGDOM", "birth=03/05/1980", "occuption=", "haddr=", "nameco=N/A", "local=N/A",
        "doar=03/30/2024", "fromc=", "dod=04/02/2024", "tod=12:00:00 PM", "purpose=", "stay=0", "roomno=305",
        "roomc=0", "person=2", "room=DELUXE", "rate=62.5", "dis=0", "discount=0", "entry=03/30/2024", "mobile=",
        "toar=?", "close=0", "taka=5000", "rcard=202403300001", "gust=1", "gtype=WALK-IN", "tod2=12:00:00 PM",
        "checko=0", "remarks=", "extra=0", "payment=0", "total=5000", "no_of_night=3", "userid=CLERK", "etime=?",
        "gname1=", "gname2=MR.", "visano=", "visaissueplace=", "visaissuedate=01/01/1900", "pickupdrop=",
        "droptime="};
    const QStringList after = {"designation=", "upgrade=0", "shift=1", "service=10", "tax=15", "newtype=TAG305",
                               "mfc=", "dd=0", "mm=3", "yyyy=305", "travelagency=0", "checkoutby=N/A",
                               "regreference=N/A", "nopost=0", "fldid=0", "fldstatus=LOCAL"};
    const QStringList unknown = {"toar", "etime"};
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM Master", {}, unknown),
              QStringList{(before + after).join(" | ")});
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM MasterSub", {}, unknown),
              QStringList{(before + QStringList{"newregno=000000000001"} + after).join(" | ")});
}

// The check-in save's boxes as the clerk meets them, each with its words,
// title, icon, buttons and the answer Enter gives: the room's refusals and
// the rate warning carry the critical icon, the confirmation none. Each case
// checks a walk-in into a room of its own. The card box then shows the card
// stored, or after a refusal the card the next save would take: where another
// desk took the card New showed, the one after it.
TEST_F(CheckIn, EachBoxOfTheSaveCarriesItsTitleIconButtonsAndDefault)
{
    struct CheckInBox {
        QString title, text;
        ui::Icon icon;
    };
    struct Case {
        const char* what;
        int room;
        std::function<void(frmhotel2&)> before;
        std::vector<CheckInBox> boxes;
        bool saved;
        const char* card;  // what the card box shows after the save
    };
    const CheckInBox saved{"Cofirmation", "Record has been saved successfully", ui::Icon::None};
    const Case cases[] = {
        {"a walk-in", 101, [](frmhotel2&) {}, {saved}, true, "202403300001"},
        {"a rate above the rack rent", 102, [](frmhotel2& f) { f.txt1[22]->setText("6000"); },
         {{"Warning", "Sale rate is greater then rake rate, Are you sure to check-in ...!!!", ui::Icon::Critical},
          saved},
         true, "202403300002"},
        {"a room made dirty after it was taken, its card taken at another desk", 103,
         [this](frmhotel2& f) {
             database().exec("UPDATE rlist SET status = 'Vacant Dust' WHERE Room_No = 103");
             ASSERT_EQ(f.txt1[29]->text(), "202403300003");
             test::StayRow other;
             other.rcard = f.txt1[29]->text();
             test::addStay(database(), 199, other);
         },
         {{"Warning", "This room is dirty room...!!!", ui::Icon::Critical}}, false, "202403300004"},
        {"a room with a stay in house", 104, [](frmhotel2& f) { f.txt1[15]->setText("101"); },
         {{"Warning", "The room is occupied, please select another room...!!!", ui::Icon::Critical}}, false,
         "202403300004"},
    };
    for (const Case& c : cases)
        addRoom(c.room);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmhotel2& f = walkIn(c.room);
        c.before(f);
        prompts.clear();
        f.cmdSave_Click();
        QVector<ui::ScriptedPrompter::Shown> messages;
        for (const ui::ScriptedPrompter::Shown& s : prompts.shown())
            if (s.kind == QLatin1String("message"))
                messages << s;
        ASSERT_EQ(messages.size(), qsizetype(c.boxes.size())) << prompts.texts().join('|').toStdString();
        for (size_t i = 0; i < c.boxes.size(); ++i) {
            const CheckInBox& b = c.boxes[i];
            SCOPED_TRACE(b.text.toStdString());
            EXPECT_EQ(messages[qsizetype(i)].text, b.text);
            EXPECT_EQ(messages[qsizetype(i)].title, b.title);
            EXPECT_EQ(messages[qsizetype(i)].icon, b.icon);
            EXPECT_EQ(messages[qsizetype(i)].buttons, ui::Buttons::Ok);
            EXPECT_EQ(messages[qsizetype(i)].defaultButton, ui::Answer::Ok);
        }
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Master WHERE roomno = '%1' AND gust = 1").arg(c.room)),
                  c.saved ? 1 : 0);
        EXPECT_EQ(f.txt1[29]->text(), c.card);
    }
}

// A booking whose open advances leave nothing to move (only a refunded one,
// an advance of nothing, or two that cancel out) writes no folio line and
// leaves its advances as they were, unmarked.
TEST_F(CheckIn, AdvancesLeavingNothingToMoveAreLeftAsTheyWere)
{
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> advances;  // whole Taka, refund
    } cases[] = {
        {"only a refunded advance", {{700, 1}}},
        {"an advance of nothing", {{0, 0}}},
        {"two that cancel out", {{500, 0}, {-500, 0}}},
    };
    int room = 305;
    qint64 id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forms::unloadAll();
        addRoom(room);
        const qint64 regno = 15 + (room - 305);
        addReservation(regno, 1, room, QDate(2024, 3, 30), QDate(2024, 4, 1), 50);
        const QString proof = QStringLiteral("%1-01").arg(regno, 8, 10, QLatin1Char('0'));
        for (const auto& [amount, refund] : c.advances)
            addAdvance(++id, proof, amount, "Cash", "CA001", refund);
        frmhotel2& f = form<frmhotel2>();
        f.txtReservation->setText(QString::number(regno));
        f.txtReservation_KeyPress();
        answerModeOfPayment(false);
        f.Option1->setChecked(true);
        f.Option1_Click();
        prompts.clear();
        f.cmdSave_Click();
        ASSERT_TRUE(prompts.texts().contains("Record has been saved successfully")) << prompts.texts().join("|").toStdString();
        EXPECT_EQ(count("SELECT COUNT(*) FROM s1 WHERE roomno = ?", {room}), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM r1 WHERE RegProof = ? AND transfer = 0 AND close = 0", {proof}),
                  int(c.advances.size()));
        ++room;
    }
}

// The take-over sets both time pickers and the hidden arrival time to the
// time it runs; only the hidden departure time holds noon.
TEST_F(CheckIn, ATakeOverSetsBothTimePickersToNow)
{
    addRoom(305);
    addReservation(15, 1, 305, QDate(2024, 3, 30), QDate(2024, 4, 1), 50);
    frmhotel2& f = form<frmhotel2>();
    f.txtReservation->setText("15");
    const QTime before = QTime::currentTime();
    f.txtReservation_KeyPress();
    ASSERT_EQ(f.txt1[1]->text(), "FIRST1");
    EXPECT_LE(qAbs(before.secsTo(f.dtpCheckInTime->time())), 2);
    EXPECT_LE(qAbs(before.secsTo(f.dtpCheckOutTime->time())), 2);
    EXPECT_LE(qAbs(before.secsTo(QTime::fromString(f.txt1[13]->text(), QStringLiteral("HH:mm:ss")))), 2)
        << f.txt1[13]->text().toStdString();
    EXPECT_EQ(f.txt1[25]->text(), "12:00:00");
}
