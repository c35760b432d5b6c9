// The start page's pictures: the title banner, the lotus, and the shared
// return (boots) and view-answers (eyes) picture pairs.

#include "lotusart.h"
#include "palette16.h"
#include "pictures.h"

#include "painter.h"
#include "text.h"

#include <algorithm>

namespace picgen {
namespace {

// A candle flame standing on 'base', height h.
void drawFlame(Painter &p, QPointF base, double h)
{
    const double w = h * 0.36;
    auto flamePath = [&](double scale, double lift) {
        const QPointF b = base + QPointF(0, -lift);
        const double hh = h * scale, ww = w * scale;
        Path f(b + QPointF(0, -hh));  // tip
        f.cubicTo(b + QPointF(ww * 0.25, -hh * 0.75), b + QPointF(ww * 0.62, -hh * 0.42),
                  b + QPointF(ww * 0.5, -hh * 0.18));
        f.cubicTo(b + QPointF(ww * 0.42, hh * 0.02), b + QPointF(-ww * 0.42, hh * 0.02),
                  b + QPointF(-ww * 0.5, -hh * 0.18));
        f.cubicTo(b + QPointF(-ww * 0.62, -hh * 0.42), b + QPointF(-ww * 0.2, -hh * 0.72),
                  b + QPointF(0, -hh));
        return f;
    };
    p.save();
    p.setPen(Qt::NoPen);
    // glow
    const QPointF glowCentre = base + QPointF(0, -h * 0.42);
    RadialGradient glow(glowCentre, h * 0.62);
    glow.setColorAt(0.0, QColor(255, 236, 140, 130));
    glow.setColorAt(0.45, QColor(255, 190, 60, 45));
    glow.setColorAt(1.0, QColor(255, 170, 0, 0));
    p.setBrush(glow);
    p.drawEllipse(glowCentre, h * 0.62, h * 0.62);
    // outer flame
    LinearGradient outer(base + QPointF(0, -h), base);
    outer.setColorAt(0.0, QColor(255, 90, 0));
    outer.setColorAt(0.45, QColor(255, 160, 20));
    outer.setColorAt(1.0, QColor(255, 210, 60));
    p.setBrush(outer);
    p.drawPath(flamePath(1.0, 0));
    // inner flame
    LinearGradient inner(base + QPointF(0, -h * 0.7), base);
    inner.setColorAt(0.0, QColor(255, 250, 200));
    inner.setColorAt(0.8, QColor(255, 255, 240));
    inner.setColorAt(1.0, QColor(150, 170, 255));
    p.setBrush(inner);
    p.drawPath(flamePath(0.62, h * 0.06));
    // wick
    p.setPen(Pen(QColor(40, 20, 10), 1.3, Cap::Round));
    p.drawLine(base + QPointF(0, 1.5), base + QPointF(0.4, -h * 0.16));
    p.restore();
}

} // namespace

QImage makeBanner()
{
    const int W = 548, H = 126;
    Canvas img(W, H, kPageGreen);
    Painter p(img);

    // The welcome line, blue with a darker shadow.
    {
        const QFont f = outlineFont(QStringLiteral("AR PL UKai CN"), 30);
        Path t = textOutlineAtOrigin(f, QStringLiteral(u"歡迎使用")).translated(10, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 96));
        p.setPen(Pen(QColor(0, 0, 96), 1.0));
        p.drawPath(t.translated(2.5, 2.5));
        LinearGradient g(0, 5, 0, 35);
        g.setColorAt(0.0, QColor(110, 170, 255));
        g.setColorAt(0.5, QColor(30, 90, 255));
        g.setColorAt(1.0, QColor(0, 40, 235));
        p.setBrush(g);
        p.setPen(Pen(g, 1.0));
        p.drawPath(t);
    }

    // The title line in golden three-dimensional characters.
    const QString maker = QStringLiteral(u"Brakmoor");
    const QString middle = QStringLiteral(u"教育软件");
    const QString title = QStringLiteral(u"Qelmora");
    const QFont latin = outlineFont(QStringLiteral("Noto Serif CJK SC"), 52, QFont::Bold);
    const QFont han = outlineFont(QStringLiteral("Noto Serif CJK SC"), 50, QFont::Bold);
    Path line;
    line.setFillRule(FillRule::Winding);
    double x = 0;
    Path titlePart;
    double titleStart = 0;
    for (int part = 0; part < 3; ++part) {
        const QString s = part == 0 ? maker : part == 1 ? middle : title;
        const QFont &f = part == 1 ? han : latin;
        const Path seg = textOutline(f, s, QPointF(x, 0));
        if (part == 2) {
            titlePart = seg;
            titleStart = x;
        }
        line.addPath(seg);
        x += textAdvance(f, s) + (part == 0 ? 6 : 4);
    }
    // Fit it to the width, leaving room for the extrusion.
    const QRectF br = line.boundingRect();
    const double depth = 5.0;
    const double sx = (W - 12 - depth) / br.width();
    const double sy = std::min(1.15, 62.0 / br.height());
    Affine fit;
    fit.translate(5, H - 7 - depth - br.bottom() * sy);
    fit.scale(sx, sy);
    fit.translate(-br.left(), 0);
    line = line.mapped(fit);
    titlePart = titlePart.mapped(fit);

