#pragma once
// The sales calls (tblMAct): one row per visit, telephone call or
// entertainment of the sales staff with a company of the marketing master,
// with its contact person, the result, the next course of action and the date
// of the next visit. The sales call window (frmSalesMAct) gathers the boxes
// and calls these. No audit row.

#include "core/db.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace hotel::sales {

// The call kinds, in the order of the call-kind box; the sales summary counts
// the first two by these very texts.
const QStringList& callKinds();

struct CallFields {
    QString company;         // cboCIName: the register full name (IDName)
    QString nameAndAddress;  // txtCName
    QString contactPerson;   // cboContactPerson: "name, designation"
    QDate visitDate;         // DTPicker1: Vdate
    QString briefResult;     // txtPVisit: Pvisit
    QString nextAction;      // txtVReport: Vreport
    QDate nextVisit;         // DTPicker2: NVDate
    QString visitReport;     // txtNReport: NVReport
    QString remarks;         // txtRemarks
    QString kind;            // cboCaller: CName
};

struct CallResult {
    enum Kind {
        Saved,
        Updated,
        Empty,      // "Please Insert the Proper Value..."
        NotListed,  // "This is not a listed company ...!!!"
        Vanished,   // the call row is gone: nothing written, nothing said
    };
    Kind kind = Saved;
    qint64 id = 0;
};

// Inserts the call of the company whose register name is the box's trimmed
// text (looked up in vwMKTvandorInfo), by `userId`. Refused when the call
// kind, the company, the brief result or the next course of action is empty.
CallResult saveCall(Database& db, const CallFields& f, const QString& userId);
// Writes every field of call `id` but its company id and its user, the next
// visit, visit report and remarks included. Refused when the company, the
// brief result or the next course of action is empty.
CallResult updateCall(Database& db, qint64 id, const CallFields& f);

// A line of the call list: the call number with at least five digits, the
// call date as dd-MMM-yyyy and the register name, two blanks apart.
QString callListLine(qint64 id, const QDate& visitDate, const QString& company);
// The calls whose next visit lies after the business date: fldId, Vdate,
// comIdName.
RecordSet followUps(Database& db, const QDate& businessDate);
// The calls of one company (the whole register name) and call kind.
RecordSet callsOf(Database& db, const QString& company, const QString& kind);
// One call, every column; empty when it is gone.
RecordSet callById(Database& db, qint64 id);

// A company picked from the company box: its name and address as the box
// shows them, its VID and its contact persons ("Name, Desig"), when the
// company view knows it; its registered post code when the company exists.
struct CompanyPick {
    bool listed = false;
    QString nameAndAddress;
    qint64 vid = 0;
    QStringList contacts;
    bool known = false;
    QString postCode;
};
CompanyPick pickCompany(Database& db, const QString& regName);

// True for a text the input box answer is refused for: a number.
bool isNumericText(const QString& text);

}  // namespace hotel::sales
