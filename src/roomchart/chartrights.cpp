#include "chartrights.h"

#include "core/helpers.h"
#include "core/password.h"

namespace hotel::roomchart {

// The number its leading digits form; 0 when the text does not begin with one.
static double leadingDigits(const QString& s)
{
    const QString t = s.trimmed();
    return !t.isEmpty() && t.at(0).isDigit() ? LeadingNumber(t) : 0;
}

PopupButtons popupButtonsOf(const QString& menuFDesk)
{
    PopupButtons b;
    if (leadingDigits(menuFDesk) < 1)
        return b;
    for (const QChar ch : menuFDesk) {
        if (ch == QLatin1Char('1'))
            b.reservation = true;
        else if (ch == QLatin1Char('2'))
            b.registration = true;
        else if (ch == QLatin1Char('4'))
            b.serviceEntry = b.guestBill = b.guestCheckout = true;
    }
    return b;
}

PopupButtons readPopupButtons(Database& db, const QString& userId, const QString& typedPassword)
{
    RecordSet rs = db.query(QStringLiteral("SELECT password, menu_FDesk FROM tblUser WHERE user_id = ?"),
                            {userId.trimmed()});
    // The password as the login checked it: a blank at its start is part of
    // it, so trimmed it would find no match for a user the login let in.
    if (rs.isEmpty() || !verifyPassword(typedPassword, rs.text(QStringLiteral("password"))))
        return {};
    return popupButtonsOf(rs.text(QStringLiteral("menu_FDesk")));
}

bool hasHousekeepingRight(Database& db, const QString& userId)
{
    // The row the login found: an id typed with blanks after it is kept as
    // typed, and would find no row, the housekeeper's right with it.
    const QVariant v = db.scalar(QStringLiteral("SELECT Menu_HK FROM tblUser WHERE user_id = ?"), {userId.trimmed()});
    return LeadingNumber(variantText(v)) > 0;
}

}  // namespace hotel::roomchart
