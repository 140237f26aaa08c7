#pragma once
// The room of a list line: the digits the line begins with (blanks before
// them skipped). Every list puts the room first and blanks after it, so a
// room of any length reads whole; a line's first four characters read a
// room of five digits (the room master takes them) as another room, which
// would then be booked, checked in or billed.

#include <QString>

namespace hotel {

// The room's digits as the line shows them: "" when the line begins with
// none, or when a character other than a blank follows them ("101A" is no
// room, as a room's number is always followed by blanks or ends the line).
inline QString listLineRoomText(const QString& line)
{
    qsizetype at = 0;
    while (at < line.size() && line.at(at) == QLatin1Char(' '))
        ++at;
    qsizetype end = at;
    while (end < line.size() && line.at(end) >= QLatin1Char('0') && line.at(end) <= QLatin1Char('9'))
        ++end;
    if (end < line.size() && line.at(end) != QLatin1Char(' '))
        return QString();
    return line.mid(at, end - at);
}

// The room as a number: 0 when the line begins with no digits or with more
// than any room has.
inline int listLineRoom(const QString& line)
{
    const QString digits = listLineRoomText(line);
    return digits.isEmpty() || digits.size() > 9 ? 0 : digits.toInt();
}

}  // namespace hotel
