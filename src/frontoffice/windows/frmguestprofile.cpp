/*
 * Builds the guest profile form with its entry page and search page, connects its controls and
 * steers the typing on it. The constructor runs buildUi and then wire, which fills two tables
 * keyed by widget: m_next, the control that Enter leads to, and m_leftEmpty, the text an empty box
 * takes when it is left. Control_KeyDown and Control_LostFocus serve nearly all the entry boxes
 * from these tables, so a new box needs entries there and no handler of its own. The membership
 * panel FrameValid stays hidden until a membership type or its button calls for it. Form_Load then
 * sets the locked starting state.
 */
#include "frmguestprofile.h"

#include "frontoffice/membership.h"
#include "frontoffice/profilestore.h"
#include "desktop/formkit.h"
#include "core/globals.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace hotel {

namespace {

// The nationality list of the profile's own nationality box.
const char* const kNationalities[] = {
    "NILL", "N/A", "AFGHAN", "ALBANIAN", "ALGERIAN", "ANDORRAN", "ANGOLAN", "ANTIGUAN", "ARGENTINE", "AUSTRALIAN",
    "AUSTRIAN", "BAHAMIAN", "BAHRAINI", "BANGLADESHI", "BARBADIAN", "BELGIAN", "BELIZIAN", "BENINESE", "BERMUDAN",
    "BHUTANESE", "BOLIVIAN", "BRAZILIAN", "BRUNEIAN", "BULGARIAN", "BURKINESE", "BURUNDIAN", "CAMBODIAN",
    "CAMEROONIAN", "CANADIAN", "CAPE VERDEAN", "CAYMAN ISLANDER", "CHADIAN", "CHILEAN", "CHINESE", "COLOMBIAN",
    "COMORAN", "CONGOLESE", "COSTA RICAN", "CUBAN", "CYPRIOT", "CZECH", "DANISH", "DJIBOUTIAN", "DOMINICAN",
    "ECUADOREAN", "EGYPTIAN", "SALVADOREAN", "ENGLISH", "ETHIOPIAN", "FIJIAN", "FINISH", "FRENCH", "GABONESE",
    "GAMBIAN", "GERMAN", "GHANAIAN", "GIBRALTARIAN", "BRITISH", "GREEK", "GRENADIAN", "GUATEMALAN", "GUINEAN",
    "GUYANESE", "HAITIAN", "HONDURAN", "HUNGARIAN", "ICELANDIC", "INDIAN", "INDONESIAN", "IRANIAN", "IRAQI", "IRISH",
    "ISRAELI", "ITALIAN", "JAMAICAN", "JAPANESE", "JORDANIAN", "KENYAN", "KIRIBATI", "NORTH KOREAN", "SOUTH KOREAN",
    "KUWAITI", "LAOTAIN", "LEBANESE", "LIBERIAN", "LIBYAN", "MALAGASY", "MALAWAIN", "MALAYSIAN", "MALDIVIAN",
    "MALIAN", "MALTESE", "MAURITANIAN", "MAURITIAN", "MONGOLIAN", "MOROCCAN", "MOZAMBICAN", "NAMIBIAN", "NAURUAN",
    "NEPALESE", "DUTCH", "NICARAGUAN", "NIGERIAN", "NORWEGIAN", "OMANI", "PAKISTANI", "PANAMANIAN",
    "PAPUA NEW GUINEAN", "PARAGUAYAN", "PERUVIAN", "FILIPINO", "POLISH", "PORTUGUESE", "PUERTO RICAN", "QATARI",
    "ROMANIAN", "ST HELENIAN", "ST LUCIAN", "VINCENTIAN", "SAUDI ARABIAN", "SCOTTISH", "SENEGALESE", "SEYECHELLOIS",
    "SIERRA LEONEAN", "SINGAPOREAN", "SOMALI", "SOUTH AFRICAN", "SPANISH", "SRI LANKAN", "SUDANESE", "SURINAMESE",
    "SWAZI", "SWEDISH", "SWISS", "SYRIAN", "TANZANIAN", "THAI", "TOGOLESE", "TONGAN", "TRINIDADIAN AND TOBAGAN",
    "TUNISIAN", "TURKISH", "TUVALUAN", "UGANDAN", "BRITISH", "AMERICAN", "URUGUAYAN", "VATICAN", "VENEZUELAN",
    "VIETNAMESE", "VIRGIN ISLANDER", "WELSH", "WESTERN SAMOAN", "YEMENI", "SOUTH YEMENI", "YUGOSLAV", "ZAIREAN",
    "ZAMBIAN", "ZIMBABWEAN"};

// Turns a braced list of UTF-8 literals into the QStringList that the combo boxes and the list
// headers take, keeping the order given.
QStringList listOf(std::initializer_list<const char*> items)
{
    QStringList l;
    for (const char* i : items)
        l << QString::fromUtf8(i);
    return l;
}

}  // namespace

