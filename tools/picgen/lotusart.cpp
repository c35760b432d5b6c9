#include "lotusart.h"

#include "affine.h"
#include "detmath.h"
#include "path.h"
#include "pixelshape.h"

#include <algorithm>
#include <cmath>

namespace picgen {
namespace {

// Leaf tones, lightest to darkest; the outline is far darker than the
// page's green so that a leaf stands clear of the water.
constexpr QRgb kLeafLit = qRgb(156, 216, 92);
constexpr QRgb kLeafBody = qRgb(96, 180, 60);
constexpr QRgb kLeafVein = qRgb(52, 140, 40);
constexpr QRgb kLeafLip = qRgb(56, 148, 44);
constexpr QRgb kLeafRim = qRgb(0, 64, 8);
constexpr QRgb kLeafHub = qRgb(214, 240, 150);

// A petal's fill, the deeper pink towards its tip, and its outline. The
// rows of petals differ in tone so that neighbours stand apart.
struct PetalTones {
    QRgb fill, tip, outline;
};
constexpr QRgb kPetalOutline = qRgb(172, 24, 92);
constexpr PetalTones kBackPetal{qRgb(232, 104, 160), qRgb(212, 52, 126), kPetalOutline};
constexpr PetalTones kOuterPetal{qRgb(242, 130, 178), qRgb(222, 66, 140), kPetalOutline};
constexpr PetalTones kSidePetal{qRgb(250, 164, 200), qRgb(230, 86, 152), kPetalOutline};
constexpr PetalTones kFrontPetal{qRgb(255, 204, 224), qRgb(238, 118, 170), kPetalOutline};
struct BudTones {
    QRgb lit, fill, tip;
};
constexpr BudTones kBud{qRgb(252, 178, 210), qRgb(238, 112, 166), qRgb(214, 52, 128)};

constexpr QRgb kHeart = qRgb(255, 214, 0);
constexpr QRgb kHeartShade = qRgb(236, 150, 0);
constexpr QRgb kHeartRim = qRgb(160, 96, 0);
constexpr QRgb kPod = qRgb(250, 244, 150);
constexpr QRgb kSeed = qRgb(150, 120, 20);

constexpr QRgb kStalk = qRgb(92, 168, 52);
constexpr QRgb kStalkShade = qRgb(24, 96, 20);

// A petal from base to tip, 'width' at its widest a little below the
// middle, narrowing to a pointed tip.
Path petalPath(QPointF base, QPointF tip, double width)
{
    const QPointF axis = tip - base;
    const double len = dm::hypot(axis.x(), axis.y());
    const QPointF u = axis / len;
    const QPointF n(-u.y(), u.x());
    const double half = width * 0.5;
    Path path(base);
    path.cubicTo(base + n * (half * 0.9) + u * (len * 0.04), base + n * (half * 1.1) + u * (len * 0.62), tip);
    path.cubicTo(base - n * (half * 1.1) + u * (len * 0.62), base - n * (half * 0.9) + u * (len * 0.04), base);
    path.closeSubpath();
    return path;
}

// A petal in its fill, deeper towards the tip, inside its own outline.
void paintPetal(Canvas &canvas, QPointF base, QPointF tip, double width, const PetalTones &tones)
{
    const PixelShape petal = PixelShape::of(petalPath(base, tip, width), canvas.width(), canvas.height());
    const QPointF axis = tip - base;
    const double len2 = axis.x() * axis.x() + axis.y() * axis.y();
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            if (!petal.has(x, y))
                continue;
            const QPointF q = QPointF(x + 0.5, y + 0.5) - base;
            const double t = (q.x() * axis.x() + q.y() * axis.y()) / len2;
            canvas.set(x, y, t < 0.62 ? tones.fill : tones.tip);
        }
    petal.rim().paint(canvas, tones.outline);
}

Path ellipsePath(const Affine &m, double rx, double ry, double wobble = 0.0, int seed = 0)
{
    Path rim;
    const int steps = 96;
    for (int i = 0; i < steps; ++i) {
        const double t = 2 * dm::kPi * i / steps;
        const double k = 1.0 + wobble * dm::sin(7 * t + seed * 1.7);
        const QPointF q = m.map(QPointF(rx * k * dm::cos(t), ry * k * dm::sin(t)));
        if (i == 0)
            rim.moveTo(q);
        else
            rim.lineTo(q);
    }
    rim.closeSubpath();
    return rim;
}

} // namespace

