/*
 * Words a balance as whole Taka, with a fixed phrase for zero or less.
 */
#include "billwords.h"

#include "core/numconversion.h"

namespace hotel::folio {

QString summaryAmountWords(Money balance)
{
    if (balance <= Money())
        return QStringLiteral("Zero/Minus figure...");
    return (wholeTakaWords(balance) + QStringLiteral(" Taka Only.")).trimmed();
}

}  // namespace hotel::folio
