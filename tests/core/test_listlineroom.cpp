// The room a list line begins with, read whole whatever its length, and no
// source reading a room from a line's first four characters again.

#include "core/listlineroom.h"
#include "support/sourcefiles.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace hotel;

TEST(ListLineRoom, TheRoomIsTheDigitsTheLineBeginsWith)
{
    const struct {
        const char* line;  // as a list shows it
        int room;
        const char* text;
    } cases[] = {
        // The vacant-room lists: room, four blanks, rate, blanks, type.
        {"7    2500.00 STANDARD", 7, "7"},
        {"42    3000.00  SINGLE", 42, "42"},
        {"101    5000.00       DELUXE", 101, "101"},
        {"1023    5000.00 DELUXE", 1023, "1023"},
        {"10234    5000.00 DELUXE", 10234, "10234"},
        // The in-house list: room, blanks, room type, blanks, amount.
        {"10234   DELUXE   1500.00", 10234, "10234"},
        {"305   SUITE   0", 305, "305"},
        // The group's rooms and a rebill's room: the number alone.
        {"10234", 10234, "10234"},
        {"9", 9, "9"},
        // A group entry ending with its booking's key.
        {"10234  DELUXE        RES000000012", 10234, "10234"},
        // Blanks before the room are passed; no digits is no room.
        {"  1023  DELUXE", 1023, "1023"},
        {"", 0, ""},
        {"0", 0, "0"},
        {"N/A", 0, ""},
        {"DELUXE 101", 0, ""},
        // Digits run on into other characters are no room.
        {"101A", 0, ""},
        {"1015X 2", 0, ""},
        {"10.5", 0, ""},
        {"1234567890123", 0, "1234567890123"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(listLineRoom(QString::fromLatin1(c.line)), c.room);
        EXPECT_EQ(listLineRoomText(QString::fromLatin1(c.line)), QString::fromLatin1(c.text));
    }
}

TEST(ListLineRoom, NoSourceReadsARoomFromTheFirstFourCharacters)
{
    // The first four characters of a text, in any of the ways Qt takes them.
    static const QRegularExpression firstFour(
        QStringLiteral(R"(\.(left|first)\(\s*4\s*\)|\.(mid|sliced)\(\s*0\s*,\s*4\s*\)|\bLeft\([^()]*,\s*4\s*\))"));
    // The reads of four characters that are no room of a list line.
    const QStringList notARoom = {
        QStringLiteral("reportengine/reportpdf.cpp"),  // a font's tag
        // A typed charge-to of the desks' rebill, no list line: the desks
        // hold its own rule.
        QStringLiteral("pos/windows/frmrestrebill.cpp"),
    };
    const QList<test::SourceFile> files = test::sourceFiles();
    ASSERT_GT(files.size(), 500);
    QStringList found;
    for (const test::SourceFile& f : files) {
        if (notARoom.contains(f.path))
            continue;
        const QStringList lines = f.lines();
        for (int i = 0; i < lines.size(); ++i)
            if (firstFour.match(test::codeOf(lines[i])).hasMatch())
                found << f.path + QLatin1Char(':') + QString::number(i + 1);
    }
    EXPECT_TRUE(found.isEmpty()) << "a room read from the first four characters (use listLineRoom): "
                                 << found.join(QStringLiteral(", ")).toStdString();
}
