/*
 * Builds a parameter window for the exchange report and launches the report from what is set in
 * it. Form_Load puts the business date into both pickers and fills the currency list, and
 * applyPreset can then change the choices for an opener. The two option handlers keep the currency
 * box shown only while a single currency is wanted. Command2_Click reads the widgets afresh at
 * each press, so no copy of the choices is kept between runs.
 */
#include "frmcurrencyreport.h"

#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "reportengine/report.h"
#include "exchange/exchangereport.h"
#include "exchange/exchangevalues.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace hotel {

using formkit::make;

frmCurrencyReport::frmCurrencyReport(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmCurrencyReport"));
    setWindowTitle(QStringLiteral("Parameter"));
    date1st = make<QDateEdit>(this, "date1st");
    date2nd = make<QDateEdit>(this, "date2nd");
    for (QDateEdit* d : {date1st, date2nd}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(longDateFormat());
    }
    auto* frame = make<QGroupBox>(this, "FrameCondition", QStringLiteral("Condition"));
    OptionAll = make<QRadioButton>(frame, "OptionAll", QStringLiteral("All"));
    OptionConditional = make<QRadioButton>(frame, "OptionConditional", QStringLiteral("Currency Wise"));
    cboCurrencyName1 = make<QComboBox>(frame, "cboCurrencyName1");
    cboCurrencyName1->setEditable(true);
    // Text typed here and confirmed with Enter stays in the edit line and is not added as a list
    // entry.
    cboCurrencyName1->setInsertPolicy(QComboBox::NoInsert);
    // Hidden to match OptionAll, which is checked below; the option handlers change the two
    // together from then on.
    cboCurrencyName1->setVisible(false);
    auto* fl = new QVBoxLayout(frame);
    fl->addWidget(OptionAll);
    fl->addWidget(OptionConditional);
    fl->addWidget(cboCurrencyName1);
    OptionAll->setChecked(true);
    cmdLastDate = make<QPushButton>(this, "cmdLastDate", QStringLiteral("&Last Date"));
    Command2 = make<QPushButton>(this, "Command2", QStringLiteral("&Ok"));
    Command1 = make<QPushButton>(this, "Command1", QStringLiteral("&Close"));
    auto* lay = new QVBoxLayout(this);
    auto* dates = new QHBoxLayout;
    dates->addWidget(new QLabel(QStringLiteral("Date between"), this));
    dates->addWidget(date1st);
    dates->addWidget(new QLabel(QStringLiteral("To"), this));
    dates->addWidget(date2nd);
    lay->addLayout(dates);
    lay->addWidget(frame);
    auto* row = new QHBoxLayout;
    for (QPushButton* b : {cmdLastDate, Command2, Command1})
        row->addWidget(b);
    lay->addLayout(row);
    // The clicked signal comes from the user's click, not from setChecked, so the handlers can
    // check their own button without being called again. It also means a button checked by code
    // must have its handler called directly.
    onSignal(OptionAll, &QRadioButton::clicked, this, guardedCall(this, &frmCurrencyReport::OptionAll_Click));
    onSignal(OptionConditional, &QRadioButton::clicked, this,
            guardedCall(this, &frmCurrencyReport::OptionConditional_Click));
    onClick(cmdLastDate, this, &frmCurrencyReport::cmdLastDate_Click);
    onClick(Command2, this, &frmCurrencyReport::Command2_Click);
    onClick(Command1, this, &frmCurrencyReport::Command1_Click);
}

void frmCurrencyReport::Form_Load()
{
    resize(351, 257);   // 5265 x 3855 twips
    CenterForm(this, 0);
    date1st->setDate(G().BusinessDate);
    date2nd->setDate(G().BusinessDate);
    RecordSet rs = db().query(QStringLiteral("SELECT CurRemarks FROM Currency ORDER BY CurRemarks"));
    for (const RecordRow& r : rs.each())
        cboCurrencyName1->addItem(r.text("CurRemarks"));
    // Filled, the list holds no description until the clerk picks or types
    // one: one put there by the filling came before what he typed.
    formkit::emptyList(cboCurrencyName1);
}

void frmCurrencyReport::applyPreset(const QVariantMap& how)
{
    // The general preset goes first; the handlers then bring the currency box into line with the
    // ticked option. Should the list name both options, the later one wins.
    formkit::applyPreset(this, how);
    // A ticked option also shows or hides its currency box.
    for (const QString& t : how.value(QStringLiteral("ticked")).toStringList()) {
        if (t == QLatin1String("OptionAll"))
            OptionAll_Click();
        else if (t == QLatin1String("OptionConditional"))
            OptionConditional_Click();
    }
}

void frmCurrencyReport::OptionAll_Click()
{
    OptionAll->setChecked(true);
    cboCurrencyName1->setVisible(false);
}

void frmCurrencyReport::OptionConditional_Click()
{
    OptionConditional->setChecked(true);
    cboCurrencyName1->setVisible(true);
    // A preset may run before the window is shown, and then the focus is left alone.
    if (isVisible())
        cboCurrencyName1->setFocus();
}

void frmCurrencyReport::cmdLastDate_Click()
{
    // Counted from the business date, not from the pickers, so a second press changes nothing:
    // with 1 March 2023 as business date, both show 28 February each time.
    date1st->setDate(G().BusinessDate.addDays(-1));
    date2nd->setDate(G().BusinessDate.addDays(-1));
}

void frmCurrencyReport::Command2_Click()
{
    BusyPointer busy;
    const QDate from = date1st->date(), to = date2nd->date();
    // The totals are asked for by dates alone; the chosen currency goes only into the selection
    // below.
    const QVector<exchange::CategoryTotal> totals = exchange::categoryTotals(db(), from, to);
    const QString description = cboCurrencyName1->currentText();
    // A null pointer stands for all currencies, so text left in the hidden box has no effect under
    // OptionAll.
    const exchange::Selection s =
        exchange::reportSelection(from, to, OptionConditional->isChecked() ? &description : nullptr);
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptCurrencyReport.rpt");
    r.selection = s.sql;
    r.params = s.params;
    r.formula(QStringLiteral("forTitle"), exchange::reportTitle(from, to));
    // The totals are matched to the categories by position: totals[i] must belong to
    // categories()[i], and there must be at least as many of them.
    for (int i = 0; i < exchange::categories().size(); ++i) {
        r.formula(exchange::categories()[i].foreignFormula, exchange::plainNumber(totals[i].foreign));
        r.formula(exchange::categories()[i].takaFormula, exchange::plainNumber(totals[i].taka));
    }
    r.windowTitle = QStringLiteral("Exchange Report...");
    report::ReportLaunch(r);
}

void frmCurrencyReport::Command1_Click() { Unload(); }

}  // namespace hotel
