#include "platform/CommandButton.h"

#include "platform/Control.h"

#include <QMouseEvent>
#include <QPainter>

namespace qelmora::platform {

CommandButton::CommandButton(QWidget* parent)
    : QAbstractButton(parent)
{
    takeMouseMoves(*this);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CommandButton::setPlaceTwips(int left, int top, int width, int height)
{
    setGeometry(twipsToPixelRect(left, top, width, height));
}

void CommandButton::setPicture(PictureRef picture)
{
    // Pages give the same picture again at every mouse move: no repaint then.
    if (pictureHandle(picture) == pictureHandle(picture_))
        return;
    picture_ = std::move(picture);
    update();
}

void CommandButton::setBackColor(ColorValue color)
{
    backColor_ = color;
    update();
}

void CommandButton::setMousePointerPicture(PictureRef picture)
{
    pointerPicture_ = std::move(picture);
    showPointerPicture(*this, pointerPicture_);
}

bool CommandButton::event(QEvent* event)
{
    // The face covers the whole button: a repaint of the page below leaves
    // the button as it is. The style's polish, which comes with the first
    // showing, takes the attribute away from a button.
    if (event->type() == QEvent::Polish) {
        const bool handled = QAbstractButton::event(event);
        setAttribute(Qt::WA_OpaquePaintEvent);
        return handled;
    }
    // Qt's buttons keep the mouse events even while disabled; the moves go
    // the way of any disabled control's, on to the page.
    if (event->type() == QEvent::MouseMove && !isEnabled())
        return QWidget::event(event);
    // Qt asks for the tip some 700 ms after the pointer came to rest, and
    // may ask once the page has been unloaded and hidden: the tip would
    // then stand over the start page for its ten seconds.
    if (event->type() == QEvent::ToolTip && !isVisible())
        return true;
    return QAbstractButton::event(event);
}

void CommandButton::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractButton::mouseMoveEvent(event);
    event->accept();
    emit mouseMoved();
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect face = rect();
    painter.fillRect(face, backColor_.resolve());

    const bool sunken = isDown();
    // The classic raised (or, pressed, sunken) edge.
    const QColor light(255, 255, 255), shadow(128, 128, 128), dark(0, 0, 0);
    auto edge = [&](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    if (sunken)
        edge(face, dark, light);
    else
        edge(face, light, dark);
    edge(face.adjusted(1, 1, -1, -1), sunken ? shadow : backColor_.resolve(), sunken ? backColor_.resolve() : shadow);

    if (picture_) {
        // The picture is centred on the face (it may be larger than it) and
        // moves a pixel down and right while the button is held down.
        const QPoint offset((width() - picture_->width()) / 2 + (sunken ? 1 : 0),
                            (height() - picture_->height()) / 2 + (sunken ? 1 : 0));
        painter.save();
        painter.setClipRect(face);
        if (isEnabled()) {
            painter.drawImage(offset, picture_->original());
        } else {
            painter.setOpacity(0.45);
            painter.drawImage(offset, picture_->original().convertToFormat(QImage::Format_Grayscale8));
        }
        painter.restore();
    }

    if (hasFocus()) {
        QPen pen(dark, 1, Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(face.adjusted(3, 3, -4, -4));
    }
}

} // namespace qelmora::platform
