/*
 * Lets the user add, look up and change banquet companies through six text boxes that start
 * locked. New unlocks the boxes for a fresh record. Edit first opens the ID box, and Enter there
 * loads the record through setdata. The caption of cmdEdit is working state: "Edit" means the next
 * click starts a lookup, "Update" means it writes. m_editing follows the same change and decides
 * which button Enter in the last box leads to. Both writes share companyOf for the values and
 * refused for the messages.
 */
#include "frmfuncom.h"

#include "funwin.h"

#include "banquets/masters.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/reportlaunch.h"
#include "desktop/ui.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace hotel {

using namespace banquets;
using formkit::make;

frmfuncom::frmfuncom(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmfuncom"));
    setWindowTitle(QStringLiteral("Company Information Entry"));
    // At the top of the main window's area, centred across it.
    setPlacement(Placement::TopCentre);
    auto* g = new QGridLayout(this);
    g->addWidget(heading(QStringLiteral("Company Entry (Marketing)"), this), 0, 0, 1, 3);
    const char* captions[] = {"Company ID: ", "Company Name:", "Company Address: ", "Contact No: ", "Contact Person: ",
                              "Remarks: "};
    for (int i = 0; i < 6; ++i) {
        // The widget names count from one while the array counts from zero: txt[0] is named "txt1"
        // and txt[5] "txt6".
        txt[i] = make<QLineEdit>(this, QByteArray("txt").append(QByteArray::number(i + 1)).constData());
        g->addWidget(new QLabel(QString::fromLatin1(captions[i]), this), i + 1, 0);
        g->addWidget(txt[i], i + 1, 1, 1, 2);
    }
    cmdNew = make<QPushButton>(this, "cmdNew", QStringLiteral("New"));
    cmdSave = make<QPushButton>(this, "cmdSave", QStringLiteral("Save"));
    cmdEdit = make<QPushButton>(this, "cmdEdit", QStringLiteral("Edit"));
    cmdCancel = make<QPushButton>(this, "cmdCancel", QStringLiteral("Cancel"));
    cmdReport = make<QPushButton>(this, "cmdReport", QStringLiteral("Company List"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));
    int c = 0;
    // The fields take grid rows 1 to 6, so the buttons start at row 7, three to a row: cmdCancel
    // has c = 3 and lands in row 8, column 0.
    for (QPushButton* b : {cmdNew, cmdSave, cmdEdit, cmdCancel, cmdReport, cmdClose})
        g->addWidget(b, 7 + c / 3, c % 3), ++c;
    onClick(cmdNew, this, &frmfuncom::cmdNew_Click);
    onClick(cmdSave, this, &frmfuncom::cmdSave_Click, QStringLiteral("The company could not be saved"));
    onClick(cmdEdit, this, &frmfuncom::cmdEdit_Click, QStringLiteral("The company could not be updated"));
    onClick(cmdCancel, this, &frmfuncom::cmdCancel_Click);
    onClick(cmdReport, this, &frmfuncom::cmdReport_Click);
    onSignal(cmdClose, &QPushButton::clicked, this, [this] { Unload(); });
    formkit::onEnter(txt[0], [this] {
        if (!txt[0]->text().isEmpty())
            setdata();
    });
    // The handlers below capture this array by value because they run after the constructor has
    // returned. Row i - 1 belongs to txt[i].
    const char* empties[][2] = {{"A company must have a name", "Company Name"},
                                {"A company must have an address", "Company address"}};
    for (int i : {1, 2})
        formkit::onEnter(txt[i], [this, i, empties] {
            if (txt[i]->text().isEmpty()) {
                ui::msgBox(QString::fromLatin1(empties[i - 1][0]), ui::Icon::None, QString::fromLatin1(empties[i - 1][1]));
                return;
            }
            txt[i]->setText(txt[i]->text().toUpper());
            txt[i + 1]->setFocus();
        });
    // These three may be left blank: Enter turns an empty box into "NIL". The last one has no next
    // box, so the test on i keeps the index inside txt and sends the focus to the button that
    // writes.
    for (int i : {3, 4, 5})
        formkit::onEnter(txt[i], [this, i] {
            if (txt[i]->text().isEmpty())
                txt[i]->setText(QStringLiteral("NIL"));
            if (i < 5)
                txt[i + 1]->setFocus();
            else
                (m_editing ? cmdEdit : cmdSave)->setFocus();
            txt[i]->setText(txt[i]->text().toUpper());
        });
}

void frmfuncom::Form_Load()
{
    loctxt(true);
    cmdSave->setEnabled(false);
}

// Disables the boxes, the ID box included. Their text stays readable to the code, so a saved
// record remains on show while locked.
void frmfuncom::loctxt(bool locked)
{
    for (QLineEdit* e : txt)
        e->setEnabled(!locked);
}

