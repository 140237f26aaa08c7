/*
 * Keeps the banquet master data: priced items, set menus, halls, menu names, menu types and
 * companies. Set menus and halls live both in their own table and as an item in tblfunmenu, so
 * their saves write both in one transaction. Halls, menu names and menu types share one set of
 * functions, told by a SectionTable which table, columns and id prefix to use, with extra steps
 * for the hall table. Typed values are checked before a transaction opens, new ids are drawn
 * inside it, and the outcome returns as a MasterResult kind.
 */
#include "masters.h"

#include "accounts/accountsettings.h"
#include "core/helpers.h"
#include "core/rows.h"
#include "funcodes.h"

namespace hotel::banquets {

namespace {

MasterResult result(MasterResult::Kind k, const QString& id = {})
{
    MasterResult r;
    r.kind = k;
    r.id = id;
    return r;
}

const QString kMenu = QStringLiteral("tblfunmenu");
const QString kCode = QStringLiteral("itemcode");
const QString kItemPrefix = QStringLiteral("FN");

// Uses the same table, column, prefix and last argument as proposeItemCode, so both work on one
// series. Plain items, set menus and the items of halls all take their codes here, inside the
// transaction that inserts the row.
QString drawItemCode(Database& db) { return drawPrefixedId(db, kMenu, kCode, kItemPrefix, 5); }

// Accepts 0 to 1,000,000,000 Taka, both ends included. Text that does not parse or lies outside
// gives nullopt: " 250 " becomes 250, "-1" is refused.
std::optional<Money> amountOf(const QString& text)
{
    const std::optional<Money> m = Money::parse(text.trimmed());
    if (!m || *m < Money() || *m > Money::fromTaka(1000000000))
        return std::nullopt;
    return m;
}

// exCode ties the item to its source. Plain items and set menus pass their own code; a hall passes
// its hall id, by which updateSection finds the item again.
void insertItem(Database& db, const QString& code, const QString& name, Money rate, const QString& type,
                const QString& exCode)
{
    db.exec(QStringLiteral("INSERT INTO tblfunmenu(itemcode, itemname, rate, itemtype, exCode) VALUES(?,?,?,?,?)"),
            {code, name, rate.toSql(), type, exCode});
}

}  // namespace

// ---- item master

QString proposeItemCode(Database& db) { return proposePrefixedId(db, kMenu, kCode, kItemPrefix, 5); }

QStringList menuItemCodes(Database& db)
{
    return accounts::namesOf(db, QStringLiteral("SELECT itemcode FROM tblfunmenu ORDER BY itemcode"));
}

std::optional<RecordSet> menuItem(Database& db, const QString& code)
{
    RecordSet rs = db.query(
        QStringLiteral("SELECT itemcode, itemtype, itemname, rate FROM tblfunmenu WHERE itemcode = ?"), {code});
    if (rs.isEmpty())
        return std::nullopt;
    return rs;
}

MasterResult saveMenuItem(Database& db, const QString& itemType, const QString& name, const QString& rateText)
{
    if (name.isEmpty() || rateText.isEmpty())
        return result(MasterResult::Incomplete);
    const std::optional<Money> rate = amountOf(rateText);
    if (!rate)
        return result(MasterResult::BadNumber);
    MasterResult out = result(MasterResult::Saved);
    db.retrying([&] {
        Transaction t(db);
        out.id = drawItemCode(db);
        insertItem(db, out.id, name, *rate, itemType, out.id);
        t.commit();
    });
    return out;
}

// exCode is left as it is, so a hall's item edited here can still be found from its hall. The code
// itself cannot be changed; if no row has it, the answer is NotFound.
MasterResult updateMenuItem(Database& db, const QString& code, const QString& itemType, const QString& name,
                            const QString& rateText)
{
    if (code.isEmpty())
        return result(MasterResult::NotFound);
    const std::optional<Money> rate = amountOf(rateText);
    if (!rate)
        return result(MasterResult::BadNumber);
    const int n = db.exec(QStringLiteral("UPDATE tblfunmenu SET itemtype = ?, itemname = ?, rate = ? WHERE itemcode = ?"),
                          {itemType, name, rate->toSql(), code});
    return result(n > 0 ? MasterResult::Updated : MasterResult::NotFound, code);
}

MasterResult deleteMenuItem(Database& db, const QString& code)
{
    const int n = db.exec(QStringLiteral("DELETE FROM tblfunmenu WHERE itemcode = ?"), {code});
    return result(n > 0 ? MasterResult::Deleted : MasterResult::NotFound, code);
}

// ---- set menus

QString setMenuName(const QString& hall, const QString& menu)
{
    return hall + QLatin1Char('(') + menu + QLatin1Char(')');
}

bool itemNameExists(Database& db, const QString& name)
{
    return db.exists(QStringLiteral("SELECT 1 FROM tblfunmenu WHERE itemname = ?"), {name});
}

// Leaves out items whose name begins with a venue name, as the names built by setMenuName begin
// with their hall. With a venue "Green", the item "Green(Lunch)" is dropped and "Rice" stays.
QStringList setMenuDishes(Database& db)
{
    return accounts::namesOf(
        db, QStringLiteral("SELECT m.itemname FROM tblfunmenu m WHERE NOT EXISTS (SELECT 1 FROM tblFunVenueName v "
                           "WHERE SUBSTR(m.itemname, 1, LENGTH(v.fldVenueName)) = v.fldVenueName) "
                           "ORDER BY m.itemname"));
}

// The name alone is not enough: the item must be FOOD and have lines in tblFunSetManu, which keeps
// out a plain dish of the same name. If several set menus share the name, the lowest itemcode is
// loaded. The code returned is the one updateSetMenu takes as loadedCode.
std::optional<StoredSetMenu> loadSetMenu(Database& db, const QString& name)
{
    const RecordSet item =
        db.query(QStringLiteral("SELECT itemcode, rate FROM tblfunmenu WHERE itemname = ? AND itemtype = 'FOOD' "
                                "AND itemcode IN (SELECT itemcode FROM tblFunSetManu) ORDER BY itemcode"),
                 {name});
    if (item.isEmpty())
        return std::nullopt;
    StoredSetMenu s;
    s.code = item.text("itemcode");
    s.total = Money::fromSql(item.value("rate"));
    static const Columns kLine(QStringLiteral("tblFunSetManu"),
                               {"fldHallName", "fldManuName", "filSingleItemName", "fldItemType", "fldSin"});
    RecordSet rs = db.query(kLine.select("FROM tblFunSetManu WHERE itemcode = ? ORDER BY fldSin"), {s.code});
    for (; !rs.eof(); rs.moveNext())
        s.lines.push_back({rs.text("fldHallName"), rs.text("fldManuName"), rs.text("filSingleItemName"),
                           rs.text("fldItemType"), int(rs.integer("fldSin"))});
    return s;
}

namespace {

// Writes the lines and the master item under one code. The caller owns the transaction and the
// commit, and must have removed any earlier rows of that code.
MasterResult writeSetMenu(Database& db, const QString& code, const QString& name, const QVector<SetMenuLine>& lines,
                          Money total)
{
    MasterResult out = result(MasterResult::Saved, code);
    QVariantList values;
    QStringList marks;
    for (int i = 0; i < lines.size(); ++i) {
        const SetMenuLine& l = lines.at(i);
        if (l.hall.trimmed().isEmpty())
            continue;
        // A serial of 0 or less is replaced by the line's place in the list, counted from 1 with
        // skipped lines included: if the second line has no hall, the third still gets 3 and the
        // order holds.
        values << code << name << l.hall.trimmed() << l.menu.trimmed() << l.dish.trimmed() << l.type.trimmed()
               << (l.serial > 0 ? l.serial : i + 1);
        marks << QStringLiteral("(?,?,?,?,?,?,?)");
    }
    // With no line kept, the INSERT would end in an empty VALUES list, which is not valid SQL. The
    // master item below is written either way.
    if (!marks.isEmpty())
        db.exec(QStringLiteral("INSERT INTO tblFunSetManu(itemcode, itemname, fldHallName, fldManuName, "
                               "filSingleItemName, fldItemType, fldSin) VALUES ")
                    + marks.join(QLatin1Char(',')),
                values);
    insertItem(db, code, name, total, QStringLiteral("FOOD"), code);
    out.rows = int(lines.size());
    return out;
}

// A set menu needs a name and a total that is an amount.
std::optional<Money> setMenuTotal(const QString& name, const QString& totalText, MasterResult* refusal)
{
    // The "()" is what setMenuName gives for an empty hall and menu. *refusal is set only on the
    // paths that return nullopt, so callers read it in that case alone.
    if (name.isEmpty() || name == QLatin1String("()")) {
        *refusal = result(MasterResult::NoData);
        return std::nullopt;
    }
    const std::optional<Money> total = amountOf(totalText);
    if (!total)
        *refusal = result(MasterResult::BadNumber);
    return total;
}

}  // namespace

MasterResult saveSetMenu(Database& db, const QString& name, const QVector<SetMenuLine>& lines,
                         const QString& totalText)
{
    MasterResult refusal;
    const std::optional<Money> total = setMenuTotal(name, totalText, &refusal);
    if (!total)
        return refusal;
    MasterResult out;
    db.retrying([&] {
        Transaction t(db);
        out = writeSetMenu(db, drawItemCode(db), name, lines, *total);
        t.commit();
    });
    return out;
}

// Replaces the set menu whole instead of matching its lines one by one. The old item and lines are
// deleted, then written again under loadedCode, so the code stays the same even when the name
// changes.
MasterResult updateSetMenu(Database& db, const QString& loadedCode, const QString& name,
                           const QVector<SetMenuLine>& lines, const QString& totalText)
{
    if (loadedCode.isEmpty())
        return result(MasterResult::NotLoaded);
    MasterResult refusal;
    const std::optional<Money> total = setMenuTotal(name, totalText, &refusal);
    if (!total)
        return refusal;
    MasterResult out;
    db.retrying([&] {
        Transaction t(db);
        db.exec(QStringLiteral("DELETE FROM tblfunmenu WHERE itemcode = ?"), {loadedCode});
        db.exec(QStringLiteral("DELETE FROM tblFunSetManu WHERE itemcode = ?"), {loadedCode});
        out = writeSetMenu(db, loadedCode, name, lines, *total);
        // writeSetMenu answers Saved for both callers, so the kind is set after it returns.
        out.kind = MasterResult::Updated;
        t.commit();
    });
    return out;
}

// ---- halls, menu names, menu types

const SectionTable& hallSection()
{
    // The order of the columns matters: storedValues reads index 2 as the charge and 3 as the
    // persons, and the hall's item takes its name from index 0. The values passed to saveSection
    // and updateSection must follow the same order.
    static const SectionTable s{QStringLiteral("tblHallName"), QStringLiteral("fldHallId"), QStringLiteral("HI"),
                                {QStringLiteral("fldHallName"), QStringLiteral("fldHallDetails"),
                                 QStringLiteral("fldHallRate"), QStringLiteral("fldNumberOfPerson"),
                                 QStringLiteral("Remarks")}};
    return s;
}

const SectionTable& menuNameSection()
{
    static const SectionTable s{QStringLiteral("tblHallMenuName"), QStringLiteral("fldMenuId"), QStringLiteral("MI"),
                                {QStringLiteral("fldMenuName"), QStringLiteral("fldMenuDetails"),
                                 QStringLiteral("fldRemarks")}};
    return s;
}

const SectionTable& menuTypeSection()
{
    static const SectionTable s{QStringLiteral("tblHallMenuType"), QStringLiteral("fldTypeId"), QStringLiteral("TI"),
                                {QStringLiteral("fldTypeName"), QStringLiteral("fldTypeDetails"),
                                 QStringLiteral("fldRemarks")}};
    return s;
}

QString proposeSectionId(Database& db, const SectionTable& s)
{
    return proposePrefixedId(db, s.table, s.idColumn, s.prefix, 4);
}

QStringList sectionIds(Database& db, const SectionTable& s)
{
    return accounts::namesOf(db, QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(s.idColumn, s.table));
}

std::optional<RecordSet> sectionRow(Database& db, const SectionTable& s, const QString& id)
{
    // Table and column names cannot be bound as parameters, so they come from the SectionTable;
    // the id is bound.
    RecordSet rs = db.query(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(s.table, s.idColumn), {id});
    if (rs.isEmpty())
        return std::nullopt;
    return rs;
}

namespace {

bool isHall(const SectionTable& s) { return s.table == hallSection().table; }

// The stored values: trimmed, and a hall's charge and persons as numbers
// (nullopt: one is no number).
std::optional<QStringList> storedValues(const SectionTable& s, const QStringList& values)
{
    QStringList v;
    // value(i) gives an empty string where the list is too short, so v gets one entry per column
    // and v[2] and v[3] exist for a hall.
    for (int i = 0; i < s.columns.size(); ++i)
        v << values.value(i).trimmed();
    if (isHall(s)) {
        const std::optional<Money> charge = hallCharge(v[2]);
        const std::optional<Money> persons = hallPersons(v[3]);
        if (!charge || !persons)
            return std::nullopt;
        // The parsed number's own text is stored, not the typed one, so "5000/-" loses its suffix
        // and an empty box becomes zero.
        v[2] = charge->toString();
        v[3] = persons->toString();
    }
    return v;
}

// A box left empty is 0.
std::optional<Money> typedOrZero(const QString& text, const NumberRange& range)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? std::optional<Money>(Money()) : Money::parseTyped(t, range);
}

}  // namespace

