/*
 * Builds the company register window, with one tab each for the company, its contact persons and
 * its offers, and holds the keyboard rules, the loading and the field helpers they share. The
 * constructor builds the tabs first and then fills m_rules, which ties a field to the widget Enter
 * leads to and to an action on leaving it. From then on eventFilter sends Enter to KeyEnter and a
 * lost focus to LostFocus, and both look the field up in m_rules. Form_Load locks the fields,
 * fills the lists and reads the default rates and the user's marketing right.
 */
#include "frmvendor.h"

#include "desktop/entry.h"
#include "desktop/linepick.h"
#include "desktop/textfit.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace hotel {

namespace {

using formkit::button;
using formkit::named;

QLineEdit* box(QWidget* parent, const char* name) { return formkit::line(parent, name); }

// The user may type a value that is not in the list. It counts as the field's value, since
// companyFields reads the current text, but NoInsert keeps it from becoming a list entry.
QComboBox* editableList(QWidget* parent, const char* name)
{
    auto* c = named(new QComboBox(parent), name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// The vendor form's date boxes are all made here, so they share one display format and a calendar
// that drops down.
QDateEdit* vendorDatePicker(QWidget* parent, const char* name)
{
    auto* d = named(new QDateEdit(parent), name);
    d->setDisplayFormat(longDateFormat());
    d->setCalendarPopup(true);
    return d;
}

// A tree widget used as a flat table: without root decoration the rows carry no expand marks. The
// headers fix the column order, and whoever adds a row must pass its texts in that same order.
QTreeWidget* listView(QWidget* parent, const char* name, const QStringList& headers)
{
    auto* v = named(new QTreeWidget(parent), name);
    v->setRootIsDecorated(false);
    v->setHeaderLabels(headers);
    textfit::captionsWhole(v);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    return v;
}

QLabel* label(QWidget* parent, const char* caption) { return new QLabel(QString::fromUtf8(caption), parent); }

// The "Search by Company Name" box of the contact and offer tabs: a text box
// and its Ok button.
QGroupBox* companySearch(QWidget* frame, QLineEdit*& text, const char* textName, QPushButton*& ok, const char* okName)
{
    auto* search = new QGroupBox(QStringLiteral("Search by Company Name"), frame);
    // text and ok are references to the caller's members. The box and button made here are stored
    // in the form, where the entry rules and the click connections find them later.
    text = box(search, textName);
    ok = button(search, okName, "Ok");
    auto* s = new QHBoxLayout(search);
    s->addWidget(text);
    s->addWidget(ok);
    return search;
}

// A contact or offer tab: the search box over the list on the left, the
// fields on the right, the buttons along the bottom.
void layOutListTab(QWidget* tab, QGroupBox* frame, QGroupBox* search, QWidget* list, QLayout* fields,
                   std::initializer_list<QPushButton*> buttonRow)
{
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : buttonRow)
        buttons->addWidget(b);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(search, 0, 0);
    grid->addWidget(list, 1, 0);
    // The fields take column 1 across rows 0 and 1, beside both the search box and the list; the
    // buttons then span both columns in row 2. fields arrives without a parent, and adding it
    // hands it to the grid.
    grid->addLayout(fields, 0, 1, 2, 1);
    grid->addLayout(buttons, 2, 0, 1, 2);
    auto* lay = new QVBoxLayout(tab);
    lay->addWidget(frame);
}

}  // namespace

frmVendor::frmVendor(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmVendor"));
    setWindowTitle(QStringLiteral("Company Title"));
    // Its failures are told titled with its caption, information icon.
    ui::setFailureBox(this, {QString(), ui::Icon::Information});
    setPlacement(Placement::TopLeft);
    SSTab1 = named(new QTabWidget(this), "SSTab1");
    auto* company = new QWidget(SSTab1);
    auto* contacts = new QWidget(SSTab1);
    auto* offers = new QWidget(SSTab1);
    // The order of these calls fixes the tab indexes: 0 company, 1 contact person, 2 offer.
    // Form_Load returns to the first by index.
    SSTab1->addTab(company, QStringLiteral("Company"));
    SSTab1->addTab(contacts, QStringLiteral("Contact Person"));
    SSTab1->addTab(offers, QStringLiteral("Offer"));
    buildCompanyTab(company);
    buildContactTab(contacts);
    buildOfferTab(offers);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(SSTab1);
    // This has to come last. The rules copy the widget pointers of all three tabs when they are
    // set up, so each widget must exist by then.
    wireEntryRules();
}

// Stacks three frames: the fields, the row of buttons and the list LV1. The company search and the
// permission panel sit in the field grid as well, but start hidden.
void frmVendor::buildCompanyTab(QWidget* tab)
{
    auto* Frame1 = named(new QGroupBox(tab), "Frame1");
    txtRegName = box(Frame1, "txtRegName");
    txtFullName = box(Frame1, "txtFullName");
    txtBusinessType = box(Frame1, "txtBusinessType");
    CboUserId = editableList(Frame1, "CboUserId");
    cmdOwner = button(Frame1, "cmdOwner", "Reference");
    txtVendorId = box(Frame1, "txtVendorId");
    // The box is never laid out or shown; it only carries the company's id, which vendorId() reads
    // back from its text.
    txtVendorId->hide();
    txtVendorId->setReadOnly(true);  // the program writes the id it read

    auto* reg = new QGroupBox(QStringLiteral("Company Register Address"), Frame1);
    auto* loc = new QGroupBox(QStringLiteral("Company Local Addrss"), Frame1);
    txtAddress1 = box(reg, "txtAddress1");
    txtAddress11 = box(reg, "txtAddress11");
    txtZip1 = box(reg, "txtZip1");
    cboCity1 = editableList(reg, "cboCity1");
    cboCountry1 = editableList(reg, "cboCountry1");
    txtAddress2 = box(loc, "txtAddress2");
    txtAddress22 = box(loc, "txtAddress22");
    txtZip2 = box(loc, "txtZip2");
    cboCity2 = editableList(loc, "cboCity2");
    cboCountry2 = editableList(loc, "cboCountry2");
    // Lays out five caption and field rows, the same for both addresses. r goes up only in the
    // second addWidget, so a caption and its field share a row: "Address1:" goes to (0,0), its box
    // to (0,1), and then r is 1.
    auto address = [](QGroupBox* g, QLineEdit* a, QLineEdit* b, QLineEdit* zip, QComboBox* city, QComboBox* country) {
        auto* l = new QGridLayout(g);
        int r = 0;
        for (auto [caption, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
                 {"Address1:", a}, {"Address2:", b}, {"Area:", zip}, {"City:", city}, {"Country:", country}}) {
            l->addWidget(label(g, caption), r, 0);
            l->addWidget(w, r++, 1);
        }
    };
    // The suffix 1 marks the registered address and 2 the local one; within each, the doubled
    // digit (txtAddress11, txtAddress22) is the second address line.
    address(reg, txtAddress1, txtAddress11, txtZip1, cboCity1, cboCountry1);
    address(loc, txtAddress2, txtAddress22, txtZip2, cboCity2, cboCountry2);
    cmdFront = button(Frame1, "cmdFront", ">>>");
    cmdBack = button(Frame1, "cmdBack", "<<<");
    txtPhone = box(Frame1, "txtPhone");
    txtFax = box(Frame1, "txtFax");
    txtEmail = box(Frame1, "txtEmail");
    txtWeb = box(Frame1, "txtWeb");

    frameCompanySearch = named(new QGroupBox(QStringLiteral("Company Search"), Frame1), "frameCompanySearch");
    txtCompSearch = box(frameCompanySearch, "txtCompSearch");
    cmdSearchOk = button(frameCompanySearch, "cmdSearchOk", "Ok");
    cmdSearchCancel = button(frameCompanySearch, "cmdSearchCancel", "Cancel");
    auto* search = new QGridLayout(frameCompanySearch);
    // Two rows, beside the first three of the company's: the name and its
    // buttons on one line, so that the search adds no height to the window.
    search->addWidget(label(frameCompanySearch, "Enter your Company Register Name"), 0, 0, 1, 3);
    search->addWidget(txtCompSearch, 1, 0);
    search->addWidget(cmdSearchOk, 1, 1);
    search->addWidget(cmdSearchCancel, 1, 2);
    // Hidden at first, though it keeps its place in the grid of Frame1, in column 4 beside rows 0
    // to 2.
    frameCompanySearch->hide();

    FramePP = named(new QGroupBox(QStringLiteral("Productivity Permission"), Frame1), "FramePP");
    txtUserID = box(FramePP, "txtUserID");
    txtUserPW = box(FramePP, "txtUserPW");
    txtUserPW->setEchoMode(QLineEdit::Password);
    txtService = box(FramePP, "txtService");
    txtVAT = box(FramePP, "txtVAT");
    cmdChOwner = button(FramePP, "cmdChOwner", "Change Now");
    cboUserOk = button(FramePP, "cboUserOk", "Ok");
    cboUserCan = button(FramePP, "cboUserCan", "Cancel");
    auto* pp = new QGridLayout(FramePP);
    pp->addWidget(label(FramePP, "User Id:"), 0, 0);
    pp->addWidget(txtUserID, 0, 1);
    pp->addWidget(label(FramePP, "Password:"), 1, 0);
    pp->addWidget(txtUserPW, 1, 1);
    pp->addWidget(cboUserOk, 2, 0);
    pp->addWidget(cboUserCan, 2, 1);
    pp->addWidget(label(FramePP, "Service"), 3, 0);
    pp->addWidget(txtService, 3, 1);
    pp->addWidget(label(FramePP, "VAT"), 4, 0);
    pp->addWidget(txtVAT, 4, 1);
    pp->addWidget(cmdChOwner, 5, 0, 1, 2);
    // Hiding the panel does not take its figures out of use: companyFields and prcAddCompanyRow
    // read txtService and txtVAT whether it is shown or not.
    FramePP->hide();
    txtService->setEnabled(false);
    txtVAT->setEnabled(false);

    // Each pair of radio buttons needs a parent of its own. Qt makes radio buttons with the same
    // parent exclude one another, so in one shared box checking OptAll2 below would uncheck
    // OptAll.
    auto* previewDis = new QGroupBox(Frame1);
    OptAll = named(new QRadioButton(QStringLiteral("All"), previewDis), "OptAll");
    OptSingle = named(new QRadioButton(QStringLiteral("Single"), previewDis), "OptSingle");
    cmdpreview = button(previewDis, "cmdpreview", "...");
    auto* pd = new QHBoxLayout(previewDis);
    pd->addWidget(OptAll);
    pd->addWidget(OptSingle);
    pd->addWidget(cmdpreview);
    auto* previewList = new QGroupBox(Frame1);
    OptAll2 = named(new QRadioButton(QStringLiteral("All"), previewList), "OptAll2");
    OptSingle2 = named(new QRadioButton(QStringLiteral("Single"), previewList), "OptSingle2");
    cmdPreview2 = button(previewList, "cmdPreview2", "...");
    auto* pl = new QHBoxLayout(previewList);
    pl->addWidget(OptAll2);
    pl->addWidget(OptSingle2);
    pl->addWidget(cmdPreview2);
    OptAll->setChecked(true);
    OptAll2->setChecked(true);

    // Columns 0 to 3 hold the company's fields. Column 4 belongs to the two hidden panels, the
    // search beside rows 0 to 2 and the permission panel beside rows 3 to 5.
    auto* f1 = new QGridLayout(Frame1);
    f1->addWidget(label(Frame1, "Register Full Name:"), 0, 0);
    f1->addWidget(txtRegName, 0, 1, 1, 3);
    f1->addWidget(label(Frame1, "Comp. Short Name:"), 1, 0);
    f1->addWidget(txtFullName, 1, 1, 1, 3);
    f1->addWidget(label(Frame1, "Type of Business:"), 2, 0);
    f1->addWidget(txtBusinessType, 2, 1);
    f1->addWidget(cmdOwner, 2, 2);
    f1->addWidget(CboUserId, 2, 3);
    auto* copy = new QVBoxLayout;
    copy->addWidget(cmdBack);
    copy->addWidget(cmdFront);
    auto* addresses = new QHBoxLayout;
    addresses->addWidget(reg);
    addresses->addLayout(copy);
    addresses->addWidget(loc);
    // The two addresses share a single grid row that spans four columns, with the copy buttons
    // between them, so their widths do not disturb the caption columns above and below.
    f1->addLayout(addresses, 3, 0, 1, 4);
    f1->addWidget(label(Frame1, "Phone:"), 4, 0);
    f1->addWidget(txtPhone, 4, 1);
    f1->addWidget(label(Frame1, "Fax:"), 4, 2);
    f1->addWidget(txtFax, 4, 3);
    f1->addWidget(label(Frame1, "E-Mail:"), 5, 0);
    f1->addWidget(txtEmail, 5, 1);
    f1->addWidget(label(Frame1, "Web:"), 5, 2);
    f1->addWidget(txtWeb, 5, 3);
    f1->addWidget(frameCompanySearch, 0, 4, 3, 1);
    f1->addWidget(FramePP, 3, 4, 3, 1);
    f1->addWidget(previewDis, 6, 0, 1, 2);
    f1->addWidget(previewList, 6, 2, 1, 2);

    auto* Frame4 = named(new QGroupBox(tab), "Frame4");
    cmdNew = button(Frame4, "cmdNew", "New");
    cmdSave = button(Frame4, "cmdSave", "Save");
    cmdEdit = button(Frame4, "cmdEdit", "Edit");
    cmdUpdate = button(Frame4, "cmdUpdate", "Update");
    cmdSearch = button(Frame4, "cmdSearch", "Search");
    cmdCancel = button(Frame4, "cmdCancel", "Cancel");
    cmdNext = button(Frame4, "cmdNext", "Next");
    cmdExit = button(Frame4, "cmdExit", "Close");
    auto* f4 = new QHBoxLayout(Frame4);
    for (QPushButton* b : {cmdNew, cmdSave, cmdEdit, cmdUpdate, cmdSearch, cmdCancel, cmdNext, cmdExit})
        f4->addWidget(b);
    // Update starts hidden with Edit in view; showUpdate makes such a pair change places.
    cmdUpdate->hide();

    auto* Frame5 = named(new QGroupBox(tab), "Frame5");
    // Twenty columns. The first 17 follow the order of companyField(0) to companyField(16); owner,
    // service and VAT come last, as prcAddCompanyRow appends them. A column moved here has to be
    // moved there too.
    LV1 = listView(Frame5, "LV1",
                   {"Register Name", "Short Name", "Register Address1", "Register Address2", "RegPostCode",
                    "RegCountry", "City1", "Local Address1", "Local Address2", "LocalPostCode", "LocalCountry",
                    "City2", "Phone", "Fax", "Email", "Web", "Business Type", "Owner", "Ser.", "Vat"});
    auto* f5 = new QVBoxLayout(Frame5);
    f5->addWidget(LV1);

    auto* lay = new QVBoxLayout(tab);
    lay->addWidget(Frame1);
    lay->addWidget(Frame4);
    // The stretch of 1 gives all spare height to the list, while the fields and buttons keep their
    // own.
    lay->addWidget(Frame5, 1);

    onClick(cmdNew, this, &frmVendor::cmdNew_Click);
    onClick(cmdSave, this, &frmVendor::cmdSave_Click);
    onClick(cmdEdit, this, &frmVendor::cmdEdit_Click);
    onClick(cmdUpdate, this, &frmVendor::cmdUpdate_Click);
    onClick(cmdSearch, this, &frmVendor::cmdSearch_Click);
    onClick(cmdSearchOk, this, &frmVendor::cmdSearchOk_Click);
    onClick(cmdSearchCancel, this, &frmVendor::cmdSearchCancel_Click);
    onClick(cmdCancel, this, &frmVendor::cmdCancel_Click);
    onClick(cmdNext, this, &frmVendor::cmdNext_Click);
    onClick(cmdExit, this, &frmVendor::cmdExit_Click);
    onClick(cmdFront, this, &frmVendor::cmdFront_Click);
    onClick(cmdBack, this, &frmVendor::cmdBack_Click);
    onClick(cmdOwner, this, &frmVendor::cmdOwner_Click);
    onClick(cboUserOk, this, &frmVendor::cboUserOk_Click);
    onClick(cmdChOwner, this, &frmVendor::cmdChOwner_Click);
    onClick(cboUserCan, this, &frmVendor::cboUserCan_Click);
    onClick(cmdpreview, this, &frmVendor::cmdpreview_Click);
    onClick(cmdPreview2, this, &frmVendor::cmdPreview2_Click);
}

void frmVendor::buildContactTab(QWidget* tab)
{
    auto* Frame6 = named(new QGroupBox(tab), "Frame6");
    QGroupBox* search = companySearch(Frame6, txtVendorNo, "txtVendorNo", cmdOk, "cmdOk");
    // Mobile comes before phone in this list, but after it among the fields on the right. Copying
    // a row into the fields by position would swap the two numbers.
    LV2 = listView(Frame6, "LV2", {"Contact Person Name", "Desg", "Mobile", "Phone", "Email", "DOB", "ContactPersonId"});
    txtConName = box(Frame6, "txtConName");
    txtDesg = box(Frame6, "txtDesg");
    dtpDOB = vendorDatePicker(Frame6, "dtpDOB");
    txtConPhone = box(Frame6, "txtConPhone");
    txtConMoblile = box(Frame6, "txtConMoblile");
    txtConEmail = box(Frame6, "txtConEmail");
    txtConRemark = box(Frame6, "txtConRemark");
    txtconId = box(Frame6, "txtconId");
    // The contact's id can be seen but not typed over. It stands in the last row, under an empty
    // caption.
    txtconId->setReadOnly(true);
    cmdConNew = button(Frame6, "cmdConNew", "New");
    cmdConEdit = button(Frame6, "cmdConEdit", "Edit");
    cmdConCancel = button(Frame6, "cmdConCancel", "Cancel");
    cmdConSave = button(Frame6, "cmdConSave", "Save");
    cmdConUpdate = button(Frame6, "cmdConUpdate", "Update");
    cmdConNext = button(Frame6, "cmdConNext", "Next");
    cmdConExit = button(Frame6, "cmdConExit", "Close");

    auto* fields = new QGridLayout;
    int r = 0;
    // As on the company tab, r advances only after the field is placed, which keeps a caption and
    // its widget on one row.
    for (auto [caption, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Name:", txtConName}, {"Desg:", txtDesg}, {"DOB:", dtpDOB}, {"Phone:", txtConPhone},
             {"Mobile:", txtConMoblile}, {"Email:", txtConEmail}, {"Remarks", txtConRemark}, {"", txtconId}}) {
        fields->addWidget(label(Frame6, caption), r, 0);
        fields->addWidget(w, r++, 1);
    }
    layOutListTab(tab, Frame6, search, LV2, fields,
                  {cmdConNew, cmdConEdit, cmdConCancel, cmdConSave, cmdConUpdate, cmdConNext, cmdConExit});

    onClick(cmdOk, this, &frmVendor::cmdOk_Click);
    onClick(cmdConNew, this, &frmVendor::cmdConNew_Click);
    onClick(cmdConEdit, this, &frmVendor::cmdConEdit_Click);
    onClick(cmdConCancel, this, &frmVendor::cmdConCancel_Click);
    onClick(cmdConSave, this, &frmVendor::cmdConSave_Click);
    onClick(cmdConUpdate, this, &frmVendor::cmdConUpdate_Click);
    onClick(cmdConNext, this, &frmVendor::cmdConNext_Click);
    onClick(cmdConExit, this, &frmVendor::cmdConExit_Click);
}

void frmVendor::buildOfferTab(QWidget* tab)
{
    auto* Frame12 = named(new QGroupBox(tab), "Frame12");
    QGroupBox* search = companySearch(Frame12, txtSearchOffer, "txtSearchOffer", cmdOfferOk, "cmdOfferOk");
    // The offer's id is column 6 and its description column 7, the last; code that reads a picked
    // line depends on these positions.
    lstViewOffer = listView(Frame12, "lstViewOffer",
                            {"CompanyName", "SType", "FromDate", "ToDate", "Discount", "Dis. Amount", "Offerid",
                             "Desription"});
    lblRackRate = named(new QLabel(Frame12), "lblRackRate");
    lblSC = named(new QLabel(Frame12), "lblSC");
    lblVat = named(new QLabel(Frame12), "lblVat");
    cboServiceName = editableList(Frame12, "cboServiceName");
    // Going by their captions, txtOfferDiscount holds the percentage and txtOfferDisPercent the
    // discount amount, the reverse of what the second name suggests.
    txtOfferDiscount = box(Frame12, "txtOfferDiscount");
    txtOfferDisPercent = box(Frame12, "txtOfferDisPercent");
    txtAfterDiscount = box(Frame12, "txtAfterDiscount");
    txtOfferRateTk = box(Frame12, "txtOfferRateTk");
    txtOfferDescription = box(Frame12, "txtOfferDescription");
    // The four figures are typed boxes, each read whole as the save reads the
    // two it stores; an empty one is 0.
    entry::exactMoneyBox(txtOfferDiscount, QStringLiteral("Discount"), AmountFloor::ZeroOrMore, entry::WhenEmpty::Zero,
                         Money::fromTaka(100));
    // This figure and the two below are amounts and share the ceiling sales::largestOfferAmount(),
    // whereas the percentage above stops at 100. The floor is zero for all four.
    entry::exactMoneyBox(txtOfferDisPercent, QStringLiteral("Discount Amount"), AmountFloor::ZeroOrMore,
                         entry::WhenEmpty::Zero, sales::largestOfferAmount());
    entry::exactMoneyBox(txtAfterDiscount, QStringLiteral("New Offer Rate"), AmountFloor::ZeroOrMore,
                         entry::WhenEmpty::Zero, sales::largestOfferAmount());
    entry::exactMoneyBox(txtOfferRateTk, QStringLiteral("Offer Rate BDT"), AmountFloor::ZeroOrMore,
                         entry::WhenEmpty::Zero, sales::largestOfferAmount());
    DTPOfferStartDate = vendorDatePicker(Frame12, "DTPOfferStartDate");
    DTPOfferEndDate = vendorDatePicker(Frame12, "DTPOfferEndDate");
    txtOfferid = box(Frame12, "txtOfferid");
    txtOfferid->setReadOnly(true);
    txtPW = box(Frame12, "txtPW");
    txtPW->setEchoMode(QLineEdit::Password);
    cmdOfferNew = button(Frame12, "cmdOfferNew", "New");
    cmdOfferEdit = button(Frame12, "cmdOfferEdit", "Edit");
    cmdOfferCancel = button(Frame12, "cmdOfferCancel", "Cancel");
    cmdOfferSave = button(Frame12, "cmdOfferSave", "Save");
    cmdOfferUpdate = button(Frame12, "cmdOfferUpdate", "Update");
    cmdOfferExit = button(Frame12, "cmdOfferExit", "Close");

    auto* fields = new QGridLayout;
    int r = 0;
    // Adds one row and moves r on, so the order of the calls below is the order on screen. The
    // optional third widget goes into column 2: for "Discount:", the third call, the caption, box
    // and "%" stand at (2,0), (2,1) and (2,2).
    auto row = [&](const char* caption, QWidget* w, QWidget* extra = nullptr) {
        fields->addWidget(label(Frame12, caption), r, 0);
        fields->addWidget(w, r, 1);
        if (extra)
            fields->addWidget(extra, r, 2);
        ++r;
    };
    row("Rack Rate: ", lblRackRate);
    row("Service Name:", cboServiceName);
    row("Discount:", txtOfferDiscount, label(Frame12, "%"));
    row("Discount Amount:", txtOfferDisPercent);
    row("New Offer Rate:", txtAfterDiscount);
    row("Offer Rate BDT:", txtOfferRateTk);
    row("Service Description:", txtOfferDescription);
    row("From Date:", DTPOfferStartDate);
    row("To Date:", DTPOfferEndDate);
    row("Service Charge:", lblSC);
    row("VAT:", lblVat);
    row("", txtOfferid);
    row("Please enter your password...", txtPW);
    layOutListTab(tab, Frame12, search, lstViewOffer, fields,
                  {cmdOfferNew, cmdOfferEdit, cmdOfferCancel, cmdOfferSave, cmdOfferUpdate, cmdOfferExit});

    onClick(cmdOfferOk, this, &frmVendor::cmdOfferOk_Click);
    onClick(cmdOfferNew, this, &frmVendor::cmdOfferNew_Click);
    onClick(cmdOfferEdit, this, &frmVendor::cmdOfferEdit_Click);
    onClick(cmdOfferCancel, this, &frmVendor::cmdOfferCancel_Click);
    onClick(cmdOfferSave, this, &frmVendor::cmdOfferSave_Click);
    onClick(cmdOfferUpdate, this, &frmVendor::cmdOfferUpdate_Click);
    onClick(cmdOfferExit, this, &frmVendor::cmdOfferExit_Click);
    formkit::onPick(lstViewOffer, guardedCall(this, &frmVendor::lstViewOffer_Click));
    formkit::onPick(cboServiceName, guardedCall(this, &frmVendor::cboServiceName_Click));
    // editTextChanged fires for typed text and also when a pick or the program changes the text,
    // so cboServiceName_Change can run alongside cboServiceName_Click. Form_Load blocks the box's
    // signals for this reason while it fills the list.
    onSignal(cboServiceName, &QComboBox::editTextChanged, this, guardedCall(this, &frmVendor::cboServiceName_Change));
}

// ---------------------------------------------------------------- entry rules

void frmVendor::wireEntryRules()
{
    // A rule's target is a function, not a widget, so that it can be decided when Enter is
    // pressed. to() gives a fixed widget; either() tests at that moment whether a widget is
    // enabled. With cmdSave disabled, for example, Enter in txtWeb leads to cmdUpdate.
    auto to = [](QWidget* w) { return std::function<QWidget*()>([w] { return w; }); };
    auto either = [](QWidget* when, QWidget* a, QWidget* b) {
        return std::function<QWidget*()>([=] { return when->isEnabled() ? a : b; });
    };
    // Leaving a field with no text at all puts "N/A" into it; blanks stay.
    auto na = [this](QWidget* w) {
        return std::function<void()>([this, w] {
            if (fieldText(w).isEmpty())
                setFieldText(w, QStringLiteral("N/A"));
        });
    };
    // The registered name is put in capitals when left. Unlike most text fields of this tab it
    // gets no "N/A": left empty, it stays empty.
    m_rules[txtRegName] = {to(txtFullName), [this] {
                               if (!txtRegName->text().isEmpty())
                                   txtRegName->setText(txtRegName->text().toUpper());
                           }};
    // The short name is capitalised first and looked up in that form: "abc ltd" becomes "ABC LTD",
    // and that is the name checked. An empty one is not looked up.
    m_rules[txtFullName] = {to(txtBusinessType), [this] {
                                const QString name = txtFullName->text();
                                if (name.isEmpty())
                                    return;
                                txtFullName->setText(name.toUpper());
                                // Only a warning here: Save refuses a name in use.
                                if (sales::shortNameTaken(db(), name.toUpper()))
                                    ui::msgBox(QStringLiteral("Company name (") + name.toUpper()
                                                   + QStringLiteral(") already exist ...!!!"),
                                               ui::Icon::Critical, QStringLiteral("Warning"));
                            }};
    // CboUserId is enabled in Form_Load only for a user with the marketing right. For others Enter
    // skips it and goes on to the first address line.
    m_rules[txtBusinessType] = {either(CboUserId, CboUserId, txtAddress1), na(txtBusinessType)};
    m_rules[CboUserId] = {to(txtAddress1), {}};
    // The order in which Enter walks the fields. It is not quite the order on screen: the phone
    // leads to the e-mail, and only then come fax and web. Each field here also takes "N/A" when
    // left empty.
    const QList<QPair<QWidget*, QWidget*>> chain = {
        {txtAddress1, txtAddress11}, {txtAddress11, txtZip1}, {txtZip1, cboCity1},  {cboCity1, cboCountry1},
        {cboCountry1, txtAddress2},  {txtAddress2, txtAddress22}, {txtAddress22, txtZip2}, {txtZip2, cboCity2},
        {cboCity2, cboCountry2},     {cboCountry2, txtPhone}, {txtPhone, txtEmail},   {txtEmail, txtFax},
        {txtFax, txtWeb}};
    for (const auto& [from, next] : chain)
        m_rules[from] = {to(next), na(from)};
    m_rules[txtWeb] = {either(cmdSave, cmdSave, cmdUpdate), na(txtWeb)};
    // In the search boxes Enter only moves the focus to the Ok button; it does not press it.
    m_rules[txtCompSearch] = {to(cmdSearchOk), {}};
    m_rules[txtVendorNo] = {to(cmdOk), {}};
    m_rules[txtSearchOffer] = {to(cmdOfferOk), {}};
    m_rules[txtUserID] = {to(txtUserPW), {}};
    m_rules[txtUserPW] = {to(cboUserOk), {}};

    // The contact tab.
    m_rules[txtConName] = {to(txtDesg), na(txtConName)};
    m_rules[txtDesg] = {to(dtpDOB), na(txtDesg)};
    // The date has no action on leaving. The "N/A" rule works on text, and fieldText and
    // setFieldText know only line edits and combo boxes.
    m_rules[dtpDOB] = {to(txtConPhone), {}};
    m_rules[txtConPhone] = {to(txtConMoblile), na(txtConPhone)};
    m_rules[txtConMoblile] = {to(txtConEmail), na(txtConMoblile)};
    m_rules[txtConEmail] = {to(txtConRemark), na(txtConEmail)};
    m_rules[txtConRemark] = {either(cmdConSave, cmdConSave, cmdConUpdate), na(txtConRemark)};

    // The offer tab: the four figures compute when left.
    m_rules[DTPOfferStartDate] = {to(DTPOfferEndDate), {}};
    m_rules[DTPOfferEndDate] = {to(txtOfferDiscount), {}};
    m_rules[cboServiceName] = {to(txtOfferDiscount), {}};
    // Enter in any of the four figures goes straight to the description and passes over the other
    // three. The calculation hangs on losing the focus, so it runs after a mouse click or Tab as
    // well as after Enter.
    m_rules[txtOfferDiscount] = {to(txtOfferDescription), [this] { txtOfferDiscount_LostFocus(); }};
    m_rules[txtOfferDisPercent] = {to(txtOfferDescription), [this] { txtOfferDisPercent_LostFocus(); }};
    m_rules[txtAfterDiscount] = {to(txtOfferDescription), [this] { txtAfterDiscount_LostFocus(); }};
    m_rules[txtOfferRateTk] = {to(txtOfferDescription), [this] { txtOfferRateTk_LostFocus(); }};
    m_rules[txtOfferDescription] = {either(cmdOfferSave, cmdOfferSave, txtPW), {}};
    // Takes back the tint that eventFilter gives the password box when it gains the focus; the two
    // have to be changed together.
    m_rules[txtPW] = {either(cmdOfferSave, cmdOfferSave, cmdOfferUpdate), [this] {
                          QPalette p = txtPW->palette();
                          p.setColor(QPalette::Base, Qt::white);
                          txtPW->setPalette(p);
                      }};
    // Only fields present in m_rules at this point get the filter. A rule for a new field added
    // after this loop would have no effect.
    for (auto it = m_rules.cbegin(); it != m_rules.cend(); ++it)
        it.key()->installEventFilter(this);
}

bool frmVendor::eventFilter(QObject* o, QEvent* e)
{
    const auto it = m_rules.constFind(o);
    if (it != m_rules.constEnd()) {
        // Enter is used up here even if the field's rule names no target, so it reaches neither
        // the widget nor a default button of the window.
        if (entry::isEnterKey(e)) {
            ui::guarded([&] { KeyEnter(static_cast<QWidget*>(o)); });
            return true;
        }
        // A lost focus is acted on but not used up: the event still goes on to the base class and
        // the widget, which has its own work to do on it.
        if (e->type() == QEvent::FocusOut)
            formkit::runLeave(static_cast<QWidget*>(o), e, [&] { LostFocus(static_cast<QWidget*>(o)); });
        if (o == txtPW && e->type() == QEvent::FocusIn) {
            QPalette p = txtPW->palette();
            p.setColor(QPalette::Base, QColor(255, 192, 192));
            txtPW->setPalette(p);
        }
    }
    return Form::eventFilter(o, e);
}

// Moving the focus makes the old field lose it, so Enter also sets off that field's leave rule
// through eventFilter. A disabled target does not take the focus, and the cursor then stays where
// it is.
void frmVendor::KeyEnter(QWidget* field)
{
    const auto it = m_rules.constFind(field);
    if (it == m_rules.constEnd() || !it->next)
        return;
    if (QWidget* next = it->next())
        next->setFocus(Qt::TabFocusReason);
}

// Runs the field's leave action if it has one. Rules made with {} as their second part have none,
// and for them nothing happens.
void frmVendor::LostFocus(QWidget* field)
{
    const auto it = m_rules.constFind(field);
    if (it != m_rules.constEnd() && it->leave)
        it->leave();
}

// Knows only line edits and combo boxes. Any other widget gives an empty text, which a caller
// cannot tell from an empty field.
QString frmVendor::fieldText(QWidget* field) const
{
    if (auto* e = qobject_cast<QLineEdit*>(field))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(field))
        return c->currentText();
    return {};
}

