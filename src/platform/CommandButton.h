#pragma once

#include "platform/ColorValue.h"
#include "platform/Picture.h"

#include <QAbstractButton>

namespace qelmora::platform {

// A graphical command button: a face in its back colour with a picture and
// no text. It takes the focus, is pressed by the mouse or the space bar, and
// reports every mouse move over it while it is enabled; while disabled the
// moves over it are moves over the page.
class CommandButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent);

    void setPlaceTwips(int left, int top, int width, int height);

    void setPicture(PictureRef picture);
    const PictureRef& picture() const { return picture_; }

    void setBackColor(ColorValue color);
    ColorValue backColor() const { return backColor_; }

    void setMousePointerPicture(PictureRef picture);
    const PictureRef& mousePointerPicture() const { return pointerPicture_; }

signals:
    void mouseMoved();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    PictureRef picture_;
    PictureRef pointerPicture_;
    ColorValue backColor_ = ColorValue::system(SystemColor::ButtonFace);
};

} // namespace qelmora::platform
