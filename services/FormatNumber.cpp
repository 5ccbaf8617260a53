#include "services/FormatNumber.h"

#include <algorithm>
#include <cstdlib>

namespace chomper {

QString FormatNumber(int64_t value, const QString& pattern)
{
    const int minDigits = std::max<int>(1, static_cast<int>(pattern.count(QLatin1Char('0'))));
    const bool bGrouped = pattern.contains(QLatin1Char(','));
    // Digits of the magnitude, built without negating, so the most negative value stays exact.
    QString digits;
    for (int64_t rest = value; rest != 0; rest /= 10)
        digits.prepend(QLatin1Char(static_cast<char>('0' + std::abs(static_cast<int>(rest % 10)))));
    while (digits.size() < minDigits)
        digits.prepend(QLatin1Char('0'));
    if (bGrouped)
        for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
            digits.insert(at, QLatin1Char(','));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

}  // namespace chomper