// The counterpart of fieldText. A null pointer or another kind of widget is ignored, so the result
// of companyField can be passed in unchecked. In a combo box only the text changes; no list entry
// is chosen.
void frmVendor::setFieldText(QWidget* field, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(field))
        e->setText(text);
    else if (auto* c = qobject_cast<QComboBox*>(field))
        c->setEditText(text);
}

// Numbers the company's fields as the first 17 columns of LV1 do, with country before city: 5 is
// cboCountry1, 6 is cboCity1 and 16 the business type. Any index outside 0 to 16, such as 17,
// gives null.
QWidget* frmVendor::companyField(int index) const
{
    const QWidget* const fields[] = {txtRegName, txtFullName, txtAddress1, txtAddress11, txtZip1,  cboCountry1,
                                     cboCity1,   txtAddress2, txtAddress22, txtZip2,     cboCountry2, cboCity2,
                                     txtPhone,   txtFax,      txtEmail,    txtWeb,       txtBusinessType};
    // The array only views the widgets as const; they are not const objects, so casting that away
    // to hand them out for writing is valid.
    return index >= 0 && index < int(std::size(fields)) ? const_cast<QWidget*>(fields[index]) : nullptr;
}

// ---------------------------------------------------------------- load

void frmVendor::Form_Load()
{
    Database& d = db();
    // The window opens locked on all three tabs: the fields are disabled here, the Save buttons
    // are disabled below, and the Update buttons of the contact and offer tabs are hidden.
    prcEnableCompanyFields(false);
    prcEnableContactFields(false);
    prcEnableOfferFields(false);
    {
        // Filling the list chooses no room type: no rack rate or Taka rate
        // is shown for the first item the list would take as its text.
        const QSignalBlocker quiet(cboServiceName);
        FillComboFromTable(d, cboServiceName, QStringLiteral("Roomno_type"), QStringLiteral("type"),
                           QStringLiteral("WHERE Roomno_type <> ? ORDER BY Roomno_type"), {QStringLiteral("FOLIO")});
        // Has to stay inside the block with the signal blocker. Outside it, blanking the text
        // could emit editTextChanged and run cboServiceName_Change during loading.
        cboServiceName->setCurrentIndex(-1);
    }
    SSTab1->setCurrentIndex(0);
    cmdSave->setEnabled(false);
    cmdConSave->setEnabled(false);
    cmdConUpdate->hide();
    cmdOfferSave->setEnabled(false);
    cmdOfferUpdate->hide();

    // "N/A" heads both lists, the same text the leave rule writes into an empty field, so it can
    // also be picked.
    for (QComboBox* c : {cboCountry1, cboCountry2}) {
        c->clear();
        c->addItem(QStringLiteral("N/A"));
    }
    const RecordSet countries = d.query(QStringLiteral("SELECT Nat FROM tblCountry ORDER BY Nat"));
    for (const RecordRow& row : countries.each())
        for (QComboBox* c : {cboCountry1, cboCountry2})
            c->addItem(row.text("Nat"));
    // Blanks all four boxes, or the countries would open showing their first entry, "N/A". The
    // city lists get no entries here, so a city is typed.
    for (QComboBox* c : {cboCountry1, cboCountry2, cboCity1, cboCity2})
        c->setCurrentIndex(-1);

    const RecordSet rates = d.query(QStringLiteral("SELECT service, tax, rate FROM srt2"));
    // With no row in srt2 the three rates keep the values they had before.
    if (!rates.isEmpty()) {
        DefaultServicePct = Money::fromSql(rates.value("service"));
        DefaultVatPct = Money::fromSql(rates.value("tax"));
        DollarRate = Money::fromSql(rates.value("rate"));
    }

    CboUserId->clear();
    const RecordSet users = d.query(QStringLiteral("SELECT user_id FROM tblUser ORDER BY user_id"));
    for (const RecordRow& row : users.each())
        CboUserId->addItem(row.text("user_id"));
    CboUserId->setCurrentIndex(-1);

    // One query feeds both completers: IDName completes the registered name and FullName the short
    // name. The suggestions are the companies as they stood at this load.
    QStringList regNames, shortNames;
    const RecordSet names = d.query(QStringLiteral("SELECT IDName, FullName FROM MKTVendors ORDER BY IDName"));
    for (const RecordRow& row : names.each()) {
        regNames << row.text("IDName");
        shortNames << row.text("FullName");
    }
    // Each completer is a child of its box and goes away with it. Setting a new one also deletes
    // the old child, so loading the form again does not pile them up.
    txtRegName->setCompleter(new QCompleter(regNames, txtRegName));
    txtFullName->setCompleter(new QCompleter(shortNames, txtFullName));

    // The marketing right opens the offer update and the reference box.
    m_mm = sales::marketingRight(d, variantText(G().UserId));
    // Only the value 1 grants the right. Enabling does not show cmdOfferUpdate, which was hidden
    // above and appears only when something makes it visible.
    cmdOfferUpdate->setEnabled(m_mm == 1);
    CboUserId->setEnabled(m_mm == 1);
}

