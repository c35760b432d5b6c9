/*
 * Draws a shared picture unscaled at the control's corner, with the control sized to match.
 */
#include "platform/Image.h"

#include <QPainter>

namespace qelmora::platform {

Image::Image(QWidget* parent)
    : Control(parent)
{
}

void Image::setPicture(PictureRef picture)
{
    picture_ = std::move(picture);
    // A null picture keeps the old size and paints nothing.
    if (picture_)
        resize(picture_->size());
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    if (!picture_)
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_->original());
}

} // namespace qelmora::platform
