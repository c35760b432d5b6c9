#include "pages/ReadmeText.h"

#include <QStringDecoder>
#include <algorithm>
#include <vector>

namespace qelmora::pages {

namespace {
constexpr QByteArrayView kUtf8ByteOrderMark("\xEF\xBB\xBF");
// Every character takes at most four bytes in either encoding; one more
// character's worth keeps a character cut by the limit out of what is kept.
constexpr qsizetype kMaxLineBytes = (kMaxReadmeLineChars + 1) * 4;

// The number of bytes at the end that begin a UTF-8 sequence without
// finishing it.
qsizetype incompleteUtf8Tail(QByteArrayView bytes)
{
    const qsizetype size = bytes.size();
    for (qsizetype i = size - 1; i >= 0 && i >= size - 4; --i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte: look further back for its lead
        const qsizetype needed = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        const qsizetype present = size - i;
        return present < needed ? present : 0;
    }
    return 0;
}

bool isValidUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

std::vector<QByteArrayView> splitLines(QByteArrayView bytes, int maxLines)
{
    std::vector<QByteArrayView> lines;
    qsizetype position = 0;
    while (position < bytes.size() && static_cast<int>(lines.size()) < maxLines) {
        const qsizetype carriageReturn = bytes.indexOf('\r', position);
        if (carriageReturn < 0) {
            lines.push_back(bytes.sliced(position));
            break;
        }
        lines.push_back(bytes.sliced(position, carriageReturn - position));
        position = carriageReturn + 1;
        if (position < bytes.size() && bytes[position] == '\n')
            ++position;
    }
    return lines;
}

QString decodeUtf8(QByteArrayView line)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    return decoder.decode(line);
}

QString decodeGb18030(QByteArrayView line)
{
    // The decoder keeps a character that the line leaves unfinished for
    // the next call instead of reporting it. A line feed, never part of a
    // two- or four-byte character, ends it as a replacement character.
    QByteArray terminated = line.toByteArray();
    terminated.append('\n');
    QStringDecoder decoder("GB18030");
    QString text = decoder.decode(terminated);
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

QString keptText(QString text)
{
    if (text.size() > kMaxReadmeLineChars) {
        text.truncate(kMaxReadmeLineChars);
        if (text.back().isHighSurrogate())
            text.chop(1);
    }
    return text;
}
} // namespace

QStringList readmeLines(QByteArrayView bytes, int maxLines, ReadmeBytesEnd end)
{
    if (end == ReadmeBytesEnd::CutShort)
        bytes.chop(incompleteUtf8Tail(bytes));

    bool utf8 = false;
    if (bytes.startsWith(kUtf8ByteOrderMark)) {
        bytes = bytes.sliced(kUtf8ByteOrderMark.size());
        utf8 = true;
    }

    const std::vector<QByteArrayView> byteLines = splitLines(bytes, maxLines);
    if (byteLines.empty())
        return {};

    // The encoding is judged on the lines that are kept, up to the end of the last.
    if (!utf8) {
        const qsizetype keptEnd = byteLines.back().data() + byteLines.back().size() - bytes.data();
        utf8 = isValidUtf8(bytes.first(keptEnd));
    }

    QStringList lines;
    lines.reserve(static_cast<qsizetype>(byteLines.size()));
    for (QByteArrayView line : byteLines) {
        const QByteArrayView limited = line.first(std::min(line.size(), kMaxLineBytes));
        lines << keptText(utf8 ? decodeUtf8(limited) : decodeGb18030(limited));
    }
    return lines;
}

} // namespace qelmora::pages
