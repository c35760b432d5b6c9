/*
 * Wraps text greedily over whole grapheme clusters, and leaves the measuring and drawing of single
 * lines to DesignTextLine. Wrapping adds up the widths cluster by cluster, so characters outside
 * the design faces are measured one at a time here, not shaped as a run.
 */
#include "platform/EmText.h"

#include "platform/DesignCharWidth.h"
#include "platform/DesignFontMetrics.h"
#include "platform/DesignTextLine.h"

#include <QFontMetricsF>
#include <vector>

namespace qelmora::platform::EmText {

int lineHeight(const QFont& font)
{
    return DesignFontMetrics(font).lineHeight();
}

int lineWidth(const QString& text, const QFont& font)
{
    return DesignTextLine(text, font).width();
}

QStringList wrap(const QString& text, const QFont& font, qreal width)
{
    if (width <= 0 || text.isEmpty())
        return {text};
    const DesignFontMetrics metrics(font);
    const QFontMetricsF ownMetrics(font);
    const std::vector<TextCluster> clusters = textClusters(text);
    const std::size_t count = clusters.size();
    std::vector<qreal> advances(count);
    std::vector<bool> spaces(count);
    for (std::size_t i = 0; i < count; ++i) {
        const TextCluster& cluster = clusters[i];
        spaces[i] = cluster.length == 1 && text[cluster.start] == u' ';
        advances[i] = cluster.width == CharWidth::Own
                          ? ownMetrics.horizontalAdvance(text.mid(cluster.start, cluster.length))
                          : metrics.cellWidth(cluster.width);
    }
    // Reads cluster i - 1, so i must be at least 1; the test i > lineStart ensures it.
    auto breakBefore = [&](std::size_t i) {
        if (spaces[i])
            return false; // spaces stay at the end of the line they follow
        return spaces[i - 1] || clusters[i].width == CharWidth::Full || clusters[i - 1].width == CharWidth::Full;
    };

    QStringList lines;
    std::size_t lineStart = 0;
    std::size_t lastBreak = 0; // where the line may end; lineStart when nowhere yet
    qreal lineAdvance = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > lineStart && breakBefore(i))
            lastBreak = i;
        // Spaces never push a line over: they hang at its end.
        const bool overflows = lineAdvance + advances[i] + DesignFontMetrics::kLineOverhang > width;
        if (i > lineStart && !spaces[i] && overflows) {
            // Without a break place the word is cut before cluster i. Either way next is past
            // lineStart, so no line is empty.
            const std::size_t next = lastBreak > lineStart ? lastBreak : i;
            lines << text.mid(clusters[lineStart].start, clusters[next].start - clusters[lineStart].start);
            lineStart = next;
            lastBreak = next;
            lineAdvance = 0;
            // The clusters from the break up to i move to the new line and count again. With 10 px
            // cells and width 45, "ab cd" overflows at d (40 + 10 + 1): "ab " is stored and the
            // new line starts with the 10 of c.
            for (std::size_t j = next; j < i; ++j)
                lineAdvance += advances[j];
        }
        lineAdvance += advances[i];
    }
    // The loop stores a line only when a later one begins, so the last is still pending.
    lines << text.mid(clusters[lineStart].start);
    return lines;
}

void drawLine(QPainter& painter, QPointF topLeft, const QString& text,
              const QFont& font, const QColor& color)
{
    DesignTextLine(text, font).draw(painter, topLeft, color);
}

} // namespace qelmora::platform::EmText
