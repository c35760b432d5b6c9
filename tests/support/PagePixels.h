#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <cstddef>
#include <functional>
#include <string>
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

// The first pixel, outside the ignored places, where `got` is not `want`
// (RGB, without alpha), as text; empty when there is none.
std::string firstDifference(const QImage& got, const QImage& want, const QRegion& ignored = {});

} // namespace qelmora::testing