// Runs on Enter in a filled ID box. An unknown ID clears the box for another try and leaves the
// mode as it was. A found one fills the sheet and switches cmdEdit to writing.
void frmfuncom::setdata()
{
    const std::optional<RecordSet> rs = banquetCompany(db(), txt[0]->text());
    if (!rs) {
        ui::msgBox(QStringLiteral("No Company found with this ID"), ui::Icon::None, QStringLiteral("Try again"));
        txt[0]->clear();
        txt[0]->setFocus();
        return;
    }
    // Has to come before the setFocus below, since Qt gives no focus to a disabled widget.
    for (int i = 1; i < 6; ++i)
        txt[i]->setEnabled(true);
    // The order must match the boxes: "comname" goes to txt[1] and "rem" to txt[5].
    const char* cols[] = {"comname", "addr", "contno", "contper", "rem"};
    for (int i = 0; i < 5; ++i)
        txt[i + 1]->setText(rs->text(QString::fromLatin1(cols[i])));
    txt[1]->setFocus();
    txt[0]->setText(txt[0]->text().toUpper());
    // cmdEdit_Click uses this text as the key of the update, so it is held fixed from the lookup
    // on.
    txt[0]->setEnabled(false);
    cmdEdit->setText(QStringLiteral("Update"));
    m_editing = true;
}

// The cancel step must come first: it empties and locks all the boxes, turns Save off and New on,
// and would undo what follows it here.
void frmfuncom::cmdNew_Click()
{
    m_editing = false;
    cmdCancel_Click();
    // The likely id; the save draws its own.
    txt[0]->setText(proposeCompanyId(db()));
    for (int i = 1; i < 6; ++i)
        txt[i]->setEnabled(true);
    txt[1]->setFocus();
    cmdNew->setEnabled(false);
    cmdSave->setEnabled(true);
}

namespace {

// Takes the values in the member order of BanquetCompany. The ID is left out: a save gets it back
// in the result and an update passes it separately.
BanquetCompany companyOf(QLineEdit* const* txt)
{
    return {txt[1]->text(), txt[2]->text(), txt[3]->text(), txt[4]->text(), txt[5]->text()};
}

// The refusals Save and Update share; true when one was shown.
bool refused(const MasterResult& r, QLineEdit* const* txt)
{
    switch (r.kind) {
    case MasterResult::Incomplete:
        ui::msgBox(QStringLiteral("Please enter at least company name and address"), ui::Icon::None,
                   QStringLiteral("Incomplete Date"));
        txt[1]->setFocus();
        return true;
    case MasterResult::LongName:
        ui::msgBox(QStringLiteral("Company name should be within 70 characters"), ui::Icon::None,
                   QStringLiteral("Long Name"));
        txt[1]->setFocus();
        return true;
    case MasterResult::NameOverColumn:
        ui::msgBox(QStringLiteral("Company name should be within 150 characters"), ui::Icon::None,
                   QStringLiteral("Long Name"));
        txt[1]->setFocus();
        return true;
    case MasterResult::LongAddress:
        ui::msgBox(QStringLiteral("Company address should be within 250 characters"), ui::Icon::None,
                   QStringLiteral("Long Address"));
        txt[2]->setFocus();
        return true;
    case MasterResult::Exists:
        ui::msgBox(QStringLiteral("This company name already exist, please check the company list...!!!"),
                   ui::Icon::Information, QStringLiteral("Warning"));
        txt[1]->setFocus();
        return true;
    case MasterResult::NotFound:
        ui::msgBox(QStringLiteral("No Company found with this ID"), ui::Icon::None, QStringLiteral("Try again"));
        return true;
    // A kind not listed above counts as success, and the caller goes on to its success message. A
    // new refusal therefore needs its own case here.
    default: return false;
    }
}

}  // namespace

// A refusal leaves the boxes open with their text, so the user can correct it and save again.
// After a success the ID from the result replaces the proposed one.
void frmfuncom::cmdSave_Click()
{
    const MasterResult r = saveBanquetCompany(db(), companyOf(txt));
    if (refused(r, txt))
        return;
    txt[0]->setText(r.id);
    loctxt(true);
    ui::msgBox(QStringLiteral("The record have been saved successfully"), ui::Icon::None, QStringLiteral("Saved"));
    cmdSave->setEnabled(false);
    cmdNew->setEnabled(true);
    cmdNew->setFocus();
    m_editing = false;
}

// One button does two jobs, told apart by its caption. The first click empties the sheet and opens
// the ID box, and setdata then opens the other five and changes the caption. The second click
// writes and locks the sheet again.
void frmfuncom::cmdEdit_Click()
{
    if (cmdEdit->text() == QLatin1String("Edit")) {
        for (QLineEdit* e : txt)
            e->clear();
        txt[0]->setEnabled(true);
        txt[0]->setFocus();
        return;
    }
    const MasterResult r = updateBanquetCompany(db(), txt[0]->text(), companyOf(txt));
    if (refused(r, txt))
        return;
    ui::msgBox(QStringLiteral("Company information updated successfully"), ui::Icon::None, QStringLiteral("Updated"));
    loctxt(true);
    cmdEdit->setText(QStringLiteral("Edit"));
    m_editing = false;
}

// Puts the window back to its state after loading, with the boxes emptied as well. cmdNew_Click
// also uses it as its first step.
void frmfuncom::cmdCancel_Click()
{
    for (QLineEdit* e : txt)
        e->clear();
    loctxt(true);
    cmdEdit->setText(QStringLiteral("Edit"));
    cmdSave->setEnabled(false);
    cmdNew->setEnabled(true);
    cmdNew->setFocus();
    m_editing = false;
}

void frmfuncom::cmdReport_Click()
{
    BusyPointer busy;
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptcompanylist.rpt");
    // The whole query goes with the request, so the order of the printed list by company name is
    // set here.
    r.selection = QStringLiteral("SELECT * FROM tblfuncom ORDER BY comname ASC");
    r.windowTitle = QStringLiteral("Eompany List");
    report::ReportLaunch(r);
}

}  // namespace hotel
