#include "roomfixture.h"

#include "desktop/entry.h"
#include "desktop/forms.h"
#include "rooms/windows/frmroomtype.h"
#include "support/storedrows.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

using namespace hotel;
using ui::Answer;
using ui::Buttons;
using ui::Icon;

class RoomType : public RoomTest {
protected:
    frmroomtype& typeNew(const QString& name, const QString& shortName, const QString& single, const QString& dbl)
    {
        frmroomtype& f = form<frmroomtype>();
        f.cmdNew_Click();
        f.Combo1->setEditText(name);
        f.Text2->setText(shortName);
        f.Text1->setText(single);
        f.Text3->setText(dbl);
        return f;
    }

    // Modify, pick the type in the list, change the rates, Update.
    void typeUpdate(const QString& name, const QString& single, const QString& dbl)
    {
        frmroomtype& f = form<frmroomtype>();
        f.cmedit_Click();
        f.Combo1->setCurrentIndex(f.Combo1->findText(name));
        f.Combo1_Click();
        f.Text1->setText(single);
        f.Text3->setText(dbl);
        f.cmdUpdate_Click();
    }

    static void typeKeys(QLineEdit* e, const QString& keys)
    {
        for (QChar c : keys) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(e, &press);
        }
    }

    RecordSet rates(int room)
    {
        return database().query("SELECT Drate, Drate2, Drate3, Rent_taka, Rent2, Rent3 FROM rlist WHERE Room_No = ?",
                                {room});
    }
};

TEST_F(RoomType, SaveAddsATypeOnceAndLeavesTheRoomsAlone)
{
    addType("DELUXE", 50, "DLX", 60);
    addRoom(101, "STANDARD", 40);
    frmroomtype& f = typeNew("STANDARD", " std ", "85", "100");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "One record is saved ...!!!");
    EXPECT_EQ(prompts.lastTitle(), "Message");
    RecordSet t = database().query("SELECT * FROM type WHERE Roomno_type = 'STANDARD'");
    ASSERT_EQ(t.rowCount(), 1);
    EXPECT_EQ(t.number(1), 85);
    EXPECT_EQ(t.text(2), "std");
    EXPECT_EQ(t.number(3), 100);
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_TRUE(f.cmdNew->isEnabled());
    EXPECT_EQ(rates(101).number(0), 40);  // rooms get the rates on Update or Refresh

    // The same name again: refused, one row; OK empties the boxes.
    prompts.clear();
    typeNew("STANDARD", "X", "1", "2").cmdSave_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Record Already Exits"});
    EXPECT_EQ(prompts.shown().first().icon, Icon::Critical);
    EXPECT_EQ(prompts.shown().first().buttons, Buttons::OkCancel);
    EXPECT_EQ(count("SELECT COUNT(*) FROM type WHERE Roomno_type = 'STANDARD'"), 1);
    EXPECT_EQ(f.Combo1->currentText(), "");
    EXPECT_EQ(f.Text1->text(), "");
    EXPECT_EQ(f.Text2->text(), "");
    EXPECT_EQ(f.Text3->text(), "");
}

TEST_F(RoomType, UpdatePushesTheRatesToTheRoomsOfTheType)
{
    setDollarRate(79.5_tk);
    addType("STANDARD", 70, "STD", 90);
    addType("SUITE", 200, "STE", QVariant());
    addRoom(101, "STANDARD");
    addRoom(102, "STANDARD", 0, 1);  // occupied rooms too
    addRoom(201, "SUITE");
    database().exec("UPDATE rlist SET status = 'Out Of Order' WHERE Room_No = 101");
    form<frmroomtype>();
    typeUpdate("STANDARD", "85", "100");
    EXPECT_EQ(prompts.lastText(), "One record is updated ...!!!");
    RecordSet t = database().query("SELECT rate, rate2 FROM type WHERE Roomno_type = 'STANDARD'");
    EXPECT_EQ(t.number(0), 85);
    EXPECT_EQ(t.number(1), 100);
    for (int room : {101, 102}) {
        RecordSet r = rates(room);
        EXPECT_EQ(r.number(0), 85);
        EXPECT_EQ(r.number(1), 100);
        EXPECT_EQ(r.number(2), 100);
        EXPECT_EQ(r.number(3), 6757.5);
        EXPECT_EQ(r.number(4), 7950);
        EXPECT_EQ(r.number(5), 7950);
    }
    // The Refresh that follows brings the other types' rooms in line; an
    // empty double rate counts as 0.
    RecordSet s = rates(201);
    EXPECT_EQ(s.number(0), 200);
    EXPECT_EQ(s.number(3), 15900);
    EXPECT_FALSE(s.isNull(1));
    EXPECT_EQ(s.number(1), 0);
    EXPECT_EQ(s.number(5), 0);
    EXPECT_FALSE(form<frmroomtype>().cmdUpdate->isEnabled());
}

