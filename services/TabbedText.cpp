#include "services/TabbedText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>

namespace chomper {

namespace {

// Each line is laid out on its own with the widget's font and the given tab stops.
class LineLayout {
public:
    LineLayout(const QString& line, const QFont& font, qreal tabStop) : layout(line, font)
    {
        QTextOption option;
        option.setTabStopDistance(tabStop);
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        textLine = layout.createLine();
        if (textLine.isValid())
            textLine.setLineWidth(1e6);
        layout.endLayout();
    }
    qreal Width() const { return textLine.isValid() ? textLine.naturalTextWidth() : 0; }
    qreal X(int pos) const { return textLine.isValid() ? textLine.cursorToX(pos) : 0; }
    void Draw(QPainter& painter, QPointF topLeft) const { layout.draw(&painter, topLeft); }

private:
    QTextLayout layout;
    QTextLine textLine;
};

}  // namespace

TabbedText::TabbedText(const QString& text, QWidget* parent)
    : QWidget(parent), sText(text), sLines(text.split(QRegularExpression("\r\n|\r|\n")))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

qreal TabbedText::TabStopDistance() const
{
    // Eleven digits wide: a score of up to nine digits or a short name ("Pause", "Quit") stays
    // within one column, a longer one ("Move Chomper", "View High Scores") within two, so the
    // tables written with TABs line up.
    return 11 * QFontMetricsF(font()).horizontalAdvance(QLatin1Char('0'));
}

qreal TabbedText::CharacterX(int line, int pos) const
{
    if (line < 0 || line >= sLines.size())
        return 0;
    return LineLayout(sLines[line], font(), TabStopDistance()).X(pos);
}

qreal TabbedText::LineWidth(const QString& line) const
{
    return LineLayout(line, font(), TabStopDistance()).Width();
}

QSize TabbedText::sizeHint() const
{
    qreal width = 0;
    for (const QString& line : sLines)
        width = std::max(width, LineWidth(line));
    const qreal height = sLines.size() * QFontMetricsF(font()).lineSpacing();
    return {static_cast<int>(std::ceil(width)) + 1, static_cast<int>(std::ceil(height))};
}

void TabbedText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const qreal lineSpacing = QFontMetricsF(font()).lineSpacing();
    const qreal tabStop = TabStopDistance();
    for (int i = 0; i < sLines.size(); ++i)
        LineLayout(sLines[i], font(), tabStop).Draw(painter, QPointF(0, i * lineSpacing));
}

}  // namespace chomper