NumberRange hallChargeRange() { return NumberRange::from(Money(), Money::fromTaka(999999999999), 2); }
NumberRange hallPersonsRange() { return NumberRange::from(Money(), Money::fromTaka(1000000), 0); }

// "5000/-" is read as 5000 and an empty box as 0. A bare "/-" has to be caught before typedOrZero,
// because the chopped text is empty and would pass as 0.
std::optional<Money> hallCharge(const QString& text)
{
    QString t = text.trimmed();
    if (t.endsWith(QLatin1String("/-"))) {
        // The suffix ends an amount; alone it is none.
        t.chop(2);
        if (t.trimmed().isEmpty())
            return std::nullopt;
    }
    return typedOrZero(t, hallChargeRange());
}

std::optional<Money> hallPersons(const QString& text) { return typedOrZero(text, hallPersonsRange()); }

MasterResult saveSection(Database& db, const SectionTable& s, const QStringList& values)
{
    if (values.value(0).isEmpty() || values.value(1).isEmpty())
        return result(MasterResult::Incomplete);
    const std::optional<QStringList> stored = storedValues(s, values);
    if (!stored)
        return result(MasterResult::BadNumber);
    const QStringList& v = *stored;
    MasterResult out = result(MasterResult::Saved);
    db.retrying([&] {
        Transaction t(db);
        out.id = drawPrefixedId(db, s.table, s.idColumn, s.prefix, 4);
        // One mark for the id and one for each column, in step with the id put first in the
        // parameters: a section of three columns gets four marks.
        QStringList marks(s.columns.size() + 1, QStringLiteral("?"));
        Params p{out.id};
        for (const QString& x : v)
            p << x;
        db.exec(QStringLiteral("INSERT INTO %1(%2, %3) VALUES(%4)")
                    .arg(s.table, s.idColumn, s.columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                p);
        // A hall is also the item its rent is charged by.
        if (isHall(s))
            insertItem(db, drawItemCode(db), v[0], *hallCharge(v[2]), QStringLiteral("HALL ROOM"), out.id);
        t.commit();
    });
    return out;
}

MasterResult updateSection(Database& db, const SectionTable& s, const QString& id, const QStringList& values)
{
    const std::optional<QStringList> stored = storedValues(s, values);
    if (!stored)
        return result(MasterResult::BadNumber, id);
    const QStringList& v = *stored;
    MasterResult out = result(MasterResult::Updated, id);
    db.retrying([&] {
        Transaction t(db);
        QStringList sets;
        Params p;
        for (int i = 0; i < s.columns.size(); ++i) {
            sets << s.columns.at(i) + QStringLiteral(" = ?");
            p << v.at(i);
        }
        // The id goes after the column values because the WHERE mark stands last in the statement.
        p << id;
        if (db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(s.table, sets.join(QStringLiteral(", ")),
                                                                      s.idColumn),
                    p)
            == 0) {
            // The section row is updated first, so an unknown id ends here before any item in
            // tblfunmenu is touched.
            out.kind = MasterResult::NotFound;
            return;
        }
        // saveSection stored the hall id in exCode, which leads back to the hall's item. Name and
        // charge are copied again so that the item keeps pace with the hall.
        if (isHall(s))
            db.exec(QStringLiteral("UPDATE tblfunmenu SET itemname = ?, rate = ? WHERE exCode = ? AND itemtype = ?"),
                    {v[0], hallCharge(v[2])->toSql(), id, QStringLiteral("HALL ROOM")});
        t.commit();
    });
    return out;
}

