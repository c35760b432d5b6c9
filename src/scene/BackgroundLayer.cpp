/*
 * Stores a composed background and copies rectangles of it back over a page; keep must run before
 * figures are drawn, or restore would bring them back.
 */
#include "scene/BackgroundLayer.h"

#include "platform/BlockCopy.h"
#include "scene/FrameChanges.h"

namespace qelmora::scene {

void BackgroundLayer::makeRoom(const QImage& page)
{
    // The new image's pixels are uninitialised until keep fills them. The checks in restore cannot
    // tell, so the change record must have forgotten the last frame by then.
    if (layer_.size() != page.size() || layer_.format() != page.format())
        layer_ = QImage(page.size(), page.format());
}

void BackgroundLayer::keep(const QImage& page)
{
    // The same buffer from frame to frame: a new sky allocates nothing.
    makeRoom(page);
    platform::blockCopy(layer_, 0, 0, page.width(), page.height(), page, 0, 0, platform::RasterOp::SourceCopy);
}

bool BackgroundLayer::restore(QImage& page, const FrameChanges& changes) const
{
    const auto places = changes.keptPlaces();
    if (!places || layer_.isNull() || layer_.size() != page.size() || layer_.format() != page.format())
        return false;
    for (const QRect& place : *places) {
        platform::blockCopy(page, place.x(), place.y(), place.width(), place.height(), layer_, place.x(),
                            place.y(), platform::RasterOp::SourceCopy);
    }
    return true;
}

void BackgroundLayer::release()
{
    layer_ = QImage();
}

} // namespace qelmora::scene
