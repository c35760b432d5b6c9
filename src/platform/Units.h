#pragma once

// Layout in the page designs is given in twips; the screen is drawn in pixels.
namespace qelmora::platform {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr double kScreenDpi = 96.0;
inline constexpr double kPointsPerInch = 72.0;

constexpr int twipsToPixels(int twips) { return twips / kTwipsPerPixel; }
constexpr int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// A font size in points as a pixel height at the design resolution, rounded
// to the nearest pixel (14.25 pt is 19 px, 24 pt is 32 px).
constexpr int pointsToPixels(double points)
{
    const double pixels = points * kScreenDpi / kPointsPerInch;
    return static_cast<int>(pixels + 0.5);
}

} // namespace qelmora::platform
