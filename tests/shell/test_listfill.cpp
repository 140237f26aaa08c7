// Every registered window, opened as a menu opens it, offers the lists it
// fills through the shared list filler (from the country, occupation,
// company, business-source, room-type and contact tables) with no entry
// chosen: the box shows nothing until the clerk picks or types, so a save
// that reads a box left untouched never takes the list's first entry
// (its "N/A") for a choice.

#include "desktop/forms.h"
#include "desktop/reportpreview.h"
#include "desktop/widgethelpers.h"
#include "areatest.h"
#include "support/windowtest.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QSet>

using namespace hotel;
using hotel::test::settle;

namespace {

// One entry of each table that the lists are filled from, a text no other
// list offers.
const QStringList& fillMarks()
{
    static const QStringList m = {"ZEDLANDER", "ZOO KEEPER", "ZENITH TRADERS", "ZED AGENT", "ZED SUITE",
                                  "01999000999"};
    return m;
}

class ListFill : public test::AreaTest {
protected:
    void prepare() override
    {
        AreaTest::prepare();
        Database& d = database();
        const QStringList& m = fillMarks();
        d.exec("INSERT INTO tblCountry(Nat) VALUES(?)", {m[0]});
        d.exec("INSERT INTO tblProfession(Occuption) VALUES(?)", {m[1]});
        d.exec("INSERT INTO MKTVendors(FullName) VALUES(?)", {m[2]});
        d.exec("INSERT INTO re_list(CA_NO, Local) VALUES('R00090', ?)", {m[3]});
        d.exec("INSERT INTO type(Roomno_type, rate, shortname, rate2) VALUES(?, 100, 'ZST', 120)", {m[4]});
        d.exec("INSERT INTO tblGuestInfo(GName, ContactNo) VALUES('ZED GUEST', ?)", {m[5]});
    }
};

bool offersAMark(const QComboBox* c)
{
    for (const QString& mark : fillMarks())
        if (c->findText(mark, Qt::MatchFixedString) >= 0)
            return true;
    return false;
}

}  // namespace

TEST_F(ListFill, EveryWindowOffersTheListsItFillsWithNoEntryChosen)
{
    QStringList wrong;
    QSet<QString> windowsWithLists;
    int lists = 0;
    for (const QString& name : windows::registeredNames()) {
        SCOPED_TRACE(name.toStdString());
        const QWidgetList tops = QApplication::topLevelWidgets();
        const QSet<QWidget*> before(tops.begin(), tops.end());
        const QList<QMdiSubWindow*> subsBefore = area.subWindowList();
        windows::open(name);
        settle();
        QList<QWidget*> opened;
        for (QMdiSubWindow* s : area.subWindowList())
            if (s->isVisible() && !subsBefore.contains(s) && s->widget())
                opened << s->widget();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!before.contains(w) && w->isVisible() && w != &area)
                opened << w;
        for (QWidget* form : opened)
            for (QComboBox* c : form->findChildren<QComboBox*>()) {
                if (!c->property(kFilledListMark).toBool())
                    continue;
                EXPECT_TRUE(offersAMark(c)) << c->objectName().toStdString();
                ++lists;
                windowsWithLists << name;
                if (c->currentIndex() != -1 || !c->currentText().isEmpty())
                    wrong << QStringLiteral("%1.%2 shows \"%3\" (entry %4)")
                                 .arg(name, c->objectName(), c->currentText())
                                 .arg(c->currentIndex());
            }
        report::closePreviews();
        forms::unloadAll();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!before.contains(w) && w != &area && w->isVisible())
                w->close();
        settle();
        prompts.clear();
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " lists show an entry nobody chose:\n"
                                 << wrong.join(QLatin1Char('\n')).toStdString();
    // The reservation, the registration, the sharing guest and the day-use
    // booking fill theirs so, fifteen lists in all.
    for (const char* w : {"frmhotel1", "frmhotel2", "frmhotel3", "frmdaylongmain"})
        EXPECT_TRUE(windowsWithLists.contains(QString::fromLatin1(w))) << w;
    EXPECT_GE(lists, 15);
}
