// The 97 workbook (.xls) as another program reads it: every cell, its kind
// and value, long and many texts, a sheet of the most rows it holds, and the
// refusals, read back by FreeXL (support/workbook97.h).

#include "reportengine/reportexport.h"
#include "reportengine/reportexpr.h"
#include "support/workbook97.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace hotel;
using namespace hotel::report;
using hotel::test::readWorkbook97;
using hotel::test::Workbook97;
using hotel::test::Workbook97Cell;

namespace {

using Row = ReportTable::Row;

const char* workbook97KindName(Workbook97Cell::Kind k)
{
    switch (k) {
    case Workbook97Cell::Empty: return "empty";
    case Workbook97Cell::Whole: return "whole";
    case Workbook97Cell::Number: return "number";
    case Workbook97Cell::Text: return "text";
    case Workbook97Cell::Date: return "date";
    case Workbook97Cell::DateTime: return "date and time";
    case Workbook97Cell::Time: return "time";
    }
    return "?";
}

}  // namespace

TEST(ReportWorkbook97, AnotherReaderFindsEveryCellAsWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Transaction.xls");
    // 7,700 characters, two bytes each: the text goes on from one record of
    // the table of texts into the next (the reader takes a text over one
    // such break, not over two; another reader took 13,000 whole).
    const QString longText = QString("Dhaka \u09A2\u09BE\u0995\u09BE ").repeated(700);
    {
        auto w = workbook97Writer(path, "Rates & Taxes: 2024/25");
        w->columns({"No", "Guest", "Arrival", "Amount", "Paid"}, {"", "", "dd-MMM-yyyy", "#,##,##0.00", ""});
        w->note({"Company Ledger As On 02-Jan-2027"}, true, false);
        w->row({Row::Detail, {}, {1, "<Tom & Jerry> \"Suite\"", QDate(1900, 1, 1), 0.1, true}});
        w->row({Row::Detail, {}, {2, "  two blanks first", QDate(1900, 3, 1), 1e20, false}});
        w->row({Row::Detail, {}, {3, longText, QDate(2024, 3, 1), -3, QVariant()}});
        w->row({Row::Detail, {}, {QDateTime(QDate(2024, 3, 1), QTime(18, 0)), QString(), QVariant(), 1234567.891,
                                  QVariant()}});
        // Texts enough for the table of texts to go on over many records.
        for (int i = 5; i <= 3004; ++i)
            w->row({Row::Detail, {}, {i, QString("Guest number %1 of the long list").arg(i), QVariant(), i * 1.5,
                                      QVariant()}});
        w->row({Row::ReportTotal, "Total", {QVariant(), QVariant(), QVariant(), 2500.25, QVariant()}});
        w->finish();
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(8), QByteArray("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 8));  // a compound file
    f.close();

    const Workbook97 book = readWorkbook97(path);
    ASSERT_TRUE(book.opened) << book.error.toStdString();
    EXPECT_EQ(book.biffVersion, 8);
    EXPECT_EQ(book.sheets, 1);
    // The sheet's name without the characters a sheet name cannot hold.
    EXPECT_EQ(book.sheetName, "Rates & Taxes  2024 25");
    EXPECT_EQ(book.rows, 3007u);  // the note, the captions, 3,004 rows, the total
    EXPECT_EQ(book.columns, 5u);

    const struct {
        unsigned row, column;
        Workbook97Cell::Kind kind;
        QString text;
        double number;
    } cells[] = {
        {0, 0, Workbook97Cell::Text, "Company Ledger As On 02-Jan-2027", 0},
        {1, 0, Workbook97Cell::Text, "No", 0},
        {1, 4, Workbook97Cell::Text, "Paid", 0},
        {2, 0, Workbook97Cell::Number, "", 1},
        {2, 1, Workbook97Cell::Text, "<Tom & Jerry> \"Suite\"", 0},
        {3, 1, Workbook97Cell::Text, "  two blanks first", 0},
        {4, 1, Workbook97Cell::Text, longText, 0},
        {5, 1, Workbook97Cell::Empty, "", 0},  // an empty text is no cell
        // Dates by their format, counted as the sheet counts them (with its
        // 29 February 1900); a date with its time of day.
        {2, 2, Workbook97Cell::Date, "1900-01-01", 0},
        {3, 2, Workbook97Cell::Date, "1900-03-01", 0},
        {4, 2, Workbook97Cell::Date, "2024-03-01", 0},
        {5, 0, Workbook97Cell::DateTime, "2024-03-01 18:00:00", 0},
        // Numbers as the doubles written.
        {2, 3, Workbook97Cell::Number, "", 0.1},
        {3, 3, Workbook97Cell::Number, "", 1e20},
        {4, 3, Workbook97Cell::Number, "", -3},
        {5, 3, Workbook97Cell::Number, "", 1234567.891},
        {4, 4, Workbook97Cell::Empty, "", 0},  // a null is no cell
        {3005, 0, Workbook97Cell::Number, "", 3004},
        {3005, 1, Workbook97Cell::Text, "Guest number 3004 of the long list", 0},
        {3005, 3, Workbook97Cell::Number, "", 4506},
        {3006, 0, Workbook97Cell::Text, "Total", 0},
        {3006, 3, Workbook97Cell::Number, "", 2500.25},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << ", column " << c.column);
        const Workbook97Cell& got = book.at(c.row, c.column);
        EXPECT_STREQ(workbook97KindName(got.kind), workbook97KindName(c.kind));
        if (c.kind == Workbook97Cell::Number)
            EXPECT_EQ(got.number, c.number);
        else
            EXPECT_EQ(got.text, c.text);
    }
    // A tick as its 1 or 0.
    EXPECT_EQ(book.at(2, 4).number, 1);
    EXPECT_EQ(book.at(3, 4).number, 0);
    EXPECT_NE(book.at(2, 4).kind, Workbook97Cell::Empty);
    EXPECT_NE(book.at(3, 4).kind, Workbook97Cell::Empty);
    // Every one of the many texts, each in its row.
    for (unsigned r = 6; r < 3006; ++r)
        if (book.at(r, 1).text != QString("Guest number %1 of the long list").arg(r - 1)) {
            ADD_FAILURE() << "row " << r << ": " << book.at(r, 1).text.toStdString();
            break;
        }
}

// The most rows a 97 sheet holds (some nine megabytes of cells, more than
// the compound file's header can list the sectors of), and one more refused.
TEST(ReportWorkbook97, ASheetOfTheMostRowsReadsBackAndOneMoreIsRefusedLeavingNoFile)
{
    QTemporaryDir dir;
    const QString full = dir.filePath("full.xls");
    const QStringList captions = {"A", "B", "C", "D", "E", "F", "G", "H"};
    {
        auto w = workbook97Writer(full, "Report");
        w->columns(captions, QStringList(8, QString()));
        for (int i = 1; i < 65536; ++i) {
            QVariantList v;
            for (int c = 0; c < 8; ++c)
                v << i * 10 + c;
            w->row({Row::Detail, {}, v});
        }
        w->finish();
    }
    EXPECT_GT(QFileInfo(full).size(), 109 * 128 * 512);
    const Workbook97 book = readWorkbook97(full);
    ASSERT_TRUE(book.opened) << book.error.toStdString();
    EXPECT_EQ(book.rows, 65536u);
    EXPECT_EQ(book.columns, 8u);
    EXPECT_EQ(book.at(0, 7).text, "H");
    EXPECT_EQ(book.at(1, 0).number, 10);
    EXPECT_EQ(book.at(65535, 0).number, 655350);
    EXPECT_EQ(book.at(65535, 7).number, 655357);

    const QString tooLong = dir.filePath("too-long.xls");
    {
        auto w = workbook97Writer(tooLong, "Report");
        w->columns({"No"}, {""});
        for (int i = 1; i < 65536; ++i)
            w->row({Row::Detail, {}, {i}});
        try {
            w->row({Row::Detail, {}, {1}});
            ADD_FAILURE() << "a row past the sheet's last was taken";
        } catch (const ReportError& e) {
            EXPECT_TRUE(e.message().contains("too-long.xls")) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains("65536")) << e.message().toStdString();
        }
    }
    EXPECT_FALSE(QFile::exists(tooLong));
    // A folder that is not there: said at once, naming the file.
    try {
        workbook97Writer(dir.filePath("no/such/folder/x.xls"), "Report");
        ADD_FAILURE() << "a workbook in a missing folder was begun";
    } catch (const ReportError& e) {
        EXPECT_TRUE(e.message().contains("x.xls")) << e.message().toStdString();
    }
}

// A report of a few rows still makes a file a reader takes (its stream
// padded past the compound file's small-stream bound), and an empty one too.
TEST(ReportWorkbook97, ASmallOrEmptyReportIsAWholeWorkbook)
{
    QTemporaryDir dir;
    for (int rows : {0, 1}) {
        SCOPED_TRACE(rows);
        const QString path = dir.filePath(QString("small-%1.xls").arg(rows));
        {
            auto w = workbook97Writer(path, "Report");
            w->columns({"Account", "Balance"}, {"", "#,##0.00"});
            for (int i = 0; i < rows; ++i)
                w->row({Row::Detail, {}, {"ACME TRADING", 200.5}});
            w->finish();
        }
        const Workbook97 book = readWorkbook97(path);
        ASSERT_TRUE(book.opened) << book.error.toStdString();
        EXPECT_EQ(book.rows, unsigned(1 + rows));
        EXPECT_EQ(book.at(0, 1).text, "Balance");
        if (rows) {
            EXPECT_EQ(book.at(1, 1).number, 200.5);
        }
    }
}

