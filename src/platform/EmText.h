#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QStringList>

class QPainter;

namespace qelmora::platform {

// Text laid out with the design's metrics: one line is one em high whatever
// the face's own line spacing, and the glyphs of a line sit on a baseline
// placed so that the ideographic em box fills the line.
namespace EmText {

int lineHeight(const QFont& font);
// The width of one line of text, as a label that grows with its text needs it.
qreal lineWidth(const QString& text, const QFont& font);
// Breaks text into lines no wider than the given width; Chinese text may
// break between any two characters. Breaks nothing for a width of 0 or less.
QStringList wrap(const QString& text, const QFont& font, qreal width);
// Draws one line with its top-left corner at the given point.
void drawLine(QPainter& painter, QPointF topLeft, const QString& text,
              const QFont& font, const QColor& color);

} // namespace EmText
} // namespace qelmora::platform
