#include "pages/ReadmeLineReader.h"

#include <QStringView>
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <type_traits>

namespace qelmora::pages {

namespace {
struct ByteOrderMark {
    QByteArrayView bytes;
    ReadmeEncoding encoding;
};
constexpr std::array kByteOrderMarks{
    ByteOrderMark{"\xEF\xBB\xBF", ReadmeEncoding::Utf8},
    ByteOrderMark{"\xFF\xFE", ReadmeEncoding::Utf16Le},
    ByteOrderMark{"\xFE\xFF", ReadmeEncoding::Utf16Be},
};

char16_t unitAt(QByteArrayView units, qsizetype i) { return static_cast<unsigned char>(units[i]); }
char16_t unitAt(QStringView units, qsizetype i) { return units[i].unicode(); }
qsizetype find(QByteArrayView units, char16_t unit, qsizetype from)
{
    return units.indexOf(static_cast<char>(unit), from);
}
qsizetype find(QStringView units, char16_t unit, qsizetype from) { return units.indexOf(QChar(unit), from); }

// A UTF-16 code unit as the machine reads the two bytes that hold it in the file.
char16_t asStored(char16_t unit, ReadmeEncoding order)
{
    const auto low = static_cast<char>(unit & 0xff), high = static_cast<char>(unit >> 8);
    const std::array<char, 2> bytes =
        order == ReadmeEncoding::Utf16Le ? std::array{low, high} : std::array{high, low};
    char16_t stored;
    std::memcpy(&stored, bytes.data(), sizeof stored);
    return stored;
}

// The next line end in a run of units. Each of the two kinds is searched for
// once and its place kept until it is passed, so a run with many of one kind
// and none of the other is still searched in one pass.
template <typename Units>
class LineEndFinder {
public:
    LineEndFinder(Units units, char16_t carriageReturn, char16_t lineFeed)
        : units_(units), carriageReturn_{carriageReturn}, lineFeed_{lineFeed}
    {
    }

    qsizetype next(qsizetype from)
    {
        carriageReturn_.update(units_, from);
        lineFeed_.update(units_, from);
        const qsizetype first = std::min(carriageReturn_.place, lineFeed_.place);
        return first == kNone ? units_.size() : first;
    }

private:
    static constexpr qsizetype kNone = std::numeric_limits<qsizetype>::max();

    struct Kind {
        char16_t unit;
        qsizetype place = -1; // not searched yet

        void update(Units units, qsizetype from)
        {
            if (place < from) {
                const qsizetype found = find(units, unit, from);
                place = found < 0 ? kNone : found;
            }
        }
    };

