#pragma once

#include "platform/DesignCharWidth.h"

class QFont;

namespace qelmora::platform {

// The measures of a design font at its pixel size: a full-width character
// is one em wide and a half-width one half an em, rounded up; bold widens
// each by a fiftieth of the em, rounded (at 24 px bold a character keeps 24;
// at 29 px bold the two take 30 and 16); a line is one em high. A line of
// text is as wide as its characters plus one pixel.
class DesignFontMetrics {
public:
    DesignFontMetrics(int emPixels, bool bold);
    explicit DesignFontMetrics(const QFont& font);

    static constexpr int kLineOverhang = 1;

    int em() const { return em_; }
    int lineHeight() const { return em_; }
    int fullWidth() const { return full_; }
    int halfWidth() const { return half_; }
    // The cell of a character of the design faces (not of CharWidth::Own).
    int cellWidth(CharWidth width) const { return width == CharWidth::Full ? full_ : half_; }

private:
    int em_;
    int full_;
    int half_;
};

} // namespace qelmora::platform
