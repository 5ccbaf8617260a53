#include "gamewindow/StatusCaption.h"

#include "services/FormatNumber.h"

namespace chomper {

QString StatusCaption(int16_t iLives, int16_t iLevel, int32_t lScore, CaptionGaps gaps)
{
    const QString gap(gaps == CaptionGaps::Wide ? 25 : 2, QLatin1Char(' '));
    return QStringLiteral("Chomper-Valdoro ") + gap + QStringLiteral("Lives: ") + QString::number(iLives)
           + gap + QStringLiteral("Level ") + QString::number(iLevel) + QStringLiteral(" of ")
           + QStringLiteral("5") + gap + QStringLiteral("Score: ")
           + FormatNumber(lScore, QStringLiteral("###,###,###,##0"));
}

}  // namespace chomper
