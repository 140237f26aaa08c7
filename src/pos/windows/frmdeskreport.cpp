/*
 * Builds a report window from a desk's DeskReportForm and turns the clerk's choices into a report
 * launch. The constructor creates the controls the form asks for, Form_Load sets the starting
 * dates and choices, and the click handlers read the controls afresh, so the widgets themselves
 * hold the state. A double-click on an option goes through the same path as the preview button.
 * The form is kept by reference and consulted on later clicks, so it must outlive the window.
 */
#include "frmdeskreport.h"

#include "desktop/formkit.h"
#include "core/globals.h"
#include "desktop/reportlaunch.h"
#include "desktop/ui.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace hotel {

using formkit::make;

DeskReportWindow::DeskReportWindow(const pos::DeskReportForm& f) : m_f(f)
{
    setObjectName(f.window);
    setWindowTitle(QStringLiteral("ACCOUNTING REPORTS"));
    // Both desks' report windows open at the top of the area, centred across it.
    setPlacement(Placement::TopCentre);
    auto* g = new QGridLayout(this);
    g->addWidget(heading(f.heading, this), 0, 0, 1, 4);
    txtFdate = make<QDateEdit>(this, "txtFdate");
    txtLdate = make<QDateEdit>(this, "txtLdate");
    for (QDateEdit* d : {txtFdate, txtLdate})
        d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    g->addWidget(new QLabel(QStringLiteral("Date between"), this), 1, 0);
    g->addWidget(txtFdate, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("TO"), this), 1, 2);
    g->addWidget(txtLdate, 1, 3);
    auto* reportGroup = new QButtonGroup(this);
    // The left column counts its rows in row and the right one in r; both start at 2, below the
    // dates, and grow independently.
    int row = 2;
    for (const pos::ReportOptionName& o : f.options) {
        QRadioButton* b = make<QRadioButton>(this, o.control.toLatin1().constData(), o.caption);
        reportGroup->addButton(b);
        options.insert(o.control, b);
        // The hook's lambda runs long after this loop, so it captures its own copy of the name.
        const QString control = o.control;
        // Double-clicks launch the report; a single click only selects it.
        if (f.doubleClickOptions.isEmpty() || f.doubleClickOptions.contains(control))
            b->installEventFilter(new formkit::EventHook(b, QEvent::MouseButtonDblClick, [this, control](QEvent*) {
            ui::guarded([&] { option_DblClick(control); });
            return true;
        }));
        g->addWidget(b, row++, 0, 1, 2);
    }
    // value() gives null for a name the desk does not list, so such a desk simply gets no tooltip.
    if (QRadioButton* b = options.value(QStringLiteral("OptionIndividualItem")))
        b->setToolTip(QStringLiteral("Double Click to Open Report"));
    // A second group keeps the pay mode independent of the report option; under one parent without
    // groups, checking one would uncheck the other.
    auto* setGroup = new QButtonGroup(this);
    OptItemWiseAll = make<QRadioButton>(this, "OptItemWiseAll", QStringLiteral("Revenue"));
    OptItemWiseVoid = make<QRadioButton>(this, "OptItemWiseVoid", QStringLiteral("Void"));
    OptItemWiseHU = make<QRadioButton>(this, "OptItemWiseHU", QStringLiteral("HU"));
    OptItemWiseCompl = make<QRadioButton>(this, "OptItemWiseCompl", QStringLiteral("Compl"));
    int r = 2;
    for (QRadioButton* b : {OptItemWiseAll, OptItemWiseVoid, OptItemWiseHU, OptItemWiseCompl}) {
        setGroup->addButton(b);
        g->addWidget(b, r++, 2);
        onSignal(b, &QRadioButton::clicked, this, [this] { ui::guarded([&] { payModeSet_Click(); }); });
    }
    // A form without itemTypes leaves cboItemType null, which later code has to test for.
    if (f.itemTypes) {
        cboItemType = make<QComboBox>(this, "cboItemType");
        cboItemType->setEditable(false);
        g->addWidget(cboItemType, r++, 2, 1, 2);
    }
    cboItemName = make<QComboBox>(this, "cboItemName");
    cboItemName->setEditable(f.itemNamesTyped);
    g->addWidget(cboItemName, r++, 2, 1, 2);
    txtDuplicate = make<QLineEdit>(this, "txtDuplicate");
    g->addWidget(new QLabel(QStringLiteral("Bill Number :"), this), r, 2);
    g->addWidget(txtDuplicate, r++, 3);
    cmdShow = make<QPushButton>(this, "cmdShow", QStringLiteral("&Preview"));
    cmdLastDate = make<QPushButton>(this, "cmdLastDate", QStringLiteral("&Last Date"));
    cmdDuplicate = make<QPushButton>(this, "cmdDuplicate", QStringLiteral("&Show Duplicate Bill"));
    cmdHkBillUpdate = make<QPushButton>(this, "cmdHkBillUpdate", QStringLiteral("Laundry/Minibar Bill Update"));
    cmdMoneyReceipt = make<QPushButton>(this, "cmdMoneyReceipt", QStringLiteral("&Money Receipt"));
    cmdClose = make<QPushButton>(this, "cmdClose", QStringLiteral("C&lose"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdShow, cmdLastDate, cmdDuplicate, cmdHkBillUpdate, cmdMoneyReceipt, cmdClose})
        buttons->addWidget(b);
    // The buttons go below the longer column: nine options end at row 11 and a right column with
    // item types at 9, so they take row 11.
    g->addLayout(buttons, std::max(row, r), 0, 1, 4);

    onClick(cmdShow, this, &DeskReportWindow::cmdShow_Click, QStringLiteral("The report could not be printed"));
    onClick(cmdLastDate, this, &DeskReportWindow::cmdLastDate_Click);
    onClick(cmdDuplicate, this, &DeskReportWindow::cmdDuplicate_Click, QStringLiteral("The bill could not be printed"));
    onClick(cmdHkBillUpdate, this, &DeskReportWindow::cmdHkBillUpdate_Click);
    onClick(cmdMoneyReceipt, this, &DeskReportWindow::cmdMoneyReceipt_Click);
    onClick(cmdClose, this, &DeskReportWindow::cmdClose_Click);
    formkit::onKey(txtDuplicate, [this](QKeyEvent* k) {
        if (!formkit::isEnter(k))
            return false;
        cmdDuplicate->setFocus();
        return true;
    });
}

