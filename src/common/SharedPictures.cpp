/*
 * Fills the three shared pictures once, at construction, from compiled-in resources or from
 * pictures passed in. The accessors return references to these members, so users must not outlive
 * this object.
 */
#include "common/SharedPictures.h"

namespace qelmora::common {

SharedPictures::SharedPictures()
    : imgExit_(loadHoverPicturePair(QStringLiteral(":/start/exit0.bmp"), QStringLiteral(":/start/exit1.bmp")))
    , imgView_(loadHoverPicturePair(QStringLiteral(":/start/view0.bmp"), QStringLiteral(":/start/view1.bmp")))
    , imgMouse_(platform::Picture::loadCursor(QStringLiteral(":/start/hand.cur")))
{
}

SharedPictures::SharedPictures(HoverPicturePair imgExit, HoverPicturePair imgView, platform::PictureRef imgMouse)
    : imgExit_(std::move(imgExit))
    , imgView_(std::move(imgView))
    , imgMouse_(std::move(imgMouse))
{
}

} // namespace qelmora::common