// ---------------------------------------------------------------- shared procedures

void frmVendor::prcEnableCompanyFields(bool on)
{
    // The same 17 widgets that companyField numbers. CboUserId is not among them: its state
    // follows the marketing right set in Form_Load, and unlocking the other fields must not open
    // it.
    for (QWidget* w : std::initializer_list<QWidget*>{txtRegName, txtFullName, txtAddress1, txtAddress11, txtZip1,
                                                      cboCity1, cboCity2, cboCountry1, cboCountry2, txtAddress2,
                                                      txtAddress22, txtZip2, txtPhone, txtFax, txtEmail, txtWeb,
                                                      txtBusinessType})
        w->setEnabled(on);
}

void frmVendor::prcClearCompanyFields()
{
    // 17 is the size of companyField's table, and the two must grow together. Too small a count
    // would leave the last fields filled; too large a one does no harm, since the null it gets is
    // ignored. The id, service and VAT boxes are not cleared here.
    for (int i = 0; i < 17; ++i)
        setFieldText(companyField(i), QString());
    formkit::emptyList(CboUserId);
    txtCompSearch->clear();
}

void frmVendor::prcEnableContactFields(bool on)
{
    // txtconId is left out, as it is read-only and needs no locking.
    for (QWidget* w : std::initializer_list<QWidget*>{txtConName, txtDesg, dtpDOB, txtConPhone, txtConMoblile,
                                                      txtConEmail, txtConRemark})
        w->setEnabled(on);
}

