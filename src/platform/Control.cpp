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

void takeMouseMoves(QWidget& control)
{
    control.setMouseTracking(true);
    control.setAttribute(Qt::WA_NoMousePropagation);
}

void showPointerPicture(QWidget& control, const PictureRef& picture)
{
    if (picture)
        control.setCursor(picture->cursor());
    else
        control.unsetCursor();
}

Control::Control(QWidget* parent)
    : QWidget(parent)
{
    takeMouseMoves(*this);
    setFocusPolicy(Qt::NoFocus);
}

void Control::setPlaceTwips(int left, int top, int width, int height)
{
    setGeometry(twipsToPixelRect(left, top, width, height));
}

void Control::setMousePointerPicture(PictureRef picture)
{
    // Given again at every move over some controls: the same picture keeps
    // the cursor it has.
    if (picture == pointerPicture_)
        return;
    pointerPicture_ = std::move(picture);
    showPointerPicture(*this, pointerPicture_);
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
