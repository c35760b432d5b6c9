#pragma once

#include "common/HoverPicturePair.h"

namespace qelmora::common {

// The pictures the start page holds, hidden, for the other pages: the
// return pair, the view-answers pair and the hand cursor. They live as long
// as the start page, that is for the whole run.
class SharedPictures {
public:
    SharedPictures();
    // Pictures given directly, as tests build them.
    SharedPictures(HoverPicturePair imgExit, HoverPicturePair imgView, platform::PictureRef imgMouse);

    const HoverPicturePair& Imgexit() const { return imgExit_; }
    const HoverPicturePair& Imgview() const { return imgView_; }
    // The hand cursor every clickable control shows.
    const platform::PictureRef& ImgMouse() const { return imgMouse_; }

private:
    HoverPicturePair imgExit_;
    HoverPicturePair imgView_;
    platform::PictureRef imgMouse_;
};

} // namespace qelmora::common