void frmVendor::prcEnableOfferFields(bool on)
{
    // Covers six widgets. The new rate, the Taka rate and the password box are not in the list and
    // stay as they are whatever is passed.
    for (QWidget* w : std::initializer_list<QWidget*>{cboServiceName, DTPOfferStartDate, DTPOfferEndDate,
                                                      txtOfferDiscount, txtOfferDescription, txtOfferDisPercent})
        w->setEnabled(on);
}

void frmVendor::prcAddCompanyRow()
{
    // entryTexts has to deliver the first 17 of LV1's 20 columns in header order; the three texts
    // added next fill the owner, "Ser." and "Vat" columns. One text more or less would shift those
    // three.
    QStringList cols = companyFields().entryTexts();
    cols << CboUserId->currentText() << txtService->text() << txtVAT->text();
    // Constructing the item with LV1 as its parent both appends the row and gives the list
    // ownership of it.
    auto* item = new QTreeWidgetItem(LV1, cols);
    item->setCheckState(0, Qt::Checked);
    LV1->setCurrentItem(item);
}

// Takes a copy of what the boxes show, with no trimming and no checks, so "N/A" and stray blanks
// go through as they are. Typed combo box texts count just like picked ones.
sales::CompanyFields frmVendor::companyFields() const
{
    sales::CompanyFields c;
    c.regName = txtRegName->text();
    // The short name comes from txtFullName, the box captioned "Comp. Short Name:", and the full
    // registered name from txtRegName above.
    c.shortName = txtFullName->text();
    c.addr1 = txtAddress1->text();
    c.addr11 = txtAddress11->text();
    // The post code fields are read from the boxes captioned "Area:" on screen.
    c.post1 = txtZip1->text();
    c.country1 = cboCountry1->currentText();
    c.city1 = cboCity1->currentText();
    c.addr2 = txtAddress2->text();
    c.addr22 = txtAddress22->text();
    c.post2 = txtZip2->text();
    c.country2 = cboCountry2->currentText();
    c.city2 = cboCity2->currentText();
    c.phone = txtPhone->text();
    c.fax = txtFax->text();
    c.email = txtEmail->text();
    c.web = txtWeb->text();
    c.businessType = txtBusinessType->text();
    c.owner = CboUserId->currentText();
    c.service = txtService->text();
    c.vat = txtVAT->text();
    return c;
}

// The id lives only as text in the hidden txtVendorId, not in a number of its own, so whatever was
// last written to that box decides which company is meant.
qint64 frmVendor::vendorId() const { return entry::shownWhole(txtVendorId); }

// Keeps just one of the two buttons in view: true shows update and hides edit, false the reverse.
// Only visibility changes, so an offer Update button disabled in Form_Load appears greyed.
void frmVendor::showUpdate(QPushButton* edit, QPushButton* update, bool updateShown)
{
    update->setVisible(updateShown);
    edit->setVisible(!updateShown);
}

}  // namespace hotel
