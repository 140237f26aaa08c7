// The room chart's windows, each window's captions as one table: titles,
// tabs, labels, frames and buttons as the front office reads them
// (misspellings and blanks kept; a doubled "&" shows one ampersand on a
// label, a single "&" marks a button's access letter).

#include "chartfixture.h"

#include "roomchart/windows/frmRoomChange.h"
#include "roomchart/windows/frmbirthday.h"
#include "roomchart/windows/frmroomcntl.h"
#include "roomchart/windows/frmroominfo.h"
#include "roomchart/windows/frmroomstatus.h"
#include "roomchart/windows/frmroomstatusReport.h"
#include "roomchart/windows/groupwindows.h"
#include "support/captions.h"

using namespace hotel;
using hotel::test::expectCaptions;

// Checks the wording of the room chart's windows. Each test opens one window through form<>() and
// hands its address, with the list of expected captions, to expectCaptions, which does the
// comparing. The class adds nothing to ChartTest; it gives the tests their group name and the
// helpers addRoom and addStay, which only the room control chart's test calls. No test here leans
// on another's data or order, so a window's list can change together with that window alone.
class ChartCaptions : public ChartTest {};

TEST_F(ChartCaptions, TheRoomControlChart)
{
    // A stay in house, whose panel the chart shows when it opens.
    addRoom(101);
    // The room and its stay must exist before form<frmroomcntl>() below, because the chart reads
    // both while it loads; a stay added afterwards would show only after a refresh.
    addStay(stayIn(101));
    // The list also names parts that a newly opened chart keeps hidden, such as the pop-up's
    // "&Reservation" button, so a caption belongs here even if a clerk can't see it at first.
    // "Room Number :" depends on the stay above: for an occupied room the heading has a blank
    // before the colon, while a vacant dirty room shown to a clerk with housekeeping rights turns
    // it into "Room Number:".
    expectCaptions(&form<frmroomcntl>(), {
        {"", "Current Room and Guest Information"},
        {"", "Room Status"},
        {"", "Expected Arrival"},
        {"", "Expected Departure"},
        {"", "Inhouse Guest"},
        {"", "Room Number :"},
        {"", "Click for Room ready"},
        {"", "Message"},
        {"", "Refresh"},
        {"", "Occupied RM"},
        {"", "T.CheckIn"},
        {"", "V. C "},
        {"", "House Use "},
        {"", "Occupancy (%) "},
        {"", "Exp. Depar."},
        {"", "V. D "},
        {"", "O Of O"},
        {"", "E. Arrival  & DA"},
        {"", "Out Of Service"},
        {"", "&Close"},
        {"", "&Reservation"},
        {"", "&Registration"},
        {"", "&Service Entry"},
        {"", "&Guest Bill"},
        {"", "&Guest Checkout"},
        {"", "Message Box"},
        {"", "Front Office Modify"},
        {"", "Front Office Update"},
        {"", "House Keeping Modify"},
        {"", "House Keeping  Update"},
        {"", "Food && Beverage Modify"},
        {"", "Food && Beverage Update"},
        {"", "Message By :"},
        {"", "From"},
        {"", "To"},
        {"", "Show"},
        {"", "X"},
        {"", "Parameter"},
        {"", "Criteria"},
    });
}

TEST_F(ChartCaptions, TheRoomChange)
{
    // Two near-equal captions stand side by side: "Room Change ..." has a blank before its dots
    // and "Room / Bed Change..." has none.
    expectCaptions(&form<frmRoomChange>(), {
        {"", "Room Change ..."},
        {"", "Room / Bed Change..."},
        {"", "Occupied Rooms"},
        {"", "Vacant Rooms"},
        {"", "Remarks :"},
        {"", "&Room Change"},
        {"", "To make vacant dirty"},
        {"", "Password"},
        {"", "&Vacant Dirty"},
        {"", "From"},
        {"", "To"},
        {"", "&Search"},
        {"", "Single"},
        {"", "Date Wise"},
        {"", "&Preview"},
        {"", "&Close"},
    });
}

