#pragma once
// A whole number in English words, grouped the South-Asian way (crore, lakh,
// thousand). Bills join the words of the Taka and Poisa parts with their own texts.

#include <QString>

namespace hotel {

class NumConversion {
public:
    // The empty text for 0 or a negative number.
    QString NumToText(qint32 lngNumber) const;

private:
    QString HundredsToText(int n) const;
    QString TensToText(int n) const;
};

}  // namespace hotel
