#pragma once
// A banquet bill test that drives the billing windows: the reports read from
// the project's folder, the service charge, VAT and dollar rate set, and
// every preview and window closed after each test.

#include "billfixture.h"

#include "desktop/forms.h"
#include "desktop/reportlaunch.h"
#include "reportengine/report.h"

class BillWindowFixture : public BillTest {
protected:
    void prepare() override
    {
        BillTest::prepare();
        hotel::report::setReportsFolder(QStringLiteral(HOTEL_SOURCE_DIR "/Reports"));
        database().exec("DELETE FROM srt2");
        database().exec("INSERT INTO srt2(service, tax, rate) VALUES(10, 15, 117)");
    }
    void TearDown() override
    {
        hotel::report::closePreviews();
        hotel::forms::unloadAll();
        BillTest::TearDown();
    }
};
