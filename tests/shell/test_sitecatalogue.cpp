// The catalogue of the installation's settings that the administrator's
// "Site Settings" window edits, and its save: every setting the program
// stores is in it, words are stored as hashes of their upper-cased form, and
// only an Administrator or a holder of the Admin module changes them.

#include "core/audit.h"
#include "core/password.h"
#include "core/sitesettings.h"
#include "shell/firststart.h"
#include "shell/sitecatalogue.h"
#include "support/testdb.h"

using namespace hotel;
using hotel::test::DbTest;

class SiteCatalogue : public DbTest {
protected:
    ClerkContext as(const QString& user)
    {
        ClerkContext c;
        c.userId = user;
        c.businessDate = QDate(2026, 12, 17);
        c.workstation = QStringLiteral("ws1");
        return c;
    }
};

TEST_F(SiteCatalogue, EverySettingANewHotelStoresIsListed)
{
    shell::FirstStartData d;
    d.userId = QStringLiteral("boss");
    d.password = QStringLiteral("pw");
    d.businessDate = QDate(2026, 12, 17);
    d.header.name = QStringLiteral("Hotel Meghna View");
    ASSERT_EQ(shell::createInstallation(database(), d), shell::FirstStartResult::Created);
    RecordSet rs = database().query("SELECT fldKey FROM tblSetting ORDER BY fldKey");
    ASSERT_GT(rs.rowCount(), 5);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QString key = rs.text("fldKey");
        // The header lines have their own window, which the settings window opens.
        if (key.startsWith("Hotel"))
            continue;
        EXPECT_NE(shell::findSiteSetting(key), nullptr) << key.toStdString();
    }
    // Every delivered word is the one the catalogue names (and the README lists).
    for (const shell::SiteSettingInfo& s : shell::siteSettingCatalogue()) {
        if (s.kind == shell::SettingKind::Word && !s.delivered.isEmpty()) {
            EXPECT_TRUE(shell::readSiteSetting(database(), s).stillDelivered) << s.key.toStdString();
        }
    }
}

TEST_F(SiteCatalogue, AWordIsStoredHashedAndOnlyByWhoMayAdminister)
{
    setBusinessDate(QDate(2026, 12, 17));  // the day the saves hold
    addUser("boss", "pw", "Administrator");
    addUser("clerk", "pw", "User");
    const QString before = siteSetting(database(), "DayCloseCode");

    struct Case {
        const char* what;
        QString user, value, confirm;
        shell::SiteSettingResult::Kind kind;
    };
    const Case refused[] = {
        {"a clerk", "CLERK", "nightfall", "nightfall", shell::SiteSettingResult::NotAllowed},
        {"nobody", "", "nightfall", "nightfall", shell::SiteSettingResult::NotAllowed},
        {"an empty word", "BOSS", "  ", "  ", shell::SiteSettingResult::EmptyWord},
        {"two words", "BOSS", "nightfall", "nightfal", shell::SiteSettingResult::WordsDiffer},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shell::saveSiteSetting(database(), as(c.user), {"DayCloseCode", c.value, c.confirm}).kind, c.kind);
        EXPECT_EQ(siteSetting(database(), "DayCloseCode"), before);
    }
    EXPECT_EQ(int(variantNumber(database().scalar("SELECT COUNT(*) FROM tblAudit"))), 0);

    // Typed in any case, compared upper-cased as the day close compares it.
    EXPECT_EQ(shell::saveSiteSetting(database(), as("BOSS"), {"daycloseCODE", "Nightfall", "NIGHTFALL"}).kind,
              shell::SiteSettingResult::Saved);
    const QString stored = siteSetting(database(), "DayCloseCode");
    EXPECT_FALSE(stored.contains("NIGHTFALL", Qt::CaseInsensitive));
    EXPECT_TRUE(siteCodeMatches(database(), "DayCloseCode", "NIGHTFALL"));
    EXPECT_FALSE(siteCodeMatches(database(), "DayCloseCode", "HARPOONS"));
    RecordSet a = database().query("SELECT fldUser, fldAction, fldWhat FROM tblAudit");
    ASSERT_EQ(a.rowCount(), 1);
    EXPECT_EQ(a.text("fldUser"), "BOSS");
    EXPECT_EQ(a.text("fldWhat"), "Day close access word");

    // A text is kept trimmed; the shown menu items as one list of names.
    EXPECT_EQ(shell::saveSiteSetting(database(), as("BOSS"), {"PoliceCode", "  12345 ", {}}).kind,
              shell::SiteSettingResult::Saved);
    EXPECT_EQ(siteSetting(database(), "PoliceCode"), "12345");
    shell::saveSiteSetting(database(), as("BOSS"), {kShownMenuItemsKey, " mnuHallMenuType,,mnuWaiterEntry2 ,mnuHallMenuType", {}});
    EXPECT_EQ(siteSetting(database(), kShownMenuItemsKey), "mnuHallMenuType, mnuWaiterEntry2");
    EXPECT_EQ(shownMenuItems(database()), (QStringList{"mnuHallMenuType", "mnuWaiterEntry2"}));
    EXPECT_EQ(shell::saveSiteSetting(database(), as("BOSS"), {"NoSuchSetting", "x", {}}).kind,
              shell::SiteSettingResult::Unknown);
}
