#include "exchangeschema.h"

#include "core/schema.h"

namespace hotel::exchange {

using namespace schema;

void registerExchangeSchema()
{
    // One row per currency (or class of notes of one) the desk changes. The
    // code is the key the master changes and deletes by, so it is unique;
    // CurId gives the order of creation.
    Table currency = table(QStringLiteral("Currency"),
                           {serial(QStringLiteral("CurId")), notNull(text(QStringLiteral("CurName"), 20)),
                            text(QStringLiteral("CurRemarks"), 50), text(QStringLiteral("CurCountry"), 50),
                            money(QStringLiteral("CurrRateSale")), money(QStringLiteral("CurRate"))});

    // One row per save of an exchange slip; the rows of one slip share FEId.
    // Columns in stored order (23).
    std::vector<Column> entry = {
        notNull(text(QStringLiteral("FEId"), 10)),  // 1  slip number, ten digits
        date(QStringLiteral("Date")),               // 2  business date
        text(QStringLiteral("EntryTime"), 20),      // 3  "hh:mm:ss AM"
        text(QStringLiteral("GuestName"), 150),     // 4
        integer(QStringLiteral("RoomNo")),          // 5  0: no room
        text(QStringLiteral("RegNo"), 12),          // 6  the stay's Rcard
        text(QStringLiteral("Country"), 50),        // 7
        text(QStringLiteral("PassportNo"), 28),     // 8
        text(QStringLiteral("CurName1"), 50),       // 9  currency descriptions
        text(QStringLiteral("CurName2"), 50),       // 10
        text(QStringLiteral("CurName3"), 50),       // 11
    };
    for (const char* prefix : {"Foreign", "Rate", "BanglaTaka"})
        for (int line = 1; line <= 3; ++line)       // 12 to 20
            entry.push_back(money(QString::fromLatin1(prefix) + QString::number(line)));
    entry.push_back(money(QStringLiteral("TotalTaka")));  // 21
    entry.push_back(text(QStringLiteral("Remarks")));     // 22
    entry.push_back(text(QStringLiteral("EntryBy"), 20)); // 23
    Table currencyEntry = businessDays(table(QStringLiteral("CurrencyEntry"), entry), {QStringLiteral("Date")});

    registerModule(Module{
        QStringLiteral("exchange"),
        {Version{1,
                 {currency, currencyEntry, "CREATE UNIQUE INDEX ux_Currency_name ON Currency (CurName)",
                  "CREATE INDEX ix_CurrencyEntry_slip ON CurrencyEntry (FEId)",
                  "CREATE INDEX ix_CurrencyEntry_date ON CurrencyEntry (Date, CurName1)",
                  // Amounts and rates are kept as entered and computed: the
                  // server's plain NUMERIC keeps every decimal (SQLite's
                  // NUMERIC already does within its fifteen digits).
                  Step([](const Dialect& d) -> QString {
                      if (d.backend() != Backend::PostgreSQL)
                          return {};
                      QStringList alters;
                      for (const char* prefix : {"Foreign", "Rate", "BanglaTaka"})
                          for (int line = 1; line <= 3; ++line)
                              alters << QStringLiteral("ALTER COLUMN %1%2 TYPE NUMERIC").arg(QLatin1String(prefix)).arg(line);
                      alters << QStringLiteral("ALTER COLUMN TotalTaka TYPE NUMERIC");
                      return QStringLiteral("ALTER TABLE CurrencyEntry ") + alters.join(QStringLiteral(", "));
                  }),
                  Step([](const Dialect& d) -> QString {
                      if (d.backend() != Backend::PostgreSQL)
                          return {};
                      return QStringLiteral("ALTER TABLE Currency ALTER COLUMN CurrRateSale TYPE NUMERIC, "
                                            "ALTER COLUMN CurRate TYPE NUMERIC");
                  })}}}});
}

}  // namespace hotel::exchange
