#pragma once
// What the administrator's window frmNightAudit offers, as data: its
// sections, the entries that open other windows (with what each hands over),
// the report options of the Night Audit section with their rights, and the
// one rule that turns a report option and the user's level into what to
// open. The window lays these out, applies the user's rights to them and
// runs what launchEntry / launchOption return; it computes nothing itself.
//
// What a window is handed arrives as the `how` of windows::open, a map:
//   "dates"       map  picker name -> QDate    set the picker to the date
//   "enabled"     map  control name -> bool    enable or disable the control
//   "visible"     map  control name -> bool    show or hide the control
//   "ticked"      list option names            tick these options
//   "enableDate2" bool                         the date-range launcher's to-date
//                                              picker, as the main window hands it
// Program-wide selector values (ParamReportNo, ParamCaller, FunReportNo,
// FrontCashMode) travel in the Launch beside it; the window writes them
// before it opens the target.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>
#include <optional>

namespace hotel::admin::hub {

namespace how {
inline const QString dates = QStringLiteral("dates");
inline const QString enabled = QStringLiteral("enabled");
inline const QString visible = QStringLiteral("visible");
inline const QString ticked = QStringLiteral("ticked");
inline const QString enableDate2 = QStringLiteral("enableDate2");
}  // namespace how

// The shared date-range launcher; every opener sets ParamCaller for it.
inline const QString kDateRangeLauncher = QStringLiteral("frmparameter");

enum class Section { FrontOffice, Restaurant, HouseKeeping, Marketing, NightAudit, Admin };

// What clicking an entry or option comes to.
struct Launch {
    bool refused = false;      // level 0: "Sorry, you have no permission to access this report...!!!"
    QString window;            // the window to open by name; empty: nothing to open
    QVariantMap how;           // what it is handed
    std::optional<qint16> paramReportNo, paramCaller, funReportNo, frontCashMode;
};

// ---- entries (clickable labels)

struct Entry {
    QString control;           // the label's name on the window
    QString caption;
    Section section;
    QString window;            // the window it opens; empty for the reverse check-in panel
    QString right;             // Admin section: the option that shows it; empty: always shown
    bool seen = true;          // false: placed beyond its panel's edge, never seen
    QVariantMap how;           // handed to the window
    std::optional<qint16> paramReportNo;
    bool heading = false;      // an inert heading: shown as text, no action
};

// Every entry and heading of every section, in each section's order from the top.
const QVector<Entry>& entries();
const Entry* findEntry(const QString& control);
// The entry that shows the reverse check-in panel instead of opening a window.
inline const QString kReverseCheckOption = QStringLiteral("lblReverseCheckOption");
// Shown at load and hidden only for a user without any administration row.
inline const QString kDaylongEntry = QStringLiteral("lblDayClose");

Launch launchEntry(const Entry& e);

// ---- report options of the Night Audit section

struct ReportOption {
    QString control;
    QString caption;
    QString reportName;        // the tbUserPermission name that gives its level; empty: not gated
    QString window;
    QStringList pickers;       // the target's date pickers that the level sets
    bool preset = false;       // level 2 also sets the pickers to the business date
    bool seen = true;
    std::optional<qint16> paramReportNo;
    std::optional<qint16> funReportNo;
    bool frontCashByLevel = false;    // levels 1 and 2: FrontCashMode = the level
    bool callerByLevel = false;       // level 2: ParamCaller 50 (the launcher's reports)
    QVariantMap extrasAtLevel;        // levels 1 and 2: handed besides the pickers
};

// Top to bottom: the sixteen seen, then those beyond the panel's edge.
const QVector<ReportOption>& reportOptions();
const ReportOption* findOption(const QString& control);

// A level as stored on an option: its leading number, 0 when empty.
double levelOf(const QString& tag);

// The rule of a click on an option, given the level it carries (its tag).
Launch launchOption(const ReportOption& o, const QString& levelTag, const QDate& businessDate);

// ---- every window the window can open (installed or not)
QStringList windowsOpened();

}  // namespace hotel::admin::hub