    Units units_;
    Kind carriageReturn_;
    Kind lineFeed_;
};
} // namespace

ReadmeLineReader::ReadmeLineReader(int maxLines, qint64 maxBytes)
    : maxLines_(std::max(maxLines, 0))
    , maxBytes_(std::max<qint64>(maxBytes, 0))
{
}

qint64 ReadmeLineReader::bytesWanted() const
{
    return done() ? 0 : maxBytes_ - taken_;
}

bool ReadmeLineReader::done() const
{
    return static_cast<qsizetype>(lines_.size()) >= maxLines_;
}

void ReadmeLineReader::feed(QByteArrayView bytes)
{
    bytes = bytes.first(std::min<qint64>(bytes.size(), bytesWanted()));
    taken_ += bytes.size();
    if (markTaken_) {
        split(bytes);
        return;
    }
    start_ += bytes;
    const bool couldBeMark = std::any_of(kByteOrderMarks.begin(), kByteOrderMarks.end(), [this](const auto& mark) {
        return start_.size() < mark.bytes.size() && mark.bytes.startsWith(start_);
    });
    if (!couldBeMark)
        takeMark();
}

void ReadmeLineReader::takeMark()
{
    markTaken_ = true;
    QByteArrayView text(start_);
    for (const ByteOrderMark& mark : kByteOrderMarks) {
        if (text.startsWith(mark.bytes)) {
            marked_ = mark.encoding;
            text = text.sliced(mark.bytes.size());
            break;
        }
    }
    if (marked_ == ReadmeEncoding::Utf16Le || marked_ == ReadmeEncoding::Utf16Be) {
        carriageReturn_ = asStored(u'\r', *marked_);
        lineFeed_ = asStored(u'\n', *marked_);
    }
    split(text);
    start_.clear();
}

void ReadmeLineReader::split(QByteArrayView bytes)
{
    if (marked_ == ReadmeEncoding::Utf16Le || marked_ == ReadmeEncoding::Utf16Be)
        splitUtf16(bytes);
    else
        splitUnits(bytes, bytes);
}

void ReadmeLineReader::splitUtf16(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    if (oddByte_) {
        const std::array<char, 2> pair{*oddByte_, bytes.front()};
        oddByte_.reset();
        bytes = bytes.sliced(1);
        splitUtf16(QByteArrayView(pair.data(), 2));
    }
    if (bytes.size() % 2 != 0) {
        oddByte_ = bytes.back();
        bytes.chop(1);
    }
    // The units are searched as the file orders their bytes, for line ends
    // ordered alike, and where they lie: only a run that does not start on a
    // code unit's boundary in memory is copied first.
    const qsizetype count = bytes.size() / 2;
    const auto* units = reinterpret_cast<const char16_t*>(bytes.data());
    if (reinterpret_cast<quintptr>(units) % alignof(char16_t) != 0) {
        units_.resize(static_cast<size_t>(count));
        std::memcpy(units_.data(), bytes.data(), static_cast<size_t>(bytes.size()));
        units = units_.data();
    }
    splitUnits(QStringView(units, count), bytes);
}

// Splits a run of units, one byte or one UTF-16 code unit each, whose bytes
// in the file are `bytes`.
template <typename Units>
void ReadmeLineReader::splitUnits(Units units, QByteArrayView bytes)
{
    constexpr qsizetype unitBytes = std::is_same_v<Units, QStringView> ? 2 : 1;
    LineEndFinder<Units> lineEnds(units, carriageReturn_, lineFeed_);
    qsizetype position = 0;
    while (position < units.size() && !done()) {
        if (afterCarriageReturn_) {
            afterCarriageReturn_ = false;
            if (unitAt(units, position) == lineFeed_) {
                ++position;
                continue;
            }
        }
        const qsizetype end = lineEnds.next(position);
        if (end > position) {
            inLine_ = true;
            keep(bytes.sliced(position * unitBytes, (end - position) * unitBytes));
        }
        if (end == units.size())
            return;
        afterCarriageReturn_ = unitAt(units, end) == carriageReturn_;
        endLine();
        position = end + 1;
    }
}

void ReadmeLineReader::keep(QByteArrayView bytes)
{
    const qsizetype room = kMaxReadmeLineBytes - line_.bytes.size();
    if (bytes.size() > room) {
        bytes = bytes.first(room);
        line_.cut = true;
    }
    line_.bytes += bytes;
}

void ReadmeLineReader::endLine()
{
    lines_.push_back(std::move(line_));
    line_ = {};
    inLine_ = false;
}

QStringList ReadmeLineReader::finish(ReadmeBytesEnd end)
{
    if (!markTaken_)
        takeMark();
    if (!done()) {
        // A whole file's odd last byte shows as a replacement character.
        if (oddByte_ && end == ReadmeBytesEnd::EndOfFile) {
            inLine_ = true;
            keep(QByteArrayView(&*oddByte_, 1));
        }
        if (inLine_) {
            line_.cut = line_.cut || end == ReadmeBytesEnd::CutShort;
            endLine();
        }
    }
    oddByte_.reset();
    return decodeReadmeLines(lines_, marked_);
}

QStringList readmeLines(QByteArrayView bytes, int maxLines, ReadmeBytesEnd end)
{
    ReadmeLineReader reader(maxLines);
    reader.feed(bytes);
    return reader.finish(bytes.size() > kMaxReadmeBytes ? ReadmeBytesEnd::CutShort : end);
}

} // namespace qelmora::pages
