/*
 * Paints two widgets that are placed in twips: a rounded rectangle and a line. Their setters
 * convert to pixels and set the widget's geometry. Painting then works from that geometry and
 * resolves the colours anew each time.
 */
#include "platform/Shape.h"

#include "platform/Control.h"
#include "platform/Units.h"

#include <QPainter>
#include <algorithm>

namespace qelmora::platform {

Shape::Shape(QWidget* parent, ColorValue fillColor, ColorValue borderColor, int borderWidth)
    : QWidget(parent)
    , fillColor_(fillColor)
    , borderColor_(borderColor)
    , borderWidth_(borderWidth)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setPlaceTwips(int left, int top, int width, int height)
{
    setGeometry(twipsToPixelRect(left, top, width, height));
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the outline, so half its width is taken off each side to keep the
    // border inside the widget: a width of 3 gives an inset of 1.5.
    const qreal inset = borderWidth_ / 2.0;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    // A sixth of the shorter side: a box of 120 by 60 gets a radius of 10.
    const qreal radius = std::min(box.width(), box.height()) / 6.0;
    painter.setPen(QPen(borderColor_.resolve(), borderWidth_));
    painter.setBrush(fillColor_.resolve());
    painter.drawRoundedRect(box, radius, radius);
}

Line::Line(QWidget* parent, ColorValue color)
    : QWidget(parent)
    , color_(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::setEndsTwips(int x1, int y1, int x2, int y2)
{
    from_ = QPoint(twipsToPixels(x1), twipsToPixels(y1));
    to_ = QPoint(twipsToPixels(x2), twipsToPixels(y2));
    const QRect bounds = QRect(from_, to_).normalized();
    setGeometry(bounds.x(), bounds.y(), bounds.width() + 1, bounds.height() + 1);
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(color_.resolve(), 1));
    // The ends are in the page's coordinates but painting uses the widget's own: an end at x 30 in
    // a widget at x 10 is drawn at 20.
    painter.drawLine(from_ - pos(), to_ - pos());
}

} // namespace qelmora::platform
