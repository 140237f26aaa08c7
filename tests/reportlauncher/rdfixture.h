#pragma once
// The report desk's small world: a fresh database on business date `day`,
// the Reports folder of the source tree, and the engine reading through the
// test's connection.

#include "reportengine/report.h"
#include "support/builders.h"
#include "support/testdb.h"

#include <QDate>

class ReportDeskTest : public hotel::test::DbTest {
protected:
    explicit ReportDeskTest(const QDate& day) : day(day) {}
    const QDate day;

    void prepare() override
    {
        DbTest::prepare();
        setBusinessDate(day);
        hotel::G().BusinessDate = day;
        hotel::report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
        hotel::report::useReportDatabase(&database());
    }
    // A folio line of a room on a day; returns its itemid.
    qint64 folioLine(const char* scode, int room, hotel::test::Taka amount, hotel::test::Taka credit, const char* bfast, const QDate& date,
                     const char* sname = "Line", hotel::test::Taka service = 0, hotel::test::Taka tax = 0)
    {
        hotel::test::FolioLineSpec l;
        l.scode = scode;
        l.room = room;
        l.ammount = amount;
        l.credit = credit;
        l.bfast = bfast;
        l.date = date;
        l.sname = sname;
        l.service = service;
        l.tax = tax;
        return hotel::test::addFolioLine(database(), l);
    }

    void TearDown() override
    {
        hotel::report::useReportDatabase(nullptr);
        hotel::report::setReportsFolder(QString());
        DbTest::TearDown();
    }
};
