#pragma once

#include "platform/ColorValue.h"
#include "platform/Fonts.h"
#include "platform/Int16.h"

#include <QPoint>
#include <QStringList>
#include <vector>

namespace qelmora::pages {

// One text printed onto the instructions page, its top-left corner in twips
// from the top-left corner of the page's inside.
struct ReadmePrint {
    QString text;
    platform::FontStyle font;
    platform::ColorValue color;
    QPoint topLeftTwips;
};

inline constexpr QPoint kReadmeHeadingTwips{3000, 300};
inline constexpr int kReadmeBodyLeftTwips = 1000;
// The body's line position starts here and moves down one step before each line.
inline constexpr platform::Int16 kReadmeBodyStartTwips = 600;
inline constexpr platform::Int16 kReadmeBodyStepTwips = 250;
// The heading and the body lines whose 16-bit line position can be held.
inline constexpr int kReadmePlaceableLines =
    1 + (INT16_MAX - kReadmeBodyStartTwips) / kReadmeBodyStepTwips;

// The prints of readme.txt's lines: the first as the heading, every further
// one as a body line, one step further down each. Lines past the last
// placeable one are not printed.
std::vector<ReadmePrint> layoutReadme(const QStringList& lines);

} // namespace qelmora::pages
