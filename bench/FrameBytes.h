#pragma once

#include <cstddef>

namespace qelmora::scene {
class SceneTimeline;
class ScenePictures;
} // namespace qelmora::scene

namespace qelmora::bench {

// The bytes that one frame's layers write into the 659 x 506 RGB32 back
// buffer, each layer counted once over its visible area: the cleared page,
// the sky's rows 0 to 255, the pavilion and the lotus, and both copies of
// every masked figure, each clipped to the page. Read from the timeline
// just after the frame has been drawn, when the figures stand where they
// were drawn.
std::size_t frameBytesWritten(const scene::SceneTimeline& timeline, const scene::ScenePictures& pictures);

} // namespace qelmora::bench
