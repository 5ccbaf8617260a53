#pragma once
// Plain text laid out line by line with TABs at fixed column stops, as message boxes show it.

#include <QStringList>
#include <QWidget>

namespace chomper {

class TabbedText : public QWidget {
public:
    // CR LF (or a lone CR or LF) breaks lines.
    TabbedText(const QString& text, QWidget* parent);

    QString Text() const { return sText; }
    qreal TabStopDistance() const;
    // Left edge, in pixels from the widget's left, of the character at pos of the given line.
    qreal CharacterX(int line, int pos) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal LineWidth(const QString& line) const;

    QString sText;
    QStringList sLines;
};

}  // namespace chomper
