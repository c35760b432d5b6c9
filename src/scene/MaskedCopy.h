#pragma once

#include <QImage>

namespace qelmora::platform {
class PictureBox;
}

namespace qelmora::scene {

struct SceneCanvas;

// One of the two block copies of a figure drawn masked: so much of a box's
// picture, from its top-left corner.
struct MaskedPart {
    const platform::PictureBox& box;
    int width;
    int height;
};

// The box's whole picture.
MaskedPart wholeBox(const platform::PictureBox& box);

// Draws a figure masked with its top-left corner at (x, y): first the mask
// with SRCAND (page AND mask), then the image with SRCPAINT (page OR image),
// each copy of its own size. Where the mask is white the page stays as it
// was; a copy of no rows or columns draws nothing. The figure is entered in
// the canvas's record of changes, if it has one.
void drawMasked(SceneCanvas& canvas, int x, int y, const MaskedPart& mask, const MaskedPart& image);

} // namespace qelmora::scene
