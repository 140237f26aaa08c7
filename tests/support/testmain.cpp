#include "testdb.h"

#ifdef HOTEL_TEST_WINDOWS
// The program's own application object: a handler's failure is stopped
// where the event is dispatched, as in the program.
#include "desktop/application.h"
#include "desktop/forms.h"
using TestApplication = hotel::ui::Application;
#else
// Logic tests link no widgets; the report engine measures text with Qt Gui.
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
#ifdef HOTEL_TEST_WINDOWS
    // A registered window shown past the opener fails the test that showed it.
    hotel::windows::setRefusedShowHandler([](const QString& refusal) { ADD_FAILURE() << refusal.toStdString(); });
#endif
    std::printf("[ backend ] %s\n", qPrintable(hotel::backendName(hotel::test::backendUnderTest())));
    const int result = RUN_ALL_TESTS();
    hotel::test::releaseTemplates();
    return result;
}
