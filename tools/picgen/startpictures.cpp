// The start page's pictures: the title banner, the lotus, and the shared
// return (boots) and view-answers (eyes) picture pairs.

#include "lotusart.h"
#include "palette16.h"
#include "pictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace picgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

QFont pixelFont(const char *family, double px, int weight = QFont::Normal)
{
    QFont f(QString::fromUtf8(family));
    f.setPixelSize(int(std::lround(px)));
    f.setWeight(QFont::Weight(weight));
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// The outline of a text as a path, its top-left at origin.
QPainterPath textPath(const QFont &font, const QString &text)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF r = path.boundingRect();
    return path.translated(-r.topLeft());
}

// A candle flame standing on 'base', height h.
void drawFlame(QPainter &p, QPointF base, double h)
{
    const double w = h * 0.36;
    auto flamePath = [&](double scale, double lift) {
        const QPointF b = base + QPointF(0, -lift);
        const double hh = h * scale, ww = w * scale;
        QPainterPath f(b + QPointF(0, -hh));  // tip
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
    QRadialGradient glow(glowCentre, h * 0.62);
    glow.setColorAt(0.0, QColor(255, 236, 140, 130));
    glow.setColorAt(0.45, QColor(255, 190, 60, 45));
    glow.setColorAt(1.0, QColor(255, 170, 0, 0));
    p.setBrush(glow);
    p.drawEllipse(glowCentre, h * 0.62, h * 0.62);
    // outer flame
    QLinearGradient outer(base + QPointF(0, -h), base);
    outer.setColorAt(0.0, QColor(255, 90, 0));
    outer.setColorAt(0.45, QColor(255, 160, 20));
    outer.setColorAt(1.0, QColor(255, 210, 60));
    p.setBrush(outer);
    p.drawPath(flamePath(1.0, 0));
    // inner flame
    QLinearGradient inner(base + QPointF(0, -h * 0.7), base);
    inner.setColorAt(0.0, QColor(255, 250, 200));
    inner.setColorAt(0.8, QColor(255, 255, 240));
    inner.setColorAt(1.0, QColor(150, 170, 255));
    p.setBrush(inner);
    p.drawPath(flamePath(0.62, h * 0.06));
    // wick
    p.setPen(QPen(QColor(40, 20, 10), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base + QPointF(0, 1.5), base + QPointF(0.4, -h * 0.16));
    p.restore();
}

// Topmost y of a path inside the column range [x0, x1].
double pathTop(const QPainterPath &path, double x0, double x1)
{
    QPainterPath strip;
    strip.addRect(QRectF(x0, -1000, x1 - x0, 2000));
    return path.intersected(strip).boundingRect().top();
}

} // namespace

QImage makeBanner()
{
    const int W = 548, H = 126;
    QImage img = solidCanvas(W, H, kPageGreen);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The welcome line, blue with a darker shadow.
    {
        const QFont f = pixelFont("AR PL UKai CN", 30);
        QPainterPath t = textPath(f, QStringLiteral(u"歡迎使用")).translated(10, 5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 96));
        p.setPen(QPen(QColor(0, 0, 96), 1.0));
        p.drawPath(t.translated(2.5, 2.5));
        QLinearGradient g(0, 5, 0, 35);
        g.setColorAt(0.0, QColor(110, 170, 255));
        g.setColorAt(0.5, QColor(30, 90, 255));
        g.setColorAt(1.0, QColor(0, 40, 235));
        p.setBrush(g);
        p.setPen(QPen(g, 1.0));
        p.drawPath(t);
    }

    // The title line in golden three-dimensional characters.
    const QString maker = QStringLiteral(u"Brakmoor");
    const QString middle = QStringLiteral(u"教育软件");
    const QString title = QStringLiteral(u"Qelmora");
    const QFont latin = pixelFont("Noto Serif CJK SC", 52, QFont::Black);
    const QFont han = pixelFont("Noto Serif CJK SC", 50, QFont::Black);
    QPainterPath line;
    double x = 0;
    QPainterPath titlePart;
    double titleStart = 0;
    for (int part = 0; part < 3; ++part) {
        const QString s = part == 0 ? maker : part == 1 ? middle : title;
        const QFont &f = part == 1 ? han : latin;
        QPainterPath seg;
        seg.addText(x, 0, f, s);
        if (part == 2) {
            titlePart = seg;
            titleStart = x;
        }
        line.addPath(seg);
        x += QFontMetricsF(f).horizontalAdvance(s) + (part == 0 ? 6 : 4);
    }
    // Fit it to the width, leaving room for the extrusion.
    const QRectF br = line.boundingRect();
    const double depth = 5.0;
    const double sx = (W - 12 - depth) / br.width();
    const double sy = std::min(1.15, 62.0 / br.height());
    QTransform fit;
    fit.translate(5, H - 7 - depth - br.bottom() * sy);
    fit.scale(sx, sy);
    fit.translate(-br.left(), 0);
    line = fit.map(line);
    titlePart = fit.map(titlePart);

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
    QLinearGradient gold(0, lr.top(), 0, lr.bottom());
    gold.setColorAt(0.00, QColor(255, 255, 215));
    gold.setColorAt(0.30, QColor(255, 226, 80));
    gold.setColorAt(0.52, QColor(236, 170, 10));
    gold.setColorAt(0.60, QColor(255, 214, 60));
    gold.setColorAt(1.00, QColor(200, 120, 0));
    p.setBrush(gold);
    p.setPen(QPen(QColor(120, 66, 0), 0.9));
    p.drawPath(line);
    // a bright rim along the upper left of each stroke
    p.save();
    p.setClipPath(line);
    p.setPen(QPen(QColor(255, 255, 235, 170), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line.translated(0.9, 1.1));
    p.restore();

    // Three candle flames rising above the title's letters Q, l and a.
    {
        const QFontMetricsF fm(latin);
        const int letters[3] = {0, 2, 6};
        for (int k : letters) {
            const double a = fm.horizontalAdvance(title.left(k));
            const double b = fm.horizontalAdvance(title.left(k + 1));
            double cx = titleStart + (a + b) / 2;
            if (k == 0)
                cx -= 1;  // the centre of the Q's bowl, not of its tail
            const QPointF mid = fit.map(QPointF(cx, 0));
            const double top = pathTop(titlePart, mid.x() - 2, mid.x() + 2);
            drawFlame(p, QPointF(mid.x(), top + 1.5), 30);
        }
    }
    p.end();
    return img;
}

QImage makeStartLotus()
{
    QImage img = solidCanvas(76, 61, kPageGreen);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawLotusLeaf(p, QPointF(54.5, 47.0), 19.5, 11.0, -8, 3);
    drawStalk(p, QPointF(36.0, 50.0), QPointF(37.0, 27.0), 2.0, 2.0);
    drawLotusLeaf(p, QPointF(21.0, 49.0), 19.5, 11.0, 6, 5);
    drawLotusFlower(p, QPointF(37.5, 31.0), 46.0, 29.0);
    p.end();
    return img;
}

namespace {

// One rubber boot in profile, toe to the left, its sole on y = 0 from the
// toe (x = -21) to the heel (x = 0). It stands with its heel at 'at', or,
// rolled onto its toe, with the toe at 'at'; angle tilts it about that point.
void drawBoot(QPainter &p, QPointF at, double angle, double shade, bool onToe = false)
{
    p.save();
    p.translate(at);
    p.rotate(angle);
    if (onToe)
        p.translate(21.0, 0.0);
    // local coordinates: heel at (0, 0), toe at (-21, 0), shaft top at y -30
    QPainterPath boot;
    boot.moveTo(-12.5, -30);
    boot.lineTo(-1.0, -30);
    boot.cubicTo(0.2, -20, -0.6, -10, 0.6, -4);
    boot.lineTo(0.6, 0);
    boot.lineTo(-19.0, 0);
    boot.cubicTo(-22.5, 0, -22.5, -6.5, -18.5, -8.0);
    boot.cubicTo(-15.5, -9.0, -12.8, -11.0, -12.6, -15.0);
    boot.closeSubpath();

    const double k = shade;
    QLinearGradient g(-22, 0, 1, 0);
    g.setColorAt(0.0, QColor(int(255 * k), int(236 * k), int(110 * k)));
    g.setColorAt(0.45, QColor(int(255 * k), int(208 * k), 0));
    g.setColorAt(1.0, QColor(int(205 * k), int(148 * k), 0));
    p.setPen(QPen(QColor(70, 40, 0), 1.0));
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
    p.setPen(QPen(stripe, 1.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath cap;
    cap.moveTo(-17.0, -8.3);
    cap.quadTo(-13.0, -5.0, -12.0, -2.6);
    p.drawPath(cap);
    // rim of the opening
    p.setBrush(QColor(int(150 * k), int(95 * k), 0));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(-14, -30.5, 16, 2.0));
    // highlight along the front
    p.setPen(QPen(QColor(255, 250, 200, 150), 1.0));
    p.drawLine(QPointF(-10.8, -27), QPointF(-10.8, -13));
    p.restore();
    p.restore();
}

void drawWord(QPainter &p, const QString &text, QRectF box, QColor colour, bool italic)
{
    const QFont f = pixelFont("Noto Sans CJK SC", 18, QFont::Bold);
    QPainterPath t = textPath(f, text);
    const QRectF r = t.boundingRect();
    QTransform tr;
    tr.translate(box.center().x(), box.center().y());
    if (italic)
        tr.shear(-0.24, 0);
    tr.translate(-r.width() / 2, -r.height() / 2);
    t = tr.map(t);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(t);
}

} // namespace

QImage makeExitPicture(bool walking)
{
    QImage img = solidCanvas(75, 59, kPageGreen);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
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
    p.end();
    return img;
}

namespace {

// One eye centred on c: open from 0 (closed) to 1 (wide open).
void drawEye(QPainter &p, QPointF c, double open, bool rightEye)
{
    const double w = 13.0;                 // half width
    const double hTop = 6.0 + 2.6 * open;  // height of the upper arc
    const double hBot = 5.8 + 0.6 * open;
    auto eyePath = [&](double top) {
        QPainterPath e(c + QPointF(-w, 0.5));
        e.cubicTo(c + QPointF(-w * 0.55, -top * 1.25),
                  c + QPointF(w * 0.5, -top * 1.3), c + QPointF(w, 0));
        e.cubicTo(c + QPointF(w * 0.55, hBot * 1.15), c + QPointF(-w * 0.5, hBot * 1.25),
                  c + QPointF(-w, 0.5));
        e.closeSubpath();
        return e;
    };
    const QPainterPath eye = eyePath(hTop);

    // white of the eye, shaded at the corners
    QRadialGradient white(c, w * 1.1);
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
    QRadialGradient iris(ic, ir, ic + QPointF(0, 1.5));
    iris.setColorAt(0.0, QColor(120, 190, 255));
    iris.setColorAt(0.55, QColor(30, 110, 230));
    iris.setColorAt(1.0, QColor(10, 40, 140));
    p.setBrush(iris);
    p.setPen(QPen(QColor(10, 30, 90), 0.7));
    p.drawEllipse(ic, ir, ir);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(5, 5, 15));
    p.drawEllipse(ic, 2.3, 2.3);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(ic + QPointF(-1.9, -2.0), 1.3, 1.3);

    // the upper lid, drawn down over the eye when it is half closed
    if (open < 0.5) {
        QPainterPath lid;
        const double lidY = -1.6;  // the lid's edge runs across the iris's middle
        lid.moveTo(c + QPointF(-w - 2, -hTop * 2));
        lid.lineTo(c + QPointF(w + 2, -hTop * 2));
        lid.lineTo(c + QPointF(w + 2, 0));
        lid.cubicTo(c + QPointF(w * 0.5, lidY + 1.6), c + QPointF(-w * 0.5, lidY + 1.6),
                    c + QPointF(-w - 2, 0.5));
        lid.closeSubpath();
        QLinearGradient skin(c + QPointF(0, -hTop), c + QPointF(0, lidY));
        skin.setColorAt(0.0, QColor(250, 212, 180));
        skin.setColorAt(1.0, QColor(226, 170, 138));
        p.setBrush(skin);
        p.drawPath(lid);
        // the lid's edge with its lashes
        QPainterPath edge;
        edge.moveTo(c + QPointF(-w, 0.5));
        edge.cubicTo(c + QPointF(-w * 0.5, lidY + 1.6), c + QPointF(w * 0.5, lidY + 1.6),
                     c + QPointF(w, 0));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(30, 16, 10), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(edge);
        // crease above
        p.setPen(QPen(QColor(170, 110, 90), 0.8));
        QPainterPath crease;
        crease.moveTo(c + QPointF(-w * 0.8, -2.5));
        crease.quadTo(c + QPointF(0, -hTop * 0.9), c + QPointF(w * 0.8, -3.0));
        p.drawPath(crease);
    }
    p.restore();

    // outline: thick upper lash line, thin lower line
    QPainterPath upper(c + QPointF(-w, 0.5));
    upper.cubicTo(c + QPointF(-w * 0.55, -hTop * 1.25), c + QPointF(w * 0.5, -hTop * 1.3),
                  c + QPointF(w, 0));
    QPainterPath lower(c + QPointF(w, 0));
    lower.cubicTo(c + QPointF(w * 0.55, hBot * 1.15), c + QPointF(-w * 0.5, hBot * 1.25),
                  c + QPointF(-w, 0.5));
    p.setBrush(Qt::NoBrush);
    if (open >= 0.5) {
        p.setPen(QPen(QColor(25, 14, 8), 1.9, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(upper);
        // lashes on the outer half
        for (int i = 0; i < 4; ++i) {
            const double t = 0.55 + 0.12 * i;
            const QPointF a = upper.pointAtPercent(rightEye ? 1.0 - t : t);
            const QPointF d(rightEye ? -1.2 - 0.5 * i : 1.2 + 0.5 * i, -2.6 + 0.3 * i);
            p.setPen(QPen(QColor(25, 14, 8), 1.0, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(a, a + d);
        }
    } else {
        p.setPen(QPen(QColor(60, 36, 28), 1.0));
        p.drawPath(upper);
    }
    p.setPen(QPen(QColor(90, 60, 50), 0.9));
    p.drawPath(lower);

    // eyebrow: raised and arched when wide open, low and flat when sleepy
    QPainterPath brow;
    const double lift = open >= 0.5 ? 5.0 : 1.2;
    const double by = -hTop * 1.3 - lift;
    const QPointF outerEnd = c + QPointF((rightEye ? w : -w) * 0.95, by + (open >= 0.5 ? 3.6 : 2.0));
    const QPointF innerEnd = c + QPointF((rightEye ? -w : w) * 0.85, by + (open >= 0.5 ? 1.0 : 1.6));
    brow.moveTo(outerEnd);
    brow.quadTo(c + QPointF(0, by - (open >= 0.5 ? 3.2 : 0.8)), innerEnd);
    p.setPen(QPen(QColor(50, 28, 12), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(brow);
}

} // namespace

QImage makeViewPicture(bool open)
{
    QImage img = solidCanvas(65, 56, kPageGreen);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double eyeY = open ? 19.5 : 20.0;
    drawEye(p, QPointF(17.0, eyeY), open ? 1.0 : 0.0, false);
    drawEye(p, QPointF(48.0, eyeY), open ? 1.0 : 0.0, true);
    drawWord(p, QStringLiteral(u"看答案"), QRectF(0, 35, 65, 20),
             open ? QColor(255, 0, 0) : QColor(0, 0, 0), false);
    p.end();
    return img;
}

} // namespace picgen
