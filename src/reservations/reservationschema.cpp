#include "reservationschema.h"

#include "core/schema.h"

namespace hotel::reservations {

using namespace schema;

namespace {

// The sales and marketing folder owns the company master; until its contact
// persons arrive from there the booking form needs the table itself, so it
// is created only where it is missing.
Step createIfMissing(Table t)
{
    return Step(std::function<QString(const Dialect&)>([t](const Dialect& d) {
        QString sql = createSql(t, d);
        sql.replace(0, int(qstrlen("CREATE TABLE ")), QStringLiteral("CREATE TABLE IF NOT EXISTS "));
        return sql;
    }));
}

Step createView(const QString& name, const QString& select)
{
    return Step(std::function<QString(const Dialect&)>([name, select](const Dialect& d) {
        return (d.backend() == Backend::SQLite ? QStringLiteral("CREATE VIEW IF NOT EXISTS ")
                                               : QStringLiteral("CREATE OR REPLACE VIEW "))
            + name + QStringLiteral(" AS ") + select;
    }));
}

}  // namespace

void registerReservationSchema()
{
    // The contact persons of a company, in the stored order the contact
    // entry addresses them by: id, name, designation, mobile, phone, e-mail,
    // birth date, company.
    Table contacts = table(QStringLiteral("MKTVendorsContactPerson"),
                           {serial(QStringLiteral("ID")), text(QStringLiteral("Name"), 100),
                            text(QStringLiteral("Desig"), 50), text(QStringLiteral("Mobile"), 50),
                            text(QStringLiteral("HPhone"), 50), text(QStringLiteral("Email"), 100),
                            date(QStringLiteral("DOB")), integer(QStringLiteral("VID"))});

    // One row per company, contact person and negotiated rate: the booking
    // form reads a company's offer for a room type, the letters its address
    // block. A company without contacts or offers still has its row.
    const QString vendorInfo = QStringLiteral(
        "SELECT v.VID, v.IDName, v.FullName, v.Addr1, v.Addr11, v.Phone, v.Fax, v.Email, "
        "c.Name, c.Desig, d.SType, d.DisPct, d.DisAmount, d.Desription "
        "FROM MKTVendors v LEFT JOIN MKTVendorsContactPerson c ON c.VID = v.VID "
        "LEFT JOIN MKTDiscount d ON d.VID = v.VID");

    // One row per reserved room, with the guest's name as the letters print it.
    const QString advanceBooking = QStringLiteral(
        "SELECT Regno, RegProof, GuestTitle, First_name, Last_name, Compay_Name, RoomType, roomno, person, Child, "
        "Infant, Arrival_Date, Departure_Date, No_Ngihts, rate, RakeRate, Service, VAT, Pickup, dropoff, flt, fltETD, "
        "remark, fldCondition, ar, Upgrade, entry FROM reseSub");

    // The old booking table the search window's Delete addresses; nothing
    // else reads or writes it, so the bookings themselves stay.
    Table rese = table(QStringLiteral("rese"), {bigint(QStringLiteral("Regno"))});

    registerModule(Module{QStringLiteral("reservations"),
                          {Version{1,
                                   {createIfMissing(contacts), rese,
                                    "CREATE INDEX IF NOT EXISTS ix_MKTVendorsContactPerson_vid "
                                    "ON MKTVendorsContactPerson (VID)",
                                    createView(QStringLiteral("vwMKTvandorInfo"), vendorInfo),
                                    createView(QStringLiteral("vwAdvanceBooking"), advanceBooking)}}}});
}

}  // namespace hotel::reservations
