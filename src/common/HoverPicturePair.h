#pragma once

#include "platform/Picture.h"

namespace qelmora::common {

// A normal (index 0) and a highlighted (index 1) picture of one size. A
// control that uses the pair is given these very picture objects.
struct HoverPicturePair {
    platform::PictureRef normal;
    platform::PictureRef highlighted;

    const platform::PictureRef& operator[](int index) const
    {
        return index == 0 ? normal : highlighted;
    }
};

// Loads a pair from the compiled-in pictures.
HoverPicturePair loadHoverPicturePair(const QString& normalPath, const QString& highlightedPath);

} // namespace qelmora::common