void DeskReportWindow::Form_Load()
{
    txtFdate->setDate(G().BusinessDate);
    txtLdate->setDate(G().BusinessDate);
    // If firstOption matches no option, nothing is checked and a preview passes on an empty
    // control name.
    if (QRadioButton* b = options.value(m_f.firstOption))
        b->setChecked(true);
    OptItemWiseAll->setChecked(true);
    // setChecked does not emit clicked, so the kind list has to be filled by a direct call.
    payModeSet_Click();
    // "ALL" and at least one name sold; else the list stays as it is.
    const QStringList items = m_f.itemNames(db());
    if (items.size() > 1) {
        cboItemName->clear();
        cboItemName->addItems(items);
        cboItemName->setCurrentIndex(0);
    }
}

// Gives the checked button's control name, such as "OptItemWiseVoid", and falls back to the
// "OptItemWiseAll" one.
QString DeskReportWindow::payModeSet() const
{
    for (QRadioButton* b : {OptItemWiseVoid, OptItemWiseHU, OptItemWiseCompl})
        if (b->isChecked())
            return b->objectName();
    return OptItemWiseAll->objectName();
}

// Runs on every click of a pay mode, even the one already selected, so a kind picked earlier gives
// way to the first in the list.
void DeskReportWindow::payModeSet_Click()
{
    if (!cboItemType)
        return;
    cboItemType->clear();
    cboItemType->addItems(m_f.itemTypes(payModeSet()));
    cboItemType->setCurrentIndex(0);
}

void DeskReportWindow::option_DblClick(const QString& control)
{
    QRadioButton* b = options.value(control);
    // An empty doubleClickOptions admits every option; otherwise the name must be listed. Unknown
    // names end here too.
    if (!b || (!m_f.doubleClickOptions.isEmpty() && !m_f.doubleClickOptions.contains(control)))
        return;
    // Must come before the launch, because cmdShow_Click finds the report by looking for the
    // checked button.
    b->setChecked(true);
    cmdShow_Click();
}

void DeskReportWindow::cmdShow_Click()
{
    QString control;
    // The button group allows one checked option at most, so the map's order does not matter.
    for (auto it = options.cbegin(); it != options.cend(); ++it)
        if (it.value()->isChecked())
            control = it.key();
    // The list's text as it stands, blanks and all, as the clerk typed or
    // picked it: an empty list (nothing sold when the window loaded) names no
    // item, so it selects none, never every item.
    const QString item = cboItemName->currentText();
    const pos::DeskReportInput in{txtFdate->date(), txtLdate->date(), payModeSet(),
                                      cboItemType ? cboItemType->currentText() : QString(), item};
    BusyPointer busy;
    report::ReportLaunch(m_f.report(db(), control, in));
}

void DeskReportWindow::cmdLastDate_Click()
{
    // Counts from the business date and not from the dates shown, so a second press changes
    // nothing: 1 March 2023 gives 28 February both times.
    txtFdate->setDate(G().BusinessDate.addDays(-1));
    txtLdate->setDate(G().BusinessDate.addDays(-1));
}

void DeskReportWindow::cmdDuplicate_Click()
{
    // Only a truly empty box stops here, without a message; a desk that needs no number passes the
    // empty text on.
    if (m_f.duplicateNeedsNumber && txtDuplicate->text().isEmpty())
        return;
    BusyPointer busy;
    report::ReportLaunch(m_f.duplicate(db(), txtDuplicate->text()));
}

void DeskReportWindow::cmdHkBillUpdate_Click()
{
    // Set before the prompt opens, as the open call itself carries only the window's name.
    G().PasswordPurpose = 3;
    windows::open(QStringLiteral("frmPassword"));
}

void DeskReportWindow::cmdMoneyReceipt_Click() { windows::open(QStringLiteral("frmMoneyReceipt")); }

void DeskReportWindow::cmdClose_Click() { Unload(); }

}  // namespace hotel
