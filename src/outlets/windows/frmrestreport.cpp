/*
 * Builds an outlet's report window from that outlet's report settings and turns what the clerk has
 * set on it into report launches. The constructor makes the controls and wires them, and Form_Load
 * then gives them their opening values, both at first and again on Refresh. A report starts from a
 * double click on its radio button: eventFilter catches it and Option_DblClick gathers dates, list
 * texts and pay mode into one request. The buttons go their own ways, to a duplicate bill, a
 * breakfast list or another window. The object names tie these parts together, since option
 * lookup, date locks and the request are all keyed by them.
 */
#include "frmrestreport.h"


#include "outlets/restreport.h"
#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/reportlaunch.h"
#include "desktop/ui.h"
#include "desktop/options.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

#include <optional>

namespace hotel {

using namespace outlets;

// Only builds, lays out and connects; dates and the menu-fed lists stay unset until Form_Load.
// Controls that just some outlets have are created under a condition, so later code has to test
// those pointers before using them.
RestReportWindow::RestReportWindow(const Outlet& outlet) : m_outlet(outlet)
{
    setObjectName(required(outlet.reports).window);
    setWindowTitle(required(outlet.reports).caption);
    resize(760, 420);
    setPlacement(Placement::TopLeft);
    // The names passed to these helpers are working keys, not labels: m_locked, the lists of a
    // report request and the pay mode are matched on objectName(). Renaming a control here changes
    // what those lookups find.
    auto date = [this](const char* name) { return formkit::dateBox(this, name); };
    auto list = [this](const char* name, const QStringList& items) {
        auto* c = formkit::make<QComboBox>(this, name);
        c->addItems(items);
        return c;
    };
    auto button = [this](const char* name, const QString& caption) { return formkit::button(this, name, caption); };
    auto option = [this](const char* name, const char* caption) {
        auto* o = formkit::make<QRadioButton>(this, name);
        o->setText(QString::fromLatin1(caption));
        return o;
    };
    txtFdate = date("txtFdate");
    txtLdate = date("txtLdate");
    dat1 = date("dat1");
    cboTime = list("cboTime", {"BREAKFAST", "LUNCH", "DINNER", "SNACKS"});
    txtWaiterNo = list("txtWaiterNo", required(outlet.reports).waiterChoices);
    cboFoodBeverage = list("cboFoodBeverage", {"ALL", "FOOD", "BEVERAGE"});
    // Starts empty because its entries come from the menu; Form_Load reads them.
    cboKType = list("cboKType", {});
    cboItemName = formkit::combo(this, "cboItemName", true);
    OptItemWiseRev = option("OptItemWiseRev", "Reve.");
    OptItemWiseCompl = option("OptItemWiseCompl", "Compl");
    OptItemWiseHU = option("OptItemWiseHU", "HU");
    OptItemWiseVoid = option("OptItemWiseVoid", "Void");
    OptItemWiseAll = option("OptItemWiseAll", "");
    // The tips name the pay modes each short caption stands for; the
    // revenue option carries the void one's tip too.
    OptItemWiseRev->setToolTip(QStringLiteral("VOID"));
    OptItemWiseVoid->setToolTip(QStringLiteral("VOID"));
    OptItemWiseHU->setToolTip(QStringLiteral("HOUSE USE"));
    OptItemWiseCompl->setToolTip(QStringLiteral("COMPLEMENTARY"));
    txtDuplicate = formkit::line(this, "txtDuplicate");
    cmdLastDate = button("cmdLastDate", QStringLiteral("&Last Date"));
    cmdShow = button("cmdShow", QStringLiteral("&Duplicate Bill"));
    cmdGuestList = button("cmdGuestList", QStringLiteral("&Breakfast List"));
    cmdRestAdvance = button("cmdRestAdvance", QStringLiteral("Advance"));
    cmdAdvanceReport = button("cmdAdvanceReport", QStringLiteral("&Advance Report"));
    cmdMoneyReceipt = button("cmdMoneyReceipt", QStringLiteral("&Money Receipt"));
    cmdReBill = button("cmdReBill", QStringLiteral("&Re Bill Posting"));
    // Two conditions must both hold: the report settings show the button and the outlet itself has
    // a rebill.
    cmdReBill->setVisible(required(outlet.reports).rebillShown && outlet.rebill);
    cmdGuestList->setVisible(required(outlet.reports).breakfastList);
    cmdRefresh = button("cmdRefresh", QStringLiteral("&Refresh"));
    cmdClose = button("cmdClose", QStringLiteral("&Close"));

    auto* options = new QGroupBox(this);
    auto* og = new QGridLayout(options);
    // Counts the shown options only, so hidden ones leave no gaps in the two-column grid. With
    // shown, hidden, shown, the first goes to row 0 column 0 and the third to row 0 column 1.
    int n = 0;
    for (const ReportOption& r : required(outlet.reports).options) {
        auto* o = new QRadioButton(r.caption, options);
        o->setObjectName(r.control);
        o->setToolTip(r.tooltip);
        o->setVisible(r.shown);
        o->setEnabled(r.enabled);
        // A radio button has no double-click signal, so the window watches its events and picks
        // the double click out in eventFilter.
        o->installEventFilter(this);
        // Hidden options are entered too. txtLdate_GotFocus walks the same settings list and uses
        // the looked-up pointer unchecked, so it relies on an entry for each control.
        reportOptions.insert(r.control, o);
        if (r.shown) {
            og->addWidget(o, n / 2, n % 2);
            ++n;
        }
    }

    auto* g = new QGridLayout(this);
    g->addWidget(formkit::label(this, "Label3", required(outlet.reports).heading), 0, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Date Between"), this), 1, 0);
    g->addWidget(txtFdate, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("TO"), this), 1, 2);
    g->addWidget(txtLdate, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Reporting Date :"), this), 2, 0);
    g->addWidget(dat1, 2, 1);
    g->addWidget(cmdLastDate, 2, 3);
    // From here the row number runs on, because later rows depend on the outlet. The five lists
    // take rows 3 to 7; the pay modes then land on row 8, or on row 9 when the masked date boxes
    // take 8.
    int row = 3;
    for (QComboBox* c : {cboTime, txtWaiterNo, cboFoodBeverage, cboKType, cboItemName})
        g->addWidget(c, row++, 0, 1, 2);
    txtWaiterNo->setVisible(required(outlet.reports).waiterListShown);
    cboKType->setVisible(required(outlet.reports).kitchenListShown);
    cboKType->setEditable(required(outlet.reports).kitchenListTyped);
    const pos::Reports& form = required(outlet.reports);
    if (form.mapBreakfastBox) {
        ChkMAPBREAKFAST = new QCheckBox(QStringLiteral("MAP BREAKFAST"), this);
        ChkMAPBREAKFAST->setObjectName(QStringLiteral("ChkMAPBREAKFAST"));
        ChkMAPBREAKFAST->hide();
    }
    if (form.businessDateBox) {
        txtDate = formkit::line(this, "txtDate");
        txtDate->hide();
    }
    if (form.maskedDateBoxes) {
        txtFdate2 = formkit::line(this, "txtFdate2");
        txtLdate2 = formkit::line(this, "txtLdate2");
        auto* masked = new QHBoxLayout;
        for (QLineEdit* e : {txtFdate2, txtLdate2}) {
            // Each 9 stands for a digit and the slashes are fixed, so the box accepts nothing but
            // digits in a two, two, four pattern. It does not check that they form a real date.
            e->setInputMask(QStringLiteral("99/99/9999"));
            masked->addWidget(e);
        }
        g->addLayout(masked, row++, 0, 1, 2);
    }
    // Kept hidden and connected to nothing; they are in neither the layout nor reportOptions, so a
    // double click could not start a report from them.
    for (const QString& caption : form.inertOptions) {
        auto* o = new QRadioButton(caption, this);
        o->hide();
        inertOptions << o;
    }
    // Adding the buttons to this box's layout makes the box their parent. Radio buttons exclude
    // one another within one parent, so choosing a pay mode leaves the chosen report marked, and
    // the other way round.
    auto* payModes = new QGroupBox(this);
    auto* p = new QHBoxLayout(payModes);
    for (QRadioButton* o : {OptItemWiseRev, OptItemWiseCompl, OptItemWiseHU, OptItemWiseVoid, OptItemWiseAll})
        p->addWidget(o);
    g->addWidget(payModes, row++, 0, 1, 4);
    g->addWidget(options, row++, 0, 1, 4);
    g->addWidget(formkit::label(this, "Label1", QStringLiteral("SUMMARY REPORT")), row++, 0, 1, 4);
    // The desktop tools' labels are kept on the form, hidden: nothing shows
    // them, so no outside program is ever started from here.
    for (const auto& [name, caption] : {std::pair{"lblCalculator", "Virtual Calculator"},
                                        std::pair{"lblVirtualKeyboard", "Virtual Keyboard "}})
        formkit::label(this, name, QString::fromLatin1(caption))->hide();
    g->addWidget(new QLabel(QStringLiteral("Bill Number :"), this), row, 0);
    g->addWidget(txtDuplicate, row, 1);
    g->addWidget(cmdShow, row++, 2);
    auto* buttons = new QHBoxLayout;
    // A button listed as hidden is hidden here even if its own setting made it visible above; the
    // hidden list has the last word.
    for (QPushButton* b : {cmdGuestList, cmdRestAdvance, cmdAdvanceReport, cmdMoneyReceipt, cmdReBill, cmdRefresh, cmdClose}) {
        buttons->addWidget(b);
        // The buttons the outlet's form does not show.
        if (required(m_outlet.reports).hiddenButtons.contains(b->objectName()))
            b->hide();
    }
    g->addLayout(buttons, row, 0, 1, 4);

    // Enter in the bill number only moves the focus to the duplicate button; the bill is not
    // fetched until that button is pressed.
    formkit::onEnter(txtDuplicate, [this] { cmdShow->setFocus(); }, formkit::asField);
    formkit::onFocus(txtLdate, [this] { txtLdate_GotFocus(); }, formkit::asField);
    // "Reve." has no click of its own.
    onSignal(OptItemWiseAll, &QRadioButton::clicked, this, guardedCall(this, &RestReportWindow::OptItemWiseAll_Click));
    onSignal(OptItemWiseVoid, &QRadioButton::clicked, this, guardedCall(this, &RestReportWindow::OptItemWiseVoid_Click));
    onSignal(OptItemWiseHU, &QRadioButton::clicked, this, guardedCall(this, &RestReportWindow::OptItemWiseHU_Click));
    onSignal(OptItemWiseCompl, &QRadioButton::clicked, this,
            guardedCall(this, &RestReportWindow::OptItemWiseCompl_Click));
    onClick(cmdLastDate, this, &RestReportWindow::cmdLastDate_Click);
    onClick(cmdShow, this, &RestReportWindow::cmdShow_Click);
    onClick(cmdGuestList, this, &RestReportWindow::cmdGuestList_Click);
    onClick(cmdRestAdvance, this, &RestReportWindow::cmdRestAdvance_Click);
    onClick(cmdAdvanceReport, this, &RestReportWindow::cmdAdvanceReport_Click);
    onClick(cmdMoneyReceipt, this, &RestReportWindow::cmdMoneyReceipt_Click);
    onClick(cmdReBill, this, &RestReportWindow::cmdReBill_Click);
    onClick(cmdRefresh, this, &RestReportWindow::cmdRefresh_Click);
    onClick(cmdClose, this, &RestReportWindow::cmdClose_Click);
}

// Puts the form in its opening state and can run any number of times, since cmdRefresh_Click calls
// it on a form already in use. It keeps m_locked as it is and applies it again.
void RestReportWindow::Form_Load()
{
    for (QDateEdit* d : {txtFdate, txtLdate, dat1}) {
        d->setDate(G().BusinessDate);
        d->setEnabled(!m_locked.contains(d->objectName()));
    }
    // Refresh loads the form as it opens: a list the menu no longer fills
    // is left empty, as at a first opening, not with the names read before.
    auto fill = [this](QComboBox* box, const QString& sql) {
        // The query runs before the box is cleared. When it returns no rows the box stays wholly
        // empty, without even "ALL", and a report then receives an empty text for that list.
        const RecordSet rs = db().query(sql);
        box->clear();
        if (rs.isEmpty())
            return;
        box->addItem(QStringLiteral("ALL"));
        // The list's entries are the read's one column, whatever it is named.
        for (const RecordRow& row : rs.each())
            box->addItem(variantText(row.field(0)));
        box->setCurrentIndex(0);
    };
    fill(cboKType, QStringLiteral("SELECT DISTINCT kitchen FROM Menu WHERE foodtype IN ('FOOD', 'BEVERAGE') ORDER BY kitchen"));
    fill(cboItemName, QStringLiteral("SELECT DISTINCT repname FROM Menu WHERE foodtype IN ('FOOD', 'BEVERAGE') ORDER BY repname"));
    cboKType->setEnabled(!required(m_outlet.reports).kitchenListShut);
    // These lists have fixed entries from the constructor, so resetting them means going back to
    // the first one: "ALL" for food and beverage, "BREAKFAST" for the time.
    for (QComboBox* c : {cboFoodBeverage, txtWaiterNo, cboTime})
        c->setCurrentIndex(0);
    // Setting the mark from code emits no clicked signal, so none of the pay-mode click handlers
    // run and the item list just filled is kept.
    OptItemWiseRev->setChecked(true);
    // No report chosen, as the form opens: Refresh leaves none of the last one.
    formkit::clearOptions(std::as_const(reportOptions));
    txtDuplicate->clear();
    // These boxes exist only for outlets with masked dates, hence the test.
    for (QLineEdit* typed : {txtFdate2, txtLdate2})
        if (typed)
            typed->clear();
    if (txtDate)
        txtDate->setText(G().BusinessDate.toString(shortDateFormat()));
}

// Takes the opener's preset. The shared helper applies it to the controls, and the "enabled"
// entries for the three date pickers are also remembered in m_locked, because Form_Load sets their
// enabled state afresh from that set.
void RestReportWindow::prepare(const QVariantMap& how)
{
    formkit::applyPreset(this, how);
    // A lock the opener puts on a date picker outlives Refresh.
    const QVariantMap enabled = how.value(QStringLiteral("enabled")).toMap();
    for (QDateEdit* d : {txtFdate, txtLdate, dat1}) {
        // A picker the preset does not mention keeps the lock state it had. With txtFdate false
        // and dat1 true, txtFdate is locked, dat1 is released and txtLdate is untouched.
        if (!enabled.contains(d->objectName()))
            continue;
        if (enabled.value(d->objectName()).toBool())
            m_locked.remove(d->objectName());
        else
            m_locked.insert(d->objectName());
    }
}

// Sees the events of the report options before they do. A double click launches the report but is
// not swallowed: it still goes on to the base class like other events.
bool RestReportWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        const QString name = watched->objectName();
        // Comparing the pointer as well as the name makes sure the object is the registered
        // option. An unknown name yields a null pointer, which never equals the watched object.
        if (reportOptions.value(name) == watched)
            ui::guarded([&] { Option_DblClick(name); });
    }
    return Form::eventFilter(watched, event);
}

