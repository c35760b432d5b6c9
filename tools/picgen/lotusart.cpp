#include "lotusart.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <cmath>

namespace picgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// An almond-shaped petal from base to tip, 'width' at its widest.
QPainterPath petalPath(QPointF base, QPointF tip, double width, double belly = 0.42)
{
    const QPointF axis = tip - base;
    const double len = std::hypot(axis.x(), axis.y());
    const QPointF u = axis / len;
    const QPointF n(-u.y(), u.x());
    const QPointF mid = base + axis * belly;
    QPainterPath path(base);
    path.cubicTo(base + n * (width * 0.55), mid + n * (width * 0.55) + u * (len * 0.18),
                 tip - u * (len * 0.05));
    path.lineTo(tip);
    path.cubicTo(tip - u * (len * 0.05), mid - n * (width * 0.55) + u * (len * 0.18),
                 base - n * (width * 0.55));
    path.closeSubpath();
    return path;
}

void fillPetal(QPainter &p, QPointF base, QPointF tip, double width, QColor pale, QColor deep,
               QColor edge)
{
    const QPainterPath path = petalPath(base, tip, width);
    QLinearGradient g(base, tip);
    g.setColorAt(0.0, pale);
    g.setColorAt(0.45, pale);
    g.setColorAt(1.0, deep);
    p.setPen(QPen(edge, 0.7));
    p.setBrush(g);
    p.drawPath(path);
    // a soft midrib
    QColor rib = deep;
    rib.setAlpha(90);
    p.setPen(QPen(rib, 0.5));
    p.drawLine(base + (tip - base) * 0.25, base + (tip - base) * 0.8);
}

} // namespace

void drawLotusLeaf(QPainter &p, QPointF c, double rx, double ry, double angle, int seed)
{
    p.save();
    p.translate(c);
    p.rotate(angle);

    // Wavy rim.
    QPainterPath rim;
    const int steps = 96;
    const double ph = seed * 1.7;
    for (int i = 0; i <= steps; ++i) {
        const double t = 2 * kPi * i / steps;
        const double wobble = 1.0 + 0.035 * std::sin(7 * t + ph) + 0.02 * std::sin(11 * t + 2 * ph);
        const QPointF q(rx * wobble * std::cos(t), ry * wobble * std::sin(t));
        if (i == 0)
            rim.moveTo(q);
        else
            rim.lineTo(q);
    }
    rim.closeSubpath();

    // The leaf's centre, where the stalk holds it, lies a little behind the
    // middle of the ellipse; light comes from the upper left.
    const QPointF hub(-rx * 0.05, -ry * 0.12);
    QRadialGradient g(hub, std::max(rx, ry) * 1.05, hub + QPointF(-rx * 0.15, -ry * 0.2));
    g.setColorAt(0.0, QColor(168, 212, 92));
    g.setColorAt(0.35, QColor(104, 184, 66));
    g.setColorAt(0.8, QColor(52, 150, 52));
    g.setColorAt(1.0, QColor(34, 112, 44));
    p.setPen(QPen(QColor(10, 70, 24), std::max(0.8, std::min(rx, ry) * 0.06)));
    p.setBrush(g);
    p.drawPath(rim);

    // The near rim curls up a little: a light lip along the lower edge.
    p.setClipPath(rim);
    QPainterPath lip;
    lip.addEllipse(QPointF(0, ry * 0.10), rx * 0.98, ry * 0.92);
    QPainterPath band = rim.subtracted(lip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 228, 120, 120));
    p.drawPath(band);

    // Veins radiating from the hub.
    const int veins = 13;
    QColor vein(200, 236, 150, 150);
    p.setPen(QPen(vein, std::max(0.45, std::min(rx, ry) * 0.05)));
    for (int i = 0; i < veins; ++i) {
        const double t = 2 * kPi * (i + 0.3 * std::sin(i * 2.3 + seed)) / veins;
        const QPointF end(rx * 0.92 * std::cos(t), ry * 0.92 * std::sin(t));
        p.drawLine(hub, hub + (end - hub));
    }
    p.setBrush(QColor(220, 240, 170));
    p.setPen(Qt::NoPen);
    p.drawEllipse(hub, std::max(0.7, rx * 0.05), std::max(0.5, ry * 0.06));
    p.restore();
}

