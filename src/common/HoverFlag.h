#pragma once

#include "common/HoverPicturePair.h"
#include "platform/Int16.h"

namespace qelmora::platform {
class Image;
}

namespace qelmora::common {

// A lesson page's hover flag for one of its images: True while the image
// shows the normal picture of its pair. The flag belongs to the page object
// and lasts from its first showing to the end of the run; the image is the
// control of the page's window at the time.
class HoverFlag {
public:
    // The pair and the hand cursor are the start page's, kept by reference.
    HoverFlag(const HoverPicturePair& pictures, const platform::PictureRef& handCursor);
    HoverFlag(const HoverPicturePair&&, const platform::PictureRef&) = delete;

    // At the page's Load: the normal picture, and True.
    void load(platform::Image& image);
    // At a mouse move over the image: the highlighted picture while the flag
    // is True, which it then no longer is; the hand cursor at every move.
    void imageMouseMove(platform::Image& image);
    // At a mouse move over the page itself: the normal picture again while
    // the flag is False, which it then no longer is.
    void pageMouseMove(platform::Image& image);

    platform::Flag value() const { return flag_; }

private:
    const HoverPicturePair& pictures_;
    const platform::PictureRef& handCursor_;
    platform::Flag flag_ = platform::kFalse;
};

} // namespace qelmora::common
