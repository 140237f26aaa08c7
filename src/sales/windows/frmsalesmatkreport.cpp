/*
 * Offers five sales call reports over a date range, narrowed by a company or an executive box.
 * Choosing an option only shows, moves or hides those two boxes; Preview then turns the checked
 * option into a sales::CallReport and launches it with the dates, both box texts and the company
 * heading. The heading in m_heading is shared: a company pick sets it, and the company wise
 * preview looks it up again. Form_Load fills both boxes and the period, so it has to run before a
 * choice can be made.
 */
#include "frmsalesmatkreport.h"

#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace hotel {

frmSalesMATKReport::frmSalesMATKReport(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmSalesMATKReport"));
    setWindowTitle(QStringLiteral("Sales Report"));
    auto option = [this](const char* name, const char* caption) {
        auto* o = new QRadioButton(QString::fromUtf8(caption), this);
        o->setObjectName(QString::fromLatin1(name));
        return o;
    };
    OptAllCall = option("OptAllCall", "Company wise sales call report");
    OptionSalesCall = option("OptionSalesCall", "Sales call report");
    OptionSalesFollowUp = option("OptionSalesFollowUp", "Sales follow-up report");
    OptionSalesReportby = option("OptionSalesReportby", "Sales report by executive ");
    OptionSalesFollowupby = option("OptionSalesFollowupby", "Sales follow up by executive");
    cboCIName = new QComboBox(this);
    cboCIName->setObjectName(QStringLiteral("cboCIName"));
    cboUser = new QComboBox(this);
    cboUser->setObjectName(QStringLiteral("cboUser"));
    // Text may be typed into both boxes, but NoInsert keeps it out of the lists, so their entries
    // stay the ones read in Form_Load.
    for (QComboBox* c : {cboCIName, cboUser}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
    }
    // date1 and date2 point at the boxes inside m_period. Presetting the period in Form_Load
    // therefore changes the very dates that cmdview_Click reads.
    m_period = sales::makeReportPeriod(this);
    date1 = m_period.from;
    date2 = m_period.to;
    cmdview = new QPushButton(QStringLiteral("&Preview"), this);
    cmdview->setObjectName(QStringLiteral("cmdview"));
    cmdExit = new QPushButton(QStringLiteral("&Close"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));

    // The grid is kept in m_options because showUserBox later asks it for an option's row. Options
    // stand in column 0 and their boxes in column 1.
    auto* grid = m_options = new QGridLayout;
    grid->addWidget(OptAllCall, 0, 0);
    grid->addWidget(cboCIName, 0, 1);
    grid->addWidget(OptionSalesCall, 1, 0);
    grid->addWidget(OptionSalesFollowUp, 2, 0);
    grid->addWidget(OptionSalesReportby, 3, 0);
    grid->addWidget(cboUser, 3, 1);
    grid->addWidget(OptionSalesFollowupby, 4, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdview);
    buttons->addWidget(cmdExit);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(grid);
    lay->addLayout(m_period.row);
    lay->addLayout(buttons);

    onSignal(OptAllCall, &QRadioButton::clicked, this, guardedCall(this, &frmSalesMATKReport::OptAllCall_Click));
    onSignal(OptionSalesCall, &QRadioButton::clicked, this, guardedCall(this, &frmSalesMATKReport::OptionSalesCall_Click));
    onSignal(OptionSalesFollowUp, &QRadioButton::clicked, this,
            guardedCall(this, &frmSalesMATKReport::OptionSalesFollowUp_Click));
    onSignal(OptionSalesReportby, &QRadioButton::clicked, this,
            guardedCall(this, &frmSalesMATKReport::OptionSalesReportby_Click));
    onSignal(OptionSalesFollowupby, &QRadioButton::clicked, this,
            guardedCall(this, &frmSalesMATKReport::OptionSalesFollowupby_Click));
    formkit::onPick(cboCIName, guardedCall(this, &frmSalesMATKReport::cboCIName_Click));
    onClick(cmdview, this, &frmSalesMATKReport::cmdview_Click);
    onClick(cmdExit, this, &frmSalesMATKReport::cmdExit_Click);
}

