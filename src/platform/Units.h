#pragma once

// Layout in the page designs is given in twips; the screen is drawn in pixels.
namespace qelmora::platform {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr double kScreenDpi = 96.0;
inline constexpr double kPointsPerInch = 72.0;

// Twips to whole pixels, to the nearest pixel. Halves go up, on either side
// of the desktop's origin, so that a page sits alike on every screen (only a
// page's place comes in half twips; design twips never fall on a half pixel).
constexpr int twipsToPixels(double twips)
{
    const double pixels = twips / kTwipsPerPixel + 0.5;
    const auto whole = static_cast<int>(pixels);
    return whole > pixels ? whole - 1 : whole;
}

constexpr int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// A font size in points as a pixel height at the design resolution, rounded
// to the nearest pixel (14.25 pt is 19 px, 24 pt is 32 px).
constexpr int pointsToPixels(double points)
{
    const double pixels = points * kScreenDpi / kPointsPerInch;
    return static_cast<int>(pixels + 0.5);
}

} // namespace qelmora::platform
