/*
 * Collects a report choice, a date range, a pay-mode set and an item, has the laundry report
 * functions build the print and hands it to ReportLaunch. The report buttons come from the option
 * table and are kept in a map by control name, which is also the name passed on to choose the
 * report. Preview and double-click both end in cmdShow_Click, which reads the controls as they
 * stand at that moment. Form_Load supplies the dates, the default choices and the lists, so it has
 * to run before a report is asked for.
 */
#include "frmhkreport.h"

#include "admin/windows/winkit.h"
#include "common/formkit.h"
#include "common/globals.h"
#include "common/reportlaunch.h"
#include "common/ui.h"
#include "laundry/reports.h"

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

namespace hotel {

using winkit::make;

namespace {

// Double-clicks on an option launch its report; a single click only selects it.
class DoubleClickFilter : public QObject {
public:
    // The filter is a child of the form, so Qt deletes the two together and m_form stays valid as
    // long as the filter receives events.
    DoubleClickFilter(frmHKreport* form, QString control) : QObject(form), m_form(form), m_control(std::move(control)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick) {
            // option_DblClick checks the button itself, so the event can be consumed here without
            // losing the selection.
            m_form->option_DblClick(m_control);
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    frmHKreport* m_form;
    QString m_control;
};

}  // namespace

frmHKreport::frmHKreport(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmHKreport"));
    setWindowTitle(QStringLiteral("ACCOUNTING REPORTS"));
    auto* g = new QGridLayout(this);
    g->addWidget(heading(QStringLiteral("Laundry/Minibar Report"), this), 0, 0, 1, 4);
    txtFdate = make<QDateEdit>(this, "txtFdate");
    txtLdate = make<QDateEdit>(this, "txtLdate");
    for (QDateEdit* d : {txtFdate, txtLdate})
        d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    g->addWidget(new QLabel(QStringLiteral("Date between"), this), 1, 0);
    g->addWidget(txtFdate, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("TO"), this), 1, 2);
    g->addWidget(txtLdate, 1, 3);
    // Radio buttons under one parent exclude each other by default. Separate groups for reports
    // and pay modes let one of each stay checked together.
    auto* reportGroup = new QButtonGroup(this);
    int row = 2;
    for (const laundry::HKReportOptionName& o : laundry::hkReportOptions()) {
        QRadioButton* b = make<QRadioButton>(this, o.control.toLatin1().constData(), o.caption);
        reportGroup->addButton(b);
        options.insert(o.control, b);
        b->installEventFilter(new DoubleClickFilter(this, o.control));
        g->addWidget(b, row++, 0, 1, 2);
    }
    // The option table has to contain this name: value() gives a null pointer for a missing key,
    // and the result is used directly.
    options.value(QStringLiteral("OptionIndividualItem"))->setToolTip(QStringLiteral("Double Click to Open Report"));
    auto* setGroup = new QButtonGroup(this);
    OptItemWiseAll = make<QRadioButton>(this, "OptItemWiseAll", QStringLiteral("Revenue"));
    OptItemWiseVoid = make<QRadioButton>(this, "OptItemWiseVoid", QStringLiteral("Void"));
    OptItemWiseHU = make<QRadioButton>(this, "OptItemWiseHU", QStringLiteral("HU"));
    OptItemWiseCompl = make<QRadioButton>(this, "OptItemWiseCompl", QStringLiteral("Compl"));
    // The right-hand column counts its own rows. The pay modes take rows 2 to 5, the item type 6,
    // the item name 7 and the bill number 8, leaving r at 9.
    int r = 2;
    for (QRadioButton* b : {OptItemWiseAll, OptItemWiseVoid, OptItemWiseHU, OptItemWiseCompl}) {
        setGroup->addButton(b);
        g->addWidget(b, r++, 2);
        connect(b, &QRadioButton::clicked, this, &frmHKreport::payModeSet_Click);
    }
    cboItemType = make<QComboBox>(this, "cboItemType");
    cboItemType->setEditable(false);
    g->addWidget(cboItemType, r++, 2, 1, 2);
    cboItemName = make<QComboBox>(this, "cboItemName");
    cboItemName->setEditable(true);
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
    // The button bar goes below the longer column: with five report options row ends at 7 and r
    // wins with 9, with ten options row ends at 12 and wins.
    g->addLayout(buttons, std::max(row, r), 0, 1, 4);

