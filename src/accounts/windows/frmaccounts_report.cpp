/*
 * A window for choosing one of several accounts reports, giving its dates or names, and showing it
 * or exporting a workbook. The constructor builds and wires the controls once; Form_Load sets the
 * opening state, with the inputs hidden, Show disabled, and the dates and lists filled. Clicking a
 * report option runs option_Click, which shows the inputs that report needs and enables Show.
 * cmdShow_Click then finds the checked option and launches its request. Hidden inputs keep their
 * values, so a date set for one report is still there for the next one.
 */
#include "frmaccounts_report.h"
#include "core/businessdate.h"

#include "ledgerpieces.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace hotel {

using namespace formkit;
using namespace accounts::pieces;

frmAccounts_Report::frmAccounts_Report(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmAccounts_Report"));
    setWindowTitle(QStringLiteral("Accounts Related Reports"));
    // At the top of the main window, centred across it.
    setPlacement(Placement::TopCentre);
    optDailyTran = make<QRadioButton>(this, "optDailyTran", QStringLiteral("TRANSACTION REPORT"));
    optDailyLedger = make<QRadioButton>(this, "optDailyLedger", QStringLiteral("LEDGER REPORT (CURRENT)"));
    OptPrevious = make<QRadioButton>(this, "OptPrevious", QStringLiteral("LEDGER REPORT (PREVIOUS)"));
    optCompanyLedger = make<QRadioButton>(this, "optCompanyLedger", QStringLiteral("LEDGER NAME WISE (AMOUNT)"));
    OptAdjustment = make<QRadioButton>(this, "OptAdjustment", QStringLiteral("LEDGER NAME WISE (ADJUSTMENT)"));
    OptLedgerNew = make<QRadioButton>(this, "OptLedgerNew", QStringLiteral("LEDGER REPORT NEW"));
    OptSummaryCash = make<QRadioButton>(this, "OptSummaryCash", QStringLiteral("SUMMARY CASH"));
    OpComGrWise = make<QRadioButton>(this, "OpComGrWise", QStringLiteral("LEDGER NAME GROUP WISE"));
    optLedgerSpecial = make<QRadioButton>(this, "optLedgerSpecial", QStringLiteral("BOOKING AGENT ADVANCE REPORT"));
    Label1 = make<QLabel>(this, "Label1", QStringLiteral("1st Date"));
    Label2 = make<QLabel>(this, "Label2", QStringLiteral("To"));
    Label3 = make<QLabel>(this, "Label3", QStringLiteral("LEDGER NAME"));
    Label4 = make<QLabel>(this, "Label4", QStringLiteral("2nd Date"));
    DTPicker1 = dateBox(this, "DTPicker1");
    DTPicker2 = dateBox(this, "DTPicker2");
    DTPdate = dateBox(this, "DTPdate");
    dtpLedger = dateBox(this, "dtpLedger");
    cboCompany = make<QComboBox>(this, "cboCompany");
    // Editable, so the name handed to the statement may be one that is not in the list; cboLedger
    // allows only its own entries.
    cboCompany->setEditable(true);
    cboLedger = make<QComboBox>(this, "cboLedger");
    chkComplementary = make<QCheckBox>(this, "chkComplementary", QStringLiteral("Complimentary"));
    FramePara = make<QGroupBox>(this, "FramePara");
    // Radio buttons with the same parent exclude one another. Inside their own frame these two do
    // so without clearing the report choice, and the order options in Frame1 work the same way.
    OptByDate = make<QRadioButton>(FramePara, "OptByDate", QStringLiteral("By Date"));
    OptAll = make<QRadioButton>(FramePara, "OptAll", QStringLiteral("All"));
    auto* fp = new QHBoxLayout(FramePara);
    fp->addWidget(OptByDate);
    fp->addWidget(OptAll);
    Frame1 = make<QGroupBox>(this, "Frame1", QStringLiteral("     ORDER BY"));
    optTotal = make<QRadioButton>(Frame1, "optTotal", QStringLiteral("Amount"));
    optComName = make<QRadioButton>(Frame1, "optComName", QStringLiteral("Name"));
    optComCode = make<QRadioButton>(Frame1, "optComCode", QStringLiteral("Code"));
    auto* f1 = new QHBoxLayout(Frame1);
    for (QRadioButton* o : {optTotal, optComName, optComCode})
        f1->addWidget(o);
    cmdShow = make<QPushButton>(this, "cmdShow", QStringLiteral("&Show"));
    cmdExport = make<QPushButton>(this, "cmdExport", QStringLiteral("&Export"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("&Close"));

    auto* g = new QGridLayout(this);
    auto* options = new QButtonGroup(this);
    int r = 0;
    for (QRadioButton* o : {optDailyTran, optDailyLedger, OptPrevious, optCompanyLedger, OptAdjustment, OptLedgerNew,
                            OptSummaryCash, OpComGrWise, optLedgerSpecial}) {
        options->addButton(o);
        g->addWidget(o, r++, 0);
        // The clicked signal comes from the user's click and not from setChecked, so the option
        // that loses its check does not run the handler as well.
        onSignal(o, &QRadioButton::clicked, this, [this, o] { option_Click(o); });
    }
    g->addWidget(Label1, 0, 1);
    g->addWidget(DTPicker1, 0, 2);
    g->addWidget(Label2, 1, 1);
    g->addWidget(Label4, 2, 1);
    g->addWidget(DTPicker2, 2, 2);
    g->addWidget(DTPdate, 3, 2);
    g->addWidget(dtpLedger, 4, 2);
    g->addWidget(Label3, 5, 1);
    g->addWidget(cboCompany, 5, 2);
    g->addWidget(cboLedger, 6, 2);
    g->addWidget(chkComplementary, 7, 2);
    g->addWidget(FramePara, 8, 2);
    g->addWidget(Frame1, 9, 2);
    // Nine options used rows 0 to 8, so r is 9 here. Frame1 sits in row 9, column 2 too, the cell
    // of cmdClose, and the two would overlap if the frame were shown.
    g->addWidget(cmdShow, r, 0);
    g->addWidget(cmdExport, r, 1);
    g->addWidget(cmdClose, r, 2);
    onSignal(OptByDate, &QRadioButton::clicked, this, [this] {
        DTPicker1->setEnabled(true);
        DTPicker2->setEnabled(true);
    });
    onSignal(OptAll, &QRadioButton::clicked, this, [this] {
        DTPicker1->setEnabled(false);
        DTPicker2->setEnabled(false);
    });
    // The order options only open Show: no report reads them, and their
    // frame stays hidden.
    for (QRadioButton* o : {optTotal, optComName, optComCode})
        onSignal(o, &QRadioButton::clicked, this, [this] { cmdShow->setEnabled(true); });
    onClick(cmdShow, this, &frmAccounts_Report::cmdShow_Click);
    onClick(cmdExport, this, &frmAccounts_Report::cmdExport_Click, QStringLiteral("The workbook could not be written"));
    onClick(cmdClose, this, &frmAccounts_Report::cmdClose_Click);
}

void frmAccounts_Report::Form_Load()
{
    // OpComGrWise and optLedgerSpecial are report choices rather than inputs. Hidden here, they
    // are out of the user's reach, and the table in option_Click does not bring them back.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, Label4, DTPicker1, DTPicker2, Frame1,
                                                      cboCompany, cboLedger, chkComplementary, FramePara, OpComGrWise,
                                                      optLedgerSpecial})
        w->hide();
    OptAll->setChecked(true);
    // No report is chosen yet, so Show would have nothing to launch.
    cmdShow->setEnabled(false);
    // The pickers start from this stored date, while Show and Export pass G().BusinessDate as the
    // current day. Keep the two apart when changing either.
    m_businessDate = storedBusinessDate(db(), G().BusinessDate);
    DTPicker1->setDate(m_businessDate);
    DTPicker2->setDate(m_businessDate);
    dtpLedger->setDate(m_businessDate);
    // The previous ledger starts one day back: a business date of 1 March 2024 gives 29 February
    // 2024.
    DTPdate->setDate(m_businessDate.addDays(-1));
    prcFillAccountLists();
}

