#pragma once
// Shared set-up of the registration tests: a logged-in clerk, the business
// date, the rate settings, rooms written straight into the room tables, and a
// walk-in registration filled on the form as a clerk would.

#include "common/forms.h"
#include "common/report.h"
#include "frontoffice/checkin.h"
#include "frontoffice/frmhotel2.h"
#include "frontoffice/frmhservice.h"
#include "frontoffice/frmrlist.h"
#include "rooms/roomrecords.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimeEdit>

// Texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class FrontOfficeTest : public hotel::test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        addUser("CLERK", "secret", "User", {{"pp", "1"}});
        hotel::G().UserId = QStringLiteral("CLERK");
        hotel::G().ShiftId = 1;
        setBusinessDate(QDate(2024, 3, 30));
        database().exec("UPDATE srt2 SET service = 10, tax = 15, rate = 80");
        hotel::report::useReportDatabase(&database());
        hotel::report::setReportsFolder(
            QFileInfo(QStringLiteral(__FILE__)).dir().absoluteFilePath(QStringLiteral("../../Reports")));
    }
    void TearDown() override
    {
        hotel::frontoffice::afterRoomCheckedHook() = nullptr;
        hotel::report::closePreviews();
        hotel::report::useReportDatabase(nullptr);
        DbTest::TearDown();
    }


    // A room with its routing rows, vacant and clean unless told otherwise.
    void addRoom(int no, const QString& type = QStringLiteral("DELUXE"), double drate = 62.5, double rentTaka = 5000,
                 const QString& status = QStringLiteral("Ok"), int gust = 0)
    {
        database().exec("INSERT INTO rlist(Room_No, Room_Type, Drate, extra, Rent_taka, gust, fldMark, status, "
                        "Passport_No) VALUES(?, ?, ?, 0, ?, ?, 0, ?, ?)",
                        {no, type, drate, rentTaka, gust, status, QStringLiteral("TAG%1").arg(no)});
        hotel::rooms::addRoutingRows(database(), no);
    }

    // An active, not yet arrived reservation room.
    void addReservation(qint64 regno, int counter, int room, const QDate& arrival, const QDate& departure,
                        double rate = 50, const QString& type = QStringLiteral("DELUXE"))
    {
        const QString proof = QStringLiteral("%1-%2").arg(regno, 8, 10, QLatin1Char('0')).arg(counter, 2, 10, QLatin1Char('0'));
        database().exec("INSERT INTO reseSub(Regno, RegProof, Last_name, First_name, Nationality, PassportNo, room, "
                        "RoomType, person, Arrival_Date, No_Ngihts, RegnoSecond, rate, fldCondition, Departure_Date, "
                        "Compay_Name, address, roomno, ar, remark, GuestTitle) "
                        "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,'Y',?,?,?,?,0,?,?)",
                        {regno, proof, QStringLiteral("LAST%1").arg(counter), QStringLiteral("FIRST%1").arg(counter),
                         "BRITISH", QStringLiteral("PP%1").arg(counter), "0", type, "2", arrival,
                         QString::number(arrival.daysTo(departure)), "10", rate, departure, "N/A", "guest@example.org",
                         room, "", "MR."});
    }

    void addAdvance(qint64 itemid, const QString& proof, double amount, const QString& paytype, const QString& scode,
                    int refund = 0, int transfer = 0)
    {
        database().exec("INSERT INTO r1 VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                        {itemid, QDate(2024, 3, 20), proof.left(8), amount, paytype, "CASHIER", "10:00:00 AM", transfer,
                         transfer, scode, "", refund, 1, proof, QDate(1990, 1, 1), ""});
    }

    int count(const QString& sql, const hotel::Params& p = {})
    {
        return static_cast<int>(hotel::variantNumber(database().scalar(sql, p)));
    }

    // Answers the next modal "Mode of Payments" dialog with Company or Guest Bill.
    void answerModeOfPayment(bool company)
    {
        prompts.onDialog([company](QDialog& d) {
            auto& s = dynamic_cast<hotel::frmhService&>(d);
            if (company)
                s.Option1_Click();
            else
                s.Option2_Click();
            s.Command1_Click();
            return int(QDialog::Accepted);
        });
    }

    // A new walk-in on the registration form with the room taken from the
    // vacant-room list and the mode of payment set, ready for "&Check In".
    hotel::frmhotel2& walkIn(int room, const QString& last = QStringLiteral("SMITH"),
                             const QString& first = QStringLiteral("JOHN"), bool company = false)
    {
        hotel::frmhotel2& f = hotel::form<hotel::frmhotel2>();
        f.cmdNew_Click();
        f.txt1[0]->setText(last);
        f.txt1[1]->setText(first);
        f.cboTitle->setCurrentText(QStringLiteral("MR."));
        f.txt1[2]->setText(QStringLiteral("P1234567"));
        f.Combo1->setCurrentText(QStringLiteral("UNITED KINGDOM"));
        f.dtpBirthDate->setDate(QDate(1980, 3, 5));
        f.txt1[14]->setText(QStringLiteral("3"));
        f.txt1_LostFocus(14);
        hotel::frmrlist& list = hotel::form<hotel::frmrlist>();
        for (int i = 0; i < list.List1->count(); ++i)
            if (hotel::frmrlist::roomOfLine(list.List1->item(i)->text()) == room)
                list.List1->setCurrentRow(i);
        list.cmdOk_Click();
        f.cboPerson->setCurrentText(QStringLiteral("2"));
        f.Option1->setChecked(true);
        answerModeOfPayment(company);
        f.Option1_Click();
        return f;
    }
};