    onClick(cmdShow, this, &frmHKreport::cmdShow_Click, QStringLiteral("The report could not be printed"));
    onClick(cmdLastDate, this, &frmHKreport::cmdLastDate_Click);
    onClick(cmdDuplicate, this, &frmHKreport::cmdDuplicate_Click, QStringLiteral("The bill could not be printed"));
    onClick(cmdHkBillUpdate, this, &frmHKreport::cmdHkBillUpdate_Click);
    onClick(cmdMoneyReceipt, this, &frmHKreport::cmdMoneyReceipt_Click);
    onClick(cmdClose, this, &frmHKreport::cmdClose_Click);
    winkit::onKey(txtDuplicate, [this](QKeyEvent* k) {
        if (!winkit::isEnter(k))
            return false;
        // Enter only moves the focus to the duplicate button; printing the bill takes a further
        // press.
        cmdDuplicate->setFocus();
        return true;
    });
}

void frmHKreport::Form_Load()
{
    txtFdate->setDate(G().BusinessDate);
    txtLdate->setDate(G().BusinessDate);
    options.value(QStringLiteral("OptionControl"))->setChecked(true);
    OptItemWiseAll->setChecked(true);
    cboItemType->clear();
    // Filled here as well as in payModeSet_Click, because setChecked does not emit clicked and so
    // does not start that handler.
    cboItemType->addItems(laundry::hkItemTypes(OptItemWiseAll->objectName()));
    cboItemType->setCurrentIndex(0);
    const QStringList items = laundry::hkSoldItemNames(db());
    // When no item names come back, the box keeps whatever it already held.
    if (!items.isEmpty()) {
        cboItemName->clear();
        cboItemName->addItems(items);
        cboItemName->setCurrentIndex(0);
    }
}

QString frmHKreport::payModeSet() const
{
    // Revenue is not tested: it is the answer when none of the other three is checked, so the
    // result always names a button.
    for (QRadioButton* b : {OptItemWiseVoid, OptItemWiseHU, OptItemWiseCompl})
        if (b->isChecked())
            return b->objectName();
    return OptItemWiseAll->objectName();
}

void frmHKreport::payModeSet_Click()
{
    cboItemType->clear();
    cboItemType->addItems(laundry::hkItemTypes(payModeSet()));
    cboItemType->setCurrentIndex(0);
}

void frmHKreport::option_DblClick(const QString& control)
{
    QRadioButton* b = options.value(control);
    if (!b)
        return;
    // Checked before the preview, because cmdShow_Click finds its report by looking for the
    // checked button.
    b->setChecked(true);
    cmdShow_Click();
}

void frmHKreport::cmdShow_Click()
{
    QString control;
    for (auto it = options.cbegin(); it != options.cend(); ++it)
        if (it.value()->isChecked())
            control = it.key();
    const QString item = cboItemName->currentText().trimmed();
    BusyPointer busy;
    // The item box is editable, so its text may be typed. A blank or all-space entry is trimmed to
    // nothing and asks for "ALL".
    report::ReportLaunch(laundry::hkReport(db(), control, txtFdate->date(), txtLdate->date(), payModeSet(),
                                           cboItemType->currentText(), item.isEmpty() ? QStringLiteral("ALL") : item));
}

void frmHKreport::cmdLastDate_Click()
{
    // Both ends get the day before the business date, so the range covers that single day.
    txtFdate->setDate(G().BusinessDate.addDays(-1));
    txtLdate->setDate(G().BusinessDate.addDays(-1));
}

void frmHKreport::cmdDuplicate_Click()
{
    BusyPointer busy;
    report::ReportLaunch(laundry::hkDuplicateBill(db(), txtDuplicate->text()));
}

void frmHKreport::cmdHkBillUpdate_Click()
{
    // Set before the window opens: the open call passes only a window name, so the purpose travels
    // in the global.
    G().PasswordPurpose = 3;
    windows::open(QStringLiteral("frmPassword"));
}

void frmHKreport::cmdMoneyReceipt_Click() { windows::open(QStringLiteral("frmMoneyReceipt")); }

void frmHKreport::cmdClose_Click() { Unload(); }

}  // namespace hotel
