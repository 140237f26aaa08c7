/*
 * Offers the recaps of a reporting date and, after the recap password, the way to other report
 * windows. dat1 drives the two hidden pickers, which hold the month and year starts that the
 * recaps take as their ranges. Recaps start from a double click on an option, which eventFilter
 * catches and hands to the matching handler; the handlers meet in printRecap. The buttons open the
 * other windows by name, and the two that lead to the revenue window send a preset along.
 */
#include "frmrecappara.h"

#include "presets.h"

#include "core/sitesettings.h"
#include "rooms/roomrecords.h"
#include "desktop/formkit.h"
#include "core/dollarrate.h"
#include "core/globals.h"
#include "desktop/reportlaunch.h"
#include "desktop/ui.h"
#include "desktop/widgethelpers.h"
#include "statements/recap.h"

#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace hotel {

using formkit::named;

namespace {

// Builds the map that the revenue window's applyPreset receives: "visible" pairs control names
// with a bool and "ticked" lists the option to select. The hidden names go in last, so a name
// given in both lists ends up hidden.
QVariantMap revenueWindowPreset(const QStringList& shown, const QStringList& hidden, const QString& ticked)
{
    QVariantMap visible;
    for (const QString& s : shown)
        visible.insert(s, true);
    for (const QString& h : hidden)
        visible.insert(h, false);
    return {{QStringLiteral("visible"), visible}, {QStringLiteral("ticked"), QStringList{ticked}}};
}

// One list serves both ways into the revenue window: cmdAudit_Click hides these options and
// cmdRevenue_Click shows them. The names must match the object names set in frmRevenueReport.
const QStringList& statementOptions()
{
    static const QStringList o = {QStringLiteral("OptRevenueStatement"), QStringLiteral("OptServiceCharge"),
                                  QStringLiteral("OptGovtVAT")};
    return o;
}

}  // namespace

frmRecapPara::frmRecapPara(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmRecapPara"));
    setWindowTitle(QStringLiteral("Parameter"));
    dat1 = formkit::dateBox(this, "dat1");
    dat2 = formkit::dateBox(this, "dat2");
    dat3 = formkit::dateBox(this, "dat3");
    dat2->setVisible(false);
    dat3->setVisible(false);
    Option4 = named(new QRadioButton(QStringLiteral("Today Recap"), this), "Option4");
    Option1 = named(new QRadioButton(QStringLiteral("&Month To Date Recap"), this), "Option1");
    Option5 = named(new QRadioButton(QStringLiteral("&Year To Date Recap"), this), "Option5");
    Option2 = named(new QRadioButton(QStringLiteral("&Year To Date Recap"), this), "Option2");
    Option3 = named(new QRadioButton(QStringLiteral("&Sales Summary"), this), "Option3");
    for (QRadioButton* o : {Option1, Option5, Option2, Option3})
        o->setVisible(false);
    // QRadioButton has no signal for a double click, so the form watches these three itself. A
    // single click only selects the option and prints nothing.
    for (QRadioButton* o : {Option4, Option1, Option5})
        o->installEventFilter(this);
    txtPW = named(new QLineEdit(this), "txtPW");
    txtPW->setEchoMode(QLineEdit::Password);
    txtPW->setToolTip(whereSiteSettingsAreSet());
    txtPW->installEventFilter(this);
    lblPW = named(new QLabel(QStringLiteral("Password :"), this), "lblPW");
    cmdAudit = named(new QPushButton(QStringLiteral("Audit"), this), "cmdAudit");
    cmdRevenue = named(new QPushButton(QStringLiteral("Revenue"), this), "cmdRevenue");
    cmdFNB = named(new QPushButton(QStringLiteral("F && B"), this), "cmdFNB");
    cmdPaymentReceive = named(new QPushButton(QStringLiteral("&Payment"), this), "cmdPaymentReceive");
    cmdClose = named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
    for (QPushButton* b : {cmdRevenue, cmdFNB, cmdPaymentReceive})
        b->setVisible(false);

    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Select Reporting Date"), this), 0, 0);
    g->addWidget(dat1, 0, 1);
    g->addWidget(dat2, 0, 2);
    g->addWidget(dat3, 0, 3);
    g->addWidget(Option4, 1, 0);
    g->addWidget(Option1, 2, 0);
    g->addWidget(Option5, 3, 0);
    g->addWidget(Option2, 4, 0);
    g->addWidget(Option3, 5, 0);
    g->addWidget(lblPW, 6, 0);
    g->addWidget(txtPW, 6, 1);
    int col = 0;
    for (QPushButton* b : {cmdAudit, cmdRevenue, cmdFNB, cmdPaymentReceive, cmdClose})
        g->addWidget(b, 7, col++);

    // Connected after the pickers exist, since the handler writes to dat2 and dat3.
    onSignal(dat1, &QDateEdit::dateChanged, this, guardedCall(this, &frmRecapPara::dat1_Change));
    onClick(cmdAudit, this, &frmRecapPara::cmdAudit_Click);
    onClick(cmdRevenue, this, &frmRecapPara::cmdRevenue_Click);
    onClick(cmdFNB, this, &frmRecapPara::cmdFNB_Click);
    onClick(cmdPaymentReceive, this, &frmRecapPara::cmdPaymentReceive_Click);
    onClick(cmdClose, this, &frmRecapPara::cmdClose_Click);
}