TEST_F(RoomType, RatesAcceptADecimalPoint)
{
    addRoom(101, "STANDARD");
    setDollarRate(80);
    frmroomtype& f = typeNew("STANDARD", "STD", "", "");
    typeKeys(f.Text1, "85.5");
    typeKeys(f.Text3, "100.25");
    EXPECT_EQ(f.Text1->text(), "85.5");
    EXPECT_EQ(f.Text3->text(), "100.25");
    f.cmdSave_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM type WHERE rate = 85.5 AND rate2 = 100.25"), 1);

    // Loaded from the table, the decimals survive an Update that writes them back.
    f.cmedit_Click();
    f.Combo1->setCurrentIndex(f.Combo1->findText("STANDARD"));
    f.Combo1_Click();
    EXPECT_EQ(f.Text1->text(), "85.5");
    EXPECT_EQ(f.Text3->text(), "100.25");
    f.cmdUpdate_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM type WHERE rate = 85.5 AND rate2 = 100.25"), 1);
    EXPECT_EQ(rates(101).number(0), 85.5);
    EXPECT_EQ(rates(101).number(3), 6840);
    EXPECT_EQ(rates(101).number(4), 8020);
}

TEST_F(RoomType, ANameWithAnApostropheIsFoundAgain)
{
    setDollarRate(80);
    addRoom(301, "KING'S SUITE");
    typeNew("KING'S SUITE", "KS", "150", "180").cmdSave_Click();
    prompts.clear();
    typeNew("KING'S SUITE", "KS", "1", "1").cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Record Already Exits");
    frmroomtype& f = form<frmroomtype>();
    f.cmedit_Click();
    EXPECT_GE(f.Combo1->findText("KING'S SUITE"), 0);
    typeUpdate("KING'S SUITE", "160", "190");
    EXPECT_EQ(rates(301).number(0), 160);
}

// A name typed with blanks at its ends is stored without them: the look-up
// trims it, so a name stored with its blanks would be saved again beside itself
// and never found by Update.
TEST_F(RoomType, ANameWithBlanksAtItsEndsIsStoredTrimmedAndFoundAgain)
{
    setDollarRate(80);
    addRoom(401, "SUITE");
    typeNew(" SUITE ", "ST", "150", "180").cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "One record is saved ...!!!");
    for (const char* again : {"SUITE", " SUITE", "SUITE  "}) {
        SCOPED_TRACE(again);
        prompts.clear();
        typeNew(again, "ST", "1", "1").cmdSave_Click();
        EXPECT_EQ(prompts.texts(), QStringList{"Record Already Exits"});
    }
    RecordSet t = database().query("SELECT * FROM type");
    ASSERT_EQ(t.rowCount(), 1);
    EXPECT_EQ(t.text(0), "SUITE");
    prompts.clear();
    typeUpdate("SUITE", "160", "190");
    EXPECT_EQ(rates(401).number(0), 160);
}

TEST_F(RoomType, ModifyListsTheTypesAndAChosenTypeIsShown)
{
    frmroomtype& f = form<frmroomtype>();
    f.cmedit_Click();
    EXPECT_EQ(prompts.texts(), QStringList{"Sorry Record Not Found"});
    EXPECT_TRUE(f.cmedit->isEnabled());

    addType("SUITE", 200, "STE", 250);
    addType("DELUXE", 100.5, "DLX", 120);
    f.cmedit_Click();
    ASSERT_EQ(f.Combo1->count(), 2);
    EXPECT_EQ(f.Combo1->itemText(0), "DELUXE");
    EXPECT_FALSE(f.cmedit->isEnabled());
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_TRUE(f.cmdUpdate->isEnabled());
    // No type is chosen until the clerk picks one: Update then would write
    // the empty boxes over a type that was only shown.
    EXPECT_EQ(f.Combo1->currentText(), "");
    EXPECT_EQ(f.Combo1->currentIndex(), -1);
    // Scrolling through the list loads each type it reaches.
    QTest::keyClick(f.Combo1, Qt::Key_Down);
    EXPECT_EQ(f.Combo1->currentText(), "DELUXE");
    EXPECT_EQ(f.Text1->text(), "100.5");
    EXPECT_EQ(f.Text2->text(), "DLX");
    EXPECT_EQ(f.Text3->text(), "120");
    QTest::keyClick(f.Combo1, Qt::Key_Down);
    EXPECT_EQ(f.Text2->text(), "STE");
    // New empties the name, its list and the single rate; the short name
    // and the double rate stay as shown.
    f.cmdNew_Click();
    EXPECT_EQ(f.Combo1->currentText(), "");
    EXPECT_EQ(f.Combo1->count(), 0);
    EXPECT_EQ(f.Text1->text(), "");
    EXPECT_EQ(f.Text2->text(), "STE");
    EXPECT_EQ(f.Text3->text(), "250");
}

