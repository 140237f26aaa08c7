// Windows gather values, call the logic and show what came of it; the saves
// are the logic units'. This test lists every write still made in a window
// file (src/*/windows): an INSERT, UPDATE or DELETE, a transaction, a
// workstation's work table, a row written by name (insertRow, insertRows,
// updateRows) and an audit row. It holds them to the list below, which may
// only shrink: a new write in a window fails here (move it into the folder's
// logic), and a write moved out must leave the list too.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// File (from src/), statement and table, and how many times it is written.
const QMap<QString, int> kAllowed = {
    // A reservation's removal from the booking search.
    {"reservations/windows/frmadsearch.cpp: DELETE FROM rese", 1},
    // The guest lists' work rows, filled for the report the main window prints.
    {"shell/windows/guestlists.cpp: INSERT INTO tblGuestListPesk", 1},
    {"shell/windows/guestlists.cpp: Transaction", 1},
    {"shell/windows/guestlists.cpp: WorkTable", 1},
    // Audit rows of what a window did itself: a backup, a print, a log-in and out.
    {"admin/windows/frmbackupdatabase.cpp: writeAudit", 1},
    {"folio/windows/frmholdbillreceive.cpp: writeAudit", 1},
    {"folio/windows/frmfuplicate.cpp: writeAudit", 1},
    {"folio/windows/frmgroupcheckout.cpp: writeAudit", 1},
    {"folio/windows/frmservice_checkout.cpp: writeAudit", 1},
    {"shell/windows/frmmdihotel.cpp: writeAudit", 1},
    {"shell/windows/frmlogin.cpp: writeAudit", 1},
};

QMap<QString, int> windowWrites()
{
    static const QRegularExpression write(
        QStringLiteral("\"\\s*(INSERT\\s+INTO|UPDATE|DELETE\\s+FROM)\\s+([A-Za-z_%][A-Za-z0-9_%]*)"),
        QRegularExpression::CaseInsensitiveOption);
    const QDir src(QStringLiteral(HOTEL_SOURCE_DIR "/src"));
    QMap<QString, int> found;
    QDirIterator it(src.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = src.relativeFilePath(path);
        if (!rel.contains(QLatin1String("/windows/")))
            continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = write.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            const QString verb = match.captured(1).toUpper().split(QRegularExpression(QStringLiteral("\\s+"))).join(' ');
            ++found[rel + QStringLiteral(": ") + verb + QLatin1Char(' ') + match.captured(2)];
        }
        // The code that writes without a statement text of its own. A grid's
        // insertRow (a member call) is not a row written.
        static const QRegularExpression call(QStringLiteral(
            "(?<![\\w.>])(Transaction)\\s+\\w+\\s*[({]|(?<![\\w.>:])(WorkTable)\\s+\\w+\\s*[({]|"
            "(?<![\\w.>])(insertRows?|updateRows|writeAudit)\\s*\\("));
        for (auto m = call.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            QString what;
            for (int i = 1; i <= 3 && what.isEmpty(); ++i)
                what = match.captured(i);
            ++found[rel + QStringLiteral(": ") + what];
        }
    }
    return found;
}

}  // namespace

TEST(WindowWrites, NoWindowWritesMoreThanTheShrinkingListAllows)
{
    const QMap<QString, int> found = windowWrites();
    ASSERT_FALSE(found.isEmpty() && kAllowed.isEmpty()) << "no window files found under " HOTEL_SOURCE_DIR "/src";
    for (auto it = found.begin(); it != found.end(); ++it)
        EXPECT_LE(it.value(), kAllowed.value(it.key(), 0))
            << qPrintable(it.key()) << " is written in a window: move the save into the folder's logic unit";
    for (auto it = kAllowed.begin(); it != kAllowed.end(); ++it)
        EXPECT_EQ(found.value(it.key(), 0), it.value())
            << qPrintable(it.key()) << " is written fewer times now: take it off the list, which only shrinks";
}

TEST(WindowWrites, TheRegistrationFormAndTheRoomMasterWriteNothingThemselves)
{
    const QMap<QString, int> found = windowWrites();
    for (auto it = found.begin(); it != found.end(); ++it)
        for (const char* window : {"frontoffice/windows/", "rooms/windows/"})
            EXPECT_FALSE(it.key().startsWith(QLatin1String(window))) << qPrintable(it.key());
}
