// The sales windows' captions, each window's as one table: titles, labels,
// buttons, frames, tabs and list headings as the sales staff read them
// (misspellings and blanks kept).

#include "salesfixture.h"

#include "sales/windows/daysheetwindow.h"
#include "sales/windows/frmsalesmact.h"
#include "sales/windows/frmsalesmatkreport.h"
#include "sales/windows/frmsalesmenu.h"
#include "sales/windows/frmvendor.h"
#include "support/captions.h"

using namespace hotel;
using hotel::test::expectCaptions;

// Adds nothing to SalesTest but a suite name of its own. The windows are therefore built with
// RAHIM logged in and the seeded rates and room types in the database.
class SalesCaptions : public SalesTest {};

// Each pair gives a control's name and the caption that goes with it: for an input box the label
// beside it, for a button its own text. The name is left empty where the caption is tied to no
// named control, as with the window title and the tab titles. The name is what tells equal
// captions apart: Cancel occurs four times here, on cmdCancel, cboUserCan, cmdConCancel and
// cmdOfferCancel.
TEST_F(SalesCaptions, TheCompanyMasterCarriesTheCaptionsOfItsThreeTabs)
{
    frmVendor& f = form<frmVendor>();
    // List headings repeat the list's name, one pair for each column. The twenty LV1 headings run
    // in the order of the MKTVendors columns that addCompany fills, from IDName to VAT, leaving
    // out UserId, so Register Name stands for IDName and Short Name for FullName. Control names
    // keep their own letter case, as in cmdpreview beside cmdPreview2.
    expectCaptions(&f, {
        {"", "Company Title"}, {"", "Company"}, {"", "Contact Person"}, {"", "Offer"},
        // the Company tab
        {"txtRegName", "Register Full Name:"}, {"txtFullName", "Comp. Short Name:"},
        {"txtAddress1", "Address1:"}, {"txtAddress11", "Address2:"}, {"txtZip1", "Area:"},
        {"cboCountry1", "Country:"}, {"cboCity1", "City:"}, {"txtPhone", "Phone:"}, {"txtFax", "Fax:"},
        {"txtEmail", "E-Mail:"}, {"txtWeb", "Web:"}, {"txtBusinessType", "Type of Business:"},
        {"", "Company Register Address"}, {"", "Company Local Addrss"}, {"cmdBack", "<<<"}, {"cmdFront", ">>>"},
        {"cmdNew", "New"}, {"cmdSave", "Save"}, {"cmdEdit", "Edit"}, {"cmdUpdate", "Update"},
        {"cmdSearch", "Search"}, {"cmdCancel", "Cancel"}, {"cmdNext", "Next"}, {"cmdExit", "Close"},
        {"frameCompanySearch", "Company Search"}, {"", "Enter your Company Register Name"},
        {"cmdOwner", "Reference"}, {"FramePP", "Productivity Permission"}, {"txtUserID", "User Id:"},
        {"txtUserPW", "Password:"}, {"cboUserOk", "Ok"}, {"cboUserCan", "Cancel"}, {"cmdChOwner", "Change Now"},
        {"OptAll", "All"}, {"OptSingle", "Single"}, {"cmdpreview", "..."}, {"OptAll2", "All"},
        {"OptSingle2", "Single"}, {"cmdPreview2", "..."},
        {"LV1", "Register Name"}, {"LV1", "Short Name"}, {"LV1", "Register Address1"}, {"LV1", "Register Address2"},
        {"LV1", "RegPostCode"}, {"LV1", "RegCountry"}, {"LV1", "City1"}, {"LV1", "Local Address1"},
        {"LV1", "Local Address2"}, {"LV1", "LocalPostCode"}, {"LV1", "LocalCountry"}, {"LV1", "City2"},
        {"LV1", "Phone"}, {"LV1", "Fax"}, {"LV1", "Email"}, {"LV1", "Web"}, {"LV1", "Business Type"},
        {"LV1", "Owner"}, {"LV1", "Ser."}, {"LV1", "Vat"},
        // the Contact Person tab
        {"", "Search by Company Name"}, {"cmdOk", "Ok"}, {"txtConName", "Name:"}, {"txtDesg", "Desg:"},
        {"dtpDOB", "DOB:"}, {"txtConMoblile", "Mobile:"}, {"txtConEmail", "Email:"}, {"txtConRemark", "Remarks"},
        {"cmdConNew", "New"}, {"cmdConEdit", "Edit"}, {"cmdConCancel", "Cancel"}, {"cmdConSave", "Save"},
        {"cmdConUpdate", "Update"}, {"cmdConNext", "Next"}, {"cmdConExit", "Close"},
        {"LV2", "Contact Person Name"}, {"LV2", "Desg"}, {"LV2", "Mobile"}, {"LV2", "Phone"}, {"LV2", "Email"},
        {"LV2", "DOB"}, {"LV2", "ContactPersonId"},
        // the Offer tab
        {"cmdOfferOk", "Ok"}, {"", "Rack Rate: "}, {"cboServiceName", "Service Name:"},
        {"txtOfferDiscount", "Discount:"}, {"txtOfferDisPercent", "Discount Amount:"},
        {"txtAfterDiscount", "New Offer Rate:"}, {"txtOfferRateTk", "Offer Rate BDT:"},
        {"txtOfferDescription", "Service Description:"}, {"DTPOfferStartDate", "From Date:"},
        {"DTPOfferEndDate", "To Date:"}, {"txtPW", "Please enter your password..."}, {"cmdOfferNew", "New"},
        {"cmdOfferEdit", "Edit"}, {"cmdOfferCancel", "Cancel"}, {"cmdOfferSave", "Save"},
        {"cmdOfferUpdate", "Update"}, {"cmdOfferExit", "Close"},
        {"lstViewOffer", "CompanyName"}, {"lstViewOffer", "SType"}, {"lstViewOffer", "FromDate"},
        {"lstViewOffer", "ToDate"}, {"lstViewOffer", "Discount"}, {"lstViewOffer", "Dis. Amount"},
        {"lstViewOffer", "Offerid"}, {"lstViewOffer", "Desription"},
    });
}