// buildUi has to come first: wire stores the widget pointers as table keys and connects to them,
// so they must already point to real widgets.
frmGuestProfile::frmGuestProfile()
{
    setObjectName(QStringLiteral("frmGuestProfile"));
    setWindowTitle(QStringLiteral("Guest Profile"));
    buildUi();
    wire();
}

// Creates the widgets and lays them out, while their handlers are attached in wire. Each widget
// gets a Qt parent, which deletes it together with the form, and an object name by which it can be
// looked up.
void frmGuestProfile::buildUi()
{
    // A maxLength of 0 means no limit of its own, so the box keeps Qt's default length.
    auto line = [this](const char* name, QWidget* parent, int maxLength = 0) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(QString::fromLatin1(name));
        if (maxLength > 0)
            e->setMaxLength(maxLength);
        return e;
    };
    // Text outside the list may be typed; NoInsert keeps Enter from adding that text to the list.
    // The index -1 makes the box start empty, where Qt would otherwise show the first item.
    auto combo = [](const char* name, QWidget* parent, const QStringList& items) {
        auto* c = new QComboBox(parent);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->addItems(items);
        c->setCurrentIndex(-1);
        return c;
    };
    auto button = [](const char* name, const char* caption, QWidget* parent) {
        auto* b = new QPushButton(QString::fromUtf8(caption), parent);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    auto tickList = [](const char* name, QWidget* parent, const QStringList& headers) {
        auto* l = new QTreeWidget(parent);
        l->setObjectName(QString::fromLatin1(name));
        l->setRootIsDecorated(false);
        l->setHeaderLabels(headers);
        // Four rows under the captions, however tightly the page is laid out.
        const int rowHeight = l->fontMetrics().height() + 4;
        // With a font 16 pixels high a row counts as 20, so the list asks for 80 pixels plus the
        // height of its header and the frame at top and bottom.
        l->setMinimumHeight(l->header()->sizeHint().height() + 4 * rowHeight + 2 * l->frameWidth());
        return l;
    };

    SSTabProfile = new QTabWidget(this);
    SSTabProfile->setObjectName(QStringLiteral("SSTabProfile"));
    auto* page0 = new QWidget(SSTabProfile);
    auto* page1 = new QWidget(SSTabProfile);
    SSTabProfile->addTab(page0, QStringLiteral("New Profile"));
    SSTabProfile->addTab(page1, QStringLiteral("Search"));

    // ---- page 0
    FrameMain = new QGroupBox(QStringLiteral("Personal Details"), page0);
    FrameMain->setObjectName(QStringLiteral("FrameMain"));
    QStringList nationalities;
    for (const char* n : kNationalities)
        nationalities << QString::fromLatin1(n);
    cboTitle = combo("cboTitle", FrameMain, listOf({"Mr.", "Mrs.", "Ms.", "Dr.", "Prof."}));
    txtFirstName = line("txtFirstName", FrameMain);
    txtLastName = line("txtLastName", FrameMain);
    cboDesignation = combo("cboDesignation", FrameMain, {});
    cboCompany = combo("cboCompany", FrameMain, {});
    cmdCompany = button("cmdCompany", ".....", FrameMain);
    cboNationality = combo("cboNationality", FrameMain, nationalities);
    cboSex = combo("cboSex", FrameMain, listOf({"Male", "Female"}));
    cboOccupation = combo("cboOccupation", FrameMain, listOf({"SERVICE", "BUSINESS"}));
    dtpDOB = formkit::dateBox(FrameMain, "dtpDOB");
    cboMStatus = combo("cboMStatus", FrameMain, listOf({"Married", "Unmarried"}));
    cboLanguage = combo("cboLanguage", FrameMain, {});
    // "N/A" is put ahead of the membership types. cboMemberShip_Click compares with exactly this
    // text to tell "no membership" from a real type, so the two must stay the same.
    QStringList types{QStringLiteral("N/A")};
    types << frontoffice::membershipTypes();
    cboMemberShip = combo("cboMemberShip", FrameMain, types);
    cmdMemberValidity = button("cmdMemberValidity", ".....", FrameMain);
    dtpPED = formkit::dateBox(FrameMain, "dtpPED");
    txtPassport = line("txtPassport", FrameMain);
    txtPIP = line("txtPIP", FrameMain);
    dtpCED = formkit::dateBox(FrameMain, "dtpCED");
    txtCardNo = line("txtCardNo", FrameMain);
    txtCardName = line("txtCardName", FrameMain);

    auto* grid = new QGridLayout(FrameMain);
    int row = 0;
    // Places one labelled field in a grid of nine columns, three to a field: label, box and an
    // optional button. For col 1 these are columns 3, 4 and 5. The row is captured by reference
    // and does not move on by itself, which is why ++row stands between the groups of calls.
    auto pair = [&](int col, const char* label, QWidget* w, QWidget* extra = nullptr) {
        grid->addWidget(new QLabel(QString::fromUtf8(label), FrameMain), row, col * 3);
        grid->addWidget(w, row, col * 3 + 1);
        if (extra)
            grid->addWidget(extra, row, col * 3 + 2);
    };
    pair(0, "Title", cboTitle);
    pair(1, "First Name", txtFirstName);
    pair(2, "Last Name", txtLastName);
    ++row;
    pair(0, "Designation", cboDesignation);
    // The button goes into the third column, directly beside the company box; fields without one
    // leave that column empty.
    pair(1, "Company", cboCompany, cmdCompany);
    pair(2, "Nationality", cboNationality);
    ++row;
    pair(0, "Sex", cboSex);
    pair(1, "Occupation", cboOccupation);
    pair(2, "D.O.B", dtpDOB);
    ++row;
    pair(0, "M.Status", cboMStatus);
    pair(1, "Language", cboLanguage);
    pair(2, "Member", cboMemberShip, cmdMemberValidity);
    ++row;
    pair(0, "P.E.D", dtpPED);
    pair(1, "ID/P.P. No.", txtPassport);
    pair(2, "P.I.P", txtPIP);
    ++row;
    pair(0, "C.E.D", dtpCED);
    pair(1, "Card No.", txtCardNo);
    pair(2, "Card Name", txtCardName);
    ++row;

    // Builds one address block and is called twice. The pointers are taken by reference because
    // the new boxes must end up in the form's own members, which wire uses later.
    auto addressGroup = [&](const char* caption, int n, QLineEdit*& address, QLineEdit*& postal, QLineEdit*& state,
                            QComboBox*& country, QComboBox*& city, QLineEdit*& telephone, QLineEdit*& mobile,
                            QLineEdit*& fax, QLineEdit*& email) {
        auto* box = new QGroupBox(QString::fromLatin1(caption), FrameMain);
        auto* g = new QGridLayout(box);
        // Adds the block number to the object name, so "txtAddress" becomes "txtAddress1" or
        // "txtAddress2". The QByteArray is a temporary that lives until the end of the calling
        // statement, long enough because line and combo copy the name into a QString.
        auto name = [n](const char* base) { return QByteArray(base) + QByteArray::number(n); };
        address = line(name("txtAddress").constData(), box);
        postal = line(name("txtPostalCode").constData(), box);
        state = line(name("txtState").constData(), box);
        country = combo(name("cboCountry").constData(), box, {});
        city = combo(name("cboCity").constData(), box, listOf({"DHAKA"}));
        telephone = line(name("txtTelephone").constData(), box);
        mobile = line(name("txtMobile").constData(), box);
        fax = line(name("txtFAX").constData(), box);
        email = line(name("txtEmail").constData(), box);
        // The order of this array is the order of the rows in the block, independent of the order
        // in which the boxes were created.
        const std::pair<const char*, QWidget*> fields[] = {
            {"Address:", address}, {"Postal Code", postal}, {"State", state}, {"Country", country},
            {"City", city},        {"Telephone", telephone}, {"Mobile", mobile}, {"FAX", fax},
            {"E-mail", email}};
        int r = 0;
        for (const auto& [label, w] : fields) {
            g->addWidget(new QLabel(QString::fromLatin1(label), box), r, 0);
            g->addWidget(w, r, 1);
            ++r;
        }
        return box;
    };
    // The first block spans columns 0 to 3 and the second 4 to 8, so together they fill the nine
    // columns of the fields above without overlapping.
    grid->addWidget(addressGroup("Address", 1, txtAddress1, txtPostalCode1, txtState1, cboCountry1, cboCity1,
                                 txtTelephone1, txtMobile1, txtFAX1, txtEmail1),
                    row, 0, 1, 4);
    grid->addWidget(addressGroup("Company Address", 2, txtAddress2, txtPostalCode2, txtState2, cboCountry2, cboCity2,
                                 txtTelephone2, txtMobile2, txtFAX2, txtEmail2),
                    row, 4, 1, 5);
    ++row;
    lsViewRequests = tickList("lsViewRequests", FrameMain, listOf({"SL", "Description", "Request Value", "Frequency"}));
    lsViewPreference = tickList("lsViewPreference", FrameMain, listOf({"SL", "Preference", "Details"}));
    lsViewActivities = tickList("lsViewActivities", FrameMain, listOf({"SL", "Preference", "Remarks"}));
    // Three lists of three columns each, starting at 0, 3 and 6, share one row of the grid.
    grid->addWidget(lsViewRequests, row, 0, 1, 3);
    grid->addWidget(lsViewPreference, row, 3, 1, 3);
    grid->addWidget(lsViewActivities, row, 6, 1, 3);
    ++row;
    txtProfileNote = line("txtProfileNote", FrameMain);
    txtRemarks = line("txtRemarks", FrameMain);
    lblRegistrationNo = new QLabel(QStringLiteral("0"), FrameMain);
    lblRegistrationNo->setObjectName(QStringLiteral("lblRegistrationNo"));
    pair(0, "Profile Note", txtProfileNote);
    pair(1, "Remarks", txtRemarks);
    // The last two fields end at column 4, so column 8 of the same row is free for the number.
    grid->addWidget(lblRegistrationNo, row, 8);

    FrameValid = new QGroupBox(page0);
    FrameValid->setObjectName(QStringLiteral("FrameValid"));
    // The lengths given here are read again further down to choose the upper limit: txtID3 with
    // its two characters gets 99, the four-character parts get kLargestMembershipPart. Changing a
    // length can therefore change the limit too.
    txtID1 = line("txtID1", FrameValid, 4);
    txtID2 = line("txtID2", FrameValid, 4);
    txtID3 = line("txtID3", FrameValid, 2);
    txtID4 = line("txtID4", FrameValid, 4);
    txtValid1 = line("txtValid1", FrameValid, 2);
    txtValid2 = line("txtValid2", FrameValid, 2);
    cmdOk = button("cmdOk", "Ok", FrameValid);
    auto* valid = new QGridLayout(FrameValid);
    valid->addWidget(new QLabel(QStringLiteral("Membership ID #"), FrameValid), 0, 0, 1, 4);
    valid->addWidget(new QLabel(QStringLiteral("Valid Till (mm/yy)"), FrameValid), 0, 4, 1, 2);
    // Counts the columns and is used once more after the loop: the six boxes take columns 0 to 5,
    // which leaves c at 6 for the Ok button.
    int c = 0;
    for (QLineEdit* e : {txtID1, txtID2, txtID3, txtID4, txtValid1, txtValid2})
        valid->addWidget(e, 1, c++);
    // Stored as numbers, each as large as its box takes (9999 in four
    // characters, 99 in two); an empty box is stored as 0.
    for (QLineEdit* e : {txtID1, txtID2, txtID3, txtID4})
        entry::countBox(e, QStringLiteral("Membership ID #"), 0, e->maxLength() <= 2 ? 99 : frontoffice::kLargestMembershipPart,
                        entry::WhenEmpty::Zero);
    // The range 0 to 99 is what two characters can hold, and an empty box counts as 0 here as
    // well.
    for (QLineEdit* e : {txtValid1, txtValid2})
        entry::countBox(e, QStringLiteral("Valid Till (mm/yy)"), 0, 99, entry::WhenEmpty::Zero);
    valid->addWidget(cmdOk, 1, c);

    auto* buttons = new QGroupBox(page0);
    auto* b = new QHBoxLayout(buttons);
    cmdNew = button("cmdNew", "&New", buttons);
    cmdSave = button("cmdSave", "&Save", buttons);
    cmdUpdate = button("cmdUpdate", "&Update", buttons);
    cmdRefresh = button("cmdRefresh", "&Refresh", buttons);
    cmdAddToReg = button("cmdAddToReg", "Add To Regs", buttons);
    cmdAddToRes = button("cmdAddToRes", "Add To Rese", buttons);
    // This is a push button, in spite of the cbo at the start of its name; it opens the membership
    // form.
    cboMembershipID = button("cboMembershipID", "&Membership", buttons);
    cmdClose = button("cmdClose", "&Close", buttons);
    for (QPushButton* p : {cmdNew, cmdSave, cmdUpdate, cmdRefresh, cmdAddToReg, cmdAddToRes, cboMembershipID, cmdClose})
        b->addWidget(p);

    // FrameMain and FrameValid are separate boxes in this layout, so the membership panel can be
    // shown or hidden without touching the main fields, and the buttons below stay usable while
    // FrameMain is disabled.
    auto* p0 = new QVBoxLayout(page0);
    p0->addWidget(FrameMain);
    p0->addWidget(FrameValid);
    p0->addWidget(buttons);

    // ---- page 1
    auto* frame = new QGroupBox(QStringLiteral("Select the parameter"), page1);
    auto* fg = new QGridLayout(frame);
    const QStringList parameters = frontoffice::profileSearchParameters();
    // Unlike the boxes of the first page these are not editable, so a parameter comes from the
    // list or is left unchosen at index -1. All three offer the same list.
    auto parameter = [&](const char* name) {
        auto* cb = new QComboBox(frame);
        cb->setObjectName(QString::fromLatin1(name));
        cb->addItems(parameters);
        cb->setCurrentIndex(-1);
        return cb;
    };
    cboParameter1 = parameter("cboParameter1");
    cboParameter2 = parameter("cboParameter2");
    cboParameter3 = parameter("cboParameter3");
    txtValue1 = line("txtValue1", frame);
    txtValue2 = line("txtValue2", frame);
    txtValue3 = line("txtValue3", frame);
    const char* const ordinal[] = {"First", "Second", "Third"};
    // The two arrays run in parallel: the box at index i and the value at index i form one
    // condition and share row i. Keep both in the same order.
    QComboBox* params[] = {cboParameter1, cboParameter2, cboParameter3};
    QLineEdit* values[] = {txtValue1, txtValue2, txtValue3};
    for (int i = 0; i < 3; ++i) {
        fg->addWidget(new QLabel(QStringLiteral("%1 Parameter").arg(QLatin1String(ordinal[i])), frame), i, 0);
        fg->addWidget(params[i], i, 1);
        fg->addWidget(new QLabel(QStringLiteral("%1 Value").arg(QLatin1String(ordinal[i])), frame), i, 2);
        fg->addWidget(values[i], i, 3);
    }
    IsViewProfileDate = new QTreeWidget(page1);
    IsViewProfileDate->setObjectName(QStringLiteral("IsViewProfileDate"));
    IsViewProfileDate->setRootIsDecorated(false);
    IsViewProfileDate->setHeaderLabels(listOf({"SL", "Guest Name", "Country", "Company", "Passport #", "Mobile #",
                                               "Email Address", "Designation", "Remarks"}));
    cmdSearch = button("cmdSearch", "&Search", page1);
    cmdClose2 = button("cmdClose2", "&Close", page1);
    auto* p1 = new QVBoxLayout(page1);
    p1->addWidget(frame);
    p1->addWidget(IsViewProfileDate);
    auto* sb = new QHBoxLayout;
    sb->addStretch();
    sb->addWidget(cmdSearch);
    sb->addWidget(cmdClose2);
    p1->addLayout(sb);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(SSTabProfile);
}

