#include "platform/Control.h"

#include "platform/Units.h"

#include <QMouseEvent>
#include <cmath>

namespace qelmora::platform {

QRect twipsToPixelRect(int left, int top, int width, int height)
{
    auto px = [](int twips) { return static_cast<int>(std::lround(twips / double(kTwipsPerPixel))); };
    return QRect(px(left), px(top), px(width), px(height));
}

Control::Control(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::NoFocus);
}

void Control::setPlaceTwips(int left, int top, int width, int height)
{
    setGeometry(twipsToPixelRect(left, top, width, height));
}

void Control::setMousePointerPicture(PictureRef picture)
{
    pointerPicture_ = std::move(picture);
    if (pointerPicture_)
        setCursor(pointerPicture_->cursor());
    else
        unsetCursor();
}

void Control::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseMoved();
}

void Control::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
}

void Control::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const bool wasPressed = pressed_;
    pressed_ = false;
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace qelmora::platform
