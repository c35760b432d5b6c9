#pragma once

#include <QImage>
#include <QRect>
#include <cstddef>
#include <functional>
#include <vector>

namespace qelmora::testing {

// A frame's pixels as one number, to tell frames apart.
std::size_t frameHash(const QImage& image);

// What a drawing changed on a page, against the colour each pixel had
// before it (RGB, without alpha).
using ColorBefore = std::function<QRgb(int x, int y)>;
// The rows with a changed pixel, top first.
std::vector<int> rowsChangedFrom(const QImage& page, const ColorBefore& before);
// The bounding box of the changed pixels; null when none changed.
QRect areaChangedFrom(const QImage& page, const ColorBefore& before);

} // namespace qelmora::testing
