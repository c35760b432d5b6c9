// The pavilion of the scene: a square pavilion with a two-tiered roof of
// dark grey tiles, upturned eaves and a finial, brown wooden posts and a
// lattice under the upper roof, standing at the right on a paved stone
// terrace, with a stone balustrade running up to it from the lower left.
// Everything else is the page green.

#include "palette16.h"
#include "pictures.h"

#include "painter.h"

#include <algorithm>
#include <cmath>

namespace picgen {
namespace {

constexpr double kCx = 172.0;  // the pavilion's middle

// Front face of one roof tier, symmetric about kCx: its top edge runs
// between (kCx -+ topHalf, topY), its hips sweep down and out to the
// upturned tips at (kCx -+ tipHalf, tipY), and its eave sags to eaveY.
struct Roof {
    double topHalf, topY, tipHalf, tipY, eaveY;

    Path path() const
    {
        Path r;
        const double L = kCx - tipHalf, R = kCx + tipHalf;
        r.moveTo(kCx - topHalf, topY);
        r.cubicTo(kCx - topHalf - (tipHalf - topHalf) * 0.35, topY + (eaveY - topY) * 0.55,
                  L + 9, eaveY - 1.5, L, tipY);  // left hip into its upturned tip
        r.cubicTo(L + 3, tipY + 5, L + 12, eaveY, L + 24, eaveY);  // underside of the tip
        r.lineTo(R - 24, eaveY);
        r.cubicTo(R - 12, eaveY, R - 3, tipY + 5, R, tipY);
        r.cubicTo(R - 9, eaveY - 1.5, kCx + topHalf + (tipHalf - topHalf) * 0.35,
                  topY + (eaveY - topY) * 0.55, kCx + topHalf, topY);
        r.closeSubpath();
        return r;
    }

    // y of the eave's lower edge at x (for the tile rows), approximate
    double eaveAt(double x) const
    {
        const double d = std::abs(x - kCx);
        const double flat = tipHalf - 24;
        if (d <= flat)
            return eaveY;
        const double t = std::clamp((d - flat) / 24.0, 0.0, 1.0);
        return eaveY + (tipY - eaveY) * t * t;
    }
};

void drawRoof(Painter &p, const Roof &roof)
{
    const Path face = roof.path();
    // tiles: dark grey, lighter towards the top where the sky catches them
    LinearGradient g(0, roof.topY, 0, roof.eaveY);
    g.setColorAt(0.0, QColor(118, 120, 130));
    g.setColorAt(0.6, QColor(82, 84, 94));
    g.setColorAt(1.0, QColor(62, 63, 72));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(face);

    // rows of tiles running down the roof, fanning out towards the eave
    p.save();
    p.setClipPath(face);
    const double span = roof.tipHalf - 4;
    for (double u = -1.0; u <= 1.0001; u += 2.0 / std::round(span / 1.7)) {
        const double xTop = kCx + u * roof.topHalf;
        const double xBot = kCx + u * span;
        const QPointF a(xTop, roof.topY - 1);
        const QPointF b(xBot, roof.eaveAt(xBot) + 1);
        const QPointF mid = (a + b) / 2 + QPointF(0, 2.0 * std::abs(u));
        Path ridge(a);
        ridge.quadTo(mid, b);
        p.setPen(Pen(QColor(136, 138, 150, 200), 0.8));
        p.drawPath(ridge);
        p.setPen(Pen(QColor(40, 40, 48, 150), 0.6));
        p.drawPath(ridge.translated(0.9, 0));
    }
    p.restore();

    // the eave: a dark band with round tile ends
    Path eave;
    const double L = kCx - roof.tipHalf, R = kCx + roof.tipHalf;
    eave.moveTo(L, roof.tipY);
    eave.cubicTo(L + 3, roof.tipY + 5, L + 12, roof.eaveY, L + 24, roof.eaveY);
    eave.lineTo(R - 24, roof.eaveY);
    eave.cubicTo(R - 12, roof.eaveY, R - 3, roof.tipY + 5, R, roof.tipY);
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(QColor(34, 34, 40), 2.6, Cap::Round));
    p.drawPath(eave.translated(0, -0.6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 152, 160));
    for (double t = 0.03; t < 0.98; t += 0.028) {
        const QPointF e = eave.pointAtPercent(t);
        p.drawEllipse(e + QPointF(0, -0.9), 0.65, 0.65);
    }