TEST_F(RoomType, UpdateOfATypedNameOfNoTypeWritesNothing)
{
    setDollarRate(80);
    addType("SUITE", 200, "STE", 250);
    addRoom(201, "GHOST", 10);
    frmroomtype& f = form<frmroomtype>();
    f.cmedit_Click();
    f.Combo1->setEditText("GHOST");
    f.Text1->setText("99");
    f.cmdUpdate_Click();
    EXPECT_EQ(prompts.lastText(), "Sorry Record Not Found");
    EXPECT_EQ(rates(201).number(0), 10);
    EXPECT_EQ(count("SELECT COUNT(*) FROM type"), 1);
}

TEST_F(RoomType, TheDollarRateIsTheOneReadWhenTheWindowOpened)
{
    setDollarRate(80);
    addType("SUITE", 100, "STE", 100);
    addRoom(201, "SUITE");
    frmroomtype* f = &form<frmroomtype>();
    setDollarRate(90);
    f->cmdRefresh_Click();
    EXPECT_EQ(rates(201).number(3), 8000);
    f->cmdClose_Click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    form<frmroomtype>().cmdRefresh_Click();
    EXPECT_EQ(rates(201).number(3), 9000);
}

TEST_F(RoomType, AFailedPushLeavesTheTypeAsItWas)
{
    setDollarRate(80);
    addType("SUITE", 100, "STE", 100);
    frmroomtype& f = form<frmroomtype>();
    // The room table gone by name (views that read it keep it from being dropped).
    database().exec("ALTER TABLE rlist RENAME TO rlist_gone");
    f.cmedit_Click();
    f.Combo1->setCurrentIndex(0);
    f.Combo1_Click();
    f.Text1->setText("300");
    EXPECT_THROW(f.cmdUpdate_Click(), DbError);
    EXPECT_EQ(count("SELECT rate FROM type"), 100);
}

// A window that could not read a dollar rate above 0 (none set yet, or a
// failure while it loaded) writes no Taka rent: every room's would become 0.
TEST_F(RoomType, RefreshAndUpdateWriteNothingWithoutAPositiveDollarRate)
{
    addType("SUITE", 100, "STE", 120);
    addRoom(201, "SUITE");
    database().exec("UPDATE rlist SET Drate = 100, Rent_taka = 8000, Rent2 = 9600 WHERE Room_No = 201");
    for (const QVariant& rate : {QVariant(0), QVariant(-80), QVariant()}) {
        SCOPED_TRACE(rate.toString().toStdString());
        database().exec("UPDATE srt2 SET rate = ?", {rate});
        forms::unloadAll();
        frmroomtype& f = form<frmroomtype>();
        prompts.clear();
        f.cmdRefresh_Click();
        f.cmedit_Click();
        f.Combo1->setCurrentIndex(f.Combo1->findText("SUITE"));
        f.Combo1_Click();
        f.Text1->setText("150");
        f.cmdUpdate_Click();
        const QString refusal = "The dollar rate must be more than 0 before the room rents can be written...!!!";
        EXPECT_EQ(prompts.texts(), QStringList({refusal, refusal}));
        EXPECT_TRUE(entry::isMarkedRefused(f.Text1));  // the refusal names no box: the rates are marked
        EXPECT_EQ(prompts.lastTitle(), "Message");
        RecordSet r = rates(201);
        EXPECT_EQ(r.number(0), 100);
        EXPECT_EQ(r.number(3), 8000);
        EXPECT_EQ(r.number(4), 9600);
        EXPECT_EQ(count("SELECT COUNT(*) FROM type WHERE rate = 100"), 1);
        EXPECT_THROW(rooms::pushAllTypeRates(database(), f.dollarRate), DbError);
    }
}

