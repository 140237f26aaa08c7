#pragma once
// The sales day sheets: six sheets (reservation leads, banquet leads,
// comments or observations, offer letters, guest entertainments, other
// activities) on one engine. Each keeps numbered rows per entry date in a
// table of its own, keyed by (EntryDate, SlNo) and stamped with the user whose
// save inserted the row. A sheet differs from the others only by its
// description: form, caption, table, data columns with the grid's format
// string and editor kinds, the columns that make a new row worth storing, its
// template and two switches for a day without rows.
//
// The window (DaySheetWindow) holds the grid; these functions load a day, save
// the grid and delete an entry. A save never writes over an entry the grid did
// not load: rows the grid loaded are rewritten under their own serials, a new
// row keeps the number the grid shows unless the day already holds it (then
// the day's largest serial plus one), decided inside the save.

#include "core/db.h"
#include "reportengine/report.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace hotel::sales {

struct SheetDescription {
    QString form;           // the window's name
    QString caption;        // its caption
    QString table;          // its table
    QString templateName;   // its report
    QString format;         // the grid's format string: "^caption|^caption..."
    QStringList columns;    // the data columns, in grid order (grid columns 1 to N)
    QList<int> dateColumns;    // grid columns edited with the date picker
    QList<int> insertColumns;  // grid columns of which one must hold text for a new row to be stored
    // Loading a day without rows opens the text editor on (1, 1) and leaves
    // Delete as it was (instead of leaving both editors hidden and Delete off).
    bool emptyLoadOpensEditor = false;
    // Refresh of a day without rows clears the grid as ClearGrid does
    // (editors emptied and hidden too).
    bool emptyRefreshClears = false;

    int dataColumns() const { return int(columns.size()); }
    bool isDateColumn(int gridColumn) const { return dateColumns.contains(gridColumn); }
    // The captions of the format string, grid columns 0 to N, as the header
    // shows them (centred, with their spaces).
    QStringList captions() const;
};

namespace sheets {
const SheetDescription& reservation();           // frmSalesReservation
const SheetDescription& banquetLeads();          // frmSalesBanquetLeads
const SheetDescription& comments();              // frmSalesCommentsOrObservations
const SheetDescription& offerLetters();          // frmSalesOfferLetters
const SheetDescription& guestEntertainments();   // frmSalesGuestEntertainments
const SheetDescription& otherActivities();       // frmSalesOtherActivities
const QVector<SheetDescription>& all();
}  // namespace sheets

// A stored entry as the grid shows it: its serial and its cells (grid columns
// 1 to N) as text, dates as "MM/dd/yyyy", NULL as empty.
struct SheetEntry {
    qint64 slNo = 0;
    QStringList cells;
};
// The day's entries by serial, in one query.
QVector<SheetEntry> loadDay(Database& db, const SheetDescription& s, const QDate& day);

// A grid row at Save: the serial it was loaded with (0 for a row the grid
// added), its cells (grid columns 1 to N) and the number its column 0 shows
// (0 for none).
struct GridLine {
    qint64 loadedSlNo = 0;
    QStringList cells;
    qint64 shownSlNo = 0;
};
struct SheetSaveResult {
    int lines = 0;       // every grid row, the skipped ones included
    int rewritten = 0;   // loaded entries written back
    int inserted = 0;    // new entries stored
    QList<qint64> newSerials;
};
// Saves the grid of `day` (the day it was loaded for) in one transaction: the
// loaded entries still stored are written back with the grid's values (their
// serial, date and user kept), new rows with text in an insert column are
// stored as `userId`'s under the number they show where the day does not
// hold it yet and under the day's largest serial plus one where it does, the
// others are skipped. A loaded
// entry another workstation deleted meanwhile is not written again. The
// statements are as many for three rows as for thirty.
SheetSaveResult saveDay(Database& db, const SheetDescription& s, const QDate& day, const QVector<GridLine>& lines,
                        const QString& userId);

// Deletes the entry `slNo` of `day`; the rows deleted (0 when none matched).
int deleteEntry(Database& db, const SheetDescription& s, const QDate& day, qint64 slNo);

// The day's stored entries through the sheet's template, by serial.
report::ReportRequest sheetPreview(const SheetDescription& s, const QDate& day);

// A date cell's text as stored ("MM/dd/yyyy"); invalid for an empty cell.
QDate cellDate(const QString& text);

// Runs inside a save right after the day's serials were read (for a save
// that adds rows: once the day's series is held). Tests use it to
// let a second workstation save the same day.
std::function<void()>& afterSerialsReadHook();

}  // namespace hotel::sales
