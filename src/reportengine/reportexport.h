#pragma once
// The report's table (its detail columns with their captions, and its group
// and report totals as rows) written as a workbook (.xlsx, one sheet), as a
// 97 workbook (.xls, one sheet) or as CSV (UTF-8, RFC 4180 quoting). Numbers
// stay numbers and dates dates. The writers take rows one at a time, so an
// export of a long report streams: the workbook's sheet is deflated into its
// zip as its rows come, its strings inline, and nothing of it is held; the
// 97 workbook's cells go to a spool file as they come, and only its texts,
// each once, are held until the end.

#include "reportengine/reportlayout.h"

#include <QString>
#include <memory>

namespace hotel::report {

// A TableSink that writes a file. finish() closes it; throws ReportError
// naming the file when it cannot be written.
class TableWriter : public TableSink {
public:
    virtual void finish() = 0;
};

std::unique_ptr<TableWriter> workbookWriter(const QString& path, const QString& sheetName);
// The 97 workbook holds 65,536 rows of 256 columns; a report with more rows
// is refused naming the file, as the workbook refuses one past its own bound.
std::unique_ptr<TableWriter> workbook97Writer(const QString& path, const QString& sheetName);
std::unique_ptr<TableWriter> csvWriter(const QString& path);

// Writes a table already held.
void writeTable(const ReportTable& table, TableWriter& writer);

// One CSV field as RFC 4180 quotes it: in quotes (with each quote doubled)
// when it holds a comma, a quote, a line break or blanks at either end.
QString csvField(const QString& text);

}  // namespace hotel::report
