#include "profileschema.h"

#include "core/schema.h"

namespace hotel::frontoffice {

using namespace schema;

namespace {

Column t(const char* n, int len = 0) { return text(QString::fromLatin1(n), len); }
Column i(const char* n) { return integer(QString::fromLatin1(n)); }
Column m(const char* n) { return money(QString::fromLatin1(n)); }

std::vector<Params> rows(std::initializer_list<Params> list) { return std::vector<Params>(list); }

}  // namespace

void registerProfileSchema()
{
    // What the hotel notes about its guests; a profile ticks rows by fldSL.
    // No window edits them: the rows ship with the installation.
    Table request = table(QStringLiteral("tblProfileRequest"),
                          {notNull(i("fldSL")), t("fldDescription", 100), t("fldRequestValue", 100),
                           t("fldFrequency", 50)},
                          {QStringLiteral("fldSL")});
    Table preference = table(QStringLiteral("tblProfilePreference"),
                             {notNull(i("fldSL")), t("fldPreference", 100), t("fldDetails", 200)},
                             {QStringLiteral("fldSL")});
    Table activity = table(QStringLiteral("tblProfileActivity"),
                           {notNull(i("fldSL")), t("fldActivity", 100), t("fldRemarks", 200)},
                           {QStringLiteral("fldSL")});

    // One row per membership type; the order forms take the discount of
    // their point of sale by position (columns 3 to 8), so the order binds.
    Table membership = table(QStringLiteral("tblMembershipInfo"),
                             {notNull(t("MemID", 10)), notNull(t("MemType", 50)), m("Dis1"), m("Dis2"), m("Dis3"),
                              m("Dis4"), m("Dis5"), m("Dis6")},
                             {QStringLiteral("MemID")});

    // The guest directory; GuestID is the database's.
    Table guestInfo = table(QStringLiteral("tblGuestInfo"),
                            {serial(QStringLiteral("GuestID")), t("NationalID", 50), t("GName", 100), t("Desg", 50),
                             t("CompanyName", 18), t("ContactNo", 50), t("MaillingAddr"), t("EmailAddr", 100)});

    // The banquet company list the directory offers; its own window comes
    // with the banquet setup.
    Table funcom = table(QStringLiteral("tblfuncom"),
                         {notNull(t("comid", 15)), notNull(t("comname", 150)), t("addr", 250), t("contno", 50),
                          t("contper", 100), t("rem", 250)});

    registerModule(Module{
        QStringLiteral("guestprofiles"),
        {Version{
            1,
            {request, preference, activity, membership, guestInfo, funcom,
             "CREATE UNIQUE INDEX ux_membership_type ON tblMembershipInfo (MemType)",
             "CREATE INDEX ix_guestinfo_contact ON tblGuestInfo (ContactNo)",
             "CREATE INDEX ix_funcom_name ON tblfuncom (comname)",
             // One address and one company row per profile; a tick once.
             "CREATE UNIQUE INDEX ux_profile_address ON tblProfileAddress (fldID)",
             "CREATE UNIQUE INDEX ux_profile_company ON tblProfileCcomAddress (fldID)",
             "CREATE UNIQUE INDEX ux_profile_request ON tblProfileRequestGST (fldID, fldSL)",
             "CREATE UNIQUE INDEX ux_profile_preference ON tblProfilePreferenceGST (fldID, fldSL)",
             "CREATE UNIQUE INDEX ux_profile_activity ON tblProfileActivityGST (fldID, fldSL)",
             // The points of sale find a member by the main membership ID; a
             // profile's update rewrites the stays that carry its number.
             "CREATE INDEX ix_profile_member ON tblProfilePersonalInfo (fldMemIDMain)",
             "CREATE INDEX ix_Master_profile ON Master (fldID)",
             "CREATE INDEX ix_MasterSub_profile ON MasterSub (fldID)",
             "CREATE INDEX ix_PreviousGuest_profile ON PreviousGuest (fldID)",
             // One row per profile: its personal data with the home and
             // company address; gName is the name as the lists show it.
             "CREATE VIEW vwProfile AS "
             "SELECT p.fldID, TRIM(COALESCE(p.fldGuestTitle, '') || ' ' || COALESCE(p.fldFirstName, '') || ' ' || "
             "COALESCE(p.fldLastName, '')) AS gName, p.fldFirstName, p.fldLastName, a.fldGCountry, c.fldCompanyName, "
             "p.fldPPNO, a.fldGMobile, a.fldGEmail, p.fldDesignation, p.fldRemarks "
             "FROM tblProfilePersonalInfo p LEFT JOIN tblProfileAddress a ON a.fldID = p.fldID "
             "LEFT JOIN tblProfileCcomAddress c ON c.fldID = p.fldID",
             "CREATE VIEW VwGuestInfoDetails AS "
             "SELECT GuestID, GName, NationalID, Desg, CompanyName, ContactNo, MaillingAddr, EmailAddr FROM tblGuestInfo",
             Step::rows(QStringLiteral("INSERT INTO tblProfileRequest(fldSL, fldDescription, fldRequestValue, "
                                       "fldFrequency) VALUES(?, ?, ?, ?)"),
                        rows({{1, "Extra Pillow", "2", "Every Stay"},
                              {2, "Non Smoking Room", "Yes", "Every Stay"},
                              {3, "Late Check-Out", "14:00", "On Request"},
                              {4, "Airport Pick-Up", "Car", "On Arrival"},
                              {5, "Newspaper", "Daily Star", "Daily"}})),
             Step::rows(QStringLiteral("INSERT INTO tblProfilePreference(fldSL, fldPreference, fldDetails) "
                                       "VALUES(?, ?, ?)"),
                        rows({{1, "High Floor", "Away from the lift"},
                              {2, "Twin Beds", ""},
                              {3, "Quiet Room", "Away from the road"},
                              {4, "Vegetarian Meals", ""}})),
             Step::rows(QStringLiteral("INSERT INTO tblProfileActivity(fldSL, fldActivity, fldRemarks) VALUES(?, ?, ?)"),
                        rows({{1, "Swimming", ""},
                              {2, "Fitness Center", "Morning"},
                              {3, "Spa", ""},
                              {4, "City Tour", ""}}))}}}});
}

}  // namespace hotel::frontoffice
