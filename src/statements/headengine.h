#pragma once
// The head engine behind every revenue statement. A statement is a table of
// heads written as data (HeadTable); a run turns it into one aggregate
// SELECT per source relation, with the day, the month to date and the year to
// date as conditional sums, every code and date bound, and writes the rows of
// all heads into the workstation's rows of tblAdminRev and tblSerVatPesk in
// one transaction. A run therefore sends the same number of statements
// whatever the number of lines, days or heads.
//
//   const HeadTable& t = revenueStatementHeads();
//   runHeads(db, t, Periods::of(QDate(2024, 12, 31)));
//
// A failure anywhere rolls the run back: the workstation's rows of the
// previous run are gone and no row of this one is kept (DbError passes on).

#include "core/db.h"
#include "core/rows.h"

#include <QDate>
#include <QStringList>

#include <functional>
#include <vector>

namespace hotel::reports {

// The three periods of every figure: the report date, the month to date and
// the year to date, both ends included.
struct Periods {
    QDate day;
    QDate monthStart;
    QDate yearStart;
    static Periods of(const QDate& reportDate);
    int daysOfMonth() const { return int(monthStart.daysTo(day)) + 1; }
    int daysOfYear() const { return int(yearStart.daysTo(day)) + 1; }
};

enum class Cover {
    None,     // the row's three cover columns are 0
    Lines,    // the number of lines (bills, items) counted
    Persons,  // the sum of `person` of the bills
};

// One relation a head sums, with the conditions besides the period.
struct Source {
    QString relation;            // a table or view of the database
    QString figure;              // the column summed: ammount, amount, credit
    QStringList codes;           // scode in (...); empty: every code
    bool notVoided = false;      // Bfast <> 'Y'
    bool payWords = false;       // payment not Complimentary, Void, House Use, Entertainment (NULL counts not)
    QStringList roomsLeftOut;    // roomno not in (...)
    QStringList itemTypes;       // itemtype in (...)
    QStringList itemTypesLeftOut;  // itemtype not in (...): items another head counts
    QString hall;                // BanCon = ...
    bool settledAsPaid = false;  // credittype not in ('Complimentary', 'VOID'); a NULL credit type counts not
    bool positiveToday = false;  // the day counts only amounts above 0 (the months and year every amount)
    QString serviceColumn = QStringLiteral("service");
    QString taxColumn = QStringLiteral("tax");
    QString payColumn = QStringLiteral("payment");  // the pay word payWords tests (bill1: paymode)
    QStringList payWordsAlso;    // pay words left out besides the four (bills settled to a room)
    QString textNotLike;         // Sname NOT LIKE ...; a line without a text counts not
    QString foodType;            // FoodType = ...
    QStringList guestTypesLeftOut;  // gtype not in (...); a line without a guest type counts not
    // Used by sumSources (the period statements):
    QString tipsColumn;          // summed as the tips; empty: no tips
};

enum class Sign { AsSummed, Negated };

struct Head {
    double id = 0;               // fldId: the printed order
    int group = 0;               // fldGrpId
    QString name;                // fldHead
    Sign sign = Sign::AsSummed;
    Cover cover = Cover::Lines;  // what the cover columns take from every source
    std::vector<Source> sources; // the figures of all sources are added
};

using HeadTable = std::vector<Head>;

// The five figures of a head for one period.
struct Figures {
    Money amount, total, service, tax;
    double cover = 0;  // a count of lines or persons
};

// A head's figures for the day, the month and the year, signed as the head says.
struct HeadFigures {
    const Head* head = nullptr;
    Figures period[3];
};

// Rounds a count to 15 significant digits, the way the statements print it:
// 0.1 + 0.2 gives 0.3. (Amounts are Money, read exact to the millionth.)
double significant15(double v);

// Where the heads' sums over a relation's groups are made. InStatement: the
// SELECT sums them (fifteen conditional sums per source), one row back; the
// best for a year of many codes, where the groups are many. InProgram: the
// SELECT gives the groups themselves (their grouping number, counts, plain
// sums and a 0/1 column per source condition) and the program adds them as
// exact amounts, the same figures; the best for a statement of many sums
// over few groups (a month of lines), which PostgreSQL otherwise takes
// longer to plan than to run.
enum class SumGroups { InStatement, InProgram };

// Computes every head of the table (one SELECT per distinct relation), and
// in the same SELECTs the heads of `tallies`: figures a statement needs
// besides its rows (the rooms sold), given after the table's heads.
//
// A table the process keeps unchanged to its end (Table::Kept) has its
// statements' texts built once a thread and used again at every run; any
// other is built afresh each time.
enum class Table { Passing, Kept };
std::vector<HeadFigures> computeHeads(Database& db, const HeadTable& heads, const Periods& p,
                                      const HeadTable& tallies = {}, SumGroups sums = SumGroups::InStatement,
                                      Table table = Table::Passing);

// Which figures a statement's tblAdminRev row carries in its nine figure
// columns: the revenue statement its covers, amounts and totals (and the
// service charge and VAT into tblSerVatPesk); the service-charge and VAT
// statements a head's service charge or VAT of the three periods; the night
// audit the day's count, total, service charge and VAT.
enum class RowForm { Revenue, ServiceCharge, Vat, NightAudit };

// Computes the heads and replaces this workstation's rows of tblAdminRev (and
// of tblSerVatPesk for the revenue form) with them, in one transaction; the
// tallies' figures follow the heads' in the result and are written nowhere.
std::vector<HeadFigures> runHeads(Database& db, const HeadTable& heads, const Periods& p,
                                  RowForm form = RowForm::Revenue, const HeadTable& tallies = {});

// ---- The period statements: sums of sources over spans of days.

// A span of days, both ends included.
struct DateSpan {
    QDate from;
    QDate to;
};

// What one source gives over one span: its figure, service charge, VAT and
// tips, and the number of rows counted. An empty service or VAT column gives 0.
struct SourceSums {
    Money figure, service, tax, tips;
    qint64 rows = 0;
};

// Every source over every span, as [source][span]: one SELECT per distinct
// relation, each source and span a conditional sum, every code and date
// bound; each sum read as an exact amount (half-even to the millionth).
std::vector<std::vector<SourceSums>> sumSources(Database& db, const std::vector<const Source*>& sources,
                                                const std::vector<DateSpan>& spans);

// The groupings the engine makes of each relation the heads (or the
// sources) read, as the sums kept per closed day are made of them
// (daysums.h).
struct GroupSpec;
std::vector<GroupSpec> groupSpecsOf(const HeadTable& heads, const HeadTable& tallies = {});
std::vector<GroupSpec> groupSpecsOf(const std::vector<const Source*>& sources);

}  // namespace hotel::reports