void frmAccounts_Report::prcFillAccountLists()
{
    cboCompany->clear();
    const RecordSet names = db().query(QStringLiteral("SELECT CA_NAME FROM ca_list WHERE CA_NO NOT IN ('0') ORDER BY CA_NAME"));
    for (const RecordRow& r : names.each())
        cboCompany->addItem(r.text("CA_NAME"));
    // A combo box selects the first item added to it by itself; -1 undoes that, so no account is
    // preselected.
    cboCompany->setCurrentIndex(-1);
    const RecordSet ledgers =
        db().query(QStringLiteral("SELECT DISTINCT CA_LEDGER FROM vwCityLedger WHERE CA_LEDGER IS NOT NULL ORDER BY CA_LEDGER"));
    // Returns before the clear, so a list filled earlier survives. On a first load the box stays
    // empty, without even the ALL entry.
    if (ledgers.isEmpty())
        return;
    cboLedger->clear();
    cboLedger->addItem(QStringLiteral("ALL"));
    for (const RecordRow& r : ledgers.each())
        cboLedger->addItem(r.text("CA_LEDGER"));
    // ALL was added first, so index 0 makes it the default.
    cboLedger->setCurrentIndex(0);
}

void frmAccounts_Report::option_Click(QRadioButton* o)
{
    // Sends no clicked signal, so the handler cannot call itself again.
    o->setChecked(true);
    cmdShow->setEnabled(true);
    // S shown, H hidden, '-' left as the previous choice left it: labels 1, 2
    // and 4, label 3, the range, DTPdate, dtpLedger, cboCompany, cboLedger,
    // chkComplementary, FramePara.
    struct Look { QRadioButton* option; const char* marks; QWidget* focus; };
    // Each string needs nine marks, one per entry of targets; a shorter one would be read past its
    // end. For OptPrevious, "HH-SHHHHH" hides all the labels, leaves the range pickers as they
    // were, shows DTPdate and hides the rest, and the focus goes to DTPdate.
    const Look looks[] = {{optDailyTran, "SHSHHHHHH", nullptr},
                          {optDailyLedger, "SHSHHHSSS", cboLedger},
                          {OptPrevious, "HH-SHHHHH", DTPdate},
                          {optCompanyLedger, "SSSHHSHHH", cboCompany},
                          {OptAdjustment, "SSSHHSHHH", cboCompany},
                          {OptLedgerNew, "HH-HSHHHH", dtpLedger},
                          {OptSummaryCash, "SHS--H---", nullptr},
                          {OpComGrWise, "SHSH-HH-H", nullptr},
                          {optLedgerSpecial, "HHH--H---", nullptr}};
    // The order here must match the marks. Widgets in one inner list share a mark, so the two
    // range pickers appear and vanish together.
    const QList<QList<QWidget*>> targets = {{Label1, Label2, Label4}, {Label3}, {DTPicker1, DTPicker2}, {DTPdate},
                                            {dtpLedger}, {cboCompany}, {cboLedger}, {chkComplementary}, {FramePara}};
    for (const Look& l : looks) {
        if (l.option != o)
            continue;
        for (int i = 0; i < targets.size(); ++i)
            if (l.marks[i] != '-')
                for (QWidget* w : targets[i])
                    w->setVisible(l.marks[i] == 'S');
        // Comes after the visibility loop, since a widget still hidden would not get the focus at
        // once. Options with a null focus leave it where it is.
        if (l.focus)
            l.focus->setFocus();
    }
    Frame1->hide();
}

