/*
 * Runs whichever report the program-wide selector names over the two dates picked here. The window
 * does not hold the selector itself: Preview reads it from the globals at the moment of the click,
 * so an opener has to set it beforehand. Loading and the Last Date button only move the two
 * pickers, and presets may lock them. Preview passes everything to the launcher, which answers
 * with an outcome, a print request and the choice between the window's two report controls.
 */
#include "frmparameter.h"
#include "core/businessdate.h"

#include "desktop/formkit.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "desktop/ui.h"
#include "reportlauncher/launcher.h"

#include <QDateEdit>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <memory>
#include <optional>

namespace hotel {

frmparameter::frmparameter(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmparameter"));
    setWindowTitle(QStringLiteral("Parameter"));
    date1 = new QDateEdit(this);
    date1->setObjectName(QStringLiteral("date1"));
    date2 = new QDateEdit(this);
    date2->setObjectName(QStringLiteral("date2"));
    for (QDateEdit* d : {date1, date2}) {
        d->setDisplayFormat(longDateFormat());
        d->setCalendarPopup(true);
    }
    cmdpreview = new QPushButton(QStringLiteral("&Preview"), this);
    cmdpreview->setObjectName(QStringLiteral("cmdpreview"));
    cmdLastDate = new QPushButton(QStringLiteral("&Last Date"), this);
    cmdLastDate->setObjectName(QStringLiteral("cmdLastDate"));
    cmdExit = new QPushButton(QStringLiteral("&Close"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));

    auto* dates = new QHBoxLayout;
    dates->addWidget(new QLabel(QStringLiteral("Date Between"), this));
    dates->addWidget(date1);
    dates->addWidget(date2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdLastDate);
    buttons->addStretch();
    buttons->addWidget(cmdpreview);
    buttons->addWidget(cmdExit);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(dates);
    lay->addLayout(buttons);

    onClick(cmdpreview, this, &frmparameter::cmdpreview_Click);
    onClick(cmdLastDate, this, &frmparameter::cmdLastDate_Click);
    onClick(cmdExit, this, &frmparameter::cmdExit_Click);
}

void frmparameter::Form_Load()
{
    CenterForm(this, 0);
    // The stored business date, which a day close on another workstation may
    // have moved on before this one's program-wide value.
    const QDate stored = storedBusinessDate(db());
    date1->setDate(stored);
    date2->setDate(stored);
}

void frmparameter::applyPreset(const QVariantMap& how)
{
    // The general presets go first, then the one particular to this window. When the key is
    // absent, date2 keeps the enabled state it already has.
    formkit::applyPreset(this, how);
    if (how.contains(QStringLiteral("enableDate2")))
        date2->setEnabled(how.value(QStringLiteral("enableDate2")).toBool());
}

void frmparameter::cmdpreview_Click()
{
    reportdesk::LauncherInput in;
    in.selector = G().ParamReportNo;
    in.caller = G().ParamCaller;
    // This is the program-wide business date, which can differ from the stored one the pickers
    // were loaded with.
    in.business = G().BusinessDate;
    in.date1 = date1->date();
    in.date2 = date2->date();
    // Held until the report is built (and, for the item-wise revenue, its
    // rows committed or rolled back), then usable again whatever happened.
    cmdpreview->setEnabled(false);
    // Used as a scope guard, not as an owner: its deleter enables the button again and frees
    // nothing. It therefore also runs on the early return below and when building the report
    // throws.
    const std::unique_ptr<QPushButton, void (*)(QPushButton*)> again(cmdpreview,
                                                                     [](QPushButton* b) { b->setEnabled(true); });
    // Left empty for selectors that show no wait cursor. Being declared after the guard, it is
    // destroyed first, so the pointer is restored before the button is enabled.
    std::optional<BusyPointer> busy;
    if (reportdesk::showsWaitCursor(reportdesk::selectorValue(in.selector)))
        busy.emplace();
    const reportdesk::LauncherReport r = reportdesk::launcherReport(db(), in);
    // Any other outcome ends here: nothing is launched, and cardCommission keeps its earlier
    // contents.
    if (r.outcome != reportdesk::Outcome::Print)
        return;
    // The full daily collection's card settlements stay on the window until the next.
    if (!r.cards.isEmpty())
        cardCommission = r.cards;
    report::ReportLaunch(r.secondControl ? CrFMRPesk : CrystalReport1, r.request);
}

void frmparameter::cmdLastDate_Click()
{
    // The day before the program-wide business date, set on both pickers: a business date of 1
    // March 2023 gives 28 February 2023 twice. Preview still has to be pressed.
    const QDate last = G().BusinessDate.addDays(-1);
    date1->setDate(last);
    date2->setDate(last);
}

void frmparameter::cmdExit_Click() { Unload(); }

}  // namespace hotel