    // extrusion, darkest at the back
    p.setPen(Qt::NoPen);
    for (int i = int(depth * 2); i >= 1; --i) {
        const double d = i * 0.5;
        const int shade = 40 + int(60 * (1.0 - double(i) / (depth * 2)));
        p.setBrush(QColor(110 + shade, 60 + shade / 2, 0));
        p.drawPath(line.translated(d * 0.8, d));
    }
    p.setBrush(QColor(60, 30, 0));
    p.drawPath(line.translated(depth * 0.8 + 0.6, depth + 0.6));
    for (int i = int(depth * 2); i >= 1; --i) {
        const double d = i * 0.5;
        const int shade = int(70 * (1.0 - double(i) / (depth * 2)));
        p.setBrush(QColor(150 + shade, 88 + shade / 2, 0));
        p.drawPath(line.translated(d * 0.8, d));
    }
    // golden face with a metallic band
    const QRectF lr = line.boundingRect();
    LinearGradient gold(0, lr.top(), 0, lr.bottom());
    gold.setColorAt(0.00, QColor(255, 255, 215));
    gold.setColorAt(0.30, QColor(255, 226, 80));
    gold.setColorAt(0.52, QColor(236, 170, 10));
    gold.setColorAt(0.60, QColor(255, 214, 60));
    gold.setColorAt(1.00, QColor(200, 120, 0));
    p.setBrush(gold);
    p.setPen(Pen(QColor(120, 66, 0), 0.9));
    p.drawPath(line);
    // a bright rim along the upper left of each stroke
    p.save();
    p.setClipPath(line);
    p.setPen(Pen(QColor(255, 255, 235, 170), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line.translated(0.9, 1.1));
    p.restore();

    // Three candle flames rising above the title's letters Q, l and a.
    {
        const int letters[3] = {0, 2, 6};
        for (int k : letters) {
            const double a = textAdvance(latin, title.left(k));
            const double b = textAdvance(latin, title.left(k + 1));
            double cx = titleStart + (a + b) / 2;
            if (k == 0)
                cx -= 1;  // the centre of the Q's bowl, not of its tail
            const QPointF mid = fit.map(QPointF(cx, 0));
            const double top = titlePart.topWithin(mid.x() - 2, mid.x() + 2);
            drawFlame(p, QPointF(mid.x(), top + 1.5), 30);
        }
    }
    return img.toImage();
}

QImage makeStartLotus()
{
    Canvas img(76, 61, kPageGreen);
    drawLotusLeaf(img, QPointF(54.5, 47.0), 19.5, 11.0, -8, 3);
    drawStalk(img, QPointF(36.0, 50.0), QPointF(37.0, 27.0), 3, 2.0);
    drawLotusLeaf(img, QPointF(21.0, 49.0), 19.5, 11.0, 6, 5);
    drawLotusFlower(img, QPointF(37.5, 31.0), 46.0, 29.0);
    return img.toImage();
}

namespace {

// One rubber boot in profile, toe to the left, its sole on y = 0 from the
// toe (x = -21) to the heel (x = 0). It stands with its heel at 'at', or,
// rolled onto its toe, with the toe at 'at'; angle tilts it about that point.
void drawBoot(Painter &p, QPointF at, double angle, double shade, bool onToe = false)
{
    p.save();
    p.translate(at);
    p.rotate(angle);
    if (onToe)
        p.translate(21.0, 0.0);
    // local coordinates: heel at (0, 0), toe at (-21, 0), shaft top at y -30
    Path boot;
    boot.moveTo(-12.5, -30);
    boot.lineTo(-1.0, -30);
    boot.cubicTo(0.2, -20, -0.6, -10, 0.6, -4);
    boot.lineTo(0.6, 0);
    boot.lineTo(-19.0, 0);
    boot.cubicTo(-22.5, 0, -22.5, -6.5, -18.5, -8.0);
    boot.cubicTo(-15.5, -9.0, -12.8, -11.0, -12.6, -15.0);
    boot.closeSubpath();

    const double k = shade;
    LinearGradient g(-22, 0, 1, 0);
    g.setColorAt(0.0, QColor(int(255 * k), int(236 * k), int(110 * k)));
    g.setColorAt(0.45, QColor(int(255 * k), int(208 * k), 0));
    g.setColorAt(1.0, QColor(int(205 * k), int(148 * k), 0));
    p.setPen(Pen(QColor(70, 40, 0), 1.0));
    p.setBrush(g);
    p.drawPath(boot);

    // dark stripes, clipped to the boot
    p.save();
    p.setClipPath(boot);
    p.setPen(Qt::NoPen);
    const QColor stripe(int(110 * k), int(60 * k), 0);
    p.setBrush(stripe);
    p.drawRect(QRectF(-25, -23.5, 30, 2.6));
    p.drawRect(QRectF(-25, -17.0, 30, 2.6));
    p.drawRect(QRectF(-25, -2.6, 30, 3.0));  // sole
    // toe cap line
    p.setPen(Pen(stripe, 1.2));
    p.setBrush(Qt::NoBrush);
    Path cap;
    cap.moveTo(-17.0, -8.3);
    cap.quadTo(-13.0, -5.0, -12.0, -2.6);
    p.drawPath(cap);
    // rim of the opening
    p.setBrush(QColor(int(150 * k), int(95 * k), 0));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(-14, -30.5, 16, 2.0));
    // highlight along the front
    p.setPen(Pen(QColor(255, 250, 200, 150), 1.0));
    p.drawLine(QPointF(-10.8, -27), QPointF(-10.8, -13));
    p.restore();
    p.restore();
}

void drawWord(Painter &p, const QString &text, QRectF box, QColor color, bool italic)
{
    const QFont f = outlineFont(QStringLiteral("Noto Sans CJK SC"), 18, QFont::Bold);
    Path t = textOutlineAtOrigin(f, text);
    const QRectF r = t.boundingRect();
    Affine tr;
    tr.translate(box.center().x(), box.center().y());
    if (italic)
        tr.shear(-0.24, 0);
    tr.translate(-r.width() / 2, -r.height() / 2);
    t = t.mapped(tr);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(t);
}

} // namespace