// Snapshots the controls at the moment of the double click and launches the report described for
// this control. A control with no description for this outlet does nothing.
void RestReportWindow::Option_DblClick(const QString& control)
{
    const ReportOption* r = reportOption(m_outlet, control);
    if (!r)
        return;
    ReportChoices in;
    in.from = txtFdate->date();
    in.to = txtLdate->date();
    in.day = dat1->date();
    // The desk's own title on the preview and the workbook's sheet, not the
    // shared template's ("Restaurant Sales" at the bakery and the bar).
    in.windowTitle = required(m_outlet.reports).windowTitle;
    // The texts are taken, not the indexes, so what is typed into an editable list reaches the
    // report as well. Each is filed under its box's object name.
    for (QComboBox* c : {cboTime, txtWaiterNo, cboFoodBeverage, cboKType, cboItemName})
        in.lists.insert(c->objectName(), c->currentText());
    // The buttons exclude one another, so at most one name is stored.
    for (QRadioButton* o : {OptItemWiseAll, OptItemWiseRev, OptItemWiseVoid, OptItemWiseHU, OptItemWiseCompl})
        if (o->isChecked())
            in.payModeButton = o->objectName();
    // Holds the busy pointer for reports that ask for it. It lives to the end of the function, so
    // it covers both the building of the request and the launch; a narrower scope would end it too
    // early.
    std::optional<BusyPointer> busy;
    if (r->busyPointer)
        busy.emplace();
    report::ReportLaunch(reportRequest(db(), *r, in));
}