void drawLotusLeaf(Canvas &canvas, QPointF c, double rx, double ry, double angle, int seed)
{
    const int w = canvas.width(), h = canvas.height();
    Affine m;
    m.translate(c);
    m.rotate(angle);

    // Big leaves get a gently waved rim; small ones stay plain ovals, where
    // a wave would only show as stray pixels.
    const PixelShape leaf = PixelShape::of(ellipsePath(m, rx, ry, rx >= 14 ? 0.03 : 0.0, seed), w, h);
    const PixelShape rim = leaf.rim();
    const PixelShape inside = leaf - rim;
    // The near rim curls up a little and shows its darker side.
    const PixelShape lip = inside.lowerRim(ry >= 8 ? 2 : 1);
    const PixelShape face = inside - lip;
    // Light from the upper left.
    const PixelShape lit =
        PixelShape::of(ellipsePath(Affine(m).translate(-rx * 0.22, -ry * 0.28), rx * 0.56, ry * 0.5), w, h) &
        face;

    face.paint(canvas, kLeafBody);
    lit.paint(canvas, kLeafLit);
    lip.paint(canvas, kLeafLip);
    rim.paint(canvas, kLeafRim);

    // Veins from the centre, where the stalk holds the leaf, out to the rim.
    const QPointF hubLocal(-rx * 0.05, -ry * 0.12);
    const QPointF hub = m.map(hubLocal);
    const int veins = rx < 11 ? 5 : rx < 17 ? 8 : 11;
    PixelShape vein(w, h);
    for (int i = 0; i < veins; ++i) {
        const double t = 2 * dm::kPi * (i + 0.5 + 0.2 * dm::sin(i * 2.3 + seed)) / veins;
        const QPointF end = m.map(QPointF(rx * 0.96 * dm::cos(t), ry * 0.96 * dm::sin(t)));
        vein = vein | PixelShape::line(hub, end, w, h);
    }
    (vein & face).paint(canvas, kLeafVein);
    const int hx = int(std::floor(hub.x())), hy = int(std::floor(hub.y()));
    if (face.has(hx, hy))
        canvas.set(hx, hy, kLeafHub);
}

void drawLotusFlower(Canvas &canvas, QPointF base, double w, double h)
{
    // places in half widths across and heights up from the base
    auto at = [&](double fx, double fy) { return base + QPointF(fx * w * 0.5, -fy * h); };
    struct Petal {
        double bx, by, tx, ty, wid;
    };

    // Back petals, rising behind the heart.
    const Petal back[] = {{-0.22, 0.30, -0.70, 0.90, 0.32}, {0.22, 0.30, 0.70, 0.90, 0.32},
                          {0.0, 0.34, 0.0, 1.0, 0.36}};
    for (const Petal &b : back)
        paintPetal(canvas, at(b.bx, b.by), at(b.tx, b.ty), w * b.wid, kBackPetal);

    // The heart: the flat top of the seed pod in its ring of stamens.
    {
        const QPointF heart = at(0, 0.58);
        Affine m;
        m.translate(heart);
        const double rx = w * 0.27, ry = std::max(1.6, h * 0.12);
        const PixelShape ring = PixelShape::of(ellipsePath(m, rx, ry), canvas.width(), canvas.height());
        const PixelShape inside = ring - ring.rim();
        inside.paint(canvas, kHeart);
        inside.lowerRim(1).paint(canvas, kHeartShade);
        ring.rim().paint(canvas, kHeartRim);
        if (w > 30) {  // a big flower shows its pod and seeds
            const PixelShape pod = PixelShape::of(ellipsePath(Affine(m).translate(0, -ry * 0.15), rx * 0.55, ry * 0.5),
                                                  canvas.width(), canvas.height()) &
                                   inside;
            pod.paint(canvas, kPod);
            for (int i = -1; i <= 1; ++i)
                canvas.set(int(std::floor(heart.x() + i * rx * 0.28)), int(std::floor(heart.y() - ry * 0.15)), kSeed);
        }
    }

    // Front petals cupping the heart, the outer ones opening widest.
    const Petal outer[] = {{-0.16, 0.10, -1.0, 0.44, 0.30}, {0.16, 0.10, 1.0, 0.44, 0.30}};
    for (const Petal &f : outer)
        paintPetal(canvas, at(f.bx, f.by), at(f.tx, f.ty), w * f.wid, kOuterPetal);
    const Petal side[] = {{-0.07, 0.04, -0.64, 0.58, 0.28}, {0.07, 0.04, 0.64, 0.58, 0.28}};
    for (const Petal &f : side)
        paintPetal(canvas, at(f.bx, f.by), at(f.tx, f.ty), w * f.wid, kSidePetal);
    paintPetal(canvas, at(0, 0), at(0, 0.47), w * 0.30, kFrontPetal);
}