TEST_F(ChartCaptions, TheInHouseGroupEdit)
{
    expectCaptions(&form<frmInHouseGroupEdit>(), {
        {"", "In House Group Edit"},
        {"", "IN HOUSE GUEST LIST FORM"},
        {"", "Room No"},
        {"", "Room Type"},
        {"", "Guest Name"},
        {"", "Master Room :"},
        {"", "Master Room Rent :"},
        {"", "Select Room Rent"},
        {"", "Transfer To Master Room Rent"},
        {"", "&Click for Guest List"},
        {"", "&Save The Master Room"},
        {"", "Save Sub Room"},
        {"", "Edit Sub"},
        {"", "Update"},
        {"", "Room Separator"},
        {"", "&ADD NEW SUB ROOMS"},
        {"", "Cancel"},
        {"", "&Close"},
    });
}

TEST_F(ChartCaptions, TheGroupSearch)
{
    expectCaptions(&form<frmSearchGroupRoom>(), {
        {"", "Search"},
        {"", "Insert Master Room No:"},
        {"", "&OK"},
        {"", "&Cancel"},
    });
}

TEST_F(ChartCaptions, TheSubRoomAdding)
{
    expectCaptions(&form<frmAddsubroom>(), {
        {"", "Select Sub room"},
        {"", "RoomNo"},
        {"", "Enter Master Room:"},
        {"", "&Add"},
        {"", "&Save"},
        {"", "&Cancel"},
        {"", "&Exit"},
    });
}

TEST_F(ChartCaptions, TheRoomSeparator)
{
    // "Sub Rooms " ends in a blank that belongs to the caption; an editor or formatter that trims
    // it changes what is expected.
    expectCaptions(&form<frmRoomListAdditional>(), {
        {"", "List of Occupied Room"},
        {"", "Occupied Rooms"},
        {"", "Sub Rooms "},
        {"", "&Make Single"},
        {"", "&Change Guest"},
        {"", "&Close"},
    });
}

TEST_F(ChartCaptions, TheRoomStatusEntry)
{
    expectCaptions(&form<frmroomstatus>(), {
        {"", "Room Status Entry"},
        {"", "Room No"},
        {"", "Room Status"},
        {"", "To"},
        {"", "Remarks"},
        {"", "&New"},
        {"", "&Save"},
        {"", "&Close"},
    });
}

TEST_F(ChartCaptions, TheRoomStatusReport)
{
    expectCaptions(&form<frmroomstatusReport>(), {
        {"", "Room Status Report"},
        {"", "All For Today"},
        {"", "Room Range Wise"},
        {"", "Room Type Wise"},
        {"", "Room Status Wise"},
        {"", "Duration"},
        {"", "To"},
        {"", "&Preview"},
        {"", "&Close"},
    });
}

TEST_F(ChartCaptions, TheRoomInformation)
{
    // No room is added or chosen first, so these are the captions of the window as it opens by
    // itself. The rent and status captions begin with a blank, and "Close" has no access letter
    // here, unlike the "&Close" of other windows.
    expectCaptions(&form<frmroominfo>(), {
        {"", "Room Status Information"},
        {"", "Room Information"},
        {"", "Room number"},
        {"", "The Room is vacant"},
        {"", " Room Rent in Dollar ($)"},
        {"", " Room Rent in Taka (T)"},
        {"", " Room Status"},
        {"", "Room Description"},
        {"", "Close"},
    });
}

TEST_F(ChartCaptions, TheBirthdayGreeting)
{
    // Only the window title is listed. The heading, spread over several labels, and the guest's
    // lines are checked in test_birthday.cpp, since the latter depend on who is in house and on
    // the day.
    expectCaptions(&form<frmbirthday>(), {{"", "Birth Date"}});
}
