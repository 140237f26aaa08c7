#pragma once
// The police export (frmTestPesk): the foreign guests of one closed business
// day, from the guest history the day close keeps (vwPreviousGuest), as a
// comma-separated file for the police: one line per guest in room order,
// fourteen fields each, written as they are, but a value holding a comma, a
// quote or a line break in double quotes with an inner quote doubled (RFC
// 4180), so that it cannot shift the fields; CRLF after every line, the last
// included; 8-bit Latin-1
// text, "?" for a character Latin-1 lacks. The file is written under a
// temporary name and renamed when complete, so a reader never finds half a
// file, and the folder is made when missing. The file is its owner's only
// (restrictToOwner), as the database and the backups are. A day without
// foreign guests gives an empty file. A date that holds no value (none
// stored, or the 01/01/1900 the forms store for "no date") is an empty field.

#include "core/db.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

namespace hotel::admin {

// The hotel's code with the police as the export takes it: five digits.
bool isPoliceCode(const QString& code);

// "<folder>/<code>-251216-Harnet.csv" for 16 December 2025.
QString policeExportFileName(const QString& folder, const QString& code, const QDate& day);

// The fourteen fields of one guest row of vwPreviousGuest (read by name).
QStringList policeFields(const QString& code, const RecordSet& row);
// One line: the fields joined (quoted only where they must be), with its CRLF.
QString policeLine(const QStringList& fields);
// The text as the file holds it.
QByteArray latin1Bytes(const QString& text);

struct PoliceExportResult {
    bool ok = false;
    QString file;
    int guests = 0;
    QString failure;   // in plain words
};

// One query, then the file. Refused, nothing written, while the hotel's
// code with the police is not set or is not five digits. The file receives
// the text the window's box already holds (its line breaks as CRLF), then
// the day's lines after it: the box collects the export.
PoliceExportResult exportPoliceCsv(Database& db, const QDate& day, const QString& code, const QString& folder,
                                   const QString& boxText = QString());

}  // namespace hotel::admin