void drawLotusBud(Canvas &canvas, QPointF base, double h, double tilt)
{
    Affine m;
    m.translate(base);
    m.rotate(tilt);
    const int cw = canvas.width(), ch = canvas.height();
    auto P = [&](double x, double y) { return m.map(QPointF(x, y)); };
    const double w = h * 0.62;

    // A closed bud: round below, drawn to a point at the top.
    Path outline(P(0, 0));
    outline.cubicTo(P(w * 0.62, -h * 0.02), P(w * 0.5, -h * 0.6), P(0, -h));
    outline.cubicTo(P(-w * 0.5, -h * 0.6), P(-w * 0.62, -h * 0.02), P(0, 0));
    outline.closeSubpath();
    const PixelShape bud = PixelShape::of(outline, cw, ch);
    const PixelShape inside = bud - bud.rim();
    // Lit from the left, deeper towards the tip.
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) {
            if (!inside.has(x, y))
                continue;
            const QPointF q = m.inverted().map(QPointF(x + 0.5, y + 0.5));
            const double up = -q.y() / h, across = q.x() / w;
            canvas.set(x, y, up > 0.66 ? kBud.tip : across < -0.12 ? kBud.lit : kBud.fill);
        }
    bud.rim().paint(canvas, kPetalOutline);
    // Where the outer petals overlap: a seam from the tip down its right side.
    if (h >= 12) {
        Path seam(P(w * 0.02, -h * 0.9));
        seam.quadTo(P(w * 0.26, -h * 0.5), P(w * 0.14, -h * 0.12));
        (PixelShape::polyline(seam, cw, ch) & inside).paint(canvas, kPetalOutline);
    }
    // green sepals at the foot
    Path sepal(P(-w * 0.46, -h * 0.12));
    sepal.quadTo(P(0, h * 0.16), P(w * 0.46, -h * 0.12));
    sepal.quadTo(P(0, h * 0.0), P(-w * 0.46, -h * 0.12));
    const PixelShape s = PixelShape::of(sepal, cw, ch);
    s.paint(canvas, kStalk);
    s.rim().paint(canvas, kStalkShade);
}

void drawStalk(Canvas &canvas, QPointF from, QPointF to, int width, double bow)
{
    const QPointF d = to - from;
    const double len = dm::hypot(d.x(), d.y());
    const QPointF n(-d.y() / len, d.x() / len);
    Path path(from);
    path.quadTo((from + to) / 2 + n * bow, to);
    const int cw = canvas.width(), ch = canvas.height();
    // lit on the left, shaded on the right
    for (int i = 0; i < width; ++i)
        PixelShape::polyline(path.translated(i, 0), cw, ch).paint(canvas, i + 1 < width || width == 1 ? kStalk : kStalkShade);
}

} // namespace picgen
