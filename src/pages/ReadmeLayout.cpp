/*
 * Turns the lines into positioned prints, a heading and then body lines, stopping early when the
 * next position no longer fits 16 bits.
 */
#include "pages/ReadmeLayout.h"

namespace qelmora::pages {

std::vector<ReadmePrint> layoutReadme(const QStringList& lines)
{
    std::vector<ReadmePrint> prints;
    if (lines.isEmpty())
        return prints;

    // Colour 4 of the 16-colour palette.
    const platform::FontStyle headingFont{QStringLiteral("黑体"), 25.0, true};
    prints.push_back({lines.front(), headingFont, platform::ColorValue::rgb(128, 0, 0), kReadmeHeadingTwips});

    // Colour 0 of the 16-colour palette.
    const platform::FontStyle bodyFont{QStringLiteral("宋体"), 11.0, false};
    const platform::ColorValue bodyColor = platform::ColorValue::rgb(0, 0, 0);
    platform::Int16 y = kReadmeBodyStartTwips;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // The step precedes the print, so the first body line lies at 600 + 250 = 850. The 128th
        // lies at 32600; another step would give 32850, past 32767, and ends the loop.
        const auto next = platform::checkedAdd(y, kReadmeBodyStepTwips);
        if (!next)
            break;
        y = *next;
        prints.push_back({lines[i], bodyFont, bodyColor, QPoint(kReadmeBodyLeftTwips, y)});
    }
    return prints;
}

} // namespace qelmora::pages
