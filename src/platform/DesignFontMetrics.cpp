/*
 * Derives the cell widths from the em once, at construction.
 */
#include "platform/DesignFontMetrics.h"

#include <QFont>
#include <QFontInfo>
#include <algorithm>

namespace qelmora::platform {

namespace {
int boldWidening(int em)
{
    // Rounds to nearest: 24 gives 49 / 50 = 0, 29 gives 54 / 50 = 1.
    return (em + 25) / 50;
}

int emOf(const QFont& font)
{
    // A font sized in points reports pixelSize() as -1.
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}
} // namespace

DesignFontMetrics::DesignFontMetrics(int emPixels, bool bold)
    : em_(std::max(emPixels, 1))
    , full_(em_ + (bold ? boldWidening(em_) : 0))
    , half_((em_ + 1) / 2 + (bold ? boldWidening(em_) : 0))
{
}

DesignFontMetrics::DesignFontMetrics(const QFont& font)
    : DesignFontMetrics(emOf(font), font.bold())
{
}

} // namespace qelmora::platform
