#include "pages/ReadmeFile.h"

#include "pages/ReadmeLineReader.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace qelmora::pages {

namespace {
constexpr qint64 kChunkBytes = 64 * 1024;
} // namespace

ReadmeFileText readReadme(const QString& path, int maxLines)
{
    // A pipe or device of that name would block or never end.
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    // The reader keeps what it needs: a buffer of the file's own would only copy it.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};

    ReadmeLineReader reader(maxLines);
    QByteArray chunk(kChunkBytes, Qt::Uninitialized);
    qint64 bytesRead = 0;
    bool endOfFile = false;
    while (reader.bytesWanted() > 0) {
        const qint64 got = file.read(chunk.data(), std::min(kChunkBytes, reader.bytesWanted()));
        if (got < 0)
            return {};
        if (got == 0) {
            endOfFile = true;
            break;
        }
        bytesRead += got;
        reader.feed(QByteArrayView(chunk.constData(), got));
    }
    if (file.atEnd())
        endOfFile = true;
    return {reader.finish(endOfFile ? ReadmeBytesEnd::EndOfFile : ReadmeBytesEnd::CutShort), bytesRead};
}

} // namespace qelmora::pages
