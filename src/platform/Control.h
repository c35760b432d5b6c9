#pragma once

#include "platform/Picture.h"

#include <QWidget>

namespace qelmora::platform {

// Places a control by the design's twips, rounded to whole pixels.
QRect twipsToPixelRect(int left, int top, int width, int height);

// Lets a control take the mouse moves over it, button or not, and keeps them
// from reaching the page below; while it is disabled they reach the page as
// moves over the page.
void takeMouseMoves(QWidget& control);

// Shows a picture as the control's mouse pointer (none: the default pointer).
void showPointerPicture(QWidget& control, const PictureRef& picture);

// The behaviour every visible label and image shares: it takes the mouse
// moves over it (mouse tracking on, never passed on to the page below), it
// raises a click for a left press released over it, and it can show a
// custom pointer picture.
class Control : public QWidget {
    Q_OBJECT
public:
    explicit Control(QWidget* parent);

    void setPlaceTwips(int left, int top, int width, int height);

    void setMousePointerPicture(PictureRef picture);
    const PictureRef& mousePointerPicture() const { return pointerPicture_; }

signals:
    void mouseMoved();
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PictureRef pointerPicture_;
    bool pressed_ = false;
};

} // namespace qelmora::platform