// Fills m_next and m_leftEmpty and attaches the handlers. It is meant to run once, from the
// constructor, since a second run would connect the handlers again.
void frmGuestProfile::wire()
{
    // Enter moves along the page; txtProfileNote ends the chain, txtRemarks
    // goes on to the button that stores.
    const QList<QWidget*> chain = {
        cboTitle,       txtFirstName, txtLastName,   cboSex,        cboNationality, cboOccupation, dtpDOB,
        cboMStatus,     cboLanguage,  dtpPED,        txtPassport,   txtPIP,         dtpCED,        txtCardNo,
        txtCardName,    txtAddress1,  txtPostalCode1, txtState1,    cboCountry1,    cboCity1,      txtTelephone1,
        txtMobile1,     txtFAX1,      txtEmail1,     cboDesignation, cboMemberShip, cboCompany,    txtAddress2,
        txtPostalCode2, txtState2,    cboCountry2,   cboCity2,      txtTelephone2,  txtMobile2,    txtFAX2,
        txtEmail2,      txtProfileNote};
    // The bound i + 1 keeps the loop inside the list and gives the last box no successor. The path
    // follows the list and not the screen: after txtEmail1 it goes to cboDesignation, then
    // cboMemberShip and cboCompany, and on to the second address.
    for (int i = 0; i + 1 < chain.size(); ++i)
        m_next.insert(chain[i], chain[i + 1]);
    // w is captured by value because the handler runs long after the loop has ended; a reference
    // to the loop variable would no longer be valid.
    for (QWidget* w : chain)
        formkit::onEnter(w, [this, w] { Control_KeyDown(w); }, formkit::asField);
    // txtRemarks has no entry in m_next. Control_KeyDown recognises it by its pointer, since its
    // target depends on which button is enabled at that moment.
    formkit::onEnter(txtRemarks, [this] { Control_KeyDown(txtRemarks); }, formkit::asField);

    // What an entry box left exactly empty takes.
    for (QWidget* w : std::initializer_list<QWidget*>{
             txtFirstName, txtLastName, txtPassport, txtPIP, txtCardNo, txtCardName, txtAddress1, txtPostalCode1,
             txtState1, txtTelephone1, txtMobile1, txtFAX1, txtEmail1, txtAddress2, txtPostalCode2, txtState2,
             txtTelephone2, txtMobile2, txtFAX2, txtEmail2, txtProfileNote, txtRemarks, cboNationality, cboOccupation,
             cboLanguage, cboDesignation, cboMemberShip, cboCompany, cboCountry1, cboCity1, cboCountry2, cboCity2})
        m_leftEmpty.insert(w, QStringLiteral("N/A"));
    // These three take a real value instead of "N/A", in each case the first item of the box's own
    // list.
    m_leftEmpty.insert(cboTitle, QStringLiteral("Mr."));
    m_leftEmpty.insert(cboSex, QStringLiteral("Male"));
    m_leftEmpty.insert(cboMStatus, QStringLiteral("Married"));
    // Runs after all the inserts because it attaches the leave handler to just those widgets that
    // are in the table by now. The date boxes and the membership number boxes are not in it and
    // get none.
    for (auto it = m_leftEmpty.cbegin(); it != m_leftEmpty.cend(); ++it) {
        QWidget* w = it.key();
        formkit::onLeave(w, [this, w] { Control_LostFocus(w); }, formkit::asField);
    }

    const QList<QLineEdit*> membership = {txtID1, txtID2, txtID3, txtID4, txtValid1, txtValid2};
    for (int i = 0; i < membership.size(); ++i) {
        QLineEdit* e = membership[i];
        formkit::onFocus(e, [this, e] { Membership_GotFocus(e); }, formkit::asField);
        // Leads from each membership box to the next and from txtValid2 to Ok. The cast gives both
        // branches of the conditional a common type, as a QLineEdit pointer and a QPushButton
        // pointer have none by themselves.
        QWidget* next = i + 1 < membership.size() ? static_cast<QWidget*>(membership[i + 1]) : cmdOk;
        m_next.insert(e, next);
        formkit::onEnter(e, [this, e] { Control_KeyDown(e); }, formkit::asField);
    }

    // A company or a membership type is chosen from its list; one typed and
    // confirmed by Enter or by leaving the box is typing: Enter moves on.
    formkit::onPick(cboCompany, guardedCall(this, &frmGuestProfile::cboCompany_Click));
    formkit::onPick(cboMemberShip, guardedCall(this, &frmGuestProfile::cboMemberShip_Click));
    onSignal(IsViewProfileDate, &QTreeWidget::itemDoubleClicked, this,
            guardedCall(this, &frmGuestProfile::IsViewProfileDate_DblClick));
    onClick(cmdNew, this, &frmGuestProfile::cmdNew_Click);
    onClick(cmdSave, this, &frmGuestProfile::cmdSave_Click);
    onClick(cmdUpdate, this, &frmGuestProfile::cmdUpdate_Click);
    onClick(cmdRefresh, this, &frmGuestProfile::cmdRefresh_Click);
    onClick(cmdClose, this, &frmGuestProfile::cmdClose_Click);
    // The Close buttons of both pages share one handler, and either one unloads the whole form.
    onClick(cmdClose2, this, &frmGuestProfile::cmdClose_Click);
    onClick(cmdAddToReg, this, &frmGuestProfile::cmdAddToReg_Click);
    onClick(cmdAddToRes, this, &frmGuestProfile::cmdAddToRes_Click);
    onClick(cmdCompany, this, &frmGuestProfile::cmdCompany_Click);
    onClick(cmdMemberValidity, this, &frmGuestProfile::cmdMemberValidity_Click);
    onClick(cmdOk, this, &frmGuestProfile::cmdOk_Click);
    onClick(cboMembershipID, this, &frmGuestProfile::cboMembershipID_Click);
    onClick(cmdSearch, this, &frmGuestProfile::cmdSearch_Click);
}

