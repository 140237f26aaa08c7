#pragma once
// The save of the month-by-day reservation chart: the nights a clerk changed
// in the grid, each written only while the chart table still holds what the
// grid was filled with. Reservation entry, check-in and check-out write the
// same table on every workstation meanwhile; a night one of them changed
// since the fill keeps its new mark and is named back instead of being
// overwritten. The other nights of the month are left as stored.
//
// One transaction: the rooms are locked by number (the lock every booking
// and check-in takes before it marks the chart), their month rows read again,
// and the changed nights written in one statement. Nothing is asked inside;
// the window shows the result after.

#include "core/db.h"

#include <QString>
#include <QVector>

namespace hotel::roomcontrol {

struct NightEdit {
    int room = 0;       // grid column 0
    QString roomType;   // grid column 32: a missing month row is made under it; empty: not made
    int day = 0;        // 1 to 31, the grid column
    QString read;       // the night's text as the fill read it
    QString text;       // the grid's text now (stored trimmed)
};

struct ChartSave {
    int month = 0;  // the month and year the grid was filled for
    int year = 0;
    QVector<NightEdit> nights;
};

struct ChartSaveResult {
    int written = 0;                     // nights stored
    QVector<NightEdit> changedMeanwhile; // left alone: `read` no longer what the table holds
    QVector<QString> storedNow;          // the table's text of each of those, in the same order
};

ChartSaveResult saveChart(Database& db, const ChartSave& save);

}  // namespace hotel::roomcontrol
