// The two moving figures of the scene as masked pairs: the rising bird and
// the boat. Each is drawn antialiased on a transparent canvas and then split
// into a pure black-and-white mask and an image that is black outside it.

#include "palette16.h"
#include "pictures.h"

#include "painter.h"

namespace picgen {
namespace {

// One raised wing from the shoulder out to ragged feather tips; side = -1
// for the left wing, +1 for the right.
Path wingPath(QPointF shoulder, double side)
{
    auto P = [&](double x, double y) { return shoulder + QPointF(side * x, y); };
    Path w(P(0, 0));
    // leading edge sweeping up and out
    w.cubicTo(P(2.5, -3.5), P(7.5, -8.5), P(11.5, -11.5));
    w.cubicTo(P(13.5, -13.2), P(15.5, -14.8), P(17.0, -16.2));
    // primaries: separate feathers, ragged at the tip
    w.lineTo(P(17.6, -16.4));
    w.lineTo(P(15.4, -13.4));
    w.lineTo(P(18.0, -13.6));
    w.lineTo(P(15.4, -11.0));
    w.lineTo(P(17.8, -10.4));
    w.lineTo(P(14.8, -8.6));
    w.lineTo(P(16.8, -7.0));
    w.lineTo(P(13.4, -6.4));
    w.lineTo(P(14.6, -4.2));
    // secondaries along the trailing edge
    w.lineTo(P(11.2, -4.0));
    w.lineTo(P(11.6, -1.8));
    w.lineTo(P(8.4, -2.2));
    w.lineTo(P(8.2, -0.2));
    w.lineTo(P(5.4, -0.4));
    w.cubicTo(P(4.2, 1.4), P(2.4, 2.8), P(0, 3.6));
    w.closeSubpath();
    return w;
}

} // namespace

MaskedPair makeBird()
{
    Canvas fig(51, 35);
    Painter p(fig);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);

    const QPointF centre(26.5, 18.5);
    // wings, raised in a V
    p.drawPath(wingPath(centre + QPointF(-1.8, -0.5), -1));
    p.drawPath(wingPath(centre + QPointF(1.8, -0.5), 1));
    // compact body, head turned a little up and to the left
    p.drawEllipse(QPointF(26.5, 19.0), 3.8, 5.0);
    p.drawEllipse(QPointF(25.2, 13.4), 2.2, 2.2);
    Path beak(QPointF(23.4, 12.6));
    beak.lineTo(QPointF(20.4, 12.0));
    beak.lineTo(QPointF(23.6, 14.2));
    beak.closeSubpath();
    p.drawPath(beak);
    // tail, spread a little
    Path tail(QPointF(24.6, 22.0));
    tail.lineTo(QPointF(23.4, 26.0));
    tail.lineTo(QPointF(26.6, 25.0));
    tail.lineTo(QPointF(29.8, 26.0));
    tail.lineTo(QPointF(28.4, 22.0));
    tail.closeSubpath();
    p.drawPath(tail);
    // the thin stroke under the body
    p.drawRect(QRectF(7.0, 27.0, 40.0, 1.0));

    MaskedPair pair = splitFigure(fig, 110);
    // the image is the exact inverse of the mask: the bird all white
    for (int y = 0; y < 35; ++y)
        for (int x = 0; x < 51; ++x)
            pair.image.setPixel(x, y, rgbAt(pair.mask, x, y) == qRgb(0, 0, 0) ? qRgb(255, 255, 255)
                                                                  : qRgb(0, 0, 0));
    return pair;
}

