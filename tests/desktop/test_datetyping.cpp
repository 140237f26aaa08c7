// A date or time typed into its box as the box shows it, separators and all,
// is the date or time the box then holds.

#include "desktop/entry.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QDateEdit>
#include <QTest>
#include <QTimeEdit>

using namespace hotel;

namespace {

class DateTyping : public test::DbTest {};

}  // namespace

// A part typed whole moves the box on by itself; the separator typed after
// it is the one already passed (it moved the box on once more, so that
// "15-Jan-2023" kept the month and the year the box had). A separator typed
// inside a part still moves on, and other separators still do what they did.
TEST_F(DateTyping, ADateTypedAsTheBoxShowsItIsTheDateItHolds)
{
    entry::showNoDatesBlank();
    struct Case {
        const char* format;
        const char* typed;
        QDate date;
    } cases[] = {
        {"dd-MMM-yyyy", "15-Jan-2023", QDate(2023, 1, 15)},
        {"dd-MMM-yyyy", "15Jan2023", QDate(2023, 1, 15)},
        {"dd-MMM-yyyy", "5-Jan-2023", QDate(2023, 1, 5)},
        {"dd-MMM-yyyy", "15 Jan 2023", QDate(2023, 1, 15)},
        {"dd/MM/yyyy", "15/01/2023", QDate(2023, 1, 15)},
        {"dd/MM/yyyy", "5/1/2023", QDate(2023, 1, 5)},
        {"MM/dd/yyyy", "01/15/2023", QDate(2023, 1, 15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.typed);
        QWidget window;
        auto* box = new QDateEdit(&window);
        box->setDisplayFormat(QString::fromLatin1(c.format));
        box->setDate(QDate(2024, 3, 30));
        window.show();
        QApplication::setActiveWindow(&window);
        box->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->date(), c.date) << box->text().toStdString();
    }
}

TEST_F(DateTyping, ATimeTypedAsTheBoxShowsItIsTheTimeItHolds)
{
    entry::showNoDatesBlank();
    const std::pair<const char*, QTime> cases[] = {{"10:30:45", QTime(10, 30, 45)}, {"7:05:00", QTime(7, 5, 0)}};
    for (const auto& [typed, time] : cases) {
        SCOPED_TRACE(typed);
        QWidget window;
        auto* box = new QTimeEdit(&window);
        box->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        box->setTime(QTime(12, 0, 0));
        window.show();
        QApplication::setActiveWindow(&window);
        box->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(box, QString::fromLatin1(typed));
        EXPECT_EQ(box->time(), time) << box->text().toStdString();
    }
}
