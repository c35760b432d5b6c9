#pragma once

#include "PlatformTestSupport.h"
#include "common/SharedPictures.h"

namespace qelmora::testing {

// The start page's shared pictures at their sizes, each a different colour.
inline common::SharedPictures fixtureSharedPictures()
{
    return common::SharedPictures({solidPicture(75, 59, 0xffff00), solidPicture(75, 59, 0xff0000)},
                                  {solidPicture(65, 56, 0x0000ff), solidPicture(65, 56, 0x00ffff)},
                                  solidPicture(32, 32, 0xffffff));
}

} // namespace qelmora::testing
