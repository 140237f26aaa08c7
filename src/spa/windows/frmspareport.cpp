/*
 * Builds the SPA report window and turns its controls into print requests. The constructor makes
 * one radio button for each entry of spa::spaReportOptions() and lays them out, and Form_Load then
 * sets the dates and the item list. A click and a double-click both look the option up in that
 * same list, and its singleClick flag decides which of the two reaches launch(). From there the
 * boxes' values go through spa::spaReport to report::ReportLaunch. The duplicate bill takes a
 * separate path and needs only its bill number.
 */
#include "frmspareport.h"

#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/reportlaunch.h"
#include "desktop/ui.h"
#include "spa/spareports.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace hotel {

using formkit::make;

frmSPAreport::frmSPAreport(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmSPAreport"));
    setWindowTitle(QStringLiteral("ACCOUNTING REPORTS"));
    auto* g = new QGridLayout(this);
    g->addWidget(heading(QStringLiteral("SPA REPORT"), this), 0, 0, 1, 2);
    g->addWidget(heading(QStringLiteral("SUMMARY REPORT"), this), 0, 2, 1, 2);
    txtFdate = make<QDateEdit>(this, "txtFdate");
    txtLdate = make<QDateEdit>(this, "txtLdate");
    dat1 = make<QDateEdit>(this, "dat1");
    for (QDateEdit* d : {txtFdate, txtLdate, dat1})
        d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    g->addWidget(new QLabel(QStringLiteral("Date Between"), this), 1, 0);
    g->addWidget(txtFdate, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("TO"), this), 2, 0);
    g->addWidget(txtLdate, 2, 1);
    cmdLastDate = make<QPushButton>(this, "cmdLastDate", QStringLiteral("&Last Date"));
    g->addWidget(cmdLastDate, 3, 1);
    auto* group = new QButtonGroup(this);
    // Each side keeps its next free row: the left starts at 4 because rows 0 to 3 hold the
    // heading, the two dates and Last Date.
    int left = 4, right = 2;
    g->addWidget(new QLabel(QStringLiteral("Reporting Date :"), this), right, 2);
    g->addWidget(dat1, right++, 3);
    for (const spa::ReportOption& o : spa::spaReportOptions()) {
        QRadioButton* b = make<QRadioButton>(this, o.control.toLatin1().constData(), o.caption);
        group->addButton(b);
        options.insert(o.control, b);
        // Copied because the lambdas below capture it by value and run long after this loop's `o`
        // is gone.
        const QString control = o.control;
        b->installEventFilter(new formkit::EventHook(b, QEvent::MouseButtonDblClick, [this, control](QEvent*) {
            ui::guarded([&] { option_DblClick(control); });
            return true;
        }));
        onSignal(b, &QRadioButton::clicked, this, [this, control] { ui::guarded([&] { option_Click(control); }); });
        const bool panel = control == QLatin1String("OptSPAAll") || control == QLatin1String("OptMenuPrint");
        if (panel) {
            g->addWidget(b, right++, 2, 1, 2);
        } else {
            b->setToolTip(QStringLiteral("Double Click to Open Report"));
            g->addWidget(b, left++, 0, 1, 2);
        }
    }
    cboItemName = make<QComboBox>(this, "cboItemName");
    cboItemName->setEditable(true);
    // A typed name is not added to the list, yet launch() still passes it on through
    // currentText().
    cboItemName->setInsertPolicy(QComboBox::NoInsert);
    g->addWidget(cboItemName, left++, 0, 1, 2);
    txtDuplicate = make<QLineEdit>(this, "txtDuplicate");
    g->addWidget(new QLabel(QStringLiteral("Bill Number :"), this), right, 2);
    g->addWidget(txtDuplicate, right++, 3);
    cmdShow = make<QPushButton>(this, "cmdShow", QStringLiteral("&Show"));
    g->addWidget(cmdShow, right++, 3);
    Command1 = make<QPushButton>(this, "Command1", QStringLiteral("&Close"));
    // Both counters already point past their last used row, so the larger one clears both sides:
    // with left at 12 and right at 8, Close goes in row 12.
    g->addWidget(Command1, std::max(left, right), 3);

    onClick(cmdLastDate, this, &frmSPAreport::cmdLastDate_Click);
    onClick(cmdShow, this, &frmSPAreport::cmdShow_Click, QStringLiteral("The bill could not be printed"));
    onClick(Command1, this, &frmSPAreport::Command1_Click);
    formkit::onKey(txtDuplicate, [this](QKeyEvent* k) {
        if (!formkit::isEnter(k))
            return false;
        cmdShow->setFocus();
        return true;
    });
}

void frmSPAreport::Form_Load()
{
    move(0, 0);
    for (QDateEdit* d : {txtFdate, txtLdate, dat1})
        d->setDate(G().BusinessDate);
    // Emptied first, so that loading the form again does not list every name twice.
    cboItemName->clear();
    const QStringList items = spa::catalogueNames(db());
    if (!items.isEmpty()) {
        cboItemName->addItems(items);
        cboItemName->setCurrentIndex(0);
    }
}

void frmSPAreport::launch(const QString& control)
{
    // `control` must be a key of `options`, since value() returns a null pointer for another name.
    // setChecked() emits no clicked signal, so option_Click is not entered again.
    options.value(control)->setChecked(true);
    spa::ReportInput in{txtFdate->date(), txtLdate->date(), dat1->date(), cboItemName->currentText()};
    BusyPointer busy;
    report::ReportLaunch(spa::spaReport(db(), control, in));
}

void frmSPAreport::option_Click(const QString& control)
{
    // A double-click also delivers a first click, so a double-click report is ignored here and
    // left to option_DblClick.
    for (const spa::ReportOption& o : spa::spaReportOptions())
        if (o.control == control && o.singleClick)
            launch(control);
}

void frmSPAreport::option_DblClick(const QString& control)
{
    for (const spa::ReportOption& o : spa::spaReportOptions())
        if (o.control == control && !o.singleClick)
            launch(control);
}

void frmSPAreport::cmdLastDate_Click()
{
    // Counted from the business date, not from the dates shown: on business date 10 March,
    // pressing it repeatedly still gives 9 March.
    for (QDateEdit* d : {txtFdate, txtLdate, dat1})
        d->setDate(G().BusinessDate.addDays(-1));
}

void frmSPAreport::cmdShow_Click()
{
    if (txtDuplicate->text().isEmpty())
        return;
    BusyPointer busy;
    report::ReportLaunch(spa::duplicateBill(db(), txtDuplicate->text()));
}

void frmSPAreport::Command1_Click() { Unload(); }

}  // namespace hotel
