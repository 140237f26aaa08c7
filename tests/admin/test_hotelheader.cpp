// The administrator's editor of the hotel's header lines.

#include "adminfixture.h"
#include "admin/windows/frmhotelheader.h"
#include "reportengine/reportschema.h"

#include <QLineEdit>

using namespace hotel;

// Stores a header, corrects two of its lines through the window and reads the result back from the
// database, so that loading and saving are both covered.
class HotelHeader : public AdminTest {};

TEST_F(HotelHeader, ShowsTheLinesOfTheFirstStartAndSavesTheCorrectedOnes)
{
    // Must come before the window opens, as its boxes are read straight afterwards.
    report::setHotelHeader(database(), {"Hotel Meghna View", "12 River Road", "", "+880 2 555 0100", "", ""});
    windows::open("frmHotelHeader");
    frmHotelHeader& f = form<frmHotelHeader>();
    EXPECT_EQ(f.header.txtHotelName->text(), "Hotel Meghna View");
    EXPECT_EQ(f.header.txtAddress1->text(), "12 River Road");
    EXPECT_EQ(f.header.txtPhone->text(), "+880 2 555 0100");

    f.header.txtAddress2->setText("Narayanganj 1400");
    f.header.txtEmail->setText("desk@example.org");
    f.cmdSave_Click();
    EXPECT_EQ(prompts.lastText(), "Record has been saved successfully");
    const report::HotelHeader h = report::hotelHeader(database());
    // Not edited above: a save must carry untouched lines through.
    EXPECT_EQ(h.name, "Hotel Meghna View");
    EXPECT_EQ(h.address2, "Narayanganj 1400");
    EXPECT_EQ(h.email, "desk@example.org");
    // Six lines written twice still make six rows, not twelve, and the line left blank is counted
    // too.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblSetting WHERE fldKey LIKE 'Hotel%'"), 6);
}
