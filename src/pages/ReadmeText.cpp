#include "pages/ReadmeText.h"

#include <QStringDecoder>
#include <algorithm>

namespace qelmora::pages {

namespace {
// A U+FEFF at the start of a line is text: the file's own mark is gone by now.
constexpr auto kKeepMarks = QStringDecoder::Flag::ConvertInitialBom;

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

// The bytes of a line that can be decoded as UTF-8: a cut line without the
// character it ends inside.
QByteArrayView utf8Part(const ReadmeLineBytes& line)
{
    QByteArrayView bytes(line.bytes);
    if (line.cut)
        bytes.chop(incompleteUtf8Tail(bytes));
    return bytes;
}

QString decodeUtf8(QByteArrayView bytes, bool* valid = nullptr)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | kKeepMarks);
    QString text = decoder.decode(bytes);
    if (valid)
        *valid = !decoder.hasError();
    return text;
}

bool allValidUtf8(const std::vector<ReadmeLineBytes>& lines)
{
    return std::all_of(lines.begin(), lines.end(), [](const ReadmeLineBytes& line) {
        bool valid = false;
        decodeUtf8(utf8Part(line), &valid);
        return valid;
    });
}

QString decodeGb18030(const ReadmeLineBytes& line)
{
    // The decoder keeps a character that the bytes leave unfinished for the
    // next call instead of reporting it: just what a cut line needs. A whole
    // line gets a line feed, never part of a two- or four-byte character,
    // which ends such a character as a replacement character.
    QStringDecoder decoder("GB18030", kKeepMarks);
    if (line.cut)
        return decoder.decode(line.bytes);
    QString text = decoder.decode(line.bytes + '\n');
    text.chop(1);
    return text;
}

// Every surrogate without its partner becomes a replacement character.
QString pairedSurrogates(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

QString decodeUtf16(const ReadmeLineBytes& line, QStringDecoder::Encoding order)
{
    QByteArrayView bytes(line.bytes);
    const bool oddByte = bytes.size() % 2 != 0;
    if (oddByte)
        bytes.chop(1);
    QStringDecoder decoder(order, QStringDecoder::Flag::Stateless | kKeepMarks);
    QString text = decoder.decode(bytes);
    if (line.cut && !text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    text = pairedSurrogates(std::move(text));
    // A whole line's odd byte is the file's last, a code unit half there.
    if (oddByte && !line.cut)
        text += QChar::ReplacementCharacter;
    return text;
}

QString decodeLine(const ReadmeLineBytes& line, ReadmeEncoding encoding)
{
    switch (encoding) {
    case ReadmeEncoding::Utf8: return decodeUtf8(utf8Part(line));
    case ReadmeEncoding::Gb18030: return decodeGb18030(line);
    case ReadmeEncoding::Utf16Le: return decodeUtf16(line, QStringDecoder::Utf16LE);
    case ReadmeEncoding::Utf16Be: return decodeUtf16(line, QStringDecoder::Utf16BE);
    }
    return {};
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

QStringList decodeReadmeLines(const std::vector<ReadmeLineBytes>& lines, std::optional<ReadmeEncoding> marked)
{
    const ReadmeEncoding encoding =
        marked.value_or(allValidUtf8(lines) ? ReadmeEncoding::Utf8 : ReadmeEncoding::Gb18030);
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(lines.size()));
    for (const ReadmeLineBytes& line : lines)
        texts << keptText(decodeLine(line, encoding));
    return texts;
}

} // namespace qelmora::pages
