#pragma once
// The service entry form on the folio fixture: the form loaded, a room
// looked up as a clerk does it, and the modal dialogs answered.

#include "foliofixture.h"
#include "folio/windows/frmpament.h"
#include "folio/windows/frmroomrent.h"
#include "folio/windows/frmservice.h"

#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

class ServiceFormTest : public FolioTest {
protected:
    void prepare() override
    {
        FolioTest::prepare();
        addGuestRoom(101);
        hotel::test::StayRow other;
        other.fname = "ANNA";
        other.lname = "KARIM";
        other.passport = "BD998877";
        addGuestRoom(205, other);
        // The clerk confirms the saves and the payment dialog's pay mode
        // (Enter would answer both No); the tests of the questions
        // themselves forget these.
        prompts.answerAlways(kSaveQuestion, hotel::ui::Answer::Yes);
        prompts.answerAlways(kPayStyleQuestion, hotel::ui::Answer::Yes);
    }
    static constexpr const char* kSaveQuestion = "Would you like to save it ... !!!";
    static constexpr const char* kPayStyleQuestion = "Are you sure to your payment style...???";

    hotel::frmservice& service() { return hotel::form<hotel::frmservice>(); }

    // The room typed into the room box and Enter pressed.
    hotel::frmservice& lookUp(int room)
    {
        hotel::frmservice& f = service();
        f.Text2->setText(QString::number(room));
        f.Text2_KeyPress(Qt::Key_Return);
        return f;
    }

    // A charge option clicked.
    void choose(hotel::frmservice& f, const char* control)
    {
        QRadioButton* r = f.option(QString::fromLatin1(control));
        r->setChecked(true);
        f.chargeOption_Click(QString::fromLatin1(control));
    }

    // The amount typed and Enter pressed in it.
    void amount(hotel::frmservice& f, const char* text)
    {
        f.Text11->setText(QString::fromLatin1(text));
        f.Text11_KeyPress(Qt::Key_Return, QStringLiteral("\r"));
    }

    // The next payment dialog: `how` sets its controls, then it is confirmed.
    void answerPayment(std::function<void(hotel::frmpament&)> how)
    {
        prompts.onDialog([how](QDialog& d) {
            auto& p = dynamic_cast<hotel::frmpament&>(d);
            how(p);
            p.cmdClose_Click();
            return p.result();
        });
    }
    // The next room-rent picker: the variant chosen (index from 0), then closed.
    void answerRoomRent(int variant, QDate advance = {})
    {
        prompts.onDialog([variant, advance](QDialog& d) {
            auto& p = dynamic_cast<hotel::frmRoomrent&>(d);
            p.choose(variant);
            if (advance.isValid())
                p.DTPdate->setDate(advance);
            p.cmdClose_Click();
            return int(QDialog::Accepted);
        });
    }

    // Messages shown since the last clear, as "title: text".
    QStringList shownMessages() const { return shownMessagesOf(prompts); }
};
