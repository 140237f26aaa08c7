#pragma once
// A report whose selection names its columns (rather than `SELECT *`) must
// still give its template, and each sub-report's, every column they print:
// a column left out prints blank without a word.

#include "core/db.h"
#include "reportengine/report.h"
#include "reportengine/reporttemplate.h"

#include <gtest/gtest.h>

namespace hotel::test {

inline void expectColumnsOf(Database& db, const QString& templateName, const QString& selection, const Params& params)
{
    const report::Template t = report::loadTemplate(report::templatePath(templateName));
    const QStringList given = db.query(selection, params).columns();
    EXPECT_FALSE(t.columnsRead().isEmpty()) << templateName.toStdString();
    for (const QString& c : t.columnsRead())
        EXPECT_TRUE(given.contains(c, Qt::CaseInsensitive))
            << templateName.toStdString() << " prints " << c.toStdString() << ", which its selection ("
            << selection.toStdString() << ") does not give";
}

// The request's own template with its selection, and every sub-report the
// request gives a selection for.
inline void expectSelectionGivesPrintedColumns(Database& db, const report::ReportRequest& r)
{
    expectColumnsOf(db, r.templateName, r.selection, r.params);
    for (const report::SubReport& s : r.subReports)
        if (!s.selection.trimmed().isEmpty())
            expectColumnsOf(db, s.name, s.selection, s.params);
}

}  // namespace hotel::test
