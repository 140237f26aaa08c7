#pragma once
// The report window of the desks whose reports are a list of options over a
// period with an item-wise pay-mode set and a duplicate bill (the laundry
// and minibar's frmHKreport, the gift shop's frmGFReport): the window's
// texts, its options and lists, and the desk's requests, as a description.
// The one window over it is pos/windows/frmdeskreport.h. Logic only.

#include "core/db.h"
#include "reportengine/report.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace hotel::pos {

// A report option of the window: its control name and caption.
struct ReportOptionName {
    QString control, caption;
};

// What the window hands a report request.
struct DeskReportInput {
    QDate first, last;
    QString payModeSet;   // the checked set button: "OptItemWiseAll", "OptItemWiseVoid", ...
    QString itemType;     // the item-type list's text, where the desk has one
    QString item;         // the item list's text ("ALL": every item)
};

struct DeskReportForm {
    QString window;                 // "frmHKreport": its registered name
    QString heading;                // "Laundry/Minibar Report"
    QVector<ReportOptionName> options;  // in the window's order
    QString firstOption;            // checked as the window opens
    QStringList doubleClickOptions; // the options a double-click prints; empty: every option
    bool itemNamesTyped = false;    // the item list takes a typed name (its blanks at the ends dropped)
    bool duplicateNeedsNumber = false;  // an empty bill box prints no duplicate
    std::function<QStringList(const QString& payModeSet)> itemTypes;  // the item-type list; empty: none
    std::function<QStringList(Database&)> itemNames;  // "ALL" and the names sold, or nothing
    std::function<report::ReportRequest(Database&, const QString& control, const DeskReportInput&)> report;
    std::function<report::ReportRequest(Database&, const QString& typed)> duplicate;
};

}  // namespace hotel::pos
