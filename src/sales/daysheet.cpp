/*
 * Turns a SheetDescription into the SQL, grid rows and report request of one sales sheet for one
 * day, so the six sheets share a single set of functions. Grid columns count from 1, with column 0
 * for the serial, while the description's column list counts from 0, hence the c - 1 throughout. A
 * day is read with loadDay, edited as GridLine rows and handed back to saveDay, which sorts them
 * into loaded and new rows, settles the serials under locks and writes them in one transaction.
 * The same description must serve both calls, because loaded rows are recognised by their serial
 * in that sheet's table.
 */
#include "daysheet.h"

#include "core/helpers.h"

#include <QHash>
#include <QSet>

namespace hotel::sales {

QStringList SheetDescription::captions() const
{
    QStringList c;
    // Each part is taken by value because the caret is cut from it. "^ Sl.  |^No of Rooms" gives "
    // Sl.  " and "No of Rooms": one leading caret goes, the padding blanks stay.
    for (QString part : format.split(QLatin1Char('|'))) {
        if (part.startsWith(QLatin1Char('^')))
            part.remove(0, 1);
        c << part;
    }
    return c;
}

namespace sheets {

namespace {

// The arguments are positional, and two int lists and two bools stand side by side, so a swapped
// pair still compiles. Both lists hold grid columns, so 1 is the first name in columns.
SheetDescription make(const char* form, const char* caption, const char* table, const char* templ, QString format,
                      QStringList columns, QList<int> dates, QList<int> inserts, bool emptyLoadOpensEditor,
                      bool emptyRefreshClears)
{
    SheetDescription s;
    s.form = QString::fromLatin1(form);
    s.caption = QString::fromLatin1(caption);
    s.table = QString::fromLatin1(table);
    s.templateName = QString::fromLatin1(templ);
    s.format = std::move(format);
    s.columns = std::move(columns);
    s.dateColumns = std::move(dates);
    s.insertColumns = std::move(inserts);
    s.emptyLoadOpensEditor = emptyLoadOpensEditor;
    s.emptyRefreshClears = emptyRefreshClears;
    return s;
}

}  // namespace

const SheetDescription& reservation()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // Columns 3 and 4, the arrival and departure dates, are both the date cells and the ones that
    // make a new row count: a row with just a company name is not stored.
    static const SheetDescription s = make(
        "frmSalesReservation", "Sales Reservation Entry", "tblMActReservation", "rptMarketingReservation.rpt",
        QStringLiteral("^ Sl.  |^ Reservation No.|^Company Name                    |^   Arrivat Date   "
                       "|^  Departure Date|^No of Rooms|^ No of Nights"),
        {"RegNo", "Com_Name", "ArrivalDate", "DepartureDate", "NoOfRooms", "NoOfNights"}, {3, 4}, {3, 4}, false,
        false);
    return s;
}

const SheetDescription& banquetLeads()
{
    // No date columns here, so each cell is stored as trimmed text. A new row needs text in
    // NextActionFollow or Types, columns 3 and 4.
    static const SheetDescription s = make(
        "frmSalesBanquetLeads", "Sales Banquet Leads Entry", "tblMActBanquetLeads", "rptMarketingBanquetLeads.rpt",
        QStringLiteral("^ Sl.  |^Query received from |^Brief of the query                  "
                       "|^ Next course of action or follow up|^ Tentantive or Confirmed"),
        {"QueryReceivedFrom", "BsrefOfTheQuery", "NextActionFollow", "Types"}, {}, {3, 4}, true, false);
    return s;
}

const SheetDescription& comments()
{
    // With a single data column, that column also decides whether a new row is stored. The padding
    // is part of the caption and survives captions().
    static const SheetDescription s =
        make("frmSalesCommentsOrObservations", "Sales Comments Or Observations Entry", "tblMActComments",
             "rptComments.rpt",
             QStringLiteral("^ Sl.  |^") + QString(15, QLatin1Char(' ')) + QStringLiteral("Comments or Observations")
                 + QString(100, QLatin1Char(' ')),
             {"Comments"}, {}, {1}, true, true);
    return s;
}

const SheetDescription& offerLetters()
{
    // A new row needs a discount or a next follow-up; person and company alone do not get it
    // stored.
    static const SheetDescription s = make(
        "frmSalesOfferLetters", "Sales Offer Letters Entry", "tblMActOfferLetters", "rptOfferLetters.rpt",
        QStringLiteral("^ Sl.  |^Person Name & Designation |^Company Name        |^ Discount Offered               "
                       "|^     Next Course of action      "),
        {"PersonAndDesignation", "CompanyName", "DiscountOffered", "NextFollowup"}, {}, {3, 4}, true, true);
    return s;
}

const SheetDescription& guestEntertainments()
{
    // Columns 3 and 4 are EntertainmentType and NoOfGuest. NextFollowup is column 5, so text there
    // alone does not make a new row count.
    static const SheetDescription s = make(
        "frmSalesGuestEntertainments", "Sales Guest Entertainments Entry", "tblMActGuestEntertainment",
        "rptGuestEntertainment.rpt",
        QStringLiteral("^ Sl.  |^Person Name & Designation |^Company Name      |^Type of Entertainment "
                       "|^No. of Guests|^Next Course of action"),
        {"PersonAndDesignation", "CompanyName", "EntertainmentType", "NoOfGuest", "NextFollowup"}, {}, {3, 4}, true,
        true);
    return s;
}

const SheetDescription& otherActivities()
{
    static const SheetDescription s = make(
        "frmSalesOtherActivities", "Sales Other Activities Entry", "tblMActOtherActivities", "rptOtherActivities.rpt",
        QStringLiteral("^ Sl.  |^Person Name & Designation |^Company Name      |^Type of Activities "
                       "|^Brief Result           |^Next Course of action"),
        {"PersonAndDesignation", "CompanyName", "ActivitiesType", "BriefResult", "NextFollowup"}, {}, {3, 4}, true,
        true);
    return s;
}

const QVector<SheetDescription>& all()
{
    // The vector holds copies, so its elements have other addresses than the objects the six
    // functions return; compare sheets by a field such as form, not by pointer.
    static const QVector<SheetDescription> a = {reservation(),  banquetLeads(),        comments(),
                                                offerLetters(), guestEntertainments(), otherActivities()};
    return a;
}

}  // namespace sheets