MaskedPair makeBoat()
{
    Canvas fig(110, 56);
    Painter p(fig);
    const QColor black(0, 0, 0);

    // ripples below the hull, light cyan: flat wavelets of uneven length,
    // longest close under the hull, fewer and shorter further out
    p.setBrush(Qt::NoBrush);
    const QColor ripple(150, 236, 255);
    const struct {
        double x, y, len, width;
    } wavelets[] = {
        {4.0, 45.0, 10.0, 1.4},  {16.5, 45.4, 14.0, 1.4}, {33.0, 45.0, 9.0, 1.4},
        {44.5, 45.5, 16.0, 1.4}, {63.0, 45.1, 11.0, 1.4}, {76.5, 45.6, 13.0, 1.4},
        {92.0, 45.2, 8.0, 1.4},
        {9.0, 48.6, 8.0, 1.3},   {21.0, 48.9, 12.0, 1.3}, {38.0, 48.5, 7.0, 1.3},
        {49.0, 49.0, 11.0, 1.3}, {64.0, 48.7, 9.0, 1.3},  {79.0, 49.0, 10.0, 1.3},
        {18.0, 51.8, 7.0, 1.2},  {31.0, 52.0, 9.0, 1.2},  {46.0, 51.7, 6.0, 1.2},
        {57.0, 52.0, 10.0, 1.2}, {72.0, 51.8, 6.0, 1.2},
    };
    for (const auto &w : wavelets) {
        p.setPen(Pen(ripple, w.width, Cap::Round));
        Path path(QPointF(w.x, w.y + 0.5));
        path.cubicTo(QPointF(w.x + w.len * 0.3, w.y - 0.9), QPointF(w.x + w.len * 0.7, w.y - 0.9),
                     QPointF(w.x + w.len, w.y + 0.5));
        p.drawPath(path);
    }

    // the pole, planted behind the stern and slanting up to the upper left
    p.setPen(Pen(QColor(60, 36, 16), 1.9, Cap::Round));
    p.drawLine(QPointF(102.5, 49.5), QPointF(66.0, 4.8));
    p.setPen(Pen(QColor(170, 130, 70), 0.7));
    p.drawLine(QPointF(101.8, 48.6), QPointF(66.4, 5.3));

    // hull: long and low, the bow sweeping up high at the left
    Path hull;
    hull.moveTo(97.0, 30.6);                            // stern, deck level
    hull.lineTo(22.0, 31.0);                            // gunwale
    hull.cubicTo(14.0, 30.4, 6.5, 24.0, 3.6, 10.6);     // rising into the bow
    hull.lineTo(1.4, 9.6);                              // the bow's tip
    hull.lineTo(1.8, 12.4);
    hull.cubicTo(4.0, 24.0, 11.5, 38.5, 27.0, 42.5);    // forefoot
    hull.lineTo(86.0, 42.5);                            // keel line
    hull.cubicTo(94.0, 41.8, 99.0, 36.0, 101.2, 27.6);  // stern post
    hull.closeSubpath();
    p.setPen(Pen(black, 1.0));
    p.setBrush(black);
    p.drawPath(hull);
    // planks: dark brown strakes inside the black hull
    p.save();
    p.setClipPath(hull);
    p.setPen(Pen(QColor(96, 60, 32), 1.0));
    p.drawLine(QPointF(8, 34.0), QPointF(100, 34.0));
    p.setPen(Pen(QColor(72, 46, 26), 0.9));
    p.drawLine(QPointF(12, 38.0), QPointF(98, 38.0));
    p.restore();
    // a wooden rail along the gunwale and up the bow
    Path rail;
    rail.moveTo(3.2, 12.4);
    rail.cubicTo(6.0, 24.0, 13.0, 31.0, 22.0, 32.0);
    rail.lineTo(97.0, 31.8);
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(QColor(140, 92, 44), 0.9));
    p.drawPath(rail);

    // cushions under the canopy, red
    p.setPen(Pen(black, 0.8));
    LinearGradient cushion(0, 25, 0, 31);
    cushion.setColorAt(0, QColor(255, 70, 60));
    cushion.setColorAt(1, QColor(170, 0, 0));
    p.setBrush(cushion);
    p.drawRoundedRect(QRectF(31.5, 25.6, 13.5, 5.6), 2.4, 2.4);
    p.drawRoundedRect(QRectF(47.0, 26.0, 14.0, 5.2), 2.4, 2.4);

    // posts
    p.setPen(Pen(black, 1.6));
    for (double x : {29.5, 46.0, 62.5})
        p.drawLine(QPointF(x, 31.0), QPointF(x, 21.0));

    // canopy: an arched awning with red and white stripes, its straight
    // eave on the posts
    Path canopy;
    canopy.moveTo(26.5, 21.0);
    canopy.cubicTo(29.0, 10.0, 62.0, 10.0, 65.5, 21.0);
    canopy.lineTo(26.5, 21.0);
    canopy.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(canopy);
    p.save();
    p.setClipPath(canopy);
    p.setBrush(QColor(228, 16, 16));
    for (int i = 0; i < 11; i += 2) {
        // stripes fan out a little with the arch
        const double x = 26.5 + i * 3.55;
        const double lean = (x + 1.8 - 46.0) * 0.18;
        const QPolygonF band{QPointF(x + lean, 8), QPointF(x + 3.55 + lean, 8),
                             QPointF(x + 3.55, 21.5), QPointF(x, 21.5)};
        p.drawPolygon(band);
    }
    p.restore();
    p.setPen(Pen(black, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(canopy);
    // a dark valance under the eave
    p.setPen(Pen(QColor(120, 0, 0), 1.2));
    p.drawLine(QPointF(27.0, 21.6), QPointF(65.0, 21.6));

    // the boatman at the stern
    // trousers, blue
    p.setPen(Pen(black, 0.9));
    p.setBrush(QColor(40, 80, 220));
    Path legs;
    legs.moveTo(79.0, 22.5);
    legs.lineTo(84.5, 22.5);
    legs.lineTo(86.0, 31.2);
    legs.lineTo(83.0, 31.2);
    legs.lineTo(81.8, 25.8);
    legs.lineTo(79.6, 31.2);
    legs.lineTo(76.8, 31.2);
    legs.closeSubpath();
    p.drawPath(legs);
    // shirt, white, leaning into the pole
    p.setBrush(QColor(255, 255, 255));
    Path shirt;
    shirt.moveTo(79.2, 13.8);
    shirt.lineTo(84.0, 13.6);
    shirt.lineTo(85.2, 23.5);
    shirt.lineTo(78.6, 23.5);
    shirt.closeSubpath();
    p.drawPath(shirt);
    // arms reaching for the pole
    p.setPen(Pen(black, 2.6, Cap::Round));
    p.drawLine(QPointF(80.4, 15.6), QPointF(75.4, 15.2));
    p.drawLine(QPointF(83.2, 16.2), QPointF(79.2, 20.8));
    p.setPen(Pen(Qt::white, 1.3, Cap::Round));
    p.drawLine(QPointF(80.4, 15.6), QPointF(75.8, 15.2));
    p.drawLine(QPointF(83.2, 16.2), QPointF(79.6, 20.4));
    // hands on the pole
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 170, 120));
    p.drawEllipse(QPointF(74.6, 15.0), 1.2, 1.2);
    p.drawEllipse(QPointF(78.6, 20.6), 1.2, 1.2);
    // head and a conical straw hat
    p.setPen(Pen(black, 0.8));
    p.setBrush(QColor(236, 180, 130));
    p.drawEllipse(QPointF(81.6, 11.2), 2.3, 2.5);
    Path hat(QPointF(76.0, 9.6));
    hat.lineTo(81.8, 5.6);
    hat.lineTo(87.4, 9.6);
    hat.quadTo(81.8, 10.6, 76.0, 9.6);
    p.setBrush(QColor(214, 180, 90));
    p.drawPath(hat);

    return splitFigure(fig, 128);
}

} // namespace picgen
