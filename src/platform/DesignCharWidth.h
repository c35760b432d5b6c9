#pragma once

#include <QString>
#include <vector>

namespace qelmora::platform {

// How wide a character is in the design's GB2312 faces (宋体, 黑体,
// 方正魏碑简体): every character they hold takes a whole cell, half an em or
// a full em wide, whatever the face that stands in for them draws.
enum class CharWidth {
    Half, // ASCII, the pinyin and other Latin letters
    Full, // Chinese characters, full-width forms, and the symbols, Greek,
          // Cyrillic and box drawing that GB2312 holds
    Own,  // not in the design faces: drawn at the drawing face's own width
};

CharWidth designCharWidth(char32_t codePoint);

// A character as the reader sees it (a letter with its accents, a pair of
// surrogates), a range of a text's UTF-16 units, with its design width.
struct TextCluster {
    qsizetype start;
    qsizetype length;
    CharWidth width;
};

std::vector<TextCluster> textClusters(const QString& text);

} // namespace qelmora::platform
