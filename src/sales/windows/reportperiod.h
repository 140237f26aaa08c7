#pragma once
// The period of the sales report windows: two date boxes named date1 and
// date2, shown "dd-MMM-yyyy" with a calendar, on one row labelled "Between"
// and "To", both set to the business date when the window loads. The reports
// take the two dates as they stand: a first date after the second gives a
// report with nothing in it, not a refusal.

#include <QDate>

class QDateEdit;
class QHBoxLayout;
class QWidget;

namespace hotel::sales {

struct ReportPeriodBoxes {
    QDateEdit* from = nullptr;  // date1, "Between"
    QDateEdit* to = nullptr;    // date2, "To"
    QHBoxLayout* row = nullptr; // the labels and the boxes, for the window's layout
};

// Makes the two boxes and their row on `owner`.
ReportPeriodBoxes makeReportPeriod(QWidget* owner);

// Both dates to `day` (the business date, at the window's load).
void presetReportPeriod(const ReportPeriodBoxes& p, const QDate& day);

}  // namespace hotel::sales