void drawLotusFlower(QPainter &p, QPointF base, double w, double h)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor pale(255, 236, 242), deep(236, 86, 150), edge(176, 40, 104);
    const QColor backPale(250, 214, 228), backDeep(216, 64, 130);
    // petal tips as (x in half widths, height above the base in heights)
    auto at = [&](double fx, double fy) { return base + QPointF(fx * w * 0.5, -fy * h); };
    const QPointF heart = at(0, 0.50);

    // Back petals, rising behind the heart.
    const struct { double x, y, wid; } back[] = {
        {-0.80, 0.86, 0.30}, {0.80, 0.86, 0.30}, {-0.30, 1.0, 0.32}, {0.30, 1.0, 0.32}};
    for (const auto &b : back)
        fillPetal(p, at(0, 0.30), at(b.x, b.y), w * b.wid, backPale, backDeep, edge);

    // The heart: a ring of golden stamens round the flat top of the pod.
    const double rx = w * 0.25, ry = h * 0.10;
    QRadialGradient stamens(heart, rx * 1.1);
    stamens.setColorAt(0.0, QColor(255, 236, 90));
    stamens.setColorAt(0.7, QColor(255, 198, 20));
    stamens.setColorAt(1.0, QColor(232, 150, 0));
    p.setPen(QPen(QColor(190, 120, 0), 0.5));
    p.setBrush(stamens);
    p.drawEllipse(heart, rx, ry);
    const QPointF podTop = heart + QPointF(0, -ry * 0.25);
    QRadialGradient pod(podTop + QPointF(-rx * 0.2, -ry * 0.3), rx * 0.7);
    pod.setColorAt(0.0, QColor(255, 255, 200));
    pod.setColorAt(1.0, QColor(226, 222, 80));
    p.setBrush(pod);
    p.setPen(QPen(QColor(150, 130, 20), 0.5));
    p.drawEllipse(podTop, rx * 0.55, ry * 0.55);
    if (w > 30) {  // seeds on a big flower
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 130, 20));
        for (int i = -1; i <= 1; ++i)
            p.drawEllipse(podTop + QPointF(i * rx * 0.28, 0), 0.6, 0.5);
    }

    // Front petals, opening outwards below the heart.
    const struct { double x, y, wid; } front[] = {
        {-1.0, 0.44, 0.28}, {1.0, 0.44, 0.28}, {-0.66, 0.50, 0.30}, {0.66, 0.50, 0.30},
        {-0.26, 0.40, 0.30}, {0.26, 0.40, 0.30}};
    for (const auto &f : front)
        fillPetal(p, at(0, 0.04), at(f.x, f.y), w * f.wid, pale, deep, edge);
    p.restore();
}

void drawLotusBud(QPainter &p, QPointF base, double h, double tilt)
{
    p.save();
    p.translate(base);
    p.rotate(tilt);
    const double w = h * 0.55;
    const QColor pale(255, 226, 236), deep(230, 70, 138), edge(170, 36, 96);
    // Two side petals wrap the middle one.
    fillPetal(p, QPointF(0, 0), QPointF(-w * 0.12, -h * 0.92), w * 0.85, pale, deep, edge);
    fillPetal(p, QPointF(0, 0), QPointF(w * 0.14, -h * 0.9), w * 0.85, pale, deep, edge);
    fillPetal(p, QPointF(0, h * 0.02), QPointF(0, -h), w * 0.7, pale, deep, edge);
    // green sepals at the foot
    QPainterPath sepal;
    sepal.moveTo(-w * 0.38, -h * 0.12);
    sepal.quadTo(0, h * 0.12, w * 0.38, -h * 0.12);
    sepal.quadTo(0, h * 0.02, -w * 0.38, -h * 0.12);
    p.setPen(QPen(QColor(20, 80, 20), 0.5));
    p.setBrush(QColor(90, 160, 50));
    p.drawPath(sepal);
    p.restore();
}

void drawStalk(QPainter &p, QPointF from, QPointF to, double width, double bow)
{
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    const QPointF n(-d.y() / len, d.x() / len);
    QPainterPath path(from);
    path.quadTo((from + to) / 2 + n * bow, to);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 80, 20), width + 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(QColor(96, 168, 56), width, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.restore();
}

} // namespace picgen
