#pragma once
// The report parameter tables: one-row date ranges and the pay-mode list that
// report forms write just before printing and that the report selections read.
// Each workstation has its own rows (trailing fldWorkstation), so two
// workstations printing at once never see each other's range; a selection that
// reads them binds the workstation key:
//
//   "... FROM vwDailyCollection v, ParaDate p WHERE p.fldWorkstation = ? AND v.fldDate BETWEEN p.Fdate AND p.Ldate"
//   "... paymode In(SELECT paymode FROM tblRestPayMode WHERE fldWorkstation = ?)"
//
// with db().workstation() as the bound value (the report engine's connection
// carries the same key).

#include "core/db.h"
#include "reportengine/reportlayout.h"

#include <QDate>
#include <QStringList>

namespace hotel {

// Registers the schema module "reports".
void registerReportSchema();

namespace report {

// Each writer replaces this workstation's one row; call them on the program's
// connection outside a transaction, just before the report is launched (the
// engine reads through its own connection, so only committed rows reach it).
void setParaDate(Database& db, const QDate& first, const QDate& last);
void setParaDate4(Database& db, const QDate& first, const QDate& second, const QDate& third);
void setPeskDate(Database& db, const QDate& first, const QDate& second);
void setParams(Database& db, const QDate& currDate, const QDate& fDate);
// Sets CurrDate alone; FDate keeps what this workstation wrote last (empty at first).
void setParamsCurrDate(Database& db, const QDate& currDate);
// Empties this workstation's pay-mode list and writes one row per pay mode.
void setRestPayModes(Database& db, const QStringList& payModes);

// ---- the hotel's own header

// The hotel's name, address and contact lines, kept once per installation
// among its settings (tblSetting: HotelName, HotelAddress, HotelAddress2,
// HotelPhone, HotelEmail, HotelWeb; sitesettings.h): asked at first start,
// edited by an administrator (frmHotelHeader), and handed to every report as
// the formula values
// forHotelName, forHotelAddress, forHotelAddress2, forHotelPhone,
// forHotelEmail and forHotelWeb.
struct HotelHeader {
    QString name, address, address2, phone, email, web;
};
HotelHeader hotelHeader(Database& db);   // empty values before the first start has asked
void setHotelHeader(Database& db, const HotelHeader& h);
// The formula values of the header (empty when the table cannot be read).
Formulas headerFormulas(Database& db);

// The pay-mode sets the outlet reports use.
QStringList restaurantRevenuePayModes();   // Cash ... Multi Payment (restaurant outlets)
QStringList serviceRevenuePayModes();      // Cash, Credit Card, Credit, Room Transfer (housekeeping, gift shop, SPA)

}  // namespace report
}  // namespace hotel