// ---- banquet companies

QString proposeCompanyId(Database& db)
{
    return proposePrefixedId(db, QStringLiteral("tblfuncom"), QStringLiteral("comid"), QStringLiteral("HA"), 5);
}

std::optional<RecordSet> banquetCompany(Database& db, const QString& id)
{
    RecordSet rs = db.query(QStringLiteral("SELECT * FROM tblfuncom WHERE comid = ?"), {id.trimmed()});
    if (rs.isEmpty())
        return std::nullopt;
    return rs;
}

namespace {

// nullopt means the company passed. Empty boxes are tested before lengths, and lengths count the
// text as typed, surrounding blanks included: a name of 70 passes, one of 71 is LongName.
std::optional<MasterResult::Kind> checkCompany(const BanquetCompany& c)
{
    if (c.name.isEmpty() || c.address.isEmpty())
        return MasterResult::Incomplete;
    if (c.name.size() > 70)
        return MasterResult::LongName;
    if (c.address.size() > 250)
        return MasterResult::LongAddress;
    return std::nullopt;
}

// The company series is drawn first in every company save, so its lock
// keeps two saves of one name from both passing the name test.
bool nameTaken(Database& db, const QString& name, const QString& otherThan)
{
    // Blanks around either name do not count, so " Club A" and "Club A" clash. otherThan leaves
    // out the company's own row, which lets an update keep its name; for a new company it is the
    // id just drawn.
    return db.exists(QStringLiteral("SELECT 1 FROM tblfuncom WHERE TRIM(comname) = ? AND comid <> ?"),
                     {name.trimmed(), otherThan});
}

// The order must match the column lists of both the INSERT and the UPDATE. The INSERT puts the id
// before these values, the UPDATE after them.
Params companyValues(const BanquetCompany& c)
{
    return {c.name, c.address, c.contactNo, c.contactPerson, c.remarks};
}

}  // namespace