void frmAccounts_Report::cmdShow_Click()
{
    // Lives until the method returns, so it spans both the building of the request and its launch.
    BusyPointer busy;
    const QDate from = DTPicker1->date(), to = DTPicker2->date(), day = G().BusinessDate;
    Database& d = db();
    // The options exclude one another, so at most one branch runs. Each branch reads only inputs
    // that its row in option_Click shows; a new report needs a branch here and a row there.
    if (optDailyTran->isChecked())
        launch(accounts::dailyTransactionReport(d, from, to));
    else if (optDailyLedger->isChecked())
        launch(accounts::currentLedgerReport(d, cboLedger->currentText(), chkComplementary->isChecked(), from, to, day));
    else if (OptPrevious->isChecked())
        launch(accounts::previousLedgerReport(DTPdate->date()));
    else if (optCompanyLedger->isChecked())
        launch(accounts::statementReport(d, cboCompany->currentText(), from, to, day));
    else if (OptAdjustment->isChecked())
        launch(accounts::adjustmentReport(from, to));
    else if (OptLedgerNew->isChecked())
        launch(accounts::dateWiseLedgerReport(d, dtpLedger->date()));
    else if (OptSummaryCash->isChecked())
        launch(accounts::cashSummaryReport(d, from, to));
    else if (OpComGrWise->isChecked())
        launch(accounts::groupWiseReport(from, to));
}

void frmAccounts_Report::cmdExport_Click()
{
    // Whatever is not the transaction or the current ledger report counts as a statement, and so
    // does no choice at all, because Form_Load leaves Export enabled.
    const accounts::WorkbookKind k = optDailyTran->isChecked() ? accounts::WorkbookKind::Transaction
        : optDailyLedger->isChecked()                          ? accounts::WorkbookKind::CurrentBalance
                                                               : accounts::WorkbookKind::Statement;
    accounts::exportWorkbook(db(), k, cboCompany->currentText(), DTPicker1->date(), DTPicker2->date(),
                             G().BusinessDate);
    // An exception from exportWorkbook skips this message, so the folder is named only after the
    // export has returned.
    ui::msgBox(QStringLiteral("Export path is '") + accounts::exportFolder(db()), ui::Icon::Information,
               QStringLiteral("Message"));
}

void frmAccounts_Report::cmdClose_Click() { Unload(); }

}  // namespace hotel