// Keeps the wanted widget in m_focus besides asking Qt to focus it, because setFocus has no effect
// on a disabled widget and does not report that. Null resets m_focus without moving the focus.
void frmGuestProfile::focusTo(QWidget* w)
{
    m_focus = w;
    if (w)
        w->setFocus();
}

void frmGuestProfile::Form_Load()
{
    move(0, 0);
    resize(994, 557);
    prcFillCatalogues();
    SSTabProfile->setCurrentIndex(0);
    // Disabling the group box disables all boxes inside it, so nothing can be typed into the
    // profile after loading. The Search page lies outside it and stays usable.
    FrameMain->setEnabled(false);
    FrameValid->hide();
    // Both storing buttons start disabled. Their enabled state also decides where the focus goes
    // after the remarks, so it steers more than the clicks.
    cmdSave->setEnabled(false);
    cmdUpdate->setEnabled(false);
}

// ------------------------------------------------------------------ entry boxes

void frmGuestProfile::Control_KeyDown(QWidget* w)
{
    // Save is preferred while it is enabled, and otherwise Update is the target without a test of
    // its own. Moving the focus away also makes the box lose it, so Control_LostFocus then runs
    // for the remarks too.
    if (w == txtRemarks) {
        focusTo(cmdSave->isEnabled() ? static_cast<QWidget*>(cmdSave) : cmdUpdate);
        return;
    }
    // For a widget without an entry value() returns null, and Enter leaves the focus where it is.
    // That is how the chain stops at txtProfileNote.
    if (QWidget* next = m_next.value(w))
        focusTo(next);
}