// An ampersand is part of the expected text: Qt shows &Save as Save and makes Alt+S press the
// button. The company master's buttons have none, so their captions are written plain.
TEST_F(SalesCaptions, TheSalesCallEntryCarriesItsCaptions)
{
    // Control names and captions do not always agree, so go by the pair: cmdcancle reads Refresh
    // and cmdEdit reads Modify. The last entry is one single string in which runs of blanks
    // separate the three headings, unlike the company master's lists with a pair for each column.
    expectCaptions(&form<frmSalesMAct>(), {
        {"", "Sales Marketing Activities Entry"}, {"cboCIName", "Company ID. Name"},
        {"txtCName", "Company Name & Address"}, {"cboContactPerson", "Contact Person Name & Designation"},
        {"DTPicker1", "Visit Date"}, {"txtPVisit", "Brief Result of The Meeting"},
        {"txtVReport", "Next Course of Action"}, {"DTPicker2", "Next Visit Date "}, {"txtNReport", "Visit Report"},
        {"txtRemarks", "Remarks"}, {"cboCaller", "Call Name"}, {"cmdNew", "&New"}, {"cmdSave", "&Save"},
        {"cmdcancle", "&Refresh"}, {"cmdEdit", "&Modify"}, {"cmdUpdate", "&Update"}, {"cmdClose", "&Close"},
        {"cmdprint", "&Preview"}, {"", " Id          Date           Company"},
    });
}

// The title Sales Report is also that of frmBusinessReport, so the title alone does not tell the
// two windows apart; the window's type does.
TEST_F(SalesCaptions, TheSalesCallReportsWindowCarriesItsCaptions)
{
    expectCaptions(&form<frmSalesMATKReport>(), {
        {"", "Sales Report"}, {"OptAllCall", "Company wise sales call report"}, {"OptionSalesCall", "Sales call report"},
        {"OptionSalesFollowUp", "Sales follow-up report"}, {"OptionSalesReportby", "Sales report by executive "},
        {"OptionSalesFollowupby", "Sales follow up by executive"}, {"date1", "Between"}, {"date2", "To"},
        {"cmdview", "&Preview"}, {"cmdExit", "&Close"},
    });
}

TEST_F(SalesCaptions, TheSalesMenuCarriesItsCaptions)
{
    // The nine buttons use nine different shortcut letters: S, T, E, R, B, O, G, A and C. Reports
    // takes its E because Reservation has the R; if two buttons shared a letter, Qt would treat
    // the shortcut as ambiguous and press neither.
    expectCaptions(&form<frmSalesMenu>(), {
        {"", "  Sales Menu"}, {"cmdSalesCalls", "&Sales Calles"}, {"cmdTeleSalesCalls", "&Tete Sales Calls"},
        {"cmdReports", "Sales R&eports"}, {"cmdResrvation", "&Reservation"}, {"cmdBanquetLeads", "&Banquet Leads"},
        {"cmdOfferLeads", "&Offer Leads"}, {"cmdGueastEntertainments", "&Guest Entertainments"},
        {"cmdOtherActivities", "Other &Activities"}, {"cmdComments", "&Comments or Observations"},
        {"OptRefresh", "Option1"},
    });
}

// The day sheets share one window: its labels and buttons, the same on each.
TEST_F(SalesCaptions, TheDaySheetWindowCarriesItsCaptions)
{
    // frmSalesReservation stands in for all the day sheets, so of their titles only this one is
    // tested here. The button that reads Save is named cmdadd.
    expectCaptions(&form<frmSalesReservation>(), {
        {"", "Sales Reservation Entry"}, {"DtpEntryDate", "Entry Date :"}, {"lblRoomQuantity", "Total Record"},
        {"cmdNewRow", "&New Row"}, {"Cmddelete", "&Delete"}, {"cmdadd", "&Save"}, {"cmdRefresh", "&Refresh"},
        {"cmdprint", "&Preview"}, {"cmdClose", "&Close"},
    });
}
