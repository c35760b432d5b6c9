// The standard 16-colour palette of Windows bitmaps, in the order in which
// 4-bit BMP and ICO files store it.
#pragma once

#include <QColor>
#include <array>
#include <cstdint>

namespace picgen {

enum Pal : std::uint8_t {
    kBlack = 0,
    kMaroon = 1,   // 128,   0,   0
    kGreen = 2,    //   0, 128,   0
    kOlive = 3,    // 128, 128,   0
    kNavy = 4,     //   0,   0, 128
    kPurple = 5,   // 128,   0, 128
    kTeal = 6,     //   0, 128, 128
    kSilver = 7,   // 192, 192, 192
    kGrey = 8,     // 128, 128, 128
    kRed = 9,      // 255,   0,   0
    kLime = 10,    //   0, 255,   0
    kYellow = 11,  // 255, 255,   0
    kBlue = 12,    //   0,   0, 255
    kFuchsia = 13, // 255,   0, 255
    kAqua = 14,    //   0, 255, 255
    kWhite = 15,
};

inline constexpr std::array<QRgb, 16> kPalette16 = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

// The ground colour of the pages and of every opaque picture.
inline constexpr QRgb kPageGreen = qRgb(0, 128, 0);

} // namespace picgen
