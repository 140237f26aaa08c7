#pragma once

// A test of the benchmark's operations: the report engine reads the test's
// database, takes the project's templates and prints nowhere; previews and
// windows are closed after each test.

#include "desktop/forms.h"
#include "desktop/reportlaunch.h"
#include "support/testdb.h"

namespace hotel::test {

class ReportingTest : public DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        report::useReportDatabase(&database());
        report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
        report::setPrintHandler([](const report::ReportDocument&) { return true; });
    }
    void TearDown() override
    {
        report::closePreviews();
        forms::unloadAll();
        report::setPrintHandler(nullptr);
        report::useReportDatabase(nullptr);
        DbTest::TearDown();
    }
};

}  // namespace hotel::test
