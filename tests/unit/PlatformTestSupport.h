#pragma once

#include "platform/Picture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>

namespace qelmora::testing {

// A picture of one colour, so that tests do not depend on the drawn pictures.
inline platform::PictureRef solidPicture(int width, int height, QRgb color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return platform::Picture::fromImage(image);
}

// Lets windows that were unloaded be destroyed.
inline void processDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace qelmora::testing