void frmSalesMATKReport::Form_Load()
{
    CenterForm(this, 0);
    // setChecked emits toggled but not clicked, so OptAllCall_Click does not run here. That is why
    // the user box is hidden by hand on the next line.
    OptAllCall->setChecked(true);
    cboUser->hide();
    cboUser->clear();
    cboUser->addItems(sales::salesExecutives(db()));
    // Index -1 blanks the box; otherwise the first executive added would already stand in it as if
    // chosen.
    cboUser->setCurrentIndex(-1);
    cboCIName->clear();
    const RecordSet rs = db().query(QStringLiteral("SELECT IdName FROM MKTVendors ORDER BY IdName"));
    for (const RecordRow& row : rs.each())
        cboCIName->addItem(row.text("IdName"));
    cboCIName->setCurrentIndex(-1);
    sales::presetReportPeriod(m_period, G().BusinessDate);
}

void frmSalesMATKReport::OptAllCall_Click()
{
    cboCIName->show();
    formkit::emptyList(cboCIName);
    cboCIName->setFocus();
    cboUser->hide();
}

// Hiding the box keeps its text, and cmdview_Click still passes that text on along with the report
// kind.
void frmSalesMATKReport::OptionSalesCall_Click() { cboCIName->hide(); }

void frmSalesMATKReport::OptionSalesFollowUp_Click() { cboCIName->hide(); }

void frmSalesMATKReport::showUserBox(QRadioButton* beside)
{
    // The one user box moves to the executive option chosen.
    int row = 0, col = 0, rows = 0, cols = 0;
    // The option must lie in m_options for its row to be found: OptionSalesReportby gives row 3,
    // OptionSalesFollowupby row 4.
    m_options->getItemPosition(m_options->indexOf(beside), &row, &col, &rows, &cols);
    // Adding a widget that is already laid out takes it from its old cell first, so the box moves
    // and is not shown twice.
    m_options->addWidget(cboUser, row, 1);
    cboCIName->hide();
    cboUser->show();
    formkit::emptyList(cboUser);
    cboUser->setFocus();
}

void frmSalesMATKReport::OptionSalesReportby_Click() { showUserBox(OptionSalesReportby); }

void frmSalesMATKReport::OptionSalesFollowupby_Click() { showUserBox(OptionSalesFollowupby); }

void frmSalesMATKReport::cboCIName_Click()
{
    const QString name = cboCIName->currentText();
    if (name.isEmpty())
        return;
    sales::CompanyHeading h;
    // When no heading is found, m_heading keeps its earlier value; the company wise preview does
    // not rely on it and looks the name up again.
    if (sales::companyHeading(db(), name, h))
        m_heading = h;
}

void frmSalesMATKReport::cmdview_Click()
{
    // The options share one parent, so Qt lets at most one be checked and the order of these tests
    // does not matter. With none checked nothing is launched.
    sales::CallReport which;
    if (OptAllCall->isChecked())
        which = sales::CallReport::CompanyWise;
    else if (OptionSalesCall->isChecked())
        which = sales::CallReport::SalesCall;
    else if (OptionSalesFollowUp->isChecked())
        which = sales::CallReport::FollowUp;
    else if (OptionSalesReportby->isChecked())
        which = sales::CallReport::ByExecutive;
    else if (OptionSalesFollowupby->isChecked())
        which = sales::CallReport::FollowUpByExecutive;
    else
        return;
    BusyPointer busy;
    if (which == sales::CallReport::CompanyWise) {
        // The heading is the company whose calls are printed: one picked
        // earlier and then typed over would head another company's calls.
        sales::CompanyHeading h;
        // A text that matches no company gives an empty heading. The other report kinds skip this
        // lookup and pass m_heading as it last stood.
        m_heading = sales::companyHeading(db(), cboCIName->currentText(), h) ? h : sales::CompanyHeading{};
    }
    report::ReportLaunch(CrystalReport1, sales::callReportRequest(which, date1->date(), date2->date(),
                                                                  cboCIName->currentText(), cboUser->currentText(),
                                                                  m_heading));
}

void frmSalesMATKReport::cmdExit_Click() { Unload(); }

}  // namespace hotel
