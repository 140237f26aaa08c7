/*
 * Builds a prefix condition whose two placeholders take the typed length, then the typed text.
 */
#include "core/typedprefix.h"

namespace hotel {

QString typedPrefixSql(const QString& expr)
{
    return QStringLiteral("LOWER(SUBSTR(%1, 1, CAST(? AS INTEGER))) = LOWER(?)").arg(expr);
}

QVariantList typedPrefixParams(const QString& typed) { return {int(typed.size()), typed}; }

}  // namespace hotel