// Changes only the text in the edit field, which is what currentText() hands to the report; the
// list's entries stay.
void RestReportWindow::OptItemWiseAll_Click() { cboItemName->setEditText(QStringLiteral("ALL")); }
void RestReportWindow::OptItemWiseVoid_Click() { formkit::emptyList(cboItemName); }
void RestReportWindow::OptItemWiseHU_Click() { formkit::emptyList(cboItemName); }
void RestReportWindow::OptItemWiseCompl_Click() { formkit::emptyList(cboItemName); }

// Moving into the end date opens the report options and lists up again, whatever had disabled
// them. Options the outlet's settings disable stay disabled, and the date pickers are not touched,
// so their locks hold. The waiter choice falls back to the first entry.
void RestReportWindow::txtLdate_GotFocus()
{
    for (const ReportOption& r : required(m_outlet.reports).options)
        if (r.enabled)
            reportOptions.value(r.control)->setEnabled(true);
    for (QComboBox* c : {cboFoodBeverage, txtWaiterNo, cboKType, cboItemName})
        c->setEnabled(true);
    txtWaiterNo->setCurrentIndex(0);
}

void RestReportWindow::cmdLastDate_Click()
{
    // Sets the day before the business date, so 1 May gives 30 April, however often it is pressed.
    // A disabled picker is skipped only where lastDateLeavesLocked is set; otherwise it moves with
    // the others.
    for (QDateEdit* d : {txtFdate, txtLdate, dat1})
        if (d->isEnabled() || !required(m_outlet.reports).lastDateLeavesLocked)
            d->setDate(G().BusinessDate.addDays(-1));
}

