#include "platform/DesignTextLine.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <cmath>
#include <limits>

namespace qelmora::platform {

namespace {
// The top of the ideographic em box lies 0.88 em above the baseline in the
// CJK faces, its bottom 0.12 em below.
constexpr qreal kIdeographicAscent = 0.88;

qreal visibleRight(const QPainter& painter)
{
    if (!painter.worldTransform().isIdentity())
        return std::numeric_limits<qreal>::max();
    QRectF visible(painter.window());
    if (painter.hasClipping())
        visible &= painter.clipBoundingRect();
    return visible.right();
}

// The font the glyphs are drawn in: the underline runs under the whole
// line, drawn apart, not under each cell.
QFont glyphFontOf(const QFont& font)
{
    QFont glyphFont(font);
    glyphFont.setUnderline(false);
    return glyphFont;
}

// Draws characters the raw font cannot draw alone (a letter with its
// accents, one the face lacks) through Qt's own shaping and font fallback,
// in their cell: centred by the given advance, or narrowed to the cell when
// wider.
void drawTextInCell(QPainter& painter, const QString& characters, qreal left, qreal baseline, qreal cell,
                    qreal advance)
{
    if (advance <= cell) {
        painter.drawText(QPointF(left + std::floor((cell - advance) / 2), baseline), characters);
        return;
    }
    painter.save();
    painter.translate(left, baseline);
    painter.scale(cell / advance, 1.0);
    painter.drawText(QPointF(0, 0), characters);
    painter.restore();
}
} // namespace

DesignTextLine::DesignTextLine(const QString& text, const QFont& font)
    : text_(text)
    , font_(font)
    , metrics_(font)
{
    const std::vector<TextCluster> clusters = textClusters(text_);
    auto isSpace = [&](std::size_t i) { return clusters[i].length == 1 && text_[clusters[i].start] == u' '; };
    auto isOwn = [&](std::size_t i) { return clusters[i].width == CharWidth::Own; };
    for (std::size_t i = 0; i < clusters.size();) {
        const TextCluster& cluster = clusters[i];
        if (!isOwn(i)) {
            const auto width = static_cast<qreal>(metrics_.cellWidth(cluster.width));
            pieces_.push_back({cluster.start, cluster.length, advance_, width, cluster.width});
            advance_ += width;
            ++i;
            continue;
        }
        // A run of other characters, with the spaces between its words and
        // those that end the line, stays whole, so that the face shapes it.
        std::size_t end = i + 1;
        for (;;) {
            std::size_t next = end;
            while (next < clusters.size() && isSpace(next))
                ++next;
            if (next == clusters.size())
                end = next;
            if (next == clusters.size() || !isOwn(next))
                break;
            end = next + 1;
        }
        const qsizetype start = cluster.start;
        const qsizetype length = clusters[end - 1].start + clusters[end - 1].length - start;
        pieces_.push_back({start, length, advance_, 0.0, CharWidth::Own});
        if (end == clusters.size()) {
            trailingRunMeasured_ = false;
            break;
        }
        const qreal width = QFontMetricsF(glyphFontOf(font_)).horizontalAdvance(text_.mid(start, length));
        pieces_.back().width = width;
        advance_ += width;
        i = end;
    }
}

void DesignTextLine::measureTrailingRun() const
{
    if (trailingRunMeasured_)
        return;
    trailingRunMeasured_ = true;
    Piece& run = pieces_.back();
    run.width = QFontMetricsF(glyphFontOf(font_)).horizontalAdvance(text_.mid(run.start, run.length));
    advance_ += run.width;
}

const std::vector<DesignTextLine::Piece>& DesignTextLine::pieces() const
{
    measureTrailingRun();
    return pieces_;
}

qreal DesignTextLine::advance() const
{
    measureTrailingRun();
    return advance_;
}

int DesignTextLine::width() const
{
    return static_cast<int>(std::ceil(advance())) + DesignFontMetrics::kLineOverhang;
}

void DesignTextLine::draw(QPainter& painter, QPointF topLeft, const QColor& color) const
{
    if (pieces_.empty())
        return;
    painter.save();
    const QFont glyphFont = glyphFontOf(font_);
    painter.setFont(glyphFont);
    painter.setPen(color);
    const qreal baseline = topLeft.y() + std::round(metrics_.lineHeight() * kIdeographicAscent);
    const qreal right = visibleRight(painter);
    // The raster engine takes the cells' glyphs as one run; other engines
    // (pictures, printers) are given each character as text.
    const bool glyphRun = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
    const QRawFont raw = glyphRun ? QRawFont::fromFont(glyphFont) : QRawFont();

    QList<quint32> glyphs;
    QList<QPointF> positions;
    for (const Piece& piece : pieces_) {
        const qreal left = topLeft.x() + piece.left;
        if (left >= right)
            break;
        if (piece.kind == CharWidth::Own) {
            painter.drawText(QPointF(left, baseline), text_.mid(piece.start, piece.length));
            continue;
        }
        const QString characters = text_.mid(piece.start, piece.length);
        // The glyph of the cluster's first character; a cluster of one
        // character is drawn from it alone.
        const QChar* first = characters.constData();
        const int firstLength = characters.front().isHighSurrogate() && characters.size() > 1 ? 2 : 1;
        quint32 glyph = 0;
        int count = 1;
        qreal advance = -1;
        if (raw.isValid() && raw.glyphIndexesForChars(first, firstLength, &glyph, &count) && count == 1
            && glyph != 0) {
            QPointF glyphAdvance;
            raw.advancesForGlyphIndexes(&glyph, &glyphAdvance, 1);
            advance = glyphAdvance.x();
            if (characters.size() == firstLength && advance <= piece.width) {
                glyphs << glyph;
                positions << QPointF(left + std::floor((piece.width - advance) / 2), baseline);
                continue;
            }
        }
        if (advance < 0)
            advance = QFontMetricsF(glyphFont).horizontalAdvance(characters);
        drawTextInCell(painter, characters, left, baseline, piece.width, advance);
    }
    if (!glyphs.isEmpty()) {
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    if (font_.underline()) {
        // Where and how thick Qt draws a face's underline.
        const QFontMetricsF metrics(font_);
        const qreal offset = std::min(std::ceil(metrics.underlinePos()) + 0.5, metrics.descent() - 0.5);
        QPen pen(color, metrics.lineWidth());
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(QLineF(std::floor(topLeft.x()), baseline + offset, std::floor(topLeft.x() + advance()),
                                baseline + offset));
    }
    painter.restore();
}

} // namespace qelmora::platform
