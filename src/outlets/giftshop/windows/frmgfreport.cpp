/*
 * Gathers a date range, a report choice, a pay-mode choice and an item name, and launches the
 * matching gift shop report; it also reprints a bill by number and opens two other windows. The
 * report buttons are built from a list and kept in a map by control name, and that name is what
 * tells giftShopReport which report to make. Form_Load sets the defaults that cmdShow_Click relies
 * on.
 */
#include "frmgfreport.h"

#include "admin/windows/winkit.h"
#include "common/formkit.h"
#include "common/globals.h"
#include "common/reportlaunch.h"
#include "common/ui.h"
#include "outlets/giftshop/duplicatebill.h"
#include "outlets/giftshop/reports.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace hotel {

using winkit::make;

// Lays out two columns that grow separately, report choices on the left and pay mode, item and
// bill number on the right, then puts the buttons below the longer one.
frmGFReport::frmGFReport(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmGFReport"));
    setWindowTitle(QStringLiteral("ACCOUNTING REPORTS"));
    auto* g = new QGridLayout(this);
    g->addWidget(heading(QStringLiteral("Gift Shop Report"), this), 0, 0, 1, 4);
    txtFdate = make<QDateEdit>(this, "txtFdate");
    txtLdate = make<QDateEdit>(this, "txtLdate");
    for (QDateEdit* d : {txtFdate, txtLdate})
        d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    g->addWidget(new QLabel(QStringLiteral("Date between"), this), 1, 0);
    g->addWidget(txtFdate, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("TO"), this), 1, 2);
    g->addWidget(txtLdate, 1, 3);
    // Each set of radio buttons has its own group, since buttons under one parent would otherwise
    // exclude each other across both sets.
    auto* reportGroup = new QButtonGroup(this);
    int row = 2;
    for (const giftshop::ReportOptionName& o : giftshop::giftShopReportOptions()) {
        QRadioButton* b = make<QRadioButton>(this, o.control.toLatin1().constData(), o.caption);
        reportGroup->addButton(b);
        // The key is the control name, which later serves both to find a button and to name the
        // chosen report.
        options.insert(o.control, b);
        g->addWidget(b, row++, 0, 1, 2);
    }
    // The list must contain OptionIndividualItem, and OptionLaundry for Form_Load: a missing key
    // would give a null pointer here.
    options.value(QStringLiteral("OptionIndividualItem"))->setToolTip(QStringLiteral("Double Click to Open Report"));
    auto* setGroup = new QButtonGroup(this);
    OptItemWiseAll = make<QRadioButton>(this, "OptItemWiseAll", QStringLiteral("Revenue"));
    OptItemWiseVoid = make<QRadioButton>(this, "OptItemWiseVoid", QStringLiteral("Void"));
    OptItemWiseHU = make<QRadioButton>(this, "OptItemWiseHU", QStringLiteral("HU"));
    OptItemWiseCompl = make<QRadioButton>(this, "OptItemWiseCompl", QStringLiteral("Compl"));
    // The four choices take rows 2 to 5, the item box row 6 and the bill number row 7, so r ends
    // at 8.
    int r = 2;
    for (QRadioButton* b : {OptItemWiseAll, OptItemWiseVoid, OptItemWiseHU, OptItemWiseCompl}) {
        setGroup->addButton(b);
        g->addWidget(b, r++, 2);
    }
    cboItemName = make<QComboBox>(this, "cboItemName");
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
    // The lower column decides: with 4 reports row is 6 and the buttons go in row 8; with 10
    // reports row is 12 and they go there.
    g->addLayout(buttons, std::max(row, r), 0, 1, 4);

    onClick(cmdShow, this, &frmGFReport::cmdShow_Click, QStringLiteral("The report could not be printed"));
    onClick(cmdLastDate, this, &frmGFReport::cmdLastDate_Click);
    onClick(cmdDuplicate, this, &frmGFReport::cmdDuplicate_Click, QStringLiteral("The bill could not be printed"));
    onClick(cmdHkBillUpdate, this, &frmGFReport::cmdHkBillUpdate_Click);
    onClick(cmdMoneyReceipt, this, &frmGFReport::cmdMoneyReceipt_Click);
    onClick(cmdClose, this, &frmGFReport::cmdClose_Click);
    // Enter only moves to the duplicate button; the bill is not printed until that button is
    // pressed.
    winkit::onKey(txtDuplicate, [this](QKeyEvent* k) {
        if (!winkit::isEnter(k))
            return false;
        cmdDuplicate->setFocus();
        return true;
    });
}

// Starts with a single day, the business date, rather than the computer's own date.
void frmGFReport::Form_Load()
{
    txtFdate->setDate(G().BusinessDate);
    txtLdate->setDate(G().BusinessDate);
    options.value(QStringLiteral("OptionLaundry"))->setChecked(true);
    OptItemWiseAll->setChecked(true);
    const QStringList items = giftshop::soldItemNames(db());
    cboItemName->clear();
    // A list of one entry or none leaves the box empty, and cmdShow_Click then passes ALL.
    if (items.size() > 1) {
        cboItemName->addItems(items);
        cboItemName->setCurrentIndex(0);
    }
}

// Returns the object name of the checked button, for example OptItemWiseVoid, and OptItemWiseAll
// when none of the other three is checked. Renaming a control therefore changes the value given to
// the report.
QString frmGFReport::payModeSet() const
{
    for (QRadioButton* b : {OptItemWiseVoid, OptItemWiseHU, OptItemWiseCompl})
        if (b->isChecked())
            return b->objectName();
    return OptItemWiseAll->objectName();
}

void frmGFReport::cmdShow_Click()
{
    // The group allows one checked button, so at most one key is found; control would stay empty
    // if none were checked, which the default in Form_Load prevents.
    QString control;
    for (auto it = options.cbegin(); it != options.cend(); ++it)
        if (it.value()->isChecked())
            control = it.key();
    BusyPointer busy;
    // Both dates are passed as they stand in the boxes, without a check of their order here.
    report::ReportLaunch(giftshop::giftShopReport(db(), control, txtFdate->date(), txtLdate->date(), payModeSet(),
                                                  cboItemName->currentText().isEmpty() ? QStringLiteral("ALL")
                                                                                       : cboItemName->currentText()));
}

// Selects the option first, because cmdShow_Click reads the report from the checked button.
void frmGFReport::OptionIndividualItem_DblClick()
{
    options.value(QStringLiteral("OptionIndividualItem"))->setChecked(true);
    cmdShow_Click();
}

// Counts back from the business date, not from the dates shown, so pressing it twice still gives
// the same single day.
void frmGFReport::cmdLastDate_Click()
{
    txtFdate->setDate(G().BusinessDate.addDays(-1));
    txtLdate->setDate(G().BusinessDate.addDays(-1));
}

void frmGFReport::cmdDuplicate_Click()
{
    // An empty box does nothing; other text is passed on exactly as typed.
    if (txtDuplicate->text().isEmpty())
        return;
    BusyPointer busy;
    report::ReportLaunch(giftshop::duplicateBill(db(), txtDuplicate->text()));
}

void frmGFReport::cmdHkBillUpdate_Click()
{
    // Set before the window opens, so that the purpose is already in place in the shared globals
    // when it starts.
    G().PasswordPurpose = 3;
    windows::open(QStringLiteral("frmPassword"));
}

void frmGFReport::cmdMoneyReceipt_Click() { windows::open(QStringLiteral("frmMoneyReceipt")); }

void frmGFReport::cmdClose_Click() { Unload(); }

}  // namespace hotel
