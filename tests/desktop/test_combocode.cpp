#include "desktop/combocode.h"
#include "core/dberror.h"
#include "core/helpers.h"
#include "desktop/widgethelpers.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QTest>

using namespace hotel;
using hotel::test::DbTest;

class ComboCode : public DbTest {
protected:
    void prepare() override
    {
        DbTest::prepare();
        Database& d = database();
        d.exec("CREATE TABLE tcodes (code " + d.dialect().textType() + ", name " + d.dialect().textType() + ", x "
               + d.dialect().textType() + ", y " + d.dialect().textType() + ")");
        d.exec("INSERT INTO tcodes VALUES(?,?,?,?)", {" R101 ", " Deluxe ", " a ", QVariant()});
        d.exec("INSERT INTO tcodes VALUES(?,?,?,?)", {"R102", "Suite", "b", "y2"});
    }
    QComboBox cbo;
    clsComboCode cc;
};

TEST_F(ComboCode, FillsCodesTextsAndExtraFields)
{
    cc.FillCombo(&cbo, "SELECT code, name, x, y FROM tcodes ORDER BY name");
    ASSERT_EQ(cbo.count(), 2);
    EXPECT_EQ(cbo.itemText(0), "Deluxe");  // trimmed
    EXPECT_EQ(cc.GetCode(0), "R101");
    EXPECT_EQ(cc.GetFieldItem(1, 0), "a");
    EXPECT_EQ(cc.GetFieldItem(2, 0), "");  // NULL becomes ""
    EXPECT_EQ(cc.GetFieldItem(2, 1), "y2");
    EXPECT_EQ(cc.GetFieldItem(7, 1), "");  // a field the query did not have
    EXPECT_EQ(cbo.currentIndex(), -1);
    EXPECT_EQ(cc.GetCode(), "");           // no selection
    EXPECT_EQ(cc.GetCode(5), "");
    EXPECT_EQ(cc.GetCode(-1), "");
    cc.SelectCode("R102");
    EXPECT_EQ(cbo.currentIndex(), 1);
    EXPECT_EQ(cc.GetCode(), "R102");
    // Only an omitted position means the selected item; every position below
    // 0 is no item, whatever the selection.
    for (int below : {-1, -2, -3}) {
        EXPECT_EQ(cc.GetCode(below), "") << below;
        EXPECT_EQ(cc.GetFieldItem(1, below), "") << below;
    }
    EXPECT_EQ(cc.GetItem(), "Suite");
    EXPECT_EQ(cc.GetItem(QStringLiteral("R101")), "Deluxe");
    EXPECT_EQ(cc.GetIndex("r102"), -1);    // codes compare exactly
    cc.SelectCode("nosuch");
    EXPECT_EQ(cbo.currentIndex(), -1);
    EXPECT_EQ(cc.GetCodeForComboItem("suite", false), "R102");
    EXPECT_EQ(cc.GetCodeForComboItem("suite", true), "");
    EXPECT_EQ(cc.adoConn(), &database());
}

TEST_F(ComboCode, FirstItemAndEmptyResults)
{
    cc.FillCombo(&cbo, "SELECT code, name FROM tcodes ORDER BY name", QStringLiteral("(All)"), true);
    ASSERT_EQ(cbo.count(), 3);
    EXPECT_EQ(cbo.currentIndex(), 0);
    EXPECT_EQ(cc.GetCode(0), "");
    EXPECT_EQ(cc.GetCode(1), "R101");
    // The fields of each row stand at its own position, behind the first item.
    cc.FillCombo(&cbo, "SELECT code, name, x FROM tcodes ORDER BY name", QStringLiteral("(All)"));
    EXPECT_EQ(cbo.currentIndex(), -1);
    EXPECT_EQ(cc.GetFieldItem(1, 0), "");
    EXPECT_EQ(cc.GetFieldItem(1, 1), "a");
    EXPECT_EQ(cc.GetFieldItem(1, 2), "b");
    EXPECT_EQ(cc.GetFieldItem(1, 3), "");

    cc.FillCombo(&cbo, "SELECT code, name FROM tcodes WHERE code = ?", std::nullopt, true, {"none"});
    EXPECT_EQ(cbo.count(), 0);
    EXPECT_EQ(cc.GetCode(0), "");

    cc.FillComboB(&cbo, {"A", "B"}, {"Alpha", "Beta"}, QStringLiteral("-"), true);
    EXPECT_EQ(cbo.count(), 3);
    EXPECT_EQ(cc.GetCode(2), "B");
    EXPECT_EQ(cc.GetItem(QStringLiteral("A")), "Alpha");
    cc.FillComboB(&cbo, {}, {}, std::nullopt, true);
    EXPECT_EQ(cbo.currentIndex(), -1);
}

TEST_F(ComboCode, FillComboFromTableKeepsItemsWhenNothingFound)
{
    cbo.addItem("kept");
    FillComboFromTable(database(), &cbo, "name", "tcodes", "where code = ?", {"none"});
    ASSERT_EQ(cbo.count(), 1);
    EXPECT_EQ(cbo.itemText(0), "kept");
    FillComboFromTable(database(), &cbo, "y", "tcodes", "order by code");
    ASSERT_EQ(cbo.count(), 1);  // the NULL is left out
    EXPECT_EQ(cbo.itemText(0), "y2");
}

