#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <gtest/gtest.h>

// Pixel checks on a screenshot of a page's inside. Each failure names the
// page, the place, the colour expected and the colour seen.
namespace qelmora::e2e {

// A colour with the largest difference per channel that still counts as it.
struct Color {
    QRgb rgb;
    int tolerance = 0;

    static constexpr Color of(int r, int g, int b, int tolerance = 0)
    {
        return {0xff000000u | (QRgb(r) << 16) | (QRgb(g) << 8) | QRgb(b), tolerance};
    }
    bool matches(QRgb pixel) const;
    QString text() const;
};

QString rgbText(QRgb pixel);

// Where a check looks: the page and a place on it, for the messages.
struct Where {
    QString page;
    QString place;
};

int countPixels(const QImage& inside, const QRect& area, const Color& color);
// The three commonest colours in the area, for a message.
QString commonestColors(const QImage& inside, const QRect& area);

::testing::AssertionResult pixelIs(const QImage& inside, const Where& where, QPoint at, const Color& expected);

// At least minimum pixels of the colour in the area (letters of a colour,
// a figure): counting tolerates antialiased edges and glyph shapes.
::testing::AssertionResult areaHas(const QImage& inside, const Where& where, const QRect& area,
                                   const Color& color, int minimum);
// No more than maximum pixels of the colour in the area.
::testing::AssertionResult areaLacks(const QImage& inside, const Where& where, const QRect& area,
                                     const Color& color, int maximum = 0);
// Every pixel of the area is one colour.
::testing::AssertionResult areaIsPlain(const QImage& inside, const Where& where, const QRect& area);

// The area shows the picture's pixels: the picture's rectangle source is
// expected with its top-left corner at the page's point at.
::testing::AssertionResult areaShowsPicture(const QImage& inside, const Where& where, QPoint at,
                                            const QImage& picture, const QRect& source,
                                            const QString& pictureName);

// The same pixels in the area of both shots.
::testing::AssertionResult areaUnchanged(const QImage& before, const QImage& after, const Where& where,
                                         const QRect& area);

// The bounding box of the pixels that differ between two shots in area.
QRect changedBounds(const QImage& before, const QImage& after, const QRect& area);

} // namespace qelmora::e2e
