#include "frontofficeschema.h"

#include "core/schema.h"

namespace hotel {

using namespace schema;

namespace {

// Shorthands that keep the long column lists readable.
Column t(const char* n, int len = 0) { return text(QString::fromLatin1(n), len); }
Column i(const char* n) { return integer(QString::fromLatin1(n)); }
Column b(const char* n) { return bigint(QString::fromLatin1(n)); }
Column m(const char* n) { return money(QString::fromLatin1(n)); }
Column r(const char* n) { return real(QString::fromLatin1(n)); }
Column d(const char* n) { return schema::date(QString::fromLatin1(n)); }

// Master and MasterSub share every column; MasterSub carries the guest number
// after DropTime. The user column is named userid: "user" is a reserved word.
std::vector<Column> stayColumns(bool guestRow)
{
    std::vector<Column> c = {
        d("date"),            // 1  business date of the check-in
        t("lname", 48),       // 2
        t("fname", 48),       // 3
        t("Passport_No", 28), // 4
        d("dpi"),             // 5  passport issue date
        t("place", 45),       // 6  passport place of issue
        t("nat", 50),         // 7
        d("birth"),           // 8
        t("occuption", 50),   // 9
        t("haddr"),           // 10
        t("nameco", 150),     // 11 company (MKTVendors.FullName) or N/A
        t("local", 100),      // 12 business source
        d("doar"),            // 13 check-in date
        t("fromc", 40),       // 14
        d("dod"),             // 15 planned check-out date
        t("tod", 20),         // 16 planned check-out time
        t("purpose", 20),     // 17
        r("stay"),            // 18 stay in the country
        i("roomno"),          // 19
        i("roomc"),           // 20 1: room charges to the company
        i("person"),          // 21
        t("room", 50),        // 22 room type
        m("rate"),            // 23 US$ rent
        m("dis"),             // 24 discount amount
        m("discount"),        // 25 discount %
        d("entry"),           // 26
        t("mobile", 50),      // 27
        t("toar", 20),        // 28 check-in time
        i("close"),           // 29
        m("taka"),            // 30 rent in Taka
        t("rcard", 12),       // 31 registration card number
        i("gust"),            // 32 1 in house
        t("gtype", 20),       // 33 guest type
        t("tod2", 20),        // 34
        m("Checko"),          // 35 modified US$ rent
        t("remarks"),         // 36
        r("extra"),           // 37 children
        r("payment"),         // 38 extra beds
        m("Total"),           // 39
        i("no_of_night"),     // 40
        t("userid", 20),      // 41 user who checked in
        t("etime", 20),       // 42
        t("gname1", 100),     // 43 e-mail
        t("gname2", 20),      // 44 title
        t("VisaNo", 40),      // 45
        t("VisaIssuePlace", 40), // 46
        d("VisaIssueDate"),   // 47
        t("PickupDrop", 10),  // 48
        t("DropTime", 100),   // 49
    };
    if (guestRow)
        c.push_back(t("NewRegNo", 12));  // 50 in MasterSub
    const std::vector<Column> rest = {
        t("Designation", 48), // Master 50
        i("upgrade"),         // 51
        i("shift"),           // 52
        m("service"),         // 53 service-charge %
        m("tax"),             // 54 VAT %
        t("NewType", 30),     // 55 the room's tag
        t("MFC", 2),          // 56
        b("DD"),              // 57 group number
        i("MM"),              // 58 month of birth
        i("YYYY"),            // 59 month and day of birth (312 for 12 March)
        i("TravelAgency"),    // 60
        t("CheckOutBy", 20),  // 61
        t("RegReference", 50),// 62
        i("NoPost"),          // 63
        i("fldID"),           // 64 guest profile
        t("fldStatus", 20),   // 65 guest grade
    };
    c.insert(c.end(), rest.begin(), rest.end());
    return c;
}

QStringList names(const std::vector<Column>& cols)
{
    QStringList n;
    for (const Column& c : cols)
        n << c.name;
    return n;
}

// The nationalities offered at registration, by country; "BANGLADESH" is
// the home nationality the police reports and exports leave out.
const char* const kNationalities[] = {
    "AFGHANISTAN", "ALBANIA", "ALGERIA", "ANDORRA", "ANGOLA", "ARGENTINA", "ARMENIA", "AUSTRALIA", "AUSTRIA",
    "AZERBAIJAN", "BAHRAIN", "BANGLADESH", "BELARUS", "BELGIUM", "BHUTAN", "BOLIVIA", "BRAZIL", "BRUNEI",
    "BULGARIA", "CAMBODIA", "CAMEROON", "CANADA", "CHILE", "CHINA", "COLOMBIA", "CROATIA", "CUBA", "CYPRUS",
    "CZECH REPUBLIC", "DENMARK", "EGYPT", "ESTONIA", "ETHIOPIA", "FIJI", "FINLAND", "FRANCE", "GEORGIA",
    "GERMANY", "GHANA", "GREECE", "HONG KONG", "HUNGARY", "ICELAND", "INDIA", "INDONESIA", "IRAN", "IRAQ",
    "IRELAND", "ISRAEL", "ITALY", "JAMAICA", "JAPAN", "JORDAN", "KAZAKHSTAN", "KENYA", "KUWAIT", "KYRGYZSTAN",
    "LAOS", "LATVIA", "LEBANON", "LIBYA", "LITHUANIA", "LUXEMBOURG", "MALAYSIA", "MALDIVES", "MALTA",
    "MAURITIUS", "MEXICO", "MONGOLIA", "MOROCCO", "MYANMAR", "NEPAL", "NETHERLANDS", "NEW ZEALAND", "NIGERIA",
    "NORTH KOREA", "NORWAY", "OMAN", "PAKISTAN", "PALESTINE", "PANAMA", "PERU", "PHILIPPINES", "POLAND",
    "PORTUGAL", "QATAR", "ROMANIA", "RUSSIA", "SAUDI ARABIA", "SERBIA", "SINGAPORE", "SLOVAKIA", "SLOVENIA",
    "SOUTH AFRICA", "SOUTH KOREA", "SPAIN", "SRI LANKA", "SUDAN", "SWEDEN", "SWITZERLAND", "SYRIA", "TAIWAN",
    "TAJIKISTAN", "TANZANIA", "THAILAND", "TUNISIA", "TURKEY", "TURKMENISTAN", "UGANDA", "UKRAINE",
    "UNITED ARAB EMIRATES", "UNITED KINGDOM", "UNITED STATES", "URUGUAY", "UZBEKISTAN", "VENEZUELA",
    "VIETNAM", "YEMEN", "ZAMBIA", "ZIMBABWE"
};

// The country code of each nationality (ISO 3166 alpha-3), as the police
// export writes it.
const char* const kCountryCodes[][2] = {
    {"AFGHANISTAN", "AFG"}, {"ALBANIA", "ALB"}, {"ALGERIA", "DZA"}, {"ANDORRA", "AND"}, {"ANGOLA", "AGO"},
    {"ARGENTINA", "ARG"}, {"ARMENIA", "ARM"}, {"AUSTRALIA", "AUS"}, {"AUSTRIA", "AUT"}, {"AZERBAIJAN", "AZE"},
    {"BAHRAIN", "BHR"}, {"BANGLADESH", "BGD"}, {"BELARUS", "BLR"}, {"BELGIUM", "BEL"}, {"BHUTAN", "BTN"},
    {"BOLIVIA", "BOL"}, {"BRAZIL", "BRA"}, {"BRUNEI", "BRN"}, {"BULGARIA", "BGR"}, {"CAMBODIA", "KHM"},
    {"CAMEROON", "CMR"}, {"CANADA", "CAN"}, {"CHILE", "CHL"}, {"CHINA", "CHN"}, {"COLOMBIA", "COL"},
    {"CROATIA", "HRV"}, {"CUBA", "CUB"}, {"CYPRUS", "CYP"}, {"CZECH REPUBLIC", "CZE"}, {"DENMARK", "DNK"},
    {"EGYPT", "EGY"}, {"ESTONIA", "EST"}, {"ETHIOPIA", "ETH"}, {"FIJI", "FJI"}, {"FINLAND", "FIN"},
    {"FRANCE", "FRA"}, {"GEORGIA", "GEO"}, {"GERMANY", "DEU"}, {"GHANA", "GHA"}, {"GREECE", "GRC"},
    {"HONG KONG", "HKG"}, {"HUNGARY", "HUN"}, {"ICELAND", "ISL"}, {"INDIA", "IND"}, {"INDONESIA", "IDN"},
    {"IRAN", "IRN"}, {"IRAQ", "IRQ"}, {"IRELAND", "IRL"}, {"ISRAEL", "ISR"}, {"ITALY", "ITA"}, {"JAMAICA", "JAM"},
    {"JAPAN", "JPN"}, {"JORDAN", "JOR"}, {"KAZAKHSTAN", "KAZ"}, {"KENYA", "KEN"}, {"KUWAIT", "KWT"},
    {"KYRGYZSTAN", "KGZ"}, {"LAOS", "LAO"}, {"LATVIA", "LVA"}, {"LEBANON", "LBN"}, {"LIBYA", "LBY"},
    {"LITHUANIA", "LTU"}, {"LUXEMBOURG", "LUX"}, {"MALAYSIA", "MYS"}, {"MALDIVES", "MDV"}, {"MALTA", "MLT"},
    {"MAURITIUS", "MUS"}, {"MEXICO", "MEX"}, {"MONGOLIA", "MNG"}, {"MOROCCO", "MAR"}, {"MYANMAR", "MMR"},
    {"NEPAL", "NPL"}, {"NETHERLANDS", "NLD"}, {"NEW ZEALAND", "NZL"}, {"NIGERIA", "NGA"}, {"NORTH KOREA", "PRK"},
    {"NORWAY", "NOR"}, {"OMAN", "OMN"}, {"PAKISTAN", "PAK"}, {"PALESTINE", "PSE"}, {"PANAMA", "PAN"},
    {"PERU", "PER"}, {"PHILIPPINES", "PHL"}, {"POLAND", "POL"}, {"PORTUGAL", "PRT"}, {"QATAR", "QAT"},
    {"ROMANIA", "ROU"}, {"RUSSIA", "RUS"}, {"SAUDI ARABIA", "SAU"}, {"SERBIA", "SRB"}, {"SINGAPORE", "SGP"},
    {"SLOVAKIA", "SVK"}, {"SLOVENIA", "SVN"}, {"SOUTH AFRICA", "ZAF"}, {"SOUTH KOREA", "KOR"}, {"SPAIN", "ESP"},
    {"SRI LANKA", "LKA"}, {"SUDAN", "SDN"}, {"SWEDEN", "SWE"}, {"SWITZERLAND", "CHE"}, {"SYRIA", "SYR"},
    {"TAIWAN", "TWN"}, {"TAJIKISTAN", "TJK"}, {"TANZANIA", "TZA"}, {"THAILAND", "THA"}, {"TUNISIA", "TUN"},
    {"TURKEY", "TUR"}, {"TURKMENISTAN", "TKM"}, {"UGANDA", "UGA"}, {"UKRAINE", "UKR"},
    {"UNITED ARAB EMIRATES", "ARE"}, {"UNITED KINGDOM", "GBR"}, {"UNITED STATES", "USA"}, {"URUGUAY", "URY"},
    {"UZBEKISTAN", "UZB"}, {"VENEZUELA", "VEN"}, {"VIETNAM", "VNM"}, {"YEMEN", "YEM"}, {"ZAMBIA", "ZMB"},
    {"ZIMBABWE", "ZWE"},
};

const char* const kProfessions[] = {
    "ACCOUNTANT", "ACTOR", "ADVOCATE", "AGRICULTURIST", "ARCHITECT", "ARTIST", "BANKER", "BUSINESS",
    "CONSULTANT", "DIPLOMAT", "DOCTOR", "ENGINEER", "FARMER", "GOVT. SERVICE", "HOUSEWIFE", "JOURNALIST",
    "LAWYER", "MANAGER", "MARINER", "MILITARY SERVICE", "NGO SERVICE", "NURSE", "PILOT", "POLICE",
    "POLITICIAN", "PRIVATE SERVICE", "PROFESSOR", "RESEARCHER", "RETIRED", "SCIENTIST", "SERVICE",
    "SOCIAL WORKER", "SPORTSMAN", "STUDENT", "TEACHER", "TECHNICIAN", "TOURIST GUIDE", "WRITER",
};

std::vector<Params> seedRows(const char* const* list, size_t n)
{
    std::vector<Params> rows;
    for (size_t k = 0; k < n; ++k)
        rows.push_back({QString::fromLatin1(list[k])});
    return rows;
}

// The profession codes: the two-digit place of each profession in the list.
std::vector<Params> professionCodeRows()
{
    std::vector<Params> rows;
    for (size_t k = 0; k < std::size(kProfessions); ++k)
        rows.push_back({QStringLiteral("%1").arg(k + 1, 2, 10, QLatin1Char('0')), QString::fromLatin1(kProfessions[k])});
    return rows;
}

std::vector<Params> countryCodeRows()
{
    std::vector<Params> rows;
    for (const auto& c : kCountryCodes)
        rows.push_back({QString::fromLatin1(c[1]), QString::fromLatin1(c[0])});
    return rows;
}

}  // namespace

const QStringList& masterColumns()
{
    static const QStringList n = names(stayColumns(false));
    return n;
}

std::vector<Column> stayTableColumns(bool guestRow) { return stayColumns(guestRow); }

const QStringList& masterSubColumns()
{
    static const QStringList n = names(stayColumns(true));
    return n;
}

void registerFrontOfficeSchema()
{
    Table master = table(QStringLiteral("Master"), stayColumns(false));
    Table masterSub = table(QStringLiteral("MasterSub"), stayColumns(true));

    // The day close's guest history: the business date closed, then a whole
    // MasterSub row. The group edit keeps its group number in step.
    std::vector<Column> prev = {d("SDATE")};
    for (const Column& c : stayColumns(true))
        prev.push_back(c);
    Table previousGuest = table(QStringLiteral("PreviousGuest"), prev);

    // Reserved nights gathered by a vacant-room picker for its booked test;
    // each workstation's picker sees only its own rows.
    Table roomControlPesk = workTable(QStringLiteral("tblRoomControlPesk"),
                                      {t("roomtype", 50), d("Date"), i("roomno")});

    // Field-edit log of in-house registrations: pending rows per workstation,
    // saved rows numbered by the database.
    std::vector<Column> editCols = {d("fldDate"),      t("fldTime", 20),      t("fldReference", 12),
                                    t("fldModule", 30), t("fldFieldName", 30), t("fldDataWas"),
                                    t("fldDateUpdate"), t("fldUserId", 20)};
    Table dataEditSub = workTable(QStringLiteral("tblDataEditSub"), editCols);
    std::vector<Column> reportCols = editCols;
    reportCols.push_back(serial(QStringLiteral("AuditID")));
    Table dataEditReport = table(QStringLiteral("tblDataEditReport"), reportCols);

    // The one-line note of a registration card print, per workstation.
    Table message = workTable(QStringLiteral("tblMessage"),
                              {t("user_Name", 20), t("message"), d("date"), i("hr"), i("mint")});

    Table country = table(QStringLiteral("tblCountry"), {notNull(t("Nat", 50))}, {QStringLiteral("Nat")});
    Table profession = table(QStringLiteral("tblProfession"), {notNull(t("Occuption", 50))},
                             {QStringLiteral("Occuption")});

    // One row per reserved room, keyed by RegProof (booking number, "-", room counter).
    Table reseSub = table(
        QStringLiteral("reseSub"),
        {b("Regno"),           t("RegProof", 11),   t("Last_name", 48),   t("First_name", 48),
         t("Nationality", 50), t("PassportNo", 28), t("room", 20),        t("RoomType", 50),
         t("person", 10),      d("Arrival_Date"),   t("No_Ngihts", 10),   t("RegnoSecond", 20),
         m("rate"),            i("fldSign"),        t("fldCondition", 1), d("Departure_Date"),
         t("flt", 100),        i("flte"),           t("Caller_Name", 100), t("Compay_Name", 150),
         t("address", 100),    i("roomno"),         i("roomc"),           t("phone", 50),
         i("billing"),         d("entry"),          i("ar"),              t("remark"),
         t("Conf", 10),        t("user_id", 20),    t("GuestTitle", 20),  t("fltETD", 100),
         t("Pickup", 10),      t("dropoff", 10),    i("fldShiftId"),      t("Smoking", 20),
         m("Service"),         m("VAT"),            t("ChargeCode", 20),  t("VendorId", 100),
         t("CatalogId", 50),   i("Child"),          i("Infant"),          t("ArrivalTime", 20),
         t("DepartureTime", 20), t("RakeRate", 20), t("PayMethod", 30),   t("Inclusions"),
         t("fldStatus", 20),   t("CancelUser", 20), t("CancelReason"),    d("CanDate"),
         i("Upgrade"),         i("fldID"),          t("ResReference", 50)});

    // Booked room nights per room type: the booking's RegProof, then the stay's card.
    Table roomControlTarn = table(QStringLiteral("tblRoomControlTARN"),
                                  {t("roomtype", 50), d("date"), i("roomno"), t("CardNo", 12)});

    // The month grid of the reservation chart: one row per room and month.
    std::vector<Column> raseCols = {i("fldMonth"), i("fldYear"), t("fldRoomType", 50), i("fldRoom")};
    for (int day = 1; day <= 31; ++day)
        raseCols.push_back(text(QStringLiteral("fld%1").arg(day), 20));
    Table raseControl = table(QStringLiteral("tblRaseControl"), raseCols);

    // Advances taken on a reservation room.
    Table r1 = table(QStringLiteral("r1"),
                     {notNull(b("itemid")), d("date"), t("billno", 8), m("amount"), t("paytype", 100),
                      t("userid", 20), t("time", 20), i("close"), i("transfer"), t("scode", 5), t("remarks", 50),
                      i("refund"), i("fldShiftId"), t("RegProof", 11), d("refDate"), t("refUserId", 20)},
                     {QStringLiteral("itemid")});

    // The folio ledger: one row per folio line, 35 columns in stored order.
    // Positions 10 to 13 and 19 to 23 carry the dollar rate and rent of a room
    // rent line, the user of the last correction, the void mark and the
    // outlet bill, discount and balance of outlet postings; "add" is a reserved
    // word, so the address slot is fldAdd.
    Table s1 = table(
        QStringLiteral("s1"),
        {notNull(b("itemid")), d("date"), t("billno", 12), i("roomno"), t("name", 150), t("passno", 50),
         t("Sname", 150), m("ammount"), m("credit"), r("DollarRate"), t("TRno", 20),
         r("CheckoRate"), withDefault(t("Bfast", 1), QStringLiteral("'N'")), t("nat", 50), t("fldAdd", 20),
         i("cto"), t("payment", 100), i("close"), b("sel"), m("st"), t("nameco", 150), m("Balance"),
         r("print"), m("service"), m("tax"), t("scode", 5), t("trbillno", 50), i("paid_out"), t("gtype", 20),
         t("userid", 20), t("time", 20), t("regno", 20), i("fldShiftId"), t("MgRemarks"), t("GstRemarks")},
        {QStringLiteral("itemid")});

    // Extra folio numbers used like rooms.
    Table folio = table(QStringLiteral("tblFolio"), {notNull(i("Roomno")), t("Regno", 8), t("Rcard", 12), i("Booked")},
                        {QStringLiteral("Roomno")});

    // Groups of in-house rooms: the master room and its sub rooms.
    Table groupMaster = table(QStringLiteral("GroupMaster"),
                              {serial(QStringLiteral("MasterNo")), i("RoomNo"), i("Guest"), d("CDate"), m("Amount"),
                               t("RegNo", 12)});
    Table groupDetails = table(QStringLiteral("GroupDetails"),
                               {i("MasterNo"), i("DRoomNo"), d("DCDate"), i("DGuest"), m("DAmount"), t("RegNo", 12)});

    // The company master of sales and marketing.
    Table vendors = table(QStringLiteral("MKTVendors"),
                          {serial(QStringLiteral("VID")), t("IDName", 150), t("FullName", 150), t("Addr1"),
                           t("Addr11"), t("Post1", 20), t("Country1", 50), t("City1", 50), t("Addr2"), t("Addr22"),
                           t("Post2", 20), t("Country2", 50), t("City2", 50), t("Phone", 50), t("Fax", 50),
                           t("Email", 100), t("Web", 100), t("BusinessType", 100), t("ComOwner", 20),
                           t("UserId", 20), m("Service"), m("VAT"), t("CatalogId", 50)});

    // Business sources.
    Table reList = table(QStringLiteral("re_list"),
                         {notNull(t("CA_NO", 6)), t("Local", 100), t("CA_Desig", 50), t("CA_ADDRESS"),
                          t("contno", 50), t("contper", 100), t("rem")},
                         {QStringLiteral("CA_NO")});

    // Guest profiles, one number per profile across the six tables.
    Table profile = table(
        QStringLiteral("tblProfilePersonalInfo"),
        {notNull(i("fldID")), t("fldGuestTitle", 20), t("fldFirstName", 48), t("fldLastName", 48), t("fldSex", 10),
         t("fldNationality", 50), t("fldOccupation", 50), d("fldDOB"), t("fldMStatus", 20), t("fldLanguage", 50),
         d("fldPPED"), t("fldPPNO", 28), t("fldPPIP", 45), d("fldCCED"), t("fldCCNO", 30), t("fldCCName", 100),
         t("fldDesignation", 48), t("fldRemarks"), t("fldProfileNote"), t("fldMeberShip", 50),
         t("fldMemIDMain", 50), i("fldMemID1"), i("fldMemID2"), i("fldMemID3"), i("fldMemID4"),
         t("fldValidityMain", 20), i("fldValidity1"), i("fldValidity2")},
        {QStringLiteral("fldID")});
    Table profileAddress = table(QStringLiteral("tblProfileAddress"),
                                 {notNull(i("fldID")), t("fldGAddress"), t("fldGPostalCode", 20), t("fldGState", 50),
                                  t("fldGCountry", 50), t("fldGCity", 50), t("fldGTelephone", 50),
                                  t("fldGMobile", 50), t("fldGFAX", 50), t("fldGEmail", 100)});
    Table profileCompany = table(QStringLiteral("tblProfileCcomAddress"),
                                 {notNull(i("fldID")), t("fldCompanyName", 150), t("fldCAddress"),
                                  t("fldCPostalCode", 20), t("fldCState", 50), t("fldCCountry", 50),
                                  t("fldCCity", 50), t("fldCTelephone", 50), t("fldCMobile", 50), t("fldCFAX", 50),
                                  t("fldCEmail", 100)});
    Table profileRequest = table(QStringLiteral("tblProfileRequestGST"), {notNull(i("fldID")), i("fldSL")});
    Table profilePreference = table(QStringLiteral("tblProfilePreferenceGST"), {notNull(i("fldID")), i("fldSL")});
    Table profileActivity = table(QStringLiteral("tblProfileActivityGST"), {notNull(i("fldID")), i("fldSL")});

    // The days the day close, the day's reports and lists read these rows
    // by: a stay's check-in day, each closed day's guests, a booking's day
    // and its cancellation's, an advance's day, a folio line's day. The
    // folio lines change only through their one writer.
    master = businessDays(master, {QStringLiteral("date")});
    previousGuest = businessDays(previousGuest, {QStringLiteral("SDATE")});
    reseSub = businessDays(reseSub, {QStringLiteral("entry"), QStringLiteral("CanDate")});
    r1 = businessDays(r1, {QStringLiteral("date")});
    // The refund's day, stamped by the refund; an advance is written not
    // refunded, with the refund date of 01/01/1990.
    r1 = businessDays(r1, {QStringLiteral("refDate")}, QDate(1990, 1, 1));
    s1 = oneWriter(businessDays(s1, {QStringLiteral("date")}));

    registerModule(Module{
        QStringLiteral("frontoffice"),
        {Version{1,
                 {master, masterSub, previousGuest, roomControlPesk, dataEditSub, dataEditReport, message, country,
                  profession, reseSub, roomControlTarn, raseControl, r1, s1, folio, groupMaster, groupDetails,
                  vendors, reList, profile, profileAddress, profileCompany, profileRequest, profilePreference,
                  profileActivity,
                  "CREATE UNIQUE INDEX ux_Master_rcard ON Master (rcard)",
                  "CREATE INDEX ix_Master_room ON Master (roomno, gust)",
                  "CREATE INDEX ix_Master_dd ON Master (DD)",
                  "CREATE UNIQUE INDEX ux_MasterSub_guest ON MasterSub (NewRegNo)",
                  "CREATE INDEX ix_MasterSub_rcard ON MasterSub (rcard)",
                  "CREATE INDEX ix_MasterSub_room ON MasterSub (roomno, gust)",
                  "CREATE INDEX ix_PreviousGuest_rcard ON PreviousGuest (rcard)",
                  "CREATE UNIQUE INDEX ux_reseSub_proof ON reseSub (RegProof)",
                  "CREATE INDEX ix_reseSub_regno ON reseSub (Regno)",
                  "CREATE INDEX ix_tarn_card ON tblRoomControlTARN (CardNo)",
                  "CREATE INDEX ix_rase_room ON tblRaseControl (fldRoom, fldMonth, fldYear)",
                  "CREATE INDEX ix_r1_proof ON r1 (RegProof)",
                  "CREATE INDEX ix_s1_bill ON s1 (billno, close)",
                  "CREATE INDEX ix_s1_room ON s1 (roomno, close)",
                  "CREATE INDEX ix_dataedit_ref ON tblDataEditSub (fldReference, fldFieldName)",
                  "CREATE INDEX ix_GroupDetails_room ON GroupDetails (DRoomNo, DGuest)",
                  "CREATE INDEX ix_GroupMaster_room ON GroupMaster (RoomNo, Guest)",
                  "CREATE INDEX ix_MKTVendors_name ON MKTVendors (FullName)",
                  Step::rows(QStringLiteral("INSERT INTO tblCountry(Nat) VALUES(?)"),
                             seedRows(kNationalities, std::size(kNationalities))),
                  Step::rows(QStringLiteral("INSERT INTO tblProfession(Occuption) VALUES(?)"),
                             seedRows(kProfessions, std::size(kProfessions)))}},
         // The daily guest lists look folio lines up by the day and their
         // name or service code, and the day's guest history by its date.
         Version{2,
                 {"CREATE INDEX ix_s1_date_sname ON s1 (date, Sname)",
                  "CREATE INDEX ix_s1_date_scode ON s1 (date, scode)",
                  "CREATE INDEX ix_PreviousGuest_sdate ON PreviousGuest (SDATE)"}},
         // The police export writes each guest's country and profession as
         // codes.
         Version{3,
                 {Step([](const Dialect& d) {
                      return QStringLiteral("ALTER TABLE tblCountry ADD COLUMN CountryCode ") + d.textType();
                  }),
                  Step([](const Dialect& d) {
                      return QStringLiteral("ALTER TABLE tblProfession ADD COLUMN ProCode ") + d.textType();
                  }),
                  Step::rows(QStringLiteral("UPDATE tblCountry SET CountryCode = ? WHERE Nat = ?"), countryCodeRows()),
                  Step::rows(QStringLiteral("UPDATE tblProfession SET ProCode = ? WHERE Occuption = ?"),
                             professionCodeRows())}},
         // One row per owner and night, one chart row per room and month: the
         // writers replace and upsert against these keys. Rows doubled by
         // earlier writers are dropped first (the later copy of each).
         Version{4,
                 {std::function<QString(const Dialect&)>([](const Dialect& d) {
                      return d.backend() == Backend::SQLite
                          ? QStringLiteral("DELETE FROM tblRoomControlTARN WHERE rowid NOT IN "
                                           "(SELECT MIN(rowid) FROM tblRoomControlTARN GROUP BY CardNo, date)")
                          : QStringLiteral("DELETE FROM tblRoomControlTARN a USING tblRoomControlTARN b "
                                           "WHERE a.ctid > b.ctid AND a.CardNo = b.CardNo AND a.date = b.date");
                  }),
                  std::function<QString(const Dialect&)>([](const Dialect& d) {
                      return d.backend() == Backend::SQLite
                          ? QStringLiteral("DELETE FROM tblRaseControl WHERE rowid NOT IN (SELECT MIN(rowid) FROM "
                                           "tblRaseControl GROUP BY fldRoom, fldMonth, fldYear)")
                          : QStringLiteral("DELETE FROM tblRaseControl a USING tblRaseControl b WHERE a.ctid > b.ctid "
                                           "AND a.fldRoom = b.fldRoom AND a.fldMonth = b.fldMonth "
                                           "AND a.fldYear = b.fldYear");
                  }),
                  "CREATE UNIQUE INDEX IF NOT EXISTS ux_tarn_night ON tblRoomControlTARN (CardNo, date)",
                  "DROP INDEX IF EXISTS ix_rase_room",
                  "CREATE UNIQUE INDEX IF NOT EXISTS ux_rase_month ON tblRaseControl (fldRoom, fldMonth, fldYear)"}},
         // A company is one register name and one short name: stays find it
         // by the short name, and two workstations saving one name at once
         // must not both succeed.
         Version{5,
                 {"CREATE UNIQUE INDEX IF NOT EXISTS ux_MKTVendors_IDName ON MKTVendors (IDName)",
                  "CREATE UNIQUE INDEX IF NOT EXISTS ux_MKTVendors_FullName ON MKTVendors (FullName)"}},
         // The day close and the guest ledger read the open lines of the
         // whole hotel, and the history keeps the stays in house and those
         // that came and went on the day: without these they read every
         // line and every stay there has been.
         Version{6,
                 {"CREATE INDEX IF NOT EXISTS ix_s1_close ON s1 (close, roomno)",
                  "CREATE INDEX IF NOT EXISTS ix_Master_gust ON Master (gust)",
                  "CREATE INDEX IF NOT EXISTS ix_Master_doar ON Master (doar, dod)",
                  "CREATE INDEX IF NOT EXISTS ix_MasterSub_gust ON MasterSub (gust)"}},
         // Private guests and walk-ins book and stay under the company "N/A",
         // which the booking form's company list offers only once a company
         // of that name is stored. It carries no service charge or VAT of its
         // own (both NULL). A database whose users made one by hand keeps it.
         Version{7,
                 {"INSERT INTO MKTVendors(IDName, FullName) SELECT 'N/A', 'N/A' WHERE NOT EXISTS "
                  "(SELECT 1 FROM MKTVendors WHERE FullName = 'N/A' OR IDName = 'N/A')"}},
         // The room chart's grids and its arrivals read the bookings due on
         // a day and the guests due to leave on it: without these they read
         // every booking and every guest who ever left.
         Version{8,
                 {"CREATE INDEX IF NOT EXISTS ix_reseSub_arrival ON reseSub (Arrival_Date)",
                  "CREATE INDEX IF NOT EXISTS ix_MasterSub_left ON MasterSub (gust, dod)",
                  "CREATE INDEX IF NOT EXISTS ix_Master_dod ON Master (dod)"}},
         // The bookings still to come, by room and by day, and those neither
         // arrived nor cancelled: the room chart, the vacant-room list and the
         // booking lists read them, and without these every booking the
         // hotel ever took.
         Version{9,
                 {"CREATE INDEX IF NOT EXISTS ix_reseSub_due_room ON reseSub (roomno, Arrival_Date) "
                  "WHERE ar = 0 AND fldCondition = 'Y'",
                  "CREATE INDEX IF NOT EXISTS ix_reseSub_due ON reseSub (Arrival_Date, RegProof) "
                  "WHERE ar = 0 AND fldCondition = 'Y'",
                  "CREATE INDEX IF NOT EXISTS ix_reseSub_pending ON reseSub (Arrival_Date, RegProof) "
                  "WHERE ar = 0 AND fldCondition <> 'N'"}},
         // The front-office collection reads the advances taken and the
         // advances refunded on its days: without these every advance the
         // hotel ever took.
         Version{10,
                 {"CREATE INDEX IF NOT EXISTS ix_r1_date ON r1 (date)",
                  "CREATE INDEX IF NOT EXISTS ix_r1_refunded ON r1 (refDate) WHERE refund = 1"}}}});
}

}  // namespace hotel