// ---------------------------------------------------------------- rows

QDate cellDate(const QString& text)
{
    return QDate::fromString(text.trimmed(), shortDateFormat());
}

std::function<void()>& afterSerialsReadHook()
{
    // An empty function tests false and is skipped by saveDay. The hook stays set for later saves
    // until the caller assigns an empty one.
    static std::function<void()> hook;
    return hook;
}

QVector<SheetEntry> loadDay(Database& db, const SheetDescription& s, const QDate& day)
{
    // Table and column names cannot be bound as parameters, so they are spliced in from the
    // description; the day is bound.
    const RecordSet rs = db.query(QStringLiteral("SELECT SlNo, %1 FROM %2 WHERE EntryDate = ? ORDER BY SlNo")
                                      .arg(s.columns.join(QStringLiteral(", ")), s.table),
                                  {day});
    QVector<SheetEntry> out;
    out.reserve(rs.rowCount());
    for (const RecordRow& row : rs.each()) {
        SheetEntry e;
        e.slNo = row.integer("SlNo");
        for (int c = 1; c <= s.dataColumns(); ++c) {
            const QVariant v = row.value(s.columns.at(c - 1));
            // A NULL date is caught before the conversion and shown as an empty cell, which
            // saveDay turns back into NULL.
            e.cells << (s.isDateColumn(c) ? (v.isNull() ? QString() : ShortDate(variantDate(v))) : variantText(v));
        }
        out << e;
    }
    return out;
}

