#pragma once

#include <QString>
#include <QStringList>

namespace qelmora::pages {

struct ReadmeFileText {
    QStringList lines;
    // How much of the file was read to find them.
    qint64 bytesRead = 0;
};

// The lines of a readme file, at most maxLines of them, read as a
// ReadmeLineReader splits them: reading stops once maxLines lines have ended
// or after kMaxReadmeBytes bytes. The file is opened, read and closed within
// the call. A file that is missing, is no regular file or cannot be read
// gives no lines.
ReadmeFileText readReadme(const QString& path, int maxLines);

} // namespace qelmora::pages