// A failure while the window loads escapes it, so that the window is not kept
// with a dollar rate it never read.
TEST_F(RoomType, AFailureWhileLoadingEscapesTheLoad)
{
    database().exec("DROP TABLE srt2");
    frmroomtype f;
    EXPECT_THROW(f.Form_Load(), DbError);
    EXPECT_EQ(f.dollarRate, Money());
}

TEST_F(RoomType, EntryRules)
{
    frmroomtype& f = form<frmroomtype>();
    EXPECT_EQ(f.windowTitle(), "Room Type Entry ");
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_FALSE(f.cmdUpdate->isEnabled());
    f.cmdNew_Click();
    EXPECT_FALSE(f.cmdNew->isEnabled());
    EXPECT_TRUE(f.cmdSave->isEnabled());

    f.Combo1_Enter();
    f.Text1_Enter();
    f.Text3_Enter();
    f.Text2_LostFocus();
    f.Combo1_LostFocus();
    EXPECT_EQ(prompts.texts(), (QStringList{"Please Enter The Room Type", "Please Enter The Room Rate",
                                            "Please Enter The Room Rate 2 ", "Please Enter The Short name",
                                            "Please Enter The Room Type"}));
    for (const auto& s : prompts.shown()) {
        EXPECT_EQ(s.title, "Message");
        EXPECT_EQ(s.icon, Icon::Information);
        EXPECT_EQ(s.buttons, Buttons::OkCancel);
    }
    prompts.clear();
    f.Text2_Enter();  // empty: no message
    EXPECT_TRUE(prompts.shown().isEmpty());

    f.Combo1->setEditText("deluxe");
    f.Combo1_Enter();
    EXPECT_EQ(f.Combo1->currentText(), "DELUXE");
    f.Text2->setText("dlx");
    f.Text2_LostFocus();
    EXPECT_EQ(f.Text2->text(), "DLX");

    // Enter in the double rate offers Update when Save is not available.
    f.Text3->setText("10");
    f.cmdSave->setEnabled(false);
    f.Text3_Enter();
    EXPECT_TRUE(f.cmdUpdate->isEnabled());
}