// A box filled from a table shows nothing until the clerk picks: a Preview or
// Save that reads it never takes the first entry for a choice. Both fillers:
// the one that replaces the list and the one that adds after a fixed first
// entry ("N/A"), whose adding to an empty box would show it as picked.
TEST_F(ComboCode, FillComboFromTableChoosesNoEntry)
{
    for (bool editable : {false, true}) {
        SCOPED_TRACE(editable ? "editable" : "drop-down list");
        QComboBox box;
        box.setEditable(editable);
        box.addItem("old");
        if (editable)
            box.setEditText("typed before");
        FillComboFromTable(database(), &box, "name", "tcodes", "order by code");
        ASSERT_GT(box.count(), 1);
        EXPECT_NE(box.itemText(0), "old");
        EXPECT_EQ(box.currentIndex(), -1);
        EXPECT_EQ(box.currentText(), "");

        QComboBox added;
        added.setEditable(editable);
        added.addItem("N/A");
        fillList(database(), &added, "SELECT name FROM tcodes ORDER BY code");
        ASSERT_EQ(added.count(), 3);
        EXPECT_EQ(added.currentIndex(), -1);
        EXPECT_EQ(added.currentText(), "");
        QComboBox empty;
        empty.setEditable(editable);
        fillList(database(), &empty, "SELECT name FROM tcodes ORDER BY code");
        EXPECT_EQ(empty.currentIndex(), -1);
        EXPECT_EQ(empty.currentText(), "");
    }
}

TEST_F(ComboCode, FillListAddsAfterWhatTheListHoldsAndLeavesOutNulls)
{
    cbo.addItem("N/A");
    fillList(database(), &cbo, "SELECT y FROM tcodes ORDER BY code");
    ASSERT_EQ(cbo.count(), 2);
    EXPECT_EQ(cbo.itemText(0), "N/A");
    EXPECT_EQ(cbo.itemText(1), "y2");
    fillList(database(), &cbo, "SELECT name FROM tcodes WHERE code = ?", {"none"});
    EXPECT_EQ(cbo.count(), 2);  // nothing found, nothing removed
}

TEST_F(ComboCode, IsBusinessDateComparesDateAndTime)
{
    EXPECT_FALSE(IsBusinessDate(database(), QDate(2026, 12, 19)));  // no row yet
    setBusinessDate(QDate(2026, 12, 19));
    EXPECT_TRUE(IsBusinessDate(database(), QDate(2026, 12, 19)));
    EXPECT_FALSE(IsBusinessDate(database(), QDate(2026, 12, 20)));
    EXPECT_FALSE(IsBusinessDate(database(), QDateTime(QDate(2026, 12, 19), QTime(10, 30))));
    database().exec("UPDATE tblDate SET SDATE = NULL");
    EXPECT_FALSE(IsBusinessDate(database(), QDate(2026, 12, 19)));
}

// The clerk picks by keys in a shown list: the code, shown text and extra
// field asked for are always those of the entry the box now shows, behind a
// first entry too.
TEST_F(ComboCode, KeysPickTheCodeOfTheEntryShown)
{
    QWidget host;
    auto* box = new QComboBox(&host);
    cc.FillCombo(box, "SELECT code, name, x FROM tcodes ORDER BY name", QStringLiteral("(All)"));
    host.show();
    box->setFocus();
    ASSERT_EQ(box->currentIndex(), -1);
    struct Step {
        const char* keys;  // typed text, or one key below
        Qt::Key key;
        QString code, item, field;
    };
    const Step steps[] = {
        {"", Qt::Key_Down, "", "(All)", ""},
        {"", Qt::Key_Down, "R101", "Deluxe", "a"},
        {"", Qt::Key_End, "R102", "Suite", "b"},
        {"", Qt::Key_Up, "R101", "Deluxe", "a"},
        {"s", Qt::Key_unknown, "R102", "Suite", "b"},
        {"", Qt::Key_Home, "", "(All)", ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(QString("%1 then %2").arg(s.keys).arg(int(s.key)).toStdString());
        if (*s.keys)
            QTest::keyClicks(box, s.keys);
        else
            QTest::keyClick(box, s.key);
        EXPECT_EQ(box->currentText(), s.item);
        EXPECT_EQ(cc.GetCode(), s.code);
        EXPECT_EQ(cc.GetItem(), s.item);
        EXPECT_EQ(cc.GetFieldItem(1), s.field);
        EXPECT_EQ(cc.GetIndex(cc.GetCode()), s.code.isEmpty() ? 0 : box->currentIndex());
    }
}

// A query that fails reaches the caller, and the list it was to replace is
// gone: no entry is left whose code belongs to the earlier fill.
TEST_F(ComboCode, AFailingQueryReachesTheCallerWithTheListEmptied)
{
    cc.FillCombo(&cbo, "SELECT code, name FROM tcodes ORDER BY name", std::nullopt, true);
    ASSERT_EQ(cc.GetCode(), "R101");
    EXPECT_THROW(cc.FillCombo(&cbo, "SELECT code, name FROM tcodes_none", QStringLiteral("(All)"), true), DbError);
    EXPECT_EQ(cbo.count(), 0);
    EXPECT_EQ(cc.GetCode(0), "");
    EXPECT_EQ(cc.GetIndex("R101"), -1);
}
