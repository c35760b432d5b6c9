#pragma once

#include "platform/ColorValue.h"
#include "platform/Fonts.h"
#include "platform/Picture.h"

#include <QFont>
#include <QImage>

namespace qelmora::platform {

// A hidden picture box with a persistent bitmap: it holds a picture, or text
// printed into it, for block copies. It is never shown and takes no input.
class PictureBox {
public:
    PictureBox() = default;

    // The box takes the picture's size and holds its pixels.
    void setPicture(const PictureRef& picture);
    // A box without a picture: its bitmap is the size given, in its back colour.
    void setBlank(int width, int height, ColorValue backColor);

    int width() const { return bitmap_.width(); }
    int height() const { return bitmap_.height(); }
    const QImage& bitmap() const { return bitmap_; }

    void setForeColor(ColorValue color) { foreColor_ = color; }
    void setDesignFont(const FontStyle& style);
    const QFont& textFont() const { return font_; }

    // Prints a line at the current position, then moves the position to
    // column 0 one line (one em) further down. Whatever falls outside the
    // bitmap is not drawn.
    void print(const QString& line);
    int currentX() const { return currentX_; }
    int currentY() const { return currentY_; }

private:
    QImage bitmap_;
    ColorValue foreColor_ = ColorValue::system(SystemColor::ButtonText);
    QFont font_ = designFont({kDefaultFace, 9.0});
    int currentX_ = 0;
    int currentY_ = 0;
};

} // namespace qelmora::platform