QImage makeExitPicture(bool walking)
{
    Canvas img(75, 59, kPageGreen);
    Painter p(img);
    // a faint shadow on the ground
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 90, 0, 110));
    if (!walking) {
        p.drawEllipse(QPointF(22, 36.5), 14, 2.0);
        p.drawEllipse(QPointF(54, 36.5), 14, 2.0);
        drawBoot(p, QPointF(33, 36), 0, 1.0);
        drawBoot(p, QPointF(65, 36), 0, 1.0);
        drawWord(p, QStringLiteral(u"返回"), QRectF(0, 39, 75, 19), QColor(0, 0, 0), true);
    } else {
        p.drawEllipse(QPointF(38, 36.5), 28, 2.0);
        // the back boot rolls onto its toe, the front boot lands on its heel
        drawBoot(p, QPointF(45, 36.5), -17, 0.86, true);
        drawBoot(p, QPointF(31, 35.5), 10, 1.0);
        drawWord(p, QStringLiteral(u"返回"), QRectF(0, 39, 75, 19), QColor(255, 0, 0), false);
    }
    return img.toImage();
}

namespace {

// One eye centred on c: open from 0 (closed) to 1 (wide open).
void drawEye(Painter &p, QPointF c, double open, bool rightEye)
{
    const double w = 13.0;                 // half width
    const double hTop = 6.0 + 2.6 * open;  // height of the upper arc
    const double hBot = 5.8 + 0.6 * open;
    auto eyePath = [&](double top) {
        Path e(c + QPointF(-w, 0.5));
        e.cubicTo(c + QPointF(-w * 0.55, -top * 1.25),
                  c + QPointF(w * 0.5, -top * 1.3), c + QPointF(w, 0));
        e.cubicTo(c + QPointF(w * 0.55, hBot * 1.15), c + QPointF(-w * 0.5, hBot * 1.25),
                  c + QPointF(-w, 0.5));
        e.closeSubpath();
        return e;
    };
    const Path eye = eyePath(hTop);

    // white of the eye, shaded at the corners
    RadialGradient white(c, w * 1.1);
    white.setColorAt(0.0, QColor(255, 255, 255));
    white.setColorAt(0.7, QColor(240, 240, 245));
    white.setColorAt(1.0, QColor(196, 190, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    p.drawPath(eye);

    // iris and pupil
    p.save();
    p.setClipPath(eye);
    const QPointF ic = c + QPointF(0, 0.2);
    const double ir = 5.4;
    RadialGradient iris(ic, ir, ic + QPointF(0, 1.5));
    iris.setColorAt(0.0, QColor(120, 190, 255));
    iris.setColorAt(0.55, QColor(30, 110, 230));
    iris.setColorAt(1.0, QColor(10, 40, 140));
    p.setBrush(iris);
    p.setPen(Pen(QColor(10, 30, 90), 0.7));
    p.drawEllipse(ic, ir, ir);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(5, 5, 15));
    p.drawEllipse(ic, 2.3, 2.3);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(ic + QPointF(-1.9, -2.0), 1.3, 1.3);

    // the upper lid, drawn down over the eye when it is half closed
    if (open < 0.5) {
        Path lid;
        const double lidY = -1.6;  // the lid's edge runs across the iris's middle
        lid.moveTo(c + QPointF(-w - 2, -hTop * 2));
        lid.lineTo(c + QPointF(w + 2, -hTop * 2));
        lid.lineTo(c + QPointF(w + 2, 0));
        lid.cubicTo(c + QPointF(w * 0.5, lidY + 1.6), c + QPointF(-w * 0.5, lidY + 1.6),
                    c + QPointF(-w - 2, 0.5));
        lid.closeSubpath();
        LinearGradient skin(c + QPointF(0, -hTop), c + QPointF(0, lidY));
        skin.setColorAt(0.0, QColor(250, 212, 180));
        skin.setColorAt(1.0, QColor(226, 170, 138));
        p.setBrush(skin);
        p.drawPath(lid);
        // the lid's edge with its lashes
        Path edge;
        edge.moveTo(c + QPointF(-w, 0.5));
        edge.cubicTo(c + QPointF(-w * 0.5, lidY + 1.6), c + QPointF(w * 0.5, lidY + 1.6),
                     c + QPointF(w, 0));
        p.setBrush(Qt::NoBrush);
        p.setPen(Pen(QColor(30, 16, 10), 1.8, Cap::Round));
        p.drawPath(edge);
        // crease above
        p.setPen(Pen(QColor(170, 110, 90), 0.8));
        Path crease;
        crease.moveTo(c + QPointF(-w * 0.8, -2.5));
        crease.quadTo(c + QPointF(0, -hTop * 0.9), c + QPointF(w * 0.8, -3.0));
        p.drawPath(crease);
    }
    p.restore();

    // outline: thick upper lash line, thin lower line
    Path upper(c + QPointF(-w, 0.5));
    upper.cubicTo(c + QPointF(-w * 0.55, -hTop * 1.25), c + QPointF(w * 0.5, -hTop * 1.3),
                  c + QPointF(w, 0));
    Path lower(c + QPointF(w, 0));
    lower.cubicTo(c + QPointF(w * 0.55, hBot * 1.15), c + QPointF(-w * 0.5, hBot * 1.25),
                  c + QPointF(-w, 0.5));
    p.setBrush(Qt::NoBrush);
    if (open >= 0.5) {
        p.setPen(Pen(QColor(25, 14, 8), 1.9, Cap::Round));
        p.drawPath(upper);
        // lashes on the outer half
        for (int i = 0; i < 4; ++i) {
            const double t = 0.55 + 0.12 * i;
            const QPointF a = upper.pointAtPercent(rightEye ? 1.0 - t : t);
            const QPointF d(rightEye ? -1.2 - 0.5 * i : 1.2 + 0.5 * i, -2.6 + 0.3 * i);
            p.setPen(Pen(QColor(25, 14, 8), 1.0, Cap::Round));
            p.drawLine(a, a + d);
        }
    } else {
        p.setPen(Pen(QColor(60, 36, 28), 1.0));
        p.drawPath(upper);
    }
    p.setPen(Pen(QColor(90, 60, 50), 0.9));
    p.drawPath(lower);

    // eyebrow: raised and arched when wide open, low and flat when sleepy
    Path brow;
    const double lift = open >= 0.5 ? 5.0 : 1.2;
    const double by = -hTop * 1.3 - lift;
    const QPointF outerEnd = c + QPointF((rightEye ? w : -w) * 0.95, by + (open >= 0.5 ? 3.6 : 2.0));
    const QPointF innerEnd = c + QPointF((rightEye ? -w : w) * 0.85, by + (open >= 0.5 ? 1.0 : 1.6));
    brow.moveTo(outerEnd);
    brow.quadTo(c + QPointF(0, by - (open >= 0.5 ? 3.2 : 0.8)), innerEnd);
    p.setPen(Pen(QColor(50, 28, 12), 2.2, Cap::Round));
    p.drawPath(brow);
}

} // namespace

QImage makeViewPicture(bool open)
{
    Canvas img(65, 56, kPageGreen);
    Painter p(img);
    const double eyeY = open ? 19.5 : 20.0;
    drawEye(p, QPointF(17.0, eyeY), open ? 1.0 : 0.0, false);
    drawEye(p, QPointF(48.0, eyeY), open ? 1.0 : 0.0, true);
    drawWord(p, QStringLiteral(u"看答案"), QRectF(0, 35, 65, 20),
             open ? QColor(255, 0, 0) : QColor(0, 0, 0), false);
    return img.toImage();
}

} // namespace picgen
