#include "pages/ReadmeFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace qelmora::pages {

namespace {
constexpr qsizetype kChunkBytes = 64 * 1024;
} // namespace

ReadmeBytes readReadmeBytes(const QString& path, int maxLines)
{
    // A pipe or device of that name would block or never end.
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};

    ReadmeBytes result;
    qsizetype lineEnds = 0;
    while (result.bytes.size() < kMaxReadmeBytes) {
        const qsizetype start = result.bytes.size();
        const qsizetype wanted = std::min(kChunkBytes, kMaxReadmeBytes - start);
        result.bytes.resize(start + wanted);
        const qint64 got = file.read(result.bytes.data() + start, wanted);
        if (got < 0)
            return {};
        result.bytes.truncate(start + got);
        if (got == 0)
            return result;
        lineEnds += QByteArrayView(result.bytes).sliced(start).count('\r');
        if (lineEnds >= maxLines)
            break;
    }
    result.end = file.atEnd() ? ReadmeBytesEnd::EndOfFile : ReadmeBytesEnd::CutShort;
    return result;
}

} // namespace qelmora::pages