    // hip ridges with their curled ends
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        Path hip;
        const double tx = kCx + side * roof.topHalf;
        const double ex = kCx + side * roof.tipHalf;
        hip.moveTo(tx, roof.topY - 0.5);
        hip.cubicTo(tx + side * (roof.tipHalf - roof.topHalf) * 0.35,
                    roof.topY + (roof.eaveY - roof.topY) * 0.55 - 1, ex - side * 9,
                    roof.eaveY - 2.5, ex - side * 0.5, roof.tipY - 1.0);
        p.setPen(Pen(QColor(30, 30, 36), 2.4, Cap::Round));
        p.drawPath(hip);
        p.setPen(Pen(QColor(150, 152, 164), 0.7, Cap::Round));
        p.drawPath(hip.translated(0, -0.8));
        // the curl at the tip
        Path curl(QPointF(ex - side * 0.5, roof.tipY - 1.0));
        curl.quadTo(QPointF(ex + side * 2.0, roof.tipY - 3.5), QPointF(ex + side * 1.0, roof.tipY - 5.5));
        p.setPen(Pen(QColor(30, 30, 36), 1.8, Cap::Round));
        p.drawPath(curl);
    }
}

QColor wood(double k) { return QColor(int(128 * k), int(70 * k), int(34 * k)); }

void drawPost(Painter &p, double x, double w, double y0, double y1, double k)
{
    LinearGradient g(x, 0, x + w, 0);
    g.setColorAt(0.0, wood(0.75 * k));
    g.setColorAt(0.35, wood(1.25 * k));
    g.setColorAt(1.0, wood(0.6 * k));
    p.setPen(Pen(QColor(50, 24, 10), 0.6));
    p.setBrush(g);
    p.drawRect(QRectF(x, y0, w, y1 - y0));
}

} // namespace

