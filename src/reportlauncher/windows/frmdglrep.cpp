/*
 * Builds the previous-guest window, fills its dates and name lists on load, and turns the controls
 * into one report request when Preview is clicked. The option clicks only decide which combo box
 * shows; Preview reads the options again to decide whose text goes into the request. The widgets
 * therefore hold the whole state, and nothing else has to be kept in step with them. Form_Load
 * relies on the widgets the constructor has made.
 */
#include "frmdglrep.h"
#include "core/businessdate.h"

#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/reportlaunch.h"
#include "reportlauncher/guestlists.h"
#include "reportlauncher/windows/deskui.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace hotel {

using formkit::named;

namespace {

// "NILL" first, then the distinct values of a list, in ascending order; a
// list that finds nothing keeps what the box has.
void fillList(QComboBox* box, const QString& sql)
{
    const RecordSet rs = db().query(sql);
    // The return comes before clear(), so a read without rows leaves the earlier entries in place.
    // A read of three names leaves four entries, with "NILL" at index 0.
    if (rs.isEmpty())
        return;
    box->clear();
    box->addItem(QStringLiteral("NILL"));
    // The list's entries are the read's one column, whatever it is named.
    for (const RecordRow& row : rs.each())
        box->addItem(variantText(row.field(0)));
    // Offered, not chosen: the box shows no "NILL" until the clerk picks it.
    formkit::emptyList(box);
}

}  // namespace

frmdglrep::frmdglrep(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmdglrep"));
    setWindowTitle(QStringLiteral("Daily Guest List"));
    DT1 = formkit::dateBox(this, "DT1");
    DT2 = formkit::dateBox(this, "DT2");
    auto* frame = new QGroupBox(QStringLiteral("Previous Guest List"), this);
    OptAll = named(new QRadioButton(QStringLiteral("All"), frame), "OptAll");
    OptCompany = named(new QRadioButton(QStringLiteral("Company"), frame), "OptCompany");
    OptNationality = named(new QRadioButton(QStringLiteral("Country"), frame), "OptNationality");
    auto* group = new QButtonGroup(this);
    for (QRadioButton* o : {OptAll, OptCompany, OptNationality}) {
        group->addButton(o);
        o->setToolTip(QStringLiteral("Select a Company, Then Click Preview"));
    }
    // Checking a button in code emits no clicked(), so OptAll_Click does not run at start. That is
    // why the loop below hides both boxes itself.
    OptAll->setChecked(true);
    cboCompany = named(new QComboBox(this), "cboCompany");
    cboNationality = named(new QComboBox(this), "cboNationality");
    for (QComboBox* c : {cboCompany, cboNationality}) {
        c->setEditable(true);
        // A typed name is not added to the entries when Enter is pressed, but currentText() still
        // returns it, so Preview can use a name the list lacks.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->hide();
    }
    cmdPreview = formkit::button(this, "cmdPreview", "&Preview");
    cmdClose = formkit::button(this, "cmdClose", "&Close");
    CrystalReport1.setWindowTitle(QStringLiteral("Previous Daily Guest List"));

    auto* dates = new QHBoxLayout;
    dates->addWidget(DT1);
    dates->addWidget(new QLabel(QStringLiteral("To"), this));
    dates->addWidget(DT2);
    auto* options = new QHBoxLayout(frame);
    for (QRadioButton* o : {OptAll, OptCompany, OptNationality})
        options->addWidget(o);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(heading(QStringLiteral("Additional Daily Guest Lists"), this));
    lay->addLayout(dates);
    lay->addWidget(frame);
    lay->addWidget(cboCompany);
    lay->addWidget(cboNationality);
    lay->addLayout(reportdesk::buttonRow({cmdPreview, cmdClose}));

    onSignal(OptAll, &QRadioButton::clicked, this, &frmdglrep::OptAll_Click);
    onSignal(OptCompany, &QRadioButton::clicked, this, &frmdglrep::OptCompany_Click);
    onSignal(OptNationality, &QRadioButton::clicked, this, &frmdglrep::OptNationality_Click);
    onClick(cmdPreview, this, &frmdglrep::cmdPreview_Click);
    onClick(cmdClose, this, &frmdglrep::cmdClose_Click);
}

void frmdglrep::Form_Load()
{
    // The stored business date, which a day close elsewhere may have moved on.
    const QDate stored = storedBusinessDate(db());
    // Both ends start on the same day, so an untouched window asks for that single date.
    DT1->setDate(stored);
    DT2->setDate(stored);
    fillList(cboCompany, QStringLiteral("SELECT DISTINCT FullName FROM MKTVendors WHERE FullName IS NOT NULL ORDER BY FullName"));
    fillList(cboNationality, QStringLiteral("SELECT DISTINCT Nat FROM tblCountry WHERE Nat IS NOT NULL ORDER BY Nat"));
}

void frmdglrep::OptAll_Click()
{
    cboCompany->hide();
    cboNationality->hide();
}

void frmdglrep::OptCompany_Click()
{
    cboCompany->show();
    // clicked also fires when the option is already checked, so clicking "Company" again drops the
    // name chosen or typed before. The entries that fillList added stay.
    formkit::emptyList(cboCompany);
    cboNationality->hide();
    cboCompany->setFocus();
}

void frmdglrep::OptNationality_Click()
{
    cboNationality->show();
    formkit::emptyList(cboNationality);
    cboCompany->hide();
    cboNationality->setFocus();
}

void frmdglrep::cmdPreview_Click()
{
    reportdesk::PreviousGuestInput in;
    in.first = DT1->date();
    in.last = DT2->date();
    // With "All" checked neither branch runs, and category and name keep the defaults of
    // PreviousGuestInput. The text of a hidden box is never read, so a company picked earlier does
    // not narrow a list by country.
    if (OptCompany->isChecked()) {
        in.category = reportdesk::GuestCategory::Company;
        in.name = cboCompany->currentText();
    } else if (OptNationality->isChecked()) {
        in.category = reportdesk::GuestCategory::Country;
        in.name = cboNationality->currentText();
    }
    report::ReportLaunch(CrystalReport1, reportdesk::previousGuestList(db(), in));
}

void frmdglrep::cmdClose_Click() { Unload(); }

}  // namespace hotel
