#pragma once

#include <QByteArrayView>
#include <QStringList>

namespace qelmora::pages {

// Whether the bytes handed to readmeLines are the whole file or only its
// start, because reading stopped early.
enum class ReadmeBytesEnd { EndOfFile, CutShort };

// A line is kept to this many characters: at the page's font sizes far
// fewer fit across the page, and the rest would only cost drawing time.
inline constexpr qsizetype kMaxReadmeLineChars = 1024;

// The text lines of readme.txt, at most maxLines of them.
//
// A line ends at a carriage return or at a carriage return with a line
// feed; a line feed on its own is part of the line, and a line end at the
// very end starts no further line. The text is UTF-8 when the bytes are
// valid UTF-8 or begin with its byte-order mark (dropped), and GB18030, the
// superset of the Simplified Chinese code page, otherwise. Bytes that are
// not valid in the encoding become replacement characters.
//
// Bytes cut short may end inside a character; that partial character is
// dropped and does not count against UTF-8.
QStringList readmeLines(QByteArrayView bytes, int maxLines, ReadmeBytesEnd end = ReadmeBytesEnd::EndOfFile);

} // namespace qelmora::pages
