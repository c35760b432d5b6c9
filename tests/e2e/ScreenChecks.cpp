/*
 * Judges screenshots by their pixels and, when one falls short, puts into words where it looked,
 * what it expected and what it saw. The checks return an assertion result instead of failing on
 * their own, so a caller can poll one as a condition and assert it afterwards. Points and areas
 * are in the coordinates of the image passed in. Checks for a colour rest on countPixels and
 * describe a failure with commonestColors, while the comparison of two shots rests on
 * changedBounds.
 */
#include "e2e/ScreenChecks.h"

#include <QHash>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

namespace qelmora::e2e {

namespace {
// The largest difference in a single channel, not their sum: (128, 0, 0) and (150, 20, 10) are 22
// apart. Alpha plays no part.
int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

QString placeText(const Where& where, const QString& at)
{
    return where.page + QStringLiteral(", ") + where.place + QStringLiteral(" ") + at;
}

QString pointText(QPoint p)
{
    return QStringLiteral("at (%1, %2)").arg(p.x()).arg(p.y());
}

QString areaText(const QRect& r)
{
    // QRect's right and bottom are the last column and row inside it, so QRect(88, 88, 467, 40)
    // reads "x 88..554, y 88..127".
    return QStringLiteral("in x %1..%2, y %3..%4").arg(r.left()).arg(r.right()).arg(r.top()).arg(r.bottom());
}

::testing::AssertionResult failure(const QString& message)
{
    return ::testing::AssertionFailure() << message.toStdString();
}
} // namespace

bool Color::matches(QRgb pixel) const
{
    // The limit itself still matches: (128, 0, 0) with tolerance 50 takes red from 78 to 178 and
    // green and blue up to 50. Tolerance 0 asks for the exact colour.
    return channelDistance(pixel, rgb) <= tolerance;
}

QString Color::text() const
{
    return tolerance == 0 ? rgbText(rgb) : rgbText(rgb) + QStringLiteral(" ±%1").arg(tolerance);
}

QString rgbText(QRgb pixel)
{
    return QStringLiteral("RGB(%1, %2, %3)").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
}

int countPixels(const QImage& inside, const QRect& area, const Color& color)
{
    // Clipping keeps pixel() within the image. An area wholly outside becomes empty and counts 0,
    // which fails areaHas for a minimum above 0 but satisfies areaLacks.
    const QRect clipped = area & inside.rect();
    int count = 0;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            count += color.matches(inside.pixel(x, y)) ? 1 : 0;
    return count;
}

QString commonestColors(const QImage& inside, const QRect& area)
{
    const QRect clipped = area & inside.rect();
    // Colours are tallied with alpha forced to opaque, so pixels that differ in alpha alone count
    // as one colour.
    QHash<QRgb, int> tally;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            ++tally[inside.pixel(x, y) | 0xff000000u];
    std::vector<std::pair<int, QRgb>> ranked;
    for (auto it = tally.cbegin(); it != tally.cend(); ++it)
        ranked.emplace_back(it.value(), it.key());
    // Highest count first; colours with equal counts come in no fixed order, since they are read
    // from a hash.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList parts;
    // At most three colours are named, for example "RGB(255, 255, 255) x900, RGB(128, 0, 0) x40".
    // An empty area gives an empty text.
    for (std::size_t i = 0; i < ranked.size() && i < 3; ++i)
        parts << QStringLiteral("%1 x%2").arg(rgbText(ranked[i].second)).arg(ranked[i].first);
    return parts.join(QStringLiteral(", "));
}

::testing::AssertionResult pixelIs(const QImage& inside, const Where& where, QPoint at, const Color& expected)
{
    // Must come before the pixel is read, as QImage::pixel has no valid result for a point outside
    // the image.
    if (!inside.rect().contains(at))
        return failure(placeText(where, pointText(at)) + QStringLiteral(": outside the shot"));
    const QRgb seen = inside.pixel(at);
    if (expected.matches(seen))
        return ::testing::AssertionSuccess();
    return failure(placeText(where, pointText(at)) + QStringLiteral(": expected ") + expected.text()
                   + QStringLiteral(", saw ") + rgbText(seen));
}

::testing::AssertionResult areaHas(const QImage& inside, const Where& where, const QRect& area,
                                   const Color& color, int minimum)
{
    const int count = countPixels(inside, area, color);
    // The minimum itself is enough: with 50 asked for, 50 pixels pass and 49 fail.
    if (count >= minimum)
        return ::testing::AssertionSuccess();
    return failure(placeText(where, areaText(area)) + QStringLiteral(": expected at least %1 pixels of ").arg(minimum)
                   + color.text() + QStringLiteral(", saw %1; commonest there: ").arg(count)
                   + commonestColors(inside, area));
}

::testing::AssertionResult areaLacks(const QImage& inside, const Where& where, const QRect& area,
                                     const Color& color, int maximum)
{
    const int count = countPixels(inside, area, color);
    // The maximum is still allowed, so 0 demands that no pixel of the colour shows.
    if (count <= maximum)
        return ::testing::AssertionSuccess();
    return failure(placeText(where, areaText(area)) + QStringLiteral(": expected at most %1 pixels of ").arg(maximum)
                   + color.text() + QStringLiteral(", saw %1; commonest there: ").arg(count)
                   + commonestColors(inside, area));
}

::testing::AssertionResult areaIsPlain(const QImage& inside, const Where& where, const QRect& area)
{
    const QRect clipped = area & inside.rect();
    // The top left pixel sets the colour that the others must equal exactly, with no tolerance.
    // Which colour it is does not matter, and the first deviating pixel in row order ends the
    // check.
    const QRgb first = inside.pixel(clipped.topLeft());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (inside.pixel(x, y) != first)
                return failure(placeText(where, areaText(area)) + QStringLiteral(": expected one colour, ")
                               + rgbText(first) + QStringLiteral(", saw ") + rgbText(inside.pixel(x, y))
                               + QStringLiteral(" ") + pointText({x, y}) + QStringLiteral("; commonest there: ")
                               + commonestColors(inside, area));
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult areaShowsPicture(const QImage& inside, const Where& where, QPoint at,
                                            const QImage& picture, const QRect& source,
                                            const QString& pictureName)
{
    // A picture that failed to load is reported as such, rather than as a mismatch on the page.
    if (picture.isNull())
        return failure(placeText(where, pointText(at)) + QStringLiteral(": the picture ") + pictureName
                       + QStringLiteral(" could not be read"));
    int differing = 0;
    QString firstDifference;
    for (int y = source.top(); y <= source.bottom(); ++y) {
        for (int x = source.left(); x <= source.right(); ++x) {
            // x and y count from the picture's own corner, not from that of source, so at is where
            // the picture's (0, 0) would lie. With at (100, 50) and a source starting at (10, 0),
            // the first pixel compared is (110, 50).
            const QPoint onPage = at + QPoint(x, y);
            const QRgb expected = picture.pixel(x, y);
            const QRgb seen = inside.pixel(onPage);
            // Colours must agree exactly, yet through channelDistance, so a different alpha in the
            // file and in the shot is no difference.
            if (channelDistance(expected, seen) == 0)
                continue;
            // The old value is tested, so only the first difference is put into words while all of
            // them are counted.
            if (differing++ == 0)
                firstDifference = pointText(onPage) + QStringLiteral(" expected ") + rgbText(expected)
                                + QStringLiteral(", saw ") + rgbText(seen);
        }
    }
    if (differing == 0)
        return ::testing::AssertionSuccess();
    return failure(placeText(where, pointText(at)) + QStringLiteral(": expected the picture ") + pictureName
                   + QStringLiteral("; %1 of %2 pixels differ, the first ").arg(differing).arg(source.width() * source.height())
                   + firstDifference);
}

::testing::AssertionResult areaUnchanged(const QImage& before, const QImage& after, const Where& where,
                                         const QRect& area)
{
    const QRect changed = changedBounds(before, after, area);
    // A null rectangle stands for no change; a single changed pixel gives one of width and height
    // 1, which is not null.
    if (changed.isNull())
        return ::testing::AssertionSuccess();
    const QPoint p = changed.topLeft();
    return failure(placeText(where, areaText(area)) + QStringLiteral(": expected no change, but ")
                   + areaText(changed) + QStringLiteral(" changed; at (%1, %2) ").arg(p.x()).arg(p.y())
                   + rgbText(before.pixel(p)) + QStringLiteral(" became ") + rgbText(after.pixel(p)));
}

QRect changedBounds(const QImage& before, const QImage& after, const QRect& area)
{
    // Only the part that both shots have is compared, so a difference in size alone is not seen as
    // a change.
    const QRect clipped = area & before.rect() & after.rect();
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            // The whole pixel value is compared, alpha included, and without tolerance.
            if (before.pixel(x, y) == after.pixel(x, y))
                continue;
            // The bounds grow to hold each changed pixel: changes at (3, 9) and (8, 2) give x 3..8
            // and y 2..9, including unchanged pixels between them.
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // left still has its starting value only if no pixel differed, so testing one of the four
    // bounds is enough.
    if (left == INT_MAX)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace qelmora::e2e
