#include "duplicatebill.h"

#include "core/helpers.h"
#include "core/money.h"

namespace hotel::giftshop {

report::ReportRequest duplicateBill(Database& db, const QString& typed)
{
    const QString bill = typed.trimmed();
    bool ok = false;
    const qint64 no = bill.toLongLong(&ok);
    const RecordSet h = ok ? db.query(QStringLiteral("SELECT totalcost, damount, service, tax, serp, taxp, KotMain "
                                                     "FROM tblDiscountGF WHERE kotno = ?"),
                                      {no})
                           : RecordSet();
    auto money = [&h](const char* column, QString (*format)(Money)) {
        return h.isEmpty() || h.isNull(QString::fromLatin1(column)) ? QString() : format(h.money(QString::fromLatin1(column)));
    };
    auto text = [&h](const char* column) { return h.isEmpty() ? QString() : h.text(QString::fromLatin1(column)); };
    report::ReportRequest r;
    r.templateName = QStringLiteral("rptGiftShop_Pesk.rpt");
    r.windowTitle = QStringLiteral("Duplicate Bill");
    r.selection = QStringLiteral("SELECT * FROM SalesSubGF WHERE kotno = ? ORDER BY sin");
    r.params = {ok ? QVariant(no) : QVariant(-1)};
    r.formula(QStringLiteral("forRestaurentName"), QStringLiteral("Gift Shop Bill"))
        .formula(QStringLiteral("forGuestName"), QString())
        .formula(QStringLiteral("forTotal"), money("totalcost", &FormatMoneyGrouped))
        .formula(QStringLiteral("forDiscount"), money("damount", &FormatMoneyGrouped))
        .formula(QStringLiteral("forServiceCharge"), text("serp"))
        .formula(QStringLiteral("forVat"), text("taxp"))
        .formula(QStringLiteral("forKotMain"), text("KotMain"))
        .formula(QStringLiteral("forRoomService"), QStringLiteral("0"))
        .formula(QStringLiteral("forTotalServiceCharge"), money("service", &FormatMoney))
        .formula(QStringLiteral("forGovtTax"), money("tax", &FormatMoneyGrouped))
        .formula(QStringLiteral("forChallanNo"), QString())
        .formula(QStringLiteral("forDupliate"), QStringLiteral("Duplicate Bill"));
    return r;
}

}  // namespace hotel::giftshop
