#pragma once

namespace qelmora::scene {

// What a sprite's Run did. A step that would take a coordinate outside the
// 16-bit range is refused: nothing more is stored and nothing is drawn.
enum class SpriteRun {
    Drawn,
    Overflow,
};

} // namespace qelmora::scene
