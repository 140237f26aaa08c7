#pragma once
// The titles of the message boxes the outlets' windows show. Once, here:
// the windows' files are compiled in batches (a unity build), where a copy
// in each file would clash with its neighbour's.

#include <QString>

namespace hotel {

inline const QString kMessage = QStringLiteral("Message");
inline const QString kWarning = QStringLiteral("Warning");

}  // namespace hotel
