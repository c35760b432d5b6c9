#include "platform/Control.h"

#include "platform/Units.h"

#include <QMouseEvent>

namespace qelmora::platform {

namespace {
// Keeps the moves over a control from the page below only while it is
// enabled. A disabled control takes no mouse input: Qt then passes the moves
// over it on to the page, as moves over the page.
class MovesPassWhileDisabled final : public QObject {
public:
    explicit MovesPassWhileDisabled(QWidget& control)
        : QObject(&control)
    {
        control.installEventFilter(this);
        follow(control);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange)
            follow(*static_cast<QWidget*>(watched));
        return false;
    }

private:
    static void follow(QWidget& control)
    {
        control.setAttribute(Qt::WA_NoMousePropagation, control.isEnabled());
    }
};
} // namespace

QRect twipsToPixelRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

void takeMouseMoves(QWidget& control)
{
    control.setMouseTracking(true);
    new MovesPassWhileDisabled(control);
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
    if (pictureHandle(picture) == pictureHandle(pointerPicture_))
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
