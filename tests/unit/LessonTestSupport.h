#pragma once

#include "common/SharedPictures.h"
#include "platform/Picture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>

namespace qelmora::testing {

// Pictures of the start page's sizes, each a different colour, so that tests
// do not depend on the drawn pictures.
inline platform::PictureRef solidPicture(int width, int height, QRgb color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return platform::Picture::fromImage(image);
}

inline common::SharedPictures fixtureSharedPictures()
{
    return common::SharedPictures({solidPicture(75, 59, 0xffff00), solidPicture(75, 59, 0xff0000)},
                                  {solidPicture(65, 56, 0x0000ff), solidPicture(65, 56, 0x00ffff)},
                                  solidPicture(32, 32, 0xffffff));
}

// Lets windows that were unloaded be destroyed.
inline void processDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace qelmora::testing
