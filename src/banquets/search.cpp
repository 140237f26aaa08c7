/*
 * Finds registered reservations by one criterion and formats each as a single text line for a
 * list. The search functions differ only in their WHERE clause and in which two columns they alias
 * as shownA and shownB, which lines() then prints after the booking number. The number's fixed
 * width is what lets lineBookingNo read it back from a chosen line.
 */
#include "search.h"

#include "core/helpers.h"
#include "core/typedprefix.h"

namespace hotel::banquets {

namespace {

// A value that gives no valid date is shown as its stored text, so the line still tells what the
// row holds.
QString dateText(const RecordSet& rs, const char* column)
{
    const QDate d = variantDate(rs.value(QLatin1String(column)));
    return d.isValid() ? ShortDate(d) : rs.text(QLatin1String(column));
}

// A found booking's line: its number, then the two values the search shows
// (the read's shownA and shownB).
QStringList lines(RecordSet rs, const QString& gap, bool secondIsDate, bool thirdIsDate)
{
    // The number is padded with zeros to 12 places: booking 42 starts its line with 000000000042,
    // the width that lineBookingNo cuts off. The flags say which of the two values goes through
    // dateText.
    QStringList out;
    for (; !rs.eof(); rs.moveNext())
        out << QStringLiteral("%1").arg(rs.integer("bookingno"), 12, 10, QLatin1Char('0')) + gap
                + (secondIsDate ? dateText(rs, "shownA") : rs.text("shownA")) + QStringLiteral(" - ")
                + (thirdIsDate ? dateText(rs, "shownB") : rs.text("shownB"));
    return out;
}


}  // namespace

QStringList searchReservations(Database& db, const QString& criterion, const QString& keyword)
{
    // An empty keyword finds nothing, where as a prefix it would match every name.
    if (keyword.isEmpty())
        return {};
    if (criterion == QLatin1String("Host Name") || criterion == QLatin1String("Company Name")) {
        const QString column = criterion == QLatin1String("Host Name") ? QStringLiteral("bookby")
                                                                       : QStringLiteral("comname");
        return lines(db.query(QStringLiteral("SELECT bookingno, bookby AS shownA, fundate AS shownB FROM tblfunmaster WHERE ar = 1 AND ")
                                  + typedPrefixSql(column) + QStringLiteral(" ORDER BY bookingno"),
                              typedPrefixParams(keyword)),
                     QStringLiteral("   "), false, true);
    }
    if (criterion == QLatin1String("Booking No.")) {
        bool ok = false;
        const qint64 no = keyword.trimmed().toLongLong(&ok);
        if (!ok)
            return {};
        return lines(db.query(QStringLiteral("SELECT bookingno, bookingno AS shownA, comname AS shownB FROM tblfunmaster WHERE ar = 1 "
                                             "AND bookingno = ?"),
                              {no}),
                     QStringLiteral("   "), false, false);
    }
    if (criterion == QLatin1String("Function Date")) {
        // Month first: "3/5/2024" is the 5th of March, and "25/3/2024" is no date and finds
        // nothing.
        const QDate d = QDate::fromString(keyword.trimmed(), QStringLiteral("M/d/yyyy"));
        if (!d.isValid())
            return {};
        return lines(db.query(QStringLiteral("SELECT bookingno, fundate AS shownA, comname AS shownB FROM tblfunmaster WHERE ar = 1 "
                                             "AND fundate = ? ORDER BY bookingno"),
                              {d}),
                     QStringLiteral("   "), true, false);
    }
    return {};
}

QStringList searchByCompany(Database& db, const QString& company)
{
    // Blanks alone trim to nothing, which every company name begins with.
    const QString name = company.trimmed();
    return lines(db.query(QStringLiteral("SELECT bookingno, comname AS shownA, fundate AS shownB FROM tblfunmaster WHERE ar = 1 AND ")
                              + typedPrefixSql(QStringLiteral("comname")) + QStringLiteral(" ORDER BY bookingno"),
                          typedPrefixParams(name)),
                 QStringLiteral("  "), false, true);
}

// Only the first 12 characters are read, so digits in the name or date behind them never reach the
// number.
qint64 lineBookingNo(const QString& line) { return qint64(LeadingNumber(line.left(12))); }

}  // namespace hotel::banquets
