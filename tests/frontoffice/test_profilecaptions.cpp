// The guest windows' captions, each window's as one table: the guest profile,
// the past-guest search, the membership types, the guest directory with its
// contact-number dialog and the guest-information search, as the desk reads
// them (misspellings, access letters and trailing blanks kept).

#include "profilefixture.h"
#include "frontoffice/windows/frmguestinfo.h"
#include "frontoffice/windows/frmguestinfosearch.h"
#include "frontoffice/windows/frmguestprofile.h"
#include "frontoffice/windows/frmmembership.h"
#include "frontoffice/windows/frmregsearch.h"
#include "support/captions.h"

#include <QComboBox>
#include <QPushButton>

using namespace hotel;
using hotel::test::expectCaptions;

namespace {

// Adds nothing to ProfileTest; the separate name groups these tests in GoogleTest's output and
// filters. A new fixture object is built for each test, and each test opens the windows it reads.
class GuestCaptions : public ProfileTest {};

// Collects the display texts in index order, so comparing the result fixes the entries, their
// order and any duplicates at once. An empty combo gives an empty list. Item data and the current
// selection are not looked at.
QStringList items(const QComboBox* c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

}  // namespace

// Checks the captions in one table first, then what the table cannot express: the entries of the
// combos and the selection the window starts with.
TEST_F(GuestCaptions, TheGuestProfile)
{
    // The window is opened by its string name and then reached through its class, so the test
    // depends on the two belonging together.
    windows::open("frmGuestProfile");
    frmGuestProfile& f = form<frmGuestProfile>();
    // A row that names a control ties the caption to it, which matters where a text occurs twice:
    // "....." sits on cmdCompany and cmdMemberValidity, "&Close" on cmdClose and cmdClose2. In Qt
    // the ampersand marks the access letter, so moving it changes the keyboard shortcut even
    // though the words stay the same.
    expectCaptions(&f, {
        {"", "Guest Profile"},
        {"", "New Profile"},
        {"", "Search"},
        {"FrameMain", "Personal Details"},
        {"", "Title"},
        {"", "First Name"},
        {"", "Last Name"},
        {"", "Designation"},
        {"", "Company"},
        {"", "Nationality"},
        {"", "Sex"},
        {"", "Occupation"},
        {"", "D.O.B"},
        {"", "M.Status"},
        {"", "Language"},
        {"", "Member"},
        {"", "P.E.D"},
        {"", "ID/P.P. No."},
        {"", "P.I.P"},
        {"", "C.E.D"},
        {"", "Card No."},
        {"", "Card Name"},
        {"", "Address"},
        {"", "Company Address"},
        {"", "Address:"},
        {"", "Postal Code"},
        {"", "State"},
        {"", "Country"},
        {"", "City"},
        {"", "Telephone"},
        {"", "Mobile"},
        {"", "FAX"},
        {"", "E-mail"},
        {"", "Profile Note"},
        {"", "Remarks"},
        {"", "SL"},
        {"", "Description"},
        {"", "Request Value"},
        {"", "Frequency"},
        {"", "Preference"},
        {"", "Details"},
        {"", "Membership ID #"},
        {"", "Valid Till (mm/yy)"},
        {"cmdOk", "Ok"},
        {"cmdCompany", "....."},
        {"cmdMemberValidity", "....."},
        {"cmdNew", "&New"},
        {"cmdSave", "&Save"},
        {"cmdUpdate", "&Update"},
        {"cmdRefresh", "&Refresh"},
        {"cmdClose", "&Close"},
        {"cmdAddToReg", "Add To Regs"},
        {"cmdAddToRes", "Add To Rese"},
        {"cboMembershipID", "&Membership"},
        {"", "Select the parameter"},
        {"", "First Parameter"},
        {"", "Second Parameter"},
        {"", "Third Parameter"},
        {"", "First Value"},
        {"", "Second Value"},
        {"", "Third Value"},
        {"", "Guest Name"},
        {"", "Passport #"},
        {"", "Mobile #"},
        {"", "Email Address"},
        {"cmdSearch", "&Search"},
        {"cmdClose2", "&Close"},
    });
    // The list is in parentheses because the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ(items(f.cboTitle), (QStringList{"Mr.", "Mrs.", "Ms.", "Dr.", "Prof."}));
    EXPECT_EQ(items(f.cboSex), (QStringList{"Male", "Female"}));
    EXPECT_EQ(items(f.cboOccupation), (QStringList{"SERVICE", "BUSINESS"}));
    EXPECT_EQ(items(f.cboMStatus), (QStringList{"Married", "Unmarried"}));
    // The list starts with "N/A" for a guest without a membership; the four types after it are the
    // same, in the same order, as in the membership window below.
    EXPECT_EQ(items(f.cboMemberShip), (QStringList{"N/A", "Gold", "Silver", "Platinum", "Tavrel Fitness Center"}));
    EXPECT_EQ(items(f.cboCity1), QStringList{"DHAKA"});
    // The long list is checked by its length and its two ends: 159 entries put the last one at
    // index 158. An entry changed in between, with the count unchanged, would not be noticed here.
    EXPECT_EQ(f.cboNationality->count(), 159);
    EXPECT_EQ(f.cboNationality->itemText(0), "NILL");
    EXPECT_EQ(f.cboNationality->itemText(158), "ZIMBABWEAN");
    // The search in test_profilestore.cpp passes several of these same texts as condition names,
    // for example "Last Name" and "Mobile Number", so a changed spelling here has to be matched by
    // the search.
    EXPECT_EQ(items(f.cboParameter1), (QStringList{"Country Name", "Company Name", "First Name", "Last Name",
                                                   "Mobile Number", "Email Address", "Passport Number"}));
    // In Qt an index of -1 means that nothing is selected. The combo is filled, yet the window
    // starts without a chosen search parameter.
    EXPECT_EQ(f.cboParameter1->currentIndex(), -1);
}

// Covers the search over past stays: its captions, then the fields it can search by.
TEST_F(GuestCaptions, ThePastGuestSearch)
{
    windows::open("frmregsearch");
    frmregsearch& f = form<frmregsearch>();
    // "Type The Keyword " ends in a blank that belongs to the expected text. An editor or clean-up
    // that trims string literals would change what is being checked.
    expectCaptions(&f, {
        {"", "Searching"},
        {"", "Search By"},
        {"", "Type The Keyword "},
        {"", "Registration"},
        {"", "Guest Name"},
        {"", "Passport #"},
        {"", "National"},
        {"", "Company Name"},
        {"", "Home Address"},
        {"", "Occupation"},
        {"", "Arrival"},
        {"", "Dep."},
        {"", "Room No"},
        {"", "Room Rent"},
        {"", "Gross Rent"},
        {"", "Tk."},
        {"", "Mobile No."},
        {"", "E-mail Address"},
        {"", "Remarks"},
        {"cmdadd", "Add To Registration"},
        {"AddToReservation", "Add To Reservation"},
        {"AddToProfile", "Add To Profile"},
        {"cmdClose", "&Close"},
    });
    // Ten search fields in display order. The wording differs from the column captions above,
    // "Passport No." here against "Passport #" there, so the two sets cannot be shared.
    EXPECT_EQ(items(f.Combo1), (QStringList{"Registration No.", "Last Name", "First Name", "Mobile No.", "Passport No.",
                                            "Company Name", "Nationality", "Arrival Date", "Departure Date",
                                            "Occupation"}));
}

// Covers the window where the discounts of a membership type are kept, one caption per outlet.
TEST_F(GuestCaptions, TheMembershipTypes)
{
    windows::open("frmMembership");
    frmMembership& f = form<frmMembership>();
    // The control names have to be spelled as in the window, cmdcancle included, and do not always
    // follow the caption: that button reads "&Refresh".
    expectCaptions(&f, {
        {"", "Membership Information"},
        {"", "Auto Code "},
        {"", "Membership Type "},
        {"", "Kallum Tesp Disc. % "},
        {"", "Sedra Disc. % "},
        {"", "Coffee Shop Disc. % "},
        {"", "Room Service Disc. % "},
        {"", "SPA Disc. % "},
        {"cmdNew", "&New"},
        {"cmdSave", "&Save"},
        {"cmdcancle", "&Refresh"},
        {"cmdEdit", "&Modify"},
        {"cmdUpdate", "&Update"},
        {"cmdClose", "&Close"},
        {"cmdComList", "Com &List"},
    });
    // Unlike the guest profile's combo of the same name, this one has no "N/A", because a discount
    // needs a real type to belong to.
    EXPECT_EQ(items(f.cboMemberShip), (QStringList{"Gold", "Silver", "Platinum", "Tavrel Fitness Center"}));
    // A combo that is not editable limits the user to the listed types, so no free text can become
    // a new type name.
    EXPECT_FALSE(f.cboMemberShip->isEditable());
}

// Two windows in one test. The dialog is opened directly by its name rather than through a button
// of the directory, so the test says nothing about how the directory leads to it.
TEST_F(GuestCaptions, TheGuestDirectoryAndItsDialog)
{
    windows::open("frmGuestInfo");
    // The window title and the heading differ by one misspelling, "Infromation", and both rows are
    // needed to hold them apart.
    expectCaptions(&form<frmGuestInfo>(), {
        {"", "Guest Information"},
        {"", "Guest Infromation"},
        {"", "Guest Name:"},
        {"", "National ID:"},
        {"", "Designation:"},
        {"", "Company Name:"},
        {"", "Contact No:"},
        {"", "Mailing Address1:"},
        {"", "Mailing Address2:"},
        {"", "Email Address:"},
        {"cmdNew", "&New"},
        {"cmdSave", "&Save"},
        {"cmdUpdate", "&Update"},
        {"Cmddelete", "&Delete"},
        {"cmdSearch", "&Search"},
        {"cmdFind", "&Find"},
        {"cmdCancel", "&Cancel"},
        {"cmdExit", "&Exit"},
    });
    windows::open("frmSearchGuest");
    expectCaptions(&form<frmSearchGuest>(), {
        {"", "Search View"},
        {"", "Enter You Guest Contact Number"},
        {"cmdOk", "&OK"},
        {"cmdCancel", "&Cancel"},
    });
}

// Covers captions, search fields and the starting state of one button.
TEST_F(GuestCaptions, TheGuestInformationSearch)
{
    windows::open("frmGuestInfoSearch");
    frmGuestInfoSearch& f = form<frmGuestInfoSearch>();
    // The title "Searching" is shared with the past-guest search, so the title alone does not tell
    // the two windows apart.
    expectCaptions(&f, {
        {"", "Searching"},
        {"", "Guest Information Searching View"},
        {"", "Guest Information Edit View"},
        {"", "Search By"},
        {"", "Type The Keyword "},
        {"", "Contact No - Name - National Id - Company"},
        {"", "Auto Id."},
        {"", "Guest Name"},
        {"", "Contact #"},
        {"", "National Id."},
        {"", "Company Name"},
        {"", "Home Address"},
        {"", "Designation"},
        {"", "Email Address"},
        {"cmdAllGuest", "View All Guest Information"},
        {"cmdView1", "View Single Guest Information"},
        {"cmdEdit", "&Edit"},
        {"cmdUpdate", "&Update"},
        {"cmdadd", "Add To Reg."},
        {"Command3", "Reserve"},
        {"cmdClose", "Close"},
    });
    // "Mailling Address" is compared letter for letter; correcting it in the window means changing
    // it here too.
    EXPECT_EQ(items(f.Combo1), (QStringList{"National Id", "Guest Name", "Company Name", "Contact No",
                                            "Mailling Address", "Email Address"}));
    // Checked on a freshly opened window, before any guest has been looked up: the single-guest
    // view starts out disabled.
    EXPECT_FALSE(f.cmdView1->isEnabled());
}
