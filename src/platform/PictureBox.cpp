/*
 * Keeps an off-screen bitmap and a print position. Setting a picture or a blank bitmap returns the
 * position to the top left, and print() draws there and moves it down.
 */
#include "platform/PictureBox.h"

#include "platform/EmText.h"

#include <QPainter>

namespace qelmora::platform {

void PictureBox::setPicture(const PictureRef& picture)
{
    // The box gets its own pixels, so printing leaves the shared picture unchanged.
    bitmap_ = picture ? picture->pixels().copy() : QImage();
    currentX_ = 0;
    currentY_ = 0;
}

void PictureBox::setBlank(int width, int height, ColorValue backColor)
{
    bitmap_ = QImage(width, height, QImage::Format_RGB32);
    bitmap_.fill(backColor.rgb24());
    currentX_ = 0;
    currentY_ = 0;
}

void PictureBox::setDesignFont(const FontStyle& style)
{
    font_ = designFont(style);
}

void PictureBox::print(const QString& line)
{
    if (!bitmap_.isNull() && currentY_ < bitmap_.height()) {
        QPainter painter(&bitmap_);
        painter.setRenderHint(QPainter::TextAntialiasing);
        EmText::drawLine(painter, QPointF(currentX_, currentY_), line, font_, foreColor_.resolve());
    }
    currentX_ = 0;
    // Advances even when nothing was drawn: at a line height of 12, three prints go from 0 to 36.
    currentY_ += EmText::lineHeight(font_);
}

} // namespace qelmora::platform