MasterResult saveBanquetCompany(Database& db, const BanquetCompany& c)
{
    if (const auto bad = checkCompany(c))
        return result(*bad);
    MasterResult out;
    db.retrying([&] {
        Transaction t(db);
        const QString id =
            drawPrefixedId(db, QStringLiteral("tblfuncom"), QStringLiteral("comid"), QStringLiteral("HA"), 5);
        // A taken name returns before the insert and the commit, so no company row is written.
        if (nameTaken(db, c.name, id)) {
            out = result(MasterResult::Exists);
            return;
        }
        Params p{id};
        p += companyValues(c);
        db.exec(QStringLiteral("INSERT INTO tblfuncom(comid, comname, addr, contno, contper, rem) VALUES(?,?,?,?,?,?)"),
                p);
        out = result(MasterResult::Saved, id);
        t.commit();
    });
    return out;
}

// Update writes the boxes as they stand, untested; only a name another
// company bears is refused, as Save refuses it: two companies of one name
// would give every look-up by name either one's address and code.
MasterResult updateBanquetCompany(Database& db, const QString& id, const BanquetCompany& c)
{
    // A text its column cannot hold is refused too.
    if (c.name.size() > 150)
        return result(MasterResult::NameOverColumn);
    if (c.address.size() > 250)
        return result(MasterResult::LongAddress);
    MasterResult out;
    db.retrying([&] {
        Transaction t(db);
        // An update draws no number, so it writes the series row to itself to wait on the same
        // lock as a draw. The key joins the table, column and prefix that saveBanquetCompany
        // passes and must change with them. This has to run before nameTaken, or two saves could
        // both find the name free.
        db.exec(QStringLiteral("UPDATE tblNumber SET fldLast = fldLast WHERE fldKey = ?"),
                {QStringLiteral("tblfuncom.comid.HA")});
        if (nameTaken(db, c.name, id.trimmed())) {
            out = result(MasterResult::Exists);
            return;
        }
        Params p = companyValues(c);
        p << id.trimmed();
        const int n =
            db.exec(QStringLiteral("UPDATE tblfuncom SET comname = ?, addr = ?, contno = ?, contper = ?, rem = ? "
                                   "WHERE comid = ?"),
                    p);
        // The name test says nothing about the id itself, so a count of 0 here is what tells that
        // no such company exists.
        out = result(n > 0 ? MasterResult::Updated : MasterResult::NotFound, id.trimmed());
        t.commit();
    });
    return out;
}

}  // namespace hotel::banquets