// A rate past what the money columns keep is refused by name, never stored.
TEST_F(RoomType, ARatePastTheColumnsIsRefusedNamingTheBox)
{
    frmroomtype& f = typeNew("DELUXE", "DLX", "100", "99999999999999999999");
    prompts.clear();
    f.cmdSave_Click();
    EXPECT_EQ(prompts.texts(),
              QStringList{"Double Rate must be a number from 0 to 999999999999.99, with at most 2 decimals ...!!!"});
    EXPECT_EQ(f.focusWidget(), f.Text3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM type"), 0);
}

// The rates take every key as typed: "12abc" is not 12, "-1" not 1. A text
// that is no rate in whole poisa is refused at the save naming its box, kept
// as typed and marked; nothing is stored.
TEST_F(RoomType, ARateThatIsNoAmountIsKeptAsTypedAndRefusedNamingItsBox)
{
    for (const char* typed : {"12abc", "10%", "-1", "1e3", "0.005"}) {
        for (const bool single : {true, false}) {
            SCOPED_TRACE(std::string(typed) + (single ? " single" : " double"));
            forms::unloadAll();
            frmroomtype& f = typeNew("DELUXE", "DLX", single ? typed : "100", single ? "100" : typed);
            QLineEdit* box = single ? f.Text1 : f.Text3;
            prompts.clear();
            f.cmdSave_Click();
            EXPECT_EQ(prompts.texts(),
                      QStringList{QStringLiteral("%1 must be a number from 0 to 999999999999.99, with at most 2 decimals ...!!!")
                                      .arg(single ? "Single Rate" : "Double Rate")});
            EXPECT_EQ(box->text(), QString::fromLatin1(typed));
            EXPECT_TRUE(entry::isMarkedRefused(box));
            EXPECT_EQ(count("SELECT COUNT(*) FROM type"), 0);
        }
    }
    // Typed key by key, nothing is dropped on the way in.
    forms::unloadAll();
    frmroomtype& f = typeNew("DELUXE", "DLX", "", "");
    typeKeys(f.Text1, "12abc");
    typeKeys(f.Text3, "-1");
    EXPECT_EQ(f.Text1->text(), "12abc");
    EXPECT_EQ(f.Text3->text(), "-1");
}

// The clerk's way through the type window by keys only: New by its letter,
// each box typed and left by Enter in the window's order, Save by Enter; the
// row read back whole. Then each box left empty by Tab, Shift+Tab or a click
// says what it says on leaving, the Enter rules kept.
TEST_F(RoomType, ATypeEnteredAndSavedByKeysAndItsBoxesLeftEveryWay)
{
    frmroomtype& f = test::openForm<frmroomtype>();
    QApplication::setActiveWindow(f.window());
    test::settle();
    auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        test::keyAsTyped(QApplication::focusWidget() ? QApplication::focusWidget() : &f, k, m);
        if (m & Qt::AltModifier)
            QTest::qWait(200);  // a button's letter clicks it animated
        test::settle();
    };
    auto type = [&](const QString& text) {
        QTest::keyClicks(QApplication::focusWidget(), text);
        test::settle();
    };
    // The type box has the keyboard at opening: New by its letter leaves it
    // empty, which is said, and comes back to it.
    key(Qt::Key_N, Qt::AltModifier);
    ASSERT_TRUE(QApplication::focusWidget() == f.Combo1 || f.Combo1->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(prompts.texts(), QStringList{"Please Enter The Room Type"});
    prompts.clear();
    type("suite");
    key(Qt::Key_Return);
    EXPECT_EQ(f.Combo1->currentText(), "SUITE");
    ASSERT_EQ(QApplication::focusWidget(), f.Text2);
    key(Qt::Key_Return);  // empty: kept there, nothing said
    EXPECT_EQ(QApplication::focusWidget(), f.Text2);
    type("ste");
    key(Qt::Key_Return);
    EXPECT_EQ(f.Text2->text(), "STE");
    ASSERT_EQ(QApplication::focusWidget(), f.Text1);
    type("200.5");
    key(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), f.Text3);
    type("250");
    key(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), f.cmdSave);
    EXPECT_EQ(prompts.texts(), QStringList()) << prompts.texts().join("|").toStdString();
    key(Qt::Key_Return);
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Message: One record is saved ...!!!"});
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM type"),
              QStringList{"roomno_type=SUITE | rate=200.5 | shortname=STE | rate2=250"});
    EXPECT_FALSE(f.cmdSave->isEnabled());
    EXPECT_TRUE(f.cmdNew->isEnabled());

    struct Way {
        const char* name;
        std::function<void(QWidget*)> leave;
    };
    const Way ways[] = {
        {"Tab", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Tab); }},
        {"Shift+Tab", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"click elsewhere", [&f](QWidget*) { QTest::mouseClick(f.Text3, Qt::LeftButton); }},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        f.cmdNew_Click();
        f.Text2->clear();
        test::settle();
        prompts.clear();
        w.leave(QApplication::focusWidget());  // the empty type box
        test::settle();
        f.Combo1->setEditText("DELUXE");
        f.Text2->setFocus(Qt::TabFocusReason);
        test::settle();
        w.leave(f.Text2);  // the empty short name
        test::settle();
        f.Text2->setFocus(Qt::TabFocusReason);
        test::settle();
        type("dlx");
        w.leave(f.Text2);
        test::settle();
        EXPECT_EQ(f.Text2->text(), "DLX");
        EXPECT_EQ(prompts.texts(), (QStringList{"Please Enter The Room Type", "Please Enter The Short name"}))
            << prompts.texts().join("|").toStdString();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM type"), 1);
}