QImage makePavilion()
{
    const int W = 253, H = 128;
    Canvas img(W, H, kPageGreen);
    Painter p(img);

    const QColor mortar(112, 106, 96);

    // --- The stone stair and its balustrade, from the lower left up to the
    // terrace. The stair's side wall fills the wedge under the balustrade.
    const QPointF stairFoot(0, 125.5), stairTop(98, 100.5);
    auto slopeY = [&](double x) {
        return stairFoot.y() + (stairTop.y() - stairFoot.y()) * (x - stairFoot.x()) /
                                   (stairTop.x() - stairFoot.x());
    };
    {
        Path wall;
        wall.moveTo(stairFoot);
        wall.lineTo(stairTop);
        wall.lineTo(100, 128);
        wall.lineTo(0, 128);
        wall.closeSubpath();
        LinearGradient g(0, 100, 0, 128);
        g.setColorAt(0.0, QColor(176, 170, 156));
        g.setColorAt(1.0, QColor(140, 134, 122));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(wall);
        // the stair's coping and a few masonry joints
        p.save();
        p.setClipPath(wall);
        p.setPen(Pen(mortar, 0.6));
        for (double y = 104; y < 128; y += 5)
            p.drawLine(QPointF(0, y), QPointF(100, y));
        int row = 0;
        for (double y = 104; y < 128; y += 5, ++row)
            for (double x = (row % 2) * 7.0; x < 100; x += 14)
                p.drawLine(QPointF(x, y), QPointF(x, y + 5));
        p.restore();
        p.setPen(Pen(QColor(214, 210, 198), 1.6));
        p.drawLine(stairFoot + QPointF(0, 0.3), stairTop + QPointF(0, 0.3));
        p.setPen(Pen(QColor(110, 104, 94), 0.8));
        p.drawLine(stairFoot + QPointF(0, 1.8), stairTop + QPointF(0, 1.8));
    }
    {
        // balustrade: posts with round caps, a hand rail and panels
        const double railH = 11.0;
        const double posts[] = {4, 26, 48, 70, 93};
        // panels between the posts
        for (int i = 0; i + 1 < 5; ++i) {
            const double x0 = posts[i] + 2.2, x1 = posts[i + 1] - 2.2;
            Path panel;
            panel.moveTo(x0, slopeY(x0) + 0.6);
            panel.lineTo(x1, slopeY(x1) + 0.6);
            panel.lineTo(x1, slopeY(x1) - railH + 3.5);
            panel.lineTo(x0, slopeY(x0) - railH + 3.5);
            panel.closeSubpath();
            p.setPen(Pen(QColor(120, 114, 104), 0.6));
            p.setBrush(QColor(196, 191, 178));
            p.drawPath(panel);
            // a carved opening in each panel
            const double m0 = x0 + 3, m1 = x1 - 3;
            Path hole;
            hole.moveTo(m0, slopeY(m0) - 3.2);
            hole.lineTo(m1, slopeY(m1) - 3.2);
            hole.lineTo(m1, slopeY(m1) - railH + 5.8);
            hole.lineTo(m0, slopeY(m0) - railH + 5.8);
            hole.closeSubpath();
            p.setBrush(QColor(142, 137, 126));
            p.drawPath(hole);
            // hand rail
            p.setPen(Pen(QColor(104, 98, 88), 2.6, Cap::Flat));
            p.drawLine(QPointF(x0 - 1, slopeY(x0) - railH + 2), QPointF(x1 + 1, slopeY(x1) - railH + 2));
            p.setPen(Pen(QColor(222, 218, 206), 1.4, Cap::Flat));
            p.drawLine(QPointF(x0 - 1, slopeY(x0) - railH + 1.6), QPointF(x1 + 1, slopeY(x1) - railH + 1.6));
        }
        for (double x : posts) {
            const double base = slopeY(x) + 0.5;
            const double top = base - railH - 5;
            LinearGradient g(x - 2.4, 0, x + 2.4, 0);
            g.setColorAt(0.0, QColor(230, 226, 214));
            g.setColorAt(0.6, QColor(196, 190, 178));
            g.setColorAt(1.0, QColor(140, 134, 124));
            p.setPen(Pen(QColor(100, 94, 84), 0.6));
            p.setBrush(g);
            p.drawRect(QRectF(x - 2.3, top + 3, 4.6, base - top - 3));
            p.drawEllipse(QPointF(x, top + 2.2), 2.5, 2.6);  // the lotus-bud cap
        }
    }

    // --- The terrace: paved top, stone face.
    const double terraceX = 96, topY = 100.5, faceY = 108.0;
    {
        Path top;
        top.moveTo(terraceX + 3, topY);
        top.lineTo(W, topY);
        top.lineTo(W, faceY);
        top.lineTo(terraceX, faceY);
        top.closeSubpath();
        LinearGradient g(0, topY, 0, faceY);
        g.setColorAt(0.0, QColor(170, 166, 154));
        g.setColorAt(1.0, QColor(206, 202, 190));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(top);
        // paving joints: two courses, the slabs' joints leaning outwards
        p.setPen(Pen(mortar, 0.5));
        p.drawLine(QPointF(terraceX + 1.5, 104.0), QPointF(W, 104.0));
        for (double x = terraceX + 8; x < W; x += 10) {
            const double lean = (x - kCx) * 0.05;
            p.drawLine(QPointF(x + lean * 0.5, topY), QPointF(x + lean, faceY));
        }

        LinearGradient fg(0, faceY, 0, H);
        fg.setColorAt(0.0, QColor(168, 162, 148));
        fg.setColorAt(1.0, QColor(128, 122, 110));
        p.setBrush(fg);
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(terraceX, faceY, W - terraceX, H - faceY));
        // the coping along the terrace's edge
        p.setPen(Pen(QColor(226, 222, 210), 1.2));
        p.drawLine(QPointF(terraceX, faceY + 0.2), QPointF(W, faceY + 0.2));
        p.setPen(Pen(QColor(100, 95, 86), 0.8));
        p.drawLine(QPointF(terraceX, faceY + 1.6), QPointF(W, faceY + 1.6));
        // ashlar courses
        p.setPen(Pen(mortar, 0.6));
        int row = 0;
        for (double y = faceY + 1.6; y < H; y += 6.0, ++row) {
            p.drawLine(QPointF(terraceX, y), QPointF(W, y));
            for (double x = terraceX + (row % 2 ? 6 : 13); x < W; x += 15)
                p.drawLine(QPointF(x, y), QPointF(x, std::min<double>(H, y + 6.0)));
        }
        // the terrace's left end in shade
        LinearGradient sh(terraceX, 0, terraceX + 6, 0);
        sh.setColorAt(0.0, QColor(0, 0, 0, 60));
        sh.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(sh);
        p.drawRect(QRectF(terraceX, faceY, 6, H - faceY));
    }

    // --- The pavilion.
    const double eaveLow = 60.0;
    const double frontL = kCx - 50, frontR = kCx + 45;  // left edges of the front posts
    // shadow on the floor inside
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 114, 104));
    p.drawRect(QRectF(frontL + 2, topY - 1.0, frontR - frontL + 2, 1.8));
    // back posts, darker, standing further back
    drawPost(p, kCx - 24, 4, eaveLow, topY - 1.5, 0.7);
    drawPost(p, kCx + 20, 4, eaveLow, topY - 1.5, 0.7);
    // the drum under the upper roof with its lattice
    {
        const QRectF drum(kCx - 31, 31, 62, 15);
        p.setPen(Pen(QColor(60, 24, 10), 0.8));
        p.setBrush(QColor(118, 40, 22));
        p.drawRect(drum);
        const QRectF lat = drum.adjusted(3, 3, -3, -2.5);
        p.setBrush(QColor(52, 22, 12));
        p.drawRect(lat);
        p.save();
        p.setClipRect(lat);
        p.setPen(Pen(QColor(214, 150, 80), 0.8));
        for (double x = lat.left() + 1.5; x < lat.right(); x += 3.0)
            p.drawLine(QPointF(x, lat.top()), QPointF(x, lat.bottom()));
        for (double y = lat.top() + 1.5; y < lat.bottom(); y += 3.0)
            p.drawLine(QPointF(lat.left(), y), QPointF(lat.right(), y));
        p.restore();
        // mullions dividing the lattice into panels
        p.setPen(Pen(QColor(118, 40, 22), 1.6));
        for (double x : {kCx - 14.0, kCx, kCx + 14.0})
            p.drawLine(QPointF(x, lat.top()), QPointF(x, lat.bottom()));
    }
    // front posts
    drawPost(p, frontL, 6, eaveLow, topY + 0.5, 1.0);
    drawPost(p, frontR, 6, eaveLow, topY + 0.5, 1.0);
    // stone bases of the front posts
    p.setPen(Pen(QColor(100, 94, 84), 0.5));
    p.setBrush(QColor(196, 192, 180));
    p.drawRect(QRectF(frontL - 1.2, topY - 1.5, 8.4, 3.0));
    p.drawRect(QRectF(frontR - 1.2, topY - 1.5, 8.4, 3.0));

    // the beam under the lower eave and the hanging fretwork below it
    {
        const double bx0 = frontL - 1, bx1 = frontR + 7;
        p.setPen(Pen(QColor(60, 24, 10), 0.6));
        LinearGradient g(0, eaveLow, 0, eaveLow + 5);
        g.setColorAt(0.0, QColor(170, 60, 34));
        g.setColorAt(1.0, QColor(110, 34, 18));
        p.setBrush(g);
        p.drawRect(QRectF(bx0, eaveLow - 0.5, bx1 - bx0, 5));
        // fretwork between the posts
        const double fy0 = eaveLow + 4.5, fy1 = eaveLow + 10.5;
        const double fx0 = frontL + 6, fx1 = frontR;
        p.setBrush(Qt::NoBrush);
        p.setPen(Pen(QColor(150, 70, 30), 1.0));
        p.drawLine(QPointF(fx0, fy1), QPointF(kCx - 12, fy1));
        p.drawLine(QPointF(kCx + 12, fy1), QPointF(fx1, fy1));
        for (double x = fx0 + 2; x < fx1 - 1; x += 4.0) {
            if (std::abs(x - kCx) < 12) {
                p.drawLine(QPointF(x, fy0), QPointF(x, fy0 + 2.5));
                continue;
            }
            p.drawLine(QPointF(x, fy0), QPointF(x, fy1));
        }
        p.drawLine(QPointF(fx0, fy0 + 3), QPointF(fx1, fy0 + 3));
        // corner brackets
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 70, 30));
        Path br;
        br.moveTo(fx0, fy0);
        br.lineTo(fx0 + 9, fy0);
        br.quadTo(fx0 + 2, fy0 + 2, fx0, fy1 + 5);
        br.closeSubpath();
        p.drawPath(br);
        Affine mirror;
        mirror.translate(fx0 + fx1, 0);
        mirror.scale(-1, 1);
        p.drawPath(br.mapped(mirror));
    }

    // the low railing between the front posts, open in the middle
    {
        const double ry0 = 89.0, ry1 = topY - 1.0;
        p.setPen(Pen(QColor(60, 26, 10), 0.6));
        p.setBrush(wood(1.0));
        for (const auto &[x0, x1] : {std::pair{frontL + 6, kCx - 11}, std::pair{kCx + 11, frontR}}) {
            p.drawRect(QRectF(x0, ry0, x1 - x0, 2.2));        // top rail
            p.drawRect(QRectF(x0, ry1 - 2.4, x1 - x0, 2.2));  // bottom rail
            for (double x = x0 + 2; x < x1 - 1; x += 3.4)
                p.drawRect(QRectF(x, ry0 + 2, 1.1, ry1 - ry0 - 4.2));
        }
    }

    // the two tiers of the roof and the finial
    drawRoof(p, Roof{31.0, 43.0, 69.0, 46.5, 61.0});
    drawRoof(p, Roof{2.5, 10.0, 47.0, 20.5, 33.5});
    {
        // finial: a gourd on a short stem
        p.setPen(Pen(QColor(30, 30, 36), 0.7));
        RadialGradient g(QPointF(kCx - 1, 5), 4);
        g.setColorAt(0.0, QColor(180, 182, 192));
        g.setColorAt(1.0, QColor(60, 62, 72));
        p.setBrush(g);
        p.drawRect(QRectF(kCx - 1.6, 7.5, 3.2, 3.5));
        p.drawEllipse(QPointF(kCx, 6.5), 3.0, 2.4);
        p.drawEllipse(QPointF(kCx, 2.8), 1.8, 1.8);
    }
    return img.toImage();
}

} // namespace picgen
