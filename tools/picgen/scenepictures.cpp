// The scene's five lotus pictures (opaque, on the page green) and the
// setting sun (a masked pair with soft edges).

#include "detmath.h"
#include "lotusart.h"
#include "palette16.h"
#include "pictures.h"

#include <algorithm>
#include <cmath>

namespace picgen {

QImage makeLotus(int index)
{
    static const QSize sizes[5] = {{45, 27}, {38, 31}, {54, 27}, {54, 43}, {74, 45}};
    const QSize s = sizes[std::clamp(index, 0, 4)];
    Canvas img(s.width(), s.height(), kPageGreen);
    switch (index) {
    case 0:
        // big leaf lower left, small leaf upper right, a bud between
        drawLotusLeaf(img, QPointF(35.0, 9.5), 8.8, 4.2, -6, 3);
        drawStalk(img, QPointF(24.5, 19.0), QPointF(24.0, 12.0), 1, 0.8);
        drawLotusBud(img, QPointF(24.0, 13.0), 12.5, 6);
        drawLotusLeaf(img, QPointF(15.5, 18.5), 14.0, 6.8, 4, 1);
        break;
    case 1:
        // an open flower above two leaves
        drawLotusLeaf(img, QPointF(26.5, 25.5), 10.0, 4.4, -4, 5);
        drawLotusLeaf(img, QPointF(12.0, 25.0), 10.5, 4.8, 6, 2);
        drawStalk(img, QPointF(19.5, 24.0), QPointF(19.0, 16.5), 1, -0.6);
        drawLotusFlower(img, QPointF(19.0, 18.0), 25.0, 16.5);
        break;
    case 2:
        // one large oval leaf
        drawLotusLeaf(img, QPointF(27.0, 13.5), 24.6, 11.6, 0, 4);
        break;
    case 3:
        // an open flower with its yellow heart above two leaves
        drawLotusLeaf(img, QPointF(38.0, 35.0), 14.5, 6.6, -5, 6);
        drawLotusLeaf(img, QPointF(17.0, 34.5), 15.5, 7.2, 5, 7);
        drawStalk(img, QPointF(27.0, 33.0), QPointF(27.0, 21.0), 2, -1.0);
        drawLotusFlower(img, QPointF(27.0, 24.0), 36.0, 23.0);
        break;
    case 4:
        // big leaf lower left, smaller leaf upper right, a bud
        drawLotusLeaf(img, QPointF(56.0, 16.5), 16.5, 7.0, -5, 8);
        drawStalk(img, QPointF(42.0, 30.0), QPointF(41.0, 17.0), 2, 1.2);
        drawLotusBud(img, QPointF(41.0, 18.0), 16.0, 5);
        drawLotusLeaf(img, QPointF(24.5, 31.5), 23.0, 11.2, 3, 9);
        break;
    default:
        break;
    }
    return img.toImage();
}

MaskedPair makeSun()
{
    // Radial profile, supersampled 4 x 4: the disc is solid out to a radius
    // of 35.5 pixels and fades out to 39.3 (about 78 pixels across).
    const int size = 80;
    const double cx = 40.0, cy = 40.0;
    const double solid = 35.5, outer = 39.3;
    MaskedPair pair{solidImage(size, size, qRgb(0, 0, 0)), solidImage(size, size, qRgb(255, 255, 255))};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double density = 0.0, redness = 0.0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    const double d = dm::hypot(x + (sx + 0.5) / 4 - cx, y + (sy + 0.5) / 4 - cy);
                    const double t = std::clamp((d - solid) / (outer - solid), 0.0, 1.0);
                    density += 1.0 - t * t * (3 - 2 * t);
                    redness += std::clamp((d - (solid - 3.0)) / 4.0, 0.0, 1.0);
                }
            density /= 16.0;
            redness /= 16.0;
            const int m = int(std::lround(255.0 * (1.0 - density)));
            if (m >= 255)
                continue;  // white mask, black image
            pair.mask.setPixel(x, y, qRgb(m, m, m));
            // orange core, dark red rim, fading out with the density
            const double r = 255.0 + (150.0 - 255.0) * redness;
            const double g = 120.0 + (10.0 - 120.0) * redness;
            const double k = redness > 0.0 ? std::min(1.0, density * 1.15) : 1.0;
            pair.image.setPixel(x, y, qRgb(int(std::lround(r * k)), int(std::lround(g * k)), 0));
        }
    }
    return pair;
}

} // namespace picgen