// The two questions of the type window, each answered each way and by
// Enter: "Record Already Exits" empties the boxes on OK and sends the clerk
// to Close on Cancel; "Sorry Record Not Found" sends him to New on OK and to
// Close on Cancel. Nothing is written either way.
TEST_F(RoomType, EachAnswerOfTheTwoQuestionsLeadsWhereItSays)
{
    struct RoomTypeAnswerCase {
        const char* question;
        std::optional<Answer> answer;  // none: Enter, the default
        const char* focus;             // the button the clerk lands on, or empty
        bool emptied;
    };
    const RoomTypeAnswerCase cases[] = {
        {"Record Already Exits", std::nullopt, "", true},
        {"Record Already Exits", Answer::Ok, "", true},
        {"Record Already Exits", Answer::Cancel, "cmdClose", false},
        {"Sorry Record Not Found", std::nullopt, "cmdNew", false},
        {"Sorry Record Not Found", Answer::Ok, "cmdNew", false},
        {"Sorry Record Not Found", Answer::Cancel, "cmdClose", false},
    };
    for (const RoomTypeAnswerCase& c : cases) {
        SCOPED_TRACE(std::string(c.question) + (c.answer ? (*c.answer == Answer::Ok ? " OK" : " Cancel") : " Enter"));
        forms::unloadAll();
        database().exec("DELETE FROM type");
        const bool exists = QString(c.question) == "Record Already Exits";
        if (exists)
            addType("SUITE", 200, "STE", 250);
        frmroomtype& f = test::openForm<frmroomtype>();
        QApplication::setActiveWindow(f.window());
        test::settle();
        if (exists) {
            f.cmdNew_Click();
            f.Combo1->setEditText("SUITE");
            f.Text2->setText("X");
            f.Text1->setText("1");
            f.Text3->setText("2");
        }
        prompts.clear();
        if (c.answer) {
            if (!exists)
                prompts.answer(Answer::Ok);  // the empty type box's message
            prompts.answer(*c.answer);
        }
        // Clicked as the clerk clicks: leaving the empty type box for Modify
        // says so first, as every leaving of it does.
        QTest::mouseClick(exists ? f.cmdSave : f.cmedit, Qt::LeftButton);
        test::settle();
        ASSERT_EQ(prompts.texts(), exists ? QStringList{c.question}
                                          : QStringList({"Please Enter The Room Type", c.question}));
        const auto& asked = prompts.shown().last();
        EXPECT_EQ(asked.title, "Message");
        EXPECT_EQ(asked.icon, Icon::Critical);
        EXPECT_EQ(asked.buttons, Buttons::OkCancel);
        EXPECT_EQ(asked.defaultButton, Answer::Ok);
        if (*c.focus) {
            EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), c.focus);
        }
        if (exists) {
            EXPECT_EQ(f.Combo1->currentText().isEmpty(), c.emptied);
            for (QLineEdit* box : {f.Text1, f.Text2, f.Text3})
                EXPECT_EQ(box->text().isEmpty(), c.emptied) << box->objectName().toStdString();
            EXPECT_EQ(test::storedRows(database(), "SELECT * FROM type"),
                      QStringList{"roomno_type=SUITE | rate=200 | shortname=STE | rate2=250"});
        } else {
            EXPECT_EQ(count("SELECT COUNT(*) FROM type"), 0);
        }
    }
}

// Modify and Update by the keys: Modify by its letter, the type chosen by
// the arrow key, its boxes gone through by Enter, Update offered by the
// double rate's Enter and pressed by Enter; the type's row and its room's
// rates read back whole.
TEST_F(RoomType, ATypeModifiedAndUpdatedByTheKeys)
{
    setDollarRate(80);
    addType("SUITE", 200, "STE", 250);
    addRoom(201, "SUITE");
    frmroomtype& f = test::openForm<frmroomtype>();
    QApplication::setActiveWindow(f.window());
    test::settle();
    auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        test::keyAsTyped(QApplication::focusWidget() ? QApplication::focusWidget() : &f, k, m);
        if (m & Qt::AltModifier)
            QTest::qWait(200);  // a button's letter clicks it animated
        test::settle();
    };
    auto retype = [&](const QString& text) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), text);
        test::settle();
    };
    // Modify by its letter takes the focus from the empty type box, which
    // says so, and sends it back there.
    key(Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(prompts.texts(), QStringList{"Please Enter The Room Type"});
    prompts.clear();
    ASSERT_TRUE(QApplication::focusWidget() == f.Combo1 || f.Combo1->isAncestorOf(QApplication::focusWidget()));
    EXPECT_TRUE(f.cmdUpdate->isEnabled());
    key(Qt::Key_Down);
    EXPECT_EQ(f.Combo1->currentText(), "SUITE");
    EXPECT_EQ(f.Text1->text(), "200");
    key(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), f.Text2);
    retype("ste2");
    key(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), f.Text1);
    retype("210.5");
    key(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), f.Text3);
    retype("260");
    key(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), f.cmdUpdate);
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.texts().join("|").toStdString();
    key(Qt::Key_Return);
    EXPECT_EQ(shownMessagesOf(prompts), QStringList{"Message: One record is updated ...!!!"});
    EXPECT_EQ(test::storedRows(database(), "SELECT * FROM type"),
              QStringList{"roomno_type=SUITE | rate=210.5 | shortname=STE2 | rate2=260"});
    EXPECT_EQ(test::storedRows(database(),
                               "SELECT Drate, Drate2, Drate3, Rent_taka, Rent2, Rent3 FROM rlist WHERE Room_No = 201"),
              QStringList{"drate=210.5 | drate2=260 | drate3=260 | rent_taka=16840 | rent2=20800 | rent3=20800"});
    EXPECT_FALSE(f.cmdUpdate->isEnabled());
}
