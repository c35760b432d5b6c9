#include "platform/EmText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace qelmora::platform::EmText {

namespace {
// The top of the ideographic em box lies 0.88 em above the baseline in the
// CJK faces, its bottom 0.12 em below.
constexpr qreal kIdeographicAscent = 0.88;
} // namespace

int lineHeight(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize()
                                : static_cast<int>(std::lround(QFontMetricsF(font).height()));
}

qreal lineWidth(const QString& text, const QFont& font)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

QStringList wrap(const QString& text, const QFont& font, qreal width)
{
    if (width <= 0 || text.isEmpty())
        return {text};
    // Only the advances count, as in the design's measure: a slanted last
    // letter may reach past the line's end, so italic lines are broken as
    // their upright letters would be.
    QFont upright(font);
    upright.setItalic(false);
    QTextLayout layout(text, upright);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

void drawLine(QPainter& painter, QPointF topLeft, const QString& text,
              const QFont& font, const QColor& color)
{
    if (text.isEmpty())
        return;
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    const qreal baseline = std::round(lineHeight(font) * kIdeographicAscent);
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + baseline), text);
    painter.restore();
}

} // namespace qelmora::platform::EmText