// Handles the leaving of each box listed in m_leftEmpty, in a fixed order: first the default text,
// then the card number, then the move on from the remarks.
void frmGuestProfile::Control_LostFocus(QWidget* w)
{
    const QString def = m_leftEmpty.value(w);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // Only an exactly empty box is filled; one holding a single space keeps it. Looking up an
        // unlisted widget gives an empty default, and then nothing is written.
        if (e->text().isEmpty() && !def.isEmpty())
            e->setText(def);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // Writes into the edit line without choosing a list item, so the default need not be in
        // the box's list. This works because these boxes are editable.
        if (c->currentText().isEmpty() && !def.isEmpty())
            c->setEditText(def);
    }
    // The card number shows masked but for its last four digits once typed.
    if (w == txtCardNo)
        txtCardNo->setText(frontoffice::storedCardNumber(txtCardNo->text()));
    // Leaving the remarks goes on to the button that stores the page.
    if (w == txtRemarks) {
        // Here both buttons are tested, so with neither enabled the focus stays where the user put
        // it, for instance after a click into another box.
        if (cmdSave->isEnabled())
            focusTo(cmdSave);
        else if (cmdUpdate->isEnabled())
            focusTo(cmdUpdate);
    }
}

// Compares the whole text, so "0" is cleared while "10" or "0012" stays as it is. A box left empty
// again counts as 0, so merely passing through does not change the value.
void frmGuestProfile::Membership_GotFocus(QLineEdit* box)
{
    // A stored 0 of an empty part need not be deleted by hand.
    if (box->text() == QLatin1String("0"))
        box->clear();
}

// ------------------------------------------------------------------ membership and company

void frmGuestProfile::cboMemberShip_Click()
{
    // Choosing "N/A" leaves at once and does not hide the panel if an earlier choice has opened
    // it; Ok is what closes it.
    if (cboMemberShip->currentText() == QLatin1String("N/A"))
        return;
    FrameValid->show();
    focusTo(txtID1);
}

// Opens the panel whatever type is chosen, for looking at or correcting the number, and leaves the
// focus alone, unlike a pick from the list.
void frmGuestProfile::cmdMemberValidity_Click() { FrameValid->show(); }

void frmGuestProfile::cmdOk_Click()
{
    // Hiding the panel does not clear it: the number and validity boxes keep their text and can
    // still be read. The focus goes on to cboCompany, the box that follows cboMemberShip in the
    // Enter chain.
    FrameValid->hide();
    focusTo(cboCompany);
}

void frmGuestProfile::cboMembershipID_Click() { windows::open(QStringLiteral("frmMembership")); }

void frmGuestProfile::cmdCompany_Click() { windows::open(QStringLiteral("frmVendor")); }

void frmGuestProfile::cmdClose_Click() { Unload(); }

}  // namespace hotel
