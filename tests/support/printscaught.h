#pragma once
// The documents the report engine prints while a test runs, caught as they
// are printed: the template, the request it was printed from and its text.
// The window fixture puts the print handler back after the test.
//
//     QVector<test::CaughtPrint> prints;
//     test::catchPrints(prints);

#include "desktop/reportlaunch.h"
#include "reportengine/reportlayout.h"

#include <QString>
#include <QVector>

namespace hotel::test {

struct CaughtPrint {
    QString name;  // the template
    report::ReportRequest request;
    QString text;
};

// Every document printed from now on is added to `prints`, and counts as
// printed.
inline void catchPrints(QVector<CaughtPrint>& prints)
{
    report::setPrintHandler([&prints](const report::ReportDocument& d) {
        prints.push_back({d.templateName, report::lastRequest(), d.text()});
        return true;
    });
}

}  // namespace hotel::test
