// Picture::load on whatever green.bmp may hold, and the picture used as a
// page uses its background: copied into the back buffer and painted.

#include "FuzzSupport.h"
#include "platform/BlockCopy.h"
#include "platform/Form.h"
#include "platform/Picture.h"

#include <QImage>
#include <QPainter>
#include <cstdlib>

using namespace qelmora::platform;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qelmora::fuzz::startQt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = qelmora::fuzz::writeInput(QStringLiteral("green.bmp"), data, size);
    const PictureRef picture = Picture::load(path);
    if (!picture)
        return 0;
    if (picture->handle() == 0 || picture->pixels().format() != QImage::Format_RGB32
        || picture->size() != picture->original().size())
        std::abort();

    QImage backBuffer(Form::kInsideWidth, Form::kInsideHeight, QImage::Format_RGB32);
    backBuffer.fill(qRgb(0, 128, 0));
    blockCopy(backBuffer, 0, 0, picture->width(), picture->height(), picture->pixels(), 0, 0,
              RasterOp::SourceCopy);

    QImage inside(Form::kInsideWidth, Form::kInsideHeight, QImage::Format_RGB32);
    QPainter painter(&inside);
    painter.fillRect(inside.rect(), QColor(0, 128, 0));
    painter.drawImage(0, 0, picture->pixels());
    painter.end();

    // At its own size from the top-left corner, clipped by the page.
    const int w = std::min(picture->width(), Form::kInsideWidth);
    const int h = std::min(picture->height(), Form::kInsideHeight);
    if (w > 0 && h > 0 && backBuffer.pixel(w - 1, h - 1) != picture->pixels().pixel(w - 1, h - 1))
        std::abort();
    return 0;
}
