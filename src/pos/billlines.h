#pragma once
// A bill's printable lines (the bill procedure) for any desk whose order
// lines and printable lines have the restaurant's shape: what identifies the
// bill, its discount inputs, the desk's texts of the two blocks, and the one
// rebuild, inside the caller's transaction. The outlets' bill tab
// (outlets/billtab.h) and the gift shop stand on it.
//
// Logic only: no window, no prompt.

#include "billstate.h"
#include "desk.h"
#include "core/context.h"
#include "core/db.h"
#include "core/helpers.h"
#include "core/money.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace hotel::pos {

// What identifies a bill on the bill tab (the boxes the bill lines copy).
struct BillHead {
    qint64 bill = 0;       // txtPrBillno
    QDate date;            // txtdate
    QString table;         // txtPrTableNo
    int room = 0;          // txtRoomNo: the room of the order lines
    QString waiter;        // txtPrWaiter
    QString orderType;     // txtTime
    QString kotNo;         // txtPrKotNo
    int pax = 0;           // txtPrPAX
};

// The discount inputs of a bill (its discount row).
struct BillDiscounts {
    Money food;            // txtFoodDis
    Money beverage;        // txtBeverageDis
    Money tips;            // txtTips
};

// What a bill's printable lines were last written from on this
// workstation: the head, the discounts and the user they carry, a digest of
// every order line as the rebuild read it, and what the rebuild wrote (the
// number of printable lines, their total, and the time the generated lines
// were stamped with). The print rebuilds nothing when its read of the order
// lines finds all of it as it was; anything else (an empty one included) is
// rebuilt.
struct BuiltLines {
    BillHead head;
    Money food, beverage;  // the discount percentages
    Money tips;            // the tips given with them (a desk that keeps its discounts beside the lines stores them too)
    QString user;
    QByteArray orderLines;
    int lines = 0;         // the printable lines written
    int generated = 0;     // of which the procedure's own (summaries, discounts)
    Money total;           // their totalprice summed
    QString stamp;         // the generated lines' entrytime
    bool kept = false;     // the rebuild that wrote this found the lines as they were and kept them
};

// A bill's order lines as the bill procedure reads them: every line, in
// its kitchen-ticket order, so that the print takes its KOT list and the
// lines' discounts from the same read.
struct OrderLinesRead {
    struct Line {
        qint64 id = 0;
        QString type;  // the food type in capitals
        Money total;
        bool cancelled = false;
        QVariant kot;
    };
    QVector<Line> lines;

    // The distinct KOT numbers, joined by ",".
    QString kotList() const
    {
        QVector<QVariant> seen;
        QStringList l;
        for (const Line& x : lines)
            if (!seen.contains(x.kot)) {
                seen << x.kot;
                l << variantText(x.kot).trimmed();
            }
        return l.join(QLatin1Char(','));
    }
};

// What a desk's printable lines show where they differ from the
// restaurant's: the two blocks' food types and their texts ({pct}: the
// block's percentage), how their discounts round, and whether the first
// block's items print without their prices (a buffet order).
struct BillLineTexts {
    QString firstType = QStringLiteral("FOOD");
    QString secondType = QStringLiteral("BEVERAGE");
    QString firstSummary = QStringLiteral("Summary of Food ...");
    QString firstDiscount = QStringLiteral("Food Discount {pct} %");
    QString firstNet = QStringLiteral("Total of Food ...");
    QString secondSummary = QStringLiteral("Summary of Beverage ...");
    QString secondDiscount = QStringLiteral("Beverage Discount {pct} %");
    QString secondNet = QStringLiteral("Total of Beverage ...");
    bool discountsToPoisa = false;  // each block's discount to the poisa (not the whole Taka, a half up)
    bool firstWithoutPrices = false;
};
// The same for any desk whose order lines and printable lines have the
// restaurant's shape (its orders.linesTable and bills.linesTable): one
// read of the bill's lines, one delete, one insert of both blocks' items and
// one of the generated lines. The discounts are those of the two blocks.
//
// Given `since`, the lines are kept when the one read of the order lines
// finds the bill as `since` left it: the same order lines, head, discounts
// and user, and the printable lines still those it wrote (their number,
// total and stamp: a rebuild on another workstation since, from other lines
// or discounts, is seen there). `read` takes the lines as read; `built` what
// the printable lines stand on now.
BillState rebuildBillLines(Database& db, const Desk& desk, const BillLineTexts& texts, const BillHead& head,
                           const BillDiscounts& d, const ClerkContext& clerk, OrderLinesRead* read = nullptr,
                           BuiltLines* built = nullptr, const BuiltLines* since = nullptr);
// The same, keeping the printable lines `since` stands for (a rebuild of
// this workstation's) when nothing they were built from has changed: `built`
// takes what they stand on now, `orderNos` the bill's distinct order numbers
// in the database's order, from the same read, and `lines` (given) the lines
// as read.
BillState rebuildBillLines(Database& db, const Desk& desk, const BillLineTexts& texts, const BillHead& head,
                           const BillDiscounts& d, const ClerkContext& clerk, BuiltLines& built,
                           const BuiltLines* since, QStringList& orderNos, OrderLinesRead* lines = nullptr);

}  // namespace hotel::pos