void RestReportWindow::cmdShow_Click()
{
    // No result ends the click here without a message from this method; a running bill is refused
    // with one, and only a bill past both tests is launched.
    const auto d = duplicateBill(db(), m_outlet, txtDuplicate->text());
    if (!d)
        return;
    if (d->running) {
        ui::msgBox(QStringLiteral("Running bill can not be duplicate...!!"), ui::Icon::Information,
                   QStringLiteral("Message"));
        return;
    }
    report::ReportLaunch(d->request);
}

void RestReportWindow::cmdGuestList_Click()
{
    // Passes both the business date and the day picked in dat1, which may differ.
    report::ReportLaunch(breakfastList(db(), m_outlet, G().BusinessDate, dat1->date()));
}

void RestReportWindow::cmdRestAdvance_Click()
{
    // The outlet's own advance window wins; the bookings window is the fallback. Bookings are
    // asked for only when advanceWindow is empty, so an outlet that names its window needs none
    // for this button.
    windows::open(required(m_outlet.reports).advanceWindow.isEmpty() ? required(m_outlet.bookings).window : required(m_outlet.reports).advanceWindow);
}

void RestReportWindow::cmdAdvanceReport_Click()
{
    windows::open(QStringLiteral("frmRestAdvanceReport"), QVariantMap{{QStringLiteral("outlet"), required(m_outlet.bookings).reportOutlet}});
}

void RestReportWindow::cmdMoneyReceipt_Click() { windows::open(QStringLiteral("frmMoneyReceipt")); }

// The desk's own rebill, which asks for its right itself.
void RestReportWindow::cmdReBill_Click()
{
    // The prompt decides by the password typed what it opens: its rebill
    // password opens the main restaurant's rebill, whichever outlet asked.
    G().PasswordPurpose = 2;
    // The purpose has to be set before the prompt opens, since the prompt is given nothing else to
    // tell what it was asked for.
    windows::open(QStringLiteral("frmPassword"));
}

// Refresh either reloads this form in place or, where the settings name a window, closes this one
// and opens that. The name is copied into a local first, so nothing of the form is read after
// Unload.
void RestReportWindow::cmdRefresh_Click()
{
    const QString next = required(m_outlet.reports).refreshOpens;
    if (next.isEmpty()) {
        Form_Load();
        return;
    }
    Unload();
    windows::open(next);
}

void RestReportWindow::cmdClose_Click() { Unload(); }

}  // namespace hotel