SheetSaveResult saveDay(Database& db, const SheetDescription& s, const QDate& day, const QVector<GridLine>& lines,
                        const QString& userId)
{
    SheetSaveResult r;
    r.lines = int(lines.size());
    // A grid value as stored: texts trimmed, dates as dates (NULL when empty).
    auto value = [&](const GridLine& l, int c) -> QVariant {
        // value() yields an empty string when the row has fewer cells than the sheet has columns,
        // where at() would fail.
        const QString text = l.cells.value(c - 1).trimmed();
        if (s.isDateColumn(c)) {
            const QDate d = cellDate(text);
            // The null variant still carries the date type, so the parameter is bound as a date
            // rather than as untyped or as empty text.
            return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
        }
        return text;
    };
    // Asked for new rows only. A loaded row whose cells were all emptied is still written back,
    // and it takes deleteEntry to remove it.
    auto worthStoring = [&](const GridLine& l) {
        for (int c : s.insertColumns)
            if (!l.cells.value(c - 1).trimmed().isEmpty())
                return true;
        return false;
    };
    // This order must match the one in which add() appends its values: serial, data columns, day,
    // user.
    const QString keyCols = QStringLiteral("SlNo, ") + s.columns.join(QStringLiteral(", "))
        + QStringLiteral(", EntryDate, UserId");
    // The three extra marks are for SlNo, EntryDate and UserId; the reservation sheet has 6 data
    // columns and so 9 marks.
    const QString rowMarks =
        QLatin1Char('(') + QStringList(s.dataColumns() + 3, QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');

    db.retrying([&] {
        // The body may run again after a failed attempt, so the result starts afresh; otherwise
        // newSerials would keep the numbers of the abandoned try.
        r = SheetSaveResult{};
        r.lines = int(lines.size());
        Transaction t(db);
        // The day's entries first: a second workstation saving this day
        // waits here, and then reads what this save stored.
        db.exec(QStringLiteral("UPDATE %1 SET SlNo = SlNo WHERE EntryDate = ?").arg(s.table), {day});
        // Pointers into the caller's lines, which outlive the save.
        QVector<const GridLine*> loaded, fresh;
        for (const GridLine& l : lines) {
            if (l.loadedSlNo > 0)
                loaded << &l;
            else if (worthStoring(l))
                fresh << &l;
        }
        if (loaded.isEmpty() && fresh.isEmpty()) {
            t.commit();
            return;
        }
        // Rows to add hold the day's number series first: a second
        // workstation adding to this day waits here, and the serials read
        // next include every row it committed.
        if (!fresh.isEmpty())
            db.nextNumber(s.table + QStringLiteral(".SlNo.") + day.toString(Qt::ISODate),
                          QStringLiteral("SELECT MAX(SlNo) FROM %1 WHERE EntryDate = ?").arg(s.table), {day});
        QHash<qint64, QString> stored;  // serial -> the user who inserted it
        const RecordSet serials =
            db.query(QStringLiteral("SELECT SlNo, UserId FROM %1 WHERE EntryDate = ?").arg(s.table), {day});
        for (const RecordRow& row : serials.each())
            stored.insert(row.integer("SlNo"), row.text("UserId"));
        if (afterSerialsReadHook())
            afterSerialsReadHook()();

        // A loaded row whose serial is gone is dropped here, so a deletion made elsewhere is not
        // undone.
        QVector<const GridLine*> rewrite;
        for (const GridLine* l : loaded)
            if (stored.contains(l->loadedSlNo))
                rewrite << l;
        if (rewrite.isEmpty() && fresh.isEmpty()) {
            t.commit();
            return;
        }
        // A new row keeps the number the grid shows; one the day already
        // holds (or another new row took) would overwrite that entry, so it
        // gets the day's largest serial plus one.
        QSet<qint64> taken(stored.keyBegin(), stored.keyEnd());
        // With 1, 2 and 4 stored and new rows showing 3, 4 and none: 3 is free and kept, 4 is
        // taken and becomes 5, and the last becomes 6.
        qint64 largest = 0;
        for (qint64 n : taken)
            largest = qMax(largest, n);
        QList<qint64> freshSerials;
        for (const GridLine* l : fresh) {
            qint64 n = l->shownSlNo;
            if (n <= 0 || taken.contains(n))
                n = largest + 1;
            // Both are updated per row, so that the next new row sees this number as used.
            taken.insert(n);
            largest = qMax(largest, n);
            freshSerials << n;
        }
        Params values;
        QStringList marks;
        auto add = [&](const GridLine& l, qint64 slNo, const QString& user) {
            values << slNo;
            for (int c = 1; c <= s.dataColumns(); ++c)
                values << value(l, c);
            values << day << user;
            marks << rowMarks;
        };
        if (!rewrite.isEmpty()) {
            QStringList in;
            // The day goes first because its mark precedes the IN list in the DELETE.
            Params keys{day};
            for (const GridLine* l : rewrite) {
                in << QStringLiteral("?");
                keys << l->loadedSlNo;
                // The user comes from the stored row, not from userId, so rewriting does not
                // change who entered it.
                add(*l, l->loadedSlNo, stored.value(l->loadedSlNo));
            }
            // Written back whole, under the serial, date and user they had.
            db.exec(QStringLiteral("DELETE FROM %1 WHERE EntryDate = ? AND SlNo IN (%2)")
                        .arg(s.table, in.join(QLatin1Char(','))),
                    keys);
            r.rewritten = int(rewrite.size());
        }
        for (int i = 0; i < fresh.size(); ++i) {
            r.newSerials << freshSerials[i];
            add(*fresh[i], freshSerials[i], userId);
        }
        r.inserted = int(fresh.size());
        // One INSERT carries rewritten and new rows alike. It has to follow the DELETE, or the
        // rewritten rows would collide with their own old keys. The early returns above ensure
        // there is at least one row to insert.
        db.exec(QStringLiteral("INSERT INTO %1(%2) VALUES %3").arg(s.table, keyCols, marks.join(QLatin1Char(','))),
                values);
        t.commit();
    });
    return r;
}

int deleteEntry(Database& db, const SheetDescription& s, const QDate& day, qint64 slNo)
{
    return db.exec(QStringLiteral("DELETE FROM %1 WHERE EntryDate = ? AND SlNo = ?").arg(s.table), {day, slNo});
}

report::ReportRequest sheetPreview(const SheetDescription& s, const QDate& day)
{
    report::ReportRequest r;
    r.templateName = s.templateName;
    // The report reads the table, so grid changes not yet saved do not appear in it.
    r.selection = QStringLiteral("SELECT * FROM %1 WHERE EntryDate = ? ORDER BY SlNo").arg(s.table);
    r.params = {day};
    r.windowTitle = QStringLiteral("Sales Report");
    return r;
}

}  // namespace hotel::sales
