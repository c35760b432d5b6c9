#pragma once

#include <QByteArray>
#include <QStringList>
#include <optional>
#include <vector>

namespace qelmora::pages {

// A line is kept to this many characters: at the page's font sizes far
// fewer fit across the page, and the rest would only cost drawing time.
inline constexpr qsizetype kMaxReadmeLineChars = 1024;
// Of a line's bytes this many are kept: one more character than is kept in
// every encoding (at most four bytes each), so a character cut here is never
// one that shows.
inline constexpr qsizetype kMaxReadmeLineBytes = (kMaxReadmeLineChars + 1) * 4;

// The encodings readme.txt is read in. UTF-8 and UTF-16 may be named by a
// byte-order mark; a file without one is UTF-8 or GB18030, the superset of
// the Simplified Chinese code page.
enum class ReadmeEncoding { Utf8, Gb18030, Utf16Le, Utf16Be };

// The start of one line as it stands in the file, without its line end, and
// whether the line ran on past it (cut), so that it may end inside a
// character.
struct ReadmeLineBytes {
    QByteArray bytes;
    bool cut = false;
};

// The text of the lines, each kept to kMaxReadmeLineChars characters. A file
// without a byte-order mark (marked empty) is read as UTF-8 when every line
// is valid UTF-8, and as GB18030 otherwise. Bytes that are not valid in the
// encoding, an odd last byte and unpaired surrogates in UTF-16 become
// replacement characters; the unfinished last character of a cut line is
// dropped.
QStringList decodeReadmeLines(const std::vector<ReadmeLineBytes>& lines, std::optional<ReadmeEncoding> marked);

} // namespace qelmora::pages
