#pragma once

#include "pages/ReadmeText.h"

#include <QByteArrayView>
#include <QStringList>
#include <optional>
#include <vector>

namespace qelmora::pages {

// Reading stops after this many bytes even when the lines run on: every
// paint reads the file anew, and no text a teacher writes comes near it.
inline constexpr qint64 kMaxReadmeBytes = 16 * 1024 * 1024;

// Whether the bytes handed to the reader are the whole file or only its
// start, because reading stopped early.
enum class ReadmeBytesEnd { EndOfFile, CutShort };

// Splits readme.txt into its lines while it is read, piece by piece, with
// memory bounded whatever the file holds: of each line it keeps no more than
// kMaxReadmeLineBytes bytes and reads on to the line's end.
//
// A line ends at a carriage return, a line feed, or a carriage return with a
// line feed; a line end at the very end starts no further line. A byte-order
// mark at the start names the encoding (UTF-8, UTF-16 LE or BE) and is not
// part of the text; in UTF-16 the line ends are the code units, not bytes.
// It takes no more bytes once maxLines lines have ended or maxBytes bytes
// have come.
class ReadmeLineReader {
public:
    explicit ReadmeLineReader(int maxLines, qint64 maxBytes = kMaxReadmeBytes);

    // The next bytes of the file; those past bytesWanted() are not taken.
    void feed(QByteArrayView bytes);
    // How many more bytes it takes: none once it has all it can use.
    qint64 bytesWanted() const;
    // The text of the lines read, at most maxLines of them (see
    // decodeReadmeLines). Bytes cut short may stop inside a line, whose
    // unfinished last character is dropped.
    QStringList finish(ReadmeBytesEnd end);

private:
    void takeMark();
    void split(QByteArrayView bytes);
    void splitUtf16(QByteArrayView bytes);
    template <typename Units>
    void splitUnits(Units units, QByteArrayView bytes);
    void keep(QByteArrayView bytes);
    void endLine();
    bool done() const;

    int maxLines_;
    qint64 maxBytes_;
    qint64 taken_ = 0;
    // The first bytes, held until they tell whether they are a byte-order mark.
    QByteArray start_;
    bool markTaken_ = false;
    std::optional<ReadmeEncoding> marked_;
    // The line ends as the units being split hold them.
    char16_t carriageReturn_ = u'\r';
    char16_t lineFeed_ = u'\n';
    // UTF-16: a byte whose partner has not come yet, and a copy of units
    // that do not lie where a code unit can be read.
    std::optional<char> oddByte_;
    std::vector<char16_t> units_;
    bool afterCarriageReturn_ = false;
    bool inLine_ = false;
    ReadmeLineBytes line_;
    std::vector<ReadmeLineBytes> lines_;
};

// The lines a file of these bytes gives, or the start of a file when cut
// short.
QStringList readmeLines(QByteArrayView bytes, int maxLines, ReadmeBytesEnd end = ReadmeBytesEnd::EndOfFile);

} // namespace qelmora::pages
