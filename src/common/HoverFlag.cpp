/*
 * Swaps an image between the two pictures of its pair; the flag lets a run of mouse moves set the
 * picture once, not at each move.
 */
#include "common/HoverFlag.h"

#include "platform/Image.h"

namespace qelmora::common {

HoverFlag::HoverFlag(const HoverPicturePair& pictures, const platform::PictureRef& handCursor)
    : pictures_(pictures)
    , handCursor_(handCursor)
{
}

void HoverFlag::load(platform::Image& image)
{
    // Sets the picture whatever the flag holds, since an earlier showing may have left it False.
    image.setPicture(pictures_[0]);
    flag_ = platform::kTrue;
}

void HoverFlag::imageMouseMove(platform::Image& image)
{
    if (flag_ == platform::kTrue) {
        image.setPicture(pictures_[1]);
        flag_ = platform::kFalse;
    }
    image.setMousePointerPicture(handCursor_);
}

void HoverFlag::pageMouseMove(platform::Image& image)
{
    if (flag_ == platform::kFalse) {
        image.setPicture(pictures_[0]);
        flag_ = platform::kTrue;
    }
}

} // namespace qelmora::common
