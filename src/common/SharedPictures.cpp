#include "common/SharedPictures.h"

namespace qelmora::common {

SharedPictures::SharedPictures()
    : imgExit_(loadHoverPicturePair(QStringLiteral(":/start/exit0.bmp"), QStringLiteral(":/start/exit1.bmp")))
    , imgView_(loadHoverPicturePair(QStringLiteral(":/start/view0.bmp"), QStringLiteral(":/start/view1.bmp")))
    , imgMouse_(platform::Picture::loadCursor(QStringLiteral(":/start/hand.cur")))
{
}

} // namespace qelmora::common
