#pragma once

#include "platform/DesignCharWidth.h"
#include "platform/DesignFontMetrics.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <vector>

class QPainter;

namespace qelmora::platform {

// One line of text laid out at the design font's measures: each character
// of the design faces takes its cell, and the glyph of the face that stands
// in for them is drawn in that cell; a run of other characters takes the
// drawing face's own width.
class DesignTextLine {
public:
    struct Piece {
        qsizetype start; // in the text, UTF-16 units
        qsizetype length;
        qreal left;      // from the line's start, pixels
        qreal width;
        CharWidth kind;  // CharWidth::Own for a run of characters outside the design faces
    };

    DesignTextLine(const QString& text, const QFont& font);

    const QString& text() const { return text_; }
    const std::vector<Piece>& pieces() const;
    // The sum of the characters' widths.
    qreal advance() const;
    // As wide as a label that grows with its text: its characters plus one pixel.
    int width() const;

    // Draws the line with its top-left corner at the point; the glyphs sit on
    // a baseline placed so that the ideographic em box fills the line. Cells
    // that begin right of what the painter can show are not drawn.
    void draw(QPainter& painter, QPointF topLeft, const QColor& color) const;

private:
    void measureTrailingRun() const;

    QString text_;
    QFont font_;
    DesignFontMetrics metrics_;
    // A run of other characters at the end of the line is measured only when
    // asked: drawing needs no width after it, and shaping a long run is slow.
    mutable std::vector<Piece> pieces_;
    mutable qreal advance_ = 0;
    mutable bool trailingRunMeasured_ = true;
};

} // namespace qelmora::platform
