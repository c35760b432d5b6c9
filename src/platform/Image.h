#pragma once

#include "platform/Control.h"

namespace qelmora::platform {

// An image control that does not stretch: given a picture, it takes the
// picture's size from its own top-left corner, and that rectangle is where
// it takes the mouse.
class Image : public Control {
    Q_OBJECT
public:
    explicit Image(QWidget* parent);

    void setPicture(PictureRef picture);
    const PictureRef& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureRef picture_;
};

} // namespace qelmora::platform
