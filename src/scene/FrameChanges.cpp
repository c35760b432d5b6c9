#include "scene/FrameChanges.h"

#include <algorithm>

namespace qelmora::scene {

void FrameChanges::forget()
{
    lastKnown_ = false;
}

void FrameChanges::beginFrame(const Background& background)
{
    current_.background = background;
    current_.count = 0;
    current_.overflowed = false;
    for (std::size_t i = 0; i < last_.count; ++i)
        covered_[i] = last_.figures[i].place();
}

std::optional<std::span<const QRect>> FrameChanges::keptPlaces() const
{
    if (!lastKnown_ || last_.overflowed || !(current_.background == last_.background))
        return std::nullopt;
    return std::span<const QRect>(covered_.data(), last_.count);
}

void FrameChanges::addFigure(const Figure& figure)
{
    if (current_.count == current_.figures.size()) {
        current_.overflowed = true;
        return;
    }
    current_.figures[current_.count++] = figure;
}

std::optional<std::span<const QRect>> FrameChanges::endFrame()
{
    // Where the last frame's background cannot be kept, nothing of the
    // last frame's pixels is.
    const bool whole = current_.overflowed || !keptPlaces();
    std::size_t changedCount = 0;
    if (!whole) {
        // A figure that moved or changed shows at its new place and uncovers
        // its old one; one that is gone uncovers its old place.
        const std::size_t figures = std::max(current_.count, last_.count);
        for (std::size_t i = 0; i < figures; ++i) {
            const bool now = i < current_.count;
            const bool before = i < last_.count;
            if (now && before && current_.figures[i] == last_.figures[i])
                continue;
            const QRect newPlace = now ? current_.figures[i].place() : QRect();
            const QRect oldPlace = before ? last_.figures[i].place() : QRect();
            const QRect place = newPlace.united(oldPlace);
            if (!place.isEmpty())
                changed_[changedCount++] = place;
        }
    }
    last_ = current_;
    lastKnown_ = true;
    if (whole)
        return std::nullopt;
    return std::span<const QRect>(changed_.data(), mergeOverlapping(changedCount));
}

std::size_t FrameChanges::mergeOverlapping(std::size_t count)
{
    // Places that overlap much (the birds of the flock) are shown as one:
    // a region of many small pieces costs Qt more than the pixels it saves.
    const auto area = [](const QRect& place) { return qint64(place.width()) * place.height(); };
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < count && !merged; ++i) {
            for (std::size_t j = i + 1; j < count; ++j) {
                const QRect bounds = changed_[i].united(changed_[j]);
                if (changed_[i].intersects(changed_[j]) && area(bounds) <= area(changed_[i]) + area(changed_[j])) {
                    changed_[i] = bounds;
                    changed_[j] = changed_[--count];
                    merged = true;
                    break;
                }
            }
        }
    }
    return count;
}

} // namespace qelmora::scene
