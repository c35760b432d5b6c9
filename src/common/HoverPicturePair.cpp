#include "common/HoverPicturePair.h"

namespace qelmora::common {

// Fills the pair in member order, so index 0 gives the normal picture.
HoverPicturePair loadHoverPicturePair(const QString& normalPath, const QString& highlightedPath)
{
    return {platform::Picture::load(normalPath), platform::Picture::load(highlightedPath)};
}

} // namespace qelmora::common
