// The rooms and rates windows' captions, each window's as one table: titles,
// headings, labels and buttons as the front office reads them (misspellings
// and blanks kept).

#include "roomfixture.h"

#include "rooms/windows/frmRRCategorization.h"
#include "rooms/windows/frmroomentry.h"
#include "rooms/windows/frmroomtype.h"
#include "support/captions.h"

using namespace hotel;
using hotel::test::wrongCaptions;

// Adds nothing to RoomTest; it gives the caption tests a suite name of their own.
class RoomCaptions : public RoomTest {};

TEST_F(RoomCaptions, TheRoomMaster)
{
    // Each entry pairs a control's name with its caption; "=" stands where no control is named,
    // and "" for the window title. An ampersand marks the Alt letter, so &New answers to Alt+N,
    // which the key-driven room entry test relies on.
    const QStringList wrong = wrongCaptions(form<frmroomentry>(), {
        {"", "Room Entry"},
        {"=", " Room Entry Form"},
        {"=", "Room No"},
        {"=", "Room Type"},
        {"=", "Room Rent ($)"},
        {"=", "Room Rent (Tk.)"},
        {"=", "Room Description"},
        {"cmdNew", "&New"},
        {"cmdSave", "&Save"},
        {"cmdEdit", "&Modify"},
        {"cmdUpdate", "&Update"},
        {"Cmddelete", "&Delete"},
        {"cmdcancle", "&Refresh"},
        {"cmdClose", "&Close"},
        {"cmdRoomType", "Room Type Entry/Update"},
    });
    // The list holds what did not match, so an empty one passes and a failure prints one entry a
    // line.
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
}

TEST_F(RoomCaptions, TheRoomTypeMaster)
{
    // Modify is cmedit and Refresh is cmdRefresh here, against cmdEdit and cmdcancle in the room
    // master, so entries cannot be copied between the two tables unchanged.
    const QStringList wrong = wrongCaptions(form<frmroomtype>(), {
        {"", "Room Type Entry "},
        // the heading's doubled ampersand shows as one
        {"=", "Room Type Entrey & Update"},
        {"=", "Room Type"},
        {"=", "Short Name"},
        {"=", "Single Rate"},
        {"=", "Double Rate"},
        {"cmdNew", "&New"},
        {"cmdSave", "&Save"},
        {"cmedit", "&Modify"},
        {"cmdUpdate", "&Update"},
        {"cmdRefresh", "&Refresh"},
        {"cmdClose", "&Close"},
    });
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
}

TEST_F(RoomCaptions, TheRoomRateCategorisationParameters)
{
    // The date boxes are checked for their format, so the day of the run does not matter.
    const QStringList wrong = wrongCaptions(form<frmRRCategorization>(), {
        {"", "Admin Report"},
        {"=", "Select The Parameter"},
        {"=", "Date Between"},
        {"=", "Rate Between"},
        {"date1st", "dd-MMM-yyyy"},
        {"date2nd", "dd-MMM-yyyy"},
        {"cmdpreview", "&Preview"},
        {"cmdClose", "&Close"},
    });
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
}
