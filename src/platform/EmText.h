#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QStringList>

class QPainter;

namespace qelmora::platform {

// Text laid out at the design font's measures, whatever face draws it: each
// character takes the cell the design font gives it, a line is one em high,
// and the glyphs of a line sit on a baseline placed so that the ideographic
// em box fills the line.
namespace EmText {

int lineHeight(const QFont& font);
// The width of one line of text, as a label that grows with its text needs
// it: its characters plus one pixel.
int lineWidth(const QString& text, const QFont& font);
// Breaks text into lines no wider than the given width. A line may break
// between any two Chinese characters, next to one, and after a space; a word
// of Latin letters breaks only where it is wider than a line alone. Every
// line keeps at least one character. Breaks nothing for a width of 0 or less.
QStringList wrap(const QString& text, const QFont& font, qreal width);
// Draws one line with its top-left corner at the given point.
void drawLine(QPainter& painter, QPointF topLeft, const QString& text,
              const QFont& font, const QColor& color);

} // namespace EmText
} // namespace qelmora::platform
