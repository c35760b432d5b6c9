#pragma once

#include "scene/SceneTimeline.h"

#include <QImage>
#include <QRect>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace qelmora::scene {

// Where a frame differs from the frame shown before it. The rest of a frame
// (the cleared rows, sky, pavilion and lotus) follows from its background
// alone, which changes only at a few frames; over it the masked figures are
// recorded as they are drawn, in order. A figure drawn as the frame before
// drew it, from the same boxes at the same places, leaves its pixels as
// they were.
class FrameChanges {
public:
    // What the layer under the figures is made of.
    struct Background {
        SceneTimeline::SkyArguments sky;
        QRgb backColor = 0;
        std::int32_t pictureHandle = 0; // the page's picture, 0 for none
        bool operator==(const Background&) const = default;
    };
    // One masked figure: its boxes and the places of its two copies, as
    // asked for (the page clips them).
    struct Figure {
        const QImage* mask = nullptr;
        const QImage* image = nullptr;
        QRect maskPlace;
        QRect imagePlace;
        bool operator==(const Figure&) const = default;
        QRect place() const { return maskPlace.united(imagePlace); }
    };
    // More figures than a frame of the scene draws; past them a frame is
    // shown whole.
    static constexpr std::size_t kMaxFigures = 16;

    // The page was drawn on outside the frames: the next frame is shown whole.
    void forget();
    void beginFrame(const Background& background);
    void addFigure(const Figure& figure);
    // Between beginFrame and endFrame: when this frame's background is the
    // last frame's, and every figure of that frame was recorded, the places
    // those figures covered (not clipped to the page), so that the frame can
    // be made by putting the background back there alone; otherwise nothing.
    std::optional<std::span<const QRect>> keptPlaces() const;
    // Ends the frame: the places that may differ from the frame before (not
    // clipped to the page), or nothing when the whole frame must be shown.
    std::optional<std::span<const QRect>> endFrame();

private:
    // Joins two changed places that overlap into their bounds where these
    // are no larger than the two apart; returns how many places are left.
    std::size_t mergeOverlapping(std::size_t count);

    struct Frame {
        Background background;
        std::array<Figure, kMaxFigures> figures{};
        std::size_t count = 0;
        bool overflowed = false;
    };
    Frame current_;
    Frame last_;
    bool lastKnown_ = false;
    std::array<QRect, kMaxFigures> changed_{};
    std::array<QRect, kMaxFigures> covered_{};
};

} // namespace qelmora::scene
