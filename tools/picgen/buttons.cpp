// The eight 32 x 32 pictures of the animation page's player buttons, drawn
// pixel by pixel in the 16 standard colours (no dithering, no smoothing).

#include "palette16.h"
#include "pictures.h"

namespace picgen {
namespace {

// A raised square key: black outline, white top-left and dark grey
// bottom-right bevel of two pixels, light grey face.
IndexImage raisedKey()
{
    IndexImage k(32, 32, kSilver);
    k.fillRect(0, 0, 32, 32, kBlack);
    k.fillRect(1, 1, 30, 30, kGrey);       // bottom-right bevel shows where the white doesn't
    k.fillRect(1, 1, 28, 2, kWhite);       // top edge, rows 1-2
    k.fillRect(1, 1, 2, 28, kWhite);       // left edge, columns 1-2
    // corners where the two bevels meet: split along the diagonal
    k.set(29, 1, kWhite);
    k.set(1, 29, kWhite);
    k.fillRect(3, 3, 26, 26, kSilver);     // face, columns and rows 3..28
    return k;
}

void drawPlay(IndexImage &k, bool hi)
{
    // Triangle 18 x 18: upright edge at column 7, point at column 24,
    // rows 7..24. Row r (0..17) spans min(r, 17 - r) * 2 + 2 pixels.
    const std::uint8_t fill = hi ? kRed : kGrey;
    const int x0 = 7, y0 = 7;
    for (int r = 0; r < 18; ++r) {
        const int w = std::min(r, 17 - r) * 2 + 2;
        k.hline(x0, x0 + w - 1, y0 + r, fill);
    }
    // edges: upright and upper slant black, lower slant white
    for (int r = 0; r < 18; ++r) {
        const int w = std::min(r, 17 - r) * 2 + 2;
        const std::uint8_t edge = r < 9 ? kBlack : kWhite;
        k.set(x0 + w - 1, y0 + r, edge);
        k.set(x0 + w - 2, y0 + r, edge);
    }
    k.hline(x0, x0 + 1, y0 + 17, kWhite);
    k.vline(x0, y0, y0 + 16, kBlack);
}

void drawPause(IndexImage &k, bool hi)
{
    // Two bars 4 wide and 15 high, 5 pixels apart, centred on the face.
    const int y0 = 8;
    for (int x0 : {9, 18}) {
        if (hi) {
            k.fillRect(x0, y0, 4, 15, kRed);
        } else {
            k.fillRect(x0, y0, 2, 15, kBlack);
            k.fillRect(x0 + 2, y0, 2, 15, kWhite);
        }
    }
}

void drawStop(IndexImage &k, bool hi)
{
    // 18 x 18 sunken square: black top and left, white bottom and right,
    // around a 16 x 16 filling.
    const int x0 = 7, y0 = 7;
    k.hline(x0, x0 + 17, y0, kBlack);
    k.vline(x0, y0, y0 + 17, kBlack);
    k.hline(x0 + 1, x0 + 17, y0 + 17, kWhite);
    k.vline(x0 + 17, y0 + 1, y0 + 17, kWhite);
    k.fillRect(x0 + 1, y0 + 1, 16, 16, hi ? kRed : kGrey);
}

void drawExit(IndexImage &k, bool hi)
{
    const std::uint8_t doorway = hi ? kBlue : kWhite;
    const std::uint8_t arrow = hi ? kRed : kWhite;

    // Door frame: black outline around the doorway, white left post.
    const int fx0 = 5, fx1 = 20, fy0 = 5, fy1 = 25;
    k.fillRect(fx0, fy0, fx1 - fx0 + 1, fy1 - fy0 + 1, kBlack);
    k.fillRect(fx0 + 1, fy0 + 1, fx1 - fx0 - 1, fy1 - fy0 - 1, doorway);
    k.vline(fx0 + 1, fy0 + 1, fy1 - 1, kWhite);  // left post
    k.vline(fx0 + 2, fy0 + 1, fy1 - 1, kBlack);  // inner edge of the post
    k.hline(fx0 - 1, fx1 + 1, fy1 + 1, kBlack);  // threshold

    // Leaf: hinged next to the post, its free edge swung out towards the
    // viewer, so that it shows taller at the free edge than at the hinge.
    const QPolygonF leaf{QPointF(8, 6.5), QPointF(15, 3), QPointF(15, 29), QPointF(8, 25.5)};
    k.fillPolygon(leaf, kBlack);
    const QPolygonF leafInner{QPointF(9, 8.0), QPointF(14, 5.2), QPointF(14, 27.0),
                              QPointF(9, 24.2)};
    k.fillPolygon(leafInner, kGrey);
    // knob with its olive shade
    k.set(12, 15, kYellow);
    k.set(12, 16, kOlive);
    k.set(11, 16, kOlive);
    k.set(11, 15, kOlive);

    // Arrow pointing left into the doorway, outlined in black.
    const QPolygonF outline{QPointF(15.5, 15.5), QPointF(21, 10), QPointF(21, 13.5),
                            QPointF(29, 13.5), QPointF(29, 17.5), QPointF(21, 17.5),
                            QPointF(21, 21)};
    k.fillPolygon(outline, kBlack);
    const QPolygonF body{QPointF(17.1, 15.5), QPointF(20, 12.6), QPointF(20, 14.5),
                         QPointF(28, 14.5), QPointF(28, 16.5), QPointF(20, 16.5),
                         QPointF(20, 18.4)};
    k.fillPolygon(body, arrow);
}

} // namespace

IndexImage makeButton(ButtonKind kind, bool highlighted)
{
    IndexImage k = raisedKey();
    switch (kind) {
    case ButtonKind::Play: drawPlay(k, highlighted); break;
    case ButtonKind::Pause: drawPause(k, highlighted); break;
    case ButtonKind::Stop: drawStop(k, highlighted); break;
    case ButtonKind::Exit: drawExit(k, highlighted); break;
    }
    return k;
}

} // namespace picgen
