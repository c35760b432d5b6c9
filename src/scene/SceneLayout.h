#pragma once

#include "platform/Int16.h"

#include <array>

// Where the scene's still pictures and the poem land on the page, in pixels.
namespace qelmora::scene::layout {

inline constexpr int kTingX = 418;
inline constexpr int kTingY = 378;

inline constexpr int kPoemX = 420;
inline constexpr int kPoemY = 20;
inline constexpr int kPoemLineRows = 24;

struct HehuaPlace {
    int picture;
    platform::Int16 x;
    platform::Int16 y;
};
// In drawing order: a later picture lies over an earlier one.
inline constexpr std::array<HehuaPlace, 20> kHehuaPlaces{{
    {0, 50, 280},  {1, 100, 330}, {4, 20, 400},  {1, 120, 300}, {1, 590, 320},
    {0, 200, 260}, {0, 300, 310}, {2, 350, 340}, {0, 410, 320}, {3, 460, 400},
    {2, 10, 390},  {4, 300, 400}, {3, 220, 430}, {2, 100, 460}, {3, 150, 405},
    {4, 60, 480},  {0, 200, 360}, {4, 160, 460}, {3, 40, 450},  {4, 80, 360},
}};

} // namespace qelmora::scene::layout
