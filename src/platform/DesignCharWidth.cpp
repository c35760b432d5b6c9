#include "platform/DesignCharWidth.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <array>

namespace qelmora::platform {

namespace {
struct Range {
    char32_t first;
    char32_t last;
};

// East Asian blocks, all of them full-width.
constexpr std::array kEastAsian{
    Range{0x2E80, 0x303E},   // radicals, CJK symbols and punctuation (U+3000...)
    Range{0x3041, 0x33FF},   // kana, bopomofo, enclosed and compatibility forms
    Range{0x3400, 0x4DBF},   // ideographs, extension A
    Range{0x4E00, 0x9FFF},   // ideographs
    Range{0xF900, 0xFAFF},   // compatibility ideographs
    Range{0xFE10, 0xFE19},   // vertical forms
    Range{0xFE30, 0xFE6F},   // compatibility and small forms
    Range{0xFF00, 0xFF60},   // full-width forms
    Range{0xFFE0, 0xFFE6},   // full-width signs
    Range{0x20000, 0x3FFFD}, // ideographs, planes 2 and 3
};

// Characters outside those blocks that GB2312 encodes in two bytes and the
// design faces draw a full em wide, such as the dash of "—>" (A1AA) and the
// quotation marks “ ” (A1B0, A1B1). Sorted.
constexpr std::array kGb2312Symbols{
    Range{0x00A4, 0x00A4}, Range{0x00A7, 0x00A8}, Range{0x00B0, 0x00B1}, Range{0x00B7, 0x00B7},
    Range{0x00D7, 0x00D7}, Range{0x00F7, 0x00F7}, Range{0x02C7, 0x02C7}, Range{0x02C9, 0x02C9},
    Range{0x0391, 0x03A9}, Range{0x03B1, 0x03C9}, Range{0x0401, 0x0401}, Range{0x0410, 0x044F},
    Range{0x0451, 0x0451}, Range{0x2014, 0x2016}, Range{0x2018, 0x2019}, Range{0x201C, 0x201D},
    Range{0x2026, 0x2026}, Range{0x2030, 0x2030}, Range{0x2032, 0x2033}, Range{0x203B, 0x203B},
    Range{0x2103, 0x2103}, Range{0x2116, 0x2116}, Range{0x2160, 0x216B}, Range{0x2170, 0x2179},
    Range{0x2190, 0x2193}, Range{0x2208, 0x2208}, Range{0x220F, 0x220F}, Range{0x2211, 0x2211},
    Range{0x221A, 0x221A}, Range{0x221D, 0x221E}, Range{0x2220, 0x2220}, Range{0x2225, 0x2225},
    Range{0x2227, 0x222B}, Range{0x222E, 0x222E}, Range{0x2234, 0x2237}, Range{0x223D, 0x223D},
    Range{0x2248, 0x2248}, Range{0x224C, 0x224C}, Range{0x2260, 0x2261}, Range{0x2264, 0x2265},
    Range{0x226E, 0x226F}, Range{0x2299, 0x2299}, Range{0x22A5, 0x22A5}, Range{0x2312, 0x2312},
    Range{0x2460, 0x2469}, Range{0x2474, 0x249B}, Range{0x2500, 0x254B}, Range{0x25A0, 0x25A1},
    Range{0x25B2, 0x25B3}, Range{0x25C6, 0x25C7}, Range{0x25CB, 0x25CB}, Range{0x25CE, 0x25CF},
    Range{0x2605, 0x2606}, Range{0x2640, 0x2640}, Range{0x2642, 0x2642},
};

template <std::size_t N>
bool inRanges(const std::array<Range, N>& ranges, char32_t codePoint)
{
    const auto next = std::upper_bound(ranges.begin(), ranges.end(), codePoint,
                                       [](char32_t value, const Range& range) { return value < range.first; });
    return next != ranges.begin() && codePoint <= std::prev(next)->last;
}
} // namespace

CharWidth designCharWidth(char32_t codePoint)
{
    if (codePoint >= 0x20 && codePoint <= 0x7E)
        return CharWidth::Half;
    if (inRanges(kEastAsian, codePoint) || inRanges(kGb2312Symbols, codePoint))
        return CharWidth::Full;
    // Latin-1 and the Latin letters of pinyin; the half-width forms.
    if ((codePoint >= 0xA0 && codePoint <= 0x24F) || (codePoint >= 0xFF61 && codePoint <= 0xFFDC)
        || (codePoint >= 0xFFE8 && codePoint <= 0xFFEE))
        return CharWidth::Half;
    return CharWidth::Own;
}

std::vector<TextCluster> textClusters(const QString& text)
{
    std::vector<TextCluster> clusters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end > start; end = finder.toNextBoundary()) {
        // A cluster is as wide as its first character: its accents take no room.
        const QChar lead = text[start];
        char32_t first = lead.unicode();
        if (lead.isHighSurrogate() && end - start > 1 && text[start + 1].isLowSurrogate())
            first = QChar::surrogateToUcs4(lead, text[start + 1]);
        clusters.push_back({start, end - start, designCharWidth(first)});
        start = end;
    }
    return clusters;
}

} // namespace qelmora::platform