void frmRecapPara::Form_Load()
{
    CenterForm(this, 133);  // 2000 twips from the top
    dat1->setDate(reports::businessDate(db()));
    // Called directly because setDate sends dateChanged only when the date really changes. If dat1
    // already showed the business date, dat2 and dat3 would otherwise keep their old values.
    dat1_Change();
}

bool frmRecapPara::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtPW && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (formkit::isEnter(k)) {
            ui::guarded([&] { txtPW_KeyPress(13); });
            // Enter is used up here, so it does not travel on and set off anything else in the
            // window.
            return true;
        }
    }
    // A disabled option takes no double click: an option a wrong password
    // disabled and a centre's item showed again prints nothing.
    if (event->type() == QEvent::MouseButtonDblClick && static_cast<QWidget*>(watched)->isEnabled()) {
        // The event is not swallowed after the handler has run; it goes on to the base class
        // below, and the option still sees the click.
        if (watched == Option4)
            ui::guarded([&] { Option4_DblClick(); });
        else if (watched == Option1)
            ui::guarded([&] { Option1_DblClick(); });
        else if (watched == Option5)
            ui::guarded([&] { Option5_DblClick(); });
    }
    return Form::eventFilter(watched, event);
}

void frmRecapPara::dat1_Change()
{
    const QDate d = dat1->date();
    // For 17 August 2024 this gives 1 August 2024, and the next line gives 1 January 2024.
    dat2->setDate(QDate(d.year(), d.month(), 1));
    dat3->setDate(QDate(d.year(), 1, 1));
}

// Acts on Enter only, code 13. A match brings up the month and year options and three buttons; a
// mismatch hides them again, even when an earlier entry had shown them.
void frmRecapPara::txtPW_KeyPress(int keyAscii)
{
    if (keyAscii != 13)
        return;
    // A wrong password says nothing: the box empties and keeps the focus.
    const bool right = reports::recapPasswordMatches(db(), txtPW->text());
    for (QRadioButton* o : {Option1, Option5}) {
        o->setVisible(right);
        // Enabled is set along with visible, because a preset can show an option again by itself
        // and eventFilter ignores a double click on a disabled one.
        o->setEnabled(right);
    }
    for (QPushButton* b : {cmdPaymentReceive, cmdRevenue, cmdFNB})
        b->setVisible(right);
    if (right) {
        dat1->setFocus();
    } else {
        txtPW->clear();
        txtPW->setFocus();
    }
}

namespace {

// Common end of the three recaps: `day` closes the ranges, `from` starts the middle one and
// `yearFrom` the longest. The request is built in full before it is launched, and the busy pointer
// covers both.
void printRecap(frmRecapPara& f, reports::Recap which, const QDate& day, const QDate& from, const QDate& yearFrom)
{
    BusyPointer busy;
    // The count loaded in the globals is used when it is above zero; otherwise the rooms are
    // counted from the database.
    const int rooms = G().RoomCount > 0 ? G().RoomCount : rooms::hotelRoomCount(db());
    const report::ReportRequest r =
        reports::recapRequest(db(), which, day, from, yearFrom, rooms, hotel::dollarRate(db()));
    report::ReportLaunch(r);
}

}  // namespace

void frmRecapPara::Option4_DblClick()
{
    // The day's recap is the business date's, whatever dat1 shows.
    const QDate today = reports::businessDate(db());
    // With all three dates equal, every range shrinks to the one day.
    printRecap(*this, reports::Recap::Today, today, today, today);
}

void frmRecapPara::Option1_DblClick()
{
    // isHidden reads the option's own flag, while isVisible would also be false whenever the
    // window itself is not on screen. The month start is passed twice, so the third range equals
    // the month to date.
    if (!Option1->isHidden())
        printRecap(*this, reports::Recap::MonthToDate, dat1->date(), dat2->date(), dat2->date());
}

void frmRecapPara::Option5_DblClick()
{
    // Here the last date is 1 January of dat1's year, which gives the third range its own start.
    if (!Option5->isHidden())
        printRecap(*this, reports::Recap::YearToDate, dat1->date(), dat2->date(), dat3->date());
}

// Opens the revenue window for the night audit alone: the three statement options are hidden and
// OptNightAudit is ticked.
void frmRecapPara::cmdAudit_Click()
{
    windows::open(QStringLiteral("frmRevenueReport"),
                  revenueWindowPreset({}, statementOptions(), QStringLiteral("OptNightAudit")));
}

// The reverse of the audit preset: the statement options are shown explicitly and the revenue
// statement is ticked. OptNightAudit is not named, so the preset does not touch its visibility.
void frmRecapPara::cmdRevenue_Click()
{
    windows::open(QStringLiteral("frmRevenueReport"),
                  revenueWindowPreset(statementOptions(), {}, QStringLiteral("OptRevenueStatement")));
}

// Opened without a preset, so the window starts as its own Form_Load leaves it.
void frmRecapPara::cmdFNB_Click() { windows::open(QStringLiteral("frmRevenueFNB")); }

void frmRecapPara::cmdPaymentReceive_Click() { windows::open(QStringLiteral("frmRestRebill")); }

void frmRecapPara::cmdClose_Click() { Unload(); }

void frmRecapPara::applyPreset(const QVariantMap& how) { reports::applyPreset(this, how); }

}  // namespace hotel
